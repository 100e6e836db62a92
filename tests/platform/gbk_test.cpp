#include "platform/gbk.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace hlxk;
using namespace hlxk::platform;

TEST(Gbk, LiteralConvertsToGbkBytes) {
  // 提示 in GBK is CC E1 CA BE.
  EXPECT_EQ("提示"_gbk, std::string("\xCC\xE1\xCA\xBE"));
  EXPECT_EQ(&"提示"_gbk, &"提示"_gbk);  // converted once, kept
  EXPECT_EQ("abc"_gbk, "abc");
}

TEST(Gbk, RoundTripsThroughUtf8AndQString) {
  const std::string gbk = "\xCB\xCE\xCC\xE5 Ab1";  // 宋体 Ab1
  EXPECT_EQ(GbkToUtf8(gbk), "宋体 Ab1");
  EXPECT_EQ(Utf8ToGbk(GbkToUtf8(gbk)), gbk);
  EXPECT_EQ(GbkToQString(gbk), QString::fromUtf8("宋体 Ab1"));
  EXPECT_EQ(QStringToGbk(QString::fromUtf8("宋体 Ab1")), gbk);
}

TEST(Gbk, InvalidBytesHaveDefinedAnswers) {
  // A lone lead byte at the end and the byte 0xFF are not GBK (0x80 is the
  // euro sign of code page 936).
  EXPECT_EQ(GbkToUtf8("a\xFFz"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(GbkToUtf8("ab\xCB"), "ab\xEF\xBF\xBD");
  // A character GBK cannot hold, and broken UTF-8, become '?'.
  EXPECT_EQ(Utf8ToGbk("x\xF0\x9F\x98\x80y"), "x?y");
  EXPECT_EQ(Utf8ToGbk("x\xE5y"), "x?y");
  EXPECT_EQ(GbkToUtf8(""), "");
}

// The conversions keep their converters between calls: a text cut short in
// the middle of a character leaves nothing behind for the next one, and
// threads converting at once each get the right answers.
TEST(Gbk, EveryConversionStartsAfreshOnEveryThread) {
  const std::string song = GbkToUtf8("\xCB\xCE\xCC\xE5");  // 宋体
  ASSERT_EQ(song, "宋体");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(GbkToUtf8("ab\xCB"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(GbkToUtf8("\xCC\xE5"), "体") << "the cut character's lead byte is not carried on";
    EXPECT_EQ(Utf8ToGbk("x\xE5"), "x?");
    EXPECT_EQ(Utf8ToGbk("体"), "\xCC\xE5");
  }
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i) {
        const std::string utf8 = "宋体" + std::to_string(t * 10000 + i);
        if (GbkToUtf8(Utf8ToGbk(utf8)) != utf8) ++wrong[static_cast<size_t>(t)];
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

