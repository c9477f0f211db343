// The frame every page of the board shares: its head (the stylesheet at
// /board.css, nothing from anywhere else, no script) and the header with the
// links to the two lists.
#pragma once

#include <string>
#include <string_view>

// A whole HTML document titled `title` (plain text: it is escaped here) with
// `content`, which is HTML already, as its <main>.
std::string htmlPage(std::string_view title, std::string_view content);
