#!/usr/bin/env python3
"""Writes the tiny audio clips the audio tests play into tests/data/audio/.

WAV clips come from the standard library. The Ogg Vorbis clip needs `oggenc` (Debian package
vorbis-tools); without it the existing .ogg is left as it is. The output is committed, so the
build never runs this script.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "data", "audio")


def tone_frames(seconds, rate, channels, freq=660.0, amplitude=0.3):
    count = int(round(seconds * rate))
    frames = bytearray()
    for i in range(count):
        # A short fade at both ends keeps the clip free of clicks.
        fade = min(1.0, i / (rate * 0.005), (count - 1 - i) / (rate * 0.005))
        sample = int(32767 * amplitude * max(0.0, fade) * math.sin(2 * math.pi * freq * i / rate))
        frames += struct.pack("<h", sample) * channels
    return bytes(frames)


def write_wav(name, seconds, rate=22050, channels=1):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(tone_frames(seconds, rate, channels))
    return path


def write_wav_with_list_chunk(name, seconds, rate=8000):
    """A WAV whose data chunk follows a LIST chunk, as editors write them."""
    data = tone_frames(seconds, rate, 1)
    info = b"INFOISFT" + struct.pack("<I", 6) + b"sleuth"
    body = b"WAVE"
    body += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    body += b"LIST" + struct.pack("<I", len(info)) + info
    body += b"data" + struct.pack("<I", len(data)) + data
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
    return path


def write_ogg(name, seconds, rate=22050):
    oggenc = shutil.which("oggenc")
    if not oggenc:
        print("gen_test_audio: oggenc not found (apt-get install vorbis-tools); "
              f"{name} left as it is", file=sys.stderr)
        return None
    path = os.path.join(OUT, name)
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "source.wav")
        with wave.open(source, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(tone_frames(seconds, rate, 1, freq=440.0))
        subprocess.run([oggenc, "-Q", "-q", "0", "--discard-comments", "-s", "1",
                        "-o", path, source], check=True)
    return path


def write_not_audio(name):
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        f.write(b"this is not a sound\n")
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    written = [
        write_wav("beep.wav", 0.1),
        write_wav("long.wav", 1.5, rate=11025),
        write_wav("stereo.wav", 0.25, rate=44100, channels=2),
        write_wav_with_list_chunk("listed.wav", 0.5),
        write_ogg("chime.ogg", 0.4),
        write_not_audio("broken.wav"),
    ]
    for path in written:
        if path:
            print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
