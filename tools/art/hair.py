"""Hair outlines: the shape that makes each character known by silhouette."""

from figure import CX, mirror_x, shape, smooth
from svg import shade


def strands(pts, bend=8.0):
    """Path segments through pts, each slightly bowed like a lock of hair."""
    out = []
    for a, b in zip(pts, pts[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = (dx * dx + dy * dy) ** 0.5 or 1.0
        out.append("Q %.1f %.1f %.1f %.1f" % (mx - dy / n * bend, my + dx / n * bend, b[0], b[1]))
    return " ".join(out)


def front(crown, fringe, colour, bend=8.0):
    """Crown outline (left, over the top, right) closed by a jagged fringe (right to left)."""
    d = smooth(crown, closed=False) + " L %.1f %.1f " % fringe[0] + strands(fringe, bend) + " Z"
    return hair_shape(d, colour)


def hair_shape(d, colour, width=4.0):
    return shape(d, colour, shade(colour, 0.5), width)


def sheen(colour, y=230, width=120):
    """A band of light across the crown."""
    return ('<path d="M %d %d q %d -22 %d 0 q -%d -10 -%d 0 Z" fill="%s" opacity="0.55"/>'
            % (CX - width, y, width, width * 2, width, width * 2, shade(colour, 1.45)))


def locks(pts, colour):
    """A lock of hair falling beside the face, given as its left outline; closed smooth."""
    return hair_shape(smooth(pts, tension=0.45), colour)


def both_sides(pts, colour):
    return [locks(pts, colour), locks(mirror_x(pts), colour)]


def ribbon(x, y, colour, size=1.0, angle=0.0):
    """A bow: two loops and tails around a knot."""
    out = []
    for side in (-1, 1):
        out.append(shape("M 0 0 C %d %d %d %d %d %d C %d %d %d %d 0 0 Z"
                         % (side * 30, -34, side * 62, -20, side * 58, 8, side * 50, 30,
                            side * 24, 22), colour, shade(colour, 0.55), 3.5))
        out.append(shape("M %d 6 L %d 58 L %d 48 L %d 62 L %d 8 Z"
                         % (side * 6, side * 20, side * 30, side * 40, side * 16),
                         shade(colour, 0.85), shade(colour, 0.55), 3.0))
    out.append('<ellipse cx="0" cy="2" rx="13" ry="15" fill="%s" stroke="%s" stroke-width="3"/>'
               % (colour, shade(colour, 0.55)))
    return '<g transform="translate(%.1f %.1f) rotate(%.1f) scale(%.2f)">%s</g>' % (
        x, y, angle, size, "".join(out))
