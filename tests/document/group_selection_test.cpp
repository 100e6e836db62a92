/*
 * Builds small groups of rectangles, sets their selection state by hand and checks what the
 * group's selection, deletion and property calls then act on. Two levels of state work together:
 * G_select on the group and select on the shape. With G_select 1 a call acts on the whole group,
 * with 2 on the selected shapes. A shape with select 2 is in point editing, where po_idx names the
 * current vertex. Deletion sets a flag and leaves the shape in the list, so its index can still be
 * used.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "group_rect_fixtures.h"
#include "platform/canvas.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"

#include <QBuffer>
#include <QImage>
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

// Shape 0 is still marked selected but is passed over because it is deleted, hence -1 from both
// queries. SelectionFlag gives 1 for a shape whose state is 2, so it is not a copy of that state.
TEST(GroupSelection, DeletedSelectedShapesDoNotCount) {
  TG g;
  AddRect(g, 0, 0, 10, 10).select = 1;
  g.Unit(0)->deleted = true;
  AddRect(g, 0, 0, 10, 10);
  EXPECT_EQ(g.FirstSelectedUnit(), -1);
  EXPECT_EQ(g.FirstSelectedUnitState(), -1);
  EXPECT_FALSE(g.HasSelection());
  g.Unit(1)->select = 2;
  EXPECT_EQ(g.FirstSelectedUnit(), 1);
  EXPECT_EQ(g.SelectionFlag(), 1);
}

// The locked shape is left out while G_select is 0, giving 1 of 2. With G_select 2 it counts as
// well.
TEST(GroupSelection, EditableCount) {
  TG g;
  AddRect(g, 0, 0, 10, 10).select = 1;
  g.Unit(0)->locked = true;
  AddRect(g, 0, 0, 10, 10).select = 1;
  EXPECT_EQ(g.EditableUnitCount(), 1);
  g.G_select = 2;
  EXPECT_EQ(g.EditableUnitCount(), 2);
}

TEST(GroupSelection, FindUnitByUNameSeesDeletedShapesAndIgnoresCase) {
  TG g;
  AddRect(g, 0, 0, 10, 10).UName = "Head";
  g.Unit(0)->deleted = true;
  AddRect(g, 0, 0, 10, 10).UName = "head";
  EXPECT_EQ(g.FindUnitByUName("HEAD"), 0);
  EXPECT_EQ(g.FindUnitByUName("arm"), -1);
}

TEST(GroupSelection, InterpolateBaseY) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  // The last three arguments are points a, b and c: the line from a to c is read at the x of b.
  // From (0,0) to (10,20) at x 5 that gives 10, and b's own y of 100 plays no part.
  u.base_po = {{0, 0}, {5, 100}, {10, 20}, {0, 40}};
  EXPECT_EQ(g.InterpolateBaseY(0, 0, 1, 2), 10);
  EXPECT_EQ(g.InterpolateBaseY(0, 0, 1, 3), 0);  // a and c on one vertical
  EXPECT_EQ(g.InterpolateBaseY(0, 0, 1, 9), 0);  // no such point
}

TEST(GroupSelection, DeleteSelectionOfAWholeGroup) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.G_select = 1;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(g.Deleted);
  // A second DeleteSelection refuses the deleted group, while DeleteSelectedGroup still answers
  // true as long as G_select is 1.
  EXPECT_FALSE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(g.DeleteSelectedGroup(nullptr));
  g.G_select = 0;
  EXPECT_FALSE(g.DeleteSelectedGroup(nullptr));
}

TEST(GroupSelection, DeleteSelectionOfShapes) {
  TG g;
  AddRect(g, 0, 0, 10, 10).select = 1;
  AddRect(g, 0, 0, 10, 10);
  g.G_select = 2;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(g.Unit(0)->deleted);
  EXPECT_FALSE(g.Deleted);
  g.G_Hide = true;
  EXPECT_FALSE(g.DeleteSelection(nullptr));
}

TEST(GroupSelection, LastShapeGoingTakesTheGroup) {
  TG g;
  AddRect(g, 0, 0, 10, 10).select = 1;
  g.G_select = 2;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(g.Deleted);
}

TEST(GroupSelection, DeleteSelectionRemovesTheCurrentVertex) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  AddRect(g, 50, 50, 60, 60);
  u.select = 2;
  u.po_idx = 1;
  g.G_select = 2;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_EQ(u.Po.size(), 3u);
  // The index is not moved back: once vertex 1 of 4 is gone, po_idx 1 names the former point 2.
  EXPECT_EQ(u.po_idx, 1);
  EXPECT_FALSE(g.Deleted);
}

TEST(GroupSelection, DeletingTheLastPointTakesTheShapeButKeepsTheOthers) {
  TG g;
  TU& dot = AddRect(g, 0, 0, 10, 10);
  dot.Po = {{0, 0}};
  dot.select = 2;
  dot.po_idx = 0;
  AddRect(g, 50, 50, 60, 60);
  g.G_select = 2;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(dot.deleted);
  EXPECT_FALSE(g.Deleted);
  // With the other shape out and dot brought back, dot is the only live shape, so the same
  // deletion now takes the group too.
  g.Unit(1)->deleted = true;
  g.Unit(0)->deleted = false;
  EXPECT_TRUE(g.DeleteSelection(nullptr));
  EXPECT_TRUE(g.Deleted);
}

TEST(GroupSelection, SetAndGetTextProperties) {
  TG g;
  AddRect(g, 3.7, 4, 13, 24, 81);
  struct Case {
    const char* name;
    const char* value;
    const char* answer;
  };
  const Case cases[] = {
      {"txt", "hello", "hello"},     {"FONTSIZE", "33", "33"},  {"fontName", "x", "x"},
      {"fontShade", "TRUE", "1"},    {"fontHollow", "0", "0"},  {"fontV", "1", "1"},
      {"fontStyle", "no", "0"},      {"fontShadeW", "4", "4"},
  };
  for (const Case& c : cases) {
    g.SetUnitProperty(nullptr, c.name, 0, c.value);
    EXPECT_EQ(g.GetUnitProperty(c.name, 0), c.answer) << c.name;
  }
  // The value is empty because this name steps the width by one, from the 4 left by the last table
  // row to 5.
  g.SetUnitProperty(nullptr, "fontShadeW2", 0, "");
  EXPECT_EQ(g.Unit(0)->FontShadeW, 5);
  g.Unit(0)->FontShadeW = 0;
  g.SetUnitProperty(nullptr, "fontShadeW1", 0, "");
  EXPECT_EQ(g.Unit(0)->FontShadeW, 0);
  // Outside point editing the numbers are cut to whole ones: width 13 - 3.7 = 9.3 gives 9. In
  // point editing the answer is the current vertex, uncut and with size 0,0.
  EXPECT_EQ(g.GetUnitProperty("GetRect", 0), "3,4,9,20");
  g.Unit(0)->select = 2;
  g.Unit(0)->po_idx = 0;
  EXPECT_EQ(g.GetUnitProperty("GetRect", 0), "3.7,4,0,0");
  EXPECT_EQ(g.GetUnitProperty("unknown", 0), "");
  EXPECT_EQ(g.GetUnitProperty("txt", -1), "");
  g.Unit(0)->KUName = "eye";
  EXPECT_EQ(g.GetUnitProperty("getKUName_G", 0), "eye");
}

TEST(GroupSelection, SetSelectedTextPropertyNeedsOneEditedShape) {
  TG g;
  AddRect(g, 0, 0, 10, 10).select = 1;
  AddRect(g, 0, 0, 10, 10).select = 1;
  EXPECT_FALSE(g.SetSelectedTextProperty(nullptr, "txt", "a"));
  g.Unit(0)->select = 0;
  EXPECT_TRUE(g.SetSelectedTextProperty(nullptr, "txt", "a"));
  EXPECT_EQ(g.Unit(1)->Text, "a");
}

TEST(GroupSelection, QuerySelected) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 20, 5, 30, 50);
  AddRect(g, 5, 5, 6, 6);
  g.G_select = 2;
  EXPECT_EQ(g.QuerySelected(nullptr, "U_count"), "");  // no shape selected
  g.Unit(1)->select = 1;
  EXPECT_EQ(g.QuerySelected(nullptr, "U_count"), "");  // not a shape property
  g.G_select = 1;
  EXPECT_EQ(g.QuerySelected(nullptr, "u_count"), "3");
  EXPECT_EQ(g.QuerySelected(nullptr, "GetRect"), "0,0,30,50");
  g.Deleted = true;
  EXPECT_EQ(g.QuerySelected(nullptr, "u_count"), "");
}

TEST(GroupSelection, TransparentRewritesThePictureAtTheShapeSize) {
  QBuffer store;
  store.open(QIODevice::ReadWrite);
  TPngImage png;
  QImage small(4, 4, QImage::Format_RGB32);
  small.fill(QColor(0, 0, 255));
  png.SetImage(small);
  ASSERT_GE(PictureStoreAddPng(&store, "pic", png), 0);
  TG g;
  TU& u = AddRect(g, 0, 0, 40, 40, 3);
  u.png_name = "pic";
  // The 4 by 4 picture is stored again under its own name at the shape's 40 by 40, so the store
  // has to be open for both reading and writing.
  g.SetUnitProperty(&store, "transparent", 0, "");
  TPngImage stored;
  ASSERT_TRUE(PictureStoreLoadPng(&store, "pic", stored));
  EXPECT_EQ(stored.Width(), 40);
  EXPECT_EQ(stored.Image().height(), 40);
  EXPECT_EQ(stored.Image().pixel(1, 0) & 0xFFFFFFu, 0u);  // the background became the black key
  // Other kinds leave the store alone.
  u.Shape = 0;
  g.SetUnitProperty(&store, "Transparent", 0, "");
  ASSERT_TRUE(PictureStoreLoadPng(&store, "pic", stored));
  EXPECT_EQ(stored.Width(), 40);
  g.G_select = 1;
  // The kind has to be a picture kind again before the group can hand out its bitmap.
  u.Shape = 3;
  TBitmap bitmap;
  EXPECT_TRUE(g.SelectedPictureToBitmap(&store, bitmap));
  EXPECT_EQ(bitmap.Width(), 40);
}

TEST(GroupSelection, SelectedPictureToBitmapNeedsAPictureShape) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  TBitmap bitmap;
  g.G_select = 1;
  EXPECT_FALSE(g.SelectedPictureToBitmap(nullptr, bitmap));
}

}  // namespace
}  // namespace hlxk
