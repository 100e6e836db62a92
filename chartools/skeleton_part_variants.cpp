/*
 * Keeps the variant texts of one bone as a list and edits it by index. current_ marks the variant
 * in use and follows it through swaps and removals. One group, work_, is shared: Upright uses it
 * as scratch while a list loads, and ApplyFaceCommand keeps a variant parsed in it between
 * commands. loaded_ tells which variant that is, so other code that rewrites a stored text or
 * shifts the indexes must set it back to -1.
 */
#include "chartools/skeleton_part_variants.h"

#include <cmath>
#include <utility>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// A variant drawn within this many degrees of its locate line stays as it is.
constexpr double kUprightTolerance = 5;

}  // namespace

AnsiString TSkeletonPartVariants::Upright(const AnsiString& text) {
  work_.ReplaceFromText(text);
  const double angle = work_.LocateAngle();
  // The limits themselves count as turned: exactly 5 degrees is corrected. Inside them the text
  // goes back as it came, not rewritten from the group.
  if (angle > -kUprightTolerance && angle < kUprightTolerance) return text;
  if (work_.HasLocatePoints())
    work_.RotateAboutLocateCenter(-angle);
  else
    work_.Rotate(-angle);
  return work_.WriteText(false, {});
}

void TSkeletonPartVariants::Load(int joint, const AnsiString& list_text) {
  texts_.clear();
  current_ = -1;
  loaded_ = -1;
  joint_ = joint;
  const TStringList lines(list_text);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    const size_t eq = line.find('=');
    const AnsiString key = eq == AnsiString::npos ? line : line.substr(0, eq);
    if (key != "1" && key != "0") continue;
    // Count() before the push is the index this line's text is about to get. With several lines
    // keyed "1" the last one wins.
    if (key == "1") current_ = Count();
    const AnsiString value = eq == AnsiString::npos ? AnsiString{} : line.substr(eq + 1);
    texts_.push_back(Upright(UnescapeBreaks56(value)));
  }
}

AnsiString TSkeletonPartVariants::Text() {
  if (current_ < 0) current_ = 0;
  AnsiString out;
  for (int i = 0; i < Count(); ++i)
    out += (i == current_ ? "1=" : "0=") + EscapeBreaks56(texts_[static_cast<size_t>(i)]) + "\r\n";
  return out;
}

bool TSkeletonPartVariants::Choose(int i) {
  if (!Valid(i)) return false;
  current_ = i;
  return true;
}

void TSkeletonPartVariants::SetVariant(int i, const AnsiString& text) {
  if (!Valid(i)) return;
  texts_[static_cast<size_t>(i)] = text;
  if (i == loaded_) loaded_ = -1;
}

int TSkeletonPartVariants::Append(const AnsiString& text) {
  texts_.push_back(text);
  current_ = Count() - 1;
  return current_;
}

int TSkeletonPartVariants::Duplicate(int i) {
  if (texts_.empty()) return -1;
  if (!Valid(i)) i = 0;
  // The argument refers into texts_ itself; push_back allows that, and Append does not read it
  // again afterwards.
  return Append(texts_[static_cast<size_t>(i)]);
}

bool TSkeletonPartVariants::Remove(int i) {
  if (!Valid(i)) return false;
  texts_.erase(texts_.begin() + i);
  loaded_ = -1;
  // With three variants and current_ 2, removing 0 gives 1, the same variant; removing 2 also
  // gives 1, now its left neighbour.
  if (current_ > i) --current_;
  if (current_ >= Count()) current_ = Count() - 1;
  if (current_ < 0 && !texts_.empty()) current_ = 0;
  return true;
}

bool TSkeletonPartVariants::MoveCurrent(bool left) {
  if (!Valid(current_)) return false;
  const int other = left ? current_ - 1 : current_ + 1;
  if (!Valid(other)) return false;
  std::swap(texts_[static_cast<size_t>(current_)], texts_[static_cast<size_t>(other)]);
  current_ = other;
  loaded_ = -1;
  return true;
}

void TSkeletonPartVariants::Reset() {
  texts_.clear();
  current_ = -1;
  loaded_ = -1;
  work_.ReplaceFromText({});
  Append({});
}

bool TSkeletonPartVariants::ApplyFaceCommand(std::string_view name, std::string_view args) {
  if (current_ < 0) current_ = 0;
  if (!Valid(current_)) return false;
  // Commands in a row on one variant build on the group as it stands; reloading would run
  // Face_reload again and undo the earlier ones.
  if (loaded_ != current_) {
    work_.ReplaceFromText(texts_[static_cast<size_t>(current_)]);
    work_.G_select = 1;  // the commands work on a selected group
    work_.ExecFaceCommand("Face_reload", "1");
    loaded_ = current_;
  }
  work_.ExecFaceCommand(name, args);
  texts_[static_cast<size_t>(current_)] = work_.WriteText(false, {});
  return true;
}

void TSkeletonPartVariants::PaintPreview(int i, platform::TBitmap& picture) {
  picture.SetSize(kVariantPreviewWidth, kVariantPreviewHeight);
  FillBitmap(picture, platform::RGB(255, 255, 255));
  if (!Valid(i)) return;
  // A group of its own, so that painting leaves work_ matching loaded_.
  TG preview;
  preview.ReplaceFromText(texts_[static_cast<size_t>(i)]);
  if (preview.FitBoxScaled(0.85, kVariantPreviewWidth, kVariantPreviewHeight).factor <= 0) return;
  preview.PaintInLayer(picture, nullptr);
}

}  // namespace hlxk
