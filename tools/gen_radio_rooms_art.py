#!/usr/bin/env python3
"""Draws Miss Lark, the radio operator of room 22: her portrait for the dialogues, her figure in
the room, the close-up where she is questioned (calm and turned away), and the evidence pictures
of rooms 22 and 23 (the lightning photograph, the radio log page and Mr. Crane's mended note).

    /usr/bin/python3 tools/gen_radio_rooms_art.py [content-dir]

Same flat style as gen_story_art.py (the portraits) and gen_triggers_art.py (the rooms). No words
are drawn: the log's entry, the note and the captions are texts from the tables. The output is
committed.
"""

import sys

from gen_case1_art import (BRASS, BRASS_DARK, INK, NIGHT, PAPER, SCREEN, STORM, STORM_LIGHT,
                           WOOD, WOOD_DARK, Canvas, closeup_frame, storm_glass, write_pictures)
from gen_story_art import SKIN, SKIN_DARK, figure, portrait

COAT = (46, 96, 104)
HAIR = (150, 74, 40)
SHAWL = (214, 196, 120)
PHONES = (50, 54, 60)
LANTERN = (255, 214, 110)


def headphones(c, cx, base, s):
    """Headphones resting round her neck, over the collar."""
    c.line([(cx - 70 * s, base + 290 * s), (cx, base + 262 * s), (cx + 70 * s, base + 290 * s)],
           PHONES, max(3, round(8 * s)))
    for side in (-1, 1):
        c.ellipse(cx + side * 74 * s, base + 286 * s, 40 * s, 48 * s, PHONES, INK, 2)


def bob(c, cx, base, s):
    """Her hair, cut to the jaw on both sides (drawn behind the face)."""
    for side in (-1, 1):
        c.ellipse(cx + side * 66 * s, base + 372 * s, 50 * s, 130 * s, HAIR)


def lark_portrait():
    c = portrait(COAT, HAIR, None, None, SHAWL)()
    base = -260
    for side in (-1, 1):
        c.ellipse(side * 80, base + 380, 22, 110, HAIR)
    headphones(c, 0, base, 1.0)
    return c


def lark_standing():
    """In room 22, beside the connecting door: (560, -110, 200, 420)."""
    c = Canvas(220, 420)
    bob(c, 0, -260, 0.8)
    figure(c, 0, -260, COAT, HAIR, None, None, 0.8, SHAWL)
    headphones(c, 0, -260, 0.8)
    c.rect(-40, -180, 50, 160, COAT, outline=INK, width=3)
    c.rect(40, -180, 50, 160, COAT, outline=INK, width=3)
    return c


def lark_closeup():
    """Her corner of room 22: the rain-dark window, her desk and log book; she stands at
    (-200, -40) in the template (lark_near, 420 x 560)."""
    c = Canvas(*SCREEN, (190, 172, 140))
    c.rect(0, -260, 1334, 230, (104, 76, 58))
    storm_glass(c, 330, 140, 420, 300)
    c.rect(330, 140, 436, 316, None, WOOD_DARK, 12)
    c.rect(330, -110, 560, 40, WOOD_DARK)
    c.rect(130, -230, 30, 200, WOOD_DARK)
    c.rect(530, -230, 30, 200, WOOD_DARK)
    c.rect(250, -75, 180, 30, (122, 36, 40), (70, 18, 22), 3, radius=4)
    c.rect(440, -70, 120, 40, PAPER, (150, 130, 100), 2)
    closeup_frame(c)
    return c


def lark_near():
    """Her figure, close: 420 x 560."""
    c = Canvas(420, 560)
    bob(c, 0, -280, 1.15)
    figure(c, 0, -280, COAT, HAIR, None, None, 1.15, SHAWL)
    headphones(c, 0, -280, 1.15)
    return c


def lark_turned():
    """Turned to the window, her back to the detective: 420 x 560."""
    c = Canvas(420, 560)
    s, base = 1.15, -280
    c.rect(0, base + 150 * s, 250 * s, 300 * s, COAT, outline=INK, width=4, radius=int(60 * s))
    c.polygon([(-125 * s, base + 270 * s), (125 * s, base + 270 * s), (0, base + 120 * s)], SHAWL,
              outline=INK)
    c.rect(0, base + 300 * s, 60 * s, 40 * s, SKIN_DARK)
    c.ellipse(0, base + 370 * s, 150 * s, 170 * s, HAIR, outline=INK, width=4)
    c.ellipse(70 * s, base + 360 * s, 20 * s, 34 * s, SKIN, outline=INK, width=2)
    c.line([(-70 * s, base + 290 * s), (70 * s, base + 290 * s)], PHONES, max(3, round(8 * s)))
    return c


def lightning_photograph():
    """What Mr. Ash's camera caught from room 23's balcony: the jetty by lightning, a dark boat
    moored without lights and a man with a hotel lantern beside it. 420 x 320."""
    c = Canvas(420, 320)
    c.rect(0, 0, 420, 320, (250, 248, 240), (150, 140, 120), 4)
    c.rect(0, 8, 380, 270, (40, 46, 62))
    c.rect(0, 100, 380, 86, (70, 80, 104))                     # the sky lit by the flash
    c.line([(-120, 140), (-90, 100), (-110, 96), (-70, 50)], (250, 250, 230), 5)
    c.rect(0, -60, 380, 140, (26, 32, 44))                     # the sea
    c.polygon([(-190, -40), (60, -40), (40, -70), (-190, -70)], (120, 96, 70))   # the jetty
    for x in range(-180, 60, 30):
        c.line([(x, -40), (x - 4, -70)], (86, 66, 48), 2)
    c.polygon([(70, -30), (185, -30), (170, -80), (90, -80)], (12, 14, 18))     # the dark boat
    c.rect(128, -12, 6, 40, (12, 14, 18))
    c.rect(-20, -10, 26, 56, (20, 20, 24))                     # the man on the jetty
    c.ellipse(-20, 26, 20, 20, (20, 20, 24))
    c.line([(-6, 2), (14, -8)], (20, 20, 24), 4)
    c.ellipse(18, -16, 30, 30, LANTERN + (90,))               # the lantern's glow
    c.rect(18, -16, 12, 16, LANTERN, BRASS_DARK, 1)
    return c


def radio_log_page():
    """Miss Lark's log page: ruled entries, the last one ringed. 240 x 240."""
    c = Canvas(240, 240)
    c.rect(0, 0, 180, 220, PAPER, (150, 130, 100), 3)
    c.rect(-70, 0, 4, 220, (200, 90, 80))
    for i in range(8):
        y = 86 - i * 22
        c.line([(-56, y), (70, y)], (60, 90, 140), 2)
        if i < 7:
            c.line([(-50, y + 8), (-20 + (i * 17) % 40, y + 8)], (90, 80, 70), 2)
    c.ellipse(6, -68, 130, 26, None, (200, 50, 40), 3)
    return c


def mended_note():
    """The three pieces joined: torn edges and Mr. Crane's lines of writing. 240 x 240."""
    c = Canvas(240, 240)
    c.polygon([(-90, 110), (90, 110), (84, -110), (-86, -110)], PAPER, (150, 130, 100))
    for x0, x1 in ((-30, -22), (30, 36)):
        c.line([(x0, 110), (x0 + 4, 40), (x1 - 4, -20), (x1, -110)], (170, 150, 120), 2)
    for i in range(7):
        y = 80 - i * 26
        c.line([(-65, y), (65 - (i % 3) * 14, y)], (40, 50, 90), 3)
    return c


ART = "game1/art/rooms2223/"
PICTURES = {
    ART + "lark": lark_standing,
    ART + "lark_closeup": lark_closeup,
    ART + "lark_near": lark_near,
    ART + "lark_turned": lark_turned,
}

# Drawings of the bare objects; gen_icons_art.py frames them into content/item1/.
ICONS = {
    "item1/g1_paint_LookItem": lightning_photograph,
    "item1/g1_radio_zhi": radio_log_page,
    "item1/g1_torn_zhi": mended_note,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
