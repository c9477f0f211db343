/*
 * Decodes image files and shares the pixels through a map keyed by file name. Each request first
 * stats the file, and a kept image is returned only if its stamp still matches; otherwise the file
 * is decoded and the entry replaced. Clearing the map drops only its own references, so images
 * still held elsewhere live on.
 */
#include "engine/render/decoded_images.h"

#include <stb_image.h>
#include <sys/stat.h>

#include <map>

namespace {

// A file is taken as unchanged while its size and modification time are.
struct FileStamp {
    long long size = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileStamp& other) const
    {
        return size == other.size && modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

struct KeptImage {
    FileStamp stamp;
    std::shared_ptr<const DecodedImage> image;
};

std::map<std::string, KeptImage> keptImages;

bool stampOf(const std::string& fileName, FileStamp& stamp)
{
    struct stat info {};
    if (stat(fileName.c_str(), &info) != 0) return false;
    stamp.size = static_cast<long long>(info.st_size);
    // Seconds and remainder join into one number: 2 s and 5 ns give 2000000005.
    stamp.modifiedNanoseconds =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return true;
}

// The file's own channel count comes back: nothing is converted here.
std::shared_ptr<const DecodedImage> decode(const std::string& fileName)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(fileName.c_str(), &width, &height, &channels, 0);
    std::shared_ptr<DecodedImage> image;
    if (pixels && width > 0 && height > 0 && channels > 0) {
        image = std::make_shared<DecodedImage>();
        image->width = width;
        image->height = height;
        image->channels = channels;
        // The cast comes first so that the product is computed in size_t, not int; 2 x 2 pixels of
        // 3 channels copy 12 bytes.
        image->pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * channels);
    }
    stbi_image_free(pixels);
    return image;
}

}  // namespace

std::shared_ptr<const DecodedImage> decodedImage(const std::string& fileName)
{
    FileStamp stamp;
    // Taken before decoding: if the file is rewritten in between, the older stamp is stored and
    // the next request decodes again.
    if (!stampOf(fileName, stamp)) return nullptr;
    const auto kept = keptImages.find(fileName);
    if (kept != keptImages.end() && kept->second.stamp == stamp) return kept->second.image;
    std::shared_ptr<const DecodedImage> image = decode(fileName);
    if (image) keptImages[fileName] = KeptImage{stamp, image};
    return image;
}

void forgetDecodedImages() { keptImages.clear(); }
