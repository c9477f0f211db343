#include "engine/text_format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

std::string lowerCase(std::string text)
{
    // Through unsigned char: a byte of 128 and more is no negative argument
    // to tolower.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string oneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}
