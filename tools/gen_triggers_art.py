#!/usr/bin/env python3
"""Draws rooms 22 and 23 of the guest floor, their close-ups, the note-assembly board, the
wake-up panel after a fall and the items found there, in the flat style of gen_case1_art.py.

    /usr/bin/python3 tools/gen_triggers_art.py [content-dir]

Pictures go to game1/art/triggers/; gen_icons_art.py frames the item icons (the radio log, the photograph and
the mended note are drawn by gen_radio_rooms_art.py). Rects noted in the docstrings are the
ones the templates under content/game1/scene/ use. Words a player reads are texts laid over these
pictures by the templates, never drawn here. The output is committed; run again only to change it.
"""

import os
import sys

from gen_case1_art import (BRASS, BRASS_DARK, CLEAR, FLOOR, FLOOR_LINE, INK, NIGHT, PAPER, SCREEN,
                           SKIRT, STORM, STORM_LIGHT, WALL, WALL_DARK, WOOD, WOOD_DARK, WOOD_LIGHT,
                           Canvas, closeup_frame, storm_glass, write_pictures)

METAL = (96, 104, 110)
METAL_DARK = (58, 64, 70)
DIAL = (222, 210, 160)
GLOW = (150, 255, 170)
RED = (200, 50, 40)
BED = (160, 60, 60)
SHEET = (230, 226, 214)


def room(wall=WALL, wall_dark=WALL_DARK):
    c = Canvas(*SCREEN)
    c.rect(0, 218, 1334, 316, wall_dark)
    c.rect(0, -32, 1334, 186, wall)
    c.rect(0, -125, 1334, 16, SKIRT)
    c.rect(0, -254, 1334, 244, FLOOR)
    for x in range(-700, 701, 160):
        c.line([(x / 3, -132), (x, -375)], FLOOR_LINE, 2)
    return c


def radio_set(c, cx, cy, s):
    c.rect(cx, cy, 300 * s, 170 * s, METAL, METAL_DARK, max(2, round(5 * s)), radius=round(10 * s))
    c.rect(cx - 60 * s, cy + 20 * s, 140 * s, 70 * s, DIAL, METAL_DARK, max(1, round(3 * s)))
    for i in range(6):
        x = cx - 120 * s + i * 24 * s
        c.line([(x, cy + 50 * s), (x, cy + 36 * s)], INK, max(1, round(2 * s)))
    c.ellipse(cx + 90 * s, cy + 20 * s, 60 * s, 60 * s, METAL_DARK)
    c.ellipse(cx + 90 * s, cy + 20 * s, 24 * s, 24 * s, BRASS)
    c.line([(cx + 110 * s, cy + 85 * s), (cx + 150 * s, cy + 160 * s)], METAL_DARK, max(2, round(4 * s)))


def room22():
    """Radio on the desk btn_1 (-300, -40, 360, 260); nightstand btn_2 (130, -150, 200, 200);
    telephone btn_3 (-560, -150, 140, 120); connecting door btn_4 (370, 20, 160, 340);
    radio lamp (-230, 10, 30, 30); tick (-400, 80, 48, 48)."""
    c = room()
    storm_glass(c, -40, 180, 220, 160)
    c.rect(-300, -120, 380, 30, WOOD_DARK)
    c.rect(-430, -220, 30, 180, WOOD_DARK)
    c.rect(-170, -220, 30, 180, WOOD_DARK)
    radio_set(c, -300, -30, 0.8)
    c.rect(130, -160, 180, 170, WOOD, WOOD_DARK, 5)
    c.rect(130, -140, 140, 40, WOOD_LIGHT, WOOD_DARK, 3)
    c.ellipse(130, -140, 14, 14, BRASS)
    c.rect(-560, -190, 120, 20, WOOD_DARK)
    c.rect(-560, -150, 90, 60, (30, 30, 30), radius=10)
    c.rect(-560, -118, 110, 22, (30, 30, 30), radius=10)
    c.rect(370, 20, 150, 330, WOOD, WOOD_DARK, 6)
    c.ellipse(320, 10, 18, 18, BRASS)
    return c


def room23():
    """Balcony door btn_1 (-420, 20, 220, 360); easel btn_2 (150, -40, 260, 340);
    window btn_3 (330, 150, 180, 160)."""
    c = room((206, 200, 178), (176, 170, 150))
    c.rect(-420, 20, 220, 360, STORM, WOOD_DARK, 8)
    c.line([(-420, 200), (-420, -160)], WOOD_DARK, 6)
    c.rect(-420, -60, 220, 12, METAL_DARK)
    storm_glass(c, 330, 150, 160, 140)
    c.rect(330, 150, 180, 160, None, WOOD_DARK, 8)
    c.line([(60, -210), (150, 130)], WOOD_DARK, 10)
    c.line([(240, -210), (150, 130)], WOOD_DARK, 10)
    c.rect(150, 10, 200, 160, (60, 64, 80), WOOD_DARK, 6)
    c.rect(150, -90, 230, 14, WOOD_DARK)
    c.rect(-80, -250, 300, 120, BED, (110, 40, 40), 5, radius=10)
    c.rect(-80, -210, 300, 40, SHEET, radius=8)
    return c


def radio_closeup():
    """Keypad buttons 80 x 60 on (0, -60, 420, 300); wave screen (0, 150, 400, 120)."""
    c = Canvas(*SCREEN, METAL_DARK)
    c.rect(0, 0, 1000, 640, METAL, (40, 44, 48), 10, radius=30)
    c.rect(0, 150, 420, 140, DIAL, (40, 44, 48), 6)
    c.rect(0, -60, 440, 320, (70, 76, 82), (40, 44, 48), 6, radius=16)
    c.ellipse(-380, 120, 120, 120, (40, 44, 48))
    c.ellipse(380, 120, 120, 120, (40, 44, 48))
    closeup_frame(c)
    return c


def key_cap():
    c = Canvas(80, 60)
    c.rect(0, 0, 80, 60, (236, 232, 220), (60, 60, 60), 4, radius=10)
    return c


def radio_wave():
    c = Canvas(400, 120, DIAL)
    pts = [(-190 + i * 10, (28 if i % 2 else -28) * (1 - abs(i - 19) / 20)) for i in range(39)]
    c.line(pts, (40, 120, 60), 4)
    return c


def lamp_lit():
    c = Canvas(30, 30)
    c.ellipse(0, 0, 28, 28, RED, (90, 20, 20), 3)
    return c


def tick():
    c = Canvas(48, 48)
    c.ellipse(0, 0, 46, 46, (246, 238, 220, 235), (60, 120, 60), 4)
    c.line([(-12, 0), (-3, -10), (13, 10)], (60, 140, 60), 6)
    return c


def nightstand_closeup():
    """Knob (0, 60, 160, 120); drawer (0, -120, 360, 120)."""
    c = Canvas(*SCREEN, WALL_DARK)
    c.rect(0, -40, 700, 560, WOOD, WOOD_DARK, 8)
    c.rect(0, 60, 600, 150, WOOD_LIGHT, WOOD_DARK, 5)
    c.ellipse(0, 60, 60, 60, BRASS, BRASS_DARK, 4)
    closeup_frame(c)
    return c


def drawer_open():
    c = Canvas(360, 160)
    c.rect(0, 0, 360, 160, WOOD_DARK, (60, 38, 22), 5)
    c.rect(0, 10, 320, 110, (70, 46, 28))
    return c


def phone_closeup():
    """Message text "info" (0, 40, 560, 300) on the phone's screen."""
    c = Canvas(*SCREEN, WALL_DARK)
    c.rect(0, 0, 680, 600, (30, 30, 34), (10, 10, 12), 10, radius=40)
    c.rect(0, 40, 600, 340, (210, 230, 220), radius=10)
    closeup_frame(c)
    return c


def door_closeup():
    """Handle (150, 0, 160, 200)."""
    c = Canvas(*SCREEN, WALL_DARK)
    c.rect(0, 0, 560, 700, WOOD, WOOD_DARK, 10)
    c.rect(0, 140, 420, 240, WOOD_LIGHT, WOOD_DARK, 5)
    c.rect(0, -180, 420, 240, WOOD_LIGHT, WOOD_DARK, 5)
    c.rect(150, 0, 50, 140, BRASS, BRASS_DARK, 4, radius=10)
    closeup_frame(c)
    return c


def balcony_closeup():
    """Choice box (0, -150, 700, 260) over the storm outside the open balcony door."""
    c = Canvas(*SCREEN, STORM)
    for i in range(12):
        x = -640 + i * 116
        c.line([(x, 375), (x - 60, -375)], STORM_LIGHT, 2)
    c.rect(0, -40, 1334, 14, METAL_DARK)
    for x in range(-640, 641, 80):
        c.rect(x, -120, 10, 160, METAL_DARK)
    c.rect(-500, 0, 200, 750, WOOD_DARK)
    c.rect(500, 0, 200, 750, WOOD_DARK)
    closeup_frame(c)
    return c


def choice_box():
    c = Canvas(700, 260)
    c.rect(0, 0, 700, 260, (246, 238, 220, 240), (120, 92, 60), 6, radius=20)
    return c


def choice_button():
    c = Canvas(300, 70)
    c.rect(0, 0, 300, 70, WOOD_LIGHT, WOOD_DARK, 4, radius=16)
    return c


def under_bed():
    c = Canvas(360, 140)
    c.rect(0, 0, 360, 140, (40, 30, 30), (20, 14, 14), 4)
    return c


def easel_closeup():
    """Lamp (-420, 200, 140, 160); painting (0, 20, 600, 460); photo (320, -260, 140, 110)."""
    c = Canvas(*SCREEN, (176, 170, 150))
    c.rect(0, 20, 640, 500, WOOD_DARK)
    c.rect(0, 20, 600, 460, (60, 64, 80))
    c.polygon([(-300, -210), (-100, 80), (40, -40), (300, 120), (300, -210)], (44, 48, 60))
    c.line([(-420, 280), (-420, 140)], METAL_DARK, 8)
    c.polygon([(-480, 280), (-360, 280), (-390, 220), (-450, 220)], BRASS, BRASS_DARK)
    c.rect(0, -280, 700, 30, WOOD_DARK)
    closeup_frame(c)
    return c


def easel_glow():
    c = Canvas(600, 460)
    for i in range(9):
        c.ellipse(-220 + i * 55, 150 - (i % 3) * 30, 30, 30, GLOW + (150,))
    c.rect(0, 0, 440, 90, GLOW + (60,), radius=20)
    return c


def window_storm():
    c = Canvas(*SCREEN, NIGHT)
    storm_glass(c, 0, 30, 900, 560)
    c.rect(0, 30, 920, 580, None, WOOD_DARK, 14)
    c.line([(0, 320), (0, -260)], WOOD_DARK, 10)
    c.line([(-200, 300), (-140, 120), (-190, 110), (-120, -60)], (240, 240, 200), 5)
    closeup_frame(c)
    return c


def typewriter():
    """The typewriter on room 12's table, btn_2 (-330, -170, 220, 140)."""
    c = Canvas(220, 140)
    c.rect(0, -50, 220, 40, WOOD_DARK)
    c.rect(0, 0, 180, 80, (40, 44, 48), radius=12)
    c.rect(0, 50, 150, 30, PAPER)
    return c


def typewriter_closeup():
    """Keys "0".."9" 80 x 60 in a row at y -21 of (-25, -150, 1000, 300); paper (-25, 150, 300, 200).
    The machine stays left of the item bar (x 469 on)."""
    c = Canvas(*SCREEN, WOOD)
    c.rect(-25, -80, 950, 480, (40, 44, 48), (20, 22, 24), 10, radius=40)
    c.rect(-25, 220, 520, 180, PAPER, (180, 170, 150), 3)
    closeup_frame(c)
    return c


def note_board():
    """The board the three pieces are laid on: (0, 20, 560, 380); pieces at x -170, 0, 170."""
    c = Canvas(560, 380)
    c.rect(0, 0, 560, 380, (120, 90, 60), (80, 58, 36), 8, radius=12)
    for x in (-170, 0, 170):
        c.rect(x, 0, 160, 300, None, (200, 180, 150), 2)
    return c


def piece(n):
    def draw():
        c = Canvas(160, 300)
        edge = [(-80, 150), (80, 150), (70, -150), (-78, -150)]
        if n == 2:
            edge = [(-75, 150), (78, 150), (80, -150), (-72, -150)]
        c.polygon(edge, PAPER, (150, 130, 100))
        for i in range(7):
            y = 110 - i * 36
            c.line([(-55, y), (55, y)], (90, 80, 70), 3)
        return c
    return draw


def icon_piece(n):
    def draw():
        c = Canvas(240, 240)
        c.polygon([(-50, 100), (50, 100), (44, -100), (-46, -100)], PAPER, (150, 130, 100))
        for i in range(6):
            y = 70 - i * 30
            c.line([(-32, y), (32, y)], (90, 80, 70), 3)
        c.ellipse(70, 80, 50, 50, (246, 238, 220, 235), (120, 92, 60), 3)
        for i in range(n):
            c.ellipse(58 + i * 12, 80, 8, 8, INK)
        return c
    return draw


def wake_room():
    """The detective's bed after the fall; way back btn_9 (0, -320, 120, 80); text (0, 200, 900, 120)."""
    c = Canvas(*SCREEN, (34, 30, 40))
    c.rect(0, -200, 900, 260, BED, (90, 30, 30), 6, radius=16)
    c.rect(-300, -120, 240, 90, SHEET, radius=20)
    storm_glass(c, 420, 120, 220, 180)
    return c


def notice():
    c = Canvas(520, 90)
    c.rect(0, 0, 520, 90, (40, 36, 30, 230), BRASS, 4, radius=20)
    return c


def card():
    c = Canvas(520, 300)
    c.rect(0, 0, 520, 300, (246, 238, 220, 245), (120, 92, 60), 6, radius=16)
    return c


def manual_button():
    c = Canvas(100, 100)
    c.rect(0, 0, 80, 96, (60, 90, 140), (30, 50, 90), 4, radius=6)
    c.rect(0, 10, 50, 8, PAPER)
    return c


def close_button():
    c = Canvas(60, 60)
    c.ellipse(0, 0, 56, 56, (120, 92, 60))
    c.line([(-14, 14), (14, -14)], PAPER, 6)
    c.line([(-14, -14), (14, 14)], PAPER, 6)
    return c


def closeup_card():
    """The item close-up's card: picture above (0, 60), name (0, -160), description (0, -230)."""
    c = Canvas(760, 620)
    c.rect(0, 0, 760, 620, (246, 238, 220, 250), (120, 92, 60), 8, radius=24)
    c.rect(0, 60, 420, 320, (230, 220, 198), (180, 160, 130), 3)
    return c


ART = "game1/art/triggers/"
PICTURES = {
    ART + "room22": room22,
    ART + "room23": room23,
    ART + "radio_closeup": radio_closeup,
    ART + "key_cap": key_cap,
    ART + "radio_wave": radio_wave,
    ART + "lamp_lit": lamp_lit,
    ART + "tick": tick,
    ART + "nightstand_closeup": nightstand_closeup,
    ART + "drawer_open": drawer_open,
    ART + "phone_closeup": phone_closeup,
    ART + "door_closeup": door_closeup,
    ART + "balcony_closeup": balcony_closeup,
    ART + "choice_box": choice_box,
    ART + "choice_button": choice_button,
    ART + "under_bed": under_bed,
    ART + "easel_closeup": easel_closeup,
    ART + "easel_glow": easel_glow,
    ART + "window_storm": window_storm,
    ART + "typewriter": typewriter,
    ART + "typewriter_closeup": typewriter_closeup,
    ART + "note_board": note_board,
    ART + "piece1": piece(1),
    ART + "piece2": piece(2),
    ART + "piece3": piece(3),
    ART + "wake_room": wake_room,
    ART + "notice": notice,
    ART + "card": card,
    ART + "manual_button": manual_button,
    ART + "close_button": close_button,
    ART + "closeup_card": closeup_card,
}

# Drawings of the bare objects; gen_icons_art.py frames them into content/item1/.
ICONS = {
    "item1/g1_suipian1": icon_piece(1),
    "item1/g1_suipian2": icon_piece(2),
    "item1/g1_suipian3": icon_piece(3),
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
