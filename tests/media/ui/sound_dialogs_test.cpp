// The sound recorder and the speech synthesis dialogs as the user drives
// them: recording, stopping by "确定", renaming, deleting; synthesising,
// saving and confirming, with the file each hands back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include "foundation/sound_files_speech.h"
#include "foundation/ui/desktop_opener.h"
#include "media/ui/sound_recorder_dialog.h"
#include "media/ui/speech_synthesis_dialog.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_clock.h"
#include "support/fake_sound_input.h"
#include "support/fake_ui_services.h"
#include "support/noting_sound_output.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SoundDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString Model(const QString& name) const { return platform::QPathToModel(dir.filePath(name)); }
  QByteArray Read(const QString& name) const {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The speech helper a script of the test's own.
  bool UseHelper(const char* script) {
    const QString helper = dir.filePath("helper.sh");
    QFile f(helper);
    if (!f.open(QIODevice::WriteOnly) || f.write(script) < 0) return false;
    f.close();
    QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner);
    SpeechHelper() = SpeechHelperSettings{};
    SpeechHelper().helperPath = platform::QPathToModel(helper);
    return true;
  }
  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::vector<fakes::NotedSound> noted;
  fakes::ScopedNotingSound sound{noted};
};

TEST_F(SoundDialogsTest, RecorderStopsByOkOffersARenameAndHandsBackTheFile) {
  fakes::FakeSoundInput::State device;
  fakes::ScopedFakeSoundInput use(device);
  Tdlg_record d;
  d.SetWorkFolder(platform::QPathToModel(dir.path()));
  d.ShowFolder(platform::QPathToModel(dir.path()));
  d.show();
  d.BtRecordClick();
  ASSERT_TRUE(device.recording);
  EXPECT_FALSE(d.BtRecord->isEnabled());
  EXPECT_TRUE(d.BtStop->isEnabled());
  EXPECT_FALSE(d.Image1->isHidden());

  // "确定" while recording only stops; the window stays and asks a name.
  d.BtOk->click();
  EXPECT_FALSE(device.recording);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.Image1->isHidden());
  EXPECT_FALSE(d.PnEdit->isHidden());
  const AnsiString recorded = platform::ExtractFileName(device.file);
  EXPECT_EQ(platform::QStringToGbk(d.Edit1->text()) + ".wav", recorded);
  EXPECT_EQ(d.GetRecordingPath(), device.file);

  d.Edit1->setText(Q("  第一段  "_gbk));
  d.ConfirmRename();
  EXPECT_TRUE(d.PnEdit->isHidden());
  EXPECT_EQ(d.GetRecordingPath(), Model(QString::fromUtf8("第一段.wav")));
  EXPECT_EQ(Read(QString::fromUtf8("第一段.wav")).size(), 144);
  // The folder is remembered in the settings folder.
  EXPECT_EQ(Read("__record.ini").toStdString(), platform::QPathToModel(dir.path()));

  // A failing device is told on the message line and nothing records.
  device.failStart = true;
  d.BtRecordClick();
  EXPECT_EQ(d.LabInfo->text(), Q("媒体设备初始化失败！"_gbk));
  EXPECT_TRUE(d.BtRecord->isEnabled());
  EXPECT_FALSE(d.BtStop->isEnabled());

  d.BtOk->click();
  EXPECT_EQ(d.result(), 1);
  d.DeleteSelected();
  EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromUtf8("第一段.wav"))));
  EXPECT_EQ(d.Files->count(), 0);
}

TEST_F(SoundDialogsTest, SynthesisSavesOrKeepsATimeStampedCopy) {
  // A stand-in helper: copies its parameter file and writes a WAV file.
  ASSERT_TRUE(UseHelper("#!/bin/sh\ncp tts.txt said.txt\nprintf 'RIFF%060d' 0 > tts.wav\n"));
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);

  Tdlg_tts d;
  d.SetProgramFolder(platform::QPathToModel(dir.path()));
  d.show();
  // At its smallest, so that any room the progress bar took would grow it.
  d.setGeometry(QRect(QPoint(120, 90), d.minimumSizeHint()));
  QApplication::processEvents();
  const QRect before = d.geometry();
  EXPECT_FALSE(d.BnOk->isEnabled());
  d.ListBox1->setCurrentRow(-1);
  d.Memo1->setPlainText(Q("你好\n小朋友"_gbk));
  d.BnMake->click();
  QApplication::processEvents();
  // 合成 leaves the dialog where and as large as it was, its outline whole.
  EXPECT_EQ(d.geometry(), before);
  EXPECT_EQ(d.mask().boundingRect(), d.rect());
  EXPECT_TRUE(d.rect().contains(d.BnCancel->geometry()));
  const QByteArray said = Read("speak/said.txt");
  EXPECT_TRUE(said.startsWith("voice_name=xiaoyan\r\n")) << said.toStdString();
  EXPECT_TRUE(said.contains(QByteArray(("text=" + "你好小朋友"_gbk + "\r\n").c_str()))) << said.toStdString();
  EXPECT_TRUE(said.contains("rdn=2\r\n"));
  EXPECT_TRUE(d.BnOk->isEnabled());
  ASSERT_FALSE(noted.empty());
  EXPECT_EQ(noted.back().file, Model("speak/tts.wav"));

  // "保存" proposes the text without its line break and gives the saved file.
  ui.fileNames.push_back(Model("mine.wav"));
  d.BnSave->click();
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, "你好小朋友"_gbk);
  EXPECT_EQ(Read("mine.wav"), Read("speak/tts.wav"));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(d.ResultFile, Model("mine.wav"));
  d.BnOk->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.ResultFile, Model("mine.wav"));

  // Made again after saving: "确定" keeps a time-stamped copy instead.
  d.show();
  d.Memo1->setPlainText(QStringLiteral("abc"));
  d.BnMake->click();
  d.BnOk->click();
  EXPECT_EQ(platform::ExtractFileDir(d.ResultFile), Model("speak/temp"));
  EXPECT_EQ(Read("speak/temp/" + QString::fromStdString(platform::ExtractFileName(d.ResultFile))),
            Read("speak/tts.wav"));
  SetDesktopOpener({});
  SpeechHelper() = SpeechHelperSettings{};
}

// A helper that fails leaves no sound behind, so "确定" hands back nothing
// rather than the sound of an earlier text.
TEST_F(SoundDialogsTest, AFailedSynthesisHandsBackNoEarlierSound) {
  ASSERT_TRUE(UseHelper("#!/bin/sh\nexit 1\n"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("speak"));
  {
    QFile old(dir.filePath("speak/tts.wav"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100, 'x'));
  }
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  Tdlg_tts d;
  d.SetProgramFolder(platform::QPathToModel(dir.path()));
  d.show();
  d.Memo1->setPlainText(QStringLiteral("abc"));
  d.BnMake->click();
  EXPECT_TRUE(d.BnOk->isEnabled()) << "the buttons come on all the same";
  EXPECT_FALSE(QFile::exists(dir.filePath("speak/tts.wav")));
  d.BnOk->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_TRUE(d.ResultFile.empty());
  EXPECT_FALSE(QDir(dir.filePath("speak/temp")).exists() && !QDir(dir.filePath("speak/temp")).isEmpty());
  SpeechHelper() = SpeechHelperSettings{};
}

TEST(SpeechSynthesisDialog, CounterTellsWhatIsLeft) {
  Tdlg_tts d;
  struct Case {
    AnsiString text, shown;
  } cases[] = {{AnsiString(), "还可以输120个字符"_gbk},
               {AnsiString(120 / 2 * 2, 'a'), "还可以输0个字符"_gbk},
               {"一"_gbk + AnsiString(119, 'a'), "超了"_gbk},
               {"ab\r\ncd"_gbk, "还可以输116个字符"_gbk}};
  for (const Case& c : cases) {
    d.Memo1->setPlainText(Q(c.text));
    EXPECT_EQ(platform::QStringToGbk(d.LabCount->text()), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace hlxk
