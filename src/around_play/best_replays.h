// Each best game's replay: the demo of the game, kept beside the table under
// a name of its own ("best-20261216-193005.dem", from the game's date and
// time) while the game is among the best, and removed when it leaves. The
// table names each entry's replay; only names of that form are ever made or
// removed, so a table edited by hand cannot make the game touch another file.
#pragma once

#include <string>
#include <vector>

// Whether `name` is one the game gives a replay: "best-", the date's digits
// and dashes, ".dem"; no folder.
bool replayNameAllowed(const std::string& name);

// Copies the finished recording at `source` into `folder` as the replay of
// the game that ended at `date` ("2026-12-16T19:30:05Z"); returns its name.
// Empty, after one line, when it cannot be kept (a full disk, a folder that
// cannot be written): the game is among the best without it.
std::string keepReplay(const std::string& folder, const std::string& source, const std::string& date);

// Removes the replays of these names from `folder`; names of any other form
// are left alone.
void dropReplays(const std::string& folder, const std::vector<std::string>& names);
