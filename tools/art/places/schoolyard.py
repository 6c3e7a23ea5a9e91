"""The school yard in front of the four-storey building. At night one window of
the building is lit, and nothing else."""

import math

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "ground": "#d8c6a2", "ground2": "#d2bf9a", "building": "#e6e0d2", "building_side": "#d4cdbd",
    "glass": "#c8d8da", "frame": "#a9aba6", "roof": "#9c9c96", "lit": "#ffe9b0",
    "trunk": "#6e5a48", "leaves": "#8fa27a", "leaves2": "#7e9469", "fence": "#8d928f",
    "clock": "#f4f1e6", "clock_rim": "#6c6a64", "line": "#efe8d8", "goal": "#d8d8d2",
    "hill": "#b8c2b0", "door": "#9aa7a8",
}
NIGHT = dict(PALETTE, glass="#0d262c", lit="#d8ffe0", hill="#0b1d22", leaves="#1d3a36",
             leaves2="#17302d")

SUN = (0.6, -0.8, 0.5)
LIT_WINDOW = (3, 11)


def _building(s, x0, x1, z0, depth):
    floors, bays = 4, 16
    top = floors * 3.6 + 0.6
    s.box(x0, 0, z0, x1, top, z0 + depth, {"front": "building", "side": "building_side",
                                          "top": "roof"}, layer="shell")
    s.box(-2.0, top, z0 + 2.0, 2.0, top + 2.6, z0 + 5.0, {"front": "building",
                                                        "side": "building_side",
                                                        "top": "roof"}, layer="decor")
    props.circle_on_wall(s, ("z", z0 + 2.0, -1), 0.0, top + 1.3, 0.9, "clock_rim", inset=0.02)
    props.circle_on_wall(s, ("z", z0 + 2.0, -1), 0.0, top + 1.3, 0.75, "clock", inset=0.04)
    face = ("z", z0, -1)
    bay = (x1 - x0) / bays
    for f in range(floors):
        y0 = 0.9 + f * 3.6
        for b in range(bays):
            a0 = x0 + b * bay + 0.35
            if f == 0 and b in (7, 8):
                props.wall_rect(s, face, a0 - 0.1, a0 + bay - 0.6, 0.0, 2.6, "door")
                continue
            glass = "lit" if (f, b) == LIT_WINDOW else "glass"
            props.window(s, face, a0, a0 + bay - 0.7, y0, y0 + 1.8, panes=2, glass=glass,
                         bar=0.12)


def _tree(s, x, z, rng, height=5.5):
    s.begin()
    s.box(x - 0.18, 0, z - 0.18, x + 0.18, height * 0.55, z + 0.18, "trunk")
    for k in range(5):
        cx = x + rng.uniform(-1.2, 1.2)
        cy = height * 0.6 + rng.uniform(0, height * 0.45)
        r = rng.uniform(1.1, 1.8)
        pts = [(cx + r * math.cos(t * math.pi / 9), cy + r * 0.8 * math.sin(t * math.pi / 9),
                z - 0.3 - k * 0.01) for t in range(18)]
        s.quad(pts, "leaves" if k % 2 else "leaves2", (0, 0, -1))
    s.end()


def draw(is_night):
    cam = Camera((-4.0, 1.6, 6.0), yaw=8.0, focal=1000.0, cy=700.0)
    lit = (-20 + LIT_WINDOW[1] * 2.5 + 1.0, 0.9 + LIT_WINDOW[0] * 3.6 + 0.9, 40.0)
    if is_night:
        look = looks.night(NIGHT, [Light("#bfffe0", 0.9, position=(lit[0], lit[1], lit[2] - 2),
                                         radius=6.0),
                                   Light(looks.MOON, 0.25, direction=SUN)],
                           fog_distance=30.0, emissive=("lit", "glass"))
        sky = ("#02080b", "#0d2b31")
    else:
        look = looks.day(PALETTE, sun_direction=SUN, fog_distance=90.0, emissive=("glass",))
        sky = ("#c9dde0", "#f1ece0")
    s = Scene(cam, look)
    s.grid((-60, 0, -10), (120, 0, 0), (0, 0, 50), 24, 40, "ground", (0, 1, 0),
           pattern=props.checker(("ground", "ground2")))
    for k in range(7):
        x = -60 + k * 20
        s.quad([(x, 0, 70), (x + 24, 0, 70), (x + 16, 6 + (k % 3) * 2, 70), (x + 6, 5, 70)],
               "hill", (0, 0, -1), layer="shell")
    _building(s, -20.0, 20.0, 40.0, 12.0)
    # Track lines and a goal on the yard.
    for k in range(3):
        z = 8.0 + k * 9.0
        s.quad([(-30, 0.01, z), (30, 0.01, z), (30, 0.01, z + 0.12), (-30, 0.01, z + 0.12)],
               "line", (0, 1, 0), layer="decor")
    s.begin()
    for x in (14.0, 21.0):
        s.box(x, 0, 20.0, x + 0.1, 2.4, 20.1, "goal")
    s.box(14.0, 2.3, 20.0, 21.1, 2.4, 20.1, "goal")
    s.end()
    rng = props.rng_for("schoolyard")
    for x, z in ((-18.0, 30.0), (-10.0, 34.0), (9.0, 33.0), (26.0, 28.0)):
        _tree(s, x, z, rng)
    s.begin()
    for k in range(40):
        x = -40 + k * 2.0
        s.box(x, 0, 36.0, x + 0.05, 1.2, 36.05, "fence")
    s.box(-40, 1.1, 36.0, 40, 1.16, 36.05, "fence")
    s.box(-40, 0.5, 36.0, 40, 0.55, 36.05, "fence")
    s.end()
    return picture(s, is_night, glow=lit if is_night else None, glow_colour="#c8ffe0",
                   glow_radius=380, sky=sky, day_light_from="right")
