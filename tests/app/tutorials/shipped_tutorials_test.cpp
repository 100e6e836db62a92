// The tutorials the program ships, played to their end in the real main
// window on a real (virtual) X display, as a child plays them: "打开教程"
// opens the tutorial folder with the shipped tutorials in it, each click on
// the tutor's "点我" plays the next step, and at every step that names a
// control the red arrow's tip lies on that very control (found here by its
// own name, not through the target path), and the child then does what the
// step asks — chooses the colour, clicks the tool, drags on the paper,
// walks the figure, runs the block program and records it to MP4.  A target
// that stops resolving leaves the arrow hidden and fails the step.
//
// The test starts Xvfb and runs its second half in a copy of this program on
// that display.  With HLXK_SCREENSHOT_DIR set the screen is saved at each
// step there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "app/main_window_media_fixture.h"
#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/step_target_host_form.h"
#include "editor/text_editor_host_form.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_size_dialog.h"
#include "pages/ui/page_window_services.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/virtual_display.h"
#include "textlang/ui/text_editor_windows.h"
#include "tutorials/shipped_tutorials.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/tutor_window.h"
#include "tutorials/ui/tutorial_player_windows.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModalAnswers;

// The first half sets this variable for its child process. SetUp only asks whether it is present,
// so a plain run of the whole binary skips the second half instead of playing it on whatever
// display is current.
constexpr const char* kChildVariable = "HLXK_SHIPPED_TUTORIALS_CHILD";

// Judges the second half from outside, by the child process's exit code and its gtest output. The
// display object lives until the end of the test body, so it outlasts the child that draws on it.
TEST(ShippedTutorialsOnX11, EachPlaysToItsEndWithTheArrowOnItsControls) {
  testing_support::VirtualDisplay server(1366, 768);
  if (server.Name().isEmpty()) GTEST_SKIP() << "Xvfb is needed (build.sh installs the package xvfb)";
  QProcess child;
  child.setProcessEnvironment(testing_support::ChildOnDisplay(server.Name(), kChildVariable));
  // Standard error is folded into standard output, so one readAll() carries Qt's warnings together
  // with the gtest report into the failure text.
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The filter names only the child suite. Without it the copy would run this very test again and
  // start further copies.
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ShippedTutorialsChild.*")});
  ASSERT_TRUE(child.waitForStarted(20000));
  // The limit has to cover all the tutorials together. Inside the child a single step may wait 20
  // seconds to be played, and the recording alone may take 120.
  ASSERT_TRUE(child.waitForFinished(400000)) << child.readAll().toStdString();
  const QByteArray output = child.readAll();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // Exit code 0 is not proof enough, because gtest also returns it when the test was skipped or
  // the filter matched nothing. The text expects exactly one passed test, so a second TEST_F in
  // the child suite needs this line changed.
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
}

// The second half: the program's windows as app/main.cpp makes them, on the
// display the first half started.
class ShippedTutorialsChild : public testing_support::MainWindowMediaTest {
 protected:
  // Builds the windows in dependency order: the base fixture makes the form and main window, the
  // services are installed on them, and only then is the window shown. A skip or fatal failure
  // here keeps the test body from running, but gtest still calls TearDown.
  void SetUp() override {
    if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs on the display of ShippedTutorialsOnX11";
    MainWindowMediaTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be asked
    // for here before the form is used.
    if (HasFatalFailure()) return;
    // From here on file questions take their answers from fakeUi.fileNames, and messages are
    // collected in fakeUi.messages. TearDown puts the base fixture's ui back.
    platform::SetUi(&fakeUi);
    TForm1& form = Form();
    pages = InstallPageWindowServices(form, form, form, window.get());
    tutorials = InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
    // InstallStepPointing is handed this host by reference, so the host is made first and is
    // released after the tutorial services.
    stepHost = std::make_unique<TFormStepTargetHost>(form);
    tutorials->InstallStepPointing(form, *stepHost);
    blockEditor = InstallBlockEditorWindow({&form, &form, &form, &form});
    blockEditor->SetMainWindow(window.get());
    textHost = std::make_unique<TFormTextEditorHost>(form);
    SetTextEditorHost(textHost.get());
    InstallTextEditorWindows(window.get());
    window->SkipStartChoice();
    window->setWindowState(Qt::WindowNoState);
    // The window gets a fixed place inside the 1366x768 screen, so its controls have on-screen
    // positions the arrow can reach.
    window->setGeometry(0, 0, 1366, 740);
    window->show();
    // Screen positions are compared later, so the window must really be on the display; the
    // further 300 ms lets pending layout and painting run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(300);
  }
  // Also runs after SetUp has skipped, when the base fixture has made no window and there is
  // nothing to undo. Otherwise what SetUp installed is taken down before the base fixture removes
  // the window and form beneath it.
  void TearDown() override {
    if (window == nullptr) return;
    UninstallTextEditorWindows();
    SetTextEditorHost(nullptr);
    UninstallBlockEditorWindow();
    blockEditor.reset();
    // Goes before stepHost, which it was given by reference.
    tutorials.reset();
    stepHost.reset();
    UninstallPageWindowServices();
    pages.reset();
    platform::SetUi(&ui);
    MainWindowMediaTest::TearDown();
  }

  // Polls while pumping events, so timers and playback go on during the wait. The condition runs
  // many times and must have no side effects; it is asked once more at the end, so one that became
  // true in the last pump still counts.
  static bool WaitFor(const std::function<bool()>& condition, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
  }
  // Delivers the event directly to the widget, whatever may be covering it on the screen; that is
  // why PlayToTheEnd checks separately what lies under the tip. The held buttons are those after
  // the event: left for a press, none for a release.
  static void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  }
  static void ClickAt(QWidget* w, QPoint at) {
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  // The moves go in eighths, the last landing exactly on the end point. For a drag of 140 by 60
  // the fourth move is 70,30 from the start.
  static void DragOn(QWidget* w, QPoint from, QPoint to) {
    Send(w, QEvent::MouseMove, from, Qt::NoButton);
    Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i) Send(w, QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  // Screen coordinates, the same system as the arrow's tip and QApplication::widgetAt.
  static QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
  QWidget* Named(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
  // A shown button of the window whose hint is the text.
  static QAbstractButton* ButtonWithHint(QWidget* in, const char* hint) {
    // Takes a null parent, so a window that is not open ends as a button not found rather than a
    // crash.
    if (in == nullptr) return nullptr;
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->toolTip() == QString::fromUtf8(hint)) return b;
    return nullptr;
  }
  // The caption must match with its ampersand. A title that is not found gives an empty rectangle,
  // which PlayToTheEnd rejects as invalid.
  QRect MenuTitle(const char* caption) {
    QMenuBar* bar = window->menuBar();
    for (QAction* a : bar->actions())
      if (a->text() == QString::fromUtf8(caption))
        return QRect(bar->mapToGlobal(bar->actionGeometry(a).topLeft()), bar->actionGeometry(a).size());
    return {};
  }
  QWidget* BlockEditorWindow() { return FindDialogByCaption("图形编程"_gbk); }

  // Where the step's control is on the screen, found by its own name; the
  // child's action on it.
  struct TControl {
    QRect rect;
    // Receives the arrow's tip in screen coordinates, and runs only after the tip has been checked
    // against rect.
    std::function<void(QPoint tip)> act;
  };
  TControl ControlOf(const AnsiString& target);

  // The cast holds only because SetUp installed step pointing, which supplies the arrow-drawing
  // pointer.
  Tdlg_teacher_arrow& Arrow() { return static_cast<TArrowStepPointer*>(tutorials->StepPointer())->Arrow(); }
  void Shot(const QString& name) {
    const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR");
    if (keep.isEmpty()) return;
    // Window id 0 means the whole screen, so the arrow, the tutor window and the control all
    // appear in one picture.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(keep) + "/" + name + ".png", "PNG");
  }
  void PlayToTheEnd(const TShippedTutorial& tutorial);

  // Names must be pushed to fileNames before the click or trigger that asks for a file, since the
  // question is answered during that call.
  fakes::FakeUiServices fakeUi;
  std::unique_ptr<TPageWindowServices> pages;
  std::unique_ptr<TTutorialWindowServices> tutorials;
  std::unique_ptr<TFormStepTargetHost> stepHost;
  std::unique_ptr<TBlockEditorWindowServices> blockEditor;
  std::unique_ptr<TFormTextEditorHost> textHost;
  // Filled from the share window when the recording step runs, and empty until then. The test
  // reads it after the last tutorial.
  AnsiString recordedVideo;
};

// Turns a step's target path into a rectangle and an action without touching the program yet; the
// action runs later, from PlayToTheEnd. Paths that carry values are matched by their beginning,
// the rest whole. A shipped step naming a new control needs a branch here.
ShippedTutorialsChild::TControl ShippedTutorialsChild::ControlOf(const AnsiString& target) {
  QWidget* paper = window->Paper();
  // The widget pointer is captured by value because the action outlives this call. The click lands
  // at the tip itself, not at the widget's centre.
  const auto click = [](QWidget* w) {
    return [w](QPoint tip) { ClickAt(w, w->mapFromGlobal(tip)); };
  };
  // Triggers the menu item's action directly, so no popup has to be opened. The assertion leaves
  // only the inner lambda; PlayToTheEnd notices it through HasFatalFailure().
  const auto trigger = [this](const char* action) {
    return [this, action](QPoint) {
      QAction* a = Action(action);
      ASSERT_NE(a, nullptr) << action;
      a->trigger();
    };
  };
  // Targets are GBK while the literals below are UTF-8, so the path is converted before comparing.
  const std::string path = platform::GbkToUtf8(target);
  // rfind with position 0 is a starts-with test, so the colour numbers after the colon do not
  // matter here. Clicking at the tip picks whichever colour the arrow points at.
  if (path.rfind("画布-选颜色:", 0) == 0) {
    QWidget* box = Named("ColorBox");
    return {GlobalRect(box), click(box)};
  }
  if (path.rfind("画布-坐标:", 0) == 0)  // a shape dragged out from the point
    return {GlobalRect(paper), [paper](QPoint tip) {
              // The tip becomes the middle of the drag: a tip at 300,200 on the paper gives a drag
              // from 230,170 to 370,230.
              const QPoint at = paper->mapFromGlobal(tip);
              DragOn(paper, at - QPoint(70, 30), at + QPoint(70, 30));
            }};
  if (path == "画布-中心") return {GlobalRect(paper), click(paper)};
  if (path == "图标-圆") return {GlobalRect(Named("SpeedButton15")), click(Named("SpeedButton15"))};
  if (path == "图标-保存文件") {
    QAbstractButton* save = ButtonWithHint(Named("FileToolBar"), "保存文件");
    EXPECT_NE(save, nullptr);
    if (save == nullptr) return {};
    return {GlobalRect(save), [this, save](QPoint) {
              fakeUi.fileNames.push_back(Model("风景.hl"));
              save->click();
            }};
  }
  // The child opens the menu and picks the item.
  if (path == "菜单-文件_0") return {MenuTitle("文件(&F)"), trigger("R11")};
  if (path == "菜单-人物动作_5") return {MenuTitle("人物动作(&M)"), trigger("MotionPreview_0")};
  if (path == "下部图标-语音")
    return {GlobalRect(Named("Img_Voice")), [this](QPoint) {
              // The speech dialog: the words typed, then its OK.
              ModalAnswers answers({[](QWidget* w) {
                for (QTextEdit* e : w->findChildren<QTextEdit*>()) e->setPlainText(QString::fromUtf8("你好，我会走路啦"));
                // QPlainTextEdit does not derive from QTextEdit, so the loop above would not find
                // one.
                for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
                  e->setPlainText(QString::fromUtf8("你好，我会走路啦"));
                if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Accepted);
              }});
              // The answers are set up before this click, because the dialog is answered while the
              // click is still being handled.
              static_cast<QToolButton*>(Named("Img_Voice"))->click();
            }};
  if (path == "下部图标-播放")
    return {GlobalRect(Named("SB_Play")), [this](QPoint tip) {
              ClickAt(Named("SB_Play"), Named("SB_Play")->mapFromGlobal(tip));
              QTest::qWait(1500);
              // Playback may have ended by itself within the 1.5 seconds, so stop is clicked only
              // while it is showing.
              if (QWidget* stop = Named("SB_Stop"); stop != nullptr && stop->isVisible())
                static_cast<QToolButton*>(stop)->click();
            }};
  if (path.rfind("窗口-图形编程-图标-", 0) == 0) {
    QWidget* editor = BlockEditorWindow();
    EXPECT_NE(editor, nullptr) << "the block editor is open";
    // The rest of the path is also the button's tooltip: "窗口-图形编程-图标-运行" leaves "运行".
    const std::string hint = path.substr(std::string("窗口-图形编程-图标-").size());
    QAbstractButton* button = ButtonWithHint(editor, hint.c_str());
    EXPECT_NE(button, nullptr) << hint;
    if (button == nullptr) return {};
    auto* graph = static_cast<Tdlg_program_graph*>(editor);
    if (hint == "运行")
      return {GlobalRect(button), [this, button, graph](QPoint) {
                button->click();
                // The run needs the event loop, so the wait pumps it, for up to 30 seconds, before
                // the page is examined.
                WaitFor([graph] { return !graph->Run->Running(); }, 30000);
                TP* page = Form().CurrentPage();
                ASSERT_NE(page, nullptr);
                ASSERT_NE(page->Current(), nullptr);
                EXPECT_GT(page->Current()->GroupCount, 0) << "the run put the rabbit on the page";
              }};
    if (hint == "保存文件")
      return {GlobalRect(button), [this, button](QPoint) {
                fakeUi.fileNames.push_back(Model("小兔快快跑.g"));
                button->click();
              }};
    if (hint == "生成视频或动图")
      return {GlobalRect(button), [this, button, graph](QPoint) {
                // The size dialog as it comes, then the result.
                ModalAnswers answers({[](QWidget* w) {
                                        ASSERT_NE(dynamic_cast<Tdlg_video_size*>(w), nullptr)
                                            << w->metaObject()->className();
                                        static_cast<QDialog*>(w)->done(1);
                                      },
                                      [this](QWidget* w) {
                                        // The file name is taken before the window is closed. If
                                        // some other dialog comes up instead, the name stays empty
                                        // and the final check reports it.
                                        if (auto* share = dynamic_cast<Tdlg_share*>(w)) recordedVideo = share->File();
                                        static_cast<QDialog*>(w)->done(2);
                                      }});
                button->click();
                // Both conditions count: the file name is known once the share window has been
                // answered, and the run must be over before the next step touches the block
                // editor.
                WaitFor([this, graph] { return !recordedVideo.empty() && !graph->Run->Running(); }, 120000);
              }};
  }
  // The empty control returned after this has an invalid rectangle, so the caller stops at that
  // step.
  ADD_FAILURE() << "a shipped step names a control this test does not know: " << path;
  return {};
}

// Opens one tutorial through the menu, then reads the same file itself to know what the player
// should hold. Each pass of the loop waits for a step to be played, checks the arrow, does the
// child's action and asks for the next step.
void ShippedTutorialsChild::PlayToTheEnd(const TShippedTutorial& tutorial) {
  SCOPED_TRACE(tutorial.fileName);
  const AnsiString file = ShippedTutorialPath(Form().ProgramFolder(), tutorial);
  fakeUi.fileNames.push_back(file);
  // Earlier tutorials have left questions in the list, so the count is compared before and after
  // to show that this opening asked exactly once.
  const size_t asked = fakeUi.fileQuestions.size();
  Action("N187")->trigger();  // 打开教程(&T)
  ASSERT_EQ(fakeUi.fileQuestions.size(), asked + 1);
  EXPECT_EQ(fakeUi.fileQuestions.back().request.defaultPath, TutorialFolderOf(Form().ProgramFolder()));
  ASSERT_TRUE(platform::FileExists(file)) << "laid into the tutorial folder";
  TStringList steps;
  TTutorialSettings settings;
  ASSERT_TRUE(ReadTutorialFile(file, steps, settings, false).ok);
  // A nearly empty file would otherwise pass, with the loop below checking next to nothing.
  ASSERT_GE(steps.Count(), 5);

  TTutorialPlayer& player = tutorials->Player();
  Tdlg_teacher& teacher = tutorials->PlayerWindows().Teacher();
  ASSERT_TRUE(teacher.isVisible());
  EXPECT_EQ(player.TeachSteps(), steps);
  for (int step = 0; step < steps.Count(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step + 1) + ": " + platform::GbkToUtf8(steps[step]));
    // TeachStep() is the index of the step to play next, so it is 1 once the first step, index 0,
    // has been played. Opening the tutorial plays that one without a click. The label must be
    // enabled as well, or the click at the end of the pass would be lost.
    ASSERT_TRUE(WaitFor([&] { return player.TeachStep() == step + 1 && teacher.Label1()->isEnabled(); }))
        << "the step was played; next " << player.TeachStep() << ", 点我 " << teacher.Label1()->isEnabled()
        << ", messages " << fakeUi.messages.size();
    const AnsiString target = StepField(steps[step], "arrow");
    // This target has no hyphen, so the arrow part below is passed over. Only the number of
    // program lines is compared, after the escaped breaks in the step's text are turned back into
    // lines.
    if (target == "直接复制程序"_gbk) {
      auto* graph = static_cast<Tdlg_program_graph*>(BlockEditorWindow());
      ASSERT_NE(graph, nullptr);
      EXPECT_EQ(graph->Model.ProgramLines.Count(), TStringList(UnescapeBreaks56(StepField(steps[step], "txt"))).Count())
          << "the teacher's program is in the block editor";
    }
    // A hyphen marks a path to a control; targets without one, and steps with no target, have no
    // arrow to check.
    if (!target.empty() && target.find('-') != AnsiString::npos) {
      const TControl control = ControlOf(target);
      ASSERT_TRUE(control.rect.isValid());
      ASSERT_TRUE(Arrow().isVisible()) << "the arrow points";
      const QPoint tip(Arrow().Tip().x, Arrow().Tip().y);
      // Nothing of ours covers it: the child can click there.
      Arrow().hide();
      // The arrow is hidden first because widgetAt could otherwise return the arrow's own window,
      // which reaches the same point.
      QWidget* under = QApplication::widgetAt(tip);
      ASSERT_NE(under, nullptr);
      EXPECT_NE(under->window(), &teacher) << "the tutor window covers the control";
      Arrow().show();
      EXPECT_TRUE(control.rect.contains(tip))
          << "tip " << tip.x() << "," << tip.y() << " outside the control at " << control.rect.x() << ","
          << control.rect.y() << " " << control.rect.width() << "x" << control.rect.height();
      // Takes the resource name up to its first dot and counts steps from one, so "a.b" at index 0
      // is saved as a_1.png.
      Shot(QString::fromLatin1(tutorial.resource).section('.', 0, 0) + QStringLiteral("_%1").arg(step + 1));
      if (control.act) control.act(tip);
      // Assertions inside the action end only the action, so the failure is picked up here before
      // the next step is asked for.
      if (HasFatalFailure()) return;
    }
    // The next sentence, as the child asks for it; a stale arrow cannot
    // stand in for the next step's.
    Arrow().hide();
    // The last step has no successor to ask for, so a tutorial of five steps gets four clicks.
    if (step + 1 < steps.Count()) QTest::mouseClick(teacher.Label1(), Qt::LeftButton);
  }
  EXPECT_TRUE(Form().LessonsOnNextClick) << "the end placard after the last step";
}

// The tutorials share one window and run in list order, so each starts from what the one before
// left behind. They stay in a single test because the first half expects exactly one to pass.
TEST_F(ShippedTutorialsChild, EachShippedTutorialPlaysToItsEnd) {
  for (const TShippedTutorial& tutorial : kShippedTutorials) {
    PlayToTheEnd(tutorial);
    if (HasFatalFailure()) return;
  }
  // What the child made on the way.
  EXPECT_TRUE(folder.Exists("风景.hl"));
  // Gathers the messages the program showed, so that a missing recording is reported along with
  // what the program said about it.
  AnsiString told;
  for (const auto& m : fakeUi.messages) told += m.text + " | ";
  ASSERT_FALSE(recordedVideo.empty()) << "the block program was recorded; told: " << platform::GbkToUtf8(told);
  EXPECT_TRUE(platform::FileExists(recordedVideo));
  EXPECT_EQ(platform::ExtractFileExt(recordedVideo), ".mp4");
}

// Installing lays what is missing and keeps what the user changed.
TEST(ShippedTutorials, AreLaidIntoTheTutorialFolderOnceAndKeptWhenChanged) {
  // Gives the test its own data folder for its lifetime, so every shipped tutorial is missing at
  // the first installation.
  testing_support::ScopedDataFolder data;
  const AnsiString program = platform::ProgramFolderModelPath();
  EXPECT_EQ(InstallShippedTutorials(program), static_cast<int>(std::size(kShippedTutorials)));
  for (const TShippedTutorial& tutorial : kShippedTutorials) {
    TStringList steps;
    TTutorialSettings settings;
    ASSERT_TRUE(ReadTutorialFile(ShippedTutorialPath(program, tutorial), steps, settings, false).ok)
        << tutorial.fileName;
    EXPECT_GE(steps.Count(), 5);
  }
  // The first tutorial is changed and the second deleted, so the list must hold at least two.
  const AnsiString edited = ShippedTutorialPath(program, kShippedTutorials[0]);
  TStringList mine;
  mine.Add("voice=" + "我改过的"_gbk);
  ASSERT_TRUE(WriteTutorialFile(mine, {}, {}, edited).ok);
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(ShippedTutorialPath(program, kShippedTutorials[1]))));
  // The full count comes back although only one file was missing, so the result counts the
  // tutorials in place, not those just written.
  EXPECT_EQ(InstallShippedTutorials(program), static_cast<int>(std::size(kShippedTutorials)));
  TStringList steps;
  TTutorialSettings settings;
  ASSERT_TRUE(ReadTutorialFile(edited, steps, settings, false).ok);
  EXPECT_EQ(steps, mine) << "the user's own file stays";
  EXPECT_TRUE(platform::FileExists(ShippedTutorialPath(program, kShippedTutorials[1])));
}

}  // namespace
}  // namespace hlxk
