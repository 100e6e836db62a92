// A walk through the program's windows on a laptop's screen (1366 x 768),
// opened as a child opens them: each window and dialog must lie whole on the
// screen's available area, stand above the window that opened it (its
// parent, or the window it is transient for; on top while another window of
// ours is), and show every button and label caption whole (the caption's
// width in its font against its control's width).
//
// The table below is the list of windows walked; every fault fails the
// test.  With HLXK_SCREENSHOT_DIR set, a picture of each window is kept
// there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "editor/main_window_view.h"
#include "editor/media_services.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/ui/small_dialogs.h"
#include "editor/ui/start_dialog.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/message_box.h"
#include "pages/ui/material_zoom_dialog.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "textlang/ui/program_editor_window.h"
#include "tutorials/ui/win_select_dialog.h"
#include "ui_walk/program_windows.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// What a step holds against its window.
enum TCheck : int {
  kInside = 1,    // whole on the screen's available area
  kAbove = 2,     // above the window that opened it
  kCaptions = 4,  // no caption wider than its control
};

const char* CheckName(int check) {
  return check == kInside ? "on the screen" : check == kAbove ? "above its owner" : "captions";
}

struct TFault {
  int check;
  std::string what;
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The text as a control shows it: "&&" as "&", a single "&" marks a key.
QString ShownText(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int TextWidth(const QWidget* w, const QString& text) {
  const QFontMetrics fm(w->font());
  int widest = 0;
  for (const QString& line : ShownText(text).split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

std::string Quote(const QString& text) { return "\"" + text.toStdString() + "\""; }

void CheckCaptions(QWidget* window, std::vector<TFault>& faults) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
    int need = TextWidth(b, b->text());
    if (auto* tool = qobject_cast<QToolButton*>(b)) {
      const bool iconShown = !tool->icon().isNull();
      if (iconShown && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;  // the text is its hint
      if (iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) need += tool->iconSize().width();
    }
    if (need > b->width())
      faults.push_back({kCaptions, "button " + Quote(b->text()) + " needs " + std::to_string(need) +
                                       " px, has " + std::to_string(b->width())});
  }
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      continue;
    const int room = l->contentsRect().width() - 2 * l->margin() - std::max(l->indent(), 0);
    const int need = TextWidth(l, l->text());
    if (need > room)
      faults.push_back({kCaptions, "label " + Quote(l->text()) + " needs " + std::to_string(need) + " px, has " +
                                       std::to_string(room)});
  }
}

bool Belongs(const QWidget* w, const QWidget* owner) {
  for (int i = 0; w != nullptr && i < 32; ++i) {
    if (w == owner) return true;
    w = WindowOwner(w);
  }
  return false;
}

bool IsDialogLike(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return t == Qt::Dialog || t == Qt::Tool || w->isModal();
}

bool AnotherOnTop(const QWidget* w) {
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != w && other->isVisible() && other->windowType() != Qt::Popup &&
        other->windowType() != Qt::ToolTip && StaysOnTop(other))
      return true;
  return false;
}

std::vector<TFault> Look(QWidget* w, QWidget* owner) {
  std::vector<TFault> faults;
  const QRect area = AvailableAreaFor(owner != nullptr ? owner : w);
  const QRect frame = w->frameGeometry();
  if (!area.contains(frame))
    faults.push_back({kInside, "frame " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                                   std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
                                   " leaves the screen's area " + std::to_string(area.width()) + "x" +
                                   std::to_string(area.height())});
  if (owner != nullptr && owner != w && !Belongs(w, owner))
    faults.push_back({kAbove, "not kept above " + Quote(owner->windowTitle())});
  if (owner != nullptr && IsDialogLike(w) && AnotherOnTop(w) && !StaysOnTop(w))
    faults.push_back({kAbove, "under a window that stays on top"});
  CheckCaptions(w, faults);
  return faults;
}

std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

QWidget* NewWindow(const std::set<QWidget*>& before) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && !before.count(w))
      return w;
  return nullptr;
}

void Dismiss(QWidget* w) {
  if (auto* pad = qobject_cast<Tdlg_start*>(w)) pad->done(kStartClosed);
  else if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
  else w->close();
}

struct TWalkStep {
  const char* name = "";
  // What the child does; may run a modal loop, which the walk ends.
  std::function<void()> open = {};
  // The window it must stand above (none: only the screen and captions).
  std::function<QWidget*()> owner = {};
  // The window looked at when it is not a new one (a window already open).
  std::function<QWidget*()> window = {};
  // More to see while it shows (the file dialog's folder); faults go in.
  std::function<void(QWidget*, std::vector<TFault>&)> more = {};
  // The window stays open for the steps after.
  bool keep = false;
};

class WindowWalk : public ::testing::Test {
 protected:
  // Opens the step's window, looks at it once it shows and closes it
  // (questions its closing asks are answered with Esc).
  void Visit(const TWalkStep& step) {
    SCOPED_TRACE(step.name);
    const std::set<QWidget*> before = ShownWindows();
    // A dialog may go with its closing.
    QPointer<QWidget> seen;
    bool looked = false;
    std::vector<TFault> faults;
    const auto look = [&](QWidget* w) {
      seen = w;
      looked = true;
      QWidget* owner = step.owner ? step.owner() : nullptr;
      faults = Look(w, owner);
      // HLXK_SCREENSHOT_DIR keeps a picture of every window walked.
      if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty())
        w->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/walk_%1.png").arg(++shots_, 2, 10, QLatin1Char('0')),
                       "PNG");
      if (step.more) step.more(w, faults);
    };
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    int settled = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // A modal window the walk did not end would hold it for good.
      if (clock.elapsed() > 10000) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          ADD_FAILURE() << step.name << ": left open " << modal->metaObject()->className();
          Dismiss(modal);
        }
        return;
      }
      if (looked) {
        // Questions the closing asked.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.count(modal) && modal != seen)
          Dismiss(modal);
        return;
      }
      QWidget* w = step.window ? step.window() : NewWindow(before);
      if (w == nullptr || !w->isVisible()) return;
      // On a real display the window manager frames and places it first.
      if (w->windowHandle() != nullptr && !w->windowHandle()->isExposed() && clock.elapsed() < 3000) return;
      if (++settled < 5) return;
      look(w);
      if (!step.keep) Dismiss(w);
    });
    poll.start();
    step.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 5000)) << step.name << " never showed";
    QTest::qWait(20);
    poll.stop();
    if (seen && !step.keep && seen->isVisible()) Dismiss(seen);
    for (const TFault& f : faults) {
      const std::string line = std::string(step.name) + " [" + CheckName(f.check) + "]: " + f.what;
      ADD_FAILURE() << line;
    }
  }

  QAction* Action(const char* text) {
    const QString wanted = Utf8(text);
    for (QAction* a : hlxk::platform::FindMenuActions(*program.window))
      if (a->text() == wanted) return a;
    ADD_FAILURE() << "no menu item " << text;
    return nullptr;
  }
  void Trigger(const char* text) {
    if (QAction* a = Action(text)) a->trigger();
  }
  // The window the child clicks in becomes the active one (a window
  // manager may leave the focus where it was for a request of the program's
  // own; a click would move it).
  static void Activate(QWidget* w) {
    w->raise();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->windowTitle().toStdString();
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
  }
  QWidget* Main() { return program.window.get(); }
  QWidget* BlockEditor() { return &program.blockEditor->Window(); }
  QWidget* CEditor() { return &program.textEditors->CEditor(); }

  static QAbstractButton* ButtonWithText(QWidget* window, const char* text) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->text() == Utf8(text)) return b;
    ADD_FAILURE() << "no button " << text;
    return nullptr;
  }

  testing_support::ProgramWindows program;
  int shots_ = 0;
};

QWidget* StartPad() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Tdlg_start*>(w) != nullptr && w->isVisible()) return w;
  return nullptr;
}

// A file dialog starts in the data folder and shows each filter once.
void FileDialogStart(QWidget* w, std::vector<TFault>& faults) {
  auto* dialog = qobject_cast<QFileDialog*>(w);
  if (dialog == nullptr) {
    faults.push_back({kAbove, "not a file dialog"});
    return;
  }
  const QString data = QString::fromStdString(platform::DataFolderFsPath());
  if (dialog->directory().absolutePath() != data)
    faults.push_back({kInside, "starts in " + dialog->directory().absolutePath().toStdString()});
  for (const QString& filter : dialog->nameFilters())
    if (filter.count(QLatin1Char('(')) > 1) faults.push_back({kCaptions, "filter shown twice: " + Quote(filter)});
}

TEST_F(WindowWalk, EveryWindowOpensWholeAboveItsOwnerWithItsCaptions) {
  const auto main = [this] { return Main(); };
  const auto blockEditor = [this] { return BlockEditor(); };
  const auto cEditor = [this] { return CEditor(); };
  const auto message = [](const char* text) {
    return [text] { platform::Ui().ShowMessage(platform::Utf8ToGbk(text), "提示"_gbk, platform::kMsgYesNoCancel); };
  };
  AnsiString video;
  if (!QStandardPaths::findExecutable("ffmpeg").isEmpty()) {
    video = platform::JoinPath(platform::ProgramFolderModelPath(), "walk.mp4");
    QProcess p;
    p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                       "testsrc=size=160x120:rate=5:duration=2", "-pix_fmt", "yuv420p", "-y",
                       platform::ModelToQPath(video)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) video.clear();
  }

  const std::vector<TWalkStep> steps = {
      {.name = "the start pad", .open = [this] { program.window->show(); }, .owner = main, .window = StartPad},
      {.name = "the main window",
       .open = [] {},
       .window = main,
       .keep = true},
      {.name = "a question of the main window",
       .open = [&] {
         Activate(Main());
         message("保存文件吗?")();
       },
       .owner = main},
      {.name = "组合文件", .open = [this] { Trigger("组合文件(&K)"); }, .owner = main},
      {.name = "链接文件", .open = [this] { Trigger("链接文件(&C)"); }, .owner = main},
      {.name = "页面设置", .open = [this] { Trigger("页面设置(&T)"); }, .owner = main},
      {.name = "关于", .open = [this] { Trigger("关于(&A)"); }, .owner = main},
      // lessons
      {.name = "智能教学课堂", .open = [this] { Trigger("智能教学课堂(&N)"); }, .owner = main},
      {.name = "发送教程", .open = [this] { Trigger("发送教程(&S)"); }, .owner = main},
      {.name = "找一个辅导老师", .open = [this] { Trigger("找一个辅导老师(&O)"); }, .owner = main},
      {.name = "申请当在线老师", .open = [this] { Trigger("申请当在线老师"); }, .owner = main},
      {.name = "单页保存为素材 (file dialog)", .open = [this] { Trigger("单页保存为素材(&P)"); }, .owner = main,
       .more = FileDialogStart},
      {.name = "同名素材统一移位",
       .open = [this] {
         program.window->Form().SelectionState.LastGroupName = "CAT";
         Trigger("同名素材统一移位(&E)");
       },
       .owner = main},
      {.name = "素材缩放",
       .open = [this] {
         Tdlg_sc_zoom& zoom = MaterialZoomDialog(Main());
         zoom.SetUp("m", {}, false, "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=40\r\nHeight=20\r\n"
                                     "Po=0,0;40,0;40,20;0,20;\r\nUEnd\r\nGEnd\r\n");
         zoom.exec();
       },
       .owner = main},
      {.name = "文字合成语音", .open = [this] { Trigger("文字合成语音(&T)"); }, .owner = main},
      // The tutorial editor's window item picker.
      {.name = "窗口内元素选择", .open = [this] { AskWindowTargetPath(Main()); }, .owner = main},
      {.name = "打开 (file dialog)", .open = [this] { Trigger("打开(&O)"); }, .owner = main, .more = FileDialogStart},
      {.name = "导入图片 (file dialog)", .open = [this] { Trigger("导入图片(&W)"); }, .owner = main,
       .more = FileDialogStart},
      {.name = "生成视频(MP4)", .open = [this] { Trigger("生成视频(&MP4)"); }, .owner = main},
      {.name = "查看内存使用情况", .open = [this] { Trigger("查看内存使用情况(&L)"); }, .owner = main, .keep = true},
      {.name = "a question while the memory monitor shows",
       .open = [&] {
         Activate(Main());
         message("清理吗?")();
       },
       .owner = main},
      {.name = "the block editor",
       .open = [this] { program.blockEditor->OpenProgramming(); },
       .keep = true},
      {.name = "教学示例",
       .open = [this] {
         Activate(BlockEditor());
         if (auto* demo = BlockEditor()->findChild<QToolButton*>(QStringLiteral("SB_Demo"))) demo->click();
       },
       .owner = blockEditor},
      {.name = "输入项目名称",
       .open = [this] {
         Activate(BlockEditor());
         program.blockEditor->Window().AskProjectName(BlockEditor(), true, platform::ProgramFolderModelPath());
       },
       .owner = blockEditor},
      {.name = "选择文件夹",
       .open = [this] {
         Activate(BlockEditor());
         platform::Ui().AskFolderName({});
       },
       .owner = blockEditor},
      {.name = "a question of the block editor",
       .open = [&] {
         Activate(BlockEditor());
         message("保存吗?")();
       },
       .owner = blockEditor},
      {.name = "调试信息窗口",
       .open = [this] {
         Activate(BlockEditor());
         if (auto* item = BlockEditor()->findChild<QAction*>(QStringLiteral("N11111"))) item->trigger();
       },
       .owner = blockEditor},
  };
  for (const TWalkStep& step : steps) Visit(step);

  // The memory monitor's 关闭 closes it.
  if (auto* monitor = FindOrCreateForm<Tdlg_look_memory>("Tdlg_look_memory"); monitor->isVisible()) {
    monitor->BnClose->click();
    EXPECT_FALSE(monitor->isVisible()) << "关闭 of the memory monitor";
  } else {
    ADD_FAILURE() << "the memory monitor is not open";
  }

  if (!video.empty()) {
    Visit({.name = "the video player",
           .open = [&] {
             Activate(BlockEditor());
             MediaServices().ShowVideoPlayer(video);
           },
           .owner = main});
  }

  const std::vector<TWalkStep> editorSteps = {
      {.name = "the C-like editor",
       .open = [this] {
         Activate(Main());
         Trigger("C语言(&C)");
       },
       .keep = true},
      {.name = "the C-like editor after 运行",
       .open = [this] {
         Activate(CEditor());
         if (QAbstractButton* run = ButtonWithText(CEditor(), "运行")) run->click();
         QTest::qWait(300);
       },
       .window = cEditor,
       .keep = true},
      {.name = "打开 of the C-like editor",
       .open = [this] {
         Activate(CEditor());
         if (QAbstractButton* open = ButtonWithText(CEditor(), "打开")) open->click();
       },
       .owner = cEditor,
       .more = FileDialogStart},
      {.name = "a question of the C-like editor",
       .open = [&] {
         Activate(CEditor());
         message("保存文件吗?")();
       },
       .owner = cEditor},
      {.name = "a long message of the C-like editor",
       .open = [&] {
         Activate(CEditor());
         std::string log;
         for (int i = 0; i < 400; ++i) log += "frame=" + std::to_string(i) + " ";
         platform::Ui().ShowMessage(log, "提示"_gbk, platform::kMsgOk);
       },
       .owner = cEditor},
      {.name = "the debugger",
       .open = [this] {
         Activate(CEditor());
         DebugWindowStepper stepper;
         TStringList lines;
         lines.Add("int main(){");
         lines.Add("}");
         stepper.LoadStatements(lines);
         stepper.ShowState(0, 0, "i=1");
       },
       .owner = cEditor},
  };
  for (const TWalkStep& step : editorSteps) Visit(step);
  Visit({.name = "the Python-like editor",
         .open = [this] {
           Activate(Main());
           Trigger("Python语言(&P)");
         },
         .keep = true});

  // Closing the main window closes the program's other windows with it.
  Activate(Main());
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<Tdlg_msgbox*>(QApplication::activeModalWidget())) box->done(platform::kIdNo);
  });
  answer.start();
  program.window->close();
  answer.stop();
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowType() != Qt::ToolTip)
        << "still open after the main window closed: " << w->windowTitle().toStdString();
}

}  // namespace
}  // namespace hlxk
