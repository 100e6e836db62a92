"""The person-parts library: hair, faces, brows, eyes, noses, mouths and
ears taken from the heads of the persons (material_persons.py), each one
group of page shapes whose UName is its face-part key.

A part is sized as on its figure and placed as on its head, the head's
centre at (400, 300), with a placing frame about that centre: parts of one
figure read onto a page one after another give its face, and a part laid
on another face of about that size fits it.  What the figure
hides behind its face (the hair at the back, the ears) is cut at the face's
outline, so that the part laid over a face leaves the face showing.

Besides the parts of the figures' own heads, a few are drawn by the same
functions with other settings (a big nose, round ears)."""

import math

from material_kit import Shape, darker, group, rect_points
from material_persons import (NOSE_SHADE, boy, cat, ears, face_outline, father, girl, grandfather,
                              grandmother, mother, nose, police, teacher)

CENTRE = (400, 300)
BEHIND_THE_FACE = ("hair_back", "ears")
STEP = 1.5  # degrees between the rays that cut a part at the face


def ray_hits(points, cx, cy, angle):
    """The distances from (cx, cy) at which the ray at angle crosses the
    polygon's edges."""
    dx, dy = math.cos(angle), math.sin(angle)
    hits = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        ex, ey = bx - ax, by - ay
        den = dx * ey - dy * ex
        if abs(den) < 1e-12:
            continue
        t = ((ax - cx) * ey - (ay - cy) * ex) / den  # along the ray
        u = ((ax - cx) * dy - (ay - cy) * dx) / den  # along the edge
        if t > 0 and -1e-9 <= u <= 1 + 1e-9:
            hits.append(t)
    return hits


def outside_face(points, face, cx, cy):
    """The outlines of what of the polygon lies outside the face (a polygon
    around (cx, cy)), traced ray by ray from the face's centre: the polygon
    itself when the face does not cover it; an outline with the face cut
    out as a hole, joined to it by a seam, when it surrounds the face."""
    centre_inside = len(ray_hits(points, cx, cy, 0.1234)) % 2 == 1  # an angle through no corner
    n = int(round(360 / STEP))
    rows = []  # per ray: (inner, outer) of the part outside the face, or None
    covered = False
    for i in range(n):
        a = math.radians(i * STEP)
        hits = ray_hits(points, cx, cy, a)
        if not hits:
            rows.append(None)
            continue
        inner = 0.0 if centre_inside else min(hits)
        outer = max(hits)
        edge = max(ray_hits(face, cx, cy, a))
        covered |= edge > inner
        low = max(inner, edge)
        rows.append((low, outer) if outer > low + 0.3 else None)
    if not covered:
        return [points]

    def at(i, r):
        a = math.radians(i * STEP)
        return (cx + r * math.cos(a), cy + r * math.sin(a))

    if all(rows):
        outer = [at(i, rows[i][1]) for i in range(n)]
        inner = [at(i, rows[i][0]) for i in range(n)]
        return [outer + [outer[0], inner[0]] + inner[::-1]]
    # The runs of rays that see the part, going round from a ray that does not.
    start = rows.index(None)
    runs, run = [], []
    for k in range(1, n + 1):
        i = (start + k) % n
        if rows[i] is None:
            if run:
                runs.append(run)
            run = []
        else:
            run.append(i)
    return [[at(i, rows[i][1]) for i in run] + [at(i, rows[i][0]) for i in reversed(run)]
            for run in runs if len(run) > 1]


def page_points(points, head):
    """Points of the head's figure units on the page: the figure's size,
    the head's centre on CENTRE, to a quarter of a pixel; repeats dropped."""
    s, f = head.fig.scale, head.face
    out = []
    for x, y in points:
        p = (round((CENTRE[0] + (x - f.cx) * s) * 4) / 4, round((CENTRE[1] + (y - f.cy) * s) * 4) / 4)
        if not out or out[-1] != p:
            out.append(p)
    if len(out) > 2 and out[-1] == out[0]:
        out.pop()
    return out


def part_shapes(head, parts, cut=False):
    f = head.face
    outline = face_outline(f)
    shapes = []
    for p in parts:
        for pts in (outside_face(p.points, outline, f.cx, f.cy) if cut else [p.points]):
            shapes.append(Shape(page_points(pts, head), p.kind, p.pen, p.brush, p.pen_width, name=p.name,
                                skin=p.skin, quarters=True))
    return shapes


def from_head(*kinds):
    """A part of the figure's own head: its parts of these kinds."""
    def draw(fig):
        head = fig.head
        shapes = []
        for kind in kinds:
            shapes += part_shapes(head, head.of(kind), kind in BEHIND_THE_FACE)
        return shapes
    return draw


def big_nose(fig):
    return part_shapes(fig.head, [nose(fig.head.face, darker(fig.skin, NOSE_SHADE), big=True)])


def round_ears(fig):
    return part_shapes(fig.head, ears(fig, fig.head.face, rx=7.5, ry=8.0), cut=True)


HAIR, FACE, BROWS, EYES, NOSE, MOUTH, EARS = (from_head("hair_back", "hair"), from_head("face", "cheeks"),
                                              from_head("brows"), from_head("eyes"), from_head("nose"),
                                              from_head("mouth"), from_head("ears"))

# (category, name, the figure whose head it comes from, what of it)
PERSON_PARTS = [
    ("头发", "刺猬头", boy, HAIR), ("头发", "双马尾", girl, HAIR), ("头发", "分头", father, HAIR),
    ("头发", "长卷发", mother, HAIR), ("头发", "白发", grandfather, HAIR), ("头发", "发髻", grandmother, HAIR),
    ("头发", "短发", teacher, HAIR), ("头发", "警帽", police, HAIR),
    ("人脸", "娃娃脸", boy, FACE), ("人脸", "长脸", father, FACE), ("人脸", "鹅蛋脸", mother, FACE),
    ("人脸", "圆脸", grandmother, FACE), ("人脸", "猫脸", cat, FACE),
    ("眉毛", "棕眉毛", boy, BROWS), ("眉毛", "黑眉毛", father, BROWS), ("眉毛", "弯眉毛", mother, BROWS),
    ("眉毛", "白眉毛", grandfather, BROWS), ("眉毛", "短眉毛", cat, BROWS),
    ("眼睛", "大眼睛", boy, EYES), ("眼睛", "亮眼睛", girl, EYES), ("眼睛", "黑眼睛", father, EYES),
    ("眼睛", "双眼皮", grandfather, EYES), ("眼睛", "猫眼睛", cat, EYES),
    ("鼻子", "小鼻子", boy, NOSE), ("鼻子", "圆鼻子", father, NOSE), ("鼻子", "大鼻子", father, big_nose),
    ("鼻子", "猫鼻子", cat, NOSE),
    ("嘴巴", "开心", boy, MOUTH), ("嘴巴", "咧嘴笑", girl, MOUTH), ("嘴巴", "微笑", father, MOUTH),
    ("嘴巴", "小嘴", grandmother, MOUTH), ("嘴巴", "猫嘴", cat, MOUTH),
    ("耳朵", "小耳朵", boy, EARS), ("耳朵", "大耳朵", father, EARS), ("耳朵", "圆耳朵", boy, round_ears),
    ("耳朵", "猫耳朵", cat, EARS),
]

OWN_DRAWING = "_自己画的素材_"


FRAME_KIND = 2020  # the placing frame: a material is put down with its frame's centre where it goes
FRAME_REACH = 100  # half the frame's side, more than any part reaches from the head's centre


def head_frame():
    """The placing frame of every part: a square about the head's centre, so
    that parts read one after another onto the paper's centre keep their
    places on one head."""
    x, y = CENTRE
    r = FRAME_REACH
    return Shape(rect_points(x - r, y - r, x + r, y + r), FRAME_KIND, 0, 0)


def person_part_blocks():
    """The blocks of the parts, each "<category>-<name>" with one group."""
    out = []
    for category, name, make, draw in PERSON_PARTS:
        out += ["____HL_Block=%s-%s" % (category, name)] + group(draw(make()) + [head_frame()]) + ["____HL_BlockEnd"]
    return out


def own_drawing_block():
    """The block of the child's own drawings: one empty group."""
    return ["____HL_Block=" + OWN_DRAWING] + group([]) + ["____HL_BlockEnd"]
