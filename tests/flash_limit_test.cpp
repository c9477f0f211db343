// Flashes in the real game's window, counted as the accessibility guidelines
// count them: a flash is a pair of opposite changes of relative luminance of
// at least a tenth, the darker side below 0.8, over a quarter of the screen;
// no more than three may come in any second. The worst the game gives:
// plates reaching the player one after another, each reddening the screen's
// edges and bursting in his face.
#include "game_fixture.h"

#include "engine/physics/player.h"
#include "game/enemy_pool.h"
#include "game/hud_look.h"
#include "play/game_play.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr float kPassSeconds = 1.0f / 60.0f;

float linear(unsigned char c)
{
    const float s = float(c) / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

// The mean relative luminance of each quarter of the window (its four
// quadrants and its centre).
std::vector<float> quarterLuminances(const std::vector<unsigned char>& rgb)
{
    struct Box {
        int x0, y0, x1, y1;
    };
    const Box boxes[] = {{0, 0, kWidth / 2, kHeight / 2},          {kWidth / 2, 0, kWidth, kHeight / 2},
                         {0, kHeight / 2, kWidth / 2, kHeight},    {kWidth / 2, kHeight / 2, kWidth, kHeight},
                         {kWidth / 4, kHeight / 4, 3 * kWidth / 4, 3 * kHeight / 4}};
    std::vector<float> means;
    for (const Box& b : boxes) {
        double sum = 0.0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const unsigned char* p = &rgb[std::size_t(y * kWidth + x) * 3];
                sum += 0.2126f * linear(p[0]) + 0.7152f * linear(p[1]) + 0.0722f * linear(p[2]);
            }
        means.push_back(float(sum / double((b.x1 - b.x0) * (b.y1 - b.y0))));
    }
    return means;
}

// One area's changes: a transition is a move of a tenth or more from the
// last extreme the other way; every second one ends a flash.
class FlashCounter {
public:
    // True when this frame ends a flash.
    bool add(float luminance)
    {
        if (!started_) {
            extreme_ = luminance;
            started_ = true;
            return false;
        }
        const float change = luminance - extreme_;
        const bool rising = change > 0.0f;
        if (direction_ != 0 && (rising ? 1 : -1) == direction_) {
            extreme_ = luminance;  // further the same way: the extreme moves on
            return false;
        }
        if (std::fabs(change) < 0.1f || std::min(luminance, extreme_) >= 0.8f) return false;
        direction_ = rising ? 1 : -1;
        extreme_ = luminance;
        return ++transitions_ % 2 == 0;
    }

private:
    bool started_ = false;
    int direction_ = 0;
    float extreme_ = 0.0f;
    int transitions_ = 0;
};

// The most flashes in any second of `seconds` of play with a plate reaching
// the player every `hitEvery` seconds.
int mostFlashesInASecond(Game& game, float hitEvery, float seconds, const std::function<void(float)>& pass)
{
    GamePlay& play = game.play();
    std::vector<FlashCounter> areas(5);
    std::vector<std::deque<int>> flashFrames(areas.size());
    int most = 0;
    float sinceHit = hitEvery;
    const int passes = int(seconds / kPassSeconds);
    for (int i = 0; i < passes; ++i) {
        EnemyPool& plates = play.enemyPool();
        sinceHit += kPassSeconds;
        if (sinceHit >= hitEvery && !plates.freeSlots.empty()) {
            // The next plate comes into play just ahead of the player.
            sinceHit = 0.0f;
            plates.spawnTimer = plates.spawnInterval;
            Enemy& next = *plates.slots[std::size_t(plates.freeSlots.front())];
            const Player& p = play.player();
            const glm::vec3 ahead = glm::normalize(glm::vec3(p.front.x, 0.0f, p.front.z));
            next.position = p.position + ahead * 2.0f;
        } else {
            plates.spawnTimer = 0.0f;
        }
        pass(kPassSeconds);
        const std::vector<float> quarters = quarterLuminances(windowPicture(kWidth, kHeight));
        for (std::size_t a = 0; a < areas.size(); ++a) {
            std::deque<int>& frames = flashFrames[a];
            if (areas[a].add(quarters[a])) frames.push_back(i);
            while (!frames.empty() && frames.front() <= i - 60) frames.pop_front();
            most = std::max(most, int(frames.size()));
        }
    }
    return most;
}

class ReducedFlashes : public GameFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ReducedFlashes, AreThreeASecondAtMost)
{
    pass(0.1f);
    hudLook.reduce_flashes = true;
    const int lives = game->play().player().lives = 1000;
    const int most = mostFlashesInASecond(*game, GetParam(), 3.0f, [this](float dt) { pass(dt); });
    EXPECT_LT(game->play().player().lives, lives - 2) << "the plates reached the player";
    EXPECT_LE(most, 3);
}

INSTANTIATE_TEST_SUITE_P(HitEvery, ReducedFlashes, ::testing::Values(1.0f, 0.5f, 0.25f, 0.1f),
                         [](const auto& info) { return std::to_string(int(info.param * 100.0f)) + "cs"; });

// The counter sees flashes: the same hits, four a second, flash more often
// than that when flashes are not reduced.
TEST_F(GameFixture, FlashesNotReducedAreCountedByTheSameMeasure)
{
    pass(0.1f);
    hudLook.reduce_flashes = false;
    game->play().player().lives = 1000;
    EXPECT_GT(mostFlashesInASecond(*game, 0.25f, 3.0f, [this](float dt) { pass(dt); }), 3);
}

}  // namespace
