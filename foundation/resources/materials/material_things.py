"""The plants, vehicles, toys and things of every day, buildings and speech
bubbles of the common library, each drawn around (400, 300) on the
800 x 600 paper as one element group of areas, ellipses and lines.

THINGS lists them as (name, SC_Type, drawing); a drawing returns its
groups, each a list of shapes in paint order (the first at the back).
The speech bubbles are empty frames for the child's own words."""

import math

from material_kit import (BLACK, BLUE, BROWN, GREY, LEAF, LEAF_DARK, ORANGE, PINK, PURPLE, RED, SKY, TRUNK, WHITE,
                          YELLOW, arc_points, area, darker, ellipse_points, eye, heart_points, lighter, limb_points, line,
                          mirror_x, oval, rect_points, rgb, rotate, smile, star_points)

INK = rgb(50, 40, 40)
GLASS = rgb(187, 222, 251)
GLASS_PEN = rgb(100, 160, 220)


def round_rect(x0, y0, x1, y1, r, n=5):
    """The corners of a rectangle rounded with radius r."""
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, 270), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc_points(cx, cy, r, r, a0, a0 + 90, n)
    return pts


def wheel(x, y, r, tyre=rgb(55, 55, 55), hub=rgb(200, 200, 200)):
    return [oval(x, y, r, r, tyre, BLACK), oval(x, y, r * 0.45, r * 0.45, hub, darker(hub))]


def window(x0, y0, x1, y1, frame=WHITE):
    return [area(rect_points(x0, y0, x1, y1), GLASS, frame, pen_width=2),
            line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], frame, 2),
            line([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], frame, 2)]


# --- plants --------------------------------------------------------------------

def m_tulip():
    red = rgb(236, 64, 122)
    stem = area(rect_points(397, 300, 403, 420), LEAF_DARK)
    leaves = [area([(400, 410), (360, 340), (372, 330), (402, 390)], LEAF), area([(400, 400), (446, 350), (434, 340), (398, 380)], LEAF)]
    cup = area([(364, 250), (376, 300), (400, 314), (424, 300), (436, 250), (418, 270), (400, 240), (382, 270)], red, darker(red), light=22)
    return [[stem] + leaves + [cup]]


def m_rose():
    red = rgb(211, 47, 47)
    stem = line([(400, 320), (404, 440)], LEAF_DARK, 5)
    thorns = [area([(402, 360), (414, 354), (403, 368)], LEAF_DARK), area([(403, 400), (392, 394), (404, 408)], LEAF_DARK)]
    leaves = [area(ellipse_points(430, 380, 22, 10, 16, turn=-30), LEAF), area(ellipse_points(374, 410, 22, 10, 16, turn=30), LEAF)]
    petals = [oval(400, 290, 46, 40, red, darker(red)), oval(384, 284, 28, 26, lighter(red, 0.15), darker(red)),
              oval(414, 282, 26, 24, lighter(red, 0.15), darker(red)), oval(400, 276, 18, 16, lighter(red, 0.3), darker(red))]
    swirl = line(arc_points(400, 276, 10, 8, 0, 300, 10), darker(red), 2)
    return [[stem] + thorns + leaves + petals + [swirl]]


def m_cactus():
    green = rgb(67, 160, 71)
    pot = area([(350, 380), (450, 380), (440, 440), (360, 440)], rgb(216, 67, 21), darker(rgb(216, 67, 21)))
    rim = area(rect_points(342, 372, 458, 388), rgb(230, 100, 50))
    body = area(round_rect(376, 200, 424, 380, 24), green, LEAF_DARK, light=22)
    arms = [area(round_rect(332, 260, 356, 320, 12), green, LEAF_DARK), area(rect_points(344, 306, 380, 322), green, LEAF_DARK),
            area(round_rect(444, 230, 468, 300, 12), green, LEAF_DARK), area(rect_points(420, 286, 456, 302), green, LEAF_DARK)]
    spines = [line([(x, y), (x + 6, y - 4)], rgb(255, 241, 118), 1) for x, y in ((384, 240), (410, 270), (388, 310), (414, 340), (340, 280), (452, 256))]
    flower = [oval(400, 200, 12, 8, rgb(236, 64, 122))]
    return [arms + [body] + spines + flower + [pot, rim]]


def m_palm():
    trunk = area([(384, 440), (392, 340), (404, 270), (414, 272), (406, 340), (404, 440)], rgb(161, 136, 127), rgb(109, 76, 65))
    rings = [line([(388 + k, y), (404 + k, y)], rgb(109, 76, 65), 2) for k, y in ((0, 420), (2, 390), (4, 360), (8, 330), (12, 300))]
    fronds = []
    for a in (200, 235, 270, 305, 340, 160):
        tip = (408 + 100 * math.cos(math.radians(a)), 270 + 70 * math.sin(math.radians(a)) + 20)
        fronds.append(area(limb_points((408, 270), tip, 26, 6), rgb(56, 142, 60), LEAF_DARK))
    coconuts = [oval(400, 284, 10, 10, rgb(121, 85, 72)), oval(418, 286, 10, 10, rgb(121, 85, 72))]
    return [[trunk] + rings + fronds + coconuts]


def m_lotus():
    leaf = area(arc_points(400, 380, 110, 30, 200, 520, 24) + [(400, 380)], LEAF, LEAF_DARK)
    stem = line([(400, 370), (400, 320)], LEAF_DARK, 4)
    pink = rgb(244, 143, 177)
    petals = [area(rotate(ellipse_points(400, 280, 14, 36, 16), 400, 320, a), pink, rgb(216, 27, 96), light=22) for a in (-60, -30, 30, 60, 0)]
    return [[leaf, stem] + petals + [oval(400, 312, 10, 5, YELLOW, ORANGE)]]


def m_bamboo():
    green = rgb(124, 179, 66)
    shapes = []
    for x, top in ((360, 190), (404, 170), (446, 210)):
        shapes.append(area(rect_points(x - 9, top, x + 9, 440), green, rgb(85, 139, 47)))
        for y in range(top + 50, 440, 56):
            shapes.append(area(rect_points(x - 11, y - 3, x + 11, y + 3), rgb(85, 139, 47)))
        shapes.append(area(ellipse_points(x + 28, top + 60, 26, 6, 12, turn=-25), LEAF, LEAF_DARK))
        shapes.append(area(ellipse_points(x - 26, top + 120, 24, 6, 12, turn=25), LEAF, LEAF_DARK))
    return [shapes]


def m_apple():
    red = rgb(229, 57, 53)
    body = area([(400, 250)] + arc_points(372, 300, 44, 52, -80, -270, 14) + arc_points(428, 300, 44, 52, 90, -100, 14),
                red, darker(red), light=22)
    stem = area(limb_points((400, 256), (406, 226), 5, 4), BROWN)
    leaf = area(ellipse_points(424, 232, 18, 8, 14, turn=-20), LEAF, LEAF_DARK)
    shine = oval(370, 280, 8, 14, lighter(red, 0.6), lighter(red, 0.6))
    return [[body, stem, leaf, shine]]


def m_watermelon():
    rind = area(arc_points(400, 280, 100, 100, 0, 180, 24), rgb(56, 142, 60), LEAF_DARK)
    white = area(arc_points(400, 280, 90, 90, 0, 180, 24), rgb(220, 237, 200), rgb(220, 237, 200))
    flesh = area(arc_points(400, 280, 82, 82, 0, 180, 24), rgb(239, 83, 80), rgb(229, 57, 53), light=22)
    seeds = [area(ellipse_points(x, y, 3, 5, 8), INK, INK) for x, y in ((360, 300), (400, 320), (440, 300), (380, 336), (420, 336), (340, 290), (460, 290))]
    return [[rind, white, flesh] + seeds]


def m_carrot():
    orange = rgb(255, 112, 67)
    tops = [area(ellipse_points(400 + dx, 214, 8, 30, 12, turn=dx), LEAF, LEAF_DARK) for dx in (-16, 0, 16)]
    body = area([(374, 250), (426, 250), (406, 420), (394, 420)], orange, darker(orange), light=22)
    lines_ = [line([(384, y), (398, y)], darker(orange), 2) for y in (280, 320, 360)] + [line([(404, y + 18), (416, y + 18)], darker(orange), 2) for y in (280, 320)]
    return [tops + [body] + lines_]


def m_strawberry():
    red = rgb(229, 57, 53)
    body = area(arc_points(400, 290, 50, 30, 180, 360, 12) + [(450, 290), (430, 360), (400, 390), (370, 360), (350, 290)], red, darker(red), light=22)
    seeds = [oval(x, y, 2, 3, rgb(255, 241, 118), rgb(255, 241, 118)) for x, y in
             ((380, 296), (400, 300), (420, 296), (370, 320), (392, 326), (414, 324), (432, 318), (384, 350), (408, 350), (398, 372))]
    leaves = area(star_points(400, 268, 34, 12, 6, -90), LEAF, LEAF_DARK)
    return [[body] + seeds + [leaves, line([(400, 262), (404, 240)], LEAF_DARK, 3)]]


def m_grapes():
    purple = rgb(123, 31, 162)
    berries = []
    for row, n in enumerate((4, 3, 3, 2, 1)):
        for k in range(n):
            x = 400 + (k - (n - 1) / 2.0) * 30
            berries.append(oval(x, 280 + row * 26, 16, 16, purple, darker(purple), light=22))
    stem = line([(400, 262), (404, 230)], BROWN, 4)
    leaf = area([(404, 236), (440, 214), (470, 232), (440, 246)], LEAF, LEAF_DARK)
    return [[stem, leaf] + berries]


def m_banana():
    y = rgb(255, 235, 59)
    bananas = []
    for turn in (0, 22, 44):
        crescent = arc_points(400, 220, 90, 110, 30, 150, 16) + arc_points(400, 210, 80, 84, 150, 30, 14)
        bananas.append(area(rotate(crescent, 478, 275, turn), y, rgb(200, 160, 0), light=22))
    tips = [oval(x, y_, 4, 4, rgb(93, 64, 55)) for x, y_ in rotate([(322, 275)], 478, 275, 0) + rotate([(322, 275)], 478, 275, 44)]
    stem = area(limb_points((474, 272), (500, 252), 14, 10), rgb(141, 110, 99))
    return [bananas[::-1] + tips + [stem]]


def m_potted_plant():
    pot = area([(356, 360), (444, 360), (430, 440), (370, 440)], rgb(255, 138, 101), rgb(216, 67, 21))
    rim = area(rect_points(348, 350, 452, 366), rgb(255, 112, 67))
    leaves = [area(rotate(ellipse_points(400, 280, 16, 52, 18), 400, 350, a), LEAF if a % 40 else rgb(102, 187, 106), LEAF_DARK) for a in (-60, -30, 0, 30, 60)]
    return [leaves + [pot, rim]]


def m_maple():
    red = rgb(244, 81, 30)
    half = [(0, -100), (16, -62), (42, -74), (34, -30), (78, -46), (64, -10), (94, 4), (46, 22), (52, 48), (12, 32), (4, 64)]
    outline = [(400 + x * 1.1, 290 + y * 1.1) for x, y in half] + [(400 - x * 1.1, 290 + y * 1.1) for x, y in reversed(half)]
    leaf = area(outline, red, darker(red), light=22)
    veins = [line([(400, 350), (400 + x * 0.9, 290 + y * 0.9)], darker(red), 2) for x, y in ((0, -86), (70, -38), (-70, -38), (50, 8), (-50, 8))]
    stem = line([(400, 350), (404, 420)], darker(red), 4)
    return [[stem, leaf] + veins]


# --- vehicles ------------------------------------------------------------------

def m_bus():
    y = rgb(255, 193, 7)
    body = area(round_rect(250, 220, 550, 360, 18), y, rgb(230, 140, 0), light=22)
    stripe = area(rect_points(250, 320, 550, 332), rgb(229, 57, 53))
    windows = [area(round_rect(x, 236, x + 46, 290, 6), GLASS, GLASS_PEN) for x in (268, 326, 384, 442)]
    door = area(round_rect(496, 236, 536, 350, 6), GLASS, GLASS_PEN)
    lamp = oval(546, 344, 5, 5, rgb(255, 241, 118))
    return [[body, stripe] + windows + [door, lamp] + wheel(310, 364, 26) + wheel(486, 364, 26)]


def m_truck():
    red = rgb(229, 57, 53)
    box = area(rect_points(250, 220, 440, 350), rgb(144, 164, 174), rgb(96, 125, 139))
    cab = area([(440, 350), (440, 250), (500, 250), (540, 300), (540, 350)], red, darker(red), light=22)
    win = area([(454, 262), (496, 262), (526, 300), (454, 300)], GLASS, GLASS_PEN)
    stripes = [line([(260, y), (430, y)], rgb(96, 125, 139), 2) for y in (260, 290, 320)]
    lamp = oval(536, 330, 5, 6, rgb(255, 241, 118))
    return [[box] + stripes + [cab, win, lamp] + wheel(300, 356, 24) + wheel(380, 356, 24) + wheel(490, 356, 24)]


def m_train():
    engine_c = rgb(30, 136, 229)
    cab = area(rect_points(420, 220, 500, 340), engine_c, darker(engine_c), light=22)
    boiler = area(round_rect(300, 270, 430, 340, 20), rgb(229, 57, 53), darker(rgb(229, 57, 53)))
    chimney = area([(320, 270), (316, 226), (344, 226), (340, 270)], rgb(66, 66, 66))
    smoke = [oval(330 - k * 22, 206 - k * 20, 14 + k * 4, 12 + k * 3, rgb(236, 239, 241), rgb(207, 216, 220)) for k in range(3)]
    roof = area(rect_points(410, 208, 510, 222), rgb(66, 66, 66))
    win = area(rect_points(440, 236, 480, 276), GLASS, WHITE, pen_width=2)
    bumper = area([(290, 340), (300, 324), (300, 340)], rgb(66, 66, 66))
    rail = line([(240, 372), (560, 372)], rgb(120, 120, 120), 3)
    return [smoke + [rail, chimney, boiler, cab, roof, win, bumper] + wheel(330, 350, 18) + wheel(390, 350, 18) + wheel(470, 346, 24)]


def m_plane():
    white = rgb(245, 245, 250)
    pen = rgb(144, 164, 174)
    far_wing = area([(400, 290), (440, 220), (460, 220), (440, 292)], rgb(207, 216, 220), pen)
    tail = area([(500, 290), (530, 230), (546, 230), (540, 296)], RED, darker(RED))
    body = area(arc_points(300, 300, 30, 20, 90, 270, 10) + [(540, 282), (550, 300), (540, 316)], white, pen, light=22)
    near_wing = area([(390, 304), (430, 380), (452, 380), (440, 306)], rgb(236, 239, 241), pen)
    windows = [oval(x, 296, 5, 5, GLASS, GLASS_PEN) for x in range(330, 500, 20)]
    cockpit = area([(280, 292), (300, 286), (304, 300), (276, 300)], GLASS, GLASS_PEN)
    stripe = area(rect_points(290, 308, 540, 312), BLUE)
    return [[far_wing, tail, body, stripe] + windows + [cockpit, near_wing]]


def m_ship():
    hull = area([(250, 320), (550, 320), (520, 380), (280, 380)], rgb(38, 50, 145), darker(rgb(38, 50, 145)))
    band = area(rect_points(258, 320, 542, 332), RED)
    deck = area(rect_points(300, 270, 500, 320), WHITE, rgb(176, 190, 197))
    bridge = area(rect_points(340, 230, 460, 270), WHITE, rgb(176, 190, 197))
    funnels = [area(rect_points(x, 190, x + 26, 230), RED, darker(RED)) for x in (370, 410)]
    tops = [area(rect_points(x, 190, x + 26, 200), INK) for x in (370, 410)]
    portholes = [oval(x, 296, 7, 7, GLASS, GLASS_PEN) for x in range(320, 490, 30)]
    sea = area([(220, 372)] + [(220 + k * 20, 372 + 8 * math.sin(k)) for k in range(19)] + [(580, 400), (220, 400)],
               rgb(79, 195, 247), rgb(3, 155, 229))
    return [funnels + tops + [bridge, deck, hull, band] + portholes + [sea]]


def m_sailboat():
    hull = area([(300, 360), (500, 360), (470, 400), (330, 400)], rgb(141, 94, 60), rgb(93, 64, 55))
    mast = area(rect_points(396, 180, 404, 360), rgb(93, 64, 55))
    sail = area([(408, 190), (408, 348), (500, 348)], WHITE, rgb(176, 190, 197), light=22)
    jib = area([(392, 210), (392, 348), (320, 348)], rgb(255, 202, 40), rgb(230, 160, 0))
    flag = area([(404, 180), (436, 188), (404, 196)], RED)
    sea = area([(250, 392)] + [(250 + k * 15, 392 + 6 * math.sin(k * 0.8)) for k in range(21)] + [(550, 420), (250, 420)],
               rgb(79, 195, 247), rgb(3, 155, 229))
    return [[mast, sail, jib, flag, hull, sea]]


def m_bicycle():
    frame_c = rgb(0, 150, 136)
    wheels = [oval(x, 350, 44, 44, rgb(250, 250, 250), rgb(55, 55, 55), pen_width=5) for x in (320, 480)]
    spokes = [line([(x - 30, 350), (x + 30, 350)], GREY, 1) for x in (320, 480)] + [line([(x, 320), (x, 380)], GREY, 1) for x in (320, 480)]
    frame = [line([(320, 350), (390, 350), (370, 290), (320, 350)], frame_c, 6), line([(390, 350), (460, 290), (370, 290)], frame_c, 6),
             line([(460, 290), (480, 350)], frame_c, 6), line([(460, 290), (454, 262), (476, 256)], frame_c, 4)]
    seat = area([(352, 276), (390, 276), (384, 286), (358, 286)], INK)
    pedal = [oval(390, 350, 8, 8, rgb(120, 120, 120)), line([(390, 350), (402, 368)], INK, 3)]
    return [wheels + spokes + frame + [line([(370, 290), (368, 280)], frame_c, 5), seat] + pedal]


def m_rocket():
    white = rgb(245, 245, 250)
    flame = [area([(380, 400), (400, 470), (420, 400)], rgb(255, 152, 0), rgb(255, 87, 34)),
             area([(388, 400), (400, 446), (412, 400)], rgb(255, 235, 59), rgb(255, 193, 7))]
    fins = [area([(370, 340), (336, 410), (376, 396)], RED, darker(RED)), area(mirror_x([(370, 340), (336, 410), (376, 396)], 400), RED, darker(RED))]
    body = area(arc_points(400, 330, 34, 130, 180, 360, 20) + [(434, 400), (366, 400)], white, rgb(176, 190, 197), light=22)
    nose = area(arc_points(400, 330, 34, 130, 235, 305, 12) + [(400, 226)], RED, darker(RED))
    porthole = [oval(400, 290, 18, 18, rgb(176, 190, 197)), oval(400, 290, 12, 12, GLASS, GLASS_PEN)]
    return [flame + fins + [body, nose] + porthole + [area(rect_points(392, 390, 408, 404), rgb(120, 120, 120))]]


def m_helicopter():
    green = rgb(67, 160, 71)
    tail = area([(440, 296), (560, 284), (560, 296), (440, 316)], green, darker(green))
    rotor_t = area(ellipse_points(560, 284, 6, 24, 12), rgb(120, 120, 120))
    body = oval(390, 300, 70, 48, green, darker(green), light=22)
    glass = area(arc_points(370, 300, 46, 40, 180, 270, 10) + [(370, 300)], GLASS, GLASS_PEN)
    mast = area(rect_points(394, 240, 406, 254), rgb(66, 66, 66))
    rotor = area(rect_points(280, 234, 520, 242), rgb(66, 66, 66))
    skids = [line([(340, 346), (340, 370)], rgb(66, 66, 66), 4), line([(430, 346), (430, 370)], rgb(66, 66, 66), 4),
             line([(310, 370), (460, 370), (470, 362)], rgb(66, 66, 66), 4)]
    return [[tail, rotor_t] + skids + [body, glass, mast, rotor]]


def m_fire_engine():
    red = rgb(229, 57, 53)
    body = area(rect_points(250, 260, 470, 350), red, darker(red), light=22)
    cab = area([(470, 350), (470, 230), (520, 230), (550, 290), (550, 350)], red, darker(red), light=22)
    win = area([(480, 244), (516, 244), (538, 290), (480, 290)], GLASS, GLASS_PEN)
    ladder = [line([(260, 240), (450, 214)], rgb(224, 224, 224), 4), line([(260, 256), (450, 230)], rgb(224, 224, 224), 4)]
    ladder += [line([(270 + k * 30, 239 - k * 4), (270 + k * 30, 255 - k * 4)], rgb(224, 224, 224), 3) for k in range(7)]
    siren = oval(494, 224, 10, 7, rgb(33, 150, 243))
    doors = [area(rect_points(x, 276, x + 50, 334), rgb(255, 235, 238), darker(red)) for x in (276, 350)]
    hose = oval(430, 306, 16, 16, rgb(255, 235, 59), rgb(200, 160, 0))
    return [[body, cab, win] + ladder + [siren] + doors + [hose] + wheel(300, 356, 24) + wheel(500, 356, 24)]


def m_hot_air_balloon():
    colours = [rgb(229, 57, 53), rgb(255, 235, 59), rgb(30, 136, 229)]
    shapes = [area(ellipse_points(400, 250, 90, 100, 32), colours[0], darker(colours[0]), light=22),
              area(ellipse_points(400, 250, 56, 100, 28), colours[1], darker(colours[1])),
              area(ellipse_points(400, 250, 22, 100, 20), colours[2], darker(colours[2]))]
    ropes = [line([(338, 328), (376, 396)], rgb(121, 85, 72), 2), line([(462, 328), (424, 396)], rgb(121, 85, 72), 2)]
    basket = area(rect_points(372, 394, 428, 430), rgb(161, 110, 80), rgb(109, 76, 65))
    return [shapes + ropes + [basket, line([(372, 410), (428, 410)], rgb(109, 76, 65), 2)]]


def m_taxi():
    y = rgb(255, 202, 40)
    body = area([(290, 350), (294, 306), (340, 298), (370, 256), (450, 256), (480, 298), (514, 306), (516, 350)], y, rgb(230, 160, 0), light=22)
    sign = area(rect_points(388, 236, 432, 256), WHITE, INK)
    text = line([(398, 246), (422, 246)], INK, 3)
    windows = [area([(378, 266), (356, 298), (404, 298), (404, 266)], GLASS, GLASS_PEN), area([(414, 266), (414, 298), (464, 298), (444, 266)], GLASS, GLASS_PEN)]
    checks = [area(rect_points(300 + k * 24, 316, 312 + k * 24, 326), INK, INK) for k in range(9)]
    return [[body, sign, text] + windows + checks + wheel(344, 352, 22) + wheel(464, 352, 22)]


# --- toys and things of every day -------------------------------------------------

def m_blocks():
    cubes = [(340, 340, rgb(229, 57, 53), "A"), (420, 340, rgb(30, 136, 229), "B"), (380, 262, rgb(67, 160, 71), "C")]
    shapes = []
    for x, y, c, _ in cubes:
        shapes.append(area([(x, y), (x + 20, y - 16), (x + 90, y - 16), (x + 70, y)], lighter(c, 0.3), darker(c)))
        shapes.append(area([(x + 70, y), (x + 90, y - 16), (x + 90, y + 54), (x + 70, y + 70)], darker(c, 0.8), darker(c)))
        shapes.append(area(rect_points(x, y, x + 70, y + 70), c, darker(c)))
        shapes.append(area(star_points(x + 35, y + 35, 20, 9), WHITE, WHITE))
    return [shapes]


def m_top():
    body = area([(330, 280), (470, 280), (400, 400)], rgb(255, 112, 67), rgb(216, 67, 21), light=22)
    bands = [area([(344, 300), (456, 300), (446, 316), (354, 316)], rgb(255, 235, 59)), area([(368, 336), (432, 336), (424, 350), (376, 350)], rgb(30, 136, 229))]
    cap = oval(400, 280, 70, 16, rgb(255, 138, 101), rgb(216, 67, 21))
    handle = area(rect_points(394, 240, 406, 280), rgb(141, 94, 60))
    lines_ = [line([(310, 400), (350, 404)], GREY, 2), line([(450, 404), (490, 400)], GREY, 2)]
    return [[body] + bands + [cap, handle] + lines_]


def m_schoolbag():
    blue = rgb(30, 136, 229)
    strap = area(arc_points(400, 240, 40, 36, 180, 360, 12) + arc_points(400, 240, 28, 26, 360, 180, 12), darker(blue))
    bag = area(round_rect(320, 236, 480, 420, 30), blue, darker(blue), light=22)
    pocket = area(round_rect(348, 330, 452, 404, 14), rgb(100, 181, 246), darker(blue))
    flap = area(arc_points(400, 236, 80, 60, 0, 180, 16)[::-1] + [(480, 236), (320, 236)], rgb(21, 101, 192))
    buckle = area(rect_points(392, 286, 408, 300), rgb(255, 235, 59))
    star = area(star_points(400, 366, 18, 8), rgb(255, 235, 59), rgb(230, 160, 0))
    return [[strap, bag, pocket, buckle, star]]


def m_umbrella():
    red = rgb(236, 64, 122)
    scallops = [p for k in range(4) for p in arc_points(490 - k * 60, 290, 30, 12, 0, 180, 6)]
    canopy = area(arc_points(400, 290, 120, 90, 180, 360, 24) + scallops, red, darker(red), light=22)
    ribs = [line([(400, 200), (x, 290)], darker(red), 1) for x in (340, 400, 460)]
    shaft = line([(400, 200), (400, 400)], rgb(66, 66, 66), 4)
    handle = line(arc_points(386, 400, 14, 14, 0, 180, 8), rgb(66, 66, 66), 5)
    tip = oval(400, 196, 5, 5, rgb(66, 66, 66))
    return [[shaft, handle, canopy] + ribs + [tip]]


def m_book():
    left = area([(300, 260), (396, 276), (396, 390), (300, 374)], WHITE, rgb(176, 190, 197))
    right = area([(404, 276), (500, 260), (500, 374), (404, 390)], WHITE, rgb(176, 190, 197))
    cover = area([(292, 256), (400, 272), (508, 256), (508, 382), (400, 398), (292, 382)], rgb(67, 160, 71), LEAF_DARK)
    lines_ = [line([(316, 290 + k * 18), (380, 300 + k * 18)], rgb(144, 164, 174), 2) for k in range(4)]
    lines_ += [line([(420, 300 + k * 18), (484, 290 + k * 18)], rgb(144, 164, 174), 2) for k in range(4)]
    return [[cover, left, right] + lines_ + [line([(400, 276), (400, 392)], rgb(176, 190, 197), 2)]]


def m_pencil():
    y = rgb(255, 193, 7)
    pts = [(300, 330), (480, 250), (494, 282), (314, 362)]
    body = area(pts, y, rgb(230, 140, 0), light=22)
    stripe = line([(307, 346), (487, 266)], rgb(255, 160, 0), 3)
    wood = area([(300, 330), (314, 362), (266, 366)], rgb(255, 224, 178), rgb(200, 150, 100))
    lead = area([(280, 350), (284, 360), (266, 366)], INK)
    band = area([(480, 250), (494, 282), (504, 278), (490, 246)], rgb(176, 190, 197))
    eraser = area([(490, 246), (504, 278), (522, 270), (508, 238)], rgb(244, 143, 177), rgb(216, 27, 96))
    return [[body, stripe, wood, lead, band, eraser]]


def m_cake():
    plate = oval(400, 400, 110, 16, rgb(236, 239, 241), rgb(176, 190, 197))
    base = area(rect_points(310, 320, 490, 400), rgb(255, 224, 178), rgb(200, 150, 100))
    icing = area([(306, 324)] + [(306 + k * 15, 324 + (14 if k % 2 else 6)) for k in range(13)] + [(494, 324), (494, 310), (306, 310)],
                 rgb(248, 187, 208), rgb(216, 27, 96))
    top = oval(400, 310, 94, 18, rgb(252, 228, 236), rgb(216, 27, 96))
    candles = []
    for x, c in ((360, rgb(30, 136, 229)), (400, rgb(67, 160, 71)), (440, rgb(255, 152, 0))):
        candles += [area(rect_points(x - 5, 256, x + 5, 306), c), area(ellipse_points(x, 244, 6, 11, 12), rgb(255, 193, 7), rgb(255, 112, 67))]
    cherries = [oval(x, 366, 8, 8, RED) for x in (340, 400, 460)]
    return [[plate, base, icing, top] + candles + cherries]


def m_gift():
    box = area(rect_points(330, 290, 470, 410), rgb(30, 136, 229), darker(rgb(30, 136, 229)), light=22)
    lid = area(rect_points(320, 266, 480, 296), rgb(66, 165, 245), darker(rgb(30, 136, 229)))
    ribbon = [area(rect_points(392, 266, 408, 410), RED, darker(RED)), area(rect_points(330, 334, 470, 348), RED, darker(RED))]
    bow = [area([(400, 266), (356, 236), (360, 270)], RED, darker(RED)), area([(400, 266), (444, 236), (440, 270)], RED, darker(RED)),
           oval(400, 264, 8, 8, darker(RED, 0.9))]
    return [[box, lid] + ribbon + bow]


def m_lantern():
    red = rgb(229, 57, 53)
    string = line([(400, 170), (400, 214)], rgb(255, 193, 7), 2)
    cap = area(rect_points(370, 210, 430, 226), rgb(255, 193, 7), rgb(230, 140, 0))
    body = oval(400, 290, 80, 66, red, darker(red), light=22)
    ribs = [area(ellipse_points(400, 290, w, 66, 20), red, darker(red)) for w in (54, 26)]
    bottom = area(rect_points(374, 352, 426, 366), rgb(255, 193, 7), rgb(230, 140, 0))
    tassels = [line([(x, 366), (x, 410)], rgb(255, 193, 7), 2) for x in range(384, 420, 8)]
    char = area(star_points(400, 290, 16, 7), rgb(255, 235, 59), rgb(255, 193, 7))
    return [[string, cap, body] + ribs + [bottom] + tassels + [char]]


def m_clock():
    bells = [oval(340, 226, 26, 20, rgb(255, 193, 7), rgb(230, 140, 0)), oval(460, 226, 26, 20, rgb(255, 193, 7), rgb(230, 140, 0))]
    feet = [line([(350, 360), (334, 390)], rgb(66, 66, 66), 6), line([(450, 360), (466, 390)], rgb(66, 66, 66), 6)]
    case = oval(400, 300, 84, 84, rgb(229, 57, 53), darker(RED), light=22)
    face = oval(400, 300, 68, 68, WHITE, rgb(176, 190, 197))
    ticks = [line([(400 + 56 * math.cos(math.radians(a)), 300 + 56 * math.sin(math.radians(a))),
                   (400 + 64 * math.cos(math.radians(a)), 300 + 64 * math.sin(math.radians(a)))], INK, 3) for a in range(0, 360, 30)]
    hands = [line([(400, 300), (400, 252)], INK, 4), line([(400, 300), (436, 314)], INK, 4), oval(400, 300, 5, 5, INK, INK)]
    return [bells + feet + [case, face] + ticks + hands]


def m_table():
    wood = rgb(161, 110, 80)
    top = area([(280, 280), (520, 280), (550, 310), (250, 310)], lighter(wood, 0.2), darker(wood))
    edge = area(rect_points(250, 310, 550, 324), wood, darker(wood))
    legs = [area(rect_points(x, 324, x + 16, 420), darker(wood, 0.85), darker(wood)) for x in (266, 518)]
    back_legs = [area(rect_points(x, 300, x + 12, 396), darker(wood, 0.7), darker(wood)) for x in (300, 488)]
    return [back_legs + [top, edge] + legs]


def m_chair():
    wood = rgb(255, 167, 38)
    back = area(round_rect(346, 200, 454, 320, 14), wood, darker(wood), light=22)
    slats = [area(rect_points(x, 222, x + 12, 300), darker(wood, 0.85)) for x in (372, 394, 416)]
    seat = area([(330, 320), (470, 320), (490, 344), (310, 344)], lighter(wood, 0.2), darker(wood))
    legs = [area(rect_points(x, 344, x + 14, 430), darker(wood, 0.85), darker(wood)) for x in (314, 472)]
    return [[back] + slats + [seat] + legs]


def m_cup():
    body = area([(340, 250), (460, 250), (446, 390), (354, 390)], rgb(30, 136, 229), darker(rgb(30, 136, 229)), light=22)
    handle = area(arc_points(460, 314, 36, 40, -80, 80, 10) + arc_points(458, 314, 22, 26, 80, -80, 10), rgb(21, 101, 192))
    top = oval(400, 250, 60, 12, rgb(141, 94, 60), darker(rgb(30, 136, 229)))
    heart = area(heart_points(400, 326, 46), rgb(255, 235, 59), rgb(230, 160, 0))
    steam = [line([(x, 230), (x - 8, 210), (x + 4, 190), (x - 4, 170)], rgb(207, 216, 220), 3) for x in (380, 410)]
    return [[handle, body, top, heart] + steam]


def m_football():
    ball = oval(400, 300, 70, 70, WHITE, INK, light=22)
    patches = [area(rotate(star_points(400, 300, 20, 20, 5, -90), 400, 300, 0), INK, INK)]
    for k in range(5):
        a = math.radians(-90 + k * 72)
        cx, cy = 400 + 52 * math.cos(a), 300 + 52 * math.sin(a)
        pts = [p for p in star_points(cx, cy, 16, 16, 5, math.degrees(a) + 180) if math.hypot(p[0] - 400, p[1] - 300) < 70]
        if len(pts) >= 3:
            patches.append(area(pts, INK, INK))
    seams = [line([(400 + 20 * math.cos(math.radians(-90 + k * 72)), 300 + 20 * math.sin(math.radians(-90 + k * 72))),
                   (400 + 38 * math.cos(math.radians(-90 + k * 72)), 300 + 38 * math.sin(math.radians(-90 + k * 72)))], INK, 2) for k in range(5)]
    return [[ball] + patches + seams]


def m_bucket():
    body = area([(340, 270), (460, 270), (444, 390), (356, 390)], rgb(255, 235, 59), rgb(230, 160, 0), light=22)
    top = oval(400, 270, 60, 12, rgb(255, 213, 79), rgb(230, 160, 0))
    inside = oval(400, 270, 52, 8, rgb(255, 224, 130), rgb(255, 224, 130))
    handle = line(arc_points(400, 270, 60, 60, 180, 360, 12), rgb(229, 57, 53), 4)
    spade = [line([(470, 240), (500, 360)], rgb(141, 94, 60), 5), area([(490, 350), (516, 350), (510, 400), (496, 400)], rgb(30, 136, 229))]
    star = area(star_points(400, 330, 22, 10), rgb(229, 57, 53))
    return [[handle, body, top, inside, star] + spade]


def m_hat():
    straw = rgb(255, 224, 130)
    brim = oval(400, 330, 110, 28, straw, rgb(200, 160, 60))
    crown = area(arc_points(400, 330, 60, 70, 180, 360, 18), straw, rgb(200, 160, 60), light=22)
    band = area(rect_points(340, 312, 460, 330), RED, darker(RED))
    flower = [oval(446, 316, 10, 10, PINK), oval(446, 316, 4, 4, YELLOW)]
    return [[brim, crown, band] + flower]


def m_teddy():
    fur = rgb(215, 160, 110)
    light_fur = rgb(255, 224, 178)
    shapes = [oval(368, 228, 16, 16, fur), oval(432, 228, 16, 16, fur),
              oval(400, 336, 48, 54, fur, light=22), oval(400, 344, 28, 32, light_fur, light_fur),
              oval(350, 320, 16, 24, fur), oval(450, 320, 16, 24, fur),
              oval(370, 390, 22, 16, fur), oval(430, 390, 22, 16, fur),
              oval(370, 392, 11, 9, light_fur, light_fur), oval(430, 392, 11, 9, light_fur, light_fur),
              oval(400, 262, 42, 38, fur, light=22), oval(400, 278, 16, 12, light_fur, light_fur),
              oval(400, 272, 6, 4, INK, INK)]
    bow = [area([(400, 298), (376, 286), (376, 310)], RED), area([(400, 298), (424, 286), (424, 310)], RED), oval(400, 298, 5, 5, darker(RED))]
    return [shapes + eye(386, 256, 4) + eye(414, 256, 4) + bow]


def m_drum():
    side = area(rect_points(330, 280, 470, 370), RED, darker(RED), light=22)
    zig = line([(330, 290)] + [(330 + k * 20, 290 + (70 if k % 2 else 0)) for k in range(8)], rgb(255, 235, 59), 3)
    bottom = oval(400, 370, 70, 16, darker(RED, 0.85), darker(RED))
    top = oval(400, 280, 70, 16, rgb(255, 248, 225), rgb(200, 180, 150))
    sticks = [line([(370, 250), (440, 190)], rgb(141, 94, 60), 5), line([(430, 250), (360, 190)], rgb(141, 94, 60), 5),
              oval(440, 190, 7, 7, rgb(255, 224, 178)), oval(360, 190, 7, 7, rgb(255, 224, 178))]
    return [[bottom, side, zig, top] + sticks]


# --- buildings -----------------------------------------------------------------

def m_apartment():
    wall = area(rect_points(320, 160, 480, 430), rgb(255, 204, 128), rgb(200, 140, 70))
    roof = area(rect_points(312, 148, 488, 164), rgb(121, 85, 72))
    shapes = [wall, roof]
    for row in range(5):
        for col in range(3):
            x, y = 338 + col * 50, 180 + row * 46
            shapes.append(area(rect_points(x, y, x + 28, y + 28), GLASS, WHITE, pen_width=2))
    shapes.append(area(rect_points(384, 392, 416, 430), rgb(141, 94, 60)))
    return [shapes]


def m_school():
    wall = area(rect_points(260, 260, 540, 410), rgb(255, 236, 179), rgb(200, 160, 90))
    tower = area(rect_points(360, 200, 440, 410), rgb(255, 224, 130), rgb(200, 160, 90))
    roof = area([(350, 204), (400, 160), (450, 204)], RED, darker(RED))
    side_roofs = [area(rect_points(252, 250, 360, 264), RED, darker(RED)), area(rect_points(440, 250, 548, 264), RED, darker(RED))]
    clock = [oval(400, 230, 16, 16, WHITE, INK), line([(400, 230), (400, 220)], INK, 2), line([(400, 230), (408, 234)], INK, 2)]
    windows = [w for x in (276, 316, 460, 500) for w in window(x, 290, x + 26, 322)]
    windows += [w for x in (276, 316, 460, 500) for w in window(x, 346, x + 26, 378)]
    door = area(arc_points(400, 360, 22, 22, 180, 360, 10) + [(422, 410), (378, 410)], rgb(141, 94, 60))
    flag = [line([(400, 160), (400, 120)], GREY, 2), area([(400, 120), (430, 128), (400, 136)], RED)]
    return [[wall] + side_roofs + [tower, roof] + clock + windows + [door] + flag]


def m_castle():
    stone_c = rgb(176, 190, 197)
    pen = rgb(96, 125, 139)
    towers = []
    for x in (290, 510):
        towers.append(area(rect_points(x - 34, 220, x + 34, 420), stone_c, pen))
        towers.append(area([(x - 40, 222), (x, 150), (x + 40, 222)], rgb(63, 81, 181), darker(rgb(63, 81, 181))))
        towers.append(area(arc_points(x, 270, 10, 10, 180, 360, 6) + [(x + 10, 296), (x - 10, 296)], INK))
    wall = area([(324, 420), (324, 270)] + [(324 + k * 19, 270 if k % 2 == 0 else 256) for k in range(9)] + [(476, 270), (476, 420)], lighter(stone_c, 0.2), pen)
    # the crenellated top
    cren = [area(rect_points(324 + k * 38, 254, 343 + k * 38, 272), lighter(stone_c, 0.2), pen) for k in range(4)]
    gate = area(arc_points(400, 360, 34, 34, 180, 360, 12) + [(434, 420), (366, 420)], rgb(109, 76, 65))
    bars = [line([(x, 336), (x, 420)], rgb(78, 52, 46), 2) for x in (388, 400, 412)]
    flags = [line([(290, 150), (290, 120)], GREY, 2), area([(290, 120), (316, 128), (290, 136)], RED),
             line([(510, 150), (510, 120)], GREY, 2), area([(510, 120), (536, 128), (510, 136)], YELLOW)]
    return [cren + [wall] + towers + [gate] + bars + flags]


def m_shop():
    wall = area(rect_points(290, 240, 510, 420), rgb(255, 248, 225), rgb(200, 180, 150))
    awning = []
    for k in range(8):
        c = RED if k % 2 == 0 else WHITE
        x = 280 + k * 30
        awning.append(area([(x, 226), (x + 30, 226), (x + 30, 270), (x + 15, 282), (x, 270)], c, rgb(183, 28, 28)))
    sign = area(rect_points(320, 190, 480, 226), rgb(67, 160, 71), LEAF_DARK)
    sign_dots = [oval(360 + k * 40, 208, 8, 8, rgb(255, 235, 59)) for k in range(3)]
    shop_win = area(rect_points(306, 300, 392, 380), GLASS, rgb(141, 94, 60), pen_width=3)
    goods = [oval(330, 364, 10, 10, RED), oval(354, 364, 10, 10, ORANGE), oval(342, 346, 10, 10, YELLOW)]
    door = area(rect_points(414, 300, 480, 420), rgb(141, 94, 60))
    knob = oval(470, 362, 4, 4, YELLOW)
    return [[wall, sign] + sign_dots + awning + [shop_win] + goods + [door, knob]]


def m_hospital():
    wall = area(rect_points(280, 220, 520, 420), WHITE, rgb(176, 190, 197))
    roof = area(rect_points(270, 208, 530, 224), rgb(144, 164, 174))
    cross = [area(rect_points(386, 236, 414, 300), RED), area(rect_points(368, 254, 432, 282), RED)]
    windows = [w for x in (296, 336, 440, 480) for w in window(x, 240, x + 26, 272)]
    windows += [w for x in (296, 336, 440, 480) for w in window(x, 310, x + 26, 342)]
    door = area(rect_points(372, 350, 428, 420), GLASS, GLASS_PEN)
    split = line([(400, 350), (400, 420)], GLASS_PEN, 2)
    return [[wall, roof] + cross + windows + [door, split]]


def m_cabin():
    wood = rgb(141, 94, 60)
    logs = [area(round_rect(300, 280 + k * 24, 500, 302 + k * 24, 10), wood if k % 2 else lighter(wood, 0.15), darker(wood)) for k in range(6)]
    roof = area([(280, 284), (400, 190), (520, 284)], rgb(93, 64, 55), darker(rgb(93, 64, 55)))
    snow = area([(290, 278), (400, 190), (510, 278), (480, 270), (400, 208), (320, 270)], WHITE, rgb(207, 216, 220))
    door = area(rect_points(380, 350, 420, 424), rgb(93, 64, 55))
    win = window(318, 320, 358, 356, rgb(255, 224, 178))
    chimney = area(rect_points(450, 210, 472, 250), rgb(121, 85, 72))
    return [[chimney, roof, snow] + logs + [door] + win]


def m_windmill():
    tower = area([(370, 420), (384, 250), (416, 250), (430, 420)], rgb(255, 236, 179), rgb(200, 160, 90))
    cap = area([(376, 254), (400, 224), (424, 254)], RED, darker(RED))
    door = area(arc_points(400, 396, 12, 12, 180, 360, 8) + [(412, 420), (388, 420)], rgb(141, 94, 60))
    blades = [area(rotate([(396, 250), (382, 140), (418, 140), (404, 250)], 400, 250, a), rgb(236, 239, 241), rgb(144, 164, 174)) for a in (15, 105, 195, 285)]
    hub = oval(400, 250, 8, 8, rgb(96, 125, 139))
    return [[tower, cap, door] + blades + [hub]]


def m_lighthouse():
    stripes = []
    for k in range(5):
        y0, y1 = 240 + k * 36, 276 + k * 36
        w0, w1 = 30 + k * 8, 38 + k * 8
        stripes.append(area([(400 - w0, y0), (400 + w0, y0), (400 + w1, y1), (400 - w1, y1)], RED if k % 2 == 0 else WHITE, rgb(150, 40, 40)))
    lamp = area(rect_points(372, 206, 428, 240), rgb(255, 241, 118), rgb(230, 160, 0), light=121)
    top = area([(364, 208), (400, 176), (436, 208)], rgb(55, 71, 79))
    rail = area(rect_points(360, 236, 440, 244), rgb(55, 71, 79))
    beams = [area([(428, 214), (560, 190), (560, 236)], rgb(255, 249, 196), rgb(255, 249, 196)),
             area([(372, 214), (240, 190), (240, 236)], rgb(255, 249, 196), rgb(255, 249, 196))]
    rocks = area([(330, 420), (350, 400), (450, 400), (470, 420)], rgb(120, 144, 156))
    return [beams + stripes + [lamp, top, rail, rocks]]


def m_bridge():
    river = area([(240, 380), (560, 380), (560, 420), (240, 420)], rgb(79, 195, 247), rgb(3, 155, 229))
    arch = area([(250, 320), (550, 320), (550, 380)] + arc_points(400, 380, 110, 60, 0, -180, 16) + [(250, 380)],
                rgb(188, 170, 164), rgb(121, 85, 72))
    deck = area(rect_points(240, 306, 560, 322), rgb(141, 110, 99))
    posts = [area(rect_points(x, 270, x + 8, 306), rgb(121, 85, 72)) for x in range(250, 560, 40)]
    rail = area(rect_points(244, 270, 556, 278), rgb(121, 85, 72))
    return [[river, arch, deck] + posts + [rail]]


def m_tent():
    orange = rgb(255, 152, 0)
    tent = area([(280, 400), (400, 220), (520, 400)], orange, darker(orange), light=22)
    side = area([(400, 220), (520, 400), (560, 390), (440, 226)], darker(orange, 0.8), darker(orange))
    door = area([(360, 400), (400, 290), (440, 400)], rgb(93, 64, 55))
    flap = area([(400, 290), (440, 400), (420, 400)], rgb(255, 183, 77))
    pole = line([(400, 220), (400, 200)], rgb(93, 64, 55), 3)
    flag = area([(400, 200), (426, 206), (400, 212)], RED)
    return [[side, tent, door, flap, pole, flag]]


def m_pavilion():
    red = rgb(198, 40, 40)
    base = area(rect_points(300, 400, 500, 420), rgb(189, 189, 189), rgb(120, 120, 120))
    pillars = [area(rect_points(x, 290, x + 14, 400), red, darker(red)) for x in (324, 462)]
    beam = area(rect_points(316, 284, 484, 296), rgb(255, 193, 7))
    roof = area([(270, 290), (300, 270), (360, 240), (400, 200), (440, 240), (500, 270), (530, 290), (500, 284), (300, 284)],
                rgb(46, 125, 50), rgb(27, 94, 32))
    top = oval(400, 200, 8, 10, rgb(255, 193, 7))
    return [[base] + pillars + [beam, roof, top]]


# --- speech bubbles --------------------------------------------------------------

BUBBLE = rgb(255, 255, 255)
BUBBLE_PEN = rgb(60, 60, 60)


def tailed_box(x0, y0, x1, y1, r, base0, base1, tip):
    """A rounded box whose bottom edge, between base0 and base1, runs out to
    the point tip: one outline, so the tail joins the box without a seam."""
    corners = round_rect(x0, y0, x1, y1, r)
    half = len(corners) // 2  # the top-right and bottom-right corners come first
    return corners[:half] + [(base1, y1), tip, (base0, y1)] + corners[half:]


def m_round_bubble():
    outline = arc_points(400, 280, 140, 80, 118, 100 + 360, 64) + [(320, 410)]
    return [[area(outline, BUBBLE, BUBBLE_PEN, pen_width=3)]]


def m_square_bubble():
    return [[area(tailed_box(260, 200, 540, 360, 24, 440, 476, (486, 424)), BUBBLE, BUBBLE_PEN, pen_width=3)]]


def m_think_bubble():
    puffs = [(400 + 120 * math.cos(math.radians(a)), 270 + 66 * math.sin(math.radians(a)), 36, 30) for a in range(0, 360, 40)]
    shapes = [oval(x, y, rx, ry, BUBBLE, BUBBLE_PEN, pen_width=3) for x, y, rx, ry in puffs]
    shapes.append(oval(400, 270, 124, 70, BUBBLE, BUBBLE))
    shapes += [oval(330, 376, 16, 12, BUBBLE, BUBBLE_PEN, pen_width=3), oval(306, 408, 9, 7, BUBBLE, BUBBLE_PEN, pen_width=3)]
    return [shapes]


def m_shout_bubble():
    body = star_points(400, 290, 150, 100, 14, -90)
    body = [(400 + (x - 400), 290 + (y - 290) * 0.7) for x, y in body]
    return [[area(body, rgb(255, 241, 118), rgb(229, 57, 53), pen_width=3),
             area([(400 + (x - 400) * 0.8, 290 + (y - 290) * 0.8) for x, y in body], rgb(255, 249, 196), rgb(255, 249, 196))]]


def m_bubble_left():
    blue = rgb(227, 242, 253)
    return [[area(tailed_box(300, 210, 560, 350, 60, 366, 404, (292, 402)), blue, rgb(30, 136, 229), pen_width=3)]]


def m_bubble_right():
    pink = rgb(252, 228, 236)
    return [[area(tailed_box(240, 210, 500, 350, 60, 396, 434, (508, 402)), pink, rgb(216, 27, 96), pen_width=3)]]


def m_caption_box():
    scroll = area(rect_points(250, 240, 550, 340), rgb(255, 248, 225), rgb(141, 94, 60), pen_width=3)
    rolls = [oval(250, 290, 14, 56, rgb(215, 204, 200), rgb(141, 94, 60)), oval(550, 290, 14, 56, rgb(215, 204, 200), rgb(141, 94, 60))]
    return [[scroll] + rolls]


def m_exclamation():
    red = rgb(229, 57, 53)
    return [[area([(384, 200), (416, 200), (408, 330), (392, 330)], red, darker(red), light=22), oval(400, 366, 18, 18, red, darker(red))]]


def m_question():
    blue = rgb(30, 136, 229)
    hook = arc_points(400, 250, 50, 50, 150, 390, 16) + [(416, 300), (412, 330), (388, 330), (390, 292)] + arc_points(400, 250, 24, 24, 40, -150, 14)
    return [[area(hook, blue, darker(blue), light=22), oval(400, 370, 18, 18, blue, darker(blue))]]


def m_notes():
    purple = rgb(123, 31, 162)
    shapes = [area(ellipse_points(350, 370, 24, 16, 16, turn=-20), purple), area(ellipse_points(450, 350, 24, 16, 16, turn=-20), purple),
              area(rect_points(368, 230, 376, 366), purple), area(rect_points(468, 210, 476, 346), purple),
              area([(368, 230), (476, 210), (476, 240), (368, 260)], purple)]
    return [shapes]


def m_zzz():
    blue = rgb(92, 107, 192)
    shapes = []
    for x, y, s in ((340, 360, 1.0), (410, 290, 0.8), (466, 236, 0.6)):
        z = [(x - 30 * s, y - 30 * s), (x + 30 * s, y - 30 * s), (x + 30 * s, y - 20 * s), (x - 14 * s, y + 20 * s),
             (x + 30 * s, y + 20 * s), (x + 30 * s, y + 30 * s), (x - 30 * s, y + 30 * s), (x - 30 * s, y + 20 * s),
             (x + 14 * s, y - 20 * s), (x - 30 * s, y - 20 * s)]
        shapes.append(area(z, blue, darker(blue)))
    return [shapes]


THINGS = [
    ("郁金香", "植物类", m_tulip), ("玫瑰", "植物类", m_rose), ("仙人掌", "植物类", m_cactus),
    ("椰子树", "植物类", m_palm), ("荷花", "植物类", m_lotus), ("竹子", "植物类", m_bamboo),
    ("苹果", "植物类", m_apple), ("西瓜", "植物类", m_watermelon), ("胡萝卜", "植物类", m_carrot),
    ("草莓", "植物类", m_strawberry), ("葡萄", "植物类", m_grapes), ("香蕉", "植物类", m_banana),
    ("盆栽", "植物类", m_potted_plant), ("枫叶", "植物类", m_maple),
    ("公共汽车", "交通类", m_bus), ("卡车", "交通类", m_truck), ("火车", "交通类", m_train),
    ("飞机", "交通类", m_plane), ("轮船", "交通类", m_ship), ("帆船", "交通类", m_sailboat),
    ("自行车", "交通类", m_bicycle), ("火箭", "交通类", m_rocket), ("直升机", "交通类", m_helicopter),
    ("消防车", "交通类", m_fire_engine), ("热气球", "交通类", m_hot_air_balloon), ("出租车", "交通类", m_taxi),
    ("积木", "玩具类", m_blocks), ("陀螺", "玩具类", m_top), ("书包", "玩具类", m_schoolbag),
    ("雨伞", "玩具类", m_umbrella), ("书本", "玩具类", m_book), ("铅笔", "玩具类", m_pencil),
    ("蛋糕", "玩具类", m_cake), ("礼物", "玩具类", m_gift), ("灯笼", "玩具类", m_lantern),
    ("闹钟", "玩具类", m_clock), ("桌子", "玩具类", m_table), ("椅子", "玩具类", m_chair),
    ("水杯", "玩具类", m_cup), ("足球", "玩具类", m_football), ("小桶", "玩具类", m_bucket),
    ("草帽", "玩具类", m_hat), ("玩具熊", "玩具类", m_teddy), ("小鼓", "玩具类", m_drum),
    ("楼房", "建筑类", m_apartment), ("学校", "建筑类", m_school), ("城堡", "建筑类", m_castle),
    ("商店", "建筑类", m_shop), ("医院", "建筑类", m_hospital), ("小木屋", "建筑类", m_cabin),
    ("风车", "建筑类", m_windmill), ("灯塔", "建筑类", m_lighthouse), ("小桥", "建筑类", m_bridge),
    ("帐篷", "建筑类", m_tent), ("亭子", "建筑类", m_pavilion),
    ("圆形对话框", "对话框类", m_round_bubble), ("方形对话框", "对话框类", m_square_bubble),
    ("想法泡泡", "对话框类", m_think_bubble), ("喊叫框", "对话框类", m_shout_bubble),
    ("左边说话框", "对话框类", m_bubble_left), ("右边说话框", "对话框类", m_bubble_right),
    ("旁白框", "对话框类", m_caption_box), ("感叹号", "对话框类", m_exclamation),
    ("问号", "对话框类", m_question), ("音符", "对话框类", m_notes), ("睡觉", "对话框类", m_zzz),
]
