// The first minute's hints without a window: which games show them, how each
// line fades as the player does what it says, the words with the player's
// keys, and where the lines stand.
#include "game/hints.h"

#include "around_play/best_scores.h"
#include "around_play/hinted_games.h"
#include "controls/key_codes.h"
#include "game/hint_layout.h"
#include "game/hud.h"
#include "screens/hint_words.h"
#include "stand_in_font.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// Games started with a fresh folder, then with the count's file as a player's
// folder may hold it: the first three show the hints, and "Show hints" shows
// them in every game.
TEST(HintedGames, TheFirstGamesAndEveryGameWithShowHintsShowThem)
{
    TempDir dir;
    bestScoresFile = dir.file("best-scores.txt");
    const std::string file = gamesStartedFile();
    EXPECT_EQ(file, dir.file("games-started.txt"));
    std::ostringstream out;
    std::vector<bool> shown;
    for (int game = 0; game < 5; ++game) {
        shown.push_back(hintsForGame(readGamesStarted(file), false));
        EXPECT_TRUE(countGameStarted(file, out));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(hintsForGame(readGamesStarted(file), true)) << "Show hints on";
    EXPECT_EQ(out.str(), "");

    struct FileCase {
        const char* text;
        int started;
    };
    for (const FileCase& c : {FileCase{"2\n", 2}, FileCase{"", 0}, FileCase{"two\n", 0}, FileCase{"-4\n", 0},
                              FileCase{"1\n2\n", 0}, FileCase{"99999999999999\n", 0}}) {
        dir.write("games-started.txt", c.text);
        EXPECT_EQ(readGamesStarted(file), c.started) << '"' << c.text << '"';
    }
    std::filesystem::remove(file);
    EXPECT_EQ(readGamesStarted(file), 0) << "a missing file is a first start";
}

TEST(HintedGames, AFileThatCannotBeWrittenIsSaidOnce)
{
    TempDir dir;
    const std::string inMissingFolder = dir.file("gone/games-started.txt");
    std::ostringstream out;
    EXPECT_FALSE(countGameStarted(inMissingFolder, out));
    EXPECT_NE(out.str().find("Could not count the game in " + inMissingFolder), std::string::npos)
        << out.str();
    EXPECT_EQ(readGamesStarted(inMissingFolder), 0);
}

// What the player does, pass after pass of a tenth of a second, and which
// lines are still fully shown, fading, or gone after it.
struct FadeCase {
    const char* name;
    HintPass pass;
    int passes;
    std::array<float, kHintCount> opacity; // Look, Walk, Sprint, Fire, Pause, Corridors
};

HintPass doing(float turned, float walked, bool sprinting, bool fired, bool plates)
{
    HintPass p;
    p.seconds = 0.1f;
    p.turnedRadians = turned;
    p.walkedUnits = walked;
    p.sprinting = sprinting;
    p.fired = fired;
    p.platesInPlay = plates;
    return p;
}

TEST(Hints, EachLineFadesOnceThePlayerHasDoneWhatItSays)
{
    const FadeCase cases[] = {
        {"standing still", doing(0, 0, false, false, false), 5, {1, 1, 1, 1, 1, 0}},
        {"a small turn is no look", doing(0.04f, 0, false, false, false), 10, {1, 1, 1, 1, 1, 0}},
        {"looking around, half faded", doing(0.5f, 0, false, false, false), 5, {0.5f, 1, 1, 1, 1, 0}},
        {"looking around", doing(0.5f, 0, false, false, false), 12, {0, 1, 1, 1, 1, 0}},
        {"walking", doing(0, 1.0f, false, false, false), 13, {1, 0, 1, 1, 1, 0}},
        {"sprinting", doing(0, 1.0f, true, false, false), 11, {1, 0, 0, 1, 1, 0}},
        {"firing", doing(0, 0, false, true, false), 11, {1, 1, 1, 0, 1, 0}},
        {"the first plate comes in", doing(0, 0, false, false, true), 3, {1, 1, 1, 1, 1, 0.6f}},
        {"nine and a half seconds: the plates' line has gone",
         doing(0, 0, false, false, true),
         95,
         {1, 1, 1, 1, 1, 0}},
        {"eleven seconds: the pause's has gone", doing(0, 0, false, false, false), 110, {1, 1, 1, 1, 0, 0}},
        {"everything done", doing(1, 1, true, true, true), 11, {0, 0, 0, 0, 1, 1}},
        {"the first minute is over", doing(0, 0, false, false, false), 515, {0, 0, 0, 0, 0, 0}},
    };
    for (const FadeCase& c : cases) {
        Hints h;
        h.start(true);
        for (int i = 0; i < c.passes; ++i)
            h.notePass(c.pass);
        for (int line = 0; line < kHintCount; ++line)
            EXPECT_NEAR(h.opacity(static_cast<Hint>(line)), c.opacity[line], 0.02f)
                << c.name << ", line " << line;
    }
}

TEST(Hints, AGameWithoutHintsShowsNoneWhateverHappens)
{
    Hints h;
    h.start(false);
    EXPECT_FALSE(h.anyShown());
    h.notePass(doing(0, 0, false, false, true));
    EXPECT_FALSE(h.anyShown());
    h.start(true);
    EXPECT_TRUE(h.anyShown());
}

TEST(HintWords, TheKeysAreThePlayersOwnAndAPadsButtonsJoinThem)
{
    Bindings keys = defaultBindings();
    const HintWords words = hintWords(keys, defaultPadBindings(), false);
    EXPECT_EQ(words[0], "Mouse: look");
    EXPECT_EQ(words[1], "W A S D: walk");
    EXPECT_EQ(words[2], "Left Shift: sprint");
    EXPECT_EQ(words[3], "Mouse Left: fire");
    EXPECT_EQ(words[4], "P: pause   Esc: quit");
    EXPECT_EQ(words[5], "Plates come down all four corridors");

    keys[static_cast<int>(Action::Fire)] = keyBinding(KeyCode::Space);
    keys[static_cast<int>(Action::Sprint)] = Binding{};
    const HintWords rebound = hintWords(keys, defaultPadBindings(), true);
    EXPECT_EQ(rebound[0], "Mouse / Right Stick: look");
    EXPECT_EQ(rebound[2], "not bound / Left Trigger: sprint");
    EXPECT_EQ(rebound[3], "Space / Right Trigger: fire");
}

// Every line, at its longest (a pad's names beside the keys), lies inside the
// window, left of the crosshair and between the score and the ammunition, at
// every text size and the largest crosshair; the largest text size draws
// them larger than the smallest.
TEST(HintLayout, TheLinesStandClearOfTheCrosshairAndTheHudLines)
{
    Hints all;
    all.start(true);
    for (int i = 0; i < 3; ++i)
        all.notePass(doing(0, 0, false, false, true));
    const HintWords words = hintWords(defaultBindings(), defaultPadBindings(), true);
    for (const glm::vec2 window : {glm::vec2(640, 360), glm::vec2(1280, 720), glm::vec2(1920, 1080),
                                   glm::vec2(1024, 768), glm::vec2(800, 600)}) {
        const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
        float smallest = 0.0f;
        for (const float textSize : {75.0f, 100.0f, 150.0f, 200.0f}) {
            HudSettings look;
            look.text_size = textSize;
            look.crosshair_size = 200.0f;
            const auto lines = hintTextsFor(font, window, words, all, look);
            ASSERT_EQ(lines.size(), static_cast<size_t>(kHintCount));
            if (textSize == 75.0f) smallest = lines[0].scale;
            if (textSize == 200.0f) {
                EXPECT_GT(lines[0].scale, smallest) << "a larger text grows them at " << window.x;
            }
            const auto hud = hudTextsFor(font, window, 3, 10, 12345, look);
            for (const ScreenText& line : lines) {
                const InkBox box = inkBox(font, line.text, line.x, line.y, line.scale);
                EXPECT_GE(box.min.x, 0.0f) << line.text << " at " << window.x;
                EXPECT_LE(box.max.y, window.y) << line.text << " at " << window.x;
                for (const ScreenText& other : hud) {
                    const InkBox o = inkBox(font, other.text, other.x, other.y, other.scale);
                    const bool apart = box.max.x < o.min.x || o.max.x < box.min.x || box.max.y < o.min.y ||
                                       o.max.y < box.min.y;
                    EXPECT_TRUE(apart) << '"' << line.text << "\" covers \"" << other.text << "\" at "
                                       << window.x << " x " << window.y << ", text at " << textSize << "%";
                }
            }
        }
    }
}

} // namespace
