// The passes of one benchmark frame and their wall times: each pass is fenced
// by glFinish on both sides, so its time covers the renderer finishing its
// work, not only the calls that queued it. Medians over many frames.
#pragma once

#include <GL/glew.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <vector>

// Milliseconds of CPU time used so far by every thread of the process, the
// renderer's included. Unlike the wall clock it hardly moves when other
// programs take the machine's cores.
double processCpuMilliseconds();

enum class FramePass : std::size_t {
    // The simulation's CPU side.
    Physics,          // pointer re-centring and the physics step
    SpawnAndRecycle,  // the rest of the rules: power-up, spawning, recycling, the trigger, the pickups
    ParticleUpdate,   // ageing, moving and packing the 50000 fire particles
    HudStrings,       // building the four HUD texts
    // The GPU passes.
    Shadow,
    SceneBegin,  // window clear, scene target bind and clear, power-up check
    Arena,
    Enemies,
    Particles,
    Weapon,
    Pickups,
    Hud,
    Blur,
    Composite,
    Count
};

constexpr std::size_t kFramePassCount = static_cast<std::size_t>(FramePass::Count);

struct FramePassInfo {
    const char* name;
    bool cpu;  // part of the simulation's CPU side
};

extern const std::array<FramePassInfo, kFramePassCount> kFramePasses;

// One side of the benchmark (the game or its floor): per-pass samples of every
// frame and the frame totals.
class FrameTimes {
  public:
    template <typename Work> void time(FramePass pass, Work&& work)
    {
        glFinish();
        const double cpuStart = processCpuMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        glFinish();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        current_[static_cast<std::size_t>(pass)] += spent.count();
        currentCpu_ += processCpuMilliseconds() - cpuStart;
        timed_[static_cast<std::size_t>(pass)] = true;
    }

    // Files the frame's times as one sample (`keep` false: a warm-up frame).
    void endFrame(bool keep);

    bool has(FramePass pass) const { return !samples_[static_cast<std::size_t>(pass)].empty(); }
    double median(FramePass pass) const;
    double medianFrame() const;
    double medianCpuFrame() const;
    std::size_t frames() const { return frames_.size(); }

  private:
    std::array<double, kFramePassCount> current_{};
    std::array<bool, kFramePassCount> timed_{};
    std::array<std::vector<double>, kFramePassCount> samples_;
    std::vector<double> frames_;
    double currentCpu_ = 0.0;
    std::vector<double> cpuFrames_;
};

double medianOf(std::vector<double> values);
