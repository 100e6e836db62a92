// The merge project window: the list's marks (delete, play, drag), the
// commands that show only with entries, the double click of the main
// window's mode, the result label's "上次", and its state kept in
// "vmerge.ini" when it goes.
#include "media/ui/video_merge_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>

#include "editor/workspace_entry.h"
#include "foundation/work_files.h"
#include "media/ui/recorded_file_actions.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the merge window by mouse presses on its list, by its public methods and by signals sent
// to its child widgets. The fixture lends it fake hosts: questions and messages land in `ui`,
// opened files and folders in `actions`, and the tests read both back after a step. Media files,
// projects and the program folder share one temporary directory per test, so a second window made
// in the same test finds the state the first one left. The workspace stub has an empty body, as no
// test here looks at it.
class NoWorkspaces : public TWorkspaceEntry {
 public:
  void EnterVideoProgramming() override {}
};

// Every file lasts two seconds.
class TwoSeconds : public TDurationProbe {
 public:
  AnsiString DurationText(const AnsiString&) const override { return "00:00:02.00"; }
};

class VideoMergeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); }
  std::unique_ptr<Tdlg_video_merge> Window() {
    auto w = std::make_unique<Tdlg_video_merge>(TVideoMergeHosts{folders, display, workspaces});
    // The window gets plain pointers to the fixture's probe and recorder. Tests keep the window as
    // a local, so it is gone before those members are.
    w->Model().Probe = &twoSeconds;
    w->SetFileActions(&actions);
    w->show();
    return w;
  }
  // A negative x counts from the row's right end and any other from its left, so -4 lands four
  // pixels inside the right edge, on the delete mark. visualItemRect is in viewport coordinates,
  // and the viewport is also where an item view takes its mouse events.
  void Press(Tdlg_video_merge& w, int row, int x, Qt::MouseButton button = Qt::LeftButton) {
    QListWidget* list = w.ListBox1();
    const QRect r = list->visualItemRect(list->item(row));
    const QPoint at(x < 0 ? r.right() + x : r.left() + x, r.top() + 6);
    QTest::mousePress(list->viewport(), button, {}, at);
    QTest::mouseRelease(list->viewport(), button, {}, at);
  }
  // The order of these members matters: `folders` is built from the path of `dir`, and `useUi`
  // from `ui`, so both sources have to come first.
  QTemporaryDir dir;
  fakes::FakeWorkFolders folders{platform::QPathToModel(dir.path())};
  fakes::FakeMainDisplay display;
  NoWorkspaces workspaces;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  testing_media::RecordedFileActions actions;
  TwoSeconds twoSeconds;
};

TEST_F(VideoMergeWindowTest, MarksOfARowDeleteAndPlay) {
  auto w = Window();
  w->AddFiles({Path("a.mp4"), Path("b.mp4"), Path("c.wav")});
  QPushButton* clear = w->findChild<QPushButton*>("BnClear");
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->isVisible());
  Press(*w, 0, 4);
  EXPECT_EQ(actions.opened, std::vector<AnsiString>{Path("a.mp4")}) << "the row's left end plays";
  Press(*w, 1, -4);
  ASSERT_EQ(w->Model().Entries.Count(), 2) << "the delete mark deletes";
  // With row 1 gone, c.wav moves up from index 2 to 1. This proves that the pressed row went,
  // which the count alone would not.
  EXPECT_EQ(TVideoMerge::EntryPath(w->Model().Entries[1]), Path("c.wav"));
  // Adding a listed file asks first; "no" keeps the list.
  ui.answers.push_back(platform::kIdNo);
  // The answer is queued ahead because the question comes up while AddFiles is still running.
  w->AddFiles({Path("a.mp4")});
  EXPECT_EQ(w->Model().Entries.Count(), 2);
  EXPECT_EQ(ui.messages.back().text, "文件("_gbk + Path("a.mp4") + ")已存在，继续加入吗?"_gbk);
  w->ClearAll();
  EXPECT_FALSE(clear->isVisible()) << "清空 shows only with entries";
}

// A probe that cannot measure the file (it is being written, or gone).
class NoDuration : public TDurationProbe {
 public:
  // An empty text, not a zero time, says that the length is unknown.
  AnsiString DurationText(const AnsiString&) const override { return {}; }
};

TEST_F(VideoMergeWindowTest, TheListsPopupOffersWhatCanActOnTheEntries) {
  auto w = Window();
  QMenu* popup = nullptr;
  // The popup is recognised by the caption of its first item. Menus without items are passed over
  // first, since actions()[0] would be out of range for them.
  for (QMenu* m : w->findChildren<QMenu*>())
    if (!m->actions().isEmpty() && m->actions()[0]->text() == Q("重命名(&B)"_gbk)) popup = m;
  ASSERT_NE(popup, nullptr);
  // The popup as the right button opens it: each item by caption, "" when
  // hidden, "greyed" or "on".
  const auto offered = [&] {
    // Sending the signal runs the window's handler at once, which sets the items' states for the
    // current entries. The lines after it are reached because the menu is shown without waiting
    // for a choice.
    Q_EMIT w->ListBox1()->customContextMenuRequested(QPoint(4, 4));
    std::map<std::string, std::string> items;
    // Hidden is tested before greyed, so an item that is both counts as hidden. The keys are GBK
    // captions.
    for (QAction* a : popup->actions())
      if (!a->isSeparator())
        items[platform::QStringToGbk(a->text())] = !a->isVisible() ? "" : a->isEnabled() ? "on" : "greyed";
    popup->hide();
    return items;
  };
  // What works on the entries is not offered on an empty list.
  std::map<std::string, std::string> items = offered();
  // These captions are plain UTF-8 literals, so they are converted to match the GBK keys of the
  // map.
  for (const char* caption : {"视频文件全部复制一遍(&V)", "文件排序(&S)", "刷新(&R)", "时间合计(&T)", "删除重复文件(&E)",
                              "清空(&N)"})
    EXPECT_EQ(items[platform::Utf8ToGbk(caption)], "") << caption;
  EXPECT_EQ(items["关闭(&X)"_gbk], "on");
  // Measured entries have their totals shown: summing again is greyed.
  w->AddFiles({Path("a.mp4"), Path("c.wav")});
  items = offered();
  EXPECT_EQ(items["文件排序(&S)"_gbk], "on");
  EXPECT_EQ(items["时间合计(&T)"_gbk], "greyed");
  // An entry that could not be measured yet can be summed again.
  NoDuration none;
  // a.mp4 and c.wav keep the lengths the first probe gave them. Only b.mp4 is added without one,
  // and that single entry among three is enough to enable the sum again.
  w->Model().Probe = &none;
  w->AddFiles({Path("b.mp4")});
  EXPECT_EQ(offered()["时间合计(&T)"_gbk], "on");
}

TEST_F(VideoMergeWindowTest, DoubleClickInTheMainModeChoosesTheVideosDocument) {
  auto w = Window();
  w->AddFiles({Path("clip.mp4"), Path("song.mp3"), Path("lone.mp4")});
  // Only clip.hl is written to disk; the three media files need not exist. Row 0 then has a
  // document of the same base name, row 1 is sound, and row 2 is a video without a document.
  ASSERT_TRUE(platform::WriteWholeFile(Path("clip.hl"), "HL").ok);
  w->OpenSourceOf(0);
  EXPECT_TRUE(w->isVisible()) << "outside the main mode a double click does nothing";
  w->SetMode("MAIN");
  EXPECT_EQ(w->ListBox1()->toolTip(), Q("双击打开原始文件"_gbk));
  // The two refusals come before row 0 because they leave the window open, while a found document
  // accepts and closes it.
  w->OpenSourceOf(1);
  auto* notice = w->findChild<QLabel*>("PnNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), Q("音频文件，不可编辑"_gbk));
  w->OpenSourceOf(2);
  EXPECT_EQ(notice->text(), Q("未发现对应的原始文件。"_gbk));
  EXPECT_TRUE(w->isVisible());
  w->OpenSourceOf(0);
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_EQ(w->SourceDocument(), Path("clip.hl"));
}

TEST_F(VideoMergeWindowTest, StateIsKeptAndTheLastVideoComesBack) {
  {
    auto w = Window();
    w->AddFiles({Path("a.mp4")});
    w->Model().LastVideo = Path("gone.mp4");
  }
  // The file was written when the first window was destroyed at the end of the inner scope. The
  // next window reads it while being built, so no load call is needed.
  ASSERT_TRUE(platform::FileExists(folders.ProgramFolder() + "\\vmerge.ini"));
  auto w = Window();
  ASSERT_EQ(w->Model().Entries.Count(), 1);
  // After a restart the label holds this word in place of a path; a press on it then looks up
  // LastVideo.
  EXPECT_EQ(w->ResultFile(), "上次"_gbk);
  w->ResultPressed(false);
  EXPECT_EQ(ui.messages.back().text, "文件已不存在"_gbk);
  ASSERT_TRUE(platform::WriteWholeFile(Path("gone.mp4"), "v").ok);
  // The stored path and the label are both set again, so this press starts from the same state as
  // the first one, whatever the refusal changed.
  w->Model().LastVideo = Path("gone.mp4");
  w->findChild<QLabel*>("Lab_File")->setText(Q("上次"_gbk));
  // The same left press does two things: while the label holds the word it puts the path there,
  // and once the label holds a path, as further below, it shows the file's folder.
  w->ResultPressed(false);
  EXPECT_EQ(w->ResultFile(), Path("gone.mp4"));
  w->ResultPressed(true);
  EXPECT_EQ(actions.opened.back(), Path("gone.mp4")) << "a right press plays";
  w->ResultPressed(false);
  EXPECT_EQ(actions.folders.back(), Path("gone.mp4"));
}

TEST_F(VideoMergeWindowTest, RecentProjectsShowThePathAsTheFileSystemWritesIt) {
  auto w = Window();
  const AnsiString older = Path("a & b.mpj"), open = Path("c.mpj");
  w->OpenProject(older);
  w->OpenProject(open);
  QWidget* bar = w->findChild<QWidget*>("PnRight");
  ASSERT_NE(bar, nullptr);
  Q_EMIT bar->customContextMenuRequested(QPoint(2, 2));
  QMenu* recent = nullptr;
  for (QMenu* m : w->findChildren<QMenu*>())
    if (m->title() == Q("历史项目文件(&H)"_gbk)) recent = m;
  ASSERT_NE(recent, nullptr);
  const QList<QAction*> items = recent->actions();
  ASSERT_EQ(items.size(), 1) << "the open project is left out";
  QString shown = items[0]->text();
  // In a menu caption a single & marks the shortcut letter, so a real one is written twice. "a &&
  // b.mpj" becomes "a & b.mpj" again before the comparison.
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  EXPECT_EQ(shown, Q(platform::DisplayPath(older)));
  EXPECT_FALSE(shown.contains(QLatin1Char('\\'))) << "not the stored form";
  items[0]->trigger();
  EXPECT_EQ(w->Model().ProjectFile, older) << "the stored path is what opens";
  // Opening a project from the history moves it to the front, ahead of c.mpj, which was opened
  // last.
  EXPECT_EQ(w->Model().History[0], older);
  // trigger() runs the action without closing the menus. The active popup is asked for again after
  // each close, because a parent menu may become active when its submenu goes; the loop ends when
  // none is left.
  for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget()) popup->close();
}

TEST_F(VideoMergeWindowTest, MergeRefusalsAreSaid) {
  auto w = Window();
  w->MergeAll();
  EXPECT_EQ(ui.messages.back().text, "没有文件。"_gbk);
  // AddFiles takes a path that does not exist; the merge is what checks for the file, and it names
  // the one it could not find.
  w->AddFiles({Path("absent.mp4")});
  w->MergeAll();
  EXPECT_EQ(ui.messages.back().text, "文件 ("_gbk + Path("absent.mp4") + ") 不存在"_gbk);
  w->ConvertSelected();
  // Row -1 clears the current row, which is the state the second conversion must refuse. The first
  // call has no check of its own.
  w->ListBox1()->setCurrentRow(-1);
  w->ConvertSelected();
  EXPECT_EQ(ui.messages.back().text, "未选文件"_gbk);
}

}  // namespace
}  // namespace hlxk
