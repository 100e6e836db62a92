/*
 * Holds a picture and a scaled view of it, lets the mouse shape a selection there, and crops,
 * turns, resizes or recolours the picture. PicRect and Scale tell where the picture lies in the
 * view. Sel and Poly are kept in view pixels, and the crop and export methods convert them by
 * subtracting PicRect and dividing by Scale. Moves without a button set Zone, which the next drag
 * then uses, and MouseUp tidies the result. A filled Poly takes the place of Sel in cropping and
 * drawing. Pure black serves as the transparent colour.
 */
#include "pages/picture_zoom_crop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "foundation/selection_zones.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/geometry.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_file_io.h"
#include "shapes/picture_loading.h"
#include "shapes/pixel_effects.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMargin = 10;        // the view keeps this much around the picture
constexpr int kHandle = 5;         // how near the pointer must be to an edge or a point
constexpr int kRubberStart = 10;   // the pointer moves this far before a rubber band starts
constexpr int kMinSelection = 10;  // a rubber band must be wider and higher than this
// GetFittedPng hands over a wholly selected picture unscaled when both its sides are below this.
constexpr int kFittedUnchanged = 1200;

int Width(const TRect& r) { return r.right - r.left; }
int Height(const TRect& r) { return r.bottom - r.top; }
// Rounds down for negative values too: FloorDiv(-1, 2) is -1, where integer division would give 0.
// The divisor must not be 0, so callers check Scale first.
int FloorDiv(double a, double b) { return static_cast<int>(std::floor(a / b)); }

TRect Normalised(TPoint a, TPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The largest rectangle of w : h centred in r (integer halves).
TRect CentredOfProportion(const TRect& r, double w, double h) {
  // The tighter side decides: for 1 : 1 in a 400 by 300 rectangle k is 300, which gives a 300 by
  // 300 square starting 50 from the left.
  const double k = std::min(Width(r) / w, Height(r) / h);
  const int cw = static_cast<int>(std::floor(w * k)), ch = static_cast<int>(std::floor(h * k));
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Right and bottom are counted from the left and top, so an odd width or height loses no pixel
  // to the halving.
  return {cx - cw / 2, cy - ch / 2, cx - cw / 2 + cw, cy - ch / 2 + ch};
}

void DrawSquare(TCanvas& canvas, TPoint p, bool filled, platform::TColor fill) {
  canvas.Pen->Color = platform::clBlack;
  canvas.Brush->Style = filled ? platform::bsSolid : platform::bsClear;
  canvas.Brush->Color = fill;
  canvas.Rectangle(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
}

}  // namespace

TPictureZoomCrop::TPictureZoomCrop() = default;
TPictureZoomCrop::~TPictureZoomCrop() = default;

void TPictureZoomCrop::SetViewSize(int width, int height) {
  if (width == viewWidth_ && height == viewHeight_) return;
  // Taken before PlaceInView overwrites them, because the distances below are measured in the old
  // view.
  const double oldScale = Scale;
  const TRect oldPic = PicRect;
  viewWidth_ = width;
  viewHeight_ = height;
  PlaceInView();
  if (picture_.Empty()) return;
  // Each selection edge and polygon point keeps its distance from the
  // matching picture edge, measured in picture pixels.  While the user has
  // not moved them since the last refit, the distances of that refit are
  // used again: a window dragged larger and smaller through many sizes
  // gives the same selection as one step would.
  if (!refit_.valid || Sel != refit_.sel || Poly != refit_.poly) {
    // At scale 0 a view distance has no picture length, so the selection is left as it stands.
    if (oldScale <= 0) return;
    refit_.valid = true;
    refit_.offsets.clear();
    // The order is left, top, right, bottom, then x and y of each point, and place() reads it back
    // in the same order. An edge 30 view pixels from the picture's at scale 0.5 is stored as 60,
    // and becomes 15 at scale 0.25.
    const auto from = [&](int edge, int oldEdge) { refit_.offsets.push_back((edge - oldEdge) / oldScale); };
    from(Sel.left, oldPic.left);
    from(Sel.top, oldPic.top);
    from(Sel.right, oldPic.right);
    from(Sel.bottom, oldPic.bottom);
    for (const TPoint& p : Poly) {
      from(p.x, oldPic.left);
      from(p.y, oldPic.top);
    }
  }
  size_t next = 0;
  const auto place = [&](int newEdge) {
    // A hair above the product, so that an exact distance is not floored a
    // pixel short by the rounding of the scales.
    return newEdge + static_cast<int>(std::floor(refit_.offsets[next++] * Scale + 1e-9));
  };
  Sel.left = place(PicRect.left);
  Sel.top = place(PicRect.top);
  // Right and bottom hang on the picture's right and bottom, so a selection of the whole picture
  // has distances of 0 and stays whole at any size.
  Sel.right = place(PicRect.right);
  Sel.bottom = place(PicRect.bottom);
  for (TPoint& p : Poly) {
    p.x = place(PicRect.left);
    p.y = place(PicRect.top);
  }
  // The placed values are remembered so that the next call can tell whether anything has moved the
  // selection since.
  refit_.sel = Sel;
  refit_.poly = Poly;
}

void TPictureZoomCrop::FitView() {
  // A new or reshaped picture: no distances of an earlier refit hold.
  refit_.valid = false;
  PlaceInView();
}

void TPictureZoomCrop::PlaceInView() {
  const int w = picture_.Width(), h = picture_.Height();
  if (w <= 0 || h <= 0) {
    // Scale keeps its earlier value here, so a positive Scale does not prove that there is a
    // picture.
    PicRect = {};
    return;
  }
  // Small pictures are not enlarged, since the scale stops at 1. The margin is shared by both
  // sides: a 1000 by 500 picture in a 510 by 510 view gets scale 0.5 and lies at left 5, top 130.
  Scale = std::min({1.0, static_cast<double>(viewWidth_ - kMargin) / w,
                    static_cast<double>(viewHeight_ - kMargin) / h});
  // A view narrower than the margin would give a negative scale. With 0 the rectangle becomes
  // empty, and the crop methods refuse to divide by it.
  if (Scale < 0) Scale = 0;
  const int sw = static_cast<int>(std::floor(w * Scale)), sh = static_cast<int>(std::floor(h * Scale));
  PicRect.left = (viewWidth_ - sw) / 2;
  PicRect.top = (viewHeight_ - sh) / 2;
  PicRect.right = PicRect.left + sw;
  PicRect.bottom = PicRect.top + sh;
}

void TPictureZoomCrop::SelectWhole() {
  Sel = PicRect;
  // The points were placed for an earlier rectangle, and -1 means that no point is selected.
  Poly.clear();
  SelectedPoint = -1;
}

void TPictureZoomCrop::AfterReshape() {
  Changed = true;
  Reshaped = true;
  // FitView has to run first, because SelectWhole copies the PicRect it computes.
  FitView();
  SelectWhole();
}

bool TPictureZoomCrop::OpenPictureFile(const AnsiString& path) {
  // Clears the state that LoadPictureFile leaves alone. The aspect of 0 passed on leaves the
  // selection's proportions free.
  Changed = false;
  Reshaped = false;
  Poly.clear();
  SelectedPoint = -1;
  return LoadPictureFile(path, 0);
}

bool TPictureZoomCrop::LoadPictureFile(const AnsiString& path, double aspect) {
  SourcePath = path;
  Caption = "图片缩放与裁剪"_gbk + " - " + platform::DisplayPath(path);
  FixedAspect = aspect;
  // Effects start from the backup, so one kept from the previous picture would bring that picture
  // back.
  backup_.reset();
  TPngImage png;
  // Emptied before loading, so a file that cannot be read leaves no picture and the result is
  // false, instead of the old picture staying under the new path.
  picture_.SetSize(0, 0);
  picture_.Transparent = false;
  if (LoadImageAsPng(png, path)) png.AssignTo(picture_);
  FitView();
  Sel = PicRect;
  // The largest selection of the wanted proportion is centred in the picture. For aspect 1 in a
  // 400 by 200 rectangle, 2 is more than 1, so the width becomes 200 and the left edge moves in by
  // 100. The height test prevents a division by zero.
  if (aspect > 0 && Height(PicRect) > 0) {
    TRect r = PicRect;
    if (static_cast<double>(Width(PicRect)) / Height(PicRect) > aspect) {
      const int w = static_cast<int>(std::floor(aspect * Height(PicRect)));
      r.left = PicRect.left + (Width(PicRect) - w) / 2;
      r.right = r.left + w;
    } else {
      const int h = static_cast<int>(std::floor(Width(PicRect) / aspect));
      r.top = PicRect.top + (Height(PicRect) - h) / 2;
      r.bottom = r.top + h;
    }
    Sel = r;
  }
  return !picture_.Empty();
}

void TPictureZoomCrop::LoadBitmap(const TBitmap& bitmap) {
  // With no source path, SaveAsNumberedCopy has nothing to name a copy after and returns an empty
  // text.
  SourcePath.clear();
  Caption = "图片缩放与裁剪"_gbk;
  backup_.reset();
  picture_.Assign(bitmap);
  FitView();
  SelectWhole();
}

void TPictureZoomCrop::SetSelectionAspect(int width, int height) {
  // Only stored here; the proportion takes effect when ToggleSelection next switches the selection
  // on.
  StartAspectWidth = width;
  StartAspectHeight = height;
}

void TPictureZoomCrop::ToggleSelection() {
  // While a polygon is shown the first call just drops it and returns to the rectangle; a second
  // call switches the selection off.
  if (SelectionOn && !Poly.empty()) {
    Poly.clear();
    SelectedPoint = -1;
    return;
  }
  SelectionOn = !SelectionOn;
  if (!SelectionOn) return;
  Sel = PicRect;
  if (StartAspectWidth > 0 && StartAspectHeight > 0)
    Sel = CentredOfProportion(PicRect, StartAspectWidth, StartAspectHeight);
}

void TPictureZoomCrop::TogglePolygon() {
  if (!SelectionOn) return;
  if (!Poly.empty()) {
    // Going back to a rectangle takes the box around all points. It starts from the first point,
    // which exists because Poly is not empty.
    TRect box{Poly[0].x, Poly[0].y, Poly[0].x, Poly[0].y};
    for (const TPoint& p : Poly) box = {std::min(box.left, p.x), std::min(box.top, p.y),
                                        std::max(box.right, p.x), std::max(box.bottom, p.y)};
    Sel = box;
    Poly.clear();
    SelectedPoint = -1;
    return;
  }
  const int l = Sel.left, t = Sel.top, w = Width(Sel), h = Height(Sel);
  // The four corners plus the middle of each side drawn in by a tenth, in order around the
  // outline. A 100 by 100 selection at 0, 0 gets the inner points (10, 50), (50, 90), (90, 50) and
  // (50, 10).
  Poly = {{l, t},         {l + w / 10, t + h / 2},     {l, t + h},     {l + w / 2, t + 9 * h / 10},
          {l + w, t + h}, {l + w - w / 10, t + h / 2}, {l + w, t},     {l + w / 2, t + h / 10}};
}

int TPictureZoomCrop::ZoneAt(int x, int y) const { return SelectionOn ? SelectionZoneAt(Sel, x, y) : 0; }

void TPictureZoomCrop::MouseDown(int x, int y) {
  // origin_ follows the pointer during a drag so that moves can be applied step by step, while
  // press_ stays put to measure how far a rubber band has come.
  origin_ = press_ = {x, y};
  RubberA = RubberB = {x, y};
  if (!Poly.empty()) {
    // A press away from every point leaves none selected, and dragging then moves nothing. Where
    // points overlap, the first in the list wins.
    SelectedPoint = -1;
    for (size_t i = 0; i < Poly.size(); ++i)
      if (std::abs(Poly[i].x - x) <= kHandle && std::abs(Poly[i].y - y) <= kHandle) {
        SelectedPoint = static_cast<int>(i);
        break;
      }
  }
}

void TPictureZoomCrop::MouseMove(int x, int y, bool buttonDown) {
  if (!buttonDown) {
    // The zone is updated only while the button is up, so a drag keeps the zone it began with even
    // when the pointer leaves it. A polygon has no zones.
    Zone = Poly.empty() ? ZoneAt(x, y) : 0;
    return;
  }
  if (!Poly.empty()) {
    if (SelectedPoint >= 0 && SelectedPoint < static_cast<int>(Poly.size())) Poly[SelectedPoint] = {x, y};
    return;
  }
  const auto clampX = [this](int v) { return std::clamp(v, PicRect.left, PicRect.right); };
  const auto clampY = [this](int v) { return std::clamp(v, PicRect.top, PicRect.bottom); };
  const int dx = x - origin_.x, dy = y - origin_.y;
  if (Zone >= 1 && Zone <= 8) {
    // With a fixed aspect the edges and corners do not react; such a selection can be moved as a
    // whole through zone 9.
    if (FixedAspect == 0) {
      switch (Zone) {
        // Corners 1 to 4 go to the pointer itself, edges 5 to 8 shift by the step since the last
        // move. An edge may pass its opposite here; MouseUp puts them back in order.
        case 1: Sel.left = clampX(x), Sel.top = clampY(y); break;
        case 2: Sel.right = clampX(x), Sel.top = clampY(y); break;
        case 3: Sel.right = clampX(x), Sel.bottom = clampY(y); break;
        case 4: Sel.left = clampX(x), Sel.bottom = clampY(y); break;
        case 5: Sel.left = clampX(Sel.left + dx); break;
        case 6: Sel.top = clampY(Sel.top + dy); break;
        case 7: Sel.right = clampX(Sel.right + dx); break;
        case 8: Sel.bottom = clampY(Sel.bottom + dy); break;
        default: break;
      }
    }
    origin_ = {x, y};
    return;
  }
  if (Zone == 9) {
    const TRect moved{Sel.left + dx, Sel.top + dy, Sel.right + dx, Sel.bottom + dy};
    // A step that would push any side out of the picture is dropped whole, since clamping single
    // edges would change the size of the selection.
    if (moved.left >= PicRect.left && moved.right <= PicRect.right && moved.top >= PicRect.top &&
        moved.bottom <= PicRect.bottom)
      Sel = moved;
    origin_ = {x, y};
    return;
  }
  // Once started, the band goes on even if the pointer comes back close to where it was pressed.
  if (Rubber || std::abs(x - press_.x) > kRubberStart || std::abs(y - press_.y) > kRubberStart) {
    Rubber = true;
    RubberB = {x, y};
  }
}

void TPictureZoomCrop::MouseUp(int x, int y, bool rightButton) {
  // A band becomes a selection only if none was on; otherwise it is simply dropped below.
  if (!SelectionOn && Rubber) {
    Rubber = false;
    Sel = Normalised(RubberA, RubberB);
    if (Width(Sel) > kMinSelection && Height(Sel) > kMinSelection) SelectionOn = true;
    return;
  }
  Rubber = false;
  // Dragging can leave left beyond right or top beyond bottom, which Part would turn into an empty
  // picture.
  if (Poly.empty()) Sel = Normalised({Sel.left, Sel.top}, {Sel.right, Sel.bottom});
  if (!rightButton || !SelectionOn) return;
  // A right click on the selected point removes it. Asking for four points beforehand leaves at
  // least three, enough for an area.
  if (SelectedPoint >= 0 && SelectedPoint < static_cast<int>(Poly.size()) && Poly.size() >= 4 &&
      std::abs(Poly[SelectedPoint].x - x) <= kHandle && std::abs(Poly[SelectedPoint].y - y) <= kHandle) {
    Poly.erase(Poly.begin() + SelectedPoint);
    SelectedPoint = -1;
    return;
  }
  // The first right click on a plain rectangle turns it into a polygon of its corners, which then
  // receives the clicked point.
  if (Poly.empty())
    Poly = {{Sel.left, Sel.top}, {Sel.left, Sel.bottom}, {Sel.right, Sel.bottom}, {Sel.right, Sel.top}};
  const size_t n = Poly.size();
  // The value n stands for no side found. The first side within reach of the click is taken, and
  // the modulo closes the outline from the last point to the first.
  size_t after = n;
  for (size_t i = 0; i < n && after == n; ++i) {
    const TPoint a = Poly[i], b = Poly[(i + 1) % n];
    if (PointNearSegment(x, y, a.x, a.y, b.x, b.y, kHandle)) after = i;
  }
  if (after == n) {
    // Away from every side, the one whose middle is nearest is split. Squared distances are enough
    // for comparing, and long long keeps them from overflowing.
    long long best = -1;
    for (size_t i = 0; i < n; ++i) {
      const TPoint a = Poly[i], b = Poly[(i + 1) % n];
      const long long mx = FloorDiv(a.x + b.x, 2), my = FloorDiv(a.y + b.y, 2);
      const long long d = (mx - x) * (mx - x) + (my - y) * (my - y);
      if (best < 0 || d < best) {
        best = d;
        after = i;
      }
    }
  }
  // Inserted right behind the start of the chosen side. For the last side that is the end of the
  // list, which lies between the last and the first point.
  Poly.insert(Poly.begin() + static_cast<long>(after) + 1, TPoint{x, y});
  // Inserting shifts the later indices, so an old selected index could name another point.
  SelectedPoint = -1;
}

void TPictureZoomCrop::Wheel(bool down) {
  if (!SelectionOn) return;
  const double factor = down ? 1.05 : 0.95;
  const int w = static_cast<int>(std::floor(Width(Sel) * factor));
  const int h = static_cast<int>(std::floor(Height(Sel) * factor));
  // Both sides must change or neither does, which keeps the shape. Rounding down means that a side
  // under 20 pixels cannot grow: 19 * 1.05 is 19.95, again 19.
  if (w == Width(Sel) || h == Height(Sel)) return;
  // Resized about the centre, so the selection stays in place under the wheel.
  Sel.left = (Sel.left + Sel.right) / 2 - w / 2;
  Sel.right = Sel.left + w;
  Sel.top = (Sel.top + Sel.bottom) / 2 - h / 2;
  Sel.bottom = Sel.top + h;
}

std::vector<TPoint> TPictureZoomCrop::PolyInPicture() const {
  std::vector<TPoint> out;
  for (const TPoint& p : Poly)
    out.push_back({FloorDiv(p.x - PicRect.left, Scale), FloorDiv(p.y - PicRect.top, Scale)});
  return out;
}

std::unique_ptr<TBitmap> TPictureZoomCrop::Part(const TRect& r) const {
  // Limits the rectangle to the picture. One lying wholly outside, or with its edges swapped,
  // gives an empty bitmap instead of a failed copy.
  const TRect c{std::clamp(r.left, 0, picture_.Width()), std::clamp(r.top, 0, picture_.Height()),
                std::clamp(r.right, 0, picture_.Width()), std::clamp(r.bottom, 0, picture_.Height())};
  auto out = std::make_unique<TBitmap>(std::max(0, Width(c)), std::max(0, Height(c)));
  out->SetPixelFormat(platform::pf24bit);
  if (out->Width() > 0 && out->Height() > 0)
    BitBlt(*out->Canvas, 0, 0, out->Width(), out->Height(), *picture_.Canvas, c.left, c.top);
  out->Transparent = picture_.Transparent;
  out->SetTransparentColor(platform::clBlack);
  return out;
}

TRect TPictureZoomCrop::SelectionCropRect() const {
  // The added view pixel makes up for rounding: a picture 333 wide at scale 0.3 is shown 99 wide,
  // and 99 / 0.3 would end at 330, while 100 / 0.3 reaches 333. The result can pass the picture's
  // edge, so Part limits it.
  return {FloorDiv(Sel.left - PicRect.left, Scale), FloorDiv(Sel.top - PicRect.top, Scale),
          FloorDiv(Sel.right - PicRect.left + 1, Scale), FloorDiv(Sel.bottom - PicRect.top + 1, Scale)};
}

bool TPictureZoomCrop::SelectionLeavesSomethingOut() const {
  if (Scale <= 0 || picture_.Empty()) return false;
  // A polygon counts as leaving something out without comparing its points with the picture's
  // edges.
  if (!Poly.empty()) return true;
  const TRect r = SelectionCropRect();
  return r.left > 0 || r.top > 0 || r.right < picture_.Width() || r.bottom < picture_.Height();
}

void TPictureZoomCrop::CropOutside() {
  if (Scale <= 0 || picture_.Empty()) return;
  // Black becomes the transparent colour, so black pixels of an opaque picture are altered first
  // or they would turn into holes. A picture that is already transparent keeps its black, which
  // marks its holes.
  if (!picture_.Transparent) AvoidPureBlack(picture_);
  if (Poly.empty()) {
    auto part = Part(SelectionCropRect());
    picture_.Assign(*part);
  } else {
    const std::vector<TPoint> pts = PolyInPicture();
    TBitmap mask(picture_.Width(), picture_.Height());
    mask.Canvas->Brush->Color = platform::clBlack;
    mask.Canvas->FillRect({0, 0, mask.Width(), mask.Height()});
    mask.Canvas->Brush->Color = platform::clWhite;
    mask.Canvas->Pen->Color = platform::clWhite;
    mask.Canvas->Polygon(pts);
    TBitmap masked;
    masked.Assign(picture_);
    // ANDing with white keeps a pixel and with black clears it, so everything outside the polygon
    // turns black and with that transparent.
    BitBlt(*masked.Canvas, 0, 0, masked.Width(), masked.Height(), *mask.Canvas, 0, 0, platform::cmSrcAnd);
    // Starts inside out, so that the points alone determine the box.
    TRect box{picture_.Width(), picture_.Height(), 0, 0};
    for (const TPoint& p : pts)
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    picture_.Assign(masked);
    auto part = Part(box);
    picture_.Assign(*part);
    picture_.Transparent = true;
    picture_.SetTransparentColor(platform::clBlack);
  }
  AfterReshape();
}

void TPictureZoomCrop::CropInside() {
  if (Scale <= 0 || picture_.Empty()) return;
  if (!picture_.Transparent) AvoidPureBlack(picture_);
  TCanvas& c = *picture_.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBlack;
  c.Pen->Color = platform::clBlack;
  if (Poly.empty()) {
    // The same rectangle as in SelectionCropRect, so cutting out the inside and keeping the inside
    // meet at the same edges.
    c.FillRect({FloorDiv(Sel.left - PicRect.left, Scale), FloorDiv(Sel.top - PicRect.top, Scale),
                FloorDiv(Sel.right - PicRect.left + 1, Scale), FloorDiv(Sel.bottom - PicRect.top + 1, Scale)});
  } else {
    c.Polygon(PolyInPicture());
  }
  picture_.Transparent = true;
  picture_.SetTransparentColor(platform::clBlack);
  // The picture keeps its size, so no refit is needed and the selection stays where it is.
  Changed = true;
  Reshaped = true;
}

void TPictureZoomCrop::TurnQuarter(bool left) {
  if (picture_.Empty()) return;
  auto turned = left ? RotateBitmap90Left(picture_) : RotateBitmap90Right(picture_);
  picture_.Assign(*turned);
  // Width and height have changed places, so the old rectangle and selection no longer fit.
  AfterReshape();
}

AnsiString TPictureZoomCrop::TurnAngle(double degrees) {
  // An empty text means either done or nothing to do; any other text is a problem, and the picture
  // is then unchanged.
  if (degrees == 0 || !std::isfinite(degrees) || picture_.Empty()) return {};
  // The turned picture holds the turned rectangle.
  const double a = degrees * std::numbers::pi / 180, w = picture_.Width(), h = picture_.Height();
  // The box around the turned picture: 100 by 50 at 45 degrees needs about 106 each way, and with
  // two pixels to spare 108 is checked. This comes before any change to the picture.
  const double tw = std::abs(w * std::cos(a)) + std::abs(h * std::sin(a));
  const double th = std::abs(w * std::sin(a)) + std::abs(h * std::cos(a));
  if (AnsiString problem = picture_io::PictureSizeProblem(std::llround(tw) + 2, std::llround(th) + 2); !problem.empty())
    return problem;
  // The corners the turn uncovers take the transparent colour.
  if (!picture_.Transparent) {
    AvoidPureBlack(picture_);
    picture_.Transparent = true;
    picture_.SetTransparentColor(platform::clBlack);
  }
  auto turned = RotateBitmap(picture_, degrees);
  picture_.Assign(*turned);
  AfterReshape();
  return {};
}

AnsiString TPictureZoomCrop::ResizeTo(int width, int height) {
  if (width <= 0 || height <= 0 || picture_.Empty()) return {};
  if (width == picture_.Width() && height == picture_.Height()) return {};
  // Checked before resizing, so a refused size leaves the picture as it was.
  if (AnsiString problem = picture_io::PictureSizeProblem(width, height); !problem.empty()) return problem;
  ResizeBitmapSmooth(picture_, width, height);
  AfterReshape();
  return {};
}

void TPictureZoomCrop::ApplyEffect(int index) {
  if (index < 0 || index > 7 || picture_.Empty()) return;
  // The first effect keeps a copy, and each later one starts from that copy, so effects replace
  // one another instead of adding up.
  if (!backup_) {
    backup_ = std::make_unique<TBitmap>();
    backup_->Assign(picture_);
  }
  TBitmap result;
  result.Assign(*backup_);
  switch (index) {
    case 0: GrayscaleBitmap(result); break;
    case 1: ThresholdBitmap(result, 10); break;
    case 2:
      // Passing through 4 bits per pixel leaves at most 16 colours; the way back only restores the
      // 24-bit format.
      result.SetPixelFormat(platform::pf4bit);
      result.SetPixelFormat(platform::pf24bit);
      break;
    case 3: QuantizeChannels(result, 15); break;
    case 4: QuantizeChannels(result, 20); break;
    case 5: QuantizeChannelsDark(result, 10); break;
    case 6: QuantizeChannelsDark(result, 15); break;
    default: QuantizeChannelsDark(result, 20); break;
  }
  picture_.Assign(result);
  FitView();
  Changed = true;
}

void TPictureZoomCrop::RestoreOriginal() {
  if (!backup_) return;
  // The backup is kept, so another effect can still start from it.
  picture_.Assign(*backup_);
  FitView();
  Changed = false;
}

void TPictureZoomCrop::Render(TBitmap& view) const {
  view.SetSize(viewWidth_, viewHeight_);
  TCanvas& c = *view.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clWhite;
  c.FillRect({0, 0, viewWidth_, viewHeight_});
  if (!picture_.Empty()) c.StretchDraw(PicRect, picture_);
  if (SelectionOn) {
    TBitmap mask(viewWidth_, viewHeight_);
    mask.Canvas->Brush->Color = platform::RGB(180, 180, 180);
    mask.Canvas->FillRect({0, 0, viewWidth_, viewHeight_});
    mask.Canvas->Brush->Color = platform::clWhite;
    mask.Canvas->Pen->Color = platform::clWhite;
    if (Poly.empty())
      mask.Canvas->FillRect(Sel);
    else
      mask.Canvas->Polygon(Poly);
    // ANDing with white leaves the selected area as it is, while the grey darkens everything
    // around it.
    BitBlt(c, 0, 0, viewWidth_, viewHeight_, *mask.Canvas, 0, 0, platform::cmSrcAnd);
    if (Poly.empty()) {
      c.Pen->Color = platform::clBlack;
      c.Brush->Style = platform::bsClear;
      c.Rectangle(Sel);
      for (TPoint p : {TPoint{Sel.left, Sel.top}, TPoint{Sel.right, Sel.top}, TPoint{Sel.right, Sel.bottom},
                       TPoint{Sel.left, Sel.bottom}})
        DrawSquare(c, p, true, platform::clBlack);
    } else {
      for (size_t i = 0; i < Poly.size(); ++i)
        DrawSquare(c, Poly[i], static_cast<int>(i) == SelectedPoint, platform::clRed);
    }
  } else if (Rubber) {
    c.Pen->Color = platform::clBlack;
    c.Brush->Style = platform::bsClear;
    c.Rectangle(Normalised(RubberA, RubberB));
  }
}

AnsiString TPictureZoomCrop::SizeText() const {
  // Plain numbers are the size of the whole picture, numbers in brackets that of the selection.
  if (!SelectionOn || Scale <= 0)
    return IntToText(picture_.Width()) + "X" + IntToText(picture_.Height());
  // Each edge is rounded before subtracting, as in SelectionCropRect, so the figures agree with
  // that rectangle.
  const int w = FloorDiv(Sel.right - PicRect.left + 1, Scale) - FloorDiv(Sel.left - PicRect.left, Scale);
  const int h = FloorDiv(Sel.bottom - PicRect.top + 1, Scale) - FloorDiv(Sel.top - PicRect.top, Scale);
  return "[" + IntToText(w) + "X" + IntToText(h) + "]";
}

TRect TPictureZoomCrop::SelectionInPicture() const {
  // Used by the export methods, which do not check Scale themselves; 1 stands in to avoid dividing
  // by zero. Unlike SelectionCropRect, it holds the edges inside PicRect and adds no pixel.
  const double s = Scale > 0 ? Scale : 1.0;
  return {FloorDiv(std::max(0, Sel.left - PicRect.left), s), FloorDiv(std::max(0, Sel.top - PicRect.top), s),
          FloorDiv(std::min(Width(PicRect), Sel.right - PicRect.left), s),
          FloorDiv(std::min(Height(PicRect), Sel.bottom - PicRect.top), s)};
}

void TPictureZoomCrop::GetPicturePng(TPngImage& png) const {
  if (picture_.Empty()) {
    png.Clear();
    return;
  }
  png.Assign(picture_);
}

void TPictureZoomCrop::GetFittedPng(TPngImage& png, int maxWidth, int maxHeight) {
  // With the selection off, Sel may hold leftovers of an earlier one, so it is reset to the whole
  // picture. This is why the method is not const.
  if (!SelectionOn) Sel = PicRect;
  if (picture_.Empty()) {
    png.Clear();
    return;
  }
  // This way out ignores the two limits; they apply to a partial selection or to a picture with a
  // side of 1200 or more.
  if (Sel == PicRect && picture_.Width() < kFittedUnchanged && picture_.Height() < kFittedUnchanged) {
    png.Assign(picture_);
    return;
  }
  auto part = Part(SelectionInPicture());
  const TSize fit = ShrinkToFit(part->Width(), part->Height(), maxWidth, maxHeight);
  // Only ever shrinks; a part already within the limits keeps its pixels.
  if (fit.cx > 0 && fit.cy > 0 && (fit.cx < part->Width() || fit.cy < part->Height()))
    ResizeBitmapSmooth(*part, fit.cx, fit.cy);
  png.Assign(*part);
}

void TPictureZoomCrop::GetCroppedJpeg(TBitmap& jpeg, int maxWidth, int maxHeight) const {
  auto part = Part(SelectionInPicture());
  // The result is a bitmap within the limits; no JPEG encoding happens here.
  if (part->Width() > maxWidth || part->Height() > maxHeight) {
    const TSize fit = ShrinkToFit(part->Width(), part->Height(), maxWidth, maxHeight);
    jpeg.SetSize(fit.cx, fit.cy);
    jpeg.Canvas->StretchDraw({0, 0, fit.cx, fit.cy}, *part);
    return;
  }
  jpeg.Assign(*part);
}

void TPictureZoomCrop::GetCroppedPng(TPngImage& png, int width, int height) const {
  auto part = Part(SelectionInPicture());
  if (part->Width() == 0 || part->Height() == 0) {
    png.Clear();
    return;
  }
  // A part short in either direction is brought to exactly the given size, whatever its
  // proportions; one that is large enough in both stays as it is.
  if (part->Width() < width || part->Height() < height) ResizeBitmapSmooth(*part, width, height);
  png.Assign(*part);
}

AnsiString TPictureZoomCrop::SaveAsNumberedCopy() {
  if (SourcePath.empty()) return {};
  for (int n = 1; n <= 10000; ++n) {
    const AnsiString candidate = InsertBeforeExt(SourcePath, "_" + IntToText(n));
    // Numbers already in use are passed over, so a copy does not replace an existing file. A save
    // that fails ends the search with an empty text and leaves Changed alone.
    if (PathKind(candidate) != -1) continue;
    if (!SaveAs(candidate)) return {};
    Changed = false;
    return candidate;
  }
  return {};
}

bool TPictureZoomCrop::SaveAs(const AnsiString& path) const {
  if (picture_.Empty()) return false;
  // The extension picks the format, ignoring case. Only ".jpg" takes this way; ".jpeg" goes on to
  // SaveImageByExtension at the end.
  if (EqualsNoCase(platform::ExtractFileExt(path), ".jpg")) {
    TJpegImage jpeg;
    jpeg.Assign(picture_);
    return jpeg.SaveToFile(path);
  }
  TPngImage png;
  png.Assign(picture_);
  if (EqualsNoCase(platform::ExtractFileExt(path), ".png")) return png.SaveToFile(path);
  return SaveImageByExtension(png, path);
}

void TPictureZoomCrop::Closed() {
  // Zeros mean no proportion, so the next selection covers the whole picture unless
  // SetSelectionAspect is called again.
  StartAspectWidth = 0;
  StartAspectHeight = 0;
}

}  // namespace hlxk
