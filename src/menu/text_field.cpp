#include "menu/text_field.h"

namespace {

// The board keeps names this long; an address is kept well within the
// settings file's longest line.
const std::size_t kLongestName = 24;
const std::size_t kLongestAddress = 160;

bool isAsciiLetterOrDigit(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

}  // namespace

bool takesCharacter(FieldRule rule, char32_t c)
{
    if (rule == FieldRule::Name) return isAsciiLetterOrDigit(c) || c == U' ' || c == U'-' || c == U'_';
    return c > U' ' && c < 0x7f;
}

std::size_t longestText(FieldRule rule) { return rule == FieldRule::Name ? kLongestName : kLongestAddress; }

void TextField::begin(std::string text, FieldRule rule)
{
    text_ = std::move(text);
    rule_ = rule;
    editing_ = true;
}

// Every character taken is ASCII, so each is one byte of the text.
void TextField::type(const std::u32string& typed)
{
    for (const char32_t c : typed)
        if (takesCharacter(rule_, c) && text_.size() < longestText(rule_)) text_.push_back(char(c));
}

void TextField::erase(int count)
{
    for (int i = 0; i < count && !text_.empty(); ++i) text_.pop_back();
}

std::string TextField::take()
{
    editing_ = false;
    const std::size_t first = text_.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text_.substr(first, text_.find_last_not_of(' ') - first + 1);
}
