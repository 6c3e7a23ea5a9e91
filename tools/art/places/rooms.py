"""Two small rooms: the research room (shelves of files and specimen jars, a cluttered
desk, a window with blinds) and the newspaper club room (a long table, stacks of
paper, a pinboard, a window at the back)."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

SHARED = {
    "floor": "#bfae92", "floor2": "#b7a688", "wall": "#e3dccb", "ceiling": "#ebe7dc",
    "shelf": "#8a7a66", "book1": "#6f7f8c", "book2": "#a89a72", "book3": "#7d5e4c",
    "book4": "#c9c2ae", "book5": "#5d6d62", "frame": "#aeb0aa", "sky": "#dfe9e8",
    "blind": "#e2ded0", "desk_top": "#c6ab80", "desk_side": "#8d7556", "desk_edge": "#8d7556",
    "steel": "#7d7f7e", "chair": "#7c6a58", "paper": "#efeadc", "paper2": "#e3dcc8",
    "jar": "#b6c7b0", "jar2": "#c7bf98", "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb",
    "patch": "#fff3d8", "board": "#b08d64", "pin": "#b0473c", "box": "#b59d76",
    "table": "#c6ab80", "machine": "#cfcdc4", "machine_dark": "#6e706c",
}
NIGHT = dict(SHARED, sky="#1b4852", patch="#86c6c0", lamp="#b5bab4", jar="#3d6a5a",
             jar2="#4a5a40")

LIGHT_DIR = (0.1, -0.5, -1.0)


def _look(is_night, light_pos):
    if is_night:
        return looks.night(NIGHT, [Light(looks.MOON, 1.0, position=light_pos, radius=3.2)],
                           fog_distance=8.0, emissive=("sky", "patch"))
    return looks.day(SHARED, sun_direction=LIGHT_DIR, emissive=("sky", "patch"))


def _window_with_blinds(s, wall, a0, a1, y0, y1, slats=12, open_part=0.45):
    props.window(s, wall, a0, a1, y0, y1, panes=2)
    for k in range(int(slats * (1 - open_part))):
        y = y1 - (k + 0.5) * (y1 - y0) / slats
        props.wall_rect(s, wall, a0, a1, y - 0.035, y + 0.035, "blind", inset=0.05)


def labo(is_night):
    end_z = 6.0
    light = (0.0, 1.7, end_z - 0.3)
    cam = Camera((0.3, 1.5, -0.8), yaw=-3.0, focal=900.0, cy=540.0)
    s = Scene(cam, _look(is_night, light))
    x0, x1, h = -2.2, 2.2, 2.8
    props.room(s, x0, x1, -1.5, end_z, h, floor_pattern=props.checker(), cells=0.4)
    end = ("z", end_z, -1)
    _window_with_blinds(s, end, -1.0, 1.0, 1.0, 2.4)
    props.window_patch(s, end, -0.95, 0.95, 1.0, 1.7, LIGHT_DIR, "patch",
                       0.22 if is_night else 0.22, clip_x=(x0, x1))
    rng = props.rng_for("labo")
    props.bookshelf(s, x0, x0 + 0.4, 0.5, 5.5, 2.4, 6, rng, open_side="right")
    s.begin()
    s.box(x1 - 0.45, 0, 2.5, x1, 2.3, 5.6, "shelf")
    for k in range(4):
        y = 0.35 + k * 0.5
        z = 2.6
        while z < 5.4:
            w = rng.uniform(0.12, 0.2)
            s.box(x1 - 0.4, y, z, x1 - 0.1, y + rng.uniform(0.2, 0.4), z + w,
                  rng.choice(["jar", "jar2", "box"]))
            z += w + rng.uniform(0.04, 0.12)
        s.box(x1 - 0.46, y - 0.03, 2.5, x1, y, 5.6, "shelf")
    s.end()
    # A desk under the window buried in paper.
    s.begin()
    s.box(-1.0, 0, 4.6, 1.0, 0.72, 5.4, {"side": "desk_side", "top": "desk_top"})
    s.box(-1.05, 0.72, 4.55, 1.05, 0.76, 5.45, {"top": "desk_top", "side": "desk_edge"})
    for k in range(7):
        x = rng.uniform(-0.9, 0.6)
        z = rng.uniform(4.6, 5.1)
        s.box(x, 0.76, z, x + 0.3, 0.76 + 0.02 * (k % 3 + 1), z + 0.22,
              "paper" if k % 2 else "paper2")
    s.box(0.55, 0.76, 5.0, 0.95, 1.05, 5.35, {"side": "machine", "front": "machine_dark",
                                             "top": "machine"})
    s.end()
    props.chair(s, -0.2, 4.1, seat="chair", facing=1)
    for k in range(4):
        s.box(-1.6 + k * 0.35, 0, 1.0, -1.3 + k * 0.35, 0.3 + 0.1 * (k % 2), 1.4, "box")
    props.lamp(s, 0.0, h, 2.5)
    return picture(s, is_night, glow=light, glow_radius=600)


def club(is_night):
    end_z = 6.5
    light = (-0.5, 1.8, end_z - 0.3)
    cam = Camera((1.2, 1.5, -0.9), yaw=-10.0, focal=900.0, cy=540.0)
    s = Scene(cam, _look(is_night, light))
    x0, x1, h = -2.6, 2.6, 2.8
    props.room(s, x0, x1, -1.5, end_z, h, floor_pattern=props.boards(1, along="z"), cells=0.4)
    end, left = ("z", end_z, -1), ("x", x0, 1)
    props.window(s, end, -1.8, 0.8, 1.0, 2.4, panes=3)
    props.window_patch(s, end, -1.75, 0.75, 1.0, 2.4, LIGHT_DIR, "patch",
                       0.22 if is_night else 0.22, clip_x=(x0, x1))
    # Pinboard with clippings and strings of pins.
    props.wall_rect(s, left, 0.8, 4.2, 1.0, 2.2, "board")
    rng = props.rng_for("club")
    for k in range(9):
        a = 0.95 + (k % 5) * 0.62 + rng.uniform(-0.05, 0.05)
        y = 1.15 + (k // 5) * 0.5 + rng.uniform(-0.05, 0.08)
        props.wall_rect(s, left, a, a + 0.42, y, y + 0.34, "paper" if k % 3 else "paper2",
                        inset=0.02)
        props.wall_rect(s, left, a + 0.18, a + 0.24, y + 0.28, y + 0.33, "pin", inset=0.03)
    props.bookshelf(s, 1.0, 2.55, end_z - 0.4, end_z - 0.02, 1.8, 5, rng)
    # Long table with chairs and stacks of paper.
    s.begin()
    for x in (-1.3, 0.85):
        for z in (1.4, 3.9):
            s.box(x, 0, z, x + 0.05, 0.7, z + 0.05, "steel")
    s.box(-1.4, 0.7, 1.3, 1.0, 0.75, 4.05, {"top": "table", "side": "desk_edge"})
    for k in range(5):
        x = rng.uniform(-1.2, 0.5)
        z = rng.uniform(1.5, 3.6)
        s.box(x, 0.75, z, x + 0.3, 0.75 + 0.03 * (k % 4 + 1), z + 0.21,
              "paper" if k % 2 else "paper2")
    s.box(0.4, 0.75, 3.2, 0.8, 0.95, 3.5, {"side": "machine", "front": "machine_dark",
                                         "top": "machine"})
    s.end()
    for z in (1.8, 3.3):
        props.chair(s, -1.8, z + 0.2, seat="chair", facing=1)
        props.chair(s, 1.4, z, seat="chair", facing=-1)
    for k in range(3):
        s.box(1.7, 0, 0.6 + k * 0.45, 2.3, 0.35 + 0.1 * k, 1.0 + k * 0.45, "box")
    props.lamp(s, 0.0, h, 2.6)
    return picture(s, is_night, glow=light, glow_radius=650, day_light_from="right")
