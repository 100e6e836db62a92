// Guide lines beyond their drawing, dragging and keys: their text form,
// pulling a new line out of the margin around the paper, dropping lines that
// left the paper, measuring the distance of two lines of one direction,
// clearing and hiding them.
#include <algorithm>
#include <cmath>

#include "editor/canvas_tools/hover_code.h"
#include "editor/main_window_model.h"
#include "platform/canvas.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kV = HoverValue(THoverCode::kLocateLineX), kH = HoverValue(THoverCode::kLocateLineY);

bool IsVCode(int code) { return IsUprightLocateLine(code); }
bool IsHCode(int code) { return IsLevelLocateLine(code); }

// Puts a line into a measuring pair: the first free slot, else the second
// moves to the first unless it is the line itself.
void PutInPair(int line, int& first, int& second) {
  if (first < 0) {
    first = line;
  } else if (second < 0) {
    second = line;
  } else if (second != line) {
    first = second;
    second = line;
  }
}

}  // namespace

AnsiString TForm1::GuideLinesText() const { return Doc.LocateLinesText(); }

void TForm1::ParseGuideLines(const AnsiString& text) {
  Doc.SetLocateLines(text);
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
}

void TForm1::ClearGuideLines() {
  Doc.LocateLinesX.clear();
  Doc.LocateLinesY.clear();
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
  ClearGuideMeasure();
}

bool TForm1::DeselectGuides() {
  const bool any = !SelectedLocateLinesX.empty() || !SelectedLocateLinesY.empty();
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
  return any;
}

int TForm1::AddVGuide(double x) {
  DeselectGuides();
  Doc.LocateLinesX.push_back(x);
  const int i = static_cast<int>(Doc.LocateLinesX.size()) - 1;
  SelectedLocateLinesX = {i};
  return i;
}

int TForm1::AddHGuide(double y) {
  DeselectGuides();
  Doc.LocateLinesY.push_back(y);
  const int i = static_cast<int>(Doc.LocateLinesY.size()) - 1;
  SelectedLocateLinesY = {i};
  return i;
}

void TForm1::ShowVGuideFields(int i) {
  if (i < 0 || i >= static_cast<int>(Doc.LocateLinesX.size())) return;
  View().ShowCoordinates(static_cast<int>(std::floor(Doc.LocateLinesX[static_cast<size_t>(i)])), 0, 1,
                         PaperHeight);
}

void TForm1::ShowHGuideFields(int j) {
  if (j < 0 || j >= static_cast<int>(Doc.LocateLinesY.size())) return;
  View().ShowCoordinates(0, static_cast<int>(std::floor(Doc.LocateLinesY[static_cast<size_t>(j)])),
                         PaperWidth, 1);
}

void TForm1::DropGuidesOffPaper(int code) {
  if (!IsVCode(code) && !IsHCode(code)) return;
  // The dragged line stays selected when it is still on the paper, so the
  // arrow keys go on moving it.
  const std::vector<double>& lines = IsVCode(code) ? Doc.LocateLinesX : Doc.LocateLinesY;
  const int index = code - (IsVCode(code) ? kV : kH);
  const bool known = index >= 0 && index < static_cast<int>(lines.size());
  const double kept = known ? std::floor(lines[static_cast<size_t>(index)]) : 0;
  const AnsiString text = GuideLinesText();
  ClearGuideLines();
  ParseGuideLines(text);
  if (!known) return;
  std::vector<double>& now = IsVCode(code) ? Doc.LocateLinesX : Doc.LocateLinesY;
  const auto it = std::find(now.begin(), now.end(), kept);
  if (it != now.end())
    (IsVCode(code) ? SelectedLocateLinesX : SelectedLocateLinesY) = {static_cast<int>(it - now.begin())};
}

bool TForm1::PickGuideForMeasure(int code, int x, int y) {
  if (IsHCode(code) && code - kH < static_cast<int>(Doc.LocateLinesY.size())) {
    const int j = code - kH;
    ShowHGuideFields(j);
    SelHGuide = j;
    MeasureHX = x;
    PutInPair(j, MeasureH1, MeasureH2);
    return true;
  }
  if (IsVCode(code) && code - kV < static_cast<int>(Doc.LocateLinesX.size())) {
    const int i = code - kV;
    ShowVGuideFields(i);
    SelVGuide = i;
    MeasureVY = y;
    PutInPair(i, MeasureV1, MeasureV2);
    return true;
  }
  return false;
}

void TForm1::ClearGuideMeasure() { MeasureV1 = MeasureV2 = MeasureH1 = MeasureH2 = -1; }

void TForm1::DrawGuideMeasures(TBitmap& picture) {
  TCanvas& c = *picture.Canvas;
  const auto valid = [](int a, int b, const std::vector<double>& lines) {
    const int n = static_cast<int>(lines.size());
    return a >= 0 && b >= 0 && a < n && b < n && a != b;
  };
  const auto label = [&c](const AnsiString& text, int x, int y) {
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(10);
    c.Font->Color = 0;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = platform::RGB(255, 255, 255);
    c.TextOut(x, y, text);
  };
  c.Pen->Width = 1;
  if (valid(MeasureV1, MeasureV2, Doc.LocateLinesX)) {
    const double p = Doc.LocateLinesX[static_cast<size_t>(MeasureV1)];
    const double q = Doc.LocateLinesX[static_cast<size_t>(MeasureV2)];
    const int hi = static_cast<int>(std::floor(std::max(p, q))), lo = static_cast<int>(std::floor(std::min(p, q)));
    const int e = hi - lo, y = MeasureVY;
    const AnsiString text = std::to_string(e);
    label(text, lo + (e - c.TextWidth(text)) / 2, y - c.TextHeight(text) - 2);
    if (e > 9) {
      c.Pen->Color = platform::RGB(255, 0, 0);
      c.MoveTo(lo, y);
      c.LineTo(hi, y);
      c.MoveTo(lo + 5, y + 5);
      c.LineTo(lo, y);
      c.LineTo(lo + 5, y - 5);
      c.MoveTo(hi - 5, y + 5);
      c.LineTo(hi, y);
      c.LineTo(hi - 5, y - 5);
    }
  }
  if (valid(MeasureH1, MeasureH2, Doc.LocateLinesY)) {
    const double p = Doc.LocateLinesY[static_cast<size_t>(MeasureH1)];
    const double q = Doc.LocateLinesY[static_cast<size_t>(MeasureH2)];
    const int hi = static_cast<int>(std::floor(std::max(p, q))), lo = static_cast<int>(std::floor(std::min(p, q)));
    const int e = hi - lo, x = MeasureHX;
    const AnsiString text = std::to_string(e);
    label(text, x - c.TextWidth(text) / 2, lo + (e - c.TextHeight(text)) / 2);
    if (e > 9) {
      c.Pen->Color = platform::RGB(255, 0, 0);
      c.MoveTo(x, lo);
      c.LineTo(x, hi);
      c.MoveTo(x - 5, lo + 5);
      c.LineTo(x, lo);
      c.LineTo(x + 5, lo + 5);
      c.MoveTo(x - 5, hi - 5);
      c.LineTo(x, hi);
      c.LineTo(x + 5, hi - 5);
    }
  }
}

bool TForm1::ScrollBox1MouseMove(int x, int y) {
  if (!BoxDragActive || StartCoverPlaying) return false;
  GuideDragMoved = true;
  if (BoxDragOutside) {
    if (GuidePulledV < 0) GuidePulledV = AddVGuide(0);
    Doc.LocateLinesX[static_cast<size_t>(GuidePulledV)] = x - PaperLeft;
    ShowVGuideFields(GuidePulledV);
    SelVGuide = GuidePulledV;
    SelHGuide = -1;
  } else {
    if (GuidePulledH < 0) GuidePulledH = AddHGuide(0);
    Doc.LocateLinesY[static_cast<size_t>(GuidePulledH)] = y - PaperTop;
    ShowHGuideFields(GuidePulledH);
    SelHGuide = GuidePulledH;
    SelVGuide = -1;
  }
  Doc.DocModified = true;
  RenderPage();
  return true;
}

void TForm1::ScrollBox1MouseUp(TMouseButton button) {
  const bool moved = BoxDragActive && GuideDragMoved;
  const int pulled = BoxDragOutside ? kV + GuidePulledV : kH + GuidePulledH;
  BoxDragActive = GuideDragMoved = false;
  GuidePulledV = GuidePulledH = -1;
  if (StartCoverPlaying) {
    StopTimedGraphRun();
    StartCoverPlaying = false;
    NewDocument();
    return;
  }
  if (button != TMouseButton::kMiddle && !moved) {
    DropSelection();
    UpdateSelectionPanels();
  }
  if (moved) DropGuidesOffPaper(pulled);
}

void TForm1::D2Click() {
  ClearGuideLines();
  Doc.DocModified = true;
  RenderPage();
}

void TForm1::M_locateline_hideClick() {
  M_locateline_hide = !M_locateline_hide;
  LocateHideCaption = M_locateline_hide ? "显示定位线"_gbk : "隐藏定位线"_gbk;
  RenderPage();
}

}  // namespace hlxk
