/*
 * Takes the working directory for the repository root only when a game shader and a benchmark
 * shader both exist under it.
 */
#include "working_directory.h"

#include <cstdio>
#include <filesystem>

bool inRepositoryRoot(const char* tool)
{
    if (std::filesystem::exists("src/Assets/Shader/GameShader.vert") &&
        std::filesystem::exists("tools/frame_bench/shaders/FloorFlat.frag"))
        return true;
    std::fprintf(stderr, "%s: run it from the repository root (src/Assets is not here)\n", tool);
    return false;
}
