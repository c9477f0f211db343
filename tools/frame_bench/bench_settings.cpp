/*
 * Reads the settings at kConfigPath first, so the three overrides win.
 */
#include "bench_settings.h"

Settings windowedSettings(int width, int height)
{
    Settings settings = readSettings(kConfigPath);
    settings.width = width;
    settings.height = height;
    settings.fullscreen = false;
    return settings;
}
