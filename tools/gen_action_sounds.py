#!/usr/bin/env python3
"""Writes the sounds of the player's actions that gen_sounds.py does not make into
content/music/ (mono, 22050 Hz, 16-bit WAV), with its helpers and in its manner.

    python3 tools/gen_action_sounds.py [content-dir]

Standard library only; the output is deterministic and committed.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import BELL, SOFT, mix, noise, sequence, silence, tone, write  # noqa: E402

METAL = ((1, 1.0), (2.76, 0.5), (5.4, 0.25))  # a struck bit of brass: partials off the harmonics


def click(freq, amplitude=0.4):
    """A short metallic tick (a latch, a tumbler)."""
    return mix(tone(0.05, freq, amplitude, decay=70.0, harmonics=METAL),
               noise(0.03, amplitude * 0.6, 90.0, 0.6))


SOUNDS = {
    # Two dull falling notes: that does not go there.
    "wrongItem": lambda: sequence(tone(0.14, 311.0, 0.3, decay=14.0, harmonics=SOFT),
                                  tone(0.22, 233.0, 0.3, decay=10.0, harmonics=SOFT)),
    # A handle tried against its lock: two rattles and a low knock.
    "locked": lambda: sequence(click(900.0, 0.35), silence(0.04), click(760.0, 0.35),
                               mix(noise(0.12, 0.35, 30.0, 0.12),
                                   tone(0.12, 150.0, 0.25, decay=30.0))),
    # A lock giving: tumblers, then the bolt drawn back and a small bright note.
    "unlock": lambda: sequence(click(1200.0, 0.3), silence(0.05), click(1400.0, 0.3),
                               silence(0.06), mix(noise(0.16, 0.4, 18.0, 0.1),
                                                  tone(0.16, 200.0, 0.25, decay=20.0)),
                               tone(0.3, 1318.5, 0.2, decay=9.0, harmonics=BELL)),
    # A wooden piece moved one step.
    "puzzleMove": lambda: mix(noise(0.07, 0.45, 50.0, 0.25), tone(0.07, 520.0, 0.2, decay=60.0)),
    # Solved: a rising triad that rings out.
    "puzzleSolved": lambda: mix(
        sequence(tone(0.12, 523.3, 0.22, decay=6.0, harmonics=BELL),
                 tone(0.12, 659.3, 0.22, decay=6.0, harmonics=BELL),
                 tone(0.7, 784.0, 0.22, decay=4.0, harmonics=BELL)),
        sequence(silence(0.24), tone(0.7, 1046.5, 0.14, decay=4.0, harmonics=BELL))),
    # A sheet of paper turned: a soft rising then falling rustle.
    "page": lambda: sequence(noise(0.12, 0.25, 2.0, 0.5), noise(0.16, 0.35, 14.0, 0.35)),
    # A new line of dialogue: a soft, short low blip.
    "talkLine": lambda: tone(0.09, 392.0, 0.22, decay=30.0, glide=400.0, harmonics=SOFT),
    # A question: two notes that rise and stay open.
    "choice": lambda: sequence(tone(0.14, 587.3, 0.22, decay=8.0, harmonics=BELL),
                               tone(0.3, 880.0, 0.22, decay=6.0, harmonics=BELL)),
    # A clue noted: a pen stroke and a low-high chime.
    "evidence": lambda: sequence(noise(0.14, 0.3, 8.0, 0.7),
                                 mix(tone(0.5, 440.0, 0.2, decay=5.0, harmonics=BELL),
                                     sequence(silence(0.1),
                                              tone(0.45, 659.3, 0.2, decay=5.0,
                                                   harmonics=BELL)))),
    # Coins: three quick bright strikes.
    "gold": lambda: sequence(tone(0.07, 1975.5, 0.2, decay=30.0, harmonics=METAL),
                             tone(0.07, 2349.3, 0.2, decay=30.0, harmonics=METAL),
                             tone(0.3, 2637.0, 0.2, decay=12.0, harmonics=METAL)),
    # The ending: a slow major chord that settles.
    "ending": lambda: mix(tone(2.6, 130.8, 0.18, decay=0.9, harmonics=SOFT),
                          sequence(silence(0.15), tone(2.45, 329.6, 0.14, decay=1.0,
                                                       harmonics=BELL)),
                          sequence(silence(0.3), tone(2.3, 392.0, 0.14, decay=1.0,
                                                      harmonics=BELL)),
                          sequence(silence(0.45), tone(2.15, 523.3, 0.14, decay=1.1,
                                                       harmonics=BELL))),
    # A tap that reaches nothing: a muffled knock on a wall, quiet.
    "nothingHere": lambda: [0.4 * s for s in mix(noise(0.08, 0.4, 45.0, 0.08),
                                                 tone(0.08, 170.0, 0.25, decay=45.0))],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, make in SOUNDS.items():
        write(content, name, make())
    return 0


if __name__ == "__main__":
    sys.exit(main())
