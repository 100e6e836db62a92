// The automatic animation written onto the pages: which pages get which
// frame (pages appended as the last page was), the layer each group goes
// to, the group's name, size and place, a picture item's picture copied
// into the side file, and the same-name shadow of the frames.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "chartools/auto_animation.h"
#include "chartools/auto_animation_output.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "support/fake_open_document.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

AnsiString Square(int size, std::string_view name = {}) {
  const AnsiString s = IntToText(size);
  AnsiString text = "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + s + "\r\nHeight=" + s +
                    "\r\nShape=0\r\nPo=0,0;0," + s + ";" + s + "," + s + ";" + s + ",0;\r\nUEnd\r\n";
  if (!name.empty()) text += "GName=" + AnsiString(name) + "\r\n";
  return text + "GEnd\r\n";
}

// The groups of the name on a page, in layer order.
std::vector<TG*> Named(TP& page, std::string_view name) {
  std::vector<TG*> out;
  page.ParseRawText();
  for (int l = 0; l < page.LayerCount; ++l)
    for (int g = 0; g < page.Layer(l)->GroupCount; ++g)
      if (EqualsNoCase(page.Layer(l)->Group(g)->GName, name)) out.push_back(page.Layer(l)->Group(g));
  return out;
}

class AutoAnimationOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TDocument& doc = open.doc;
    doc.PaperWidth = 800;
    doc.PaperHeight = 600;
    doc.AppendPage(true);
    doc.AppendPage(true);
    doc.Page(2)->Layer(0)->AddMaterial({}, {}, Square(10, "TREE"), 0, 0, false, false);
    doc.CurPage = 1;
    anim.Prepare(PagesToNextVoicePoint(doc), 12, 800, 600);
    anim.FramesMode = true;
    anim.TotalText = "5";
    anim.Items = {Square(50)};
  }
  fakes::FakeOpenDocument open;
  TAutoAnimation anim;
};

TEST_F(AutoAnimationOutputTest, OneGroupPerFrameFromTheCurrentPageAppendingCopiesOfTheLastPage) {
  EXPECT_EQ(anim.DefaultCount, 2);  // pages 2 and 3 (1-based) up to the end
  anim.Xs = 50;  // the start's centre at (200, 360) on the paper, 160 × 120
  anim.Ys = 90;
  anim.Xe = 150;
  anim.Ye = 90;
  EXPECT_EQ(WriteAutoAnimation(open, anim, {"~auto_a", nullptr}), 5);
  TDocument& doc = open.doc;
  ASSERT_EQ(doc.PageCount, 6);
  EXPECT_TRUE(Named(*doc.Page(0), "~auto_a").empty());
  for (int p = 1; p < 6; ++p) ASSERT_EQ(Named(*doc.Page(p), "~auto_a").size(), 1u) << p;
  // The appended pages repeat page 3 as it was: its tree, not its frame.
  for (int p = 3; p < 6; ++p) EXPECT_EQ(Named(*doc.Page(p), "TREE").size(), 1u) << p;
  // Frame 0: the square fitted into 160 × 120 and centred there.
  TG& first = *Named(*doc.Page(1), "~auto_a")[0];
  first.UpdateBox();
  EXPECT_NEAR(first.BoxWidth(), 120, 1);
  EXPECT_NEAR(first.BoxX, 200 - 80 + 20, 1);
  EXPECT_NEAR(first.BoxY, 360 - 60, 1);
  TG& last = *Named(*doc.Page(5), "~auto_a")[0];
  last.UpdateBox();
  EXPECT_NEAR(last.BoxX, 600 - 80 + 20, 1);
}

TEST_F(AutoAnimationOutputTest, LayersSelectionStartAndShadow) {
  // Page 3 (with its tree) has no empty layer: 最上层 puts a new one first.
  anim.LayerOnTop = true;
  anim.FromSelection = true;  // from the next page on, one frame fewer
  anim.Shadow = true;
  anim.ShadowSlant = -45;
  AnsiString red = Square(50);
  red.insert(red.find("UEnd"), "PenColor=255\r\nBrushColor=255\r\n");
  anim.Items = {red};
  EXPECT_EQ(WriteAutoAnimation(open, anim, {"~auto_b", nullptr}), 4);
  TDocument& doc = open.doc;
  EXPECT_EQ(doc.PageCount, 6);
  EXPECT_TRUE(Named(*doc.Page(1), "~auto_b").empty());
  TP& third = *doc.Page(2);
  ASSERT_EQ(third.LayerCount, 2);
  EXPECT_EQ(third.Layer(0)->GroupCount, 2);  // the frame over its shadow
  EXPECT_TRUE(EqualsNoCase(third.Layer(0)->Group(1)->GName, "~auto_b"));
  EXPECT_EQ(third.Layer(0)->Group(0)->GName, "~auto_b_阴影"_gbk);
  // The shadow is the menu's same-name shadow: a full-colour copy of the
  // page's frame, not its grey shadow form.
  for (int p = 2; p < 6; ++p) {
    const std::vector<TG*> shadow = Named(*doc.Page(p), "~auto_b_阴影"_gbk);
    ASSERT_EQ(shadow.size(), 1u) << p;
    ASSERT_GT(shadow[0]->UnitCount, 0) << p;
    EXPECT_EQ(shadow[0]->Unit(0)->BrushColor, 255) << p;
    EXPECT_EQ(shadow[0]->Unit(0)->PenColor, 255) << p;
  }
}

TEST_F(AutoAnimationOutputTest, PictureItemsTakeTheirLargePictureIntoTheSideFile) {
  ASSERT_TRUE(open.doc.OpenSideFile());
  QBuffer store;
  store.open(QIODevice::ReadWrite);
  TPngImage png;
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  png.SetImage(picture);
  ASSERT_GE(PictureStoreAddPng(&store, "0101120000", png), 0);
  anim.Items = {BuildAutoPictureElement(40, 20, "0101120001", "0101120000")};
  anim.TotalText = "2";
  EXPECT_EQ(WriteAutoAnimation(open, anim, {"~auto_c", &store}), 2);
  EXPECT_GE(PictureStoreFind(open.doc.SideStream(), "0101120000"), 0);
  TG& g = *Named(*open.doc.Page(1), "~auto_c")[0];
  EXPECT_EQ(g.Unit(0)->png_name, "0101120000");  // the page uses the large picture
}

TEST_F(AutoAnimationOutputTest, AFigureFromTheSelectionKeepsItsSizeAndShape) {
  TG figure;
  figure.ReplaceFromText(FirstMaterialGroup(StandardBodyForAngle(0)));
  figure.UpdateBox();
  const TRectD whole = figure.GetFullBounds();
  anim.SetItemFromSelection({}, figure.WriteText(false, {}), figure.BoxX, figure.BoxY, figure.BoxWidth(),
                            figure.BoxHeight());
  ASSERT_LE(anim.StartSize, 100);
  anim.EndSize = anim.StartSize * 2;  // growing to twice the size
  anim.TotalText = "3";
  ASSERT_EQ(WriteAutoAnimation(open, anim, {"~auto_f", nullptr}), 2);
  const double h = whole.bottom - whole.top, w = whole.right - whole.left;
  // The selection is frame 0 on its page; the next pages show frames 1 and 2.
  for (const auto& [page, k] : {std::pair{2, 1.5}, std::pair{3, 2.0}}) {
    const TRectD placed = Named(*open.doc.Page(page), "~auto_f")[0]->GetFullBounds();
    EXPECT_NEAR(placed.bottom - placed.top, k * h, k * h * 0.05) << page;
    EXPECT_NEAR(placed.right - placed.left, k * w, k * w * 0.05) << "the parts keep their proportions";
  }
}

TEST(AutoAnimationOutput, PagesToTheNextNarration) {
  fakes::FakeOpenDocument open;
  TDocument& doc = open.doc;
  for (int i = 0; i < 4; ++i) doc.AppendPage(true);
  doc.Page(3)->voice_txt = "你好"_gbk;
  doc.CurPage = 0;
  EXPECT_EQ(PagesToNextVoicePoint(doc), 3);
  doc.CurPage = 2;
  EXPECT_EQ(PagesToNextVoicePoint(doc), 1);
  doc.CurPage = 3;  // the narrated page itself counts
  EXPECT_EQ(PagesToNextVoicePoint(doc), 2);
  doc.CurPage = 4;
  EXPECT_EQ(PagesToNextVoicePoint(doc), 0);
}

}  // namespace
}  // namespace hlxk
