"""The persons of the common library: skeleton figures (a boy, a girl, a
father, a mother, a grandfather, a grandmother, a cat, a teacher, a doctor
and a police officer) drawn as a child's cartoon, with big heads, simple
clothes in friendly colours and faces whose parts carry the face-part
names, so that the built-in motion tracks and expressions move them.

Every figure has the joints of the motion skeleton (REST) times its scale,
so that a track's first frame fits it without changing its proportions;
the bones are written in the tracks' paint order.  Parts are drawn in the
skeleton's units (the figure about 58 wide and 245 high from the top of
the head joint to the feet) and scaled with the joints."""

import math

from material_kit import (BONES, REST, Part, arc_points, darker, ellipse_points, lighter, limb_points,
                          rgb, skeleton_group)

# The paint order of the tracks' pose lines ("pidx_sno"), by end joint.
PERSON_ORDER = [18, 14, 16, 12, 10, 19, 20, 2, 6, 0, 13, 17, 3, 4, 7, 8]

J = REST
HEAD_X = 26.5  # between the chin (joint 19) and the top of the head (joint 20)

SKIN_LIGHT = rgb(255, 224, 196)
SKIN_OLD = rgb(250, 214, 186)
BLUSH = rgb(255, 160, 160)
INK = rgb(60, 40, 40)
MOUTH = rgb(214, 72, 80)
WHITE = rgb(255, 255, 255)


def outline_of(colour):
    return darker(colour, 0.6)


def part(points, colour, name="", pen=None, skin=False, kind=0):
    return Part(points, colour, outline_of(colour) if pen is None else pen, name, skin=skin, kind=kind)


def along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def band(a, b, w0, w1, colour, t0=0.0, t1=1.0, name="", skin=False):
    """A rounded band over the stretch t0 .. t1 of the limb from a to b."""
    return part(limb_points(along(a, b, t0), along(a, b, t1), w0, w1), colour, name, skin=skin)


def ring(cx, cy, rx, ry, thick, colour, n=24):
    """An ellipse ring: the outer outline and, back the other way, the inner."""
    outer = ellipse_points(cx, cy, rx, ry, n)
    inner = ellipse_points(cx, cy, rx - thick, ry - thick, n)
    return part(outer + [outer[0]] + [inner[0]] + inner[::-1], colour, "Other", pen=colour)


def curve_band(points, w, colour, name="", pen=None):
    """A band of width w along a polyline, its ends pointed."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, len(points) - 1)]
        d = math.hypot(bx - ax, by - ay) or 1.0
        nx, ny = -(by - ay) / d, (bx - ax) / d
        k = math.sin(math.pi * i / (len(points) - 1)) * 0.8 + 0.2
        left.append((x + nx * w * k / 2, y + ny * w * k / 2))
        right.append((x - nx * w * k / 2, y - ny * w * k / 2))
    return part(left + right[::-1], colour, name, pen=pen)


class Figure:
    """The parts of one figure by the end joint of their bone."""

    def __init__(self, scale, skin):
        self.scale = scale
        self.skin = skin
        self.parts = {end: [] for _, end in BONES}

    def add(self, end, *parts):
        self.parts[end] += parts

    def skin_part(self, points, name=""):
        return part(points, self.skin, name, skin=True)

    def skin_band(self, a, b, w0, w1, t0=0.0, t1=1.0):
        return band(a, b, w0, w1, self.skin, t0, t1, skin=True)

    def add_head(self, head):
        """The head's parts on the head bone, the head kept for the
        person-parts library."""
        self.head = head
        self.add(20, *head.parts())

    def group(self, cx=400, cy=300):
        s = self.scale
        # The shape's reader keeps points relative to its place: with a
        # whole-pixel place and a scale in eighths the joints read back
        # unchanged.
        assert s * 8 == int(s * 8)
        joints = [(x * s, y * s) for x, y in J]
        for parts in self.parts.values():
            for p in parts:
                p.points = [(x * s, y * s) for x, y in p.points]
        # Centred on the paper: the joints span 58 by 245 units, the head
        # reaches about 30 above the top joint.
        return skeleton_group(joints, self.parts, PERSON_ORDER, round(cx - 29 * s), round(cy - 108 * s),
                              joint_digits=3)


# --- faces ------------------------------------------------------------------------

class Head:
    """The parts of a head by what they are, in drawing order.  The figure
    draws them all on its head bone; the person-parts library
    (material_person_parts.py) takes them by kind: "hair_back" and "ears"
    lie behind the face, "face", "cheeks", "eyes", "brows", "nose", "mouth"
    on it, "other" for whatever else, "hair" in front."""

    def __init__(self, fig, face):
        self.fig = fig
        self.face = face
        self.pieces = []

    def add(self, kind, *parts):
        self.pieces += [(kind, p) for p in parts]
        return self

    def parts(self):
        return [p for _, p in self.pieces]

    def of(self, *kinds):
        return [p for k, p in self.pieces if k in kinds]

class Face:
    """Where the features of a face go: the face's centre and radii, the
    eyes' size, the features' heights."""

    def __init__(self, cy, rx, ry, eye_w, eye_h, eye_gap=0.38, eye_y=0.1, mouth_y=0.56, mouth_w=0.4):
        self.cx, self.cy, self.rx, self.ry = HEAD_X, cy, rx, ry
        self.eye_w, self.eye_h = eye_w, eye_h
        self.eye_dx = rx * eye_gap
        self.eye_y = cy + ry * eye_y
        self.mouth_y = cy + ry * mouth_y
        self.mouth_w = rx * mouth_w


def face_outline(f, chin=1.0, cheek=1.0):
    """The face: an ellipse whose lower half is fuller at the cheeks and
    rounder or longer at the chin."""
    pts = []
    for i in range(36):
        a = 2 * math.pi * i / 36
        x, y = math.cos(a), math.sin(a)
        if y > 0:
            x *= 1 + (cheek - 1) * math.sin(a) * 1.4 * (1 - math.sin(a))
            y *= chin
        pts.append((f.cx + f.rx * x, f.cy + f.ry * y))
    return pts


def eyes(f, iris=INK, lids=False):
    out = []
    for side, name in ((-1, "L"), (1, "R")):
        ex, ey = f.cx + side * f.eye_dx, f.eye_y
        out.append(part(ellipse_points(ex, ey, f.eye_w, f.eye_h, 20), WHITE, "Eye_" + name, pen=INK))
        out.append(part(ellipse_points(ex + side * 0.4, ey + f.eye_h * 0.12, f.eye_w * 0.7, f.eye_h * 0.78, 18),
                        iris, "Eye_%s_B" % name, pen=darker(iris, 0.5)))
        r = f.eye_w * 0.3
        out.append(part(ellipse_points(ex + f.eye_w * 0.2, ey - f.eye_h * 0.28, r, r, 10), WHITE,
                        "Eye_%s_B" % name, pen=WHITE))
        if lids:
            # Old eyes: a lid line over the top of the eye.
            lid = arc_points(ex, ey - f.eye_h * 0.2, f.eye_w * 1.15, f.eye_h * 0.9, 200, 340, 8)
            out.append(curve_band(lid, 1.6, INK, "Eye_" + name, pen=INK))
    return out


def brows(f, colour, thick=2.2, lift=4.0, tilt=0.0, length=1.0):
    out = []
    for side, name in ((-1, "L"), (1, "R")):
        bx, by = f.cx + side * f.eye_dx, f.eye_y - f.eye_h - lift
        w = f.eye_w * 1.1 * length
        pts = [(bx + w * math.cos(math.radians(a)), by + 0.35 * w * math.sin(math.radians(a)) - side * tilt * (a - 270) / 60)
               for a in range(205, 336, 13)]
        out.append(curve_band(pts, thick, colour, "Brow_" + name))
    return out


NOSE_SHADE = 0.88  # a nose is the skin a little darker


def nose(f, colour, big=False):
    y = f.cy + f.ry * 0.33
    if big:
        pts = arc_points(f.cx, y, 3.4, 3.0, -200, 20, 10)
        return part(pts, colour, "Nose", pen=darker(colour, 0.75))
    return part(ellipse_points(f.cx, y, 2.6, 2.0, 12), colour, "Nose", pen=darker(colour, 0.8))


def mouth(f, depth=0.3):
    """An open smile: the upper lip straight, the lower one round, with
    enough points along it for the mouth shapes of the expressions."""
    w = f.mouth_w
    y = f.mouth_y - w * depth * 0.4
    top = [(f.cx - w / 2 + w * i / 10, y) for i in range(11)]
    bottom = [(f.cx + (w / 2) * math.cos(math.radians(a)), y + w * depth * math.sin(math.radians(a)))
              for a in range(10, 171, 16)]
    return part(top + bottom, MOUTH, "Mouth", pen=darker(MOUTH, 0.65))


def cheeks(f, colour=BLUSH):
    return [part(ellipse_points(f.cx + side * f.rx * 0.62, f.cy + f.ry * 0.4, f.rx * 0.15, f.ry * 0.09, 14),
                 colour, "Other", pen=colour) for side in (-1, 1)]


def ears(fig, f, y=None, rx=5.5, ry=8.0):
    y = f.eye_y + 2 if y is None else y
    out = []
    for side, name in ((-1, "Ear_L"), (1, "Ear_R")):
        x = f.cx + side * (f.rx - 1.5)
        out.append(fig.skin_part(ellipse_points(x, y, rx, ry, 16), name))
    return out


def standard_face(fig, f, hair_back, hair_front, iris=INK, brow_colour=None, lids=False, extra=(),
                  mouth_depth=0.3, chin=1.0, cheek=1.0, blush=True, ear_y=None):
    """The head in its drawing order: the hair behind, the ears, the face
    and its features, what the caller adds, the hair in front."""
    head = Head(fig, f)
    head.add("hair_back", *hair_back).add("ears", *ears(fig, f, ear_y))
    head.add("face", fig.skin_part(face_outline(f, chin, cheek), "Face"))
    if blush:
        head.add("cheeks", *cheeks(f))
    head.add("eyes", *eyes(f, iris, lids))
    head.add("brows", *brows(f, brow_colour if brow_colour is not None else INK))
    head.add("nose", nose(f, darker(fig.skin, NOSE_SHADE))).add("mouth", mouth(f, mouth_depth))
    return head.add("other", *extra).add("hair", *hair_front)


def hair_cap(f, colour, grow=2.5, down=0.15, name="Hair"):
    """Hair that covers the top of the head behind the face: the upper half
    of a slightly larger ellipse."""
    pts = arc_points(f.cx, f.cy, f.rx + grow, f.ry + grow, 180 - down * 90, 360 + down * 90, 20)
    return part(pts, colour, name)


def fringe(f, colour, points, name="Hair"):
    """Hair over the forehead: the top of the head from the left temple to
    the right one, then back along the given edge (right to left)."""
    top = arc_points(f.cx, f.cy, f.rx + 1.5, f.ry + 1.5, 190, 350, 16)
    return part(top + points, colour, name)


# --- clothes ---------------------------------------------------------------------------

def tshirt(colour, neck=rgb(255, 255, 255), bottom=100, neck_depth=5):
    body = [(16.5, 45)] + arc_points(26, 45, 9.5, neck_depth, 180, 0, 8)[1:-1] + \
           [(35.5, 45), (43, 45.2), (48.5, 47.5), (51, 52), (47, 60), (46.5, 80), (47.5, bottom),
            (4.5, bottom), (5.5, 80), (5, 60), (1, 52), (3.5, 47.5), (9, 45.2)]
    trim = arc_points(26, 45, 9.5, neck_depth, 180, 0, 10) + arc_points(26, 45.5, 7.5, neck_depth - 2, 0, 180, 10)
    return [part(body, colour), part(trim, neck, pen=outline_of(colour))]


def shirt_with_collar(colour, collar=WHITE, bottom=104, buttons=None):
    body = [(17, 44), (26, 56), (35, 44), (43, 45), (48.5, 47.5), (51.5, 53), (47.5, 62), (47, 82),
            (48, bottom), (4, bottom), (5, 82), (4.5, 62), (0.5, 53), (3.5, 47.5), (9, 45)]
    parts = [part(body, colour)]
    parts.append(part([(17, 43), (26, 55), (20, 57), (14.5, 46)], collar, pen=outline_of(colour)))
    parts.append(part([(35, 43), (26, 55), (32, 57), (37.5, 46)], collar, pen=outline_of(colour)))
    for k in range(3 if buttons else 0):
        parts.append(part(ellipse_points(26, 64 + k * 12, 1.6, 1.6, 8), buttons, pen=darker(buttons)))
    return parts


def tie(colour):
    return part([(24, 55), (28, 55), (29, 58), (27.5, 60), (30, 80), (26, 85), (22, 80), (24.5, 60), (23, 58)],
                colour)


def pants_top(colour, top=95, bottom=120, belt=None):
    parts = [part([(5.5, top), (46.5, top), (48.5, bottom), (26, bottom + 3), (3.5, bottom)], colour)]
    if belt is not None:
        parts.append(part([(5.5, top), (46.5, top), (46.8, top + 4), (5.2, top + 4)], belt))
    return parts


def skirt(colour, top=94, bottom=152, flare=12, frill=None):
    pts = [(6, top), (46, top), (52 + flare * 0.4, (top + bottom) / 2), (52 + flare, bottom)]
    pts += [(26 + (26 + flare) * math.cos(math.radians(a)), bottom + 3 * math.sin(math.radians(a * 6)))
            for a in range(10, 171, 20)]
    pts += [(0 - flare, bottom), (0 - flare * 0.4, (top + bottom) / 2)]
    parts = [part(pts, colour)]
    if frill is not None:
        parts.append(part([(0 - flare * 0.9, bottom - 5), (52 + flare * 0.9, bottom - 5), (52 + flare, bottom),
                           (0 - flare, bottom)], frill, pen=outline_of(colour)))
    return parts


def shoe(ankle, side, colour, big=False):
    ax, ay = ankle
    w, h = (11, 7.5) if big else (9.5, 7)
    pts = ellipse_points(ax + side * 2.5, ay + 12, w, h, 20)
    sole = arc_points(ax + side * 2.5, ay + 12, w, h, 10, 170, 10)
    shine = ellipse_points(ax + side * 2.5 - side * 3, ay + 9, 2.5, 1.5, 8)
    return [part(pts, colour), part(sole + [(ax + side * 2.5 - w * 0.95, ay + 13), (ax + side * 2.5 + w * 0.95, ay + 13)],
                                    darker(colour, 0.7)),
            part(shine, lighter(colour, 0.55), pen=lighter(colour, 0.55))]


def hand(fig, wrist, end, side, colour=None):
    colour = fig.skin if colour is None else colour
    cx, cy = along(wrist, end, 0.55)
    palm = part(ellipse_points(cx, cy, 6.2, 7.2, 16), colour, "手", skin=colour == fig.skin)
    thumb = part(ellipse_points(cx - side * 5, cy - 2.5, 2.6, 3.6, 10, turn=side * 25), colour, skin=colour == fig.skin)
    return [thumb, palm]


def sleeves(fig, colour, long_sleeves, arm_w=9.5):
    """Upper arms, forearms and hands, with short or long sleeves."""
    for sh, el, wr, hd, side in ((1, 2, 3, 4, -1), (5, 6, 7, 8, 1)):
        if long_sleeves:
            fig.add(el, band(J[sh], J[el], 14, 12.5, colour))
            fig.add(wr, band(J[el], J[wr], 12.5, 11, colour),
                    band(J[el], J[wr], 11.6, 11.6, darker(colour, 0.85), 0.82, 1.0))
        else:
            fig.add(el, fig.skin_band(J[sh], J[el], arm_w + 0.5, arm_w), band(J[sh], J[el], 15, 14, colour, 0, 0.5))
            fig.add(wr, fig.skin_band(J[el], J[wr], arm_w, arm_w - 1))
        fig.add(hd, *hand(fig, J[wr], J[hd], side))


def legs(fig, trousers, shoes, kind="long", socks=WHITE, leg_w=10.5, big_shoes=False):
    """Thighs, shins and shoes: long trousers, shorts (the trousers' colour
    over the thigh), or bare legs under a skirt."""
    for hip, knee, ankle, foot, side in ((11, 12, 13, 14, -1), (15, 16, 17, 18, 1)):
        if kind == "long":
            fig.add(knee, band(J[hip], J[knee], 18, 15.5, trousers))
            fig.add(ankle, band(J[knee], J[ankle], 15.5, 14, trousers))
        else:
            fig.add(knee, fig.skin_band(J[hip], J[knee], leg_w + 1, leg_w))
            if kind == "shorts":
                fig.add(knee, band(J[hip], J[knee], 19, 18, trousers, 0, 0.55))
            fig.add(ankle, fig.skin_band(J[knee], J[ankle], leg_w, leg_w - 1.5))
            if socks is not None:
                fig.add(ankle, band(J[knee], J[ankle], leg_w - 0.5, leg_w - 0.5, socks, 0.78, 1.0))
        fig.add(foot, *shoe(J[ankle], side, shoes, big_shoes))


def neck(fig):
    fig.add(19, fig.skin_band(J[0], J[19], 12, 12, 0.0, 0.75))


# --- the persons -------------------------------------------------------------------------

def boy():
    """小明: a schoolboy in a yellow T-shirt and blue shorts."""
    fig = Figure(1.25, SKIN_LIGHT)
    f = Face(cy=7, rx=37, ry=34, eye_w=6.8, eye_h=8.3)
    hair = rgb(70, 45, 35)
    spikes = [(HEAD_X + dx, f.cy + dy) for dx, dy in
              ((37, -5), (28, -18), (21, -12), (13, -21), (4, -13), (-5, -23), (-12, -13), (-20, -19), (-27, -10),
               (-37, -5))]
    fig.add_head(standard_face(fig, f, [hair_cap(f, hair)], [fringe(f, hair, spikes)], brow_colour=hair))
    neck(fig)
    fig.add(0, *tshirt(rgb(255, 202, 40), rgb(255, 112, 67)))
    fig.add(0, part(ellipse_points(26, 74, 6.5, 6.5, 5, start=-math.pi / 2), rgb(255, 112, 67)))  # a star-ish badge
    sleeves(fig, rgb(255, 202, 40), False, 10.5)
    fig.add(10, *pants_top(rgb(66, 133, 244), bottom=121))
    legs(fig, rgb(66, 133, 244), rgb(229, 57, 53), "shorts", leg_w=12, big_shoes=True)
    return fig


def girl():
    """小红: a girl with two pigtails in a red dress."""
    fig = Figure(1.25, SKIN_LIGHT)
    f = Face(cy=7, rx=36, ry=33.5, eye_w=7.0, eye_h=8.6)
    hair = rgb(45, 30, 30)
    ribbon = rgb(255, 82, 120)
    back = [part(ellipse_points(HEAD_X - 41, 17, 10, 16, 18, turn=15), hair, "Hair"),
            part(ellipse_points(HEAD_X + 41, 17, 10, 16, 18, turn=-15), hair, "Hair"),
            hair_cap(f, hair, 3.0, 0.35)]
    bows = []
    for side in (-1, 1):
        bx, by = HEAD_X + side * 33, -10
        bows += [part([(bx, by), (bx - 9, by - 6), (bx - 9, by + 6)], ribbon),
                 part([(bx, by), (bx + 9, by - 6), (bx + 9, by + 6)], ribbon),
                 part(ellipse_points(bx, by, 2.8, 2.8, 10), darker(ribbon, 0.85))]
    bangs = []
    for i in range(7):
        x0 = HEAD_X + 34 - i * 68 / 6.0
        bangs += [(x0, f.cy - 11 + (3 if i in (0, 6) else 0)), (x0 - 68 / 12.0, f.cy - 15)]
    bangs = bangs[:-1]
    front = [fringe(f, hair, bangs)] + [p for p in bows]
    for p in front[1:]:
        p.name = "Hair"
    fig.add_head(standard_face(fig, f, back, front, brow_colour=hair, mouth_depth=0.34))
    neck(fig)
    dress = rgb(239, 83, 80)
    fig.add(0, *tshirt(dress, WHITE, bottom=100, neck_depth=6))
    fig.add(0, part([(26, 52), (30, 49), (31, 54), (26, 53), (21, 54), (22, 49)], WHITE))  # bow on the collar
    sleeves(fig, dress, False, 10)
    fig.add(10, *skirt(dress, frill=WHITE))
    legs(fig, dress, rgb(216, 27, 96), "bare", socks=WHITE, leg_w=11.5, big_shoes=True)
    return fig


def father():
    """爸爸: short hair with a side parting, a blue shirt with a tie."""
    fig = Figure(1.625, rgb(252, 214, 182))
    f = Face(cy=7, rx=27, ry=29, eye_w=4.4, eye_h=5.2, eye_gap=0.4, eye_y=0.08, mouth_y=0.58, mouth_w=0.42)
    hair = rgb(40, 30, 28)
    edge = [(HEAD_X + 27, 3), (HEAD_X + 24, -12), (HEAD_X + 8, -16), (HEAD_X - 6, -13), (HEAD_X - 18, -8),
            (HEAD_X - 26, 0), (HEAD_X - 27.5, 6)]
    fig.add_head(standard_face(fig, f, [hair_cap(f, hair, 2.0, 0.1)], [fringe(f, hair, edge)],
                               brow_colour=hair, mouth_depth=0.24, chin=1.05, cheek=1.0, blush=False))
    neck(fig)
    shirt = rgb(100, 181, 246)
    fig.add(0, *shirt_with_collar(shirt, WHITE, 104), tie(rgb(229, 57, 53)))
    sleeves(fig, shirt, True)
    fig.add(10, *pants_top(rgb(69, 90, 100), 97, 122, belt=rgb(62, 39, 35)))
    legs(fig, rgb(69, 90, 100), rgb(78, 52, 46), "long", big_shoes=True)
    return fig


def mother():
    """妈妈: long wavy hair and a green blouse over a purple skirt."""
    fig = Figure(1.5, SKIN_LIGHT)
    f = Face(cy=6, rx=27, ry=28.5, eye_w=4.8, eye_h=5.8, eye_gap=0.4, eye_y=0.1, mouth_y=0.58, mouth_w=0.38)
    hair = rgb(121, 72, 48)
    long_back = arc_points(HEAD_X, 6, 31, 33, 180, 360, 16)
    long_back += [(HEAD_X + 32 + 2 * math.sin(k), 10 + k * 7) for k in range(8)]
    long_back += [(HEAD_X + 20, 60), (HEAD_X, 56), (HEAD_X - 20, 60)]
    long_back += [(HEAD_X - 32 - 2 * math.sin(k), 10 + k * 7) for k in range(7, -1, -1)]
    sweep = [(HEAD_X + 28, 8), (HEAD_X + 25, -6), (HEAD_X + 14, -12), (HEAD_X - 2, -11), (HEAD_X - 14, -4),
             (HEAD_X - 24, 6), (HEAD_X - 28.5, 14)]
    earrings = [part(ellipse_points(HEAD_X + side * 27, 20, 1.8, 1.8, 8), rgb(255, 213, 79), "Other")
                for side in (-1, 1)]
    fig.add_head(standard_face(fig, f, [part(long_back, hair, "Hair")], [fringe(f, hair, sweep)],
                               brow_colour=darker(hair, 0.7), mouth_depth=0.3, extra=earrings))
    neck(fig)
    blouse = rgb(102, 187, 106)
    fig.add(0, *tshirt(blouse, rgb(232, 245, 233), bottom=100, neck_depth=7))
    sleeves(fig, blouse, True)
    fig.add(10, *skirt(rgb(171, 71, 188), top=94, bottom=170, flare=8))
    legs(fig, rgb(171, 71, 188), rgb(136, 14, 79), "bare", socks=None, leg_w=10)
    return fig


def grandfather():
    """爷爷: grey hair at the sides, a moustache, glasses and a cardigan."""
    fig = Figure(1.5, SKIN_OLD)
    f = Face(cy=7, rx=27.5, ry=28.5, eye_w=4.2, eye_h=4.6, eye_gap=0.4, eye_y=0.1, mouth_y=0.7, mouth_w=0.36)
    grey = rgb(224, 224, 224)
    sides = []
    for side in (-1, 1):
        x = HEAD_X + side * 26
        sides.append(part([(x - side * 2, -6), (x + side * 5, 0), (x + side * 5, 16), (x + side * 1, 22),
                           (x - side * 3, 10)], grey, "Hair"))
    moustache = []
    for side in (-1, 1):
        moustache.append(part([(HEAD_X, f.cy + 12.5), (HEAD_X + side * 5, f.cy + 11), (HEAD_X + side * 10, f.cy + 13),
                               (HEAD_X + side * 12, f.cy + 16.5), (HEAD_X + side * 6.5, f.cy + 15.5), (HEAD_X, f.cy + 16)],
                              grey, "Other", pen=rgb(170, 170, 170)))
    glasses = [ring(HEAD_X + side * f.eye_dx, f.eye_y, 8, 7, 1.6, rgb(93, 64, 55)) for side in (-1, 1)]
    glasses.append(part([(HEAD_X - f.eye_dx + 7.5, f.eye_y - 1.5), (HEAD_X + f.eye_dx - 7.5, f.eye_y - 1.5),
                         (HEAD_X + f.eye_dx - 7.5, f.eye_y), (HEAD_X - f.eye_dx + 7.5, f.eye_y)],
                        rgb(93, 64, 55), "Other"))
    wrinkles = [curve_band(arc_points(HEAD_X, f.cy - 14, 9, 3, 200, 340, 6), 1.2, darker(SKIN_OLD, 0.8), "Other")]
    fig.add_head(standard_face(fig, f, [], sides + [part(ellipse_points(HEAD_X, -22, 6, 3, 10), grey, "Hair")],
                               brow_colour=grey, lids=True, extra=wrinkles + moustache + glasses,
                               mouth_depth=0.22, chin=1.02, blush=True))
    neck(fig)
    cardigan = rgb(141, 110, 99)
    fig.add(0, *shirt_with_collar(cardigan, rgb(255, 248, 225), 106, buttons=rgb(255, 213, 79)))
    sleeves(fig, cardigan, True)
    fig.add(10, *pants_top(rgb(120, 144, 156), 98, 122))
    legs(fig, rgb(120, 144, 156), rgb(62, 39, 35), "long", big_shoes=True)
    return fig


def grandmother():
    """奶奶: grey hair in a bun, glasses and a red jacket."""
    fig = Figure(1.5, SKIN_OLD)
    f = Face(cy=6, rx=28, ry=28, eye_w=4.2, eye_h=4.6, eye_gap=0.4, eye_y=0.1, mouth_y=0.6, mouth_w=0.36)
    grey = rgb(236, 236, 240)
    bun = part(ellipse_points(HEAD_X, -27, 12, 9, 18), grey, "Hair", pen=rgb(176, 176, 186))
    cap = hair_cap(f, grey, 3.0, 0.3)
    cap.pen = rgb(176, 176, 186)
    wave = [(HEAD_X + 28.5, 8), (HEAD_X + 22, -6), (HEAD_X + 12, -11), (HEAD_X + 2, -7), (HEAD_X - 8, -11),
            (HEAD_X - 20, -7), (HEAD_X - 28.5, 8)]
    front = fringe(f, grey, wave)
    front.pen = rgb(176, 176, 186)
    glasses = [ring(HEAD_X + side * f.eye_dx, f.eye_y, 8, 7.5, 1.4, rgb(198, 40, 40)) for side in (-1, 1)]
    glasses.append(part([(HEAD_X - f.eye_dx + 7.5, f.eye_y - 1.5), (HEAD_X + f.eye_dx - 7.5, f.eye_y - 1.5),
                         (HEAD_X + f.eye_dx - 7.5, f.eye_y - 0.2), (HEAD_X - f.eye_dx + 7.5, f.eye_y - 0.2)],
                        rgb(198, 40, 40), "Other"))
    fig.add_head(standard_face(fig, f, [bun, cap], [front], brow_colour=rgb(160, 160, 170), lids=True,
                               extra=glasses, mouth_depth=0.26))
    neck(fig)
    jacket = rgb(229, 57, 53)
    fig.add(0, *shirt_with_collar(jacket, rgb(255, 236, 179), 104, buttons=rgb(255, 236, 179)))
    sleeves(fig, jacket, True)
    fig.add(10, *skirt(rgb(93, 64, 55), top=96, bottom=178, flare=6))
    legs(fig, rgb(93, 64, 55), rgb(62, 39, 35), "bare", socks=rgb(161, 136, 127), leg_w=9.5)
    return fig


def teacher():
    """老师: a teacher with a short bob and pearl earrings, a blue jacket and a skirt."""
    fig = Figure(1.5, SKIN_LIGHT)
    f = Face(cy=6, rx=27, ry=28.5, eye_w=4.6, eye_h=5.6, eye_gap=0.4, eye_y=0.1, mouth_y=0.58, mouth_w=0.38)
    hair = rgb(62, 39, 35)
    bob = arc_points(HEAD_X, 6, 31, 33, 180, 360, 16) + [(HEAD_X + 31, 26), (HEAD_X + 22, 30), (HEAD_X - 22, 30), (HEAD_X - 31, 26)]
    fringe_edge = [(HEAD_X + 28, 6), (HEAD_X + 24, -8), (HEAD_X + 10, -13), (HEAD_X - 6, -12), (HEAD_X - 20, -6),
                   (HEAD_X - 28, 6)]
    earrings = [part(ellipse_points(HEAD_X + side * 27, 20, 1.8, 1.8, 8), rgb(255, 255, 255), "Other")
                for side in (-1, 1)]
    fig.add_head(standard_face(fig, f, [part(bob, hair, "Hair")], [fringe(f, hair, fringe_edge)],
                               brow_colour=hair, mouth_depth=0.3, extra=earrings))
    neck(fig)
    jacket = rgb(57, 73, 171)
    fig.add(0, *shirt_with_collar(jacket, WHITE, 104, buttons=rgb(255, 213, 79)))
    sleeves(fig, jacket, True)
    fig.add(10, *skirt(rgb(38, 50, 56), top=96, bottom=166, flare=5))
    legs(fig, rgb(38, 50, 56), rgb(62, 39, 35), "bare", socks=None, leg_w=10)
    return fig


def doctor():
    """医生: a doctor in a white coat with a red cross on the pocket."""
    fig = Figure(1.625, rgb(252, 214, 182))
    f = Face(cy=7, rx=27, ry=29, eye_w=4.4, eye_h=5.2, eye_gap=0.4, eye_y=0.08, mouth_y=0.58, mouth_w=0.42)
    hair = rgb(93, 64, 55)
    edge = [(HEAD_X + 27, 4), (HEAD_X + 20, -12), (HEAD_X + 4, -15), (HEAD_X - 12, -12), (HEAD_X - 24, -4),
            (HEAD_X - 27.5, 6)]
    fig.add_head(standard_face(fig, f, [hair_cap(f, hair, 2.0, 0.1)], [fringe(f, hair, edge)],
                               brow_colour=hair, mouth_depth=0.26, chin=1.05, blush=False))
    neck(fig)
    coat = rgb(250, 250, 250)
    fig.add(0, *shirt_with_collar(coat, rgb(144, 202, 249), 112, buttons=rgb(176, 190, 197)),
            part([(33, 74), (37, 74), (37, 70), (39, 70), (39, 74), (43, 74), (43, 76), (39, 76), (39, 80), (37, 80),
                  (37, 76), (33, 76)], rgb(229, 57, 53)))
    sleeves(fig, coat, True)
    fig.add(10, *pants_top(rgb(96, 125, 139), 97, 122))
    legs(fig, rgb(96, 125, 139), rgb(55, 71, 79), "long", big_shoes=True)
    return fig


def police():
    """警察: a police officer in a blue uniform and a peaked cap."""
    fig = Figure(1.625, rgb(252, 214, 182))
    f = Face(cy=7, rx=27, ry=29, eye_w=4.4, eye_h=5.2, eye_gap=0.4, eye_y=0.08, mouth_y=0.58, mouth_w=0.42)
    navy = rgb(26, 35, 126)
    crown = arc_points(HEAD_X, -2, 30, 20, 180, 360, 14)
    cap = [part(crown, navy, "Hair"), part([(HEAD_X - 30, -2), (HEAD_X + 30, -2), (HEAD_X + 31, 3), (HEAD_X - 31, 3)], darker(navy, 0.8), "Hair"),
           part([(HEAD_X - 22, 3), (HEAD_X + 22, 3), (HEAD_X + 25, 6), (HEAD_X - 25, 6)], rgb(33, 33, 33), "Hair"),
           part(ellipse_points(HEAD_X, -10, 4, 4, 10), rgb(255, 213, 79), "Other")]
    fig.add_head(standard_face(fig, f, [], cap, brow_colour=rgb(40, 30, 28), mouth_depth=0.24, chin=1.05, blush=False))
    neck(fig)
    uniform = rgb(48, 63, 159)
    fig.add(0, *shirt_with_collar(uniform, rgb(197, 202, 233), 104, buttons=rgb(255, 213, 79)), tie(navy))
    sleeves(fig, uniform, True)
    fig.add(10, *pants_top(navy, 97, 122, belt=rgb(33, 33, 33)))
    legs(fig, navy, rgb(33, 33, 33), "long", big_shoes=True)
    return fig


def cat():
    """小猫咪: an orange cat standing like a child, in blue dungarees."""
    fur = rgb(255, 167, 38)
    cream = rgb(255, 243, 224)
    fig = Figure(1.25, fur)
    f = Face(cy=6, rx=34, ry=28, eye_w=6.5, eye_h=8.5, eye_gap=0.4, eye_y=0.0, mouth_y=0.56, mouth_w=0.26)
    pink = rgb(244, 143, 177)
    ears_ = []
    for side, name in ((-1, "Ear_L"), (1, "Ear_R")):
        x = HEAD_X + side * 22
        ears_.append(part([(x - side * 13, -6), (x + side * 8, -33), (x + side * 12, 2)], fur, name))
        ears_.append(part([(x - side * 6, -8), (x + side * 7, -26), (x + side * 8, -2)], pink, name))
    stripes = [part([(HEAD_X - 4, -21.5), (HEAD_X, -11), (HEAD_X + 4, -21.5)], darker(fur, 0.8), "Hair"),
               part([(HEAD_X - 14, -19), (HEAD_X - 8, -10), (HEAD_X - 7, -20.5)], darker(fur, 0.8), "Hair"),
               part([(HEAD_X + 14, -19), (HEAD_X + 8, -10), (HEAD_X + 7, -20.5)], darker(fur, 0.8), "Hair")]
    muzzle = [part(ellipse_points(HEAD_X + side * 7, f.cy + 15, 9, 7, 16), cream, "Other", pen=darker(cream, 0.85))
              for side in (-1, 1)]
    whiskers = []
    for side in (-1, 1):
        for dy, lean in ((-2, -3), (2, 1.5)):
            x0 = HEAD_X + side * 15
            whiskers.append(part([(x0, f.cy + 14 + dy), (x0 + side * 20, f.cy + 12 + dy + lean)],
                                 rgb(93, 64, 55), "Other", pen=rgb(93, 64, 55), kind=81))
    cat_nose = part([(HEAD_X - 4, f.cy + 9.5), (HEAD_X + 4, f.cy + 9.5), (HEAD_X, f.cy + 13.5)], rgb(236, 64, 122), "Nose")
    head = Head(fig, f).add("ears", *ears_).add("face", fig.skin_part(face_outline(f, 1.0, 1.05), "Face"))
    head.add("hair", *stripes)
    head.add("cheeks", *[part(ellipse_points(HEAD_X + side * f.rx * 0.66, f.cy + f.ry * 0.38, 5, 3.2, 12), BLUSH,
                              "Other", pen=BLUSH) for side in (-1, 1)])
    head.add("other", *muzzle).add("eyes", *eyes(f, rgb(46, 125, 50)))
    head.add("brows", *brows(f, darker(fur, 0.55), 1.8, 3.0, 0, 0.8))
    head.add("nose", cat_nose).add("mouth", mouth(f, 0.45)).add("other", *whiskers)
    fig.add_head(head)
    neck(fig)
    fig.add(0, *tshirt(fur, fur, bottom=100, neck_depth=4))
    overalls = rgb(66, 165, 245)
    fig.add(0, part([(12, 76), (40, 76), (41, 101), (11, 101)], overalls),
            part([(13, 77), (16, 47), (20, 47), (17.5, 77)], overalls),
            part([(39, 77), (36, 47), (32, 47), (34.5, 77)], overalls),
            part(ellipse_points(15.5, 78, 1.8, 1.8, 8), rgb(255, 235, 59)),
            part(ellipse_points(36.5, 78, 1.8, 1.8, 8), rgb(255, 235, 59)))
    # Bare furry arms with cream paws.
    for sh, el, wr, hd, side in ((1, 2, 3, 4, -1), (5, 6, 7, 8, 1)):
        fig.add(el, fig.skin_band(J[sh], J[el], 10.5, 10))
        fig.add(wr, fig.skin_band(J[el], J[wr], 10, 9))
        fig.add(hd, *hand(fig, J[wr], J[hd], side, cream))
    tail = [(44, 112), (56, 110), (66, 100), (72, 86), (76, 70), (74, 58)]
    fig.add(10, curve_band(tail, 11, fur, pen=darker(fur, 0.6)), curve_band(tail[-3:], 9, cream))
    fig.add(10, *pants_top(overalls, 96, 121))
    legs(fig, overalls, fur, "shorts", socks=None, leg_w=11)
    for foot in (14, 18):
        ankle = J[13] if foot == 14 else J[17]
        side = -1 if foot == 14 else 1
        fig.parts[foot] = [part(ellipse_points(ankle[0] + side * 2.5, ankle[1] + 11, 10.5, 7.5, 20), cream),
                           part(ellipse_points(ankle[0] + side * 2.5, ankle[1] + 13, 4, 3, 10), pink, pen=pink)]
    return fig


PERSONS = [("小明", boy), ("小红", girl), ("爸爸", father), ("妈妈", mother), ("爷爷", grandfather),
           ("奶奶", grandmother), ("小猫咪", cat), ("老师", teacher), ("医生", doctor), ("警察", police)]

PERSON_TYPE = "人物类"


def person_groups(make):
    return [make().group()]
