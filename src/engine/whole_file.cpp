#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int (*wholeFileSync)(int fd) = fsync;

WholeRead readWholeFile(const std::string& path, std::string& text, std::string& reason)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return WholeRead::Missing;
        reason = std::strerror(errno);
        return WholeRead::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a file";
        return WholeRead::Failed;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = std::strerror(errno);
        return WholeRead::Failed;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) reason = "a read error";
    return failed ? WholeRead::Failed : WholeRead::Read;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

namespace {

// A rename lasts through a power cut only once the folder that records it is
// on the disk. The new file is in place either way, so a folder that cannot
// be synced (some file systems refuse) changes nothing the player could act on.
void syncFolderOf(const std::string& path)
{
    const int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    wholeFileSync(fd);
    close(fd);
}

// The file a save replaces: `path`, or the file a link at `path` names, so
// that a file kept as a link (into a dotfiles folder) stays a link and the
// file it names gets the save, as editors do. A link to nothing is refused:
// the game makes no file where a link points.
bool replacedFile(const std::string& path, std::string& target, std::string& reason)
{
    struct stat info {};
    target = path;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char* named = realpath(path.c_str(), nullptr);
    if (!named) {
        reason = errno == ENOENT ? "a link to a missing file" : std::strerror(errno);
        return false;
    }
    target = named;
    std::free(named);
    return true;
}

// Names tried for the new file before a save gives up.
const int kFreshNames = 100;

// The new file, under a name nothing had: with O_EXCL a link there, even one
// to nothing, counts as taken and is never followed. A name taken (a link
// planted there, or the file of a save that never finished, whose pid came
// round again after a restart) is passed over for the next and left alone:
// a save removes only the file it made.
int openFresh(const std::string& target, std::string& fresh, unsigned mode)
{
    const std::string first = target + ".new." + std::to_string(getpid());
    for (int n = 1; n <= kFreshNames; ++n) {
        fresh = n == 1 ? first : first + "-" + std::to_string(n);
        const int fd = open(fresh.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file beside the old one, with its permission bits: a file the
// player keeps to themselves (0600) stays theirs after the game writes it.
// A first file is 0644, less the umask. Empty `fresh` when none was made.
int openBeside(const std::string& target, std::string& fresh, unsigned newFileMode)
{
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    const int fd = openFresh(target, fresh, newFileMode);
    if (fd < 0) fresh.clear();
    if (fd < 0 || !replacing || fchmod(fd, old.st_mode & 0777) == 0) return fd;
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += std::size_t(wrote);
    }
    return true;
}

}  // namespace

// The new file reaches the disk before the rename, else a power cut could
// leave the name on an empty file; the folder after it, else the old file
// could come back.
bool writeWholeFile(const std::string& path, const std::string& text, std::string& reason)
{
    return writeWholeFile(path, text, reason, 0644);
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& reason, unsigned newFileMode)
{
    std::string target, fresh;
    if (!replacedFile(path, target, reason)) return false;
    const int fd = openBeside(target, fresh, newFileMode);
    bool written = fd >= 0 && writeAll(fd, text) && wholeFileSync(fd) == 0;
    if (!written) reason = std::strerror(errno);
    if (fd >= 0 && close(fd) != 0 && written) {
        written = false;
        reason = std::strerror(errno);
    }
    if (written && std::rename(fresh.c_str(), target.c_str()) != 0) {
        written = false;
        reason = std::strerror(errno);
    }
    if (written)
        syncFolderOf(target);
    else if (!fresh.empty())
        unlink(fresh.c_str());
    return written;
}
