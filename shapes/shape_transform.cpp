// Shape transforms: rotation about a point, the pin or the box centre, the
// turned copy of a picture shape's picture, and the two mirrors.
#include <memory>

#include "platform/canvas.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "shapes/shape_transform_support.h"

namespace hlxk {

namespace {

using namespace literals;
using transform_support::KeepSecondOutline;

// Left and right part names of a character's face.
void SwapLeftRightPartName(AnsiString& name) {
  static const std::pair<AnsiString, AnsiString> kPairs[] = {
      {"左眼"_gbk, "右眼"_gbk},
      {"左眼珠"_gbk, "右眼珠"_gbk},
      {"左眉"_gbk, "右眉"_gbk},
      {"左耳"_gbk, "右耳"_gbk},
  };
  for (const auto& [left, right] : kPairs) {
    if (name == left) {
      name = right;
      return;
    }
    if (name == right) {
      name = left;
      return;
    }
  }
}

// Turns relative points about (cx, cy) in page coordinates.
void RotateRelative(TmyPoD& points, double left, double top, int cx, int cy, double a) {
  for (TPointD& p : points) {
    const TPointD r = RotatePointDeg(cx, cy, left + p.x, top + p.y, a);
    p = {r.x - left, r.y - top};
  }
}

// The picture as a bitmap whose background is see-through: a picture
// without transparency takes black, the drawing code's key, so that the
// corners a turn uncovers are not painted.
void PictureToBitmap(const TPngImage& png, TBitmap& bmp) {
  png.AssignTo(bmp);
  if (!bmp.Transparent) {
    bmp.Transparent = true;
    bmp.SetTransparentColor(clBlack);
  }
}

}  // namespace

// --- Rotation -------------------------------------------------------------------

void TU::RotateAbout(QIODevice* picture_store, int cx, int cy, double a) {
  if (deleted || IsLightCurve()) return;
  KeepSecondOutline keep(*this);
  if (Shape == TShapeKind::kEllipse) {
    // The ellipse keeps its own turn; only its centre goes round.
    const double half_w = Width / 2.0;
    const double half_h = Height / 2.0;
    const TPointD c = RotatePointDeg(cx, cy, Left + half_w, Top + half_h, a);
    Left = c.x - half_w;
    Top = c.y - half_h;
    Normalize();
    return;
  }
  angle = a;
  if (Shape != TShapeKind::kText) {
    RotateRelative(Po, Left, Top, cx, cy, a);
    if (Shape == TShapeKind::kLimb) RotateRelative(b_po, Left, Top, cx, cy, a);
  }
  if (Shape == TShapeKind::kPicture && a != 0) {
    TPngImage png;
    if (LoadUnrotatedPicture(picture_store, png)) {
      TBitmap source;
      PictureToBitmap(png, source);
      const std::unique_ptr<TBitmap> turned = RotateBitmap(source, -a);
      if (turned) {
        TPngImage out;
        out.Assign(*turned);
        StoreRotatedPicture(picture_store, out);
      }
    }
  }
  Normalize();
}

void TU::RotateAroundPin(QIODevice* picture_store, double a) {
  if (deleted || Shape == TShapeKind::kEllipse) return;
  int cx, cy;
  if (nail_idx >= 0 && static_cast<size_t>(nail_idx) < Po.size()) {
    const TPointD& pin = Po[static_cast<size_t>(nail_idx)];
    cx = FloorToInt(pin.x) + LeftInt();
    cy = FloorToInt(pin.y) + TopInt();
  } else {
    cx = CentreInt().x;
    cy = CentreInt().y;
  }
  RotateAbout(picture_store, cx, cy, a);
}

void TU::RotateAround(QIODevice* picture_store, int cx, int cy, double a) {
  if (Shape == kSkeletonFigureKind) {
    RotateFigure(a, cx, cy);
    return;
  }
  RotateAbout(picture_store, cx, cy, a);
}

void TU::StoreRotatedPicture(QIODevice* picture_store, const TPngImage& picture) {
  picture_entry = -1;
  // A turn of less than a whole degree (or of whole turns) draws the
  // unturned picture under png_name itself; a copy under that name would
  // stand beside the original and could be found in its place.
  if (RotationDegrees() == 0) return;
  StoreEditedPicture(picture_store, picture);
}

// --- Mirrors ------------------------------------------------------------------------

void TU::Mirror(QIODevice* picture_store, double a, double w) {
  if (deleted || IsLightCurve()) return;
  SwapLeftRightPartName(KUName);
  if (Shape == TShapeKind::kEllipse) angle = -angle;
  // A figure's parts are mirrored from where they are drawn.
  if (Shape == kSkeletonFigureKind) AnchorBonesToJoints();
  // Every absolute x goes to 2a + w - x: the mirror about a + w/2.
  const double shift = Left - a;
  Left = a;
  KeepSecondOutline keep(*this);  // b_po below is relative to the new Left
  for (TPointD& p : Po) p.x = w - p.x - shift;
  if (arc_mode)
    for (size_t i = 0; i < Po_3.size() && i < Po.size(); ++i) Po_3[i].x = Po[i].x;
  if (Shape == TShapeKind::kLimb)
    for (TPointD& p : b_po) p.x = w - p.x - shift;
  if (Shape == TShapeKind::kPicture) {
    // Only a turned picture has a copy of its own to replace.
    TPngImage png;
    if (LoadPicture(picture_store, png)) {
      MirrorPng(png);
      if (RotationDegrees() != 0) StoreRotatedPicture(picture_store, png);
    }
  }
  if (Shape == kSkeletonFigureKind) MirrorFigureParts(w - shift);
  Normalize();
  if (Shape == kSkeletonFigureKind) AnchorBonesToJoints();
}

void TU::MirrorVertical(QIODevice* picture_store, double a, double h) {
  if (deleted || IsLightCurve()) return;
  if (Shape == TShapeKind::kEllipse && angle != 0) angle -= 90;
  if (Shape == kSkeletonFigureKind) AnchorBonesToJoints();
  const double shift = TopInt() - a;
  Top = a;
  KeepSecondOutline keep(*this);  // b_po below is relative to the new Top
  for (TPointD& p : Po) p.y = h - p.y - shift;
  if (arc_mode)
    for (size_t i = 0; i < Po_3.size() && i < Po.size(); ++i) Po_3[i].y = Po[i].y;
  if (Shape == TShapeKind::kLimb)
    for (TPointD& p : b_po) p.y = h - p.y - shift;
  if (Shape == TShapeKind::kPicture) {
    TPngImage png;
    if (LoadPicture(picture_store, png)) {
      FlipPng(png);
      if (RotationDegrees() != 0) StoreRotatedPicture(picture_store, png);
    }
  }
  // The parts flip with the joints, in the same frame.
  if (Shape == kSkeletonFigureKind) FlipFigurePartsVertically(h - shift);
  Normalize();
  if (Shape == kSkeletonFigureKind) AnchorBonesToJoints();
}

}  // namespace hlxk
