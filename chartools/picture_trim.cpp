/*
 * Cuts a picture along a polygon the user edits and makes everything outside it transparent.
 * SetPicture prepares working_ and a first outline, the mouse and key methods change TrimOutline
 * around the selected point TrimSel, and Compose and Trimmed turn both into an image. Pure black
 * is the key colour throughout: it marks the cut-away area and becomes transparent at the end, so
 * the picture's own black is lifted after loading and zooming. Until TrimEdited is set, GetResult
 * hands back the source as it came.
 */
#include "chartools/picture_trim.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/geometry.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_file_io.h"
#include "shapes/picture_loading.h"
#include "shapes/pixel_effects.h"

namespace hlxk {

namespace {

constexpr int kInset = 10;      // the first outline lies this far inside the picture
constexpr int kPointNear = 3;   // a press this near a point takes it
constexpr int kEdgeNear = 5;    // the pointer this near an edge is on it
// Both limits are tested with <=, so a right click can bring the outline down to 3 points, the
// Delete key down to 4.
constexpr int kMinRightClickPoints = 3;
constexpr int kMinDeletePoints = 4;

// The picture's part in the rectangle, black where the rectangle leaves it.
std::unique_ptr<TBitmap> CutOut(const TBitmap& picture, const TRect& r) {
  auto out = std::make_unique<TBitmap>();
  out->SetPixelFormat(platform::pf24bit);
  const int w = r.right - r.left, h = r.bottom - r.top;
  // An empty or inverted rectangle gives an empty bitmap, which Trimmed tests for.
  if (w <= 0 || h <= 0) return out;
  out->SetSize(w, h);
  out->Canvas->Brush->Style = platform::bsSolid;
  out->Canvas->Brush->Color = platform::clBlack;
  out->Canvas->FillRect({0, 0, w, h});
  BitBlt(*out->Canvas, 0, 0, w, h, *picture.Canvas, r.left, r.top);
  return out;
}

}  // namespace

void TPictureTrim::SetPicture(const TPngImage& picture) {
  TrimEdited = false;
  TrimSel = -1;
  HighlightedEdge = -1;
  Dragging = false;
  // Kept at full size and with its transparency, for GetResult when nothing was edited.
  source_ = picture;
  working_.SetSize(0, 0);
  working_.Transparent = false;
  TrimOutline.clear();
  // The state above is already reset, so an empty picture leaves no working copy and no outline.
  if (picture.Empty()) return;
  working_.SetPixelFormat(platform::pf24bit);
  working_.SetSize(picture.Width(), picture.Height());
  working_.Canvas->Brush->Style = platform::bsSolid;
  working_.Canvas->Brush->Color = platform::clWhite;
  // White shows wherever the picture is transparent, since the 24-bit copy has no alpha.
  working_.Canvas->FillRect({0, 0, working_.Width(), working_.Height()});
  working_.Canvas->DrawImage(0, 0, picture.DrawingImage());
  if (working_.Width() > kMaxWorkingSide || working_.Height() > kMaxWorkingSide) {
    const TSize fit = ScaleToFit(working_.Width(), working_.Height(), kMaxWorkingSide, kMaxWorkingSide);
    // A very long, thin picture could shrink to a side of 0, so each side keeps at least one
    // pixel.
    ResizeBitmapSmooth(working_, std::max(1, fit.cx), std::max(1, fit.cy));
  }
  LiftPureBlack(working_);
  const int w = working_.Width(), h = working_.Height();
  // The corners run top left, bottom left, bottom right, top right: a 200 × 100 picture gets
  // (10,10), (10,90), (190,90), (190,10). The edges rely on neighbours in this list being joined.
  TrimOutline = {{kInset, kInset}, {kInset, h - kInset}, {w - kInset, h - kInset}, {w - kInset, kInset}};
}

void TPictureTrim::Compose(TBitmap& display, bool marks) const {
  const int w = working_.Width(), h = working_.Height();
  display.SetPixelFormat(platform::pf24bit);
  display.SetSize(w, h);
  if (w == 0 || h == 0) return;
  TCanvas& c = *display.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBlack;
  c.FillRect({0, 0, w, h});
  // Fewer than three points enclose no area, so the display stays wholly black.
  if (TrimOutline.size() >= 3) {
    c.Brush->Color = platform::clWhite;
    c.Pen->Color = platform::clWhite;
    c.Pen->Width = 1;
    c.Polygon(TrimOutline);
  }
  // The polygon is a mask: ANDed with white a pixel keeps its value, ANDed with black it becomes
  // 0. Drawing the picture first would need a second bitmap for the mask.
  BitBlt(c, 0, 0, w, h, *working_.Canvas, 0, 0, platform::cmSrcAnd);
  // Trimmed passes false, which keeps the handles and lines out of the result.
  if (!marks || TrimOutline.size() < 2) return;
  c.Pen->Color = platform::clBlack;
  c.Pen->Width = 1;
  for (size_t i = 0; i < TrimOutline.size(); ++i) {
    const TPoint p = TrimOutline[i];
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = static_cast<int>(i) == TrimSel ? platform::clRed : platform::clWhite;
    // The handle reaches 3 pixels to each side, the same distance at which PointAt takes a press.
    c.Rectangle(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
  }
  c.MoveTo(TrimOutline[0].x, TrimOutline[0].y);
  for (size_t i = 1; i < TrimOutline.size(); ++i) c.LineTo(TrimOutline[i].x, TrimOutline[i].y);
  c.LineTo(TrimOutline[0].x, TrimOutline[0].y);
}

// Where points lie on top of each other the lowest index wins.
int TPictureTrim::PointAt(int x, int y) const {
  for (size_t i = 0; i < TrimOutline.size(); ++i)
    if (PointNearPoint(x, y, TrimOutline[i].x, TrimOutline[i].y, kPointNear)) return static_cast<int>(i);
  return -1;
}

int TPictureTrim::EdgeAt(int x, int y) const {
  const int n = static_cast<int>(TrimOutline.size());
  if (n < 2) return -1;
  for (int i = 0; i < n; ++i) {
    // Edge i runs from point i to the next, and the modulo makes edge n - 1 the closing one back
    // to point 0.
    const TPoint a = TrimOutline[i], b = TrimOutline[(i + 1) % n];
    if (PointNearSegment(x, y, a.x, a.y, b.x, b.y, kEdgeNear)) return i;
  }
  return -1;
}

// Returns the edge to split, not the place of the new point, which goes one further on.
int TPictureTrim::InsertIndexAt(int x, int y) const {
  const int n = static_cast<int>(TrimOutline.size());
  // One more than n - 1 is n, so a caller adding one would append.
  if (n < 2) return n - 1;
  // An edge near the point: the first of the open run, then the closing one.
  if (const int edge = EdgeAt(x, y); edge >= 0) return edge;
  int best = 0;
  long long bestDistance = -1;
  for (int i = 0; i < n; ++i) {
    const TPoint a = TrimOutline[i], b = TrimOutline[(i + 1) % n];
    const long long mx = a.x + (b.x - a.x) / 2, my = a.y + (b.y - a.y) / 2;
    // Squared distances are enough for comparing, and long long gives the squares room. Ties keep
    // the lower edge: with the 200 × 100 outline, (100,50) is 1600 from the middles of edges 1 and
    // 3 and 8100 from the others, so edge 1 is taken.
    const long long d = (mx - x) * (mx - x) + (my - y) * (my - y);
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

bool TPictureTrim::LeftPress(int x, int y) {
  const int before = TrimSel;
  TrimSel = PointAt(x, y);
  Dragging = TrimSel >= 0;
  // Tells whether the selection changed, not whether a drag began: pressing the selected point
  // again answers false and still starts one.
  return TrimSel != before;
}

bool TPictureTrim::DragTo(int x, int y) {
  if (!Dragging || TrimSel < 0 || TrimSel >= static_cast<int>(TrimOutline.size())) return false;
  // The point may leave the picture; Trimmed copes with bounds beyond it.
  TrimOutline[TrimSel] = {x, y};
  TrimEdited = true;
  return true;
}

bool TPictureTrim::Hover(int x, int y) {
  const int edge = EdgeAt(x, y);
  // True just when the pointer came to another edge or left one, so the caller need not redraw at
  // every move.
  if (edge == HighlightedEdge) return false;
  HighlightedEdge = edge;
  return true;
}

void TPictureTrim::RightPress(int x, int y) {
  TrimEdited = true;
  const int n = static_cast<int>(TrimOutline.size());
  if (n < 2) return;
  const bool onSelected = TrimSel >= 0 && TrimSel < n &&
                          PointNearPoint(x, y, TrimOutline[TrimSel].x, TrimOutline[TrimSel].y, kPointNear);
  // Removal needs the selected point; a right click beside an unselected one inserts a new point.
  if (!onSelected) {
    // After the closing edge n - 1 this is n, an append.
    const int at = InsertIndexAt(x, y) + 1;
    TrimOutline.insert(TrimOutline.begin() + at, TPoint{x, y});
    // Selecting the new point lets a second right click on the same spot take it away again.
    TrimSel = at;
    return;
  }
  // Fewer than three points would enclose nothing.
  if (n <= kMinRightClickPoints) return;
  TrimOutline.erase(TrimOutline.begin() + TrimSel);
  TrimSel = -1;
}

bool TPictureTrim::DeleteKey() {
  const int n = static_cast<int>(TrimOutline.size());
  if (TrimSel < 0 || TrimSel >= n) {
    // Without a selection the first press merely selects point 0, and a further one can delete.
    if (n > 0) TrimSel = 0;
    return false;
  }
  if (n <= kMinDeletePoints) return false;
  TrimOutline.erase(TrimOutline.begin() + TrimSel);
  // n is the count before the erase, so n - 2 is now the last index: deleting point 4 of 5 selects
  // point 3.
  TrimSel = std::min(TrimSel, n - 2);
  return true;
}

bool TPictureTrim::MoveSelected(int dx, int dy) {
  if (TrimSel < 0 || TrimSel >= static_cast<int>(TrimOutline.size())) return false;
  TrimOutline[TrimSel].x += dx;
  TrimOutline[TrimSel].y += dy;
  return true;
}

AnsiString TPictureTrim::Zoom(double factor) {
  // Written as !(factor > 0) so that NaN is refused along with zero and negatives.
  if (working_.Empty() || !(factor > 0) || !std::isfinite(factor)) return {};
  const double w = std::floor(working_.Width() * factor), h = std::floor(working_.Height() * factor);
  if (w < 1 || h < 1) return {};
  // Converting a huge double to long long is undefined, so it is capped at 1e12 first, which
  // leaves the size far too large to pass as a picture.
  if (AnsiString problem = picture_io::PictureSizeProblem(static_cast<long long>(std::min(w, 1e12)),
                                                          static_cast<long long>(std::min(h, 1e12)));
      !problem.empty())
    return problem;
  ResizeBitmapSmooth(working_, static_cast<int>(w), static_cast<int>(h));
  LiftPureBlack(working_);
  // The outline follows by the same factor, rounded down like the sides: at 1.25 a point at 10
  // goes to 12.
  for (TPoint& p : TrimOutline)
    p = {static_cast<int>(std::floor(p.x * factor)), static_cast<int>(std::floor(p.y * factor))};
  return {};
}

AnsiString TPictureTrim::Rotate(double degrees) {
  if (working_.Empty() || degrees == 0 || !std::isfinite(degrees)) return {};
  std::unique_ptr<TBitmap> turned;
  if (degrees == 90 || degrees == -90) {
    // Quarter turns move every pixel exactly.
    turned = degrees > 0 ? RotateBitmap90Right(working_) : RotateBitmap90Left(working_);
  } else {
    const double a = degrees * std::numbers::pi / 180, w = working_.Width(), h = working_.Height();
    // The box around the turned picture, checked before any memory is taken: 200 × 100 at 30
    // degrees needs about 223.2 × 186.6, so 225 × 189 is checked.
    const double tw = std::abs(w * std::cos(a)) + std::abs(h * std::sin(a));
    const double th = std::abs(w * std::sin(a)) + std::abs(h * std::cos(a));
    if (AnsiString problem = picture_io::PictureSizeProblem(std::llround(tw) + 2, std::llround(th) + 2);
        !problem.empty())
      return problem;
    // The corners the turn uncovers take the transparent black, outside
    // the picture as the cut-away area is.
    working_.Transparent = true;
    working_.SetTransparentColor(platform::clBlack);
    turned = RotateBitmap(working_, degrees);
  }
  working_.Assign(*turned);
  working_.Transparent = false;
  return {};
}

void TPictureTrim::MirrorH() {
  if (!working_.Empty()) working_.Assign(*MirrorBitmap(working_));
}

void TPictureTrim::MirrorV() {
  if (!working_.Empty()) working_.Assign(*FlipBitmap(working_));
}

TRect TPictureTrim::OutlineBounds() const { return PointsBoundsRect(TrimOutline); }

TPngImage TPictureTrim::Trimmed() const {
  TPngImage png;
  TBitmap display;
  Compose(display, false);
  TRect r = OutlineBounds();
  // Points dragged far outside add only black: a box past the memory's
  // limit is cut down to the picture.
  if (!picture_io::PictureSizeProblem(static_cast<long long>(r.right) - r.left,
                                      static_cast<long long>(r.bottom) - r.top)
           .empty())
    r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, display.Width()),
         std::min(r.bottom, display.Height())};
  const auto cut = CutOut(display, r);
  // An outline without width or height ends here with an empty image, which SaveTrimmed answers
  // with false.
  if (cut->Empty()) return png;
  png.Assign(*cut);
  png.Transparent = true;
  png.TransparentColor = platform::clBlack;
  return png;
}

// The two answers may differ in size: the trimmed one comes from working_, which may have been
// reduced or zoomed.
void TPictureTrim::GetResult(TPngImage& picture) const { picture = TrimEdited ? Trimmed() : source_; }

bool TPictureTrim::SavesAs(const AnsiString& fileName) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(fileName));
  return ext == ".jpg" || ext == ".png";
}

bool TPictureTrim::SaveTrimmed(const AnsiString& fileName) const {
  // Lets just .jpg and .png through, so whatever passes the .png test below is a .jpg.
  if (!SavesAs(fileName)) return false;
  const TPngImage png = Trimmed();
  if (png.Empty()) return false;
  if (EqualsNoCase(platform::ExtractFileExt(fileName), ".png")) return png.SaveToFile(fileName);
  // JPEG holds no transparency, so the pixels go through a plain bitmap first.
  TBitmap pixels;
  png.AssignTo(pixels);
  TJpegImage jpeg;
  jpeg.Assign(pixels);
  return jpeg.SaveToFile(fileName);
}

TPoint TrimPaperPlace(int boxWidth, int boxHeight, int paintWidth, int paintHeight) {
  // Centred, but at least 8 from the left and top: a paint width of 300 in a box of 500 starts at
  // 100, one of 400 in 300 would start at -50 and starts at 8.
  return {std::max(8, (boxWidth - paintWidth) / 2), std::max(8, (boxHeight - paintHeight) / 2)};
}

}  // namespace hlxk
