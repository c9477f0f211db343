// The sound pack: start-up applies the `sound` and `sweetFX` settings to the
// sound calls before any sound is played; the options menu may switch packs.
#pragma once

struct Settings;

// Sets `soundEnabled`, appends the pack folder ("SweetFX/" or "FX/") to
// `SoundDirectory` and prints the resulting folder on its own line.
void selectSoundPack(const Settings& settings);

// The other pack from now on: the pack folder at the end of `SoundDirectory`
// replaced. What plays goes on from the old pack until started again.
void switchSoundPack(bool sweetFX);
