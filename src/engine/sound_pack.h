// The sound pack: start-up applies the `sound` and `sweetFX` settings to the
// sound calls before any sound is played.
#pragma once

struct Settings;

// Sets `soundEnabled`, appends the pack folder ("SweetFX/" or "FX/") to
// `SoundDirectory` and prints the resulting folder on its own line.
void selectSoundPack(const Settings& settings);
