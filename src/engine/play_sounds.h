// The sounds of play: each event the rules noted (play_events.h) becomes the
// sounds it starts, in the order the events were noted. The live game, after
// each pass's rules.
#pragma once

// Plays what the rules noted and empties the list.
void playNotedSounds();
