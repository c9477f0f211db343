/*
 * Reads a file in pieces of 4096 bytes, in binary so that line endings stay as they are.
 */
#include "engine/file_contents.h"

#include <cstdio>

bool readWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char chunk[4096];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, count);
    // fread returns 0 at the end and on an error alike; only ferror tells them apart.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) contents.clear();
    return !readFailed;
}
