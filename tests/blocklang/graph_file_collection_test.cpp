// Collecting the files a block program names into a package folder.
#include "blocklang/graph_file_collection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "blocklang/block_program_file.h"
#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Builds a small tree of work, resource, program and package folders in a temporary directory,
// writes a block program into it and compares what lands in the package with what the program
// names. Collection gets its source folders and its speech function through one struct, while the
// export tests further down set program-wide folders and pass the program as lines in memory. The
// package folder is not emptied between two collections of one test, so their order matters:
// checks for an empty package come before anything is copied.
class GraphCollect : public ::testing::Test {
 protected:
  GraphCollect() {
    for (const char* d : {"work", "res", "app/声音素材", "package", "elsewhere"})
      QDir(root_.path()).mkpath(QString::fromUtf8(d));
    Write("work/pic.png", "png");
    Write("res/cat.sc", "cat material");
    Write("res/room.hl", "room");
    Write("app/声音素材/ding.wav", "ding");
    Write("elsewhere/far.jpg", "far");
    // Lies directly in the root, beside the folders, so that a name climbing out of work with ../
    // would find a real file there.
    Write("secret.png", "secret");
    where_.workFolder = Model("work");
    where_.resourceFolder = Model("res");
    where_.programFolder = Model("app");
    // Stands in for speech output: it notes voice and text and writes the text itself as the wav,
    // so a packaged file's bytes tell which statement it came from.
    where_.speak = [this](const AnsiString& voice, const AnsiString& text, const AnsiString& wav) {
      spoken_.push_back(voice + "|" + text);
      return platform::WriteWholeFile(wav, text).ok;
    };
  }
  void Write(const char* name, const QByteArray& bytes) {
    QFile f(QDir(root_.path()).filePath(QString::fromUtf8(name)));
    // A fatal assertion leaves only this helper; the caller goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  AnsiString Model(const char* name) const {
    return platform::QPathToModel(QDir(root_.path()).filePath(QString::fromUtf8(name)));
  }
  // Statement lines (UTF-8 here) written as a GBK ".g" file and collected.
  void Collect(const std::vector<std::string>& statements, bool library) {
    AnsiString text = "页面=800,600\r\n"_gbk;
    for (const std::string& s : statements) text += platform::Utf8ToGbk(s) + "\r\n";
    ASSERT_TRUE(platform::WriteWholeFile(Model("work/main.g"), text).ok);
    CollectGraphFiles(Model("work/main.g"), Model("package"), library, where_);
  }
  QStringList Package() const {
    // Sorted by name, so expected lists must be written in that order whatever order the
    // statements had.
    return QDir(QDir(root_.path()).filePath("package")).entryList(QDir::Files, QDir::Name);
  }
  QByteArray PackageFile(const char* name) const {
    QFile f(QDir(root_.path()).filePath(QString("package/") + QString::fromUtf8(name)));
    // A missing file and an empty one both come back as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir root_;
  TGraphFileCollection where_;
  std::vector<AnsiString> spoken_;
  fakes::FakeUiServices ui_;
  // Refers to ui_ and so must be declared after it: members are built in this order and destroyed
  // in reverse.
  fakes::ScopedUi use_{ui_};
};

TEST_F(GraphCollect, CopiesNamedFilesAndWritesLibraryTextsOnlyWhenAsked) {
  const std::vector<std::string> program = {
      "调出素材=素材:cat,位置:1", "读取图片=文件:\"pic.png\"", "配音=文件:\"ding.wav\"",
      "背景=背景:room.hl",       "背景=背景:蓝天白云",       "背景=背景:--红色--",
      "人物动作=动作:走路",      "读取文件=文件:\"missing.sc\"", "endif="};
  Collect(program, false);
  // The bare cat gains .sc, and ding.wav is found in the program folder's 声音素材. The colour --红色--,
  // the built-in names and missing.sc add nothing.
  EXPECT_EQ(Package(), QStringList({"_o_ding.wav", "_o_pic.png", "cat.sc", "room.hl"}));
  EXPECT_EQ(PackageFile("cat.sc"), "cat material");

  // The first four files are still there from the run before; the two new ones are what the
  // library flag adds.
  Collect(program, true);
  EXPECT_EQ(Package(), QStringList({"_o_ding.wav", "_o_pic.png", "cat.sc", "room.hl",
                                    "蓝天白云.hl", "走路.trk"}));
  EXPECT_EQ(PackageFile("蓝天白云.hl").toStdString(), LoadResourceText("aa_bk_cloud1"))
      << "a built-in background is written from its resource";
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(GraphCollect, SpeechIsSpokenAheadIntoNumberedFilesInStatementOrder) {
  // Numbers count the speech statements, not the lines: the material in between takes none, so 二
  // becomes 1.wav and 三 becomes 2.wav.
  Collect({"说话=发音人:,内容:\"一\"", "调出素材=素材:cat", "说话=发音人:,内容:\"二\"",
           "说话=发音人:,内容:三"},
          false);
  EXPECT_EQ(Package(), QStringList({"0.wav", "1.wav", "2.wav", "cat.sc"}));
  EXPECT_EQ(PackageFile("1.wav"), platform::Utf8ToGbk("\"二\"").c_str()) << "the text keeps its quotes";
  ASSERT_EQ(spoken_.size(), 3u);
  // The spoken file also stays under the program folder, with the same number, 2 for the third
  // speech.
  EXPECT_TRUE(QFile::exists(platform::ModelToQPath(Model("app/speak/xk_tts2.wav"))));
}

// A program file is outside input: what its names reach is bounded.
TEST_F(GraphCollect, HostileNamesReachNothingOutsideTheFolders) {
  // Back to UTF-8, because Collect converts each statement to GBK itself.
  const std::string far = platform::GbkToUtf8(Model("elsewhere/far.jpg"));
  struct Case {
    std::string statement;
  } cases[] = {
      {"读取图片=文件:\"../secret.png\""},
      {"读取图片=文件:\"work/../../secret.png\""},
      {"调出素材=素材:../secret"},
      {"调出素材=素材:/etc/passwd"},
      {"背景=背景:../secret.png.hl"},
      {"人物动作=动作:../../走路"},
  };
  for (const Case& c : cases) {
    // The library flag is on so that ../../走路 is also tried against the built-in tracks, where
    // plain 走路 would be written.
    Collect({c.statement}, true);
    EXPECT_TRUE(Package().isEmpty()) << c.statement << ": " << Package().join(",").toStdString();
  }
  EXPECT_TRUE(ui_.messages.empty());

  // A full path outside the folders is copied only when the user says so,
  // asked once.
  ui_.answers = {platform::kIdNo};
  // Two statements name the same file but one question is put, and its No holds for both.
  Collect({"读取图片=文件:\"" + far + "\"", "自绘素材=文件:\"" + far + "\""}, false);
  EXPECT_TRUE(Package().isEmpty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  ui_.answers = {platform::kIdYes};
  // The earlier No does not carry over into a new collection, which asks again.
  Collect({"读取图片=文件:\"" + far + "\""}, false);
  EXPECT_EQ(Package(), QStringList({"_o_far.jpg"}));
  // One inside the work folder goes without asking.
  ui_.messages.clear();
  // _o_far.jpg is still in the package here, hence the check for one name instead of the whole
  // list.
  Collect({"读取图片=文件:\"" + platform::GbkToUtf8(Model("work/pic.png")) + "\""}, false);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(Package().contains("_o_pic.png"));
}

TEST_F(GraphCollect, AnUnreadableProgramCollectsNothing) {
  // First a program that does not exist, then one of zero bytes; neither may write even built-in
  // texts, though the library flag is on.
  CollectGraphFiles(Model("work/none.g"), Model("package"), true, where_);
  ASSERT_TRUE(platform::WriteWholeFile(Model("work/empty.g"), "").ok);
  CollectGraphFiles(Model("work/empty.g"), Model("package"), true, where_);
  EXPECT_TRUE(Package().isEmpty());
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// A template export reads library materials and bare file names from the
// user resource folder, here a temporary one.
class GraphExport : public fakes::SwitchesReset {
 protected:
  GraphExport() {
    QDir(root_.path()).mkpath("res");
    UserResourceFolder = Model("res");
    // Cleared so that names resolve through the resource folder alone.
    ProgramWorkFolder.clear();
    Write("res/兔子.sc", "rabbit");
    Write("res/pic.png", "png");
    Write("res/ding.wav", "ding");
  }
  void Write(const char* name, const QByteArray& bytes) {
    QFile f(QDir(root_.path()).filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  AnsiString Model(const char* name) const {
    return platform::QPathToModel(QDir(root_.path()).filePath(QString::fromUtf8(name)));
  }
  static TStringList Lines(const std::vector<std::string>& utf8) {
    TStringList lines;
    for (const std::string& s : utf8) lines.Add(platform::Utf8ToGbk(s));
    return lines;
  }

  QTemporaryDir root_;
};

TEST_F(GraphExport, RewritesNamesToTheCopiesAndPacksTheProgram) {
  // A rewritten line loses its tail from \x03 on, as the first one does with id7 and its colour;
  // the background line needs no new name and keeps \x03id8. The bare ding.wav gains quotes.
  const AnsiString error = ExportGraphProgram(
      Lines({"调出素材=素材:兔子,位置:1\x03id7\tcolor=1", "调出素材=素材:\"pic.png\"",
             "背景=背景:--红色--\x03id8", "配音=文件:ding.wav", "endif"}),
      Model("t.gmd"), Model("tmp"));
  EXPECT_EQ(error, "");
  TStringList got;
  ASSERT_TRUE(ReadBlockProgramFile(Model("tmp/gmd/模板程序.g"), got));
  EXPECT_EQ(got.Text(), platform::Utf8ToGbk("调出素材=素材:\"_o_兔子.sc\",位置:1\r\n"
                                             "调出素材=素材:\"pic.png\"\r\n"
                                             "背景=背景:--红色--\x03id8\r\n"
                                             "配音=文件:\"ding.wav\"\r\n"
                                             "endif=\r\n"));
  ASSERT_TRUE(QFile::exists(platform::ModelToQPath(Model("t.gmd"))));
  // The return value 0 means success; the target folder comes first, the package second.
  ASSERT_EQ(UnpackFolder(Model("out"), Model("t.gmd")), 0);
  for (const char* name : {"out/_o_兔子.sc", "out/pic.png", "out/ding.wav", "out/模板程序.g"})
    EXPECT_TRUE(QFile::exists(platform::ModelToQPath(Model(name)))) << name;
}

TEST_F(GraphExport, MissingFilesAreListedAndNoPackageIsWritten) {
  std::vector<std::string> traced;
  // The last line names a material that exists, yet one missing file is enough to stop the whole
  // export.
  const AnsiString error = ExportGraphProgram(
      Lines({"调出素材=素材:\"gone.png\"", "背景=背景:无此背景", "视频=文件:a.mp4",
             "调出素材=素材:../兔子", "调出素材=素材:兔子"}),
      Model("t.gmd"), Model("tmp"), [&traced](std::string_view keyword, std::string_view text) {
        traced.push_back(platform::GbkToUtf8(keyword) + ":" + platform::GbkToUtf8(text));
      });
  // Just the quoted material reaches the trace callback; the other three misses appear in the
  // returned text alone, which lists all four in statement order.
  EXPECT_EQ(traced, (std::vector<std::string>{"调出素材:素材(gone.png)不存在"})) << "a missing material file";
  EXPECT_EQ(error, platform::Utf8ToGbk("素材(gone.png)不存在\r\n背景(无此背景)不存在\r\n"
                                       "视频(a.mp4)不存在\r\n素材(../兔子)不存在\r\n"));
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(Model("t.gmd"))));
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(Model("tmp/gmd/模板程序.g"))));
}

}  // namespace
}  // namespace hlxk
