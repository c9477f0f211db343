// Texture images decoded from their files, kept by file name while the models
// load: the thirty plates and the four pickups import the same files, and each
// file is decoded only once. Every model still uploads its own textures.
// No GL here.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;                   // as the file has them
    std::vector<unsigned char> pixels;  // rows top to bottom, tightly packed
};

// The image in `fileName`, decoded on first use and shared afterwards while
// the file stays as it was (same size and modification time). Null when the
// file cannot be decoded; a failure is not remembered, so every request tries
// again.
std::shared_ptr<const DecodedImage> decodedImage(const std::string& fileName);

// Lets go of every kept image: the models are loaded.
void forgetDecodedImages();
