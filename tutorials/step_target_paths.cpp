/*
 * Converts target paths and step results between text and numbers and computes the geometry of
 * pointing, from the arguments alone and without shared state. PointResult, GlideResult and
 * RubberBandResult write the forms that ParseStepResult reads, so separators and kind words have
 * to change on both sides together. The movement helpers work in fifths of the distance, and what
 * the steps leave over is not part of their results.
 */
#include "tutorials/step_target_paths.h"

#include <algorithm>
#include <cmath>

#include "foundation/text_helpers.h"
#include "tutorials/step_targets.h"

namespace hlxk {

namespace {

int Number(std::string_view text) { return TextToInt(TrimView(text)); }

// Blank text gives an empty list, which keeps "no parameters" apart from a 0. Otherwise each comma
// adds an entry, even an empty one: "5," gives 5 and 0.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> out;
  if (TrimView(text).empty()) return out;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    out.push_back(Number(text.substr(from, comma == std::string_view::npos ? text.npos : comma - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return out;
}

// Integer division toward zero (Pascal's div).
int Div5(int v) { return v / 5; }
// Whole steps toward minus infinity.
int Floor5(int v) { return static_cast<int>(std::floor(v / 5.0)); }

}  // namespace

// --- Target paths ------------------------------------------------------------

TTargetPath ParseTargetPath(const AnsiString& path) {
  TTargetPath p;
  // Searching single bytes works on GBK text because the second byte of a Chinese character is
  // 0x40 or higher, above "-", ":", "," and "(".
  const size_t dash = path.find('-');
  if (dash == AnsiString::npos) {
    p.kind = Trim(path);
    return p;
  }
  p.kind = path.substr(0, dash);
  // Later dashes stay in the name: "窗口-图形编程-图标-运行:5,0" gives the kind "窗口", the name "图形编程-图标-运行",
  // dx 5 and dy 0.
  const AnsiString rest = Trim(std::string_view(path).substr(dash + 1));
  const size_t colon = rest.find(':');
  p.name = Trim(std::string_view(rest).substr(0, colon));
  // The test is needed because npos + 1 wraps to 0 and would take the whole rest as parameters;
  // the name above copes with npos as a length.
  if (colon != AnsiString::npos) p.parameters = Trim(std::string_view(rest).substr(colon + 1));
  p.numbers = Numbers(p.parameters);
  if (!p.numbers.empty()) p.dx = p.numbers[0];
  if (p.numbers.size() > 1) p.dy = p.numbers[1];
  return p;
}

AnsiString NameBeforeParenthesis(const AnsiString& text) { return text.substr(0, text.find('(')); }

bool HintAnswersTo(const AnsiString& hint, const AnsiString& name) {
  const AnsiString wanted = NameBeforeParenthesis(name);
  // An empty name is refused, or it would match every control without a hint.
  return !wanted.empty() && EqualsNoCase(NameBeforeParenthesis(hint), wanted);
}

bool IsProgramWord(const AnsiString& field) {
  for (const AnsiString& word : {"直接运行程序"_gbk, "直接复制程序"_gbk, "插入一段代码"_gbk, "检查程序"_gbk})
    if (field == word) return true;
  return false;
}

// --- Step result texts -------------------------------------------------------

AnsiString PointResult(int x, int y, bool stayOnTop) {
  return IntToText(x) + "," + IntToText(y) + (stayOnTop ? ":1" : "");
}

namespace {
AnsiString FourNumbers(int x1, int y1, int x2, int y2) {
  return IntToText(x1) + "," + IntToText(y1) + "," + IntToText(x2) + "," + IntToText(y2);
}
}  // namespace

AnsiString GlideResult(int x1, int y1, int x2, int y2) { return FourNumbers(x1, y1, x2, y2) + ":" + "移动"_gbk; }
AnsiString RubberBandResult(int x1, int y1, int x2, int y2) {
  return FourNumbers(x1, y1, x2, y2) + ":" + "鼠标框选"_gbk;
}

TStepResult ParseStepResult(const AnsiString& text) {
  TStepResult r;
  const AnsiString trimmed = Trim(text);
  if (EqualsNoCase(trimmed, kResultEnd)) {
    r.kind = TStepResultKind::kEnd;
    return r;
  }
  const size_t colon = trimmed.find(':');
  const AnsiString numbers = trimmed.substr(0, colon);
  const AnsiString kind = colon == AnsiString::npos ? AnsiString() : Trim(std::string_view(trimmed).substr(colon + 1));
  // "no" and "VSplit" leave here as kNothing, since a result with coordinates has a comma before
  // its colon.
  if (numbers.find(',') == AnsiString::npos) return r;
  const std::vector<int> n = Numbers(numbers);
  // Numbers past the fourth are dropped and missing ones stay 0, so "10,20" fills 10, 20, 0, 0.
  for (size_t i = 0; i < n.size() && i < r.n.size(); ++i) r.n[i] = n[i];
  if (kind == "移动"_gbk)
    r.kind = TStepResultKind::kGlide;
  else if (kind == "鼠标框选"_gbk)
    r.kind = TStepResultKind::kRubberBand;
  else {
    // An unknown kind word still counts as a point; only "1" sets stayOnTop.
    r.kind = TStepResultKind::kPoint;
    r.stayOnTop = kind == "1";
  }
  return r;
}

// --- Spots of the page and layer lists ---------------------------------------

bool ListAreaSpot(const AnsiString& part, const TListMeasures& list, TPoint& at) {
  const int x = list.width / 2;
  if (part == "上部"_gbk) at = {x, list.height / 6};
  else if (part == "中部"_gbk) at = {x, list.height / 2};
  else if (part == "下部"_gbk) at = {x, list.height * 5 / 6};
  else return false;
  return true;
}

bool ListRowButtonSpot(const TListMeasures& list, int row, int button, TPoint& at) {
  const int y = row * (list.rowHeight + 6) + list.top;
  if (row < 0 || y < 0 || y >= list.height - 20 || button < 0 || button > 2) return false;
  const int third = list.buttonWidth / 3;
  // The centre of the left button. With width 200 and buttonWidth 100 a third is 33, the strip 99
  // and first 50 + 16 = 66, so the buttons lie at 66, 99 and 132.
  const int first = (list.width - 3 * third) / 2 + third / 2;
  at = {first + button * third, y + 10};
  return true;
}

// --- The pointing arrow --------------------------------------------------------

int ArrowDirectionFor(int x, int y, int screenWidth, int screenHeight) {
  const bool lower = y > screenHeight / 2;
  if (x > screenWidth / 2) return lower ? 3 : 2;
  return lower ? 4 : 1;
}

TPoint ArrowWindowFor(int direction, int x, int y) {
  switch (direction) {
    case 2: return {x - kArrowSize, y};
    case 3: return {x - kArrowSize, y - kArrowSize};
    case 4: return {x, y - kArrowSize};
    default: return {x, y};
  }
}

TPoint ArrowNudge(int direction) {
  switch (direction) {
    case 2: return {-3, 3};
    case 3: return {-3, -3};
    case 4: return {3, -3};
    default: return {3, 3};
  }
}

std::array<TPoint, 7> ArrowPolygon(int direction) {
  // The four polygons are mirror images within 0 to 39, each starting at its tip. A changed point
  // has to be mirrored in the others with 39 - x or 39 - y, and the extent has to match
  // kArrowSize.
  switch (direction) {
    case 2: return {{{39, 0}, {39, 29}, {30, 20}, {11, 39}, {0, 28}, {19, 9}, {10, 0}}};
    case 3: return {{{39, 39}, {10, 39}, {19, 30}, {0, 11}, {11, 0}, {30, 19}, {39, 10}}};
    case 4: return {{{0, 39}, {29, 39}, {20, 30}, {39, 11}, {28, 0}, {9, 19}, {0, 10}}};
    default: return {{{0, 0}, {0, 29}, {9, 20}, {28, 39}, {39, 28}, {20, 9}, {29, 0}}};
  }
}

TPoint GlideStep(int x1, int y1, int x2, int y2) { return {Div5(x2 - x1), Div5(y2 - y1)}; }

std::array<TRect, 5> RubberBandSteps(int x1, int y1, int x2, int y2) {
  std::array<TRect, 5> out{};
  const int sx = Div5(x2 - x1), sy = Div5(y2 - y1);
  // Step 0 is an empty rectangle at the start and step 4 ends at four fifths: 0 to 100 gives 0,
  // 20, 40, 60, 80. A drag to the left or upward puts right or bottom before left or top.
  for (int i = 0; i < 5; ++i) out[static_cast<size_t>(i)] = {x1, y1, x1 + i * sx, y1 + i * sy};
  return out;
}

// --- Canvas demonstrations ---------------------------------------------------

std::array<TPoint, 7> PointerMarkPolygon(int x, int y) {
  return {{{x, y + 39}, {x + 12, y + 36}, {x + 21, y + 58}, {x + 28, y + 54}, {x + 18, y + 33},
           {x + 30, y + 29}, {x + 1, y}}};
}

// Rounds down, unlike GlideStep: a distance of -7 gives -2 here and -1 there. Four moves then make
// -8, which MoveTo corrects with its exact placement.
TPoint MaterialGlideStep(TPoint centre, int x, int y) { return {Floor5(x - centre.x), Floor5(y - centre.y)}; }

TScaleStep MaterialScaleStep(double boundsWidth, double boundsHeight, double width, double height) {
  TScaleStep s;
  // Bounds of 200 toward 100 give 1 - 0.5 / 5 = 0.9, thus 180. Bounds without extent keep the
  // factor 1, which avoids dividing by zero.
  if (boundsWidth > 0) s.fx = 1 - ((boundsWidth - width) / boundsWidth) / 5;
  if (boundsHeight > 0) s.fy = 1 - ((boundsHeight - height) / boundsHeight) / 5;
  return s;
}

int DemonstrationElementTime(int n) {
  if (n <= 0) return 100;
  // n / 5 is an integer division: 3 elements get 500 / 3 = 166 ms each, 10 get 1500 / 10 = 150,
  // and 20 reach the floor of 100.
  return std::max(std::min(500 + 500 * (n / 5), 2000) / n, 100);
}

TPoint GrowStartSize(int firstShapeKind) {
  if (firstShapeKind == 281) return {146, 91};
  if (firstShapeKind == 200) return {245, 249};
  return {80, 80};
}

}  // namespace hlxk
