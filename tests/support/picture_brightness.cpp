#include "picture_brightness.h"

#include <cmath>
#include <cstddef>

namespace {

// Smaller changes are the rounding of the glow's blur, which the plate moves
// a little across the whole picture.
const double kChangedBy = 3.0;

double lumaAt(const std::vector<unsigned char>& rgb, std::size_t pixel)
{
    const unsigned char* c = &rgb[pixel * 3];
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

}  // namespace

double meanLuma(const std::vector<unsigned char>& rgb)
{
    const std::size_t pixels = rgb.size() / 3;
    double sum = 0.0;
    for (std::size_t i = 0; i < pixels; ++i) sum += lumaAt(rgb, i);
    return pixels ? sum / static_cast<double>(pixels) : 0.0;
}

PlateContrast plateContrast(const std::vector<unsigned char>& withPlate,
                            const std::vector<unsigned char>& withoutPlate)
{
    PlateContrast contrast;
    if (withPlate.size() != withoutPlate.size()) return contrast;
    for (std::size_t i = 0; i < withPlate.size() / 3; ++i) {
        const double plate = lumaAt(withPlate, i), behind = lumaAt(withoutPlate, i);
        if (std::fabs(plate - behind) <= kChangedBy) continue;
        ++contrast.pixels;
        contrast.plate += plate;
        contrast.behind += behind;
    }
    if (contrast.pixels > 0) {
        contrast.plate /= contrast.pixels;
        contrast.behind /= contrast.pixels;
    }
    return contrast;
}
