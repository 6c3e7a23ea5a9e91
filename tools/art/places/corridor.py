"""The second-floor corridor down its length: windows on the left, classroom doors
on the right. At night only the green emergency light at the far end."""

import looks
import props
from places.common import picture
from scene3d import Camera, Light, Scene

PALETTE = {
    "floor": "#cfc6b4", "floor2": "#c6bca8", "wall": "#e6dfcf", "ceiling": "#efebe2",
    "frame": "#aeb0aa", "sky": "#dde9ea", "door": "#c4b396", "door_glass": "#b4c2c0",
    "lamp": "#f6f5ee", "lamp_housing": "#d9d6cc", "base": "#8e8676", "hydrant": "#b0473c",
    "hydrant_light": "#d86a50", "exit": "#7fbf98", "exit_mark": "#eef4ee", "sill": "#cfc7b4",
    "patch": "#fff3d8", "board": "#b08d64", "paper": "#efeadc", "plate": "#e8e2d0",
}
NIGHT = dict(PALETTE, sky="#143c46", exit="#3dff8c", exit_mark="#e8fff0", patch="#79b9b5",
             lamp="#b5bab4", door_glass="#14262a", hydrant_light="#ff3a28")

LIGHT_DIR = (1.0, -0.6, 0.5)
FAR = 34.0


def camera():
    """Where the picture is seen from (the stills draw into the same view)."""
    return Camera((-0.1, 1.5, 0.0), yaw=-1.0, focal=1000.0, cy=560.0)


def draw(is_night):
    cam = camera()
    exit_point = (0.0, 2.55, FAR - 0.05)
    if is_night:
        look = looks.night(NIGHT, [Light(looks.EMERGENCY, 1.4, position=(0.0, 2.4, FAR - 0.6),
                                         radius=5.0),
                                   Light(looks.MOON, 0.16, direction=LIGHT_DIR)],
                           fog_distance=13.0, emissive=("sky", "exit", "exit_mark", "patch",
                                                        "hydrant_light"))
    else:
        look = looks.day(PALETTE, sun_direction=LIGHT_DIR, fog_distance=40.0,
                         emissive=("sky", "patch", "exit", "exit_mark"))
    s = Scene(cam, look)
    x0, x1, h = -1.6, 1.6, 2.9
    props.room(s, x0, x1, -1.0, FAR, h, floor_pattern=props.boards(2, along="z"), cells=0.4)
    left, right, end = ("x", x0, 1), ("x", x1, -1), ("z", FAR, -1)
    for k in range(11):
        a0 = 0.6 + k * 3.0
        props.window(s, left, a0, a0 + 2.6, 0.95, 2.45, panes=2)
        props.window_patch(s, left, a0 + 0.05, a0 + 2.55, 0.95, 2.45, LIGHT_DIR, "patch",
                           0.18 if is_night else 0.3, clip_x=(x0, x1))
    props.wall_box(s, left, -1.0, FAR, 0.88, 0.95, 0.12, "sill", layer="decor")
    props.wall_box(s, left, -1.0, FAR, 0, 0.12, 0.03, "base", layer="decor")
    props.wall_box(s, right, -1.0, FAR, 0, 0.12, 0.03, "base", layer="decor")
    for k in range(4):
        z = 3.0 + k * 8.0
        props.sliding_door(s, right, z, z + 1.0)
        props.sliding_door(s, right, z + 5.2, z + 6.2)
        props.window(s, right, z + 1.4, z + 4.8, 2.1, 2.6, panes=3, glass="door_glass")
        props.wall_box(s, right, z + 0.2, z + 0.8, 2.25, 2.45, 0.3, "plate")
    props.wall_rect(s, right, 9.6, 10.6, 1.1, 1.8, "board")
    for a, y in ((9.7, 1.45), (10.1, 1.2)):
        props.wall_rect(s, right, a, a + 0.36, y, y + 0.3, "paper", inset=0.02)
    props.wall_box(s, right, 16.0, 16.6, 0.2, 0.95, 0.2, "hydrant")
    props.wall_box(s, right, 16.22, 16.38, 1.05, 1.2, 0.22, "hydrant_light")
    # Emergency exit sign over the far end.
    props.wall_box(s, end, -0.45, 0.45, 2.35, 2.7, 0.08, "exit")
    props.wall_rect(s, end, -0.38, -0.12, 2.4, 2.65, "exit_mark", inset=0.09)
    props.wall_rect(s, end, -1.2, 1.2, 0.0, 2.1, "frame", inset=0.01)
    props.wall_rect(s, end, -1.1, 1.1, 0.05, 2.05, "door_glass", inset=0.02)
    for z in range(2, int(FAR), 4):
        props.lamp(s, 0.0, h, z, length_x=0.2, width_z=1.2)
    return picture(s, is_night, glow=exit_point, glow_colour=looks.EMERGENCY, glow_radius=520)
