// The skeleton part editor's variants of one bone: the variant list text
// read and written, choosing, deleting, moving and the previews.
#include <gtest/gtest.h>

#include <cmath>

#include "chartools/skeleton_part_variants.h"
#include "document/group.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"

namespace hlxk {
namespace {

// A square part of the given size as a group text.
AnsiString Part(int size, const AnsiString& extra = {}) {
  // The size is used for width, height and all four corners, so Part(10) gives
  // 0,0;0,10;10,10;10,0. The extra text goes between UEnd and GEnd, so it belongs to the group and
  // not to the shape in it.
  const AnsiString s = IntToText(size);
  return "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + s + "\r\nHeight=" + s + "\r\nShape=0\r\nPo=0,0;0," + s +
         ";" + s + "," + s + ";" + s + ",0;\r\nUEnd\r\n" + extra + "GEnd\r\n";
}

// Pixels other than white within rows [top, bottom).
int InkedPixels(platform::TBitmap& picture, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture.Width(); ++x) n += picture.Canvas->Pixels(x, y) != platform::RGB(255, 255, 255);
  return n;
}

// A variant's text has line breaks of its own. They are escaped so that each variant stays on one
// line of the list, behind its key character.
AnsiString Line(char key, const AnsiString& text) { return AnsiString(1, key) + "=" + EscapeBreaks56(text) + "\r\n"; }

TEST(SkeletonPartVariants, ReadsTheListAndGivesItBackWithTheCurrentOneMarked) {
  const AnsiString a = Part(10), b = Part(20), c = Part(30);
  TSkeletonPartVariants v;
  // The line with key x is neither '0' nor '1' and takes no index, so three variants remain and
  // the one marked '1' is at index 1.
  v.Load(8, Line('0', a) + Line('1', b) + "x=skipped\r\n" + Line('0', c));
  ASSERT_EQ(v.Count(), 3);
  EXPECT_EQ(v.Current(), 1);
  EXPECT_EQ(v.Joint(), 8);
  EXPECT_EQ(v.Text(), Line('0', a) + Line('1', b) + Line('0', c));
  // Without a variant in use the first one is.
  v.Load(8, Line('0', a) + Line('0', b));
  // Current stays at -1 here although Text marks the first variant: the fallback shows in the
  // written list, not in the index.
  EXPECT_EQ(v.Current(), -1);
  EXPECT_EQ(v.Text(), Line('1', a) + Line('0', b));
  v.Load(8, {});
  EXPECT_EQ(v.Text(), "");
}

TEST(SkeletonPartVariants, DeletingKeepsTheCurrentIndexOnAVariant) {
  TSkeletonPartVariants v;
  v.Load(20, Line('0', Part(10)) + Line('0', Part(20)) + Line('1', Part(30)));
  ASSERT_EQ(v.Current(), 2);
  EXPECT_TRUE(v.Remove(2));
  EXPECT_EQ(v.Current(), 1) << "the new last variant";
  // With index 1 current, removing index 0 has to lower the index to 0, or it would point past the
  // one variant that is left.
  EXPECT_TRUE(v.Choose(1));
  EXPECT_TRUE(v.Remove(0));
  EXPECT_EQ(v.Current(), 0) << "the current one moved down with the list";
  EXPECT_EQ(v.Variant(0), Part(20));
  EXPECT_FALSE(v.Remove(5));
  EXPECT_TRUE(v.Remove(0));
  EXPECT_EQ(v.Count(), 0);
  EXPECT_EQ(v.Current(), -1);
  EXPECT_EQ(v.Text(), "") << "OK on an empty list gives an empty text";
  // An index that names no variant is answered with -1, and the list stays empty.
  EXPECT_EQ(v.Duplicate(-1), -1);
}

TEST(SkeletonPartVariants, MovingDuplicatingAndStartingAgain) {
  TSkeletonPartVariants v;
  v.Load(4, Line('1', Part(10)) + Line('0', Part(20)));
  EXPECT_FALSE(v.MoveCurrent(true)) << "the first one has no left neighbour";
  // The argument picks the side: true is left, false is right. The mark moves with the variant, so
  // the current index goes from 0 to 1.
  EXPECT_TRUE(v.MoveCurrent(false));
  EXPECT_EQ(v.Current(), 1);
  EXPECT_EQ(v.Text(), Line('0', Part(20)) + Line('1', Part(10)));
  EXPECT_FALSE(v.MoveCurrent(false)) << "the last one has no right neighbour";
  // The list is now 20, 10. The copy of index 0 goes to the end, as index 2, and becomes the
  // current one.
  EXPECT_EQ(v.Duplicate(0), 2);
  EXPECT_EQ(v.Current(), 2);
  EXPECT_EQ(v.Variant(2), Part(20));
  // Starting again leaves one empty variant in use rather than an empty list, hence the bare "1="
  // line.
  v.Reset();
  EXPECT_EQ(v.Count(), 1);
  EXPECT_EQ(v.Text(), "1=\r\n");
}

TEST(SkeletonPartVariants, AVariantTurnedAgainstItsLocateLineIsKeptUpright) {
  // Locate points 30 degrees off the vertical.
  const double r = 3.14159265358979 / 6;
  // With r at 30 degrees the second point is 50 + 50 = 100 across and 50 + 86.6, rounded to 137,
  // down. The line reads 50,50;100,137.
  const AnsiString locate = "Locate_Po=" + IntToText(50) + "," + IntToText(50) + ";" +
                            IntToText(static_cast<int>(std::lround(50 + 100 * std::sin(r)))) + "," +
                            IntToText(static_cast<int>(std::lround(50 + 100 * std::cos(r)))) + "\r\n";
  TG turned;
  turned.ReplaceFromText(Part(100, locate));
  // Proves that the fixture really is turned; otherwise the check for an upright result would pass
  // without any turning back.
  ASSERT_GT(std::fabs(turned.LocateAngle()), 25);
  TSkeletonPartVariants v;
  v.Load(20, Line('1', Part(100, locate)) + Line('0', Part(40)));
  TG kept;
  kept.ReplaceFromText(v.Variant(0));
  EXPECT_NEAR(kept.LocateAngle(), 0, 1);
  EXPECT_TRUE(kept.HasLocatePoints());
  EXPECT_EQ(v.Variant(1), Part(40)) << "an upright variant stays as it was";
}

TEST(SkeletonPartVariants, PreviewsDrawTheVariantFitted) {
  TSkeletonPartVariants v;
  v.Load(20, Line('1', Part(10)) + Line('0', ""));
  platform::TBitmap picture;
  v.PaintPreview(0, picture);
  EXPECT_EQ(picture.Width(), kVariantPreviewWidth);
  EXPECT_EQ(picture.Height(), kVariantPreviewHeight);
  // A 10 pixel square grows to 85 % of the picture's height, centred:
  // the margins stay white.
  EXPECT_GT(InkedPixels(picture, 20, 141), 100);
  // Rows 8 to 19 are checked by neither call, which leaves room for rounding and for the pen at
  // the square's edge.
  EXPECT_EQ(InkedPixels(picture, 0, 8), 0);
  EXPECT_EQ(InkedPixels(picture, 153, kVariantPreviewHeight), 0);
  // The same bitmap is used again, so this also shows that the first preview's square is wiped.
  v.PaintPreview(1, picture);
  EXPECT_EQ(InkedPixels(picture, 0, kVariantPreviewHeight), 0) << "an empty variant draws nothing";
}

}  // namespace
}  // namespace hlxk
