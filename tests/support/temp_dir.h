// A scratch directory that lives as long as the test that made it.
#pragma once

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes `content` to `relative` below the directory, creating folders.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

// The repository root, where the game's asset tree lives.
std::string sourceDir();
