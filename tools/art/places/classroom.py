"""Classroom 2-2 seen from the back corner by the corridor: windows on the left,
the blackboard ahead, rows of desks. At night the moon through the windows."""

import looks
import props
from scene3d import Camera, Light, Scene
from svg import Svg

PALETTE = {
    "floor": "#c9a77c", "floor2": "#c29f74", "wall": "#e9e1cf", "ceiling": "#f3f0e8",
    "frame": "#b9b6ac", "sky": "#dbe9ee", "curtain": "#e7dcc0", "board": "#3c5a48",
    "board_frame": "#8c6a48", "chalk": "#e8e6dc", "desk_top": "#d8b684",
    "desk_side": "#9a8a70", "desk_edge": "#8a6a44", "steel": "#8d9091", "chair": "#b88c5a",
    "door": "#c8b79a", "door_glass": "#b9c6c4", "lamp": "#f2f1ea", "lamp_housing": "#d8d6cc",
    "podium": "#a07850", "clock": "#f4f2ea", "clock_rim": "#5a5a58", "base": "#9c8d74",
    "patch": "#fff4da", "notice": "#b8956a", "paper": "#f3efe2", "speaker": "#d6d0c0",
}

NIGHT = dict(PALETTE, sky="#1d4a56", patch="#8fd0d0", lamp="#bfc4c0", door_glass="#24383c")

MOON_DIR = (1.0, -0.55, 0.25)


def camera():
    """Where the picture is seen from (the stills draw into the same view)."""
    return Camera((3.0, 1.35, -0.6), yaw=-24.0, focal=900.0, cy=520.0)


def draw(is_night):
    cam = camera()
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 0.55, direction=MOON_DIR)],
                           fog_distance=11.0, emissive=("sky", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=MOON_DIR, emissive=("sky", "patch"))
    s = Scene(cam, look)
    x0, x1, z1, h = -4.5, 4.0, 8.5, 3.0
    props.room(s, x0, x1, -1.0, z1, h, floor_pattern=props.boards(1), cells=0.4)
    left = ("x", x0, 1)
    right = ("x", x1, -1)
    front = ("z", z1, -1)
    # Windows along the left wall, curtains gathered between them.
    for k in range(4):
        a0 = 0.2 + k * 2.1
        props.window(s, left, a0, a0 + 1.8, 0.95, 2.65, panes=2, rows=2)
        props.window_patch(s, left, a0 + 0.05, a0 + 1.75, 0.95, 2.65, MOON_DIR, "patch",
                           0.22 if is_night else 0.28, clip_x=(x0, x1))
        props.wall_box(s, left, a0 - 0.28, a0 + 0.05, 0.8, 2.85, 0.16, "curtain")
    props.wall_box(s, left, -1.0, z1, 0, 0.9, 0.06, "base", layer="decor")
    # Blackboard wall.
    props.wall_rect(s, front, -2.6, 2.6, 0.85, 2.35, "board_frame")
    props.wall_rect(s, front, -2.5, 2.5, 0.92, 2.28, "board", inset=0.02)
    props.wall_box(s, front, -2.5, 2.5, 0.86, 0.9, 0.1, "board_frame")
    for a, y, w in ((-1.9, 1.7, 0.5), (-1.2, 1.45, 0.9), (0.4, 1.9, 0.3), (1.3, 1.3, 0.6)):
        props.wall_rect(s, front, a, a + w, y, y + 0.012, "chalk", inset=0.025)
    props.circle_on_wall(s, front, 0.0, 2.62, 0.17, "clock_rim")
    props.circle_on_wall(s, front, 0.0, 2.62, 0.145, "clock", inset=0.03)
    props.wall_box(s, front, 2.9, 3.5, 2.3, 2.7, 0.15, "speaker")
    props.wall_rect(s, front, 2.85, 3.8, 0.9, 2.0, "notice")
    for a, y in ((2.95, 1.5), (3.35, 1.35), (3.0, 1.05)):
        props.wall_rect(s, front, a, a + 0.3, y, y + 0.4, "paper", inset=0.02)
    # Podium and teacher's desk.
    s.box(-2.6, 0, z1 - 1.2, 2.6, 0.18, z1, "podium", layer="object")
    s.box(-0.6, 0.18, z1 - 1.9, 0.6, 1.05, z1 - 1.4, {"top": "desk_top", "side": "podium"})
    # Corridor wall with sliding doors.
    props.sliding_door(s, right, 6.3, 7.3)
    props.sliding_door(s, right, -0.6, 0.4)
    for k in range(4):
        props.window(s, right, 1.0 + k * 1.3, 2.1 + k * 1.3, 2.1, 2.7, panes=2,
                     glass="door_glass")
    # Ceiling lamps.
    for z in (1.8, 4.2, 6.6):
        for x in (-2.4, 0.0, 2.4):
            props.lamp(s, x, h, z)
    # Desks in six rows of five.
    rng = props.rng_for("classroom")
    for col in range(6):
        for row in range(5):
            x = -3.6 + col * 1.25
            z = 1.8 + row * 1.15
            if (col, row) == (5, 0):
                continue
            jx, jz = rng.uniform(-0.05, 0.05), rng.uniform(-0.05, 0.05)
            props.chair(s, x + jx, z - 0.45 + jz)
            props.desk(s, x + jx, z + jz)
    svg = Svg()
    svg.rect(0, 0, svg.width, svg.height, "#000000")
    s.render(svg)
    glow = cam.project((x0, 1.8, 3.5))
    looks.finish(svg, is_night, glow=glow, glow_radius=900)
    return svg
