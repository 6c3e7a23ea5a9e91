"""The library: reading tables in front, rows of tall shelves behind, windows on
the left wall. At night the moon through the windows between the shelves."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#b99a78", "floor2": "#b29271", "wall": "#e6dfcd", "ceiling": "#ece8dd",
    "shelf": "#8e6a46", "book1": "#8c5a4a", "book2": "#5f7068", "book3": "#c7b58e",
    "book4": "#6d6a86", "book5": "#a88f5c", "table": "#c9a676", "table_edge": "#8a6844",
    "chair": "#9c7650", "steel": "#7d7f7e", "frame": "#aeb0aa", "sky": "#dfe9e8",
    "curtain": "#d8cda8", "lamp": "#f4f3ec", "lamp_housing": "#d8d5cb", "counter": "#a88460",
    "patch": "#fff3d8", "desk_top": "#c9a676", "desk_side": "#8a6844", "desk_edge": "#8a6844",
}
NIGHT = dict(PALETTE, sky="#1b4852", patch="#86c6c0", lamp="#b5bab4")

LIGHT_DIR = (1.0, -0.5, 0.4)


def draw(is_night):
    cam = Camera((2.4, 1.45, -1.0), yaw=-14.0, focal=950.0, cy=520.0)
    moon = (-5.0, 2.0, 6.0)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.MOON, 0.6, direction=LIGHT_DIR),
                                   Light(looks.MOON, 0.5, position=(-4.0, 1.8, 6.0), radius=3.0)],
                           fog_distance=10.0, emissive=("sky", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("sky", "patch"))
    s = Scene(cam, look)
    x0, x1, z1, h = -5.5, 5.0, 13.0, 3.0
    props.room(s, x0, x1, -1.5, z1, h, floor_pattern=props.boards(1), cells=0.35)
    left = ("x", x0, 1)
    for k in range(5):
        a0 = 0.5 + k * 2.4
        props.window(s, left, a0, a0 + 1.6, 1.0, 2.6, panes=2, rows=2)
        props.window_patch(s, left, a0 + 0.05, a0 + 1.55, 1.0, 2.6, LIGHT_DIR, "patch",
                           0.2 if is_night else 0.25, clip_x=(x0, x1))
        props.wall_box(s, left, a0 - 0.25, a0 + 0.02, 0.9, 2.8, 0.14, "curtain")
    rng = props.rng_for("library")
    # Shelves along the back wall and rows standing into the room.
    for k in range(5):
        props.bookshelf(s, -4.0 + k * 1.8, -2.3 + k * 1.8, z1 - 0.4, z1 - 0.02, 2.3, 6, rng)
    for row in range(4):
        z = 5.0 + row * 1.7
        props.bookshelf(s, -3.0, 1.8, z, z + 0.4, 2.0, 5, rng)
    props.bookshelf(s, x1 - 0.45, x1 - 0.02, 3.0, 11.5, 2.3, 6, rng, open_side="left")
    # Reading tables in front.
    for tx, tz in ((-2.2, 1.2), (1.0, 1.6)):
        s.begin()
        for dx in (-0.9, 0.85):
            for dz in (-0.45, 0.4):
                s.box(tx + dx, 0, tz + dz, tx + dx + 0.05, 0.7, tz + dz + 0.05, "steel")
        s.box(tx - 1.0, 0.7, tz - 0.55, tx + 1.0, 0.75, tz + 0.55, {"top": "table",
                                                                   "side": "table_edge"})
        s.end()
        for dx in (-0.5, 0.5):
            props.chair(s, tx + dx, tz - 0.85)
            props.chair(s, tx + dx, tz + 0.85, facing=-1)
    s.box(3.0, 0, 0.2, 4.6, 1.0, 1.0, {"top": "table", "side": "counter"})
    for z in (2.0, 5.5, 9.0):
        for x in (-2.5, 1.5):
            props.lamp(s, x, h, z)
    return picture(s, is_night, glow=moon, glow_radius=800)
