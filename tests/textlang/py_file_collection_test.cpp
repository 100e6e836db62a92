// Collecting the files a Python-like program names into a package folder,
// by the C-like language's rules.
#include <gtest/gtest.h>

#include "textlang/collection_folders_fixture.h"
#include "textlang/py_run_support.h"

namespace hlxk {
namespace {

class PyCollect : public testing_support::CollectionFolders {
 protected:
  bool Collect(TPro_p& p, const std::string& source) {
    Write("prog/main.py", QByteArray::fromStdString(source));
    return p.CollectFiles(where_, Model("target"), true, Model("prog/main.py"));
  }
};

TEST_F(PyCollect, CopiesTheNamedFilesAndRefusesVariablesAndClimbing) {
  TPro_p p;
  TStringList messages;
  p.Messages = &messages;
  pytest::QuietUi ui;
  platform::SetUi(&ui);
  EXPECT_TRUE(Collect(p, "xk_load_file('pic.sc')\nif True:\n    xk_playsound(\"ding.wav\")\nx = xk_load('cat')\n"));
  EXPECT_TRUE(Target("_o_pic.sc"));
  EXPECT_TRUE(Target("_o_ding.wav"));
  EXPECT_TRUE(Target("cat.sc"));
  EXPECT_TRUE(messages.Empty()) << platform::GbkToUtf8(messages.Text());

  EXPECT_FALSE(Collect(p, "name = 'cat'\nxk_load(name)\n"));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(platform::GbkToUtf8(messages[0]), "[行:2]xk_load的参数不能为变量或空");
  messages.Clear();
  EXPECT_FALSE(Collect(p, "xk_read_file('../secret.hl')\n"));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(platform::GbkToUtf8(messages[0]), "[行:1]../secret.hl的文件名不能含有..，没有复制");
  platform::SetUi(nullptr);
  p.Messages = nullptr;
}

}  // namespace
}  // namespace hlxk
