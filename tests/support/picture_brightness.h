// How bright a window's picture is as the player sees it: the 8-bit sRGB
// values on the screen, weighed as luma (Rec. 709 weights), 0 to 255.
#pragma once

#include <vector>

// The mean luma of an RGB picture (three bytes a pixel).
double meanLuma(const std::vector<unsigned char>& rgb);

// The pixels where two pictures differ by more than a few steps of luma:
// drawn without bloom, with a plate and without it, the plate's own pixels.
std::vector<bool> changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

// A plate against what stands behind it: over the plate's pixels, the mean
// luma with the plate (its glow included) and without it.
struct PlateContrast {
    int pixels = 0;
    double plate = 0.0;
    double behind = 0.0;

    double ratio() const { return behind > 0.0 ? plate / behind : 0.0; }
};

PlateContrast plateContrast(const std::vector<unsigned char>& withPlate,
                            const std::vector<unsigned char>& withoutPlate, const std::vector<bool>& platePixels);
