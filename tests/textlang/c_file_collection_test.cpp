// Collecting the files a C-like program names into a package folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "textlang/c_run_fixture.h"
#include "textlang/collection_folders_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// Two extra files lie outside the folders the collector copies from unasked: one can only be taken
// with the user's consent, the other only by a name that climbs out of its folder.
class CCollect : public testing_support::CollectionFolders {
 protected:
  CCollect() {
    QDir(root_.path()).mkpath("elsewhere");
    Write("elsewhere/x.jpg", "jpeg");
    // The file really exists one level above prog, so "../secret.hl" points at something that
    // could be copied; its absence from the target shows that the name was refused, not that
    // nothing was found.
    Write("secret.hl", "secret");
  }
  // The path as the program writes it: "/" separators (a "\" could start an
  // escape in a text).
  std::string Written(const QString& name) const {
    return QDir(root_.path()).filePath(name).toStdString();
  }
  bool Collect(CRun& run, const std::string& body) {
    Write("prog/main.c", QByteArray::fromStdString("int main() {\n" + body + "}\n"));
    return CollectCFiles(run.c, where_, Model("target"), true, Model("prog/main.c"));
  }
};

TEST_F(CCollect, CopiesFromTheProgramResourceAndSoundFoldersOnly) {
  CRun run;
  run.ui.answers = {platform::kIdNo};
  EXPECT_TRUE(Collect(run, "xk_load_file(\"pic.sc\");\nxk_playsound(\"ding.wav\");\nxk_load(\"cat\");\n"
                           "xk_read_jpg(\"" + Written("elsewhere/x.jpg") + "\");\n"
                           "xk_playsound(\"missing.wav\");\n"));
  EXPECT_TRUE(Target("_o_pic.sc"));
  EXPECT_TRUE(Target("_o_ding.wav"));
  EXPECT_TRUE(Target("cat.sc"));
  EXPECT_FALSE(Target("_o_x.jpg"));  // the user said No
  // Only x.jpg leads to a question; missing.wav, which exists nowhere, gives neither a question
  // nor a message, and the collection still succeeds.
  ASSERT_EQ(run.ui.messages.size(), 1u);
  EXPECT_NE(platform::GbkToUtf8(run.ui.messages[0].text).find("elsewhere/x.jpg"), std::string::npos);
  EXPECT_EQ(run.Messages(), "");

  CRun yes;
  yes.ui.answers = {platform::kIdYes};
  EXPECT_TRUE(Collect(yes, "xk_read_jpg(\"" + Written("elsewhere/x.jpg") + "\");\n"));
  EXPECT_TRUE(Target("_o_x.jpg"));
}

TEST_F(CCollect, RefusesNamesThatClimbOutOfTheirFolder) {
  CRun run;
  EXPECT_FALSE(Collect(run, "xk_read_file(\"../secret.hl\");\nxk_load(\"../cat\");\n"));
  EXPECT_FALSE(Target("_o_secret.hl"));
  EXPECT_EQ(run.Messages(), "[行:2]../secret.hl的文件名不能含有..，没有复制\n"
                            "[行:3]../cat的文件名不能含有文件夹，没有复制\n");
  EXPECT_TRUE(run.ui.messages.empty());
}

// The second call names a file that the first test copies without trouble, so its absence here
// shows that nothing after the variable argument was handled.
TEST_F(CCollect, AVariableArgumentEndsTheCollection) {
  CRun run;
  EXPECT_FALSE(Collect(run, "xk_load(name);\nxk_load_file(\"pic.sc\");\n"));
  EXPECT_EQ(run.Messages(), "[行:2]xk_load的参数不能为变量或空\n");
  EXPECT_FALSE(Target("_o_pic.sc"));
}

TEST_F(CCollect, EveryFailedCopyIsReported) {
  CRun run;
  // rmdir removes only an empty folder, so this has to come before anything is copied; without the
  // target both copies fail, and the second message shows that the first failure did not end the
  // collection.
  QDir(root_.path()).rmdir("target");
  EXPECT_FALSE(Collect(run, "xk_load_file(\"pic.sc\");\nxk_playsound(\"ding.wav\");\n"));
  const AnsiString m = run.Messages();
  EXPECT_NE(m.find("[行:2]复制文件"), std::string::npos) << m;
  EXPECT_NE(m.find("[行:3]复制文件"), std::string::npos) << m;
}

}  // namespace
}  // namespace hlxk
