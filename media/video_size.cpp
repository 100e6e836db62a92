/*
 * Keeps the export width and height as texts and computes them from the zoom, the original size or
 * each other. A zoom that is typed or picked from the list goes through ApplyZoom, which rewrites
 * both sides; SetOriginalSize also uses its answer to decide whether AutoZoom runs. Typing a side
 * leaves the zoom text alone.
 */
#include "media/video_size.h"

#include "foundation/text_helpers.h"

namespace hlxk {

int EvenScaled(double zoom, int size) {
  // 0.75 × 100 is 75; adding 0.5 and flooring keeps 75, and the integer division then drops it to
  // 74.
  const int scaled = FloorToInt(zoom * size + 0.5);
  return scaled / 2 * 2;
}

int EvenFrameSide(int size) { return size < 2 ? 2 : size / 2 * 2; }

void TVideoSizeModel::SetOriginalSize(int width, int height) {
  originalWidth_ = width;
  originalHeight_ = height;
  if (ApplyZoom()) AutoZoom(1080);
}

void TVideoSizeModel::SetZoomText(const AnsiString& text) {
  zoom_ = text;
  ApplyZoom();
}

bool TVideoSizeModel::ApplyZoom() {
  const double z = TextToReal(Trim(zoom_));
  // Written as a negation so that a NaN is refused too; z <= 0 would let it through.
  if (!(z > 0)) return false;
  const int w = EvenScaled(z, originalWidth_);
  const int h = EvenScaled(z, originalHeight_);
  width_ = IntToText(w);
  height_ = IntToText(h);
  // The dialog compares the real quotients exactly.
  const double dw = w, dh = h;
  // 1920 × 1080 gives 120 on both sides and is true; 1366 × 768 gives 85.33 against 85.375 and is
  // false. A size of 0 × 0 is true as well, but AutoZoom then finds no entry that reaches its
  // target.
  return dh / 9 == dw / 16 || dh / 16 == dw / 9;
}

void TVideoSizeModel::AutoZoom(int target) {
  for (std::string_view entry : kVideoZoomList) {
    const double z = TextToReal(entry);
    if (!(z > 0)) continue;
    // The list ascends, so the first hit is the smallest sufficient zoom: 1280 × 720 with target
    // 1080 passes over 0.8 (1024 wide) and stops at 0.85 (1088).
    if (EvenScaled(z, originalWidth_) >= target || EvenScaled(z, originalHeight_) >= target) {
      zoom_ = AnsiString(entry);
      ApplyZoom();
      return;
    }
  }
}

void TVideoSizeModel::OriginalSizeButton() {
  zoom_ = AnsiString(std::string_view("1"));  // built apart: GCC 12 misreads an assignment of a literal here
  width_ = IntToText(originalWidth_);
  height_ = IntToText(originalHeight_);
}

void TVideoSizeModel::TypeWidth(const AnsiString& text) {
  width_ = text;
  // Both original sides must be nonzero: one is the divisor of the ratio, and a zero in the other
  // would make the ratio itself a zero divisor.
  if (!Proportional || originalHeight_ == 0 || originalWidth_ == 0) return;
  const double ratio = static_cast<double>(originalWidth_) / originalHeight_;
  // The quotient is floored: with an original of 1000 × 500 the ratio is 2, and a typed width of
  // 333 gives 166.
  height_ = IntToText(FloorToInt(TextToInt(text) / ratio));
}

void TVideoSizeModel::TypeHeight(const AnsiString& text) {
  height_ = text;
  if (!Proportional || originalWidth_ == 0 || originalHeight_ == 0) return;
  const double ratio = static_cast<double>(originalHeight_) / originalWidth_;
  width_ = IntToText(FloorToInt(TextToInt(text) / ratio));
}

int TVideoSizeModel::Width() const { return TextToInt(width_); }
int TVideoSizeModel::Height() const { return TextToInt(height_); }

TVideoOptions VideoOptionsOf(bool allowGif, bool ok, const TVideoSizeModel& model) {
  TVideoOptions o;
  if (!ok) return o;
  o.Width = model.Width();
  o.Height = model.Height();
  if (allowGif && model.Choices.Kind == 1) {
    o.Gif = 1;
    o.Quality = model.Choices.GifQuality();
  }
  return o;
}

}  // namespace hlxk
