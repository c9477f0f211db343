// What the end screen shows beside the design's two lines: how to play again,
// this game's record (time survived, plates shot, accuracy), "New best!" when
// it tops the table, the table of the ten best games with this game's entry
// marked (or why it is not there when it could not be saved), and the file
// that keeps this game's replay. Laid out for the window like the design's
// lines, so that all of it fits from 640 x 360 up.
#pragma once

#include "around_play/best_scores.h"
#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// The game just ended, as the end screen and the summary line show it.
struct GameRecord {
    ScoreEntry entry;               // this game
    std::vector<ScoreEntry> table;  // the best games, this one among them if it made it
    int place = -1;                 // its place in the table, -1 if not there
    std::string replay;             // the file its replay is kept in beside the table, or empty
    std::string notSaved;           // why this game could not be kept in the table, or empty
};

// The lines for a window of `window` pixels in the glyphs of `font`, clear of
// `besideThem` (the design's two lines, as laid out). With a gamepad
// connected, how to play again names its button too.
std::vector<ScreenText> endScreenRecordTextsFor(const GlyphMap& font, glm::vec2 window, const GameRecord& record,
                                                const std::vector<ScreenText>& besideThem, bool padConnected = false);
// The same for the game's window and font.
std::vector<ScreenText> endScreenRecordTexts(const GameRecord& record, const std::vector<ScreenText>& besideThem,
                                             bool padConnected = false);

// Where this game's run stands on the score board, under the record's
// lines in the left column, smaller if it would reach the table's.
ScreenText endScreenBoardTextFor(const GlyphMap& font, glm::vec2 window, const std::string& line);
ScreenText endScreenBoardText(const std::string& line);

// One table row ("> 2.   1230    93s   123   57% 2026-12-16"), or the header
// row with -1: fixed columns in the monospaced font.
std::string scoreTableRow(int place, const ScoreEntry* entry, bool marked);

// The line printed at the end of each game, for scripts:
// "Game over: score 1230, time 93.4 s, plates 123, accuracy 57.1%".
std::string gameSummaryLine(const ScoreEntry& entry);
