#!/usr/bin/env python3
"""Draws the flat placeholder pictures of the first case (the Gull Point Hotel) into content/.

    /usr/bin/python3 tools/gen_case1_art.py [content-dir]

Needs Pillow (Debian: python3-pil) and the WenQuanYi Micro Hei font (fonts-wqy-microhei) for the
hint bubbles. Room numbers and words on signs are not drawn here: the panels put them over the boards as texts from
the tables, so each language reads its own. Pictures are drawn in scene coordinates: origin at the centre, y up, as the templates
under content/game1/scene/ place their nodes; the rects noted below are the ones those templates use.
The output is committed; run again only to change the pictures.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SCREEN = (1334, 750)

WALL = (214, 196, 160)
WALL_DARK = (190, 170, 134)
SKIRT = (120, 82, 52)
FLOOR = (104, 76, 58)
FLOOR_LINE = (88, 63, 48)
WOOD = (138, 90, 52)
WOOD_DARK = (94, 59, 34)
WOOD_LIGHT = (168, 116, 72)
BRASS = (212, 167, 58)
BRASS_DARK = (150, 112, 32)
STORM = (47, 63, 90)
STORM_LIGHT = (88, 108, 140)
NIGHT = (24, 26, 34)
PAPER = (240, 232, 214)
INK = (52, 40, 30)
BOOK = (122, 36, 40)
CLEAR = (0, 0, 0, 0)


class Canvas:
    """A picture addressed in scene units: (0, 0) at its centre, y up."""

    def __init__(self, width, height, background=CLEAR):
        self.w, self.h = width, height
        self.img = Image.new("RGBA", (width, height), background)
        self.draw = ImageDraw.Draw(self.img)

    def box(self, cx, cy, w, h):
        left = self.w / 2 + cx - w / 2
        top = self.h / 2 - cy - h / 2
        return (round(left), round(top), round(left + w) - 1, round(top + h) - 1)

    def point(self, x, y):
        return (round(self.w / 2 + x), round(self.h / 2 - y))

    def rect(self, cx, cy, w, h, fill, outline=None, width=0, radius=0):
        if radius:
            self.draw.rounded_rectangle(self.box(cx, cy, w, h), radius, fill=fill, outline=outline,
                                        width=width)
        else:
            self.draw.rectangle(self.box(cx, cy, w, h), fill=fill, outline=outline, width=width)

    def ellipse(self, cx, cy, w, h, fill, outline=None, width=0):
        self.draw.ellipse(self.box(cx, cy, w, h), fill=fill, outline=outline, width=width)

    def polygon(self, points, fill, outline=None):
        self.draw.polygon([self.point(x, y) for x, y in points], fill=fill, outline=outline)

    def line(self, points, fill, width):
        self.draw.line([self.point(x, y) for x, y in points], fill=fill, width=width)

    def label(self, cx, cy, text, size, fill):
        font = ImageFont.truetype(FONT_FILE, size)
        left, top, right, bottom = self.draw.textbbox((0, 0), text, font=font)
        x, y = self.point(cx, cy)
        self.draw.text((x - (right - left) / 2 - left, y - (bottom - top) / 2 - top), text,
                       font=font, fill=fill)

    def save(self, content, name):
        path = os.path.join(content, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.img.save(path, optimize=True)
        print("wrote", os.path.relpath(path))


# Shared pieces.

def storm_glass(c, cx, cy, w, h):
    c.rect(cx, cy, w, h, STORM)
    for i in range(7):
        x = cx - w / 2 + (i + 0.5) * w / 7
        c.line([(x, cy + h / 2 - 8), (x - 14, cy - h / 2 + 8)], STORM_LIGHT, 2)


def key_shape(c, cx, cy, scale, hole=CLEAR):
    """A brass key lying to the right: a ring bow (its hole in `hole`), a shaft and two bits."""
    s, fill, dark = scale, BRASS, BRASS_DARK
    c.ellipse(cx - 26 * s, cy, 34 * s, 34 * s, fill, dark, max(1, round(3 * s)))
    c.ellipse(cx - 26 * s, cy, 14 * s, 14 * s, hole)
    c.rect(cx + 10 * s, cy, 44 * s, 8 * s, fill, dark, max(1, round(2 * s)))
    c.rect(cx + 24 * s, cy - 9 * s, 7 * s, 12 * s, fill)
    c.rect(cx + 34 * s, cy - 9 * s, 7 * s, 16 * s, fill)


def guest_book(c, cx, cy, w, h):
    c.rect(cx, cy, w, h, BOOK, (70, 18, 22), 3, radius=4)
    c.rect(cx - w / 2 + 8, cy, 6, h - 10, (92, 24, 28))
    c.rect(cx + 6, cy + h * 0.12, w * 0.5, h * 0.22, PAPER)


def hint_bubble(draw_inside):
    c = Canvas(140, 120)
    c.ellipse(0, 6, 128, 104, (255, 250, 236, 235), (120, 92, 60), 4)
    c.polygon([(-18, -40), (0, -58), (6, -40)], (255, 250, 236, 235))
    draw_inside(c)
    c.label(40, 28, "?", 34, (170, 50, 40))
    return c


# Scene 27: the hotel lobby.

def lobby():
    c = Canvas(*SCREEN, WALL)
    c.rect(0, 250, 1334, 250, WALL_DARK)                    # upper wall band
    c.rect(0, -278, 1334, 194, FLOOR)                       # floor
    for i in range(-7, 8):
        c.line([(i * 110, -181), (i * 160, -375)], FLOOR_LINE, 3)
    c.rect(0, -186, 1334, 14, SKIRT)
    # Door 12, left: rect (-420, -10, 200, 380).
    c.rect(-420, -10, 216, 392, WOOD_DARK)
    c.rect(-420, -10, 200, 380, WOOD, WOOD_DARK, 4)
    c.rect(-420, 218, 64, 40, PAPER, BRASS_DARK, 3, radius=6)   # number plate: a text in scene27
    c.rect(-420, 60, 150, 150, WOOD_LIGHT, WOOD_DARK, 3)
    c.rect(-420, -110, 150, 130, WOOD_LIGHT, WOOD_DARK, 3)
    c.ellipse(-345, -20, 22, 22, BRASS, BRASS_DARK, 2)
    for y in (120, -140):
        c.rect(-514, y, 8, 34, BRASS_DARK)                 # hinges, opposite the lock
    # Key board on the wall, one hook empty.
    c.rect(-230, 110, 150, 110, WOOD_DARK, radius=6)
    for i in range(3):
        x = -270 + i * 40
        c.ellipse(x, 140, 10, 10, BRASS)
        if i != 1:
            key_shape(c, x + 2, 100, 0.5, WOOD_DARK)
    # Reception sign and desk: desk rect (-20, -80, 500, 240).
    c.rect(-20, 250, 420, 64, PAPER, WOOD_DARK, 4, radius=10)
    c.rect(-20, 16, 480, 26, WOOD_DARK)
    c.rect(-20, -90, 460, 200, WOOD, WOOD_DARK, 4)
    for x in (-165, -20, 125):
        c.rect(x, -95, 130, 140, WOOD_LIGHT, WOOD_DARK, 3)
    c.ellipse(120, 46, 56, 34, BRASS, BRASS_DARK, 3)       # the bell
    c.rect(120, 32, 70, 10, BRASS_DARK)
    c.rect(-160, 44, 90, 30, (92, 70, 50))                 # the empty book stand
    # Front doors, right of the desk and clear of the inventory bar: rect (345, -10, 220, 380).
    c.rect(345, -10, 236, 392, WOOD_DARK)
    for dx in (-55, 55):
        c.rect(345 + dx, -10, 108, 380, WOOD, WOOD_DARK, 4)
        storm_glass(c, 345 + dx, 70, 70, 170)
    c.rect(345, -40, 150, 26, (70, 70, 76), (40, 40, 44), 3)  # the bolt
    c.rect(345, 215, 140, 44, (40, 110, 60), (20, 60, 30), 3, radius=6)
    return c


def open_doorway(w, h, room, leaf_w, leaf_drop):
    """A door of w x h swung in on its left hinges: the dark doorway, a glimpse of the room (a rect
    x, y, w, h) and the leaf seen edge-on, leaf_w wide, its far edge leaf_drop lower."""
    c = Canvas(w, h)
    c.rect(0, 0, w, h, NIGHT)
    c.rect(*room, (40, 36, 46))
    left, top = -w // 2, h // 2
    c.polygon([(left, top), (left + leaf_w, top - leaf_drop), (left + leaf_w, -top + leaf_drop),
               (left, -top)], WOOD, WOOD_DARK)
    return c


def lobby_door12_open():
    """Door 12 standing open: rect (-420, -10, 200, 380) in the lobby."""
    return open_doorway(200, 380, (30, -80, 120, 160), 30, 15)


def lobby_frontdoor_open():
    """The front doors thrown open on the storm: rect (345, -10, 220, 380) in the lobby."""
    c = Canvas(220, 380)
    storm_glass(c, 0, 0, 220, 380)
    c.rect(0, -165, 220, 50, (70, 80, 96))
    c.polygon([(-110, 190), (-86, 175), (-86, -175), (-110, -190)], WOOD, WOOD_DARK)
    c.polygon([(110, 190), (86, 175), (86, -175), (110, -190)], WOOD, WOOD_DARK)
    return c


# Scene 28: room 12.

def room12():
    c = Canvas(*SCREEN, (196, 182, 160))
    c.rect(0, -278, 1334, 194, (112, 90, 74))
    c.rect(0, -186, 1334, 14, SKIRT)
    c.rect(-60, 300, 220, 56, PAPER, WOOD_DARK, 4, radius=10)
    # Window on the storm.
    c.rect(-300, 120, 280, 220, WOOD_DARK)
    storm_glass(c, -300, 120, 250, 190)
    c.line([(-300, 215), (-300, 25)], WOOD_DARK, 8)
    c.line([(-425, 120), (-175, 120)], WOOD_DARK, 8)
    # The table under the typewriter: the typewriter itself is scene28's btn_2 (-330, -170, 220, 140).
    c.rect(-330, -248, 260, 16, WOOD_DARK, radius=4)
    for dx in (-110, 110):
        c.rect(-330 + dx, -300, 14, 90, WOOD_DARK)
    # Bed, between the table and the wardrobe: its headboard behind it, the pillow on it.
    c.rect(-150, -100, 40, 190, WOOD_DARK, radius=8)
    c.rect(-25, -160, 260, 130, (170, 60, 60), (110, 40, 40), 4, radius=12)
    c.rect(-95, -112, 80, 36, PAPER, radius=10)
    # Wardrobe, clear of the inventory bar: rect (250, 0, 300, 440).
    c.rect(250, 0, 300, 440, WOOD, WOOD_DARK, 5)
    for dx in (-72, 72):
        c.rect(250 + dx, -10, 132, 380, WOOD_LIGHT, WOOD_DARK, 3)
    c.rect(235, -10, 10, 50, BRASS)
    c.rect(265, -10, 10, 50, BRASS)
    return c


def room12_wardrobe_open():
    """The wardrobe open: rect (250, 0, 300, 440) in room 12; the book sits at (0, 40)."""
    c = Canvas(300, 440)
    c.rect(0, 0, 300, 440, WOOD_DARK)
    c.rect(0, -10, 236, 380, (70, 46, 30))
    c.rect(0, 8, 236, 10, WOOD_LIGHT)                       # the shelf under the book
    c.line([(-110, 150), (110, 150)], BRASS_DARK, 4)        # the rail
    c.polygon([(-60, 150), (-20, 150), (-10, -80), (-70, -80)], (60, 80, 110))  # a coat
    return c


def return_button():
    c = Canvas(120, 80)
    c.rect(0, 0, 120, 80, (246, 238, 220, 235), (120, 92, 60), 4, radius=24)
    c.polygon([(-30, 0), (0, 22), (0, 8), (30, 8), (30, -8), (0, -8), (0, -22)], (120, 92, 60))
    return c


# Close-ups (full screen; each template's rects noted).

def closeup_frame(c):
    c.rect(0, 0, 1334, 750, None, (40, 30, 22), 18)


def desk_closeup():
    """Bell (250, 130, 140, 120); drawer (0, -120, 360, 120)."""
    c = Canvas(*SCREEN, WALL_DARK)
    c.rect(0, 90, 1334, 60, WOOD_DARK)                      # counter top edge
    c.rect(0, 160, 1334, 80, WOOD_LIGHT)                    # counter top
    c.rect(0, -150, 1334, 420, WOOD, WOOD_DARK, 6)
    c.rect(0, -120, 360, 120, WOOD_LIGHT, WOOD_DARK, 5)     # the drawer front
    c.rect(0, -120, 90, 22, BRASS, BRASS_DARK, 3, radius=8)
    c.rect(0, 20, 300, 56, PAPER, WOOD_DARK, 4, radius=8)
    # The brass bell.
    c.rect(250, 100, 130, 16, BRASS_DARK, radius=6)
    c.draw.pieslice(c.box(250, 104, 110, 110), 180, 360, fill=BRASS, outline=BRASS_DARK, width=4)
    c.ellipse(250, 168, 18, 18, BRASS, BRASS_DARK, 3)
    # The empty guest-book stand.
    c.polygon([(-330, 100), (-170, 100), (-200, 170), (-300, 170)], (92, 70, 50))
    closeup_frame(c)
    return c


def drawer_open():
    """The drawer pulled out: 360 x 160, drawn at the drawer's place and slid down."""
    c = Canvas(360, 160)
    c.rect(0, 0, 360, 160, WOOD_LIGHT, WOOD_DARK, 5)
    c.rect(0, 16, 320, 110, (82, 54, 32))
    c.rect(0, -56, 90, 20, BRASS, BRASS_DARK, 3, radius=8)
    return c


def door12_closeup():
    """Lock (140, -20, 120, 160)."""
    c = Canvas(*SCREEN, WALL)
    c.rect(0, 0, 460, 700, WOOD_DARK)
    c.rect(0, 0, 420, 660, WOOD, WOOD_DARK, 5)
    c.rect(0, 130, 320, 230, WOOD_LIGHT, WOOD_DARK, 4)
    c.rect(0, -200, 320, 200, WOOD_LIGHT, WOOD_DARK, 4)
    c.rect(-310, 150, 110, 64, PAPER, BRASS_DARK, 4, radius=8)  # number plate: a text in s27_guizi2
    for y in (230, -230):
        c.rect(-214, y, 12, 60, BRASS_DARK)                 # hinges, opposite the lock
    c.rect(140, -20, 76, 140, BRASS, BRASS_DARK, 4, radius=10)  # the lock plate
    c.ellipse(140, 0, 22, 22, NIGHT)
    c.polygon([(134, -4), (146, -4), (150, -40), (130, -40)], NIGHT)
    c.ellipse(140, -80, 30, 30, BRASS, BRASS_DARK, 3)
    closeup_frame(c)
    return c


def key_in_lock():
    """The key turned in the lock: 120 x 160 at the lock."""
    c = Canvas(120, 160)
    c.rect(0, 24, 8, 70, BRASS, BRASS_DARK, 1)
    c.ellipse(0, 70, 40, 40, BRASS, BRASS_DARK, 4)
    c.ellipse(0, 70, 14, 14, CLEAR)
    return c


def door12_closeup_open():
    c = Canvas(*SCREEN)
    c.rect(0, 0, 420, 660, NIGHT)
    c.rect(40, -200, 260, 200, (40, 36, 46))                # a bed's end in the dark
    c.polygon([(-210, 330), (-130, 300), (-130, -300), (-210, -330)], WOOD, WOOD_DARK)
    return c


def frontdoor_closeup():
    """Bolt (0, -20, 320, 100)."""
    c = Canvas(*SCREEN, WALL)
    c.rect(0, 0, 640, 720, WOOD_DARK)
    for dx in (-150, 150):
        c.rect(dx, 0, 296, 700, WOOD, WOOD_DARK, 5)
        storm_glass(c, dx, 180, 200, 260)
    c.rect(0, -20, 300, 44, (80, 80, 86), (40, 40, 44), 4, radius=6)  # the bolt
    c.rect(60, -20, 26, 80, (80, 80, 86), (40, 40, 44), 4, radius=6)
    c.rect(0, 330, 170, 50, (40, 110, 60), (20, 60, 30), 3, radius=6)
    closeup_frame(c)
    return c


def wardrobe_closeup():
    """Handle (0, 0, 140, 160); wardrobe (0, 0, 560, 640)."""
    c = Canvas(*SCREEN, (196, 182, 160))
    c.rect(0, 0, 600, 690, WOOD_DARK)
    for dx in (-138, 138):
        c.rect(dx, -10, 262, 620, WOOD_LIGHT, WOOD_DARK, 5)
        c.rect(dx, 150, 180, 220, WOOD, WOOD_DARK, 3)
        c.rect(dx, -170, 180, 220, WOOD, WOOD_DARK, 3)
    c.rect(-24, -10, 16, 90, BRASS, BRASS_DARK, 2, radius=6)
    c.rect(24, -10, 16, 90, BRASS, BRASS_DARK, 2, radius=6)
    closeup_frame(c)
    return c


def wardrobe_open_closeup():
    """The open wardrobe: 560 x 640 over the closed one; close area on the left leaf
    (-240, 0, 80, 600); the book at (0, 120)."""
    c = Canvas(560, 640)
    c.rect(0, 0, 420, 640, (70, 46, 30), WOOD_DARK, 6)
    c.rect(0, 64, 400, 14, WOOD_LIGHT)                      # shelf
    c.line([(-190, 250), (190, 250)], BRASS_DARK, 5)        # rail
    c.polygon([(-120, 250), (-70, 250), (-60, -60), (-140, -60)], (60, 80, 110))
    c.polygon([(40, 250), (90, 250), (110, -30), (30, -30)], (120, 110, 70))
    for dx, sign in ((-245, -1), (245, 1)):
        c.polygon([(dx - 35 * sign, 320), (dx + 35 * sign, 300), (dx + 35 * sign, -300),
                   (dx - 35 * sign, -320)], WOOD_LIGHT, WOOD_DARK)
    return c


# Inventory icons (item1/<name>).

def icon_key():
    c = Canvas(96, 96)
    key_shape(c, 4, 0, 1.35)
    return c


def icon_guest_book():
    c = Canvas(96, 96)
    guest_book(c, 0, 0, 70, 84)
    return c


def hint_key():
    return hint_bubble(lambda c: key_shape(c, -8, 6, 1.0, (255, 250, 236, 235)))


def hint_guest_book():
    return hint_bubble(lambda c: guest_book(c, -10, 8, 46, 56))


PICTURES = {
    "game1/art/lobby": lobby,
    "game1/art/lobby_door12_open": lobby_door12_open,
    "game1/art/lobby_frontdoor_open": lobby_frontdoor_open,
    "game1/art/room12": room12,
    "game1/art/room12_wardrobe_open": room12_wardrobe_open,
    "game1/art/return": return_button,
    "game1/art/desk_closeup": desk_closeup,
    "game1/art/drawer_open": drawer_open,
    "game1/art/door12_closeup": door12_closeup,
    "game1/art/door12_closeup_open": door12_closeup_open,
    "game1/art/key_in_lock": key_in_lock,
    "game1/art/frontdoor_closeup": frontdoor_closeup,
    "game1/art/wardrobe_closeup": wardrobe_closeup,
    "game1/art/wardrobe_open_closeup": wardrobe_open_closeup,
    "game1/art/hint_key": hint_key,
    "game1/art/hint_guestbook": hint_guest_book,
}

# Drawings of the bare objects; gen_icons_art.py frames them into content/item1/.
ICONS = {
    "item1/g1_key": icon_key,
    "item1/g1_guestbook": icon_guest_book,
}


def write_pictures(pictures, argv=None):
    """Draws every picture of `pictures` (resource name -> function giving a Canvas) into the
    content folder given as the first argument, or the repository's content/."""
    argv = sys.argv if argv is None else argv
    here = os.path.dirname(os.path.abspath(__file__))
    content = argv[1] if len(argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in pictures.items():
        draw().save(content, name)
    return 0


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
