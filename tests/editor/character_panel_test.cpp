// The character panel over a standard figure: choosing a body part (again:
// the part editor), taking a part to another page's figure, the
// replacement button and its menu, and the light and dark dots.
#include <gtest/gtest.h>

#include "document/group_rect_fixtures.h"
#include "editor/character_panel.h"
#include "editor/editor_form_fixture.h"
#include "foundation/material_lookup.h"
#include "platform/canvas.h"
#include "shapes/figure/bone.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

struct Characters : TCharacterToolServices {
  int edits = 0;
  std::vector<std::string> replaced;
  void EditFigurePart() override { ++edits; }
  void ReplaceFigurePart(int joint, const AnsiString& key, const AnsiString& category) override {
    replaced.push_back(std::to_string(joint) + " " + key + " " + category);
  }
};

class CharacterPanelTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    PagesUpTo(2);
    for (int p = 0; p < 2; ++p) {
      TP& page = *form.Doc.Page(p);
      page.ParseRawText();
      page.Current()->AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
      page.Current()->Group(0)->G_select = 1;
    }
  }
  TU& Figure(int page) { return *form.Doc.Page(page)->Current()->SelectedFigure(false); }
  TKG& Bone(int page, int joint) {
    TU& f = Figure(page);
    return *f.bones[static_cast<size_t>(f.FindBoneByEndJoint(joint))];
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Characters characters;
  fakes::ScopedCharacterTools use{characters};
};

TEST_F(CharacterPanelTest, ChoosingThePartAlreadyChosenOpensThePartEditor) {
  form.ShowCharacterPanel();
  EXPECT_TRUE(form.CharacterPanelVisible);
  Figure(0).select = 2;
  Figure(0).selected_joint = 8;
  // Right after the panel appeared the chosen part is chosen again.
  form.BodyPartMouseDown(8);
  EXPECT_EQ(characters.edits, 0);
  EXPECT_EQ(form.CharacterPanelJoint(), 8);
  form.BodyPartMouseDown(8);
  EXPECT_EQ(characters.edits, 1);
  form.BodyPartMouseDown(4);
  EXPECT_EQ(form.CharacterPanelJoint(), 4);
  EXPECT_EQ(characters.edits, 1);
}

TEST_F(CharacterPanelTest, WithAllPagesThePartIsChosenOnEveryPage) {
  form.ShowCharacterPanel();
  form.CharacterPanelAllPages = true;
  form.BodyPartMouseDown(14);
  for (int p = 0; p < 2; ++p) {
    form.Doc.Page(p)->ParseRawText();
    EXPECT_EQ(form.Doc.Page(p)->Current()->SelectedFigureJoint(), 14) << p;
  }
}

TEST_F(CharacterPanelTest, WithAllPagesTheOrderButtonsMoveEachPagesSelection) {
  form.ShowCharacterPanel();
  form.CharacterPanelAllPages = true;
  // An element above the figure, selected instead of it, on every page.
  for (int p = 0; p < 2; ++p) {
    TL& layer = *form.Doc.Page(p)->Current();
    layer.Group(0)->G_select = 0;
    TG& g = *layer.Group(layer.AddGroup(0, 0));
    testing_groups::AddRect(g, 10, 10, 40, 40);
    g.UpdateBox();
    g.SelectWhole();
  }
  // With a figure in the layer the order is the layer's paint order.
  const auto boxAt = [this](int p) {
    TL& layer = *form.Doc.Page(p)->Current();
    const int box = layer.Group(1)->Order;
    for (size_t i = 0; i < layer.PaintOrder.size(); ++i)
      if (layer.PaintOrder[i].order == box) return static_cast<int>(i);
    return -1;
  };
  form.CharacterPanelOrderDown(false, TMouseButton::kLeft);
  for (int p = 0; p < 2; ++p) EXPECT_EQ(boxAt(p), 0) << "painted first on page " << p;
  form.CharacterPanelOrderDown(true, TMouseButton::kLeft);
  for (int p = 0; p < 2; ++p) {
    const TL& layer = *form.Doc.Page(p)->Current();
    EXPECT_EQ(boxAt(p), static_cast<int>(layer.PaintOrder.size()) - 1) << "painted last on page " << p;
  }
}

TEST_F(CharacterPanelTest, ATakenPartGoesOntoAnotherPagesFigure) {
  form.PutFigurePart();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未提取部位"_gbk);
  Figure(0).select = 2;
  Figure(0).selected_joint = 8;
  // A different right hand on page 0 is taken.
  Bone(0, 8).ReplaceParts(Bone(0, 4).BlockText());
  const size_t parts = Bone(0, 8).parts.size();
  form.TakeFigurePart();
  EXPECT_EQ(form.HeldPartJoint, 8);
  form.ShowPage(1);
  const TRectD old_box = Bone(1, 8).PlacedBounds(false);
  form.PutFigurePart();
  EXPECT_EQ(Bone(1, 8).parts.size(), parts);
  const TRectD box = Bone(1, 8).PlacedBounds(false);
  EXPECT_NEAR((box.left + box.right) / 2, (old_box.left + old_box.right) / 2, 1) << "centred on the old parts";
  // Without a figure on the page nothing changes and the part stays held.
  form.Doc.Page(1)->Current()->Group(0)->G_select = 0;
  form.PutFigurePart();
  EXPECT_EQ(form.HeldPartJoint, 8);
  form.TakeFigurePart();
  EXPECT_EQ(ui.messages.back().text, "未选部位"_gbk);
}

TEST_F(CharacterPanelTest, ReplacementAsksForTheHeadsPartOrPicksTheBones) {
  Figure(0).select = 1;  // selected whole: the head
  form.Doc.DocModified = false;
  form.SB_Replace_unitClick();
  ASSERT_EQ(view.panelMenus.size(), 1u);
  EXPECT_EQ(view.panelMenus[0], "replace_unit_Menu 0");
  form.ReplaceUnitMenuClick(5);
  form.ReplaceUnitMenuClick(0);
  form.WearSuitMenuClick();
  Figure(0).select = 2;
  Figure(0).selected_joint = 13;
  form.SB_Replace_unitClick();
  EXPECT_EQ(characters.replaced,
            (std::vector<std::string>{"20 Nose " + std::string("鼻子"_gbk), "20  ", "-100  ", "13  "}));
  // The undo step is the tools' to take once a material was chosen: a
  // browser cancelled or a refused suit leaves no step and no mark.
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_FALSE(form.Doc.Page(0)->CanUndo());
  form.Doc.Page(0)->Current()->Group(0)->G_select = 0;
  form.SB_Replace_unitClick();
  EXPECT_EQ(ui.messages.back().text, "未选部位"_gbk);
  EXPECT_EQ(characters.replaced.size(), 4u);
}

TEST_F(CharacterPanelTest, LightAndDarkDotsGoOnTheChosenBone) {
  Figure(0).select = 2;
  Figure(0).selected_joint = 2;
  const size_t parts = Bone(0, 2).parts.size();
  form.SkeletonDotMenuClick(true, false);
  form.SkeletonDotMenuClick(false, false);
  EXPECT_EQ(Bone(0, 2).parts.size(), parts + 2);
  EXPECT_TRUE(form.Doc.Page(0)->CanUndo());
  // The whole figure chosen, no part: the user is told, nothing changes.
  for (const bool texture : {false, true}) {
    Figure(0).select = 1;
    Figure(0).selected_joint = -1;
    Figure(0).po_idx = -1;
    ui.messages.clear();
    const AnsiString before = form.Doc.Page(0)->Current()->GetText();
    form.SkeletonDotMenuClick(true, texture);
    ASSERT_EQ(ui.messages.size(), 1u) << texture;
    EXPECT_EQ(ui.messages.back().text, "未选部位"_gbk);
    EXPECT_EQ(form.Doc.Page(0)->Current()->GetText(), before);
  }
}

TEST(CharacterPanelPicture, EveryBodyPartButtonLiesOverItsBone) {
  platform::TBitmap picture(110, 300);
  const std::vector<TRect> boxes = PaintCharacterPanelPerson(picture);
  ASSERT_EQ(boxes.size(), BodyPartButtons().size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GT(boxes[i].right, boxes[i].left) << BodyPartButtons()[i].name;
    EXPECT_GT(boxes[i].bottom, boxes[i].top) << BodyPartButtons()[i].name;
  }
  // The face is above the feet.
  EXPECT_LT(boxes[0].bottom, boxes[14].top);
}

}  // namespace
}  // namespace hlxk
