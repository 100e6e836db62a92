// Size, turn and place of the selection, and the bounds queries.  The
// selection is the current layer's selected live elements; when the first
// of them (in page order) has a dollar mark in its name, the sizes and
// moves reach every copy of its family on the page instead.
#include <algorithm>

#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

namespace {

bool IsFlat(const TRectD& b) { return b.right == b.left || b.bottom == b.top; }

}  // namespace

// --- The shared steps -----------------------------------------------------------------------

TRectD TXK::SelectionBounds() const {
  const TL* layer = Page != nullptr ? Page->Current() : nullptr;
  return layer != nullptr ? layer->GetSelectionBounds() : TRectD{};
}

void TXK::ZoomSelection(double factor) {
  const AnsiString name = SelectedName();
  if (HasDollarMark(name))
    Page->ZoomNamedGroups(name, factor);
  else
    Page->Current()->ZoomSelected(factor);
  run_.NeedsRedraw = true;
}

void TXK::MoveSelectionWithin(double dx, double dy) {
  const AnsiString name = SelectedName();
  if (HasDollarMark(name))
    Page->MoveNamedTaggedWithin(name, PaperWidth, PaperHeight, dx, dy);
  else
    Page->Current()->MoveSelectedWithin(PaperWidth, PaperHeight, dx, dy);
  run_.NeedsRedraw = true;
}

// A family gets the command copy by copy (each selected alone for it, as
// the elements act only when selected); the selection is given back after.
void TXK::EditSelection(std::string_view command) {
  if (Page == nullptr) return;
  const AnsiString name = SelectedName();
  if (!HasDollarMark(name)) {
    if (TL* layer = Page->Current()) layer->ExecEditCommand(ResourceStream, command);
    run_.NeedsRedraw = true;
    return;
  }
  int count = 0;
  int current = 0;
  if (!FamilyCounter(FamilyOf(name), count, current)) return;
  SendCommandToFamily(name, command);
  Page->DeselectAll();
  Page->SelectByName(name, {});
  run_.NeedsRedraw = true;
}

// --- Sizes --------------------------------------------------------------------------------

TmyFun TXK::xk_zoom(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  ZoomSelection(a.Real(0));
  return {};
}

TmyFun TXK::xk_zoom_def(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  double w = a.Real(0);
  double h = a.Count() > 1 ? a.Real(1) : w;
  if (w <= 0 || h <= 0) return {};
  const TRectD b = SelectionBounds();
  if (IsFlat(b)) return {{}, XkRunErrorText("xk_zoom_def")};
  if (SizeFactor != 0) {
    w *= SizeFactor;
    h *= SizeFactor;
  }
  ZoomSelection(std::min(w / (b.right - b.left), h / (b.bottom - b.top)));
  return {};
}

TmyFun TXK::xk_zoom_def_w(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const TRectD b = SelectionBounds();
  if (IsFlat(b)) return {{}, XkRunErrorText("xk_zoom_def_w")};
  ZoomSelection(a.Real(0) / (b.right - b.left));
  return {};
}

TmyFun TXK::xk_zoom_def_h(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const TRectD b = SelectionBounds();
  if (IsFlat(b)) return {{}, XkRunErrorText("xk_zoom_def_h")};
  ZoomSelection(a.Real(0) / (b.bottom - b.top));
  return {};
}

TmyFun TXK::xk_expand(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const AnsiString name = SelectedName();
  if (HasDollarMark(name))
    Page->ResizeFamilyTo(name, a.Int(0), a.Int(1));
  else
    Page->Current()->ResizeSelectedTo(a.Int(0), a.Int(1));
  run_.NeedsRedraw = true;
  return {};
}

// --- Turns and mirrors ----------------------------------------------------------------------

// The edit command turns the other way round from the program's angle.
TmyFun TXK::xk_rotate(std::string_view args) {
  const AnsiString angle = TrimUnquoteArg(args);
  EditSelection("rotate_ang=" + RealToText(-TextToReal(angle)));
  return {angle, {}};
}

TmyFun TXK::xk_rotate_h(std::string_view) {
  EditSelection("rotate_hor");
  return {};
}

TmyFun TXK::xk_rotate_v(std::string_view) {
  EditSelection("rotate_ver");
  return {};
}

// --- Moves ---------------------------------------------------------------------------------

TmyFun TXK::xk_move(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  MoveSelectionWithin(a.Real(0), a.Real(1));
  return {};
}

// An empty coordinate is the paper's centre; "--" keeps the selection's
// own centre on that axis (and takes no block offset).
TmyFun TXK::xk_move_to(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() != 2) return {{}, XkWrongArgsText("xk_move_to")};
  const TRectD b = SelectionBounds();
  const double cx = (b.left + b.right) / 2;
  const double cy = (b.top + b.bottom) / 2;
  const auto goal = [&a](int i, int half, int offset, double centre) {
    const AnsiString item = a.Text(i);
    if (item == "--") return centre;
    return (item.empty() ? half : a.Real(i)) + offset;
  };
  const double gx = goal(0, PaperWidth / 2, BlockOffsetX, cx);
  const double gy = goal(1, PaperHeight / 2, BlockOffsetY, cy);
  MoveSelectionCentreTo(gx, gy);
  run_.NeedsRedraw = true;
  return {};
}

// Edges 0 top-left corner (two values), 1 left, 2 top, 3 right, 4 bottom
// (no value: the paper's own edge; one value: that coordinate).
TmyFun TXK::MoveSelectionEdge(std::string_view args, int edge) {
  if (!HasCurrentLayer()) return {};
  const bool none = Trim(args).empty();
  const TXKArgs a(args);
  const int n = none ? 0 : a.Count();
  if (edge == 0 ? n != 2 : n > 1) return {{}, XkWrongArgsText("xk_move_xy")};
  const TRectD b = SelectionBounds();
  const double v = a.Real(0);
  double dx = 0;
  double dy = 0;
  switch (edge) {
    case 0:
      dx = v - b.left;
      dy = a.Real(1) - b.top;
      break;
    case 1:
      dx = (n == 0 ? 0 : v) - b.left;
      break;
    case 2:
      dy = (n == 0 ? 0 : v) - b.top;
      break;
    case 3:
      dx = (n == 0 ? PaperWidth : v) - b.right;
      break;
    default:
      dy = (n == 0 ? PaperHeight : v) - b.bottom;
      break;
  }
  MoveSelectionWithin(dx, dy);
  return {};
}

// --- Bounds --------------------------------------------------------------------------------

TmyFun TXK::GetSelectionBound(std::string_view args, int index) {
  if (Page == nullptr) return {};
  const TXKArgs a(args);
  const AnsiString name = a.Count() == 1 ? a.Text(0) : AnsiString();
  TRectD b;
  if (!name.empty())
    b = HasDollarMark(name) ? Page->FamilyBounds(name) : Page->NamedGroupsBounds(name);
  else if (HasCurrentLayer())
    b = SelectionBounds();
  else
    return {};
  const double w = b.right - b.left;
  const double h = b.bottom - b.top;
  const double values[] = {b.left, b.top, w, h, b.left + w / 2, b.top + h / 2, b.right, b.bottom};
  return {IntToText(FloorToInt(values[std::clamp(index, 0, 7)])), {}};
}

}  // namespace hlxk
