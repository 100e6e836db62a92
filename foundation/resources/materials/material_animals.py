"""The animals, birds and insects of the common library, each drawn around
(400, 300) on the 800 x 600 paper as one element group of areas, ellipses
and lines (two groups where the material moves: one per frame).

ANIMALS lists them as (name, SC_Type, drawing); a drawing returns its
groups, each a list of shapes in paint order (the first at the back)."""

import math

from material_kit import (BLACK, BROWN, LEAF, LEAF_DARK, ORANGE, PINK, RED, WHITE, YELLOW, arc_points, area, darker,
                          ellipse_points, eye, lighter, limb_points, line, mirror_x, oval, rect_points, rgb, rotate,
                          smile, star_points)

INK = rgb(50, 40, 40)
NOSE_PINK = rgb(240, 98, 146)


def cheeks(x0, x1, y, r=7):
    return [oval(x0, y, r, r * 0.6, PINK, PINK), oval(x1, y, r, r * 0.6, PINK, PINK)]


def legs4(xs, top, bottom, colour, w=16, hoof=None):
    out = []
    for x in xs:
        out.append(area(rect_points(x - w / 2, top, x + w / 2, bottom), colour))
        if hoof is not None:
            out.append(area(rect_points(x - w / 2, bottom - 8, x + w / 2, bottom), hoof))
    return out


# --- animals -------------------------------------------------------------------

def m_bear():
    fur = rgb(141, 99, 71)
    light_fur = rgb(215, 180, 150)
    ears = [oval(356, 224, 18, 18, fur), oval(444, 224, 18, 18, fur),
            oval(356, 224, 9, 9, light_fur, light_fur), oval(444, 224, 9, 9, light_fur, light_fur)]
    body = oval(400, 350, 56, 60, fur, light=22)
    belly = oval(400, 360, 34, 38, light_fur, light_fur)
    arms = [area(limb_points((352, 320), (330, 366), 22, 18), fur), area(limb_points((448, 320), (470, 366), 22, 18), fur)]
    feet = [oval(368, 404, 20, 14, fur), oval(432, 404, 20, 14, fur)]
    head = oval(400, 262, 50, 44, fur, light=22)
    muzzle = oval(400, 280, 20, 15, light_fur, light_fur)
    nose = oval(400, 272, 8, 6, INK, INK)
    return [[body, belly] + arms + feet + ears[:2] + [head] + ears[2:] + [muzzle, nose] +
            eye(382, 254, 5) + eye(418, 254, 5) + [smile(400, 290, 12, INK)]]


def m_panda():
    fur = WHITE
    pen = rgb(180, 180, 180)
    ears = [oval(358, 222, 17, 17, INK, INK), oval(442, 222, 17, 17, INK, INK)]
    body = oval(400, 352, 56, 58, fur, pen)
    arms = [area(limb_points((350, 318), (330, 370), 24, 20), INK, INK), area(limb_points((450, 318), (470, 370), 24, 20), INK, INK)]
    feet = [oval(366, 406, 22, 15, INK, INK), oval(434, 406, 22, 15, INK, INK)]
    head = oval(400, 264, 52, 46, fur, pen)
    patches = [area(ellipse_points(380, 258, 11, 15, 16, turn=30), INK, INK), area(ellipse_points(420, 258, 11, 15, 16, turn=-30), INK, INK)]
    eyes = [oval(382, 256, 4, 4, WHITE, WHITE), oval(418, 256, 4, 4, WHITE, WHITE)]
    nose = oval(400, 280, 7, 5, INK, INK)
    bamboo = [area(rect_points(462, 280, 470, 380), rgb(124, 179, 66)), line([(462, 312), (470, 312)], LEAF_DARK, 2),
              line([(462, 346), (470, 346)], LEAF_DARK, 2),
              area(ellipse_points(484, 290, 18, 5, 12, turn=-30), LEAF)]
    return [[body] + feet + ears + [head] + patches + eyes + [nose, smile(400, 294, 12, INK)] + bamboo + arms[:1] + arms[1:]]


def m_elephant():
    skin = rgb(144, 164, 174)
    pen = darker(skin)
    ear = area(ellipse_points(372, 266, 40, 48, 24), skin, pen)
    inner = area(ellipse_points(372, 266, 28, 36, 20), rgb(248, 187, 208), rgb(248, 187, 208))
    body = oval(440, 320, 80, 58, skin, pen, light=22)
    legs = legs4((380, 414, 462, 496), 340, 410, skin, 26)
    head = oval(348, 276, 50, 46, skin, pen)
    trunk = area(limb_points((318, 290), (296, 370), 22, 14), skin, pen)
    tusk = area([(322, 306), (306, 330), (316, 332)], WHITE, rgb(200, 200, 200))
    tail = line([(518, 310), (534, 336)], pen, 3)
    return [[tail] + legs + [body, head, ear, inner, trunk, tusk] + eye(338, 264, 5)]


def m_giraffe():
    coat = rgb(255, 202, 40)
    spot = rgb(191, 120, 40)
    legs = legs4((382, 404, 446, 468), 330, 440, coat, 14, hoof=BROWN)
    body = oval(424, 320, 62, 36, coat)
    neck = area([(356, 304), (356, 170), (384, 170), (392, 300)], coat)
    spots = [oval(x, y, r, r * 0.8, spot, spot) for x, y, r in
             ((404, 312, 10), (434, 300, 9), (456, 324, 10), (420, 334, 7), (370, 270, 7), (372, 230, 6), (366, 196, 5))]
    head = area(ellipse_points(366, 162, 30, 20, 20, turn=-12), coat)
    horns = [line([(356, 146), (352, 124)], BROWN, 3), line([(374, 144), (376, 122)], BROWN, 3),
             oval(352, 122, 4, 4, BROWN), oval(376, 120, 4, 4, BROWN)]
    ear = area(ellipse_points(392, 148, 10, 5, 10, turn=-20), coat)
    nostril = oval(340, 166, 2, 2, INK, INK)
    tail = line([(484, 312), (498, 356)], spot, 3)
    return [[tail] + legs + [body, neck] + spots + horns + [ear, head, nostril] + eye(364, 156, 4)]


def m_lion():
    mane = rgb(230, 126, 34)
    coat = rgb(255, 193, 7)
    tail = line([(452, 370), (492, 344), (500, 320)], darker(coat), 4)
    tuft = oval(500, 318, 8, 10, mane, darker(mane))
    body = oval(420, 376, 52, 34, coat)
    legs = legs4((384, 452), 386, 420, coat, 16)
    rays = [area(rotate([(400 - 16, 250), (400, 178), (400 + 16, 250)], 400, 266, i * 30), mane, darker(mane)) for i in range(12)]
    ring = oval(400, 266, 66, 64, mane, darker(mane))
    face = oval(400, 270, 46, 42, coat, light=22)
    ears = [oval(366, 236, 10, 10, coat), oval(434, 236, 10, 10, coat)]
    muzzle = oval(400, 290, 18, 12, rgb(255, 236, 179), rgb(255, 236, 179))
    nose = area([(392, 278), (408, 278), (400, 288)], BROWN)
    return [[tail, tuft, body] + legs + rays + [ring] + ears + [face, muzzle, nose] +
            eye(384, 262, 5) + eye(416, 262, 5) + [smile(400, 300, 12, BROWN)]]


def m_tiger():
    coat = rgb(255, 152, 0)
    stripe = rgb(60, 40, 30)
    body = oval(430, 350, 70, 40, coat)
    legs = legs4((384, 414, 454, 484), 360, 410, coat, 18)
    stripes = [area([(x, 312), (x + 6, 338), (x + 12, 312)], stripe, stripe) for x in (404, 430, 456, 480)]
    tail = area(limb_points((494, 340), (540, 300), 10, 8), coat)
    head = oval(360, 294, 46, 40, coat)
    ears = [oval(330, 260, 11, 11, coat), oval(390, 260, 11, 11, coat)]
    cheeks_ = [oval(342, 314, 16, 10, WHITE, WHITE), oval(378, 314, 16, 10, WHITE, WHITE)]
    marks = [line([(352, 268), (368, 268)], stripe, 3), line([(356, 276), (364, 276)], stripe, 3),
             line([(318, 290), (330, 294)], stripe, 3), line([(402, 290), (390, 294)], stripe, 3)]
    nose = area([(352, 302), (368, 302), (360, 310)], NOSE_PINK)
    return [[tail] + legs + [body] + stripes + ears + [head] + cheeks_ + marks + [nose] + eye(344, 290, 5) + eye(376, 290, 5)]


def m_monkey():
    fur = rgb(121, 85, 72)
    face_c = rgb(255, 224, 178)
    tail = line([(436, 380), (480, 372), (490, 330), (470, 316)], fur, 6)
    body = oval(400, 360, 40, 46, fur)
    belly = oval(400, 366, 24, 30, face_c, face_c)
    arms = [area(limb_points((366, 336), (340, 290), 16, 14), fur), area(limb_points((434, 336), (462, 380), 16, 14), fur)]
    banana = area(arc_points(336, 296, 20, 26, 200, 330, 10) + arc_points(336, 300, 14, 20, 330, 200, 8), YELLOW, rgb(200, 160, 0))
    legs = [oval(376, 404, 16, 12, fur), oval(424, 404, 16, 12, fur)]
    ears = [oval(348, 272, 14, 14, fur), oval(452, 272, 14, 14, fur), oval(348, 272, 8, 8, face_c, face_c), oval(452, 272, 8, 8, face_c, face_c)]
    head = oval(400, 270, 46, 42, fur)
    face = area(ellipse_points(400, 282, 32, 26, 20), face_c, face_c)
    brows = [oval(386, 260, 13, 13, face_c, face_c), oval(414, 260, 13, 13, face_c, face_c)]
    return [[tail, body, belly] + arms + [banana] + legs + ears[:2] + [head] + ears[2:] + [face] + brows +
            eye(388, 262, 5) + eye(412, 262, 5) + [smile(400, 296, 18, BROWN)]]


def m_horse():
    coat = rgb(161, 110, 80)
    mane_c = rgb(78, 52, 46)
    tail = area([(486, 300), (520, 330), (510, 380), (492, 330)], mane_c)
    legs = legs4((382, 408, 456, 480), 330, 420, coat, 14, hoof=rgb(60, 40, 30))
    body = oval(432, 320, 64, 36, coat, light=22)
    neck = area([(366, 320), (346, 236), (382, 226), (404, 300)], coat)
    head = area(ellipse_points(336, 236, 40, 18, 20, turn=30), coat)
    mane = area([(346, 222), (384, 222), (406, 296), (392, 300), (372, 246)], mane_c)
    ear = area([(356, 210), (364, 188), (372, 212)], coat)
    nostril = oval(318, 262, 3, 3, INK, INK)
    return [[tail] + legs + [body, neck, head, mane, ear, nostril] + eye(344, 226, 4)]


def m_cow():
    white = WHITE
    pen = rgb(160, 160, 160)
    legs = legs4((372, 398, 446, 472), 330, 410, white, 16, hoof=INK)
    body = oval(424, 316, 68, 40, white, pen)
    spots = [area(ellipse_points(410, 304, 18, 14, 14, turn=20), INK, INK), area(ellipse_points(456, 326, 14, 12, 14), INK, INK),
             area(ellipse_points(390, 336, 10, 8, 12), INK, INK)]
    udder = oval(438, 356, 12, 8, rgb(248, 187, 208), rgb(240, 150, 180))
    tail = line([(490, 304), (506, 350)], pen, 3)
    horns = [area([(330, 254), (320, 232), (338, 248)], rgb(255, 236, 179)), area([(370, 254), (380, 232), (362, 248)], rgb(255, 236, 179))]
    head = oval(350, 282, 32, 30, white, pen)
    snout = oval(350, 304, 24, 14, rgb(248, 187, 208), rgb(240, 150, 180))
    holes = [oval(342, 304, 3, 3, rgb(170, 80, 110)), oval(358, 304, 3, 3, rgb(170, 80, 110))]
    ears = [area(ellipse_points(314, 268, 12, 6, 10, turn=-20), white, pen), area(ellipse_points(386, 268, 12, 6, 10, turn=20), white, pen)]
    return [[tail] + legs + [body] + spots + [udder] + horns + ears + [head, snout] + holes + eye(340, 278, 4) + eye(362, 278, 4)]


def m_sheep():
    wool = rgb(250, 250, 245)
    pen = rgb(200, 200, 190)
    face_c = rgb(90, 80, 80)
    legs = legs4((372, 396, 428, 452), 340, 400, face_c, 10)
    puffs = [oval(400 + dx, 310 + dy, 26, 24, wool, pen) for dx, dy in
             ((-40, 0), (-20, -20), (10, -24), (40, -14), (50, 12), (24, 24), (-8, 26), (-36, 20), (0, 0))]
    head = oval(346, 292, 22, 26, face_c, darker(face_c))
    ears = [area(ellipse_points(324, 284, 12, 5, 10, turn=-20), face_c), area(ellipse_points(368, 284, 12, 5, 10, turn=20), face_c)]
    tuft = oval(346, 268, 16, 10, wool, pen)
    eyes = [oval(338, 290, 4, 4, WHITE, WHITE), oval(354, 290, 4, 4, WHITE, WHITE), oval(338, 290, 2, 2, BLACK, BLACK), oval(354, 290, 2, 2, BLACK, BLACK)]
    return [legs + puffs + ears + [head, tuft] + eyes]


def m_fox():
    coat = rgb(244, 111, 36)
    white = WHITE
    tail = area(ellipse_points(480, 330, 50, 20, 24, turn=-35), coat)
    tip = area(ellipse_points(514, 304, 16, 10, 16, turn=-35), white, rgb(220, 220, 220))
    body = oval(420, 350, 46, 34, coat)
    chest = oval(396, 356, 18, 22, white, rgb(220, 220, 220))
    legs = legs4((400, 440), 370, 404, coat, 12, hoof=INK)
    ears = [area([(362, 270), (352, 220), (386, 254)], coat), area([(418, 270), (428, 220), (394, 254)], coat),
            area([(364, 262), (358, 232), (380, 254)], INK, INK), area([(416, 262), (422, 232), (400, 254)], INK, INK)]
    head = area([(350, 270), (390, 250), (430, 270), (416, 300), (390, 320), (364, 300)], coat)
    face = area([(362, 290), (390, 320), (418, 290), (404, 300), (390, 306), (376, 300)], white, rgb(220, 220, 220))
    nose = oval(390, 318, 5, 4, INK, INK)
    return [[tail, tip, body, chest] + legs + ears + [head, face, nose] + eye(374, 280, 4) + eye(406, 280, 4)]


def m_mouse():
    fur = rgb(189, 189, 189)
    pen = darker(fur)
    tail = line([(446, 340), (490, 350), (500, 320), (520, 316)], NOSE_PINK, 3)
    body = area(ellipse_points(410, 330, 46, 30, 24), fur, pen)
    ears = [oval(384, 262, 22, 22, fur, pen), oval(384, 262, 12, 12, PINK, PINK)]
    head = area([(330, 316), (372, 270), (404, 290), (400, 330)], fur, pen)
    nose = oval(330, 316, 5, 5, NOSE_PINK, NOSE_PINK)
    whiskers = [line([(338, 312), (316, 300)], INK, 1), line([(338, 318), (314, 322)], INK, 1)]
    feet = [oval(390, 360, 10, 5, NOSE_PINK), oval(434, 358, 10, 5, NOSE_PINK)]
    return [[tail, body] + feet + [head] + ears + [nose] + whiskers + eye(362, 296, 4)]


def m_squirrel():
    fur = rgb(191, 110, 60)
    light_fur = rgb(255, 224, 178)
    tail = area(arc_points(444, 262, 46, 80, 90, 330, 16) + arc_points(444, 270, 22, 54, 330, 90, 12), fur)
    body = oval(400, 330, 34, 44, fur)
    belly = oval(392, 338, 18, 30, light_fur, light_fur)
    head = oval(392, 260, 30, 28, fur)
    ear = area([(392, 234), (400, 206), (410, 236)], fur)
    nut = oval(376, 312, 12, 14, rgb(141, 94, 60))
    cap = area(arc_points(376, 306, 13, 9, 180, 360, 8), rgb(93, 64, 55))
    paws = [oval(366, 316, 8, 6, fur), oval(388, 318, 8, 6, fur)]
    feet = [oval(380, 374, 16, 8, fur), oval(418, 374, 16, 8, fur)]
    return [[tail, body, belly, head, ear] + feet + [nut, cap] + paws + eye(380, 254, 4) + [oval(364, 268, 4, 3, INK, INK)]]


def m_frog():
    green = rgb(102, 187, 106)
    pen = rgb(46, 125, 50)
    legs = [area(ellipse_points(346, 350, 26, 14, 16, turn=-20), green, pen), area(ellipse_points(454, 350, 26, 14, 16, turn=20), green, pen)]
    body = oval(400, 320, 62, 46, green, pen, light=22)
    belly = oval(400, 336, 38, 26, rgb(220, 237, 200), rgb(220, 237, 200))
    bulges = [oval(372, 270, 20, 20, green, pen), oval(428, 270, 20, 20, green, pen)]
    eyes = [oval(372, 268, 12, 12, WHITE, WHITE), oval(428, 268, 12, 12, WHITE, WHITE),
            oval(374, 270, 6, 6, BLACK, BLACK), oval(426, 270, 6, 6, BLACK, BLACK)]
    mouth = smile(400, 310, 44, rgb(56, 142, 60))
    feet = [oval(372, 366, 14, 6, green, pen), oval(428, 366, 14, 6, green, pen)]
    return [legs + [body, belly] + bulges + eyes + [mouth] + feet + cheeks(358, 442, 300)]


def m_turtle():
    shell = rgb(104, 159, 56)
    skin = rgb(174, 213, 129)
    legs = [oval(x, 352, 14, 12, skin) for x in (352, 384, 420, 452)]
    head = oval(320, 320, 24, 20, skin)
    tail = area([(470, 330), (494, 340), (470, 344)], skin)
    dome = area(arc_points(400, 340, 74, 64, 180, 360, 24), shell, darker(shell), light=22)
    rim = area(rect_points(326, 336, 474, 348), darker(shell, 0.85))
    plates = [area(rotate(star_points(x, y, 14, 12, 6, 0), x, y, 0), lighter(shell, 0.3), darker(shell)) for x, y in
              ((400, 300), (366, 318), (434, 318), (380, 284), (420, 284))]
    return [legs + [tail, head] + [dome] + plates + [rim] + eye(312, 314, 4) + [smile(312, 328, 10, darker(skin))]]


def m_snail():
    shell = rgb(255, 167, 38)
    body_c = rgb(215, 204, 200)
    body = area([(320, 360), (330, 330), (354, 312), (360, 280), (376, 292), (372, 330), (480, 340), (490, 360)], body_c)
    horns = [line([(360, 290), (348, 254)], darker(body_c), 2), line([(368, 290), (374, 252)], darker(body_c), 2),
             oval(348, 252, 4, 4, INK, INK), oval(374, 250, 4, 4, INK, INK)]
    shell_o = oval(430, 296, 52, 48, shell, darker(shell), light=22)
    spiral = []
    for k in range(3):
        r = 40 - k * 13
        spiral.append(oval(432 + k * 2, 298 + k * 2, r, r * 0.92, lighter(shell, 0.2 * (k + 1)), darker(shell)))
    return [[body] + horns + [shell_o] + spiral + eye(364, 306, 3)]


def m_crab():
    red = rgb(239, 83, 80)
    legs = []
    for side in (-1, 1):
        for k in range(3):
            legs.append(line([(400 + side * 40, 320 + k * 10), (400 + side * 74, 340 + k * 16), (400 + side * 80, 370 + k * 10)], darker(red), 4))
    arms = [line([(360, 300), (330, 270)], darker(red), 5), line([(440, 300), (470, 270)], darker(red), 5)]
    claws = [area([(316, 236), (300, 262), (330, 280), (344, 254), (326, 258)], red), area(mirror_x([(316, 236), (300, 262), (330, 280), (344, 254), (326, 258)], 400), red)]
    body = oval(400, 320, 56, 36, red, darker(red), light=22)
    stalks = [line([(384, 290), (380, 264)], darker(red), 3), line([(416, 290), (420, 264)], darker(red), 3)]
    eyes = [oval(380, 260, 8, 8, WHITE), oval(420, 260, 8, 8, WHITE), oval(381, 261, 4, 4, BLACK, BLACK), oval(421, 261, 4, 4, BLACK, BLACK)]
    return [legs + arms + claws + [body] + stalks + eyes + [smile(400, 330, 22, darker(red, 0.5))]]


def m_octopus():
    purple = rgb(171, 71, 188)
    arms = []
    for k in range(6):
        x = 340 + k * 24
        arms.append(area(limb_points((x, 320), (x + (k - 2.5) * 10, 400), 20, 10), purple))
        arms.append(oval(x + (k - 2.5) * 10, 396, 4, 4, lighter(purple), lighter(purple)))
    head = area(arc_points(400, 300, 70, 80, 180, 360, 24) + [(470, 300), (466, 330), (334, 330), (330, 300)], purple, darker(purple), light=22)
    spots = [oval(376, 246, 8, 6, lighter(purple, 0.4), lighter(purple, 0.4)), oval(430, 236, 6, 5, lighter(purple, 0.4), lighter(purple, 0.4))]
    return [arms + [head] + spots + eye(380, 290, 8) + eye(420, 290, 8) + [smile(400, 314, 20, rgb(120, 30, 130))] + cheeks(360, 440, 306)]


def m_whale():
    blue = rgb(66, 165, 245)
    spout = [line([(390, 220), (380, 180)], rgb(129, 212, 250), 4), line([(396, 220), (400, 176)], rgb(129, 212, 250), 4),
             line([(402, 220), (420, 182)], rgb(129, 212, 250), 4)]
    body = area(arc_points(400, 300, 100, 70, 180, 360, 24) + arc_points(420, 300, 80, 40, 0, 150, 12), blue, darker(blue), light=22)
    belly = area(arc_points(400, 300, 88, 40, 10, 170, 16) + [(312, 300), (488, 300)][::-1], rgb(227, 242, 253), rgb(187, 222, 251))
    tail = area([(494, 300), (540, 250), (530, 290), (560, 300), (520, 316)], blue, darker(blue))
    fin = area([(400, 320), (430, 350), (440, 318)], darker(blue, 0.85))
    return [spout + [tail, body, belly, fin] + eye(340, 284, 6) + [smile(330, 312, 22, darker(blue, 0.5))]]


def m_dolphin():
    grey = rgb(120, 144, 200)
    body = area([(300, 330), (330, 300), (380, 282), (440, 284), (490, 300), (520, 280), (516, 314), (540, 334), (496, 322),
                 (440, 326), (380, 330), (340, 340)], grey, darker(grey), light=22)
    fin = area([(410, 284), (430, 252), (446, 286)], grey, darker(grey))
    belly = area([(320, 330), (380, 318), (440, 320), (380, 332)], rgb(220, 230, 250), rgb(220, 230, 250))
    flipper = area([(390, 326), (376, 352), (404, 328)], darker(grey, 0.85))
    waves = [area(arc_points(x, 370, 30, 14, 180, 360, 10), rgb(129, 212, 250), rgb(79, 195, 247)) for x in (340, 400, 460)]
    return [[fin, body, belly, flipper] + waves + eye(344, 308, 4)]


def m_hedgehog():
    spines = rgb(121, 85, 72)
    face_c = rgb(255, 224, 178)
    spikes = area(star_points(410, 316, 70, 50, 16, -90), spines, darker(spines))
    back = oval(410, 320, 54, 44, darker(spines, 0.9), darker(spines))
    face = area([(330, 340), (350, 296), (384, 296), (396, 340), (370, 362)], face_c, rgb(200, 160, 120))
    nose = oval(330, 338, 6, 5, INK, INK)
    feet = [oval(372, 364, 10, 6, face_c), oval(430, 366, 10, 6, face_c)]
    apple = [oval(432, 272, 16, 15, RED, darker(RED)), line([(432, 258), (436, 248)], BROWN, 2)]
    return [[spikes, back] + apple + feet + [face, nose] + eye(362, 318, 4) + cheeks(372, 372, 336, 5)[:1]]


def m_dinosaur():
    green = rgb(124, 179, 66)
    plates = [area([(x - 12, 290 - (x - 420) ** 2 / 200.0), (x, 262 - (x - 420) ** 2 / 200.0), (x + 12, 290 - (x - 420) ** 2 / 200.0)],
                   rgb(255, 202, 40), rgb(230, 160, 0)) for x in (392, 420, 448, 476)]
    tail = area([(470, 320), (560, 300), (480, 350)], green)
    legs = legs4((404, 452), 340, 400, green, 22)
    body = oval(430, 324, 62, 42, green, darker(green), light=22)
    belly = oval(422, 340, 40, 20, rgb(220, 237, 200), rgb(220, 237, 200))
    neck = area(limb_points((380, 316), (340, 250), 36, 28), green)
    head = oval(330, 240, 32, 24, green)
    arm = area(limb_points((390, 330), (372, 350), 10, 8), green)
    return [plates + [tail] + legs + [body, belly, neck, head, arm] + eye(322, 232, 5) + [smile(318, 252, 18, darker(green, 0.5))]]


# --- birds ---------------------------------------------------------------------

def m_rooster():
    white = rgb(255, 250, 240)
    pen = rgb(200, 190, 170)
    tail = [area(ellipse_points(460 + k * 4, 270 + k * 14, 36, 12, 16, turn=-50 + k * 20), c) for k, c in
            enumerate((rgb(46, 125, 50), rgb(30, 136, 229), rgb(46, 125, 50)))]
    legs = [line([(392, 360), (388, 400)], ORANGE, 4), line([(414, 360), (418, 400)], ORANGE, 4)]
    body = oval(404, 330, 52, 40, white, pen)
    wing = area(ellipse_points(414, 330, 28, 16, 16, turn=-10), rgb(255, 224, 178), pen)
    head = oval(360, 270, 24, 24, white, pen)
    comb = [oval(350, 246, 8, 9, RED), oval(362, 242, 8, 10, RED), oval(374, 248, 7, 8, RED)]
    wattle = oval(346, 294, 6, 9, RED)
    beak = area([(338, 266), (316, 274), (338, 280)], ORANGE)
    return [tail + legs + [body, wing] + comb + [head, wattle, beak] + eye(354, 264, 4)]


def m_chick():
    y = rgb(255, 224, 80)
    shell = [area([(340, 330)] + [(340 + i * 12, 330 + (-14 if i % 2 else 0)) for i in range(11)] + [(460, 330), (456, 380), (344, 380)],
                  rgb(255, 248, 225), rgb(200, 180, 150))]
    body = oval(400, 310, 46, 44, y, rgb(230, 180, 0), light=22)
    wings = [area(ellipse_points(356, 314, 10, 18, 12, turn=30), rgb(255, 202, 40)), area(ellipse_points(444, 314, 10, 18, 12, turn=-30), rgb(255, 202, 40))]
    beak = area([(392, 304), (408, 304), (400, 316)], ORANGE)
    tuft = line([(400, 266), (394, 250), (406, 254)], rgb(230, 180, 0), 2)
    return [[tuft, body] + wings + [beak] + eye(386, 296, 5) + eye(414, 296, 5) + cheeks(374, 426, 312, 5) + shell]


def m_penguin():
    black = rgb(38, 50, 56)
    feet = [oval(380, 398, 16, 7, ORANGE), oval(420, 398, 16, 7, ORANGE)]
    body = oval(400, 320, 52, 80, black, BLACK, light=22)
    belly = oval(400, 336, 36, 60, WHITE, rgb(220, 220, 220))
    wings = [area(ellipse_points(346, 320, 12, 36, 14, turn=20), black, BLACK), area(ellipse_points(454, 320, 12, 36, 14, turn=-20), black, BLACK)]
    face = [oval(388, 264, 12, 14, WHITE, WHITE), oval(412, 264, 12, 14, WHITE, WHITE)]
    beak = area([(392, 276), (408, 276), (400, 288)], ORANGE)
    scarf = area(rect_points(356, 290, 444, 302), RED, darker(RED))
    return [feet + [body, belly] + wings + face + eye(390, 264, 4) + eye(410, 264, 4) + [beak, scarf]]


def m_owl():
    brown = rgb(141, 110, 99)
    branch = area(rect_points(300, 380, 500, 392), rgb(109, 76, 65))
    body = oval(400, 320, 54, 66, brown, darker(brown), light=22)
    belly = oval(400, 344, 34, 40, rgb(215, 204, 200), rgb(215, 204, 200))
    marks = [area(arc_points(x, y, 6, 4, 0, 180, 6), darker(brown)) for x, y in ((390, 330), (410, 330), (400, 344), (390, 358), (410, 358))]
    ears = [area([(356, 270), (352, 236), (380, 258)], brown), area([(444, 270), (448, 236), (420, 258)], brown)]
    discs = [oval(378, 286, 22, 22, rgb(255, 236, 179), darker(brown)), oval(422, 286, 22, 22, rgb(255, 236, 179), darker(brown))]
    eyes = [oval(378, 286, 11, 11, rgb(255, 193, 7), darker(brown)), oval(422, 286, 11, 11, rgb(255, 193, 7), darker(brown)),
            oval(378, 286, 6, 6, BLACK, BLACK), oval(422, 286, 6, 6, BLACK, BLACK)]
    beak = area([(394, 302), (406, 302), (400, 316)], ORANGE)
    feet = [oval(384, 382, 8, 5, ORANGE), oval(416, 382, 8, 5, ORANGE)]
    return [[branch] + ears + [body, belly] + marks + discs + eyes + [beak] + feet]


def m_parrot():
    red = rgb(229, 57, 53)
    branch = area(rect_points(300, 374, 500, 386), rgb(109, 76, 65))
    tail = [area([(420, 360), (440, 450), (452, 446), (432, 356)], rgb(30, 136, 229)), area([(410, 360), (414, 456), (426, 456), (422, 360)], rgb(255, 202, 40))]
    body = area(ellipse_points(410, 310, 34, 56, 24, turn=-15), red, darker(red), light=22)
    wing = area(ellipse_points(426, 320, 20, 44, 20, turn=-15), rgb(67, 160, 71), darker(rgb(67, 160, 71)))
    stripe = area(ellipse_points(430, 348, 12, 18, 12, turn=-15), rgb(30, 136, 229))
    face = oval(388, 262, 14, 14, WHITE, rgb(220, 220, 220))
    beak = area([(372, 256), (352, 268), (366, 290), (378, 272)], rgb(66, 66, 66), BLACK)
    feet = [oval(400, 376, 8, 5, rgb(120, 120, 120)), oval(420, 376, 8, 5, rgb(120, 120, 120))]
    return [[branch] + tail + [body, wing, stripe, face, beak] + eye(390, 260, 4) + feet]


def m_swan():
    water_c = rgb(129, 212, 250)
    water = area(arc_points(400, 370, 130, 22, 0, 180, 16) + [(270, 370), (530, 370)][::-1], water_c, rgb(79, 195, 247))
    body = area([(330, 340), (360, 310), (430, 306), (480, 290), (470, 330), (440, 370), (350, 370)], WHITE, rgb(190, 200, 210), light=22)
    wing = area([(380, 320), (440, 300), (470, 300), (450, 330), (400, 342)], rgb(245, 245, 250), rgb(190, 200, 210))
    neck = area(limb_points((352, 336), (336, 250), 20, 14), WHITE, rgb(190, 200, 210))
    head = oval(326, 248, 16, 13, WHITE, rgb(190, 200, 210))
    beak = area([(312, 244), (290, 256), (312, 256)], ORANGE)
    mark = oval(314, 248, 4, 5, INK, INK)
    return [[body, wing, neck, head, beak, mark] + eye(328, 244, 3) + [water]]


def m_swallow():
    navy = rgb(40, 53, 147)
    tail = [area([(440, 304), (500, 280), (460, 312)], navy), area([(440, 310), (504, 326), (460, 318)], navy)]
    wings_up = [area([(380, 296), (330, 220), (420, 290)], navy), area([(410, 296), (470, 230), (430, 300)], darker(navy, 0.8))]
    wings_down = [area([(380, 310), (330, 380), (420, 310)], navy), area([(410, 310), (470, 372), (430, 306)], darker(navy, 0.8))]
    body = oval(410, 304, 40, 16, navy, darker(navy))
    belly = area(arc_points(404, 306, 30, 12, 10, 170, 10), WHITE, WHITE)
    throat = oval(376, 306, 8, 7, rgb(229, 115, 115), rgb(229, 115, 115))
    beak = area([(370, 300), (356, 304), (370, 308)], INK)
    head = eye(378, 300, 3)
    return [tail + wings_up + [body, belly, throat, beak] + head, tail + wings_down + [body, belly, throat, beak] + head]


def m_peacock():
    blue = rgb(21, 101, 192)
    fan = []
    for k in range(11):
        a = 180 + k * 18
        tip = (400 + 120 * math.cos(math.radians(a)), 330 + 110 * math.sin(math.radians(a)))
        fan.append(area(limb_points((400, 330), tip, 12, 40), rgb(0, 137, 123), rgb(0, 105, 92)))
        fan.append(oval(tip[0], tip[1], 12, 12, rgb(255, 202, 40), rgb(0, 105, 92)))
        fan.append(oval(tip[0], tip[1], 6, 6, blue, blue))
    body = oval(400, 330, 26, 40, blue, darker(blue), light=22)
    neck = area(limb_points((400, 310), (396, 250), 18, 12), blue)
    head = oval(396, 246, 12, 11, blue)
    crest = [line([(396, 236), (390 + k * 6, 218)], blue, 1) for k in range(3)] + [oval(390 + k * 6, 216, 3, 3, blue) for k in range(3)]
    beak = area([(386, 244), (372, 250), (386, 252)], rgb(120, 120, 120))
    legs = [line([(392, 366), (390, 396)], rgb(120, 100, 80), 3), line([(408, 366), (410, 396)], rgb(120, 100, 80), 3)]
    return [fan + legs + [body, neck, head] + crest + [beak] + eye(394, 244, 3)]


# --- insects -------------------------------------------------------------------

def dragonfly_shapes(up):
    blue = rgb(0, 150, 136)
    wing_c = rgb(225, 245, 254)
    wing_pen = rgb(129, 212, 250)
    tilt = -14 if up else 14
    wings = [area(rotate(ellipse_points(346, 286, 50, 11, 20), 400, 290, -tilt), wing_c, wing_pen),
             area(rotate(ellipse_points(454, 286, 50, 11, 20), 400, 290, tilt), wing_c, wing_pen),
             area(rotate(ellipse_points(350, 304, 46, 10, 20), 400, 300, tilt * 0.6), wing_c, wing_pen),
             area(rotate(ellipse_points(450, 304, 46, 10, 20), 400, 300, -tilt * 0.6), wing_c, wing_pen)]
    tail = area(limb_points((400, 300), (400, 410), 10, 6), blue)
    rings = [line([(395, y), (405, y)], darker(blue), 2) for y in range(320, 400, 14)]
    thorax = oval(400, 292, 10, 16, blue)
    head = oval(400, 266, 14, 12, blue)
    eyes = [oval(390, 262, 7, 7, rgb(0, 105, 92)), oval(410, 262, 7, 7, rgb(0, 105, 92))]
    return wings + [tail] + rings + [thorax, head] + eyes


def m_dragonfly():
    return [dragonfly_shapes(True), dragonfly_shapes(False)]


def m_ant():
    black = rgb(62, 39, 35)
    legs = []
    for k, x in enumerate((380, 400, 420)):
        legs.append(line([(x, 310), (x - 20 + k * 10, 280), (x - 28 + k * 12, 270)], black, 3))
        legs.append(line([(x, 320), (x - 16 + k * 12, 350), (x - 24 + k * 14, 356)], black, 3))
    body = [oval(460, 314, 34, 24, black, BLACK, light=22), oval(404, 314, 20, 14, black, BLACK), oval(352, 304, 24, 22, black, BLACK)]
    antennae = [line([(340, 286), (324, 256), (312, 250)], black, 2), line([(352, 284), (350, 252), (360, 242)], black, 2)]
    return [legs + antennae + body + eye(340, 300, 5) + [smile(338, 316, 10, rgb(200, 120, 120))]]


def m_caterpillar():
    green = rgb(156, 204, 101)
    leaf = area([(290, 380), (360, 340), (470, 336), (540, 370), (460, 396), (360, 398)], LEAF, LEAF_DARK)
    vein = line([(300, 380), (520, 370)], LEAF_DARK, 2)
    segs = []
    for k in range(5):
        x = 480 - k * 30
        y = 340 - (10 if k % 2 else 0)
        segs.append(oval(x, y, 20, 20, green, rgb(104, 159, 56)))
        segs.append(oval(x, y + 18, 4, 4, rgb(104, 159, 56)))
    head = oval(330, 318, 26, 25, rgb(139, 195, 74), rgb(104, 159, 56), light=22)
    antennae = [line([(320, 296), (310, 270)], BROWN, 2), line([(340, 296), (346, 270)], BROWN, 2),
                oval(310, 268, 4, 4, RED), oval(346, 268, 4, 4, RED)]
    return [[leaf, vein] + segs + antennae + [head] + eye(320, 314, 4) + eye(340, 314, 4) + [smile(330, 330, 12)]]


def firefly_shapes(glow):
    body_c = rgb(66, 66, 66)
    light_c = rgb(255, 241, 118) if glow else rgb(200, 190, 120)
    halo = [oval(432, 318, 40, 34, rgb(255, 249, 196), rgb(255, 249, 196))] if glow else []
    tail = oval(432, 318, 22, 18, light_c, rgb(230, 200, 50), light=121 if glow else 0)
    body = oval(396, 306, 26, 18, body_c, BLACK)
    wings = [area(ellipse_points(404, 290, 26, 10, 14, turn=-18), rgb(230, 230, 240), rgb(160, 160, 180))]
    head = oval(364, 300, 14, 13, RED, darker(RED))
    antennae = [line([(358, 290), (344, 270)], body_c, 2), line([(366, 288), (370, 266)], body_c, 2)]
    return halo + [tail, body] + wings + antennae + [head] + eye(360, 298, 3)


def m_firefly():
    return [firefly_shapes(True), firefly_shapes(False)]


def m_spider():
    black = rgb(55, 55, 60)
    thread = line([(400, 150), (400, 270)], rgb(160, 160, 160), 1)
    legs = []
    for side in (-1, 1):
        for k in range(4):
            y = 286 + k * 12
            legs.append(line([(400 + side * 18, y), (400 + side * 54, y - 24 + k * 8), (400 + side * 70, y + 10 + k * 8)], black, 3))
    body = oval(400, 316, 34, 32, black, BLACK, light=22)
    head = oval(400, 284, 22, 18, black, BLACK)
    return [[thread] + legs + [body, head] + eye(392, 282, 5) + eye(408, 282, 5) + [smile(400, 298, 10, rgb(200, 120, 120))]]


def m_cicada():
    body_c = rgb(109, 76, 65)
    wings = [area(ellipse_points(370, 330, 20, 62, 20, turn=14), rgb(224, 247, 250), rgb(128, 203, 196)),
             area(ellipse_points(430, 330, 20, 62, 20, turn=-14), rgb(224, 247, 250), rgb(128, 203, 196))]
    veins = [line([(386, 280), (366, 380)], rgb(128, 203, 196), 1), line([(414, 280), (434, 380)], rgb(128, 203, 196), 1)]
    body = area(ellipse_points(400, 318, 18, 50, 20), body_c)
    head = oval(400, 264, 26, 14, body_c)
    eyes = [oval(376, 262, 7, 7, rgb(62, 39, 35)), oval(424, 262, 7, 7, rgb(62, 39, 35))]
    return [[body] + wings + veins + [head] + eyes]


ANIMALS = [
    ("小熊", "动物类", m_bear), ("熊猫", "动物类", m_panda), ("大象", "动物类", m_elephant),
    ("长颈鹿", "动物类", m_giraffe), ("狮子", "动物类", m_lion), ("老虎", "动物类", m_tiger),
    ("猴子", "动物类", m_monkey), ("小马", "动物类", m_horse), ("奶牛", "动物类", m_cow),
    ("小羊", "动物类", m_sheep), ("狐狸", "动物类", m_fox), ("老鼠", "动物类", m_mouse),
    ("松鼠", "动物类", m_squirrel), ("青蛙", "动物类", m_frog), ("乌龟", "动物类", m_turtle),
    ("蜗牛", "动物类", m_snail), ("螃蟹", "动物类", m_crab), ("章鱼", "动物类", m_octopus),
    ("鲸鱼", "动物类", m_whale), ("海豚", "动物类", m_dolphin), ("刺猬", "动物类", m_hedgehog),
    ("恐龙", "动物类", m_dinosaur),
    ("公鸡", "鸟类", m_rooster), ("小鸡", "鸟类", m_chick), ("企鹅", "鸟类", m_penguin),
    ("猫头鹰", "鸟类", m_owl), ("鹦鹉", "鸟类", m_parrot), ("天鹅", "鸟类", m_swan),
    ("燕子", "鸟类", m_swallow), ("孔雀", "鸟类", m_peacock),
    ("蜻蜓", "昆虫类", m_dragonfly), ("蚂蚁", "昆虫类", m_ant), ("毛毛虫", "昆虫类", m_caterpillar),
    ("萤火虫", "昆虫类", m_firefly), ("蜘蛛", "昆虫类", m_spider), ("知了", "昆虫类", m_cicada),
]
