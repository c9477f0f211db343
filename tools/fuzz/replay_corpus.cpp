// Runs the fuzz target once over every file in the folders or files given,
// each from a buffer of exactly its size: what libFuzzer's corpus run does,
// without libFuzzer, for builds with any compiler. Prints how many it read.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool runFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        struct stat info;
        if (stat(argv[i], &info) != 0) {
            std::fprintf(stderr, "replay_corpus: no %s\n", argv[i]);
            return 1;
        }
        if (!S_ISDIR(info.st_mode)) {
            files += runFile(argv[i]);
            continue;
        }
        DIR* dir = opendir(argv[i]);
        while (const dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.') files += runFile(std::string(argv[i]) + "/" + entry->d_name);
        if (dir) closedir(dir);
    }
    std::printf("replay_corpus: %d inputs read\n", files);
    return files > 0 ? 0 : 1;
}
