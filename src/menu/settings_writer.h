// The one writer of the settings file, through which the options menu saves every change: it
// changes only the lines it must, so the player's comments, spacing and own keys survive.
#pragma once

#include <optional>
#include <string>
#include <vector>

// `key = value` in `[section]`. The value is written as given: the caller
// formats numbers the way the settings' reader reads them.
struct SettingChange {
    std::string section;
    std::string key;
    std::string value;
};

// `text`, a settings file, with `changes` made in order, its lines taken by
// the rules the game reads them by (settings_lines.h). A key already there
// has only the value of its first line in its section replaced (an emptied
// one leaves `key =`, nothing after the '=' but a comment); a missing key
// is added after the last line of its section that is not blank or a comment
// (the comments and blank lines that close a section head the next); a
// missing section is added at the end of the file. Every other byte stays.
// False, with `problem` in one line and `text` as it was, when a change
// cannot be written so that the reader reads back exactly its value: a
// section or key name of other than letters, digits, '_', '-' and '.'; a
// value with a line break or other control character, with a space at either
// end, or with a ';' at its start or after a space (a comment there); a line
// longer than the game reads.
bool applySettingChanges(std::string& text, const std::vector<SettingChange>& changes, std::string& problem);

// `changes` saved into the settings file at `path` as it is on disk now, so
// that the player's edits made while the game ran are kept; written whole, a
// new file renamed over the old, with its permission bits. A missing file is
// made. False, with a one-line `problem` the menu can show, when the file is
// read-only, cannot be read (a folder in its place) or written (a full disk),
// or a change cannot be written: the file is then as it was, and nothing else
// is left beside it.
bool saveSettingChanges(const std::string& path, const std::vector<SettingChange>& changes,
                        std::string& problem);

// The [board] lines that save the board's address and the player's name, as
// the reader reads them back.
std::vector<SettingChange> boardSettingLines(const std::string& url, const std::string& name);
