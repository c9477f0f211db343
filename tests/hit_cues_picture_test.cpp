// The cues in the real game's window: a life lost reddens the screen's
// edges, more on the side the plate came from.
#include "game_fixture.h"

#include "engine/physics/player.h"
#include "play/game_play.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr int kStrip = kWidth / 10;

// How much redder than grey a strip of the window is, on average.
struct EdgeRed {
    float left = 0.0f, right = 0.0f;
};

EdgeRed edgeRedOfWindow()
{
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto stripRed = [&](int from) {
        float sum = 0.0f;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = from; x < from + kStrip; ++x) {
                const unsigned char* p = &pixels[(y * kWidth + x) * 4];
                sum += float(p[0]) - 0.5f * (float(p[1]) + float(p[2]));
            }
        }
        return sum / float(kHeight * kStrip);
    };
    return {stripRed(0), stripRed(kWidth - kStrip)};
}

struct SideCase {
    const char* name;
    float yaw;  // the first plate comes down the +z corridor
    bool fromLeft;
};

class HitInTheWindow : public GameFixture, public ::testing::WithParamInterface<SideCase> {};

// The player stands still, turned so that the first plate comes from one
// side; the frame just after the life is lost against the one before it.
TEST_P(HitInTheWindow, ALifeLostReddensTheEdgesMostOnItsSide)
{
    pass(0.1f);
    game->play().player().yaw = GetParam().yaw;
    EdgeRed before;
    const int lives = game->play().player().lives;
    for (int i = 0; i < 400 && game->play().player().lives == lives; ++i) {
        before = edgeRedOfWindow();
        pass(0.05f);
    }
    ASSERT_LT(game->play().player().lives, lives) << "no plate reached the player";
    const EdgeRed after = edgeRedOfWindow();
    const float leftGain = after.left - before.left, rightGain = after.right - before.right;
    EXPECT_GT(leftGain, 5.0f) << "every edge reddens";
    EXPECT_GT(rightGain, 5.0f) << "every edge reddens";
    const float towards = GetParam().fromLeft ? leftGain - rightGain : rightGain - leftGain;
    EXPECT_GT(towards, 10.0f) << "left gained " << leftGain << ", right " << rightGain;
}

INSTANTIATE_TEST_SUITE_P(Sides, HitInTheWindow,
                         ::testing::Values(SideCase{"FromTheLeft", 3.14f + 1.5708f, true},
                                           SideCase{"FromTheRight", 3.14f - 1.5708f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
