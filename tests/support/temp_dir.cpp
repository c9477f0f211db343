/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction; symlinks inside are removed without touching their targets.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // mkdtemp() replaces the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "mudfray-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const
{
    const fs::path target = fs::path(path_) / relative;
    fs::create_directories(target.parent_path());
    // The temporary stream closes at the end of the statement, so the content is flushed before
    // the path is returned.
    std::ofstream(target, std::ios::binary) << content;
    return target.string();
}

std::string sourceDir() { return MUDFRAY_SOURCE_DIR; }
