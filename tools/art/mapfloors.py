#!/usr/bin/env python3
"""Writes the four floor plans of the school map, assets/Images/Map/Floor0..3.png.

The room rectangles are read from CSVdata/MapLayout.csv, the table the game places
its room buttons by, so every button sits exactly over the room drawn under it.
The plans are architect's drawings on night paper: pale walls (the outer ones
thicker) cut by windows and doors, hatched stairs and furniture in faint ink. No
names are written: the game draws the labels on its buttons, so the rooms are kept
calm and mid-dark for a pale label to read on them.

The building is one long block, the same shell on every floor: a corridor along its
length, a row of rooms on either side, the stairs at both ends and the toilets
beside the left stairs. The yard, the statue and the covered walkway are on the
ground floor; the upper floors show them faintly, as seen from above."""

import csv
import math
import os
import random
import re
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Svg, rasterise  # noqa: E402

W, H = 1300, 860
OUTER = 12          # outer wall thickness
FLOORS = 4

PAPER = "#0b2226"
GRID = "#6fa6a1"
FLOOR = "#14363b"
CORRIDOR = "#173c41"
WALL = "#b9ddd7"
PARTITION = "#88b3ae"
INK = "#93c2bc"
INK_FILL = "#1b454b"
GLASS = "#a6dcd9"
WINDOW_GAP = "#0d272b"
YARD = "#081a1d"
EMERGENCY = "#4dff9a"

OUTSIDE = ("SchoolYard", "Statue")


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @property
    def r(self):
        return self.x + self.w

    @property
    def b(self):
        return self.y + self.h

    @property
    def cx(self):
        return self.x + self.w / 2.0

    @property
    def cy(self):
        return self.y + self.h / 2.0

    def grow(self, d):
        return Rect(self.x - d, self.y - d, self.w + 2 * d, self.h + 2 * d)

    def clip(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Rect(x, y, max(0, min(self.r, other.r) - x), max(0, min(self.b, other.b) - y))


class Room:
    def __init__(self, name, floor, rect):
        self.name, self.floor, self.rect = name, floor, rect
        if re.fullmatch(r"Room\d_\d", name):
            self.kind = "Classroom"
        else:
            self.kind = re.sub(r"_[LR]?\d$", "", name)


def read_layout(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = [row for row in csv.reader(f) if row]
    if rows[0] != ["Room", "Floor", "X", "Y", "W", "H", "Label"]:
        sys.exit("mapfloors: %s: unexpected header %r" % (path, rows[0]))
    rooms = []
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != 7:
            sys.exit("mapfloors: %s:%d: expected 7 cells" % (path, number))
        x, y, w, h = (int(v) for v in row[2:6])
        rooms.append(Room(row[0], int(row[1]), Rect(x, y, w, h)))
    return rooms


def bounding(rects):
    x0, y0 = min(r.x for r in rects), min(r.y for r in rects)
    return Rect(x0, y0, max(r.r for r in rects) - x0, max(r.b for r in rects) - y0)


# ---------------------------------------------------------------------------
# Drawing primitives: faint ink on the night paper.

def ink_style(width=1.2, opacity=0.5, colour=INK, dash=None):
    style = ('stroke="%s" stroke-width="%.2f" stroke-opacity="%.2f" stroke-linecap="round" '
             'stroke-linejoin="round"' % (colour, width, opacity))
    if dash:
        style += ' stroke-dasharray="%s"' % dash
    return style


def box(svg, x, y, w, h, fill=INK_FILL, width=1.2, opacity=0.5, rx=0, fill_opacity=0.85,
        colour=INK, dash=None):
    fill_attr = 'fill="%s" fill-opacity="%.2f"' % (fill, fill_opacity) if fill else 'fill="none"'
    svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" %s %s/>'
            % (x, y, w, h, rx, fill_attr, ink_style(width, opacity, colour, dash)))


def line(svg, pts, width=1.2, opacity=0.5, colour=INK, dash=None):
    d = "M " + " L ".join("%.1f %.1f" % p for p in pts)
    svg.add('<path d="%s" fill="none" %s/>' % (d, ink_style(width, opacity, colour, dash)))


def circle(svg, cx, cy, radius, fill=INK_FILL, width=1.2, opacity=0.5, fill_opacity=0.85,
           colour=INK, dash=None):
    fill_attr = 'fill="%s" fill-opacity="%.2f"' % (fill, fill_opacity) if fill else 'fill="none"'
    svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" %s %s/>'
            % (cx, cy, radius, fill_attr, ink_style(width, opacity, colour, dash)))


def ellipse(svg, cx, cy, rx, ry, fill=INK_FILL, width=1.2, opacity=0.5):
    svg.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.85" %s/>'
            % (cx, cy, rx, ry, fill, ink_style(width, opacity)))


def chair(svg, x, y, size=6):
    box(svg, x - size / 2, y - size / 2, size, size, width=0.9, opacity=0.4, rx=1.5)


def shelf(svg, x, y, w, h, pitch=9):
    """A bookcase or cabinet against a wall: a box with its divisions."""
    box(svg, x, y, w, h, width=1.0, opacity=0.5)
    if w >= h:
        for k in range(1, int(w // pitch)):
            line(svg, [(x + k * pitch, y), (x + k * pitch, y + h)], width=0.7, opacity=0.3)
    else:
        for k in range(1, int(h // pitch)):
            line(svg, [(x, y + k * pitch), (x + w, y + k * pitch)], width=0.7, opacity=0.3)


def desk_grid(svg, x0, y0, x1, y1, rows, cols, dw=12, dh=15, chair_gap=9, skew=None):
    """Pupils' desks facing the left wall: rows along x, columns along y."""
    px = (x1 - x0) / float(rows)
    py = (y1 - y0) / float(cols)
    for i in range(rows):
        for j in range(cols):
            x = x0 + i * px + (px - dw - chair_gap) / 2
            y = y0 + j * py + (py - dh) / 2
            if skew and skew[0] == (i, j):
                svg.add('<g transform="rotate(%.1f %.1f %.1f)">'
                        % (skew[1], x + dw / 2, y + dh / 2))
            box(svg, x, y, dw, dh, width=1.0, opacity=0.45)
            chair(svg, x + dw + chair_gap / 2 + 1, y + dh / 2)
            if skew and skew[0] == (i, j):
                svg.add('</g>')


# ---------------------------------------------------------------------------
# Furniture. Each drawing gets the room's rectangle in a frame where the corridor
# is along the top edge and the outer wall along the bottom; rooms on the far side
# of the corridor are mirrored into place.

def f_classroom(svg, r, room):
    box(svg, r.x + 3, r.y + 36, 5, r.h - 72, width=1.2, opacity=0.6)          # blackboard
    box(svg, r.x + 10, r.y + 28, 24, r.h - 56, fill=None, opacity=0.3, dash="3 3")
    box(svg, r.x + 16, r.cy - 14, 12, 28, opacity=0.55)                       # lectern
    rows = max(4, int((r.w - 70) // 21))
    skew = None
    vase = None
    if room.name == "Room2_2":
        skew = ((rows - 1, 4), 14.0)
    if room.name == "Room2_1":
        vase = (rows - 2, 1)
    desk_grid(svg, r.x + 46, r.y + 24, r.r - 24, r.b - 20, rows, 6, skew=skew)
    if vase:
        px = (r.r - 24 - r.x - 46) / float(rows)
        py = (r.b - 20 - r.y - 24) / 6.0
        x = r.x + 46 + vase[0] * px + (px - 21) / 2 + 6
        y = r.y + 24 + vase[1] * py + py / 2
        circle(svg, x, y, 2.6, fill="#d7e9e6", opacity=0.7, fill_opacity=0.6)
    shelf(svg, r.r - 12, r.y + 22, 9, r.h - 44, pitch=12)                     # lockers


def f_cook(svg, r, room):
    tw, th = 50, 34
    for i in range(3):
        for j in range(2):
            x = r.x + 34 + i * ((r.w - 80) / 3.0) + 6
            y = r.y + 34 + j * ((r.h - 60) / 2.0) + 12
            box(svg, x, y, tw, th, rx=2)
            box(svg, x + 4, y + 9, 12, 16, fill=None, opacity=0.45, rx=2)        # sink
            for k in range(2):
                circle(svg, x + 27 + k * 12, y + th / 2, 4.5, fill=None, opacity=0.45)
                circle(svg, x + 27 + k * 12, y + th / 2, 2, fill=None, opacity=0.35)
            for k in range(3):
                chair(svg, x + 10 + k * 15, y - 6, 5)
                chair(svg, x + 10 + k * 15, y + th + 6, 5)
    box(svg, r.x + 3, r.y + 30, 12, r.h - 60, rx=1)                             # counter
    box(svg, r.r - 22, r.b - 30, 18, 26, rx=2)                                  # fridge
    line(svg, [(r.r - 22, r.b - 17), (r.r - 4, r.b - 17)], width=0.8, opacity=0.35)


def f_homeec(svg, r, room):
    for i in range(3):
        for j in range(2):
            x = r.x + 30 + i * ((r.w - 60) / 3.0) + 8
            y = r.y + 28 + j * 62 + 8
            box(svg, x, y, 46, 30, rx=2)
            box(svg, x + 5, y + 6, 12, 8, opacity=0.5)                           # machines
            box(svg, x + 28, y + 16, 12, 8, opacity=0.5)
            for k in range(2):
                chair(svg, x + 12 + k * 22, y - 6, 5)
                chair(svg, x + 12 + k * 22, y + 36, 5)
    box(svg, r.x + 30, r.b - 22, r.w - 60, 14, rx=1)                            # hob counter
    for k in range(4):
        circle(svg, r.x + 52 + k * ((r.w - 100) / 3.0), r.b - 15, 4, fill=None, opacity=0.45)
    box(svg, r.x + 4, r.y + 40, 10, 50, rx=4, opacity=0.4)                      # ironing board
    box(svg, r.r - 14, r.y + 24, 10, r.h - 60, opacity=0.45)                    # fabric shelves


def f_science(svg, r, room):
    box(svg, r.x + 3, r.y + 40, 5, r.h - 80, opacity=0.6)
    box(svg, r.x + 16, r.cy - 34, 20, 68, rx=1)                                 # demo bench
    box(svg, r.x + 20, r.cy - 8, 12, 16, fill=None, opacity=0.45, rx=2)
    for i in range(3):
        for j in range(2):
            x = r.x + 60 + i * ((r.w - 84) / 3.0)
            y = r.y + 30 + j * ((r.h - 56) / 2.0) + 10
            box(svg, x, y, 36, 44, rx=1)
            box(svg, x + 12, y + 3, 12, 9, fill=None, opacity=0.45, rx=2)        # sink
            line(svg, [(x + 18, y + 12), (x + 18, y + 30)], width=0.7, opacity=0.3)
            for k in range(3):
                circle(svg, x - 6, y + 8 + k * 14, 3, fill=None, opacity=0.4)
                circle(svg, x + 42, y + 8 + k * 14, 3, fill=None, opacity=0.4)
    shelf(svg, r.r - 14, r.y + 26, 10, r.h - 52, pitch=14)
    box(svg, r.x + 40, r.b - 16, 40, 12, opacity=0.45)                          # fume cupboard
    line(svg, [(r.x + 40, r.b - 4), (r.x + 80, r.b - 16)], width=0.7, opacity=0.35)


def f_pc(svg, r, room):
    box(svg, r.x + 3, r.y + 40, 5, r.h - 80, opacity=0.6)                       # screen
    box(svg, r.x + 16, r.cy - 26, 16, 52, rx=1)                                 # teacher desk
    box(svg, r.x + 19, r.cy - 6, 8, 12, opacity=0.5)
    for i in range(4):
        x = r.x + 56 + i * ((r.w - 80) / 4.0)
        y0, y1 = r.y + 22, r.b - 22
        box(svg, x, y0, 16, y1 - y0, rx=1)
        n = int((y1 - y0) // 19)
        for k in range(n):
            y = y0 + 4 + k * ((y1 - y0 - 8) / float(n))
            box(svg, x + 2, y + 2, 7, 11, opacity=0.5, fill="#24555b")           # monitors
            circle(svg, x + 24, y + 7, 3.2, fill=None, opacity=0.4)
    box(svg, r.r - 20, r.b - 34, 16, 30, opacity=0.6)                           # server rack
    for k in range(4):
        line(svg, [(r.r - 18, r.b - 30 + k * 7), (r.r - 6, r.b - 30 + k * 7)],
             width=0.7, opacity=0.4)


def f_art(svg, r, room):
    for i in range(3):
        for j in range(2):
            x = r.x + 26 + i * ((r.w - 70) / 3.0) + 10
            y = r.y + 30 + j * ((r.h - 56) / 2.0) + 10
            box(svg, x, y, 40, 40, rx=1)
            for cx, cy in ((x - 6, y + 12), (x - 6, y + 28), (x + 46, y + 12), (x + 46, y + 28)):
                circle(svg, cx, cy, 3.2, fill=None, opacity=0.4)
    box(svg, r.r - 16, r.y + 24, 12, 70, rx=1)                                  # sink counter
    box(svg, r.r - 14, r.y + 34, 8, 16, fill=None, opacity=0.45, rx=2)
    box(svg, r.r - 14, r.y + 60, 8, 16, fill=None, opacity=0.45, rx=2)
    for ex, ey in ((r.r - 34, r.b - 40), (r.r - 56, r.b - 22), (r.x + 12, r.b - 20)):
        line(svg, [(ex, ey - 9), (ex - 8, ey + 6), (ex + 8, ey + 6), (ex, ey - 9)],
             width=1.0, opacity=0.45)                                             # easels
    box(svg, r.x + 4, r.y + 30, 10, 50, opacity=0.45)                           # plaster shelf
    for k in range(3):
        circle(svg, r.x + 9, r.y + 38 + k * 16, 3.5, fill="#5a8a86", opacity=0.5, fill_opacity=0.5)


def f_labo(svg, r, room):
    """A subject teachers' room: an island of desks, bookcases, a small sofa corner."""
    cx = r.x + r.w * 0.42
    cy = r.cy - 4
    for i in range(2):
        for j in range(2):
            x = cx - 24 + i * 24
            y = cy - 18 + j * 18
            box(svg, x, y, 23, 17, width=1.0)
            chair(svg, x + 11.5, y - 6 if j == 0 else y + 23)
    shelf(svg, r.x + 20, r.b - 14, r.w - 40, 10, pitch=12)                      # bookcases
    shelf(svg, r.x + 4, r.y + 24, 10, r.h * 0.45, pitch=11)
    if room.kind == "ScienceLabo":
        shelf(svg, r.r - 14, r.y + 24, 10, r.h - 48, pitch=11)
        for k in range(5):
            circle(svg, r.r - 9, r.y + 32 + k * 11, 2.2, fill=None, opacity=0.35)
        box(svg, r.x + 18, r.y + 22, 16, 12, fill=None, opacity=0.45, rx=2)    # sink
        circle(svg, r.x + r.w * 0.78, r.y + r.h * 0.64, 5, fill=None, opacity=0.45)
        line(svg, [(r.x + r.w * 0.78, r.y + r.h * 0.64 + 5),
                   (r.x + r.w * 0.78, r.y + r.h * 0.64 + 22)], width=1.0, opacity=0.4)
    elif room.kind == "MusicLabo":
        box(svg, r.r - 46, r.b - 40, 38, 14, opacity=0.55)                      # upright piano
        for k in range(1, 9):
            line(svg, [(r.r - 46 + k * 4.2, r.b - 32), (r.r - 46 + k * 4.2, r.b - 26)],
                 width=0.6, opacity=0.4)
    elif room.kind == "ArtLabo":
        for k in range(4):
            box(svg, r.r - 16, r.y + 26 + k * 24, 8, 20, opacity=0.4, fill=None)  # canvases
    else:
        box(svg, r.r - 44, r.y + 24, 36, 12, rx=4, opacity=0.45)                # sofa
        box(svg, r.r - 40, r.y + 42, 28, 16, opacity=0.4)                       # low table
    box(svg, r.r - 40, r.b - 52 if room.kind != "MusicLabo" else r.y + 70, 30, 10,
        opacity=0.35, fill=None)                                                  # copier/stack


def f_club(svg, r, room):
    box(svg, r.x + 36, r.cy - 22, r.w - 84, 40, rx=2)                           # the big table
    n = int((r.w - 96) // 22)
    for k in range(n):
        chair(svg, r.x + 48 + k * 22, r.cy - 29)
        chair(svg, r.x + 48 + k * 22, r.cy + 25)
    for k in range(5):                                                           # loose pages
        x = r.x + 44 + k * 19 + (k % 2) * 4
        y = r.cy - 12 + (k % 3) * 5
        svg.add('<rect x="%.1f" y="%.1f" width="9" height="12" fill="#cfe3df" fill-opacity="0.22" '
                'transform="rotate(%d %.1f %.1f)"/>' % (x, y, (k * 23) % 40 - 20, x + 4, r.cy - 6))
    shelf(svg, r.x + 4, r.y + 22, 10, r.h - 44, pitch=10)
    shelf(svg, r.x + 24, r.b - 14, r.w - 60, 10, pitch=8)
    box(svg, r.r - 30, r.y + 26, 22, 18, opacity=0.55)                          # printer
    box(svg, r.r - 8, r.cy + 10, 4, 60, opacity=0.5)                            # cork board


def f_council(svg, r, room):
    box(svg, r.x + 3, r.y + 40, 5, r.h - 80, opacity=0.55)                      # whiteboard
    x0, x1 = r.x + 50, r.r - 44
    y0, y1 = r.cy - 34, r.cy + 30
    box(svg, x0, y0, x1 - x0, 16, rx=1)
    box(svg, x0, y1 - 16, x1 - x0, 16, rx=1)
    box(svg, x1 - 16, y0 + 16, 16, y1 - y0 - 32, rx=1)
    n = int((x1 - x0 - 20) // 22)
    for k in range(n):
        chair(svg, x0 + 12 + k * 22, y0 - 7)
        chair(svg, x0 + 12 + k * 22, y1 + 7)
    chair(svg, x1 + 8, r.cy - 2)
    shelf(svg, r.r - 14, r.y + 24, 10, r.h - 48, pitch=10)
    shelf(svg, r.x + 40, r.b - 14, r.w - 100, 10, pitch=10)


def f_teachers(svg, r, room):
    for island in range(3):
        x0 = r.x + 42 + island * ((r.w - 60) / 3.0)
        for j in range(2):
            for i in range(3):
                x = x0 + i * 19
                y = r.cy - 30 + j * 18 + (8 if j else 0)
                box(svg, x, y, 18, 16, width=1.0)
                chair(svg, x + 9, y - 6 if j == 0 else y + 22)
    box(svg, r.x + 14, r.cy - 14, 16, 28, width=1.0)                            # head's desk
    chair(svg, r.x + 8, r.cy)
    shelf(svg, r.x + 30, r.b - 14, r.w - 60, 10, pitch=12)
    box(svg, r.r - 30, r.y + 22, 24, 14, opacity=0.5)                           # copier
    box(svg, r.x + 20, r.y + 20, 50, 8, opacity=0.4)                            # key board


def f_principal(svg, r, room):
    box(svg, r.cx - 30, r.b - 52, 60, 24, rx=1)                                 # desk
    chair(svg, r.cx, r.b - 20, 9)
    box(svg, r.x + 24, r.y + 54, 36, 12, rx=4, opacity=0.45)                   # sofas
    box(svg, r.x + 24, r.y + 94, 36, 12, rx=4, opacity=0.45)
    box(svg, r.x + 28, r.y + 72, 28, 16, opacity=0.45)                         # low table
    box(svg, r.r - 14, r.y + 70, 10, 60, opacity=0.45)                         # cabinet
    for k in range(4):                                                          # portraits
        box(svg, r.x + 3, r.y + 30 + k * 22, 4, 14, opacity=0.6)
    circle(svg, r.r - 18, r.b - 20, 7, fill=None, opacity=0.4)                 # a potted tree
    circle(svg, r.r - 18, r.b - 20, 3, fill=None, opacity=0.3)


def f_infirmary(svg, r, room):
    for k in range(3):                                                          # beds
        y = r.y + 30 + k * 44
        box(svg, r.r - 48, y, 40, 22, rx=2)
        box(svg, r.r - 15, y + 3, 6, 16, fill=None, opacity=0.45, rx=2)      # pillow
        closed = k == 1
        dash = "3 2.5"
        if closed:
            box(svg, r.r - 56, y - 6, 52, 34, fill=None, opacity=0.7, dash=dash)
        else:
            line(svg, [(r.r - 56, y + 28), (r.r - 56, y - 6), (r.r - 4, y - 6)],
                 opacity=0.5, dash=dash)
    box(svg, r.x + 66, r.y + 24, 34, 18, rx=1)                                 # desk
    chair(svg, r.x + 83, r.y + 50, 8)
    circle(svg, r.x + 60, r.y + 70, 4, fill=None, opacity=0.4)                 # stool
    shelf(svg, r.x + 4, r.y + 60, 10, 70, pitch=12)                            # cabinet
    box(svg, r.x + 70, r.b - 18, 22, 12, fill=None, opacity=0.45, rx=2)        # sink


def f_library(svg, r, room):
    shelf(svg, r.x + 4, r.y + 22, 10, r.h - 44, pitch=10)                      # wall shelves
    shelf(svg, r.x + 24, r.b - 14, r.w - 48, 10, pitch=10)
    shelf(svg, r.r - 14, r.y + 22, 10, r.h - 44, pitch=10)
    box(svg, r.x + 36, r.y + 22, 60, 14, rx=1)                                 # counter
    box(svg, r.x + 36, r.y + 36, 14, 30, rx=1)
    chair(svg, r.x + 62, r.y + 46, 7)
    for k in range(3):                                                          # reading tables
        x = r.x + 70 + k * 62
        y = r.cy + 4
        box(svg, x, y - 14, 46, 28, rx=1)
        for c in range(3):
            chair(svg, x + 8 + c * 15, y - 21)
            chair(svg, x + 8 + c * 15, y + 21)
    x = r.x + r.w * 0.47
    rows = 8
    pitch = (r.r - 30 - x) / rows
    for k in range(rows):                                                       # shelf rows
        sx = x + k * pitch
        box(svg, sx, r.y + 38, 12, r.h - 78, width=1.0)
        line(svg, [(sx + 6, r.y + 38), (sx + 6, r.b - 40)], width=0.7, opacity=0.35)
        for t in range(1, int((r.h - 78) // 12)):
            line(svg, [(sx, r.y + 38 + t * 12), (sx + 12, r.y + 38 + t * 12)],
                 width=0.5, opacity=0.25)


def f_av(svg, r, room):
    box(svg, r.x + 4, r.y + 30, 5, r.h - 60, opacity=0.7)                      # screen
    line(svg, [(r.x + 12, r.y + 30), (r.x + 12, r.b - 30)], width=0.8, opacity=0.3, dash="4 3")
    box(svg, r.x + 20, r.cy - 10, 14, 20, rx=1)                                # lectern
    x0 = r.x + 58
    for i in range(8):                                                          # rows of seats
        x = x0 + i * 30
        line(svg, [(x - 5, r.y + 20), (x - 5, r.b - 20)], width=0.6, opacity=0.22)
        for j in range(12):
            y = r.y + 26 + j * 13 + (10 if j >= 6 else 0)
            box(svg, x, y, 10, 9, width=0.9, opacity=0.42, rx=2)
    box(svg, r.r - 46, r.cy - 30, 38, 60, fill=None, opacity=0.45)              # projector booth
    box(svg, r.r - 36, r.cy - 8, 14, 16, opacity=0.55)
    line(svg, [(r.r - 36, r.cy), (r.x + 12, r.y + 34)], width=0.6, opacity=0.15)
    line(svg, [(r.r - 36, r.cy), (r.x + 12, r.b - 34)], width=0.6, opacity=0.15)


def f_music(svg, r, room):
    box(svg, r.x + 3, r.y + 40, 5, r.h - 80, opacity=0.6)                      # stave board
    # A grand piano by the front wall: keyboard, straight spine, curved bentside.
    px, py = r.x + 34, r.y + 34
    svg.add('<path d="M %.1f %.1f L %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f '
            'C %.1f %.1f %.1f %.1f %.1f %.1f L %.1f %.1f Z" fill="%s" fill-opacity="0.85" %s/>'
            % (px, py, px + 62, py, px + 76, py, px + 78, py + 14, px + 66, py + 20,
               px + 50, py + 26, px + 36, py + 24, px + 28, py + 36, px, py + 36, INK_FILL,
               ink_style(1.2, 0.55)))
    box(svg, px - 7, py + 1, 7, 34, opacity=0.5)
    for k in range(1, 8):
        line(svg, [(px - 7, py + 1 + k * 4.2), (px - 2, py + 1 + k * 4.2)], width=0.6, opacity=0.4)
    chair(svg, px - 14, py + 18, 8)
    # Chairs on curved risers facing the piano and the board.
    cx, cy = r.x + 40, r.cy
    for tier in range(6):
        radius = 96 + tier * 40
        reach = math.asin(min(0.97, (r.h / 2.0 - 14) / radius))
        if radius * math.cos(reach) + cx > r.r - 24:
            break
        a0, a1 = -reach, reach
        svg.add('<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f" fill="none" %s/>'
                % (cx + (radius - 12) * math.cos(a0), cy + (radius - 12) * math.sin(a0),
                   radius - 12, radius - 12, cx + (radius - 12) * math.cos(a1),
                   cy + (radius - 12) * math.sin(a1), ink_style(0.8, 0.28)))
        n = int(2 * reach * radius // 19)
        for k in range(n):
            a = a0 + (a1 - a0) * (k + 0.5) / n
            chair(svg, cx + radius * math.cos(a), cy + radius * math.sin(a), 7)
    for k in range(6):                                                          # portraits
        box(svg, r.x + 120 + k * 46, r.y + 3, 16, 4, opacity=0.6)
    shelf(svg, r.r - 14, r.y + 24, 10, r.h - 48, pitch=12)


def f_warehouse(svg, r, room):
    rng = random.Random(46)
    shelf(svg, r.x + 4, r.y + 22, 10, r.h - 44, pitch=14)
    shelf(svg, r.r - 14, r.y + 22, 10, r.h - 44, pitch=14)
    for k in range(11):
        w, h = rng.uniform(14, 28), rng.uniform(12, 24)
        x = r.x + 22 + rng.uniform(0, r.w - 70)
        y = r.y + 30 + rng.uniform(0, r.h - 70)
        a = rng.uniform(-12, 12)
        svg.add('<g transform="rotate(%.1f %.1f %.1f)">' % (a, x + w / 2, y + h / 2))
        box(svg, x, y, w, h, width=1.0, opacity=0.45)
        line(svg, [(x, y), (x + w, y + h)], width=0.6, opacity=0.25)
        line(svg, [(x + w, y), (x, y + h)], width=0.6, opacity=0.25)
        svg.add('</g>')
    for k in range(6):                                                          # stacked desks
        box(svg, r.cx - 20 + k * 1.5, r.b - 36 - k * 2, 30, 16, fill=None, width=0.8, opacity=0.35)


def f_instruments(svg, r, room):
    shelf(svg, r.x + 4, r.y + 22, 10, r.h - 44, pitch=16)
    shelf(svg, r.x + 22, r.b - 14, r.w - 44, 10, pitch=16)
    for dx, dy, rad in ((0.36, 0.34, 13), (0.58, 0.30, 13), (0.47, 0.55, 10), (0.72, 0.56, 8)):
        circle(svg, r.x + r.w * dx, r.y + r.h * dy, rad, opacity=0.5)            # drums, timpani
        circle(svg, r.x + r.w * dx, r.y + r.h * dy, rad * 0.55, fill=None, opacity=0.3)
    for k in range(4):                                                          # cases
        x = r.r - 22 - k * 3
        y = r.y + 26 + k * 28
        svg.add('<ellipse cx="%.1f" cy="%.1f" rx="6" ry="12" fill="%s" fill-opacity="0.85" %s/>'
                % (x, y + 12, INK_FILL, ink_style(1.0, 0.45)))
    box(svg, r.x + 22, r.y + 24, 40, 10, opacity=0.4)                           # music stands


def f_toilet(svg, r, room):
    """Cubicles along the outer wall, basins by the door, a screen wall inside it."""
    girls = room.kind == "GirlsToilet"
    n = 4 if girls else 2
    cw, depth = 34, 50
    x0 = r.x + 8 if girls else r.r - 8 - n * cw
    for k in range(n + 1):
        x = x0 + k * cw
        line(svg, [(x, r.b), (x, r.b - depth)], width=1.3, opacity=0.6)
    line(svg, [(x0, r.b - depth), (x0 + n * cw, r.b - depth)], width=1.3, opacity=0.6)
    for k in range(n):
        x = x0 + k * cw
        ellipse(svg, x + cw / 2, r.b - 16, 6, 9)                                 # pan
        ajar = girls and k == 2
        angle = 0.35 if ajar else 1.2
        hinge = (x + 4, r.b - depth)
        tip = (hinge[0] + (cw - 8) * math.cos(angle), hinge[1] + (cw - 8) * math.sin(angle))
        line(svg, [hinge, tip], width=1.0, opacity=0.55 if ajar else 0.4)
        if ajar:
            box(svg, x + 5, r.b - depth + 4, cw - 10, depth - 8, fill="#050f11",
                fill_opacity=0.55, width=0, opacity=0)
    # Basins along the side wall away from the cubicles.
    bx = r.r - 14 if girls else r.x + 4
    for k in range(3):
        box(svg, bx, r.y + 34 + k * 20, 10, 14, fill=None, opacity=0.5, rx=4)
    if not girls:
        for k in range(3):                                                      # urinals
            x = r.x + 28 + k * 20
            svg.add('<path d="M %.1f %.1f A 7 8 0 0 0 %.1f %.1f Z" fill="%s" '
                    'fill-opacity="0.85" %s/>'
                    % (x, r.b - 1, x + 14, r.b - 1, INK_FILL, ink_style(1.2, 0.6)))
    # The screen wall just inside the door.
    sx = r.x + r.w * (0.55 if girls else 0.45)
    line(svg, [(sx - 36, r.y + 30), (sx + 36, r.y + 30)], width=2.0, opacity=0.55)


def f_stairs(svg, r, room):
    """Two flights with a landing against the outer wall, a break line and the arrow."""
    landing = 46
    mid = r.cx
    y0, y1 = r.y + 14, r.b - landing
    box(svg, mid - 3, y0, 6, y1 - y0, fill=PARTITION, width=0, opacity=0, fill_opacity=0.55)
    for fx0, fx1 in ((r.x + 6, mid - 5), (mid + 5, r.r - 6)):
        n = int((y1 - y0) // 9)
        for k in range(n + 1):
            y = y0 + k * (y1 - y0) / float(n)
            line(svg, [(fx0, y), (fx1, y)], width=1.0, opacity=0.55)
        line(svg, [(fx0 + 3, y0), (fx0 + 3, y1)], width=0.7, opacity=0.3)
        line(svg, [(fx1 - 3, y0), (fx1 - 3, y1)], width=0.7, opacity=0.3)
    line(svg, [(r.x + 6, y1), (r.r - 6, y1)], width=1.3, opacity=0.6)           # landing edge
    # Break line across the right flight and the walking line up the left one.
    by = y0 + (y1 - y0) * 0.45
    line(svg, [(mid + 5, by + 12), (mid + 28, by + 4), (mid + 34, by + 12), (r.r - 6, by - 6)],
         width=1.2, opacity=0.6)
    lx = (r.x + 6 + mid - 5) / 2
    line(svg, [(lx, y0 + 6), (lx, y1 + landing / 2), (mid + 30, y1 + landing / 2),
               (mid + 30, by + 22)], width=1.0, opacity=0.55)
    line(svg, [(lx - 4, y0 + 14), (lx, y0 + 6), (lx + 4, y0 + 14)], width=1.0, opacity=0.55)
    circle(svg, mid + 30, by + 22, 2.2, fill=INK, opacity=0.5, fill_opacity=0.5)


def f_corridor(svg, r, room, grid):
    for x in grid:                                                              # beams overhead
        line(svg, [(x, r.y), (x, r.b)], width=0.8, opacity=0.22, dash="6 5")
    for x in (r.x + 380, r.x + 880):                                            # hydrant boxes
        box(svg, x, r.b - 6, 20, 5, fill="#6d3b36", opacity=0.35, fill_opacity=0.45)
    box(svg, r.r - 8, r.cy - 9, 4, 18, fill=EMERGENCY, opacity=0.0, fill_opacity=0.65)


def f_board(svg, r, room):
    box(svg, r.x + 34, r.b - 7, r.w - 68, 5, opacity=0.7)                       # notice board
    for k in range(9):
        x = r.x + 40 + k * ((r.w - 86) / 8.0)
        svg.add('<rect x="%.1f" y="%.1f" width="9" height="4" fill="#d8ebe7" fill-opacity="%.2f" '
                'transform="rotate(%d %.1f %.1f)"/>' % (x, r.b - 11, 0.18 + 0.04 * (k % 3),
                                                         (k * 37) % 16 - 8, x + 4, r.b - 9))
    box(svg, r.r - 14, r.y + 16, 10, 40, fill="#1f4f55", opacity=0.5)          # display case
    box(svg, r.x + 60, r.y + 22, 50, 10, rx=3, opacity=0.35)                    # bench


def f_entrance(svg, r, room):
    for k in range(3):                                                          # shoe lockers
        y = r.y + 22 + k * 26
        box(svg, r.x + 44, y, r.w - 88, 12, width=1.0)
        for t in range(1, int((r.w - 88) // 10)):
            line(svg, [(r.x + 44 + t * 10, y), (r.x + 44 + t * 10, y + 12)], width=0.5, opacity=0.3)
        line(svg, [(r.x + 44, y + 6), (r.r - 44, y + 6)], width=0.5, opacity=0.3)
    line(svg, [(r.x + 4, r.y + 12), (r.r - 4, r.y + 12)], width=1.0, opacity=0.5, dash="5 3")
    for k in range(int((r.w - 8) // 8)):                                        # duckboards
        line(svg, [(r.x + 6 + k * 8, r.y + 3), (r.x + 6 + k * 8, r.y + 10)], width=0.6, opacity=0.3)


def f_walkway_inside(svg, r, room):
    for y in range(int(r.y) + 20, int(r.b), 24):
        line(svg, [(r.x + 4, y), (r.r - 4, y)], width=0.6, opacity=0.22)
    box(svg, r.x + 8, r.b - 40, 8, 30, opacity=0.35)                           # umbrella stand


FURNITURE = {
    "Classroom": f_classroom, "CookRoom": f_cook, "HomeEconomicRoom": f_homeec,
    "ScienceRoom": f_science, "PcRoom": f_pc, "ArtRoom": f_art, "ClubRoom": f_club,
    "StudentCouncilRoom": f_council, "TeachersRoom": f_teachers, "PrincipalsRoom": f_principal,
    "Infirmary": f_infirmary, "Libraly": f_library, "AudioVisualRoom": f_av,
    "MusicRoom": f_music, "WareHouse": f_warehouse, "InstrumentRoom": f_instruments,
    "GirlsToilet": f_toilet, "BoysToilet": f_toilet, "Stairs": f_stairs,
    "Board": f_board, "Entrance": f_entrance, "CrossingCorridor": f_walkway_inside,
    "ScienceLabo": f_labo, "MathLabo": f_labo, "EnglishLabo": f_labo, "JapaneseLabo": f_labo,
    "ArtLabo": f_labo, "MusicLabo": f_labo,
}

# Doors on the corridor side, as fractions along the wall (the hinge at the nearer
# end); "open" makes the whole side an opening.
DOORS = {
    "Classroom": (0.13, 0.87), "CookRoom": (0.12, 0.88), "HomeEconomicRoom": (0.12, 0.88),
    "ScienceRoom": (0.12, 0.88), "PcRoom": (0.12, 0.88), "ArtRoom": (0.12, 0.88),
    "MusicRoom": (0.08, 0.92), "AudioVisualRoom": (0.1, 0.9), "Libraly": (0.08, 0.6),
    "TeachersRoom": (0.12, 0.85), "StudentCouncilRoom": (0.86,), "ClubRoom": (0.2,),
    "PrincipalsRoom": (0.78,), "Infirmary": (0.2,), "WareHouse": (0.8,),
    "InstrumentRoom": (0.2,), "ScienceLabo": (0.8,), "MathLabo": (0.8,),
    "EnglishLabo": (0.8,), "JapaneseLabo": (0.8,), "ArtLabo": (0.8,), "MusicLabo": (0.8,),
    "GirlsToilet": (0.3,), "BoysToilet": (0.7,),
    "Stairs": "open", "Board": "open", "CrossingCorridor": "open",
}

# Doors between neighbouring rooms, as (room, room, fraction along the shared wall).
INNER_DOORS = (("TeachersRoom", "PrincipalsRoom", 0.3), ("ScienceRoom", "ScienceLabo", 0.3),
               ("ArtRoom", "ArtLabo", 0.3), ("PcRoom", "JapaneseLabo", 0.7))

DOOR = 26


# ---------------------------------------------------------------------------
# The building: walls, openings, windows, columns.

def door_leaf(svg, hinge, other, inward):
    """A door leaf standing open at right angles into the room, with its swing arc."""
    hx, hy = hinge
    ox, oy = other
    if hy == oy:        # a door in a horizontal wall; inward is +1 (down) or -1 (up)
        tip = (hx, hy + inward * abs(ox - hx))
    else:
        tip = (hx + inward * abs(oy - hy), hy)
    cross = (tip[0] - hx) * (oy - hy) - (tip[1] - hy) * (ox - hx)
    sweep = 0 if cross < 0 else 1
    radius = max(abs(ox - hx), abs(oy - hy))
    svg.add('<path d="M %.1f %.1f L %.1f %.1f" fill="none" %s/>'
            % (hx, hy, tip[0], tip[1], ink_style(1.5, 0.8, WALL)))
    svg.add('<path d="M %.1f %.1f A %.1f %.1f 0 0 %d %.1f %.1f" fill="none" %s/>'
            % (tip[0], tip[1], radius, radius, sweep, ox, oy, ink_style(0.9, 0.55, WALL)))


def corridor_doors(svg, room, corridor):
    doors = DOORS.get(room.kind)
    if not doors:
        return
    r = room.rect
    if r.b <= corridor.y:
        gap_y0, gap_y1, edge, inward = r.b, corridor.y, r.b, -1
    elif r.y >= corridor.b:
        gap_y0, gap_y1, edge, inward = corridor.b, r.y, r.y, 1
    else:
        return
    if gap_y1 - gap_y0 > 16:
        return
    x0, x1 = max(r.x, corridor.x), min(r.r, corridor.r)
    fill = CORRIDOR if room.kind in ("Board", "CrossingCorridor") else FLOOR
    if doors == "open":
        inset = 0 if room.kind == "Board" else 8
        svg.rect(x0 + inset, gap_y0 - 0.5, x1 - x0 - 2 * inset, gap_y1 - gap_y0 + 1, fill)
        return
    for t in doors:
        c = min(max(r.x + t * r.w, x0 + DOOR / 2 + 6), x1 - DOOR / 2 - 6)
        a, b = c - DOOR / 2, c + DOOR / 2
        svg.rect(a, gap_y0 - 0.5, DOOR, gap_y1 - gap_y0 + 1, FLOOR)
        hinge, other = ((a, edge), (b, edge)) if t < 0.5 else ((b, edge), (a, edge))
        door_leaf(svg, hinge, other, inward)


def inner_door(svg, a, b, t):
    ra, rb = a.rect, b.rect
    if ra.r <= rb.x or rb.r <= ra.x:            # side by side: a vertical wall
        left, right = (ra, rb) if ra.r <= rb.x else (rb, ra)
        y0, y1 = max(ra.y, rb.y), min(ra.b, rb.b)
        c = y0 + t * (y1 - y0)
        svg.rect(left.r - 0.5, c - DOOR / 2, right.x - left.r + 1, DOOR, FLOOR)
        door_leaf(svg, (right.x, c - DOOR / 2), (right.x, c + DOOR / 2), 1)
    else:                                       # one above the other: a horizontal wall
        top, bottom = (ra, rb) if ra.b <= rb.y else (rb, ra)
        x0, x1 = max(ra.x, rb.x), min(ra.r, rb.r)
        c = x0 + t * (x1 - x0)
        svg.rect(c - DOOR / 2, top.b - 0.5, DOOR, bottom.y - top.b + 1, FLOOR)
        door_leaf(svg, (c - DOOR / 2, bottom.y), (c + DOOR / 2, bottom.y), 1)


def window(svg, x0, y0, x1, y1, horizontal):
    """A window cut through the outer wall: the gap, two glass lines, the jambs."""
    svg.rect(x0, y0, x1 - x0, y1 - y0, WINDOW_GAP)
    if horizontal:
        for f in (0.36, 0.64):
            y = y0 + f * (y1 - y0)
            line(svg, [(x0, y), (x1, y)], width=1.0, opacity=0.75, colour=GLASS)
        for x in (x0, x1):
            line(svg, [(x, y0), (x, y1)], width=1.2, opacity=0.8, colour=WALL)
    else:
        for f in (0.36, 0.64):
            x = x0 + f * (x1 - x0)
            line(svg, [(x, y0), (x, y1)], width=1.0, opacity=0.75, colour=GLASS)
        for y in (y0, y1):
            line(svg, [(x0, y), (x1, y)], width=1.2, opacity=0.8, colour=WALL)


def window_runs(a, b, kind):
    """Where windows go along a room's stretch [a, b] of outer wall."""
    if kind in ("GirlsToilet", "BoysToilet", "Stairs", "WareHouse",
                "InstrumentRoom"):
        c = (a + b) / 2.0
        half = min(28, (b - a) / 2.0 - 16)
        return [(c - half, c + half)]
    if kind == "Corridor":
        c = (a + b) / 2.0
        return [(c - 22, c + 22)]
    margin, pier = 16, 12
    span = b - a - 2 * margin
    n = max(1, int(round(span / 62.0)))
    length = (span - (n - 1) * pier) / n
    return [(a + margin + k * (length + pier), a + margin + k * (length + pier) + length)
            for k in range(n)]


def outer_openings(svg, rooms, shell, outer):
    """Windows all round; on the ground floor the entrance doors, the yard door of the
    infirmary and the way out to the covered walkway."""
    for room in rooms:
        r = room.rect
        if room.kind in OUTSIDE:
            continue
        if room.kind == "CrossingCorridor":
            svg.rect(r.x + 8, outer.y - 1, r.w - 16, OUTER + 2, CORRIDOR)
            continue
        sides = []
        if abs(r.y - shell.y) < 1:
            sides.append(("N", r.x, r.r))
        if abs(r.b - shell.b) < 1:
            sides.append(("S", r.x, r.r))
        if abs(r.x - shell.x) < 1:
            sides.append(("W", r.y, r.b))
        if abs(r.r - shell.r) < 1:
            sides.append(("E", r.y, r.b))
        for side, a, b in sides:
            if room.kind == "Entrance" and side == "S":
                entrance_doors(svg, r, shell, outer)
                continue
            runs = window_runs(a, b, room.kind)
            if room.kind == "Infirmary" and side == "S":
                runs = runs[1:]
                yard_door(svg, r, shell, outer)
            for w0, w1 in runs:
                if side == "N":
                    window(svg, w0, outer.y, w1, shell.y, True)
                elif side == "S":
                    window(svg, w0, shell.b, w1, outer.b, True)
                elif side == "W":
                    window(svg, outer.x, w0, shell.x, w1, False)
                else:
                    window(svg, shell.r, w0, outer.r, w1, False)


def entrance_doors(svg, r, shell, outer):
    """Two pairs of glass doors in the south wall, opening out to the front path."""
    width = (r.w - 60) / 2.0
    for k in range(2):
        x0 = r.x + 20 + k * (width + 20)
        svg.rect(x0, shell.b - 1, width, OUTER + 2, FLOOR)
        line(svg, [(x0, outer.b - 4), (x0 + width, outer.b - 4)], width=1.0, opacity=0.7,
             colour=GLASS)
        half = width / 2.0
        for hinge, other in (((x0, shell.b), (x0 + half, shell.b)),
                             ((x0 + width, shell.b), (x0 + half, shell.b))):
            door_leaf(svg, (hinge[0], outer.b), (other[0], outer.b), 1)


def yard_door(svg, r, shell, outer):
    x0 = r.x + 14
    svg.rect(x0, shell.b - 1, DOOR + 4, OUTER + 2, FLOOR)
    door_leaf(svg, (x0, shell.b), (x0 + DOOR + 4, shell.b), -1)


def columns(svg, grid, shell, outer, ground):
    """Structural columns along both long walls and at the corners, the same on every
    floor; none stands where the ground floor opens its outer wall."""
    size = 16
    cuts = {"N": [], "S": []}
    for room in ground:
        r = room.rect
        if room.kind == "CrossingCorridor":
            cuts["N"].append((r.x, r.r))
        elif room.kind == "Entrance":
            cuts["S"].append((r.x + 12, r.r - 12))
    xs = list(grid) + [(outer.x + shell.x) / 2.0, (outer.r + shell.r) / 2.0]
    for side, y in (("N", (outer.y + shell.y) / 2.0), ("S", (outer.b + shell.b) / 2.0)):
        for x in xs:
            if not any(a - size / 2 < x < b + size / 2 for a, b in cuts[side]):
                svg.rect(x - size / 2, y - size / 2, size, size, WALL)


# ---------------------------------------------------------------------------
# Outside: the yard, the statue in its bed, the covered walkway, trees.

def tree(svg, x, y, radius, opacity=0.45):
    circle(svg, x, y, radius, fill="#0f2e2c", opacity=opacity, fill_opacity=0.9, dash="2 2.5")
    circle(svg, x, y, 1.8, fill=INK, opacity=0.0, fill_opacity=opacity)


def draw_yard(svg, r):
    svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="10" fill="%s" %s/>'
            % (r.x, r.y, r.w, r.h, YARD, ink_style(1.4, 0.45)))
    tx0, ty0, tx1, ty1 = r.x + 40, r.y + 22, r.x + r.w * 0.78, r.b - 22
    for inset in (0, 12, 24):
        h = ty1 - ty0 - 2 * inset
        svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" %s/>'
                % (tx0 + inset, ty0 + inset, tx1 - tx0 - 2 * inset, h, h / 2.0,
                   ink_style(1.2 if inset == 0 else 0.8, 0.5 if inset == 0 else 0.3)))
    sx = (tx0 + tx1) / 2.0
    line(svg, [(sx, ty0), (sx, ty0 + 24)], width=1.2, opacity=0.45)
    line(svg, [(sx, ty1), (sx, ty1 - 24)], width=1.2, opacity=0.45)
    for gx in (tx0 + 88, tx1 - 88):                                             # goals
        line(svg, [(gx, r.cy - 22), (gx, r.cy + 22)], width=1.2, opacity=0.4)
    circle(svg, r.x + r.w * 0.88, r.y + 46, 3, fill=INK, opacity=0.5)          # flagpole
    box(svg, r.x + r.w * 0.83, r.b - 70, 60, 40, fill=None, opacity=0.35, rx=3)  # sandpit
    for x, y in ((r.x + 18, r.y + 18), (r.x + 18, r.b - 18), (r.r - 20, r.b - 18),
                 (r.x + r.w * 0.93, r.y + 20)):
        tree(svg, x, y, 11)


def draw_statue(svg, r):
    """A stone figure on a plinth in a round bed, set high in its plot so that the
    button's label leaves it in view."""
    cx, cy = r.cx, r.y + 44
    circle(svg, r.cx, r.cy, min(r.w, r.h) / 2 - 6, fill="#0c2523", opacity=0.45, dash="2 3")
    # The long shadow falls the wrong way, towards the building.
    svg.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="#020809" fill-opacity="0.6"/>'
            % (cx - 12, cy - 4, cx + 14, cy - 4, cx + 30, cy - 40))
    box(svg, cx - 22, cy - 22, 44, 44, width=1.5, opacity=0.7, fill="#1e4a4f")
    box(svg, cx - 14, cy - 14, 28, 28, width=1.0, opacity=0.55, fill="#245459")
    circle(svg, cx, cy - 1, 7, fill="#3a6c6e", opacity=0.7)
    circle(svg, cx, cy - 1, 3, fill=None, opacity=0.5)
    for dx in (-40, 40):
        tree(svg, r.cx + dx, r.b - 22, 8, 0.4)


def draw_front(svg, hall, outer):
    """The front path from the entrance doors down to the gate, hedged on both sides."""
    x0, x1 = hall.x + 14, hall.r - 14
    for x in (x0, x1):
        line(svg, [(x, outer.b), (x, H)], width=1.0, opacity=0.35)
    for y in range(int(outer.b) + 30, H - 40, 26):
        for x in (x0 - 9, x1 + 9):
            circle(svg, x, y, 6, fill="#0f2e2c", opacity=0.3, dash="2 2")
    for x in (x0, x1):                                                          # gate posts
        box(svg, x - 5, H - 30, 10, 10, fill=WALL, opacity=0.5, fill_opacity=0.5)
    line(svg, [(x0 + 5, H - 25), (x1 - 5, H - 25)], width=1.0, opacity=0.4, dash="3 3")
    for k in range(int((x1 - x0) // 30)):                                       # paving
        y = outer.b + 14
        line(svg, [(x0 + 10 + k * 30, y), (x0 + 22 + k * 30, y)], width=0.6, opacity=0.2)


def draw_walkway_outside(svg, r, top, faint):
    """The covered walkway from the building's north wall off the top of the sheet."""
    x0, x1 = r.x + 8, r.r - 8
    y0, y1 = 0, top
    if faint:
        box(svg, x0, y0 - 4, x1 - x0, y1 - y0 + 4, fill=None, opacity=0.35, dash="7 5")
        return
    svg.rect(x0, y0, x1 - x0, y1 - y0, CORRIDOR)
    for y in range(int(y1) - 14, int(y0), -24):
        line(svg, [(x0 + 4, y), (x1 - 4, y)], width=0.6, opacity=0.22)
    for y in range(int(y1) - 14, int(y0) - 10, -28):                           # posts
        for x in (x0 + 2, x1 - 2):
            box(svg, x - 3, y - 3, 6, 6, fill=WALL, opacity=0, fill_opacity=0.8)
    for x in (x0, x1):                                                          # roof edges
        line(svg, [(x, y0), (x, y1)], width=1.0, opacity=0.45, dash="7 5")


# ---------------------------------------------------------------------------

def paper(svg):
    svg.rect(0, 0, W, H, PAPER)
    minor = "".join("M %d 0 V %d " % (x, H) for x in range(0, W + 1, 20))
    minor += "".join("M 0 %d H %d " % (y, W) for y in range(0, H + 1, 20))
    svg.path(minor, stroke=GRID, width=0.6, opacity=0.07)
    major = "".join("M %d 0 V %d " % (x, H) for x in range(0, W + 1, 100))
    major += "".join("M 0 %d H %d " % (y, W) for y in range(0, H + 1, 100))
    svg.path(major, stroke=GRID, width=0.8, opacity=0.13)


def finish(svg, corridor):
    # The green of the emergency exit at the corridor's far end, and the night's edge.
    glow = svg.radial([(0, EMERGENCY, 0.16), (1, EMERGENCY, 0.0)], corridor.r - 10,
                      corridor.cy, 120)
    svg.rect(corridor.r - 130, corridor.cy - 120, 140, 240, glow)
    moon = svg.radial([(0, "#9fd4d2", 0.06), (1, "#9fd4d2", 0.0)], W * 0.4, H * 0.35, 700)
    svg.rect(0, 0, W, H, moon)
    edge = svg.radial([(0, "#000000", 0.0), (0.6, "#000000", 0.08), (1, "#000000", 0.5)],
                      W / 2, H / 2, W * 0.62,
                      transform="translate(0 %d) scale(1 %.4f) translate(0 %d)"
                      % (H / 2, H / float(W) * 1.25, -H / 2))
    svg.rect(0, 0, W, H, edge)


def draw_floor(floor, rooms, ground, shell, grid):
    svg = Svg(W, H)
    paper(svg)
    outer = shell.grow(OUTER)
    corridor = next(r.rect for r in rooms if r.kind == "Corridor")
    names = {r.name: r for r in rooms}

    # Outside first: on the ground floor in full, above it as faint ghosts seen below.
    faint = floor != 0
    if faint:
        svg.add('<g opacity="0.28">')
    for room in ground:
        if room.kind == "SchoolYard":
            draw_yard(svg, room.rect)
        elif room.kind == "Statue":
            draw_statue(svg, room.rect)
    draw_front(svg, next(r.rect for r in ground if r.kind == "Entrance"), outer)
    walkway = next(r.rect for r in ground if r.kind == "CrossingCorridor")
    for x in range(60, int(outer.r), 74):                                       # trees to the north
        if x + 16 < walkway.x or x - 16 > walkway.r:
            tree(svg, x, outer.y - 42, 13, 0.35)
    if faint:
        svg.add('</g>')
    for room in ground:
        if room.kind == "CrossingCorridor":
            draw_walkway_outside(svg, room.rect, outer.y, faint)

    # The shell: outer walls, partitions, then every room's floor.
    svg.rect(outer.x, outer.y, outer.w, outer.h, WALL)
    svg.rect(shell.x, shell.y, shell.w, shell.h, PARTITION)
    indoor = [r for r in rooms if r.kind not in OUTSIDE]
    for room in indoor:
        r = room.rect.clip(shell)
        colour = CORRIDOR if room.kind in ("Corridor", "Board", "CrossingCorridor") else FLOOR
        svg.rect(r.x, r.y, r.w, r.h, colour)

    # Furniture, each room clipped to itself and turned so its corridor is on top.
    for room in indoor:
        r = room.rect.clip(shell)
        cid = svg.new_id("room")
        svg.defs.append('<clipPath id="%s"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>'
                        '</clipPath>' % (cid, r.x, r.y, r.w, r.h))
        svg.add('<g clip-path="url(#%s)">' % cid)
        if room.kind == "Corridor":
            f_corridor(svg, r, room, grid)
        elif room.kind in FURNITURE:
            flip = r.b <= corridor.y
            mirror = room.name.startswith("Stairs_R")
            if flip or mirror:
                sx, tx = (-1, 2 * r.x + r.w) if mirror else (1, 0)
                sy, ty = (-1, 2 * r.y + r.h) if flip else (1, 0)
                svg.add('<g transform="translate(%.1f %.1f) scale(%d %d)">' % (tx, ty, sx, sy))
            FURNITURE[room.kind](svg, r, room)
            if flip or mirror:
                svg.add('</g>')
        svg.add('</g>')

    # Openings: doors to the corridor, doors between rooms, the board's partition.
    for room in indoor:
        corridor_doors(svg, room, corridor)
    for a, b, t in INNER_DOORS:
        if a in names and b in names:
            inner_door(svg, names[a], names[b], t)
    if "Board" in names and "Entrance" in names:
        board, hall = names["Board"].rect, names["Entrance"].rect
        for x0 in (hall.x, hall.r - 30):
            svg.rect(x0, board.b - 0.5, 30, hall.y - board.b + 1, FLOOR)
    outer_openings(svg, rooms, shell, outer)
    columns(svg, grid, shell, outer, ground)
    finish(svg, corridor)
    return svg


def structural_grid(rooms, shell):
    """The column lines: every partition of the south row on any floor, and the fixed
    partitions of the north row (stairs and toilets) that every floor shares."""
    lines = set()
    for room in rooms:
        r = room.rect
        if room.kind in OUTSIDE or room.kind == "Corridor":
            continue
        if abs(r.b - shell.b) < 1 and r.r < shell.r - 1:
            lines.add(r.r + 3)
        if room.kind in ("Stairs", "GirlsToilet", "BoysToilet") and abs(r.y - shell.y) < 1:
            lines.add(r.r + 3 if r.r < shell.r - 1 else r.x - 3)
    return sorted(lines)


def main(assets):
    rooms = read_layout(os.path.join(assets, "CSVdata", "MapLayout.csv"))
    indoor = [r.rect for r in rooms if r.kind not in OUTSIDE + ("CrossingCorridor",)]
    shell = bounding(indoor)
    ground = [r for r in rooms if r.floor == 0]
    grid = structural_grid(rooms, shell)
    out = os.path.join(assets, "Images", "Map")
    jobs = []
    for floor in range(FLOORS):
        on_floor = [r for r in rooms if r.floor == floor]
        svg = draw_floor(floor, on_floor, ground, shell, grid)
        jobs.append((svg.text(), os.path.join(out, "Floor%d.png" % floor)))
    rasterise(jobs, opaque=True)
    print("map floors: %d" % len(jobs))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
