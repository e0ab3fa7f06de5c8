#!/usr/bin/env python3
"""Draws the story's pictures: the speakers' portraits, the dialogue and choice boxes, room 21
(Mr. Crane's room, where the witnesses wait), its clues, the case notes and the ending.

    /usr/bin/python3 tools/gen_story_art.py [content-dir]

The speakers (gen_portraits_art.py makes their portraits): 3 the detective (left), 2 the manager,
4 the night porter, 5 Mrs. Wren of room 11. Same flat style and coordinates as gen_case1_art.py; no
words are drawn in the pictures (the texts come from the tables). The output is committed.
"""

import os
import sys

from gen_case1_art import (BRASS, BRASS_DARK, CLEAR, INK, NIGHT, PAPER, STORM, STORM_LIGHT,
                           WOOD, WOOD_DARK, WOOD_LIGHT, Canvas, closeup_frame, write_pictures)
from gen_hallway_art import room_walls

SKIN = (236, 200, 168)
SKIN_DARK = (206, 166, 132)
PORTRAIT = (380, 520)


def figure(c, cx, base, coat, hair, accent=None, hat=None, scale=1.0, shawl=None):
    """A standing person from the chest up, feet at `base`."""
    s = scale
    c.rect(cx, base + 150 * s, 250 * s, 300 * s, coat, outline=INK, width=4, radius=int(60 * s))
    if shawl:
        c.polygon([(cx - 125 * s, base + 270 * s), (cx + 125 * s, base + 270 * s),
                   (cx, base + 140 * s)], shawl, outline=INK)
    c.rect(cx, base + 300 * s, 60 * s, 40 * s, SKIN_DARK)
    c.ellipse(cx, base + 370 * s, 150 * s, 170 * s, SKIN, outline=INK, width=4)
    c.ellipse(cx, base + 430 * s, 160 * s, 70 * s, hair)
    c.ellipse(cx - 30 * s, base + 370 * s, 14 * s, 16 * s, INK)
    c.ellipse(cx + 30 * s, base + 370 * s, 14 * s, 16 * s, INK)
    c.line([(cx - 20 * s, base + 325 * s), (cx + 20 * s, base + 325 * s)], INK, max(2, int(4 * s)))
    if accent:
        c.rect(cx + 60 * s, base + 210 * s, 50 * s, 30 * s, accent, outline=INK, width=2)
    if hat:
        c.rect(cx, base + 460 * s, 170 * s, 40 * s, hat, outline=INK, width=3)
        c.rect(cx, base + 490 * s, 120 * s, 50 * s, hat, outline=INK, width=3)


def portrait(coat, hair, accent=None, hat=None, shawl=None):
    def draw():
        c = Canvas(*PORTRAIT)
        c.rect(0, 0, PORTRAIT[0], PORTRAIT[1], (246, 238, 220, 235), (120, 92, 60), 6, radius=30)
        figure(c, 0, -260, coat, hair, accent, hat, 1.0, shawl)
        return c
    return draw


def talk_box():
    c = Canvas(1240, 220)
    c.rect(0, 0, 1240, 220, (250, 244, 230, 240), (120, 92, 60), 6, radius=26)
    c.rect(0, 92, 1180, 4, (200, 176, 140))
    return c


def name_plate():
    c = Canvas(300, 52)
    c.rect(0, 0, 300, 52, (120, 92, 60, 235), None, 0, radius=20)
    return c


def small_button():
    c = Canvas(160, 64)
    c.rect(0, 0, 160, 64, (246, 238, 220, 235), (120, 92, 60), 4, radius=22)
    return c


def choice_box():
    c = Canvas(760, 460)
    c.rect(0, 0, 760, 460, (250, 244, 230, 245), (120, 92, 60), 6, radius=30)
    c.ellipse(0, 196, 60, 60, STORM_LIGHT, outline=INK, width=3)
    c.rect(0, 196, 8, 30, PAPER)
    return c


def option_button():
    c = Canvas(660, 76)
    c.rect(0, 0, 660, 76, (232, 214, 182), (120, 92, 60), 4, radius=24)
    return c


def room21():
    c = Canvas(1334, 750)
    room_walls(c)
    # The window on the storm, its sash tied with a rope.
    c.rect(-430, 90, 300, 230, STORM, outline=WOOD_DARK, width=12)
    c.line([(-580, 40), (-280, 140)], STORM_LIGHT, 3)
    c.rect(-430, 90, 8, 230, WOOD_DARK)
    # The bed with the covered body.
    c.rect(120, -150, 520, 120, WOOD, outline=WOOD_DARK, width=6)
    c.rect(120, -100, 500, 70, PAPER, outline=(190, 180, 160), width=3)
    c.ellipse(-100, -70, 90, 60, PAPER, outline=(190, 180, 160), width=3)
    c.ellipse(-80, -78, 54, 50, SKIN, outline=INK, width=3)
    c.ellipse(-96, -70, 26, 40, (120, 110, 100))
    c.rect(10, -84, 150, 30, (226, 218, 200))
    c.rect(-150, -120, 30, 170, WOOD_DARK)
    c.rect(390, -120, 30, 170, WOOD_DARK)
    # A lamp and the fireplace corner.
    c.rect(520, 40, 26, 160, BRASS_DARK)
    c.polygon([(470, 150), (570, 150), (545, 210), (495, 210)], (240, 214, 150), outline=INK)
    return c


def rope():
    c = Canvas(120, 120)
    for i in range(4):
        c.ellipse(0, 10 - i * 6, 90 - i * 10, 60 - i * 8, None, (170, 130, 70), 8)
    c.line([(30, -20), (50, -55)], (170, 130, 70), 8)
    return c


def badge():
    c = Canvas(90, 60)
    c.rect(0, 0, 90, 60, BRASS, outline=BRASS_DARK, width=4, radius=8)
    c.rect(0, 8, 60, 8, BRASS_DARK)
    c.rect(0, -10, 40, 6, BRASS_DARK)
    return c


def standing(coat, hair, accent=None, shawl=None):
    def draw():
        c = Canvas(220, 420)
        figure(c, 0, -260, coat, hair, accent, None, 0.8, shawl)
        c.rect(-40, -180, 50, 160, coat, outline=INK, width=3)
        c.rect(40, -180, 50, 160, coat, outline=INK, width=3)
        return c
    return draw


def notebook_button():
    c = Canvas(120, 100)
    c.rect(0, 0, 100, 90, (70, 90, 70), outline=INK, width=4, radius=8)
    c.rect(-30, 0, 8, 90, INK)
    c.rect(15, 15, 50, 6, PAPER)
    c.rect(15, -5, 50, 6, PAPER)
    return c


def accuse_button():
    c = Canvas(120, 100)
    c.ellipse(-10, 10, 70, 70, None, INK, 8)
    c.ellipse(-10, 10, 56, 56, (200, 220, 235, 160))
    c.line([(15, -15), (45, -45)], INK, 12)
    return c


def notes_closeup():
    c = Canvas(1334, 750, (40, 30, 22))
    c.rect(0, 0, 1100, 640, PAPER, outline=(120, 92, 60), width=8, radius=20)
    # The spine and the two pages sit left of the inventory bar.
    c.rect(-55, 0, 8, 600, (200, 176, 140))
    # One rule under each line of the notes (34 apart from the first at 210).
    for k in range(10):
        c.rect(-300, 193 - 34 * k, 480, 2, (210, 196, 170))
    for k in range(4):
        c.rect(190, 193 - 34 * k, 480, 2, (210, 196, 170))
    closeup_frame(c)
    return c


def accuse_closeup():
    c = Canvas(1334, 750, (30, 30, 40))
    room_walls(c)
    c.rect(0, 0, 1334, 750, (20, 20, 30, 150))
    closeup_frame(c)
    return c


def cuff_stain():
    """The dried blood on the porter's right cuff, laid over his sleeve."""
    c = Canvas(56, 30)
    c.rect(0, 0, 52, 26, (96, 26, 22, 230), radius=8)
    c.ellipse(-12, 4, 20, 14, (70, 16, 14, 240))
    c.ellipse(14, -4, 16, 12, (120, 34, 28, 220))
    return c


def culprit_card(coat, hair, accent=None, shawl=None):
    def draw():
        c = Canvas(300, 400)
        c.rect(0, 0, 300, 400, (246, 238, 220), (150, 40, 40), 8, radius=20)
        figure(c, 0, -230, coat, hair, accent, None, 0.7, shawl)
        return c
    return draw


def unknown_card():
    c = Canvas(300, 400)
    c.rect(0, 0, 300, 400, (90, 90, 100), (40, 40, 50), 8, radius=20)
    c.ellipse(0, 60, 120, 140, (60, 60, 70))
    c.rect(0, -90, 200, 160, (60, 60, 70), radius=50)
    return c


def ending_background():
    c = Canvas(1334, 750, NIGHT)
    # Dawn over the sea after the storm, the hotel on the point.
    for i, colour in enumerate([(250, 196, 140), (236, 160, 120), (150, 120, 150), (60, 70, 110)]):
        c.rect(0, 375 - 90 * i - 45, 1334, 90, colour)
    c.rect(0, -150, 1334, 450, (44, 70, 100))
    c.ellipse(0, 15, 180, 180, (255, 228, 170))
    c.rect(0, -60, 1334, 150, (44, 70, 100))
    c.polygon([(-667, -100), (-200, -100), (-320, 0), (-667, 40)], (40, 44, 40))
    c.rect(-470, 40, 160, 100, WOOD_LIGHT, outline=WOOD_DARK, width=4)
    c.polygon([(-560, 90), (-380, 90), (-470, 150)], WOOD_DARK)
    c.rect(0, 260, 1334, 6, (255, 240, 210))
    return c


def black():
    return Canvas(16, 16, (0, 0, 0, 255))


PORTER = ((60, 66, 100), (70, 50, 40), None)  # his badge lies under the bed
WREN = ((120, 70, 110), (210, 210, 215), None, (200, 170, 200))

PICTURES = {
    "game1/art/story/talk_box": talk_box,
    "game1/art/story/name_plate": name_plate,
    "game1/art/story/small_button": small_button,
    "game1/art/story/choice_box": choice_box,
    "game1/art/story/option_button": option_button,
    "game1/art/story/room21": room21,
    "game1/art/story/rope": rope,
    "game1/art/story/badge": badge,
    "game1/art/story/porter": standing(*PORTER),
    "game1/art/story/wren": standing(WREN[0], WREN[1], None, WREN[3]),
    "game1/art/story/notebook": notebook_button,
    "game1/art/story/accuse": accuse_button,
    "game1/art/story/notes_closeup": notes_closeup,
    "game1/art/story/accuse_closeup": accuse_closeup,
    "game1/art/story/culprit_porter": culprit_card(*PORTER),
    "game1/art/story/cuff_stain": cuff_stain,
    "game1/art/story/culprit_unknown": unknown_card,
    "game1/art/story/ending": ending_background,
    "game1/art/story/black": black,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
