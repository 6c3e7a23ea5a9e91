#!/usr/bin/env python3
"""Writes the bust-up portraits: assets/Images/Character/<Chara>_<Pose>_<Face>.png for
every character with a portrait, poses Default and Unique, the eight faces.

A portrait is composed from shared parts (figure.py, bodies.py, hair.py) and the
character's own hair, clothes and second stance (cast.py). Mirrored poses are
flipped by the game; the black silhouette of Ombrine is her own picture tinted."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bodies  # noqa: E402
import figure  # noqa: E402
from cast import CAST  # noqa: E402
from svg import rasterise, shade  # noqa: E402

POSES = ("Default", "Unique")


def portrait(ch, pose, face):
    look = ch.look
    ex = figure.EXPRESSIONS[face]
    uid = "%s%s%s" % (ch.name, pose, face)
    clip = uid + "face"
    face_d = figure.face_path(look.jaw)
    head = [figure.ear(look, -1), figure.ear(look, 1),
            '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, face_d),
            figure.shape(face_d, look.skin, shade(look.skin, 0.62), 3.5),
            # Shade under the hairline and along the jaw.
            '<path d="M 276 300 Q %d 250 524 300 L 524 250 L 276 250 Z" fill="%s" '
            'opacity="0.5" clip-path="url(#%s)"/>' % (figure.CX, shade(look.skin, 0.9), clip)]
    head += figure.marks_under(look, ex, clip)
    eyes, brows = figure.eyes_and_brows(look, ex, uid, crazy=face == "Crazy")
    head += eyes
    head.append(figure.nose(look))
    head += figure.mouth(look, ex.mouth)
    head += ch.accessories()
    head += ch.front()
    # Brows show through the fringe, as is usual in this style.
    head += brows
    head += figure.marks_over(look, ex)
    tilt = ch.tilt * 1.5 if pose == "Unique" else 0
    if face == "Crazy":
        tilt += 9 if tilt >= 0 else -9  # the head lolls to one side
    pivot = "rotate(%.1f %d 520) translate(%d 520) scale(0.9) translate(%d -520)" % (
        tilt, figure.CX, figure.CX, -figure.CX)
    parts = [figure.group(ch.back(), pivot)]
    parts += bodies.neck(look.skin, ch.neck)
    parts += ch.body()
    parts.append(figure.group(ch.over_body(), pivot))
    parts.append(figure.group(head, pivot))
    if pose == "Unique":
        parts += ch.gesture()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s</svg>' % (figure.W, figure.H, figure.W, figure.H, "".join(parts)))


def main(assets, only=None):
    out = os.path.join(assets, "Images", "Character")
    jobs = []
    for ch in CAST:
        if only and ch.name not in only:
            continue
        for pose in POSES:
            for face in figure.FACES:
                jobs.append((portrait(ch, pose, face),
                             os.path.join(out, "%s_%s_%s.png" % (ch.name, pose, face))))
    rasterise(jobs, opaque=False)
    print("portraits: %d" % len(jobs))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets", sys.argv[2:])
