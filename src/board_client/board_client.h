// The game as the score board's client: a run token asked for before each
// game, each game's demo put in the outbox and sent when it ends, the outbox
// sent at start-up and after every game, the player's join. Nothing here
// waits for the board but waitForRunToken, and that for a bound it is given;
// the main thread calls poll() each pass to take the answers come since.
// The Board page reads pageView(), filled as the answers come.
// With the board off (no address) every call does nothing.
#pragma once

#include "board_client/board_answers.h"
#include "board_client/board_requests.h"
#include "settings.h"

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

class BoardClient {
public:
    explicit BoardClient(const BoardSettings& settings);

    bool on() const { return settings_.on(); }
    // A run token for the next game, asked for in the background.
    void askRunToken();
    // The token, once come; taken, so that no two games carry one token.
    std::string takeRunToken();
    // At start-up, before the first game's demo is made: the token if it
    // comes within `seconds`, else none (that game is unpaced).
    std::string waitForRunToken(double seconds, std::ostream& out);
    // The game over: its demo into the outbox, and the outbox sent.
    void sendGame(const std::string& demo, std::ostream& out);
    // Every run in the outbox not already on its way.
    void sendOutbox();
    // Registers `name`; the key is saved on the answer (the page's join line).
    void join(const std::string& name);
    // The page's address and name as the player saved them.
    void useSettings(const BoardSettings& settings);
    // The Board page opened: its table fetched again.
    void openBoardPage();
    // "Watch" on a row: the run's demo fetched into downloads/.
    void watch(std::int64_t runId);
    // The file of a run fetched for watching, once: empty until one came.
    std::string takeDownloadedRun();
    // The answers come since the last pass: lines for scripts on `out`.
    void poll(std::ostream& out);

    // Where this game's run stands, for the end screen; empty with none sent.
    const std::string& gameLine() const { return gameLine_; }
    const std::string& joinLine() const { return view_.joinLine; }
    const BoardPageView& pageView() const { return view_; }

private:
    std::string api(const std::string& path) const;
    void sendRun(const std::string& run);
    void onRunAnswer(const BoardReply& reply, std::ostream& out);
    void onJoinAnswer(const BoardReply& reply);
    void onDemoAnswer(const BoardReply& reply, std::ostream& out);
    void onPlayerAnswer(const BoardReply& reply);

    BoardSettings settings_;
    std::string key_;
    BoardRequests requests_;
    std::set<std::string> sending_;  // outbox runs on their way
    std::string gameRun_;            // this game's run in the outbox
    long gameRunId_ = 0;  // the board's id of it, once listed
    std::string gameLine_;
    BoardPageView view_;
    std::string downloadedRun_;
    std::string runToken_;
    bool tokenAsked_ = false;
};
