// The pinned-elements strip: thumbnails and texts in the hang folder and the
// number of names its list keeps.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/group.h"
#include "editor/pinned_strip.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

// Pins elements into a temporary folder and reads them back through PinnedNames and PinnedThumbs,
// comparing the list with the .bmp and .hl files beside it. The fixture gives each test its own
// folder, so a list starts empty, and QTemporaryDir removes the files at the end.
class PinnedStrip : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString Temp() const { return platform::QPathToModel(dir.path()); }
  // "placement TAB G block" of a group of one w × h rectangle.
  static AnsiString Element(int w, int h) {
    TG g;
    g.AddUnit(50, 60, w, h, 0, 255, {}, {}, 0, 0, false);
    g.UpdateBox();
    return "place=1\t" + g.WriteText(false, {});
  }
  QTemporaryDir dir;
};

TEST_F(PinnedStrip, ThumbnailFitsInAHundredAndTheTextIsKept) {
  const AnsiString text = Element(400, 200);
  ASSERT_TRUE(PinElement(Temp(), text, platform::RGB(1, 2, 3), nullptr, 46000.5));
  const TStringList names = PinnedNames(Temp());
  ASSERT_EQ(names.Count(), 1);
  const AnsiString base = PinnedFolder(Temp()) + "\\" + names[0];
  platform::TBitmap thumb;
  ASSERT_TRUE(thumb.LoadFromFile(base + ".bmp"));
  // The longer side is brought down to 100 and the shape is kept: 400 × 200 shrinks by 4 to 100 ×
  // 50.
  EXPECT_EQ(thumb.Width(), 100);
  EXPECT_EQ(thumb.Height(), 50);
  EXPECT_EQ(ReadTextFile(base + ".hl"), text);
  ASSERT_EQ(PinnedThumbs(Temp()).size(), 1u);
  EXPECT_EQ(PinnedThumbs(Temp())[0].path, base + ".bmp");
}

TEST_F(PinnedStrip, TheListKeepsThirtyNames) {
  const AnsiString text = Element(20, 20);
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(PinElement(Temp(), text, 0, nullptr, 46000 + i));
  // The loop pins 29, at 46000 to 46028, so this one makes exactly 30 and nothing may be dropped
  // yet.
  ASSERT_TRUE(PinElement(Temp(), text, 0, nullptr, 46100));
  TStringList names = PinnedNames(Temp());
  ASSERT_EQ(names.Count(), 30);
  // The path must be taken before the next pin, since the dropped name can no longer be read from
  // the list.
  const AnsiString oldest = PinnedFolder(Temp()) + "\\" + names[0];
  EXPECT_TRUE(platform::FileExists(oldest + ".bmp"));
  // The 31st drops the oldest with its two files.
  ASSERT_TRUE(PinElement(Temp(), text, 0, nullptr, 46200));
  names = PinnedNames(Temp());
  EXPECT_EQ(names.Count(), 30);
  EXPECT_FALSE(platform::FileExists(oldest + ".bmp"));
  EXPECT_FALSE(platform::FileExists(oldest + ".hl"));
  // 清空 leaves nothing.
  ClearPinnedElements(Temp());
  EXPECT_EQ(PinnedNames(Temp()).Count(), 0);
  EXPECT_TRUE(PinnedThumbs(Temp()).empty());
}

TEST_F(PinnedStrip, EmptyAndFlatElements) {
  EXPECT_FALSE(PinElement(Temp(), "  ", 0, nullptr, 1));
  // A group without units still returns true but adds no name and no thumbnail, so true does not
  // prove that something was pinned.
  EXPECT_TRUE(PinElement(Temp(), "x\tG\r\nGEnd\r\n", 0, nullptr, 1));
  EXPECT_EQ(PinnedNames(Temp()).Count(), 0);
  EXPECT_TRUE(PinnedThumbs(Temp()).empty());
}

}  // namespace
}  // namespace hlxk
