#!/usr/bin/env python3
"""Writes the game's two pieces of music into content/music/ as Ogg Vorbis (mono, 22050 Hz).

    python3 tools/gen_music.py [content-dir]

mainMusic  the home screen: a warm music-box waltz over soft chords, 72 s.
caseMusic  the case: a quiet, stormy seaside hotel at night (slow minor chords, sparse low
           piano notes, rain and waves, far thunder), 64 s.

Each piece is rendered on a circle: a note that rings past the end sounds on at the start, and
the rain is filtered twice round the loop, so the last sample runs straight into the first and
the loop point cannot be heard. Synthesis is python3 standard library only; the encoding goes
through the system's libsndfile (Debian's libsndfile1, which carries the Vorbis encoder), called
with ctypes. The output is deterministic for a given libsndfile and committed; run again only to
change the music.
"""

import array
import ctypes
import ctypes.util
import math
import os
import random
import sys

RATE = 22050
QUALITY = 0.3  # Vorbis VBR quality 0..1: about 40 kbit/s for mono at this rate


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


class Loop:
    """A circular buffer of float samples; everything written past the end wraps to the start."""

    def __init__(self, seconds):
        self.count = int(round(seconds * RATE))
        self.data = array.array("d", bytes(8 * self.count))

    def add_note(self, start, seconds, freq, amp, attack, release, partials, detune=0.0):
        """A note of additive partials (multiple, weight, decay per second) with a linear
        attack and release; `detune` adds a second oscillator that many cents sharp."""
        n = int(seconds * RATE)
        first = int(start * RATE)
        a = max(1, int(attack * RATE))
        r = max(1, int(release * RATE))
        data, count = self.data, self.count
        oscillators = [freq] + ([freq * 2 ** (detune / 1200)] if detune else [])
        scale = amp / len(oscillators)
        for f in oscillators:
            for mult, weight, decay in partials:
                step = 2 * math.pi * f * mult / RATE
                if f * mult >= RATE / 2:
                    continue
                w = scale * weight
                fall = math.exp(-decay / RATE)
                level = 1.0
                sin = math.sin
                for i in range(n):
                    env = min(1.0, i / a, (n - 1 - i) / r)
                    data[(first + i) % count] += w * level * env * sin(step * i)
                    level *= fall

    def add_noise(self, amp, smooth_slow, smooth_fast, swell, seed):
        """Rain and surf: white noise through two one-pole low-passes (their difference is a
        band), shaped by `swell(t)`. Filtered twice round the loop so the filter state at the
        end is the state at the start."""
        rng = random.Random(seed)
        white = [rng.uniform(-1.0, 1.0) for _ in range(self.count)]
        slow = fast = 0.0
        for lap in range(2):
            for i, x in enumerate(white):
                slow += smooth_slow * (x - slow)
                fast += smooth_fast * (x - fast)
                if lap:
                    self.data[i] += amp * swell(i / RATE) * (fast - slow)

    def add_rumble(self, start, seconds, amp, seed):
        """Far thunder: heavily smoothed noise that swells and dies away."""
        rng = random.Random(seed)
        n = int(seconds * RATE)
        first = int(start * RATE)
        low = lower = 0.0
        for i in range(n):
            low += 0.004 * (rng.uniform(-1.0, 1.0) - low)
            lower += 0.02 * (low - lower)
            t = i / n
            env = min(1.0, t * 6) * (1 - t) ** 2
            self.data[(first + i) % self.count] += amp * 40 * env * lower

    def samples(self):
        peak = max(1e-9, max(abs(s) for s in self.data))
        gain = 0.89 / peak
        return [s * gain for s in self.data]


PLUCK = ((1, 1.0, 2.6), (2, 0.45, 4.0), (3, 0.18, 6.0), (4, 0.08, 9.0))  # music box, piano
PAD = ((1, 1.0, 0.0), (2, 0.22, 0.0), (3, 0.06, 0.0))  # sustained chord tones
BASS = ((1, 1.0, 0.5), (2, 0.3, 1.2))


def home_music():
    """A major-key waltz at 100 beats a minute: 40 bars of 3 beats (72 s), chords of F, C,
    D minor, B flat, a music-box tune in two halves and a soft bass on every bar's first beat."""
    beat = 0.6
    bar = 3 * beat
    song = Loop(40 * bar)
    chords = [  # (bass note, chord tones), one per bar, an eight-bar phrase
        (41, (53, 57, 60)), (48, (52, 55, 60)), (50, (53, 57, 62)), (46, (50, 53, 58)),
        (41, (53, 57, 60)), (43, (50, 55, 58)), (48, (52, 55, 60)), (48, (52, 55, 58)),
    ]
    tune_a = [  # (beat in bar, length in beats, note) per bar
        [(0, 2, 72), (2, 1, 69)], [(0, 2, 67), (2, 1, 72)], [(0, 3, 74)], [(0, 2, 70), (2, 1, 74)],
        [(0, 1, 72), (1, 1, 74), (2, 1, 77)], [(0, 2, 74), (2, 1, 70)], [(0, 3, 72)],
        [(0, 2, 70), (2, 1, 67)],
    ]
    tune_b = [
        [(0, 1, 69), (1, 1, 72), (2, 1, 77)], [(0, 3, 76)], [(0, 1, 74), (1, 1, 72), (2, 1, 69)],
        [(0, 3, 70)], [(0, 1, 69), (1, 1, 67), (2, 1, 65)], [(0, 2, 67), (2, 1, 70)],
        [(0, 3, 69)], [(0, 2, 67), (2, 1, 72)],
    ]
    # Five phrases: the tune, its answer, chords alone, the tune an octave up, the answer.
    plan = [tune_a, tune_b, None, tune_a, tune_b]
    for phrase, tune in enumerate(plan):
        for b in range(8):
            t0 = (phrase * 8 + b) * bar
            bass, tones = chords[b]
            song.add_note(t0, bar * 1.2, midi(bass - 12), 0.30, 0.02, 0.5, BASS)
            for tone in tones:
                song.add_note(t0, bar * 1.15, midi(tone), 0.07, 0.5, 0.9, PAD, detune=7)
            for k in (1, 2):  # a light arpeggio on the second and third beats
                song.add_note(t0 + k * beat, beat * 1.5, midi(tones[k]), 0.06, 0.005, 0.3, PLUCK)
            if tune is None:
                continue
            lift = 12 if phrase == 3 else 0
            for at, length, note in tune[b]:
                song.add_note(t0 + at * beat, length * beat + 0.8, midi(note + lift), 0.2,
                              0.004, 0.6, PLUCK)
    return song.samples()


def case_music():
    """D minor at 60 beats a minute, 16 bars of 4 (64 s): a dark pad that changes every bar,
    a few low piano notes answering each other, rain that rises and falls with the waves on a
    period that divides the loop, and thunder far off twice."""
    bar = 4.0
    song = Loop(16 * bar)
    chords = [  # (bass, pad tones)
        (38, (50, 53, 57)), (34, (50, 53, 58)), (36, (48, 52, 55)), (33, (49, 52, 57)),
        (38, (50, 53, 57)), (31, (50, 55, 58)), (34, (50, 53, 56)), (33, (49, 52, 55)),
    ]
    for b in range(16):
        t0 = b * bar
        bass, tones = chords[b % 8]
        song.add_note(t0, bar * 1.3, midi(bass - 12), 0.22, 1.2, 1.8, BASS)
        for tone in tones:
            song.add_note(t0, bar * 1.25, midi(tone), 0.05, 1.5, 2.0, PAD, detune=9)
    rng = random.Random(1907)
    scale = [62, 64, 65, 67, 69, 70, 73, 74]  # D harmonic minor, middle of the piano
    for b in range(16):
        if b % 8 == 7:
            continue  # a bar of rain alone before the phrase comes round
        for beat in (0, 2) if b % 2 == 0 else (1, 3):
            if rng.random() < 0.3:
                continue
            note = rng.choice(scale) - (12 if rng.random() < 0.4 else 0)
            song.add_note(b * bar + beat + rng.choice((0.0, 0.5)), 3.0, midi(note), 0.12,
                          0.006, 1.2, PLUCK)
    seconds = song.count / RATE
    waves = seconds / 8  # eight swells per loop, so the surf comes round with the music
    song.add_noise(0.55, 0.02, 0.35,
                   lambda t: 0.55 + 0.45 * math.sin(2 * math.pi * t / waves) ** 2, seed=64)
    song.add_rumble(13.0, 6.0, 0.5, seed=3)
    song.add_rumble(45.0, 7.0, 0.4, seed=9)
    return song.samples()


MUSIC = {"mainMusic": home_music, "caseMusic": case_music}


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


SFM_WRITE = 0x20
SF_FORMAT_OGG_VORBIS = 0x200000 | 0x0060
SFC_SET_VBR_ENCODING_QUALITY = 0x1300


def sndfile():
    name = ctypes.util.find_library("sndfile") or "libsndfile.so.1"
    try:
        lib = ctypes.CDLL(name)
    except OSError as e:
        sys.exit(f"gen_music.py needs libsndfile with Vorbis (Debian: libsndfile1): {e}")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    lib.sf_writef_float.restype = ctypes.c_int64
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]
    return lib


def write_ogg(lib, path, samples):
    info = SfInfo(0, RATE, 1, SF_FORMAT_OGG_VORBIS, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        sys.exit(f"cannot write {path}: {lib.sf_strerror(None).decode()}")
    quality = ctypes.c_double(QUALITY)
    lib.sf_command(handle, SFC_SET_VBR_ENCODING_QUALITY, ctypes.byref(quality),
                   ctypes.sizeof(quality))
    frames = (ctypes.c_float * len(samples))(*samples)
    written = lib.sf_writef_float(handle, frames, len(samples))
    lib.sf_close(handle)
    if written != len(samples):
        sys.exit(f"{path}: wrote {written} of {len(samples)} samples")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    os.makedirs(os.path.join(content, "music"), exist_ok=True)
    lib = sndfile()
    for name, make in MUSIC.items():
        samples = make()
        path = os.path.join(content, "music", name + ".ogg")
        write_ogg(lib, path, samples)
        print(f"wrote {os.path.relpath(path)}: {len(samples) / RATE:.1f} s, "
              f"{os.path.getsize(path) // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
