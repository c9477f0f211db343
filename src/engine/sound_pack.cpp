/*
 * Turns two settings into global sound state; the folder is appended, so a second call would end
 * the path in "FX/FX/".
 */
#include "engine/sound_pack.h"

#include "engine/sound.h"
#include "settings.h"

#include <iostream>

namespace {
const char* const kSweetFXFolder = "SweetFX/";
const char* const kFXFolder = "FX/";
}  // namespace

void selectSoundPack(const Settings& settings)
{
    soundEnabled = settings.sound;
    SoundDirectory += settings.sweetFX ? kSweetFXFolder : kFXFolder;
    std::cout << SoundDirectory << std::endl;
}
