#include "menu/settings_writer.h"

#include "engine/text_format.h"
#include "engine/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";
// The settings' reader (inih) reads a line into 200 bytes with a closing zero:
// the rest of a longer line comes back as a line of its own, where the tail of
// a value could read as a key.
const std::size_t kLongestReadLine = 199;
// It keeps a section's name in 50 bytes with a closing zero, and cuts a
// longer one.
const std::size_t kLongestName = 49;

struct Line {
    std::string content;  // without its line break
    std::string ending;   // "\n", "\r\n", or "" for a last line without one
};

// A settings file as lines, each written back with its own line break.
struct SettingsLines {
    std::string byteOrderMark;
    std::vector<Line> lines;
    std::string newline = "\n";  // the file's first line break, for the lines added
};

SettingsLines splitLines(const std::string& text)
{
    SettingsLines file;
    std::size_t at = 0;
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
        file.byteOrderMark = kByteOrderMark;
        at = kByteOrderMark.size();
    }
    while (at < text.size()) {
        const std::size_t lineBreak = text.find('\n', at);
        if (lineBreak == std::string::npos) {
            file.lines.push_back({text.substr(at), ""});
            break;
        }
        const bool crlf = lineBreak > at && text[lineBreak - 1] == '\r';
        const std::size_t contentEnd = crlf ? lineBreak - 1 : lineBreak;
        file.lines.push_back({text.substr(at, contentEnd - at), crlf ? "\r\n" : "\n"});
        at = lineBreak + 1;
    }
    if (!file.lines.empty() && !file.lines.front().ending.empty()) file.newline = file.lines.front().ending;
    return file;
}

std::string joinLines(const SettingsLines& file)
{
    std::string text = file.byteOrderMark;
    for (const Line& line : file.lines)
        text += line.content + line.ending;
    return text;
}

// The reader's white space: what C's isspace takes for it in any locale.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t skipSpaces(const std::string& text, std::size_t from, std::size_t end)
{
    while (from < end && isSpace(text[from]))
        ++from;
    return from;
}

std::size_t trimSpacesBefore(const std::string& text, std::size_t end, std::size_t begin)
{
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return end;
}

// Where the reader's scan from `from` stops: at the first of `stops`, at a ';'
// after white space (where a comment starts inside a line), or at the end.
std::size_t scanTo(const std::string& text, std::size_t from, const char* stops)
{
    bool afterSpace = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (std::strchr(stops, text[i]) != nullptr || (afterSpace && text[i] == ';')) return i;
        afterSpace = isSpace(text[i]);
    }
    return text.size();
}

enum class LineKind { Nothing, Section, Key, Continuation, Unread };

// A line as the reader takes it. Nothing is a blank line or a comment;
// Continuation is an indented line after a key, which the reader adds to that
// key's value; Unread is what it reports as no setting.
struct ReadLine {
    LineKind kind = LineKind::Nothing;
    std::string section;  // lower case: a header's own, else the one it is in
    std::string key;      // lower case
    std::size_t equals = 0;  // the '=' or ':' after the key
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t comment = 0;  // where a comment after the value starts, else the line's end
};

void readKey(const std::string& content, std::size_t start, ReadLine& line)
{
    line.equals = scanTo(content, start, "=:");
    if (line.equals == content.size() || content[line.equals] == ';') {
        line.kind = LineKind::Unread;
        return;
    }
    line.kind = LineKind::Key;
    line.key = lowerCase(content.substr(start, trimSpacesBefore(content, line.equals, start) - start));
    line.comment = scanTo(content, line.equals + 1, "");
    line.valueBegin = skipSpaces(content, line.equals + 1, line.comment);
    line.valueEnd = trimSpacesBefore(content, line.comment, line.valueBegin);
}

// In the reader's order: comment, continuation, section header, key.
ReadLine readLine(const std::string& content, const std::string& section, bool afterKey)
{
    ReadLine line;
    line.section = section;
    const std::size_t start = skipSpaces(content, 0, content.size());
    if (start == content.size() || content[start] == ';' || content[start] == '#') return line;
    if (afterKey && start > 0) {
        line.kind = LineKind::Continuation;
    } else if (content[start] == '[') {
        const std::size_t close = scanTo(content, start + 1, "]");
        const bool closed = close < content.size() && content[close] == ']';
        line.kind = closed ? LineKind::Section : LineKind::Unread;
        if (closed) line.section = lowerCase(content.substr(start + 1, close - start - 1));
    } else {
        readKey(content, start, line);
    }
    return line;
}

std::vector<ReadLine> readLikeTheReader(const SettingsLines& file)
{
    std::vector<ReadLine> read;
    std::string section;
    bool afterKey = false;
    for (const Line& line : file.lines) {
        read.push_back(readLine(line.content, section, afterKey));
        if (read.back().kind == LineKind::Section) {
            section = read.back().section;
            afterKey = false;
        }
        // A key with no name does not take the lines after it, in the reader.
        if (read.back().kind == LineKind::Key) afterKey = !read.back().key.empty();
    }
    return read;
}

std::optional<std::size_t> firstKeyLine(const std::vector<ReadLine>& read, const SettingChange& change)
{
    const std::string section = lowerCase(change.section);
    const std::string key = lowerCase(change.key);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i].kind == LineKind::Key && read[i].section == section && read[i].key == key) return i;
    return std::nullopt;
}

// The blank lines and comments at the end of a section are left to the
// section that follows: in the game's file they say what comes next.
std::optional<std::size_t> lastLineOfSection(const std::vector<ReadLine>& read, const std::string& section)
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
std::string withValue(const std::string& content, const ReadLine& line, const std::string& value)
{
    if (line.valueBegin < line.valueEnd)
        return content.substr(0, line.valueBegin) + value + content.substr(line.valueEnd);
    const std::string gap = content.substr(line.equals + 1, line.comment - line.equals - 1);
    const bool spacedKey = line.equals > 0 && isSpace(content[line.equals - 1]);
    const std::string before = gap.empty() ? (spacedKey ? " " : "") : gap.substr(0, 1);
    std::string after = gap.empty() ? "" : gap.substr(1);
    if (line.comment < content.size() && after.empty()) after = " ";
    return content.substr(0, line.equals + 1) + before + value + after + content.substr(line.comment);
}

// A file that ended without a line break still does: the line that ended it
// gets one, and the new last line goes without.
void insertLine(SettingsLines& file, std::size_t at, const std::string& content)
{
    Line line{content, file.newline};
    if (at == file.lines.size() && !file.lines.empty() && file.lines.back().ending.empty()) {
        file.lines.back().ending = file.newline;
        line.ending.clear();
    }
    file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

// Set apart from what comes before by a blank line, unless the file is empty
// or already ends in one.
void appendSection(SettingsLines& file, const std::string& section, const std::string& keyLine)
{
    const auto isBlank = [](const std::string& text) {
        return skipSpaces(text, 0, text.size()) == text.size();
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
    return !name.empty() && name.size() <= kLongestName &&
           std::all_of(name.begin(), name.end(), isNameCharacter);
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

bool applyChange(SettingsLines& file, const SettingChange& change, std::string& problem)
{
    problem = changeProblem(change);
    if (!problem.empty()) return false;
    const std::vector<ReadLine> read = readLikeTheReader(file);
    const std::optional<std::size_t> keyLine = firstKeyLine(read, change);
    const std::string content =
        keyLine ? withValue(file.lines[*keyLine].content, read[*keyLine], change.value) : newKeyLine(change);
    if (content.size() > kLongestReadLine) {
        problem = "the line of [" + change.section + "] " + change.key + " would be longer than the " +
                  std::to_string(kLongestReadLine) + " characters the game reads";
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
    SettingsLines file = splitLines(text);
    for (const SettingChange& change : changes)
        if (!applyChange(file, change, problem)) return false;
    text = joinLines(file);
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

std::optional<int> settingLineNumber(const std::string& text, const std::string& section, const std::string& key)
{
    const std::optional<std::size_t> line = firstKeyLine(readLikeTheReader(splitLines(text)), {section, key, ""});
    if (!line) return std::nullopt;
    return int(*line) + 1;
}
