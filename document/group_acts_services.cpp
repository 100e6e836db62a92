// Small group services of the animation runtime: scaling a family member
// to a size, replacing the content in place, tags, keeping shapes on the
// page, point texts, the frame and text-box test and the binding target.
#include "document/group.h"
#include "document/scene_services.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

bool TG::ResizeNamed(std::string_view name, double width, double height) {
  return scene_steps::ResizeNamed(*this, name, width, height);
}

void TG::ReplaceKeepingPlace(std::string_view text) { scene_steps::ReplaceKeepingPlace(*this, text); }

void TG::SetShapeTags(int value) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->tag = value;
}

int TG::ClampToPage(int width, int height) { return scene_steps::ClampToPage(*this, width, height); }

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

void TG::SetBindTarget(double x, double y) {
  bind_target_x = x;
  bind_target_y = y;
}

}  // namespace hlxk
