#include "plate_view.h"

#include "app.h"
#include "engine/physics/player.h"
#include "game/hud.h"
#include "game_flow.h"
#include "reference_scene.h"
#include "window_picture.h"

const glm::vec3 kPlateAhead(0.0f, 0.0f, -20.0f);

namespace {

const int kPasses = 3;
const glm::vec3 kLookAt = kPlayerStartEye + glm::vec3(0.0f, 0.0f, -1.0f);
// Behind the player and its shadow falls away from the view: the plate is in
// play, so the rest of the pass is the same, but nothing of it shows.
const glm::vec3 kPlateBehind(0.0f, 0.0f, 25.0f);

std::vector<unsigned char> pictureWithPlateAt(Game& game, const glm::vec3& place, int width, int height)
{
    for (int i = 0; i < kPasses; ++i) {
        placePlayer(game, kPlayerStartEye, kLookAt);
        placePlates(game, &place, 1);
        game.play().player().lives = 3;
        hudVisible = true;
        game.beginPass();
        game.step(0.0f);
    }
    return windowPicture(width, height);
}

}  // namespace

PlateViewPictures drawPlateView(Game& game, int width, int height)
{
    PlateViewPictures pictures;
    pictures.withPlate = pictureWithPlateAt(game, kPlateAhead, width, height);
    pictures.withoutPlate = pictureWithPlateAt(game, kPlateBehind, width, height);
    return pictures;
}
