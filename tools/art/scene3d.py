"""A tiny flat-shaded 3D renderer that writes SVG polygons.

Backgrounds are built as boxes and quads in metres (x right, y up, z away from
the camera) so every place has a true perspective. Each polygon gets one flat
colour from its material, its facing, the lights and distance fog; the same
geometry rendered with a day look and a night look gives the two palettes of
one drawing.
"""

import math

from svg import hex_to_rgb, rgb_to_hex

NEAR = 0.05


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def length(a):
    return math.sqrt(dot(a, a))


def normalise(a):
    n = length(a) or 1.0
    return scale(a, 1.0 / n)


def centroid(pts):
    n = float(len(pts))
    return (sum(p[0] for p in pts) / n, sum(p[1] for p in pts) / n,
            sum(p[2] for p in pts) / n)


class Camera:
    def __init__(self, pos, yaw=0.0, focal=1100.0, cx=960.0, cy=540.0):
        self.pos = pos
        self.yaw = math.radians(yaw)
        self.focal, self.cx, self.cy = focal, cx, cy

    def to_view(self, p):
        x, y, z = sub(p, self.pos)
        c, s = math.cos(self.yaw), math.sin(self.yaw)
        return (x * c - z * s, y, x * s + z * c)

    def to_screen(self, v):
        return (self.cx + self.focal * v[0] / v[2], self.cy - self.focal * v[1] / v[2])

    def project_polygon(self, pts):
        """Clips against the near plane and returns screen points."""
        view = [self.to_view(p) for p in pts]
        clipped = []
        for i, a in enumerate(view):
            b = view[(i + 1) % len(view)]
            if a[2] >= NEAR:
                clipped.append(a)
            if (a[2] >= NEAR) != (b[2] >= NEAR):
                t = (NEAR - a[2]) / (b[2] - a[2])
                clipped.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, NEAR))
        return [self.to_screen(v) for v in clipped]

    def project(self, p):
        v = self.to_view(p)
        return self.to_screen(v) if v[2] > NEAR else None


class Light:
    def __init__(self, colour, intensity, position=None, direction=None, radius=3.0):
        self.colour = hex_to_rgb(colour)
        self.intensity = intensity
        self.position = position
        self.direction = normalise(direction) if direction else None
        self.radius = radius

    def amount(self, point, normal):
        if self.direction:
            return self.intensity * max(0.0, -dot(normal, self.direction))
        to_light = sub(self.position, point)
        dist = length(to_light) or 1e-3
        facing = max(0.0, dot(normal, scale(to_light, 1.0 / dist)))
        facing = 0.35 + 0.65 * facing
        return self.intensity * facing / (1.0 + (dist / self.radius) ** 2)


class Look:
    """Everything that differs between day and night of one drawing."""

    def __init__(self, palette, ambient, lights, fog, fog_distance, fog_max=1.0,
                 emissive=(), haze=None):
        self.palette = palette
        self.ambient = hex_to_rgb(ambient)
        self.lights = lights
        self.fog = hex_to_rgb(fog)
        self.fog_distance = fog_distance
        self.fog_max = fog_max
        self.emissive = set(emissive)
        self.haze = haze


class Scene:
    LAYERS = ("shell", "decor", "patch", "object", "front")

    def __init__(self, camera, look):
        self.camera, self.look = camera, look
        self.layers = {name: [] for name in self.LAYERS}
        self._group = None

    # geometry -------------------------------------------------------------

    def quad(self, pts, material, normal, layer=None, opacity=1.0, seam=False):
        """Adds a polygon; without a layer it joins the open object, else the decor."""
        item = (pts, material, normal, opacity, seam)
        if layer is None:
            layer = "object" if self._group is not None else "decor"
        if self._group is not None and layer == "object":
            self._group.append(item)
        else:
            self.layers[layer].append([item])

    def grid(self, origin, u, v, nu, nv, material, normal, layer="shell", pattern=None):
        """A plane cut into nu x nv cells so light and fog can vary across it.

        pattern(i, j) may return another material for a cell (tiles, boards)."""
        for i in range(nu):
            for j in range(nv):
                a = add(origin, add(scale(u, i / nu), scale(v, j / nv)))
                b = add(a, scale(u, 1.0 / nu))
                c = add(b, scale(v, 1.0 / nv))
                d = add(a, scale(v, 1.0 / nv))
                mat = pattern(i, j) if pattern else material
                self.quad([a, b, c, d], mat, normal, layer=layer, seam=True)

    def box(self, x0, y0, z0, x1, y1, z1, material, layer="object"):
        """material is a name or a dict with keys top, bottom, front, back, left, right."""
        def mat(face):
            return material.get(face, material.get("side", "")) if isinstance(material, dict) \
                else material
        faces = [
            ("front", [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], (0, 0, -1)),
            ("back", [(x1, y0, z1), (x0, y0, z1), (x0, y1, z1), (x1, y1, z1)], (0, 0, 1)),
            ("left", [(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)], (-1, 0, 0)),
            ("right", [(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)], (1, 0, 0)),
            ("top", [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0)),
            ("bottom", [(x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0)], (0, -1, 0)),
        ]
        own_group = self._group is None and layer == "object"
        if own_group:
            self.begin()
        for face, pts, normal in faces:
            if mat(face):
                self.quad(pts, mat(face), normal, layer=layer)
        if own_group:
            self.end()

    def begin(self):
        """Starts an object made of several parts, sorted as one unit and drawn
        in the order the parts are added (lower and farther parts first)."""
        self._group = []

    def end(self):
        group, self._group = self._group, None
        if group:
            self.layers["object"].append(group)

    # shading ---------------------------------------------------------------

    def colour(self, material, point, normal):
        look = self.look
        base = hex_to_rgb(look.palette[material])
        dist = length(sub(point, self.camera.pos))
        if material in look.emissive:
            lit = base
        else:
            # Down-facing surfaces (ceilings) still get the light bounced off the floor.
            hemi = 0.84 + 0.16 * normal[1] * (1.0 if normal[1] > 0 else 0.45) + 0.05 * normal[0]
            light = [a * hemi for a in look.ambient]
            for l in look.lights:
                k = l.amount(point, normal)
                light = [x + k * c for x, c in zip(light, l.colour)]
            lit = [b * x for b, x in zip(base, light)]
        f = look.fog_max * (1.0 - math.exp(-dist / look.fog_distance))
        out = [c + (fc - c) * f for c, fc in zip(lit, look.fog)]
        if look.haze:
            hz, amount = hex_to_rgb(look.haze[0]), look.haze[1]
            out = [c + (h - c) * amount for c, h in zip(out, hz)]
        return rgb_to_hex(out)

    def _visible(self, pts, normal):
        return dot(normal, sub(self.camera.pos, pts[0])) > 1e-6

    def _draw_group(self, svg, group):
        for pts, material, normal, opacity, seam in group:
            if not self._visible(pts, normal):
                continue
            screen = self.camera.project_polygon(pts)
            if len(screen) < 3:
                continue
            fill = self.colour(material, centroid(pts), normal)
            svg.poly(screen, fill, opacity, stroke=fill if seam and opacity >= 1.0 else None,
                     width=1.2)

    def _depth(self, group):
        pts = [p for item in group for p in item[0]]
        return length(sub(centroid(pts), self.camera.pos))

    def render(self, svg):
        for name in self.LAYERS:
            groups = self.layers[name]
            if name == "object":
                groups = sorted(groups, key=self._depth, reverse=True)
            for group in groups:
                # Parts of one object keep the order they were added in.
                self._draw_group(svg, group)
