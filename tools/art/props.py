"""Furniture and room parts for the backgrounds, in metres."""

import math
import random


def room(s, x0, x1, z0, z1, height, floor="floor", wall="wall", ceiling="ceiling",
         floor_pattern=None, cells=0.3, back=True, left=True, right=True):
    """Floor, ceiling and three walls of a room; the wall behind the camera is left out."""
    def n(extent):
        return max(1, int(round(extent / cells)))
    w, d = x1 - x0, z1 - z0
    s.grid((x0, 0, z0), (w, 0, 0), (0, 0, d), n(w), n(d), floor, (0, 1, 0),
           pattern=floor_pattern)
    s.grid((x0, height, z1), (w, 0, 0), (0, 0, -d), n(w), n(d), ceiling, (0, -1, 0))
    if left:
        s.grid((x0, 0, z1), (0, 0, -d), (0, height, 0), n(d), n(height), wall, (1, 0, 0))
    if right:
        s.grid((x1, 0, z0), (0, 0, d), (0, height, 0), n(d), n(height), wall, (-1, 0, 0))
    if back:
        s.grid((x0, 0, z1), (w, 0, 0), (0, height, 0), n(w), n(height), wall, (0, 0, -1))


def boards(step, along="x", materials=("floor", "floor2")):
    """Floor pattern of parallel boards or alternating tiles."""
    def pattern(i, j):
        k = i if along == "x" else j
        return materials[(k // step) % len(materials)]
    return pattern


def checker(materials=("floor", "floor2")):
    return lambda i, j: materials[(i + j) % 2]


def wall_rect(s, wall, a0, a1, y0, y1, material, inset=0.01, layer="decor"):
    """A flat rectangle on a wall. wall is ('x', x, facing) or ('z', z, facing);
    a0..a1 runs along the wall (z for x walls, x for z walls)."""
    axis, pos, facing = wall
    p = pos + facing * inset
    if axis == "x":
        pts = [(p, y0, a0), (p, y0, a1), (p, y1, a1), (p, y1, a0)]
        normal = (facing, 0, 0)
    else:
        pts = [(a0, y0, p), (a1, y0, p), (a1, y1, p), (a0, y1, p)]
        normal = (0, 0, facing)
    s.quad(pts, material, normal, layer=layer)


def wall_box(s, wall, a0, a1, y0, y1, depth, material, layer="object"):
    """A box standing out from a wall by depth."""
    axis, pos, facing = wall
    p0, p1 = sorted((pos, pos + facing * depth))
    if axis == "x":
        s.box(p0, y0, a0, p1, y1, a1, material, layer=layer)
    else:
        s.box(a0, y0, p0, a1, y1, p1, material, layer=layer)


def window(s, wall, a0, a1, y0, y1, panes=2, rows=1, glass="sky", frame="frame", bar=0.05):
    """A window with its frame bars; the glass material is usually emissive."""
    wall_rect(s, wall, a0, a1, y0, y1, glass, inset=0.012)
    step = (a1 - a0) / panes
    for i in range(panes + 1):
        a = a0 + i * step
        wall_rect(s, wall, a - bar / 2, a + bar / 2, y0, y1, frame, inset=0.03)
    rstep = (y1 - y0) / rows
    for j in range(rows + 1):
        y = y0 + j * rstep
        wall_rect(s, wall, a0, a1, y - bar / 2, y + bar / 2, frame, inset=0.03)


def window_patch(s, wall, a0, a1, y0, y1, direction, material, opacity, floor_y=0.0,
                 clip_x=None):
    """The patch of light a window throws on the floor along direction, cut off at
    the far wall (clip_x: the room's x range)."""
    axis, pos, facing = wall
    if axis == "x":
        corners = [(pos, y0, a0), (pos, y0, a1), (pos, y1, a1), (pos, y1, a0)]
    else:
        corners = [(a0, y0, pos), (a1, y0, pos), (a1, y1, pos), (a0, y1, pos)]
    pts = []
    for x, y, z in corners:
        t = (floor_y + 0.005 - y) / direction[1]
        pts.append((x + direction[0] * t, floor_y + 0.005, z + direction[2] * t))
    if clip_x:
        pts = _clip_x(_clip_x(pts, clip_x[0], 1), clip_x[1], -1)
    if len(pts) >= 3:
        s.quad(pts, material, (0, 1, 0), layer="patch", opacity=opacity)


def _clip_x(pts, limit, keep):
    """Keeps the part of a floor polygon where keep * (x - limit) >= 0."""
    out = []
    for i, a in enumerate(pts):
        b = pts[(i + 1) % len(pts)]
        ina, inb = keep * (a[0] - limit) >= 0, keep * (b[0] - limit) >= 0
        if ina:
            out.append(a)
        if ina != inb:
            t = (limit - a[0]) / (b[0] - a[0])
            out.append((limit, a[1], a[2] + (b[2] - a[2]) * t))
    return out


def circle_on_wall(s, wall, ca, cy, r, material, inset=0.02, segments=28, layer="decor"):
    axis, pos, facing = wall
    p = pos + facing * inset
    pts = []
    for k in range(segments):
        t = 2 * math.pi * k / segments
        a, y = ca + r * math.cos(t), cy + r * math.sin(t)
        pts.append((p, y, a) if axis == "x" else (a, y, p))
    s.quad(pts, material, (facing, 0, 0) if axis == "x" else (0, 0, facing), layer=layer)


def desk(s, x, z, top="desk_top", steel="steel", width=0.65, depth=0.45, height=0.72):
    """A school desk centred on (x, z) with its front edge towards -z."""
    s.begin()
    hw, hd = width / 2, depth / 2
    for dx in (-hw + 0.02, hw - 0.05):
        for dz in (-hd + 0.02, hd - 0.05):
            s.box(x + dx, 0, z + dz, x + dx + 0.03, height - 0.04, z + dz + 0.03, steel)
    s.box(x - hw + 0.02, height - 0.2, z - hd + 0.04, x + hw - 0.02, height - 0.04,
          z + hd - 0.02, {"front": "desk_side", "side": "desk_side", "top": "desk_side"})
    s.box(x - hw, height - 0.04, z - hd, x + hw, height, z + hd,
          {"top": top, "side": "desk_edge"})
    s.end()


def chair(s, x, z, seat="chair", steel="steel", facing=1):
    """A chair behind a desk; facing 1 means the sitter faces +z."""
    s.begin()
    w, d = 0.4, 0.38
    for dx in (-w / 2 + 0.02, w / 2 - 0.05):
        for dz in (-d / 2 + 0.02, d / 2 - 0.05):
            s.box(x + dx, 0, z + dz, x + dx + 0.03, 0.42, z + dz + 0.03, steel)
    back_z = z - facing * (d / 2 - 0.02)
    s.box(x - w / 2, 0.40, z - d / 2, x + w / 2, 0.44, z + d / 2, seat)
    bz0, bz1 = sorted((back_z, back_z - facing * 0.03))
    s.box(x - w / 2 + 0.02, 0.6, bz0, x + w / 2 - 0.02, 0.85, bz1, seat)
    s.box(x - w / 2 + 0.02, 0.44, bz0, x - w / 2 + 0.05, 0.85, bz1, steel)
    s.box(x + w / 2 - 0.05, 0.44, bz0, x + w / 2 - 0.02, 0.85, bz1, steel)
    s.end()


def bookshelf(s, x0, x1, z0, z1, height, shelves, rng, wood="shelf", colours=None,
              open_side="front"):
    """A shelf unit filled with books; the books face open_side (front: -z, left: -x,
    right: +x)."""
    colours = colours or ["book1", "book2", "book3", "book4", "book5"]
    s.begin()
    s.box(x0, 0, z0, x1, height, z1, wood)
    board = 0.025
    step = (height - 0.1) / shelves
    horizontal = open_side == "front"
    a0, a1 = (x0, x1) if horizontal else (z0, z1)
    for k in range(shelves):
        y = 0.08 + k * step
        a = a0 + 0.03
        while a < a1 - 0.06:
            bw = rng.uniform(0.025, 0.06)
            bh = step * rng.uniform(0.6, 0.9)
            if rng.random() < 0.06:
                a += bw * 2  # a gap on the shelf
                continue
            mat = rng.choice(colours)
            e = min(a + bw, a1 - 0.03)
            if horizontal:
                s.box(a, y + board, z0 - 0.005, e, y + board + bh, z0 + 0.02, mat)
            elif open_side == "left":
                s.box(x0 - 0.005, y + board, a, x0 + 0.02, y + board + bh, e, mat)
            else:
                s.box(x1 - 0.02, y + board, a, x1 + 0.005, y + board + bh, e, mat)
            a = e + 0.003
        if horizontal:
            s.box(x0, y, z0 - 0.006, x1, y + board, z0 + 0.02, wood)
        elif open_side == "left":
            s.box(x0 - 0.006, y, z0, x0 + 0.02, y + board, z1, wood)
        else:
            s.box(x1 - 0.02, y, z0, x1 + 0.006, y + board, z1, wood)
    s.end()


def sliding_door(s, wall, a0, a1, height=1.9, door="door", glass="door_glass",
                 frame="frame"):
    """A classroom sliding door with a small window."""
    wall_rect(s, wall, a0 - 0.05, a1 + 0.05, 0, height + 0.05, frame, inset=0.01)
    wall_rect(s, wall, a0, a1, 0.02, height, door, inset=0.02)
    w = a1 - a0
    wall_rect(s, wall, a0 + w * 0.2, a1 - w * 0.2, height * 0.55, height * 0.85, glass,
              inset=0.03)
    wall_rect(s, wall, a0 + w * 0.08, a0 + w * 0.14, height * 0.45, height * 0.52, frame,
              inset=0.03)


def lamp(s, x, y, z, length_x=1.2, width_z=0.18, material="lamp", housing="lamp_housing"):
    s.begin()
    s.box(x - length_x / 2, y - 0.06, z - width_z / 2, x + length_x / 2, y, z + width_z / 2,
          housing)
    s.box(x - length_x / 2 + 0.03, y - 0.075, z - width_z / 2 + 0.03, x + length_x / 2 - 0.03,
          y - 0.06, z + width_z / 2 - 0.03, material)
    s.end()


def rng_for(name):
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


def slab(s, p0, p1, p2, p3, thickness, material, layer="object"):
    """A sloped board (a handrail, a stair stringer): top quad p0..p3 and its edges."""
    down = [(x, y - thickness, z) for x, y, z in (p0, p1, p2, p3)]
    s.quad([down[0], down[1], p1, p0], material, _normal(down[0], down[1], p1), layer=layer)
    s.quad([down[1], down[2], p2, p1], material, _normal(down[1], down[2], p2), layer=layer)
    s.quad([down[3], down[0], p0, p3], material, _normal(down[3], down[0], p0), layer=layer)
    s.quad([p0, p1, p2, p3], material, _normal(p0, p1, p2), layer=layer)


def _normal(a, b, c):
    u = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    v = (c[0] - a[0], c[1] - a[1], c[2] - a[2])
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    length = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2) or 1.0
    return (n[0] / length, n[1] / length, n[2] / length)


def panel(s, pts, material, layer="object"):
    """A thin free-standing quad seen from both sides (an ajar door, a curtain fold)."""
    n = _normal(*pts[:3])
    s.quad(pts, material, n, layer=layer)
    s.quad(list(reversed(pts)), material, (-n[0], -n[1], -n[2]), layer=layer)
