// The face editor's window as the main window opens it: 描字 from the text
// panel puts the merged outline on the page, a face double-clicked on the
// paper comes back as the edited face; the window's canvas, template menu,
// part box and held lightness buttons.
#include "chartools/ui/face_editor_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "chartools/ui/character_tools.h"
#include "chartools/ui/picture_trim_dialog.h"
#include "foundation/model_temp_folder.h"
#include "shapes/shape_kinds.h"
#include "editor/editor_form_fixture.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModalAnswers;

// Drives the face editor in two ways: the fixture's tests open it modally through the tools or the
// form, and the plain tests build Tdlg_face themselves and call BeginEdit before touching it. A
// modal call returns only when its window closes, so a test first hands ModalAnswers a callback
// that works inside the open window. In the fixture's tests that callback ends with SpeedButton45,
// which keeps the edit, or SpeedButton46, which drops it. Results are then read from the group
// text passed in or from the page's layer.
class FaceEditorWindowTest : public testing_support::EditorFormTest {
 protected:
  // The one form fills all seven host slots, so the tools and the form's own clicks work on the
  // same editor.
  TCharacterTools tools{{form, form, form, form, form, form, form}, nullptr};
  fakes::ScopedCharacterTools useTools{tools};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

// Gives null and records a failure when the modal is some other window. EXPECT_NE does not stop
// the callback, so callers have to test the pointer before using it.
Tdlg_face* FaceWindow(QWidget* modal) {
  auto* dialog = qobject_cast<Tdlg_face*>(modal);
  EXPECT_NE(dialog, nullptr);
  return dialog;
}

TEST_F(FaceEditorWindowTest, TracingFromTheTextPanelPutsTheMergedOutlineOnThePage) {
  // The count before tracing is also the index of the group that tracing appends, which is why
  // Group(before) finds it below.
  const int before = Layer().GroupCount;
  ModalAnswers answers({[](QWidget* modal) {
    Tdlg_face* dialog = FaceWindow(modal);
    if (dialog == nullptr) return;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("描字"));
    // The tracing square was fitted to the shown canvas.
    const TRectD b = dialog->Model().FigureBounds();
    // Only a lower bound: the figure must fill more than half of the canvas width, whatever its
    // exact size.
    EXPECT_GT(b.right - b.left, dialog->Model().CanvasWidth() / 2);
    dialog->findChild<QToolButton*>("SpeedButton45")->click();
  }});
  form.SpeedButton113Click("人"_gbk, "宋体"_gbk);
  // Shows that the window really opened; the expectations inside the callback count for nothing if
  // it never runs.
  EXPECT_EQ(answers.answered, 1);
  ASSERT_EQ(Layer().GroupCount, before + 1);
  TG& g = *Layer().Group(before);
  // This is what merged means here: the outline arrives as one live unit of four points, not as
  // several units.
  ASSERT_EQ(g.LiveUnitCount(), 1);
  EXPECT_EQ(g.Unit(g.FirstLiveUnit())->BrushColor, 3352989);
  EXPECT_EQ(g.Unit(g.FirstLiveUnit())->Po.size(), 4u);
}

TEST_F(FaceEditorWindowTest, ACancelledEditorChangesNothing) {
  AnsiString text = "G\r\nU=1\r\nShape=0\r\nPo=0,0;50,0;50,50;\r\nUName=Face\r\nUEnd\r\nGEnd\r\n";
  // FaceEditor takes the text by reference and puts the edited face into it on OK, so a copy is
  // needed to show that cancelling left it alone.
  const AnsiString original = text;
  ModalAnswers answers({[](QWidget* modal) {
    if (Tdlg_face* dialog = FaceWindow(modal)) dialog->findChild<QToolButton*>("SpeedButton46")->click();
  }});
  EXPECT_FALSE(tools.FaceEditor("Face", text, 0));
  EXPECT_EQ(text, original);
}

TEST_F(FaceEditorWindowTest, ATemplateChosenInTheMenuComesBackAsTheFace) {
  AnsiString text = "G\r\nU=1\r\nShape=0\r\nPo=0,0;50,0;50,50;\r\nUName=Face\r\nUEnd\r\nGEnd\r\n";
  ModalAnswers answers({[](QWidget* modal) {
    Tdlg_face* dialog = FaceWindow(modal);
    if (dialog == nullptr) return;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("脸"));
    EXPECT_EQ(dialog->CB_Items->count(), 17);
    int templates = 0;
    QAction* girl = nullptr;
    for (QAction* a : dialog->PortraitMenu->actions()) {
      // Separators are actions of the menu too, so they are skipped to count the templates alone.
      if (a->isSeparator()) continue;
      ++templates;
      // The text of an action keeps its shortcut mark, so "(&E)" is part of what has to match.
      if (a->text() == QString::fromUtf8("小妹妹(&E)")) girl = a;
    }
    EXPECT_EQ(templates, 15);
    ASSERT_NE(girl, nullptr);
    girl->trigger();
    dialog->findChild<QToolButton*>("SpeedButton45")->click();
  }});
  ASSERT_TRUE(tools.FaceEditor("Face", text, 0));
  TG g;
  g.LoadText(text, 0, 0, false, true);
  // The text handed in held a single unit, so more than five live ones can only have come from the
  // template.
  EXPECT_GT(g.LiveUnitCount(), 5);
  EXPECT_EQ(g.GName, "Face");
  EXPECT_GE(g.FindUnitByUName("Eye_L"), 0);
  EXPECT_TRUE(g.HasLocatePoints());
}

TEST(FaceEditorWindow, APressOnThePaperPicksAShapeAndNamesItsPart) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Tdlg_face dialog(nullptr);
  dialog.BeginEdit({}, "Face",
                   "G\r\nU=1\r\nShape=0\r\nLeft=100\r\nTop=100\r\nPo=0,0;200,0;200,200;0,200;\r\n"
                   "UName=Eye_L\r\nUEnd\r\nGEnd\r\n");
  // The click below is at x = 200, so the canvas must be wider than that for it to land on the
  // paper.
  EXPECT_GT(dialog.Model().CanvasWidth(), 200) << "the canvas is laid out before the window shows";
  // Left and Top are 100 and the points run from 0 to 200, so the square reaches from 100 to 300
  // both ways and (200, 200) is its middle.
  QTest::mouseClick(dialog.Paper(), Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(dialog.Model().EditedIndex(), 0);
  // The box shows display names while the unit stores its UName: Eye_L appears as 左眼. The link
  // works both ways, so setting the box to 鼻子 renames the picked unit to Nose.
  EXPECT_EQ(dialog.CB_Items->currentText(), QString::fromUtf8("左眼"));
  dialog.CB_Items->setCurrentText(QString::fromUtf8("鼻子"));
  EXPECT_EQ(dialog.Model().MainGroup.Unit(0)->UName, "Nose");
}

TEST(FaceEditorWindow, AFacePictureIsTrimmedThenReplacesTheOtherShapesOnYes) {
  testing_support::ModelTempFolder tmp;
  QImage photo(60, 40, QImage::Format_RGB32);
  photo.fill(QColor(200, 150, 120));
  ASSERT_TRUE(photo.save(tmp.Fs("photo.png")));
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  // The file name and the Yes are queued beforehand because ReadFacePicture asks for both while it
  // runs, before the test gets control back.
  ui.fileNames.push_back(tmp.Model("photo.png"));
  ui.answers.push_back(platform::kIdYes);  // 删除其他元素吗?
  Tdlg_face dialog(nullptr);
  dialog.BeginEdit({}, "Face",
                   "G\r\nU=1\r\nShape=0\r\nPo=0,0;200,0;200,200;0,200;\r\nUName=Face\r\nUEnd\r\n"
                   "U=1\r\nShape=0\r\nPo=0,0;20,0;20,20;\r\nUName=Nose\r\nUEnd\r\nGEnd\r\n");
  ModalAnswers answers({[](QWidget* modal) {
    auto* trim = qobject_cast<Tdlg_bmp_cut*>(modal);
    ASSERT_NE(trim, nullptr);
    trim->accept();
  }});
  dialog.ReadFacePicture();
  EXPECT_EQ(answers.answered, 1);
  TU* face = dialog.Model().MainGroup.Unit(0);
  EXPECT_EQ(face->Shape, TShapeKind::kFacePicture);
  EXPECT_FALSE(face->face_png.empty());
  // Face and Nose went in; after Yes only the unit that took the picture is still live.
  EXPECT_EQ(dialog.Model().MainGroup.LiveUnitCount(), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "删除其他元素吗?"_gbk);
}

TEST(FaceEditorWindow, APictureFromThePhoneIsTrimmedIntoTheFace) {
  testing_support::ModelTempFolder tmp;
  QImage photo(60, 40, QImage::Format_RGB32);
  photo.fill(QColor(200, 150, 120));
  ASSERT_TRUE(photo.save(tmp.Fs("sent.png")));
  // A phone that counts how often it is asked. Its file name is empty until the test sets it, and
  // the first value returned is 2 both times, so the name alone separates the call that brings
  // nothing from the one that brings a picture.
  struct Phone : TMediaServices {
    AnsiString file;
    int asked = 0;
    TPhoneReceipt ReceiveFromPhone(const AnsiString&, const AnsiString&, bool) override {
      ++asked;
      return {2, file};
    }
  } phone;
  fakes::ScopedMedia usePhone(phone);
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Tdlg_face dialog(nullptr);
  dialog.BeginEdit({}, "Face", "G\r\nU=1\r\nShape=0\r\nPo=0,0;200,0;200,200;0,200;\r\nUName=Face\r\nUEnd\r\nGEnd\r\n");
  // Nothing came from the phone: the face stays as it was, unasked.
  dialog.ReadPhoneFacePicture();
  EXPECT_EQ(phone.asked, 1);
  EXPECT_EQ(dialog.Model().MainGroup.Unit(0)->Shape, 0);
  phone.file = tmp.Model("sent.png");
  // Set up only now, after the first read, which is expected to finish without a trimming window.
  ModalAnswers answers({[](QWidget* modal) {
    auto* trim = qobject_cast<Tdlg_bmp_cut*>(modal);
    ASSERT_NE(trim, nullptr);
    trim->accept();
  }});
  dialog.ReadPhoneFacePicture();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(dialog.Model().MainGroup.Unit(0)->Shape, TShapeKind::kFacePicture);
  // The face is the only unit here, so no question about deleting other shapes is put, unlike in
  // the test with a nose.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FaceEditorWindowTest, ADetailIsEditedFittedAndComesBackAtItsOwnSize) {
  TG& g = AddRect(100, 100, 140, 130, platform::RGB(255, 0, 0));
  // The group and its unit are both marked selected, so that EditLensDetail has a detail to open.
  g.G_select = 2;
  g.Unit(0)->select = 1;
  double fitted_width = 0;
  // Captures by reference because the fitted width has to outlive the window; it is measured
  // inside and checked after the call.
  ModalAnswers answers({[&](QWidget* modal) {
    Tdlg_face* dialog = FaceWindow(modal);
    if (dialog == nullptr) return;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("局部细节编辑"));
    const TRectD b = dialog->Model().FigureBounds();
    fitted_width = b.right - b.left;
    dialog->findChild<QToolButton*>("SpeedButton45")->click();
  }});
  form.EditLensDetail();
  EXPECT_EQ(answers.answered, 1);
  // Drawn large in the editor, put back as large as it was, where it was.
  EXPECT_GT(fitted_width, 200);
  // Starts inside out, so that the first live unit sets all four sides. The loops take in every
  // group on the layer, so the sizes below hold only while this drawing is alone there.
  TRectD box{1e9, 1e9, -1e9, -1e9};
  for (int i = 0; i < Layer().GroupCount; ++i) {
    TG& group = *Layer().Group(i);
    for (int k = 0; k < group.UnitCount; ++k) {
      TU* u = group.Unit(k);
      // Deleted units keep their place in the list up to UnitCount and would stretch the box.
      if (u->deleted) continue;
      box = {std::min(box.left, u->Left), std::min(box.top, u->Top), std::max(box.right, u->Left + u->Width),
             std::max(box.bottom, u->Top + u->Height)};
    }
  }
  // AddRect ran from (100, 100) to (140, 130): 40 wide, 30 high, with its centre at x = (100 +
  // 140) / 2 = 120. The tolerance of 2 leaves room for rounding on the way to the large size and
  // back.
  EXPECT_NEAR(box.right - box.left, 40, 2);
  EXPECT_NEAR(box.bottom - box.top, 30, 2);
  EXPECT_NEAR((box.left + box.right) / 2, 120, 2);
}

TEST(FaceEditorWindow, AShortPressOnTheLightenButtonIsOneStep) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Tdlg_face dialog(nullptr);
  dialog.BeginEdit({}, "Face",
                   "G\r\nU=1\r\nShape=0\r\nLeft=100\r\nTop=100\r\nPo=0,0;200,0;200,200;0,200;\r\n"
                   "BrushColor=4210752\r\nUEnd\r\nGEnd\r\n");
  TU* u = dialog.Model().MainGroup.Unit(0);
  // The edited unit and its selection are set by hand, in place of a click on the paper, so that
  // the lightness button has a shape to work on.
  dialog.Model().MainGroup.EditedUnit = 0;
  u->select = 1;
  auto* lighter = dialog.findChild<QToolButton*>("SpeedButton18");
  ASSERT_NE(lighter, nullptr);
  QTest::mousePress(lighter, Qt::LeftButton);
  QTest::mouseRelease(lighter, Qt::LeftButton);
  // Kept for the right button's turn below, where the fill must still have this value.
  const int once = u->BrushColor;
  EXPECT_NE(once, 4210752);
  // The release has to stop the timer; left running, it would go on stepping the colour with the
  // button up.
  EXPECT_FALSE(dialog.Timer_ColorB->isActive());
  // The right button steps the border, not the fill.
  const int pen = u->PenColor;
  QTest::mousePress(lighter, Qt::RightButton);
  QTest::mouseRelease(lighter, Qt::RightButton);
  EXPECT_EQ(u->BrushColor, once);
  EXPECT_NE(u->PenColor, pen);
}

}  // namespace
}  // namespace hlxk
