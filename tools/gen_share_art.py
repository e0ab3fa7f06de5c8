#!/usr/bin/env python3
"""Draws the home screen's share button (content/ui/share/), room 12's wet footprints and the
ending's row of guests (content/game1/art/share/).

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_share_art.py [content-dir]
The output is deterministic and committed. Words are texts drawn over these pictures.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_level_ui_art import Canvas, save, PAPER, INK, WOOD, WOOD_DARK  # noqa: E402

WET = (40, 52, 70, 150)
WET_EDGE = (24, 30, 44, 190)
COAT = (52, 58, 84, 255)
COAT_DARK = (30, 34, 52, 255)
SKIN = (232, 196, 160, 255)
DAWN = (250, 214, 150, 255)


def icon_share():
    """Three linked dots on the home screen's round wooden button."""
    c = Canvas(96, 96)
    c.ellipse(0, 0, 96, 96, fill=WOOD_DARK)
    c.ellipse(6, 6, 90, 90, fill=WOOD)
    c.line([(34, 48), (62, 30)], PAPER, 5)
    c.line([(34, 48), (62, 66)], PAPER, 5)
    for x, y in ((34, 48), (62, 30), (62, 66)):
        c.ellipse(x - 10, y - 10, x + 10, y + 10, fill=PAPER)
    return c


def footprint(c, x, y, left):
    """One wet shoe print, toe up, at (x, y) of the canvas."""
    dx = -6 if left else 6
    c.ellipse(x - 11 + dx, y - 26, x + 11 + dx, y + 6, fill=WET)
    c.ellipse(x - 8 + dx, y + 10, x + 8 + dx, y + 28, fill=WET)


def footprints():
    """A trail of wet prints across room 12's floor, from the door on the left to the wardrobe."""
    c = Canvas(560, 140)
    steps = 9
    for i in range(steps):
        x = 30 + i * 62
        y = 100 - i * 7 + (12 if i % 2 else -12)
        footprint(c, x, y, i % 2 == 0)
    for i in range(5):
        x = 60 + i * 110
        c.ellipse(x, 118, x + 26, 128, fill=WET_EDGE)
    return c


def guest():
    """A guest in a coat, seen from behind, waiting for the morning boat."""
    c = Canvas(90, 150)
    c.rounded(18, 54, 72, 146, 16, COAT, COAT_DARK, 3)
    c.ellipse(27, 14, 63, 52, fill=SKIN, outline=INK, width=2)
    c.rounded(22, 8, 68, 26, 8, COAT_DARK)
    c.rounded(60, 96, 84, 132, 4, WOOD, WOOD_DARK, 2)
    return c


def dawn_strip():
    """The jetty's boards at dawn, under the row of guests."""
    c = Canvas(1200, 60)
    c.rounded(0, 0, 1200, 60, 18, DAWN)
    for x in range(20, 1200, 60):
        c.line([(x, 34), (x + 40, 34)], WOOD_DARK, 3)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    save(icon_share(), os.path.join(content, "ui", "share", "icon_share.png"))
    art = os.path.join(content, "game1", "art", "share")
    save(footprints(), os.path.join(art, "footprints.png"))
    save(guest(), os.path.join(art, "guest.png"))
    save(dawn_strip(), os.path.join(art, "dawn_strip.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
