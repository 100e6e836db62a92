// Guide lines beyond their drawing, dragging and keys: their text form,
// dropping lines that left the paper, measuring the distance of two lines of
// one direction (TGuideLines); the main window's pulling of a new line out
// of the margin around the paper, clearing and hiding them.
#include "editor/guide_lines.h"

#include <algorithm>
#include <cmath>

#include "editor/canvas_tools/hover_code.h"
#include "editor/main_window_model.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A line's code is the base of its direction plus its index: kV + 2 is the third upright line.
// Subtracting the base gives the index back.
constexpr int kV = HoverValue(THoverCode::kLocateLineX), kH = HoverValue(THoverCode::kLocateLineY);

bool IsVCode(int code) { return IsUprightLocateLine(code); }
bool IsHCode(int code) { return IsLevelLocateLine(code); }

// Puts a line into a measuring pair: the first free slot, else the second
// moves to the first unless it is the line itself.
void PutInPair(int line, int& first, int& second) {
  // Picking 3, 5, 7 gives the pairs (3, none), (3, 5), (5, 7); picking 7 again changes nothing.
  if (first < 0) {
    first = line;
  } else if (second < 0) {
    // The same line picked twice in a row from an empty pair fills both slots; ValidPair refuses
    // such a pair.
    second = line;
  } else if (second != line) {
    first = second;
    second = line;
  }
}

}  // namespace

AnsiString TGuideLines::GuideLinesText() const { return doc_.LocateLinesText(); }

void TGuideLines::ParseGuideLines(const AnsiString& text) {
  doc_.SetLocateLines(text);
  // Selections hold indexes into the lists just replaced. The measuring pair is not reset here.
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
}

void TGuideLines::ClearGuideLines() {
  doc_.LocateLinesX.clear();
  doc_.LocateLinesY.clear();
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
  ClearGuideMeasure();
}

bool TGuideLines::DeselectGuides() {
  const bool any = !SelectedLocateLinesX.empty() || !SelectedLocateLinesY.empty();
  SelectedLocateLinesX.clear();
  SelectedLocateLinesY.clear();
  return any;
}

int TGuideLines::AddVGuide(double x) {
  DeselectGuides();
  // Appending leaves the indexes of the other lines valid.
  doc_.LocateLinesX.push_back(x);
  const int i = static_cast<int>(doc_.LocateLinesX.size()) - 1;
  SelectedLocateLinesX = {i};
  return i;
}

int TGuideLines::AddHGuide(double y) {
  DeselectGuides();
  doc_.LocateLinesY.push_back(y);
  const int i = static_cast<int>(doc_.LocateLinesY.size()) - 1;
  SelectedLocateLinesY = {i};
  return i;
}

void TGuideLines::ShowVGuideFields(int i) {
  if (i < 0 || i >= static_cast<int>(doc_.LocateLinesX.size())) return;
  const double x = doc_.LocateLinesX[static_cast<size_t>(i)];
  views_.View().ShowCoordinates(static_cast<int>(std::floor(x)), 0, 1, paperHeight_);
}

void TGuideLines::ShowHGuideFields(int j) {
  if (j < 0 || j >= static_cast<int>(doc_.LocateLinesY.size())) return;
  const double y = doc_.LocateLinesY[static_cast<size_t>(j)];
  views_.View().ShowCoordinates(0, static_cast<int>(std::floor(y)), paperWidth_, 1);
}

void TGuideLines::DropGuidesOffPaper(int code) {
  if (!IsVCode(code) && !IsHCode(code)) return;
  // The dragged line stays selected when it is still on the paper, so the
  // arrow keys go on moving it.
  const std::vector<double>& lines = IsVCode(code) ? doc_.LocateLinesX : doc_.LocateLinesY;
  const int index = code - (IsVCode(code) ? kV : kH);
  const bool known = index >= 0 && index < static_cast<int>(lines.size());
  // The index can change when other lines drop out, so the line is found again by its floored
  // position: for 100, -5, 200.7 and index 2 the search is for 200, expected at index 1 once -5 is
  // gone.
  const double kept = known ? std::floor(lines[static_cast<size_t>(index)]) : 0;
  // The text must be taken before the lists are cleared. Clearing also empties the measuring pair,
  // whose indexes could point to other lines afterwards.
  const AnsiString text = GuideLinesText();
  ClearGuideLines();
  ParseGuideLines(text);
  if (!known) return;
  std::vector<double>& now = IsVCode(code) ? doc_.LocateLinesX : doc_.LocateLinesY;
  // The exact comparison counts on the text form giving whole numbers. Of two lines at one
  // position the first is taken.
  const auto it = std::find(now.begin(), now.end(), kept);
  if (it != now.end())
    (IsVCode(code) ? SelectedLocateLinesX : SelectedLocateLinesY) = {static_cast<int>(it - now.begin())};
}

bool TGuideLines::PickGuideForMeasure(int code, int x, int y) {
  if (IsHCode(code) && code - kH < static_cast<int>(doc_.LocateLinesY.size())) {
    const int j = code - kH;
    ShowHGuideFields(j);
    SelHGuide = j;
    // The pointer's x fixes where the vertical arrow between two level lines is drawn.
    MeasureHX = x;
    PutInPair(j, MeasureH1, MeasureH2);
    return true;
  }
  if (IsVCode(code) && code - kV < static_cast<int>(doc_.LocateLinesX.size())) {
    const int i = code - kV;
    ShowVGuideFields(i);
    SelVGuide = i;
    MeasureVY = y;
    PutInPair(i, MeasureV1, MeasureV2);
    return true;
  }
  return false;
}

void TGuideLines::ClearGuideMeasure() { MeasureV1 = MeasureV2 = MeasureH1 = MeasureH2 = -1; }

namespace {

// Tested at each use, because ParseGuideLines can replace the lists while the pair keeps its old
// indexes.
bool ValidPair(int a, int b, const std::vector<double>& lines) {
  const int n = static_cast<int>(lines.size());
  return a >= 0 && b >= 0 && a < n && b < n && a != b;
}

// The distance between the pair's lines (0 for no pair).
int PairSpan(int a, int b, const std::vector<double>& lines) {
  if (!ValidPair(a, b, lines)) return 0;
  const double p = lines[static_cast<size_t>(a)], q = lines[static_cast<size_t>(b)];
  // Each end is floored before subtracting, to match the drawn label: 10.9 and 20.1 give 20 - 10 =
  // 10, not 9.
  return static_cast<int>(std::floor(std::max(p, q))) - static_cast<int>(std::floor(std::min(p, q)));
}

}  // namespace

int TGuideLines::MeasuredWidth() const { return PairSpan(MeasureV1, MeasureV2, doc_.LocateLinesX); }

int TGuideLines::MeasuredHeight() const { return PairSpan(MeasureH1, MeasureH2, doc_.LocateLinesY); }

void TGuideLines::DrawGuideMeasures(TBitmap& picture) {
  TCanvas& c = *picture.Canvas;
  const auto label = [&c](const AnsiString& text, int x, int y) {
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(10);
    c.Font->Color = 0;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = platform::RGB(255, 255, 255);
    c.TextOut(x, y, text);
  };
  c.Pen->Width = 1;
  if (ValidPair(MeasureV1, MeasureV2, doc_.LocateLinesX)) {
    const double p = doc_.LocateLinesX[static_cast<size_t>(MeasureV1)];
    const double q = doc_.LocateLinesX[static_cast<size_t>(MeasureV2)];
    const int hi = static_cast<int>(std::floor(std::max(p, q))), lo = static_cast<int>(std::floor(std::min(p, q)));
    const int e = hi - lo, y = MeasureVY;
    const AnsiString text = std::to_string(e);
    // Centred between the lines and 2 above the arrow: from 100 to 160 a text 20 wide starts at
    // 120.
    label(text, lo + (e - c.TextWidth(text)) / 2, y - c.TextHeight(text) - 2);
    // Arrow heads reach 5 in from each end, so two would overlap in a span below 10; there just
    // the number appears.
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
  if (ValidPair(MeasureH1, MeasureH2, doc_.LocateLinesY)) {
    const double p = doc_.LocateLinesY[static_cast<size_t>(MeasureH1)];
    const double q = doc_.LocateLinesY[static_cast<size_t>(MeasureH2)];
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

// --- The main window's commands on the guide lines ------------------------------------------

bool TForm1::ScrollBox1MouseMove(int x, int y) {
  if (!BoxDragActive || Cover.StartCoverPlaying) return false;
  Guides.GuideDragMoved = true;
  if (BoxDragOutside) {
    // The line is made at the first move and a negative index means none yet, so a press without a
    // move adds nothing.
    if (Guides.GuidePulledV < 0) Guides.GuidePulledV = Guides.AddVGuide(0);
    // Box coordinates become paper coordinates: x 100 with PaperLeft 40 gives 60. Left of the
    // paper the value is negative, and such a line is left to the clean-up at release.
    Doc.LocateLinesX[static_cast<size_t>(Guides.GuidePulledV)] = x - PaperLeft;
    Guides.ShowVGuideFields(Guides.GuidePulledV);
    Guides.SelVGuide = Guides.GuidePulledV;
    Guides.SelHGuide = -1;
  } else {
    if (Guides.GuidePulledH < 0) Guides.GuidePulledH = Guides.AddHGuide(0);
    Doc.LocateLinesY[static_cast<size_t>(Guides.GuidePulledH)] = y - PaperTop;
    Guides.ShowHGuideFields(Guides.GuidePulledH);
    Guides.SelHGuide = Guides.GuidePulledH;
    Guides.SelVGuide = -1;
  }
  Doc.DocModified = true;
  RenderPage();
  return true;
}

void TForm1::ScrollBox1MouseUp(TMouseButton button) {
  // Both values are worked out before the state they come from is reset below. Without a pull the
  // code names no line, and it is used only when moved is true.
  const bool moved = BoxDragActive && Guides.GuideDragMoved;
  const int pulled = BoxDragOutside ? kV + Guides.GuidePulledV : kH + Guides.GuidePulledH;
  BoxDragActive = Guides.GuideDragMoved = false;
  Guides.GuidePulledV = Guides.GuidePulledH = -1;
  // A new document replaces the old one here, so the selection and guide line steps below are
  // skipped.
  if (Cover.EndAtRelease()) {
    NewDocument();
    return;
  }
  // A plain click drops the selection; a middle click or a pull keeps it.
  if (button != TMouseButton::kMiddle && !moved) {
    DropSelection();
    UpdateSelectionPanels();
  }
  // Done at release and not during the pull, since dropping lines renumbers them and GuidePulledV
  // or GuidePulledH would go stale.
  if (moved) Guides.DropGuidesOffPaper(pulled);
}

void TForm1::D2Click() {
  Guides.ClearGuideLines();
  Doc.DocModified = true;
  RenderPage();
}

void TForm1::M_locateline_hideClick() {
  M_locateline_hide = !M_locateline_hide;
  // The caption names what the next click will do, not the present state.
  LocateHideCaption = M_locateline_hide ? "显示定位线"_gbk : "隐藏定位线"_gbk;
  RenderPage();
}

}  // namespace hlxk
