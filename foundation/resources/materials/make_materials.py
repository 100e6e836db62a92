#!/usr/bin/env python3
"""Draws the program's built-in material library and writes it as packed
resources into this folder.

Run it after changing a drawing:   python3 make_materials.py [<thumbnail tool>]

With the path of the thumbnail tool (the build's
tools/material_thumbnails/hlxk_material_thumbnails) it also draws the
thumbnails of the common library into thumbnails/ and those of the person
parts into thumbnails/persons/ (see README.md).

It writes, each as a packed-file container holding GBK text with CR LF
lines (signature, extension ".txt", zlib stream of a 4-byte length and the
text):

  Material_sc.wzp        common materials, one block per material; first
                         the persons (skeleton figures, type 人物类, drawn
                         in material_persons.py)
  Material_hand.wzp      hand shapes (parts of a hand bone)
  Material_standard.wzp  standard person bodies (skeleton figures) by facing
  Material_smile.wzp     face expressions (an index list of face= lines)
  Material_track.wzp     motion tracks (an index list of track= lines)
  Material_suit.wzp      suits: clothes and shoes by the bone they dress
  Material_person.wzp    the person-parts library: first the empty block
                         _自己画的素材_, then hair, faces, brows, eyes, noses,
                         mouths and ears named <category>-<name> (头发-刺猬头 …,
                         drawn in material_person_parts.py from the persons'
                         heads), then the suits as 套装-<name>
  aa_bk_bomb.wzp         the explosion material (one group)
  aa_bk_<name>.wzp       the 22 page backgrounds (layer texts of 800 x 600)

Shapes are written in the form the shape's own block writer produces
(U=1 ... UEnd, keys in the writer's order, normalised boxes), so that a
material reads back into exactly the same block.  The building blocks
(packing, geometry, shape and part blocks, the skeleton figure writer and
the motion skeleton) are in material_kit.py.
"""

import math
import os
import random
import subprocess
import sys

from material_kit import *  # noqa: F401,F403
from material_animals import ANIMALS
from material_person_parts import HAIR as HAIR_PART, head_frame, own_drawing_block, person_part_blocks
from material_persons import PERSON_TYPE, PERSONS, boy, father
from material_shapes import SHAPE_LIBRARIES, shape_library
from material_things import THINGS


# --- common materials ----------------------------------------------------------
# Each is drawn around (400, 300) on the 800 x 600 paper.

def m_sun():
    shapes = []
    for i in range(12):
        ray = [(400 - 9, 300 - 72), (400, 300 - 104), (400 + 9, 300 - 72)]
        shapes.append(area(rotate(ray, 400, 300, i * 30), rgb(255, 170, 0), rgb(240, 140, 0)))
    shapes.append(oval(400, 300, 66, 66, SUN, rgb(240, 150, 0), light=121, light_per=3))
    shapes += eye(378, 290, 6) + eye(422, 290, 6)
    shapes.append(smile(400, 318, 34))
    shapes.append(oval(362, 312, 9, 5, rgb(255, 150, 120), rgb(255, 150, 120)))
    shapes.append(oval(438, 312, 9, 5, rgb(255, 150, 120), rgb(255, 150, 120)))
    return [shapes]


def m_head_outline():
    """The head outline a child draws a face on: the face, the ears and the
    neck in skin colour, named as a figure's head parts."""
    return [[area(rect_points(382, 360, 418, 420), SKIN, SKIN_PEN),
             oval(300, 300, 14, 24, SKIN, SKIN_PEN, name="Ear_L"),
             oval(500, 300, 14, 24, SKIN, SKIN_PEN, name="Ear_R"),
             oval(400, 290, 100, 120, SKIN, SKIN_PEN, name="Face")]]


def m_moon():
    outer = arc_points(400, 300, 80, 80, 60, 300, 24)
    inner = arc_points(436, 286, 66, 66, 245, 115, 20)
    return [[area(outer + inner, rgb(255, 236, 140), rgb(230, 200, 80), light=121, light_per=2),
             oval(362, 270, 6, 6, rgb(240, 210, 110), rgb(240, 210, 110)),
             oval(350, 330, 9, 9, rgb(240, 210, 110), rgb(240, 210, 110))]]


def cloud_shapes(cx, cy, s=1.0, colour=WHITE, pen=rgb(200, 215, 230)):
    parts = [(-48, 10, 34, 26), (-16, -8, 40, 36), (26, -2, 36, 30), (54, 14, 28, 22), (0, 18, 60, 22)]
    return [oval(cx + dx * s, cy + dy * s, rx * s, ry * s, colour, pen) for dx, dy, rx, ry in parts]


def m_cloud():
    return [cloud_shapes(400, 300, 1.4)]


def m_house():
    wall = area(rect_points(320, 260, 480, 380), rgb(255, 224, 178), rgb(190, 140, 90))
    roof = area([(300, 266), (400, 180), (500, 266)], rgb(211, 47, 47), rgb(150, 30, 30))
    chimney = area(rect_points(440, 196, 462, 240), rgb(150, 100, 80))
    door = area(rect_points(380, 310, 420, 380), rgb(141, 94, 60))
    knob = oval(412, 346, 3, 3, rgb(255, 210, 80))
    win1 = area(rect_points(336, 282, 368, 314), rgb(144, 202, 249), WHITE, pen_width=2)
    win2 = area(rect_points(432, 282, 464, 314), rgb(144, 202, 249), WHITE, pen_width=2)
    bar1 = line([(352, 282), (352, 314)], WHITE, 2)
    bar2 = line([(448, 282), (448, 314)], WHITE, 2)
    return [[chimney, wall, roof, door, knob, win1, win2, bar1, bar2]]


def m_mountain():
    back = area([(260, 380), (360, 220), (460, 380)], rgb(120, 144, 156), rgb(84, 110, 122))
    front = area([(330, 380), (450, 190), (560, 380)], rgb(96, 125, 139), rgb(69, 90, 100))
    snow1 = area([(360, 220), (340, 252), (352, 248), (362, 258), (374, 246), (382, 254)], WHITE, rgb(220, 230, 240))
    snow2 = area([(450, 190), (424, 232), (438, 226), (450, 238), (462, 226), (476, 234)], WHITE, rgb(220, 230, 240))
    return [[back, snow1, front, snow2]]


def m_rainbow():
    colours = [rgb(244, 67, 54), rgb(255, 152, 0), rgb(255, 235, 59), rgb(76, 175, 80),
               rgb(33, 150, 243), rgb(63, 81, 181), rgb(156, 39, 176)]
    shapes = []
    for i, c in enumerate(colours):
        r0 = 130 - i * 12
        pts = arc_points(400, 360, r0, r0, 180, 360, 24) + arc_points(400, 360, r0 - 12, r0 - 12, 360, 180, 24)
        shapes.append(area(pts, c, c))
    shapes += cloud_shapes(276, 356, 0.6) + cloud_shapes(524, 356, 0.6)
    return [shapes]


def m_star():
    return [[area(star_points(400, 300, 70, 30), YELLOW, rgb(245, 180, 0), light=121, light_per=2)]]


def m_heart():
    return [[area(heart_points(400, 300, 140), rgb(239, 68, 100), rgb(190, 30, 60), light=121, light_per=2, light_x=-3, light_y=-3)]]


def m_tree():
    trunk = area([(386, 400), (390, 300), (410, 300), (414, 400)], TRUNK)
    crowns = [oval(400, 250, 70, 60, LEAF, LEAF_DARK, light=22, light_per=2),
              oval(352, 290, 44, 38, LEAF, LEAF_DARK, light=22, light_per=2),
              oval(448, 290, 44, 38, LEAF, LEAF_DARK, light=22, light_per=2)]
    apples = [oval(x, y, 7, 7, RED, rgb(160, 30, 30)) for x, y in ((372, 248), (420, 226), (440, 290), (360, 296))]
    return [[trunk] + crowns + apples]


def m_pine():
    trunk = area(rect_points(392, 360, 408, 400), TRUNK)
    tiers = [area([(330, 370), (400, 290), (470, 370)], rgb(56, 142, 60)),
             area([(342, 320), (400, 246), (458, 320)], rgb(67, 160, 71)),
             area([(356, 272), (400, 204), (444, 272)], rgb(76, 175, 80))]
    return [[trunk] + tiers]


def flower_shapes(cx, cy, petal, centre, s=1.0, n=6):
    shapes = [area([(cx - 3 * s, cy + 20 * s), (cx - 2 * s, cy + 110 * s), (cx + 2 * s, cy + 110 * s), (cx + 3 * s, cy + 20 * s)], LEAF_DARK)]
    leaf = [(cx, cy + 80 * s), (cx + 18 * s, cy + 60 * s), (cx + 44 * s, cy + 58 * s), (cx + 26 * s, cy + 78 * s)]
    shapes.append(area(leaf, LEAF))
    shapes.append(area(mirror_x(leaf, cx), LEAF))
    for i in range(n):
        p = ellipse_points(cx, cy - 24 * s, 12 * s, 22 * s, 16)
        shapes.append(area(rotate(p, cx, cy, i * 360 / n), petal, darker(petal, 0.8)))
    shapes.append(oval(cx, cy, 14 * s, 14 * s, centre, darker(centre), light=22))
    return shapes


def m_flower():
    return [flower_shapes(400, 280, PINK, YELLOW)]


def m_sunflower():
    shapes = flower_shapes(400, 270, YELLOW, BROWN, 1.0, 12)
    shapes[-1] = oval(400, 270, 20, 20, BROWN, darker(BROWN), light=22)
    return [shapes]


def m_grass():
    shapes = []
    for i, (x, h, lean) in enumerate(((340, 70, -14), (360, 96, 6), (382, 80, -6), (400, 110, 10),
                                      (420, 86, -4), (440, 100, 14), (460, 72, 4))):
        c = LEAF if i % 2 else rgb(102, 187, 106)
        shapes.append(area([(x - 8, 360), (x + lean, 360 - h), (x + 8, 360)], c, LEAF_DARK))
    return [shapes]


def m_mushroom():
    stem = area([(380, 370), (386, 300), (414, 300), (420, 370)], rgb(255, 243, 224), rgb(200, 170, 140))
    cap = area(arc_points(400, 304, 70, 62, 180, 360, 20) + [(470, 304), (330, 304)], RED, rgb(160, 30, 30), light=22)
    spots = [oval(x, y, r, r * 0.8, WHITE, rgb(230, 230, 230)) for x, y, r in ((372, 278, 9), (408, 262, 11), (440, 286, 8), (396, 290, 6))]
    return [[stem, cap] + spots]


def cat_shapes(cx, cy, fur, s=1.0):
    ears = [area([(cx - 46 * s, cy - 20 * s), (cx - 40 * s, cy - 70 * s), (cx - 8 * s, cy - 44 * s)], fur),
            area([(cx + 46 * s, cy - 20 * s), (cx + 40 * s, cy - 70 * s), (cx + 8 * s, cy - 44 * s)], fur),
            area([(cx - 38 * s, cy - 32 * s), (cx - 36 * s, cy - 58 * s), (cx - 18 * s, cy - 44 * s)], PINK),
            area([(cx + 38 * s, cy - 32 * s), (cx + 36 * s, cy - 58 * s), (cx + 18 * s, cy - 44 * s)], PINK)]
    body = oval(cx, cy + 70 * s, 42 * s, 40 * s, fur)
    tail = area(limb_points((cx + 36 * s, cy + 90 * s), (cx + 80 * s, cy + 40 * s), 12 * s, 9 * s), fur)
    head = oval(cx, cy, 52 * s, 46 * s, fur)
    face = eye(cx - 18 * s, cy - 4 * s, 6 * s) + eye(cx + 18 * s, cy - 4 * s, 6 * s)
    nose = area([(cx - 5 * s, cy + 10 * s), (cx + 5 * s, cy + 10 * s), (cx, cy + 16 * s)], rgb(240, 98, 146))
    whiskers = [line([(cx - 16 * s, cy + 16 * s), (cx - 50 * s, cy + 10 * s)], rgb(90, 90, 90), 1),
                line([(cx - 16 * s, cy + 20 * s), (cx - 50 * s, cy + 24 * s)], rgb(90, 90, 90), 1),
                line([(cx + 16 * s, cy + 16 * s), (cx + 50 * s, cy + 10 * s)], rgb(90, 90, 90), 1),
                line([(cx + 16 * s, cy + 20 * s), (cx + 50 * s, cy + 24 * s)], rgb(90, 90, 90), 1)]
    return [tail, body] + ears[:2] + [head] + ears[2:] + face + [nose] + whiskers


def m_cat():
    return [cat_shapes(400, 260, rgb(255, 183, 77))]


def m_dog():
    fur = rgb(188, 143, 107)
    body = oval(400, 340, 46, 40, fur)
    head = oval(400, 268, 50, 44, fur)
    ears = [area(ellipse_points(354, 270, 14, 30, 16, turn=20), rgb(120, 85, 60)),
            area(ellipse_points(446, 270, 14, 30, 16, turn=-20), rgb(120, 85, 60))]
    muzzle = oval(400, 290, 24, 16, rgb(245, 222, 200))
    nose = oval(400, 280, 8, 6, BLACK, BLACK)
    tongue = area(arc_points(400, 300, 8, 12, 0, 180, 8), rgb(240, 98, 146))
    tail = area(limb_points((440, 340), (478, 306), 10, 7), fur)
    return [[tail, body, head] + ears + [muzzle, nose, tongue] + eye(382, 258, 6) + eye(418, 258, 6)]


def m_rabbit():
    fur = rgb(250, 250, 250)
    pen = rgb(190, 190, 200)
    ears = [area(ellipse_points(380, 196, 13, 44, 18, turn=-8), fur, pen),
            area(ellipse_points(420, 196, 13, 44, 18, turn=8), fur, pen),
            area(ellipse_points(380, 200, 6, 32, 14, turn=-8), PINK, PINK),
            area(ellipse_points(420, 200, 6, 32, 14, turn=8), PINK, PINK)]
    body = oval(400, 340, 44, 46, fur, pen)
    head = oval(400, 268, 42, 38, fur, pen)
    nose = oval(400, 280, 5, 4, rgb(240, 98, 146))
    cheeks = [oval(374, 284, 7, 4, PINK, PINK), oval(426, 284, 7, 4, PINK, PINK)]
    tail = oval(444, 364, 12, 12, fur, pen)
    return [[tail, body] + ears + [head, nose] + cheeks + eye(386, 264, 5) + eye(414, 264, 5)]


def m_pig():
    p = rgb(248, 187, 208)
    body = oval(400, 330, 62, 44, p, rgb(220, 130, 160))
    legs = [area(rect_points(x, 360, x + 14, 392), p, rgb(220, 130, 160)) for x in (356, 380, 412, 436)]
    head = oval(352, 300, 40, 36, p, rgb(220, 130, 160))
    ears = [area([(330, 272), (326, 246), (348, 266)], p, rgb(220, 130, 160)),
            area([(364, 266), (372, 242), (380, 270)], p, rgb(220, 130, 160))]
    snout = oval(330, 312, 16, 12, rgb(240, 150, 180), rgb(220, 120, 150))
    holes = [oval(325, 312, 2, 3, rgb(170, 80, 110)), oval(335, 312, 2, 3, rgb(170, 80, 110))]
    tail = line([(462, 320), (474, 308), (470, 300), (480, 296)], rgb(220, 130, 160), 2)
    return [[tail] + legs + [body] + ears + [head, snout] + holes + eye(350, 292, 4)]


def m_fish():
    body = area(ellipse_points(400, 300, 64, 36, 28), rgb(255, 138, 101), rgb(216, 67, 21), light=22)
    tail = area([(456, 300), (500, 266), (490, 300), (500, 334)], rgb(255, 112, 67), rgb(216, 67, 21))
    fin = area([(390, 268), (410, 246), (428, 270)], rgb(255, 112, 67), rgb(216, 67, 21))
    stripes = [area(arc_points(x, 300, 8, 30, -70, 70, 8) + arc_points(x - 6, 300, 6, 26, 70, -70, 8), rgb(255, 204, 128), rgb(255, 204, 128))
               for x in (410, 432)]
    return [[tail, fin, body] + stripes + eye(366, 292, 6) + [smile(356, 312, 12)]]


def bird_shapes(cx, cy, colour, wing_up):
    body = oval(cx, cy, 44, 34, colour, darker(colour), light=22)
    tail = area([(cx + 36, cy - 4), (cx + 70, cy - 22), (cx + 64, cy + 6)], darker(colour, 0.85))
    if wing_up:
        wing = area([(cx - 6, cy - 6), (cx + 10, cy - 52), (cx + 30, cy - 6)], darker(colour, 0.85))
    else:
        wing = area([(cx - 6, cy + 2), (cx + 12, cy + 36), (cx + 30, cy + 2)], darker(colour, 0.85))
    beak = area([(cx - 40, cy - 8), (cx - 60, cy), (cx - 40, cy + 6)], ORANGE)
    belly = oval(cx - 6, cy + 12, 24, 14, lighter(colour, 0.6), lighter(colour, 0.6))
    return [tail, body, belly, wing, beak] + eye(cx - 22, cy - 10, 5)


def m_bird():
    return [bird_shapes(400, 300, rgb(66, 165, 245), True), bird_shapes(400, 300, rgb(66, 165, 245), False)]


def m_duck():
    y = rgb(255, 213, 79)
    body = area(ellipse_points(410, 330, 58, 36, 28), y, rgb(230, 170, 30))
    head = oval(360, 270, 30, 28, y, rgb(230, 170, 30))
    beak = area([(334, 272), (304, 278), (334, 288)], ORANGE)
    wing = area(ellipse_points(420, 324, 30, 16, 20, turn=-12), rgb(255, 202, 40), rgb(230, 170, 30))
    return [[body, wing, head, beak] + eye(352, 264, 4)]


def butterfly_shapes(cx, cy, open_wings):
    f = 1.0 if open_wings else 0.45
    wings = []
    for side in (-1, 1):
        upper = ellipse_points(cx + side * 40 * f, cy - 22, 40 * f, 32, 24)
        lower = ellipse_points(cx + side * 30 * f, cy + 26, 28 * f, 24, 20)
        wings.append(area(upper, rgb(171, 71, 188), rgb(106, 27, 154), light=121, light_per=3))
        wings.append(area(lower, rgb(255, 112, 161), rgb(194, 24, 91), light=121, light_per=3))
        wings.append(oval(cx + side * 44 * f, cy - 24, 9 * f + 1, 9, WHITE, WHITE))
    body = area(ellipse_points(cx, cy, 6, 40, 16), rgb(66, 66, 66), BLACK)
    antennae = [line([(cx - 2, cy - 36), (cx - 14, cy - 62)], rgb(66, 66, 66), 2),
                line([(cx + 2, cy - 36), (cx + 14, cy - 62)], rgb(66, 66, 66), 2)]
    return wings + [body] + antennae


def m_butterfly():
    return [butterfly_shapes(400, 300, True), butterfly_shapes(400, 300, False)]


def m_ladybug():
    body = oval(400, 300, 56, 50, RED, rgb(160, 20, 20), light=22)
    head = area(arc_points(400, 254, 28, 22, 180, 360, 12), rgb(40, 40, 40), BLACK)
    split = line([(400, 254), (400, 350)], rgb(40, 40, 40), 2)
    spots = [oval(x, y, r, r, rgb(40, 40, 40), BLACK) for x, y, r in
             ((376, 282, 9), (424, 282, 9), (370, 318, 8), (430, 318, 8), (392, 334, 6), (408, 334, 6))]
    return [[head, body, split] + spots + eye(390, 244, 3) + eye(410, 244, 3)]


def m_bee():
    body = area(ellipse_points(400, 310, 50, 34, 28), YELLOW, rgb(230, 170, 0))
    stripes = [area(rect_points(x, 282, x + 12, 338), rgb(50, 50, 50), rgb(50, 50, 50)) for x in (396, 420)]
    wings = [oval(392, 266, 18, 26, rgb(225, 245, 254), rgb(144, 202, 249)),
             oval(418, 262, 18, 26, rgb(225, 245, 254), rgb(144, 202, 249))]
    sting = area([(448, 306), (466, 310), (448, 316)], rgb(50, 50, 50))
    return [[sting, body] + stripes + wings + eye(370, 304, 5) + [smile(368, 322, 12)]]


def m_ball():
    def band(y0, y1, colour):
        left = [(400 - math.sqrt(max(0.0, 59.0 ** 2 - (y - 300) ** 2)), y) for y in range(y0, y1 + 1, 4)]
        right = [(800 - x, y) for x, y in reversed(left)]
        return area(left + right, colour, darker(colour, 0.85))
    ball = oval(400, 300, 60, 60, rgb(244, 67, 54), rgb(183, 28, 28))
    shapes = [ball, band(270, 290, WHITE), band(310, 330, rgb(66, 133, 244))]
    shapes.append(oval(400, 300, 60, 60, rgb(244, 67, 54), rgb(183, 28, 28), light=152, light_per=3))
    shapes.append(oval(378, 268, 12, 8, WHITE, WHITE))
    return [shapes]


def m_balloon():
    balloon = area(ellipse_points(400, 270, 48, 60, 28), rgb(239, 83, 80), rgb(183, 28, 28), light=22)
    knot = area([(394, 334), (406, 334), (400, 326)], rgb(183, 28, 28))
    string = line([(400, 334), (392, 360), (408, 390), (398, 420)], rgb(120, 120, 120), 1)
    shine = oval(384, 244, 8, 14, WHITE, WHITE)
    return [[string, balloon, knot, shine]]


def m_kite():
    kite = [(400, 200), (350, 280), (400, 380), (450, 280)]
    shapes = [area([(400, 200), (350, 280), (400, 280)], rgb(255, 82, 82)),
              area([(400, 200), (450, 280), (400, 280)], rgb(255, 215, 64)),
              area([(350, 280), (400, 380), (400, 280)], rgb(64, 196, 255)),
              area([(450, 280), (400, 380), (400, 280)], rgb(105, 240, 174)),
              line(kite + [kite[0]], rgb(90, 60, 40), 1)]
    tail = line([(400, 380), (386, 410), (414, 440), (396, 470)], rgb(90, 60, 40), 1)
    bows = [area([(380, 406), (392, 410), (380, 416)], rgb(255, 82, 82)), area([(420, 436), (408, 440), (420, 446)], rgb(255, 215, 64))]
    return [[tail] + shapes + bows]


def m_car():
    body = area([(310, 330), (316, 296), (350, 292), (376, 256), (450, 256), (474, 292), (500, 300), (504, 330)], rgb(33, 150, 243), rgb(13, 71, 161), light=22, light_per=1)
    windows = [area([(384, 264), (362, 292), (408, 292), (408, 264)], rgb(227, 242, 253), rgb(144, 202, 249)),
               area([(418, 264), (418, 292), (462, 292), (444, 264)], rgb(227, 242, 253), rgb(144, 202, 249))]
    wheels = []
    for x in (354, 458):
        wheels.append(oval(x, 332, 22, 22, rgb(55, 55, 55), BLACK))
        wheels.append(oval(x, 332, 9, 9, rgb(200, 200, 200), rgb(120, 120, 120)))
    lamp = oval(496, 308, 6, 5, rgb(255, 241, 118))
    return [[body] + windows + wheels + [lamp]]


COMMON = [
    ("太阳", "景观类", m_sun), ("月亮", "景观类", m_moon), ("云朵", "景观类", m_cloud),
    ("房子", "建筑类", m_house), ("大山", "景观类", m_mountain), ("彩虹", "景观类", m_rainbow),
    ("星星", "景观类", m_star), ("爱心", "对话框类", m_heart),
    ("大树", "植物类", m_tree), ("松树", "植物类", m_pine), ("花朵", "植物类", m_flower),
    ("向日葵", "植物类", m_sunflower), ("小草", "植物类", m_grass), ("蘑菇", "植物类", m_mushroom),
    ("小猫", "动物类", m_cat), ("小狗", "动物类", m_dog), ("兔子", "动物类", m_rabbit),
    ("小猪", "动物类", m_pig), ("小鱼", "动物类", m_fish),
    ("小鸟", "鸟类", m_bird), ("小鸭", "鸟类", m_duck),
    ("蝴蝶", "昆虫类", m_butterfly), ("瓢虫", "昆虫类", m_ladybug), ("蜜蜂", "昆虫类", m_bee),
    ("皮球", "玩具类", m_ball), ("气球", "玩具类", m_balloon), ("风筝", "玩具类", m_kite),
    ("小汽车", "交通类", m_car), ("头像轮廓", "对话框类", m_head_outline),
]


def explosion():
    shapes = [area(star_points(400, 300, 110, 62, 12, -90), rgb(255, 87, 34), rgb(191, 54, 12), light=121, light_per=1),
              area(star_points(400, 300, 78, 44, 10, -72), rgb(255, 193, 7), rgb(255, 143, 0), light=121, light_per=2),
              area(star_points(400, 300, 44, 26, 8, -90), rgb(255, 249, 196), rgb(255, 235, 59))]
    for i, (d, r) in enumerate(((128, 9), (124, 6), (134, 7), (120, 5), (130, 8), (126, 6))):
        a = math.radians(20 + i * 60)
        shapes.append(oval(400 + d * math.cos(a), 300 + d * math.sin(a), r, r, rgb(255, 112, 67), rgb(191, 54, 12)))
    return group(shapes)


def finger(base, tip, w):
    return skin_part(limb_points(base, tip, w, w * 0.9))


def hand_parts(kind):
    """A hand with the wrist at the top and the fingers pointing down."""
    palm = skin_part(ellipse_points(0, 14, 11, 12, 20), "手掌")
    if kind == "fist":
        fist = skin_part(ellipse_points(0, 16, 12, 11, 20), "手掌")
        knuckles = [skin_part(ellipse_points(x, 25, 3.4, 3, 10)) for x in (-7, -2.3, 2.3, 7)]
        thumb = finger((-9, 10), (-3, 19), 6)
        return [fist] + knuckles + [thumb]
    if kind == "point":
        curled = [skin_part(ellipse_points(x, 25, 3.3, 3.5, 10)) for x in (-2, 2.6, 7)]
        index = finger((-6, 20), (-7, 44), 5.4)
        thumb = finger((-10, 8), (-15, 20), 5.6)
        return [palm] + curled + [index, thumb]
    if kind == "victory":
        curled = [skin_part(ellipse_points(x, 25, 3.3, 3.5, 10)) for x in (3, 7.4)]
        fingers = [finger((-6, 20), (-11, 44), 5.2), finger((-1, 20), (1, 45), 5.2)]
        thumb = finger((9, 10), (5, 22), 5.6)
        return [palm] + curled + fingers + [thumb]
    spreads = {"together": (0, 0, 0, 0), "spread": (-14, -5, 5, 13), "wide": (-20, -7, 7, 18),
               "relaxed": (-4, -1, 2, 5), "open": (-9, -3, 3, 9), "tilt": (-2, 2, 6, 10),
               "round": (-7, -2, 2, 7)}[kind]
    lengths = {"together": (16, 19, 18, 14), "relaxed": (13, 16, 15, 12), "round": (11, 14, 13, 10)}.get(kind, (16, 19, 18, 14))
    parts = [palm]
    for (bx, sp, ln) in zip((-7.5, -2.5, 2.5, 7.5), spreads, lengths):
        a = math.radians(sp)
        base = (bx, 20)
        parts.append(finger(base, (bx + ln * math.sin(a), 20 + ln * math.cos(a)), 5.2))
    thumb_a = {"together": 30, "spread": 55, "wide": 70}.get(kind, 45)
    a = math.radians(thumb_a)
    parts.append(finger((-9, 10), (-9 - 15 * math.sin(a), 10 + 15 * math.cos(a)), 6))
    return parts


HANDS = [("掌01", "together"), ("掌02", "spread"), ("掌03", "open"), ("掌04", "wide"),
         ("掌05", "tilt"), ("掌06", "round"), ("掌07", "relaxed"), ("拳01", "fist"),
         ("手势01", "point"), ("手势02", "victory"), ("自然手1", "relaxed")]


# --- standard bodies ------------------------------------------------------------------

# The standard bodies stand on the motion skeleton (REST), as every person
# of the common library does: a track's frames carry joint positions, and a
# bone of another length would stretch or squash its parts at every frame.
# The skeleton is moved so that the spine stands at x = 50, the middle of
# the standard face's own drawing.
FRONT_JOINTS = [(x + 24, y) for x, y in REST]
SHIRT = rgb(255, 112, 67)
TROUSERS = rgb(63, 81, 181)
SHOE = rgb(93, 64, 55)
HAIR = rgb(78, 52, 46)
# The head is drawn about (50, 26), 46 by 52; on the body it is 1.25 times
# that, its middle at HEAD_Y between the top joint (20) and the chin joint
# (19), the chin below the chin joint as on the persons of the library.
HEAD_SCALE = 1.25
HEAD_Y = 8.0


def head_parts(angle):
    """The parts of the standard head for a facing angle (negative: to the
    left), drawn about (50, 26) as the face builder's faces are."""
    c = math.cos(math.radians(angle))
    s = math.sin(math.radians(angle))
    k = max(abs(c), 0.35)
    cx = 50.0
    back = abs(angle) >= 120
    hk = max(abs(c), 0.82)
    face = [(cx + (x - cx) * hk, y) for x, y in ellipse_points(cx, 26, 23, 26, 28)]
    head = [skin_part(face, "Face")]
    fdx = s * 12  # the face looks towards its side: to the left for negative angles
    if not back:
        # The hair covers the top of the head and, on a turned head, the
        # back of it; the fringe sits on the face's side.
        back_down = 50 * abs(s)
        a0, a1 = (180 + 25 * abs(s), 360 + back_down) if s < 0 else (180 - back_down, 360 - 25 * abs(s))
        hair = arc_points(cx, 26, 24 * hk, 27, a0, a1, 16)
        hair += [(cx + 14 * hk + fdx * 0.5, 14), (cx + fdx, 9), (cx - 10 * hk + fdx * 0.5, 15)] if s <= 0 else \
            [(cx + 10 * hk + fdx * 0.5, 15), (cx + fdx, 9), (cx - 14 * hk + fdx * 0.5, 14)]
        head.append(Part(hair, HAIR, darker(HAIR), "Hair"))
        sep = 9 * k
        for name, side in (("Eye_L", -1), ("Eye_R", 1)):
            ex = cx + fdx + side * sep
            if abs(angle) >= 90 and side * s > 0:
                continue  # the far eye is hidden in a profile
            head.append(Part(ellipse_points(ex, 28, 3 * max(k, 0.6), 4, 12), rgb(40, 30, 30), BLACK, name))
            head.append(Part([(ex - 5 * k, 20), (ex + 5 * k, 19), (ex + 5 * k, 21), (ex - 5 * k, 22)], HAIR, HAIR, "Brow_" + name[-1]))
        head.append(Part([(cx + fdx * 1.2, 32), (cx + fdx * 1.2 - 2 - 3 * abs(s), 38), (cx + fdx * 1.2 + 2, 38)], SKIN_PEN, SKIN_PEN, "Nose"))
        mouth = arc_points(cx + fdx, 40, 7 * max(k, 0.6), 4, 10, 170, 8) + arc_points(cx + fdx, 41, 5 * max(k, 0.6), 2, 170, 10, 6)
        head.append(Part(mouth, rgb(214, 77, 77), rgb(170, 50, 50), "Mouth"))
        if abs(angle) < 60:
            for name, side in (("Ear_L", -1), ("Ear_R", 1)):
                head.insert(0, skin_part(ellipse_points(cx + side * 23 * hk + fdx * 0.3, 28, 4, 6, 12), name))
        else:
            head.append(skin_part(ellipse_points(cx - s * 8, 28, 4, 6, 12), "Ear_R" if s < 0 else "Ear_L"))
    else:
        head.append(Part(ellipse_points(cx - s * 2, 24, 24 * hk, 26, 28), HAIR, darker(HAIR), "Hair"))
        if abs(angle) == 120:
            ex = cx + math.copysign(22 * hk, -s)
            head.append(skin_part(ellipse_points(ex, 28, 4, 6, 12), "Ear_L" if s > 0 else "Ear_R"))
    return head


def figure_parts(angle):
    """Joints and parts by end joint for a body turned by angle (negative:
    facing left)."""
    c = math.cos(math.radians(angle))
    s = math.sin(math.radians(angle))
    k = max(abs(c), 0.35)
    cx = 50.0

    def tx(p, depth=0.0):
        x, y = p
        return (cx + (x - cx) * (c if abs(c) > 0.35 else math.copysign(k, c if c else 1)) + depth * s, y)

    joints = [tx(p) for p in FRONT_JOINTS]
    j = joints
    parts = {}
    parts[0] = [Part([tx(p) for p in [(28, 43), (72, 43), (77, 64), (73, 101), (27, 101), (23, 64)]], SHIRT)]
    parts[19] = [skin_part([tx(p) for p in rect_points(43, 30, 57, 50)])]
    head = head_parts(angle)
    for p in head:
        p.points = [(cx + (x - cx) * HEAD_SCALE, HEAD_Y + (y - 26) * HEAD_SCALE) for x, y in p.points]
    parts[20] = head
    parts[2] = [Part(limb_points(j[1], j[2], 14, 12), SHIRT)]
    parts[3] = [skin_part(limb_points(j[2], j[3], 10, 9))]
    parts[4] = [skin_part(ellipse_points((j[3][0] + j[4][0]) / 2, (j[3][1] + j[4][1]) / 2 + 2, 7, 9, 14), "手")]
    parts[6] = [Part(limb_points(j[5], j[6], 14, 12), SHIRT)]
    parts[7] = [skin_part(limb_points(j[6], j[7], 10, 9))]
    parts[8] = [skin_part(ellipse_points((j[7][0] + j[8][0]) / 2, (j[7][1] + j[8][1]) / 2 + 2, 7, 9, 14), "手")]
    parts[10] = [Part([tx(p) for p in [(28, 96), (72, 96), (73, 124), (27, 124)]], TROUSERS)]
    parts[12] = [Part(limb_points(j[11], j[12], 19, 16), TROUSERS)]
    parts[13] = [Part(limb_points(j[12], j[13], 15, 13), TROUSERS)]
    parts[16] = [Part(limb_points(j[15], j[16], 19, 16), TROUSERS)]
    parts[17] = [Part(limb_points(j[16], j[17], 15, 13), TROUSERS)]
    toe = -s * 10 if abs(angle) >= 30 else 0
    for end, ankle in ((14, 13), (18, 17)):
        ax, ay = j[ankle]
        side = -1 if end == 14 else 1
        fx = ax + (toe if toe else side * 3)
        parts[end] = [Part(ellipse_points((ax + fx) / 2, ay + 11, 10, 7, 16), SHOE)]
    return joints, parts


def figure_order(angle):
    if angle == 0 or abs(angle) == 180:
        # The tracks' paint order, so that a motion's frames draw the body
        # as it stands.
        return [int(e) for e in ORDER.split("=")[1].split(",") if e]
    legs = [12, 13, 14, 16, 17, 18, 10]
    far, near = ([2, 3, 4], [6, 7, 8]) if angle < 0 else ([6, 7, 8], [2, 3, 4])
    if abs(angle) > 90:
        far, near = near, far
    return far + legs + [0, 19, 20] + near


def figure_group(angle, left=360, top=190):
    joints, parts = figure_parts(angle)
    orient = (4, 8, 14, 18) if abs(angle) > 90 else ()
    return skeleton_group(joints, parts, figure_order(angle), left, top, angle, orient)


def face_group(angle=0, only=None):
    """The standard face of a facing angle as plain shapes on the page
    (with only: just the parts of that name)."""
    shapes = []
    for p in head_parts(angle):
        if only is not None and p.name != only:
            continue
        pts = [(x * 2 + 300, y * 2 + 200) for x, y in p.points]
        shapes.append(Shape(pts, 0, p.pen, p.brush, name=p.name))
    return group(shapes)


def standard_list():
    out = []
    for name, angle in [("正面", 0), ("背面", 180)] + \
            [("左侧%d度" % a, -a) for a in (30, 60, 90, 120, 150)] + \
            [("右侧%d度" % a, a) for a in (30, 60, 90, 120, 150)]:
        out += ["____HL_Block=" + name] + figure_group(angle) + ["____HL_BlockEnd"]
    out += ["____HL_Block=Face"] + face_group() + ["____HL_BlockEnd"]
    # The face outline seen turned away (a figure turned by -a wears the
    # outline of a): the face builder's fallback for a turned figure.
    for a in (30, 60, 90, 120, 150, 180):
        out += ["____HL_Block=人脸侧面%d度" % a] + face_group(a if a == 180 else -a, "Face") + ["____HL_BlockEnd"]
    ears = [skin_part(ellipse_points(-26, 28, 4, 6, 12), "Ear_L"), skin_part(ellipse_points(26, 28, 4, 6, 12), "Ear_R")]
    out += parts_block("后耳朵", ears)
    # The suits of 人物套装-男装 / 女装 and the hair of the head-part
    # templates (a grown-up's and a child's).
    out += ["____HL_Block=suit_boy"] + boy_suit() + ["____HL_BlockEnd"]
    out += ["____HL_Block=suit_girl"] + girl_suit() + ["____HL_BlockEnd"]
    out += ["____HL_Block=头发模板"] + group(HAIR_PART(father()) + [head_frame()]) + ["____HL_BlockEnd"]
    out += ["____HL_Block=小孩头发模板"] + group(HAIR_PART(boy()) + [head_frame()]) + ["____HL_BlockEnd"]
    return out


# --- expressions and motion tracks ------------------------------------------------------

SMILES = [
    ("微笑", ["Mouth:6;", "Mouth:7;", "Mouth:8;", "Mouth:8;", "Eye:-1;Mouth:9;", "Mouth:8;"]),
    ("大笑", ["Mouth:17;", "Eye:-2;Mouth:18;", "Eye:-3;Mouth:19;", "Eye:-2;Mouth:18;"]),
    ("说话", ["Mouth:1;", "Mouth:3;", "Mouth:2;", "Mouth:4;", "", "Mouth:2;"]),
    ("眨眼", ["", "", "Eye:-3;", "Eye:-5;", "Eye:-3;", ""]),
    ("难过", ["Brow:2;Mouth:10;", "Brow:2;Mouth:11;", "Brow:2;Eye:-1;Mouth:11;", "Tears:1;Brow:2;Eye:-1;Mouth:12;"]),
    ("大哭", ["Tears:2;Eye:-3;Mouth:12;", "Tears:3;Eye:-4;Mouth:13;", "Tears:4;Eye:-4;Mouth:13;", "Tears:3;Eye:-3;Mouth:12;"]),
    ("惊讶", ["Eye:1;Brow:1;Mouth:2;", "Eye:2;Brow:1;Mouth:3;", "Eye:2;Brow:1;Mouth:5;", "Eye:2;Brow:1;Mouth:5;"]),
    ("生气", ["Brow:4;Mouth:14;", "Brow:4;Eye:-1;Mouth:15;", "Brow:5;Eye:-1;Mouth:16;", "Brow:4;Mouth:15;"]),
    ("害羞", ["oriV:-1;Eye:-2;Mouth:6;", "oriV:-2;Eye:-3;Mouth:7;", "oriV:-2;Eye:-3;Mouth:7;", "oriV:-1;Eye:-2;Mouth:6;"]),
    ("左看右看", ["Eye_ball:3;", "Eye_ball:3;", "", "Eye_ball:4;", "Eye_ball:4;", ""]),
    ("点头", ["oriV:-1;", "oriV:-2;", "oriV:-1;", "", "oriV:-1;", ""]),
    ("摇头", ["oriH:-2;", "oriH:-3;", "oriH:-1;", "oriH:1;", "oriH:3;", "oriH:1;"]),
]


def smile_list():
    out = []
    for name, frames in SMILES:
        out.append("name=" + name)
        out += ["face=" + f for f in frames]
        out.append("")
    return out


def seg(p, length, side_deg, pitch_deg=0.0):
    """A limb segment from p: side_deg turns it from straight down towards
    the figure's outside (positive) in the picture; pitch_deg brings it
    towards the viewer, which shortens it on the picture."""
    a = math.radians(side_deg)
    f = math.cos(math.radians(pitch_deg))
    return (p[0] + length * math.sin(a), p[1] + length * math.cos(a) * f)


def pose(arm_l=(0, 0, 0, 0), arm_r=(0, 0, 0, 0), leg_l=(0, 0, 0, 0), leg_r=(0, 0, 0, 0), lift=0, sway=0):
    """Joints of a pose.  arm = (upper side, upper pitch, fore side, fore
    pitch) in degrees, side angles towards the outside; leg likewise;
    lift raises the whole body, sway moves the hips sideways."""
    j = [list(p) for p in REST]
    for i in (9, 10, 11, 15):
        j[i][0] += sway
    pts = [tuple(p) for p in j]
    out = list(pts)

    def arm(sh, el, wr, hd, angles, outward):
        us, up, fs, fp = angles
        e = seg(out[sh], 42, outward * us, up)
        w = seg(e, 34, outward * fs, fp)
        h = seg(w, 12, outward * fs, fp)
        out[el], out[wr], out[hd] = e, w, h

    def leg(hp, kn, an, ft, angles, outward):
        ts, tp, ss, sp = angles
        k = seg(out[hp], 54, outward * ts, tp)
        a = seg(k, 59, outward * ss, sp)
        f = (a[0] + outward * 3, a[1] + 17)
        out[kn], out[an], out[ft] = k, a, f

    arm(1, 2, 3, 4, arm_l, -1)
    arm(5, 6, 7, 8, arm_r, 1)
    leg(11, 12, 13, 14, leg_l, -1)
    leg(15, 16, 17, 18, leg_r, 1)
    return [(x, y - lift) for x, y in out]


def track_line(joints, x=373, y=183):
    minx = min(px for px, _ in joints)
    miny = min(py for _, py in joints)
    head = "track=%s,%s;" % (num(round(x + minx, 2)), num(round(y + miny, 2)))
    body = "".join("%d,%d;" % (round(px - minx), round(py - miny)) for px, py in joints)
    return head + body + "\t" + ORDER


def walk(step=1.0):
    frames = []
    for i in range(8):
        t = 2 * math.pi * i / 8
        a = math.sin(t)
        lift_l = max(0.0, a) * 40 * step
        lift_r = max(0.0, -a) * 40 * step
        frames.append(pose(arm_l=(6, -a * 30 * step, 4, -a * 40 * step), arm_r=(6, a * 30 * step, 4, a * 40 * step),
                           leg_l=(2, lift_l, 0, -lift_l * 0.2), leg_r=(2, lift_r, 0, -lift_r * 0.2),
                           lift=abs(a) * 3 * step))
    return frames


def run():
    frames = []
    for i in range(8):
        a = math.sin(2 * math.pi * i / 8)
        frames.append(pose(arm_l=(12, -a * 45, -30, 60 - a * 20), arm_r=(12, a * 45, -30, 60 + a * 20),
                           leg_l=(4, max(0, a) * 65, 0, -max(0, a) * 30), leg_r=(4, max(0, -a) * 65, 0, -max(0, -a) * 30),
                           lift=4 + abs(a) * 6))
    return frames


def wave():
    return [pose(arm_r=(140, 0, 160 + 25 * math.sin(2 * math.pi * i / 6), 0), arm_l=(5, 0, 5, 0)) for i in range(6)]


def raise_hands():
    return [pose(arm_l=(a, 0, a + 10, 0), arm_r=(a, 0, a + 10, 0)) for a in (20, 60, 110, 150, 165, 150, 110, 60)]


def jump():
    out = []
    for crouch, lift, arms in ((0, 0, 10), (25, -10, -10), (30, -14, -20), (0, 30, 150), (0, 50, 165), (0, 30, 140), (20, -6, 20)):
        out.append(pose(arm_l=(arms, 0, arms, 0), arm_r=(arms, 0, arms, 0),
                        leg_l=(crouch, crouch * 1.6, -crouch, -crouch), leg_r=(crouch, crouch * 1.6, -crouch, -crouch),
                        lift=lift))
    return out


def clap():
    out = []
    for a in (0, 1, 0, 1, 0, 1):
        f = -75 if a else -40
        out.append(pose(arm_l=(8, 40, f, 70), arm_r=(8, 40, f, 70)))
    return out


def kick():
    return [pose(leg_r=(a, 0, a * 0.8, 0), arm_l=(a * 0.3, 0, a * 0.3, 0), arm_r=(a * 0.5, 0, a * 0.5, 0), sway=-a / 10)
            for a in (0, 20, 45, 70, 45, 20)]


def dance():
    out = []
    for i in range(8):
        a = math.sin(2 * math.pi * i / 8)
        out.append(pose(arm_l=(90 + 60 * a, 0, 120 + 40 * a, 0), arm_r=(90 - 60 * a, 0, 120 - 40 * a, 0),
                        leg_l=(6 + 8 * a, 0, 6, 0), leg_r=(6 - 8 * a, 0, 6, 0), sway=6 * a, lift=2 * abs(a)))
    return out


def talk():
    """Explaining while speaking: the right hand moves in front of the chest,
    the left one opens a little and closes again."""
    out = []
    for i in range(8):
        a = math.sin(2 * math.pi * i / 8)
        out.append(pose(arm_r=(18 + 6 * a, 30, -55 + 25 * a, 55), arm_l=(8 + 6 * a, 0, 10 + 12 * a, 20)))
    return out


TRACKS = [("走路", walk), ("跑步", run), ("挥手", wave), ("举手", raise_hands), ("跳跃", jump),
          ("拍手", clap), ("踢腿", kick), ("跳舞", dance), ("讲解", talk)]


def track_list():
    out = []
    for name, fn in TRACKS:
        out.append("name=" + name)
        out += [track_line(f) for f in fn()]
        out.append("")
    return out


# --- suits: clothes and shoes put on a figure's bones --------------------------------------
# Each suit is one material block of G groups; a group's suitStyle says which bone it
# dresses (0 torso, 10 skirt or trousers, 14 and 18 the feet), suit_ori the facing it is
# drawn for (absent: the front, which stands in for the other facings).  Parts are drawn
# about the origin; the figure sizes, turns and places them by its own bones.

def shirt_parts(colour, collar):
    body = Part([(-50, 0), (-22, -6), (22, -6), (50, 0), (56, 40), (44, 42), (42, 110), (-42, 110),
                 (-44, 42), (-56, 40)], colour)
    neck = Part([(-14, -6), (0, 10), (14, -6)], collar)
    return [body, neck]


def skirt_parts(colour):
    return [Part([(-40, 0), (40, 0), (56, 70), (-56, 70)], colour),
            Part([(-40, 0), (40, 0), (40, 8), (-40, 8)], darker(colour))]


def shoe_parts(colour):
    return [Part([(-8, 0), (8, 0), (10, 14), (22, 18), (22, 26), (-10, 26), (-10, 12)], colour)]


def suit_group(style, parts):
    out = ["G", "suitStyle=%d" % style]
    for p in parts:
        out += p.block()
    out.append("GEnd")
    return out


def sleeve_parts(colour, length):
    return [Part([(-13, 0), (13, 0), (11, length), (-11, length)], colour)]


def trouser_top_parts(colour):
    return [Part([(-42, 0), (42, 0), (46, 34), (-46, 34)], colour),
            Part([(-42, 0), (42, 0), (42, 7), (-42, 7)], darker(colour))]


def trouser_leg_parts(colour, length):
    return [Part([(-15, 0), (15, 0), (13, length), (-13, length)], colour)]


def boy_suit():
    """A shirt with long sleeves, long trousers and shoes (a pants top, so
    the legs show the trousers)."""
    shirt, collar, trousers, shoe = rgb(76, 175, 80), WHITE, rgb(30, 60, 130), rgb(60, 40, 30)
    return (suit_group(0, shirt_parts(shirt, collar)) + suit_group(6, sleeve_parts(shirt, 60)) +
            suit_group(7, sleeve_parts(shirt, 56)) + suit_group(30, trouser_top_parts(trousers)) +
            suit_group(16, trouser_leg_parts(trousers, 70)) + suit_group(17, trouser_leg_parts(trousers, 66)) +
            suit_group(18, shoe_parts(shoe)))


def girl_suit():
    """A blouse with short sleeves, a skirt and shoes."""
    blouse, collar, skirt, shoe = rgb(255, 193, 7), WHITE, rgb(233, 30, 99), rgb(200, 40, 60)
    return (suit_group(0, shirt_parts(blouse, collar)) + suit_group(6, sleeve_parts(blouse, 30)) +
            suit_group(10, skirt_parts(skirt)) + suit_group(18, shoe_parts(shoe)))


SUITS = [("校服", rgb(33, 150, 243), WHITE, rgb(25, 55, 120), rgb(40, 40, 40)),
         ("运动服", rgb(255, 87, 34), rgb(255, 235, 59), rgb(66, 66, 66), WHITE),
         ("裙装", rgb(236, 64, 122), WHITE, rgb(171, 71, 188), rgb(121, 85, 72))]


def suit_list(prefix=""):
    """A block per suit, named prefix + the suit's name."""
    out = []
    for name, shirt, collar, skirt, shoe in SUITS:
        out.append("____HL_Block=" + prefix + name)
        out += suit_group(0, shirt_parts(shirt, collar))
        out += suit_group(10, skirt_parts(skirt))
        out += suit_group(14, shoe_parts(shoe))
        out += suit_group(18, shoe_parts(shoe))
        out.append("____HL_BlockEnd")
    return out


# --- page backgrounds (800 x 600) -----------------------------------------------------

W, H = 800, 600


def sky(bottom_colour, fade=-4, height=H):
    return area(rect_points(0, 0, W, height), bottom_colour, bottom_colour, pen_width=0, landscape=fade)


def ground(top, colour, fade=3):
    return area(rect_points(0, top, W, H), colour, colour, pen_width=0, landscape=fade)


def hills(base, amplitude, colour, phase=0.0, waves=2.0, fade=None):
    pts = [(0, H)]
    for i in range(41):
        x = W * i / 40
        y = base - amplitude * (0.6 * math.sin(phase + waves * math.pi * x / W) + 0.4 * math.sin(phase * 1.7 + 2.3 * waves * math.pi * x / W))
        pts.append((x, y))
    pts.append((W, H))
    return area(pts, colour, colour, landscape=fade)


def range_of_peaks(base, peaks, colour, snow=None):
    pts = [(0, base)]
    for x, y in peaks:
        pts.append((x, y))
    pts += [(W, base), (W, H), (0, H)]
    shapes = [area(pts, colour, darker(colour, 0.85))]
    if snow:
        for (x, y) in peaks:
            d = (base - y) * 0.22
            shapes.append(area([(x, y), (x - d, y + d * 1.1), (x - d * 0.4, y + d * 0.8), (x, y + d * 1.2),
                                (x + d * 0.5, y + d * 0.8), (x + d * 0.9, y + d * 1.05)], snow, snow))
    return shapes


def round_tree(cx, base, s=1.0, crown=LEAF, trunk=TRUNK):
    return [area([(cx - 7 * s, base), (cx - 5 * s, base - 60 * s), (cx + 5 * s, base - 60 * s), (cx + 7 * s, base)], trunk),
            oval(cx, base - 84 * s, 40 * s, 38 * s, crown, darker(crown, 0.8), light=22),
            oval(cx - 26 * s, base - 62 * s, 24 * s, 20 * s, crown, darker(crown, 0.8), light=22),
            oval(cx + 26 * s, base - 62 * s, 24 * s, 20 * s, crown, darker(crown, 0.8), light=22)]


def pine_tree(cx, base, s=1.0, colour=rgb(56, 142, 60)):
    shapes = [area(rect_points(cx - 5 * s, base - 20 * s, cx + 5 * s, base), TRUNK)]
    for i, (w, top) in enumerate(((36, 80), (30, 120), (22, 152))):
        y0 = base - (20 + i * 36) * s
        shapes.append(area([(cx - w * s, y0), (cx, base - top * s - 10 * s), (cx + w * s, y0)], lighter(colour, i * 0.12), darker(colour, 0.8)))
    return shapes


def small_flower(cx, cy, petal, s=1.0):
    shapes = []
    for i in range(5):
        p = ellipse_points(cx, cy - 6 * s, 4 * s, 6 * s, 10)
        shapes.append(area(rotate(p, cx, cy, i * 72), petal, darker(petal, 0.85)))
    shapes.append(oval(cx, cy, 3 * s, 3 * s, YELLOW, rgb(230, 170, 0)))
    return shapes


def grass_tuft(x, base, s=1.0, colour=LEAF_DARK):
    return [area([(x - 6 * s, base), (x - 10 * s, base - 18 * s), (x - 2 * s, base), (x, base - 24 * s),
                  (x + 3 * s, base), (x + 11 * s, base - 16 * s), (x + 6 * s, base)], colour, colour)]


def flying_bird(x, y, s=1.0, colour=rgb(60, 60, 70)):
    return [line([(x - 12 * s, y - 4 * s), (x - 6 * s, y - 6 * s), (x, y), (x + 6 * s, y - 6 * s), (x + 12 * s, y - 4 * s)], colour, 2)]


def star_dot(x, y, r, colour=rgb(255, 249, 196)):
    return area(star_points(x, y, r, r * 0.45), colour, colour)


def water(top, colour, ripples=10, ripple=None):
    shapes = [area(rect_points(0, top, W, H), colour, colour, pen_width=0, landscape=4)]
    ripple = ripple or lighter(colour, 0.5)
    for i in range(ripples):
        x = (i * 157) % (W - 80) + 20
        y = top + 20 + (i * 61) % (H - top - 30)
        shapes.append(line([(x, y), (x + 20, y - 3), (x + 40, y), (x + 60, y - 3)], ripple, 2))
    return shapes


def lotus_leaf(cx, cy, s=1.0):
    pts = arc_points(cx, cy, 44 * s, 16 * s, 12, 348, 24) + [(cx, cy)]
    return [area(pts, rgb(67, 160, 71), rgb(27, 94, 32), light=22),
            line([(cx, cy), (cx - 30 * s, cy - 6 * s)], rgb(129, 199, 132), 1),
            line([(cx, cy), (cx - 26 * s, cy + 8 * s)], rgb(129, 199, 132), 1)]


def lotus_flower(cx, cy, s=1.0):
    shapes = [area(limb_points((cx, cy + 60 * s), (cx, cy), 4 * s, 4 * s), rgb(85, 139, 47))]
    for deg in (-50, -25, 25, 50, 0):
        p = ellipse_points(cx, cy - 20 * s, 10 * s, 22 * s, 16)
        shapes.append(area(rotate(p, cx, cy, deg), rgb(248, 187, 208), rgb(236, 64, 122), light=121, light_per=2))
    return shapes


def maple_leaf(cx, cy, r, colour, turn=0):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.5
        a = math.radians(turn - 90 + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [area(pts, colour, darker(colour, 0.8)), line([(cx, cy), (cx + r * 0.8 * math.cos(math.radians(turn + 90)), cy + r * 0.8 * math.sin(math.radians(turn + 90)))], darker(colour, 0.7), 1)]


def palm_tree(x, base, s=1.0):
    trunk = []
    for i in range(6):
        y0 = base - i * 30 * s
        bend = (i * i) * 1.6 * s
        trunk.append(area(limb_points((x + bend, y0), (x + (i + 1) ** 2 * 1.6 * s, y0 - 32 * s), 16 * s - i, 15 * s - i), rgb(161, 116, 73), rgb(121, 85, 72)))
    tx, ty = x + 36 * 1.6 * s, base - 180 * s
    fronds = []
    for deg in (-160, -120, -70, -30, 10, 200):
        leaf = [(tx, ty)] + arc_points(tx + 40 * s, ty, 40 * s, 14 * s, 180, 360, 8)[1:] + [(tx + 80 * s, ty + 14 * s)] + arc_points(tx + 40 * s, ty + 4 * s, 40 * s, 8 * s, 0, 180, 8)[1:]
        fronds.append(area(rotate(leaf, tx, ty, deg), rgb(67, 160, 71), rgb(27, 94, 32)))
    coconuts = [oval(tx - 6 * s, ty + 8 * s, 7 * s, 7 * s, BROWN), oval(tx + 6 * s, ty + 10 * s, 7 * s, 7 * s, BROWN)]
    return trunk + fronds + coconuts


def stone(cx, cy, rx, ry, colour=rgb(176, 176, 176)):
    pts = [(cx + rx * math.cos(a) * (1 + 0.08 * math.sin(3 * a)), cy + ry * math.sin(a) * (1 if math.sin(a) < 0 else 0.55))
           for a in [2 * math.pi * i / 24 for i in range(24)]]
    return [area(pts, colour, darker(colour, 0.7), light=22)]


def melon(cx, cy, s=1.0):
    shapes = [oval(cx, cy, 22 * s, 15 * s, rgb(56, 142, 60), rgb(27, 94, 32), light=22)]
    for dy in (-8, 0, 8):
        shapes.append(line([(cx - 20 * s, cy + dy * s), (cx, cy + dy * s - 3 * s), (cx + 20 * s, cy + dy * s)], rgb(27, 94, 32), 2))
    return shapes


def bubble(cx, cy, r, colour):
    return [oval(cx, cy, r, r, colour, lighter(colour, 0.4), light=121, light_per=3),
            oval(cx - r * 0.35, cy - r * 0.35, r * 0.18, r * 0.18, WHITE, WHITE)]


def sun_at(cx, cy, r, colour=SUN):
    return [oval(cx, cy, r * 1.5, r * 1.5, lighter(colour, 0.6), lighter(colour, 0.6), light=21, light_per=2),
            oval(cx, cy, r, r, colour, darker(colour, 0.95), light=121, light_per=2)]


def scene(back_colour, groups, bk_str=""):
    out = ["L", "BackColor=%d" % back_colour]
    if bk_str:
        out.append("Bk_str=" + bk_str)
    for g in groups:
        out += group(g)
    out.append("LEnd")
    return out


def bg_cloud1():
    return scene(SKY, [[sky(rgb(170, 220, 255), -4)], cloud_shapes(170, 130, 1.2), cloud_shapes(520, 90, 1.5),
                       cloud_shapes(690, 230, 0.9), cloud_shapes(340, 300, 1.0),
                       [hills(520, 25, rgb(129, 199, 132), 0.5, 1.5)], [hills(560, 20, rgb(102, 187, 106), 2.0, 2.5)]])


def scatter(seed, n, x0, y0, x1, y1):
    r = random.Random(seed)
    return [(r.uniform(x0, x1), r.uniform(y0, y1), r.random()) for _ in range(n)]


def bg_pop1():
    colours = [rgb(255, 128, 171), rgb(130, 177, 255), rgb(255, 209, 128), rgb(185, 246, 202), rgb(234, 128, 252), rgb(132, 255, 255)]
    bubbles = []
    for i, (x, y, t) in enumerate(scatter(2, 18, 20, 30, 780, 570)):
        bubbles += bubble(x, y, 16 + t * 40, colours[i % len(colours)])
    stars = [star_dot(x, y, 5 + t * 6) for x, y, t in scatter(3, 14, 10, 10, 790, 590)]
    return scene(rgb(106, 27, 154), [bubbles, stars], "bk4")


def bg_star1():
    stars = [star_dot(x, y, 3 + t * 7) for x, y, t in scatter(4, 60, 5, 5, 795, 595)]
    planet = [oval(620, 140, 48, 48, rgb(255, 183, 77), rgb(230, 120, 0), light=22),
              area(arc_points(620, 142, 84, 16, 0, 360, 32) + arc_points(620, 142, 64, 10, 360, 0, 32), rgb(255, 224, 178), rgb(255, 224, 178))]
    moon = [oval(150, 430, 26, 26, rgb(207, 216, 220), rgb(144, 164, 174), light=22), oval(142, 424, 5, 5, rgb(176, 190, 197))]
    return scene(rgb(40, 53, 147), [stars, planet, moon], "bk3")


def bg_meadow1():
    flowers = []
    for i, (x, y, t) in enumerate(scatter(6, 18, 20, 460, 780, 585)):
        flowers += small_flower(x, y, [PINK, YELLOW, WHITE, rgb(179, 157, 219)][i % 4], 1.0 + t * 0.5)
    return scene(SKY, [[sky(rgb(179, 229, 252), -4, 380)], sun_at(660, 90, 40), cloud_shapes(220, 110, 1.0),
                       [hills(360, 30, rgb(165, 214, 167), 1.0, 1.2)],
                       water(370, rgb(79, 195, 247), 6)[:1] + water(370, rgb(79, 195, 247), 6)[1:],
                       [area([(0, 430)] + [(W * i / 20, 430 - 14 * math.sin(i * 0.9)) for i in range(21)] + [(W, H), (0, H)], rgb(124, 179, 66), rgb(104, 159, 56), landscape=3)],
                       flowers])


def bg_dark1():
    stars = [star_dot(x, y, 2 + t * 5) for x, y, t in scatter(5, 70, 5, 5, 795, 430)]
    moon = [area(arc_points(640, 110, 44, 44, 60, 300, 24) + arc_points(660, 100, 36, 36, 245, 115, 20),
                 rgb(255, 249, 196), rgb(255, 245, 157), light=121, light_per=2)]
    hills_ = [hills(500, 30, rgb(26, 35, 80), 0.3, 1.5), hills(540, 20, rgb(13, 20, 50), 2.5, 2.2)]
    return scene(rgb(48, 63, 159), [stars, moon, hills_], "bk2")


def bg_leaf1():
    strands = []
    for i in range(9):
        x = 40 + i * 90
        ln = 260 + (i * 71) % 160
        pts = [(x + 18 * math.sin(t / 40.0), t) for t in range(0, ln, 20)]
        strands.append(line(pts, rgb(124, 179, 66), 2))
        for k, (px, py) in enumerate(pts[2::2]):
            strands.append(area(rotate(ellipse_points(px + 6, py, 8, 3, 8), px, py, 60 if k % 2 else -60), rgb(139, 195, 74), rgb(104, 159, 56)))
    moon = [oval(600, 150, 52, 52, rgb(255, 253, 231), rgb(255, 245, 157), light=121, light_per=2)]
    return scene(rgb(63, 81, 181), [moon, water(470, rgb(40, 53, 147), 8, rgb(121, 134, 203)), strands], "bk2")


def bg_flower1():
    shapes = []
    for i, x in enumerate((110, 260, 400, 540, 690)):
        shapes += flower_shapes(x, 330 + (i % 2) * 40, YELLOW, BROWN, 1.1, 12)
    return scene(SKY, [[sky(rgb(187, 222, 251), -4)], sun_at(120, 90, 42), cloud_shapes(560, 100, 1.0),
                       [ground(460, rgb(139, 195, 74))], shapes,
                       [g for x in range(0, 800, 40) for g in grass_tuft(x + 10, 600, 1.4)]])


def bg_flower2():
    leaves = []
    for i in range(7):
        cx = 60 + i * 120
        leaves.append(area(rotate(ellipse_points(cx, 40, 70, 26, 20), cx, 40, 20 + i * 25), rgb(56, 142, 60) if i % 2 else rgb(76, 175, 80), rgb(27, 94, 32), light=22))
    flowers = []
    for i, (x, y, t) in enumerate(scatter(8, 14, 30, 420, 770, 580)):
        flowers += small_flower(x, y, [rgb(244, 143, 177), rgb(206, 147, 216), WHITE][i % 3], 1.6 + t)
    return scene(rgb(232, 245, 233), [[sky(rgb(220, 237, 200), -3)], [ground(400, rgb(174, 213, 129), 2)], leaves, flowers])


def bg_leaf2():
    leaves = []
    colours = [rgb(229, 57, 53), rgb(251, 140, 0), rgb(253, 216, 53), rgb(216, 67, 21)]
    for i, (x, y, t) in enumerate(scatter(9, 16, 40, 40, 760, 560)):
        leaves += maple_leaf(x, y, 22 + t * 36, colours[i % 4], t * 360)
    return scene(rgb(255, 243, 224), [[sky(rgb(255, 236, 179), -3)], leaves])


def bg_flower3():
    flowers = []
    for i, (x, y, t) in enumerate(sorted(scatter(10, 22, 20, 380, 780, 585), key=lambda p: p[1])):
        s = 0.9 + (y - 380) / 140.0
        petals = []
        for k in range(12):
            p = ellipse_points(x, y - 9 * s, 2.6 * s, 9 * s, 10)
            petals.append(area(rotate(p, x, y, k * 30), [rgb(255, 235, 59), WHITE, rgb(255, 183, 77)][i % 3], rgb(200, 160, 40)))
        flowers += petals + [oval(x, y, 3 * s, 3 * s, rgb(255, 143, 0))]
    return scene(SKY, [[sky(rgb(200, 230, 201), -4)], [hills(300, 20, rgb(129, 199, 132), 0.4, 1.3)],
                       [ground(360, rgb(104, 159, 56), 3)], flowers])


def bg_hehua1():
    groups = [[sky(rgb(178, 235, 242), -4, 300)], water(300, rgb(77, 182, 172), 9)]
    for i, (x, y, s) in enumerate(((120, 420, 1.4), (330, 520, 1.7), (560, 440, 1.3), (700, 540, 1.6), (220, 330, 0.9), (480, 350, 1.0))):
        groups.append(lotus_leaf(x, y, s))
    groups.append(lotus_flower(250, 400, 1.3))
    groups.append(lotus_flower(600, 360, 1.1))
    return scene(rgb(178, 235, 242), groups)


def bg_mountain1():
    birds = []
    for i in range(5):
        birds += flying_bird(420 + i * 40 - abs(i - 2) * 8, 120 + abs(i - 2) * 18, 1.0)
    return scene(SKY, [[sky(rgb(225, 245, 254), -4)],
                       range_of_peaks(380, [(120, 200), (260, 260), (420, 170), (600, 240), (740, 190)], rgb(144, 164, 174)),
                       range_of_peaks(460, [(60, 330), (300, 300), (520, 350), (700, 310)], rgb(96, 125, 139)),
                       [ground(520, rgb(120, 144, 156), 2)], birds])


def bg_mountain2():
    return scene(rgb(255, 204, 128), [[sky(rgb(255, 224, 178), -4)], sun_at(400, 215, 56, rgb(255, 167, 38)),
                                      range_of_peaks(380, [(100, 240), (300, 180), (520, 230), (720, 170)], rgb(141, 110, 99), WHITE),
                                      [hills(460, 25, rgb(161, 136, 127), 1.2, 1.7)],
                                      [ground(500, rgb(188, 170, 164), 2)]])


def bg_caodi():
    mush = []
    for x, y, s in ((160, 500, 0.6), (620, 520, 0.5)):
        for g in m_mushroom()[0]:
            g.points = [(int((px - 400) * s + x), int((py - 300) * s + y)) for px, py in g.points]
            mush.append(g)
    tufts = [g for x in range(0, 800, 36) for g in grass_tuft(x + 8, 600, 1.6, LEAF)]
    return scene(SKY, [[sky(rgb(200, 230, 255), -4)], cloud_shapes(600, 120, 1.1), cloud_shapes(180, 80, 0.8),
                       [hills(400, 40, rgb(174, 213, 129), 0.8, 1.4)], [hills(450, 30, rgb(139, 195, 74), 2.4, 2.1)],
                       round_tree(330, 430, 0.9), round_tree(470, 440, 0.7, rgb(102, 187, 106)), mush, tufts])


def bg_hetang():
    groups = [[sky(rgb(200, 230, 201), -4, 260)], [hills(260, 20, rgb(129, 199, 132), 0.4, 1.6)],
              water(260, rgb(38, 166, 154), 10)]
    for x, y, s in ((100, 360, 1.0), (260, 470, 1.5), (470, 390, 1.2), (650, 500, 1.5), (740, 330, 0.8), (380, 560, 1.3)):
        groups.append(lotus_leaf(x, y, s))
    for x, y, s in ((180, 330, 1.0), (420, 340, 1.3), (690, 420, 1.1)):
        groups.append(lotus_flower(x, y, s))
    return scene(rgb(200, 230, 201), groups)


def bg_yefeng():
    return scene(SKY, [[sky(rgb(129, 212, 250), -4, 330)], sun_at(620, 110, 44), cloud_shapes(240, 100, 0.9),
                       water(320, rgb(3, 169, 244), 12, rgb(179, 229, 252)),
                       [area([(0, 470)] + [(W * i / 20, 470 + 30 * math.sin(i / 3.0)) for i in range(21)] + [(W, H), (0, H)], rgb(255, 224, 130), rgb(255, 202, 40), landscape=2)],
                       palm_tree(90, 560, 1.2), palm_tree(640, 590, 0.9)])


def bg_yuanshan():
    return scene(SKY, [[sky(rgb(187, 222, 251), -4)], cloud_shapes(200, 110, 1.2), cloud_shapes(560, 160, 1.0),
                       range_of_peaks(400, [(80, 280), (240, 230), (420, 290), (580, 220), (760, 270)], rgb(159, 168, 218)),
                       [hills(460, 30, rgb(165, 214, 167), 0.6, 1.4)], [hills(520, 22, rgb(129, 199, 132), 2.2, 2.3)]])


def bg_stone1():
    stones = stone(180, 500, 70, 46) + stone(300, 530, 40, 26, rgb(189, 189, 189)) + stone(600, 480, 90, 54, rgb(158, 158, 158)) + stone(720, 540, 36, 22)
    tufts = [g for x in (120, 250, 360, 520, 690, 770) for g in grass_tuft(x, 560, 1.5)]
    return scene(SKY, [[sky(rgb(200, 230, 255), -4)], cloud_shapes(420, 110, 1.1),
                       [hills(380, 20, rgb(165, 214, 167), 0.3, 1.2)], [ground(420, rgb(124, 179, 66), 3)], stones, tufts])


def bg_tianjian():
    rows = []
    for i in range(6):
        y = 400 + i * 36
        rows.append(area([(0, y), (W, y - 10), (W, y + 14), (0, y + 24)], rgb(141, 110, 99) if i % 2 else rgb(121, 85, 72), rgb(93, 64, 55)))
    melons = []
    for i, (x, y, t) in enumerate(sorted(scatter(11, 10, 40, 410, 760, 590), key=lambda p: p[1])):
        melons += melon(x, y, 0.9 + (y - 400) / 300.0)
    fence = []
    for x in range(20, 800, 60):
        fence.append(area(rect_points(x, 330, x + 10, 392), rgb(255, 224, 178), rgb(161, 136, 127)))
    fence.append(area(rect_points(0, 346, W, 354), rgb(255, 224, 178), rgb(161, 136, 127)))
    return scene(SKY, [[sky(rgb(200, 235, 255), -4, 400)], sun_at(700, 80, 36), [hills(340, 24, rgb(174, 213, 129), 1.0, 1.5)],
                       [ground(380, rgb(156, 204, 101), 2)], fence, rows, melons])


def bg_yewai():
    back = [g for i in range(9) for g in pine_tree(40 + i * 95, 420 + (i % 2) * 10, 1.2, rgb(46, 125, 50))]
    front = [g for x, s in ((80, 1.6), (260, 1.3), (560, 1.5), (730, 1.7)) for g in round_tree(x, 560, s, rgb(67, 160, 71))]
    return scene(SKY, [[sky(rgb(200, 230, 201), -4)], [hills(380, 20, rgb(129, 199, 132), 0.6, 1.2)],
                       [ground(420, rgb(85, 139, 47), 3)], back, front])


def bg_fenglin():
    trees = []
    for i, (x, s) in enumerate(((90, 1.2), (250, 1.0), (420, 1.3), (600, 1.1), (740, 1.2))):
        trees += round_tree(x, 560, s, [rgb(229, 57, 53), rgb(251, 140, 0), rgb(244, 81, 30)][i % 3])
    leaves = []
    for i, (x, y, t) in enumerate(scatter(12, 10, 20, 360, 780, 590)):
        leaves += maple_leaf(x, y, 9 + t * 6, rgb(255, 112, 67), t * 360)
    return scene(SKY, [[sky(rgb(255, 236, 179), -4)],
                       range_of_peaks(380, [(120, 230), (360, 190), (600, 240), (760, 200)], rgb(188, 170, 164)),
                       [ground(460, rgb(215, 204, 200), 2)], trees, leaves])


def bg_beiguo():
    blossoms = []
    for x, y, t in scatter(13, 16, 80, 330, 260, 430) + scatter(14, 16, 510, 340, 710, 440):
        blossoms += small_flower(x, y, rgb(244, 143, 177), 1.1 + t * 0.5)
    trunks = [area(limb_points((140, 600), (170, 340), 16, 8), rgb(121, 85, 72)), area(limb_points((640, 600), (610, 360), 16, 8), rgb(121, 85, 72))]
    crowns = [oval(170, 380, 110, 70, rgb(252, 228, 236), rgb(248, 187, 208)), oval(610, 390, 120, 72, rgb(252, 228, 236), rgb(248, 187, 208))]
    return scene(SKY, [[sky(rgb(225, 245, 254), -4)],
                       range_of_peaks(360, [(100, 200), (300, 150), (520, 210), (720, 160)], rgb(176, 190, 197), WHITE),
                       [hills(440, 20, rgb(197, 225, 165), 0.9, 1.3)], [ground(480, rgb(174, 213, 129), 2)],
                       trunks, crowns, blossoms])


BACKGROUNDS = [("aa_bk_cloud1", bg_cloud1), ("aa_bk_pop1", bg_pop1), ("aa_bk_star1", bg_star1),
               ("aa_bk_meadow1", bg_meadow1), ("aa_bk_dark1", bg_dark1), ("aa_bk_leaf1", bg_leaf1),
               ("aa_bk_flower1", bg_flower1), ("aa_bk_flower2", bg_flower2), ("aa_bk_leaf2", bg_leaf2),
               ("aa_bk_flower3", bg_flower3), ("aa_bk_hehua1", bg_hehua1), ("aa_bk_mountain1", bg_mountain1),
               ("aa_bk_mountain2", bg_mountain2), ("aa_bk_caodi", bg_caodi), ("aa_bk_hetang", bg_hetang),
               ("aa_bk_yefeng", bg_yefeng), ("aa_bk_yuanshan", bg_yuanshan), ("aa_bk_stone1", bg_stone1),
               ("aa_bk_tianjian", bg_tianjian), ("aa_bk_yewai", bg_yewai), ("aa_bk_fenglin", bg_fenglin),
               ("aa_bk_beiguo", bg_beiguo)]


# --- landscapes: whole-paper scenes and things of the open air, as materials --------

def l_meadow():
    flowers = []
    for i, (x, y, t) in enumerate(scatter(21, 14, 30, 470, 770, 580)):
        flowers += small_flower(x, y, [rgb(244, 143, 177), YELLOW, WHITE][i % 3], 1.4 + t)
    return [[sky(rgb(200, 230, 255), -4)] + sun_at(660, 110, 40) + cloud_shapes(220, 110, 1.0) +
            [hills(380, 30, rgb(174, 213, 129), 0.5, 1.5), ground(440, rgb(124, 179, 66), 3)] +
            round_tree(140, 470, 1.1) + round_tree(600, 460, 0.9, rgb(102, 187, 106)) + flowers]


def l_seaside():
    sand = area([(0, 430)] + [(W * i / 20, 430 + 20 * math.sin(i / 2.5)) for i in range(21)] + [(W, H), (0, H)],
                rgb(255, 224, 130), rgb(255, 202, 40), landscape=2)
    shells = [oval(x, y, 10, 7, rgb(255, 171, 145), rgb(230, 120, 100)) for x, y in ((320, 520), (520, 560), (660, 500))]
    return [[sky(rgb(129, 212, 250), -4, 300)] + sun_at(160, 120, 46) + cloud_shapes(560, 100, 0.9) +
            water(280, rgb(3, 169, 244), 12, rgb(179, 229, 252)) + [sand] + palm_tree(660, 590, 1.0) + shells]


def l_night():
    stars = [star_dot(x, y, 4 + 6 * t) for x, y, t in scatter(22, 26, 20, 20, 780, 380)]
    moon = [area(arc_points(600, 120, 56, 56, 60, 300, 24) + arc_points(626, 108, 46, 46, 245, 115, 20),
                 rgb(255, 236, 140), rgb(230, 200, 80), light=121)]
    return [[sky(rgb(26, 35, 126), 4)] + stars + moon + [hills(480, 30, rgb(40, 53, 147), 0.7, 1.6, 2),
                                                          hills(540, 20, rgb(26, 35, 80), 2.0, 2.2)]]


def l_forest():
    back = [g for i in range(10) for g in pine_tree(20 + i * 86, 440 + (i % 2) * 14, 1.3, rgb(46, 125, 50))]
    front = [g for i in range(6) for g in pine_tree(60 + i * 140, 560 + (i % 2) * 16, 1.9, rgb(67, 160, 71))]
    mush = [oval(300, 560, 14, 8, RED, rgb(160, 30, 30)), area(rect_points(296, 560, 304, 578), rgb(255, 243, 224))]
    return [[sky(rgb(200, 230, 201), -4), hills(400, 20, rgb(129, 199, 132), 0.6, 1.2), ground(450, rgb(85, 139, 47), 3)] +
            back + front + mush]


def l_snowfield():
    flakes = [oval(x, y, 2 + 4 * t, 2 + 4 * t, WHITE, WHITE) for x, y, t in scatter(23, 40, 10, 10, 790, 590)]
    trees = []
    for x, base, s in ((120, 440, 1.4), (230, 460, 1.0), (620, 450, 1.5), (720, 470, 1.0)):
        trees += pine_tree(x, base, s, rgb(56, 142, 60))
        trees.append(area([(x - 20 * s, base - 120 * s), (x, base - 162 * s), (x + 20 * s, base - 120 * s)], WHITE, rgb(207, 216, 220)))
    return [[sky(rgb(207, 216, 220), -4), hills(420, 30, rgb(236, 239, 241), 0.4, 1.4), ground(470, WHITE, 2)] +
            trees + m_snowman_at(420, 500, 0.9) + flakes]


def l_city():
    houses = []
    for i, (x, w, h, c) in enumerate(((0, 110, 260, rgb(144, 164, 174)), (110, 90, 180, rgb(176, 190, 197)),
                                      (200, 130, 300, rgb(120, 144, 156)), (330, 100, 220, rgb(159, 168, 218)),
                                      (430, 140, 330, rgb(144, 164, 174)), (570, 90, 200, rgb(176, 190, 197)),
                                      (660, 140, 280, rgb(120, 144, 156)))):
        top = 470 - h
        houses.append(area(rect_points(x, top, x + w, 470), c, darker(c, 0.8)))
        for row in range(int(h / 44)):
            for col in range(int(w / 34)):
                houses.append(area(rect_points(x + 10 + col * 34, top + 14 + row * 44, x + 30 + col * 34, top + 40 + row * 44),
                                   rgb(255, 241, 118) if (row + col + i) % 3 == 0 else rgb(227, 242, 253), darker(c, 0.8)))
    road = [area(rect_points(0, 470, W, H), rgb(97, 97, 97), rgb(97, 97, 97)),
            area(rect_points(0, 470, W, 490), rgb(189, 189, 189), rgb(158, 158, 158))]
    marks = [area(rect_points(x, 540, x + 60, 550), WHITE, WHITE) for x in range(20, 800, 120)]
    return [[sky(rgb(187, 222, 251), -4)] + cloud_shapes(560, 80, 0.8) + houses + road + marks]


def l_pond():
    pond = oval(400, 320, 150, 70, rgb(79, 195, 247), rgb(2, 136, 209), light=22)
    edge = oval(400, 320, 160, 78, rgb(161, 136, 127), rgb(121, 85, 72))
    pads = [area(arc_points(x, y, 26, 12, 30, 330, 16) + [(x, y)], LEAF, LEAF_DARK) for x, y in ((340, 300), (450, 340), (400, 290))]
    reeds = [g for x in (250, 262, 540, 552) for g in grass_tuft(x, 300, 2.0, LEAF_DARK)]
    return [[edge, pond] + pads + [oval(452, 332, 8, 5, PINK)] + reeds]


def l_river():
    banks = [area([(200, 200), (600, 200), (600, 400), (200, 400)], rgb(156, 204, 101), rgb(124, 179, 66))]
    river = area([(200, 260), (300, 250), (400, 280), (500, 300), (600, 290), (600, 350), (500, 360), (400, 340), (300, 310), (200, 320)],
                 rgb(79, 195, 247), rgb(3, 155, 229), light=22)
    ripples = [line([(x, y), (x + 16, y - 3), (x + 32, y)], rgb(179, 229, 252), 2) for x, y in ((260, 290), (380, 306), (500, 330))]
    stones_ = stone(240, 360, 20, 14) + stone(560, 240, 18, 12)
    return [banks + [river] + ripples + stones_ + small_flower(320, 370, PINK, 1.5) + small_flower(470, 230, YELLOW, 1.5)]


def l_stones():
    return [stone(360, 330, 70, 46) + stone(450, 350, 44, 28, rgb(189, 189, 189)) + stone(300, 360, 30, 18, rgb(158, 158, 158)) +
            grass_tuft(410, 372, 1.6) + grass_tuft(260, 372, 1.4)]


def l_fence():
    wood = rgb(255, 204, 128)
    pen = rgb(161, 110, 80)
    shapes = [area(rect_points(250, 290, 550, 304), wood, pen), area(rect_points(250, 340, 550, 354), wood, pen)]
    for x in range(256, 550, 44):
        shapes.insert(0, area([(x, 380), (x, 260), (x + 13, 246), (x + 26, 260), (x + 26, 380)], wood, pen))
    return [shapes + grass_tuft(270, 382, 1.4, LEAF) + grass_tuft(420, 382, 1.6, LEAF) + grass_tuft(530, 382, 1.3, LEAF)]


def l_street_lamp():
    post = area(rect_points(394, 210, 406, 420), rgb(55, 71, 79))
    base = area(rect_points(380, 410, 420, 424), rgb(55, 71, 79))
    arm = line([(400, 214), (400, 200), (440, 196)], rgb(55, 71, 79), 6)
    glow = oval(446, 226, 40, 30, rgb(255, 249, 196), rgb(255, 249, 196))
    lamp = area([(428, 196), (464, 196), (456, 214), (436, 214)], rgb(55, 71, 79))
    bulb = oval(446, 218, 8, 6, rgb(255, 241, 118), rgb(255, 193, 7), light=121)
    return [[glow, post, base, arm, lamp, bulb]]


def m_snowman_at(x, y, s=1.0):
    snow = rgb(250, 250, 255)
    pen = rgb(176, 190, 197)
    return [oval(x, y, 60 * s, 54 * s, snow, pen, light=22), oval(x, y - 80 * s, 40 * s, 38 * s, snow, pen, light=22),
            area([(x - 32 * s, y - 106 * s), (x + 32 * s, y - 106 * s), (x + 26 * s, y - 150 * s), (x - 26 * s, y - 150 * s)], rgb(55, 71, 79)),
            area(rect_points(x - 42 * s, y - 110 * s, x + 42 * s, y - 100 * s), rgb(55, 71, 79)),
            area([(x - 2 * s, y - 80 * s), (x + 30 * s, y - 74 * s), (x - 2 * s, y - 70 * s)], ORANGE),
            oval(x - 14 * s, y - 90 * s, 4 * s, 4 * s, BLACK, BLACK), oval(x + 14 * s, y - 90 * s, 4 * s, 4 * s, BLACK, BLACK),
            area(rect_points(x - 36 * s, y - 52 * s, x + 36 * s, y - 42 * s), RED),
            area(rect_points(x + 14 * s, y - 48 * s, x + 26 * s, y - 10 * s), RED),
            oval(x, y - 20 * s, 5 * s, 5 * s, BLACK, BLACK), oval(x, y + 4 * s, 5 * s, 5 * s, BLACK, BLACK),
            line([(x - 56 * s, y - 26 * s), (x - 96 * s, y - 60 * s)], BROWN, 4), line([(x + 56 * s, y - 26 * s), (x + 96 * s, y - 60 * s)], BROWN, 4)]


def l_snowman():
    return [m_snowman_at(400, 360)]


def rain_shapes(offset):
    cloud = cloud_shapes(400, 240, 1.5, rgb(144, 164, 174), rgb(96, 125, 139))
    drops = []
    for i in range(9):
        x = 320 + i * 20
        y = 310 + ((i * 37 + offset) % 70)
        drops.append(area([(x, y), (x - 5, y + 12), (x, y + 16), (x + 5, y + 12)], rgb(79, 195, 247), rgb(2, 136, 209)))
    return cloud + drops


def l_rain():
    return [rain_shapes(0), rain_shapes(35)]


def l_lightning():
    cloud = cloud_shapes(400, 220, 1.5, rgb(96, 125, 139), rgb(55, 71, 79))
    bolt = area([(410, 260), (370, 340), (400, 340), (370, 420), (450, 320), (416, 320), (440, 260)], rgb(255, 235, 59), rgb(255, 160, 0), light=121)
    return [cloud + [bolt]]


def l_snowflake():
    blue = rgb(129, 212, 250)
    shapes = []
    for k in range(6):
        a = k * 60
        shapes.append(area(rotate(rect_points(396, 220, 404, 300), 400, 300, a), blue, rgb(3, 155, 229)))
        for d, l in ((250, 22), (272, 16)):
            shapes.append(area(rotate([(400, d), (400 - l, d - l), (400 - l + 5, d - l - 5), (400, d - 7),
                                       (400 + l - 5, d - l - 5), (400 + l, d - l)], 400, 300, a), blue, rgb(3, 155, 229)))
    shapes.append(area(star_points(400, 300, 18, 10, 6, -90), WHITE, blue))
    return [shapes]


LANDSCAPES = [("草原", l_meadow), ("海边", l_seaside), ("夜空", l_night), ("森林", l_forest), ("雪地", l_snowfield),
              ("城市", l_city), ("池塘", l_pond), ("小河", l_river), ("石头", l_stones), ("篱笆", l_fence),
              ("路灯", l_street_lamp), ("雪人", l_snowman), ("下雨", l_rain), ("闪电", l_lightning), ("雪花", l_snowflake)]
LANDSCAPE_TYPE = "景观类"


# --- output ---------------------------------------------------------------------------

def main():
    resources = []

    def emit(name, lines):
        write_packed(name, lines_text(lines))
        resources.append(name)

    common = []
    for name, make in PERSONS:
        common += ["____HL_Block=" + name, "SC_Type=" + PERSON_TYPE] + make().group() + ["____HL_BlockEnd"]
    for name, kind, fn in COMMON + ANIMALS + THINGS:
        common += material_block(name, fn(), kind)
    for name, fn in LANDSCAPES:
        common += material_block(name, fn(), LANDSCAPE_TYPE)
    emit("Material_sc", common)
    hands = []
    for name, kind in HANDS:
        hands += parts_block(name, hand_parts(kind))
    emit("Material_hand", hands)
    emit("Material_standard", standard_list())
    emit("Material_smile", smile_list())
    emit("Material_track", track_list())
    emit("Material_suit", suit_list())
    emit("Material_person", own_drawing_block() + person_part_blocks() + suit_list("套装-"))
    for name, entries in SHAPE_LIBRARIES:
        emit(name, shape_library(entries()))
    emit("aa_bk_bomb", explosion())
    for name, fn in BACKGROUNDS:
        emit(name, fn())

    qrc = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '  <qresource prefix="/exefile">']
    qrc += ['    <file alias="%s">%s.wzp</file>' % (n, n) for n in resources]
    qrc += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(HERE, "built_in_materials.qrc"), "w") as f:
        f.write("\n".join(qrc))


def draw_thumbnails(tool):
    """The 120 x 120 thumbnail of every common material and of every person
    part, drawn by the material browser's own painter."""
    subprocess.run([tool, os.path.join(HERE, "Material_sc.wzp"), os.path.join(HERE, "thumbnails")], check=True)
    subprocess.run([tool, os.path.join(HERE, "Material_person.wzp"), os.path.join(HERE, "thumbnails", "persons")],
                   check=True)
    for name, _ in SHAPE_LIBRARIES:
        subprocess.run([tool, os.path.join(HERE, name + ".wzp"), os.path.join(HERE, "thumbnails", name)], check=True)


if __name__ == "__main__":
    main()
    if len(sys.argv) > 1:
        draw_thumbnails(sys.argv[1])
