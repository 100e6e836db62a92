// The drawings of one bone of a skeleton figure as the skeleton part editor
// (Tdlg_skeleton_sc_edit) keeps them: the variant texts in card order and
// the one in use.
//
// Variant list text: one line per variant, "1=" + text for the one in use
// and "0=" + text for the others; each text is a part's G block with its
// line breaks stored as bytes 05 and 06; every line ends with CR LF.
#pragma once

#include <string_view>
#include <vector>

#include "document/group.h"
#include "platform/gbk.h"

namespace hlxk {

namespace platform {
class TBitmap;
}

inline constexpr int kVariantPreviewWidth = 180;
inline constexpr int kVariantPreviewHeight = 161;

class TSkeletonPartVariants {
 public:
  // Replaces the list by the variant list text of the bone ending at the
  // joint.  Lines keyed neither "1" nor "0" are skipped; a variant drawn
  // turned against its locate line (beyond 5 degrees either way) is turned
  // upright and kept so.
  void Load(int joint, const AnsiString& list_text);
  // The variant list text; the first variant is the one in use when none
  // is current; empty for an empty list.
  AnsiString Text();

  int Count() const { return static_cast<int>(texts_.size()); }
  int Current() const { return current_; }
  int Joint() const { return joint_; }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  const AnsiString& Variant(int i) const { return texts_[static_cast<size_t>(i)]; }
  // Makes a valid index the one in use; false otherwise.
  bool Choose(int i);
  void SetVariant(int i, const AnsiString& text);

  // The text appended as the new last variant, which becomes current;
  // its index.
  int Append(const AnsiString& text);
  // A copy of the variant (the first when i is not valid) appended;
  // -1 when the list is empty.
  int Duplicate(int i);
  // The variant removed; the current index stays on a variant while any
  // remains (-1 when none).  False for an invalid index.
  bool Remove(int i);
  // The current variant swaps places with its neighbour on that side;
  // false when it has none.
  bool MoveCurrent(bool left);
  // Every variant removed, one empty variant in their place.
  void Reset();

  // A face command (the face buttons' Face_reload … Face_Rotate_X_R) on the
  // current variant (the first when none is current): a variant not yet
  // in the work group is loaded and set back to its standard look first;
  // the group's text then replaces the variant.  False when the list has
  // no variant.
  bool ApplyFaceCommand(std::string_view name, std::string_view args);

  // The variant painted on white into a picture of the preview size,
  // fitted at 85 % and centred.
  void PaintPreview(int i, platform::TBitmap& picture);

 private:
  // The text as it is kept: turned upright against its locate line.
  AnsiString Upright(const AnsiString& text);
  std::vector<AnsiString> texts_;
  int current_ = -1;
  int joint_ = -1;
  int loaded_ = -1;  // the variant the work group holds for face commands
  TG work_;  // the group a variant is turned upright in
};

}  // namespace hlxk
