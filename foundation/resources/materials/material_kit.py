"""Building blocks of the built-in material drawings: the packed-file
container, numbers as the program writes them, point geometry, shape
blocks (U=1 ... UEnd) and element groups, the parts (TKU blocks) of
skeleton figures and the standard joint layout that motion tracks use."""

import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

SIGNATURE = b"!2#40(8&|?/>:<"


def pack_text(text):
    data = text.encode("gbk")
    stream = zlib.compress(struct.pack("<i", len(data)) + data, 9)
    return SIGNATURE + b".txt" + stream


def write_packed(name, text):
    with open(os.path.join(HERE, name + ".wzp"), "wb") as f:
        f.write(pack_text(text))


def rgb(r, g, b):
    return r + 256 * g + 65536 * b


def num(v):
    """A number as the program writes reals: general format, 15 digits."""
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return ("%.15g" % v)


def lines_text(lines):
    return "".join(line + "\r\n" for line in lines)


# --- geometry ---------------------------------------------------------------

def ellipse_points(cx, cy, rx, ry, n=28, start=0.0, turn=0.0):
    pts = []
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    for i in range(n):
        a = start + 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def arc_points(cx, cy, rx, ry, a0, a1, n=12):
    """Points on an ellipse from angle a0 to a1 (degrees, y down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def rotate(points, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def move(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def scale(points, cx, cy, fx, fy=None):
    fy = fx if fy is None else fy
    return [(cx + (x - cx) * fx, cy + (y - cy) * fy) for x, y in points]


def mirror_x(points, cx):
    return [(2 * cx - x, y) for x, y in points]


def heart_points(cx, cy, size, n=40):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32.0, cy - y * size / 32.0))
    return pts


def limb_points(a, b, w0, w1=None):
    """A rounded band from point a to point b, w0 wide at a and w1 at b."""
    w1 = w0 if w1 is None else w1
    ax, ay = a
    bx, by = b
    d = math.hypot(bx - ax, by - ay) or 1.0
    ux, uy = (bx - ax) / d, (by - ay) / d
    nx, ny = -uy, ux
    pts = []
    for i in range(7):  # cap at b
        t = math.pi * i / 6
        c, s = math.cos(t), math.sin(t)
        pts.append((bx + (nx * c + ux * s) * w1 / 2, by + (ny * c + uy * s) * w1 / 2))
    for i in range(7):  # cap at a
        t = math.pi * i / 6
        c, s = math.cos(t), math.sin(t)
        pts.append((ax + (-nx * c - ux * s) * w0 / 2, ay + (-ny * c - uy * s) * w0 / 2))
    return pts


# --- shape blocks -------------------------------------------------------------

class Shape:
    """One shape TU, in absolute page points."""

    def __init__(self, points, kind=0, pen=0, brush=rgb(0, 128, 0), pen_width=1,
                 name="", light=0, light_per=2, light_x=0, light_y=0, angle=0,
                 landscape=None, clear=False, skin=False, quarters=False):
        # Whole pixels, or quarters of a pixel for small parts, whose
        # corners whole pixels would bend (quarters add and subtract
        # exactly, so the shape's reader gives back the same text).
        if quarters:
            self.points = [(round(x * 4) / 4, round(y * 4) / 4) for x, y in points]
        else:
            self.points = [(int(round(x)), int(round(y))) for x, y in points]
        self.kind = kind
        self.pen = pen
        self.brush = brush
        self.pen_width = pen_width
        self.name = name
        self.light = light
        self.light_per = light_per
        self.light_x = light_x
        self.light_y = light_y
        self.angle = angle
        self.landscape = landscape  # vertical fade of the fill, or None
        self.clear = clear
        self.skin = skin  # coloured by the figure's skin colour

    def block(self):
        xs = [x for x, _ in self.points]
        ys = [y for _, y in self.points]
        left, top = min(xs), min(ys)
        rel = [(x - left, y - top) for x, y in self.points]
        width = max(1, int(max(x for x, _ in rel)))
        height = max(1, int(max(y for _, y in rel)))
        out = ["U=1", "Left=%s" % num(left), "Top=%s" % num(top), "Width=%d" % width, "Height=%d" % height,
               "BrushClear=%d" % (1 if self.clear else 0), "border_width=1",
               "Shape=%d" % self.kind, "PenWidth=%s" % num(self.pen_width),
               "PenColor=%d" % self.pen, "BrushColor=%d" % self.brush]
        if self.name:
            out.append("UName=" + self.name)
        out += ["FontSize=50", "FontShadeW=3"]
        if self.skin:
            out.append("bl_skin=1")
        out.append("dot_xi=1")
        out.append("Po=" + "".join("%s,%s;" % (num(x), num(y)) for x, y in rel))
        if self.angle:
            out.append("angle=%s" % num(self.angle))
        if self.light:
            out.append("light=%d" % self.light)
        if self.light_per != 2:
            out.append("light_per=%d" % self.light_per)
        if self.light_x:
            out.append("light_x=%d" % self.light_x)
        if self.light_y:
            out.append("light_y=%d" % self.light_y)
        if self.landscape is not None:
            if self.landscape != 10:
                out.append("light_landscape=%d" % self.landscape)
            out.append("light_landscape_bl=1")
        out.append("UEnd")
        return out


def area(points, brush, pen=None, **kw):
    return Shape(points, 0, pen if pen is not None else darker(brush), brush, **kw)


def oval(cx, cy, rx, ry, brush, pen=None, **kw):
    return Shape([(cx - rx, cy - ry), (cx + rx, cy + ry)], 2,
                 pen if pen is not None else darker(brush), brush, **kw)


def line(points, colour, width=2, **kw):
    return Shape(points, 81, colour, colour, pen_width=width, **kw)


def darker(colour, f=0.7):
    r, g, b = colour & 255, (colour >> 8) & 255, (colour >> 16) & 255
    return rgb(int(r * f), int(g * f), int(b * f))


def lighter(colour, f=0.5):
    r, g, b = colour & 255, (colour >> 8) & 255, (colour >> 16) & 255
    return rgb(int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f))


def group(shapes, name=""):
    out = ["G"]
    for s in shapes:
        out += s.block()
    if name:
        out.append("GName=" + name)
    out += ["long_live=0", "cartoon=0", "GEnd"]
    return out


def material_block(name, groups, kind=None):
    out = ["____HL_Block=" + name]
    if kind:
        out.append("SC_Type=" + kind)
    for g in groups:
        out += group(g)
    out.append("____HL_BlockEnd")
    return out


# --- colours ------------------------------------------------------------------

BLACK = rgb(0, 0, 0)
WHITE = rgb(255, 255, 255)
SKIN = rgb(255, 222, 196)
SKIN_PEN = rgb(214, 160, 128)
SUN = rgb(255, 200, 40)
LEAF = rgb(76, 175, 80)
LEAF_DARK = rgb(46, 125, 50)
TRUNK = rgb(141, 94, 60)
SKY = rgb(135, 200, 245)
RED = rgb(230, 57, 53)
PINK = rgb(248, 160, 190)
ORANGE = rgb(255, 152, 0)
YELLOW = rgb(255, 235, 59)
BLUE = rgb(66, 133, 244)
PURPLE = rgb(156, 39, 176)
BROWN = rgb(121, 85, 72)
GREY = rgb(158, 158, 158)


def eye(cx, cy, r):
    return [oval(cx, cy, r, r * 1.15, BLACK, BLACK), oval(cx + r * 0.35, cy - r * 0.4, r * 0.38, r * 0.38, WHITE, WHITE)]


def smile(cx, cy, w, colour=rgb(200, 60, 60)):
    pts = arc_points(cx, cy - w * 0.2, w / 2, w * 0.45, 20, 160, 10)
    pts += arc_points(cx, cy - w * 0.2, w / 2 * 0.8, w * 0.25, 150, 30, 8)
    return area(pts, colour, darker(colour))



# --- parts of skeleton figures and hands -------------------------------------------

class Part:
    """One part TKU of a bone, in the figure's own coordinates."""

    def __init__(self, points, brush, pen=None, name="", skin=False, light=0, pen_width=1, kind=0):
        self.kind = kind
        self.points = [(round(x, 1), round(y, 1)) for x, y in points]
        self.brush = brush
        self.pen = darker(brush) if pen is None else pen
        self.name = name
        self.skin = skin
        self.light = light
        self.pen_width = pen_width

    def block(self):
        xs = [x for x, _ in self.points]
        ys = [y for _, y in self.points]
        out = ["U=1", "Left=0", "Top=0", "Width=%s" % num(max(xs) - min(xs)), "Height=%s" % num(max(ys) - min(ys)),
               "Po=" + "".join("%s,%s;" % (num(x), num(y)) for x, y in self.points),
               "PenWidth=%s" % num(self.pen_width), "PenColor=%d" % self.pen, "BrushColor=%d" % self.brush,
               "Shape=%d" % self.kind, "BrushClear=0"]
        if self.name:
            out.append("UName=" + self.name)
        if self.light:
            out.append("light=%d" % self.light)
        if self.skin:
            out.append("bl_skin=1")
        out.append("UEnd")
        return out


def skin_part(points, name=""):
    return Part(points, SKIN, SKIN_PEN, name, skin=True)


def parts_block(name, parts):
    out = ["____HL_Block=" + name]
    for p in parts:
        out += p.block()
    out.append("____HL_BlockEnd")
    return out


# --- skeleton figures ---------------------------------------------------------------

BONES = [(9, 0), (0, 19), (19, 20), (1, 2), (2, 3), (3, 4), (5, 6), (6, 7), (7, 8),
         (9, 10), (11, 12), (12, 13), (13, 14), (15, 16), (16, 17), (17, 18)]

# The motion skeleton: the joint layout of the closing poses (a figure
# facing the viewer), with the limb lengths taken from it.
REST = [(26, 48), (3, 48), (0, 90), (0, 124), (2, 136), (51, 48), (58, 90), (55, 124), (53, 141),
        (26, 93), (26, 111), (15, 112), (16, 166), (17, 225), (17, 242), (39, 112), (41, 165),
        (39, 225), (42, 245), (26, 21), (27, 0)]
ORDER = "pidx_sno=18,14,16,12,10,19,20,2,6,0,13,17,3,4,7,8,"


def skeleton_group(joints, parts, order, left, top, angle=0, orient_ends=(), joint_digits=1):
    """The G block of a skeleton figure (a Shape 2222 shape) whose joints and
    parts (by the end joint of their bone) are given in one frame; the bones
    are written in the paint order of their end joints, the joints rounded
    to the given decimals."""
    minx = min(x for x, _ in joints)
    miny = min(y for _, y in joints)
    rel = [(x - minx, y - miny) for x, y in joints]
    bone_text = ""
    for end in order:
        start = [a for a, b in BONES if b == end][0]
        bone = ["G"]
        for p in parts[end]:
            p.points = [(round(x - minx, 1), round(y - miny, 1)) for x, y in p.points]
            bone += p.block()
        bone += ["p_idx1=%d" % start, "p_idx2=%d" % end]
        if end in orient_ends:
            bone.append("orient=1")
        bone.append("GEnd")
        bone_text += lines_text(bone)
    width = max(1, int(max(x for x, _ in rel)))
    height = max(1, int(max(y for _, y in rel)))
    block = ["U=1", "Left=%s" % num(left + minx), "Top=%s" % num(top + miny), "Width=%d" % width,
             "Height=%d" % height, "BrushClear=0", "border_width=1", "Shape=2222", "PenWidth=1",
             "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3", "dot_xi=1"]
    if angle:
        block.append("Body_Ori=%d" % angle)
    block.append("Po=" + "".join("%s,%s;" % (num(round(x, joint_digits)), num(round(y, joint_digits)))
                                 for x, y in rel))
    block.append("light_x=17")
    block.append("KG=" + bone_text.replace("\r", "\x05").replace("\n", "\x06"))
    block.append("UEnd")
    return ["G"] + block + ["long_live=0", "cartoon=0", "GEnd"]
