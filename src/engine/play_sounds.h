// The sounds of play: each event the rules noted (play_events.h) becomes the
// sounds it starts, in the order the events were noted (the live game, after
// each pass's rules); and the music a game starts with.
#pragma once

// Plays what the rules noted and empties the list.
void playNotedSounds();

// The music of play: the power-up's loop while one runs, else the game's.
// What the options play again after a change of sound pack.
const char* playMusicLoop(bool poweredUp);
// A game's start, with no power-up running: the game's loop, then the cheer over it.
void startGameMusic();
