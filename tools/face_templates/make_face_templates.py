"""The fifteen portrait templates of the face editor ("头像模板"): one
material block per template name, each one G group of shapes whose UName
is the face-part key, drawn about the centre of the editor's canvas.

The people are the heads of the common library's persons
(foundation/resources/materials/material_persons.py) drawn four times as
large; the outlines, birds and beasts are drawn here.  Writes
chartools/resources/face_templates.txt (GBK, CR LF).

    python3 tools/face_templates/make_face_templates.py
"""

import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "foundation", "resources", "materials"))

from material_kit import Shape, darker, ellipse_points, arc_points, rgb  # noqa: E402
from material_persons import (boy, cat, doctor, face_outline, father, girl, grandfather,  # noqa: E402
                              grandmother, mother, teacher, Face, Figure, SKIN_LIGHT, INK, WHITE)

CENTRE = (400, 400)  # the middle of the editor's 800 x 800 canvas
SCALE = 4.0          # head units to canvas pixels
OUT = os.path.join(ROOT, "chartools", "resources", "face_templates.txt")

SKIN = rgb(255, 242, 223)  # the editor's default face colour
SKIN_PEN = darker(SKIN, 0.7)


def shape(points, brush, pen, name="", kind=0, pen_width=1):
    return Shape(points, kind, pen, brush, pen_width, name=name, quarters=True)


def head_shapes(make):
    """The head of a person of the library, its centre on CENTRE."""
    fig = make()
    head = fig.head
    f = head.face
    s = SCALE
    out = []
    for p in head.parts():
        pts = [(CENTRE[0] + (x - f.cx) * s, CENTRE[1] + (y - f.cy) * s) for x, y in p.points]
        out.append(shape(pts, p.brush, p.pen, p.name, p.kind, max(1, p.pen_width)))
    return out


def around(points):
    """Points of a drawing about (0, 0) in canvas pixels, placed on CENTRE."""
    return [(CENTRE[0] + x, CENTRE[1] + y) for x, y in points]


def front_outline():
    f = Face(cy=0, rx=37, ry=42, eye_w=7, eye_h=8)
    face = [((x - f.cx) * SCALE, y * SCALE) for x, y in face_outline(f, chin=1.1, cheek=1.05)]
    ears = [shape(around(ellipse_points(side * 146, 10, 22, 34, 16)), SKIN, SKIN_PEN, name)
            for side, name in ((-1, "Ear_L"), (1, "Ear_R"))]
    return ears + [shape(around(face), SKIN, SKIN_PEN, "Face")]


def side_outline(chin, nose):
    """A head seen from the left: the back of the head round, the face on
    the left with brow, nose, lips and chin."""
    back = [(40 + 130 * math.cos(math.radians(a)), -10 + 150 * math.sin(math.radians(a)))
            for a in range(-100, 101, 10)]
    front = [(30, 140), (-10, 160 * chin), (-60, 150 * chin), (-95, 120), (-100, 95), (-115, 80),
             (-105, 66), (-112, 50), (-100, 35), (-108 - nose, 10), (-98, -10), (-104, -40),
             (-110, -70), (-100, -115), (-60, -150), (20, -160)]
    face = shape(around(back + front), SKIN, SKIN_PEN, "Face")
    ear = shape(around(ellipse_points(40, 10, 22, 34, 16)), SKIN, SKIN_PEN, "Ear_R")
    eye = shape(around(ellipse_points(-70, -20, 9, 12, 12)), INK, INK, "Eye_L")
    brow = shape(around([(-92, -48), (-70, -56), (-48, -50), (-70, -50)]), INK, INK, "Brow_L")
    mouth = shape(around([(-96, 90), (-70, 86), (-72, 94)]), rgb(214, 72, 80), rgb(150, 50, 56), "Mouth")
    return [face, ear, brow, eye, mouth]


def bird_front():
    feathers = rgb(250, 200, 60)
    out = [shape(around(ellipse_points(0, 0, 150, 140, 36)), feathers, darker(feathers), "Face")]
    for side, name in ((-1, "L"), (1, "R")):
        out.append(shape(around(ellipse_points(side * 55, -30, 34, 38, 20)), WHITE, INK, "Eye_" + name))
        out.append(shape(around(ellipse_points(side * 52, -24, 18, 22, 16)), INK, INK, "Eye_%s_B" % name))
    beak = rgb(240, 120, 30)
    out.append(shape(around([(-36, 20), (36, 20), (0, 50)]), beak, darker(beak), "Mouth_U"))
    out.append(shape(around([(-30, 50), (30, 50), (0, 70)]), beak, darker(beak), "Mouth_D"))
    out.append(shape(around([(-20, -140), (0, -190), (10, -140), (30, -180), (35, -132)]), feathers,
                     darker(feathers), "Hair"))
    return out


def bird_side():
    feathers = rgb(120, 190, 240)
    out = [shape(around(ellipse_points(20, 0, 140, 130, 36)), feathers, darker(feathers), "Face")]
    out.append(shape(around(ellipse_points(-40, -30, 30, 34, 20)), WHITE, INK, "Eye_L"))
    out.append(shape(around(ellipse_points(-46, -26, 16, 20, 16)), INK, INK, "Eye_L_B"))
    beak = rgb(240, 160, 30)
    out.append(shape(around([(-100, 0), (-200, 24), (-104, 34)]), beak, darker(beak), "Mouth_U"))
    out.append(shape(around([(-104, 34), (-180, 34), (-100, 56)]), beak, darker(beak), "Mouth_D"))
    out.append(shape(around([(60, -120), (110, -170), (100, -110), (150, -140), (120, -90)]), feathers,
                     darker(feathers), "Hair"))
    return out


def beast_side():
    fur = rgb(190, 130, 80)
    out = [shape(around([(-10, -20), (200, -20), (60, 60)]), fur, darker(fur), "Ear_R")]
    head = [(30 + 120 * math.cos(math.radians(a)), 120 * math.sin(math.radians(a))) for a in range(-150, 151, 10)]
    snout = [(-110, 60), (-190, 50), (-215, 20), (-200, -10), (-150, -30), (-100, -75)]
    out.append(shape(around(head + snout), fur, darker(fur), "Face"))
    out.append(shape(around([(40, -90), (70, -190), (110, -80)]), fur, darker(fur), "Ear_L"))
    out.append(shape(around(ellipse_points(-60, -40, 18, 20, 16)), WHITE, INK, "Eye_L"))
    out.append(shape(around(ellipse_points(-64, -38, 10, 12, 12)), INK, INK, "Eye_L_B"))
    out.append(shape(around(ellipse_points(-205, 10, 16, 14, 12)), INK, INK, "Nose"))
    out.append(shape(around([(-200, 45), (-150, 55), (-110, 50), (-150, 64)]), rgb(160, 60, 60),
                     rgb(110, 40, 40), "Mouth"))
    return out


TEMPLATES = [
    ("正面轮廓", front_outline),
    ("侧面轮廓1", lambda: side_outline(1.0, 12)),
    ("侧面轮廓2", lambda: side_outline(0.9, 24)),
    ("小弟弟", lambda: head_shapes(boy)),
    ("小妹妹", lambda: head_shapes(girl)),
    ("大哥哥", lambda: head_shapes(doctor)),
    ("大姐姐", lambda: head_shapes(teacher)),
    ("叔叔", lambda: head_shapes(father)),
    ("阿姨", lambda: head_shapes(mother)),
    ("老爷爷", lambda: head_shapes(grandfather)),
    ("老奶奶", lambda: head_shapes(grandmother)),
    ("正面鸟头", bird_front),
    ("侧面鸟头", bird_side),
    ("正面兽头", lambda: head_shapes(cat)),
    ("侧面兽头", beast_side),
]


def main():
    lines = []
    for name, draw in TEMPLATES:
        lines.append("____HL_Block=" + name)
        lines.append("G")
        for s in draw():
            lines += s.block()
        lines += ["GName=Face", "GEnd", "____HL_BlockEnd"]
    with open(OUT, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("gbk"))
    print("wrote %s (%d templates)" % (OUT, len(TEMPLATES)))


if __name__ == "__main__":
    main()
