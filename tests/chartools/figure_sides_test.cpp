// Turning a person made from a material to another side: the facing steps
// round the back, the body for the new angle taken from the material file
// (the opposite side's body mirrored when the file lacks it), the box
// centre, material file and name kept, and the messages when the material
// cannot give another side (the group unchanged then).
#include <gtest/gtest.h>

#include <QListWidget>

#include "chartools/figure_sides.h"
#include "chartools/ui/character_tools.h"
#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "foundation/vocabulary.h"
#include "foundation/text_helpers.h"
#include "pages/ui/material_group_list_dialog.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A right triangle, its right angle at the first point (the top left):
// mirrored, that corner is on the right.
AnsiString Body(int facing, int width) {
  const AnsiString w = IntToText(width);
  return "G\r\nbody_ori=" + IntToText(facing) + "\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + w +
         "\r\nHeight=80\r\nShape=0\r\nPo=0,0;0,80;" + w + ",0;\r\nUEnd\r\nGEnd\r\n";
}

TEST(FigureSidesTest, FacingStepsRoundTheBack) {
  struct Case {
    int facing, direction, next;
  };
  for (const Case& c : {Case{180, 1, -150}, Case{-150, 0, 180}, Case{0, 1, 30}, Case{0, 0, -30},
                        Case{150, 1, 180}, Case{-120, 1, -90}}) {
    EXPECT_EQ(NextFacing(c.facing, c.direction), c.next) << c.facing << " " << c.direction;
  }
}

class FigureSideTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("人.sc", Body(0, 100) + Body(-30, 60) + Body(-60, 40));
    TL& layer = *hosts.open.doc.Page(0)->Layer(0);
    layer.AddMaterial({}, {}, Body(0, 100), 200, 100, false, false);
    g = layer.Group(0);
    g->SC_File = folder.Model("人.sc");
    g->GName = "人";
    g->G_select = 1;
    g->RecalcBounds();
  }
  testing_support::ModelTempFolder folder;
  fakes::FakeCharacterToolHosts hosts;
  TCharacterTools tools{hosts.Hosts(), nullptr};
  TG* g = nullptr;
};

TEST_F(FigureSideTurnTest, MissingSideIsTheOtherSideMirrored) {
  const TRectD before = g->GetBounds();
  ASSERT_EQ(TurnGroupToFacing(*g, 30), "");
  const TRectD after = g->GetBounds();
  EXPECT_NEAR(after.right - after.left, 60, 1) << "the -30 body";
  EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 1);
  EXPECT_NEAR((after.top + after.bottom) / 2, (before.top + before.bottom) / 2, 1);
  // The outline's points are the shape's own: the corner at x 0, or at
  // the width once mirrored.
  EXPECT_NEAR(g->Unit(0)->Po[0].x, after.right - after.left, 1) << "mirrored";
  EXPECT_EQ(g->SC_File, folder.Model("人.sc"));
  EXPECT_EQ(g->GName, "人");
  EXPECT_EQ(g->G_select, 1) << "still selected, so the next press turns it on";
  ASSERT_EQ(TurnGroupToFacing(*g, -60), "");
  EXPECT_NEAR(g->GetBounds().right - g->GetBounds().left, 40, 1);
  EXPECT_NEAR(g->Unit(0)->Po[0].x, 0, 1) << "its own body, not mirrored";
}

TEST_F(FigureSideTurnTest, MaterialThatCannotGiveASideLeavesTheGroup) {
  const AnsiString before = g->WriteText(true, {});
  EXPECT_EQ(TurnGroupToFacing(*g, 90), "该素材文件中没有其他侧面"_gbk);
  g->SC_File = folder.Model("搬走了.sc");
  EXPECT_EQ(TurnGroupToFacing(*g, -30), "该素材的原始文件位置已变动"_gbk);
  g->SC_File.clear();
  g->GName = "没有这个素材";
  EXPECT_EQ(TurnGroupToFacing(*g, -30), "该素材没有对应原始文件"_gbk);
  g->GName = "人";
  g->SC_File = folder.Model("人.sc");
  EXPECT_EQ(g->WriteText(true, {}), before);
}

TEST_F(FigureSideTurnTest, SideButtonTurnsTheSelectionOrSaysWhyNot) {
  tools.TurnFigure(0);  // 0 to -30
  EXPECT_NEAR(g->GetBounds().right - g->GetBounds().left, 60, 1);
  EXPECT_TRUE(hosts.display.floatMessages.empty());
  g->SC_File = folder.Model("搬走了.sc");
  tools.TurnFigure(0);
  ASSERT_EQ(hosts.display.floatMessages.size(), 1u);
  EXPECT_EQ(hosts.display.floatMessages[0], "该素材的原始文件位置已变动"_gbk);
}

// 人体侧面选择: the body chosen in the file's group list replaces the figure
// where it stood (not mirrored); a figure whose file is missing, gone or of
// one group is told so and stays.
TEST_F(FigureSideTurnTest, AChosenBodyOfTheFileReplacesTheFigure) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  const TRectD before = g->GetBounds();
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* list = qobject_cast<Tdlg_sc_select*>(w);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->RG->isVisible()) << "one body, not all";
    list->ListBox1->setCurrentRow(2);
    list->accept();
  }});
  tools.ChooseFigureSide();
  EXPECT_EQ(answers.answered, 1);
  const TRectD after = g->GetBounds();
  EXPECT_NEAR(after.right - after.left, 40, 1) << "the -60 body";
  EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 1);
  EXPECT_NEAR(g->Unit(0)->Po[0].x, 0, 1) << "not mirrored";
  EXPECT_EQ(g->SC_File, folder.Model("人.sc"));
  EXPECT_TRUE(ui.messages.empty());

  const AnsiString kept = g->WriteText(true, {});
  folder.Write("一个.sc", Body(0, 100));
  struct Case {
    AnsiString file;
    const char* message;
  };
  for (const Case& c : {Case{{}, "该素材没有对应原始文件"}, Case{folder.Model("搬走了.sc"), "该素材的原始文件位置已变动"},
                        Case{folder.Model("一个.sc"), "该素材文件只有一项，没有可选的"}}) {
    ui.messages.clear();
    g->SC_File = c.file;
    tools.ChooseFigureSide();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, platform::Utf8ToGbk(c.message));
    EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  }
  g->SC_File = folder.Model("人.sc");
  EXPECT_EQ(g->WriteText(true, {}), kept);
}

// The standard person turns through the standard bodies of every facing.
TEST(FigureSidesTest, TheStandardPersonTurnsThroughTheStandardBodies) {
  TG person;
  person.ReplaceFromText(StandardBodyForAngle(0));
  person.GName = StandardPersonName();
  for (int facing : {-30, 180, 150}) {
    ASSERT_EQ(TurnGroupToFacing(person, facing), "") << facing;
    const int f = person.FindShape(2222);
    ASSERT_GE(f, 0);
    EXPECT_EQ(person.Unit(f)->Body_Ori, facing);
  }
  EXPECT_EQ(person.GName, StandardPersonName());
}

// The standard person 人物动作 places comes from the built-in materials and
// names no material file: 侧 lists its bodies of every facing and the one
// chosen replaces it; 左 turns it on from there.
TEST(FigureSidesTest, ThePersonOfAPersonMotionTakesAChosenSide) {
  docfile_fixtures::TempProgramFolder folder;
  TMainSettings settings;
  settings.ExeDir = folder.Root();
  settings.TempDir = folder.Path("temp");
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TForm1 form;
  form.FormCreate(settings);
  TCharacterTools tools({form, form, form, form, form, form, form}, nullptr);
  form.MakePersonMotion({});
  TL& layer = *form.Doc.Page(0)->Current();
  ASSERT_EQ(layer.GroupCount, 1);
  TG& person = *layer.Group(0);
  ASSERT_EQ(person.GName, StandardPersonName());
  ASSERT_TRUE(person.SC_File.empty());
  person.G_select = 1;  // clicked on the paper
  person.RecalcBounds();
  const TRectD before = person.GetBounds();

  int listed = 0;
  testing_support::ModalAnswers answers({[&](QWidget* w) {
    auto* list = qobject_cast<Tdlg_sc_select*>(w);
    ASSERT_NE(list, nullptr);
    listed = list->Groups().Count();
    for (int i = 0; i < listed; ++i)
      if (TextToInt(ValueOfKeyInText("body_ori", list->Groups()[i])) == -90) list->ListBox1->setCurrentRow(i);
    list->accept();
  }});
  tools.ChooseFigureSide();
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : platform::GbkToUtf8(ui.messages[0].text));
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(listed, 12) << "a body for every facing";
  EXPECT_EQ(layer.SelectedFigureBodyOri(), -90);
  EXPECT_EQ(person.GName, StandardPersonName());
  const TRectD after = person.GetBounds();
  EXPECT_NEAR((after.top + after.bottom) / 2, (before.top + before.bottom) / 2, 2) << "where it stood";
  EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 2);
  EXPECT_TRUE(form.Doc.DocModified);

  // A person being edited (its joints shown) stays so when turned, so its
  // marks are drawn at once.
  layer.EditOnlySelected();
  tools.TurnFigure(0);
  EXPECT_EQ(layer.SelectedFigureBodyOri(), -120);
  EXPECT_EQ(person.G_select, 2);
  const int figure = person.FindShape(2222);
  ASSERT_GE(figure, 0);
  EXPECT_EQ(person.Unit(figure)->select, 2);
}

}  // namespace
}  // namespace hlxk

