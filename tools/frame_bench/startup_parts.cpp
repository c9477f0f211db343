#include "startup_parts.h"

#include "app.h"
#include "bench_settings.h"
#include "engine/render/decoded_images.h"
#include "engine/render/model.h"
#include "engine/render/render_targets.h"
#include "engine/render/shader.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "frame_passes.h"
#include "game/ammo_pickups.h"
#include "game/enemy_pool.h"
#include "game/particle_system.h"
#include "game/text_renderer.h"
#include "game/weapon.h"
#include "game_flow.h"

#include <assimp/Importer.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kProgramNames[] = {"GameShader", "ParticleShader", "BloomShader",
                                     "Blur",       "TextShader",     "Depth"};
const char* const kPlateTextures[] = {"dome_diffuse.png", "dome_specular.png", "eye_diffuse.png",
                                      "eye_specular.png", "hull_diffuse.png",  "hull_specular.png"};
const int kPlates = 30;

template <typename Work> void part(const std::string& name, Work work)
{
    const double cpuStart = processCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    glFinish();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("@part %s %.4f\n", name.c_str(), spent.count());
    std::printf("@partcpu %s %.4f\n", name.c_str(), (processCpuMilliseconds() - cpuStart) / 1000.0);
}

// The parts of the thirty plate imports, each done on its own as the loader
// does it: thirty reads of the file by Assimp, one decoding of the six texture
// files (kept for the other plates), thirty uploads and mipmap generations.
void plateImportParts()
{
    part("  30 x Assimp read of the plate", [] {
        for (int i = 0; i < kPlates; ++i) {
            Assimp::Importer importer;
            importer.ReadFile(kPlateModelPath, kModelImportFlags);
        }
    });
    forgetDecodedImages();  // the plate imports before kept them
    std::vector<std::shared_ptr<const DecodedImage>> images;
    part("  decoding its 6 textures once", [&] {
        for (const char* file : kPlateTextures)
            images.push_back(decodedImage(std::string("src/Assets/Objects/Plate/") + file));
    });
    std::vector<GLuint> textures;
    part("  30 x uploading them", [&] {
        for (int i = 0; i < kPlates; ++i) {
            for (const auto& image : images) {
                GLuint texture = 0;
                glGenTextures(1, &texture);
                glBindTexture(GL_TEXTURE_2D, texture);
                const GLenum format = image->channels == 4 ? GL_RGBA : image->channels == 1 ? GL_RED : GL_RGB;
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image->width, image->height, 0,
                             format, GL_UNSIGNED_BYTE, image->pixels.data());
                textures.push_back(texture);
            }
        }
    });
    part("  30 x their mipmaps", [&] {
        for (GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    });
    forgetDecodedImages();
}

}  // namespace

int runStartupParts(int width, int height)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Settings settings = windowedSettings(width, height);
    bool open = false;
    part("window, context, GL entry points", [&] { open = openGameWindow(settings); });
    if (!open) return EXIT_FAILURE;

    Shader gameShader, textShader, particleShader;
    for (const char* name : kProgramNames) {
        part(std::string("program ") + name, [&] {
            const Shader built = assetProgram(name);
            if (std::string(name) == "GameShader") gameShader = built;
            if (std::string(name) == "TextShader") textShader = built;
            if (std::string(name) == "ParticleShader") particleShader = built;
        });
    }
    std::deque<Model> models;  // kept: the game keeps every model to the end
    part("arena import", [&] { models.emplace_back(kArenaModelPath); });
    part("sound pack and music start", [&] {
        selectSoundPack(settings);
        playLooped("SpielLoop.wav");
        playOnce("Yooo.wav");
    });
    part("shadow map", [&] { createShadowMap(); });
    part("bloom targets", [&] { setupBloomTargets(static_cast<float>(width), static_cast<float>(height)); });
    part("weapon import", [&] { models.push_back(loadWeapon()); });
    part("30 plate imports", [&] {
        const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
        for (int i = 0; i < kPlates; ++i)
            models.emplace_back(kPlateModelPath, spawnPoints[i % 4], glm::mat4(1.0f), scale);
    });
    plateImportParts();
    part("font (128 glyphs at 70 px)",
         [&] { initText(static_cast<float>(width), static_cast<float>(height), textShader); });
    std::deque<ParticleSystem> particles;
    part("particle systems", [&] {
        particles.emplace_back(particleShader, 50000, true);
        particles.emplace_back(particleShader, 500, false);
    });
    part("4 pickup imports", [&] { AmmoPickups pickups(gameShader); });
    stopAllSounds();
    return EXIT_SUCCESS;
}
