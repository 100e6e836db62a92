// The developer's windows through their buttons, offscreen: the debug
// window's ffmpeg box only behind the developer marker, its angles and
// drawings on the paper, the debug texts it collects; the memory monitor's
// gauges; the block editor's debug window; and the tool band's TestMenu.
#include <gtest/gtest.h>

#include <QFile>
#include <QApplication>

#include <QContextMenuEvent>

#include <QToolBar>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/editor_form_fixture.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/ui/developer_menu.h"
#include "foundation/model_temp_folder.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the developer's windows and menu through their handlers and actions, then reads the
// results back from widgets, the fixture's form and view, and files on disk. DebugOn and DebugText
// are globals that the tests set directly, and the reset object held as a member lives as long as
// each test's fixture. DebugOn is off at the start, so a test that needs the developer's side
// turns it on itself. The packing test points the form at a temporary folder and queues its
// answers before each question is asked.
class DeveloperDialogsTest : public testing_support::EditorFormTest {
 protected:
  fakes::ScopedSwitchesReset switches;
};

TEST_F(DeveloperDialogsTest, DebugWindowAnglesTextsAndPaper) {
  EXPECT_EQ(ShowDebugWindow(form), nullptr) << "only behind the developer marker";
  DebugOn = true;
  Tdlg_msg* d = ShowDebugWindow(form);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->EdPoints->text(), QStringLiteral("0,0;100,100;"));

  // Angles from the point box, or "数据太少".
  d->EdPoints->setText(QStringLiteral("0,0;10,0;"));
  // One line from 0,0 to 10,0 lies flat, so its angle is 0. The two-line click on the same box has
  // only two points where it needs four, and so reports too little data.
  d->AngleOfOneLineClick();
  d->AngleOfTwoLinesClick();
  // Four points give two lines, p0-p1 along x and p2-p3 along y. Only the start of the answer is
  // checked, so this test does not fix the sign or range of the angle.
  d->EdPoints->setText(QStringLiteral("0,0;10,0;0,0;0,10;"));
  d->AngleOfTwoLinesClick();
  const QStringList lines = d->Memo1->toPlainText().split(QLatin1Char('\n'));
  // Each click adds one line to the memo, so the rows below stand in the order of the clicks.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("角度=0"));
  EXPECT_EQ(lines[1], QStringLiteral("数据太少"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("角度="))) << "the angle between p0-p1 and p2-p3";

  // The collected debug text once, with an empty line; 清空 empties both.
  DebugText = "x=1";
  // Two ticks with a single text set: the second one must not write it again, so the count stays
  // at 1.
  d->Timer1Timer();
  d->Timer1Timer();
  EXPECT_EQ(d->Memo1->toPlainText().count(QStringLiteral("x=1")), 1);
  d->ClearClick();
  EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(DebugText.empty());

  // A line through the box's points on the paper.
  const int paints = view.paperPaints;
  d->EdPoints->setText(QStringLiteral("10,10;60,10;"));
  d->DrawLineClick();
  // The line runs level from 10,10 to 60,10, so the pixel at 30,10 lies on it and must have the
  // line's blue.
  EXPECT_EQ(form.PaperBmp->Canvas->Pixels(30, 10), platform::RGB(0, 0, 255));
  EXPECT_GT(view.paperPaints, paints);

  // Only ffmpeg runs from the box.
  d->EdFfmpeg->setText(QStringLiteral("rm -rf /"));
  // The marker is still on here, so the refusal comes from the command alone. The next call has an
  // ffmpeg command but no marker, so there it comes from the marker, even though the window is
  // already open.
  EXPECT_FALSE(d->RunFfmpegClick());
  DebugOn = false;
  d->EdFfmpeg->setText(QStringLiteral("ffmpeg -version"));
  EXPECT_FALSE(d->RunFfmpegClick()) << "the marker went off";
  delete d;  // it belongs to this test's form
}

TEST_F(DeveloperDialogsTest, MemoryMonitorAndBlockDebugWindow) {
  Tdlg_look_memory& m = ShowMemoryMonitor();
  platform::TMemoryStatus s;
  // The gauges show the used share: (100 - 25) of 100 gives 75 for physical memory, and (10 - 10)
  // of 10 gives 0 for the page file.
  s.physTotal = 100;
  s.physAvail = 25;
  s.pageTotal = 10;
  s.pageAvail = 10;
  m.ShowStatus(s);
  EXPECT_EQ(m.GaugePhysical->value(), 75);
  EXPECT_EQ(m.GaugePageFile->value(), 0);
  EXPECT_TRUE(m.Timer1->isActive());
  m.BnClose->click();
  // The timer runs while the monitor is shown and must stop on closing.
  EXPECT_FALSE(m.Timer1->isActive());

  Tdlg_graph_info& g = ShowGraphDebugWindow("a=1"_gbk, 500);
  EXPECT_EQ(g.Memo1->toPlainText(), QStringLiteral("a=1"));
  // The return value is dropped and g is read again, because a second call has to work on the same
  // window rather than open another.
  ShowGraphDebugWindow({}, 500);
  EXPECT_EQ(g.Memo1->toPlainText(), QStringLiteral("a=1")) << "an empty text keeps the memo";
  EXPECT_TRUE(g.Memo1->isReadOnly());
  g.close();
}

// The tool band's right press pops TestMenu up only in developer mode.
TEST_F(DeveloperDialogsTest, TheBandsRightPressPopsTheDeveloperMenu) {
  QMainWindow window;
  QWidget* band = new QWidget(&window);
  window.setCentralWidget(band);
  window.show();
  QMenu* menu = InstallDeveloperMenu(window, form, band);
  QStringList captions;
  // Called before menu->actions() is read directly, so that the comparison sees the finished
  // items.
  platform::MakeMenuItems(*menu);
  for (QAction* a : menu->actions()) captions << a->text();
  // The whole list is compared, so order and count matter: an item added, moved or renamed must be
  // changed here too, and a separator would appear as an empty caption.
  EXPECT_EQ(captions, (QStringList{QStringLiteral("打开测试对话框"), QStringLiteral("备份"),
                                   QStringLiteral("保存为标准人模板"),
                                   QStringLiteral("打开系统动画文件pro_graph_help.txt"),
                                   QStringLiteral("压缩系统动画文件pro_graph_help.wzp"),
                                   QStringLiteral("作为系统素材"), QStringLiteral("复制素材基本数据"),
                                   QStringLiteral("复制自绘元素格式数据"), QStringLiteral("图层元素信息"),
                                   QStringLiteral("所选元素详细信息"), QStringLiteral("图形编程调试信息"),
                                   QStringLiteral("人物动作(系统素材\\运动轨迹线)"),
                                   QStringLiteral("素材material_sc.wzp"), QStringLiteral("素材material_person.wzp"),
                                   QStringLiteral("素材material_smile.wzp"), QStringLiteral("素材material_hand.wzp"),
                                   QStringLiteral("标准人material_standard.wzp"),
                                   QStringLiteral("人物表情(系统素材\\表情)"), QStringLiteral("打开系统素材文件夹"),
                                   QStringLiteral("程序帮助\\program_help.wzp"),
                                   QStringLiteral("常用图形material_shapes.wzp"),
                                   QStringLiteral("甲骨文material_oracle.wzp"),
                                   QStringLiteral("古典图形material_classical.wzp")}));
  // The menu was installed once with the marker off. The same press gives nothing now and the menu
  // later, which shows that DebugOn is read at the press and not at installation.
  QTest::mousePress(band, Qt::RightButton);
  EXPECT_FALSE(menu->isVisible());
  DebugOn = true;
  QTest::mousePress(band, Qt::RightButton);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

// The hand and standard-person lists packed after the question (No packs
// nothing), the expression files gathered, the system folder opened.
TEST_F(DeveloperDialogsTest, TheCharacterLibrariesArePackedFromTheSystemFolders) {
  testing_support::ModelTempFolder exe;
  // The menu's actions read and write below ExeDir, so pointing it at the temporary folder keeps
  // the packs there.
  form.ExeDir = exe.Model();
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  QMainWindow window;
  QMenu* menu = InstallDeveloperMenu(window, form, nullptr);
  // A failed ASSERT inside this lambda leaves only the lambda; the test itself goes on with its
  // next line.
  const auto trigger = [menu](const char* name) {
    QAction* a = platform::FindMenuAction(*menu, QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  };
  for (const char* folder : {"手", "标准人", "表情", "运动轨迹线"})
    ASSERT_TRUE(platform::ForceDirectories(exe.Model("系统素材\\"_gbk + platform::Utf8ToGbk(folder))));
  // The sources are saved without a closing line break, while the unpacked texts below end in one:
  // "hands" comes back as "hands\r\n".
  ASSERT_TRUE(SaveTextFile(exe.Model("系统素材\\手\\material.txt"_gbk), "hands"));
  ASSERT_TRUE(SaveTextFile(exe.Model("系统素材\\标准人\\material.txt"_gbk), "persons"));
  ASSERT_TRUE(SaveTextFile(exe.Model("系统素材\\表情\\笑.hap"_gbk), "name=笑\r\nface=Mouth:7;"_gbk));
  // The answer must be queued first, since the question is asked and answered inside the trigger
  // call.
  ui.answers.push_back(platform::kIdNo);
  trigger("materialhand1");
  EXPECT_FALSE(platform::FileExists(exe.Model("material_hand.wzp")));
  ui.answers.push_back(platform::kIdYes);
  trigger("materialhand1");
  EXPECT_EQ(UnpackTextFile(exe.Model("material_hand.wzp")), "hands\r\n");
  ui.answers.push_back(platform::kIdYes);
  trigger("N176");
  // The messages of the earlier triggers stay in the list, so index 3 holds only as long as the
  // steps before it show exactly three.
  EXPECT_EQ(ui.messages[3].text, "是否将("_gbk + platform::DisplayPath(exe.Model("系统素材\\标准人"_gbk)) +
                                     ") 内素材打包成 material.txt"_gbk);
  EXPECT_EQ(UnpackTextFile(exe.Model("material_standard.wzp")), "persons\r\n");
  trigger("N175");
  EXPECT_EQ(UnpackTextFile(exe.Model("material_smile.wzp")), "name=笑\r\nface=Mouth:7;\r\n"_gbk);
  EXPECT_EQ(ui.messages.back().text, "OK");
  // The motion index: each track after its name line, its own NAME lines left out.
  ASSERT_TRUE(SaveTextFile(exe.Model("系统素材\\运动轨迹线\\走路.trk"_gbk), "NAME=old\r\ntrack=1,2"));
  // The name line is taken from the file name without its extension, so 走路.trk gives name=走路 and
  // the NAME=old inside it is dropped.
  trigger("N4");
  EXPECT_EQ(UnpackTextFile(exe.Model("material_track.wzp")), "name=走路\r\ntrack=1,2\r\n"_gbk);
  EXPECT_EQ(ui.messages.back().text, "OK");
  // An index that cannot be written says so.
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(exe.Model("material_track.txt"))));
  // A folder now stands where the index text has to be written, which makes the save fail. The
  // file from the run before had to go first, as a folder cannot be made over it.
  ASSERT_TRUE(platform::ForceDirectories(exe.Model("material_track.txt")));
  trigger("N4");
  EXPECT_EQ(ui.messages.back().text, "保存失败"_gbk);
  trigger("N186");
  ASSERT_EQ(view.openedFolders.size(), 1u);
  EXPECT_EQ(view.openedFolders[0], platform::JoinPath(form.ExeDir, "系统素材"_gbk));
  ASSERT_NE(platform::FindMenuAction(*menu, QStringLiteral("N178")), nullptr);
  EXPECT_NE(window.findChild<QAction*>(QStringLiteral("N180")), nullptr) << "自动设置网络连接 in the Tools menu";
}

// On a tool bar, the press that pops the developer menu opens no tool bar
// menu over it.
TEST_F(DeveloperDialogsTest, TheWindowsToolBarMenuStaysShutInDeveloperMode) {
  QMainWindow window;
  QToolBar* bar = window.addToolBar(QStringLiteral("Panel1"));
  window.show();
  InstallDeveloperMenu(window, form, bar);
  DebugOn = true;
  bool otherMenu = false;
  // A menu opened with its own event loop would block sendEvent. This timer fires inside that
  // loop, notes the popup and closes it, so a failure is reported instead of hanging the test.
  QTimer::singleShot(0, [&otherMenu] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      otherMenu = true;
      popup->close();
    }
  });
  // Only the context menu event is sent, without a mouse press, so the developer menu is not
  // opened here and a popup found by the timer would be the window's own.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), bar->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(bar, &event);
  // With no popup blocking, the timer has not fired yet. It has to run before otherMenu is
  // checked, and while the captured variable still exists.
  QApplication::processEvents();
  EXPECT_FALSE(otherMenu);
}

}  // namespace
}  // namespace hlxk
