#include "engine/play_sounds.h"

#include "engine/play_events.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kDir = "src/Assets/Sounds/";
// Ten units to the left of a listener at the centre looking along -z.
const glm::vec3 kLeftOfCentre{-10.0f, 0.0f, 0.0f};
const int kLeft = 270;

struct EventSounds {
    PlayEvent event;
    std::optional<glm::vec3> where;
    std::vector<std::string> sounds;
    std::optional<int> angle;  // every effect's, when they are heard from a place
};

// Each event the rules note starts the game's sounds for it, in this order:
// the power-up's music takes over from the game's and gives it back. An
// event of a place is heard from there, every sound of it; the rest from ahead.
TEST(PlaySounds, EachEventStartsItsSoundsInTheirOrder)
{
    const EventSounds cases[] = {
        {PlayEvent::Shot, std::nullopt, {"once:" + kDir + "Laserpistole.wav"}, std::nullopt},
        {PlayEvent::EmptyClick, std::nullopt, {"once:" + kDir + "Keine Muni.wav"}, std::nullopt},
        {PlayEvent::PlayerHit, std::nullopt, {"once:" + kDir + "Treffer.wav"}, std::nullopt},
        {PlayEvent::PlayerHit, kLeftOfCentre, {"once:" + kDir + "Treffer.wav"}, kLeft},
        {PlayEvent::PlateBurst, kLeftOfCentre, {"once:" + kDir + "Explosion2.wav", "once:" + kDir + "Flammen.wav"},
         kLeft},
        {PlayEvent::AmmoPickedUp, std::nullopt, {"once:" + kDir + "Muni.wav"}, std::nullopt},
        {PlayEvent::PowerUpStarted, std::nullopt,
         {"stop", "once:" + kDir + "Yooo.wav", "loop:" + kDir + "SpielLoop Buff.wav"}, std::nullopt},
        {PlayEvent::PowerUpEnded, std::nullopt, {"stop", "loop:" + kDir + "SpielLoop.wav"}, std::nullopt},
    };
    for (const EventSounds& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.event) << (c.where ? " at a place" : ""));
        RecordingSoundEngine sounds;
        if (c.where)
            notePlayEventAt(c.event, *c.where);
        else
            notePlayEvent(c.event);
        playNotedSounds(sounds.listener);
        EXPECT_EQ(sounds.requests.size(), c.sounds.size());
        EXPECT_EQ(sounds.log(), c.sounds);
        for (const RecordingSoundEngine::Request& r : sounds.requests) {
            EXPECT_EQ(r.place.has_value(), c.angle.has_value()) << r.path;
            if (r.place && c.angle) {
                EXPECT_EQ(r.place->angle, *c.angle) << r.path;
            }
        }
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
    playNotedSounds(sounds.listener);
    EXPECT_TRUE(playEvents.empty());
    playNotedSounds(sounds.listener);
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"once:" + kDir + "Explosion2.wav", "once:" + kDir + "Flammen.wav",
                                                      "stop", "once:" + kDir + "Yooo.wav",
                                                      "loop:" + kDir + "SpielLoop Buff.wav",
                                                      "once:" + kDir + "Laserpistole.wav"}));
}

}  // namespace
