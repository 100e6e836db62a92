// The colour panel of TForm1: the palette column ColorBox, opening and
// closing the mixer PnColor (editor/colour_mixer.h), the lighten and darken
// steps and the thicker and thinner buttons.  Colours reach the selection through the current page;
// without a selection the right button colours the page backs.
#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "editor/tutorial_services.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"
#include "shapes/colour_math.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::RGB;

namespace {

void PanelChanged(TForm1& form) {
  form.View().ColourPanelChanged();
}

// The colour-replace cursor picture: a paint bucket filled with the colour
// on black, the picture's transparent colour.
void DrawReplaceCursor(TForm1& form, int colour) {
  // Without a cursor picture there is nothing to fill, and the view is not told of a change.
  if (!form.ReplaceCursorBmp || form.ReplaceCursorBmp->Empty()) return;
  TCanvas& c = *form.ReplaceCursorBmp->Canvas;
  const int w = form.ReplaceCursorBmp->Width(), h = form.ReplaceCursorBmp->Height();
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBlack;
  c.FillRect({0, 0, w, h});
  c.Pen->Style = platform::psSolid;
  c.Pen->Color = platform::clBlack;
  c.Pen->Width = 1;
  c.Brush->Color = colour;
  c.Polygon({{3, 23}, {1, 19}, {1, 10}, {2, 9}, {20, 9}, {23, 12}, {23, 13}, {15, 21}, {5, 11}, {3, 11}});
  // Nearly black but not equal to clBlack: pure black is transparent in this picture, so an
  // outline drawn in it would vanish.
  c.Pen->Color = platform::RGB(10, 10, 10);
  c.Polyline({{4, 21}, {4, 12}, {5, 12}, {15, 22}, {24, 13}, {24, 12}, {12, 0}, {4, 8}});
  form.View().CursorChanged();
}

}  // namespace

// --- The current colour and applying a picked colour --------------------------------------

void TForm1::SetCurrentColour(int colour) {
  CurColour = colour;
  // The palette is written before DrawColourBox reads it. A PaletteSlot outside 0 to 25 selects no
  // cell, and then only CurColour changes.
  if (PaletteSlot >= 0 && PaletteSlot < kPaletteCells) ColourPalette[PaletteSlot] = colour;
  DrawColourBox();
  PanelChanged(*this);
}

bool TForm1::HasSelection() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  return layer != nullptr && layer->HasSelection();
}

// Without a page the answer is the current colour; a page without a current layer answers 0.
int TForm1::SelectionColour() {
  TP* page = CurrentPage();
  if (page == nullptr) return CurColour;
  TL* layer = page->Current();
  return layer != nullptr ? layer->SelectedColour() : 0;
}

void TForm1::SetFillColour(int colour) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  TL* layer = page->Current();
  // The page is drawn again only when the layer reports a change, and the cache must be dropped
  // first or the old picture could be shown.
  if (layer != nullptr && layer->SetBrushColour(colour)) {
    InvalidatePageCache();
    RenderPage();
  }
}

void TForm1::SetBorderColour(int colour) {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (layer->SetPenColour(colour)) {
    InvalidatePageCache();
    RenderPage();
  }
}

// With a selection the colour goes to its border or fill. Without one, a border pick colours the
// page backs and a fill pick touches no page. In every case the colour also becomes the current
// one.
void TForm1::ApplyPickedColour(int colour, bool border) {
  if (SelectedCount() > 0) {
    if (border)
      SetBorderColour(colour);
    else
      SetFillColour(colour);
  } else if (border) {
    PageBackColour = colour;
    SetBackColourFromHere(colour);
  }
  SetCurrentColour(colour);
}

// Colours the current page and all after it, leaving earlier ones alone: with CurPage 2 of 5
// pages, the pages at index 2, 3 and 4 change.
void TForm1::SetBackColourFromHere(int colour) {
  if (Doc.CurPage < 0) return;
  int changed = 0;
  for (int i = Doc.CurPage; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->BackColor = colour;
    // Both cached pictures still hold the old back colour, so they are marked for redrawing.
    page->PlaybackCached = false;
    page->ThumbCached = false;
    ++changed;
  }
  if (changed > 0) Doc.DocModified = true;
  RenderPage();
  // The list is refreshed only when more than one page changed; on the last page of the document
  // changed is 1 and RenderPage is enough.
  if (changed > 1) RefreshPageList();
}

// Sends the command to the current layer and keeps its answer in LastCommandAnswer, even when
// nothing acted. The undo step before and the drawing after are the caller's work. Without a page
// the previous answer stays.
bool TForm1::PageCommand(const AnsiString& command) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  // The groups and shapes answer here (a new pen width, a cut list …).
  AnsiString answer;
  TL* layer = page->Current();
  const bool acted = layer != nullptr && layer->ExecEditCommand(Doc.SideStream(), command, &answer);
  LastCommandAnswer = answer;
  InvalidatePageCache();
  return acted;
}

void TForm1::ColorBoxDblClick() {
  if (TutorialServices().ButtonClick("ColorBox")) return;
  TP* page = CurrentPage();
  if (page == nullptr || page->Current() == nullptr) return;
  // The undo step is taken before the command, so that it holds the layer with its borders still
  // as they were.
  PushLayerUndo();
  if (!PageCommand("Face_clear_Color_border")) return;
  MarkPagePicturesStale(*page);
  Doc.DocModified = true;
  RenderPage();
}

// --- The palette column ------------------------------------------------------------------------

void TForm1::DrawColourBox() {
  if (!ColorBoxBmp || ColorBoxBmp->Empty()) return;
  TCanvas& c = *ColorBoxBmp->Canvas;
  const int w = ColorBoxBmp->Width(), hgt = ColorBoxBmp->Height();
  const int cells = std::max(1, ColourCells);
  // Integer division leaves a remainder, which the last cell absorbs by reaching down to hgt. With
  // 26 cells and a height of 265, h is 10 and the last cell runs from 250 to 265.
  const int h = hgt / cells;
  c.Pen->Width = 1;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBtnFace;
  c.FillRect({0, 0, w, hgt});
  for (int i = 0; i < 25 && i < kPaletteCells; ++i) {
    // The pen takes the cell's own colour, so no outline of another colour shows and a click near
    // the edge picks the same colour.
    c.Pen->Color = ColourPalette[i];
    c.Brush->Color = ColourPalette[i];
    c.Rectangle(0, h * i, w, h * (i + 1));
  }
  c.Pen->Width = 2;
  // The last cell shows two colours at once: BorderColour as its frame and the last palette entry
  // as its filling.
  c.Pen->Color = BorderColour;
  c.Brush->Color = ColourPalette[25];
  c.Rectangle(0, h * 25, w, hgt);
  c.Pen->Width = 1;
}

void TForm1::Panel4Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (!ColorBoxBmp) ColorBoxBmp = std::make_unique<TBitmap>();
  ColorBoxBmp->SetSize(width, height);
  DrawColourBox();
  PanelChanged(*this);
}

void TForm1::ColorBoxMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!ColorBoxBmp || ColorBoxBmp->Empty()) return;
  if (x < 0 || y < 0 || x >= ColorBoxBmp->Width() || y >= ColorBoxBmp->Height()) return;
  // The colour is read from the drawn picture, not from ColourPalette, so a click on the last
  // cell's frame picks the border colour. It is read before any branch below can redraw the box.
  const int colour = ColorBoxBmp->Canvas->Pixels(x, y);
  if (TutorialServices().ColourBoxClick(x, y)) return;
  if (ToolMode == kToolColourSucker) {
    // One pick ends the sucker unless Ctrl or Shift is held, which keeps it ready for the next.
    if (!shift.ctrl && !shift.shift) {
      ToolMode = kToolSelect;
      View().CursorChanged();
    }
    SuckShownColour = colour;
    SetCurrentColour(colour);
    return;
  }
  // These tools only take the colour to draw with: no undo step is pushed and the selection keeps
  // its colours.
  if (ToolMode == kToolPointEntry || ToolMode == kToolSpray) {
    SetCurrentColour(colour);
    return;
  }
  if (button == TMouseButton::kRight) {
    // Set before the branches, because each of them redraws the box, directly or through
    // SetCurrentColour, and its last cell is framed in this colour.
    BorderColour = colour;
    if (ToolMode == kToolColourReplace) {
      DrawColourBox();
      PanelChanged(*this);
      return;
    }
    if (ToolMode != kToolDetailRepair) ToolMode = kToolSelect;
    PushLayerUndo();
    ApplyPickedColour(colour, true);
    return;
  }
  if (ToolMode == kToolColourReplace) {
    SetCurrentColour(colour);
    DrawReplaceCursor(*this, colour);
    return;
  }
  // Detail repair survives a pick so that its selected shapes can be recoloured in place; other
  // modes that get this far fall back to selecting.
  if (ToolMode != kToolDetailRepair) ToolMode = kToolSelect;
  PushLayerUndo();
  ApplyPickedColour(colour, false);
  Mixer.UpdateMixerColour(colour);
}

// --- The mixer -----------------------------------------------------------------------------------

void TForm1::SpeedButton3Click() {
  if (TutorialTakesButton("SpeedButton3")) return;
  // The mixer starts from the colour it is likely to change: the current one with a selection,
  // otherwise the page back. The field is set directly, so the window is told once, after
  // MixerVisible is on.
  Mixer.MixColour = SelectedCount() > 0 ? CurColour : PageBackColour;
  Mixer.ShowMixValues();
  Mixer.DrawMixBars(true, true, true);
  Mixer.MixerVisible = true;
  PanelChanged(*this);
}

void TForm1::SpeedButton6Click() {
  Mixer.MixerVisible = false;
  // A bar still held when the mixer closes must not go on stepping.
  Mixer.Timer_ColorOn = false;
  PanelChanged(*this);
}

TPoint TForm1::MixerPlace(int scroll_left, int scroll_top, int panel_width,
                          int panel_height) const {
  // The panel sits 2 pixels inside the lower right corner, and a visible page list moves it right
  // by its width. With no scrolling, a client width of 800 and a panel of 200, x is 598, or 748
  // beside a list of 150.
  const int list = PageListVisible ? PageListWidth : 0;
  return {scroll_left + ScrollClientWidth + list - panel_width - 2,
          scroll_top + ScrollClientHeight - panel_height - 2};
}

void TForm1::MixerChanged() { PanelChanged(*this); }

// Steps of the mixer's bars change only the current colour; the selection or page takes it when
// PBColorMouseDown applies it.
void TForm1::MixedColourChosen(int colour) { SetCurrentColour(colour); }

void TForm1::PBColorMouseDown(TMouseButton button) {
  PushLayerUndo();
  ApplyPickedColour(Mixer.MixColour, button == TMouseButton::kRight);
  SetCurrentColour(Mixer.MixColour);
}

// --- Lighten and darken --------------------------------------------------------------------------

namespace {

// The point-entry and colour-replace modes change the current colour (colour
// replace also its cursor); true when the step was taken that way.
bool StepToolColour(TForm1& form, bool lighter) {
  if (form.ToolMode != kToolPointEntry && form.ToolMode != kToolColourReplace) return false;
  const int colour = lighter ? ColorLighterBy(form.CurColour, 2) : ColorDarkerBy(form.CurColour, 2);
  form.SetCurrentColour(colour);
  if (form.ToolMode == kToolColourReplace) DrawReplaceCursor(form, colour);
  return true;
}

// The step goes to the first that fits: the tool's colour, the page back when nothing is selected,
// or the selected shapes. The page branch changes the current page alone, unlike
// SetBackColourFromHere, which also runs through the later pages.
void StepFill(TForm1& form, bool lighter) {
  if (StepToolColour(form, lighter)) return;
  if (form.SelectedCount() == 0) {
    form.PageBackColour = lighter ? ColorLighterBy(form.PageBackColour, 2)
                                  : ColorDarkerBy(form.PageBackColour, 2);
    if (TP* page = form.CurrentPage()) {
      page->BackColor = form.PageBackColour;
      page->PlaybackCached = page->ThumbCached = false;
      form.Doc.DocModified = true;
    }
    form.RenderPage();
    return;
  }
  if (form.PageCommand(lighter ? "color_light=1" : "color_dark=1")) form.RenderPage();
}

void StepBorder(TForm1& form, bool lighter) {
  if (StepToolColour(form, lighter)) return;
  if (form.PageCommand(lighter ? "color_light_border=1" : "color_dark_border=1")) form.RenderPage();
}

}  // namespace

void TForm1::LightenStep() { StepFill(*this, true); }
void TForm1::LightenBorderStep() { StepBorder(*this, true); }
void TForm1::DarkenStep() { StepFill(*this, false); }
void TForm1::DarkenBorderStep() { StepBorder(*this, false); }

void TForm1::ColourStepPress(bool darken, TMouseButton button) {
  if (TutorialTakesButton(darken ? "SpeedButton10" : "SpeedButton9")) return;
  // One undo step per press: the repeated steps push none, so a long hold is undone as a whole.
  PushLayerUndo();
  const bool border = button == TMouseButton::kRight;
  ColourSteps.Press(darken ? (border ? kDarkenBorderStep : kDarkenStep)
                           : (border ? kLightenBorderStep : kLightenStep));
  PanelChanged(*this);
}

void TForm1::ColourStep(int kind) {
  switch (kind) {
    case kLightenStep: LightenStep(); break;
    case kLightenBorderStep: LightenBorderStep(); break;
    case kDarkenStep: DarkenStep(); break;
    case kDarkenBorderStep: DarkenBorderStep(); break;
    default: break;
  }
}

void TForm1::ColourStepRelease() {
  // A press the tutorial recorder took started nothing.
  if (!ColourSteps.Release()) return;
  // The steps changed the shapes, not CurColour, so it is read back from the selection. In the two
  // excepted modes StepToolColour has already set it.
  if (ToolMode != kToolPointEntry && ToolMode != kToolColourReplace) SetCurrentColour(SelectionColour());
  PanelChanged(*this);
}

// --- Thicker and thinner -------------------------------------------------------------------------

namespace {

void LineStep(TForm1& form, const char* command) {
  // The kind of the selected element, as the selection panels keep it.
  TP* page = form.CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  // Without a layer the kind is -1, which also keeps an answer left from an earlier command from
  // being read as a width below.
  form.SelectedKind = layer != nullptr ? layer->SelectedShapeKind() : -1;
  form.PageCommand(command);
  form.RenderPage();
  // For these two kinds the command's answer is taken as the new line width; an empty answer
  // leaves LineWidth unchanged.
  if (form.SelectedKind == 81 || form.SelectedKind == 281) {
    const AnsiString answer = form.LastCommandAnswer;
    if (!answer.empty()) form.LineWidth = TextToInt(answer);
  }
}

}  // namespace

void TForm1::ThickerLine() { LineStep(*this, "line_add=1"); }
void TForm1::ThinnerLine() { LineStep(*this, "line_dec=1"); }

void TForm1::SpeedButton5Click() {
  if (TutorialTakesButton("SpeedButton5")) return;
  PushLayerUndo();
  ThickerLine();
}

void TForm1::SpeedButton4Click() {
  if (TutorialTakesButton("SpeedButton4")) return;
  PushLayerUndo();
  ThinnerLine();
}

}  // namespace hlxk
