"""The board's pages in a real browser, Debian's chromium headless through
chromedriver: the board lists each player's best run in rank order over its
pages, the unpaced list holds the unpaced run, a run taken down is on no
page, a run's chart has a point a second in each of its lines and is drawn
in the game's colours, a text from the request is shown as text, and no page
scrolls sideways at 360 px, loads a file from anywhere else or breaks the
board's Content-Security-Policy. With MUDFRAY_BOARD_SHOTS=FOLDER, screenshots
of the board, a run and a player at 360 and 1920 px wide are written there."""

import os
import sys
import unittest
import urllib.parse

import board_harness as bh

try:
    import selenium  # noqa: F401
except ImportError:
    # Debian's python3-selenium, for an interpreter other than Debian's own.
    sys.path.append("/usr/lib/python3/dist-packages")
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
NARROW = {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True}
WIDE = {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False}
GOLD = "rgb(255, 204, 51)"  # kBestGold
ROSE = "rgb(204, 102, 102)"  # kLivesRose
LONG_NAME = "Twentyfour_letters_long1"
FILLERS = 47  # enough players that the board takes a second page


def start_chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--disable-extensions", "--no-first-run"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    try:
        return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    except Exception as error:  # noqa: BLE001: whatever stops it is the test's failure, in its words
        raise RuntimeError(f"chromium did not start under chromedriver: {error}") from error


class BoardPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.board = bh.Board("--pace-margin", "100")
        try:
            cls.make_runs()
            cls.browser = start_chromium()
        except BaseException:
            cls.board.close()
            raise
        cls.browser.set_page_load_timeout(30)
        cls.base = f"http://127.0.0.1:{cls.board.port}"

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.board.close()

    @classmethod
    def paced(cls, key, seconds):
        status, _, run = cls.board.send(bh.demo_of(seconds, cls.board.token(key)), key)
        assert status == 201 and run["paced"], (status, run)
        return run

    @classmethod
    def make_runs(cls):
        """Named players with runs of distinct lengths (each a game of its
        own), one unpaced run, one run taken down, and fillers."""
        ann, bob, cy = cls.board.player("Ann"), cls.board.player("bob_2"), cls.board.player("Cy Dee")
        cls.long_one = cls.paced(ann, 75)
        cls.paced(bob, 40)
        cls.paced(bob, 20)
        cls.paced(cy, 8)
        cls.paced(cls.board.player(LONG_NAME), 12)
        status, _, cls.unpaced = cls.board.send(bh.demo_of(30), ann)
        assert status == 201 and not cls.unpaced["paced"], (status, cls.unpaced)
        cls.hidden = cls.paced(cls.board.player("Dee"), 60)
        done = cls.board.command("hide", str(cls.hidden["id"]), "--reason", "a bot played it")
        assert done.returncode == 0, done.stderr
        used = {75, 40, 20, 8, 12, 30, 60}
        lengths = [n for n in range(1, 75) if n not in used][:FILLERS]
        for i, seconds in enumerate(lengths):
            cls.paced(cls.board.player(f"filler {i}"), seconds)

    def open(self, path, screen=NARROW):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", screen)
        self.browser.get_log("browser")  # this page's lines only, from here on
        self.browser.get(self.base + path)

    def rows(self):
        """The ranked table's rows: (rank, player, score, run id)."""
        found = []
        for row in self.browser.find_elements(By.CSS_SELECTOR, "table.runs tbody tr"):
            cells = row.find_elements(By.TAG_NAME, "td")
            link = cells[2].find_element(By.TAG_NAME, "a").get_attribute("href")
            found.append((int(cells[0].text), cells[1].text, int(cells[2].text), int(link.rsplit("/", 1)[1])))
        return found

    def test_the_board_lists_each_players_best_in_rank_order_over_its_pages(self):
        board = self.board.request("GET", "/api/v1/board?limit=1000")[2]
        expected = [(r["rank"], r["player"], r["score"], r["id"]) for r in board["runs"]]
        self.assertEqual(len(expected), FILLERS + 4, "every player's best but the one taken down")
        heads = {WIDE["width"]: ["Rank", "Player", "Score", "Time (s)", "Plates", "Accuracy (%)", "Date"],
                 NARROW["width"]: ["Rank", "Player", "Score", "Time (s)", "Accuracy (%)"]}
        for screen in (WIDE, NARROW):
            self.open("/", screen)
            shown = [head.text.replace("\n", " ") for head in self.browser.find_elements(By.TAG_NAME, "th")]
            self.assertEqual([head for head in shown if head], heads[screen["width"]], "the headings shown")
        shown = self.rows()
        self.browser.find_element(By.LINK_TEXT, "Lower ranks").click()
        shown += self.rows()
        self.assertEqual(shown, expected)
        self.assertEqual(shown[0][1:], ("Ann", 420, self.long_one["id"]))
        self.assertNotIn(self.hidden["id"], [row[3] for row in shown])
        self.open("/unpaced")
        self.assertEqual(self.rows(), [(1, "Ann", self.unpaced["score"], self.unpaced["id"])])

    def test_a_run_taken_down_has_no_page_and_its_player_shows_no_run(self):
        status, _, body = self.board.request("GET", f"/runs/{self.hidden['id']}")
        self.assertEqual(status, 404)
        self.assertNotIn(b"Dee", body)
        self.open("/players/Dee")
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "table.runs"), [])
        self.assertIn("No runs listed", self.browser.find_element(By.TAG_NAME, "main").text)

    def test_a_runs_chart_has_a_point_a_second_in_each_line_drawn_in_the_games_colours(self):
        trail = self.board.request("GET", f"/api/v1/runs/{self.long_one['id']}")[2]["trail"]
        self.open(f"/runs/{self.long_one['id']}")
        for kind, colour in (("chart-score", GOLD), ("chart-lives", ROSE)):
            with self.subTest(kind):
                drawn = self.browser.execute_script(
                    "const line = document.querySelector('svg.chart polyline.' + arguments[0]);"
                    "const box = line.getBoundingClientRect();"
                    "return [line.points.numberOfItems, getComputedStyle(line).stroke, box.width];", kind)
                self.assertEqual(drawn[:2], [len(trail), colour])
                self.assertGreater(drawn[2], 0.7 * NARROW["width"], "the chart spans the narrow screen")
        self.assertEqual(len(trail), 75)
        demo = self.browser.find_element(By.PARTIAL_LINK_TEXT, "Download the demo")
        self.assertEqual(urllib.parse.urlparse(demo.get_attribute("href")).path,
                         f"/api/v1/runs/{self.long_one['id']}/demo")
        file = demo.get_attribute("download")
        self.assertEqual(self.browser.find_element(By.TAG_NAME, "pre").text, "mudfray --play " + file)

    def test_a_name_from_the_request_is_shown_as_text(self):
        asked = "<script>alert(1)</script>"
        self.open("/players/" + urllib.parse.quote(asked, safe=""))
        self.assertEqual(self.browser.execute_script("return document.scripts.length"), 0)
        self.assertIn(f"No player is named {asked}.", self.browser.find_element(By.TAG_NAME, "main").text)

    def test_no_page_scrolls_sideways_or_loads_what_is_not_the_boards(self):
        pages = ["/", "/unpaced", f"/runs/{self.long_one['id']}", "/players/" + LONG_NAME, "/players/Ann"]
        for screen in (NARROW, WIDE):
            for path in pages:
                with self.subTest(path=path, width=screen["width"]):
                    self.open(path, screen)
                    width = self.browser.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                    self.assertLessEqual(width[0], width[1], "no sideways scroll")
                    if screen["mobile"]:  # a phone's width, not a desktop page's, by the page's viewport
                        self.assertEqual(width[1], screen["width"])
                    loaded = self.browser.execute_script(
                        "return performance.getEntriesByType('resource').map(e => e.name)")
                    self.assertEqual(loaded, [self.base + "/board.css"])
                    complaints = [line["message"] for line in self.browser.get_log("browser")]
                    self.assertEqual(complaints, [], "nothing refused, nothing missing")
                    self.shoot(path, screen)

    def shoot(self, path, screen):
        """A screenshot of the whole page, when a folder is asked for."""
        folder = os.environ.get("MUDFRAY_BOARD_SHOTS")
        if not folder or path == "/unpaced":
            return
        os.makedirs(folder, exist_ok=True)
        height = self.browser.execute_script("return document.documentElement.scrollHeight")
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**screen, "height": height})
        names = {"/": "board", "/players/Ann": "player"}
        name = names.get(path, "run" if path.startswith("/runs/") else "player-long")
        self.browser.save_screenshot(os.path.join(folder, f"{name}-{screen['width']}.png"))


if __name__ == "__main__":
    unittest.main()
