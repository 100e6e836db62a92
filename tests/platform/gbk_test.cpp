#include "platform/gbk.h"

#include <QString>
#include <gtest/gtest.h>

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
