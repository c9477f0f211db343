#include "demo/demo_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

DecodedDemo unreadable(const std::string& reason) { return {std::nullopt, reason, std::nullopt, DemoFault::NotADemo}; }

std::string systemReason(int error) { return std::strerror(error); }

}  // namespace

DecodedDemo readDemoFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return unreadable(systemReason(errno));
    struct stat info;
    if (fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return unreadable(systemReason(error));
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return unreadable("it is a folder");
    }
    if (info.st_size > static_cast<off_t>(kLargestDemoBytes)) {
        ::close(fd);
        return unreadable("it is too large for a demo");
    }
    // Read to the end, whatever the size said: a file may still be growing.
    DemoBytes bytes;
    unsigned char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(systemReason(error));
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), block, block + got);
        if (bytes.size() > kLargestDemoBytes) {
            ::close(fd);
            return unreadable("it is too large for a demo");
        }
    }
    ::close(fd);
    return decodeDemo(bytes.data(), bytes.size());
}

DemoFileWriter::~DemoFileWriter() { close(); }

void DemoFileWriter::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool DemoFileWriter::create(const std::string& path, const DemoHeader& header, std::string& problem)
{
    close();
    written_ = 0;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem = systemReason(errno);
        return false;
    }
    return writeAll(encodeDemoHeader(header), problem);
}

bool DemoFileWriter::append(const DemoSecond& second, std::string& problem)
{
    if (fd_ < 0) return false;
    return writeAll(encodeDemoSecond(second), problem);
}

// Straight to the system, with no buffer of our own to lose in a crash.
bool DemoFileWriter::writeAll(const DemoBytes& bytes, std::string& problem)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            problem = systemReason(put < 0 ? errno : ENOSPC);
            // What a reader could not use goes; the seconds before stay whole.
            // Should even that fail, the reader calls the file cut short.
            const int cutBack = ftruncate(fd_, written_);
            static_cast<void>(cutBack);
            close();
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    written_ += static_cast<long long>(bytes.size());
    return true;
}
