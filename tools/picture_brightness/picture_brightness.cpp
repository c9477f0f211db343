// Measures the start of play with a plate 20 units ahead (tests/support/
// plate_view.h) at a quality and a window size: the frame's mean luma of 255
// and the plate's mean luma against that of what stands behind it, over the
// plate's own pixels (those it changes in a picture without bloom). With a
// folder, writes the two pictures there as PNGs too. Run from the repository
// root under a virtual X server (xvfb-run -a -s "-screen 0 1920x1080x24"):
//
//     build/tools/picture_brightness/picture_brightness high 640 360 [OUTDIR]
#include "app.h"
#include "game_flow.h"
#include "picture_brightness.h"
#include "plate_view.h"
#include "settings.h"

#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

GraphicsQuality qualityNamed(const std::string& name)
{
    if (name == "low") return GraphicsQuality::Low;
    if (name == "medium") return GraphicsQuality::Medium;
    return GraphicsQuality::High;
}

PlateViewPictures drawnWith(const Settings& settings)
{
    Game game(settings);
    return drawPlateView(game, settings.width, settings.height);
}

bool writePicture(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb)
{
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: picture_brightness low|medium|high WIDTH HEIGHT [OUTDIR]\n");
        return 2;
    }
    Settings settings;
    settings.graphics.quality = qualityNamed(argv[1]);
    settings.width = std::atoi(argv[2]);
    settings.height = std::atoi(argv[3]);
    if (!openGameWindow(settings)) return EXIT_FAILURE;
    int status = EXIT_SUCCESS;
    {
        Settings bare = settings;
        bare.graphics.bloom = BloomKind::Off;
        const PlateViewPictures outline = drawnWith(bare);
        const PlateViewPictures pictures = drawnWith(settings);
        const PlateContrast plate = plateContrast(pictures.withPlate, pictures.withoutPlate,
                                                  changedPixels(outline.withPlate, outline.withoutPlate));
        std::printf("%s %dx%d: frame mean luma %.1f; plate %.1f against %.1f behind (%.2fx, %d pixels)\n", argv[1],
                    settings.width, settings.height, meanLuma(pictures.withPlate), plate.plate, plate.behind,
                    plate.ratio(), plate.pixels);
        if (argc == 5) {
            const std::string stem = std::string(argv[4]) + "/play-" + argv[1] + "-" + argv[2] + "x" + argv[3];
            if (!writePicture(stem + ".png", settings.width, settings.height, pictures.withPlate) ||
                !writePicture(stem + "-no-plate.png", settings.width, settings.height, pictures.withoutPlate))
                status = EXIT_FAILURE;
        }
    }
    return status;
}
