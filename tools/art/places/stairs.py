"""The stairwell on floors 1, 2 and 4. Floors 1 and 2 look up a flight to the
landing window (floor 2 has the landing mirror); floor 4 looks down from the top
floor, beside the locked roof door. At night the emergency light by the landing."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#cbc2ae", "floor2": "#c3b9a4", "wall": "#e4ddcc", "ceiling": "#ece8de",
    "step": "#c9bfa9", "nosing": "#8a8470", "riser": "#b5ab95", "rail": "#9a7a52",
    "post": "#8d8f8e", "frame": "#aaaca6", "sky": "#dfe9e8", "lamp": "#f4f3ec",
    "lamp_housing": "#d8d5cb", "mirror": "#c2cfd0", "mirror_frame": "#8b6f50",
    "exit": "#7fbf98", "exit_mark": "#eef4ee", "steel_door": "#8f9593", "base": "#8e8676",
    "patch": "#fff3d8", "void": "#3a3a36",
}
NIGHT = dict(PALETTE, sky="#17414a", exit="#3dff8c", exit_mark="#e8fff0", patch="#7cbab6",
             mirror="#0e2226", lamp="#b5bab4", void="#000000")

RISE, RUN, STEPS = 0.17, 0.28, 12
LIGHT_DIR = (0.3, -0.6, -1.0)


def _flight(s, x0, x1, z0, y0, steps, direction=1):
    """Steps climbing along +z from (z0, y0); direction -1 goes down instead."""
    for k in range(steps):
        if direction > 0:
            y_low, y_top = y0 + k * RISE, y0 + (k + 1) * RISE
        else:
            y_low, y_top = y0 - (k + 1) * RISE, y0 - k * RISE
        za, zb = z0 + k * RUN, z0 + (k + 1) * RUN
        s.begin()
        base = y0 - STEPS * RISE - 0.2 if direction < 0 else y0 - 0.01
        s.box(x0, base, za, x1, y_top - 0.03, zb, {"front": "riser", "side": "riser",
                                                   "top": "step"})
        s.box(x0, y_top - 0.03, za - 0.02, x1, y_top, zb, {"top": "step", "front": "nosing",
                                                           "side": "nosing"})
        if direction < 0:
            # Seen from above only the treads show; a dark edge marks each drop.
            s.quad([(x0, y_top + 0.002, zb - 0.06), (x1, y_top + 0.002, zb - 0.06),
                    (x1, y_top + 0.002, zb), (x0, y_top + 0.002, zb)], "nosing", (0, 1, 0))
        s.end()


def _rail(s, x, z0, y0, z1, y1, height=0.85):
    s.begin()
    props.slab(s, (x - 0.03, y0 + height, z0), (x + 0.03, y0 + height, z0),
               (x + 0.03, y1 + height, z1), (x - 0.03, y1 + height, z1), 0.05, "rail")
    s.end()
    steps = int(abs(z1 - z0) / 0.7)
    for k in range(steps + 1):
        t = k / max(1, steps)
        z, y = z0 + (z1 - z0) * t, y0 + (y1 - y0) * t
        s.box(x - 0.015, y, z - 0.015, x + 0.015, y + height, z + 0.015, "post")


def draw_floor(floor, is_night):
    up = floor != 4
    total = STEPS * RISE
    land_z0 = 1.5 + STEPS * RUN
    land_y = total if up else -total
    light_pos = (0.0, land_y + 2.6, land_z0 + 1.7)
    if up:
        cam = Camera((0.9 if floor == 1 else -0.7, 1.45, -1.2), yaw=-6.0 if floor == 1 else 8.0,
                     focal=900.0, cy=470.0)
    else:
        cam = Camera((1.3, 1.55, 0.2), yaw=-10.0, focal=820.0, cy=300.0)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.EMERGENCY, 1.1, position=light_pos, radius=3.5),
                                   Light(looks.MOON, 0.12, direction=LIGHT_DIR)],
                           fog_distance=9.0, emissive=("sky", "exit", "exit_mark", "patch"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, emissive=("sky", "patch", "exit",
                                                                     "exit_mark"))
    s = Scene(cam, look)
    x0, x1 = -2.6, 2.6
    back = land_z0 + 2.2
    low = min(0.0, land_y) - 0.2
    high = max(0.0, land_y) + 3.1
    # Floor of the storey, then the walls tall enough for both levels.
    depth, tall, width = back + 1.5, high - low, x1 - x0
    s.grid((x0, 0, -1.5), (width, 0, 0), (0, 0, depth), 20, 28, "floor", (0, 1, 0),
           pattern=props.boards(4))
    s.grid((x0, low, back), (0, 0, -depth), (0, tall, 0), 28, 28, "wall", (1, 0, 0))
    s.grid((x1, low, -1.5), (0, 0, depth), (0, tall, 0), 28, 28, "wall", (-1, 0, 0))
    s.grid((x0, low, back), (width, 0, 0), (0, tall, 0), 20, 28, "wall", (0, 0, -1))
    s.grid((x0, high, back), (width, 0, 0), (0, 0, -depth), 20, 28, "ceiling", (0, -1, 0))
    end = ("z", back, -1)
    props.window(s, end, -1.2, 1.2, land_y + 1.0, land_y + 2.4, panes=3)
    props.window_patch(s, end, -1.15, 1.15, land_y + 1.0, land_y + 2.4, LIGHT_DIR, "patch",
                       0.2 if is_night else 0.28, floor_y=land_y, clip_x=(x0, x1))
    # The landing and the flight that turns back above it.
    s.box(x0, land_y - 0.25, land_z0, x1, land_y, back, {"top": "floor", "front": "riser",
                                                         "side": "riser"})
    if up:
        _flight(s, 0.05, x1, 1.5, 0.0, STEPS)
        _rail(s, 0.0, 1.5, 0.0, land_z0, total)
        s.begin()
        props.slab(s, (x0, total, land_z0), (-0.05, total, land_z0), (-0.05, total * 2, 1.5),
                   (x0, total * 2, 1.5), 0.3, "riser")
        s.end()
        _rail(s, -0.05, land_z0, total, 1.5, total * 2)
        props.wall_box(s, end, 1.4, 2.3, land_y + 2.5, land_y + 2.75, 0.07, "exit")
        props.wall_rect(s, end, 1.47, 1.72, land_y + 2.53, land_y + 2.72, "exit_mark",
                        inset=0.08)
        if floor == 2:
            props.wall_rect(s, ("x", x0, 1), land_z0 + 0.3, land_z0 + 1.7, land_y + 0.4,
                            land_y + 2.2, "mirror_frame")
            props.wall_rect(s, ("x", x0, 1), land_z0 + 0.38, land_z0 + 1.62, land_y + 0.48,
                            land_y + 2.12, "mirror", inset=0.02)
    else:
        _flight(s, 0.05, x1, 1.5, 0.0, STEPS, direction=-1)
        _rail(s, 0.0, 1.5, 0.0, land_z0, -total)
        s.box(x0, -0.25, 1.5, -0.05, 0.0, 4.2, {"top": "floor", "front": "riser",
                                                "side": "riser"})
        _rail(s, -0.05, 1.5, 0.0, 4.2, 0.0)
        props.wall_rect(s, ("x", x0, 1), 0.0, 1.1, 0.0, 2.1, "frame")
        props.wall_rect(s, ("x", x0, 1), 0.05, 1.05, 0.02, 2.05, "steel_door", inset=0.02)
        props.wall_box(s, ("x", x0, 1), 0.15, 0.3, 0.95, 1.05, 0.06, "post")
    props.wall_box(s, ("x", x1, -1), -1.5, back, low, low + 0.1, 0.02, "base", layer="decor")
    props.lamp(s, 0.0, high, land_z0 + 0.8, length_x=0.25, width_z=0.9)
    return picture(s, is_night, glow=light_pos, glow_colour=looks.EMERGENCY, glow_radius=620,
                   day_light_from="right")


def draw1(is_night):
    return draw_floor(1, is_night)


def draw2(is_night):
    return draw_floor(2, is_night)


def draw4(is_night):
    return draw_floor(4, is_night)
