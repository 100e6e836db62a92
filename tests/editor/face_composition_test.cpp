// The face composition: the face builder's parts put on the head of the
// selected figure (paired parts mirrored on the left, the hair by its box
// against the face's), make-person building a person on the standard body,
// and the results that do nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/figure/figure_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Records the face parts and placed parts the head gets.
class RecordingFigures final : public FigureServices {
 public:
  RecordingFigures() { SetFigureServices(this); }
  ~RecordingFigures() override { SetFigureServices(nullptr); }
  void SetFacePart(TU&, const TFacePartRequest& r) override {
    calls.push_back(AnsiString(r.part_name) + (r.mirror ? "<" : "") + ":" + r.text);
  }
  void PlacePart(TU&, int joint, bool, bool frontal, const TRect& source, const TRect& target,
                 std::string_view text, std::string_view name) override {
    calls.push_back(AnsiString(name) + "@" + IntToText(joint) + (frontal ? "f" : "") + ":" + AnsiString(text));
    hairSource = source;
    hairTarget = target;
  }
  bool SetBoneItem(TU&, int joint, std::string_view, bool mirrored) override {
    worn.push_back(mirrored ? -joint : joint);
    return true;
  }
  std::vector<AnsiString> calls;
  std::vector<int> worn;  // the joints dressed, mirrored ones negative
  TRect hairSource{}, hairTarget{};
};

class FaceCompositionTest : public testing_support::EditorFormTest {
 protected:
  // A group with a skeleton figure, selected.
  void AddFigure() {
    TG& g = AddRect(100, 100, 140, 140, platform::RGB(0, 0, 0), true);
    g.Unit(0)->Shape = 2222;
  }
  fakes::FakeFaceBuilder builder;
  fakes::ScopedFaceBuilder useBuilder{builder};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(FaceCompositionTest, ConfirmedPartsGoOnTheSelectedFiguresHeadPairsMirroredOnTheLeft) {
  AddFigure();
  builder.result = 1;
  builder.parts = {{"Face", "F"}, {"Brow", "B"}, {"Mouth", "M"}, {"Hair", "H"}};
  builder.face = {10, 20, 110, 140};
  builder.hair = {0, 0, 120, 40};
  RecordingFigures figures;
  EXPECT_EQ(form.RunFaceBuilder(false), 0);
  EXPECT_EQ(builder.figureRuns, 1);
  EXPECT_EQ(figures.calls, (std::vector<AnsiString>{"Face:F", "Brow_L<:B", "Brow_R:B", "Mouth:M", "Hair@20f:H"}));
  EXPECT_EQ(figures.hairSource, (TRect{0, 0, 120, 40}));
  EXPECT_EQ(figures.hairTarget, (TRect{10, 20, 110, 140}));
  // One layer undo step.
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(FaceCompositionTest, CancelledOrWithoutAFigureNothingChanges) {
  RecordingFigures figures;
  builder.parts = {{"Face", "F"}};
  EXPECT_EQ(form.RunFaceBuilder(false), 0);  // cancelled
  builder.result = 1;
  EXPECT_EQ(form.RunFaceBuilder(false), 0);  // no figure selected
  EXPECT_TRUE(figures.calls.empty());
  // Without a builder there is nothing to show.
  SetFaceBuilderWindow(nullptr);
  EXPECT_EQ(form.RunFaceBuilder(false), 0);
  EXPECT_EQ(builder.figureRuns, 2);
}

TEST_F(FaceCompositionTest, MakePersonBuildsThePersonOnTheStandardBodyAndSavesIt) {
  builder.result = 1;
  builder.parts = {{"Face", "F"}, {"Eye", "E"}};
  RecordingFigures figures;
  testing_support::ModelTempFolder where;
  const AnsiString file = where.Model("人.sc"_gbk);
  EXPECT_EQ(form.RunFaceBuilder(true), 0);
  EXPECT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(form.RunFaceBuilder(true, file), 1);
  EXPECT_EQ(builder.personRuns, 2);
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->GName.rfind("人_"_gbk, 0), 0u);
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_EQ(figures.calls, (std::vector<AnsiString>{"Face:F", "Eye_L<:E", "Eye_R:E", "Face:F", "Eye_L<:E",
                                                    "Eye_R:E"}));
  EXPECT_NE(MaterialFileText(file).find("____HL_Block=人"_gbk), AnsiString::npos);
  // Not confirmed: no person.
  builder.result = 2;
  EXPECT_EQ(form.RunFaceBuilder(true, file), 0);
  EXPECT_EQ(Layer().GroupCount, 1);
}

// 编辑 in the builder opens the chosen material file as the document.
TEST_F(FaceCompositionTest, EditOpensTheChosenMaterialFileAsTheDocument) {
  testing_support::ModelTempFolder where;
  builder.file = where.Model("face.sc");
  ASSERT_TRUE(platform::WriteWholeFile(builder.file, "____HL_Block=face\r\nG\r\nU=1\r\nShape=0\r\n"
                                                     "Po=0,0;30,0;30,30;0,30;\r\nUEnd\r\nGEnd\r\n"
                                                     "____HL_BlockEnd\r\n").ok);
  builder.result = 6;
  AddFigure();
  EXPECT_EQ(form.RunFaceBuilder(false), 0);
  EXPECT_EQ(form.Doc.DocFileName, builder.file);
  ASSERT_EQ(form.Doc.PageCount, 1);
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 1);
  EXPECT_TRUE(EqualsNoCase(layer.Group(0)->GName, "face")) << "the figure's page was replaced";
}

// A chosen suit is worn by the person made and by the selected figure; a
// text that is no suit is said so.
TEST_F(FaceCompositionTest, AChosenSuitIsWorn) {
  builder.result = 1;
  builder.suit = StandardMaterialText("suit_girl");
  RecordingFigures figures;
  form.RunFaceBuilder(true);
  EXPECT_EQ(figures.worn, (std::vector<int>{0, 6, -2, 10, 18, -14}));
  figures.worn.clear();
  form.RunFaceBuilder(false);
  EXPECT_EQ(figures.worn, (std::vector<int>{0, 6, -2, 10, 18, -14})) << "the person made is selected";
  builder.suit = "G\r\nGEnd\r\n";
  form.RunFaceBuilder(false);
  EXPECT_EQ(form.Messages.PnFloat.caption, "不是套装"_gbk);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// 调出头像轮廓, also after a picture is put under a small tracing window:
// the built-in head outline in the middle of the paper, selected.
TEST_F(FaceCompositionTest, TheHeadOutlineLandsSelectedInTheMiddleOfThePaper) {
  form.HeldPicture = QImage(40, 40, QImage::Format_RGB32);
  form.HeldPicture.fill(Qt::blue);
  form.PlacePicture(true, true);
  TP& page = *form.CurrentPage();
  ASSERT_EQ(page.LayerCount, 2);
  TL& drawing = *page.Layer(1);
  ASSERT_EQ(drawing.GroupCount, 1);
  TG& outline = *drawing.Group(0);
  EXPECT_GE(outline.G_select, 1);
  EXPECT_GE(outline.FindUnitByUName("Face"), 0);
  outline.UpdateBox();
  EXPECT_NEAR(outline.BoxX + outline.BoxW / 2, form.PaperWidth / 2.0, 1);
  EXPECT_NEAR(outline.BoxY + outline.BoxH / 2, form.PaperHeight / 2.0, 1);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// 去掉元素中的曲线: the lines drawn by 直线 (81) and 曲线 (281) go, areas stay.
TEST_F(FaceCompositionTest, RemovingCurvesDeletesTheLineShapesOfTheCurrentLayer) {
  const int kinds[] = {81, 281, 0, 2};
  for (int kind : kinds) AddRect(10, 10, 40, 40, platform::RGB(0, 0, 0), false).Unit(0)->Shape = kind;
  form.Doc.DocModified = false;
  form.RemoveCurvesClick();
  TL& layer = *form.CurrentPage()->Current();
  ASSERT_EQ(layer.GroupCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layer.Group(i)->Unit(0)->deleted, i < 2) << kinds[i];
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_EQ(layer.RemoveCurves(), 0) << "nothing left to remove";
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// 正面与背面 and "i" on a real person.
class FrontBackTest : public testing_support::EditorFormTest {
 protected:
  // The standard person on the page's current layer; selected when asked.
  TG& AddPerson(int page, bool selected, int facing = 0) {
    TL& layer = *form.Doc.Page(page)->Current();
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
    TG& g = *layer.Group(layer.GroupCount - 1);
    if (selected) g.SelectWhole();
    Figure(g).Body_Ori = facing;
    return g;
  }
  static TU& Figure(TG& g) { return *g.Unit(g.FindShape(2222)); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(FrontBackTest, TheSelectedFigureTurnsFrontToBackAndBack) {
  TG& person = AddPerson(0, true);
  form.Doc.DocModified = false;
  form.SpeedButton90Click();
  EXPECT_EQ(Figure(person).Body_Ori, 180);
  EXPECT_TRUE(form.Doc.DocModified);
  form.SpeedButton90Click();
  EXPECT_EQ(Figure(person).Body_Ori, 0);
  // A figure turned to a side keeps its side; nothing selected, nothing turns.
  Figure(person).Body_Ori = -60;
  form.SpeedButton90Click();
  EXPECT_EQ(Figure(person).Body_Ori, -60);
  person.Deselect();
  Figure(person).Body_Ori = 0;
  form.SpeedButton90Click();
  EXPECT_EQ(Figure(person).Body_Ori, 0);
}

// With 所有页 the first group of the current layer turns on every page, a
// group that holds no figure staying as it was.
TEST_F(FrontBackTest, WithAllPagesTheFirstGroupOfEveryPageTurns) {
  PagesUpTo(3);
  TG& first = AddPerson(0, false);
  TG& second = AddPerson(0, true);
  form.Doc.CurPage = 1;
  TG& rect = AddRect(10, 10, 40, 40);
  TG& behind = AddPerson(1, false);
  form.Doc.CurPage = 0;
  form.CharacterPanelAllPages = true;
  form.SpeedButton90Click();
  EXPECT_EQ(Figure(first).Body_Ori, 180);
  EXPECT_EQ(Figure(second).Body_Ori, 0) << "only the first group of the layer";
  EXPECT_EQ(rect.Unit(0)->Body_Ori, 0);
  EXPECT_EQ(Figure(behind).Body_Ori, 0);
  EXPECT_EQ(first.TurnFigureAround(), 1);
  EXPECT_EQ(rect.TurnFigureAround(), -1) << "no figure in the group";
}

TEST_F(FrontBackTest, TheInfoButtonListsThePartNamesOfTheSelectedFigure) {
  TG& person = AddPerson(0, false);
  form.SpeedButton111Click();
  EXPECT_TRUE(ui.messages.empty()) << "no figure selected, nothing shown";
  person.SelectWhole();
  form.SpeedButton111Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  const AnsiString names = ui.messages[0].text;
  EXPECT_EQ(names, Figure(person).PartNameList());
  EXPECT_NE(names.find("FACE\r\n"), AnsiString::npos);
  EXPECT_EQ(names, UpperAscii(names));
  // Sorted, each name once (the person has two of several, one per side).
  TStringList lines;
  lines.SetText(names);
  for (int i = 1; i < lines.Count(); ++i) EXPECT_LT(lines[i - 1], lines[i]);
}

}  // namespace
}  // namespace hlxk
