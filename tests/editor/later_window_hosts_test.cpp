// The main window's side of the narrow interfaces the later windows reach
// it through: each answers from the model's own state and changes it as
// the model's own commands do.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/editor_form_fixture.h"
#include "editor/headless_main_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::EditorFormTest;

class LaterWindowHostsTest : public EditorFormTest {};

TEST_F(LaterWindowHostsTest, FoldersAndTheDocumentAreTheModels) {
  // The form itself is bound to each interface, so these calls take the same route as a window
  // that knows only the interface.
  const TWorkFolders& folders = form;
  EXPECT_EQ(folders.ProgramFolder(), form.ExeDir);
  EXPECT_EQ(folders.TempFolder(), form.TempDir);
  EXPECT_EQ(folders.WorkFolder(), form.WorkDir);
  EXPECT_EQ(folders.PlayFolder(), form.PlayDir);
  TOpenDocument& document = form;
  // Comparing addresses shows that the interface hands out the form's own document and not a copy,
  // so changes made through it reach the model.
  EXPECT_EQ(&document.Document(), &form.Doc);
  EXPECT_TRUE(document.IsDocumentEmpty());
  // The result is the zero-based index of the new page: the document starts with one page, so the
  // second gets 1.
  const int index = document.AppendNewPage();
  EXPECT_EQ(index, 1);
  EXPECT_EQ(form.Doc.PageCount, 2);
}

TEST_F(LaterWindowHostsTest, PicturesHaveThePapersSizeAndItsBackground) {
  form.SetPaperSize(120, 80);
  TPagePictures& pictures = form;
  EXPECT_EQ(pictures.PaperPixelWidth(), 120);
  EXPECT_EQ(pictures.PaperPixelHeight(), 80);
  form.CurrentPage()->BackColor = platform::RGB(0, 0, 255);
  const platform::TBitmap* background = pictures.PageBackground(0);
  ASSERT_NE(background, nullptr);
  // The bitmap returned is the form's own BackBmp; the caller gets a plain pointer and must not
  // delete it.
  EXPECT_EQ(background, form.BackBmp.get());
  platform::TBitmap picture(120, 80);
  pictures.DrawPageTo(picture, 0, true, false, false, false);
  // The mask drops the alpha byte, and QRgb keeps blue in the lowest byte. The pixel is the centre
  // of the 120 by 80 picture, away from its edges.
  EXPECT_EQ(picture.Image().pixel(60, 40) & 0xFFFFFF, 0x0000FFu) << "blue, as QRgb";
}

TEST_F(LaterWindowHostsTest, DisplayMarksTheListedPageAndKeepsTheSuitStyle) {
  PagesUpTo(3);
  TMainDisplay& display = form;
  display.MarkListedPage(2);
  EXPECT_EQ(form.Doc.CurPage, 2);
  EXPECT_EQ(form.CurPageRow, 2) << "an ungrouped list shows page i in row i";
  display.SetSuitStyle(3, 1100, 1150);
  EXPECT_EQ(form.SuitSpeed, 3);
  EXPECT_EQ(form.SuitStyleLow, 1100);
  EXPECT_EQ(form.SuitStyleHigh, 1150);
  EXPECT_EQ(&display.View(), &view);
  EXPECT_EQ(display.PaperBitmap(), form.PaperBmp.get());
  // Taken just before the call, so paints caused by the steps above do not count.
  const int paints = view.paperPaints;
  display.PaintPaper();
  EXPECT_EQ(view.paperPaints, paints + 1);
  display.ShowFloatMessage("好"_gbk);
  EXPECT_EQ(view.floatMessages.back(), "好"_gbk);
}

TEST_F(LaterWindowHostsTest, DrawingTakesThePickedColourAndPlacesPictures) {
  TPaperDrawing& drawing = form;
  drawing.PickColour(platform::RGB(10, 20, 30), false);
  EXPECT_EQ(drawing.PenColour(), platform::RGB(10, 20, 30));
  EXPECT_EQ(form.CurColour, platform::RGB(10, 20, 30));
  QImage picture(16, 12, QImage::Format_ARGB32);
  // A QImage made from a size and format starts with undefined pixels, so it is filled before use.
  picture.fill(Qt::red);
  ASSERT_TRUE(drawing.InsertPicture(picture, true));
  EXPECT_EQ(Layer().GroupCount, 1) << "the picture is a group on the current layer";
}

TEST_F(LaterWindowHostsTest, WebUserIsTheSettingsUser) {
  const TWebUser& user = form;
  EXPECT_EQ(user.WebUserId(), "");
  // The settings change after the reference was taken, and the new value is seen: the user is
  // looked up at each call, not stored when the window opens.
  settings.UserId = "u42";
  EXPECT_EQ(user.WebUserId(), "u42");
  settings.UserName = "Li";
  EXPECT_EQ(user.WebUserName(), "Li");
}

TEST(HeadlessMainWindowTest, OpensOnThePaperGivenWithOnePage) {
  // Declared before the window, so the data folder is ready when the window is built and is still
  // there when the window is destroyed.
  testing_support::ScopedDataFolder folder;
  ASSERT_TRUE(folder.Valid());
  THeadlessMainWindow main(200, 100);
  EXPECT_EQ(main.Pictures().PaperPixelWidth(), 200);
  EXPECT_EQ(main.Pictures().PaperPixelHeight(), 100);
  EXPECT_EQ(main.Document().Document().PageCount, 1);
  EXPECT_FALSE(main.Folders().ProgramFolder().empty());
  main.Display().RenderPage();
  // ASSERT and not EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(main.Display().PaperBitmap(), nullptr);
  EXPECT_EQ(main.Display().PaperBitmap()->Width(), 200);
}

}  // namespace
}  // namespace hlxk
