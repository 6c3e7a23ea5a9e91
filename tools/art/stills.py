#!/usr/bin/env python3
"""Writes the five full-screen stills (assets/Images/Still/Still01..05.png) and the
three dead-end pictures (assets/Images/DeadEnd/DeadEnd03..05.png).

Stills are key scenes drawn into the backgrounds' own views: the figure at the
end of the corridor, hands on the classroom windows, a shadow behind the
infirmary curtain, a hand round the third stall door, and dawn over the school.
Dead ends are stark red on black."""

import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figure import line, shape, smooth  # noqa: E402
from places import classroom, corridor, infirmary, schoolyard, toilet  # noqa: E402
from scene3d import Camera  # noqa: E402
from svg import Svg, rasterise  # noqa: E402


def standing_girl(x, y, height, fill, hair="veil", rim=None):
    """A full-length girl seen from the front (veil: Ombrine's hair and bow) or from
    behind (bob: Tirel's bob and side tail), feet at (x, y)."""
    s = height / 1000.0
    parts = []
    body = smooth([(-22, 170), (-70, 230), (-80, 420), (-150, 640), (-50, 660), (-40, 960),
                   (-14, 1000), (-10, 680), (10, 680), (14, 1000), (40, 960), (50, 660),
                   (150, 640), (80, 420), (70, 230), (22, 170)], tension=0.25)
    parts.append(shape(body, fill))
    if hair == "veil":
        parts.append(shape(smooth([(0, 20), (-64, 50), (-80, 150), (-96, 330), (-120, 470),
                                   (-60, 430), (0, 380), (60, 430), (120, 470), (96, 330),
                                   (80, 150), (64, 50)], tension=0.4), fill))
        parts.append(shape("M -40 30 c -30 -40 -80 -20 -60 10 c 20 20 40 10 60 -10 Z "
                           "M -40 30 c 10 -50 60 -50 50 -10 c -10 20 -30 20 -50 10 Z", fill))
    else:
        parts.append(shape(smooth([(0, 30), (-66, 60), (-78, 150), (-70, 220), (0, 235),
                                   (70, 220), (78, 150), (66, 60)], tension=0.4), fill))
        parts.append(shape(smooth([(60, 90), (100, 120), (112, 220), (96, 300), (80, 220)],
                                  tension=0.4), fill))
        parts.append(shape("M -78 210 L 78 210 L 110 300 L -110 300 Z", "#1c2238"))
    out = '<g transform="translate(%.1f %.1f) scale(%.4f) translate(0 -1000)">%s</g>' % (
        x, y, s, "".join(parts))
    if rim:
        out = ('<g transform="translate(%.1f %.1f) scale(%.4f) translate(0 -1000)">'
               '<path d="%s" fill="none" stroke="%s" stroke-width="10" opacity="0.6"/></g>'
               % (x, y, s, body, rim)) + out
    return out


def handprint(x, y, size, angle, colour, opacity):
    fingers = "".join(
        '<g transform="rotate(%d) translate(0 -70)"><rect x="-9" y="%d" width="18" height="%d" '
        'rx="9"/></g>' % (a, -l, l) for a, l in ((-38, 40), (-14, 56), (4, 60), (22, 52)))
    return ('<g transform="translate(%.0f %.0f) rotate(%.0f) scale(%.2f)" fill="%s" '
            'opacity="%.2f"><ellipse cx="0" cy="-30" rx="40" ry="46"/>%s'
            '<g transform="rotate(-70) translate(0 -50)"><rect x="-10" y="-40" width="20" '
            'height="46" rx="10"/></g></g>' % (x, y, angle, size, colour, opacity, fingers))


def drips(svg, x, y, length, colour, width=10):
    svg.add('<path d="M %.0f %.0f L %.0f %.0f" stroke="%s" stroke-width="%d" '
            'stroke-linecap="round"/>' % (x, y, x, y + length, colour, width))
    svg.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s"/>' % (x, y + length + 4, width * 0.8,
                                                                   colour))


def still01():
    """The figure at the end of the night corridor, under the emergency light."""
    svg = corridor.draw(True)
    cam = corridor.camera()
    fx, fy = cam.project((0.1, 0.0, 16.0))
    top = cam.project((0.1, 1.55, 16.0))[1]
    svg.add(standing_girl(fx, fy, fy - top, "#020506", rim="#3dff8c"))
    return svg


def still02():
    """Hands pressed on the classroom windows from outside, two floors up."""
    svg = classroom.draw(True)
    cam = classroom.camera()
    rng = random.Random(2)
    for k in range(60):
        pane = rng.randrange(4)
        z = 0.3 + pane * 2.1 + rng.uniform(0.0, 1.6)
        p3 = (-4.48, rng.uniform(1.05, 2.5), z)
        p = cam.project(p3)
        depth = cam.to_view(p3)[2]
        svg.add(handprint(p[0], p[1], cam.focal * 0.3 / depth / 120, rng.uniform(-25, 25),
                          "#7a0c10", rng.uniform(0.5, 0.9)))
    return svg


def still03():
    """A shadow sitting up behind the drawn curtain of the middle bed."""
    svg = infirmary.draw(True)
    cam = infirmary.camera()
    base = cam.project((2.33, 0.6, 4.0))
    head = cam.project((2.33, 1.75, 4.0))
    h = base[1] - head[1]
    # Soft and faint: it is cast on the cloth from the bed behind it.
    blur = svg.blur_filter(11)
    svg.add('<g opacity="0.6" %s>' % blur)
    svg.add('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#061012"/>'
            % (head[0], head[1] + h * 0.12, h * 0.13, h * 0.15))
    svg.add('<path d="M %.0f %.0f Q %.0f %.0f %.0f %.0f L %.0f %.0f Q %.0f %.0f %.0f %.0f Z" '
            'fill="#061012"/>' % (head[0] - h * 0.1, head[1] + h * 0.25, head[0] - h * 0.35,
                                  head[1] + h * 0.35, head[0] - h * 0.4, base[1],
                                  head[0] + h * 0.4, base[1], head[0] + h * 0.35,
                                  head[1] + h * 0.35, head[0] + h * 0.1, head[1] + h * 0.25))
    svg.add('<path d="M %.0f %.0f Q %.0f %.0f %.0f %.0f" stroke="#061012" stroke-width="%.0f" '
            'fill="none" stroke-linecap="round"/>' % (head[0] + h * 0.3, head[1] + h * 0.45,
                                                      head[0] + h * 0.6, head[1] + h * 0.1,
                                                      head[0] + h * 0.5, head[1] - h * 0.2,
                                                      h * 0.07))
    svg.add('</g>')
    return svg


def still04():
    """Pale fingers curled round the edge of the third stall door."""
    cam = Camera((-1.2, 1.45, 1.4), yaw=24.0, focal=1100.0, cy=540.0)
    svg = toilet.draw(True, cam)
    for k in range(4):
        p3 = (0.56, 1.18 - k * 0.065, 3.705)
        a = cam.project(p3)
        w = cam.focal * 0.036 / cam.to_view(p3)[2]
        svg.add('<path d="M %.0f %.0f Q %.0f %.0f %.0f %.0f" stroke="#c9d2cc" stroke-width="%.0f"'
                ' fill="none" stroke-linecap="round"/>' % (a[0] + w * 1.5, a[1], a[0] - w * 0.6,
                                                           a[1] - w * 0.5, a[0] - w * 1.1,
                                                           a[1] + w * 0.6, w))
        svg.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#3a1a1c"/>'
                % (a[0] - w * 1.1, a[1] + w * 0.7, w * 0.32))
    eye = cam.project((0.9, 1.45, 3.9))
    svg.add('<circle cx="%.0f" cy="%.0f" r="6" fill="#e8f0e8" opacity="0.85"/>' % eye)
    return svg


def still05():
    """Dawn over the school; Tirel, seen from behind, in the yard."""
    svg = schoolyard.draw(False)
    w, h = svg.width, svg.height
    fill = svg.linear([(0, "#3a2a4a", 0.55), (0.45, "#e8885a", 0.35), (0.62, "#ffd0a0", 0.25),
                       (1, "#4a2a20", 0.35)], 0, 0, 0, h)
    svg.rect(0, 0, w, h, fill)
    svg.rect(0, 0, w, h, svg.radial([(0, "#fff2c8", 0.75), (0.3, "#ffb070", 0.3),
                                     (1, "#ff9060", 0)], w * 0.78, h * 0.5, w * 0.45))
    svg.add(standing_girl(w * 0.27, h * 1.12, h * 0.78, "#1a1418", hair="bob"))
    return svg


def dead_end(kind):
    svg = Svg()
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, "#050000")
    rng = random.Random(kind)
    if kind == 3:
        # Hands smeared across the dark, running down.
        for k in range(26):
            x, y = rng.uniform(100, w - 100), rng.uniform(80, h - 200)
            svg.add(handprint(x, y, rng.uniform(1.2, 2.6), rng.uniform(-40, 40), "#8a0a0c",
                              rng.uniform(0.4, 0.95)))
            if k % 2 == 0:
                drips(svg, x + rng.uniform(-30, 30), y + 10, rng.uniform(80, 300), "#6a0608",
                      int(rng.uniform(6, 12)))
        for k in range(40):
            drips(svg, rng.uniform(0, w), -10, rng.uniform(40, 260), "#7a0709",
                  int(rng.uniform(8, 18)))
    elif kind == 4:
        # One eye, wide open, filling the dark.
        cx, cy = w / 2, h / 2
        svg.rect(0, 0, w, h, svg.radial([(0, "#3a0000", 1), (1, "#050000", 1)], cx, cy, w * 0.6))
        svg.add('<path d="M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" fill="#e8d8d0"/>'
                % (cx - 700, cy, cx - 300, cy - 420, cx + 300, cy - 420, cx + 700, cy,
                   cx + 300, cy + 330, cx - 300, cy + 330, cx - 700, cy))
        for k in range(30):
            a = rng.uniform(0, 2 * math.pi)
            r0 = 260
            x0, y0 = cx + r0 * math.cos(a), cy + r0 * 0.8 * math.sin(a)
            x1, y1 = cx + 640 * math.cos(a), cy + 300 * math.sin(a)
            svg.add(line("M %.0f %.0f Q %.0f %.0f %.0f %.0f" % (
                x0, y0, (x0 + x1) / 2 + rng.uniform(-40, 40), (y0 + y1) / 2 + rng.uniform(-40, 40),
                x1, y1), "#b01818", rng.uniform(2, 5), 0.8))
        svg.add('<circle cx="%d" cy="%d" r="250" fill="#8a0a0c"/>' % (cx, cy))
        svg.add('<circle cx="%d" cy="%d" r="250" fill="none" stroke="#2a0000" '
                'stroke-width="24"/>' % (cx, cy))
        svg.add('<circle cx="%d" cy="%d" r="40" fill="#000000"/>' % (cx, cy))
        svg.add('<path d="M %d %d C %d %d %d %d %d %d" stroke="#050000" stroke-width="60" '
                'fill="none"/>' % (cx - 720, cy, cx - 300, cy - 440, cx + 300, cy - 440,
                                   cx + 720, cy))
    else:
        # The corridor, red to its end, and the girl standing there.
        vx, vy = w / 2, h * 0.47
        svg.rect(0, 0, w, h, svg.radial([(0, "#ff2a1a", 1), (0.25, "#8a0a0a", 1),
                                         (1, "#080000", 1)], vx, vy, w * 0.7))
        for k in range(18):
            t = k / 18.0
            d = 40 + t * t * 1400
            svg.add('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="none" '
                    'stroke="#000000" stroke-width="%.1f" opacity="0.55"/>'
                    % (vx - d * 0.9, vy - d * 0.5, d * 1.8, d * 1.05, 2 + t * 10))
        for corner in ((0, 0), (w, 0), (0, h), (w, h)):
            svg.add(line("M %.0f %.0f L %.0f %.0f" % (corner + (vx, vy)), "#000000", 6, 0.6))
        svg.add(standing_girl(vx, vy + 120, 260, "#000000"))
        for k in range(14):
            x = 60 + k * 140 + rng.uniform(-30, 30)
            svg.add('<g transform="translate(%.0f %d) rotate(%.0f) scale(2.6)">'
                    '<path d="M -20 120 L -14 10 L -24 -40 L -12 -42 L -6 -6 L -2 -60 L 8 -60 '
                    'L 8 -8 L 16 -52 L 26 -50 L 18 0 L 30 -30 L 38 -26 L 22 30 L 20 120 Z" '
                    'fill="#000000"/></g>' % (x, h + 40, rng.uniform(-20, 20)))
    svg.rect(0, 0, w, h, svg.radial([(0, "#000000", 0), (0.6, "#000000", 0.2),
                                     (1, "#000000", 0.85)], w / 2, h / 2, w * 0.6))
    return svg


def main(assets):
    jobs = []
    for k, draw in enumerate((still01, still02, still03, still04, still05), start=1):
        jobs.append((draw().text(), os.path.join(assets, "Images", "Still", "Still%02d.png" % k)))
    for k in (3, 4, 5):
        jobs.append((dead_end(k).text(),
                     os.path.join(assets, "Images", "DeadEnd", "DeadEnd%02d.png" % k)))
    rasterise(jobs, opaque=True)
    print("stills and dead ends: %d" % len(jobs))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
