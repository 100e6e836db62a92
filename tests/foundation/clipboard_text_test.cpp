// The clipboard's plain text: GBK in, the same GBK out, line ends kept.
#include <gtest/gtest.h>

#include "foundation/work_files.h"
#include "platform/gbk.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(ClipboardTextTest, GbkTextComesBackUnchangedWithItsLineEnds) {
  const AnsiString text = "G\r\nGName=树"_gbk + "\r\nGEnd\r\n";
  ASSERT_TRUE(SetClipboardText(text));
  EXPECT_EQ(ClipboardText(), text);
  ASSERT_TRUE(SetClipboardText(""));
  EXPECT_EQ(ClipboardText(), "");
}

}  // namespace
}  // namespace hlxk
