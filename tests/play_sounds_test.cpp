#include "engine/play_sounds.h"

#include "engine/play_events.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kDir = "src/Assets/Sounds/";

struct EventSounds {
    PlayEvent event;
    std::vector<std::string> sounds;
};

// Each event the rules note starts the game's sounds for it, in this order:
// the power-up's music takes over from the game's and gives it back.
TEST(PlaySounds, EachEventStartsItsSoundsInTheirOrder)
{
    const EventSounds cases[] = {
        {PlayEvent::Shot, {"once:" + kDir + "Laserpistole.wav"}},
        {PlayEvent::EmptyClick, {"once:" + kDir + "Keine Muni.wav"}},
        {PlayEvent::PlayerHit, {"once:" + kDir + "Treffer.wav"}},
        {PlayEvent::PlateBurst, {"once:" + kDir + "Explosion2.wav", "once:" + kDir + "Flammen.wav"}},
        {PlayEvent::AmmoPickedUp, {"once:" + kDir + "Muni.wav"}},
        {PlayEvent::PowerUpStarted, {"stop", "once:" + kDir + "Yooo.wav", "loop:" + kDir + "SpielLoop Buff.wav"}},
        {PlayEvent::PowerUpEnded, {"stop", "loop:" + kDir + "SpielLoop.wav"}},
    };
    for (const EventSounds& c : cases) {
        RecordingSoundEngine sounds;
        notePlayEvent(c.event);
        playNotedSounds();
        EXPECT_EQ(sounds.requests.size(), c.sounds.size()) << int(c.event);
        EXPECT_EQ(sounds.log(), c.sounds) << int(c.event);
    }
}

// A pass's sounds start in the order the rules raised their events, each
// once: the list is empty after it is played.
TEST(PlaySounds, APassIsHeardInTheOrderOfItsEventsAndOnce)
{
    RecordingSoundEngine sounds;
    notePlayEvent(PlayEvent::PlateBurst);
    notePlayEvent(PlayEvent::PowerUpStarted);
    notePlayEvent(PlayEvent::Shot);
    playNotedSounds();
    EXPECT_TRUE(playEvents.empty());
    playNotedSounds();
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"once:" + kDir + "Explosion2.wav", "once:" + kDir + "Flammen.wav",
                                                      "stop", "once:" + kDir + "Yooo.wav",
                                                      "loop:" + kDir + "SpielLoop Buff.wav",
                                                      "once:" + kDir + "Laserpistole.wav"}));
}

}  // namespace
