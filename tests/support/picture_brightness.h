// How bright a window's picture is as the player sees it: the 8-bit sRGB
// values on the screen, weighed as luma (Rec. 709 weights), 0 to 255.
#pragma once

#include <vector>

// The mean luma of an RGB picture (three bytes a pixel).
double meanLuma(const std::vector<unsigned char>& rgb);

// A plate against what stands behind it: the pixels that the plate changes
// (by more than a few steps of luma, its glow's halo included), their mean
// luma with the plate and without it.
struct PlateContrast {
    int pixels = 0;
    double plate = 0.0;
    double behind = 0.0;

    double ratio() const { return behind > 0.0 ? plate / behind : 0.0; }
};

PlateContrast plateContrast(const std::vector<unsigned char>& withPlate,
                            const std::vector<unsigned char>& withoutPlate);
