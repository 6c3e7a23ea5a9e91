"""The entrance hall: rows of shoe lockers on duckboards and the glass doors to the
yard. At night the doors let in a cold light and the exit sign glows above them."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#bdb4a2", "floor2": "#b5ab98", "wall": "#e4ddcc", "ceiling": "#ebe7dd",
    "locker": "#7f8783", "locker_door": "#c4c9c4", "locker_dark": "#6b716e",
    "slat": "#b58c5c", "slat_gap": "#6f5a40", "frame": "#8f9290", "sky": "#e6eee9",
    "outside": "#d9dcc8", "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb", "exit": "#7fbf98",
    "exit_mark": "#eef4ee", "umbrella": "#6e7f8a", "stand": "#8a8e8c", "mat": "#5d6a70",
    "patch": "#fff3d8", "board": "#b08d64", "paper": "#efeadc",
}
NIGHT = dict(PALETTE, sky="#1a4a52", outside="#12343a", exit="#3dff8c", exit_mark="#e8fff0",
             patch="#80c0bb", lamp="#b5bab4")

LIGHT_DIR = (-0.15, -0.45, -1.0)
DOORS_Z = 12.0


def _locker_row(s, x0, x1, z0, z1, facing):
    """A double-sided bank of shoe lockers; facing is the side the camera sees (-1 or 1)."""
    s.begin()
    s.box(x0, 0.08, z0, x1, 1.85, z1, "locker")
    face_x = x0 - 0.005 if facing < 0 else x1 + 0.005
    normal = (facing, 0, 0)
    cols, rows = int((z1 - z0) / 0.3), 6
    for i in range(cols):
        for j in range(rows):
            za, zb = z0 + i * (z1 - z0) / cols + 0.015, z0 + (i + 1) * (z1 - z0) / cols - 0.015
            ya, yb = 0.15 + j * 0.27, 0.15 + j * 0.27 + 0.25
            s.quad([(face_x, ya, za), (face_x, ya, zb), (face_x, yb, zb), (face_x, yb, za)],
                   "locker_door", normal)
            s.quad([(face_x, ya + 0.2, za + 0.04), (face_x, ya + 0.2, zb - 0.04),
                    (face_x, ya + 0.22, zb - 0.04), (face_x, ya + 0.22, za + 0.04)],
                   "locker_dark", normal)
    s.end()


def draw(is_night):
    cam = Camera((0.3, 1.5, -0.8), yaw=-4.0, focal=950.0, cy=540.0)
    door_light = (0.0, 1.8, DOORS_Z - 0.3)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 0.9, position=door_light, radius=4.5)],
                           fog_distance=10.0, emissive=("sky", "outside", "exit", "exit_mark",
                                                        "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("sky", "outside", "patch",
                                                                     "exit", "exit_mark"))
    s = Scene(cam, look)
    x0, x1, h = -4.0, 4.0, 3.2
    props.room(s, x0, x1, -1.5, DOORS_Z, h, floor_pattern=props.checker(), cells=0.6)
    end = ("z", DOORS_Z, -1)
    # Glass doors across the far wall, the yard beyond them.
    props.wall_rect(s, end, -3.4, 3.4, 0.0, 2.6, "frame")
    props.wall_rect(s, end, -3.3, 3.3, 0.05, 1.05, "outside", inset=0.015)
    props.wall_rect(s, end, -3.3, 3.3, 1.05, 2.5, "sky", inset=0.015)
    for k in range(7):
        a = -3.3 + k * 1.1
        props.wall_rect(s, end, a - 0.04, a + 0.04, 0.0, 2.6, "frame", inset=0.03)
    props.wall_rect(s, end, -3.4, 3.4, 1.0, 1.08, "frame", inset=0.03)
    props.window_patch(s, end, -3.3, 3.3, 0.05, 2.5, LIGHT_DIR, "patch",
                       0.2 if is_night else 0.25, clip_x=(x0, x1))
    props.wall_box(s, end, -0.5, 0.5, 2.75, 3.05, 0.08, "exit")
    props.wall_rect(s, end, -0.44, -0.16, 2.79, 3.01, "exit_mark", inset=0.09)
    props.wall_rect(s, ("x", x1, -1), 3.0, 4.4, 1.1, 1.9, "board")
    for a, y in ((3.1, 1.4), (3.6, 1.2), (3.9, 1.5)):
        props.wall_rect(s, ("x", x1, -1), a, a + 0.35, y, y + 0.33, "paper", inset=0.02)
    # Duckboards along the lockers, then the lockers themselves.
    for zb in (2.0, 6.0):
        for k in range(16):
            x = -3.6 + k * 0.2
            s.box(x, 0, zb, x + 0.16, 0.06, zb + 3.6, {"top": "slat", "side": "slat_gap"},
                  layer="decor")
    for z in (2.0, 6.0):
        _locker_row(s, -3.95, -3.55, z, z + 3.6, 1)
        _locker_row(s, -2.2, -1.6, z, z + 3.6, -1)
        _locker_row(s, -1.6, -1.0, z, z + 3.6, 1)
    _locker_row(s, 2.6, 3.2, 5.0, 9.5, -1)
    s.begin()
    s.box(1.6, 0, 3.2, 2.1, 0.55, 3.6, "stand")
    for k in range(3):
        x = 1.7 + k * 0.15
        s.box(x, 0.3, 3.3, x + 0.05, 0.95, 3.35, "umbrella")
    s.end()
    s.box(-0.8, 0.0, 10.2, 0.8, 0.012, 11.4, "mat", layer="decor")
    for z in (1.0, 4.5, 8.0):
        props.lamp(s, 0.0, h, z)
    return picture(s, is_night, glow=door_light, glow_colour=looks.MOON, glow_radius=900,
                   day_light_from="right")
