// Small group services of the animation runtime: scaling a family member
// to a size, replacing the content in place, tags, keeping shapes on the
// page, point texts, the frame and text-box test and the binding target.
#include <algorithm>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

bool HasArea(const TRectD& r) { return r.right > r.left && r.bottom > r.top; }

}  // namespace

// A hidden group answers empty bounds, so G_Hide is cleared while measuring and scaling and put
// back at the end. The answer is what ScaleXY gives, or false when the group has no area to divide
// by.
bool TG::ResizeNamed(std::string_view name, double width, double height) {
  if (Deleted || !scene_names::MatchesFamily(*this, name)) return false;
  const bool hidden = G_Hide;
  G_Hide = false;
  bool answer = false;
  const TRectD b0 = GetBounds();
  if (HasArea(b0)) {
    answer = ScaleXY(width / (b0.right - b0.left), height / (b0.bottom - b0.top));
    UpdateBox();
    const TRectD b1 = GetBounds();
    // Scaling may shift the box, so the group is moved until its centre is back where it was.
    MoveBy((b0.left + b0.right) / 2 - (b1.left + b1.right) / 2,
           (b0.top + b0.bottom) / 2 - (b1.top + b1.bottom) / 2);
  }
  G_Hide = hidden;
  return answer;
}

// Does nothing when the old content has no area, as there is then no place to keep. LoadText
// clears the group and may read other values for name, value and selection, so those three are
// saved first and restored after it.
void TG::ReplaceKeepingPlace(std::string_view material) {
  const TRectD b0 = GetBounds();
  if (!HasArea(b0)) return;
  const AnsiString name = GName;
  const int value = G_Value;
  const int select = G_select;
  LoadText(material, 0, 0, false, true);
  GName = name;
  G_Value = value;
  G_select = select;
  UpdateBox();
  const TRectD b1 = GetBounds();
  if (!HasArea(b1)) return;
  // The larger ratio decides, enlarged by half. Old 100 x 40 and new 50 x 40 give ratios 2 and 1,
  // so k is 3 and the new content becomes 150 x 120.
  const double k = 1.5 * std::max((b0.right - b0.left) / (b1.right - b1.left),
                                  (b0.bottom - b0.top) / (b1.bottom - b1.top));
  Scale(k);
  const TRectD b2 = GetBounds();
  MoveBy((b0.left + b0.right) / 2 - (b2.left + b2.right) / 2,
         (b0.top + b0.bottom) / 2 - (b2.top + b2.bottom) / 2);
}

void TG::SetShapeTags(int value) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->tag = value;
}

int TG::ClampToPage(int width, int height) {
  if (Deleted || G_Hide) return 0;
  // A page of negative size counts as an empty one.
  width = std::max(width, 0);
  height = std::max(height, 0);
  int moved = 0;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->ClampToArea(width, height)) {
      u->Normalize();
      ++moved;
    }
  }
  if (moved > 0) UpdateBox();
  return moved;
}

// The texts go to the list, one per visible shape with points; out is merely emptied. Each text is
// the point count, "=", then the points in page coordinates.
void TG::AddPointTexts(TStringList& list, AnsiString& out) const {
  out.clear();
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    if (u->deleted || u->Hide || u->Po.empty()) continue;
    AnsiString text = IntToText(static_cast<int>(u->Po.size())) + "=";
    for (const TPointD& p : u->Po)
      text += RealToText(u->Left + p.x) + "," + RealToText(u->Top + p.y) + ";";
    list.Add(text);
  }
}

bool TG::HasFrameOrTextBox() const {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->Shape == TShapeKind::kSymbolBox || Unit(i)->Shape == TShapeKind::kCentredText)
      return true;
  return false;
}

}  // namespace hlxk
