// The material and document list panel without its window: captions, the
// height by what it lists, the documents listed again, and a material of
// the list put on the pages from the current page on.
#include <gtest/gtest.h>

#include "document/group_rect_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/model_temp_folder.h"
#include "pages/material_list_panel.h"
#include "editor/material_placing.h"
#include "platform/file_io.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

// Fills a list panel and checks what it derives from its two lists, then places material files
// from a temporary folder on the pages of a fake open document. The placing tests share a fixture
// that writes real material files and hands their paths to the code under test. Placing starts at
// the current page and gives each group a page of its own, then refreshes a fake display that
// records its calls by name, so their order can be compared. Where a file is refused, the tests
// check that the pages, the modified flag and the recorded calls are as before.
TEST(MaterialListPanelTest, CaptionIsThePathWithoutFolderAndExtension) {
  // The last dot of the file name ends the caption, so c.d.hl gives c.d. A dot in a folder name
  // does not count: C:\a.b\c gives c. A name that is all extension, or a path ending in a
  // backslash, gives an empty caption.
  const struct {
    const char* path;
    const char* caption;
  } cases[] = {{"C:\\hlxk\\proj\\猫.sc", "猫"}, {"猫.sc", "猫"},         {"C:\\a.b\\c.d.hl", "c.d"},
               {"C:\\a.b\\c", "c"},            {"C:\\a\\.hl", ""},      {"C:\\a\\", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ListItemCaption(platform::Utf8ToGbk(c.path)), platform::Utf8ToGbk(c.caption));
  }
}

TEST(MaterialListPanelTest, HeightFollowsWhatItLists) {
  const struct {
    bool materials, documents;
    int height;
  } cases[] = {{true, true, 161}, {false, true, 161}, {true, false, 73}, {false, false, 0}};
  // Documents alone bring the full height of 161, with or without materials. Materials alone need
  // 73, and an empty panel takes no room.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.materials) + std::to_string(c.documents));
    TMaterialListPanel panel;
    panel.Fill(c.materials ? TStringList("C:\\p\\猫.sc"_gbk) : TStringList(),
               c.documents ? TStringList("C:\\p\\a.hl") : TStringList());
    EXPECT_EQ(panel.Height(), c.height);
    // The folder is taken from the listed documents, without its trailing backslash; materials do
    // not supply one.
    EXPECT_EQ(panel.DocumentFolder(), c.documents ? AnsiString("C:\\p") : AnsiString());
  }
}

TEST(MaterialListPanelTest, DocumentsAreListedAgainFromTheFolderOfTheFirst) {
  ModelTempFolder tmp;
  for (const char* name : {"a.hl", "b.hl", "b.hlt", "c.sc"}) tmp.Write(name, "x");
  tmp.MakeFolder("other");
  TMaterialListPanel panel;
  EXPECT_FALSE(panel.RelistDocuments()) << "nothing listed, nothing to refresh";
  // Just a.hl is listed here although b.hl lies beside it, so the refresh below has something to
  // find. b.hlt and c.sc have other extensions and must stay out.
  panel.Fill(TStringList("C:\\p\\猫.sc"_gbk), TStringList(tmp.Model("a.hl")));
  ASSERT_TRUE(panel.RelistDocuments());
  TStringList both;
  both.Add(tmp.Model("a.hl"));
  both.Add(tmp.Model("b.hl"));
  EXPECT_EQ(panel.Documents.Text(), both.Text());
  EXPECT_EQ(panel.Materials.Count(), 1) << "the materials stay";

  tmp.Write("other\\n.hl", "x");
  EXPECT_FALSE(panel.DocumentSavedAs(tmp.Model("other\\n.hl"))) << "saved elsewhere";
  EXPECT_EQ(panel.Documents.Count(), 2);
  // The file is on disk before the panel is told, as it is after a real save. It lies in the
  // listed folder, unlike the one in "other", so the list grows from two to three.
  tmp.Write("n.hl", "x");
  EXPECT_TRUE(panel.DocumentSavedAs(tmp.Model("n.hl")));
  EXPECT_EQ(panel.Documents.Count(), 3);
}

class MaterialPlacingTest : public ::testing::Test {
 protected:
  // Only adds pages; a document that already has n or more is left as it is.
  void PagesUpTo(int n) {
    while (doc.PageCount < n) doc.AppendPage(true);
  }
  // Draws on the current layer of the current page, so CurPage has to be set before the call.
  // UpdateBox comes after the shape so that the group's box takes it in.
  void AddRect(double l, double t, double r, double b) {
    TL& layer = *doc.Current()->Current();
    TG& g = *layer.Group(layer.AddGroup(0, 0));
    testing_groups::AddRect(g, l, t, r, b);
    g.UpdateBox();
  }
  // A material file of one rectangle group per box, with its category
  // and block lines.
  AnsiString MaterialFile(const char* name, std::initializer_list<TRectD> boxes, const AnsiString& keys = {}) {
    TL scratch;
    for (const TRectD& r : boxes) {
      TG& g = *scratch.Group(scratch.AddGroup(0, 0));
      testing_groups::AddRect(g, r.left, r.top, r.right, r.bottom);
      g.UpdateBox();
      // WriteSelectionText writes what is selected, so a group left unselected would be missing
      // from the file.
      g.SelectWhole();
    }
    AnsiString groups = scratch.WriteSelectionText();
    // The keys go straight after the first G line and so belong to the first group alone. They
    // must end with their own line break, or they would run into the line that follows.
    if (!keys.empty()) groups.replace(groups.find("G\r\n"), 3, "G\r\n" + keys);
    const AnsiString path = tmp.Model(platform::Utf8ToGbk(name));
    // The block is named x whatever the file is called, so a test can tell which of the two a
    // group's name came from. The check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(platform::WriteWholeFile(path, "____log=素材\r\n____HL_Block=x\r\n"_gbk + groups +
                                                   "____HL_BlockEnd\r\n").ok);
    return path;
  }
  // Deleted groups keep their place in the layer and are merely flagged, so GroupCount alone would
  // count too many.
  static int Groups(TL& layer) {
    int n = 0;
    for (int i = 0; i < layer.GroupCount; ++i) n += layer.Group(i)->Deleted ? 0 : 1;
    return n;
  }
  ModelTempFolder tmp;
  // doc refers into document and display holds the address of doc. Members are set up in the order
  // they are declared, so these three must stay in this order.
  fakes::FakeOpenDocument document;
  TDocument& doc = document.doc;
  fakes::FakeMainDisplay display{&doc};
};

TEST_F(MaterialPlacingTest, EachGroupGoesCentredOntoItsOwnPageFromTheCurrentOne) {
  PagesUpTo(2);
  doc.CurPage = 1;
  AddRect(0, 0, 10, 10);  // page 1's only layer is taken
  doc.CurPage = 1;
  const AnsiString file = MaterialFile("兔子.sc", {{0, 0, 40, 20}, {100, 100, 120, 160}, {5, 5, 15, 15}});
  ASSERT_TRUE(PlaceListedMaterial(document, display, file));

  // Pages count from 0: three groups starting at page 1 need pages 1, 2 and 3, hence four in all.
  ASSERT_EQ(doc.PageCount, 4) << "two pages appended for the last two groups";
  EXPECT_EQ(doc.CurPage, 1) << "the current page stays";
  EXPECT_EQ(doc.Page(0)->CountLayers(), 1);
  EXPECT_TRUE(doc.Page(0)->AllLayersEmpty()) << "pages before the current one are left alone";
  ASSERT_EQ(doc.Page(1)->CountLayers(), 2) << "a full page gets a new layer";
  const double cx = doc.PaperWidth / 2.0, cy = doc.PaperHeight / 2.0;
  // Width and height of the boxes above, moved to the origin: {100, 100, 120, 160} becomes 20 x
  // 60. Placing moves a group but does not scale it.
  const TRectD sizes[] = {{0, 0, 40, 20}, {0, 0, 20, 60}, {0, 0, 10, 10}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    TP& page = *doc.Page(1 + k);
    // On page 1 the first layer is taken, so the group is in the added layer 1. The appended pages
    // are empty and use their layer 0.
    TL& layer = *page.Layer(k == 0 ? 1 : 0);
    ASSERT_EQ(Groups(layer), 1);
    TG& g = *layer.Group(0);
    // The name is the file's without its extension, not the x of the block line.
    EXPECT_EQ(g.GName, "兔子"_gbk);
    EXPECT_EQ(g.SC_File, file);
    EXPECT_GT(g.G_select, 0) << "selected as a whole";
    const TRectD box = g.GetBounds();
    EXPECT_NEAR((box.left + box.right) / 2, cx, 0.5);
    EXPECT_NEAR((box.top + box.bottom) / 2, cy, 0.5);
    EXPECT_NEAR(box.right - box.left, sizes[k].right, 0.5);
    EXPECT_NEAR(box.bottom - box.top, sizes[k].bottom, 0.5);
  }
  EXPECT_TRUE(doc.DocModified);
  // Shown once, the page list grouped again for the pages it gained.
  EXPECT_EQ(display.calls, (std::vector<std::string>{"RegroupPageList", "InvalidatePageCache", "RenderPage",
                                                     "RefreshPageList", "RefreshLayerList",
                                                     "UpdateSelectionPanels"}));
}

TEST_F(MaterialPlacingTest, SuitMaterialSetsTheSuitRangeAndTheEditMode) {
  const AnsiString file = MaterialFile("衣服.sc", {{0, 0, 40, 20}}, "suitStyle=1150\r\n");
  ASSERT_TRUE(PlaceListedMaterial(document, display, file));
  EXPECT_EQ(doc.Current()->suitStyle, "1150");
  EXPECT_EQ(display.suitSpeed, 0);
  // For 1150 the range ends at the style itself and begins at 1100.
  EXPECT_EQ(display.suitLow, 1100);
  EXPECT_EQ(display.suitHigh, 1150);
  EXPECT_EQ(doc.EditMode, 2);

  // Set back to 0 so that the 1 expected below comes from the second placing and is not left over
  // from the first.
  doc.EditMode = 0;
  ASSERT_TRUE(PlaceListedMaterial(document, display, MaterialFile("帽子.sc", {{0, 0, 8, 8}}, "suitStyle=20\r\n")));
  EXPECT_EQ(doc.EditMode, 1) << "a style below 1000";
  EXPECT_EQ(display.suitLow, 1000);
  EXPECT_EQ(display.suitHigh, 1005);
}

TEST_F(MaterialPlacingTest, NothingHappensForAMissingFileOrAnEmptyText) {
  const int pages = doc.PageCount;
  EXPECT_FALSE(PlaceListedMaterial(document, display, tmp.Model("没有.sc"_gbk)));
  EXPECT_FALSE(PlaceListedMaterial(document, display, {}));
  // Checked before the text without groups is placed, since that call returns 1 and is judged by
  // its pages and layers alone.
  EXPECT_FALSE(doc.DocModified);
  EXPECT_TRUE(display.calls.empty());
  // A text without groups counts as one and places nothing.
  EXPECT_EQ(PlaceMaterialOnPages(document, display, "x", {}, {}, "not a material"), 1);
  EXPECT_EQ(doc.PageCount, pages);
  EXPECT_TRUE(doc.Current()->AllLayersEmpty());
}

TEST_F(MaterialPlacingTest, ListedDocumentsOpenAfterTheSaveQuestionWhenTheyAreThere) {
  tmp.Write("a.hl", "x");
  EXPECT_TRUE(OpenListedDocument(document, tmp.Model("a.hl")));
  EXPECT_FALSE(OpenListedDocument(document, tmp.Model("b.hl")));
  EXPECT_FALSE(OpenListedDocument(document, {}));
  // The missing file and the empty path are turned away before the document is asked to open
  // anything.
  EXPECT_EQ(document.opened, std::vector<AnsiString>{tmp.Model("a.hl")});
  document.openAnswer = false;  // cancelled or unreadable
  EXPECT_FALSE(OpenListedDocument(document, tmp.Model("a.hl")));
}

TEST_F(MaterialPlacingTest, ABadFileIsRefusedWithAMessageAndTheDocumentStays) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  std::string whole;
  // A good material is written and read back so that the first case can cut real content in half.
  ASSERT_TRUE(platform::ReadWholeFile(MaterialFile("好.sc", {{0, 0, 8, 8}}), whole).ok);
  // A file cut short, a file of another format, and a well-formed material whose picture does not
  // exist. The second gives its length, 16, because it contains zero bytes, at which a plain C
  // string would end.
  const struct {
    const char* name;
    AnsiString bytes;
  } cases[] = {{"截断.sc", whole.substr(0, whole.size() / 2)},
               {"坏.sc", AnsiString("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
               {"缺图.sc", "____HL_Block=x\r\nG\r\ngraph_file=C:\\没有\\图.png\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk}};
  const int pages = doc.PageCount;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString path = tmp.Model(platform::Utf8ToGbk(c.name));
    ASSERT_TRUE(platform::WriteWholeFile(path, c.bytes).ok);
    // Emptied for each case, so the single message counted below belongs to this file.
    ui.messages.clear();
    EXPECT_FALSE(PlaceListedMaterial(document, display, path));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(platform::ExtractFileName(path)), AnsiString::npos);
  }
  EXPECT_FALSE(doc.DocModified);
  EXPECT_EQ(doc.PageCount, pages);
  EXPECT_TRUE(doc.Current()->AllLayersEmpty());
  EXPECT_TRUE(display.calls.empty());
}

}  // namespace
}  // namespace hlxk
