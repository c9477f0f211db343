// The benchmark's driver: one child process per render quality and window size
// (and one for the start-up parts), their "@" lines collected and turned into
// the report.
#include "frame_passes.h"
#include "size_run.h"
#include "startup_parts.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Size {
    int width;
    int height;
};
// Also the order of the report's columns: results are stored in this order and matched with a size
// by index alone.
const Size kSizes[] = {{640, 360}, {1280, 720}, {1920, 1080}};
// The size whose frame the CPU side is compared with.
const std::size_t kReferenceSize = 1;

// What one child process reported for one size. A side is a key such as "heaviest.game" or
// "start.floor", or plain "first" for the first frame; a pass is an index into kFramePasses. Sides
// and passes that were not reported have no entry, and the printers differ in how they treat that.
struct SizeResult {
    std::map<std::string, std::map<std::size_t, double>> passes;  // side -> pass -> ms
    std::map<std::string, double> frame;                          // side -> ms
    std::map<std::string, double> cpuFrame;                       // side -> ms of the process's CPU time
    std::vector<std::pair<std::string, double>> startup;          // in order of report
    unsigned particles = 0;
    std::size_t frames = 0;
    double residentMiB = 0.0;
    double textureMiB = 0.0;
};

// The children are runs of this same program, so its path is needed for their command lines. If
// the link cannot be read, the bare name is left for the shell to find.
std::string ownExecutable()
{
    // readlink adds no terminating zero, so the string is built from the returned length.
    std::vector<char> path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : "frame_bench";
}

// Handed to each child as its launch time. On Linux the steady clock counts from the same start in
// all processes, so a child can subtract this value from its own reading.
long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs `command` and hands every "@" line of its output, without the "@", to `take`.
template <typename Take> bool runChild(const std::string& command, Take take)
{
    // The pipe carries only standard output; what a child writes to standard error still reaches
    // the terminal.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    // A line has to fit in 511 characters, newline included, because fgets would deliver the rest
    // as a line of its own, without the "@".
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        if (line[0] == '@') take(std::string(line + 1));
    }
    // pclose waits for the child and returns its status; only a normal exit with code 0 counts as
    // success.
    return pclose(pipe) == 0;
}

// The rest of a line after its first words; names may hold blanks.
std::pair<std::string, double> nameAndValue(std::istringstream& in)
{
    std::string rest;
    std::getline(in >> std::ws, rest);
    // The last blank separates the value, so "load all models 1.25" gives "load all models" and
    // 1.25. With no blank, cut + 1 wraps to 0 and the whole text serves as both the name and the
    // number to parse.
    const std::size_t cut = rest.find_last_of(' ');
    return {rest.substr(0, cut), std::atof(rest.c_str() + cut + 1)};
}

// Files one line under its kind, the first word; unknown kinds are ignored. "pass heaviest.game 3
// 1.25" sets pass 3 of that side to 1.25 ms. A repeated pass or frame line overwrites the earlier
// value, while start-up lines are appended. Reading into result.frame[side] right after side
// relies on C++17, which evaluates the chain from left to right.
void takeLine(SizeResult& result, const std::string& line)
{
    std::istringstream in(line);
    std::string kind, side;
    in >> kind;
    if (kind == "pass") {
        std::size_t pass = 0;
        double ms = 0.0;
        in >> side >> pass >> ms;
        result.passes[side][pass] = ms;
    } else if (kind == "frame") {
        in >> side >> result.frame[side];
    } else if (kind == "cpuframe") {
        in >> side >> result.cpuFrame[side];
    } else if (kind == "startup") {
        result.startup.push_back(nameAndValue(in));
    } else if (kind == "particles") {
        in >> result.particles;
    } else if (kind == "frames") {
        in >> result.frames;
    } else if (kind == "rss") {
        in >> result.residentMiB;
    } else if (kind == "textures") {
        in >> result.textureMiB;
    }
}

// A pass the child did not report becomes a dash, so that it cannot be taken for a measured 0.00.
// find() is used because operator[] would insert an entry and does not work on a const map.
std::string cell(const SizeResult& result, const std::string& side, std::size_t pass)
{
    const auto sideIt = result.passes.find(side);
    if (sideIt == result.passes.end()) return "-";
    const auto it = sideIt->second.find(pass);
    if (it == sideIt->second.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", it->second);
    return text;
}

// Adds up the medians of the passes marked as CPU work, for the game side in its heaviest state; 0
// if that side was not reported.
double cpuSide(const SizeResult& result)
{
    double sum = 0.0;
    const auto game = result.passes.find("heaviest.game");
    if (game == result.passes.end()) return 0.0;
    for (const auto& [pass, ms] : game->second)
        if (kFramePasses[pass].cpu) sum += ms;
    return sum;
}

void printHeader(const char* title, const std::vector<std::string>& sides)
{
    // A side's column is 10 wide, a blank and nine characters, and one more blank precedes each
    // size. For two sides the size's name takes 2 + 19 = 21 characters, the same as 1 + 2 * 10
    // below it. Changes to the cell format in printPasses have to be repeated here.
    const int width = 10 * static_cast<int>(sides.size());
    std::printf("%-18s", title);
    for (const Size& size : kSizes) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        std::printf("  %*s", width - 1, name.c_str());
    }
    std::printf("\n%-18s", "pass");
    for (std::size_t s = 0; s < std::size(kSizes); ++s) {
        std::printf(" ");
        for (const std::string& side : sides) std::printf(" %9s", side.c_str());
    }
    std::printf("\n");
}

// One row per pass, one column per size and side, then the frame's median.
void printPasses(const std::vector<SizeResult>& results, const std::vector<std::string>& sides,
                 const char* title)
{
    std::vector<std::string> names;
    // "heaviest.game" is shortened to "game". A side without a dot keeps its full name, since npos
    // + 1 is 0.
    for (const std::string& side : sides) names.push_back(side.substr(side.find('.') + 1));
    printHeader(title, names);
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
        std::printf("%-18s", kFramePasses[pass].name);
        for (const SizeResult& r : results) {
            std::printf(" ");
            for (const std::string& side : sides) std::printf(" %9s", cell(r, side, pass).c_str());
        }
        std::printf("\n");
    }
    std::printf("%-18s", "frame");
    for (const SizeResult& r : results) {
        std::printf(" ");
        // at() throws for a side that is absent, unlike cell(), so each side asked for needs a
        // frame line from every size.
        for (const std::string& side : sides) std::printf(" %9.2f", r.frame.at(side));
    }
    std::printf("\n");
}

// How many times the floor's frame the game's frame takes, first by the frame's time and then by
// the process's CPU time: 6 ms against 4 ms prints 1.50x.
void printRatios(const std::vector<SizeResult>& results)
{
    std::printf("%-18s", "game / floor");
    for (const SizeResult& r : results)
        std::printf("  %18.2fx", r.frame.at("heaviest.game") / r.frame.at("heaviest.floor"));
    std::printf("\n%-18s", "  in CPU time");
    for (const SizeResult& r : results)
        std::printf("  %18.2fx", r.cpuFrame.at("heaviest.game") / r.cpuFrame.at("heaviest.floor"));
    std::printf("\n");
}

// Each state's frame, game and floor, with the game's frames a second.
void printFrames(const std::vector<SizeResult>& results)
{
    std::printf("\n%-24s", "frame, ms (frames/s)");
    for (const Size& size : kSizes) std::printf("  %18dx%-5d", size.width, size.height);
    std::printf("\n");
    for (const char* state : {"start", "heaviest"}) {
        for (const char* side : {"game", "floor"}) {
            // Rebuilds the key under which takeLine stored the frame, such as "start.floor".
            const std::string key = std::string(state) + "." + side;
            // The conversion to std::string makes this compare the text; two char pointers would
            // compare addresses.
            std::printf("%-24s", (std::string(state == std::string("start") ? "start of play" : "heaviest") +
                                  " " + side).c_str());
            for (const SizeResult& r : results) {
                const double ms = r.frame.at(key);
                // Frames a second follow from the milliseconds: 8 ms print as 125.0.
                std::printf("  %12.2f (%6.1f)", ms, 1000.0 / ms);
            }
            std::printf("\n");
        }
    }
    std::printf("%-24s", "resident memory, MiB");
    for (const SizeResult& r : results) std::printf("  %21.1f", r.residentMiB);
    std::printf("\n%-24s", "model textures, MiB");
    for (const SizeResult& r : results) std::printf("  %21.1f", r.textureMiB);
    std::printf("\n");
}

using Named = std::vector<std::pair<std::string, double>>;

// The two lists are matched by position, not by name, so the child has to report wall and CPU
// times in the same order.
void printStartupParts(const Named& parts, const Named& partsCpu)
{
    std::printf("\nstart-up parts at 1280x720, done one by one in the game's order in a fresh process\n");
    std::printf("  %-40s %8s %8s\n", "", "wall, s", "CPU, s");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part without a CPU time shows 0.
        const double cpu = i < partsCpu.size() ? partsCpu[i].second : 0.0;
        std::printf("  %-40s %8.3f %8.3f\n", parts[i].first.c_str(), parts[i].second, cpu);
    }
}

void printStartup(const std::vector<SizeResult>& results)
{
    std::printf("\nstart-up, s");
    for (const Size& size : kSizes) std::printf("  %9dx%-9d", size.width, size.height);
    std::printf("\n");
    // The first size supplies the row names and their number, and the other sizes are read at the
    // same index. All children therefore have to report the same steps in the same order, and
    // results must not be empty.
    for (std::size_t i = 0; i < results.front().startup.size(); ++i) {
        std::printf("%-24s", results.front().startup[i].first.c_str());
        for (const SizeResult& r : results) std::printf("  %12.3f", r.startup[i].second);
        std::printf("\n");
    }
}

void writeCsv(std::FILE* file, GraphicsQuality quality, const std::vector<SizeResult>& results)
{
    for (std::size_t s = 0; s < results.size(); ++s) {
        // Each side, the first frame included, gives one row per reported pass and then a row
        // named "frame" for the whole.
        for (const auto& [side, passes] : results[s].passes) {
            for (const auto& [pass, ms] : passes)
                std::fprintf(file, "%s,%dx%d,%s,%s,%.4f\n", qualityName(quality), kSizes[s].width, kSizes[s].height,
                             side.c_str(), kFramePasses[pass].name, ms);
            std::fprintf(file, "%s,%dx%d,%s,frame,%.4f\n", qualityName(quality), kSizes[s].width,
                         kSizes[s].height, side.c_str(), results[s].frame.at(side));
        }
    }
}

// Runs the sizes one after another, so that the children do not compete for the machine, and gives
// up at the first failure. On success results holds one entry per size in the order of kSizes,
// which the printers count on.
bool measureQuality(const std::string& self, GraphicsQuality quality, int frames, std::vector<SizeResult>& results)
{
    for (const Size& size : kSizes) {
        std::fprintf(stderr, "frame_bench: measuring %s at %dx%d...\n", qualityName(quality), size.width,
                     size.height);
        SizeResult result;
        // The quotes keep a path with blanks together as one word for the shell. The launch time
        // is read while the command is put together, just before the child starts.
        const std::string command = "'" + self + "' --size " + std::to_string(size.width) + " " +
                                    std::to_string(size.height) + " --quality " + qualityName(quality) +
                                    " --frames " + std::to_string(frames) + " --launched-at " +
                                    std::to_string(steadyNanoseconds());
        const bool ok = runChild(command, [&](const std::string& line) { takeLine(result, line); });
        // A clean exit is not enough: a side of each of the two states must also have arrived, as
        // the tables read these frames with at().
        if (!ok || !result.frame.count("heaviest.game") || !result.frame.count("start.floor")) {
            std::fprintf(stderr, "frame_bench: the run of %s at %dx%d failed\n", qualityName(quality), size.width,
                         size.height);
            return false;
        }
        results.push_back(result);
    }
    return true;
}

void reportQuality(GraphicsQuality quality, const std::vector<SizeResult>& results)
{
    const RenderQuality preset = presetQuality(quality);
    // Particle and frame counts are quoted from this one size, and the CPU share is worked out for
    // it too.
    const SizeResult& reference = results[kReferenceSize];
    std::printf("== quality %s: shadow map %d, bloom %s, render scale %g\n\n", qualityName(quality),
                preset.shadowMapSize, bloomName(preset.bloom), preset.renderScale);
    std::printf("Heaviest state: 30 plates in play, %u fire particles alive, a glowing pickup, the HUD.\n"
                "%zu interleaved pairs of game and floor frames per state and size.\n\n",
                reference.particles, reference.frames);
    printPasses(results, {"heaviest.game", "heaviest.floor"}, "ms (median)");
    printRatios(results);
    printFrames(results);
    // For example, 0.15 ms of CPU passes in a 6 ms frame print as 2.50%.
    const double cpu = cpuSide(reference);
    std::printf("\nCPU side at %dx%d: %.3f ms, %.2f%% of the game's frame\n", kSizes[kReferenceSize].width,
                kSizes[kReferenceSize].height, cpu, 100.0 * cpu / reference.frame.at("heaviest.game"));
}

}  // namespace

// Measures and prints one quality at a time, so finished reports are already out if a later one
// fails; a failure ends the run with EXIT_FAILURE. The start-up parts are measured once at the
// end, since they are not broken down by quality.
int runAllSizes(const std::vector<GraphicsQuality>& qualities, int frames, const std::string& csvPath)
{
    const std::string self = ownExecutable();
    // Null without a path or if the file cannot be opened; the printed report does not depend on
    // it.
    std::FILE* csv = csvPath.empty() ? nullptr : std::fopen(csvPath.c_str(), "w");
    if (csv) std::fprintf(csv, "quality,size,side,pass,ms\n");
    for (GraphicsQuality quality : qualities) {
        std::vector<SizeResult> results;
        if (!measureQuality(self, quality, frames, results)) return EXIT_FAILURE;
        reportQuality(quality, results);
        printStartup(results);
        std::printf("\n");
        // The first frame is a single side, so each size gets one column here instead of a game
        // and floor pair.
        printPasses(results, {"first"}, "first frame, ms");
        std::printf("\n");
        if (csv) writeCsv(csv, quality, results);
    }
    if (csv) std::fclose(csv);
    Named parts, partsCpu;
    // This child sends other kinds of line than the size runs, so it has its own small parser in
    // place of takeLine.
    runChild("'" + self + "' --startup-parts --size 1280 720", [&](const std::string& line) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "part") parts.push_back(nameAndValue(in));
        if (kind == "partcpu") partsCpu.push_back(nameAndValue(in));
    });
    printStartupParts(parts, partsCpu);
    return EXIT_SUCCESS;
}
