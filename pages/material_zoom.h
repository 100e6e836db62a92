// The material zoom of the place tool (Tdlg_sc_zoom) without its window:
// the groups of a material scaled by a factor and turned or flipped as a
// whole, previewed, and handed over one text per placed page together with
// the size and centre of the first.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TMaterialZoom {
 public:
  // A material other than the last one set up (name, file and the
  // all-groups flag) starts again at factor 1 with its groups; the same one
  // keeps its zoom and transforms.  True when it started again.
  bool SetUp(const AnsiString& name, const AnsiString& file, bool all_groups, std::string_view text);
  // The track bar's position: factor = position / 100; below 0.01 it is
  // ignored (the factor stays).
  void SetPosition(int position);
  // "恢复原尺寸".
  void RestoreSize() { factor_ = 1.0; }
  double Factor() const { return factor_; }
  // Every group turned or flipped by the edit command "rotate_left",
  // "rotate_right", "rotate_left90", "rotate_right90", "rotate_hor" or
  // "rotate_ver".
  void Transform(std::string_view command);
  // The first group scaled and centred on a white picture.
  void Preview(platform::TBitmap& picture) const;
  // Each group scaled, repeat times (at least once); the size and centre
  // of the first scaled group are measured.
  TStringList GroupTexts(int repeat);
  const TStringList& Groups() const { return groups_; }
  int Width = 0, Height = 0, CentreX = 0, CentreY = 0;

 private:
  AnsiString name_, file_;
  bool all_ = false, started_ = false;
  double factor_ = 1.0;
  TStringList groups_;
};

}  // namespace hlxk
