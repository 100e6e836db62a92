// Layers painted over the selection (light, dark, border and colour
// layers), the texture dialog's answers, and the picture commands: tracing
// a picture into shapes and its cutting mode.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The tests place shapes or pictures in the current layer, run one of the form's commands and read
// the outcome back from the groups and units. Questions to the user go to a fake that answers from
// queued values, so those values must be in place before the command runs. The picture tests save
// a flat PNG into the fixture's folder and hand the form the same file through its ExeDir path.
class PaintLayersTest : public testing_support::EditorFormTest {
 protected:
  // A selected ellipse (kind 2) from (0, 0) to (40, 20) at (50, 50).
  TG& AddEllipse() {
    TG& g = AddRect(50, 50, 90, 70, RGB(0, 0, 200), true);
    TU& u = *g.Unit(0);
    u.Shape = 2;
    u.Po = {{0, 0}, {40, 20}};
    u.select = 1;
    // The points were replaced by hand, so the group's box has to be computed again before a
    // command reads it.
    g.UpdateBox();
    return g;
  }
  int LiveGroups() {
    int n = 0;
    // Deleted groups still count in GroupCount, so they are passed over here.
    for (int i = 0; i < Layer().GroupCount; ++i) n += Layer().Group(i)->Deleted ? 0 : 1;
    return n;
  }
  TU& LastShape() { return *Layer().Group(Layer().GroupCount - 1)->Unit(0); }

  fakes::FakeUiServices ui;
  // Declared after ui and so destroyed before it: the fake outlives the scope that refers to it.
  fakes::ScopedUi use{ui};
};

TEST_F(PaintLayersTest, LightDarkAndBorderLayersTakeTheCoveredKind) {
  using Command = void (*)(TForm1&);
  const struct {
    const char* name;
    Command run;
  } commands[] = {{"light", [](TForm1& f) { f.N_add_lightClick(); }},
                  {"dark", [](TForm1& f) { f.N_add_darkClick(); }},
                  {"small border", [](TForm1& f) { f.AddBorder(5); }},
                  {"largest border", [](TForm1& f) { f.AddBorder(20); }}};
  for (const auto& c : commands) {
    // Emptying the layer each round makes the ellipse group 0 and the new layer group 1, which the
    // checks below rely on.
    Layer().FreeGroups();
    AddEllipse();
    c.run(form);
    ASSERT_EQ(LiveGroups(), 2) << c.name;
    EXPECT_EQ(LastShape().Shape, 2) << c.name << ": an ellipse over an ellipse";
    EXPECT_GT(Layer().Group(1)->G_select, 0) << c.name;
    EXPECT_TRUE(form.Doc.DocModified) << c.name;
  }
  // Over a plain polygon the new layer stays kind 0.
  Layer().FreeGroups();
  TG& g = AddRect(0, 0, 40, 40, RGB(0, 200, 0), true);
  g.Unit(0)->select = 1;
  form.N_add_lightClick();
  ASSERT_EQ(LiveGroups(), 2);
  EXPECT_EQ(LastShape().Shape, 0);
}

TEST_F(PaintLayersTest, NothingToOutlineAddsNothing) {
  AddRect(0, 0, 40, 40);
  form.Doc.DocModified = false;
  form.N_add_lightClick();
  form.AddBorder(10);
  EXPECT_EQ(LiveGroups(), 1);
}

TEST_F(PaintLayersTest, TheTextureDialogsAnswersSetOrClearTheTexture) {
  struct Texture : TPageServices {
    int answer = 0;
    // Both texts are filled in on every call, even with answer 0, so the first check shows that
    // the return value decides and not the texts.
    int ChooseTexture(AnsiString& arrangement, AnsiString& name) override {
      arrangement = "1";
      name = "none";
      return answer;
    }
  } texture;
  fakes::ScopedPages usePages(texture);
  TG& g = AddRect(0, 0, 40, 40, RGB(0, 200, 0), true);
  TU& u = *g.Unit(0);
  u.select = 1;
  u.light_png_txt = "old";
  form.ChooseTexture();  // nothing chosen
  EXPECT_EQ(u.light_png_txt, "old");
  // Answer 1 takes the texts over: arrangement "1" becomes light_texture_type 1, and the name
  // "none" leaves light_png_txt empty in place of "old".
  texture.answer = 1;
  form.ChooseTexture();
  EXPECT_EQ(u.light_texture_type, 1) << "the staggered arrangement";
  EXPECT_TRUE(u.light_png_txt.empty());

  QImage tile(80, 60, QImage::Format_RGB32);
  tile.fill(Qt::red);
  ASSERT_TRUE(tile.save(folder.Fs("tile.png")));
  texture.answer = 6;
  // Answer 6 goes on to ask for a picture file, and this is the name the fake gives back.
  ui.fileNames.push_back(form.ExeDir + "\\tile.png");
  form.ChooseTexture();
  EXPECT_EQ(u.light_texture, 1010);
  EXPECT_FALSE(u.light_png_txt.empty());
  texture.answer = 7;
  form.ChooseTexture();
  EXPECT_EQ(u.light_texture, 0);
  EXPECT_TRUE(u.light_png_txt.empty());
  form.UndoExecute();
  // The unit is fetched anew, so the check does not depend on u still referring to a live object
  // after the undo. One step back from answer 7, which set 0, gives the 1010 of answer 6.
  EXPECT_EQ(Layer().Group(0)->Unit(0)->light_texture, 1010) << "each answer pushed its undo step";
}

TEST_F(PaintLayersTest, AFlatPictureTracesIntoOneShapeInAnEmptyLayer) {
  EXPECT_EQ(form.TracePictureToShapes(), 0) << "no picture selected";
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);

  QImage flat(30, 20, QImage::Format_RGB32);
  flat.fill(Qt::blue);
  ASSERT_TRUE(flat.save(folder.Fs("flat.png")));
  AddRect(0, 0, 5, 5);  // the layer is not empty: the tracing needs a new one
  form.Pictures.ImportPictures({form.ExeDir + "\\flat.png"});
  TP& page = *form.CurrentPage();
  ASSERT_EQ(page.LayerCount, 2);
  // The first two fields give the place of the traced group: 12 and 34 come back as its BoxX and
  // BoxY.
  form.SelectionState.PositionFields = {"12", "34", "", ""};
  // The import put the picture in a layer of its own, index 1, and tracing works from the current
  // layer.
  page.CurrentLayer = 1;
  EXPECT_EQ(form.TracePictureToShapes(), 1);
  ASSERT_EQ(page.LayerCount, 3);
  EXPECT_EQ(page.CurrentLayer, 2);
  TL& traced = *page.Layer(2);
  ASSERT_EQ(traced.GroupCount, 1);
  const TU& u = *traced.Group(0)->Unit(0);
  EXPECT_EQ(u.BrushColor, RGB(0, 0, 255));
  EXPECT_EQ(static_cast<int>(traced.Group(0)->BoxX), 12);
  EXPECT_EQ(static_cast<int>(traced.Group(0)->BoxY), 34);
}

TEST_F(PaintLayersTest, PictureCutCutsThePictureToItsOutlineAfterAnUndoStep) {
  QImage flat(30, 20, QImage::Format_RGB32);
  flat.fill(Qt::green);
  ASSERT_TRUE(flat.save(folder.Fs("p.png")));
  form.Pictures.ImportPictures({form.ExeDir + "\\p.png"});
  TU& u = *Layer().Group(0)->Unit(0);
  u.Shape = 3;  // a picture element once made
  // The four corners of the 30 by 20 picture and then its centre (15, 10). The outline runs from
  // (30, 0) through the centre back to (0, 0), so the triangle along the top edge lies outside it.
  u.Po = {{0, 0}, {0, 20}, {30, 20}, {30, 0}, {15, 10}};
  TBitmap before;
  ASSERT_TRUE(form.SelectionPicture(before));
  // Counted after the import, so that only the step pushed by the cut makes the difference of 1.
  const int undo = Layer().UndoHistory.Count();
  form.Doc.DocModified = false;
  form.Png_CutClick();
  EXPECT_EQ(Layer().UndoHistory.Count(), undo + 1);
  EXPECT_TRUE(form.Doc.DocModified);
  TBitmap after;
  ASSERT_TRUE(form.SelectionPicture(after));
  EXPECT_NE(after.Image(), before.Image()) << "the notch is cut out of the picture";
}

}  // namespace
}  // namespace hlxk
