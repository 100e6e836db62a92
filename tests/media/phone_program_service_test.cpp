// The user's programs on the web service as the phone programming window
// lists, loads and downloads them (against a service on 127.0.0.1), and
// the voice tutorial's hand-over to the two editors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/tutorial_services.h"
#include "media/local_web_service.h"
#include "media/phone_program.h"
#include "media/web_service_client.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the program list, load and download calls against a local web service that answers every
// POST with canned GBK text. The fixture starts the service before each test and logs path and
// body of each request in posts, so a test can check what was sent as well as what came back. The
// tutorial test needs no service: it registers two fake editors and opens them one after the
// other.
class ProgramServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      // Logged before the reply is filled in, so the entry is there once the client call returns.
      posts.push_back(req.path + "?" + req.body);
      if (req.path == "/hl/program/getfiles.php")
        res.set_content(" 小猫 \t\tdog\t../evil\t"_gbk, "text/plain");
      else
        res.set_content("画=1\t说=你好"_gbk, "text/plain");
    });
    ASSERT_TRUE(service.Start());
  }
  QTemporaryDir dir;
  testing_media::LocalWebService service;
  // Refers into service, which therefore has to be declared before it.
  httplib::Server& server = service.server;
  std::vector<std::string> posts;
  TData_Http http;
};

TEST_F(ProgramServiceTest, ListsLoadsAndDownloadsTheUsersPrograms) {
  // The id holds & and = to show that it is escaped and cannot add a second form field. In the
  // answer names are trimmed and empty entries between tabs dropped, while "../evil" stays in the
  // list.
  const TStringList names = FetchProgramNames(http, "7&x=1");
  EXPECT_EQ(names, TStringList("小猫\r\ndog\r\n../evil\r\n"_gbk));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], "/hl/program/getfiles.php?id=7%26x%3D1");

  const TStringList lines = FetchProgramLines(http, "7", "小猫"_gbk);
  EXPECT_EQ(lines, TStringList("画=1\r\n说=你好\r\n"_gbk));
  // The file name travels as percent-encoded GBK, two bytes for each of the two characters, not as
  // UTF-8.
  EXPECT_EQ(posts[1], "/hl/program/loadfile.php?id=7&filename=%D0%A1%C3%A8");

  int steps = 0;
  const AnsiString folder = platform::QPathToModel(dir.path());
  // The step callback runs for all three names, the refused one too, but only two files are saved.
  EXPECT_EQ(SaveProgramsToFolder(http, "7", names, folder, [&] { ++steps; }), 2);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(QFile::exists(dir.filePath("dog.txt")));
  EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8("小猫.txt"))));
  // A name that would lead out of the folder is not asked for nor written.
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).absoluteFilePath("../evil.txt")));
  // One request for the list, one for the single program and two for the saved files.
  EXPECT_EQ(posts.size(), 4u);
}

TEST(PhoneTutorial, NeedsBothEditors) {
  struct Editor : TProgramEditorTarget {
    bool open = false;
    AnsiString text;
    bool EditorOpen() override { return open; }
    void LoadProgramText(const AnsiString& t) override { text = t; }
  } editor;
  struct Tutorials : TTutorialServices {
    bool open = false;
    AnsiString made;
    bool GeneratePhoneTutorial(const AnsiString& name) override {
      made = name;
      return open;
    }
  } tutorials;
  // The registration outlives this test while the fakes are locals, which is why both are set back
  // to null at the end.
  SetProgramEditorTarget(&editor);
  SetTutorialServices(&tutorials);
  // The program editor is checked first, and while it is closed no text is loaded.
  EXPECT_EQ(MakePhoneTutorial(" a=1 ", "cat"), "图形编程窗口没有打开"_gbk);
  EXPECT_TRUE(editor.text.empty());
  editor.open = true;
  EXPECT_EQ(MakePhoneTutorial(" a=1 ", "cat"), "教材编写窗口没有打开"_gbk);
  // The trimmed text is already in the program editor although the call failed on the second
  // window.
  EXPECT_EQ(editor.text, "a=1");
  tutorials.open = true;
  EXPECT_EQ(MakePhoneTutorial("b=2", "cat"), "");
  EXPECT_EQ(tutorials.made, "cat");
  SetTutorialServices(nullptr);
  SetProgramEditorTarget(nullptr);
}

}  // namespace
}  // namespace hlxk
