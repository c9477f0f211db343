// The sounds of play: each event the rules noted (play_events.h) becomes the
// sounds it starts, in the order the events were noted (the live game, after
// each pass's rules), an event of a place heard from there; the plates' hum;
// and the music a game starts with.
#pragma once

#include "engine/plate_hums.h"
#include "engine/sound.h"

struct Camera;

// Plays what the rules noted and empties the list; the listener is the
// player's eye.
void playNotedSounds(const Camera& listener);

// The plates' hum from the voices' places (every pass of play), and its
// silence (every pass of any other screen: paused, the end, a playback's end).
void playPlateHums(const HumVoices& voices);
void silencePlateHums();
// The sound pack's file names of the hum, voice by voice.
const HumLoops& plateHumLoops();

// The music of play: the power-up's loop while one runs, else the game's.
// What the options play again after a change of sound pack.
const char* playMusicLoop(bool poweredUp);
// A game's start, with no power-up running: the game's loop, then the cheer over it.
void startGameMusic();
