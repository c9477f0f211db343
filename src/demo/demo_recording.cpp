#include "demo/demo_recording.h"

#include "engine/text_format.h"

#include <algorithm>
#include <ostream>

struct DemoRecording::File {
    std::string path;
    bool everyGame = false;
    DemoFileWriter writer;
    double keptSeconds = 0.0;  // of the game, in the file
    bool done = false;         // finished, or stopped by a failed write
    bool failed = false;
};

DemoRecording::DemoRecording(const DemoHeader& header) : header_(header) {}
DemoRecording::~DemoRecording() = default;

bool DemoRecording::addFile(const std::string& path, bool everyGame, std::string& problem)
{
    auto file = std::make_unique<File>();
    file->path = path;
    file->everyGame = everyGame;
    if (!file->writer.create(path, header_, problem)) return false;
    files_.push_back(std::move(file));
    return true;
}

bool DemoRecording::recording() const
{
    return std::any_of(files_.begin(), files_.end(), [](const auto& f) { return !f->done; });
}

void DemoRecording::addPass(const DemoPass& pass) { second_.passes.push_back(pass); }

void DemoRecording::writeSecond(const PlayStanding& standing, double seconds, std::ostream& out)
{
    second_.checksums = checksumsOf(standing.state());
    for (const auto& file : files_) {
        if (file->done) continue;
        std::string problem;
        if (file->writer.append(second_, problem)) {
            file->keptSeconds = seconds;
            continue;
        }
        out << "Demo: cannot write to '" << file->path << "' (" << problem << "); the recording stops with "
            << oneDecimal(file->keptSeconds) << " s of play kept, and the game goes on" << std::endl;
        file->done = file->failed = true;
    }
    second_.passes.clear();
}

void DemoRecording::finish(const PlayStanding& standing, double seconds, std::ostream& out)
{
    if (!recording()) return;
    if (!second_.passes.empty()) writeSecond(standing, seconds, out);
    for (const auto& file : files_) {
        if (file->done) continue;  // a write failed and said so
        file->writer.close();
        file->done = true;
        if (!file->everyGame)
            out << "Demo: " << oneDecimal(seconds) << " s of play recorded in '" << file->path << "'" << std::endl;
    }
}

void DemoRecording::startNextGame(std::uint64_t seed, const std::string& runToken, std::ostream& out)
{
    header_.seed = seed;
    header_.runToken = runToken;
    second_ = DemoSecond{};
    files_.erase(std::remove_if(files_.begin(), files_.end(), [](const auto& f) { return !f->everyGame; }),
                 files_.end());
    for (const auto& file : files_) {
        file->writer.close();
        file->keptSeconds = 0.0;
        std::string problem;
        file->done = file->failed = !file->writer.create(file->path, header_, problem);
        if (file->failed)
            out << "Demo: cannot record the new game to '" << file->path << "' (" << problem << ")" << std::endl;
    }
}

std::string DemoRecording::wholeGameFile() const
{
    for (const auto& file : files_)
        if (file->everyGame && file->done && !file->failed) return file->path;
    return "";
}
