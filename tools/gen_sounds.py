#!/usr/bin/env python3
"""Writes the game's short generated sounds into content/music/ (mono, 22050 Hz WAV).

    python3 tools/gen_sounds.py [content-dir]

Standard library only. Effects are 16-bit and under a second. The music is written by
gen_music.py, the sounds of the player's other actions by gen_action_sounds.py. The output is
deterministic and committed; run again only to change the sounds.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050


def envelope(i, count, attack=0.004, release=0.03):
    """Linear attack and release in seconds, so no clip starts or ends with a click."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    return max(0.0, min(1.0, i / a, (count - 1 - i) / r))


def tone(seconds, freq, amplitude=0.3, decay=0.0, glide=0.0, harmonics=((1, 1.0),)):
    """A sine with a few harmonics, an exponential decay (per second) and a frequency glide
    (Hz per second)."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq + glide * t
        phase += 2 * math.pi * f / RATE
        s = sum(w * math.sin(k * phase) for k, w in harmonics)
        out.append(amplitude * s * math.exp(-decay * t) * envelope(i, count))
    return out


def noise(seconds, amplitude, decay, smooth):
    """Soft filtered noise from a fixed generator (a wooden slide or knock)."""
    count = int(seconds * RATE)
    state, low, out = 12345, 0.0, []
    for i in range(count):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        low += smooth * (white - low)
        out.append(amplitude * low * math.exp(-decay * i / RATE) * envelope(i, count))
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def sequence(*parts):
    out = []
    for p in parts:
        out += p
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def write(content, name, samples, eight_bit=False):
    path = os.path.join(content, "music", name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setframerate(RATE)
        if eight_bit:
            w.setsampwidth(1)
            w.writeframes(bytes(int(128 + 127 * s * scale) for s in samples))
        else:
            w.setsampwidth(2)
            w.writeframes(b"".join(struct.pack("<h", int(32767 * s * scale)) for s in samples))
    print("wrote", os.path.relpath(path))


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.15))


SOUNDS = {
    # A short soft tick for every button.
    "btnCommon": lambda: tone(0.07, 880.0, 0.25, decay=40.0, harmonics=SOFT),
    # Two rising notes when an item is looked at.
    "lookItem": lambda: sequence(tone(0.12, 660.0, 0.25, decay=12.0, harmonics=BELL),
                                 tone(0.16, 880.0, 0.25, decay=10.0, harmonics=BELL)),
    # A low, muted thunk when an item is used up.
    "useItem": lambda: mix(tone(0.22, 180.0, 0.35, decay=18.0, glide=-200.0),
                           noise(0.08, 0.25, 40.0, 0.2)),
    # A bright little arpeggio when an item reaches the bag.
    "getItem": lambda: sequence(tone(0.09, 784.0, 0.22, decay=14.0, harmonics=BELL),
                                tone(0.09, 988.0, 0.22, decay=14.0, harmonics=BELL),
                                tone(0.24, 1175.0, 0.22, decay=8.0, harmonics=BELL)),
    # A heavy door swinging open: a low glide over a soft wooden rumble.
    "openDoor": lambda: mix(tone(0.65, 110.0, 0.3, decay=3.0, glide=60.0, harmonics=SOFT),
                            noise(0.65, 0.2, 4.0, 0.05)),
    # A cabinet door: a wooden knock.
    "guizi": lambda: mix(noise(0.22, 0.5, 22.0, 0.15), tone(0.22, 240.0, 0.2, decay=20.0)),
    # A drawer sliding out.
    "drawer": lambda: sequence(noise(0.28, 0.45, 3.0, 0.08), noise(0.06, 0.5, 40.0, 0.3)),
}
EIGHT_BIT = set()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, make in SOUNDS.items():
        write(content, name, make(), name in EIGHT_BIT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
