// The page list and the layer list beside the paper: entry measures, hit
// tests, the folded page list, clicks on entries and on the current layer's
// marks, the click-versus-drag rule, scroll clamps and keys, the footer
// buttons, the drag-over scroll and dropping the canvas selection.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/editor_form_fixture.h"
#include "editor/tutorial_services.h"
#include "foundation/material_lookup.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

constexpr int kH = 120, kW = 160, kPitch = 126, kLeft = 15, kTop = 2;

class PageListTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(800, 600);
    form.PageListBmp->SetSize(form.PageListWidth, 600);
    form.LayerListBmp->SetSize(form.LayerListWidth, 600);
    form.PageListTop = form.LayerListTop = kTop;
    form.RefreshPageList();
    form.RefreshLayerList();
  }
  // A click on the page list (press and release at one point).
  void ClickPage(int x, int y) {
    TShiftState held;
    held.left = true;
    form.PaperListMouseDown(TMouseButton::kLeft, held, x, y);
    form.PaperListMouseUp(x, y);
  }
  void ClickLayer(int x, int y) {
    form.LayerListMouseDown(TMouseButton::kLeft, {}, x, y);
    form.LayerListMouseUp(TMouseButton::kLeft, x, y);
  }
  // The top of page row / layer row r.
  static int RowTop(int r) { return kTop + r * kPitch; }
  void Layers(int n) {
    TP& page = *form.CurrentPage();
    while (page.LayerCount < n) page.AddLayer();
  }
  void Fold(int group_size) {
    form.PageGroupMode = true;
    form.PageGroupSize = group_size;
    form.PageRows.clear();
    form.RebuildPageGroups();
  }
  std::vector<int> RowPages() const {
    std::vector<int> pages;
    for (const auto& r : form.PageRows) pages.push_back(r.page);
    return pages;
  }
};

TEST_F(PageListTest, EntriesOfAPaperOf800By600AreCentred160WideAt126Apart) {
  EXPECT_EQ(form.PageThumbWidth, kW);
  EXPECT_EQ(form.PageRowHeight, kH);
  EXPECT_EQ(form.PageThumbLeft, (form.PageListWidth - kW) / 2);
  EXPECT_EQ(form.LayerThumbWidth, kW);
  EXPECT_EQ(form.LayerThumbHeight, kH);
  EXPECT_EQ(form.LayerThumbLeft, (form.LayerListWidth - kW) / 2);
  // The second row's entry starts 126 px below the first.
  PagesUpTo(2);
  form.RefreshPageList();
  const auto pixel = [&](int y) { return form.PageListBmp->Canvas->Pixels(kLeft + kW / 2, y); };
  EXPECT_EQ(pixel(RowTop(1) + 60), platform::clWhite);
  EXPECT_EQ(pixel(RowTop(1) - 3), form.UiColour) << "the gap between the rows";
}

TEST_F(PageListTest, RowHitTestsAndThumbnailPointsFollowTheRowPitch) {
  PagesUpTo(3);
  struct Case {
    int x, y, row;
  } cases[] = {{5, 10, -1},          {6, 10, 0},  {kW + 6, 10, 0}, {kW + 7, 10, -1},
               {50, RowTop(1), 1},   {50, RowTop(2) + kH, 2},       {50, RowTop(3), -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(form.PageRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
    EXPECT_EQ(form.LayerRowAt(c.x, c.y), c.row == 0 ? 0 : -1) << "one layer: " << c.x << "," << c.y;
  }
  const TPoint p = form.PageThumbToPaper(1, 6 + 80, RowTop(1) + 60);
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(p.y, 300);
  const TPoint q = form.LayerThumbToPaper(0, 6, RowTop(0) + kH);
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 600);
}

TEST_F(PageListTest, FoldedRowsKeepTheirOpenFlagsAndLoseExtraGroups) {
  PagesUpTo(30);
  Fold(12);
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12, 24}));
  EXPECT_EQ(form.PageListRowCount(), 3);
  EXPECT_TRUE(form.IsGroupHeadRow(1));
  // Looking up a page opens its group; its members appear at the rebuild.
  EXPECT_EQ(form.PageListIndexOf(25), 25) << "no row shows page 25 yet";
  EXPECT_EQ(form.PageListRowCount(), 3);
  form.RebuildPageGroups();
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12, 24, 25, 26, 27, 28, 29}));
  EXPECT_EQ(form.PageListIndexOf(25), 3);
  EXPECT_FALSE(form.IsGroupHeadRow(3));
  EXPECT_EQ(form.GroupRowOfPage(27), 2);
  EXPECT_EQ(form.PageOfRow(4), 26);
  form.Doc.CurPage = 5;
  EXPECT_EQ(form.PageOfRow(99), 5) << "a row past the end stands for the current page";
  EXPECT_EQ(form.PageOfGroupRow(99), 99);

  // Pages removed: ceil(13 / 12) = 2 head rows, the third group's flag gone.
  form.Doc.PageCount = 13;
  form.Doc.CurPage = 0;
  form.RebuildPageGroups();
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12}));
  form.PageGroupSize = 0;
  EXPECT_EQ(form.GroupRowOfPage(3), -1);

  form.PageGroupMode = false;
  EXPECT_EQ(form.PageListIndexOf(7), 7);
  EXPECT_EQ(form.PageOfRow(7), 7);
  EXPECT_EQ(form.PageListRowCount(), 13);
}

TEST_F(PageListTest, ClickSelectsAPageAndTheFoldMarkOpensAndClosesItsGroup) {
  PagesUpTo(30);
  ClickPage(50, RowTop(2) + 50);
  EXPECT_EQ(form.Doc.CurPage, 2);
  EXPECT_EQ(form.CurPageRow, 2);
  ClickPage(kLeft, RowTop(1) + 50);
  EXPECT_EQ(form.Doc.CurPage, 2) << "on the entry's left edge: outside it";

  Fold(12);
  form.Doc.CurPage = 0;
  ClickPage(50, RowTop(1) + 50);  // the second group's head
  EXPECT_EQ(form.Doc.CurPage, 12);
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12, 24}));
  ClickPage(20, RowTop(1) + 30);
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12, 24})) << "below the fold mark";
  ClickPage(20, RowTop(1) + 10);
  EXPECT_EQ(RowPages().size(), 3u + 11u) << "the fold mark opened the group";
  ClickPage(50, RowTop(3) + 50);  // page 14, a member
  ASSERT_EQ(form.Doc.CurPage, 14);
  ClickPage(20, RowTop(3) + 5);  // its fold mark: the group closes on its head
  EXPECT_EQ(RowPages(), (std::vector<int>{0, 12, 24}));
  EXPECT_EQ(form.Doc.CurPage, 12);
  EXPECT_EQ(form.CurPageRow, 1);
  // A double click anywhere on the current entry folds or unfolds.
  form.PaperListDblClick(120, RowTop(1) + 100);
  EXPECT_EQ(RowPages().size(), 14u);
}

TEST_F(PageListTest, AMotionDocumentShowsThePagesFiguresSelected) {
  PagesUpTo(2);
  form.Doc.CurPage = 1;
  AddRect(10, 10, 50, 50).Unit(0)->Shape = 2222;  // a figure
  AddRect(60, 60, 90, 90);
  for (const int mode : {0, 3}) {
    SCOPED_TRACE(mode);
    form.Doc.EditMode = mode;
    form.Doc.CurPage = 0;
    Layer().Deselect();
    ClickPage(50, RowTop(1) + 50);
    ASSERT_EQ(form.Doc.CurPage, 1);
    EXPECT_EQ(Layer().Group(0)->G_select > 0, mode == 3);
    EXPECT_EQ(Layer().Group(1)->G_select, 0);
  }
}

// A page chosen in the list gives the canvas its facing angle; in suit and
// head-part documents a page of the same suit style facing the same way
// as another is named.
TEST_F(PageListTest, AChosenPageGivesItsFacingAndARepeatedOneIsNamed) {
  PagesUpTo(4);
  const struct {
    const char* style;
    int ori;
  } pages[] = {{"0", 0}, {"0", -30}, {"0", -30}, {"10", -30}};
  for (int p = 0; p < 4; ++p) {
    form.Doc.Page(p)->suitStyle = pages[p].style;
    form.Doc.Page(p)->suit_ori = pages[p].ori;
  }
  struct Case {
    int mode, from, to, orientation;
    const char* warning;  // nullptr: none
  };
  const Case cases[] = {
      {1, 0, 2, -30, "第2页与本页方向重复"},
      {4, 0, 1, -30, "第3页与本页方向重复"},
      {1, 0, 3, -30, nullptr},  // another suit style
      {1, 3, 0, 0, nullptr},    // no other page faces the front
      {0, 0, 2, -30, nullptr},  // not a suit document
      {2, 0, 2, -30, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.to);
    form.Doc.EditMode = c.mode;
    form.Doc.CurPage = c.from;
    form.CurOrientation = 99;
    view.floatMessages.clear();
    ClickPage(50, RowTop(c.to) + 50);
    ASSERT_EQ(form.Doc.CurPage, c.to);
    EXPECT_EQ(form.CurOrientation, c.orientation);
    if (c.warning == nullptr)
      EXPECT_TRUE(view.floatMessages.empty());
    else
      EXPECT_EQ(view.floatMessages, std::vector<AnsiString>{platform::Utf8ToGbk(c.warning)});
  }
}

TEST_F(PageListTest, OnlyAMovePast5PixelsBothWaysIsADragButTheListScrollsAnyway) {
  PagesUpTo(8);
  TShiftState held;
  held.left = true;
  struct Case {
    int dx, dy;
    bool click;
  } cases[] = {{4, 4, true}, {0, 10, true}, {10, 0, true}, {6, 6, false}, {-6, -40, false}};
  for (const Case& c : cases) {
    form.Doc.CurPage = 0;
    form.PageListTop = kTop;
    const int x = 60, y = RowTop(1) + 60;
    form.PaperListMouseDown(TMouseButton::kLeft, held, x, y);
    form.PaperListMouseMove(held, x + c.dx, y + c.dy);
    EXPECT_EQ(form.PageListTop, kTop + c.dy) << c.dx << "," << c.dy;
    form.PaperListMouseUp(x + c.dx, y + c.dy);
    EXPECT_EQ(form.Doc.CurPage, c.click ? 1 : 0) << c.dx << "," << c.dy;
  }
  // A move without a button held ends the press.
  form.Doc.CurPage = 0;
  form.PaperListMouseDown(TMouseButton::kLeft, held, 60, RowTop(1) + 60);
  form.PaperListMouseMove({}, 60, RowTop(1) + 70);
  form.PaperListMouseUp(60, RowTop(1) + 60);
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(PageListTest, DraggingIsClampedSoTheEndEntriesStayInTheBox) {
  PagesUpTo(8);
  TShiftState held;
  held.left = true;
  form.PaperListMouseDown(TMouseButton::kLeft, held, 60, 500);
  form.PaperListMouseMove(held, 80, -3000);
  EXPECT_EQ(form.PageListTop, kH - 8 * kPitch) << "the last entry at the top";
  form.PaperListMouseMove(held, 80, 3000);
  EXPECT_EQ(form.PageListTop, 600 - kH) << "the first entry at the bottom";
  form.PaperListMouseUp(80, 3000);

  Layers(3);
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 60, 300);
  form.LayerListMouseMove(80, -3000);
  EXPECT_EQ(form.LayerListTop, kH - 3 * kPitch);
  form.LayerListMouseUp(TMouseButton::kLeft, 80, -3000);
}

TEST_F(PageListTest, KeysScrollTheListsAndTheCountLabelsGoToTheEnds) {
  PagesUpTo(8);
  form.KeyTarget = 1;
  int end = 35, home = 36, next = 34;
  form.Edit1KeyDown(end, {});
  EXPECT_EQ(form.Doc.CurPage, 7);
  EXPECT_EQ(form.PageListTop, 600 - 8 * kPitch - 30);
  form.Lab_PapersMouseDown(TMouseButton::kRight);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(form.PageListTop, kTop);
  form.Lab_PapersMouseDown(TMouseButton::kLeft);
  EXPECT_EQ(form.Doc.CurPage, 7);

  Layers(6);
  form.KeyTarget = 2;
  form.Edit1KeyDown(end, {});
  EXPECT_EQ(form.LayerListTop, 600 - 6 * kPitch - 10);
  form.Edit1KeyDown(home, {});
  EXPECT_EQ(form.LayerListTop, kTop);
  form.Edit1KeyDown(next, {});
  EXPECT_EQ(form.LayerListTop, kTop - 600);
  form.Edit1KeyDown(next, {});
  EXPECT_EQ(form.LayerListTop, kTop - 600) << "the rows end inside the box";
  form.Lab_LayersMouseDown(TMouseButton::kRight);
  EXPECT_EQ(form.LayerListTop, kTop);
}

TEST_F(PageListTest, ClicksOnTheCurrentLayersMarks) {
  Layers(3);
  TP& page = *form.CurrentPage();
  page.CurrentLayer = 2;
  ClickLayer(50, RowTop(0) + 50);
  ASSERT_EQ(page.CurrentLayer, 0) << "another layer becomes current";
  TL* first = page.Layer(0);

  const int arrow_x = kLeft + kW - 10;
  ClickLayer(arrow_x, RowTop(0) + 10);  // the first layer has no up arrow
  EXPECT_EQ(page.Layer(0), first);
  ClickLayer(arrow_x, RowTop(0) + kH - 10);  // down
  EXPECT_EQ(page.Layer(1), first);
  EXPECT_EQ(page.CurrentLayer, 1);
  ClickLayer(arrow_x, RowTop(1) + 10);  // up again
  EXPECT_EQ(page.Layer(0), first);
  ClickLayer(arrow_x, RowTop(0) + kH - 10);
  ClickLayer(arrow_x, RowTop(1) + kH - 10);
  ASSERT_EQ(page.CurrentLayer, 2);
  ClickLayer(arrow_x, RowTop(2) + kH - 10);  // the last layer has no down arrow
  EXPECT_EQ(page.Layer(2), first);

  // Visibility, lock, delete.
  ClickLayer(kLeft + 10, RowTop(2) + kH / 2);
  EXPECT_TRUE(first->bl_hide);
  ClickLayer(kLeft + 10, RowTop(2) + 10);
  EXPECT_EQ(form.Doc.LockedLayers, (std::vector<int>{2}));
  ClickLayer(kLeft + 10, RowTop(2) + 10);
  EXPECT_TRUE(form.Doc.LockedLayers.empty());
  view.yesNoAnswers = {2};
  ClickLayer(arrow_x, RowTop(2) + kH / 2);
  EXPECT_EQ(page.LayerCount, 3) << "the question answered no";
  view.yesNoAnswers = {1};
  ClickLayer(arrow_x, RowTop(2) + kH / 2);
  EXPECT_EQ(page.LayerCount, 2);
  EXPECT_EQ(view.yesNoQuestions.back(), "删除所选图层吗?"_gbk);
}

TEST_F(PageListTest, FooterButtonsLieBelowTheRowsAndRunTheirCommands) {
  // (190 - 12) div 3 = 59 wide cells from (190 - 177) div 2 = 6.
  const int y = RowTop(1);
  struct Case {
    int x, y, code;
  } cases[] = {{6, y, 100}, {64, y + 19, 100}, {65, y, 101}, {124, y, 102}, {183, y, -1},
               {5, y, -1},  {60, y - 1, -1},    {60, y + 20, -1}};
  for (const Case& c : cases) EXPECT_EQ(form.PageFooterButtonAt(c.x, c.y), c.code) << c.x << "," << c.y;
  EXPECT_EQ(form.LayerFooterButtonAt(124, y), 112);

  AddRect(10, 10, 50, 50);
  form.PaperListMouseDown(TMouseButton::kLeft, {}, 70, y + 5);
  ASSERT_EQ(form.Doc.PageCount, 2) << "加首页";
  TP& copy = *form.Doc.Page(1);
  copy.ParseRawText();
  ASSERT_EQ(copy.LayerCount, 1);
  EXPECT_EQ(copy.Layer(0)->GroupCount, 1) << "a copy of the first page";
  EXPECT_TRUE(form.PageListPress.pressed) << "the press goes on";
  form.PaperListMouseUp(70, y + 5);
  form.Doc.CurPage = 0;
  form.PaperListMouseDown(TMouseButton::kLeft, {}, 10, RowTop(2) + 5);
  EXPECT_EQ(form.Doc.PageCount, 3) << "加1页";
  EXPECT_EQ(form.Doc.CurPage, 1) << "the copy after the current page is current";
  EXPECT_FALSE(form.PageListPress.pressed);
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 10, y + 5);
  EXPECT_EQ(form.CurrentPage()->LayerCount, 2) << "加一层";
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 70, RowTop(2) + 5);
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1) << "减一层";
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 10, y + 5);
  view.smallInputs = {"天空"_gbk};
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 130, RowTop(2) + 5);
  EXPECT_EQ(form.CurrentPage()->Current()->LName, "天空"_gbk) << "层命名";
  // The name stands over the list's top.
  int ink = 0;
  for (int x = 0; x < form.LayerListWidth; ++x)
    for (int yy = 5; yy < 18; ++yy) ink += form.LayerListBmp->Canvas->Pixels(x, yy) == platform::clBlack;
  EXPECT_GT(ink, 10);

  // "生成N秒" asks the media tools' seconds dialog.
  struct SecondsAnswer : TMediaServices {
    int asked = 0;
    bool AskPageSeconds(int, int, const AnsiString&, int& repeatCount, double& seconds) override {
      ++asked;
      repeatCount = 1;
      seconds = 3;
      return true;
    }
  } seconds;
  {
    fakes::ScopedMedia use(seconds);
    form.PaperListMouseDown(TMouseButton::kLeft, {}, 130, RowTop(3) + 5);
  }
  EXPECT_EQ(seconds.asked, 1);
  EXPECT_EQ(form.Doc.PageCount, 3 * form.Doc.FrameRate) << "生成N秒";

  // Rows that reach the list's bottom leave no room for the footer.
  form.Doc.PageCount = 5;
  EXPECT_EQ(form.PageFooterButtonAt(10, RowTop(5) + 5), -1);
}

TEST_F(PageListTest, DraggingNearAListsEndsScrollsItWithTimerLayer) {
  PagesUpTo(8);
  form.PageListTop = -100;
  form.PaperListDragOver(5, 600);
  EXPECT_TRUE(form.Timer_layer.Enabled);
  EXPECT_EQ(form.Timer_layer.Tag, 11);
  form.Timer_layerTimer();
  EXPECT_EQ(form.PageListTop, -90);
  form.PaperListDragOver(300, 600);
  EXPECT_FALSE(form.Timer_layer.Enabled);
  form.PaperListDragOver(595, 600);
  EXPECT_EQ(form.Timer_layer.Tag, 10);
  for (int i = 0; i < 200 && form.Timer_layer.Enabled; ++i) form.Timer_layerTimer();
  EXPECT_FALSE(form.Timer_layer.Enabled) << "stops once the rows end above the middle";
  EXPECT_LT(8 * kPitch + form.PageListTop, 300);

  form.LayerListTop = -5;
  form.LayerListDragOver(2, 600);
  EXPECT_EQ(form.Timer_layer.Tag, 1);
  form.Timer_layerTimer();
  EXPECT_EQ(form.LayerListTop, 5);
  form.Timer_layerTimer();
  EXPECT_EQ(form.LayerListTop, 0);
  EXPECT_FALSE(form.Timer_layer.Enabled);
}

TEST_F(PageListTest, TheSelectionDroppedOnALayerMovesThereWithAllItsGroups) {
  Layers(2);
  TP& page = *form.CurrentPage();
  page.CurrentLayer = 1;
  AddRect(0, 0, 20, 20);  // already on the target layer
  page.CurrentLayer = 0;
  AddRect(100, 100, 140, 140, platform::RGB(255, 0, 0), true);
  const int x = 6 + 40, y = RowTop(1) + 30;  // paper (200, 150)
  form.LayerListDragDrop(x, y);
  int left_behind = 0;
  for (int i = 0; i < page.Layer(0)->GroupCount; ++i) left_behind += page.Layer(0)->Group(i)->Deleted ? 0 : 1;
  EXPECT_EQ(left_behind, 0);
  TL& target = *page.Layer(1);
  ASSERT_EQ(target.GroupCount, 2);
  for (int i = 0; i < target.GroupCount; ++i) {
    const TRectD box = target.Group(i)->GetBounds();
    EXPECT_DOUBLE_EQ(box.left, 200);
    EXPECT_DOUBLE_EQ(box.top, 150);
  }
  EXPECT_EQ(page.CurrentLayer, 1);
  EXPECT_TRUE(form.Doc.DocModified);

  // Nothing selected: nothing happens.
  form.LayerListDragDrop(x, RowTop(0) + 30);
  EXPECT_EQ(target.GroupCount, 2);
}

TEST_F(PageListTest, TheSelectionDroppedOnAnotherPageGoesToItsFirstEmptyLayer) {
  PagesUpTo(2);
  TP& second = *form.Doc.Page(1);
  second.ParseRawText();
  TL& full = *second.Layer(0);
  full.AddGroup(0, 0);
  AddRect(100, 100, 140, 140, platform::RGB(255, 0, 0), true);
  form.PaperListDragDrop(50, RowTop(0) + 30);
  EXPECT_EQ(form.Doc.CurPage, 0) << "a drop on the current page does nothing";
  form.PaperListDragDrop(6 + 80, RowTop(1) + 60);  // paper (400, 300)
  EXPECT_EQ(form.Doc.CurPage, 1);
  ASSERT_EQ(second.LayerCount, 2) << "no empty layer: a new one";
  EXPECT_EQ(second.CurrentLayer, 1);
  const TRectD box = second.Layer(1)->Group(0)->GetBounds();
  EXPECT_DOUBLE_EQ(box.left, 400);
  EXPECT_DOUBLE_EQ(box.top, 300);
  // It left the page it came from.
  TL& source = *form.Doc.Page(0)->Layer(0);
  for (int g = 0; g < source.GroupCount; ++g) EXPECT_TRUE(source.Group(g)->Deleted) << g;
}

// A figure whose part is being edited gives its whole text to the drag:
// dropped on another page it moves there whole and leaves its own page.
TEST_F(PageListTest, AFigureDroppedOnAnotherPageMovesThere) {
  PagesUpTo(2);
  form.ShowPage(0);
  form.PlaceMaterialOnPages("man", {}, false, true, FirstMaterialGroup(form.MotionPersonText({})));
  form.ShowPage(0);
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 1);
  TG& figure = *layer.Group(0);
  const TRectD b = figure.GetBounds();
  const int cx = static_cast<int>((b.left + b.right) / 2), cy = static_cast<int>((b.top + b.bottom) / 2);
  TShiftState held;
  held.left = true;
  form.PaperMouseDown(TMouseButton::kLeft, held, cx, cy);
  form.PaperMouseUp(TMouseButton::kLeft, {}, cx, cy);
  ASSERT_GT(figure.G_select, 0);
  form.PaperListDragDrop(6 + 80, RowTop(1) + 60);
  ASSERT_EQ(form.Doc.CurPage, 1);
  EXPECT_TRUE(figure.Deleted) << "not left behind as a copy";
  TP& target = *form.Doc.Page(1);
  int figures = 0;
  for (int l = 0; l < target.LayerCount; ++l)
    for (int g = 0; g < target.Layer(l)->GroupCount; ++g)
      if (!target.Layer(l)->Group(g)->Deleted) ++figures;
  EXPECT_EQ(figures, 1);
  // One undo gives the figure back to its page.
  form.ShowPage(0);
  form.UndoExecute();
  form.ShowPage(0);
  EXPECT_FALSE(Layer().Group(0)->Deleted);
}

// A double click on a tracing layer shows its picture in the reference
// picture window; on another layer it selects the next element.
TEST_F(PageListTest, DoubleClickOnATracingLayerShowsItsPictureForReference) {
  struct Reference : TTutorialServices {
    bool ShowReferencePicture(const QImage& picture, bool) override {
      shown.push_back(picture);
      return true;
    }
    std::vector<QImage> shown;
  } reference;
  fakes::ScopedTutorials use(reference);
  QImage red(20, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  TPngImage png;
  png.SetImage(red);
  ASSERT_GE(PictureStoreAddPng(form.Doc.SideStream(), "pic", png), 0);
  TG& g = AddRect(10, 10, 50, 30);
  g.Unit(0)->Shape = 3;
  g.Unit(0)->png_name = "pic";

  form.LayerListDblClick();
  EXPECT_TRUE(reference.shown.empty()) << "not a tracing layer";
  Layer().bl_backbmp = true;
  form.LayerListDblClick();
  ASSERT_EQ(reference.shown.size(), 1u);
  EXPECT_EQ(reference.shown[0].size(), QSize(20, 10));
  EXPECT_EQ(reference.shown[0].pixelColor(5, 5), QColor(Qt::red));
  EXPECT_TRUE(form.ReferencePictureShown);
}

// The sucker takes the colour of the list under the pointer and goes back
// to selecting unless Ctrl or Shift is held; a right press then ends there.
TEST_F(PageListTest, TheSuckerTakesTheListsColourAndAPressClosesTheMixerOnly) {
  form.ToolMode = kToolColourSucker;
  TShiftState ctrl;
  ctrl.ctrl = true;
  form.PaperListMouseDown(TMouseButton::kLeft, ctrl, 2, 300);
  EXPECT_EQ(form.CurColour, form.UiColour);
  EXPECT_EQ(form.ToolMode, kToolColourSucker) << "Ctrl keeps the sucker";
  form.LayerListMouseDown(TMouseButton::kLeft, {}, kLeft + 80, RowTop(0) + 60);
  EXPECT_EQ(form.CurColour, platform::clWhite);
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_FALSE(form.LayerListPress.pressed);

  form.Mixer.MixerVisible = true;
  form.PaperListMouseDown(TMouseButton::kLeft, {}, 10, RowTop(1) + 5);
  EXPECT_FALSE(form.Mixer.MixerVisible);
  EXPECT_EQ(form.Doc.PageCount, 1) << "the footer button under the press did not run";
}

// A layer's list picture is drawn once and kept until the layer changes.
TEST_F(PageListTest, LayerThumbnailsAreKeptUntilTheirLayerChanges) {
  const auto middle = [&] {
    return form.LayerListBmp->Canvas->Pixels(kLeft + kW / 2, RowTop(0) + kH / 2);
  };
  ASSERT_EQ(form.LayerThumbs.size(), 1u);
  ASSERT_TRUE(form.LayerThumbs[0].picture);
  // A mark on the kept picture shows at the next refresh: it was not drawn again.
  form.LayerThumbs[0].picture->Canvas->SetPixel(kW / 2, kH / 2, platform::RGB(1, 2, 3));
  form.RefreshLayerList();
  EXPECT_EQ(middle(), platform::RGB(1, 2, 3));
  AddRect(0, 0, 800, 600, platform::RGB(0, 0, 255));
  form.RefreshLayerList();
  EXPECT_EQ(middle(), platform::RGB(0, 0, 255)) << "the changed layer is drawn again";
  Layer().bl_hide = true;
  form.LayerThumbs[0].picture->Canvas->SetPixel(kW / 2, kH / 2, platform::RGB(1, 2, 3));
  form.RefreshLayerList();
  EXPECT_NE(middle(), platform::RGB(1, 2, 3)) << "hiding it draws it again";
}

TEST_F(PageListTest, TheLayerPopupFollowsTheCurrentLayer) {
  TL& layer = *form.CurrentPage()->Current();
  layer.bl_hide = true;
  const auto state = form.LayerPopupPopup();
  EXPECT_TRUE(state.enabled);
  EXPECT_TRUE(state.hidden);
  EXPECT_FALSE(state.tracing);
  form.CurrentPage()->CurrentLayer = -1;
  EXPECT_FALSE(form.LayerPopupPopup().enabled);
}

}  // namespace
}  // namespace hlxk
