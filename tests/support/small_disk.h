// A full disk for the tests of what the game writes whole: a 16 KiB tmpfs
// mounted in a folder of a test's own, gone with the test. Mounting needs
// root; where the disk cannot be had, `unavailable` says why, for the test to
// skip with.
#pragma once

#include "temp_dir.h"

#include <string>

class SmallDisk {
public:
    explicit SmallDisk(const TempDir& dir);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Empty when the disk is mounted.
    const std::string& unavailable() const { return unavailable_; }
    // Writes a file "filler" until no byte more fits.
    void fill() const;

private:
    std::string path_;
    std::string unavailable_;
    bool mounted_ = false;
};
