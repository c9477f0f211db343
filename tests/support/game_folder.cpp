/*
 * Builds a temporary copy of the asset layout from one real config file and symlinks to the other
 * entries, then makes it the working directory.
 */
#include "game_folder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

GameFolder::GameFolder(const std::string& config)
{
    const fs::path assets = fs::path(sourceDir()) / "src" / "Assets";
    dir_.write("src/Assets/Config/config.ini", config);
    for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
        // Config already exists here as a real folder holding the test's file, so a link of that
        // name could not be created.
        if (entry.path().filename() == "Config") continue;
        fs::create_directory_symlink(entry.path(), fs::path(dir_.path()) / "src" / "Assets" / entry.path().filename());
    }
    previous_ = fs::current_path().string();
    if (chdir(dir_.path().c_str()) != 0) throw std::runtime_error("cannot enter " + dir_.path());
}

// The body runs before dir_ is destroyed, so the process has left the folder by the time it is
// deleted.
GameFolder::~GameFolder()
{
    if (chdir(previous_.c_str()) != 0) {
        // Nothing to be done in a destructor; the next test starts anew.
    }
}

std::string smallWindowConfig(int width, int height)
{
    return "[window]\nwidth = " + std::to_string(width) + "\nheight = " + std::to_string(height) +
           "\nsound = 0\n";
}
