#!/usr/bin/env python3
"""Draws the home screen's share button (content/ui/share/), room 12's wet footprints and the view
from its window, and the ending's row of guests (content/game1/art/share/).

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


NIGHT = (22, 28, 50, 255)
SEA = (30, 52, 82, 255)
SEA_DARK = (18, 34, 58, 255)
ROCK = (36, 38, 40, 255)
LAMP = (255, 226, 140, 255)
BEAM = (255, 236, 170, 70)
CLOUD = (70, 76, 100, 150)
RAIN = (170, 190, 220, 90)
FRAME = (92, 60, 36, 255)


def bay_view():
    """The bay at night from upstairs: the jetty on the left, the sea, the lighthouse on the right
    with its lamp lit."""
    c = Canvas(2400, 750)
    c.rounded(0, 0, 2400, 750, 0, NIGHT)
    c.rounded(0, 420, 2400, 750, 0, SEA)
    for y in range(450, 750, 40):
        for x in range(0, 2400, 160):
            c.line([(x + (y % 80), y), (x + 60 + (y % 80), y)], SEA_DARK, 3)
    # The hotel's jetty below the window.
    c.polygon([(0, 560), (520, 560), (520, 590), (0, 590)], WOOD_DARK)
    for x in range(30, 520, 80):
        c.rounded(x, 585, x + 14, 680, 3, WOOD_DARK)
    c.rounded(500, 500, 514, 600, 3, WOOD)
    # The lighthouse on its rock, lamp burning.
    c.polygon([(1880, 520), (2260, 520), (2320, 640), (1820, 640)], ROCK)
    c.polygon([(2030, 240), (2090, 240), (2110, 520), (2010, 520)], PAPER)
    for y in (300, 380, 460):
        c.polygon([(2022, y), (2098, y), (2100, y + 24), (2020, y + 24)], (170, 50, 50, 255))
    c.rounded(2020, 200, 2100, 244, 8, LAMP, INK, 3)
    c.polygon([(2040, 222), (1500, 130), (1500, 320)], BEAM)
    c.polygon([(2080, 222), (2400, 150), (2400, 290)], BEAM)
    c.polygon([(2010, 200), (2060, 170), (2110, 200)], INK)
    return c


def bay_clouds():
    """Storm clouds over the bay, drawn over the sky."""
    c = Canvas(2400, 260)
    for i, x in enumerate(range(-80, 2400, 260)):
        y = 40 + (i % 3) * 30
        c.ellipse(x, y, x + 360, y + 140, fill=CLOUD)
    return c


def bay_rain():
    """Rain running down close to the glass."""
    c = Canvas(4000, 750)
    for i, x in enumerate(range(0, 4000, 37)):
        y = (i * 97) % 600
        c.line([(x, y), (x - 14, y + 110)], RAIN, 2)
    return c


def window_frame():
    """Room 12's window frame around the view; the panes stay clear."""
    c = Canvas(1334, 750)
    c.rounded(0, 0, 1334, 40, 0, FRAME)
    c.rounded(0, 710, 1334, 750, 0, FRAME)
    c.rounded(0, 0, 40, 750, 0, FRAME)
    c.rounded(1294, 0, 1334, 750, 0, FRAME)
    c.rounded(655, 0, 679, 750, 0, FRAME)
    c.rounded(0, 363, 1334, 387, 0, FRAME)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    save(icon_share(), os.path.join(content, "ui", "share", "icon_share.png"))
    art = os.path.join(content, "game1", "art", "share")
    save(footprints(), os.path.join(art, "footprints.png"))
    save(guest(), os.path.join(art, "guest.png"))
    save(dawn_strip(), os.path.join(art, "dawn_strip.png"))
    save(bay_view(), os.path.join(art, "bay_view.png"))
    save(bay_clouds(), os.path.join(art, "bay_clouds.png"))
    save(bay_rain(), os.path.join(art, "bay_rain.png"))
    save(window_frame(), os.path.join(art, "window_frame.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
