// Collecting the files a Python-like program names into a package folder,
// by the C-like language's rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "textlang/py_run_support.h"
#include "textlang/c_file_collection.h"

namespace hlxk {
namespace {

class PyCollect : public ::testing::Test {
 protected:
  PyCollect() {
    for (const char* d : {"prog", "res", "sound", "target"}) QDir(root_.path()).mkpath(d);
    Write("prog/pic.sc", "picture");
    Write("sound/ding.wav", "ding");
    Write("res/cat.sc", "cat material");
    where_.resourceFolder = Model("res");
    where_.soundFolder = Model("sound");
    where_.applicationFolder = Model("prog");
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(root_.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  AnsiString Model(const QString& name) const {
    return platform::QPathToModel(QDir(root_.path()).filePath(name));
  }
  bool Target(const char* name) const {
    return QFile::exists(QDir(root_.path()).filePath(QString("target/") + name));
  }
  bool Collect(TPro_p& p, const std::string& source) {
    Write("prog/main.py", QByteArray::fromStdString(source));
    return p.CollectFiles(where_, Model("target"), true, Model("prog/main.py"));
  }

  QTemporaryDir root_;
  CFileCollection where_;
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
