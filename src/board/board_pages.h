// The board's pages for a visitor, served by the board itself as HTML with no
// script: the board (/), the unpaced runs (/unpaced), one run (/runs/ID) with
// its chart, and one player (/players/NAME); and their stylesheet
// (/board.css). They read the store as the API does: a run taken down is
// listed nowhere and has no page.
#pragma once

#include "board/board_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class BoardPages {
  public:
    explicit BoardPages(BoardStore& store);
    void serveOn(httplib::Server& server);

  private:
    void list(bool paced, const httplib::Request& request, httplib::Response& response);
    void showRun(const httplib::Request& request, httplib::Response& response);
    void showPlayer(const httplib::Request& request, httplib::Response& response);

    BoardStore& store_;
};
