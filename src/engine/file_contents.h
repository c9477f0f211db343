// Whole-file reading for the game's text assets.
#pragma once

#include <string>

// Reads the whole file into `contents` through C stdio. Unlike a stream, a read
// error (a path that names a folder, a file that cannot be read) shows up, and
// is reported like a file that could not be opened: false, `contents` empty.
bool readWholeFile(const std::string& path, std::string& contents);
