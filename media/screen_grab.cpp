/*
 * Keeps one selection rectangle over a screen picture it only points to, and turns pointer input
 * into changes of it. Start sets the rectangle, Press fixes the zone and the starting point of a
 * drag, and Move applies the step since the last pointer position. DrawOverlay and CopySelection
 * read the same rectangle. In mode 1 the colour is taken while the overlay is drawn, so
 * PickedColour follows the selection only after DrawOverlay.
 */
#include "media/screen_grab.h"

#include <algorithm>
#include <vector>

#include "foundation/selection_zones.h"

namespace hlxk {

using platform::TBitmap;
using platform::TColor;

namespace {

// The pipette of the colour mode, its origin 32 pixels above the centre.
constexpr TPoint kPipetteBody[] = {{0, 23}, {0, 32}, {8, 32}, {44, 9}, {36, 0}};
constexpr TPoint kPipetteBulb[] = {{36, -4}, {36, 1}, {42, 10}, {47, 11}, {53, 6}, {48, 0}, {44, -6}};
constexpr TPoint kPipetteTip[] = {{2, 24}, {0, 31}, {9, 29}, {28, 17}, {28, 12}, {24, 10}};

template <size_t N>
void DrawPolygon(TBitmap& work, const TPoint (&shape)[N], TPoint origin, TColor fill) {
  std::vector<TPoint> points;
  for (const TPoint& p : shape) points.push_back({origin.x + p.x, origin.y + p.y});
  work.Canvas->Pen->Color = platform::clBlack;
  work.Canvas->Pen->Width = 1;
  work.Canvas->Brush->Style = platform::bsSolid;
  work.Canvas->Brush->Color = fill;
  work.Canvas->Polygon(points);
}

}  // namespace

void TScreenGrab::Start(const TBitmap& screen, int mode) {
  screen_ = &screen;
  mode_ = mode;
  dragging_ = false;
  const int w = screen.Width(), h = screen.Height();
  if (mode == 1) {
    // On a 1920 x 1080 screen this gives 900, 480 to 1020, 600; the other branch gives 480, 270 to
    // 1440, 810.
    const int l = (w - 120) / 2, t = (h - 120) / 2;
    sel_ = {l, t, l + 120, t + 120};
  } else {
    sel_ = {w / 4, h / 4, 3 * w / 4, 3 * h / 4};
  }
}

void TScreenGrab::DrawOverlay(TBitmap& work) {
  if (screen_ == nullptr) return;
  const int w = screen_->Width(), h = screen_->Height();
  if (work.Width() != w || work.Height() != h) work.SetSize(w, h);
  // A drag can leave sel_ inverted, and the inside test below would then match no pixel.
  const TRect in = NormalisedRect(sel_);
  // Outside the selection each channel keeps its highest bit (grey AND the
  // screen); inside the screen shows unchanged (white AND the screen).
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(screen_->ScanLine(y));
    auto* to = reinterpret_cast<std::uint32_t*>(work.ScanLine(y));
    const bool row = y >= in.top && y < in.bottom;
    for (int x = 0; x < w; ++x) {
      const bool inside = row && x >= in.left && x < in.right;
      // Outside, 0xFF5A90C8 becomes 0xFF008080: 5A lacks the highest bit, 90 and C8 have it.
      to[x] = inside ? from[x] : (from[x] & 0xFF808080u);
    }
  }
  platform::TCanvas& c = *work.Canvas;
  c.Pen->Color = platform::clBlack;
  c.Pen->Width = 1;
  c.Brush->Style = platform::bsClear;
  c.Rectangle(sel_.left, sel_.top, sel_.right, sel_.bottom);
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBlack;
  for (const TPoint& corner : {TPoint{sel_.left, sel_.top}, TPoint{sel_.right, sel_.top},
                               TPoint{sel_.right, sel_.bottom}, TPoint{sel_.left, sel_.bottom}})
    c.FillRect({corner.x - 5, corner.y - 5, corner.x + 5, corner.y + 5});
  if (mode_ == 1) {
    const TPoint centre{(sel_.left + sel_.right) / 2, (sel_.top + sel_.bottom) / 2};
    // Read from the screen picture and not from work, where the corner squares of a small
    // selection may already cover the centre.
    picked_ = screen_->Canvas->Pixels(centre.x, centre.y);
    // This puts the body's point 0, 32 exactly on the centre: centre 960, 540 gives origin 960,
    // 508.
    const TPoint origin{centre.x, centre.y - 32};
    DrawPolygon(work, kPipetteBody, origin, platform::clWhite);
    DrawPolygon(work, kPipetteBulb, origin, platform::clWhite);
    DrawPolygon(work, kPipetteTip, origin, picked_);
  }
}

int TScreenGrab::ZoneAt(int x, int y) const { return SelectionZoneAt(sel_, x, y); }

void TScreenGrab::Press(int x, int y) {
  dragging_ = true;
  zone_ = ZoneAt(x, y);
  last_ = {x, y};
}

bool TScreenGrab::Move(int x, int y) {
  // Zone 0 is a press that caught nothing: dragging_ is set, but moves leave the selection alone.
  if (!dragging_ || zone_ == 0) return false;
  DragSelectionZone(sel_, zone_, {x, y}, x - last_.x, y - last_.y);
  last_ = {x, y};
  return true;
}

TRect TScreenGrab::Chosen() const { return NormalisedRect(sel_); }

bool TScreenGrab::CopySelection(TBitmap& picture) const {
  if (screen_ == nullptr) return false;
  TRect r = Chosen();
  // A selection from -20 to 100 is cut to 0 to 100. One wholly off the screen, such as 2000 to
  // 2100 on a width of 1920, ends with right below left and is refused. Uncut, QImage::copy would
  // fill the outside part with blank pixels.
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, screen_->Width());
  r.bottom = std::min(r.bottom, screen_->Height());
  if (r.right <= r.left || r.bottom <= r.top) return false;
  picture.SetImage(screen_->Image().copy(r.left, r.top, r.right - r.left, r.bottom - r.top));
  return true;
}

}  // namespace hlxk
