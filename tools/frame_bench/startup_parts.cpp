#include "startup_parts.h"

#include "app.h"
#include "bench_settings.h"
#include "engine/render/model.h"
#include "engine/render/render_targets.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shared_models.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "frame_passes.h"
#include "game/particle_pool.h"
#include "game/particle_system.h"
#include "game/play_models.h"
#include "game/text_renderer.h"
#include "game_flow.h"

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

namespace {

const char* const kProgramNames[] = {"GameShader", "ParticleShader", "BloomShader",
                                     "Blur",       "TextShader",     "Depth"};

template <typename Work> void part(const std::string& name, Work work)
{
    const double cpuStart = processCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL calls may return before their work is done; waiting here charges that work to this part
    // and not the next.
    glFinish();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("@part %s %.4f\n", name.c_str(), spent.count());
    std::printf("@partcpu %s %.4f\n", name.c_str(), (processCpuMilliseconds() - cpuStart) / 1000.0);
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
    part("weapon and plate imports", [&] {
        PlayModels loaded = PlayModels::load();
        models.push_back(std::move(loaded.gun));
        models.push_back(std::move(loaded.plate));
    });
    part("font (128 glyphs at 70 px)",
         [&] { initText(static_cast<float>(width), static_cast<float>(height), textShader); });
    std::deque<ParticlePool> pools;
    std::deque<ParticleSystem> particles;
    part("particle systems", [&] {
        particles.emplace_back(particleShader, pools.emplace_back(50000, true).maxParticles);
        particles.emplace_back(particleShader, pools.emplace_back(500, false).maxParticles);
    });
    forgetSharedModels();
    stopAllSounds();
    return EXIT_SUCCESS;
}
