#include "board/html_escape.h"

namespace {

struct Entity {
    char byte;
    const char* text;
};

// What HTML could read as markup, in text or in a quoted attribute.
const Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

}  // namespace

std::string htmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const char* entity = nullptr;
        for (const Entity& e : kEntities)
            if (e.byte == c) entity = e.text;
        if (entity)
            escaped += entity;
        else
            escaped += c;
    }
    return escaped;
}

std::string pathEscaped(std::string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}
