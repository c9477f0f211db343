#include "picture_brightness.h"

#include <cmath>
#include <cstddef>

namespace {

// Smaller changes are rounding, and the plate's shadow seen through the gaps
// of its own outline.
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

std::vector<bool> changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    std::vector<bool> changed(a.size() / 3, false);
    if (a.size() != b.size()) return changed;
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = std::fabs(lumaAt(a, i) - lumaAt(b, i)) > kChangedBy;
    return changed;
}

PlateContrast plateContrast(const std::vector<unsigned char>& withPlate,
                            const std::vector<unsigned char>& withoutPlate, const std::vector<bool>& platePixels)
{
    PlateContrast contrast;
    if (withPlate.size() != withoutPlate.size() || withPlate.size() != platePixels.size() * 3) return contrast;
    for (std::size_t i = 0; i < platePixels.size(); ++i) {
        if (!platePixels[i]) continue;
        ++contrast.pixels;
        contrast.plate += lumaAt(withPlate, i);
        contrast.behind += lumaAt(withoutPlate, i);
    }
    if (contrast.pixels > 0) {
        contrast.plate /= contrast.pixels;
        contrast.behind /= contrast.pixels;
    }
    return contrast;
}
