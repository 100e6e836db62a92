// The reference picture window with the main window: the right button on
// the paste button puts the clipboard's bitmap into it and shows its
// reopen button, the window's own buttons, and the panels over the paper
// area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/ui/element_panel_host.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "editor/ui/element_panel_strip.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/step_target_host_form.h"
#include "foundation/program_switches.h"
#include "tutorials/step_targets.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/reference_picture_window.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {
namespace {

// Exercises the reference picture window as the main window uses it, from pasting and zooming to
// the demonstrations of a tutorial step. The fixture shows a main window of fixed size and
// installs the tutorial services on its form; the tests then take the window from those services.
// The window works in two states: an ordinary picture with its own Scale(), and page mode, where a
// document page is drawn at PageScale(). Zooming or putting the image on the canvas hands the page
// image over to the ordinary picture. Demonstration coordinates are given in document pixels and
// land scaled on the window's page.
class ReferencePictureWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    TForm1& form = window->Form();  // implements the later windows' interfaces
    services = InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
  }
  void TearDown() override {
    // The services were built on the main window's form, so they go before the base fixture takes
    // its own things down.
    services.reset();
    // The clipboard is shared by the whole application; a bitmap left in it would reach the next
    // test.
    QGuiApplication::clipboard()->clear();
    MainWindowFixture::TearDown();
  }
  QToolButton* Button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }
  void RightPress(QWidget* w) { QTest::mousePress(w, Qt::RightButton); }

  std::unique_ptr<TTutorialWindowServices> services;
};

TEST_F(ReferencePictureWindowTest, RightButtonPastesTheClipboardBitmapIntoTheWindow) {
  QImage bitmap(1040, 200, QImage::Format_RGB32);
  bitmap.fill(Qt::blue);
  QGuiApplication::clipboard()->setImage(bitmap);
  QToolButton* paste = Button("BN_Paste");
  ASSERT_NE(paste, nullptr);
  RightPress(paste);
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  ASSERT_TRUE(look->isVisible());
  EXPECT_EQ(look->Picture().Width(), 1040);
  // Scale counts picture pixels per window pixel, so a larger value shows a smaller picture: 1040
  // pixels in a window 520 wide give 2.
  EXPECT_DOUBLE_EQ(look->Scale(), 1040.0 / look->width()) << "fitted to the window";
  EXPECT_EQ(look->PaintBox1->width(), look->width());

  // The reopen button at the top right of the paper area.
  auto* jpg = window->findChild<QWidget*>(QStringLiteral("PnJpg"));
  ASSERT_NE(jpg, nullptr);
  EXPECT_TRUE(jpg->isVisible());
  const QWidget* area = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))->viewport();
  // QRect::right() is x + width - 1, hence the + 1 to get the true edge. The panel keeps one pixel
  // free at the right and at the top.
  EXPECT_EQ(jpg->geometry().right() + 1, area->width() - 1);
  EXPECT_EQ(jpg->y(), 1);

  look->hide();
  QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SBJPG")), Qt::LeftButton);
  EXPECT_TRUE(look->isVisible()) << "SBJPG reopens it";
}

TEST_F(ReferencePictureWindowTest, WithoutABitmapTheWindowStillShows) {
  // Text replaces any bitmap, so the press finds no picture; window and reopen button must appear
  // all the same.
  QGuiApplication::clipboard()->setText(QStringLiteral("text only"));
  RightPress(Button("BN_Paste"));
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  EXPECT_TRUE(look->isVisible());
  EXPECT_TRUE(look->Picture().Empty());
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("PnJpg"))->isVisible());
}

TEST_F(ReferencePictureWindowTest, TheWindowZoomsPicksColoursAndPutsThePictureOnTheCanvas) {
  QImage picture(100, 80, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  ASSERT_TRUE(services->ShowReferencePicture(picture, false));
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  EXPECT_DOUBLE_EQ(look->Scale(), 1) << "a small picture keeps its size";
  QTest::mouseClick(look->Bn_Zoom_out, Qt::LeftButton);
  // Zooming out raises the scale. The width shown is 100 / 1.15 = 86.96, cut down to 86.
  EXPECT_NEAR(look->Scale(), 1.15, 1e-9);
  EXPECT_EQ(look->PaintBox1->width(), 86);
  QTest::mouseClick(look->SpeedButton2, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(look->Scale(), 1);

  QTest::mouseClick(look->SB_Max, Qt::LeftButton);
  EXPECT_EQ(look->size(), QSize(728, 667));
  EXPECT_DOUBLE_EQ(look->Scale(), 1) << "not refitted";

  // With this button down a left press picks the colour under the pointer. At scale 1 the point
  // (5, 5) lies well inside the 100 by 80 picture, and the colour goes both to the panel's text
  // and to the form's current colour.
  look->SB_Suck->setChecked(true);
  QTest::mousePress(look->PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(look->PnColor->text(), QStringLiteral("10,200,30"));
  EXPECT_TRUE(look->PnColor->isVisible());
  EXPECT_EQ(window->Form().CurColour, platform::RGB(10, 200, 30));

  // Counted beforehand, as the check is for exactly one group more, whatever the page already
  // holds.
  const int groups = window->Form().CurrentPage()->Current()->GroupCount;
  QTest::mouseClick(look->SpeedButton1, Qt::LeftButton);
  EXPECT_EQ(window->Form().CurrentPage()->Current()->GroupCount, groups + 1) << "放到画布上";
}

// A document whose first page holds one red square at (100, 100) on a green
// ground, written where the test's folder is.
AnsiString WriteDemoDocument(const QTemporaryDir& dir) {
  // The shape takes left, top, width and height, so the square covers 100 to 300 in document
  // pixels, which is 65 to 195 at the scale of 0.65 used below.
  TP page(true);
  page.Layer(0)->AddShape(100, 100, 200, 200, 2, platform::RGB(255, 0, 0), {}, {}, 0, 0, false, false);
  const AnsiString text = "Main_BackColor=" + IntToText(platform::RGB(0, 255, 0)) + "\r\n" +
                          page.GetText(false) + "P\r\nPEnd\r\nEnd\r\n";
  const AnsiString path = platform::FsToModelPath((dir.path() + QStringLiteral("/demo.hlx")).toStdString());
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand in
  // a function that returns one.
  EXPECT_TRUE(platform::WriteWholeFile(path, text).ok);
  return path;
}

TEST_F(ReferencePictureWindowTest, ADocumentPageIsShownScaledFromThePaperAndAZoomKeepsItsImage) {
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  look->show();
  EXPECT_FALSE(look->ClearDemoPage()) << "no page yet";
  EXPECT_EQ(look->PageToScreen(0, 0), "no");
  QTemporaryDir dir;
  EXPECT_FALSE(look->LoadDocumentPage(platform::FsToModelPath((dir.path() + QStringLiteral("/none.hlx")).toStdString())));
  EXPECT_FALSE(look->PageMode()) << "a missing file loads nothing";

  // The three sizes are fixed first because the numbers that follow rest on them; if a default
  // changes, the test stops here and not at some pixel.
  ASSERT_EQ(window->Form().PaperPixelWidth(), 800);
  ASSERT_EQ(window->Form().PaperPixelHeight(), 600);
  ASSERT_EQ(look->size(), QSize(520, 436));
  ASSERT_TRUE(look->LoadDocumentPage(WriteDemoDocument(dir)));
  EXPECT_TRUE(look->PageMode());
  // 520 / 800 = 0.65 and 436 / 600 = 0.727; taking the smaller keeps the whole page visible. The
  // image is then 520 by 390, and the spare height of 46 is split into 23 above and 23 below.
  EXPECT_DOUBLE_EQ(look->PageScale(), 0.65) << "the smaller of 520/800 and 436/600";
  ASSERT_NE(look->PagePicture(), nullptr);
  EXPECT_EQ(look->PagePicture()->Width(), 520);
  EXPECT_EQ(look->PagePicture()->Height(), 390);
  EXPECT_EQ(look->PaintBox1->geometry(), QRect(0, 23, 520, 390)) << "centred";
  const QImage& shown = look->PagePicture()->Image();
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(0, 255, 0)) << "the document's back colour";
  EXPECT_EQ(shown.pixelColor(130, 130), QColor(255, 0, 0)) << "the square at 0.65: 65..195";
  EXPECT_EQ(shown.pixelColor(205, 205), QColor(0, 255, 0));
  const QPoint origin = look->mapToGlobal(QPoint(0, 0));
  // Document point to screen point: 100 * 0.65 = 65 across, 200 * 0.65 = 130 down, plus the 23 by
  // which the paint box is set lower in the window.
  EXPECT_EQ(look->PageToScreen(100, 200), IntToText(origin.x() + 65) + "," + IntToText(origin.y() + 23 + 130));

  // A zoom turns the page image into an ordinary picture.
  QTest::mouseClick(look->Bn_Zoom_in, Qt::LeftButton);
  EXPECT_FALSE(look->PageMode());
  EXPECT_EQ(look->Picture().Width(), 520);
  EXPECT_EQ(look->Picture().Image().pixelColor(130, 130), QColor(255, 0, 0));
  // Below 1 means enlarged: the 520 pixels now take about 547 on the window.
  EXPECT_NEAR(look->Scale(), 0.95, 1e-9);

  // Clearing: page mode again on an empty white page.
  ASSERT_TRUE(look->ClearDemoPage());
  EXPECT_TRUE(look->PageMode());
  EXPECT_EQ(look->Page()->CountLayers(), 0);
  EXPECT_EQ(look->PagePicture()->Image().pixelColor(130, 130), QColor(255, 255, 255));
  EXPECT_EQ(look->PaintBox1->geometry(), QRect(0, 23, 520, 390));
}

TEST_F(ReferencePictureWindowTest, DemonstrationsMoveScaleAndRecolourTheSelectionInDocumentPixels) {
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  look->show();
  EXPECT_EQ(look->DemoMoveTo("400,300"), "no") << "no page yet";
  QTemporaryDir dir;
  ASSERT_TRUE(look->LoadDocumentPage(WriteDemoDocument(dir)));
  TL& layer = *look->Page()->Layer(0);
  // The group's bounds are in the window's pixels, already scaled, and serve to show that the
  // three calls below leave an unselected square alone.
  const TRectD before = layer.Group(0)->GetBounds();
  look->DemoMoveTo("400,300");
  look->DemoScaleTo("0,0,100,100");
  look->SetSelectionColour(platform::RGB(0, 0, 255));
  EXPECT_EQ(layer.Group(0)->GetBounds(), before) << "nothing selected: nothing changes";

  layer.SelectAll();
  look->DemoMoveTo("400,300");
  const TPointD c = layer.Group(0)->CenterXY();
  // The target is the new centre, scaled by 0.65: 400 becomes 260 and 300 becomes 195.
  EXPECT_NEAR(c.x, 260, 0.5);
  EXPECT_NEAR(c.y, 195, 0.5);
  // The square is 130 wide, so it now spans 195 to 325 across and 130 to 260 down. The point (200,
  // 180) lies inside it but was outside before the move, when the square ended at 195.
  EXPECT_EQ(look->PagePicture()->Image().pixelColor(200, 180), QColor(255, 0, 0)) << "redrawn where it went";

  look->SetSelectionColour(platform::RGB(0, 0, 255));
  EXPECT_EQ(look->PagePicture()->Image().pixelColor(200, 180), QColor(0, 0, 255));

  look->DemoScaleTo("100,100,300,200");  // 65,65 .. 195,130 on the window
  const TRectD b = layer.Group(0)->GetBounds();
  // The target area is 130 by 65. The square keeps its shape, so the smaller side decides, and its
  // centre goes to the middle of the area at (130, 97.5).
  EXPECT_NEAR(b.bottom - b.top, 65, 1) << "a square fitted by its height";
  EXPECT_NEAR((b.top + b.bottom) / 2, 97.5, 1);
  EXPECT_NEAR((b.left + b.right) / 2, 130, 1);
}

// Small-window teaching: a step's canvas demonstrations load the step's
// materials into the reference-picture window and happen on its page; its
// page points answer for the canvas; the main page is left alone.
TEST_F(ReferencePictureWindowTest, SmallWindowTeachingDemonstratesOnTheReferencePage) {
  TForm1& form = window->Form();
  TFormStepTargetHost host(form);
  services->InstallStepPointing(form, host);
  TTutorialPlayer& player = services->Player();
  player.smallWindowTeaching = true;
  QTemporaryDir dir;
  const AnsiString document = WriteDemoDocument(dir);
  // The work folder is a global and the step names its material without a path, so the folder is
  // pointed at the document's place and put back at the end.
  const AnsiString folder = ProgramWorkFolder;
  ProgramWorkFolder = platform::ExtractFilePath(document);
  TStringList steps;
  steps.Add("voice=a\ttxt=[load_sc=" + platform::ExtractFileName(document) + "]");
  player.SetTeachSteps(steps, 0);
  // Taken before any demonstration, to compare with the main page afterwards.
  const AnsiString mainPage = form.CurrentPage()->GetTextWithVoice();
  TStepTargets& targets = *services->StepTargets();

  // This first request makes the window load the step's material. Nothing is selected at that
  // moment, so the same move is asked again once the layer is selected.
  EXPECT_EQ(targets.ResolveStepTarget("画布-移动到:400,300"_gbk), "no");
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  ASSERT_NE(look->Page(), nullptr) << "the step's material was loaded into the window first";
  EXPECT_TRUE(player.stepMaterialLoaded);
  TL& layer = *look->Page()->Layer(0);
  layer.SelectAll();
  targets.ResolveStepTarget("画布-移动到:400,300"_gbk);
  const TPointD c = layer.Group(0)->CenterXY();
  EXPECT_NEAR(c.x, 260, 0.5);
  EXPECT_NEAR(c.y, 195, 0.5);
  // The three numbers are red, green and blue; the square must turn blue on the reference page.
  targets.ResolveStepTarget("画布-换颜色:0,0,255"_gbk);
  EXPECT_EQ(look->PagePicture()->Image().pixelColor(200, 180), QColor(0, 0, 255));
  targets.ResolveStepTarget("画布-素材缩放:100,100,300,200"_gbk);
  const TRectD b = layer.Group(0)->GetBounds();
  EXPECT_NEAR(b.bottom - b.top, 65, 1);
  EXPECT_EQ(targets.ResolveStepTarget("画布-坐标:100,200"_gbk), look->PageToScreen(100, 200));
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), mainPage) << "the main page is not touched";

  // Outside small-window teaching the canvas is the main paper's again.
  player.smallWindowTeaching = false;
  // The same request with the switch off must give another answer, which shows that the choice of
  // page is made at each request.
  EXPECT_NE(targets.ResolveStepTarget("画布-坐标:100,200"_gbk), look->PageToScreen(100, 200));
  ProgramWorkFolder = folder;
}

TEST_F(ReferencePictureWindowTest, InPageModeThePageImageGoesOntoTheCanvas) {
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  look->show();
  QTemporaryDir dir;
  ASSERT_TRUE(look->LoadDocumentPage(WriteDemoDocument(dir)));
  const int groups = window->Form().CurrentPage()->Current()->GroupCount;
  QTest::mouseClick(look->SpeedButton1, Qt::LeftButton);
  EXPECT_EQ(window->Form().CurrentPage()->Current()->GroupCount, groups + 1);
  // Putting the page on the canvas goes through the ordinary picture, which therefore ends up as
  // wide as the page image.
  EXPECT_EQ(look->Picture().Width(), look->PagePicture()->Width()) << "the picture took the page image";
}

TEST_F(ReferencePictureWindowTest, TheCurrentPageBecomesThePictureUnlessTheDocumentIsEmpty) {
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  TForm1& form = window->Form();
  ASSERT_TRUE(form.IsDocumentEmpty());
  // An empty document is refused, and the picture stays empty.
  EXPECT_FALSE(look->ShowCurrentPage());
  EXPECT_TRUE(look->Picture().Empty());

  form.CurrentPage()->Current()->AddShape(100, 100, 200, 100, 2, platform::RGB(0, 0, 255), {}, {}, 0, 0, false, false);
  ASSERT_FALSE(form.IsDocumentEmpty());
  ASSERT_TRUE(look->ShowCurrentPage());
  EXPECT_FALSE(look->PageMode());
  EXPECT_TRUE(platform::FileExists(form.ProgramFolder() + "\\__look_jpg.png"));
  // The crop leaves some margin, so the width is held between the shape's 200 and the paper's 800
  // rather than to one number.
  EXPECT_LT(look->Picture().Width(), 800) << "cropped to the square";
  EXPECT_GE(look->Picture().Width(), 200);
  const QImage& picture = look->Picture().Image();
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 0, 255));
  // The corner lies in the white margin. Transparency is looked for in the drawing image, while
  // the colour above is read from the plain one.
  EXPECT_EQ(look->Picture().DrawingImage().pixelColor(0, 0).alpha(), 0) << "white made transparent";
}

TEST_F(ReferencePictureWindowTest, TheWindowSlidesToTheRightScreenEdge) {
  Tdlg_look_jpg* look = services->ReferencePictureWindow();
  look->show();
  look->move(100, 50);
  QApplication::processEvents();
  const int screenWidth = look->screen()->geometry().width();
  // Worked out before the slide, while x() is still the start. The way is made in five equal whole
  // steps, so a remainder is lost: 183 pixels to go give steps of 36 and a stop after 180, 3 short
  // of the edge.
  const int expectedX = look->x() + 5 * ((screenWidth - look->frameGeometry().width() - look->x()) / 5);
  look->SlideToRightEdge();
  EXPECT_TRUE(look->Timer1->isActive());
  // The timer needs a running event loop, which this macro provides while it waits for up to 3
  // seconds.
  QTRY_VERIFY_WITH_TIMEOUT(!look->Timer1->isActive(), 3000);
  EXPECT_EQ(look->x(), expectedX);
  EXPECT_EQ(look->y(), 50);
}

TEST_F(ReferencePictureWindowTest, TheGradientStripFloatsAtTheBottomLeftOfThePaperArea) {
  QApplication::processEvents();
  const QWidget* area = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))->viewport();
  // Taken before the panel is shown, so the strip is measured against the paper area as it was
  // without it.
  const int height = area->height();
  window->Form().ShowLightSetPanel();
  ElementPanelStrip* strip = window->PanelHost()->Strip(TElementPanel::kLightSet);
  ASSERT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->parentWidget(), area);
  EXPECT_EQ(strip->x(), 2);
  EXPECT_GT(strip->height(), 10);
  // The strip is a child of the viewport, so its geometry counts from the viewport's corner. With
  // QRect::bottom() being one less than the true edge, this asks for a gap of 2 pixels, as at the
  // left: in an area 500 high the strip ends at 498.
  EXPECT_EQ(strip->geometry().bottom() + 1, height - 2);
}

}  // namespace
}  // namespace hlxk
