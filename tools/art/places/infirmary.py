"""The infirmary: beds behind curtain rails along the right, the teacher's desk
and a medicine cabinet on the left, a window at the end. At night the window is
the only light and the curtains stand pale in it."""

import math

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#cfc8b8", "floor2": "#c8c0ae", "wall": "#ebe8de", "ceiling": "#efece4",
    "bed_frame": "#b8bcbc", "mattress": "#f1f0ea", "sheet": "#e6ecec", "pillow": "#f6f6f2",
    "blanket": "#b9cfd0", "curtain": "#d8e4e2", "curtain2": "#cbd8d6", "rail": "#a4a7a5",
    "desk_top": "#d2c3a4", "desk_side": "#a8a096", "desk_edge": "#a8a096", "steel": "#8d9091",
    "chair": "#6f8a8c", "cabinet": "#d9d8d0", "cabinet_glass": "#c8d6d6", "bottle1": "#a67b4e",
    "bottle2": "#ece8dc", "bottle3": "#8fb0b0", "frame": "#aeb0aa", "sky": "#e1ebea",
    "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb", "patch": "#fff3d8", "screen": "#e2e0d6",
    "scale": "#a9acab",
}
NIGHT = dict(PALETTE, sky="#1c4a54", patch="#88c8c2", lamp="#b5bab4", cabinet_glass="#16292c")

LIGHT_DIR = (-0.2, -0.45, -1.0)
END = 8.0


def _bed(s, x0, x1, z0, z1):
    s.begin()
    for x in (x0 + 0.03, x1 - 0.07):
        for z in (z0 + 0.03, z1 - 0.07):
            s.box(x, 0, z, x + 0.04, 0.45, z + 0.04, "bed_frame")
    s.box(x0, 0.38, z0, x1, 0.45, z1, "bed_frame")
    s.box(x0 + 0.02, 0.45, z0 + 0.02, x1 - 0.02, 0.6, z1 - 0.02, {"top": "sheet",
                                                                "side": "mattress"})
    s.box(x0 + 0.1, 0.6, z1 - 0.5, x1 - 0.1, 0.7, z1 - 0.1, "pillow")
    s.box(x0 + 0.01, 0.6, z0 + 0.05, x1 - 0.01, 0.66, z1 - 0.65, {"top": "blanket",
                                                                "side": "blanket"})
    s.box(x0, 0.38, z1 - 0.04, x1, 0.95, z1, "bed_frame")
    s.end()


def _curtain(s, fixed, a0, a1, top, along="z", folds=9):
    """A curtain hanging in folds from a rail, running along z (at x = fixed) or along
    x (at z = fixed) from a0 to a1."""
    s.begin()
    if along == "z":
        s.box(fixed - 0.02, top, a0, fixed + 0.02, top + 0.03, a1, "rail")
    else:
        s.box(a0, top, fixed - 0.02, a1, top + 0.03, fixed + 0.02, "rail")
    for k in range(folds):
        pa, pc = a0 + (a1 - a0) * k / folds, a0 + (a1 - a0) * (k + 1) / folds
        off = 0.06 * math.sin(k * 1.7)
        if along == "z":
            pts = [(fixed + off, 0.25, pa), (fixed - off, 0.25, pc), (fixed - off, top, pc),
                   (fixed + off, top, pa)]
        else:
            pts = [(pa, 0.25, fixed + off), (pc, 0.25, fixed - off), (pc, top, fixed - off),
                   (pa, top, fixed + off)]
        props.panel(s, pts, "curtain" if k % 2 else "curtain2", layer=None)
    s.end()


def camera():
    """Where the picture is seen from (the stills draw into the same view)."""
    return Camera((-1.2, 1.5, -0.9), yaw=14.0, focal=900.0, cy=540.0)


def draw(is_night):
    cam = camera()
    window_light = (1.0, 1.8, END - 0.3)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 1.1, position=window_light, radius=4.0)],
                           fog_distance=9.0, emissive=("sky", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("sky", "patch"))
    s = Scene(cam, look)
    x0, x1, h = -2.6, 3.6, 2.9
    props.room(s, x0, x1, -1.5, END, h, floor_pattern=props.checker(), cells=0.45)
    end, left = ("z", END, -1), ("x", x0, 1)
    props.window(s, end, -1.2, 2.8, 0.9, 2.5, panes=4, rows=2)
    props.window_patch(s, end, -1.15, 2.75, 0.9, 2.5, LIGHT_DIR, "patch",
                       0.22 if is_night else 0.25, clip_x=(x0, x1))
    # Medicine cabinet and desk on the left.
    rng = props.rng_for("infirmary")
    s.begin()
    s.box(x0, 0, 3.2, x0 + 0.45, 1.9, 5.0, "cabinet")
    for k in range(3):
        y = 1.0 + k * 0.3
        z = 3.3
        while z < 4.8:
            w = rng.uniform(0.06, 0.12)
            s.box(x0 + 0.35, y, z, x0 + 0.47, y + rng.uniform(0.1, 0.22), z + w,
                  rng.choice(["bottle1", "bottle2", "bottle3"]))
            z += w + rng.uniform(0.03, 0.1)
    s.quad([(x0 + 0.48, 0.95, 3.25), (x0 + 0.48, 0.95, 4.95), (x0 + 0.48, 1.85, 4.95),
            (x0 + 0.48, 1.85, 3.25)], "cabinet_glass", (1, 0, 0), opacity=0.35)
    s.end()
    s.begin()
    s.box(x0 + 0.1, 0, 0.6, x0 + 0.8, 0.7, 2.1, {"side": "desk_side", "top": "desk_top"})
    s.box(x0 + 0.05, 0.7, 0.5, x0 + 0.85, 0.74, 2.2, {"top": "desk_top", "side": "desk_edge"})
    s.end()
    props.chair(s, x0 + 1.2, 1.3, seat="chair")
    s.begin()
    s.box(-0.6, 0, 5.6, -0.1, 0.08, 6.0, "scale")
    s.box(-0.4, 0.08, 5.9, -0.3, 1.1, 5.95, "scale")
    s.end()
    # Beds along the right wall with curtains between them; the middle bed's curtain
    # is drawn shut on the aisle side.
    for k, z in enumerate((0.6, 3.0, 5.4)):
        _bed(s, x1 - 1.0, x1 - 0.05, z, z + 1.95)
        _curtain(s, z + 2.15, x1 - 1.2, x1 - 0.02, 2.2, along="x", folds=6)
        if k == 1:
            _curtain(s, x1 - 1.25, z - 0.2, z + 2.15, 2.2)
    for z in (1.5, 5.0):
        props.lamp(s, 0.5, h, z)
    return picture(s, is_night, glow=window_light, glow_radius=800, day_light_from="right")
