"""The girls' toilet on the third floor: a row of stalls on the right, the third
door ajar; sinks and mirrors on the left; a frosted window at the end."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#c7cfcc", "floor2": "#b7c0bd", "wall": "#e8e6dc", "tile": "#d9e2df",
    "tile2": "#cfd9d6", "ceiling": "#eceae2", "stall": "#d7a9a0", "stall_edge": "#b98a82",
    "door": "#e0b5ab", "handle": "#8d8f8e", "sink": "#f0efe8", "pipe": "#a4a7a5",
    "mirror": "#c9d6d8", "mirror_frame": "#a6a9a6", "frost": "#e3ecea", "sky": "#e3ecea", "frame": "#aeb0aa",
    "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb", "dark": "#4a4440", "patch": "#fff3d8",
}
NIGHT = dict(PALETTE, frost="#1f5058", sky="#1f5058", mirror="#0b2024", lamp="#b5bab4", dark="#000000",
             patch="#7fbcb8")

LIGHT_DIR = (-0.1, -0.5, -1.0)
END = 8.5


def camera():
    """Where the picture is seen from (the stills draw into the same view)."""
    return Camera((-0.3, 1.5, -0.5), yaw=3.0, focal=950.0, cy=540.0)


def draw(is_night, cam=None):
    cam = cam or camera()
    window_light = (0.0, 2.2, END - 0.4)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 1.0, position=window_light, radius=3.5)],
                           fog_distance=8.0, emissive=("frost", "sky", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("frost", "sky", "patch"))
    s = Scene(cam, look)
    x0, x1, h = -1.9, 2.4, 2.8
    tiles = props.checker(("tile", "tile2"))
    props.room(s, x0, x1, -1.0, END, h, floor_pattern=props.checker(), cells=0.3)
    s.grid((x0, 0, END), (0, 0, -(END + 1.0)), (0, 1.3, 0), 32, 5, "tile", (1, 0, 0),
           layer="decor", pattern=tiles)
    s.grid((x0, 0, END - 0.01), (x1 - x0, 0, 0), (0, 1.3, 0), 16, 5, "tile", (0, 0, -1),
           layer="decor", pattern=tiles)
    end = ("z", END, -1)
    props.window(s, end, -0.7, 0.7, 1.7, 2.5, panes=2)
    props.wall_rect(s, end, -0.66, 0.66, 1.74, 2.46, "frost", inset=0.02)
    props.window_patch(s, end, -0.66, 0.66, 1.74, 2.46, LIGHT_DIR, "patch",
                       0.22 if is_night else 0.2, clip_x=(x0, x1))
    # Sinks and mirrors along the left wall.
    left = ("x", x0, 1)
    for k in range(3):
        a = 1.0 + k * 1.3
        props.wall_rect(s, left, a, a + 0.9, 1.1, 1.9, "mirror_frame", inset=0.015)
        props.wall_rect(s, left, a + 0.04, a + 0.86, 1.14, 1.86, "mirror", inset=0.025)
        props.wall_box(s, left, a + 0.05, a + 0.85, 0.72, 0.85, 0.5, "sink")
        props.wall_box(s, left, a + 0.4, a + 0.5, 0.2, 0.72, 0.12, "pipe")
        props.wall_box(s, left, a + 0.42, a + 0.48, 0.9, 1.0, 0.14, "pipe")
    # Stalls on the right: partitions, doors, the third door ajar on darkness.
    sx = 1.1
    for k in range(5):
        z0 = 0.8 + k * 1.3
        s.begin()
        s.box(sx, 0.12, z0, x1, 2.1, z0 + 0.04, {"side": "stall_edge", "front": "stall",
                                                 "back": "stall"})
        s.end()
        if k == 2:
            s.quad([(sx + 0.02, 0.12, z0 + 0.04), (sx + 0.02, 0.12, z0 + 1.26),
                    (sx + 0.02, 2.1, z0 + 1.26), (sx + 0.02, 2.1, z0 + 0.04)], "dark", (-1, 0, 0),
                   layer="decor")
            s.begin()
            props.panel(s, [(sx, 0.12, z0 + 0.05), (sx - 0.55, 0.12, z0 + 0.3),
                            (sx - 0.55, 2.05, z0 + 0.3), (sx, 2.05, z0 + 0.05)], "door")
            s.end()
        elif k < 5:
            s.begin()
            s.box(sx - 0.03, 0.12, z0 + 0.05, sx, 2.05, z0 + 1.25, {"side": "door",
                                                                  "front": "stall_edge"})
            s.box(sx - 0.06, 1.0, z0 + 1.1, sx - 0.03, 1.12, z0 + 1.16, "handle")
            s.end()
    s.begin()
    s.box(sx - 0.02, 2.1, 0.8, x1, 2.16, 0.8 + 5 * 1.3, "stall_edge")
    s.end()
    for z in (1.5, 5.0):
        props.lamp(s, -0.3, h, z, length_x=0.9)
    return picture(s, is_night, glow=window_light, glow_radius=650, day_light_from="right")
