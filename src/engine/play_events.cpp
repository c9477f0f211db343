#include "engine/play_events.h"

std::vector<PlayEvent> playEvents;

void notePlayEvent(PlayEvent event) { playEvents.push_back(event); }
