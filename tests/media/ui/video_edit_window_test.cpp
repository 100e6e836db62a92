// The video editor window: opened the main window's way on a generated
// clip, a text placed with its tool and dragged, its panels filled, the
// strip's release choosing a second, closing saving; a video ffmpeg cannot
// read is reported with the log behind the details and leaves the open
// project as it was.
#include "media/ui/video_edit_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <map>

#include "editor/scoped_data_folder.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class VideoEditWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    temp = program + "\\temp";
    platform::ForceDirectories(temp);
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi scoped{ui};
  AnsiString program, temp;

  // A clip of the seconds made by ffmpeg, opened in the window as the media
  // menu opens it.
  void OpenClip(Tdlg_video_edit& w, const char* seconds) {
    const AnsiString clip = program + "\\clip.mp4";
    ASSERT_EQ(testing_ffmpeg::MakeClip(program, clip,
                                       {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=29", "-t", seconds, "-c:v",
                                        "libx264", "-pix_fmt", "yuv420p"}),
              "");
    w.resize(900, 600);
    w.show();
    ui.fileNames.push_back(clip);
    w.OpenFromMainWindow();
  }
};

TEST_F(VideoEditWindowTest, TextPlacedDraggedAndItsSecondChosen) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  Tdlg_video_edit w(program, temp);
  OpenClip(w, "3");
  TVideoEdit& e = w.Edit();
  ASSERT_EQ(e.SecondCount(), 3);
  EXPECT_EQ(e.FrameFolder, temp + "\\vedit");
  const double scale = e.DisplayScale;
  ASSERT_GT(scale, 0);

  w.ArmTool(kVItemText);
  QTest::mouseClick(w.Paper, Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_EQ(e.Items.size(), 1u);
  EXPECT_EQ(e.Items[0]->Shape, kVItemText);
  EXPECT_EQ(e.Items[0]->Left, static_cast<int>(20 / scale));
  EXPECT_TRUE(w.PnTxt->isVisible());
  EXPECT_EQ(w.EdText->text(), Q("文字"_gbk));
  EXPECT_EQ(w.Tool, 0) << "the tool is disarmed";

  // A drag from inside the text moves it.
  const int left = e.Items[0]->Left;
  w.PreviewPress(22, 22, false);
  w.PreviewMove(42, 22, true);
  w.PreviewRelease();
  EXPECT_GT(e.Items[0]->Left, left);
  EXPECT_TRUE(e.Modified);

  // A release on the strip chooses the second under it (rows of the
  // thumbnail's height and a gap of 5).
  const int row = static_cast<int>(120 / (160.0 / 151)) + 5;
  QTest::mousePress(w.PaperList, Qt::LeftButton, {}, QPoint(20, 2 * row + 10));
  QTest::mouseRelease(w.PaperList, Qt::LeftButton, {}, QPoint(20, 2 * row + 10));
  EXPECT_EQ(e.CurSecond, 2);
  EXPECT_FALSE(e.Items[0]->Changed) << "the thumbnails it touched were refreshed";

  // "提取声音(&V)" picks the voice of the second up, and the strip shows
  // which second it came from until "放下声音(&P)" puts it on another.
  QAction* pick = w.StripMenu->actions()[1];
  QAction* put = w.StripMenu->actions()[2];
  ASSERT_EQ(pick->text(), Q("提取声音(&V)"_gbk));
  ASSERT_EQ(put->text(), Q("放下声音(&P)"_gbk));
  const std::size_t voice = e.Items.size();
  e.AddVoiceItem("voice", "你好"_gbk, 0, 0);
  QApplication::processEvents();
  const QImage unpicked = w.PaperList->grab().toImage();
  pick->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(ui.messages.empty());
  const QImage picked = w.PaperList->grab().toImage();
  EXPECT_NE(picked, unpicked) << "the strip marks the picked second";
  // The mark: blue inside the thumbnail of the picked second.
  const int y = 2 * row + 4;
  int blue = 0;
  for (int x = 12; x < 80; ++x) blue += picked.pixelColor(x, y) == QColor(Qt::blue);
  EXPECT_GT(blue, 0);
  QTest::mousePress(w.PaperList, Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseRelease(w.PaperList, Qt::LeftButton, {}, QPoint(20, 10));
  put->trigger();
  EXPECT_EQ(e.Items[voice]->bg_time, 0);
  put->trigger();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "没有提取声音"_gbk) << "put down once";
  ui.messages.clear();

  // Playback shows the first frame of every second, then stops by itself.
  QTest::mouseClick(w.SB_Play, Qt::LeftButton);
  EXPECT_TRUE(w.SB_Stop->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.SB_Play->isVisible(); }, 5000));

  // Opened again from the main window while it holds a project: shown as it is.
  w.OpenFromMainWindow();
  EXPECT_EQ(ui.fileQuestions.size(), 1u);

  w.close();
  EXPECT_FALSE(e.Modified) << "closing saves";
  EXPECT_TRUE(platform::FileExists(temp + "\\vedit\\vedit.dat"));
  // A video ffmpeg cannot read leaves the open project as it was.
  const AnsiString bad = program + "\\bad.mp4";
  ASSERT_TRUE(SaveTextFile(bad, "no video"));
  ui.fileNames.push_back(bad);
  w.AskAndOpen();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "文件打开不正确"_gbk);
  EXPECT_EQ(e.SecondCount(), 3);
  EXPECT_EQ(e.Items.size(), 2u);  // the text and the voice
  EXPECT_EQ(e.FrameFolder, temp + "\\vedit");
}

// Each menu item by caption as its menu opens: enabled or not.
std::map<QString, bool> OnOpen(QMenu* menu) {
  Q_EMIT menu->aboutToShow();
  std::map<QString, bool> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items[a->text()] = a->isEnabled();
  Q_EMIT menu->aboutToHide();
  return items;
}

TEST_F(VideoEditWindowTest, MenusGreyWhatHasNothingToWorkOn) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  Tdlg_video_edit w(program, temp);
  OpenClip(w, "2");
  ASSERT_GT(w.Edit().SecondCount(), 0);
  QMenu* file = w.findChild<QMenu*>();
  QMenu* edit = w.findChild<QMenu*>("EditMenu");
  ASSERT_NE(edit, nullptr);
  for (QMenu* m : w.findChildren<QMenu*>())
    if (m->title() == Q("文件(&F)"_gbk)) file = m;
  QApplication::clipboard()->clear();
  // Just opened: nothing to undo, choose, save or draw again.
  std::map<QString, bool> items = OnOpen(edit);
  for (const char* caption : {"撤消", "还原", "全选(A)", "粘贴(&V)"})
    EXPECT_FALSE(items[QString::fromUtf8(caption)]) << caption;
  EXPECT_FALSE(OnOpen(file)[Q("保存(&S)"_gbk)]);
  EXPECT_FALSE(OnOpen(w.StripMenu)[Q("刷新(&R)"_gbk)]);
  // Closed again, the shortcuts reach the commands.
  for (QAction* a : edit->actions()) {
    if (a->text() == QStringLiteral("撤消")) {
      EXPECT_TRUE(a->isEnabled());
    }
  }

  // A text placed: it can be undone and saved, the strip drawn again; the
  // placed text is chosen, so choosing all has nothing to add.
  w.ArmTool(kVItemText);
  QTest::mouseClick(w.Paper, Qt::LeftButton, {}, QPoint(20, 20));
  items = OnOpen(edit);
  EXPECT_TRUE(items[QStringLiteral("撤消")]);
  EXPECT_FALSE(items[Q("全选(A)"_gbk)]);
  EXPECT_TRUE(OnOpen(file)[Q("保存(&S)"_gbk)]);
  EXPECT_TRUE(OnOpen(w.StripMenu)[Q("刷新(&R)"_gbk)]);
  QApplication::clipboard()->setText(QStringLiteral("V\r\nVEnd\r\n"));
  EXPECT_TRUE(OnOpen(edit)[Q("粘贴(&V)"_gbk)]);
  w.Save();
  EXPECT_FALSE(OnOpen(file)[Q("保存(&S)"_gbk)]) << "saved";
}

TEST_F(VideoEditWindowTest, UnreadableVideoShowsTheLog) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString bad = program + "\\bad.mp4";
  ASSERT_TRUE(SaveTextFile(bad, "no video"));
  Tdlg_video_edit w(program, temp);
  ui.fileNames.push_back(bad);
  w.AskAndOpen();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件打开不正确"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_NE(ui.messages[0].details.find("bad.mp4"), std::string::npos);
  EXPECT_EQ(w.Edit().SecondCount(), 0);
}

}  // namespace
}  // namespace hlxk
