#!/usr/bin/env python3
"""Draws the locked guest-room doors of the hallway (scene29) and the six room keys.

    /usr/bin/python3 tools/gen_hallway_locks_art.py [content-dir]

One close-up serves every locked door: the room number is a text the panel puts over the blank
plate, so the picture carries no words. The lock sits on the right (120 x 160 at (140, -20)); the
hinges are on the left, and the open door swings in on them.
Also the coat over the chair in room 21 that holds the first key. The hallway overlay is one open door
(104 x 300) that each door's cabinet node places over its own door. Same flat style as
gen_case1_art.py; the output is committed.
"""

import sys

from gen_case1_art import (BRASS, BRASS_DARK, INK, NIGHT, PAPER, SCREEN, WALL, WOOD, WOOD_DARK,
                           WOOD_LIGHT, Canvas, closeup_frame, key_shape, open_doorway,
                           write_pictures)

HINGE = (70, 64, 60)
HINGE_DARK = (40, 36, 34)
# One colour of key tag per room, so the keys tell apart in the bar without a word on them.
TAGS = {
    "g1_key22": (60, 110, 170),
    "g1_key24": (40, 120, 80),
    "g1_key25": (170, 120, 40),
    "g1_key26": (150, 50, 50),
    "g1_key27": (110, 70, 150),
    "g1_key28": (70, 70, 80),
}


def hinges(c, x, ys):
    for y in ys:
        c.rect(x, y, 18, 56, HINGE, HINGE_DARK, 3, radius=4)
        c.ellipse(x, y, 6, 6, HINGE_DARK)


def door_closeup():
    """Lock (140, -20, 120, 160); number plate (0, 230, 110, 64), below the top bar's buttons."""
    c = Canvas(*SCREEN, WALL)
    c.rect(0, 0, 460, 700, WOOD_DARK)
    c.rect(0, 0, 420, 660, WOOD, WOOD_DARK, 5)
    c.rect(0, 95, 320, 190, WOOD_LIGHT, WOOD_DARK, 4)
    c.rect(0, -200, 320, 200, WOOD_LIGHT, WOOD_DARK, 4)
    c.rect(0, 230, 110, 64, PAPER, BRASS_DARK, 4, radius=8)
    hinges(c, -205, (230, -230))
    c.rect(140, -20, 76, 140, BRASS, BRASS_DARK, 4, radius=10)  # the lock plate
    c.ellipse(140, 0, 22, 22, NIGHT)
    c.polygon([(134, -4), (146, -4), (150, -40), (130, -40)], NIGHT)
    c.ellipse(140, -80, 30, 30, BRASS, BRASS_DARK, 3)
    closeup_frame(c)
    return c


def door_closeup_open():
    """The door swung in on its left hinges: the dark room behind, the leaf seen edge-on."""
    c = Canvas(*SCREEN)
    c.rect(0, 0, 420, 660, NIGHT)
    c.rect(40, -200, 260, 200, (40, 36, 46))
    c.polygon([(-210, 330), (-130, 300), (-130, -300), (-210, -330)], WOOD, WOOD_DARK)
    hinges(c, -210, (230, -230))
    return c


def hallway_door_open():
    """One hallway door standing open (104 x 300), swung in on its left side."""
    return open_doorway(104, 300, (10, -60, 70, 90), 22, 10)


def coat_on_chair():
    """Mr. Crane's coat over a chair in room 21 (150 x 230); its pocket at (20, -10)."""
    c = Canvas(150, 230)
    c.rect(0, 40, 110, 150, WOOD, WOOD_DARK, 4)                 # the chair back
    c.rect(0, -40, 130, 22, WOOD_LIGHT, WOOD_DARK, 3)           # the seat
    for dx in (-55, 55):
        c.rect(dx, -80, 12, 70, WOOD_DARK)
    coat, coat_dark = (70, 78, 92), (44, 48, 58)
    c.polygon([(-48, 110), (48, 110), (60, -30), (-60, -30)], coat, coat_dark)
    c.polygon([(-10, 110), (0, 70), (10, 110)], PAPER)         # the collar's shirt
    c.rect(20, -10, 40, 30, coat_dark)                          # the pocket
    return c


def key_icon(tag):
    def draw():
        c = Canvas(96, 96)
        key_shape(c, 8, 6, 1.2)
        c.line([(-24, 6), (-30, -20)], INK, 2)
        c.rect(-30, -30, 26, 20, tag, INK, 2, radius=4)
        return c
    return draw


PICTURES = {
    "game1/art/hallway_locks/door_closeup": door_closeup,
    "game1/art/hallway_locks/door_closeup_open": door_closeup_open,
    "game1/art/hallway_locks/door_open": hallway_door_open,
    "game1/art/hallway_locks/coat_on_chair": coat_on_chair,
}

# Drawings of the bare objects; gen_icons_art.py frames them into content/item1/.
ICONS = {"item1/" + key: key_icon(tag) for key, tag in TAGS.items()}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
