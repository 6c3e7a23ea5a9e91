"""Day and night looks and the screen overlays that finish a background.

Day: pale, warm and a little washed out. Night: deep blue-green lit by one
source (a window or an emergency light), fading into darkness with distance.
"""

from scene3d import Light, Look

DAY_AMBIENT = "#f4ead8"
NIGHT_AMBIENT = "#2a4a4e"
MOON = "#9fd4d2"
EMERGENCY = "#4dff9a"


def day(palette, sun_direction=(1.0, -0.7, 0.35), sun=0.38, extra_lights=(), fog_distance=30.0,
        emissive=()):
    lights = [Light("#fff1d6", sun, direction=sun_direction)] + list(extra_lights)
    return Look(palette, DAY_AMBIENT, lights, fog="#efe6d6", fog_distance=fog_distance,
                fog_max=0.55, emissive=emissive, haze=("#f7efe2", 0.14))


def night(palette, lights, fog_distance=9.0, emissive=(), ambient=NIGHT_AMBIENT):
    return Look(palette, ambient, list(lights), fog="#03090c", fog_distance=fog_distance,
                fog_max=0.92, emissive=emissive, haze=("#0b2a2e", 0.10))


def finish(svg, is_night, glow=None, glow_colour=MOON, glow_radius=700, day_light_from="left"):
    """Adds the light bloom and the vignette on top of a rendered scene."""
    w, h = svg.width, svg.height
    if is_night:
        if glow:
            fill = svg.radial([(0, glow_colour, 0.32), (0.35, glow_colour, 0.12),
                               (1, glow_colour, 0.0)], glow[0], glow[1], glow_radius)
            svg.rect(0, 0, w, h, fill)
        fill = svg.radial([(0, "#000000", 0.0), (0.55, "#000000", 0.15), (1, "#000000", 0.72)],
                          w / 2, h / 2, w * 0.62, transform="translate(0 %d) scale(1 %.4f) "
                          "translate(0 %d)" % (h / 2, h / w * 1.35, -h / 2))
        svg.rect(0, 0, w, h, fill)
    else:
        x1, x2 = (0, w) if day_light_from == "left" else (w, 0)
        fill = svg.linear([(0, "#fff6e0", 0.22), (0.6, "#fff6e0", 0.0)], x1, 0, x2, h * 0.3)
        svg.rect(0, 0, w, h, fill)
        fill = svg.radial([(0, "#000000", 0.0), (0.7, "#3a2a10", 0.04), (1, "#3a2a10", 0.22)],
                          w / 2, h / 2, w * 0.62, transform="translate(0 %d) scale(1 %.4f) "
                          "translate(0 %d)" % (h / 2, h / w * 1.35, -h / 2))
        svg.rect(0, 0, w, h, fill)
