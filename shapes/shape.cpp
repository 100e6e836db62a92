// Construction, preset outlines, point-list parsers, index queries and small
// accessors of the shape, and the speech-bubble outlines.
#include "shapes/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/saturating.h"
#include "shapes/pooled_blocks.h"

namespace hlxk {

namespace {

// Reads "x,y;" pairs: as many points as there are ';'.  A ',' ends x, a ';'
// ends y and the point; text after the last ';' is ignored.
template <typename PointList, typename Convert>
void ParsePointList(std::string_view text, PointList& out, Convert convert) {
  const int n = CountCharIn(';', text);
  out.assign(static_cast<size_t>(n), {});
  int i = 0;
  size_t number = 0;  // where the number being read starts
  for (size_t k = 0; k < text.size() && i < n; ++k) {
    const char ch = text[k];
    if (ch == ',') {
      out[static_cast<size_t>(i)].x = convert(text.substr(number, k - number));
      number = k + 1;
    } else if (ch == ';') {
      out[static_cast<size_t>(i)].y = convert(text.substr(number, k - number));
      number = k + 1;
      ++i;
    }
  }
}

// Every point read from a point text is stored here, whichever reading
// found it.
inline void StoreReadPoint(TPointD& point, double x, double y) { point = {x, y}; }

// The points of an "x,y;" text in one pass when it has the usual form: every
// number in ScanShortNumber's short form, each x ended by ',' and each y by
// ';', and nothing after the last ';'.  Then `out` holds one point per ';'
// (as ForEachPointNumber reads them) and the answer is true; for any other
// text it is false and `out` is left part-filled for the general reading.
bool ReadShortPoints(std::string_view text, TmyPoD& out) {
  // One point per ';': the list is made at its size at once.
  out.resize(static_cast<size_t>(CountCharIn(';', text)));
  TPointD* point = out.data();
  TPointD* const last = point + out.size();
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    double x = 0;
    double y = 0;
    p = ScanShortNumber(p, end, x);
    if (p == nullptr || p == end || *p != ',') return false;
    p = ScanShortNumber(p + 1, end, y);
    if (p == nullptr || p == end || *p != ';') return false;
    ++p;
    if (point == last) return false;
    StoreReadPoint(*point++, x, y);
  }
  return point == last;
}

// The real form in one pass over the text (the form every outline has);
// any other text the general way.
void ParsePointList(std::string_view text, TmyPoD& out) {
  if (ReadShortPoints(text, out)) return;
  out.assign(static_cast<size_t>(CountCharIn(';', text)), {});
  double x = 0;
  ForEachPointNumber(text, out.size(), [&out, &x](size_t i, double v, bool closes) {
    if (!closes) {
      x = v;
      return;
    }
    StoreReadPoint(out[i], x, v);
    x = 0;
  });
}

int ToInt(std::string_view s) { return TextToInt(s); }

template <typename Points, typename Less>
int ExtremeIndex(const Points& points, Less better) {
  if (points.empty()) return -1;
  int best = 0;
  for (size_t i = 1; i < points.size(); ++i)
    if (better(points[i], points[static_cast<size_t>(best)])) best = static_cast<int>(i);
  return best;
}

TmyPoD PointsFromText(std::string_view text) {
  TmyPoD points;
  ParsePointList(text, points);
  return points;
}

}  // namespace

TU::TU() : FontName("宋体"_gbk) {
  Po = {{0, 40}, {15, 80}, {65, 80}, {80, 40}, {40, 0}};
}

TU::~TU() = default;

void* TU::operator new(size_t size) { return PoolOf<TU>().Take(size); }
void TU::operator delete(void* block, size_t size) { PoolOf<TU>().Give(block, size); }

const TShapeWork& TU::Work() const {
  static const TShapeWork kNone;
  return work_ ? *work_ : kNone;
}

// --- Kind and presets ---------------------------------------------------------------

bool TU::IsPathShape() const {
  return (Shape >= 29 && Shape <= 32) || (Shape >= 34 && Shape <= 76) ||
         (Shape >= 300 && Shape <= 500);
}

void TU::SetShape(int code) {
  Shape = code;
  switch (code) {
    case 1:
      Po = {{0, 0}, {15, 80}, {65, 80}, {80, 0}};
      break;
    case 81:
      Po = {{0, 0}, {80, 80}};
      break;
    case 3:
      Po = {{0, 0}, {0, 180}, {180, 180}, {180, 0}};
      break;
    case 7:
    case 8:
    case 16:
      Po = PointsFromText("0,0;38,1;74,10;112,21;142,34;");
      PenWidth = 7;
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      Po = {{18, 0}, {0, 16}, {33, 40}, {83, 20}, {98, 0}, {131, 18}, {55, 7}};
      PenWidth = 1;
      break;
    case 20:
      Po = PointsFromText("0,51;47,54;80,22;124,0;155,15;211,13;199,47;148,70;92,60;");
      PenWidth = 1;
      break;
    case 17:
    case 18:
    case 19:
      Po = PointsFromText("0,0;55,0;65,4;151,58;267,0;161,58;");
      PenWidth = 5;
      break;
    case 99999: {
      // Random dots, no two in the same 3 x 3 cell.
      Shape = 9;
      dot_xi = 0.5;
      PenWidth = 1;
      platform::RandomSource& random = platform::Random();
      random.Randomize();
      const int n = random.Random(10) + 10;
      Po.assign(static_cast<size_t>(n), {});
      Dot_Size.assign(static_cast<size_t>(n), 0.0);
      std::vector<AnsiString> cells;
      // Bounded, so that a source that keeps repeating itself cannot hang
      // the program: the pattern then has the dots placed so far.
      for (int tries = 0; static_cast<int>(cells.size()) < n && tries < 100000; ++tries) {
        const int x = random.Random(40);
        const int y = random.Random(40);
        const int s = random.Random(4);
        AnsiString key = IntToText(x / 3) + "," + IntToText(y / 3);
        bool taken = false;
        for (const auto& c : cells) {
          if (EqualsNoCase(c, key)) {
            taken = true;
            break;
          }
        }
        if (taken) continue;
        const size_t i = cells.size();
        Po[i] = {static_cast<double>(x), static_cast<double>(y)};
        Dot_Size[i] = (s + 2) * 0.1;
        cells.push_back(std::move(key));
      }
      Po.resize(cells.size());
      Dot_Size.resize(cells.size());
      break;
    }
    default:
      break;
  }
}

// --- Point-list parsers ---------------------------------------------------------------

void TU::SetPoText(std::string_view text) { ParsePointList(text, Po); }
void TU::SetSecondPoText(std::string_view text) { ParsePointList(text, b_po); }
void TU::SetPieceIntPoText(std::string_view text) { ParsePointList(text, piece_outline, ToInt); }
void TU::SetBasePoText(std::string_view text) { ParsePointList(text, base_po); }

void TU::SetPoDelText(std::string_view text) {
  const int n = CountCharIn(',', text);
  po_del.assign(static_cast<size_t>(n), 0);
  int i = 0;
  std::string number;
  for (char ch : text) {
    if (i >= n) break;
    if (ch == ',') {
      po_del[static_cast<size_t>(i++)] = TextToInt(number);
      number.clear();
    } else {
      number += ch;
    }
  }
}

void TU::SetPo3Text(std::string_view text) {
  const int n = CountCharIn(';', text);
  Po_3.assign(static_cast<size_t>(n), {});
  int i = 0;
  std::string number;
  for (char ch : text) {
    if (i >= n) break;
    TPo3Point& v = Po_3[static_cast<size_t>(i)];
    if (ch == ',') {
      v.x = TextToReal(number);
      number.clear();
    } else if (ch == ':') {
      v.y = TextToReal(number);
      number.clear();
    } else if (ch == ';') {
      v.flag = TextToInt(number);
      number.clear();
      ++i;
    } else {
      number += ch;
    }
  }
}

// --- Index queries -------------------------------------------------------------------

namespace {
const auto kLessX = [](const TPointD& a, const TPointD& b) { return a.x < b.x; };
const auto kLessY = [](const TPointD& a, const TPointD& b) { return a.y < b.y; };
const auto kMoreX = [](const TPointD& a, const TPointD& b) { return a.x > b.x; };
const auto kMoreY = [](const TPointD& a, const TPointD& b) { return a.y > b.y; };
}  // namespace

int TU::MinXIndex() const { return ExtremeIndex(Po, kLessX); }
int TU::MinYIndex() const { return ExtremeIndex(Po, kLessY); }
int TU::MaxXIndex() const { return ExtremeIndex(Po, kMoreX); }
int TU::MaxYIndex() const { return ExtremeIndex(Po, kMoreY); }
int TU::BaseMinXIndex() const { return ExtremeIndex(base_po, kLessX); }
int TU::BaseMaxXIndex() const { return ExtremeIndex(base_po, kMoreX); }

// --- Accessors ---------------------------------------------------------------------------

TPoint TU::BaseHalfSize() const { return {base_width / 2, base_height / 2}; }

int64_t TU::CentreDistanceSq(int x, int y) const {
  const int64_t dx = static_cast<int64_t>(x) - (static_cast<int64_t>(LeftInt()) + Width / 2);
  const int64_t dy = static_cast<int64_t>(y) - (static_cast<int64_t>(TopInt()) + Height / 2);
  return dx * dx + dy * dy;
}

int TU::LeftInt() const { return FloorToInt(Left); }
int TU::TopInt() const { return FloorToInt(Top); }
TPoint TU::CentreInt() const {
  return {SaturatingAdd(LeftInt(), Width / 2), SaturatingAdd(TopInt(), Height / 2)};
}
int TU::BaseLeftInt() const { return FloorToInt(base_left); }
int TU::BaseTopInt() const { return FloorToInt(base_top); }

void TU::RoundPoints() {
  draw_outline.resize(Po.size());
  for (size_t i = 0; i < Po.size(); ++i) draw_outline[i] = {FloorToInt(Po[i].x), FloorToInt(Po[i].y)};
}

void TU::StoreBase() {
  base_po = Po;
  Normalize();
  base_left = Left;
  base_top = Top;
  base_width = Width;
  base_height = Height;
}

void TU::PointsFromPo3() {
  Po.resize(Po_3.size());
  for (size_t i = 0; i < Po_3.size(); ++i) Po[i] = {Po_3[i].x, Po_3[i].y};
}

void TU::PointsFromBase() { Po = base_po; }

int TU::MarkDeleted(QIODevice* picture_store) {
  // The picture of a deleted picture shape stays in the side file: undo
  // snapshots, copies of the shape and the clipboard may still name it, and
  // the document's save decides which pictures nothing uses any more.
  (void)picture_store;
  if (deleted) return 0;
  deleted = true;
  return 0;
}

// --- Speech-bubble outlines ------------------------------------------------------------------

namespace {

enum class BubbleSide { kTop, kRight, kBottom, kLeft };

TmyPo BubbleOutline(int a, int b, int c, int d, BubbleSide side, TPoint t1, TPoint t2, TPoint t3) {
  TmyPo out;
  out.reserve(11);
  auto tail = [&](BubbleSide s) {
    if (s != side) return;
    out.push_back(t1);
    out.push_back(t2);
    out.push_back(t3);
  };
  out.push_back({a + 3, b});
  tail(BubbleSide::kTop);
  out.push_back({c - 3, b});
  out.push_back({c, b + 3});
  tail(BubbleSide::kRight);
  out.push_back({c, d - 3});
  out.push_back({c - 3, d});
  tail(BubbleSide::kBottom);
  out.push_back({a + 3, d});
  out.push_back({a, d - 3});
  tail(BubbleSide::kLeft);
  out.push_back({a, b + 3});
  return out;
}

struct BubbleMeasures {
  int mid, cx, t, g, f, e;
};

BubbleMeasures Measure(int a, int b, int c, int d) {
  const int m = std::min(c - a, d - b);
  return {b + (d - b) / 2, a + (c - a) / 2, (m / 3) / 2, m / 2, m / 3, m / 2};
}

}  // namespace

TmyPo BubbleOutlineLeft(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kLeft, {a, k.mid + k.t}, {a - k.g, k.mid}, {a, k.mid - k.t});
}
TmyPo BubbleOutlineRight(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kRight, {c, k.mid - k.t}, {c + k.g, k.mid}, {c, k.mid + k.t});
}
TmyPo BubbleOutlineTop(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kTop, {k.cx - k.t, b}, {k.cx, b - k.g}, {k.cx + k.t, b});
}
TmyPo BubbleOutlineBottom(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kBottom, {k.cx + k.t, d}, {k.cx, d + k.g}, {k.cx - k.t, d});
}
TmyPo BubbleOutlineTopLeftThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kTop, {a + k.f, b}, {a + k.f, b - k.e}, {a + 2 * k.f, b});
}
TmyPo BubbleOutlineBottomLeftThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kBottom, {a + 2 * k.f, d}, {a + k.f, d + k.e}, {a + k.f, d});
}
TmyPo BubbleOutlineTopRightThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kTop, {c - 2 * k.f, b}, {c - k.f, b - k.e}, {c - k.f, b});
}
TmyPo BubbleOutlineBottomRightThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kBottom, {c - k.f, d}, {c - k.f, d + k.e}, {c - 2 * k.f, d});
}
TmyPo BubbleOutlineLeftUpperThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kLeft, {a, b + 2 * k.f}, {a - k.e, b + k.f}, {a, b + k.f});
}
TmyPo BubbleOutlineLeftLowerThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kLeft, {a, d - k.f}, {a - k.e, d - k.f}, {a, d - 2 * k.f});
}
TmyPo BubbleOutlineRightUpperThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kRight, {c, b + k.f}, {c + k.e, b + k.f}, {c, b + 2 * k.f});
}
TmyPo BubbleOutlineRightLowerThird(int a, int b, int c, int d) {
  const auto k = Measure(a, b, c, d);
  return BubbleOutline(a, b, c, d, BubbleSide::kRight, {c, d - 2 * k.f}, {c + k.e, d - k.f}, {c, d - k.f});
}

}  // namespace hlxk
