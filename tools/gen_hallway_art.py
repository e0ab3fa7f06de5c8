#!/usr/bin/env python3
"""Draws the guest-floor hallway of the Gull Point Hotel, the lobby's staircase and a bare room.

    /usr/bin/python3 tools/gen_hallway_art.py [content-dir]

The lower-floor hallway (scene29) has eight doors, rooms 21 to 28, each leading to a scene panel (scene30 to
scene37); a room still without its own picture uses the bare one. Same flat style and coordinates as
gen_case1_art.py. The output is committed; run again only to change the pictures.
"""

import sys

from gen_case1_art import (BRASS, FLOOR, FLOOR_LINE, PAPER, SCREEN, SKIRT, WALL, WALL_DARK,
                           WOOD, WOOD_DARK, WOOD_LIGHT, CLEAR, Canvas, write_pictures)

DOOR_XS = [-490 + i * 128 for i in range(8)]
DOOR_SIZE = (104, 300)
PLATE_Y = 196


def room_walls(c):
    c.rect(0, 218, 1334, 316, WALL_DARK)
    c.rect(0, -32, 1334, 186, WALL)
    c.rect(0, -125, 1334, 16, SKIRT)
    c.rect(0, -254, 1334, 244, FLOOR)
    for x in range(-700, 701, 160):
        c.line([(x / 3, -132), (x, -375)], FLOOR_LINE, 2)


def hallway():
    c = Canvas(*SCREEN)
    room_walls(c)
    for x in DOOR_XS:
        w, h = DOOR_SIZE
        c.rect(x, 20, w + 14, h + 10, WOOD_DARK)
        c.rect(x, 18, w, h, WOOD)
        c.rect(x, 70, w - 26, 110, WOOD_LIGHT, outline=WOOD_DARK, width=3)
        c.rect(x, -60, w - 26, 90, WOOD_LIGHT, outline=WOOD_DARK, width=3)
        c.ellipse(x + w / 2 - 16, 0, 14, 14, BRASS)
        # The number plate sits on the wall above the frame, so an open door leaves it in view;
        # scene29 writes the number over it as a text.
        c.rect(x, PLATE_Y, 60, 34, PAPER, outline=WOOD_DARK, width=2, radius=5)
    return c


def stairs_down():
    """The lobby's stairwell down to the guest floor, drawn over the lobby floor."""
    w, h = 300, 150
    c = Canvas(w, h, CLEAR)
    c.rect(0, 0, w, h, (40, 30, 24), outline=WOOD_DARK, width=6)
    for step in range(6):
        y = h / 2 - 16 - step * 22
        inset = 20 + step * 14
        c.rect(0, y, w - inset, 14, WOOD_LIGHT if step % 2 == 0 else WOOD, outline=WOOD_DARK, width=2)
    c.rect(-w / 2 + 8, 0, 10, h, BRASS)
    c.rect(w / 2 - 8, 0, 10, h, BRASS)
    return c


def bare_room():
    c = Canvas(*SCREEN)
    room_walls(c)
    c.rect(0, 40, 360, 200, (70, 86, 112), outline=WOOD_DARK, width=10)
    return c


PICTURES = {
    "game1/art/hallway": hallway,
    "game1/art/lobby_stairs": stairs_down,
    "game1/art/bare_room": bare_room,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
