// The hand palette and the person generator: the buttons' rows, hand shapes
// tried on the selected person's hands and taken back by undo, stepping
// round the shapes, the tool strip's commands, and a person made from a
// drawn head document (or the head document left as it was).
#include <gtest/gtest.h>

#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/hand_shapes.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "shapes/shape.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/material_text_lookups.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;

// Each place is worked out from the rectangle of the button before it, so a wrong step carries on
// through all the later ones. Four buttons of 40 take 160 of the 161 pixels; a fifth would need
// 200 and goes to the next row.
TEST(HandPalette, ButtonsFillRowsOfTheHeadPanelsWidth) {
  // 13 shapes on a panel 161 pixels wide: 4 to a row, 4 rows.
  std::vector<TPoint> places;
  // Starts at the height of a single row and is grown by HandButtonPlace as rows open, so it must
  // be one variable shared by all the calls: 42 becomes 4 * 42 = 168.
  int height = 42;
  TRect last{};
  for (int i = 0; i < 13; ++i) {
    // The first button has no predecessor and passes null; the later ones pass the rectangle
    // stored in last.
    const TPoint at = HandButtonPlace(i == 0 ? nullptr : &last, 40, 42, 161, height);
    places.push_back(at);
    last = {at.x, at.y, at.x + 40, at.y + 40};
  }
  for (int i = 0; i < 13; ++i) {
    // Button 5, for instance, is the second in the second row: x = (5 % 4) * 40 = 40 and y = (5 /
    // 4) * 42 = 42.
    EXPECT_EQ(places[static_cast<size_t>(i)].x, (i % 4) * 40) << i;
    EXPECT_EQ(places[static_cast<size_t>(i)].y, (i / 4) * 42) << i;
  }
  EXPECT_EQ(height, 168);
}

TEST(HandPalette, PersonNameComesFromTheHeadDocumentsName) {
  // The endings 大头, 头像 and 脸 are cut off along with folder and extension. A name without such an
  // ending gets 动漫 added, so that it still differs from the file's name, and a name that is
  // nothing but the ending leaves an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\画\\小明大头.hl", "小明"}, {"小红头像.hl", "小红"}, {"圆脸.hl", "圆"}, {"小明.hl", "小明动漫"},
      {"大头.hl", ""}};
  for (const auto& [file, name] : cases)
    EXPECT_EQ(SuggestedPersonName(platform::Utf8ToGbk(file)), platform::Utf8ToGbk(name)) << file;
}

// The face editor's reading of a head file: the file's text as it is.
class FileReadingTools : public TCharacterToolServices {
 public:
  // Fails on an empty text, which is also what a caller sees for an empty file. The call is
  // counted before the outcome is known, so failed readings count too.
  bool FaceFileFigureText(const AnsiString& file, AnsiString& text) override {
    ++reads;
    text = ReadTextFile(file);
    return !text.empty();
  }
  // Shows how far GeneratePerson got: 1 when it reached the face reading, 0 when it gave up
  // earlier.
  int reads = 0;
};

// The outlines of a bone text's parts (their boxes follow them when drawn).
AnsiString Outlines(const AnsiString& bone) {
  // Only the values of the Po keys are gathered, so two bone texts compare equal when their points
  // agree, whatever their other keys hold.
  TStringList points;
  testing_support::ValuesOfKey(bone, "Po", points);
  return points.Text();
}

// The scoped services come after the fake they refer to, so they are destroyed first and never
// point at a fake that is gone.
class HandShapesTest : public ::testing::Test {
 protected:
  // The folders have to be in the settings before FormCreate receives them; both lie in the
  // temporary program folder.
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
  }
  // Adds the standard body and selects its group, which is the last one on the layer. The
  // selection matters, because the hand commands look for the selected figure.
  TL& PlacePerson() {
    TL& layer = *form.Doc.Page(0)->Layer(0);
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
    layer.Group(layer.GroupCount - 1)->G_select = 1;
    return layer;
  }
  // A drawn head: every face part named, the face coloured.
  void DrawHead(int faceColour) {
    TL& layer = *form.Doc.Page(0)->Layer(0);
    // Eleven parts, each in a group of its own. The names are written here in UTF-8 and stored in
    // GBK, the encoding the program's texts use.
    for (const char* part : {"左眼", "左眼珠", "右眼", "右眼珠", "左眉", "右眉", "鼻子", "嘴唇-上", "嘴唇-中",
                             "嘴唇-下", "脸"}) {
      TG* g = layer.Group(layer.AddGroup(100, 100));
      g->AddUnit(100, 100, 40, 40, 0, faceColour, {}, {}, 0, 0, false);
      // UnitCount - 1 is the unit added just above; naming it is what makes it a face part for
      // GeneratePerson.
      g->Unit(g->UnitCount - 1)->KUName = platform::Utf8ToGbk(part);
      g->UpdateBox();
    }
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

// The mouse button picks the hand: left works on joint 4, right on joint 8. Each try is compared
// with outlines taken beforehand, on both hands, so a change to the wrong hand shows up as well.
TEST_F(HandShapesTest, AShapeTriedOnAHandIsTakenBackByUndo) {
  TL& layer = PlacePerson();
  TStringList& names = form.HandNames();
  // The test tries names[1], so one shape would not be enough.
  ASSERT_GE(names.Count(), 2);
  const AnsiString right = Outlines(layer.GetBoneText(4)), left = Outlines(layer.GetBoneText(8));
  ASSERT_TRUE(form.HandButtonDown(names[1], TMouseButton::kLeft));
  EXPECT_EQ(form.HandFunTag, 4);
  EXPECT_NE(Outlines(layer.GetBoneText(4)), right) << "the right hand (joint 4) takes the left button's shape";
  EXPECT_EQ(Outlines(layer.GetBoneText(8)), left);
  ASSERT_FALSE(ui.hints.empty());
  EXPECT_EQ(ui.hints.back(), "右键左手"_gbk);
  form.UndoStep();
  EXPECT_EQ(Outlines(layer.GetBoneText(4)), right) << "undo gives the hand back";

  ASSERT_TRUE(form.HandButtonDown(names[1], TMouseButton::kRight));
  EXPECT_EQ(form.HandFunTag, 8);
  EXPECT_NE(Outlines(layer.GetBoneText(8)), left);
  form.UndoStep();
  EXPECT_EQ(Outlines(layer.GetBoneText(8)), left);
}

// The step position is kept as a name in HandStepName, not as an index, which lets the test jump
// to the end of the list by assigning the last name.
TEST_F(HandShapesTest, StepsGoRoundTheShapes) {
  PlacePerson();
  TStringList& names = form.HandNames();
  ASSERT_GE(names.Count(), 2);
  EXPECT_FALSE(form.StepHandShape(true)) << "no hand worked on yet";
  form.SelectHand(4);
  ASSERT_TRUE(form.StepHandShape(true));
  EXPECT_EQ(form.HandStepName, names[0]) << "the first step takes the first shape";
  form.HandStepName = names[names.Count() - 1];
  ASSERT_TRUE(form.StepHandShape(true));
  EXPECT_EQ(form.HandStepName, names[0]) << "after the last comes the first";
  ASSERT_TRUE(form.StepHandShape(false));
  EXPECT_EQ(form.HandStepName, names[names.Count() - 1]) << "and before the first the last";
  // A name that is not in the list has no neighbours, so stepping starts over at the first shape,
  // even when going backwards.
  form.HandStepName = "no such hand";
  ASSERT_TRUE(form.StepHandShape(false));
  EXPECT_EQ(form.HandStepName, names[0]);
}

// One hand is turned, turned again by the small step, and cleared, all through the same figure
// reference. The tools must therefore change the figure in place.
TEST_F(HandShapesTest, TheToolStripTurnsAndClearsTheChosenHand) {
  TL& layer = PlacePerson();
  const AnsiString before = Outlines(layer.GetBoneText(4));
  form.SelectHand(4);
  form.HandToolDown(THandTool::kTurnLeft, TMouseButton::kLeft);
  ASSERT_FALSE(ui.hints.empty());
  EXPECT_EQ(ui.hints.back(), "右键小角度"_gbk);
  // Joint 4's angle is held in Hand_L_Ang, although the palette test speaks of that joint as the
  // right hand.
  TU& figure = *layer.SelectedFigure(false);
  EXPECT_NE(figure.Hand_L_Ang, 0) << "the hand of joint 4 turned";
  const double turned = figure.Hand_L_Ang;
  form.HandToolDown(THandTool::kTurnLeft, TMouseButton::kRight);
  EXPECT_NE(figure.Hand_L_Ang, turned) << "the right button turns a small step";
  // The number of hints is the sign that a command was taken up: an ignored button must leave it
  // as it is.
  const size_t hints = ui.hints.size();
  form.HandToolDown(THandTool::kFlipH, TMouseButton::kRight);
  EXPECT_EQ(ui.hints.size(), hints) << "the flips take the left button only";
  // Clearing sets the angle to zero and also brings back the outlines from before the first turn.
  form.HandToolDown(THandTool::kClear, TMouseButton::kLeft);
  EXPECT_EQ(figure.Hand_L_Ang, 0);
  EXPECT_EQ(Outlines(layer.GetBoneText(4)), before);
}

// WantsHandZoom remembers the shape it last agreed to show, so asking is not free of effects: the
// same question gives true and then false.
TEST_F(HandShapesTest, ThePreviewShowsAShapeOnlyWhenSwitchedOnAndNew) {
  const AnsiString name = form.HandNames()[0];
  EXPECT_FALSE(form.WantsHandZoom(name)) << "the preview is off";
  form.HandZoomOn = true;
  EXPECT_TRUE(form.WantsHandZoom(name));
  EXPECT_FALSE(form.WantsHandZoom(name)) << "not the same shape twice in a row";
  EXPECT_FALSE(form.WantsHandZoom("no such hand"));
}

TEST_F(HandShapesTest, APersonIsMadeFromTheHeadDocumentsMaterial) {
  FileReadingTools tools;
  fakes::ScopedCharacterTools useTools{tools};
  DrawHead(0x3366CC);
  const AnsiString head = folder.Path("小明大头.hl"_gbk);
  form.Doc.DocFileName = head;
  form.Doc.DocModified = false;
  // The material is looked for beside the head document, under the same base name with the
  // extension .sc: 小明大头.hl goes with 小明大头.sc.
  const AnsiString material = platform::ChangeFileExt(head, ".sc");
  ASSERT_TRUE(platform::WriteWholeFile(material, form.Doc.Page(0)->GetPageAsMaterial({})));
  ASSERT_TRUE(form.GeneratePerson(false));
  EXPECT_EQ(tools.reads, 1);
  // 小明大头 loses its ending 大头, by the same rule as in the name test above.
  EXPECT_EQ(form.LastMaterialName, "小明"_gbk);
  EXPECT_TRUE(form.Doc.DocFileName.empty()) << "a new document";
  TL& layer = *form.Doc.Page(0)->Current();
  ASSERT_NE(layer.SelectedFigure(false), nullptr);
  // A standard person on a page of its own serves as the measure: if the text of joint 20 were
  // equal to it, the drawn head would not have been put on.
  TP standard(true);
  standard.Layer(0)->AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  EXPECT_NE(layer.GetBoneText(20), standard.Layer(0)->GetBoneText(20)) << "the head is the drawn one";
}

TEST_F(HandShapesTest, TheHeadDocumentStaysWhenThePersonCannotBeMade) {
  FileReadingTools tools;
  fakes::ScopedCharacterTools useTools{tools};
  struct Case {
    const char* name;
    bool drawn, titled, material;
    std::vector<int> answers;
    const char* message;  // the first message (UTF-8), or null
  };
  // Without the parts the message begins with the left eye, a document without a name is turned
  // down silently, and a missing material file is reported.
  const Case cases[] = {
      {"a face part missing", false, true, true, {}, "(左眼)没有定义"},
      {"untitled", true, false, false, {}, nullptr},
      {"no material file", true, true, false, {}, "不存在素材文件:"},
  };
  for (const Case& c : cases) {
    // Each round starts from an emptied document and message list; otherwise the head drawn in one
    // case would supply the parts for the next.
    form.ResetDocument();
    ui.messages.clear();
    if (c.drawn) DrawHead(0xFFFFFF);
    const AnsiString file = folder.Path(AnsiString("head_") + c.name + ".hl");
    form.Doc.DocFileName = c.titled ? file : AnsiString{};
    form.Doc.DocModified = false;
    // Counted after the drawing, so that the comparison below shows whether GeneratePerson itself
    // added or removed groups.
    const int groups = form.Doc.Page(0)->Layer(0)->GroupCount;
    EXPECT_FALSE(form.GeneratePerson(true)) << c.name;
    EXPECT_EQ(form.Doc.Page(0)->Layer(0)->GroupCount, groups) << c.name;
    EXPECT_EQ(form.Doc.DocFileName, c.titled ? file : AnsiString{}) << c.name;
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.messages.empty()) << c.name;
    } else {
      ASSERT_FALSE(ui.messages.empty()) << c.name;
      // Searching backwards from position 0 finds the text only at the very start, so the rest of
      // the message, whatever follows the prefix, is left open.
      EXPECT_EQ(ui.messages[0].text.rfind(platform::Utf8ToGbk(c.message), 0), 0u) << c.name;
    }
  }
  EXPECT_EQ(tools.reads, 0);
}

// Eleven named parts and one unnamed shape: the question must count just the one. The answer is
// queued before the call because the fake gives it back while GeneratePerson runs.
TEST_F(HandShapesTest, UnnamedShapesAreMarkedWhenTheUserDoesNotGoOn) {
  DrawHead(0xFFFFFF);
  TL& layer = *form.Doc.Page(0)->Layer(0);
  TG* stray = layer.Group(layer.AddGroup(10, 10));
  stray->AddUnit(10, 10, 20, 20, 0, 255, {}, {}, 0, 0, false);
  stray->UpdateBox();
  form.Doc.DocFileName = folder.Path("x.hl");
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(form.GeneratePerson(true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "有1处没有定义名称，不顾吗？"_gbk);
  // The mark is the value 2, unlike the 1 that PlacePerson uses for a plain selection.
  EXPECT_EQ(stray->G_select, 2) << "the unnamed shape's group is marked";
}

// Hiding works on whole groups through G_Hide, and a group counts by the name of a shape within
// it. The unnamed group must come through untouched.
TEST_F(HandShapesTest, NamedPartsAreOfferedForHidingWhileOneShows) {
  TL& layer = *form.Doc.Page(0)->Current();
  TG* plain = layer.Group(layer.AddGroup(10, 10));
  plain->AddUnit(10, 10, 20, 20, 0, 255, {}, {}, 0, 0, false);
  EXPECT_FALSE(form.HasNamedPartsShown()) << "no named shape";
  TG* eye = layer.Group(layer.AddGroup(40, 10));
  eye->AddUnit(40, 10, 50, 20, 0, 255, {}, {}, 0, 0, false);
  eye->Unit(0)->KUName = "left_eye";
  EXPECT_TRUE(form.HasNamedPartsShown());
  form.HideNamedParts();
  EXPECT_TRUE(eye->G_Hide);
  EXPECT_FALSE(plain->G_Hide);
  EXPECT_FALSE(form.HasNamedPartsShown()) << "the named part is hidden already";
}

}  // namespace
}  // namespace hlxk
