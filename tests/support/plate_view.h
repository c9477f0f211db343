// The start of play as an idle player sees it, with one plate coming down the
// north lane 20 units ahead, the lane's far end behind it: the moment by which
// the picture's brightness and a plate's contrast are measured. Staged from
// the game's own objects and drawn with passes of no time, like the
// reference moment (reference_scene.h).
#pragma once

#include <glm/glm.hpp>

#include <vector>

class Game;

// Where the plate stands (on the floor), 20 units ahead of the start eye.
extern const glm::vec3 kPlateAhead;

// The window's picture (windowPicture's rows) of the moment with the plate,
// and of the same view with the plate out of sight behind the player.
struct PlateViewPictures {
    std::vector<unsigned char> withPlate;
    std::vector<unsigned char> withoutPlate;
};

PlateViewPictures drawPlateView(Game& game, int width, int height);
