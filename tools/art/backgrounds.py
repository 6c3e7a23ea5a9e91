#!/usr/bin/env python3
"""Writes one background per place into assets/Images/BackGround/<Place>.png.

Day (_A) and night (_N) of a place are the same drawing rendered with two looks.
The names are the place names the story scripts use, irregular spellings kept."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from places import classroom, corridor, entrance, infirmary, library, rooms, schoolyard  # noqa
from places import science, stairs, toilet  # noqa
from svg import Svg, rasterise  # noqa

# Place name -> (drawing, is_night).
PLACES = {
    "Room_A": (classroom.draw, False), "Room_N": (classroom.draw, True),
    "Science_A": (science.draw, False), "Science_N": (science.draw, True),
    "Infirmary_A": (infirmary.draw, False), "INfirmary_N": (infirmary.draw, True),
    "Corridor_A": (corridor.draw, False), "Corridor_N": (corridor.draw, True),
    "Labo_A": (rooms.labo, False), "Labo_N": (rooms.labo, True),
    "Club_A": (rooms.club, False), "Club_N": (rooms.club, True),
    "Stairs_A1": (stairs.draw1, False), "Stairs_N1": (stairs.draw1, True),
    "Stairs_A2": (stairs.draw2, False), "Stairs_N2": (stairs.draw2, True),
    "Stairs_A4": (stairs.draw4, False), "Stairs_N4": (stairs.draw4, True),
    "Entrance_A": (entrance.draw, False), "Entrance_N": (entrance.draw, True),
    "SchoolYard_A": (schoolyard.draw, False), "SchoolYard_N": (schoolyard.draw, True),
    "GirlsToilet_A": (toilet.draw, False), "GirlsToilet_N": (toilet.draw, True),
    "Library_A": (library.draw, False), "Library_N": (library.draw, True),
}


def plain(colour):
    svg = Svg()
    svg.rect(0, 0, svg.width, svg.height, colour)
    return svg


def main(assets):
    out = os.path.join(assets, "Images", "BackGround")
    jobs = [(draw(night).text(), os.path.join(out, name + ".png"))
            for name, (draw, night) in PLACES.items()]
    jobs.append((plain("#000000").text(), os.path.join(out, "Black.png")))
    jobs.append((plain("#ffffff").text(), os.path.join(out, "White.png")))
    rasterise(jobs, opaque=True)
    print("backgrounds: %d" % len(jobs))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
