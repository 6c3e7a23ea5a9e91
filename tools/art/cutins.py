#!/usr/bin/env python3
"""Writes the framed cut-in pictures into assets/Images/CutSprites/<name>.png.

Each is an object lying on a dark surface, lit from above, inside a thin light
frame. The names are what the story scripts put in their cut-in column."""

import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figure import line, shape, smooth  # noqa: E402
from svg import Svg, rasterise, shade  # noqa: E402

W, H = 960, 640


def framed(draw):
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, "#16191b")
    svg.rect(14, 14, W - 28, H - 28, svg.radial([(0, "#4a4238", 1), (1, "#1e1c1a", 1)],
                                                  W / 2, H * 0.42, W * 0.62))
    # Grain of the wooden surface.
    rng = random.Random(7)
    for k in range(26):
        y = 30 + k * 23 + rng.uniform(-4, 4)
        svg.path("M 14 %.0f C 300 %.0f 600 %.0f %d %.0f" % (y, y + rng.uniform(-9, 9),
                                                              y + rng.uniform(-9, 9), W - 14, y),
                 stroke="#2a2622", width=2.0, opacity=0.6)
    blur = svg.blur_filter(14)
    draw(svg, blur)
    svg.rect(14, 14, W - 28, H - 28, svg.radial([(0, "#000000", 0), (0.7, "#000000", 0.1),
                                                  (1, "#000000", 0.55)], W / 2, H / 2, W * 0.6))
    svg.add('<rect x="14" y="14" width="%d" height="%d" fill="none" stroke="#d8d2c2" '
            'stroke-width="3"/>' % (W - 28, H - 28))
    svg.add('<rect x="24" y="24" width="%d" height="%d" fill="none" stroke="#d8d2c2" '
            'stroke-width="1" opacity="0.4"/>' % (W - 48, H - 48))
    return svg


def drop_shadow(svg, blur, d, dx=14, dy=18):
    svg.add('<path d="%s" fill="#000000" opacity="0.55" transform="translate(%d %d)" %s/>'
            % (d, dx, dy, blur))


def key(svg, blur):
    g, dark = "#b8954c", "#5a4620"
    bow = ("M 170 330 a 80 80 0 1 0 160 0 a 80 80 0 1 0 -160 0 Z "
           "M 212 330 a 38 38 0 1 1 76 0 a 38 38 0 1 1 -76 0 Z")
    shaft = "M 318 312 L 760 312 L 760 348 L 318 348 Z"
    bit = ("M 690 348 L 760 348 L 760 430 L 736 430 L 736 398 L 714 398 L 714 430 "
           "L 690 430 Z")
    for d in (bow, shaft, bit):
        drop_shadow(svg, blur, d)
    svg.add('<g transform="rotate(-8 470 360)">')
    svg.add(shape(shaft, g, dark, 4) + shape(bit, g, dark, 4))
    svg.add(shape(bow, g, dark, 4, extra='fill-rule="evenodd"'))
    for x in (336, 360):
        svg.add('<rect x="%d" y="302" width="14" height="56" rx="4" fill="%s" stroke="%s" '
                'stroke-width="3"/>' % (x, shade(g, 0.9), dark))
    svg.add(line("M 380 320 L 750 320", shade(g, 1.35), 4, 0.7))
    svg.add(line("M 196 300 A 56 56 0 0 1 270 266", shade(g, 1.4), 5, 0.7))
    svg.add('</g>')
    # A paper tag tied to the bow, its writing long faded.
    svg.add(line("M 236 262 C 220 200 240 160 300 150", "#c8bca0", 3))
    tag = "M 290 110 L 400 92 L 420 196 L 310 214 Z"
    drop_shadow(svg, blur, tag, 8, 10)
    svg.add(shape(tag, "#e4dcc4", "#8a8270", 3))
    svg.add('<circle cx="310" cy="150" r="8" fill="#2a2622"/>')
    svg.add(line("M 334 136 l 56 -10 M 338 158 l 46 -8", "#b8ad92", 3, 0.7))


def memo(svg, blur):
    d = ("M 300 90 L 680 110 L 664 560 L 640 548 L 612 566 L 584 546 L 556 564 L 528 546 "
         "L 500 566 L 472 548 L 444 566 L 416 548 L 388 566 L 360 548 L 332 562 L 284 540 Z")
    drop_shadow(svg, blur, d)
    svg.add('<g transform="rotate(-3 480 330)">')
    svg.add(shape(d, "#efe8d4", "#9a927e", 3))
    for k in range(12):
        y = 150 + k * 33
        svg.add(line("M 300 %d L 676 %d" % (y + k * 0.6, y + 12 + k * 0.6), "#b8c4cc", 1.6))
    # Hurried scribbles that only look like writing; the last lines trail off.
    rng = random.Random(11)
    for k in range(9):
        y = 140 + k * 33 + (k * 0.6)
        x, pts = 320, []
        end = 650 if k < 7 else 460
        while x < end:
            pts.append("%.0f %.0f" % (x, y + rng.uniform(-8, 4)))
            x += rng.uniform(9, 16)
        svg.add('<polyline points="%s" fill="none" stroke="#2c3040" stroke-width="2.6" '
                'stroke-linejoin="round" opacity="0.85"/>' % " ".join(pts))
    svg.add(line("M 520 460 C 620 420 640 500 560 520 C 480 540 470 470 530 450",
                 "#a01c1c", 5))
    svg.add('<ellipse cx="620" cy="150" rx="26" ry="18" fill="#7a1414" opacity="0.6"/>')
    svg.add('</g>')


def newspaper(svg, blur):
    d = ("M 180 80 L 760 70 L 772 300 L 740 330 L 770 370 L 730 420 L 760 470 L 700 520 "
         "L 720 560 L 200 580 L 170 330 Z")
    drop_shadow(svg, blur, d)
    svg.add(shape(d, "#ddd6c2", "#8a8470", 3))
    svg.add('<rect x="210" y="110" width="520" height="54" fill="#3a3a3a"/>')
    svg.add('<rect x="214" y="180" width="250" height="190" fill="#9a9488"/>')
    svg.add('<path d="M 300 370 Q 300 250 340 240 Q 380 250 380 370 Z" fill="#2a2a2a"/>'
            '<circle cx="340" cy="230" r="28" fill="#2a2a2a"/>')
    for col in range(2):
        for k in range(13):
            x0 = 484 + col * 130
            y = 186 + k * 14
            svg.add(line("M %d %d L %d %d" % (x0, y, x0 + 110 - (k % 4) * 8, y), "#8a857a", 4))
    for k in range(10):
        y = 390 + k * 16
        svg.add(line("M 214 %d L %d %d" % (y, 690 - (k % 3) * 30, y), "#8a857a", 4))
    svg.add('<path d="M 540 430 C 580 470 640 450 660 520 C 600 540 560 500 540 430 Z" '
            'fill="#6a2a1a" opacity="0.45"/>')


def photo(svg, blur):
    svg.add('<g transform="rotate(4 480 320)">')
    d = "M 220 100 L 740 100 L 740 540 L 220 540 Z"
    drop_shadow(svg, blur, d)
    svg.add(shape(d, "#ece6d6", "#8a8470", 3))
    svg.add('<rect x="250" y="130" width="460" height="340" fill="#8c8470"/>')
    svg.add('<rect x="250" y="360" width="460" height="110" fill="#6e6656"/>')
    for k, x in enumerate((330, 480, 630)):
        svg.add('<path d="M %d 470 Q %d 330 %d 320 Q %d 330 %d 470 Z" fill="#2c2a28"/>'
                % (x - 62, x - 58, x, x + 58, x + 62))
        svg.add('<circle cx="%d" cy="280" r="40" fill="#d8ccb4"/>' % x)
        svg.add('<path d="M %d 262 Q %d 228 %d 262 L %d 300 Q %d 250 %d 300 Z" fill="#2a2420"/>'
                % (x - 42, x, x + 42, x + 44, x, x - 44))
    # The face in the middle is scratched away.
    rng = random.Random(5)
    for k in range(24):
        x0, y0 = 480 + rng.uniform(-44, 44), 280 + rng.uniform(-44, 44)
        svg.add(line("M %.0f %.0f L %.0f %.0f" % (x0, y0, x0 + rng.uniform(-40, 40),
                                                  y0 + rng.uniform(-40, 40)),
                     "#f2ece0" if k % 3 else "#1a1010", 3.5))
    svg.add('</g>')


def omamori(svg, blur):
    d = smooth([(400, 170), (560, 170), (590, 230), (580, 520), (380, 520), (370, 230)],
               tension=0.3)
    drop_shadow(svg, blur, d)
    svg.add(shape(d, "#9a2a2c", "#4a1012", 4))
    for k in range(6):
        y = 240 + k * 46
        svg.add(line("M 382 %d Q 480 %d 578 %d" % (y, y + 14, y), "#c8a048", 3, 0.7))
        for j in range(4):
            svg.add('<circle cx="%d" cy="%d" r="6" fill="#c8a048" opacity="0.6"/>'
                    % (410 + j * 48 + (k % 2) * 24, y + 22))
    svg.add('<rect x="430" y="290" width="100" height="170" fill="#e8dcc0" stroke="#8a7a50" '
            'stroke-width="3"/>')
    svg.add(line("M 480 170 C 440 110 420 80 470 70 C 520 62 510 120 480 170", "#d8c070", 7))
    svg.add(line("M 480 170 C 520 110 560 100 580 130", "#d8c070", 7))


def medicine(svg, blur):
    d = "M 380 200 L 560 200 L 560 540 Q 470 560 380 540 Z"
    drop_shadow(svg, blur, d)
    svg.add(shape(d, "#6a3a1c", "#2a1408", 4))
    svg.add(line("M 400 220 L 400 520", "#9a6a3a", 8, 0.5))
    svg.add('<rect x="396" y="120" width="148" height="90" rx="10" fill="#e4e2da" '
            'stroke="#7a7870" stroke-width="4"/>')
    svg.add('<rect x="392" y="300" width="156" height="150" fill="#efe9da" stroke="#9a927e" '
            'stroke-width="3"/>')
    svg.add('<rect x="410" y="320" width="60" height="60" fill="#c83a3a" opacity="0.8"/>')
    rng = random.Random(3)
    for k in range(9):
        x, y = 620 + rng.uniform(-40, 160), 430 + rng.uniform(-40, 110)
        a = rng.uniform(0, 180)
        svg.add('<g transform="translate(%.0f %.0f) rotate(%.0f)"><rect x="-22" y="-10" '
                'width="44" height="20" rx="10" fill="#f2efe6" stroke="#8a8676" '
                'stroke-width="2.5"/><line x1="0" y1="-10" x2="0" y2="10" stroke="#c8c4b8" '
                'stroke-width="2"/></g>' % (x, y, a))


CUTINS = {"key": key, "memo": memo, "newspaper": newspaper, "photo": photo,
          "omamori": omamori, "medicine": medicine}


def main(assets):
    out = os.path.join(assets, "Images", "CutSprites")
    jobs = [(framed(draw).text(), os.path.join(out, name + ".png"))
            for name, draw in CUTINS.items()]
    rasterise(jobs, opaque=True)
    print("cut-ins: %d" % len(jobs))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
