#include "settings_file/settings_lines.h"

#include "engine/text_format.h"

#include <cstring>

const std::size_t kLongestSettingsLine = 199;

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

std::size_t skipSpaces(const std::string& text, std::size_t from, std::size_t end)
{
    while (from < end && isSettingsSpace(text[from]))
        ++from;
    return from;
}

std::size_t trimSpacesBefore(const std::string& text, std::size_t end, std::size_t begin)
{
    while (end > begin && isSettingsSpace(text[end - 1]))
        --end;
    return end;
}

// Where a scan from `from` stops: at the first of `stops`, at a ';' after
// white space (where a comment starts inside a line), or at the end. A zero
// byte is none of `stops` (strchr would find the string's own end).
std::size_t scanTo(const std::string& text, std::size_t from, const char* stops)
{
    bool afterSpace = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const bool stop = text[i] != '\0' && std::strchr(stops, text[i]) != nullptr;
        if (stop || (afterSpace && text[i] == ';')) return i;
        afterSpace = isSettingsSpace(text[i]);
    }
    return text.size();
}

void readKey(const std::string& content, std::size_t start, SettingsLine& line)
{
    line.equals = scanTo(content, start, "=:");
    const std::size_t nameEnd = trimSpacesBefore(content, line.equals, start);
    if (line.equals == content.size() || content[line.equals] == ';' || nameEnd == start) {
        line.kind = LineKind::NoSetting;
        return;
    }
    line.kind = LineKind::Key;
    line.key = lowerCase(content.substr(start, nameEnd - start));
    line.comment = scanTo(content, line.equals + 1, "");
    line.valueBegin = skipSpaces(content, line.equals + 1, line.comment);
    line.valueEnd = trimSpacesBefore(content, line.comment, line.valueBegin);
}

void readHeader(const std::string& content, std::size_t start, SettingsLine& line)
{
    const std::size_t close = scanTo(content, start + 1, "]");
    if (close == content.size() || content[close] != ']') {
        line.kind = LineKind::NoSetting;
        return;
    }
    line.kind = LineKind::Section;
    line.section = lowerCase(content.substr(start + 1, close - start - 1));
}

SettingsLine readLine(const std::string& content, const std::string& section)
{
    SettingsLine line;
    line.section = section;
    const std::size_t start = skipSpaces(content, 0, content.size());
    if (content.size() > kLongestSettingsLine)
        line.kind = LineKind::TooLong;
    else if (content.find('\0') != std::string::npos)
        line.kind = LineKind::NoSetting;
    else if (start == content.size() || content[start] == ';' || content[start] == '#')
        line.kind = LineKind::Nothing;
    else if (content[start] == '[')
        readHeader(content, start, line);
    else
        readKey(content, start, line);
    return line;
}

}  // namespace

bool isSettingsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

SettingsText splitSettingsText(const std::string& text)
{
    SettingsText file;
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

std::string joinSettingsText(const SettingsText& file)
{
    std::string text = file.byteOrderMark;
    for (const TextLine& line : file.lines)
        text += line.content + line.ending;
    return text;
}

std::vector<SettingsLine> readSettingsLines(const SettingsText& file)
{
    std::vector<SettingsLine> read;
    std::string section;
    for (const TextLine& line : file.lines) {
        read.push_back(readLine(line.content, section));
        if (read.back().kind == LineKind::Section) section = read.back().section;
    }
    return read;
}
