// The tutorial editor's phone tutorial buttons as a user reaches them: a
// phone tutorial spoken by the real speech helper into a fresh folder, the
// overwrite question, opening one back, the backup's two questions, the
// generators of the step-list menu, and the phone program-sharing window's
// call through the tutorial services.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "editor/block_editor_services.h"
#include "foundation/argument_text.h"
#include "foundation/sound_files_speech.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/scoped_services.h"
#include "support/speech_helper_program.h"
#include "support/teach_edit_fixture.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/teach_edit_voices.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

using testing_support::SpeechHelperCanSpeak;
using testing_support::TtsHelperProgram;

// The result of the read is dropped, so a file that can't be read shows up as bytes that fail the
// caller's comparison and not as an error of its own.
std::string Read(const AnsiString& path) {
  std::string bytes;
  platform::ReadWholeFile(path, bytes);
  return bytes;
}

// The desktop opener and the speech helper settings are shared by the whole process, so the
// constructor replaces them and the destructor puts both back to their defaults. The opener holds
// this fixture's address and must not outlive it.
class TeachEditVoicesWindowTest : public testing_support::TeachEditFixture {
 protected:
  TeachEditVoicesWindowTest() : TeachEditFixture("work") {
    // Recording the address and answering true stands in for a desktop that opened the folder, so
    // no real window appears during the run.
    SetDesktopOpener([this](const QUrl& url) {
      opened.push_back(url);
      return true;
    });
    // Without a speaking helper the path stays as it was, and the test that needs real sound skips
    // itself.
    if (SpeechHelperCanSpeak()) SpeechHelper().helperPath = platform::QPathToModel(TtsHelperProgram());
  }
  ~TeachEditVoicesWindowTest() override {
    SetDesktopOpener({});
    SpeechHelper() = SpeechHelperSettings{};
  }

  // Looks the button up by object name. A name that no longer exists gives null, and the tests
  // click the result without checking it.
  QToolButton* Button(const char* name) { return Editor().findChild<QToolButton*>(name); }
  // The whole caption has to match, leading spaces included: the entry for the selected rows
  // begins with six of them.
  QAction* MenuItem(const AnsiString& text) {
    for (QAction* a : Editor().ListMenu->actions())
      if (a->text() == Q(text)) return a;
    return nullptr;
  }
  AnsiString Folder(const AnsiString& name) const { return platform::JoinPath(folders.program, name); }

  std::vector<QUrl> opened;
};

TEST_F(TeachEditVoicesWindowTest, PhoneTutorialIsSpokenIntoAFreshFolder) {
  if (!SpeechHelperCanSpeak()) GTEST_SKIP() << "no speech helper with espeak-ng";
  Tdlg_teach_edit& e = Editor();
  // Three steps of which two are spoken: the middle one carries [noop] as its voice, so it must
  // stay in the list without getting a sound file.
  e.Model().SetSteps(TStringList("voice=你好\r\nvoice=[noop]\ttxt=[start_run]\r\nvoice=再见"_gbk));
  e.Refresh();
  const AnsiString phone = Folder("phone\\cat");
  platform::ForceDirectories(phone);
  // The answer is queued before the click, because the folder is asked for while the click is
  // being handled.
  ui.folderNames.push_back(phone);
  Button("SpeedButton9")->click();

  // An untitled tutorial starts the picker where none was remembered.
  EXPECT_EQ(ui.folderQuestions.back(), "");
  const AnsiString index = platform::JoinPath(phone, kPhoneTutorialIndex);
  ASSERT_TRUE(platform::FileExists(index));
  const TStringList steps{Read(index)};
  ASSERT_EQ(steps.Count(), 3);
  const AnsiString first = TabFieldValue(steps[0], "vfile");
  // Sound names are built from the folder's own name: phone\cat gives names that begin with
  // "cat_", and the first step's name ends in "_0.wav".
  ASSERT_EQ(first.substr(0, 4), "cat_");
  EXPECT_EQ(first.substr(first.size() - 6), "_0.wav");
  EXPECT_EQ(TabFieldValue(steps[1], "vfile"), "");
  // QFileInfo gives size 0 for a missing file, so the size check also proves that the sound named
  // in the step was written beside the step file.
  EXPECT_GT(QFileInfo(platform::ModelToQPath(platform::JoinPath(phone, first))).size(), 44);
  EXPECT_GT(QFileInfo(platform::ModelToQPath(platform::JoinPath(phone, TabFieldValue(steps[2], "vfile")))).size(), 44);
  // The tutorial now is that folder's step file, saved.
  EXPECT_EQ(e.Model().TutorialFile(), index);
  EXPECT_FALSE(e.Model().Modified());
  // The file on disk, the editor's model and the player must hold the same text, or a later try
  // would run steps without their sounds.
  EXPECT_EQ(e.Model().Steps().Text(), steps.Text());
  EXPECT_EQ(player.steps.Text(), steps.Text());
  // The parent is remembered and not the chosen folder: after phone\cat it is phone, where the
  // next tutorial's folder would be picked.
  EXPECT_EQ(ReadPhoneTutorialParent(folders.program), Folder("phone"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toLocalFile(), platform::ModelToQPath(phone));

  // The single step again, from the toolbar.
  e.Model().Select(2);
  Button("SpeedButton10")->click();
  // The new name comes from the old one, x.wav becoming x_b.wav. The list read from disk before
  // the click still holds the old name, so it serves as the base of the comparison.
  EXPECT_EQ(TabFieldValue(e.Model().Steps()[2], "vfile"),
            platform::ChangeFileExt(TabFieldValue(steps[2], "vfile"), "") + "_b.wav");
  EXPECT_EQ(ui.messages.back().text.substr(0, AnsiString("文件已生成"_gbk).size()), "文件已生成"_gbk);
}

// Answering No must leave everything as it was: the step file, its sound, the untitled state of
// the model and the desktop. Nothing needs to be spoken on this path, so the test runs without the
// speech helper.
TEST_F(TeachEditVoicesWindowTest, AnExistingPhoneTutorialIsReplacedOnlyWhenTheUserSaysYes) {
  Tdlg_teach_edit& e = Editor();
  e.Model().SetSteps(TStringList("voice=新"_gbk));
  const AnsiString phone = Folder("old");
  platform::ForceDirectories(phone);
  const AnsiString index = platform::JoinPath(phone, kPhoneTutorialIndex);
  platform::WriteWholeFile(index, "voice=old\tvfile=old_1_0.wav\r\n");
  platform::WriteWholeFile(platform::JoinPath(phone, "old_1_0.wav"), "RIFF");
  ui.folderNames.push_back(phone);
  ui.answers.push_back(platform::kIdNo);
  Button("SpeedButton9")->click();
  EXPECT_EQ(ui.messages.back().text, "要覆盖已存在的吗？"_gbk);
  EXPECT_EQ(Read(index), "voice=old\tvfile=old_1_0.wav\r\n");
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(phone, "old_1_0.wav")));
  EXPECT_TRUE(e.Model().TutorialFile().empty());
  EXPECT_TRUE(opened.empty());
}

TEST_F(TeachEditVoicesWindowTest, OpeningAPhoneTutorialAndTheBackupQuestions) {
  Tdlg_teach_edit& e = Editor();
  // With a parent already remembered, the picker has to start there, unlike the empty start of a
  // first run.
  WritePhoneTutorialParent(folders.program, Folder("phones"));
  // This folder is never created, so it has no step file and opening it ends in the message.
  ui.folderNames.push_back(Folder("phones\\none"));
  Button("SpeedButton13")->click();
  EXPECT_EQ(ui.folderQuestions.back(), Folder("phones"));
  EXPECT_EQ(ui.messages.back().text, "文件不存在！"_gbk);

  const AnsiString phone = Folder("phones\\dog");
  platform::ForceDirectories(phone);
  platform::WriteWholeFile(platform::JoinPath(phone, kPhoneTutorialIndex), "voice=汪\tvfile=dog_3_0.wav\r\n"_gbk);
  ui.folderNames.push_back(phone);
  Button("SpeedButton13")->click();
  EXPECT_EQ(e.Model().TutorialFile(), platform::JoinPath(phone, kPhoneTutorialIndex));
  EXPECT_EQ(e.Model().Steps()[0], "voice=汪\tvfile=dog_3_0.wav"_gbk);
  // The failed choice before this one is not remembered; the folder that really opened is the
  // single entry.
  EXPECT_EQ(ui.rememberedFolders, std::vector<AnsiString>{phone});

  // One answer for the source and one for the destination. Both name the same folder, which the
  // backup refuses after the second question.
  ui.folderNames.push_back(Folder("phones"));
  ui.folderNames.push_back(Folder("phones"));
  Button("SpeedButton14")->click();
  ASSERT_GE(ui.folderCaptions.size(), 2u);
  // Counted from the end, so the captions of the earlier opening questions don't matter.
  EXPECT_EQ(ui.folderCaptions[ui.folderCaptions.size() - 2], "选择源文件夹"_gbk);
  EXPECT_EQ(ui.folderCaptions.back(), "选择目的文件夹"_gbk);
  EXPECT_EQ(ui.messages.back().text, "不能在同一个文件夹内"_gbk);
}

// A block editor that is present and visible. It hands out fixed one-step tutorials, so a test can
// tell by the text which generator ran, and it keeps the name passed for the phone version.
struct MenuBlockEditor : TBlockEditorServices {
  bool exists = true, showing = true;
  AnsiString phoneName;
  bool EditorExists() override { return exists; }
  bool EditorShowing() override { return showing; }
  bool WriteProgramTutorial(const AnsiString&, TStringList& steps) override {
    steps = TStringList("voice=整个程序"_gbk);
    return true;
  }
  // False stands for a run without selected rows; the menu entry turns it into its message.
  bool WriteSelectedRowsTutorial(TStringList&) override { return false; }
  bool WritePhoneTutorial(const AnsiString& name, TStringList& steps) override {
    phoneName = name;
    steps = TStringList("voice=手机"_gbk);
    return true;
  }
};

TEST_F(TeachEditVoicesWindowTest, GeneratorsOfTheStepListMenu) {
  // Declared before the scope object, so it is destroyed after it and stays alive as long as it is
  // installed.
  MenuBlockEditor block;
  fakes::ScopedBlockEditor use(block);
  Tdlg_teach_edit& e = Editor();
  QAction* whole = MenuItem("自动生成电脑版语音教程"_gbk);
  QAction* rows = MenuItem("      自动生成选择行教程"_gbk);
  QAction* phone = MenuItem("自动生成手机版语音教程"_gbk);
  ASSERT_TRUE(whole && rows && phone);

  // Set beforehand so that the check below shows the generator clearing it.
  player.addressAtEnd = true;
  whole->trigger();
  EXPECT_EQ(e.Model().Steps().Text(), "voice=整个程序\r\n"_gbk);
  EXPECT_EQ(e.Model().Settings().language, "g");
  EXPECT_FALSE(player.addressAtEnd);
  EXPECT_EQ(player.steps.Text(), e.Model().Steps().Text());

  rows->trigger();
  EXPECT_EQ(ui.messages.back().text, "没有选择行?"_gbk);

  platform::WriteWholeFile(Folder("小猫.tch"_gbk), "voice=x\r\n");
  ASSERT_TRUE(e.OpenTutorialFile(Folder("小猫.tch"_gbk)));
  // The name handed over is the open file's name without folder and extension: 小猫.tch gives 小猫.
  phone->trigger();
  EXPECT_EQ(block.phoneName, "小猫"_gbk);
  EXPECT_EQ(e.Model().Steps().Text(), "voice=手机\r\n"_gbk);
}

}  // namespace
}  // namespace hlxk
