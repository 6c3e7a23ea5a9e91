"""Shared parts of a bust-up portrait: smooth outlines, the head, eyes, brows,
mouth and the marks of each expression.

All coordinates are on an 800 x 900 canvas with the face centred on x = 400.
Parts for the viewer's left side are drawn once and mirrored for the right."""

from svg import shade

W, H = 800, 900
CX = 400
MIRROR = "translate(%d 0) scale(-1 1)" % (2 * CX)


def smooth(pts, closed=True, tension=0.5):
    """A path through the points (Catmull-Rom turned into cubic Béziers)."""
    n = len(pts)
    if n < 3:
        return "M %s" % " L ".join("%.1f %.1f" % p for p in pts)
    d = ["M %.1f %.1f" % pts[0]]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append("C %.1f %.1f %.1f %.1f %.1f %.1f" % (c1 + c2 + p2))
    if closed:
        d.append("Z")
    return " ".join(d)


def mirror_x(pts):
    return [(2 * CX - x, y) for x, y in reversed(pts)]


def symmetric(half):
    """Points for the viewer's left half from top to bottom, mirrored to a closed loop."""
    return half + mirror_x(half)


def shape(d, fill, outline=None, width=3.5, opacity=1.0, extra=""):
    stroke = ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"' \
        % (outline, width) if outline else ""
    op = ' opacity="%.2f"' % opacity if opacity < 1 else ""
    return '<path d="%s" fill="%s"%s%s %s/>' % (d, fill, stroke, op, extra)


def line(d, colour, width, opacity=1.0):
    op = ' opacity="%.2f"' % opacity if opacity < 1 else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"'
            ' stroke-linejoin="round"%s/>' % (d, colour, width, op))


def group(items, transform=""):
    tr = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (tr, "".join(items))


# Face --------------------------------------------------------------------------

FACE_HALF = [(CX, 190), (318, 205), (282, 262), (276, 330), (283, 395), (304, 440),
             (345, 480), (CX, 500)]


def face_path(jaw=1.0):
    """The face outline; jaw > 1 widens the lower face (for the grown men)."""
    half = [(CX - (CX - x) * (jaw if y > 380 else 1.0), y) for x, y in FACE_HALF]
    return smooth(half[:-1] + [half[-1]] + mirror_x(half[:-1]))


class Expression:
    """How one of the eight faces sets brows, eyes and mouth."""

    def __init__(self, brow_in, brow_out, eye_top=1.0, eye_tilt=0.0, closed=None,
                 iris=1.0, look=(0, 0), mouth="smile", marks=(), right=None):
        self.brow_in, self.brow_out = brow_in, brow_out
        self.eye_top, self.eye_tilt = eye_top, eye_tilt
        self.closed = closed
        self.iris, self.look = iris, look
        self.mouth, self.marks = mouth, marks
        self.right = right  # another Expression for the viewer's right eye and brow


EXPRESSIONS = {
    "Normal": Expression(0, 0, mouth="smile"),
    "Happy": Expression(-10, -8, closed="smile", mouth="open_smile", marks=("blush",)),
    "Angry": Expression(16, -10, eye_top=0.62, eye_tilt=9, mouth="grit",
                        marks=("anger",)),
    "Sad": Expression(-16, 6, eye_top=0.6, look=(0, 5), mouth="frown", marks=("tear",)),
    "Fun": Expression(-8, -6, eye_top=0.8, closed="half", mouth="grin", marks=("blush",)),
    "Problem": Expression(-14, 4, eye_top=0.9, look=(4, 0), mouth="wavy", marks=("sweat",)),
    "Fear": Expression(-20, 2, eye_top=1.25, iris=0.55, mouth="o",
                       marks=("pale", "sweat")),
    "Crazy": Expression(-18, 0, eye_top=1.3, iris=0.3, mouth="crazy",
                        marks=("shadow", "veins"),
                        right=Expression(14, -12, eye_top=1.05, iris=0.42, mouth="crazy")),
}
FACES = list(EXPRESSIONS)


class Look:
    """The colours and proportions that make one character's face."""

    def __init__(self, skin, eye, hair, lash="#2a1e1e", eye_y=365, eye_dx=57, eye_w=38,
                 eye_h=24, brow_w=6.0, mouth_y=442, jaw=1.0, lips=None):
        self.skin, self.eye, self.hair, self.lash = skin, eye, hair, lash
        self.eye_y, self.eye_dx, self.eye_w, self.eye_h = eye_y, eye_dx, eye_w, eye_h
        self.brow_w, self.mouth_y, self.jaw = brow_w, mouth_y, jaw
        self.lips = lips or shade(skin, 0.55)


def _eye(look, ex, crazy, clip_id):
    """One eye of the viewer's left side, centred at the origin (inner corner at +x)."""
    w, h = look.eye_w, look.eye_h
    top = h * ex.eye_top
    lash = look.lash
    if ex.closed == "smile":
        return [line("M %.1f 4 Q 0 %.1f %.1f 4" % (-w, -h * 1.2, w * 0.9), lash, 6.5)]
    if ex.closed == "half":
        top = h * 0.5
    # The eye opening: upper lid arc and a flatter lower lid.
    tilt = ex.eye_tilt
    opening = ("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z"
               % (-w, 2 - tilt * 0.2, -w * 0.6, -top * 1.3 - tilt * 0.3, w * 0.55,
                  -top * 1.3 + tilt, w, 2 + tilt * 0.4, w * 0.6, h * 0.75, -w * 0.6, h * 0.8,
                  -w, 2 - tilt * 0.2))
    parts = ['<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, opening),
             shape(opening, "#fbf8f4")]
    if "veins" in ex.marks or crazy:
        for d in ("M %.1f 2 l 10 -3 l 6 2" % (-w + 2), "M %.1f 6 l -9 -2 l -5 3" % (w - 3),
                  "M %.1f -4 l 8 4" % (-w + 6)):
            parts.append(line(d, "#c23a3a", 1.6, 0.8))
    ix, iy = ex.look
    r = 20 * ex.iris
    inner = []
    if crazy:
        inner.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#d01818"/>' % (ix, iy + 2, r + 3))
        inner.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#120000"/>' % (ix, iy + 2, r))
        inner.append('<circle cx="%.1f" cy="%.1f" r="2.2" fill="#ff6060"/>' % (ix, iy + 2))
    else:
        iris_dark = shade(look.eye, 0.45)
        inner.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
                     % (ix, iy + 3, r, r * 1.2, look.eye))
        inner.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
                     % (ix, iy - 4, r * 0.98, r * 0.75, iris_dark))
        inner.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#150c0c"/>'
                     % (ix, iy + 3, r * 0.45, r * 0.6))
        inner.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.7"/>'
                     % (ix, iy + 10 * ex.iris, r * 0.6, r * 0.35, shade(look.eye, 1.35)))
        inner.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>'
                     % (ix - 7 * ex.iris, iy - 7 * ex.iris, max(2.5, 6 * ex.iris)))
        inner.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="#ffffff" opacity="0.8"/>'
                     % (ix + 8 * ex.iris, iy + 9 * ex.iris))
    parts.append('<g clip-path="url(#%s)">%s</g>' % (clip_id, "".join(inner)))
    # Lashes along the upper lid, thicker at the outer corner; a thin lower lid.
    parts.append(line("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f"
                      % (-w - 6, 4 - tilt * 0.2, -w * 0.6, -top * 1.3 - tilt * 0.3, w * 0.55,
                         -top * 1.3 + tilt, w + 2, 2 + tilt * 0.4), lash, 6.5))
    parts.append(line("M %.1f %.1f l -9 -6" % (-w - 3, 2 - tilt * 0.2), lash, 4.5))
    parts.append(line("M %.1f %.1f Q 0 %.1f %.1f %.1f" % (-w * 0.55, h * 0.62, h * 0.82,
                                                           w * 0.5, h * 0.6),
                      shade(look.skin, 0.6), 2.2, 0.8))
    return parts


def _brow(look, ex):
    """The viewer's left brow; inner end at +x."""
    y0 = look.eye_y - 48
    inner = (CX - 20, y0 + ex.brow_in)
    outer = (CX - look.eye_dx - 40, y0 + 6 + ex.brow_out)
    mid = ((inner[0] + outer[0]) / 2, min(inner[1], outer[1]) - 7)
    return line("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (outer + mid + inner),
                shade(look.hair, 0.7), look.brow_w)


def eyes_and_brows(look, ex, uid, crazy=False):
    """Both eyes and both brows as two lists, so the brows can go over the fringe."""
    eyes, brows = [], []
    for side, e in (("l", ex), ("r", ex.right or ex)):
        eye = group(_eye(look, e, crazy, "%s%s" % (uid, side)),
                    "translate(%.1f %.1f)" % (CX - look.eye_dx, look.eye_y))
        brow = _brow(look, e)
        if side == "r":
            eye, brow = group([eye], MIRROR), group([brow], MIRROR)
        eyes.append(eye)
        brows.append(brow)
    return eyes, brows


def nose(look):
    return line("M %.1f %.1f q 4 8 -2 12" % (CX + 3, look.eye_y + 30), shade(look.skin, 0.7),
                2.5, 0.8)


def mouth(look, kind):
    y = look.mouth_y
    dark, lips = "#5a1e22", look.lips
    tongue = "#d86a6a"
    if kind == "smile":
        return [line("M %d %d Q %d %d %d %d" % (CX - 16, y - 2, CX, y + 7, CX + 16, y - 2),
                     lips, 3.2)]
    if kind == "frown":
        return [line("M %d %d Q %d %d %d %d" % (CX - 13, y + 6, CX, y - 3, CX + 13, y + 6),
                     lips, 3.2)]
    if kind == "wavy":
        return [line("M %d %d q 6 -6 11 0 t 11 0 t 11 0" % (CX - 16, y + 3), lips, 3.0)]
    if kind == "o":
        return [shape("M %d %d q 10 -1 11 12 q -1 13 -11 13 q -10 0 -11 -13 q 1 -13 11 -12 Z"
                      % (CX, y - 4), dark, lips, 2.5)]
    if kind == "open_smile":
        d = ("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z"
             % (CX - 24, y - 4, CX, y + 1, CX + 24, y - 4, CX + 18, y + 26, CX, y + 27,
                CX - 18, y + 26, CX - 24, y - 4))
        return [shape(d, dark, lips, 2.5),
                '<ellipse cx="%d" cy="%d" rx="11" ry="6" fill="%s"/>' % (CX, y + 19, tongue)]
    if kind == "grin":
        d = ("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z"
             % (CX - 30, y - 8, CX, y + 6, CX + 30, y - 8, CX + 20, y + 20, CX, y + 21,
                CX - 20, y + 20, CX - 30, y - 8))
        teeth = ("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z"
                 % (CX - 26, y - 5, CX, y + 7, CX + 26, y - 5, CX + 22, y + 1, CX, y + 12,
                    CX - 22, y + 1))
        return [shape(d, dark, lips, 2.5), shape(teeth, "#fbf8f4")]
    if kind == "grit":
        d = ("M %d %d L %d %d Q %d %d %d %d Q %d %d %d %d Z"
             % (CX - 20, y, CX + 20, y - 2, CX + 18, y + 16, CX, y + 16, CX - 18, y + 17,
                CX - 20, y))
        return [shape(d, "#fbf8f4", lips, 3.0),
                line("M %d %d L %d %d" % (CX - 18, y + 8, CX + 18, y + 7), "#b8a8a0", 2.0),
                line("M %d %d L %d %d M %d %d L %d %d" % (CX - 7, y, CX - 7, y + 16, CX + 7,
                                                           y - 1, CX + 7, y + 16),
                     "#c8b8b0", 1.6)]
    if kind == "crazy":
        # Stretched far past the cheeks, lopsided, every tooth drawn.
        d = ("M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z"
             % (CX - 78, y - 30, CX - 40, y + 22, CX + 40, y + 20, CX + 84, y - 40,
                CX + 50, y + 34, CX - 46, y + 40, CX - 78, y - 30))
        teeth = ("M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z"
                 % (CX - 72, y - 24, CX - 38, y + 20, CX + 38, y + 18, CX + 78, y - 34,
                    CX + 66, y - 14, CX + 36, y + 32, CX - 40, y + 36, CX - 66, y - 10))
        out = [shape(d, "#1a0406", "#3a0a0c", 3.0), shape(teeth, "#efe6d8")]
        for k in range(-6, 7):
            x = CX + k * 11
            out.append(line("M %d %d L %d %d" % (x, y - 10 + abs(k) * -2.4 + 8, x + 1,
                                                 y + 34 - abs(k) * 2.6), "#3a0a0c", 1.6))
        out.append(line("M %d %d C %d %d %d %d %d %d" % (CX - 70, y - 4, CX - 30, y + 30,
                                                         CX + 30, y + 28, CX + 72, y - 12),
                        "#3a0a0c", 2.0))
        return out
    raise ValueError(kind)


def marks_under(look, ex, face_clip):
    """Shading drawn on the skin under the eyes and mouth."""
    out = []
    if "blush" in ex.marks:
        for x in (CX - 72, CX + 72):
            out.append('<ellipse cx="%d" cy="%d" rx="30" ry="13" fill="#ec7f7f" opacity="0.38"/>'
                       % (x, look.eye_y + 44))
            for k in range(3):
                out.append(line("M %d %d l 6 -9" % (x - 14 + k * 10, look.eye_y + 50),
                                "#d86262", 2.0, 0.6))
    if "pale" in ex.marks:
        out.append('<g clip-path="url(#%s)"><rect x="250" y="170" width="300" height="190" '
                   'fill="#5a6aa8" opacity="0.32"/>' % face_clip
                   + "".join(line("M %d 200 L %d %d" % (x, x, 262 + (x % 3) * 22),
                                  "#3a4a88", 3.0, 0.5) for x in range(315, 490, 24))
                   + "</g>")
    if "shadow" in ex.marks:
        out.append('<linearGradient id="%ss" gradientUnits="userSpaceOnUse" x1="0" y1="180" '
                   'x2="0" y2="420"><stop offset="0" stop-color="#12000a" stop-opacity="0.9"/>'
                   '<stop offset="0.6" stop-color="#12000a" stop-opacity="0.55"/>'
                   '<stop offset="1" stop-color="#12000a" stop-opacity="0"/></linearGradient>'
                   % face_clip)
        out.append('<rect x="250" y="170" width="300" height="260" fill="url(#%ss)" '
                   'clip-path="url(#%s)"/>' % (face_clip, face_clip))
    return out


def marks_over(look, ex):
    """Tears, sweat and anger marks drawn over everything on the face."""
    out = []
    if "tear" in ex.marks:
        x, y = CX - look.eye_dx - 22, look.eye_y + 22
        out.append(shape("M %d %d q 9 14 0 22 q -9 -8 0 -22 Z" % (x, y), "#bfe3f2", "#6aa8c8",
                         2.0))
    if "sweat" in ex.marks:
        x, y = CX + 112, 292
        out.append(shape("M %d %d q 14 20 0 30 q -14 -10 0 -30 Z" % (x, y), "#cdeaf6",
                         "#5a9cc0", 2.5))
        out.append('<ellipse cx="%d" cy="%d" rx="3" ry="5" fill="#ffffff"/>' % (x - 3, y + 20))
    if "anger" in ex.marks:
        x, y = CX + 96, 232
        out.append(line("M %d %d q 6 0 6 -8 M %d %d q 0 6 8 6 M %d %d q -6 0 -6 8 "
                        "M %d %d q 0 -6 -8 -6" % (x - 12, y - 3, x + 3, y - 12, x + 12, y + 3,
                                                  x - 3, y + 12), "#c8322e", 4.5))
    return out


def ear(look, side):
    """side -1 for the viewer's left ear, 1 for the right."""
    x = CX + side * 120
    d = "M %d 338 q %d -14 %d 16 q %d 26 %d 34 Z" % (x, side * 30, side * 26, -side * 2,
                                                      -side * 24)
    return shape(d, look.skin, shade(look.skin, 0.65), 3.0)
