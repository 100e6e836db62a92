"""The three shape libraries of the dialog 常用形状/甲骨文: common shapes
(Material_shapes), oracle-bone characters (Material_oracle) and classical
patterns (Material_classical).  Each entry is one block holding one group,
drawn around (400, 300) on the 800 x 600 paper."""

import math

from material_kit import (BLACK, BLUE, BROWN, GREY, LEAF, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW,
                          area, arc_points, darker, ellipse_points, heart_points, line, material_block,
                          oval, rect_points, rgb, rotate, star_points)

CX, CY = 400, 300


def regular(n, r, turn=-90.0):
    return [(CX + r * math.cos(math.radians(turn + 360.0 * i / n)),
             CY + r * math.sin(math.radians(turn + 360.0 * i / n))) for i in range(n)]


def rounded_rect(x0, y0, x1, y1, r, n=6):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, 270), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc_points(cx, cy, r, r, a0, a0 + 90, n)
    return pts


def arrow(turn):
    pts = [(300, 270), (420, 270), (420, 220), (510, 300), (420, 380), (420, 330), (300, 330)]
    return rotate(pts, CX, CY, turn)


# --- common shapes ---------------------------------------------------------------

def common_shapes():
    c = rgb(80, 160, 230)
    pen = darker(c)
    s = []
    s.append(("圆形", [oval(CX, CY, 100, 100, c, pen)]))
    s.append(("椭圆", [oval(CX, CY, 140, 80, c, pen)]))
    s.append(("正方形", [area(rect_points(300, 200, 500, 400), c, pen)]))
    s.append(("长方形", [area(rect_points(260, 220, 540, 380), c, pen)]))
    s.append(("圆角矩形", [area(rounded_rect(270, 220, 530, 380, 36), c, pen)]))
    s.append(("三角形", [area(regular(3, 120), c, pen)]))
    s.append(("直角三角形", [area([(300, 200), (300, 400), (500, 400)], c, pen)]))
    s.append(("菱形", [area([(CX, 180), (500, CY), (CX, 420), (300, CY)], c, pen)]))
    s.append(("梯形", [area([(340, 220), (460, 220), (520, 380), (280, 380)], c, pen)]))
    s.append(("平行四边形", [area([(320, 230), (540, 230), (480, 370), (260, 370)], c, pen)]))
    s.append(("五边形", [area(regular(5, 115), c, pen)]))
    s.append(("六边形", [area(regular(6, 115, 0), c, pen)]))
    s.append(("八边形", [area(regular(8, 115, 22.5), c, pen)]))
    s.append(("五角星", [area(star_points(CX, CY, 120, 48), YELLOW, darker(YELLOW))]))
    s.append(("六角星", [area(star_points(CX, CY, 120, 68, 6), YELLOW, darker(YELLOW))]))
    s.append(("八角星", [area(star_points(CX, CY, 120, 60, 8), ORANGE, darker(ORANGE))]))
    s.append(("心形", [area(heart_points(CX, CY, 200), RED, darker(RED))]))
    moon = arc_points(CX, CY, 110, 110, 60, 300, 24) + arc_points(CX + 50, CY, 90, 100, 245, 115, 24)
    s.append(("月牙", [area(moon, YELLOW, darker(YELLOW))]))
    s.append(("圆环", [oval(CX, CY, 110, 110, c, pen), oval(CX, CY, 60, 60, WHITE, pen)]))
    s.append(("扇形", [area([(CX, 360)] + arc_points(CX, 360, 160, 160, 225, 315, 16), ORANGE, darker(ORANGE))]))
    s.append(("半圆", [area(arc_points(CX, 350, 130, 130, 180, 360, 24), c, pen)]))
    cross = [(370, 190), (430, 190), (430, 270), (510, 270), (510, 330), (430, 330), (430, 410),
             (370, 410), (370, 330), (290, 330), (290, 270), (370, 270)]
    s.append(("十字", [area(cross, RED, darker(RED))]))
    for name, turn in (("右箭头", 0), ("下箭头", 90), ("左箭头", 180), ("上箭头", 270)):
        s.append((name, [area(arrow(turn), LEAF, darker(LEAF))]))
    both = [(270, 300), (340, 230), (340, 275), (460, 275), (460, 230), (530, 300), (460, 370), (460, 325),
            (340, 325), (340, 370)]
    s.append(("双向箭头", [area(both, LEAF, darker(LEAF))]))
    bolt = [(430, 180), (340, 310), (395, 310), (360, 420), (460, 280), (405, 280), (450, 180)]
    s.append(("闪电", [area(bolt, YELLOW, darker(YELLOW))]))
    drop = [(CX, 170)] + arc_points(CX, 340, 80, 80, -30, 210, 24)
    s.append(("水滴", [area(drop, BLUE, darker(BLUE))]))
    cloud = (arc_points(330, 320, 60, 60, 90, 270, 12) + arc_points(380, 260, 60, 60, 180, 330, 12)
             + arc_points(460, 270, 55, 55, 220, 360, 12) + arc_points(480, 330, 45, 45, 270, 450, 12))
    s.append(("云朵", [area(cloud, WHITE, GREY)]))
    bubble = arc_points(CX, 280, 150, 90, 110, 430, 32) + [(340, 400)]
    s.append(("对话框", [area(bubble, WHITE, BLACK)]))
    s.append(("直线", [line([(260, CY), (540, CY)], BLACK, 4)]))
    wave = [(260 + 7 * i, CY + 40 * math.sin(i * math.pi / 10)) for i in range(41)]
    s.append(("波浪线", [line(wave, BLUE, 4)]))
    spiral = [(CX + 4 * t * math.cos(t), CY + 4 * t * math.sin(t)) for t in (i * 0.2 for i in range(160))]
    s.append(("螺旋线", [line(spiral, PURPLE, 3)]))
    s.append(("对勾", [line([(300, 300), (370, 380), (510, 210)], LEAF, 14)]))
    s.append(("叉号", [line([(310, 210), (490, 390)], RED, 14), line([(490, 210), (310, 390)], RED, 14)]))
    return s


# --- oracle-bone characters --------------------------------------------------------
# Each character is a list of strokes in a unit square, drawn 220 wide.

INK = rgb(92, 52, 24)


def unit_arc(cx, cy, rx, ry, a0, a1, n=12):
    return arc_points(cx, cy, rx, ry, a0, a1, n)


ORACLE = [
    ("日", [unit_arc(0.5, 0.5, 0.36, 0.4, 0, 360, 24), [(0.38, 0.5), (0.62, 0.5)]]),
    ("月", [unit_arc(0.45, 0.5, 0.3, 0.42, -70, 70, 14) + unit_arc(0.62, 0.5, 0.16, 0.34, 70, -70, 14),
            [(0.5, 0.42), (0.62, 0.52)]]),
    ("山", [[(0.08, 0.8), (0.92, 0.8)], [(0.08, 0.8), (0.2, 0.45), (0.34, 0.8)],
            [(0.34, 0.8), (0.5, 0.18), (0.66, 0.8)], [(0.66, 0.8), (0.8, 0.45), (0.92, 0.8)]]),
    ("水", [[(0.5, 0.08), (0.42, 0.28), (0.58, 0.5), (0.42, 0.72), (0.5, 0.92)],
            [(0.22, 0.22), (0.26, 0.3)], [(0.2, 0.5), (0.25, 0.58)], [(0.22, 0.76), (0.27, 0.84)],
            [(0.78, 0.22), (0.74, 0.3)], [(0.8, 0.5), (0.75, 0.58)], [(0.78, 0.76), (0.73, 0.84)]]),
    ("火", [[(0.15, 0.35), (0.25, 0.8), (0.75, 0.8), (0.85, 0.35)], [(0.5, 0.12), (0.5, 0.8)],
            [(0.32, 0.4), (0.38, 0.62)], [(0.68, 0.4), (0.62, 0.62)]]),
    ("木", [[(0.5, 0.08), (0.5, 0.92)], [(0.22, 0.18), (0.5, 0.45), (0.78, 0.18)],
            [(0.2, 0.88), (0.5, 0.62), (0.8, 0.88)]]),
    ("林", [[(0.3, 0.12), (0.3, 0.9)], [(0.12, 0.22), (0.3, 0.45), (0.45, 0.22)], [(0.12, 0.85), (0.3, 0.65), (0.45, 0.85)],
            [(0.72, 0.12), (0.72, 0.9)], [(0.55, 0.22), (0.72, 0.45), (0.88, 0.22)], [(0.55, 0.85), (0.72, 0.65), (0.88, 0.85)]]),
    ("人", [[(0.58, 0.08), (0.52, 0.4), (0.34, 0.92)], [(0.52, 0.36), (0.74, 0.62)]]),
    ("大", [[(0.5, 0.1), (0.5, 0.55)], [(0.12, 0.38), (0.5, 0.3), (0.88, 0.38)],
            [(0.22, 0.9), (0.5, 0.55), (0.78, 0.9)]]),
    ("天", [unit_arc(0.5, 0.16, 0.12, 0.1, 0, 360, 16), [(0.5, 0.26), (0.5, 0.58)],
            [(0.14, 0.42), (0.5, 0.35), (0.86, 0.42)], [(0.24, 0.92), (0.5, 0.58), (0.76, 0.92)]]),
    ("子", [unit_arc(0.5, 0.2, 0.16, 0.14, 0, 360, 16), [(0.5, 0.34), (0.5, 0.92)],
            [(0.18, 0.3), (0.5, 0.5), (0.82, 0.3)]]),
    ("女", [[(0.55, 0.1), (0.42, 0.5), (0.58, 0.88)], [(0.58, 0.88), (0.25, 0.8)],
            [(0.2, 0.35), (0.6, 0.62), (0.8, 0.45)]]),
    ("口", [[(0.15, 0.35), (0.85, 0.35)], [(0.18, 0.35), (0.26, 0.75), (0.74, 0.75), (0.82, 0.35)]]),
    ("目", [unit_arc(0.5, 0.62, 0.4, 0.24, 180, 360, 16) + unit_arc(0.5, 0.38, 0.4, 0.24, 0, 180, 16),
            unit_arc(0.5, 0.5, 0.12, 0.12, 0, 360, 16)]),
    ("田", [rect_points(0.15, 0.15, 0.85, 0.85) + [(0.15, 0.15)], [(0.5, 0.15), (0.5, 0.85)],
            [(0.15, 0.5), (0.85, 0.5)]]),
    ("雨", [[(0.1, 0.12), (0.9, 0.12)], [(0.12, 0.3), (0.88, 0.3)], [(0.12, 0.3), (0.12, 0.9)],
            [(0.88, 0.3), (0.88, 0.9)], [(0.32, 0.42), (0.32, 0.5)], [(0.32, 0.64), (0.32, 0.72)],
            [(0.5, 0.3), (0.5, 0.9)], [(0.68, 0.42), (0.68, 0.5)], [(0.68, 0.64), (0.68, 0.72)]]),
    ("云", [[(0.18, 0.15), (0.82, 0.15)], [(0.18, 0.32), (0.82, 0.32)],
            [(0.7, 0.32), (0.34, 0.55)] + unit_arc(0.48, 0.7, 0.18, 0.16, 200, 520, 20)]),
    ("土", [[(0.1, 0.85), (0.9, 0.85)], unit_arc(0.5, 0.56, 0.2, 0.3, 90, 450, 20)]),
    ("禾", [[(0.5, 0.22), (0.5, 0.92)], [(0.5, 0.22), (0.62, 0.1), (0.74, 0.16)],
            [(0.22, 0.32), (0.5, 0.52), (0.78, 0.32)], [(0.2, 0.88), (0.5, 0.66), (0.8, 0.88)]]),
    ("鱼", [unit_arc(0.45, 0.5, 0.3, 0.18, 0, 360, 24), [(0.75, 0.5), (0.92, 0.32), (0.92, 0.68), (0.75, 0.5)],
            [(0.35, 0.4), (0.45, 0.5), (0.35, 0.6)], [(0.25, 0.46), (0.27, 0.5)]]),
    ("鸟", [unit_arc(0.4, 0.3, 0.1, 0.1, 0, 360, 12), [(0.3, 0.3), (0.18, 0.34)],
            [(0.46, 0.38), (0.62, 0.62), (0.9, 0.7)], [(0.46, 0.38), (0.4, 0.62), (0.62, 0.62)],
            [(0.5, 0.64), (0.46, 0.9)], [(0.58, 0.64), (0.6, 0.9)]]),
    ("牛", [[(0.18, 0.12), (0.3, 0.36), (0.7, 0.36), (0.82, 0.12)], [(0.5, 0.18), (0.5, 0.9)],
            [(0.3, 0.6), (0.7, 0.6)]]),
    ("羊", [[(0.2, 0.12), (0.32, 0.35), (0.68, 0.35), (0.8, 0.12)], [(0.5, 0.35), (0.5, 0.9)],
            [(0.28, 0.55), (0.72, 0.55)], [(0.36, 0.72), (0.5, 0.9), (0.64, 0.72)]]),
    ("马", [[(0.3, 0.1), (0.3, 0.72), (0.7, 0.72)], [(0.3, 0.1), (0.75, 0.1)],
            [(0.3, 0.24), (0.12, 0.3)], [(0.3, 0.38), (0.12, 0.44)], [(0.3, 0.52), (0.12, 0.58)],
            [(0.42, 0.72), (0.4, 0.92)], [(0.62, 0.72), (0.64, 0.92)], [(0.7, 0.72), (0.88, 0.86)]]),
    ("门", [[(0.18, 0.1), (0.18, 0.92)], [(0.18, 0.15), (0.42, 0.15), (0.42, 0.6)],
            [(0.82, 0.1), (0.82, 0.92)], [(0.82, 0.15), (0.58, 0.15), (0.58, 0.6)]]),
    ("车", [[(0.1, 0.5), (0.9, 0.5)], unit_arc(0.22, 0.5, 0.1, 0.16, 0, 360, 16),
            unit_arc(0.78, 0.5, 0.1, 0.16, 0, 360, 16), [(0.5, 0.5), (0.5, 0.12)], [(0.36, 0.16), (0.64, 0.16)]]),
    ("舟", [[(0.3, 0.08), (0.2, 0.9)], [(0.7, 0.08), (0.8, 0.9)], [(0.3, 0.08), (0.7, 0.08)],
            [(0.2, 0.9), (0.8, 0.9)], [(0.27, 0.36), (0.73, 0.44)], [(0.24, 0.62), (0.76, 0.7)]]),
]


def oracle_characters():
    out = []
    for name, strokes in ORACLE:
        shapes = [line([(CX - 110 + 220 * x, CY - 110 + 220 * y) for x, y in stroke], INK, 7) for stroke in strokes]
        out.append((name, shapes))
    return out


# --- classical patterns -----------------------------------------------------------------

RED_GOLD = rgb(190, 40, 30)
GOLD = rgb(212, 170, 60)
JADE = rgb(40, 130, 110)


def meander(x0, y0, size):
    """One square spiral of the 回纹 from its outer corner inwards."""
    s = size
    return [(x0, y0 + s), (x0, y0), (x0 + s, y0), (x0 + s, y0 + 0.8 * s), (x0 + 0.2 * s, y0 + 0.8 * s),
            (x0 + 0.2 * s, y0 + 0.2 * s), (x0 + 0.6 * s, y0 + 0.2 * s), (x0 + 0.6 * s, y0 + 0.6 * s),
            (x0 + 0.4 * s, y0 + 0.6 * s), (x0 + 0.4 * s, y0 + 0.4 * s)]


def curl(cx, cy, r, turns=1.6, turn=0.0, mirror=1):
    pts = []
    n = int(40 * turns)
    for i in range(n + 1):
        t = 2 * math.pi * turns * i / n
        rr = r * (1 - i / (n + 8))
        a = mirror * t + math.radians(turn)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def classical_patterns():
    s = []
    s.append(("回纹", [line(meander(300, 200, 200), RED_GOLD, 10)]))
    s.append(("回纹边饰", [line(meander(200 + 100 * i, 250, 90), RED_GOLD, 6) for i in range(4)]))
    s.append(("云纹", [line(curl(340, 300, 70), JADE, 8), line(curl(460, 300, 70, mirror=-1, turn=180), JADE, 8),
                     line(arc_points(CX, 330, 120, 60, 180, 360, 16), JADE, 8)]))
    s.append(("祥云", [area(arc_points(330, 320, 55, 50, 90, 300, 14) + arc_points(400, 270, 60, 55, 200, 340, 14)
                          + arc_points(470, 320, 55, 50, 240, 450, 14), WHITE, RED_GOLD),
                     line(curl(330, 320, 32), RED_GOLD, 4), line(curl(470, 320, 32, mirror=-1, turn=180), RED_GOLD, 4)]))
    coin = [oval(CX, CY, 120, 120, GOLD, darker(GOLD)), oval(CX, CY, 100, 100, GOLD, darker(GOLD)),
            area(rect_points(360, 260, 440, 340), WHITE, darker(GOLD))]
    s.append(("铜钱纹", coin))
    rosette = []
    for i in range(8):
        q = rotate([(CX, CY - 70)], CX, CY, 45 * i)[0]
        rosette.append(oval(q[0], q[1], 30, 60, PINK, darker(PINK), angle=45 * i))
    s.append(("团花", rosette + [oval(CX, CY, 36, 36, YELLOW, ORANGE)]))
    lotus = []
    for i, turn in enumerate((-60, -30, 0, 30, 60)):
        pts = rotate([(CX, 380)] + arc_points(CX, 270, 40, 110, 190, 350, 14), CX, 380, turn)
        lotus.append(area(pts, PINK if i % 2 else rgb(240, 120, 160), rgb(200, 60, 110)))
    s.append(("莲花纹", lotus))
    quatre = []
    for i in range(4):
        q = rotate([(CX, CY - 60)], CX, CY, 90 * i)[0]
        quatre.append(oval(q[0], q[1], 60, 60, rgb(250, 200, 200), RED_GOLD))
    s.append(("海棠纹", quatre + [oval(CX, CY, 50, 50, rgb(250, 200, 200), rgb(250, 200, 200))]))
    s.append(("八角纹", [area(regular(4, 130, 0), JADE, darker(JADE)), area(regular(4, 130, 45), JADE, darker(JADE)),
                      oval(CX, CY, 50, 50, GOLD, darker(GOLD))]))
    s.append(("方胜", [area([(330, 300), (400, 200), (470, 300), (400, 400)], rgb(240, 90, 80), RED_GOLD),
                     area([(400, 300), (470, 200), (540, 300), (470, 400)], rgb(250, 150, 110), RED_GOLD)]))
    s.append(("回字格", [line(rect_points(300 + 25 * i, 200 + 25 * i, 500 - 25 * i, 400 - 25 * i)
                            + [(300 + 25 * i, 200 + 25 * i)], BROWN, 6) for i in range(4)]))
    lattice = [line([(300 + 40 * i, 200), (300 + 40 * i, 400)], BROWN, 5) for i in range(6)]
    lattice += [line([(300, 200 + 40 * i), (500, 200 + 40 * i)], BROWN, 5) for i in range(6)]
    s.append(("窗棂格", lattice))
    hexes = []
    for row in range(3):
        for col in range(3):
            x = 310 + col * 90 + (45 if row % 2 else 0)
            y = 220 + row * 78
            hexes.append(line(ellipse_points(x, y, 50, 50, 6, math.pi / 6) + [ellipse_points(x, y, 50, 50, 6, math.pi / 6)[0]],
                              JADE, 5))
    s.append(("龟背纹", hexes))
    scales = []
    for row in range(4):
        for col in range(5):
            x = 300 + col * 50 + (25 if row % 2 else 0)
            y = 220 + row * 40
            scales.append(line(arc_points(x, y, 25, 25, 0, 180, 10), BLUE, 4))
    s.append(("鱼鳞纹", scales))
    waves = [line(arc_points(CX, 380, r, r, 180, 360, 20), BLUE, 5) for r in (40, 75, 110, 145)]
    s.append(("水波纹", waves))
    taiji = [oval(CX, CY, 120, 120, WHITE, BLACK),
             area(arc_points(CX, CY, 120, 120, 90, 270, 24) + arc_points(CX, CY - 60, 60, 60, 270, 450, 12)
                  + arc_points(CX, CY + 60, 60, 60, 270, 90, 12), BLACK, BLACK),
             oval(CX, CY - 60, 16, 16, BLACK, BLACK), oval(CX, CY + 60, 16, 16, WHITE, WHITE)]
    s.append(("太极图", taiji))
    crack = [[(300, 200), (360, 270), (350, 330), (300, 400)], [(360, 270), (440, 250), (500, 200)],
             [(350, 330), (430, 340), (500, 400)], [(440, 250), (430, 340)], [(430, 340), (500, 300)],
             [(300, 300), (350, 330)]]
    s.append(("冰裂纹", [area(rect_points(300, 200, 500, 400), rgb(220, 235, 240), GREY)]
                       + [line(p, GREY, 3) for p in crack]))
    return s


def shape_library(entries):
    out = []
    for name, shapes in entries:
        out += material_block(name, [shapes])
    return out


SHAPE_LIBRARIES = [
    ("Material_shapes", common_shapes),
    ("Material_oracle", oracle_characters),
    ("Material_classical", classical_patterns),
]
