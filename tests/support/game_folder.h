// A working folder for running the whole game in a test's own process: the
// repository's asset folders linked in, a settings file of the test's, and
// the process's working directory moved there for as long as it lives.
#pragma once

#include "temp_dir.h"

#include <string>

class GameFolder {
public:
    // `config` becomes src/Assets/Config/config.ini.
    explicit GameFolder(const std::string& config);
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
    std::string previous_;
};

// A [window] section for a small, silent window.
std::string smallWindowConfig(int width = 320, int height = 180);
