// The small shared windows: yes/no popup, number input, picture popup,
// see-through panel and webcam window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <memory>

#include "foundation/ui/camera_window.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/number_input.h"
#include "foundation/ui/picture_popup.h"
#include "foundation/ui/transparent_panel.h"
#include "foundation/ui/yes_no_popup.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Has to be called before the blocking call on the window, whose event loop serves the polls. One
// call covers one showing, so a test that shows a window again arms it again.
void WhenShown(QWidget* window, std::function<void()> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, window, action] {
    if (!window->isVisible()) return;
    timer->stop();
    // Deletion is deferred because the lambda running here belongs to the timer's connection, and
    // the action may still run a modal loop of its own.
    timer->deleteLater();
    action();
  });
  timer->start();
}

// --- Yes/no popup ---------------------------------------------------------------

TEST(YesNoPopup, LaysOutTheQuestionWithTwoButtonsOrTheNoteAlone) {
  Tdlg_yesno popup;
  popup.Prepare("删除这一页吗？"_gbk, true);
  // x + width is the first pixel after the label; geometry().right() would be one less. For a
  // label 100 wide it is 108, the buttons stand at 116 and 141, and the popup is 174 wide.
  const int labelRight = popup.Label1->x() + popup.Label1->width();
  EXPECT_EQ(popup.Label1->pos(), QPoint(8, 8));
  EXPECT_EQ(popup.SB_YES->x(), labelRight + 8);
  EXPECT_EQ(popup.SB_No->x(), popup.SB_YES->x() + 25);
  EXPECT_EQ(popup.SB_YES->size(), QSize(25, 20));
  EXPECT_EQ(popup.width(), popup.SB_No->x() + 25 + 8);
  EXPECT_EQ(popup.height(), 31);
  EXPECT_TRUE(popup.SB_YES->isVisibleTo(&popup));

  popup.Prepare("已保存"_gbk, false);
  // The same popup is prepared again, so the buttons of the question must be hidden. The width
  // then counts just the label with 8 pixels on either side. isVisibleTo is needed because the
  // popup itself is not shown.
  EXPECT_FALSE(popup.SB_YES->isVisibleTo(&popup));
  EXPECT_FALSE(popup.SB_No->isVisibleTo(&popup));
  EXPECT_EQ(popup.width(), popup.Label1->x() + popup.Label1->width() + 8);
  EXPECT_EQ(popup.Timer1->interval(), 200);
  // Preparing sets the text and the layout but must not start the closing timer, which waits for a
  // click.
  EXPECT_FALSE(popup.Timer1->isActive());
}

TEST(YesNoPopup, NearTheTopRightCornerItStaysOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCursor::setPos(screen.right() - 3, 4);
  // Some platforms do not let a program move the cursor. The position comes from the cursor, so
  // without it there is nothing to check.
  if (QCursor::pos() != QPoint(screen.right() - 3, 4)) GTEST_SKIP() << "cursor cannot be placed here";
  Tdlg_yesno popup;
  popup.Prepare("删除这一页吗？"_gbk, true);
  // Placed by the usual rule the popup would start at 4 - 31 - 20 = -47, so it is moved down to 0.
  // On the right it is pushed back until its edge meets the screen's.
  EXPECT_EQ(popup.y(), 0);
  EXPECT_EQ(popup.x() + popup.width(), screen.x() + screen.width());

  QCursor::setPos(300, 400);
  popup.Prepare("删除这一页吗？"_gbk, true);
  // With room on every side the popup starts at the cursor's x and ends 20 pixels above it: 400 -
  // 31 - 20 = 349.
  EXPECT_EQ(popup.pos(), QPoint(300, 400 - 31 - 20));
}

// One popup serves all cases in turn, so a result left over from the case before would show up.
// Esc and closing the window count as a no.
TEST(YesNoPopup, ButtonsAndKeysAnswer) {
  struct Case {
    const char* what;
    std::function<void(Tdlg_yesno&)> act;
    int result;
  } cases[] = {
      {"yes", [](Tdlg_yesno& p) { QTest::mouseClick(p.SB_YES, Qt::LeftButton); }, 1},
      {"no", [](Tdlg_yesno& p) { QTest::mouseClick(p.SB_No, Qt::LeftButton); }, 2},
      {"enter", [](Tdlg_yesno& p) { QTest::keyClick(&p, Qt::Key_Return); }, 1},
      {"esc", [](Tdlg_yesno& p) { QTest::keyClick(&p, Qt::Key_Escape); }, 2},
      {"close", [](Tdlg_yesno& p) { p.close(); }, 2},
  };
  Tdlg_yesno popup;
  for (const Case& c : cases) {
    WhenShown(&popup, [&] {
      // The popup watches the program's mouse events while it is open. This is checked from inside
      // the modal loop and again after it, since a watch left behind would go on catching clicks.
      EXPECT_TRUE(popup.Watching()) << c.what;
      c.act(popup);
    });
    EXPECT_EQ(popup.AskAtCursor("继续吗？"_gbk), c.result) << c.what;
    EXPECT_FALSE(popup.Watching()) << "the watch ends with the popup: " << c.what;
  }
}

TEST(YesNoPopup, ClicksElsewhereCloseItAndARightClickOnItDoesNot) {
  Tdlg_yesno popup;
  // Not modal and not related to the popup, so what happens to its clicks depends on the popup's
  // watch.
  QWidget elsewhere;  // another window of the program
  elsewhere.resize(100, 100);
  QPushButton* behind = new QPushButton(QStringLiteral("behind"), &elsewhere);
  behind->resize(100, 100);
  int behindClicks = 0;
  QObject::connect(behind, &QPushButton::clicked, [&] { ++behindClicks; });
  elsewhere.show();

  bool openAfterRightClick = false;
  bool timerAfterLeftClick = false;
  WhenShown(&popup, [&] {
    // A right click on the popup starts the timer but leaves it open.
    QTest::mouseClick(popup.Label1, Qt::RightButton);
    EXPECT_TRUE(popup.PressedInside());
    // The handler is called directly, which saves waiting for the 200 ms. After a right press
    // inside it has to leave the popup open.
    popup.Timer1Timer();
    openAfterRightClick = popup.isVisible();
    // A left click on another window closes it once the timer fires, and
    // does not reach that window while the popup is open.
    QTest::mouseClick(behind, Qt::LeftButton);
    // Read at once, before any event could fire the timer. The click must have started it although
    // it went to another window.
    timerAfterLeftClick = popup.Timer1->isActive();
    EXPECT_FALSE(popup.PressedInside());
    // The last press was outside, so this time the handler closes the popup, and the question ends
    // with 2.
    popup.Timer1Timer();
  });
  EXPECT_EQ(popup.AskAtCursor("继续吗？"_gbk), 2);
  EXPECT_TRUE(openAfterRightClick);
  EXPECT_TRUE(timerAfterLeftClick);
  // The popup took the click that closed it; the button behind must not react to it.
  EXPECT_EQ(behindClicks, 0);

  // A left click on the popup's text closes it too.
  WhenShown(&popup, [&] {
    // Here the press is inside but with the left button, and the handler must close the popup.
    // Being inside is therefore not enough to keep it open.
    QTest::mouseClick(popup.Label1, Qt::LeftButton);
    EXPECT_TRUE(popup.Timer1->isActive());
    popup.Timer1Timer();
  });
  EXPECT_EQ(popup.AskAtCursor("继续吗？"_gbk), 2);

  // After the popup the other window works again.
  QTest::mouseClick(behind, Qt::LeftButton);
  // The count goes from 0 to 1, which shows that the watch is gone and clicks reach other windows
  // again.
  EXPECT_EQ(behindClicks, 1);
}

TEST(YesNoPopup, WorksWhenAskedFromInsideAModalWindow) {
  QDialog modal;
  Tdlg_yesno popup;
  int answer = 0;
  // Two actions are nested: the outer one runs in the dialog's loop and opens the popup, the inner
  // one runs in the popup's loop. The dialog is accepted after the answer is in.
  WhenShown(&modal, [&] {
    WhenShown(&popup, [&] {
      // Through the window system, where a blocked window loses its clicks.
      const QPoint at = popup.SB_YES->mapTo(&popup, popup.SB_YES->rect().center());
      // The event goes to the popup's native window and not to the button, so the point is the
      // button's centre converted to the popup's coordinates.
      QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, {}, at);
      // If the click was lost, done(0) ends the popup's loop. The test then fails with an answer
      // of 0 instead of waiting forever.
      if (popup.isVisible()) popup.done(0);
    });
    answer = popup.AskAtCursor("继续吗？"_gbk);
    modal.accept();
  });
  modal.exec();
  EXPECT_EQ(answer, 1);
  // For the time of the question the popup gets a parent, so that the modal dialog does not block
  // it. It is a local object here and has to be on its own again afterwards.
  EXPECT_EQ(popup.parentWidget(), nullptr) << "given back after the question";
  EXPECT_TRUE(popup.isWindow());
}

// Unlike the tests that call the handler themselves, this one lets the timer run out in the
// popup's own loop.
TEST(YesNoPopup, TheTimerClosesThePopupForReal) {
  Tdlg_yesno popup;
  WhenShown(&popup, [&] {
    QTest::mouseClick(popup.Label1, Qt::LeftButton);  // release: timer runs
  });
  EXPECT_EQ(popup.ShowNoteAtCursor("已保存"_gbk), 2);  // closed by the 200-ms timer
  WhenShown(&popup, [&] { QTest::keyClick(&popup, Qt::Key_Enter); });
  // Enter gives 1 for a note as well, although the yes button is hidden then; the key does not
  // depend on the visible button.
  EXPECT_EQ(popup.ShowNoteAtCursor("已保存"_gbk), 1);
}

// --- Number input -----------------------------------------------------------------

TEST(NumberInput, LooksAsExpected) {
  Tdlg_input_num dlg;
  EXPECT_EQ(dlg.windowTitle(), U("请输入张数"));
  EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("5"));
  EXPECT_EQ(dlg.Edit1->geometry().topLeft(), QPoint(32, 20));
  EXPECT_EQ(dlg.Edit1->width(), 57);
  // This is the range of the spinner. The stop at 1 when stepping down is a separate rule and does
  // not follow from these limits.
  EXPECT_EQ(dlg.UpDown1->Min(), -30000);
  EXPECT_EQ(dlg.UpDown1->Max(), 30000);
  EXPECT_EQ(dlg.Button1->text(), U("确定"));
  EXPECT_EQ(dlg.Button2->text(), U("取消"));
  EXPECT_EQ(dlg.Button1->size(), QSize(75, 25));
}

// An arrow reads the text as a number, spaces ignored and anything else as 0. Down acts above 1: "
// 7 " becomes 6, while 0, -3 and abc stay as typed. Up has no such limit, so abc becomes 1 and -3
// becomes -2.
TEST(NumberInput, ArrowsStepTheEditTextAndDownStopsAtOne) {
  struct Case {
    const char* text;
    const char* down;
    const char* up;
  } cases[] = {{"5", "4", "6"}, {"2", "1", "3"}, {"1", "1", "2"},  {"0", "0", "1"},
               {"", "", "1"},   {"abc", "abc", "1"}, {" 7 ", "6", "8"}, {"-3", "-3", "-2"}};
  Tdlg_input_num dlg;
  for (const Case& c : cases) {
    dlg.Edit1->setText(QString::fromUtf8(c.text));
    QTest::mouseClick(dlg.UpDown1->DownButton, Qt::LeftButton);
    EXPECT_EQ(dlg.Edit1->text(), QString::fromUtf8(c.down)) << "down from '" << c.text << "'";
    // The text is set again because the click on the down arrow may have changed it; up has to
    // start from the same text.
    dlg.Edit1->setText(QString::fromUtf8(c.text));
    QTest::mouseClick(dlg.UpDown1->UpButton, Qt::LeftButton);
    EXPECT_EQ(dlg.Edit1->text(), QString::fromUtf8(c.up)) << "up from '" << c.text << "'";
  }
  dlg.Edit1->setText(QStringLiteral("3"));
  // The first two clicks go from 3 to 2 to 1; the other three must change nothing.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(dlg.UpDown1->DownButton, Qt::LeftButton);
  EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("1"));

  // The spinner's position and the edit's text are separate: resetting the first to 0 must not
  // write into the second.
  dlg.ResetSpinner();
  EXPECT_EQ(dlg.UpDown1->Position(), 0);
  EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("1")) << "the edit keeps its text";
}

TEST(NumberInput, AskNumberSetsPromptAndStartAndReadsTheAnswer) {
  auto* dlg = NumberInputInstance();
  // Set to something other than the start value below, so that the 8 seen in the action must come
  // from AskNumber.
  dlg->Edit1->setText(QStringLiteral("5"));
  QString title, startText;
  WhenShown(dlg, [&] {
    title = dlg->windowTitle();
    startText = dlg->Edit1->text();
    // The spaces are there on purpose: the number is read as 12, but the edit keeps the text as
    // typed, which the next question relies on.
    dlg->Edit1->setText(QStringLiteral(" 12 "));
    QTest::keyClick(dlg->Edit1, Qt::Key_Return);
  });
  EXPECT_EQ(AskNumber("请输入页数"_gbk, 8), 1);
  EXPECT_EQ(title, U("请输入页数"));
  EXPECT_EQ(startText, QStringLiteral("8"));
  EXPECT_EQ(GetInputNumber(), 12);

  // Start 0 keeps the edit; Esc answers 2; a text that is no number reads 0.
  WhenShown(dlg, [&] {
    startText = dlg->Edit1->text();
    dlg->Edit1->setText(QStringLiteral("x"));
    QTest::keyClick(dlg, Qt::Key_Escape);
  });
  EXPECT_EQ(AskNumber("请输入张数"_gbk, 0), 2);
  EXPECT_EQ(startText, QStringLiteral(" 12 "));
  // The 0 comes from reading x, not from the Esc. The answer 2 is what tells a caller that the
  // question was cancelled.
  EXPECT_EQ(GetInputNumber(), 0);

  // The same question twice with the same start, so that just the button pressed makes the
  // difference between 2 and 1.
  WhenShown(dlg, [&] { QTest::mouseClick(dlg->Button2, Qt::LeftButton); });
  EXPECT_EQ(AskNumber("p"_gbk, 3), 2);
  WhenShown(dlg, [&] { QTest::mouseClick(dlg->Button1, Qt::LeftButton); });
  EXPECT_EQ(AskNumber("p"_gbk, 3), 1);
  EXPECT_EQ(GetInputNumber(), 3);
  EXPECT_EQ(NumberInputInstance(), dlg) << "the same window each time";
}

// --- Picture popup ----------------------------------------------------------------

class PicturePopupTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works with a directory
  // that was not created.
  void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
  // The popup takes paths in the program's own string form, so Qt paths go through this conversion
  // first.
  AnsiString Model(const QString& name) const { return platform::QPathToModel(tmp_.filePath(name)); }
  AnsiString WritePicture(const QString& name, const char* format, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(200, 120, 40));
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(img.save(tmp_.filePath(name), format));
    return Model(name);
  }
  // Each test gets its own fixture and so its own directory, which is removed with its files when
  // the fixture is destroyed.
  QTemporaryDir tmp_;
};

TEST_F(PicturePopupTest, MissingOrBrokenPicturesGiveFalse) {
  Tdlg_gif popup;
  EXPECT_FALSE(popup.ShowPicture(Model("missing.jpg"), "http://example.com/", 1));
  QFile broken(tmp_.filePath("broken.gif"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // Starts with a proper GIF signature but ends before any picture data, so looking at the suffix
  // or the first bytes is not enough to reject it.
  broken.write("GIF89a but nothing else");
  broken.close();
  EXPECT_FALSE(popup.ShowPicture(Model("broken.gif"), "", 1));
  QFile notJpeg(tmp_.filePath("note.jpg"));
  ASSERT_TRUE(notJpeg.open(QIODevice::WriteOnly));
  notJpeg.write("no picture");
  notJpeg.close();
  EXPECT_FALSE(popup.ShowPicture(Model("note.jpg"), "", 1));
}

TEST_F(PicturePopupTest, AJpegSizesThePopupAndPositionNinePlacesItBottomLeft) {
  // The suffix is in capitals, so choosing the format by a case-sensitive comparison would fail
  // here.
  const AnsiString path = WritePicture("notice.JPG", "JPG", QSize(240, 160));
  Tdlg_gif popup;
  ASSERT_TRUE(popup.ShowPicture(path, "https://example.com/a", 9));
  EXPECT_EQ(popup.size(), QSize(240, 160));
  EXPECT_EQ(popup.Image1->size(), QSize(240, 160));
  EXPECT_EQ(popup.Gif, nullptr);
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  // Position 9 puts the popup at x 0 with its lower edge on that of the work area, so a task bar
  // at the bottom does not cover it.
  EXPECT_EQ(popup.pos(), QPoint(0, work.top() + work.height() - 160));
  // The close button is 20 wide and 2 from the top and right edges, which gives x = 240 - 20 - 2 =
  // 218.
  EXPECT_EQ(popup.SB->geometry(), QRect(240 - 20 - 2, 2, 20, 20));
  EXPECT_EQ(popup.SB->toolTip(), U("关闭"));
  EXPECT_EQ(popup.PicturePath(), path);
  EXPECT_EQ(popup.Link(), "https://example.com/a");
  EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
}

// Records the addresses the popup asks the browser to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public Q_SLOTS:
  // QDesktopServices calls this by its name through the meta-object, so it must be a slot in a
  // Q_OBJECT class. The class stands in a .cpp file, which is why the .moc is included at the end.
  void open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(PicturePopupTest, AClickBelowTheTopBandOpensOnlyWebLinks) {
  UrlRecorder recorder;
  // The handlers catch the requests, so no browser opens during the test. The file scheme is
  // covered too, so that opening a local file would be counted.
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");

  const AnsiString path = WritePicture("n.jpg", "JPG", QSize(200, 100));
  Tdlg_gif popup;
  ASSERT_TRUE(popup.ShowPicture(path, "http://example.com/news", 3));
  popup.show();
  QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(100, 10));  // the drag band
  EXPECT_TRUE(recorder.urls.empty());
  QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(100, 60));
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("http://example.com/news")));

  // The count must stay at the one request from before. The same point is clicked as for the
  // accepted link, so just the link decides.
  for (const char* link : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", ""}) {
    ASSERT_TRUE(popup.ShowPicture(path, link, 3));
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(recorder.urls.size(), 1u) << link;
  }
  popup.hide();
  // The handlers are registered for the whole program and point to a local object, so they have to
  // be removed before the recorder goes out of scope.
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  // The scheme is compared without regard to case. An address needs more than its scheme, and a
  // drive letter with a colon must not pass for one.
  EXPECT_TRUE(Tdlg_gif::IsOpenableLink("HTTPS://example.com/x?a=1"));
  EXPECT_FALSE(Tdlg_gif::IsOpenableLink("http://"));
  EXPECT_FALSE(Tdlg_gif::IsOpenableLink("C:\\hlxk\\run.exe"));
}

// --- See-through panel --------------------------------------------------------------

TEST(TransparentPanel, ShowsWhatIsBelowAndTakesTheClicks) {
  QWidget parent;
  parent.resize(200, 120);
  QPalette pal = parent.palette();
  pal.setColor(QPalette::Window, QColor(10, 200, 30));
  parent.setPalette(pal);
  parent.setAutoFillBackground(true);
  auto* palette = new QPushButton(QStringLiteral("palette"), &parent);
  palette->setGeometry(20, 20, 160, 80);
  int paletteClicks = 0;
  QObject::connect(palette, &QPushButton::clicked, [&] { ++paletteClicks; });
  parent.show();
  // Taken before the panel exists, as the reference for the pixel comparison below.
  const QImage without = parent.grab().toImage();

  auto* panel = new TTransparentPanel(&parent);
  panel->setGeometry(0, 0, 200, 120);
  panel->show();
  int panelClicks = 0;
  QObject::connect(panel, &TTransparentPanel::Clicked, [&] { ++panelClicks; });
  EXPECT_EQ(parent.grab().toImage(), without) << "the panel paints nothing";

  // The point lies inside the button at (20, 20) with size 160 x 80, so the click falls where the
  // panel covers it. The panel must report it and not pass it on.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 60));
  EXPECT_EQ(paletteClicks, 0);
  EXPECT_EQ(panelClicks, 1);

  // Hiding the panel is enough to make the button usable again; it need not be deleted.
  panel->hide();
  QTest::mouseClick(palette, Qt::LeftButton);
  EXPECT_EQ(paletteClicks, 1);
}

// --- Webcam window ----------------------------------------------------------------------

TEST(CameraWindow, OpensAndStaysBlackWithoutACamera) {
  // The window is created by this call, which the check for its form name relies on. The
  // expectations below hold for a machine without a camera.
  OpenCameraPreview();
  ASSERT_TRUE(IsFormCreated("tfrmcamera"));
  auto* camera = CameraWindowInstance();
  EXPECT_TRUE(camera->isVisible());
  EXPECT_EQ(camera->windowTitle(), U("摄像"));
  EXPECT_EQ(camera->size(), QSize(408, 331));
  EXPECT_TRUE(camera->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(camera->DeviceIndex(), -1);
  EXPECT_FALSE(camera->PreviewPlaying());
  const QImage video = camera->VideoWindow1->grab().toImage();
  ASSERT_FALSE(video.isNull());
  EXPECT_EQ(camera->VideoWindow1->size(), camera->size());
  // The points lie in corners and near the top, away from the middle rows where the note is drawn.
  for (const QPoint p : {QPoint(0, 0), QPoint(200, 20), QPoint(video.width() - 1, video.height() - 1)})
    EXPECT_EQ(video.pixelColor(p), QColor(Qt::black));
  // The note in light letters across the middle of the black area.
  int light = 0;
  for (int x = 0; x < video.width(); ++x)
    for (int y = video.height() / 2 - 10; y < video.height() / 2 + 10; ++y)
      if (video.pixelColor(x, y).lightness() > 128) ++light;
  // Counts light pixels in a band of 20 rows around the middle. The low limit proves that letters
  // are there without depending on the font.
  EXPECT_GT(light, 20);
  EXPECT_TRUE(camera->LabNoCamera->isVisible()) << "the window says why it stays black";
  EXPECT_EQ(camera->LabNoCamera->text(), U("没有找到摄像头。"));
  ASSERT_EQ(camera->PopupMenu1->actions().size(), 1);
  QAction* format = camera->PopupMenu1->actions()[0];
  EXPECT_EQ(format->text(), U("显示格式(&F)"));
  // Without a camera there is no format to show: greyed while the menu is
  // open, enabled again when it closes.
  Q_EMIT camera->PopupMenu1->aboutToShow();
  // The menu's signals are emitted by hand, which runs the handlers without opening a real menu
  // that would wait for input.
  EXPECT_FALSE(format->isEnabled());
  Q_EMIT camera->PopupMenu1->aboutToHide();
  EXPECT_TRUE(format->isEnabled());

  // Stopping must report success even though no preview was playing.
  EXPECT_TRUE(camera->StopPreview());
  camera->close();  // calls CloseCameraPreview, which must not fail
  EXPECT_FALSE(camera->isVisible());
  OpenCameraPreview();
  EXPECT_EQ(CameraWindowInstance(), camera) << "created once";
  EXPECT_TRUE(camera->isVisible());
  CloseCameraPreview();
  // Hidden explicitly, so that the toggle checks below start from a window that is not shown.
  camera->hide();

  // "打开/关闭摄像头" follows what the window shows.
  EXPECT_FALSE(CameraPreviewShown());
  ToggleCameraPreview();
  EXPECT_TRUE(camera->isVisible());
  EXPECT_TRUE(CameraPreviewShown());
  ToggleCameraPreview();
  EXPECT_FALSE(camera->isVisible());
  OpenCameraPreview();
  // Closed without the toggle function. A toggle that remembered its own last action would take
  // the window for open and close it again, so it has to ask what is shown.
  camera->close();  // closed by its own frame
  ToggleCameraPreview();
  EXPECT_TRUE(camera->isVisible()) << "opened again, not closed twice";
  // The window is shared and outlives the test, so it is left hidden.
  camera->hide();
}

}  // namespace
}  // namespace hlxk

#include "ui_small_dialogs_test.moc"
