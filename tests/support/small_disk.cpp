#include "small_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

SmallDisk::SmallDisk(const TempDir& dir) : path_(dir.file("disk"))
{
    dir.write("disk/.keep", "");
    if (geteuid() != 0) {
        unavailable_ = "a small tmpfs needs root to mount: run as root to check this";
        return;
    }
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=16k") == 0;
    if (!mounted_) unavailable_ = "this machine does not allow mounting a tmpfs";
}

SmallDisk::~SmallDisk()
{
    if (mounted_) umount(path_.c_str());
}

void SmallDisk::fill() const
{
    std::ofstream filler(file("filler"), std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 16 && filler; ++i) filler << block;
}
