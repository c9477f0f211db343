// The settings file's keys as the game reads them at start-up (settings.cpp,
// menu/key_settings), by the line rules the writer shares (settings_lines):
// sections and keys without regard to case; of a key given twice in a
// section, the first line counts, even when its value is empty.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A line the game could not take, for the one line that names it.
struct UnreadLine {
    int number = 0;  // counted from 1
    std::string key;  // for a key the game does not know
    std::string value;
};

class SettingsValues {
public:
    explicit SettingsValues(const std::string& text);

    // The value of the key's first line in `section`. Asking marks the key
    // as one the game knows, and the section as one whose every key it knows.
    std::optional<std::string> take(const std::string& section, const std::string& key);
    // The line (counted from 1) of the key's first line.
    std::optional<int> lineOf(const std::string& section, const std::string& key) const;

    // The first line that is no setting (none when it is 0).
    int firstNoSetting() const { return firstNoSetting_; }
    // The lines longer than the game reads, in the file's order.
    const std::vector<int>& tooLong() const { return tooLong_; }
    // The keys in a section the game took keys from that it never asked for,
    // in the file's order: each of their first lines.
    std::vector<UnreadLine> unknownKeys() const;

private:
    struct Value {
        std::string section;
        std::string key;
        std::string text;
        int line;
    };
    std::vector<Value> values_;  // each key's first line, in the file's order
    std::map<std::string, std::size_t> byName_;  // "section=key", as inih's INIReader names them
    std::set<std::string> taken_;
    std::set<std::string> askedSections_;
    int firstNoSetting_ = 0;
    std::vector<int> tooLong_;
};
