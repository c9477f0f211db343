// The board's answers in the game's words: what a join, a run token and a
// sent run came to, for the menu's line, the end screen and standard output.
// Plain functions of the answer: no request, no file.
#pragma once

#include "board_client/board_http.h"
#include "menu/board_page_view.h"

#include <optional>
#include <string>

// "Joined as NAME", "That name is taken", the board's reason for a name it
// will not take, or "The board cannot be reached"; the key when it came.
struct JoinResult {
    std::string line;
    std::string key;  // empty unless joined
};
JoinResult joinResultOf(const HttpAnswer& answer);

// The token of a run-token answer, or nothing.
std::optional<std::string> runTokenOf(const HttpAnswer& answer);

// A run sent: listed (its rank), refused (the board's reason: the run leaves
// the outbox), or left in the outbox for another try.
struct RunResult {
    enum Kind { Listed, Refused, Queued } kind = Queued;
    long rank = 0;
    long of = 0;
    long runId = 0;  // the board's id of a listed run
    std::string reason;  // the board's word for a refusal ("out_of_step")
    std::string words;   // and its sentence
};
RunResult runResultOf(const HttpAnswer& answer);

// The end screen's line: "World rank 12 of 340", "The board refused this
// run: " and the reason in a few words (the board's sentence for a reason
// the game does not know), "Queued: the board cannot be reached".
std::string endScreenBoardLine(const RunResult& result);
// The line for scripts: "Board: rank 12 of 340", "Board: refused
// (out_of_step)", "Board: queued".
std::string boardOutputLine(const RunResult& result);

// Whether run `runId` scores above every other run of the player's
// (GET players/NAME), the player's first run among them.
bool isPersonalBest(const HttpAnswer& player, long runId);
// The end screen's line for a listed run that is the player's best.
std::string withPersonalBest(const std::string& rankLine);

// The board's list (GET board) into the page's table: the top ten, and the
// player's own rank among every player's best when `name` is among them.
// A list that did not come is the table's one line.
void fillBoardTable(const HttpAnswer& answer, const std::string& name, BoardPageView& view);

// While a run is on its way.
extern const char* const kSendingLine;
