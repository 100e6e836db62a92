// The shape libraries: every entry of the three built-in lists is one
// drawable group, captions come sorted, and the search finds an entry by a
// part of its caption or of its pinyin initials.
#include <gtest/gtest.h>

#include "foundation/material_lookup.h"
#include "pages/material_browser.h"
#include "pages/shape_library.h"
#include "platform/canvas.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(ShapeLibraryTest, EveryEntryOfEachLibraryIsOneDrawableGroupAndTheCaptionsAreSorted) {
  for (TShapeLibrary library : {TShapeLibrary::Common, TShapeLibrary::Oracle, TShapeLibrary::Classical}) {
    const TStringList captions = ShapeLibraryCaptions(library);
    ASSERT_GE(captions.Count(), 10) << static_cast<int>(library);
    for (int i = 0; i < captions.Count(); ++i) {
      if (i > 0) { EXPECT_LT(captions[i - 1], captions[i]); }
      const AnsiString text = ShapeEntryText(library, captions[i]);
      TStringList groups;
      SplitMaterialGroups(text, groups);
      EXPECT_EQ(groups.Count(), 1) << captions[i];
      platform::TBitmap bitmap(48, 48);
      EXPECT_TRUE(PaintMaterialThumbnail(text, bitmap)) << captions[i];
    }
  }
  EXPECT_TRUE(ShapeEntryText(TShapeLibrary::Common, "").empty());
  EXPECT_TRUE(ShapeEntryText(TShapeLibrary::Common, "no such shape").empty());
  // An oracle-bone character is not a common shape.
  EXPECT_TRUE(ShapeEntryText(TShapeLibrary::Common, "山"_gbk).empty());
  EXPECT_FALSE(ShapeEntryText(TShapeLibrary::Oracle, "山"_gbk).empty());
}

TEST(ShapeLibraryTest, SearchFindsTheFirstCaptionHoldingTheTextOrItsInitials) {
  TStringList captions;
  for (const AnsiString& c : {"三角形"_gbk, "五角星"_gbk, "五边形"_gbk, "心形"_gbk}) captions.Add(c);
  const TGetHZ_PY pinyin;
  struct Case {
    AnsiString typed;
    int row;
  } cases[] = {
      {"五"_gbk, 1},   // the first of two
      {"边形"_gbk, 2},  // inside the caption
      {"WJX", 1},      // initials
      {"XX", 3},       // initials of 心形
      {"wjx", -1},     // compared as typed: the initials are upper case
      {"圆"_gbk, -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindShapeCaption(captions, c.typed, pinyin), c.row) << c.typed;
}

}  // namespace
}  // namespace hlxk
