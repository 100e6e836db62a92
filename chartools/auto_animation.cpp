/*
 * Computes where and how an item appears in each frame of a generated animation, and builds the
 * texts of the items. TAutoAnimation keeps the settings, several of them as typed text that
 * ReadFrameCounts parses again on each call, so there is no stored count to refresh after a
 * change. FrameForBox turns the settings into a start and an end rectangle and passes them to
 * ComputeAutoAnimFrame, which keeps no state between frames. Positions are held in units of a
 * BoxWidth by BoxHeight box and scaled to the target, so targets of different size get the same
 * layout up to rounding.
 */
#include "chartools/auto_animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Rounds towards minus infinity, where a plain cast would round towards zero: -0.5 becomes -1, not
// 0.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Indexed by the kind number, so the order here must follow the kind constants. With fewer
// captions than kAutoMotionKinds the array would still compile, and its tail would be null
// pointers.
constexpr std::array<const char*, kAutoMotionKinds> kKindCaptions = {
    "平移", "弹跳", "摇晃", "弹跳摇晃", "左旋转", "右旋转", "旋转弹跳", "扇动",
    "扇动旋转", "闪动", "行走", "爬动", "蠕动", "摆动", "加速移动", "减速移动"};

// The right and bottom edges come from the left and top ones, so the size stays exact for odd
// values: width 101 around 200 gives 150..251.
TAutoRect RectAround(double cx, double cy, int w, int h) {
  TAutoRect r;
  r.left = Floor(cx) - w / 2;
  r.top = Floor(cy) - h / 2;
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

}  // namespace

AnsiString AutoMotionKindCaption(int kind) {
  if (kind < 0 || kind >= kAutoMotionKinds) return {};
  return platform::Utf8ToGbk(kKindCaptions[static_cast<size_t>(kind)]);
}

// The kinds that use the turns setting; the list has to match the turning branch of
// ComputeAutoAnimFrame.
bool AutoMotionKindTurns(int kind) {
  return kind == kAutoTurnLeft || kind == kAutoTurnRight || kind == kAutoTurnBounce || kind == kAutoFlapTurn;
}

// Share of the way covered at step a of 0..n-1, reaching 1 at a = n-1. For n = 5 and a = 2,
// speeding up gives 3/15 = 0.2, slowing down 24/30 = 0.8 and the other kinds 0.5. The early return
// for n <= 1 avoids a division by zero.
double AutoEasedFraction(int kind, int a, int n) {
  if (n <= 1) return 1.0;
  // Both ratios of powers of two are taken with the larger power divided
  // out, so long animations neither overflow nor lose the steps.
  if (kind == kAutoSpeedUp)  // (2^a − 1) / (2^(n−1) − 1)
    return std::ldexp(1.0, a - (n - 1)) * (1 - std::ldexp(1.0, -a)) / (1 - std::ldexp(1.0, -(n - 1)));
  if (kind == kAutoSlowDown)  // (2^n − 2^(n−a)) / (2^n − 2)
    return (1 - std::ldexp(1.0, -a)) / (1 - std::ldexp(1.0, 1 - n));
  return static_cast<double>(a) / (n - 1);
}

TAutoFrame ComputeAutoAnimFrame(int kind, int a, int n, const TAutoRect& r0, const TAutoRect& r1, int turns) {
  TAutoFrame f;
  // Frames past the moving ones stand still at the end rectangle, with no effect applied.
  if (a >= n) {
    f.rect = r1;
    return f;
  }
  // The first and last moving frames take the given rectangles as they are, so rounding in the
  // interpolation cannot shift the two ends.
  if (n <= 1 || a == 0) {
    f.rect = r0;
  } else if (a == n - 1) {
    f.rect = r1;
  } else {
    const double t = AutoEasedFraction(kind, a, n);
    const int c0x = (r0.left + r0.right) / 2, c0y = (r0.top + r0.bottom) / 2;
    const int c1x = (r1.left + r1.right) / 2, c1y = (r1.top + r1.bottom) / 2;
    // Size and centre are interpolated separately, and the edges are then rebuilt around the
    // centre. Floor makes a shrinking size round away from the start: from 100 to 99 at t = 0.5
    // the width is already 99.
    const int w = r0.Width() + Floor(t * (r1.Width() - r0.Width()));
    const int h = r0.Height() + Floor(t * (r1.Height() - r0.Height()));
    const int x = c0x + Floor(t * (c1x - c0x));
    const int y = c0y + Floor(t * (c1y - c0y));
    f.rect.left = x - w / 2;
    f.rect.right = f.rect.left + w;
    f.rect.top = y - h / 2;
    f.rect.bottom = f.rect.top + h;
  }
  const bool last = a == n - 1;
  // Position in a repeating cycle of m frames. The last moving frame is forced to 0, so a cycle
  // that does not divide n evenly is cut short there.
  const auto phase = [&](int m) { return last ? 0 : a % m; };
  TAutoRect& r = f.rect;
  if (kind == kAutoBounce || kind == kAutoBounceShake) {
    const int p = phase(4);
    // Over four frames a rectangle 80 high is lifted by 0, 20, 40 and 20. Both edges move
    // together, which keeps the height.
    const int lift = p == 2 ? r.Height() / 2 : (p == 1 || p == 3) ? r.Height() / 4 : 0;
    r.top -= lift;
    r.bottom -= lift;
  }
  if (kind == kAutoShake || kind == kAutoBounceShake) {
    const int p = phase(4);
    if (p == 1) f.angle = 15;
    if (p == 3) f.angle = -15;
  }
  if ((kind == kAutoTurnLeft || kind == kAutoTurnBounce || kind == kAutoFlapTurn || kind == kAutoTurnRight) &&
      n > 1) {
    const int r_turns = std::max(1, turns);
    // The last moving frame completes the final turn: with n = 5 and one turn the angles are 0,
    // 90, 180, 270 and 360. The product is formed in double, so large counts do not overflow int,
    // and the n > 1 test above keeps the divisor from being zero.
    const int angle = Floor(static_cast<double>(a) * r_turns * 360 / (n - 1));
    f.angle = kind == kAutoTurnRight ? -angle : angle;
  }
  // Phase 0 is not neutral here: the values run -15, 0, 15, so the first and the last moving frame
  // both have -15.
  if (kind == kAutoFlap) f.flap = (phase(3) - 1) * 15;
  if (kind == kAutoFlash) {
    const int p = phase(3);
    if (p > 0) {
      // A width of 60 shrinks to 40 in phase 1 and to 20 in phase 2. Because the sixth is rounded
      // down, at least a third of each side remains.
      const int dx = p * (r.Width() / 6), dy = p * (r.Height() / 6);
      r.left += dx;
      r.right -= dx;
      r.top += dy;
      r.bottom -= dy;
    }
  }
  if (kind == kAutoWalk) f.walk = phase(2) != 0;
  if (kind == kAutoCrawl || kind == kAutoCreep) {
    // Crawling cycles through phases 0 to 4 and creeping through 0 to 3; in phase 0 the frame's
    // crawl and creep fields keep their defaults.
    const int p = phase(kind == kAutoCrawl ? 5 : 4);
    if (p != 0) {
      const int hx = (r1.left + r1.Width() / 2) - r0.left - r0.Width() / 2;
      const int vy = (r1.top + r1.Height() / 2) - r0.top - r0.Height() / 2;
      // The longer component of the way between the two centres decides the direction. A tie
      // counts as vertical, and so does an item that does not travel.
      const bool vertical = std::abs(vy) >= std::abs(hx);
      if (kind == kAutoCrawl) {
        f.crawl = p;
        f.crawlVertical = vertical;
      } else {
        f.creep = p;
        f.creepVertical = vertical;
      }
    }
  }
  if (kind == kAutoSwing) {
    // Swinging goes out in the first half and back in the second, replacing the interpolated
    // position but keeping the interpolated size. For n = 10 and left edges 0 and 100, m is 5 and
    // the step 20: frames 0 to 4 give 0 to 80, frame 5 gives 100 and frame 9 gives 20. The lower
    // limit of 1 keeps the divisor from being zero.
    const int m = std::max(1, n / 2);
    const int w = r.Width(), h = r.Height();
    if (a < m) {
      r.left = r0.left + a * ((r1.left - r0.left) / m);
      r.top = r0.top + a * ((r1.top - r0.top) / m);
    } else {
      r.left = r1.left - ((r1.left - r0.left) / m) * (a - m);
      r.top = r1.top - (a - m) * ((r1.top - r0.top) / m);
    }
    r.right = r.left + w;
    r.bottom = r.top + h;
  }
  return f;
}

AnsiString BuildAutoTextElement(std::string_view text, const TAutoTextStyle& style, int w, int h) {
  AnsiString out = "U=1\r\nLeft=0\r\nTop=0\r\nWidth=411\r\nHeight=84\r\nShape=4\r\n";
  out += "BrushColor=" + IntToText(style.colour) + "\r\n";
  out += "FontName=" + style.font + "\r\n";
  out += "FontSize=50\r\n";
  if (style.bold) out += "FontStyle=1\r\n";
  if (style.hollow) out += "FontHollow=1\r\n";
  if (style.vertical) out += "FontV=1\r\n";
  if (style.shade) out += "FontShade=1\r\nFontShadeW=1\r\n";
  const AnsiString ws = IntToText(w), hs = IntToText(h);
  // The corners run top left, bottom left, bottom right, top right. They alone carry w and h; the
  // Width and Height lines above are fixed.
  out += "Po=0,0;0," + hs + ";" + ws + "," + hs + ";" + ws + ",0;\r\n";
  out += "Text=" + AnsiString(text) + "\r\n";
  out += "UEnd\r\n";
  return out;
}

AnsiString BuildAutoPictureElement(int w, int h, std::string_view small_name, std::string_view large_name) {
  // The picture is centred in a square as wide as its longer side: 200 by 100 gives a = 0 and b =
  // 50, so its corners run from 0,50 to 200,150.
  const int m = std::max(w, h);
  const int a = (m - w) / 2, b = (m - h) / 2;
  const auto pt = [](int x, int y) { return IntToText(x) + "," + IntToText(y); };
  AnsiString out = "U=1\r\n";
  out += "Left=" + IntToText(a) + "\r\nTop=" + IntToText(b) + "\r\n";
  out += "Width=" + IntToText(w) + "\r\nHeight=" + IntToText(h) + "\r\n";
  out += "Shape=3\r\n";
  out += "png_name=" + AnsiString(small_name) + "\r\n";
  out += "big_png_name=" + AnsiString(large_name) + "\r\n";
  out += "Po=" + pt(a, b) + ";" + pt(a, h + b) + ";" + pt(w + a, h + b) + ";" + pt(w + a, b) + "\r\n";
  return out;
}

AnsiString AutoItemAsGroup(std::string_view item) {
  // One line that is just "G", in either case, shows that the item is already a group; wrapping it
  // again would nest it.
  for (size_t at = 0; at < item.size();) {
    size_t end = item.find('\n', at);
    if (end == std::string_view::npos) end = item.size();
    if (EqualsNoCase(Trim(item.substr(at, end - at)), "G")) return AnsiString(item);
    at = end + 1;
  }
  // GEnd is appended directly, so the item has to end with its own line break, as the texts of
  // both builders above do.
  return "G\r\n" + AnsiString(item) + "GEnd\r\n";
}

int TAutoAnimation::AddMaterialGroups(std::string_view text) {
  TStringList groups;
  SplitMaterialGroups(text, groups);
  int added = 0;
  for (const AnsiString& g : groups) {
    if (Trim(g).empty()) continue;
    Items.push_back(g);
    ++added;
  }
  FromSelection = false;
  return added;
}

void TAutoAnimation::DeleteItem(int index) {
  if (Items.empty()) return;
  // An index out of range deletes the first item instead of being ignored.
  if (index < 0 || index >= static_cast<int>(Items.size())) index = 0;
  Items.erase(Items.begin() + index);
  FromSelection = false;
}

void TAutoAnimation::ClearItems() {
  Items.clear();
  FromSelection = false;
}

AnsiString TAutoAnimation::FrameItemText(int i) const {
  if (Items.empty()) return {};
  const TAutoFrameCounts c = ReadFrameCounts();
  // Still frames, and negative indexes, show the first item. Among the moving ones, 2 items with
  // perPicture 3 give item 0 for frames 0 to 2, item 1 for 3 to 5 and item 0 again from 6.
  // ReadFrameCounts keeps perPicture at 1 or more, so the division is defined.
  if (i >= c.Moving() || i < 0) return Items.front();
  return Items[static_cast<size_t>((i / c.perPicture) % static_cast<int>(Items.size()))];
}

TAutoRect TAutoAnimation::StartRect(int w, int h) const {
  // The centre is converted from box units to the target's, while the size is a percentage of the
  // target itself: 50 on a width of 800 gives 400.
  return RectAround(Xs * (static_cast<double>(w) / BoxWidth), Ys * (static_cast<double>(h) / BoxHeight),
                    Floor(w * StartSize / 100.0), Floor(h * StartSize / 100.0));
}

TAutoRect TAutoAnimation::EndRect(int w, int h) const {
  return RectAround(Xe * (static_cast<double>(w) / BoxWidth), Ye * (static_cast<double>(h) / BoxHeight),
                    Floor(w * EndSize / 100.0), Floor(h * EndSize / 100.0));
}

// Takes the height before the width, unlike SetItemFromSelection. Without a paper size it changes
// nothing, as the ratios below would divide by zero.
void TAutoAnimation::SetStartFromPageRect(double x, double y, double h, double w) {
  if (PaperWidth <= 0 || PaperHeight <= 0) return;
  const double ex = static_cast<double>(BoxWidth) / PaperWidth;
  const double ey = static_cast<double>(BoxHeight) / PaperHeight;
  const double factor = ex >= ey ? ex : ey;
  // The rectangle has the paper's proportions: sized by the larger share,
  // it holds the whole selection, which is then fitted into it at its own
  // size (sized by the width alone, a tall selection would shrink).
  const int size = std::max(Floor(w * 100 / PaperWidth), Floor(h * 100 / PaperHeight));
  // On paper 800 by 600 a selection 200 wide and 300 high has shares of 25 and 50, so the size
  // becomes 50. The limits are those ApplyHistoryEntry applies.
  StartSize = std::clamp(size, 1, 200);
  Xs = Floor(factor * (x + static_cast<long long>(w) / 2));
  Ys = Floor(factor * (y + static_cast<long long>(h) / 2));
}

// Moves the end centre so that one edge of the end rectangle meets the same edge of the start: 0
// left, 1 top, 2 bottom, 3 right. With Xs = 100 and widths 80 and 40, edge 0 gives Xe = 80 and
// both left edges lie at 60. Another number changes nothing, not even ShowFrames.
void TAutoAnimation::AlignEndEdge(int edge) {
  const TAutoRect s = StartRect(BoxWidth, BoxHeight), e = EndRect(BoxWidth, BoxHeight);
  const double ws = s.Width(), hs = s.Height(), we = e.Width(), he = e.Height();
  switch (edge) {
    case 0: Xe = Floor(Xs - ws / 2 + we / 2); break;
    case 1: Ye = Floor(Ys - hs / 2 + he / 2); break;
    case 2: Ye = Floor(hs / 2 - he / 2) + Ys; break;
    case 3: Xe = Floor(ws / 2 - we / 2) + Xs; break;
    default: return;
  }
  ShowFrames = true;
}

void TAutoAnimation::RememberPositions() {
  // Coordinates are rounded down to whole numbers here, so applying the entry later drops their
  // fractions.
  const auto n = [](double v) { return IntToText(Floor(v)); };
  history_.push_back(ItemName + "[" + n(Xs) + "," + n(Ys) + "," + IntToText(StartSize) + ";" + n(Xe) + "," +
                     n(Ye) + "," + IntToText(EndSize) + "]");
  // The 31st entry pushes out the ten oldest, leaving 21, so trimming happens once in ten
  // additions.
  if (history_.size() > 30) history_.erase(history_.begin(), history_.begin() + 10);
}

bool TAutoAnimation::ApplyHistoryEntry(std::string_view entry) {
  // Searching from the end finds the position part even when the item's name has brackets of its
  // own. The shape is checked before anything is assigned, so an entry refused here leaves the
  // positions as they were.
  const size_t open = entry.rfind('['), close = entry.rfind(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  const std::string_view inside = entry.substr(open + 1, close - open - 1);
  const size_t semi = inside.find(';');
  if (semi == std::string_view::npos) return false;
  const auto read = [](std::string_view part, double& x, double& y, int& size) {
    const AnsiString p(part);
    x = TextToInt(SplitBefore(",", p));
    const AnsiString rest = SplitAfter(",", p);
    y = TextToInt(SplitBefore(",", rest));
    size = std::clamp(TextToInt(SplitAfter(",", rest)), 1, 200);
  };
  read(inside.substr(0, semi), Xs, Ys, StartSize);
  read(inside.substr(semi + 1), Xe, Ye, EndSize);
  return true;
}

TAutoFrameCounts TAutoAnimation::ReadFrameCounts() const {
  TAutoFrameCounts c;
  int g = 0;
  if (FramesMode) {
    c.total = TextToInt(Trim(TotalText));
    // Zero stands for the default count in both modes. Otherwise the text gives frames, or seconds
    // times the rate: 2.5 at 12 per second is 30 frames.
    if (c.total == 0) c.total = DefaultCount;
  } else {
    g = TextToInt(Trim(FpsText));
    const double s = TextToReal(Trim(TotalText));
    c.total = s != 0 ? Floor(s * g) : DefaultCount;
  }
  // The stop text is a percentage of the total, capped at 100: 20 of 30 frames gives 6 still ones.
  c.still = Floor(c.total * std::min(TextToReal(Trim(StopText)) / 100, 1.0));
  // A negative percentage makes the typed total the moving part and fills up with still frames to
  // the default count: a total of 30 with a default of 100 becomes 70 still of 100.
  if (c.still < 0) {
    c.still = DefaultCount - c.total;
    c.total = DefaultCount;
  }
  const double per = TextToReal(Trim(PerPictureText));
  c.perPicture = FramesMode ? Floor(per) : Floor(g * per);
  if (c.perPicture < 1) c.perPicture = 1;
  return c;
}

int TAutoAnimation::Turns() const { return std::max(1, TextToInt(Trim(TurnsText))); }

bool TAutoAnimation::Prepare(int available_pages, int frame_rate, int paper_width, int paper_height) {
  ShowFrames = false;
  FromSelection = false;
  VoiceChosen = false;
  DefaultCount = available_pages;
  TotalText = available_pages != 0 ? "0" : "1";
  FrameRate = frame_rate;
  FpsText = IntToText(frame_rate);
  // Compared before the new size is stored; afterwards the two would be equal and the result false
  // each time.
  const bool changed = paper_width != PaperWidth || paper_height != PaperHeight;
  PaperWidth = paper_width;
  PaperHeight = paper_height;
  return changed;
}

bool TAutoAnimation::TakeVoiceLength(double seconds) {
  // The length is stored in any case, but replaces the total only once a voice has been chosen;
  // Prepare withdraws that choice.
  VoiceLength = seconds;
  if (!VoiceChosen || seconds == 0) return false;
  TotalText = RealToText(seconds);
  return true;
}

void TAutoAnimation::SetItemFromSelection(std::string_view name, std::string_view text, double x, double y,
                                          double w, double h) {
  ClearItems();
  Items.emplace_back(text);
  if (!name.empty()) ItemName = AnsiString(name);
  // Has to follow ClearItems, which resets the flag.
  FromSelection = true;
  if (w > 0 && h > 0) {
    SetStartFromPageRect(x, y, h, w);
    // Start and end coincide, so the item stays in place until one of them is changed. A selection
    // without area keeps the earlier positions and sizes.
    Xe = Xs;
    Ye = Ys;
    EndSize = StartSize;
  }
}

TAutoFrame TAutoAnimation::FrameForBox(int i, int w, int h) const {
  const TAutoFrameCounts c = ReadFrameCounts();
  return ComputeAutoAnimFrame(Kind, i, c.Moving(), StartRect(w, h), EndRect(w, h), Turns());
}

TAutoFrame TAutoAnimation::FrameForPaper(int i) const { return FrameForBox(i, PaperWidth, PaperHeight); }

AnsiString TAutoAnimation::GeneratedGroupName(double now) const {
  return "~auto_" + ItemName + "_" + ShortTimeStamp(now);
}

// Centres vertical text near the right edge and other text near the bottom, each at 11/12 of the
// box, with the same start and end so that it does not travel.
void TAutoAnimation::PlaceTextItem(bool vertical) {
  if (vertical) {
    Xs = BoxWidth * 11.0 / 12;
    Ys = BoxHeight / 2.0 + 2;
  } else {
    Xs = BoxWidth / 2.0 + 2;
    Ys = BoxHeight * 11.0 / 12;
  }
  Xe = Xs;
  Ye = Ys;
  StartSize = EndSize = 35;
}

}  // namespace hlxk
