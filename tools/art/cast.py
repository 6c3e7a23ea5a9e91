"""The seven characters with portraits: colours, hair, clothes and second stance."""

import bodies
import hair
from figure import CX, Look, line, mirror_x, shape, smooth
from svg import shade

SKIN = "#f7e4d4"
PALE = "#eee6e4"
TAN = "#e9c9ad"
NAVY = "#2c3452"
STRIPE = "#e9e6de"
BLOUSE = "#f3f1ea"
SCARF = "#b63a3c"


class Character:
    def __init__(self, name, look, tilt, neck=30):
        self.name, self.look, self.tilt, self.neck = name, look, tilt, neck

    def back(self):
        return []

    def body(self):
        return []

    def over_body(self):
        return []

    def front(self):
        return []

    def accessories(self):
        return []

    def gesture(self):
        return []


class Tirel(Character):
    """The heroine: a chin-length bob with a side tail tied in red, newspaper club."""

    def __init__(self):
        super().__init__("Tirel", Look(SKIN, "#a8642c", "#7b4a2c"), tilt=-6)

    def back(self):
        c = self.look.hair
        bob = [(CX, 140), (300, 160), (248, 232), (236, 330), (242, 430), (262, 515),
               (312, 528), (CX, 520)]
        tail = [(512, 262), (566, 280), (604, 360), (622, 470), (604, 580), (576, 640),
                (570, 560), (556, 450), (532, 350)]
        return [hair.hair_shape(smooth(bob[:-1] + mirror_x(bob[:-1]), tension=0.5), c),
                hair.locks(tail, c)]

    def body(self):
        return bodies.sailor(BLOUSE, NAVY, STRIPE, SCARF)

    def front(self):
        c = self.look.hair
        crown = [(262, 470), (254, 360), (262, 250), (310, 170), (CX, 146), (490, 170),
                 (538, 250), (546, 360), (538, 470)]
        fringe = [(538, 470), (520, 380), (512, 300), (484, 322), (470, 262), (440, 318),
                  (418, 252), (392, 316), (366, 248), (344, 306), (318, 256), (300, 318),
                  (286, 300), (280, 390), (262, 470)]
        out = [hair.front(crown, fringe, c), hair.sheen(c, 214, 100)]
        out.append(hair.ribbon(530, 268, "#c43c3c", 0.75, -20))
        out.append(shape("M 296 248 l 40 -14 l 4 10 l -40 14 Z", "#d9c05a", "#8a7430", 2.5))
        return out

    def gesture(self):
        # Holding her notebook up to her chest, pen in hand.
        out = [shape("M 420 650 L 590 620 L 620 820 L 450 850 Z", "#e8e2cc", "#7a7260", 3.5),
               shape("M 420 650 L 590 620 L 594 640 L 424 670 Z", "#6a7c8a", "#3a4a56", 3.0)]
        for k in range(5):
            y = 700 + k * 26
            out.append(line("M %d %d L %d %d" % (440 + k * 2, y, 590 + k * 3, y - 26),
                            "#aaa290", 2.0))
        out += bodies.forearm((560, 960), (500, 760), 86, BLOUSE)
        out += bodies.fist(496, 742, SKIN, angle=-20)
        out.append(line("M 470 730 L 540 640", "#3a3a48", 7.0))
        return out


class Maelo(Character):
    """Long twin tails high on the head; a beige cardigan over the uniform."""

    def __init__(self):
        super().__init__("Maelo", Look(SKIN, "#5f8f5a", "#cda660", eye_h=26), tilt=8)

    def back(self):
        c = self.look.hair
        base = [(CX, 140), (296, 166), (252, 240), (246, 330), (258, 400), (300, 420),
                (CX, 420)]
        # The tails spring from the ties and swing outwards, clear of the face.
        tail = [(262, 186), (200, 196), (148, 250), (118, 370), (112, 520), (128, 660),
                (150, 780), (124, 870), (190, 840), (200, 700), (194, 560), (196, 420),
                (212, 300), (250, 222)]
        return [hair.hair_shape(smooth(base[:-1] + mirror_x(base[:-1]), tension=0.5), c)] + \
            hair.both_sides(tail, c)

    def body(self):
        return bodies.cardigan("#d8c196", BLOUSE, NAVY, STRIPE, SCARF)

    def front(self):
        c = self.look.hair
        crown = [(266, 440), (258, 350), (266, 250), (312, 172), (CX, 148), (488, 172),
                 (534, 250), (542, 350), (534, 440)]
        fringe = [(534, 440), (522, 350), (508, 296), (476, 312), (458, 250), (420, 306),
                  (390, 240), (372, 304), (336, 250), (318, 310), (292, 296), (280, 360),
                  (266, 440)]
        out = [hair.front(crown, fringe, c, bend=10), hair.sheen(c, 212, 104)]
        for x, a in ((262, -30), (538, 30)):
            out.append(shape("M %d 196 m -22 0 a 22 16 %d 1 0 44 0 a 22 16 %d 1 0 -44 0 Z"
                             % (x, a, a), "#e27a94", "#8a3a50", 3.0))
        return out

    def gesture(self):
        # A hand raised beside her face, waving.
        return bodies.forearm((690, 960), (600, 560), 88, "#d8c196", BLOUSE) + \
            bodies.open_hand(598, 520, SKIN, angle=12, size=0.95)


class Quenna(Character):
    """Long straight black hair with a blunt fringe and side locks; glasses."""

    def __init__(self):
        super().__init__("Quenna", Look(SKIN, "#6d5ea0", "#252a3c", eye_w=36, eye_h=22),
                         tilt=-4)

    def back(self):
        c = self.look.hair
        long_hair = [(CX, 138), (296, 158), (244, 232), (228, 340), (222, 480), (208, 640),
                     (196, 800), (186, 1000), (CX, 1000)]
        return [hair.hair_shape(smooth(long_hair[:-1] + mirror_x(long_hair[:-1]), tension=0.5),
                                c)]

    def body(self):
        return bodies.sailor(BLOUSE, NAVY, STRIPE, SCARF)

    def over_body(self):
        lock = [(262, 300), (244, 420), (238, 560), (232, 700), (236, 780), (282, 780),
                (284, 640), (290, 470), (292, 320)]
        return hair.both_sides(lock, self.look.hair)

    def front(self):
        c = self.look.hair
        crown = [(262, 470), (256, 350), (264, 248), (312, 168), (CX, 144), (488, 168),
                 (536, 248), (544, 350), (538, 470)]
        fringe = [(538, 470), (524, 360), (516, 298), (460, 304), (400, 300), (340, 304),
                  (284, 298), (276, 360), (262, 470)]
        return [hair.front(crown, fringe, c, bend=3), hair.sheen(c, 206, 104),
                shape("M 262 232 Q %d 170 538 232 L 534 246 Q %d 188 266 246 Z" % (CX, CX),
                      "#e8e2d2", "#8a8474", 2.5)]

    def accessories(self):
        frame = "#7a2e34"
        lens = ('<rect x="%d" y="340" width="88" height="52" rx="14" fill="#dfe8f0" '
                'fill-opacity="0.16" stroke="%s" stroke-width="4.5"/>')
        return [lens % (CX - 102, frame), lens % (CX + 14, frame),
                line("M %d 360 q 8 -8 16 0" % (CX - 14), frame, 4.0),
                line("M %d 356 L 270 350" % (CX - 102), frame, 4.0),
                line("M %d 356 L 530 350" % (CX + 102), frame, 4.0)]

    def gesture(self):
        # Pushing her glasses up with one finger.
        out = bodies.forearm((600, 820), (468, 470), 78, BLOUSE)
        out += bodies.fist(462, 440, SKIN, angle=-160, size=0.85)
        out.append(shape("M 448 420 L 444 372 Q 452 362 460 372 L 462 420 Z", SKIN,
                         shade(SKIN, 0.62), 3.0))
        return out


class Dorvik(Character):
    """The substitute infirmary teacher: neat ash hair, white coat, teal tie."""

    def __init__(self):
        super().__init__("Dorvik", Look(SKIN, "#6a7e8c", "#4c5260", eye_w=36, eye_h=19,
                                        brow_w=7, jaw=1.08, eye_y=368), tilt=4, neck=36)

    def back(self):
        c = self.look.hair
        return [hair.hair_shape(smooth([(CX, 132), (296, 160), (250, 236), (244, 320),
                                        (258, 372), (542, 372), (556, 320), (550, 236),
                                        (504, 160)], tension=0.5), c)]

    def body(self):
        return bodies.coat("#f2f3f0", "#b9c9d8", "#2f5a5c") + [
            shape("M 480 640 l 70 0 l 0 10 l -70 0 Z", "#d8dcdc", "#8c9090", 2.0),
            line("M 500 646 L 500 612", "#3a5a8a", 5.0)]

    def front(self):
        c = self.look.hair
        crown = [(256, 360), (252, 260), (288, 180), (350, 136), (432, 128), (502, 150),
                 (548, 222), (550, 300), (544, 360)]
        fringe = [(544, 360), (536, 292), (520, 252), (480, 238), (432, 244), (392, 264),
                  (352, 296), (318, 318), (292, 310), (272, 330), (256, 360)]
        return [hair.front(crown, fringe, c, bend=12), hair.sheen(c, 206, 96)]

    def gesture(self):
        # A clipboard of patient notes held against the coat.
        out = [shape("M 200 640 L 380 610 L 410 860 L 230 890 Z", "#b09064", "#6a5434", 3.5),
               shape("M 216 660 L 368 634 L 392 846 L 240 872 Z", "#f4f2ea", "#9a968a", 2.0),
               shape("M 262 628 l 70 -12 l 4 20 l -70 12 Z", "#9a9ea0", "#5a5e60", 2.5)]
        for k in range(6):
            y = 690 + k * 28
            out.append(line("M %d %d L %d %d" % (238 + k * 3, y, 360 + k * 3, y - 20),
                            "#a8a498", 2.0))
        out += bodies.forearm((150, 960), (232, 760), 92, "#f2f3f0", "#e4e6e2")
        out += bodies.fist(246, 748, SKIN, angle=30)
        return out


class Halvek(Character):
    """Shaggy black hair over one eye, a dark suit and a loosened red tie."""

    def __init__(self):
        super().__init__("Halvek", Look("#f0dfd2", "#c9a040", "#2a2432", eye_w=37, eye_h=20,
                                        brow_w=6.5, jaw=1.06), tilt=10, neck=35)

    def back(self):
        c = self.look.hair
        shag = [(CX, 128), (300, 146), (244, 214), (224, 300), (228, 400), (238, 480),
                (260, 540), (292, 500), (CX, 470)]
        return [hair.hair_shape(smooth(shag[:-1] + mirror_x(shag[:-1]), tension=0.6), c)]

    def body(self):
        return bodies.coat("#2c2c34", "#e4e2dc", "#8a2a2c")

    def front(self):
        c = self.look.hair
        crown = [(246, 470), (242, 340), (256, 232), (306, 156), (CX, 130), (494, 158),
                 (546, 236), (556, 340), (552, 470)]
        fringe = [(552, 470), (530, 400), (520, 330), (500, 350), (486, 270), (452, 320),
                  (430, 268), (410, 330), (392, 300), (370, 420), (350, 380), (330, 430),
                  (316, 380), (292, 440), (280, 390), (262, 480), (246, 470)]
        return [hair.front(crown, fringe, c, bend=10), hair.sheen(c, 200, 90)]

    def gesture(self):
        # Fingers spread over the lower half of his face.
        return bodies.forearm((640, 960), (520, 560), 92, "#2c2c34", "#e4e2dc") + \
            bodies.open_hand(470, 468, "#f0dfd2", angle=-48, size=0.9)


class Gorim(Character):
    """The caretaker: broad, grey stubble, a work cap and an olive jacket."""

    def __init__(self):
        super().__init__("Gorim", Look(TAN, "#4a3a2e", "#8c8a86", eye_w=32, eye_h=17,
                                       brow_w=10, jaw=1.16, eye_y=372), tilt=-3, neck=46)

    def back(self):
        return []

    def body(self):
        return bodies.work_jacket("#5f6446", "#8a8a7a")

    def front(self):
        c = self.look.hair
        cap = "#2f3646"
        out = hair.both_sides([(270, 290), (262, 360), (272, 400), (286, 380), (284, 300)], c)
        out.append(shape(smooth([(258, 296), (264, 210), (320, 150), (CX, 132), (480, 150),
                                 (536, 210), (542, 296)], closed=False) + " Z", cap,
                         shade(cap, 0.5), 4.0))
        out.append(shape("M 244 300 Q %d 262 556 300 L 566 326 Q %d 296 234 326 Z" % (CX, CX),
                         shade(cap, 0.8), shade(cap, 0.5), 4.0))
        out.append('<rect x="%d" y="190" width="56" height="38" rx="6" fill="#c8b070" '
                   'stroke="#6a5a30" stroke-width="3"/>' % (CX - 28))
        return out

    def accessories(self):
        dots = []
        for k in range(40):
            x = CX - 90 + (k * 37) % 180
            y = 430 + (k * 53) % 56
            if abs(x - CX) < 26 and y < 460:
                continue
            dots.append('<circle cx="%d" cy="%d" r="1.8" fill="#6a5a4a" opacity="0.6"/>' % (x, y))
        dots.append(line("M 468 318 l 22 34", "#b07a6a", 3.0, 0.8))
        return dots

    def gesture(self):
        # A ring of keys held up.
        out = ['<circle cx="300" cy="650" r="34" fill="none" stroke="#8a8c8a" '
               'stroke-width="6"/>']
        for k, (dx, a) in enumerate(((-18, 200), (4, 170), (22, 150))):
            out.append('<g transform="translate(%d 690) rotate(%d)">'
                       '<rect x="-6" y="0" width="12" height="70" fill="#c8a860" '
                       'stroke="#6a5a30" stroke-width="2.5"/>'
                       '<circle cx="0" cy="0" r="14" fill="#c8a860" stroke="#6a5a30" '
                       'stroke-width="2.5"/></g>' % (300 + dx, a - 180 + k * 4))
        out += bodies.forearm((180, 960), (286, 640), 104, "#5f6446")
        out += bodies.fist(292, 622, TAN, angle=20, size=1.15)
        return out


class Ombrine(Character):
    """An old-style uniform, hair to the waist that spreads like a veil, a large bow.
    Her outline alone must identify her: she is also drawn as a black silhouette."""

    def __init__(self):
        super().__init__("Ombrine", Look(PALE, "#9a2a30", "#17141c", lash="#120e12",
                                         eye_h=25), tilt=14)

    def back(self):
        c = self.look.hair
        veil = [(CX, 132), (290, 150), (238, 230), (222, 340), (226, 470), (236, 600),
                (232, 760), (226, 1000), (CX, 1000)]
        strand = [(236, 300), (178, 380), (130, 470), (104, 540), (120, 548), (160, 470),
                  (214, 390), (244, 340)]
        return [hair.hair_shape(smooth(veil[:-1] + mirror_x(veil[:-1]), tension=0.5), c),
                hair.locks(strand, c),
                hair.locks([(560, 330), (626, 420), (660, 520), (648, 530), (606, 440),
                            (552, 370)], c)]

    def body(self):
        return bodies.sailor("#d9d6ce", "#2a2a32", "#8a8a8a", "#6a1e24")

    def over_body(self):
        lock = [(266, 300), (246, 430), (226, 570), (200, 700), (186, 800), (236, 760),
                (268, 620), (290, 470), (296, 330)]
        return hair.both_sides(lock, self.look.hair)

    def front(self):
        c = self.look.hair
        crown = [(256, 470), (252, 350), (262, 246), (310, 164), (CX, 136), (490, 164),
                 (538, 246), (548, 350), (544, 470)]
        fringe = [(544, 470), (526, 390), (516, 320), (488, 346), (468, 296), (440, 336),
                  (414, 300), (392, 350), (372, 304), (346, 344), (322, 300), (300, 350),
                  (284, 330), (272, 400), (256, 470)]
        return [hair.front(crown, fringe, c, bend=6), hair.sheen(c, 206, 90),
                hair.ribbon(512, 160, "#5a161c", 1.9, 18)]

    def gesture(self):
        # One pale hand reaching out towards the viewer.
        return bodies.forearm((250, 960), (150, 650), 84, "#d9d6ce", "#2a2a32") + \
            bodies.open_hand(136, 600, PALE, angle=-16, size=1.25)


CAST = [Tirel(), Maelo(), Quenna(), Dorvik(), Halvek(), Gorim(), Ombrine()]
