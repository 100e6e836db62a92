/*
 * Keeps the groups of a material as texts and builds short-lived groups from them whenever they
 * are turned, previewed or handed over. Transform writes its result back into the texts, while the
 * factor is stored apart and applied to the temporary groups alone, so zooming repeatedly does not
 * add up. SetUp fills the texts and has to come before the rest.
 */
#include "pages/material_zoom.h"

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/material_lookup.h"
#include "shapes/figure/figure_services.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// The group of the text at the factor.
void LoadScaled(TG& group, std::string_view text, double factor) {
  group.ReplaceFromText(text);
  if (factor != 1.0) group.Scale(factor);
}

}  // namespace

bool TMaterialZoom::SetUp(const AnsiString& name, const AnsiString& file, bool all_groups, std::string_view text) {
  // The text is not compared: under the same name, file and flag, a different text is ignored. The
  // started flag lets the very first call through even if its arguments equal the initial values.
  if (started_ && name == name_ && file == file_ && all_groups == all_) return false;
  started_ = true;
  name_ = name;
  file_ = file;
  all_ = all_groups;
  factor_ = 1.0;
  SplitMaterialGroups(text, groups_);
  return true;
}

void TMaterialZoom::SetPosition(int position) {
  const double f = position / 100.0;
  if (f >= 0.01) factor_ = f;
}

void TMaterialZoom::Transform(std::string_view command) {
  for (AnsiString& text : groups_) {
    TG group;
    group.ReplaceFromText(text);
    group.SelectWhole();
    group.G_select = group.FindShape(kSkeletonFigureKind) >= 0 ? 2 : 1;
    group.ExecEditCommand(nullptr, command);
    text = group.WriteText(false, {});
  }
}

void TMaterialZoom::Preview(platform::TBitmap& picture) const {
  FillBitmap(picture, platform::RGB(255, 255, 255));
  if (groups_.Empty()) return;
  TG group;
  LoadScaled(group, groups_[0], factor_);
  group.MoveCenterTo(picture.Width() / 2.0, picture.Height() / 2.0);
  group.PaintInLayer(picture, nullptr);
}

TStringList TMaterialZoom::GroupTexts(int repeat) {
  TStringList out;
  // Cleared first, so a material without groups reports zeros instead of the last measurements.
  Width = Height = CentreX = CentreY = 0;
  for (int i = 0; i < groups_.Count(); ++i) {
    TG group;
    LoadScaled(group, groups_[i], factor_);
    if (i == 0) {
      const TRectD b = group.GetBounds();
      Width = static_cast<int>(std::floor(b.right - b.left));
      Height = static_cast<int>(std::floor(b.bottom - b.top));
      // Floor, not a plain cast, so negative centres round the same way as positive ones: bounds
      // from -3 to 2 give -0.5 and hence -1.
      CentreX = static_cast<int>(std::floor((b.left + b.right) / 2));
      CentreY = static_cast<int>(std::floor((b.top + b.bottom) / 2));
    }
    const AnsiString text = group.WriteText(false, {});
    for (int k = 0; k < std::max(repeat, 1); ++k) out.Add(text);
  }
  return out;
}

}  // namespace hlxk
