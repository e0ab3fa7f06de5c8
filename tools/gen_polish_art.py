#!/usr/bin/env python3
"""Draws the sparkle that marks what can be tapped in a room (content/ui/level/sparkle.png) and
the dialogue box with its header strip for the speaker's name and the skip button
(content/ui/talk_box.png).

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_polish_art.py [content-dir]
The output is deterministic and committed.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_level_ui_art import Canvas, save  # noqa: E402

GLOW = (255, 236, 170, 70)
STAR = (255, 248, 220, 255)
STAR_EDGE = (240, 196, 64, 255)


def star(cx, cy, long_arm, short_arm, points=4, turn=0.0):
    pts = []
    for i in range(points * 2):
        r = long_arm if i % 2 == 0 else short_arm
        a = turn + math.pi * i / points
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


def sparkle():
    """A soft halo with a four-armed star and a small one beside it, flat like the buttons."""
    c = Canvas(96, 96)
    for r, alpha in ((44, 30), (34, 50), (24, 70)):
        c.ellipse(48 - r, 48 - r, 48 + r, 48 + r, fill=(GLOW[0], GLOW[1], GLOW[2], alpha))
    c.polygon(star(48, 48, 34, 7), STAR_EDGE)
    c.polygon(star(48, 48, 30, 5), STAR)
    c.polygon(star(72, 24, 11, 3, turn=math.pi / 4), STAR)
    return c


def talk_box():
    """The speech box of the dialogue panel: a header strip over the text, flat paper."""
    c = Canvas(980, 250)
    c.rounded(0, 0, 980, 250, 26, (250, 244, 230, 242), (120, 92, 60, 255), 6)
    c.rounded(6, 6, 974, 56, 20, (232, 218, 190, 242))
    c.line([(24, 58), (956, 58)], (200, 176, 140, 255), 3)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    save(sparkle(), os.path.join(content, "ui", "level", "sparkle.png"))
    save(talk_box(), os.path.join(content, "ui", "talk_box.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
