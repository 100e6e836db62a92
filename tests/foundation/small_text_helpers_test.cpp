/*
 * Checks small helpers that count GBK characters, turn Chinese position and speed words into
 * numbers, judge names, take paths apart, read file times and fit a font size to a width. Words
 * and paths reach the helpers as GBK bytes, so the tests convert their UTF-8 names first. Most
 * helpers depend on their arguments alone. The exceptions are the file times, which need a real
 * file on disk, and the font fitting, which starts from the font the canvas has at the call.
 */
#include "foundation/small_text_helpers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(SmallTextHelpersTest, CharactersByTheLeadByteRule) {
  const AnsiString text = "ab"_gbk + "中文"_gbk;
  EXPECT_EQ(CharCount(text), 4);
  EXPECT_EQ(LeadingChars(text, 3), "ab"_gbk + "中"_gbk);
  EXPECT_EQ(LeadingChars(text, 10), text);
  EXPECT_EQ(LeadingChars(text, 0), "");
  // 140 itself is a single character, 141 starts a pair; a lead byte at the
  // very end stands alone.
  EXPECT_EQ(CharCount("\x8C\x41"), 2);
  EXPECT_EQ(CharCount("\x8D\x41"), 1);
  EXPECT_EQ(CharCount("a\xB0"), 2);
  EXPECT_EQ(LeadingChars("a\xB0", 2), "a\xB0");
  TStringList lines(text + "\r\nxyz\r\n");
  // Four characters in the first line and three in the second; the line breaks are not counted.
  EXPECT_EQ(CharCountOfLines(lines), 7);
}

// At a height of 600 the named places are sixths, 100 apart, with the two ends 30 from the edge. A
// positive number is taken as the position itself; zero, a negative number and an unknown word
// fall back to the bottom, 570.
TEST(SmallTextHelpersTest, VerticalPositions) {
  struct Case {
    const char* name;  // UTF-8
    int y;
  };
  for (const Case& c : {Case{"顶部", 30}, Case{"上部", 100}, Case{"中上部", 200},
                        Case{"中部", 300}, Case{"中下部", 400}, Case{"下部", 500},
                        Case{"底部", 570}, Case{"123", 123}, Case{"0", 570}, Case{"-5", 570},
                        Case{"中间", 570}}) {
    EXPECT_EQ(VerticalPositionOf(600, platform::Utf8ToGbk(c.name)), c.y) << c.name;
  }
}

// At a width of 800 the places are eighths, 100 apart, with the edges 16 inside. Here the fallback
// for zero and unknown words is the middle, 400, not an end as in the vertical case.
TEST(SmallTextHelpersTest, HorizontalPositions) {
  struct Case {
    const char* name;
    int x;
  };
  for (const Case& c : {Case{"左边缘", 16}, Case{"左边", 100}, Case{"左中", 200},
                        Case{"中左", 300}, Case{"中", 400}, Case{"竖向中部", 400},
                        Case{"中右", 500}, Case{"右中", 600}, Case{"右边", 700},
                        Case{"右边缘", 784}, Case{"1", 1}, Case{"0", 400}, Case{"左", 400}}) {
    EXPECT_EQ(HorizontalPositionOf(800, platform::Utf8ToGbk(c.name)), c.x) << c.name;
  }
}

// The seven words go from 1 to 4 in steps of 0.5. An unknown or empty word gives 1, the same as
// the slowest.
TEST(SmallTextHelpersTest, SpeedFactors) {
  struct Case {
    const char* name;
    double factor;
  };
  for (const Case& c : {Case{"极低速", 1}, Case{"低速", 1.5}, Case{"中低速", 2}, Case{"中速", 2.5},
                        Case{"中高速", 3}, Case{"高速", 3.5}, Case{"极高速", 4}, Case{"快", 1},
                        Case{"", 1}}) {
    EXPECT_DOUBLE_EQ(SpeedFactorOf(platform::Utf8ToGbk(c.name)), c.factor) << c.name;
  }
}

TEST(SmallTextHelpersTest, PlainNames) {
  EXPECT_TRUE(IsPlainName("my_file 1"));
  EXPECT_TRUE(IsPlainName("图片"_gbk));
  // 丂 and 乗 end in the bytes of "@" and "\\".
  EXPECT_TRUE(IsPlainName("丂乗"_gbk));
  // Skipping the trail byte of a pair must not skip the character after it: this "@" stands alone
  // and is refused.
  EXPECT_FALSE(IsPlainName("乗@"_gbk));
  for (const char* bad : {"a-b", "a!", "x/y", "a:b", "@", "[", "^", "`", "{", "~", "a.b"})
    EXPECT_FALSE(IsPlainName(bad)) << bad;
}

TEST(SmallTextHelpersTest, FolderAndNameWithoutExtension) {
  EXPECT_EQ(FileFolder("C:\\hlxk\\temp\\a.png"), "C:\\hlxk\\temp");
  EXPECT_EQ(PathWithoutExtension("C:\\hlxk\\temp\\a.b.png"), "C:\\hlxk\\temp\\a.b");
  EXPECT_EQ(PathWithoutExtension("C:\\hlxk\\song"), "C:\\hlxk\\song");
}

TEST(SmallTextHelpersTest, FileTimesInTwoSecondSteps) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("clip.wav");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  const QDateTime when(QDate(2023, 7, 9), QTime(14, 30, 41, 700));
  {
    // The file is opened again after the first handle has closed, so that no late write can
    // replace the time set here.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  }
  const AnsiString model = platform::QPathToModel(path);
  const double expected = EncodeDateTime({2023, 7, 9, 14, 30, 40});
  EXPECT_DOUBLE_EQ(FileWriteTime(model), expected);
  // A pattern works as a name too and finds the clip.
  EXPECT_DOUBLE_EQ(FileWriteTime(platform::QPathToModel(dir.filePath("*.wav"))), expected);
  EXPECT_EQ(FileWriteTime(platform::QPathToModel(dir.filePath("none.wav"))), 0);

  // The key is the time as decimal text without its point. A missing file has an empty key,
  // although its time reads as 0.
  AnsiString key = RealToText(expected);
  key.erase(std::remove(key.begin(), key.end(), '.'), key.end());
  EXPECT_EQ(FileTimeKey(model), key);
  EXPECT_EQ(FileTimeKey(model).find('.'), AnsiString::npos);
  EXPECT_EQ(FileTimeKey(platform::QPathToModel(dir.filePath("none.wav"))), "");
}

TEST(SmallTextHelpersTest, FontSizeFitsTheWidth) {
  // Without a bitmap the answer is 10, whatever start size is given.
  EXPECT_EQ(FitFontSizeToWidth(nullptr, "text", 100, 12), 10);
  TBitmap bmp(10, 10);
  TCanvas& c = *bmp.Canvas;
  // Measuring changes the font of the canvas, so the size is set anew before the calls that
  // follow.
  auto widthAt = [&](int size) {
    c.Font->SetSize(size);
    return c.TextWidth("Hello world");
  };
  // Too wide at the start size: the first smaller size that fits.
  c.Font->SetSize(40);
  const int target = widthAt(20);
  // The call compares the width at the canvas's own size first, so that size has to agree with the
  // start size passed in.
  c.Font->SetSize(40);
  const int smaller = FitFontSizeToWidth(&bmp, "Hello world", target, 40);
  EXPECT_LE(widthAt(smaller), target);
  EXPECT_GT(widthAt(smaller + 1), target);
  // Narrower: the first larger size that reaches the width.
  c.Font->SetSize(8);
  const int larger = FitFontSizeToWidth(&bmp, "Hello world", target, 8);
  EXPECT_GE(widthAt(larger), target);
  EXPECT_LT(widthAt(larger - 1), target);
  // Nothing fits: the size the canvas had.
  c.Font->SetSize(30);
  EXPECT_EQ(FitFontSizeToWidth(&bmp, "Hello world", 1, 30), 30);
  // Exactly the width: the start size, whatever the canvas had.
  c.Font->SetSize(17);
  // The argument widthAt(17) leaves the canvas at 17, where the text has exactly the target width.
  // The start size 50 comes back although the text would be wider at 50.
  EXPECT_EQ(FitFontSizeToWidth(&bmp, "Hello world", widthAt(17), 50), 50);
}

}  // namespace
}  // namespace hlxk
