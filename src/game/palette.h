// The game's colours, each written once: the HUD, the frame counter, the end
// screen and the pause menu name theirs from these, so a text that matches
// another (the menu's selected row and the score) keeps matching.
#pragma once

#include <glm/glm.hpp>

inline const glm::vec3 kScorePink(1.0f, 0.0f, 0.5f);      // the end screen's score
inline const glm::vec3 kHudGrey(0.7f, 0.7f, 0.7f);        // the HUD's score and crosshair
inline const glm::vec3 kAmmoTeal(0.4f, 0.8f, 0.7f);       // the HUD's ammunition
inline const glm::vec3 kLivesRose(0.8f, 0.4f, 0.4f);      // the HUD's lives
inline const glm::vec3 kPromptWhite(1.0f, 1.0f, 1.0f);    // the end screen's prompt
inline const glm::vec3 kBestGold(1.0f, 0.8f, 0.2f);       // the end screen's "Best games"
inline const glm::vec3 kWarningOrange(1.0f, 0.45f, 0.1f); // what could not be done (a save)
