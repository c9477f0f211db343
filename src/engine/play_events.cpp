#include "engine/play_events.h"

std::vector<NotedPlayEvent> playEvents;

void notePlayEvent(PlayEvent event) { playEvents.push_back({event, std::nullopt}); }

void notePlayEventAt(PlayEvent event, const glm::vec3& where) { playEvents.push_back({event, where}); }
