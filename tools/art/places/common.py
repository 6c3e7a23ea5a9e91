"""The render wrapper every place shares."""

import looks
from svg import Svg


def picture(scene, is_night, glow=None, glow_colour=looks.MOON, glow_radius=800,
            sky=None, day_light_from="left"):
    """Renders a scene onto a black canvas (or a sky gradient) and finishes it."""
    svg = Svg()
    if sky:
        fill = svg.linear([(0, sky[0], 1), (1, sky[1], 1)], 0, 0, 0, svg.height * 0.6)
        svg.rect(0, 0, svg.width, svg.height, fill)
    else:
        svg.rect(0, 0, svg.width, svg.height, "#000000")
    scene.render(svg)
    point = scene.camera.project(glow) if glow else None
    looks.finish(svg, is_night, glow=point, glow_colour=glow_colour, glow_radius=glow_radius,
                 day_light_from=day_light_from)
    return svg
