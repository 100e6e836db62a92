// The element group's selection: questions about what is selected, the
// delete commands of the main window and the text and font properties of
// the one shape being edited.
#include <algorithm>
#include <cmath>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/picture_loading.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Works out which shapes of a group are selected, deletes them or their points, and reads and
// writes shape properties by name. Selection lives in two places, G_select for the group and
// select for each shape, and the queries combine them. The property calls first narrow the
// selection to one shape index and then hand over to SetUnitProperty or GetUnitProperty. Deletion
// mostly sets flags, so shapes stay in the list and their indices remain valid.
constexpr int kSkeletonKind = 2222;

int Floor(double v) { return static_cast<int>(std::floor(v)); }

AnsiString Flag(bool on) { return on ? "1" : "0"; }

// The picture is resized to the box when a side differs by a ratio outside
// 0.8 ... 1.2.
void ResizePngIfFar(TPngImage& png, int width, int height) {
  if (png.Empty() || width <= 0 || height <= 0) return;
  // One side out of range resizes both: for a picture 100 wide, a box of 110 leaves it alone and a
  // box of 130 resizes it.
  const double rx = static_cast<double>(width) / png.Width();
  const double ry = static_cast<double>(height) / png.Image().height();
  if (rx < 0.8 || rx > 1.2 || ry < 0.8 || ry > 1.2) ResizePngSmooth(png, width, height);
}

}  // namespace

// --- Selection queries -------------------------------------------------------------------

int TG::FirstSelectedUnit() const {
  for (int i = 0; i < UnitCount; ++i)
    if (!Unit(i)->deleted && Unit(i)->select > 0) return i;
  return -1;
}

// Gives -1 both for a deleted group and for no selected shape; otherwise the state is above zero.
int TG::FirstSelectedUnitState() const {
  if (Deleted) return -1;
  const int i = FirstSelectedUnit();
  return i < 0 ? -1 : Unit(i)->select;
}

bool TG::HasSelection() const { return G_select > 0 || FirstSelectedUnit() >= 0; }

int TG::SelectionFlag() const { return HasSelection() ? 1 : 0; }

int TG::EditableUnitCount() const {
  int n = 0;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    if (u->deleted) continue;
    // With the group selected, locked shapes count as well; the lock matters only for shapes
    // selected one by one.
    if (G_select > 0 || (u->select > 0 && !u->locked)) ++n;
  }
  return n;
}

int TG::SingleEditedUnit() const {
  // A wholly selected group stands for its shape only when exactly one is live; the shape's own
  // select is not asked.
  if (G_select == 1) {
    int live = 0;
    for (int i = 0; i < UnitCount; ++i) live += Unit(i)->deleted ? 0 : 1;
    return live == 1 ? LastLiveUnit() : -1;
  }
  int found = -1;
  for (int i = 0; i < UnitCount; ++i) {
    if (Unit(i)->deleted || Unit(i)->select <= 0) continue;
    // A second selected shape makes the answer ambiguous, so none is returned.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

// Deleted shapes are matched too, and the lowest index wins when names repeat.
int TG::FindUnitByUName(std::string_view name) const {
  for (int i = 0; i < UnitCount; ++i)
    if (EqualsNoCase(Unit(i)->UName, name)) return i;
  return -1;
}

// Returns how far the line from a to c has risen at the x of b, counted from a, not a y position.
// With a at 0,0, c at 10,5 and b at x 4 the slope is 0.5 and the result 2. An index out of range
// also gives 0.
int TG::InterpolateBaseY(int unit, int a, int b, int c) const {
  if (unit < 0 || unit >= UnitCount) return 0;
  const TmyPoD& p = Unit(unit)->base_po;
  const int n = static_cast<int>(p.size());
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return 0;
  const double run = p[static_cast<size_t>(c)].x - p[static_cast<size_t>(a)].x;
  // Points a and c on one vertical: no line to follow, no offset.
  if (run == 0) return 0;
  const double slope = (p[static_cast<size_t>(c)].y - p[static_cast<size_t>(a)].y) / run;
  return Floor(slope * (p[static_cast<size_t>(b)].x - p[static_cast<size_t>(a)].x));
}

// --- Deletion ----------------------------------------------------------------------------------

namespace {

enum class DeleteForm { kSelection, kUnits };

bool DeleteSelected(TG& g, QIODevice* picture_store, DeleteForm form) {
  if (g.G_Hide) return false;
  // Points are deleted only when the group and its first selected shape are both in state 2; other
  // states fall through to the branches below.
  if (g.G_select == 2 && g.FirstSelectedUnitState() == 2) {
    bool result = false;
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      if (u->deleted || u->select <= 0) continue;
      if (form == DeleteForm::kUnits) {
        // Whole shapes go; a figure loses only the current part of its
        // selected bone and keeps itself.
        if (u->Shape == kSkeletonKind)
          FigureParts().DeleteFigurePart(*u);
        else
          u->deleted = true;
        result = true;
        continue;
      }
      // Whether a point went is seen by comparing the count before and after, or by the shape
      // being marked deleted.
      const size_t before = u->Po.size();
      const int current = u->po_idx;
      u->DeletePoint();  // a text refuses; a last point takes the shape
      const bool vertex_went = u->Po.size() < before || u->deleted;
      if (vertex_went) {
        result = true;
        // The index stays, so the following point becomes current; after the last one it steps
        // back: of 5 points with 4 current, 4 remain and 3 is current.
        if (!u->deleted && !u->Po.empty() && current >= 0)
          u->po_idx = std::min(current, static_cast<int>(u->Po.size()) - 1);
        // The group goes with its last live shape; the others are kept.
        if (g.LiveUnitCount() == 0) g.Deleted = true;
      }
      if (u->Shape == kSkeletonKind) result = true;
    }
    return result;
  }
  // Only the group is flagged here; its shapes keep their own deleted flags.
  if (g.G_select == 1) {
    if (g.Deleted) return false;
    g.Deleted = true;
    return true;
  }
  bool any = false;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->deleted || u->select <= 0) continue;
    u->MarkDeleted(picture_store);
    any = true;
  }
  if (form == DeleteForm::kSelection && any && g.LiveUnitCount() == 0) g.Deleted = true;
  return any;
}

}  // namespace

bool TG::DeleteSelection(QIODevice* picture_store) {
  return DeleteSelected(*this, picture_store, DeleteForm::kSelection);
}

// Needs only G_select above zero: the whole group goes, while of its shapes just the selected ones
// are marked.
bool TG::DeleteSelectedGroup(QIODevice* picture_store) {
  if (G_select <= 0) return false;
  Deleted = true;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->deleted && u->select > 0) u->MarkDeleted(picture_store);
  }
  return true;
}

// --- Text properties ------------------------------------------------------------------------

void TG::SetUnitProperty(QIODevice* picture_store, std::string_view name, int unit,
                         std::string_view value) {
  // A bad index is ignored silently, as is a name that matches none of the branches.
  if (unit < 0 || unit >= UnitCount) return;
  TU& u = *Unit(unit);
  if (EqualsNoCase(name, "txt")) {
    u.Text = AnsiString(value);
  } else if (EqualsNoCase(name, "fontsize")) {
    u.FontSize = TextToInt(value);
  } else if (EqualsNoCase(name, "fontName")) {
    u.FontName = AnsiString(value);
  } else if (EqualsNoCase(name, "fontShade")) {
    u.FontShade = IsTrueText(value);
  } else if (EqualsNoCase(name, "fontHollow")) {
    u.FontHollow = IsTrueText(value);
  } else if (EqualsNoCase(name, "fontShadeW")) {
    u.FontShadeW = TextToInt(value);
  } else if (EqualsNoCase(name, "fontShadeW1")) {
    // The two step names ignore the value; stepping down stops at zero.
    if (u.FontShadeW > 0) --u.FontShadeW;
  } else if (EqualsNoCase(name, "fontShadeW2")) {
    ++u.FontShadeW;
  } else if (EqualsNoCase(name, "fontV")) {
    u.FontV = IsTrueText(value);
  } else if (EqualsNoCase(name, "fontStyle")) {
    u.FontStyle = IsTrueText(value);
  } else if (EqualsNoCase(name, "Transparent")) {
    if (!u.IsPicture()) return;
    TPngImage png;
    // The work is done on a loaded picture and stored at the end, so a failed load leaves the
    // shape untouched.
    if (!u.LoadPicture(picture_store, png)) return;
    MakePngBackgroundTransparent(png);
    ResizePngIfFar(png, u.Width, u.Height);
    u.StoreEditedPicture(picture_store, png);
  } else if (EqualsNoCase(name, "BmpSave")) {
    u.ExportImage(picture_store, AnsiString(value));
  } else if (EqualsNoCase(name, "BmpCut")) {
    if (u.IsPicture() && u.Po.size() >= 5) u.CutPictureToOutline(picture_store);
  }
}

AnsiString TG::GetUnitProperty(std::string_view name, int unit) const {
  if (unit < 0 || unit >= UnitCount) return {};
  const TU& u = *Unit(unit);
  const TU* first = UnitCount > 0 ? Unit(0) : nullptr;
  if (EqualsNoCase(name, "txt")) return u.Text;
  if (EqualsNoCase(name, "fontsize")) return IntToText(Floor(u.FontSize));
  if (EqualsNoCase(name, "fontName")) return u.FontName;
  if (EqualsNoCase(name, "fontShade")) return Flag(u.FontShade);
  if (EqualsNoCase(name, "fontHollow")) return Flag(u.FontHollow);
  if (EqualsNoCase(name, "fontV")) return Flag(u.FontV);
  if (EqualsNoCase(name, "fontStyle")) return Flag(u.FontStyle);
  if (EqualsNoCase(name, "fontShadeW")) return IntToText(u.FontShadeW);
  if (EqualsNoCase(name, "getDraw_tx_mode")) return u.draw_tx_mode;
  if (EqualsNoCase(name, "getDraw_tx_size")) return u.draw_tx_size;
  // Names ending in _g answer from shape 0, whichever unit was asked for.
  if (EqualsNoCase(name, "getDraw_tx_mode_g")) return first ? first->draw_tx_mode : AnsiString{};
  if (EqualsNoCase(name, "getDraw_tx_size_g")) return first ? first->draw_tx_size : AnsiString{};
  if (EqualsNoCase(name, "getDraw_Quick")) return Flag(u.bl_quick_draw);
  if (EqualsNoCase(name, "getDraw_Quick_g")) return first ? Flag(first->bl_quick_draw) : AnsiString{};
  if (EqualsNoCase(name, "getKUName")) return u.KUName;
  if (EqualsNoCase(name, "getKUName_G")) {
    // The first non-empty name in the group is taken, from a deleted shape as well.
    for (int i = 0; i < UnitCount; ++i)
      if (!Unit(i)->KUName.empty()) return Unit(i)->KUName;
    return {};
  }
  if (EqualsNoCase(name, "GetRect")) {
    // While a point is current its page position is given with zero size. Points are kept relative
    // to the shape, so Left 100 and a point at x 5 give 105.
    if (u.select == 2 && u.po_idx >= 0 && u.po_idx < static_cast<int>(u.Po.size())) {
      const TPointD& p = u.Po[static_cast<size_t>(u.po_idx)];
      return RealToText(u.Left + p.x) + "," + RealToText(u.Top + p.y) + ",0,0";
    }
    return IntToText(u.LeftInt()) + "," + IntToText(u.TopInt()) + "," + IntToText(u.Width) + "," +
           IntToText(u.Height);
  }
  return {};
}

bool TG::SetSelectedTextProperty(QIODevice* picture_store, std::string_view name,
                                 std::string_view value) {
  // True means that a single shape was found, not that the name was known or the value changed.
  const int i = SingleEditedUnit();
  if (i < 0) return false;
  SetUnitProperty(picture_store, name, i, value);
  return true;
}

AnsiString TG::QuerySelected(QIODevice*, std::string_view name) const {
  if (Deleted) return {};
  if (G_select != 1) {
    // Searched from the end, so of several selected shapes the one with the highest index answers.
    for (int i = UnitCount - 1; i >= 0; --i)
      if (!Unit(i)->deleted && Unit(i)->select > 0) return GetUnitProperty(name, i);
    return {};
  }
  // Counts deleted shapes too, unlike the test on the next line.
  if (EqualsNoCase(name, "U_count")) return IntToText(UnitCount);
  if (LiveUnitCount() == 1) return GetUnitProperty(name, LastLiveUnit());
  // With several live shapes, or none, the name no longer matters and the group bounds are
  // returned as left, top, width and height.
  const TRectD b = GetBounds();
  return IntToText(Floor(b.left)) + "," + IntToText(Floor(b.top)) + "," +
         IntToText(Floor(b.right - b.left)) + "," + IntToText(Floor(b.bottom - b.top));
}

bool TG::SelectedPictureToBitmap(QIODevice* picture_store, TBitmap& bitmap) const {
  if (G_select <= 0) return false;
  const int i = LastLiveUnit();
  if (i < 0 || !Unit(i)->IsPicture()) return false;
  TPngImage png;
  // The bitmap is replaced only if the picture loads; the result just tells that the last live
  // shape is a picture.
  if (Unit(i)->LoadPicture(picture_store, png)) bitmap.SetImage(png.Image());
  return true;
}

}  // namespace hlxk
