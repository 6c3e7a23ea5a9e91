"""The science room: black-topped lab benches with sinks and stools, a glass
cabinet of bottles on the back wall, windows on the left."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#c0b6a2", "floor2": "#b8ad98", "wall": "#e5e0d2", "ceiling": "#ece8de",
    "bench_top": "#3b3d3c", "bench": "#b9ad94", "bench_door": "#c9bea6", "sink": "#9ea3a2",
    "tap": "#b6b9b8", "stool": "#8d7050", "steel": "#7d7f7e", "cabinet": "#9c8262",
    "cabinet_glass": "#c4d2d2", "bottle1": "#a67b4e", "bottle2": "#7d9a8a", "bottle3": "#ece8dc",
    "frame": "#aeb0aa", "sky": "#dfe9e8", "board": "#3c5a48", "board_frame": "#8c6a48",
    "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb", "patch": "#fff3d8", "curtain": "#3e4a4c",
    "chalk": "#e8e6dc",
}
NIGHT = dict(PALETTE, sky="#1b4852", patch="#86c6c0", lamp="#b5bab4", cabinet_glass="#1a3236")

LIGHT_DIR = (1.0, -0.55, 0.3)


def _bench(s, x, z):
    s.begin()
    s.box(x - 0.9, 0, z - 0.6, x + 0.9, 0.8, z + 0.6, {"side": "bench", "top": "bench"})
    for side in (-1, 1):
        fz = z + side * 0.6 + side * 0.005
        for k in range(3):
            a = x - 0.85 + k * 0.58
            pts = [(a, 0.1, fz), (a + 0.52, 0.1, fz), (a + 0.52, 0.7, fz), (a, 0.7, fz)]
            if side > 0:
                pts.reverse()
            s.quad(pts, "bench_door", (0, 0, side))
    s.box(x - 0.95, 0.8, z - 0.65, x + 0.95, 0.86, z + 0.65, "bench_top")
    s.box(x - 0.25, 0.861, z - 0.2, x + 0.25, 0.862, z + 0.2, "sink")
    s.box(x - 0.03, 0.86, z - 0.02, x + 0.03, 1.15, z + 0.02, "tap")
    s.box(x - 0.03, 1.1, z - 0.15, x + 0.03, 1.15, z + 0.02, "tap")
    s.end()


def _stool(s, x, z):
    s.begin()
    for dx, dz in ((-0.13, -0.13), (0.1, -0.13), (-0.13, 0.1), (0.1, 0.1)):
        s.box(x + dx, 0, z + dz, x + dx + 0.03, 0.55, z + dz + 0.03, "steel")
    s.box(x - 0.16, 0.55, z - 0.16, x + 0.16, 0.6, z + 0.16, "stool")
    s.end()


def draw(is_night):
    cam = Camera((2.8, 1.5, -1.2), yaw=-20.0, focal=930.0, cy=520.0)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 0.6, direction=LIGHT_DIR),
                                   Light(looks.MOON, 0.4, position=(-4.0, 1.8, 4.0), radius=3.0)],
                           fog_distance=10.0, emissive=("sky", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("sky", "patch"))
    s = Scene(cam, look)
    x0, x1, z1, h = -5.0, 4.5, 10.0, 3.0
    props.room(s, x0, x1, -1.5, z1, h, floor_pattern=props.checker(), cells=0.5)
    left, front = ("x", x0, 1), ("z", z1, -1)
    for k in range(4):
        a0 = 0.3 + k * 2.4
        props.window(s, left, a0, a0 + 1.9, 1.0, 2.6, panes=2, rows=2)
        props.window_patch(s, left, a0 + 0.05, a0 + 1.85, 1.0, 2.6, LIGHT_DIR, "patch",
                           0.2 if is_night else 0.25, clip_x=(x0, x1))
        props.wall_box(s, left, a0 - 0.3, a0 + 0.02, 0.9, 2.8, 0.14, "curtain")
    props.wall_rect(s, front, -3.4, 1.4, 0.9, 2.3, "board_frame")
    props.wall_rect(s, front, -3.3, 1.3, 0.97, 2.23, "board", inset=0.02)
    props.wall_rect(s, front, -2.6, -1.2, 1.6, 1.612, "chalk", inset=0.025)
    # A glass cabinet of bottles beside the board.
    rng = props.rng_for("science")
    s.begin()
    s.box(1.9, 0, z1 - 0.5, 4.3, 2.4, z1 - 0.02, "cabinet")
    for k in range(4):
        y = 0.5 + k * 0.45
        a = 2.0
        while a < 4.1:
            w = rng.uniform(0.08, 0.16)
            s.box(a, y, z1 - 0.4, a + w, y + rng.uniform(0.15, 0.35), z1 - 0.3,
                  rng.choice(["bottle1", "bottle2", "bottle3"]))
            a += w + rng.uniform(0.03, 0.12)
    s.quad([(1.95, 0.4, z1 - 0.52), (4.25, 0.4, z1 - 0.52), (4.25, 2.3, z1 - 0.52),
            (1.95, 2.3, z1 - 0.52)], "cabinet_glass", (0, 0, -1), opacity=0.35)
    s.end()
    for row in range(3):
        for col in range(2):
            x, z = -2.8 + col * 3.2, 1.6 + row * 2.6
            _stool(s, x - 0.5, z - 0.95)
            _stool(s, x + 0.5, z - 0.95)
            _bench(s, x, z)
    for z in (1.5, 4.5, 7.5):
        for x in (-2.5, 1.0):
            props.lamp(s, x, h, z)
    return picture(s, is_night, glow=(-5.0, 1.8, 4.0), glow_radius=850)
