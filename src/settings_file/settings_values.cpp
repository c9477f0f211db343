#include "settings_file/settings_values.h"

#include "engine/text_format.h"
#include "settings_file/settings_lines.h"

namespace {

std::string nameOf(const std::string& section, const std::string& key)
{
    return lowerCase(section) + "=" + lowerCase(key);
}

}  // namespace

SettingsValues::SettingsValues(const std::string& text)
{
    const SettingsText file = splitSettingsText(text);
    const std::vector<SettingsLine> lines = readSettingsLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SettingsLine& line = lines[i];
        const int number = int(i) + 1;
        if (line.kind == LineKind::TooLong) tooLong_.push_back(number);
        if (line.kind == LineKind::NoSetting && firstNoSetting_ == 0) firstNoSetting_ = number;
        if (line.kind != LineKind::Key || byName_.count(nameOf(line.section, line.key)) > 0) continue;
        const std::string& content = file.lines[i].content;
        byName_[nameOf(line.section, line.key)] = values_.size();
        values_.push_back(
            {line.section, line.key, content.substr(line.valueBegin, line.valueEnd - line.valueBegin), number});
    }
}

std::optional<std::string> SettingsValues::take(const std::string& section, const std::string& key)
{
    askedSections_.insert(lowerCase(section));
    taken_.insert(nameOf(section, key));
    const auto found = byName_.find(nameOf(section, key));
    if (found == byName_.end()) return std::nullopt;
    return values_[found->second].text;
}

std::optional<int> SettingsValues::lineOf(const std::string& section, const std::string& key) const
{
    const auto found = byName_.find(nameOf(section, key));
    if (found == byName_.end()) return std::nullopt;
    return values_[found->second].line;
}

std::vector<UnreadLine> SettingsValues::unknownKeys() const
{
    std::vector<UnreadLine> unknown;
    for (const Value& value : values_)
        if (askedSections_.count(value.section) > 0 && taken_.count(nameOf(value.section, value.key)) == 0)
            unknown.push_back({value.line, value.key, value.text});
    return unknown;
}
