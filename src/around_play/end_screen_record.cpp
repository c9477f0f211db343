#include "around_play/end_screen_record.h"

#include "engine/text_format.h"
#include "game/end_screen_text.h"
#include "game/palette.h"
#include "game/text_renderer.h"
#include "screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const glm::vec3 kPromptColor = kPromptWhite;
const glm::vec3 kRecordColor = kHudGrey;
const glm::vec3 kBestColor = kBestGold;
const glm::vec3 kMarkedColor = kScorePink;
const glm::vec3 kNotSavedColor = kWarningOrange;
// The left column starts where the design's lines do; the table's column
// starts a little past the middle, clear of the longest left line.
const float kLeftDivisor = kEndScreenLeftDivisor;
const float kTableStart = 0.54f;
const float kTableTop = 0.86f;     // the title's baseline, as a part of the height
const float kRowStep = 0.066f;     // between the baselines of two rows
const float kPlayAgainY = 0.30f;   // below the design's prompt at 0.4
const float kRecordY = 0.22f;      // the first of three lines, each this far apart:
const float kRecordStep = 0.06f;
const float kNewBestY = 0.63f;     // above the design's score at 0.5
const float kPlayAgainScale = 0.9f;
const float kRecordScale = 0.6f;
const float kNewBestScale = 1.0f;
const float kTitleScale = 0.7f;
const float kRowScale = 0.5f;

std::string percent(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", double(value));
    return text;
}

// The date of "2026-12-16T19:30:05Z".
std::string dayOf(const std::string& date) { return date.substr(0, 10); }

}  // namespace

std::string scoreTableRow(int place, const ScoreEntry* entry, bool marked)
{
    char row[96];
    if (!entry) {
        std::snprintf(row, sizeof row, "    %6s %6s %6s %5s %s", "Score", "Time", "Plates", "Acc.", "Date");
        return row;
    }
    const std::string time = std::to_string(int(std::lround(entry->seconds))) + "s";
    std::snprintf(row, sizeof row, "%c%2d. %6d %6s %6d %5s %s", marked ? '>' : ' ', place + 1, entry->score,
                  time.c_str(), entry->plates, percent(entry->accuracy).c_str(), dayOf(entry->date).c_str());
    return row;
}

std::vector<ScreenText> endScreenRecordTextsFor(const GlyphMap& font, glm::vec2 window, const GameRecord& record,
                                                const std::vector<ScreenText>& besideThem, bool padConnected)
{
    const float w = window.x, h = window.y;
    const float inset = w / kLeftDivisor;
    const ScoreEntry& e = record.entry;
    std::vector<ScreenText> left = {
        {padConnected ? "Press Enter or A to Play again." : "Press Enter to Play again.", inset, h * kPlayAgainY,
         kPlayAgainScale, kPromptColor},
        {"Time survived: " + oneDecimal(e.seconds) + " s", inset, h * kRecordY, kRecordScale, kRecordColor},
        {"Plates shot: " + std::to_string(e.plates), inset, h * (kRecordY - kRecordStep), kRecordScale,
         kRecordColor},
        {"Accuracy: " + percent(e.accuracy), inset, h * (kRecordY - 2 * kRecordStep), kRecordScale, kRecordColor}};
    if (record.place == 0) left.push_back({"New best!", inset, h * kNewBestY, kNewBestScale, kBestColor});

    // The table starts past the middle, or past the left column's longest
    // line if that reaches further, and shrinks to what is left of the width.
    float leftEnd = 0.0f;
    const std::vector<ScreenText>* columns[] = {&left, &besideThem};
    for (const std::vector<ScreenText>* column : columns)
        for (const ScreenText& text : *column)
            leftEnd = std::max(leftEnd, inkBox(font, text.text, text.x, text.y, text.scale).max.x);
    const float tableX = std::max(w * kTableStart, leftEnd + inset);
    const std::string header = scoreTableRow(-1, nullptr, false);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < record.table.size(); ++i)
        rows.push_back(scoreTableRow(int(i), &record.table[i], int(i) == record.place));
    // Below the table, where this game can be watched again; above it, why
    // this game is not in it when it could not be saved.
    const std::string replay = record.replay.empty() ? "" : "Watch it again: mudfray --play " + record.replay;
    const std::string notSaved = record.notSaved.empty() ? "" : "This game was not saved (" + record.notSaved + ")";
    float widest = inkBox(font, header, 0.0f, 0.0f, 1.0f).max.x;
    for (const std::string& row : rows) widest = std::max(widest, inkBox(font, row, 0.0f, 0.0f, 1.0f).max.x);
    for (const std::string* line : {&replay, &notSaved})
        widest = std::max(widest, inkBox(font, *line, 0.0f, 0.0f, 1.0f).max.x);
    const float room = w - inset - tableX;
    const float fit = widest > 0.0f ? room / widest : kRowScale;
    const float rowScale = std::max(0.0f, std::min(kRowScale, fit));
    const float titleScale = std::max(0.0f, std::min(kTitleScale, fit * 2.0f));

    std::vector<ScreenText> texts = left;
    if (!notSaved.empty())
        texts.push_back({notSaved, tableX, h * (kTableTop + kRowStep), rowScale, kNotSavedColor});
    texts.push_back({"Best games", tableX, h * kTableTop, titleScale, kBestColor});
    texts.push_back({header, tableX, h * (kTableTop - kRowStep), rowScale, kRecordColor});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool marked = int(i) == record.place;
        texts.push_back({rows[i], tableX, h * (kTableTop - kRowStep * float(i + 2)), rowScale,
                         marked ? kMarkedColor : kPromptColor});
    }
    if (!replay.empty())
        texts.push_back({replay, tableX, h * (kTableTop - kRowStep * float(rows.size() + 2)), rowScale, kRecordColor});
    for (ScreenText& text : texts) text = keptInside(text, font, window, inset);
    return texts;
}

ScreenText endScreenBoardTextFor(const GlyphMap& font, glm::vec2 window, const std::string& line)
{
    const float inset = window.x / kLeftDivisor;
    const float room = window.x * kTableStart - 2.0f * inset;
    const float width = inkBox(font, line, 0.0f, 0.0f, 1.0f).max.x;
    const float scale = width > 0.0f ? std::min(kRecordScale, room / width) : kRecordScale;
    const ScreenText text{line, inset, window.y * (kRecordY - 3 * kRecordStep), scale, kBestColor};
    return keptInside(text, font, window, inset);
}

ScreenText endScreenBoardText(const std::string& line)
{
    return endScreenBoardTextFor(glyphs, glm::vec2(screenWidth, screenHeight), line);
}

std::vector<ScreenText> endScreenRecordTexts(const GameRecord& record, const std::vector<ScreenText>& besideThem,
                                             bool padConnected)
{
    return endScreenRecordTextsFor(glyphs, glm::vec2(screenWidth, screenHeight), record, besideThem, padConnected);
}

std::string gameSummaryLine(const ScoreEntry& e)
{
    return "Game over: score " + std::to_string(e.score) + ", time " + oneDecimal(e.seconds) + " s, plates " +
           std::to_string(e.plates) + ", accuracy " + oneDecimal(e.accuracy) + "%";
}
