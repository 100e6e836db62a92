// The window side of the main window (offscreen): the start pad and its
// choices, the demo choice without demo files, the history
// popup, the tool feedback over the paper, the paper's cursors, the message
// boxes in the scheme colour and the questions at close.
#include <gtest/gtest.h>

#include <QToolBar>

#include <QDialog>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QListWidget>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/start_dialog.h"
#include "editor/ui/start_pad_closer.h"
#include "foundation/program_switches.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/message_box.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// Drives a real MainWindow without a person at it. SetUp starts an editor session on a data folder
// of its own, a test then changes settings or writes files, and Open builds the window from them.
// The window gets the Qt services, while questions and messages go to the fake, which records them
// and answers from a prepared list. Dialogs that block are answered by a zero timer queued before
// the call that opens them. The StartPad tests need no window and work on the pad alone.
class MainWindowSideUiTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    ResetProgramInput();
  }
  // Runs before the members are destroyed, so the window goes while the services and settings it
  // was built with still exist.
  void TearDown() override { window.reset(); }
  // Kept out of SetUp because the settings count from creation on: a test that needs a StartIdx or
  // MainColor sets it first.
  void Open() { window = std::make_unique<MainWindow>(qt, settings); }

  testing_support::ScopedDataFolder folder;
  platform::QtUiServices qt;  // the footer hints
  fakes::FakeUiServices ui;   // every question and message
  // Refers to ui and so must stay declared after it; members are destroyed in reverse order, which
  // ends this use before the fake goes.
  fakes::ScopedUi use{ui};
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
};

// A remembered demo choice without demo files says so in the program's
// message box instead of leaving the user with nothing.
TEST_F(MainWindowSideUiTest, DemoChoiceWithoutDemoFilesSaysSo) {
  settings.StartIdx = kStartDemo;
  Open();
  // Drops whatever creation may have said, so the count of one below belongs to the start choice.
  ui.messages.clear();
  EXPECT_EQ(window->Form().RunStartChoice(), kStartDemo);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现示例文件"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgOk);
  EXPECT_EQ(window->Form().Doc.PageCount, 1);
}

TEST_F(MainWindowSideUiTest, DrawingChoicePopsUpTheHistoryMenu) {
  // Two lines in the file, hence the two menu actions expected below.
  folder.Write("his_files.ini", "C:\\a.hl\r\nC:\\b.hl\r\n");
  settings.StartIdx = kStartDrawing;
  Open();
  ASSERT_NE(window->HistoryMenu(), nullptr);
  // The menu already exists but is hidden after creation, so its showing later is the work of
  // RunStartChoice.
  EXPECT_FALSE(window->HistoryMenu()->isVisible());
  window->Form().RunStartChoice();
  EXPECT_TRUE(window->HistoryMenu()->isVisible());
  EXPECT_EQ(window->HistoryMenu()->actions().size(), 2);
  window->HistoryMenu()->hide();
  EXPECT_TRUE(ui.messages.empty());
}

// The start pad through the window: the start animation plays behind it
// until a workspace is taken, the choice comes back, and a ticked
// "记住选项，下次自动打开" is written to the settings.
TEST_F(MainWindowSideUiTest, StartPadChoiceIsRunAndRemembered) {
  Open();
  bool animated = false;
  // RunStartChoice returns only when the pad has been answered, so the answer is queued first and
  // runs in the pad's event loop. Waiting inside it keeps events running, which lets the animation
  // start within the 2 seconds.
  QTimer::singleShot(0, [this, &animated] {
    auto* pad = FindOrCreateForm<Tdlg_start>("Tdlg_start");
    animated = QTest::qWaitFor([this] { return window->Form().Cover.StartCoverPlaying; }, 2000);
    // The tick has to come before the click, since the click closes the pad and ends the choice.
    pad->CB->setChecked(true);
    pad->SpeedButton6->click();
  });
  EXPECT_EQ(window->Form().RunStartChoice(), kStartVideo);
  EXPECT_TRUE(animated);
  EXPECT_FALSE(window->Form().Cover.StartCoverPlaying) << "taking a workspace ends the animation";
  EXPECT_TRUE(VideoCreationMode);
  EXPECT_EQ(window->Form().StartIdx, kStartVideo);
  // A second settings object read from disk shows that the choice reached the file and not just
  // the window's memory.
  TMainSettings read;
  read.ReadSettings();
  EXPECT_EQ(read.StartIdx, kStartVideo);
  EXPECT_EQ(window->Form().CurrentStartChoice, kStartVideo);
  EXPECT_TRUE(ui.messages.empty()) << "the block editor is left out here: its default opens nothing";
}

TEST(StartPad, OutlineIsParsedUpTo57Points) {
  const std::vector<TPoint> outline = ParseStartOutline(StartOutlineText());
  ASSERT_EQ(outline.size(), 57u);
  EXPECT_EQ(outline[0], (TPoint{113, 142}));
  EXPECT_EQ(outline[56], (TPoint{60, 136}));
  // Here "x" counts 0, and so does "8.5", which is not cut to 8. The semicolon at the end adds no
  // fourth point.
  const std::vector<TPoint> odd = ParseStartOutline("1,2;x,5;7,8.5;");
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_EQ(odd[1], (TPoint{0, 5})) << "not an integer counts 0";
  EXPECT_EQ(odd[2], (TPoint{7, 0}));
  AnsiString many;
  // 70 points go in and 57 come out: the surplus is dropped.
  for (int i = 0; i < 70; ++i) many += "1,1;";
  EXPECT_EQ(ParseStartOutline(many).size(), 57u);
}

TEST(StartPad, ButtonsGiveTheirChoices) {
  Tdlg_start pad;
  TStringList recent;
  recent.Add("C:\\hlxk\\我的资源\\a.hl"_gbk);
  recent.Add("C:\\b.hl");
  pad.Prepare(recent);
  // The pad has not been shown yet, so isVisible would be false for all its children; isVisibleTo
  // asks whether the button would show along with the pad.
  EXPECT_FALSE(pad.SpeedButton3->isVisibleTo(&pad)) << "项目 is hidden";
  EXPECT_FALSE(pad.SpeedButton4->isVisibleTo(&pad)) << "示例 is hidden";
  EXPECT_EQ(pad.CB->text(), QString::fromUtf8("记住选项，下次自动打开"));
  EXPECT_EQ(pad.SpeedButton9->toolTip(), QString::fromUtf8("从手机上传文件"));
  // For a person to look at: the pad as shown (HLXK_SCREENSHOT_DIR).
  if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty())
    pad.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/start_pad.png"), "PNG");
  ASSERT_EQ(pad.LB_His->count(), 2);
  // The list shows the bare file name, while ChosenFile further down returns the full path.
  EXPECT_EQ(pad.LB_His->item(0)->text(), QString::fromUtf8("a.hl"));

  struct Case {
    QToolButton* button;
    int result;
  };
  // The order matters for the last check: 视频创作 must be clicked before 少儿编程 so that there is a
  // video mode to clear.
  const Case cases[] = {{pad.SpeedButton2, kStartDrawing}, {pad.SpeedButton6, kStartVideo},
                        {pad.SpeedButton8, kStartProgramming}, {pad.SpeedButton5, kStartClassroom},
                        {pad.SpeedButton9, kStartPhoneUpload}, {pad.SpeedButton1, kStartPhoneDownload}};
  for (const Case& c : cases) {
    // Each click hides the pad, so it is shown again for every case.
    pad.show();
    c.button->click();
    EXPECT_FALSE(pad.isVisible());
    EXPECT_EQ(pad.result(), c.result);
    EXPECT_TRUE(pad.ChosenFile().empty());
  }
  EXPECT_FALSE(VideoCreationMode) << "少儿编程 after 视频创作 clears it";

  pad.show();
  // Activating a row closes the pad with a result of its own and hands over that row's path, which
  // the buttons above leave empty.
  Q_EMIT pad.LB_His->itemActivated(pad.LB_His->item(1));
  EXPECT_EQ(pad.result(), kStartOpenChosenFile);
  EXPECT_EQ(pad.ChosenFile(), "C:\\b.hl");

  pad.show();
  QTest::keyClick(&pad, Qt::Key_Escape);
  EXPECT_FALSE(pad.isVisible());
  EXPECT_EQ(pad.result(), kStartClosed);
}

// A click elsewhere in the program closes the pad with 2 after 100 ms; a
// click on the pad's background does not.
TEST(StartPad, ClickElsewhereClosesThePad) {
  Tdlg_start pad;
  pad.Prepare({});
  QWidget other;
  other.resize(100, 100);
  other.show();
  pad.show();
  QTest::mouseClick(&pad, Qt::LeftButton, {}, QPoint(250, 10));
  // 250 ms is well past the 100 ms delay, so a close started by the click on the background would
  // have happened by now.
  QTest::qWait(250);
  EXPECT_TRUE(pad.isVisible());
  QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(pad.isVisible()) << "closes only after the short wait";
  QTest::qWait(250);
  EXPECT_FALSE(pad.isVisible());
  EXPECT_EQ(pad.result(), kStartClosed);
}

TEST_F(MainWindowSideUiTest, PlacePreviewIsDrawnOverThePaper) {
  Open();
  TForm1& form = window->Form();
  // The held frame is centred on the place point: 60 wide around x 200 puts its left edge at 170,
  // and 40 high around y 200 puts its top edge at 180.
  form.ToolMode = kToolDropHeld;
  form.HeldWidth = 60;
  form.HeldHeight = 40;
  form.PlaceX = 200;
  form.PlaceY = 200;
  form.DrawPlacePreview();
  QImage shown = window->Paper()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(200, 180), QColor(255, 0, 0)) << "top edge of the held frame";
  EXPECT_EQ(shown.pixelColor(170, 200), QColor(255, 0, 0)) << "left edge";
  EXPECT_EQ(shown.pixelColor(200, 200), QColor(255, 255, 255)) << "unfilled";
  // The preview lies on the widget alone; PaperBmp keeps its white, which is why a plain render is
  // enough to remove it.
  EXPECT_EQ(form.PaperBmp->Canvas->Pixels(200, 180), RGB(255, 255, 255)) << "not in the paper picture";
  form.RenderPage();
  shown = window->Paper()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(200, 180), QColor(255, 255, 255)) << "gone with the next render";
}

TEST_F(MainWindowSideUiTest, PaperCursorPerToolMode) {
  Open();
  TForm1& form = window->Form();
  for (int mode : {1000, 1001, 1313, 1515, 1616}) {
    SCOPED_TRACE(mode);
    form.ToolMode = mode;
    form.ApplyToolCursor();
    EXPECT_EQ(window->Paper()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(window->Paper()->cursor().pixmap().isNull());
  }
  form.ToolMode = kToolSelect;
  // In select mode DrawArmed decides between the cross and the arrow; the modes in the loop above
  // bring a picture cursor instead.
  form.DrawArmed = true;
  form.ApplyToolCursor();
  EXPECT_EQ(window->Paper()->cursor().shape(), Qt::CrossCursor);
  form.DrawArmed = false;
  form.ApplyToolCursor();
  EXPECT_EQ(window->Paper()->cursor().shape(), Qt::ArrowCursor);
  // Each tool cursor is its own picture.
  EXPECT_NE(MainWindow::ToolCursor(109).pixmap().toImage(), MainWindow::ToolCursor(116).pixmap().toImage());
}

TEST_F(MainWindowSideUiTest, MessageBoxesTakeTheSchemeColour) {
  settings.MainColor = "1";
  Open();
  EXPECT_EQ(window->Form().UiColour, RGB(189, 215, 248));
  // A message box made now is coloured with it.
  for (QObject* form : ApplicationForms())
    if (HasClassName(form, "tdlg_msgbox")) delete form;
  // With the old boxes deleted, MsgBoxInstance has to make a new one, and that one takes the
  // colour at its creation.
  Tdlg_msgbox* box = MsgBoxInstance();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PnB->palette().color(QPalette::Window), QColor(189, 215, 248));
  // Deleted so that a later test does not meet a box in this test's colour.
  delete box;
}

TEST_F(MainWindowSideUiTest, TheSchemeColoursEveryWindowAndIsPutBackAfterwards) {
  // Taken before Open because the scheme goes into the application's palette, which all tests in
  // the process share.
  const QColor before = QApplication::palette().color(QPalette::Window);
  Open();
  window->Form().Bk_ColorClick(3);
  const QColor scheme = platform::ColorToQColor(window->Form().UiColour);
  // Has no parent, so its colour can come only from the application's palette and not from the
  // main window.
  QDialog later;
  EXPECT_EQ(later.palette().color(QPalette::Window), scheme) << "a window made later";
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    EXPECT_EQ(bar->palette().color(QPalette::Window), scheme) << bar->objectName().toStdString();
  window.reset();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), before);
}

TEST_F(MainWindowSideUiTest, DroppedDocumentOpensOnTheCanvas) {
  Open();
  TForm1& form = window->Form();
  // A saved two-page document.
  form.AddPageAndShow();
  const AnsiString path = form.ExeDir + "\\dropped.hl";
  form.Doc.DocFileName = path;
  ASSERT_TRUE(form.Doc.SaveCommand());
  // With the flag down, there are no unsaved changes to ask about when the document is replaced,
  // here by NewDocument and later by the drop.
  form.Doc.DocModified = false;
  form.NewDocument();
  form.Doc.DocModified = false;
  // Back at one page, so the two pages found after the drop must come from the file.
  ASSERT_EQ(form.Doc.PageCount, 1);

  // The events only point to this data and do not own it, so it has to outlive both of them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(path))});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.DocFileName, path);
}

// The page dialog of "页面设置(&T)": an odd size gives the next even paper,
// a frame rate of 0 gives 12; Cancel changes nothing.
TEST_F(MainWindowSideUiTest, PageSetupDialogSetsThePaper) {
  Open();
  TForm1& form = window->Form();
  const auto answer = [](bool ok, int w, int h, int fps) {
    // Captures by value because the timer fires after answer has returned, inside the event loop
    // of the dialog that PageSetup opens.
    QTimer::singleShot(0, [=] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->objectName(), QStringLiteral("Tdlg_page"));
      dialog->findChild<QLineEdit*>(QStringLiteral("EdWidth"))->setText(QString::number(w));
      dialog->findChild<QLineEdit*>(QStringLiteral("EdHeight"))->setText(QString::number(h));
      dialog->findChild<QLineEdit*>(QStringLiteral("EdFps"))->setText(QString::number(fps));
      dialog->findChild<QToolButton*>(ok ? QStringLiteral("SpeedButton1") : QStringLiteral("SpeedButton2"))->click();
    });
  };
  answer(false, 300, 300, 5);
  EXPECT_FALSE(form.PageSetup(false, true));
  EXPECT_EQ(form.Doc.PaperWidth, 800);
  answer(true, 641, 361, 0);
  EXPECT_TRUE(form.PageSetup(false, true));
  // The document keeps the 641 as typed, while the form's paper takes 640 x 360 from 641 x 361,
  // and the widget follows the form.
  EXPECT_EQ(form.Doc.PaperWidth, 641);
  EXPECT_EQ(form.PaperWidth, 640);
  EXPECT_EQ(form.PaperHeight, 360);
  EXPECT_EQ(form.Doc.FrameRate, 12);
  EXPECT_EQ(window->Paper()->size(), QSize(640, 360));
}

TEST_F(MainWindowSideUiTest, KeepChosenLayersDialogKeepsTheCheckedLayers) {
  Open();
  TForm1& form = window->Form();
  form.AddLayerAndShow();
  form.AddLayerAndShow();
  ASSERT_EQ(form.CurrentPage()->LayerCount, 3);
  // Queued before NL1Click, which blocks until the dialog is closed. Rows 0 and 2 of the three are
  // checked, so the middle layer goes and two remain.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("保留自选图层"));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1"));
    list->item(0)->setCheckState(Qt::Checked);
    list->item(2)->setCheckState(Qt::Checked);
    static_cast<QDialog*>(dialog)->accept();
  });
  form.NL1Click();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 2);
}

TEST_F(MainWindowSideUiTest, ClosingAsksAboutTemporaryFilesThenSaving) {
  // Showing the window brings up the start pad, which would otherwise wait for a person.
  testing_support::StartPadCloser pads;  // the start choice: closed
  struct TempFiles : TMediaServices {
    // A fixed size large enough to raise the question; the 11.0 appears in its text as 11G.
    double TempFilesSizeGB(const AnsiString&, const AnsiString&) override { return 11.0; }
  } temp_files;
  fakes::ScopedMedia use_media(temp_files);
  Open();
  window->show();
  TForm1& form = window->Form();
  form.Doc.DocModified = true;
  // Answers are used in the order of the questions: No to clearing the temporary files, then
  // Cancel to saving, which stops the close.
  ui.answers = {platform::kIdNo, platform::kIdCancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window open";
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "临时文件占用空间太多(11G),清除吗？"_gbk);
  EXPECT_EQ(ui.messages[1].text, "保存文件吗?"_gbk);

  // The refused close left the document modified, so the second one asks both questions again;
  // clearing makes the count cover that attempt alone.
  ui.messages.clear();
  ui.answers = {platform::kIdNo, platform::kIdNo};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(ui.messages.size(), 2u);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// The recommended voice notice is a link: a press on it hands its voice to
// the tutorials once and takes the notice away; a plain message is no link.
TEST_F(MainWindowSideUiTest, TheRecommendedVoiceNoticeOffersItsVoiceWhenPressed) {
  struct Tutorials : TTutorialServices {
    // Collects each voice handed over, so the final comparison also fails if one press hands it
    // over twice.
    std::vector<AnsiString> adopted;
    void AdoptRecommendedVoice(const AnsiString& voice) override { adopted.push_back(voice); }
  } tutorials;
  fakes::ScopedTutorials installed(tutorials);
  Open();
  // Must precede show, or the start pad would open over the window and get in the way of the
  // clicks.
  window->SkipStartChoice();
  window->show();
  auto* panel = window->findChild<QWidget*>(QStringLiteral("PnFloat"));
  ASSERT_NE(panel, nullptr);
  // Both kinds of notice use the same panel, so this press checks that a plain message there
  // passes nothing on.
  window->Form().ShowFloatMessage("已保存"_gbk);
  QApplication::processEvents();
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_TRUE(tutorials.adopted.empty()) << "a plain message";

  window->Form().ShowRecommendedVoice("VW Lily"_gbk);
  QApplication::processEvents();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(tutorials.adopted, std::vector<AnsiString>{"VW Lily"_gbk});
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace hlxk
