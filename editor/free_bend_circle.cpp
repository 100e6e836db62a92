// The free-bend circle on the paper (tool mode 2346): a circle with a
// handle laid over the selection; dragging the cog at its centre pulls the
// points inside the circle along, and its bar turns, swells or shrinks
// what lies inside.  Also the shadow menu's tilted copy behind the
// selection.
#include <cmath>

#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// UTF-8 text, turned into GBK when drawn. The order is tied to the cases in FreeBendMouseUp: 0 and
// 1 turn, 2 swells, 3 shrinks, 4 closes.
const char* const kBendCaptions[TFreeBendCircle::kButtons] = {"左旋", "右旋", "膨胀", "收缩",
                                                               "关闭"};

}  // namespace

void TForm1::ToggleFreeBend() {
  if (ToolMode == kToolFreeBend) {
    ToolMode = Doc.ToolMode = kToolSelect;
    RenderPage();
    return;
  }
  ToolMode = Doc.ToolMode = kToolFreeBend;
  TRectD bounds;
  if (TP* page = CurrentPage()) {
    page->ParseRawText();
    TL* layer = page->Current();
    const int first = layer != nullptr ? layer->FirstSelectedGroup(true) : -1;
    if (first >= 0) bounds = layer->Group(first)->GetBounds();
  }
  // Without a selected group the bounds are still as constructed, and the circle is placed all the
  // same.
  FreeBend.PlaceOn(bounds);
  RenderPage();
}

void TForm1::DrawFreeBendCircle(TBitmap& picture) {
  const TFreeBendCircle& f = FreeBend;
  TCanvas& c = *picture.Canvas;
  c.Pen->Style = psSolid;
  c.Pen->Color = RGB(255, 0, 0);
  c.Pen->Width = 3;
  // Drawn first, so that the cog and the handle cover the ends of the line.
  c.MoveTo(f.centreX, f.centreY);
  c.LineTo(f.handleX, f.handleY);
  // The cog, then its black hub.
  std::vector<TPoint> cog = FreeBendCogOutline();
  for (TPoint& p : cog) p = {p.x + f.centreX - 12, p.y + f.centreY - 12};
  c.Pen->Width = 1;
  c.Pen->Color = RGB(0, 0, 0);
  c.Brush->Style = bsSolid;
  c.Brush->Color = RGB(255, 255, 255);
  c.Polygon(cog);
  c.Brush->Color = RGB(0, 0, 0);
  c.Ellipse(f.centreX - 5, f.centreY - 5, f.centreX + 4, f.centreY + 4);
  // The circle.
  const int r = f.diameter / 2;
  c.Pen->Color = RGB(255, 0, 0);
  // With a solid brush the ellipse would paint over the page and the cog inside it.
  c.Brush->Style = bsClear;
  c.Ellipse(f.centreX - r, f.centreY - r, f.centreX + r, f.centreY + r);
  // The handle.
  c.Pen->Color = RGB(0, 0, 0);
  c.Brush->Style = bsSolid;
  c.Brush->Color = RGB(255, 255, 255);
  c.Ellipse(f.handleX - 8, f.handleY - 8, f.handleX + 8, f.handleY + 8);
  // The bar.
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(8);
  const int top = f.BarTop(), left = f.BarLeft();
  for (int i = 0; i < TFreeBendCircle::kButtons; ++i) {
    // Buttons are 26 wide at a pitch of 27, which leaves one pixel between them: button 2 spans
    // left + 54 to left + 80.
    const int x = left + i * 27;
    const AnsiString caption = platform::Utf8ToGbk(kBendCaptions[i]);
    if (i == f.pressedButton)
      DrawButtonBoxLit(c, x, top, x + 26, top + 20, caption);
    else
      DrawButtonBox(c, x, top, x + 26, top + 20, caption);
  }
}

void TForm1::FreeBendMouseDown(int x, int y, TMouseButton /*button*/) {
  FreeBend.undoPushed = false;
  MouseIsDown = true;
  FreeBend.dragStartX = FreeBend.centreX;
  FreeBend.dragStartY = FreeBend.centreY;
  LastX = x;
  LastY = y;
  // HitTest also sets hit, which FreeBendMouseMove switches on while the button is down.
  FreeBend.pressedButton = FreeBend.HitTest(x, y);
  if (TP* page = CurrentPage()) {
    page->ParseRawText();
    page->BeginCircleDrag();
  }
}

void TForm1::FreeBendMouseMove(int x, int y) {
  TFreeBendCircle& f = FreeBend;
  if (!MouseIsDown) {
    f.HitTest(x, y);
    SetPaperCursor(f.hit == 1 || f.hit == 2 ? kCursorDrag : kCursorDefault);
    return;
  }
  const int dx = x - LastX, dy = y - LastY;
  switch (f.hit) {
    case 0:
      // Only the circle moves here, not the page's points, so no undo step is pushed.
      f.centreX += dx;
      f.centreY += dy;
      f.handleX += dx;
      f.handleY += dy;
      LastX = x;
      LastY = y;
      RenderPage();
      break;
    case 1: {
      SetPaperCursor(kCursorDrag);
      const double d = std::hypot(static_cast<double>(x - f.centreX),
                                  static_cast<double>(y - f.centreY));
      // A pointer outside these limits changes nothing. Pulled 30 right and 40 down from the
      // centre, d is 50 and the diameter 100, so the handle sits on the circle.
      if (d > 20 && d < PaperWidth / 2.0) {
        f.handleX = x;
        f.handleY = y;
        f.diameter = static_cast<int>(std::floor(2 * d));
        RenderPage();
      }
      break;
    }
    case 2: {
      // One undo step covers the whole drag; it is pushed at the first move, before points change,
      // so pressing the cog without moving adds none.
      if (!f.undoPushed) {
        PushLayerUndo();
        f.undoPushed = true;
      }
      if (dx != 0 || dy != 0) Dragged = true;
      f.centreX += dx;
      f.centreY += dy;
      f.handleX += dx;
      f.handleY += dy;
      if (TP* page = CurrentPage()) {
        // The circle's place is the one from the press even though the drawn circle moves along;
        // dx and dy are just the step since the last event, as LastX and LastY are advanced below.
        if (page->DragInCircle(f.dragStartX, f.dragStartY, f.diameter / 2, dx, dy)) {
          Doc.DocModified = true;
          InvalidatePageCache();
        }
      }
      LastX = x;
      LastY = y;
      RefreshPage();
      break;
    }
    default:
      break;
  }
}

void TForm1::FreeBendMouseUp(int x, int y, TMouseButton button) {
  TFreeBendCircle& f = FreeBend;
  f.undoPushed = false;
  // The bar acts on release, by the button under the pointer now.
  f.pressedButton = f.BarButtonAt(x, y);
  const bool fine = button != TMouseButton::kLeft;
  TP* page = CurrentPage();
  const auto changed = [&](bool any) {
    if (any) {
      Doc.DocModified = true;
      InvalidatePageCache();
    }
    RefreshPage();
  };
  switch (f.pressedButton) {
    case 0:
    case 1:
      if (page == nullptr) break;
      PushLayerUndo();
      // Steps are 5, or 1 with a mouse button other than the left; the second bar button turns by
      // the negative.
      changed(page->RotateInCircle((f.pressedButton == 0 ? 1 : -1) * (fine ? 1 : 5),
                                   f.diameter / 2, f.handleX, f.handleY, f.centreX, f.centreY));
      break;
    case 2:
    case 3: {
      if (page == nullptr) break;
      PushLayerUndo();
      // Swelling multiplies by 1.05 or 1.01, shrinking by 0.95 or 0.99, so one of each does not
      // quite cancel: 1.05 * 0.95 = 0.9975.
      const double step = fine ? 0.01 : 0.05;
      changed(page->ScaleInCircle(f.pressedButton == 2 ? 1 + step : 1 - step, f.diameter / 2,
                                  f.centreX, f.centreY));
      break;
    }
    case 4:
      ToolMode = Doc.ToolMode = kToolSelect;
      RenderPage();
      break;
    default:
      break;
  }
  f.pressedButton = -1;
}

// --- The shadow menu ---------------------------------------------------------------------------

void TForm1::N_Shadow0Click(int tag) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  const int first = layer != nullptr ? layer->FirstSelectedGroup(true) : -1;
  if (first < 0) return;
  // Pushed after the checks, so a click without a selection adds no undo step.
  PushLayerUndo();
  AddTiltedShadowCopy(layer->Group(first)->GName + "_阴影"_gbk, tag);
}

void TForm1::AddTiltedShadowCopy(const AnsiString& name, int angle) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  TL* layer = page->Current();
  const AnsiString text = layer != nullptr ? layer->WriteSelectionText() : AnsiString{};
  if (text.empty()) return;
  // The originals leave the selection first, so that the steps below, which work on the selection,
  // do not send back or tilt them.
  DropSelection();
  InsertTextIntoPage(text, 0, 0, true, false);
  SendSelectionBack();
  // The sign picks the side: -30 sends italic_left_ang=30, while 0 and 30 go to the right.
  if (angle < 0)
    PageCommand("italic_left_ang=" + IntToText(-angle));
  else
    PageCommand("italic_right_ang=" + IntToText(angle));
  PageCommand("set_gname_base=" + name);
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

}  // namespace hlxk
