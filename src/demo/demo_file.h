// Demos on disk: a whole demo read and checked before any play, and a
// recording written a second at a time, so that a game ended by a signal or
// a crash keeps its demo up to its last whole second.
#pragma once

#include "demo/demo_format.h"

#include <string>

// The demo at `path`, or the reason it is none: missing, a folder, too large,
// unreadable, or anything decodeDemo finds.
DecodedDemo readDemoFile(const std::string& path);

class DemoFileWriter {
public:
    DemoFileWriter() = default;
    DemoFileWriter(const DemoFileWriter&) = delete;
    DemoFileWriter& operator=(const DemoFileWriter&) = delete;
    ~DemoFileWriter();

    // Makes the file, replacing any there, and writes the header. False, with
    // the system's reason in `problem`, when it cannot.
    bool create(const std::string& path, const DemoHeader& header, std::string& problem);
    // Writes one second whole or not at all: a write that fails (a full disk)
    // cuts the file back to the seconds before and closes it. False then,
    // with the reason.
    bool append(const DemoSecond& second, std::string& problem);
    bool open() const { return fd_ >= 0; }
    void close();

private:
    bool writeAll(const DemoBytes& bytes, std::string& problem);

    int fd_ = -1;
    long long written_ = 0;
};
