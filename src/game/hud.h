// The in-game overlay: score top left, lives top right, ammunition bottom left
// and the "( )" crosshair near the centre. H hides and shows it.
#pragma once

#include "engine/render/shader.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

struct Player;
struct Weapon;

extern bool hudVisible;

struct HudText {
    std::string text;
    float x;
    float y;
    float scale;
    glm::vec3 color;
};

// The four texts in drawing order, placed for the configured window size.
std::array<HudText, 4> hudTexts(int lives, int ammo, int score);

// Consumes an H press (toggling the overlay), then draws the texts if shown.
void drawHud(Player& player, Weapon& weapon, Shader shader);
