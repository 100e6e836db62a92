// The block editor window's media tools on its file panel: the merge family
// from the file menu and from the share dialog's answer after a recording,
// the slicing and transcode panels laid over the list, the answers of the
// phone receive, and a speech statement saved as a sound file in the panel's
// folder.
#include <gtest/gtest.h>

#include <QDialog>

#include <QAbstractButton>

#include <QClipboard>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/program_folder_window_fixture.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "media/phone_shares.h"
#include "media/phone_test_support.h"
#include "media/ui/mp4_merger_dialog.h"
#include "media/ui/phone_upload_window.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_tool_window.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "runtime/sound_track.h"
#include "support/fake_speech.h"
#include "support/fake_ui_services.h"
#include "support/silent_wav.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QAction* Find(QMenu* menu, const AnsiString& caption) {
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(caption)) return a;
    if (a->menu())
      if (QAction* inner = Find(a->menu(), caption)) return inner;
  }
  return nullptr;
}

class FilePanelMediaWindowTest : public testing_support::ProgramFolderWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    platform::ForceDirectories(root);
    window.show();
  }
  void Write(const char* name) {
    ASSERT_TRUE(platform::WriteWholeFile(root + "\\" + platform::Utf8ToGbk(name), "x").ok);
  }
  // v.mp4 of that many seconds in `root`, listed.
  void MakeVideo(int seconds) {
    const std::string length = std::to_string(seconds);
    ASSERT_EQ(testing_ffmpeg::MakeClip(platform::ProgramFolderModelPath(), root + "\\v.mp4",
                                       {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-t", length, "-vcodec",
                                        "mpeg4"}),
              "");
    window.SetCurrentFolder(root);
  }
  // The rows the merge dialog shows when it opens; it is closed at once.
  QStringList RowsOfTheMergeDialog(const std::function<void()>& open) {
    QStringList rows;
    bool shown = false;
    QTimer::singleShot(0, [&] {
      Tdlg_Mp4_merger& d = Mp4MergerDialog();
      shown = d.isVisible();
      for (int i = 0; i < d.ListBox1()->count(); ++i) rows << d.ListBox1()->item(i)->text();
      d.reject();
    });
    open();
    EXPECT_TRUE(shown);
    return rows;
  }
};

TEST_F(FilePanelMediaWindowTest, SpeechBecomesASoundFileInThePanelsFolder) {
  fakes::FakeSpeech speech;
  platform::ForceDirectories(SpeechCacheFolder());
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  window.Model.ProgramLines.Add("说话=发音人:,说话:你好,速度:中速"_gbk);
  window.Model.SelStart = window.Model.SelEnd = 0;
  window.Run->RunContext().Recording = true;
  ui.fileNames = {root + "\\hi.wav"};
  Find(window.PopupMenu1(), "说话转语音文件"_gbk)->trigger();
  EXPECT_FALSE(window.Run->RunContext().Recording) << "made for the file, not for a recording";
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_TRUE(ui.fileQuestions[0].save);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, root) << "the dialog opens in the panel's folder";
  EXPECT_EQ(ui.fileQuestions[0].request.filter, "*.wav|*.wav|*.mp3|*.mp3|*.*|*.*");
  EXPECT_TRUE(platform::FileExists(root + "\\hi.wav"));
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=hi.wav") << "the new file is selected";
}

TEST_F(FilePanelMediaWindowTest, MergeMenuSaysWhenAKindHasNoFiles) {
  Write("a.txt");
  window.SetCurrentFolder(root);
  QAction* sounds = Find(window.FileMenu(), "声音合并(&A)"_gbk);
  ASSERT_NE(sounds, nullptr);
  sounds->trigger();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "没有扩展名为wav,mp3的文件！"_gbk);
  EXPECT_FALSE(Mp4MergerDialog().isVisible());
  for (const char* caption : {"提取声音", "提取视频", "合并背景声音", "粘贴背景声音", "视频剪辑", "视频转码与压缩",
                              "产生一个镜像文件", "产生一个慢速文件", "自由剪辑(&T)", "剪掉后面3秒(&C)"})
    EXPECT_NE(Find(window.FileMenu(), platform::Utf8ToGbk(caption)), nullptr) << caption;
}

TEST_F(FilePanelMediaWindowTest, ShareAnswerMergesTheNewVideosFolder) {
  Write("x.mp4");
  Write("x合并.mp4");
  Write("y.mp4");
  const QStringList rows =
      RowsOfTheMergeDialog([&] { window.FollowShareAnswer(Tdlg_share::kMerge, root + "\\y.mp4"); });
  EXPECT_EQ(rows, (QStringList{"x.mp4", "y.mp4"}));
  EXPECT_EQ(window.CurrentFolder(), root) << "the panel went to the video's folder";
  EXPECT_EQ(Mp4MergerDialog().windowTitle(), Q("视频合并"_gbk));
  // Other answers leave the panel's tools alone.
  window.FollowShareAnswer(1, root + "\\y.mp4");
  EXPECT_FALSE(Mp4MergerDialog().isVisible());
}

TEST_F(FilePanelMediaWindowTest, VideoCutOpensTheVideoToolOnTheRowAndSelectsItsResult) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ASSERT_NO_FATAL_FAILURE(MakeVideo(1));
  window.ListFile()->setCurrentRow(window.FilePanel().FindRow("1=v.mp4"));
  bool columns = false;
  QString label;
  QTimer::singleShot(0, [&] {
    auto* tool = qobject_cast<Tdlg_video_cut*>(QApplication::activeModalWidget());
    ASSERT_NE(tool, nullptr);
    columns = tool->Pn->isVisible() && tool->Pn1->isVisible();
    tool->findChild<QPushButton*>("BnLeft")->click();  // 左旋90度
    label = tool->Lab_File->text();
    tool->reject();
  });
  Find(window.FileMenu(), "视频剪辑"_gbk)->trigger();
  EXPECT_TRUE(columns);
  EXPECT_TRUE(label.contains("v_rotate_l.mp4")) << label.toStdString();
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v_rotate_l.mp4");
}

// The web button: the selected video on the clipboard, the site list shown.
TEST_F(FilePanelMediaWindowTest, WebButtonPutsTheVideoOnTheClipboardAndShowsTheSites) {
  Write("w.mp4");
  window.SetCurrentFolder(root);
  window.ListFile()->setCurrentRow(window.FilePanel().FindRow("1=w.mp4"));
  QString shown;
  QTimer::singleShot(0, [&] {
    if (QWidget* sites = QApplication::activeModalWidget()) {
      shown = sites->windowTitle();
      qobject_cast<QDialog*>(sites)->reject();
    }
  });
  auto* web = window.findChild<QAbstractButton*>("LL_Web");
  ASSERT_NE(web, nullptr);
  web->click();
  EXPECT_EQ(shown, Q("视频网站"_gbk));
  EXPECT_EQ(QApplication::clipboard()->text(), Q(platform::DisplayPath(root + "\\w.mp4")));
}

// The slicing panel: shown by the menu, the tool and the share dialog's
// answer; "取消" only hides it, "确定" hides it and slices the selected row
// with the bar running from 0 to 100.  The transcode panel: the codec chosen
// in its combo box, or "压缩".  No output takes the name of a file there.
TEST_F(FilePanelMediaWindowTest, SlicingAndTranscodePanelsWorkOnTheSelectedVideo) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ASSERT_NO_FATAL_FAILURE(MakeVideo(3));
  auto* cut = window.findChild<QWidget*>("Pn_Voice_Cut");
  auto* code = window.findChild<QWidget*>("Pn_Vedio_Code");
  auto* upDown = window.findChild<QSpinBox*>("Cut_UpDown");
  auto* codec = window.findChild<QComboBox*>("CB_Vedio_code");
  ASSERT_TRUE(cut && code && upDown && codec);
  EXPECT_TRUE(cut->isHidden());
  EXPECT_TRUE(code->isHidden());
  EXPECT_NE(cut->findChild<QLineEdit*>("Ed_Cut_Time"), nullptr);
  EXPECT_EQ(upDown->minimum(), 1);
  EXPECT_EQ(upDown->maximum(), 60);
  EXPECT_EQ(upDown->value(), 30);
  const auto select = [&] { window.ListFile()->setCurrentRow(window.FilePanel().FindRow("1=v.mp4")); };
  const auto press = [](QWidget* panel, const char* button) { panel->findChild<QPushButton*>(button)->click(); };

  select();
  Find(window.FileMenu(), "视频剪成等时长片段(&T)"_gbk)->trigger();
  EXPECT_FALSE(cut->isHidden());
  EXPECT_EQ(cut->y(), 208);
  press(cut, "Bn_Cut_Cancel");
  EXPECT_TRUE(cut->isHidden());
  EXPECT_TRUE(ui.messages.empty()) << "取消 only hides the panel";

  window.findChild<QToolButton*>("LL_Cut_vedio_b")->click();
  press(cut, "Bn_Cut_OK");
  EXPECT_TRUE(cut->isHidden());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "视频太短，没有必要分割。"_gbk) << "3 s cut every 30 s";

  window.ShowFilePanel(false);
  window.FollowShareAnswer(Tdlg_share::kSlice, root + "\\v.mp4");
  EXPECT_TRUE(cut->isVisible()) << "the share dialog's 视频切片 opens the file panel with the panel over it";
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v.mp4");
  upDown->setValue(1);
  ui.answers = {platform::kIdYes};
  ui.progress.clear();
  press(cut, "Bn_Cut_OK");
  EXPECT_EQ(ui.messages.back().text, "大概要分割成 3 个文件，分割吗？"_gbk);
  for (const char* slice : {"v_1.mp4", "v_2.mp4", "v_3.mp4"})
    EXPECT_TRUE(platform::FileExists(root + "\\" + slice)) << slice;
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v_1.mp4");
  ASSERT_FALSE(ui.progress.empty());
  EXPECT_EQ(ui.progress.front().kind, fakes::FakeUiServices::ProgressEvent::kStart);
  EXPECT_EQ(ui.progress.front().value, 100);
  int steps = 0;
  for (const auto& e : ui.progress)
    if (e.kind == fakes::FakeUiServices::ProgressEvent::kStep) steps += e.value;
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(ui.progress.back().kind, fakes::FakeUiServices::ProgressEvent::kFinish);

  // The transcode panel takes the place of the other one.
  window.findChild<QToolButton*>("LL_Cut_vedio_b")->click();
  Find(window.FileMenu(), "视频转码与压缩"_gbk)->trigger();
  EXPECT_TRUE(cut->isHidden());
  EXPECT_FALSE(code->isHidden());
  EXPECT_EQ(code->y(), 200);
  window.PnLeft()->resize(window.PnLeft()->width() + 40, window.PnLeft()->height());
  EXPECT_EQ(code->width(), window.PnLeft()->width()) << "across the whole file panel";
  QStringList items;
  for (int i = 0; i < codec->count(); ++i) items << codec->itemText(i);
  EXPECT_EQ(items, (QStringList{QString::fromUtf8("压缩"), "libx264", "libxvid", "mpeg", "mpeg4", "h264", "wmv1",
                                "wmv2"}));
  EXPECT_EQ(codec->currentText(), "libx264");
  press(code, "Bn_Code_Cancel");
  EXPECT_TRUE(code->isHidden());

  const struct {
    const char* codec;
    const char* row;
  } cases[] = {{"mpeg4", "1=v_4.mp4"}, {"压缩", "1=vb.mp4"}};
  for (const auto& c : cases) {
    select();
    Find(window.FileMenu(), "视频转码与压缩"_gbk)->trigger();
    codec->setCurrentText(QString::fromUtf8(c.codec));
    press(code, "Bn_Code_OK");
    EXPECT_TRUE(code->isHidden());
    EXPECT_EQ(window.FilePanel().SelectedRow(), platform::Utf8ToGbk(c.row)) << c.codec;
    EXPECT_TRUE(platform::FileExists(window.FilePanel().PathOf(RowName(window.FilePanel().SelectedRow()))));
  }
}

// Under the windowed services a conversion's progress shows on the window's
// own bar in its panel, and the main window's bar is given back afterwards.
TEST_F(FilePanelMediaWindowTest, ConversionProgressShowsOnTheWindowsOwnBar) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ASSERT_NO_FATAL_FAILURE(MakeVideo(1));
  window.ListFile()->setCurrentRow(window.FilePanel().FindRow("1=v.mp4"));
  QProgressBar mainBar;
  platform::QtUiServices windowed;
  windowed.SetProgressBar(&mainBar);
  platform::SetUi(&windowed);
  bool shown = false;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    shown = shown || (window.PnBar()->isVisible() && window.PBar()->isVisible() && window.PBar()->maximum() == 100);
  });
  watch.start();
  Find(window.FileMenu(), "视频转码与压缩"_gbk)->trigger();
  window.findChild<QComboBox*>("CB_Vedio_code")->setCurrentText("mpeg4");
  window.findChild<QPushButton*>("Bn_Code_OK")->click();
  watch.stop();
  platform::SetUi(&ui);
  EXPECT_TRUE(shown) << "PBar in PnBar while ffmpeg converts";
  EXPECT_TRUE(window.PnBar()->isHidden());
  EXPECT_EQ(windowed.ProgressBar(), &mainBar);
  EXPECT_EQ(windowed.ProgressPanel(), nullptr);
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v_1.mp4");
}

// The phone's side of an upload: the clip sent to the upload window under
// the name v.mp4, as its page sends a file; true once the window stored it.
bool PhoneSendsTheClip(Tdlg_read_sj& window, const AnsiString& clip) {
  std::string bytes;
  if (!platform::ReadWholeFile(clip, bytes).ok) return false;
  const QUrl url(QString::fromStdString(window.Address()));
  const QByteArray form = "--B\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"v.mp4\"\r\n\r\n" +
                          QByteArray::fromStdString(bytes) + "\r\n--B--\r\n";
  const QByteArray path = url.path().toLatin1().replace("sendjpg", "uploadfile.php");
  if (testing_media::Post(static_cast<quint16>(url.port()), path, form, "multipart/form-data; boundary=B").status != 200)
    return false;
  testing_media::PumpUntil([&] { return window.LastStored() == "v.mp4"; });
  return window.LastStored() == "v.mp4";
}

TEST_F(FilePanelMediaWindowTest, PhoneReceiveSelectsTheFileThenCutsItOrExtractsItsSound) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = platform::ProgramFolderModelPath() + "\\clip.mp4";
  ASSERT_EQ(testing_ffmpeg::MakeClip(platform::ProgramFolderModelPath(), clip,
                                     {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-f", "lavfi", "-i",
                                      "sine=frequency=440:sample_rate=22050", "-t", "1", "-vcodec", "mpeg4", "-acodec",
                                      "aac"}),
            "");
  SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
  SetPhoneSharePort(0);
  Write("a.jpg");
  Write("v.mp3");  // the user's own sound of that name
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  // The user: the clip arrives from the phone (as a new v.mp4 each time),
  // then a button of the window.
  // The upload dialog as the test's phone uses it.
  struct TPhoneQuestions : fakes::FakeProgramGraphQuestions {
    std::function<int(Tdlg_read_sj&)> upload;
    int PhoneUpload(Tdlg_read_sj& d) override { return upload(d); }
  } questions;
  int answer = 2;
  bool toolsOffered = false, sent = false;
  questions.upload = [&](Tdlg_read_sj& d) {
    toolsOffered = d.VideoTools();
    QFile::remove(platform::ModelToQPath(root + "\\v.mp4"));
    sent = PhoneSendsTheClip(d, clip);
    return answer;
  };
  window.Questions = &questions;

  // Closed without a tool: the received file is selected, nothing else.
  window.FilePanel().MultiSel = TStringList("0\r\n1");
  window.findChild<QToolButton*>("SpeedButton17")->click();
  ASSERT_TRUE(sent);
  EXPECT_TRUE(toolsOffered);
  EXPECT_TRUE(window.FilePanel().MultiSel.Empty());
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v.mp4");

  // 7: its sound, beside it; the user's v.mp3 stays as it was.
  answer = Tdlg_read_sj::kExtractSound;
  window.ReceiveFromPhoneHere();
  ASSERT_TRUE(sent);
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=v.wav");
  std::string mine;
  ASSERT_TRUE(platform::ReadWholeFile(root + "\\v.mp3", mine).ok);
  EXPECT_EQ(mine, "x");

  // 6: the video tool window on the received file (looked at once the
  // upload window has closed).
  answer = Tdlg_read_sj::kCutVideo;
  AnsiString opened;
  const auto receive = questions.upload;
  questions.upload = [&](Tdlg_read_sj& d) {
    const int result = receive(d);
    QTimer::singleShot(0, [&] {
      auto* tool = qobject_cast<Tdlg_video_cut*>(QApplication::activeModalWidget());
      ASSERT_NE(tool, nullptr);
      opened = tool->Tool().CurrentFile;
      tool->reject();
    });
    return result;
  };
  window.ReceiveFromPhoneHere();
  window.Questions = nullptr;
  EXPECT_EQ(opened, root + "\\v.mp4");
  SetPhoneSharePort(kPhonePort);
  SetPhoneShareAddressSource(nullptr);
}

}  // namespace
}  // namespace hlxk
