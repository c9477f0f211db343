/*
 * Checks which of four channels SoundChannels picks for a new sound, given the order of earlier
 * starts and which channels still play.
 */
#include "engine/sound_channels.h"

#include <gtest/gtest.h>

#include <ostream>

#include <utility>
#include <vector>

namespace {

struct PickCase {
    const char* name;
    // A channel may appear twice; its latest start counts. After 0, 1, 2, 3 and 1 again, the
    // oldest effect is on 2.
    std::vector<std::pair<int, bool>> started;  // channel, looped; in start order
    std::vector<bool> playing;                  // of four channels
    bool looped;                                // the new sound
    // -1 means that the sound gets no channel.
    int expected;
};

// A free channel wins, then the oldest effect. Only a new loop may replace a loop, so starts on 2,
// 0, 1, 3 give up 2.
const PickCase kCases[] = {
    {"free_channel_first", {{0, true}, {1, false}}, {true, true, false, false}, false, 2},
    {"full_takes_oldest_effect_not_music", {{0, true}, {2, false}, {1, false}, {3, false}},
     {true, true, true, true}, false, 2},
    {"restarted_channel_is_young_again", {{0, true}, {1, false}, {2, false}, {3, false}, {1, false}},
     {true, true, true, true}, false, 2},
    {"full_loop_takes_oldest_effect", {{0, true}, {1, false}, {2, true}, {3, false}},
     {true, true, true, true}, true, 1},
    {"effect_among_loops_plays_nowhere", {{0, true}, {1, true}, {2, true}, {3, true}},
     {true, true, true, true}, false, -1},
    {"loop_among_loops_takes_oldest_loop", {{2, true}, {0, true}, {1, true}, {3, true}},
     {true, true, true, true}, true, 2},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class SoundChannelPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(SoundChannelPick, NeverGivesUpTheMusicForAnEffect)
{
    const PickCase& c = GetParam();
    SoundChannels channels(4);
    // Replays the starts in order, which is how the channels get their ages.
    for (const auto& [channel, looped] : c.started) channels.start(channel, looped);
    EXPECT_EQ(channels.pick(c.looped, [&](int channel) { return c.playing[static_cast<std::size_t>(channel)]; }),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundChannelPick, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
