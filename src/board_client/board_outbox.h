// The runs the board has not yet taken or refused, each a copy of its demo
// in outbox/ beside the best games, named in the order they were played. A
// run leaves only on the board's answer: a run sent when the game quit, or
// when the board could not be reached, stays for the next try.
#pragma once

#include <string>
#include <vector>

std::string outboxFolder();
// A copy of the demo at `demo` put into the outbox: its path there, or
// empty with `reason` when it could not be kept.
std::string putInOutbox(const std::string& demo, std::string& reason);
// Every run in the outbox, the oldest first.
std::vector<std::string> outboxRuns();
void takeOutOfOutbox(const std::string& run);
