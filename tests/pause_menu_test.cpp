// The pause menu's logic without a window: moving through the pages, values
// at their limits, binding a key (and the move of a key from another action,
// and cancel), a pad's button bound beside the key, defaults asked for
// first (and a pause after one left open opening afresh), and the pointer on
// the page as it is laid out; and every page laid out inside its panel at
// every window shape.
#include "menu/pause_menu.h"

#include "input.h"
#include "menu/key_names.h"
#include "menu/options.h"
#include "gamepad/pad_inputs.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int optionRow(const char* label)
{
    const auto& items = optionItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (std::string(items[i].label) == label) return int(i);
    ADD_FAILURE() << "no option " << label;
    return 0;
}

// A full table: ten runs under the longest names the board takes.
void fillBoard(BoardPageView& board)
{
    board.url = "http://scores.example.org:8080/mudfray";
    board.name = "Wwwwwwwwwwwwwwwwwwwwwwww";
    board.joinLine = "Joined as Wwwwwwwwwwwwwwwwwwwwwwww";
    board.table = BoardPageView::Table::Shown;
    board.rows.clear();
    for (int r = 1; r <= 10; ++r)
        board.rows.push_back({r, "Wwwwwwwwwwwwwwwwwwwww_" + std::to_string(r), 1000000 - r, 3599.0 + r, r});
    board.ownRankLine = "12345 of 67890";
}

class PauseMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu.showBoard(board);
        menu.open();
    }

    MenuEvent step(MenuInput in)
    {
        const MenuEvent event = menu.handle(in, settings, drawn, layout);
        drawn = resolveRenderQuality(settings.graphics, kRenderer);  // as the game applies a change
        layOut();
        return event;
    }
    MenuEvent up() { return step(input([](MenuInput& in) { in.up = true; })); }
    MenuEvent down() { return step(input([](MenuInput& in) { in.down = true; })); }
    MenuEvent left() { return step(input([](MenuInput& in) { in.left = true; })); }
    MenuEvent right() { return step(input([](MenuInput& in) { in.right = true; })); }
    MenuEvent take() { return step(input([](MenuInput& in) { in.take = true; })); }
    MenuEvent back() { return step(input([](MenuInput& in) { in.back = true; })); }
    // A pass with nothing pressed, as most passes are while the player reads.
    MenuEvent idle() { return step(MenuInput{}); }
    MenuEvent press(Binding binding)
    {
        MenuInput in;
        in.pressed = binding;
        return step(in);
    }
    // The pointer at a place on the page as last laid out, pressed or held.
    MenuEvent pointer(glm::vec2 at, bool clicked, bool held)
    {
        MenuInput in;
        in.pointer = at;
        in.clicked = clicked;
        in.buttonHeld = held;
        return step(in);
    }
    void goToRow(int row)
    {
        for (int moves = 0; menu.selected() != row; ++moves) {
            if (moves > 100) return ADD_FAILURE() << "no row " << row << " on the page";
            down();
        }
    }
    void open(int mainRow)
    {
        goToRow(mainRow);
        take();
    }
    MenuView view() const { return menu.view(settings, drawn, bindingName, padConnected); }
    void layOut() { layout = layOutMenu(view(), standInFont(), glm::vec2(1280.0f, 720.0f)); }
    static MenuInput input(void (*set)(MenuInput&))
    {
        MenuInput in;
        set(in);
        return in;
    }

    BoardPageView board;
    PauseMenu menu;
    Settings settings;
    // A software renderer: auto draws at low.
    static constexpr const char* kRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    RenderQuality drawn = resolveRenderQuality(GraphicsSettings{}, kRenderer);
    MenuLayout layout;
    bool padConnected = false;
};

TEST_F(PauseMenuTest, TheMainPageMovesRoundAndOpensItsPagesAndEscGoesBack)
{
    EXPECT_EQ(view().title, "Paused");
    std::vector<std::string> labels;
    for (const MenuRowView& row : view().rows) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Resume", "Options", "Controls", "HUD", "Board", "Quit"}));
    up();
    EXPECT_EQ(menu.selected(), 5) << "up from the first row goes round to the last";
    EXPECT_EQ(take().kind, MenuEvent::Kind::Quit);

    menu.open();
    EXPECT_EQ(take().kind, MenuEvent::Kind::Resume);
    open(2);
    EXPECT_EQ(menu.page(), PauseMenu::Page::Controls);
    back();
    EXPECT_EQ(menu.page(), PauseMenu::Page::Main);
    EXPECT_EQ(menu.selected(), 2) << "back on the item that opened the page";
    open(3);
    EXPECT_EQ(menu.page(), PauseMenu::Page::Hud);
    back();
    EXPECT_EQ(menu.selected(), 3) << "back on the item that opened the page";
    EXPECT_EQ(back().kind, MenuEvent::Kind::Resume) << "back from the first page is back to play";
}

TEST_F(PauseMenuTest, ValuesStopAtTheirEndsAndEnterStepsRoundAChoice)
{
    open(1);
    settings.controls.mouse_sensitivity = 0.2f;
    goToRow(optionRow("Mouse sensitivity"));
    EXPECT_EQ(left().kind, MenuEvent::Kind::OptionChanged);
    EXPECT_FLOAT_EQ(settings.controls.mouse_sensitivity, 0.1f);
    EXPECT_EQ(left().kind, MenuEvent::Kind::None) << "the lowest sensitivity";
    settings.controls.field_of_view = 110.0f;
    goToRow(optionRow("Field of view"));
    EXPECT_EQ(right().kind, MenuEvent::Kind::None) << "the widest view";
    EXPECT_EQ(left().option, optionRow("Field of view"));
    EXPECT_EQ(settings.controls.field_of_view, 105.0f);

    goToRow(optionRow("Bloom"));
    for (const char* shown : {"Off", "Full", "Fast"}) {
        take();
        EXPECT_EQ(view().rows[menu.selected()].value, shown);
    }
}

// The HUD's look and the cues for the eye have a page of their own, whose
// changes are options like the others'.
TEST_F(PauseMenuTest, TheHudPageHoldsTheHudsOptions)
{
    open(3);
    ASSERT_EQ(view().title, "HUD");
    std::vector<std::string> labels;
    for (const MenuRowView& row : view().rows) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Crosshair", "Crosshair size", "Crosshair colour", "Text size",
                                                "Show hints", "Sound cues", "Reduce flashes", "Back to defaults"}));
    // Six colours are words of a list, stepped through, not a range on a bar.
    EXPECT_LT(view().rows[2].fraction, 0.0f) << view().rows[2].value;
    EXPECT_GE(view().rows[1].fraction, 0.0f) << "the size is a range";
    goToRow(3);
    const MenuEvent event = right();
    EXPECT_EQ(event.kind, MenuEvent::Kind::OptionChanged);
    EXPECT_EQ(std::string(optionItems()[event.option].label), "Text size");
    EXPECT_EQ(settings.hud.text_size, 125.0f);
    EXPECT_EQ(view().rows[3].value, "125%");
}

// The width is what players compare; the setting stays the vertical angle.
TEST(FieldOfViewRow, ShowsTheWidthAtTheWindowsProportions)
{
    struct Case {
        float vertical, aspect;
        const char* shown;
    };
    for (const Case& c : {Case{45, 16.0f / 9.0f, "45 (73 wide)"}, Case{45, 4.0f / 3.0f, "45 (58 wide)"},
                          Case{45, 1.0f, "45 (45 wide)"}, Case{90, 16.0f / 9.0f, "90 (121 wide)"},
                          Case{60, 21.0f / 9.0f, "60 (107 wide)"}, Case{30, 9.0f / 16.0f, "30 (17 wide)"}})
        EXPECT_EQ(fieldOfViewShown(c.vertical, c.aspect), c.shown) << c.aspect;
}

// Text too large for every row to fit: the page shows the rows around the
// selected one, every row is reached by a move, and a click takes the row
// it lands on, not the row of the same place on a page in full.
TEST_F(PauseMenuTest, ALargeTextShowsTheRowsAroundTheSelectedAndAClickTakesTheRowInView)
{
    const glm::vec2 window(640.0f, 360.0f);
    const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
    const auto layOutLarge = [&] { layout = layOutMenu(view(), font, window, 2.0f); };
    open(1);
    const int rows = int(view().rows.size());
    for (int r = 0; r < rows; ++r) {
        goToRow(r);
        layOutLarge();
        ASSERT_LT(layout.shownRows, rows) << "the page does not fit whole";
        const ScreenBox box = layout.rows[r].row;
        EXPECT_TRUE(box.max.y > box.min.y && box.min.y >= layout.panel.min.y && box.max.y <= layout.panel.max.y)
            << "row " << r << " in view";
    }
    ASSERT_GT(layout.firstShown, 0);
    EXPECT_EQ(layout.rows[0].row.max.y, layout.rows[0].row.min.y) << "the first row is out of view";
    const std::string place =
        std::to_string(rows - layout.shownRows + 1) + "-" + std::to_string(rows) + " of " + std::to_string(rows);
    EXPECT_TRUE(std::any_of(layout.texts.begin(), layout.texts.end(),
                            [&](const ScreenText& t) { return t.text == place; }))
        << "the page says which rows it shows: " << place;
    const int first = layout.firstShown;
    const ScreenBox shownFirst = layout.rows[first].row;
    step([&] {
        MenuInput in;
        in.pointer = shownFirst.min + glm::vec2(2.0f);
        in.clicked = true;
        return in;
    }());
    EXPECT_EQ(menu.selected(), first);
}

// A quality is all of its parts: choosing one clears the parts set apart,
// and its lines say so in the file.
TEST_F(PauseMenuTest, ChoosingAQualityClearsTheDetailsSetApart)
{
    open(1);
    goToRow(optionRow("Render scale"));
    right();
    ASSERT_TRUE(settings.graphics.render_scale);
    EXPECT_FLOAT_EQ(*settings.graphics.render_scale, 0.55f);
    goToRow(optionRow("Graphics quality"));
    right();
    EXPECT_EQ(settings.graphics.quality, GraphicsQuality::Low);
    EXPECT_FALSE(settings.graphics.render_scale);
    const std::vector<SettingChange> lines = optionItems()[menu.selected()].lines(settings);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].value, "low");
    EXPECT_EQ(lines[3].key, "render_scale");
    EXPECT_EQ(lines[3].value, "");
}

TEST_F(PauseMenuTest, AKeyBoundToAnotherActionMovesAndLeavesItUnbound)
{
    open(2);
    goToRow(int(Action::Back));
    take();
    EXPECT_TRUE(menu.waitingForKey());
    EXPECT_EQ(view().rows[int(Action::Back)].value, "press a key");
    const MenuEvent event = press(keyBinding(kKeyW));
    EXPECT_EQ(event.kind, MenuEvent::Kind::KeyBound);
    EXPECT_EQ(event.action, Action::Back);
    ASSERT_TRUE(event.unbound);
    EXPECT_EQ(*event.unbound, Action::Forward);
    EXPECT_EQ(settings.keys[int(Action::Back)], keyBinding(kKeyW));
    const MenuRowView forward = view().rows[int(Action::Forward)];
    EXPECT_EQ(forward.value, "unbound");
    EXPECT_TRUE(forward.warning);
    EXPECT_EQ(view().footer, "W moved from Forward, which is now unbound");
    EXPECT_TRUE(view().footerWarning);

    goToRow(int(Action::Fire));
    take();
    EXPECT_EQ(press(mouseBinding(1)).kind, MenuEvent::Kind::KeyBound);
    EXPECT_EQ(view().rows[int(Action::Fire)].value, "Mouse Right");
    EXPECT_FALSE(view().footerWarning) << "the next binding, which moved nothing: " << view().footer;
}

TEST_F(PauseMenuTest, EscCancelsABindingAndEnterIsNoKeyToBind)
{
    open(2);
    take();  // Forward waits for its key
    EXPECT_EQ(press(keyBinding(kKeyEnter)).kind, MenuEvent::Kind::None);
    EXPECT_TRUE(menu.waitingForKey()) << "Enter keeps its role";
    back();
    EXPECT_FALSE(menu.waitingForKey());
    EXPECT_EQ(menu.page(), PauseMenu::Page::Controls) << "Esc cancels, it does not leave the page";
    EXPECT_EQ(settings.keys[int(Action::Forward)], keyBinding(kKeyW));
}

// The pad's buttons have their own column: one bound there leaves the key,
// and moves from the action that had it; B, which goes back, binds nothing.
TEST_F(PauseMenuTest, APadButtonIsBoundBesideTheKeyAndBIsNoButtonToBind)
{
    open(2);
    goToRow(int(Action::Hud));
    EXPECT_EQ(view().rows[int(Action::Hud)].second, "Back");
    take();
    EXPECT_EQ(view().rows[int(Action::Hud)].second, "or a button");
    EXPECT_EQ(press(padBinding(kPadB)).kind, MenuEvent::Kind::None);
    EXPECT_TRUE(menu.waitingForKey());
    const MenuEvent event = press(padBinding(kPadStart));
    EXPECT_EQ(event.kind, MenuEvent::Kind::KeyBound);
    EXPECT_TRUE(event.pad);
    ASSERT_TRUE(event.unbound);
    EXPECT_EQ(*event.unbound, Action::Pause);
    EXPECT_EQ(settings.padKeys[int(Action::Hud)], padBinding(kPadStart));
    EXPECT_EQ(settings.keys[int(Action::Hud)], keyBinding(kKeyH));
    EXPECT_EQ(view().rows[int(Action::Hud)].value, "H");
    EXPECT_EQ(view().rows[int(Action::Hud)].second, "Start");
    EXPECT_EQ(view().rows[int(Action::Pause)].second, "-");
    EXPECT_EQ(view().footer, "Start moved from Pause, which now has no button");
}

TEST_F(PauseMenuTest, BackToDefaultsAsksFirst)
{
    open(1);
    goToRow(optionRow("Field of view"));
    right();
    settings.keys[int(Action::Forward)] = keyBinding(265);
    settings.padKeys[int(Action::Fire)] = padBinding(kPadA);
    goToRow(firstHudOption());  // Back to defaults, under the Options page's last
    take();
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(idle().kind, MenuEvent::Kind::None);
    EXPECT_TRUE(view().footerWarning) << "still asked while the player reads: " << view().footer;
    EXPECT_EQ(back().kind, MenuEvent::Kind::None);
    EXPECT_FALSE(view().footerWarning) << view().footer;
    EXPECT_EQ(settings.controls.field_of_view, 50.0f) << "no is no";
    take();
    idle();
    EXPECT_EQ(take().kind, MenuEvent::Kind::OptionsReset);
    EXPECT_EQ(settings.controls.field_of_view, 45.0f);
    EXPECT_EQ(settings.keys[int(Action::Forward)], keyBinding(265)) << "the keys are the Controls page's";
    EXPECT_EQ(settings.padKeys[int(Action::Fire)], padBinding(kPadA)) << "and so are the pad's buttons";

    // On Controls, with the mouse: a click on the item asks, a click
    // elsewhere is no, and a click on the item again is yes.
    back();
    open(2);
    const RowBox item = layout.rows.back();
    pointer(item.row.min + glm::vec2(2.0f), true, false);
    idle();
    EXPECT_EQ(pointer(layout.panel.max + glm::vec2(10.0f), true, false).kind, MenuEvent::Kind::None);
    EXPECT_EQ(settings.keys[int(Action::Forward)], keyBinding(265));
    pointer(item.row.min + glm::vec2(2.0f), true, false);
    idle();
    EXPECT_EQ(pointer(item.row.min + glm::vec2(2.0f), true, false).kind, MenuEvent::Kind::KeysReset);
    EXPECT_EQ(settings.keys[int(Action::Forward)], keyBinding(kKeyW));
}

// P resumes from any page, whatever the menu was doing: the next pause opens
// on Resume, and Enter there plays on and changes nothing.
struct LeftOpenCase {
    const char* name;
    int mainRow;  // the page left: 1 Options, 2 Controls
    int row;      // the row Enter was taken on there
};

void PrintTo(const LeftOpenCase& c, std::ostream* os) { *os << c.name; }

class PauseMenuLeftOpen : public PauseMenuTest, public ::testing::WithParamInterface<LeftOpenCase> {};

TEST_P(PauseMenuLeftOpen, TheNextPauseOpensAfreshOnResume)
{
    open(GetParam().mainRow);
    goToRow(GetParam().row);
    take();
    const Settings before = settings;
    menu.open();
    EXPECT_EQ(view().title, "Paused");
    EXPECT_FALSE(menu.waitingForKey()) << "nothing awaited";
    EXPECT_FALSE(view().footerWarning) << "nothing asked";
    EXPECT_EQ(take().kind, MenuEvent::Kind::Resume);
    EXPECT_EQ(settings.keys, before.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, PauseMenuLeftOpen,
    ::testing::Values(LeftOpenCase{"ControlsAskingForDefaults", 2, kActionCount},
                      LeftOpenCase{"OptionsAskingForDefaults", 1, firstHudOption()},
                      LeftOpenCase{"ControlsWaitingForAKey", 2, int(Action::Fire)}),
    [](const auto& info) { return std::string(info.param.name); });

// The question's answers are items in the foot: a click on Yes answers yes,
// on No no, on either page.
struct AnswerCase {
    const char* name;
    int mainRow;  // 1 Options, 2 Controls
    int answer;   // 0 Yes, 1 No
    MenuEvent::Kind kind;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class PauseMenuAnswer : public PauseMenuTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PauseMenuAnswer, AClickOnAnAnswerGivesIt)
{
    const AnswerCase& c = GetParam();
    settings.controls.field_of_view = 90.0f;
    settings.keys[int(Action::Forward)] = keyBinding(265);
    open(c.mainRow);
    goToRow(int(view().rows.size()) - 1);
    take();
    ASSERT_EQ(layout.answers.size(), 2u) << "Yes and No, each with its box";
    EXPECT_LE(layout.answers[0].max.x, layout.answers[1].min.x) << "Yes before No";
    const ScreenBox box = layout.answers[c.answer];
    EXPECT_EQ(pointer((box.min + box.max) * 0.5f, true, false).kind, c.kind);
    EXPECT_TRUE(layout.answers.empty()) << "answered";
    const bool reset = c.kind != MenuEvent::Kind::None;
    EXPECT_EQ(settings.controls.field_of_view == 45.0f, reset && c.mainRow == 1);
    EXPECT_EQ(settings.keys[int(Action::Forward)] == keyBinding(kKeyW), reset && c.mainRow == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PauseMenuAnswer,
    ::testing::Values(AnswerCase{"OptionsYes", 1, 0, MenuEvent::Kind::OptionsReset},
                      AnswerCase{"OptionsNo", 1, 1, MenuEvent::Kind::None},
                      AnswerCase{"ControlsYes", 2, 0, MenuEvent::Kind::KeysReset},
                      AnswerCase{"ControlsNo", 2, 1, MenuEvent::Kind::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A click takes the row it lands on; on a range's value it sets the value
// where it lands, and a drag goes on setting it.
TEST_F(PauseMenuTest, APointerClicksAnItemAndDragsARange)
{
    layOut();
    pointer(layout.rows[1].row.min + glm::vec2(2.0f), true, false);
    ASSERT_EQ(menu.page(), PauseMenu::Page::Options);
    const int fov = optionRow("Field of view");
    const ScreenBox value = layout.rows[fov].value;
    const float middle = (value.min.y + value.max.y) * 0.5f;
    EXPECT_EQ(pointer({value.min.x + 1.0f, middle}, true, true).kind, MenuEvent::Kind::OptionChanged);
    EXPECT_EQ(settings.controls.field_of_view, 30.0f);
    pointer({value.max.x - 1.0f, middle + 50.0f}, false, true);
    EXPECT_EQ(settings.controls.field_of_view, 110.0f) << "a drag may leave the row";
    pointer({value.min.x + 1.0f, middle}, false, false);
    EXPECT_EQ(settings.controls.field_of_view, 110.0f) << "let go, the pointer sets nothing";
}

// A tap on a touchpad presses and lets go within one pass: it sets the value
// where it lands, starts no drag, and the menu answers the next pass.
TEST_F(PauseMenuTest, AClickLetGoInTheSamePassSetsARangeAndDragsNothing)
{
    open(1);
    const int fov = optionRow("Field of view");
    const ScreenBox value = layout.rows[fov].value;
    const float middle = (value.min.y + value.max.y) * 0.5f;
    EXPECT_EQ(pointer({value.max.x - 1.0f, middle}, true, false).kind, MenuEvent::Kind::OptionChanged);
    EXPECT_EQ(settings.controls.field_of_view, 110.0f);
    EXPECT_EQ(menu.selected(), fov);
    pointer({value.min.x + 1.0f, middle}, false, true);
    EXPECT_EQ(settings.controls.field_of_view, 110.0f) << "a held button after a tap is no drag";
    down();
    EXPECT_EQ(menu.selected(), fov + 1);
}

// The foot of each page names the keys that do what it says: the pause key
// as the player bound it, and a pad's buttons only while one is connected.
struct FootCase {
    const char* name;
    int mainRow;  // the page: 0 the main page, 1 Options, 2 Controls
    bool padConnected;
    void (*prepare)(Settings&);
    const char* footer;
};

void PrintTo(const FootCase& c, std::ostream* os) { *os << c.name; }

class PauseMenuFoot : public PauseMenuTest, public ::testing::WithParamInterface<FootCase> {};

TEST_P(PauseMenuFoot, NamesTheKeysThePlayerHas)
{
    const FootCase& c = GetParam();
    c.prepare(settings);
    padConnected = c.padConnected;
    if (c.mainRow > 0) open(c.mainRow);
    EXPECT_EQ(view().footer, c.footer);
}

void asShipped(Settings&) {}
void pauseOnF1(Settings& s)
{
    s.keys[int(Action::Pause)] = keyBinding(290);  // F1
    s.padKeys[int(Action::Pause)] = padBinding(kPadBack);
}
void pauseUnbound(Settings& s)
{
    s.keys[int(Action::Pause)] = Binding{};
    s.padKeys[int(Action::Pause)] = Binding{};
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PauseMenuFoot,
    ::testing::Values(FootCase{"Main", 0, false, asShipped, "P or Esc plays on"},
                      FootCase{"MainWithAPad", 0, true, asShipped, "P, Start, Esc or B plays on"},
                      FootCase{"MainPauseRebound", 0, true, pauseOnF1, "F1, Back, Esc or B plays on"},
                      FootCase{"MainPauseReboundNoPad", 0, false, pauseOnF1, "F1 or Esc plays on"},
                      FootCase{"MainPauseUnbound", 0, true, pauseUnbound, "Esc or B plays on"},
                      FootCase{"Options", 1, false, asShipped, "Left and Right change a value, Esc goes back"},
                      FootCase{"OptionsWithAPad", 1, true, asShipped,
                               "Left and Right change a value, Esc or B goes back"},
                      FootCase{"ControlsWithAPad", 2, true, asShipped,
                               "Enter or A, then a key or a button, binds an action; Esc or B goes back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMenuTest, TheFootOfAQuestionOrABindingNamesThePadsButtonsWhileOneIsConnected)
{
    padConnected = true;
    open(2);
    take();
    EXPECT_EQ(view().footer, "Press a key, a mouse button or a pad's button for Forward; Esc or B cancels");
    back();
    goToRow(kActionCount);
    take();
    EXPECT_EQ(view().footer, "Every key back to its default?");
    EXPECT_EQ(view().answers, (std::vector<std::string>{"Yes (Enter or A)", "No (Esc or B)"}));
    padConnected = false;
    EXPECT_EQ(view().answers, (std::vector<std::string>{"Yes (Enter)", "No (Esc)"}));
}

// Each page at its widest (the longest names a key and a pad's button have,
// the longest lines at the foot), at the smallest and largest windows and at
// other shapes than 16:9: every text inside the panel, clear of every other,
// and no text smaller than the rows of a full page at 640 x 360.
TEST_F(PauseMenuTest, EveryPageFitsItsPanelWithNoTextOverAnotherAtEveryShape)
{
    padConnected = true;  // the feet name the pad's buttons too
    std::vector<std::pair<std::string, MenuView>> pages{{"main", view()}};
    open(1);
    menu.tell("Not saved (cannot write the file (No space left on device)); the change holds for this game");
    pages.push_back({"options with a save that failed", view()});
    goToRow(firstHudOption() - 1);
    pages.push_back({"options at its last option", view()});
    back();
    open(3);
    pages.push_back({"hud", view()});
    back();
    open(2);
    for (int a = 0; a < kActionCount; ++a) {
        settings.keys[a] = keyBinding(332);  // Keypad Multiply
        settings.padKeys[a] = padBinding(kPadRightTrigger);
    }
    goToRow(kActionCount);
    take();
    pages.push_back({"controls asking for the defaults", view()});
    back();
    goToRow(kActionCount - 2);
    take();
    press(keyBinding(332));
    pages.push_back({"controls with a key moved", view()});
    goToRow(kActionCount - 1);
    take();
    pages.push_back({"controls waiting for a key", view()});
    back();
    back();
    open(4);
    pages.push_back({"board loading", view()});
    board.table = BoardPageView::Table::Failed;
    board.tableLine = "The board cannot be reached (no answer in 5 seconds)";
    board.joinLine = "That name is taken";
    pages.push_back({"board with an error line", view()});
    fillBoard(board);
    goToRow(int(board.rows.size()) + 3);
    pages.push_back({"board with a full table, the last run selected", view()});
    goToRow(0);
    take();
    MenuInput typed;
    typed.typed = U"/and/more/of/the/address/typed/into/the/field/than/fits";
    step(typed);
    pages.push_back({"board with a long address edited", view()});

    const glm::vec2 windows[] = {{640, 360},  {800, 600},   {1024, 768},  {1280, 1024},
                                 {1920, 1080}, {2560, 1080}, {1080, 1920}, {3840, 2160}};
    const float kLeastPixels = 8.0f;
    for (const glm::vec2 window : windows) {
        const int pixels = textPixelHeight(window.x, window.y);
        const GlyphMap font = standInFontOfHeight(pixels);
        for (const auto& [name, page] : pages) for (const float textSize : {0.75f, 1.0f, 1.25f, 2.0f}) {
            SCOPED_TRACE(name + " at " + std::to_string(int(window.x)) + " x " + std::to_string(int(window.y)) +
                         " with text at " + std::to_string(int(textSize * 100.0f)) + "%");
            const MenuLayout laidOut = layOutMenu(page, font, window, textSize);
            const int selected = int(std::find_if(page.rows.begin(), page.rows.end(),
                                                  [](const MenuRowView& r) { return r.selected; }) -
                                     page.rows.begin());
            EXPECT_TRUE(selected >= laidOut.firstShown && selected < laidOut.firstShown + laidOut.shownRows)
                << "the selected row is in view";
            EXPECT_GE(laidOut.panel.min.x, 0.0f);
            EXPECT_GE(laidOut.panel.min.y, 0.0f);
            EXPECT_LE(laidOut.panel.max.x, window.x);
            EXPECT_LE(laidOut.panel.max.y, window.y);
            std::vector<InkBox> inks;
            for (const ScreenText& text : laidOut.texts) {
                const InkBox ink = inkBox(font, text.text, text.x, text.y, text.scale);
                ASSERT_FALSE(ink.empty) << text.text;
                EXPECT_GE(float(pixels) * text.scale, kLeastPixels) << text.text;
                EXPECT_TRUE(ink.min.x >= laidOut.panel.min.x && ink.max.x <= laidOut.panel.max.x &&
                            ink.min.y >= laidOut.panel.min.y && ink.max.y <= laidOut.panel.max.y)
                    << text.text << " leaves the panel";
                for (std::size_t i = 0; i < inks.size(); ++i) {
                    const InkBox& other = inks[i];
                    const bool apart = ink.min.x >= other.max.x + 1.0f || other.min.x >= ink.max.x + 1.0f ||
                                       ink.min.y >= other.max.y || other.min.y >= ink.max.y;
                    EXPECT_TRUE(apart) << text.text << " runs into " << laidOut.texts[i].text;
                }
                inks.push_back(ink);
            }
        }
    }
}

}  // namespace
