"""Bodies, necks and held hands for the portraits (see figure.py for the canvas)."""

from figure import CX, H, group, line, mirror_x, shape, smooth, symmetric
from svg import shade

SHOULDERS = [(CX, 532), (340, 534), (262, 566), (196, 608), (166, 680), (150, 780),
             (144, H + 10)]
BROAD = [(CX, 540), (330, 542), (240, 570), (150, 612), (118, 690), (104, 790), (98, H + 10)]


def outline_of(colour):
    return shade(colour, 0.55)


def neck(skin, width=32, top=460, bottom=570):
    d = smooth([(CX - width, top), (CX - width - 2, bottom - 40), (CX - width - 8, bottom),
                (CX + width + 8, bottom), (CX + width + 2, bottom - 40), (CX + width, top)],
               closed=True, tension=0.3)
    return [shape(d, skin, shade(skin, 0.65), 3.0),
            shape("M %d %d Q %d %d %d %d L %d %d L %d %d Z"
                  % (CX - width, top + 10, CX, top + 60, CX + width, top + 10, CX + width,
                     top - 10, CX - width, top - 10), shade(skin, 0.86))]


def torso(fill, half=SHOULDERS):
    return shape(smooth(symmetric(half), tension=0.4), fill, outline_of(fill), 4.0)


def arm_seams(fill, x=188):
    dark = shade(fill, 0.72)
    return [line("M %d 650 Q %d 760 %d %d" % (x, x - 8, x - 10, H), dark, 3.0),
            line("M %d 650 Q %d 760 %d %d" % (2 * CX - x, 2 * CX - x + 8, 2 * CX - x + 10, H),
                 dark, 3.0)]


def sailor(blouse, collar, stripe, scarf):
    """A sailor uniform: blouse, the navy collar with its stripe and the scarf knot."""
    out = [torso(blouse)] + arm_seams(blouse)
    left = [(346, 528), (CX, 628), (CX, 700), (204, 614), (258, 570)]
    for pts in (left, mirror_x(left)):
        out.append(shape(smooth(pts, tension=0.15), collar, outline_of(collar), 3.5))
    out.append(line("M 222 612 L %d 684" % CX, stripe, 4.0))
    out.append(line("M 578 612 L %d 684" % CX, stripe, 4.0))
    out.append(shape("M %d 628 L %d 700 L %d 628 Z" % (CX - 0, CX, CX), collar))
    knot = smooth([(CX - 26, 676), (CX + 26, 676), (CX + 20, 712), (CX - 20, 712)], tension=0.2)
    tails = [smooth([(CX - 16, 706), (CX - 58, 800), (CX - 40, 820), (CX - 4, 716)],
                    tension=0.2),
             smooth([(CX + 16, 706), (CX + 58, 800), (CX + 40, 820), (CX + 4, 716)],
                    tension=0.2)]
    for d in tails:
        out.append(shape(d, shade(scarf, 0.9), outline_of(scarf), 3.0))
    out.append(shape(knot, scarf, outline_of(scarf), 3.0))
    return out


def cardigan(knit, blouse, collar, stripe, scarf):
    """The sailor uniform worn under an open cardigan."""
    out = [torso(knit)] + arm_seams(knit)
    out.append(shape("M %d 640 L %d 640 L %d %d L %d %d Z" % (CX - 70, CX + 70, CX + 56, H + 10,
                                                              CX - 56, H + 10), blouse))
    for x in (CX - 66, CX + 66):
        out.append(line("M %d 650 L %d %d" % (x, x + (6 if x > CX else -6), H), shade(knit, 0.7),
                        3.0))
    for k in range(3):
        out.append('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (CX - 80, 730 + k * 60,
                                                                  shade(knit, 0.6)))
    sail = sailor(blouse, collar, stripe, scarf)
    return out + sail[3:]  # the collar and scarf sit on top of the knit


def coat(coat_fill, shirt, tie, half=BROAD):
    """A long coat or jacket with lapels over a shirt and tie."""
    out = [torso(coat_fill, half)] + arm_seams(coat_fill, x=160)
    out.append(shape("M 350 540 L %d 548 L 450 540 L %d 800 Z" % (CX, CX), shirt,
                     outline_of(shirt), 2.5))
    out.append(shape(smooth([(CX - 14, 560), (CX + 14, 560), (CX + 10, 586), (CX - 10, 586)],
                            tension=0.2), tie, outline_of(tie), 2.5))
    out.append(shape("M %d 584 L %d 584 L %d 780 L %d 800 L %d 780 Z"
                     % (CX - 10, CX + 10, CX + 22, CX, CX - 22), tie, outline_of(tie), 2.5))
    lapel = [(350, 536), (312, 560), (334, 620), (326, 640), (CX - 6, 820)]
    for pts in (lapel, mirror_x(lapel)):
        out.append(shape(smooth(pts + [(CX - 14 if pts is lapel else CX + 14, 560)],
                                tension=0.1), shade(coat_fill, 0.93), outline_of(coat_fill), 3.0))
    return out


def work_jacket(fill, shirt):
    out = [torso(fill, BROAD)] + arm_seams(fill, x=150)
    out.append(shape("M 356 544 L %d 600 L 444 544 Z" % CX, shirt, outline_of(shirt), 2.5))
    collar = [(338, 524), (CX - 6, 600), (300, 610), (290, 560)]
    for pts in (collar, mirror_x(collar)):
        out.append(shape(smooth(pts, tension=0.1), shade(fill, 0.85), outline_of(fill), 3.0))
    out.append(line("M %d 600 L %d %d" % (CX, CX, H), shade(fill, 0.6), 4.0))
    for x in (258, 542):
        out.append(shape("M %d 690 l 90 0 l -4 40 l -82 0 Z" % (x - 45), shade(fill, 0.9),
                         outline_of(fill), 3.0))
    return out


def forearm(start, end, width, sleeve, cuff=None):
    """A forearm from the elbow (start; below the bottom edge or a rounded elbow on the
    body) to the wrist (end)."""
    (x0, y0), (x1, y1) = start, end
    elbow = []
    if y0 < H:
        circle = '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"%s/>'
        elbow = [circle % (x0, y0, width / 2, sleeve, ' stroke="%s" stroke-width="3.5"'
                           % outline_of(sleeve))]
        cover = circle % (x0, y0, width / 2 - 2.5, sleeve, "")
    dx, dy = x1 - x0, y1 - y0
    n = (dx * dx + dy * dy) ** 0.5
    px, py = -dy / n * width / 2, dx / n * width / 2
    pts = [(x0 + px, y0 + py), (x1 + px * 0.8, y1 + py * 0.8), (x1 - px * 0.8, y1 - py * 0.8),
           (x0 - px, y0 - py)]
    out = elbow + [shape("M %s Z" % " L ".join("%.1f %.1f" % p for p in pts), sleeve,
                         outline_of(sleeve), 3.5)]
    if elbow:
        out.append(cover)
    if cuff:
        c = [(x1 + px * 0.85 - dx / n * 22, y1 + py * 0.85 - dy / n * 22),
             (x1 + px * 0.8, y1 + py * 0.8), (x1 - px * 0.8, y1 - py * 0.8),
             (x1 - px * 0.85 - dx / n * 22, y1 - py * 0.85 - dy / n * 22)]
        out.append(shape("M %s Z" % " L ".join("%.1f %.1f" % p for p in c), cuff,
                         outline_of(cuff), 3.0))
    return out


def fist(x, y, skin, angle=0.0, size=1.0):
    """A loosely closed hand, knuckles up, at (x, y)."""
    d = smooth([(-34, -8), (-26, -30), (0, -36), (26, -30), (36, -6), (30, 22), (0, 30),
                (-30, 20)], tension=0.5)
    out = [shape(d, skin, shade(skin, 0.62), 3.0)]
    for k in range(3):
        out.append(line("M %d -30 q 2 14 -2 26" % (-14 + k * 14), shade(skin, 0.7), 2.2))
    out.append(shape(smooth([(-36, -2), (-48, 8), (-40, 22), (-26, 16)], tension=0.5), skin,
                     shade(skin, 0.62), 3.0))
    return [group(out, "translate(%.1f %.1f) rotate(%.1f) scale(%.2f)" % (x, y, angle, size))]


def open_hand(x, y, skin, angle=0.0, size=1.0):
    """A hand held up, palm towards the viewer, fingers spread."""
    out = []
    for fx, length, tilt in ((-30, 58, -18), (-12, 72, -6), (6, 76, 3), (24, 66, 12)):
        out.append(group([shape("M -8 0 L -8 %d Q 0 %d 8 %d L 8 0 Z" % (-length, -length - 12,
                                                                        -length),
                                skin, shade(skin, 0.62), 3.0)],
                         "translate(%d -22) rotate(%d)" % (fx, tilt)))
    out.append(shape(smooth([(-40, -24), (36, -26), (40, 20), (10, 44), (-26, 40), (-42, 10)],
                            tension=0.5), skin, shade(skin, 0.62), 3.0))
    out.append(group([shape("M -8 0 L -8 -44 Q 0 -54 8 -44 L 8 0 Z", skin, shade(skin, 0.62),
                            3.0)], "translate(-40 12) rotate(-52)"))
    out.append(line("M -22 10 Q 0 22 24 6", shade(skin, 0.7), 2.0))
    return [group(out, "translate(%.1f %.1f) rotate(%.1f) scale(%.2f)" % (x, y, angle, size))]
