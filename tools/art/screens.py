#!/usr/bin/env python3
"""Writes the pictures of the splash, title and chapter screens into
assets/Images/Screens/: Logo.png (the emblem, on transparent), Title.png (the key
art behind the title menu) and ChapterCard.png (the background of a chapter's
title card).

The game draws every word on these screens itself; the pictures hold no text."""

import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import looks  # noqa: E402
import props  # noqa: E402
from scene3d import Camera, Light, Scene  # noqa: E402
from svg import Svg, points, rasterise  # noqa: E402

PALE = "#dfe9e4"
GREEN = looks.EMERGENCY


# The emblem ------------------------------------------------------------------

LOGO = 640


def logo():
    """The front of the school as a grid of dark windows in a thin pale outline,
    one window lit green with someone standing in it, inside a thin circle."""
    svg = Svg(LOGO, LOGO)
    c = LOGO / 2
    ring = 292
    svg.add('<circle cx="%d" cy="%d" r="%d" fill="#000000" fill-opacity="0.35" '
            'stroke="%s" stroke-width="3"/>' % (c, c, ring, PALE))
    svg.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="1" '
            'opacity="0.35"/>' % (c, c, ring - 11, PALE))

    cols, rows = 8, 4
    x0, x1 = 146, 494
    ground = 452
    floor_h = 50
    top = ground - rows * floor_h - 14
    face = "#13221f"
    # The yard: a line across the circle that fades towards the rim.
    half = math.sqrt(ring ** 2 - (ground - c) ** 2) - 6
    fade = svg.linear([(0, PALE, 0.0), (0.22, PALE, 0.8), (0.78, PALE, 0.8), (1, PALE, 0.0)],
                      c - half, 0, c + half, 0)
    svg.add('<path d="M %.1f %d L %.1f %d" stroke="%s" stroke-width="2"/>'
            % (c - half, ground, c + half, ground, fade))
    # Clock tower on the roof, then the building itself.
    tw, th = 64, 46
    tower = [(c - tw / 2, top + 1), (c - tw / 2, top - th), (c + tw / 2, top - th),
             (c + tw / 2, top + 1)]
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5" '
            'stroke-linejoin="round"/>' % (points(tower), face, PALE))
    svg.add('<circle cx="%.1f" cy="%.1f" r="13" fill="none" stroke="%s" stroke-width="2"/>'
            % (c, top - th / 2, PALE))
    svg.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f" fill="none" stroke="%s" '
            'stroke-width="1.6" stroke-linecap="round"/>'
            % (c, top - th / 2 - 8, c, top - th / 2, c + 6, top - th / 2 + 3, PALE))
    svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" '
            'stroke-width="2.5" stroke-linejoin="round"/>'
            % (x0, top, x1 - x0, ground - top, face, PALE))
    # The parapet's edge, faint.
    svg.add('<path d="M %d %d L %d %d" stroke="%s" stroke-width="1.2" opacity="0.45"/>'
            % (x0, top + 10, x1, top + 10, PALE))
    bay = (x1 - x0) / cols
    lit = (2, 5)  # third floor from the ground, right of the middle
    glow = svg.blur_filter(9)
    for r in range(rows):
        y = ground - (r + 1) * floor_h + 12
        for k in range(cols):
            x = x0 + k * bay + 8
            w, h = bay - 16, floor_h - 22
            if r == 0 and k in (3, 4):
                continue
            if (r, k) == lit:
                svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" '
                        'opacity="0.75" %s/>' % (x - 4, y - 4, w + 8, h + 8, GREEN, glow))
                svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                        % (x, y, w, h, GREEN))
                # Someone stands in it.
                clip = svg.new_id("clip")
                svg.defs.append('<clipPath id="%s"><rect x="%.1f" y="%.1f" width="%.1f" '
                                'height="%.1f"/></clipPath>' % (clip, x, y, w, h))
                svg.add('<g clip-path="url(#%s)">%s</g>'
                        % (clip, _window_girl(x + w * 0.3, y + h + 7, 17.0)))
            else:
                svg.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#030807" '
                        'stroke="%s" stroke-width="1" stroke-opacity="0.4"/>'
                        % (x, y, w, h, PALE))
            svg.add('<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="1" '
                    'opacity="%.2f"/>' % (x + w / 2, y, x + w / 2, y + h,
                                          "#0d2a20" if (r, k) == lit else PALE,
                                          0.8 if (r, k) == lit else 0.25))
    # The entrance: a double door under a thin canopy.
    dx0, dx1 = x0 + 3 * bay + 10, x0 + 5 * bay - 10
    svg.add('<rect x="%.1f" y="%d" width="%.1f" height="%d" fill="#030807" stroke="%s" '
            'stroke-width="1.5" stroke-opacity="0.7"/>'
            % (dx0, ground - 34, dx1 - dx0, 34, PALE))
    svg.add('<path d="M %.1f %d L %.1f %d" stroke="%s" stroke-width="1" opacity="0.5"/>'
            % ((dx0 + dx1) / 2, ground - 34, (dx0 + dx1) / 2, ground, PALE))
    svg.add('<path d="M %.1f %d L %.1f %d" stroke="%s" stroke-width="2.5" '
            'stroke-linecap="round"/>' % (dx0 - 12, ground - 40, dx1 + 12, ground - 40, PALE))
    return svg


# The title key art -----------------------------------------------------------

TITLE_PALETTE = {
    "wall": "#b0ada3", "wall_side": "#97948b", "band": "#8f8d86", "roof": "#6d6e6a",
    "glass": "#0b1d23", "frame": "#6a716e", "lit": "#46f096", "spill1": "#21774f",
    "spill2": "#10382c", "door": "#0a1518", "canopy": "#8a8b85", "rail": "#2a3332",
    "tank": "#8e8f8a", "ground": "#5e574a", "ground2": "#5a534a", "line": "#8c887c",
    "fence": "#1e2625", "hill": "#06161a", "trees": "#030a0b",
}

FLOOR_H = 3.6
FLOORS = 4
BAY = 3.2
X0, BAYS = -14.4, 11
X1 = X0 + BAYS * BAY
Z0, DEPTH = 24.0, 11.0
LIT = (2, 5)         # third floor (floor index 2), where the emergency light hangs
GIRL = (2, 6)        # she stands in the corridor window beside it
DOOR = (7, 8)        # the bays of the entrance


def _window_span(f, b):
    a0 = X0 + b * BAY + 0.4
    return a0, a0 + BAY - 0.8, f * FLOOR_H + 0.8, f * FLOOR_H + 2.8


def _title_building(s):
    top = FLOORS * FLOOR_H + 0.5
    # What stands on the roof goes first, so the parapet hides its foot: the stair
    # house with the clock, a water tank on legs and the railing along the edge.
    sx = X0 + 2 * BAY
    s.box(sx, top - 0.5, Z0 + 1.5, sx + 6.0, top + 3.4, Z0 + 6.0,
          {"front": "wall", "side": "wall_side"}, layer="shell")
    props.circle_on_wall(s, ("z", Z0 + 1.5, -1), sx + 3.0, top + 1.8, 1.05, "band",
                         inset=0.02, layer="shell")
    props.circle_on_wall(s, ("z", Z0 + 1.5, -1), sx + 3.0, top + 1.8, 0.86, "glass",
                         inset=0.04, layer="shell")
    tx = X0 + 7 * BAY
    for dx in (0.2, 2.6):
        s.box(tx + dx, top - 0.5, Z0 + 3.2, tx + dx + 0.15, top + 1.0, Z0 + 3.35, "rail",
              layer="shell")
    s.box(tx, top + 1.0, Z0 + 3.0, tx + 3.0, top + 3.2, Z0 + 6.0,
          {"front": "tank", "side": "tank"}, layer="shell")
    for k in range(int((X1 - X0) / 1.2) + 1):
        x = X0 + 0.2 + k * 1.2
        s.box(x, top - 0.3, Z0 + 0.2, x + 0.05, top + 1.1, Z0 + 0.25, "rail", layer="shell")
    s.box(X0 + 0.2, top + 1.05, Z0 + 0.2, X1 - 0.2, top + 1.12, Z0 + 0.25, "rail",
          layer="shell")
    s.box(X0, 0, Z0, X1, top, Z0 + DEPTH, {"front": "wall", "side": "wall_side",
                                          "top": "roof"}, layer="shell")
    face = ("z", Z0, -1)
    # Slab edges between the floors.
    for f in range(1, FLOORS + 1):
        props.wall_rect(s, face, X0, X1, f * FLOOR_H - 0.1, f * FLOOR_H + 0.2, "band",
                        inset=0.01)
    for f in range(FLOORS):
        for b in range(BAYS):
            a0, a1, y0, y1 = _window_span(f, b)
            if f == 0 and b in DOOR:
                props.wall_rect(s, face, a0 - 0.4, a1 + 0.4, 0.0, 2.7, "door")
                continue
            glass = "glass"
            if f == LIT[0] and abs(b - LIT[1]) <= 2:
                glass = ("lit", "spill1", "spill2")[abs(b - LIT[1])]
            props.window(s, face, a0, a1, y0, y1, panes=2, glass=glass, frame="frame",
                         bar=0.12)
    s.box(X0 + DOOR[0] * BAY, 3.0, Z0 - 2.4, X0 + (DOOR[-1] + 1) * BAY, 3.25, Z0, "canopy",
          layer="decor")


def _window_girl(x, y, per_metre):
    """A long-haired girl as a black cut-out drawn in metres (y up) with her feet
    at screen (x, y), to be clipped by the window she stands in: hair falling
    straight past her shoulders, arms hanging, the head tipped a little aside."""
    body = ("M -0.05 1.52 C -0.14 1.51 -0.2 1.49 -0.22 1.42 L -0.245 1.1 L -0.25 0.82 "
            "L -0.21 0.8 L -0.2 1.08 L -0.17 1.22 L -0.16 0.95 L -0.22 0.5 L -0.08 0.5 "
            "L -0.07 0.0 L 0.07 0.0 L 0.08 0.5 L 0.22 0.5 L 0.16 0.95 L 0.17 1.22 "
            "L 0.2 1.08 L 0.21 0.8 L 0.25 0.82 L 0.245 1.1 L 0.22 1.42 "
            "C 0.2 1.49 0.14 1.51 0.05 1.52 L 0.04 1.6 L -0.04 1.6 Z")
    hair = ("M 0 1.83 C -0.1 1.83 -0.125 1.75 -0.125 1.66 C -0.13 1.5 -0.15 1.3 -0.165 1.08 "
            "L -0.14 1.12 L -0.125 1.04 L -0.1 1.12 L -0.07 1.3 L -0.075 1.45 "
            "C -0.02 1.5 0.02 1.5 0.075 1.45 L 0.07 1.3 L 0.1 1.12 L 0.125 1.04 "
            "L 0.14 1.12 L 0.165 1.08 C 0.15 1.3 0.13 1.5 0.125 1.66 "
            "C 0.125 1.75 0.1 1.83 0 1.83 Z")
    face = '<ellipse cx="0" cy="1.68" rx="0.092" ry="0.115"/>'
    return ('<g transform="translate(%.1f %.1f) scale(%.3f %.3f)">'
            '<path d="%s" fill="#04140e"/>'
            '<g transform="rotate(-9 0 1.55)" fill="#000000">%s<path d="%s"/></g></g>'
            % (x, y, per_metre, -per_metre, body, face, hair))


def _project_all(cam, pts):
    return [cam.project(p) for p in pts]


def title():
    """The school at night from the yard: one green emergency light on the third
    floor, a girl's silhouette in the window beside it; the left side stays dark."""
    cam = Camera((1.0, 1.2, -4.0), yaw=-21.0, focal=1080.0, cx=960.0, cy=820.0)
    a0, a1, y0, y1 = _window_span(*LIT)
    light_pos = ((a0 + a1) / 2, (y0 + y1) / 2, Z0 - 0.8)
    look = looks.night(TITLE_PALETTE,
                       [Light("#7dffb8", 1.2, position=light_pos, radius=2.2)],
                       fog_distance=30.0,
                       emissive=("lit", "glass", "spill1", "spill2", "door"),
                       ambient="#22403f")
    s = Scene(cam, look)
    s.grid((-90, 0, -24), (160, 0, 0), (0, 0, 50), 32, 25, "ground", (0, 1, 0),
           pattern=props.checker(("ground", "ground2")))
    for k in range(2):
        z = 8.0 + k * 7.0
        s.quad([(-60, 0.01, z), (60, 0.01, z), (60, 0.01, z + 0.12), (-60, 0.01, z + 0.12)],
               "line", (0, 1, 0), layer="decor")
    # Far hills and a line of trees and roofs along the horizon.
    rng = random.Random(5)
    hills = [(-260.0, 0.0)]
    x = -260.0
    while x < 120.0:
        x += rng.uniform(3.0, 7.0)
        base = 9.0 + 6.0 * math.sin(x / 37.0) + 3.0 * math.sin(x / 13.0)
        hills.append((x, max(1.5, base + rng.uniform(-1.5, 1.5))))
    hills.append((120.0, 0.0))
    s.quad([(x, y, 140) for x, y in hills], "hill", (0, 0, -1), layer="shell")
    trees = [(-180.0, 0.0)]
    x = -180.0
    while x < 60.0:
        x += rng.uniform(1.0, 2.6)
        trees.append((x, rng.uniform(2.0, 4.2) if rng.random() < 0.8 else rng.uniform(0.8, 1.6)))
    trees.append((60.0, 0.0))
    s.quad([(x, y, 70) for x, y in trees], "trees", (0, 0, -1), layer="shell")
    _title_building(s)
    s.begin()
    for k in range(70):
        x = -90 + k * 2.0
        s.box(x, 0, 21.0, x + 0.06, 1.4, 21.06, "fence")
    s.box(-90, 1.32, 21.0, 50, 1.4, 21.06, "fence")
    s.box(-90, 0.6, 21.0, 50, 0.66, 21.06, "fence")
    s.end()

    svg = Svg()
    w, h = svg.width, svg.height
    sky = svg.linear([(0, "#010305", 1), (0.6, "#051317", 1), (1, "#0b272b", 1)],
                     0, 0, 0, cam.cy)
    svg.rect(0, 0, w, h, sky)
    s.render(svg)

    # The girl in the window beside the light, dark against the green the light
    # throws along the corridor.
    g0, g1, gy0, gy1 = _window_span(*GIRL)
    glass = _project_all(cam, [(g0, gy0, Z0 - 0.01), (g1, gy0, Z0 - 0.01),
                               (g1, gy1, Z0 - 0.01), (g0, gy1, Z0 - 0.01)])
    clip = svg.new_id("clip")
    svg.defs.append('<clipPath id="%s"><polygon points="%s"/></clipPath>'
                    % (clip, points(glass)))
    # A little taller than a girl should be, standing just behind the glass.
    gx = g0 + (g1 - g0) * 0.26
    feet = cam.project((gx, GIRL[0] * FLOOR_H, Z0 + 0.25))
    head = cam.project((gx, GIRL[0] * FLOOR_H + 1.0, Z0 + 0.25))
    svg.add('<g clip-path="url(#%s)">%s</g>'
            % (clip, _window_girl(feet[0], feet[1], feet[1] - head[1])))
    # The bars of her window stand in front of her.
    frame = s.colour("frame", (g0, gy0, Z0), (0, 0, -1))
    for a in (g0, (g0 + g1) / 2, g1):
        svg.poly(_project_all(cam, [(a - 0.06, gy0, Z0 - 0.03), (a + 0.06, gy0, Z0 - 0.03),
                                    (a + 0.06, gy1, Z0 - 0.03), (a - 0.06, gy1, Z0 - 0.03)]),
                 frame)
    for y in (gy0, gy1):
        svg.poly(_project_all(cam, [(g0, y - 0.06, Z0 - 0.03), (g1, y - 0.06, Z0 - 0.03),
                                    (g1, y + 0.06, Z0 - 0.03), (g0, y + 0.06, Z0 - 0.03)]),
                 frame)

    # The emergency light itself, hung from the corridor ceiling behind the glass,
    # and its bloom.
    mid, sy = (a0 + a1) / 2 + 0.3, LIT[0] * FLOOR_H + 2.45
    sign = _project_all(cam, [(mid - 0.32, sy - 0.13, Z0 + 1.0), (mid + 0.32, sy - 0.13, Z0 + 1.0),
                              (mid + 0.32, sy + 0.13, Z0 + 1.0), (mid - 0.32, sy + 0.13, Z0 + 1.0)])
    svg.poly(sign, "#9dffc4", 0.8, extra=svg.blur_filter(6))
    svg.poly(sign, "#e4fff0")
    lit = cam.project((mid, sy, Z0 + 1.0))
    svg.rect(0, 0, w, h, svg.radial([(0, "#c8ffe0", 0.35), (0.05, GREEN, 0.2),
                                     (0.3, GREEN, 0.05), (1, GREEN, 0.0)],
                                    lit[0], lit[1], 620))
    # The left 40% sinks into darkness for the menu and the title.
    svg.rect(0, 0, w, h, svg.linear([(0, "#000203", 0.7), (0.3, "#000203", 0.5),
                                     (0.48, "#000203", 0.0)], 0, 0, w, 0))
    svg.rect(0, 0, w, h, svg.radial([(0, "#000000", 0.0), (0.6, "#000000", 0.15),
                                     (1, "#000000", 0.7)], w * 0.6, h * 0.45, w * 0.62,
                                    transform="translate(0 %d) scale(1 %.4f) translate(0 %d)"
                                    % (h * 0.45, h / w * 1.5, -h * 0.45)))
    return svg


# The chapter card ------------------------------------------------------------

def chapter_card():
    """Near-black blue-green with the grain of old film, a thin pale double frame
    and a vignette; the middle is left empty for the chapter's name."""
    svg = Svg()
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, svg.radial([(0, "#0a191b", 1), (0.7, "#050e10", 1),
                                     (1, "#020607", 1)], w / 2, h / 2, w * 0.6))
    # Slow mottling as on an old print, and a finer tooth like paper, both soft:
    # per-pixel noise would bloat the picture for nothing the eye can see.
    for freq, octaves, seed, alpha in (("0.0022 0.0034", 3, 7, 0.16), ("0.022", 2, 3, 0.05)):
        fid = svg.new_id("grain")
        svg.defs.append(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%" '
            'filterUnits="userSpaceOnUse">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="%d" seed="%d"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.55  0 0 0 0 0.78  0 0 0 0 0.74  '
            '0 0 0 1.6 -0.7"/></filter>' % (fid, freq, octaves, seed))
        svg.add('<rect x="0" y="0" width="%d" height="%d" filter="url(#%s)" opacity="%.2f"/>'
                % (w, h, fid, alpha))
    rng = random.Random(31)
    # Scratches running down the film.
    for k in range(16):
        x = rng.uniform(40, w - 40)
        y0 = rng.uniform(-100, h * 0.6)
        y1 = y0 + rng.uniform(160, h)
        bend = rng.uniform(-6, 6)
        svg.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (x, y0, x + bend, (y0 + y1) / 2,
                                                        x + rng.uniform(-3, 3), y1),
                 stroke=PALE, width=rng.uniform(0.8, 1.6), opacity=rng.uniform(0.03, 0.08))
    # Dust and hairs.
    for k in range(70):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        if rng.random() < 0.3:
            d = "M %.1f %.1f q %.1f %.1f %.1f %.1f" % (
                x, y, rng.uniform(-14, 14), rng.uniform(-14, 14), rng.uniform(-26, 26),
                rng.uniform(-26, 26))
            svg.path(d, stroke=PALE, width=1.0, opacity=rng.uniform(0.05, 0.12))
        else:
            svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>'
                    % (x, y, rng.uniform(0.8, 2.2), PALE if rng.random() < 0.6 else "#000000",
                       rng.uniform(0.06, 0.16)))
    # Vignette.
    svg.rect(0, 0, w, h, svg.radial([(0, "#000000", 0.0), (0.55, "#000000", 0.1),
                                     (1, "#000000", 0.8)], w / 2, h / 2, w * 0.58,
                                    transform="translate(0 %d) scale(1 %.4f) translate(0 %d)"
                                    % (h / 2, h / w * 1.3, -h / 2)))
    # The double frame, with a small diamond at each inner corner.
    outer, inner = 56, 70
    svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="%s" '
            'stroke-width="2" opacity="0.55"/>' % (outer, outer, w - 2 * outer, h - 2 * outer,
                                                    PALE))
    svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="%s" '
            'stroke-width="1" opacity="0.35"/>' % (inner, inner, w - 2 * inner, h - 2 * inner,
                                                    PALE))
    for x, y in ((inner, inner), (w - inner, inner), (inner, h - inner), (w - inner, h - inner)):
        svg.add('<rect x="%.1f" y="%.1f" width="9" height="9" fill="%s" opacity="0.5" '
                'transform="rotate(45 %d %d)"/>' % (x - 4.5, y - 4.5, PALE, x, y))
    return svg


def main(assets):
    out = os.path.join(assets, "Images", "Screens")
    rasterise([(logo().text(), os.path.join(out, "Logo.png"))], opaque=False)
    rasterise([(title().text(), os.path.join(out, "Title.png")),
               (chapter_card().text(), os.path.join(out, "ChapterCard.png"))], opaque=True)
    print("screens: 3")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
