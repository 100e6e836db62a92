// The block editor window's media tools on its file panel: the merge family
// from the file menu and from the share dialog's answer after a recording.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QTimer>

#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/program_folder_window_fixture.h"
#include "editor/scoped_data_folder.h"
#include "media/ui/mp4_merger_dialog.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_tool_window.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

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
  ASSERT_EQ(testing_ffmpeg::MakeClip(platform::ProgramFolderModelPath(), root + "\\v.mp4",
                                     {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-t", "1", "-vcodec", "mpeg4"}),
            "");
  window.SetCurrentFolder(root);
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

}  // namespace
}  // namespace hlxk
