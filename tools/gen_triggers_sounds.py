#!/usr/bin/env python3
"""Writes the radio's crackle for room 22 (content/music/radio.wav, mono 22 kHz 16-bit), in the
manner of gen_sounds.py: python3 standard library only, a fixed seed, the output committed.

    python3 tools/gen_triggers_sounds.py [content-dir]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def radio_crackle(seconds=1.6):
    rng = random.Random(22)
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        envelope = min(1.0, t * 8) * min(1.0, (seconds - t) * 4)
        hiss = rng.uniform(-0.25, 0.25)
        pop = rng.uniform(-0.9, 0.9) if rng.random() < 0.002 else 0.0
        tone = 0.2 * math.sin(2 * math.pi * 740 * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 3 * t))
        samples.append(envelope * (hiss + pop + tone))
    return samples


def save(content, name, samples):
    path = os.path.join(content, "music", name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))
    print("wrote", os.path.relpath(path))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    save(content, "radio", radio_crackle())
    return 0


if __name__ == "__main__":
    sys.exit(main())
