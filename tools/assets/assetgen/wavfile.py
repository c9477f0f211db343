"""16-bit PCM mono WAV writer at the game's 44.1 kHz."""

import array
import sys
import wave

RATE = 44100


def pcm16(samples):
    """Floats in [-1, 1] to little-endian 16-bit words (clamped, rounded)."""
    words = array.array("h", [
        -32767 if s <= -1.0 else (32767 if s >= 1.0 else int(round(s * 32767.0))) for s in samples])
    if sys.byteorder != "little":
        words.byteswap()
    return words.tobytes()


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm16(samples))
