#include "board/html_page.h"

#include "board/html_escape.h"

std::string htmlPage(std::string_view title, std::string_view content)
{
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    page += htmlEscaped(title);
    page += " · Mudfray board</title>\n<link rel=\"stylesheet\" href=\"/board.css\">\n</head>\n<body>\n"
            "<header><a class=\"name\" href=\"/\">Mudfray board</a>"
            "<nav><a href=\"/\">Board</a><a href=\"/unpaced\">Unpaced runs</a></nav></header>\n<main>\n";
    page += content;
    page += "\n</main>\n</body>\n</html>\n";
    return page;
}
