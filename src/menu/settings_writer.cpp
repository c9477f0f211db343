#include "menu/settings_writer.h"

#include "engine/text_format.h"
#include "engine/whole_file.h"
#include "settings_file/settings_lines.h"
#include "settings_file/settings_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

std::optional<std::size_t> firstKeyLine(const std::vector<SettingsLine>& read, const SettingChange& change)
{
    const std::string section = lowerCase(change.section);
    const std::string key = lowerCase(change.key);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i].kind == LineKind::Key && read[i].section == section && read[i].key == key) return i;
    return std::nullopt;
}

// The blank lines and comments at the end of a section are left to the
// section that follows: in the game's file they say what comes next.
std::optional<std::size_t> lastLineOfSection(const std::vector<SettingsLine>& read, const std::string& section)
{
    const std::string wanted = lowerCase(section);
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i].kind != LineKind::Nothing && read[i].section == wanted) last = i;
    return last;
}

// `content` with `value` in the place of its value. A line with no value yet
// gets it one space after the '=' (none when the key is written `key=`), and a
// comment after it keeps a space before it, else it would read as the value.
// An emptied value leaves nothing at the line's end: `key =`.
std::string withValue(const std::string& content, const SettingsLine& line, const std::string& value)
{
    if (value.empty()) {
        const std::string comment = content.substr(line.comment);
        return content.substr(0, line.equals + 1) + (comment.empty() ? "" : " " + comment);
    }
    if (line.valueBegin < line.valueEnd)
        return content.substr(0, line.valueBegin) + value + content.substr(line.valueEnd);
    const std::string gap = content.substr(line.equals + 1, line.comment - line.equals - 1);
    const bool spacedKey = line.equals > 0 && isSettingsSpace(content[line.equals - 1]);
    const std::string before = gap.empty() ? (spacedKey ? " " : "") : gap.substr(0, 1);
    std::string after = gap.empty() ? "" : gap.substr(1);
    if (line.comment < content.size() && after.empty()) after = " ";
    return content.substr(0, line.equals + 1) + before + value + after + content.substr(line.comment);
}

// A file that ended without a line break still does: the line that ended it
// gets one, and the new last line goes without.
void insertLine(SettingsText& file, std::size_t at, const std::string& content)
{
    TextLine line{content, file.newline};
    if (at == file.lines.size() && !file.lines.empty() && file.lines.back().ending.empty()) {
        file.lines.back().ending = file.newline;
        line.ending.clear();
    }
    file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

// Set apart from what comes before by a blank line, unless the file is empty
// or already ends in one.
void appendSection(SettingsText& file, const std::string& section, const std::string& keyLine)
{
    const auto isBlank = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), isSettingsSpace);
    };
    if (!file.lines.empty() && !isBlank(file.lines.back().content)) insertLine(file, file.lines.size(), "");
    insertLine(file, file.lines.size(), "[" + section + "]");
    insertLine(file, file.lines.size(), keyLine);
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool isName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), isNameCharacter);
}

// Why the reader would not read `value` back as given (a value that could
// add a line or a key among them), or nothing. A '#' is no comment after a
// key, so it may be part of a value.
std::string valueProblem(const std::string& value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < 0x20 || c == 0x7f) return "holds a line break or another control character";
        if (c == ';' && (i == 0 || value[i - 1] == ' ')) return "holds a ';' that would start a comment";
    }
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ')) return "starts or ends with a space";
    return "";
}

// Names are never echoed before they are known to be names: the problem is
// shown on one line.
std::string changeProblem(const SettingChange& change)
{
    if (!isName(change.section) || !isName(change.key))
        return "a setting's section and key are named with letters, digits, '_', '-' and '.' only";
    const std::string problem = valueProblem(change.value);
    return problem.empty() ? "" : "the value of [" + change.section + "] " + change.key + " " + problem;
}

// `key = value`, or `key =` with no value: no space is left at a line's end.
std::string newKeyLine(const SettingChange& change)
{
    return change.value.empty() ? change.key + " =" : change.key + " = " + change.value;
}

bool applyChange(SettingsText& file, const SettingChange& change, std::string& problem)
{
    problem = changeProblem(change);
    if (!problem.empty()) return false;
    const std::vector<SettingsLine> read = readSettingsLines(file);
    const std::optional<std::size_t> keyLine = firstKeyLine(read, change);
    const std::string content =
        keyLine ? withValue(file.lines[*keyLine].content, read[*keyLine], change.value) : newKeyLine(change);
    if (content.size() > kLongestSettingsLine) {
        problem = "the line of [" + change.section + "] " + change.key + " would be longer than the " +
                  std::to_string(kLongestSettingsLine) + " characters the game reads";
        return false;
    }
    if (keyLine)
        file.lines[*keyLine].content = content;
    else if (const std::optional<std::size_t> last = lastLineOfSection(read, change.section))
        insertLine(file, *last + 1, content);
    else
        appendSection(file, change.section, content);
    return true;
}

// A file whose every write permission the player took away is theirs to keep
// as it is, even from root, whom the system would let write it.
bool isReadOnly(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

}  // namespace

bool applySettingChanges(std::string& text, const std::vector<SettingChange>& changes, std::string& problem)
{
    SettingsText file = splitSettingsText(text);
    for (const SettingChange& change : changes)
        if (!applyChange(file, change, problem)) return false;
    text = joinSettingsText(file);
    return true;
}

// Read again at the moment of saving: the player may have edited the file
// since the game read it, and only the changed keys are the game's to write.
bool saveSettingChanges(const std::string& path, const std::vector<SettingChange>& changes,
                        std::string& problem)
{
    std::string text;
    std::string reason;
    const WholeRead read = readWholeFile(path, text, reason);
    if (read == WholeRead::Failed) {
        problem = "cannot read the file (" + reason + ")";
        return false;
    }
    if (read == WholeRead::Read && isReadOnly(path)) {
        problem = "the file is read-only";
        return false;
    }
    if (!applySettingChanges(text, changes, problem)) return false;
    if (!writeWholeFile(path, text, reason)) {
        problem = "cannot write the file (" + reason + ")";
        return false;
    }
    return true;
}

std::vector<SettingChange> boardSettingLines(const std::string& url, const std::string& name)
{
    const auto line = [](const TextSetting& row, const std::string& value) {
        return SettingChange{row.name.section, row.name.key, value};
    };
    return {line(setting::kBoardUrl, url), line(setting::kBoardName, name)};
}
