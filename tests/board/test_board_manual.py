"""The board's manual page keeps up with its --help: every option --help
lists is described there with the same default, and every command is in its
synopsis, so a flag added to the program without its page fails here."""

import os
import re
import subprocess
import unittest

import board_harness as bh

MANUAL = os.path.join(bh.ROOT, "data", "mudfray-board.1")
OPTION_LINE = re.compile(r"^  (--[a-z-]+)")
USAGE_COMMAND = re.compile(r"^(?:usage:)?\s+mudfray-board ([a-z]+)\b", re.M)


def help_options(text):
    """Each option's name and its description, continuation lines joined."""
    options = {}
    name = None
    for line in text.splitlines():
        match = OPTION_LINE.match(line)
        if match:
            name = match[1]
            options[name] = line
        elif name and line.startswith("    "):
            options[name] += " " + line.strip()
        else:
            name = None
    return options


def manual_entries(text):
    """Each .TP entry of the page's OPTIONS: its option and its body."""
    options = text.split(".SH OPTIONS\n", 1)[-1].split("\n.SH ", 1)[0]
    entries = {}
    for entry in options.split(".TP\n")[1:]:
        tag, _, body = entry.partition("\n")
        plain = re.sub(r'\\-', "-", tag)
        match = re.search(r"(--[a-z-]+)", plain)
        if match:
            entries[match[1]] = body
    return entries


class BoardManual(unittest.TestCase):
    def test_every_option_and_command_of_help_is_in_the_manual_with_its_default(self):
        shown = subprocess.run([bh.BOARD, "--help"], capture_output=True, text=True, timeout=60)
        self.assertEqual(shown.returncode, 0)
        with open(MANUAL) as f:
            page = f.read()
        entries = manual_entries(page)
        options = help_options(shown.stdout)
        self.assertGreater(len(options), 5, shown.stdout)
        for name, described in options.items():
            with self.subTest(option=name):
                self.assertTrue(name in entries, "the manual has no entry for " + name)
                default = re.search(r"\(([^()]*)\)\s*$", described)
                if default:
                    self.assertIn("(" + default[1], entries[name].replace("\\-", "-"))
        for command in set(USAGE_COMMAND.findall(shown.stdout)):
            with self.subTest(command=command):
                self.assertIn(".B mudfray-board " + command, page)


if __name__ == "__main__":
    unittest.main()
