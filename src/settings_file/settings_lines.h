// What a line of the settings file is: a blank line or a comment, a section
// header, a key with its value, or a line the game cannot take. The game's
// reader (settings_values) and the one writer (menu/settings_writer) both go
// by these rules, so a line the writer changes is the line the next start
// reads. The file's meaning is inih's for every ordinary file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The longest line the game reads, without its line break: inih and other
// readers take 199 bytes at a time and read the rest as a line of its own, so
// the game reads no longer line (it names it) and writes none.
extern const std::size_t kLongestSettingsLine;

struct TextLine {
    std::string content;  // without its line break
    std::string ending;   // "\n", "\r\n", or "" for a last line without one
};

// A settings file as lines, each written back with its own line break.
struct SettingsText {
    std::string byteOrderMark;
    std::vector<TextLine> lines;
    std::string newline = "\n";  // the file's first line break, for the lines added
};

SettingsText splitSettingsText(const std::string& text);
std::string joinSettingsText(const SettingsText& file);

// NoSetting is a line with no '=' or ':', a header without its ']', a key
// without a name, or a line holding a zero byte; TooLong is one over
// kLongestSettingsLine, of any kind.
enum class LineKind { Nothing, Section, Key, NoSetting, TooLong };

// A line as the game reads it. Leading white space is no part of its
// meaning: an indented line is read as it would be unindented.
struct SettingsLine {
    LineKind kind = LineKind::Nothing;
    std::string section;     // lower case: a header's own, else the one it is in
    std::string key;         // lower case
    std::size_t equals = 0;  // the '=' or ':' after the key
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t comment = 0;  // where a comment after the value starts, else the line's end
};

std::vector<SettingsLine> readSettingsLines(const SettingsText& file);

// White space as C's isspace takes it in any locale.
bool isSettingsSpace(char c);
