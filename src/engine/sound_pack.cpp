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

void switchSoundPack(bool sweetFX)
{
    for (const char* folder : {kSweetFXFolder, kFXFolder}) {
        const std::string pack = folder;
        if (SoundDirectory.size() >= pack.size() &&
            SoundDirectory.compare(SoundDirectory.size() - pack.size(), pack.size(), pack) == 0) {
            SoundDirectory.erase(SoundDirectory.size() - pack.size());
            break;
        }
    }
    SoundDirectory += sweetFX ? kSweetFXFolder : kFXFolder;
}
