// Text made safe for the board's pages: every text a request brought (a
// player's name, a path) passes through one of these where a page shows it.
#pragma once

#include <string>
#include <string_view>

// `text` as HTML text or an attribute's value: & < > " ' as entities, every
// other byte as it was.
std::string htmlEscaped(std::string_view text);
// `text` as one segment of a URL's path: every byte but A-Z a-z 0-9 - _ . ~
// as %XX, so a name with a space, a slash or a quote links to its own page.
std::string pathEscaped(std::string_view text);
