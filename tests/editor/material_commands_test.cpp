// The main window's material commands: material files written from pages,
// the layer and the selection (with their questions), page ranges as vector
// and picture materials, the place tool armed with a taken material, the
// commands on every group of one name, optimisation, groups outside the
// paper and a layer replaced on every page.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <functional>

#include "document/frame_sequence.h"
#include "shapes/png_image.h"
#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;

// Exercises the commands that turn pages, layers and selections into material files and put such
// material back on pages. A test queues the user's answers in the fakes (file names, message
// buttons, the add-or-overwrite choice, the material to take), runs a command on the shared form,
// then reads back the file's bytes, the groups' bounds or the recorded messages. Material text is
// a run of groups, each from G to GEnd, and this red 20 by 20 square is the smallest one used.
// Pages can be held as raw text, so tests parse them before looking at groups.
const char* const kSquare = "G\r\nU=1\r\nShape=0\r\nColor=255\r\nPo=0,0;20,0;20,20;0,20;\r\nUEnd\r\nGEnd\r\n";

// Adds to the editor fixture the page dialogs and message boxes that material commands open, with
// helpers for reading files and counting what was written.
class MaterialCommandsTest : public testing_support::EditorFormTest {
 protected:
  // Answers the material dialogs from its fields and counts how often two of them were shown.
  struct Pages : TPageServices {
    // Cancel is the default, so a save that reaches this question unexpectedly is stopped and
    // writes nothing.
    int addOrOverwrite = kIdCancel, addQuestions = 0;
    TMaterialTake take;
    // What the user does in the name list while it shows.
    std::function<void(TMaterialNaming&)> inNameList;
    int nameListsShown = 0;
    int AskAddOrOverwriteMaterial() override {
      ++addQuestions;
      return addOrOverwrite;
    }
    // An empty text list stands for a cancelled dialog, so tests control the outcome through
    // take.texts alone.
    bool ChooseMaterialToTake(TMaterialTake& chosen) override {
      chosen = take;
      return !take.texts.Empty();
    }
    // The callback runs while the list is open, which lets a test rename through the same
    // interface as the dialog; it may be unset.
    void ShowMaterialNames(TMaterialNaming& naming) override {
      ++nameListsShown;
      if (inNameList) inNameList(naming);
    }
  } pages;
  // Declared after the object it installs, so it is removed before that object is destroyed.
  fakes::ScopedPages usePages{pages};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};

  AnsiString File(const char* name) { return form.ExeDir + "\\" + name; }
  // Returns the raw bytes, undecoded, so they can be compared directly with the _gbk literals.
  std::string Read(const AnsiString& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
  }
  // The search resumes one character after each hit, so overlapping matches count too.
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // Counts the frame rectangles, units of shape 2020, left on any page. Deletion only sets a flag,
  // on the group or on the unit, so both flags are tested.
  int LiveFrameRects() {
    int n = 0;
    for (int p = 0; p < form.Doc.PageCount; ++p) {
      TP& page = *form.Doc.Page(p);
      page.ParseRawText();
      for (int l = 0; l < page.LayerCount; ++l)
        for (int g = 0; g < page.Layer(l)->GroupCount; ++g) {
          TG& group = *page.Layer(l)->Group(g);
          for (int u = 0; u < group.UnitCount; ++u)
            if (!group.Deleted && !group.Unit(u)->deleted && group.Unit(u)->Shape == 2020) ++n;
        }
    }
    return n;
  }
  // A named square group on the current layer of page p.
  TG& NamedSquare(int p, const char* name, double x, double y) {
    // Makes page p the current one and leaves it so; a test that needs another current page must
    // show it afterwards.
    form.ShowPage(p);
    TG& g = AddRect(x, y, x + 20, y + 20);
    g.GName = name;
    return g;
  }
  bool HasMessage(const AnsiString& text) const {
    for (const auto& m : ui.messages)
      if (m.text == text) return true;
    return false;
  }
};

TEST_F(MaterialCommandsTest, AnEmptyPageSavesOnlyTheCategoryHeaderAndEndLines) {
  ui.fileNames.push_back(File("empty.sc"));
  EXPECT_TRUE(form.SaveOneAsMaterial(TForm1::TMaterialSource::kPage, {}));
  // The block takes its name from the file name without the extension. With no speed set, its line
  // stays in the header as an empty line, which is the blank one here.
  EXPECT_EQ(Read(File("empty.sc")), std::string("____log=素材\r\n____HL_Block=empty\r\n\r\n____HL_BlockEnd\r\n"_gbk));
  // A speed fills that blank line with SC_Speed=3; the other lines keep their form.
  form.SuitSpeed = 3;
  ui.fileNames.push_back(File("speed.sc"));
  form.L1Click();
  EXPECT_EQ(Read(File("speed.sc")), std::string("____log=素材\r\n____HL_Block=speed\r\nSC_Speed=3\r\n____HL_BlockEnd\r\n"_gbk));
  EXPECT_EQ(ui.fileQuestions[0].request.filter, "矢量素材文件( *.sc )|*.sc|图片素材文件( *.gsc )|*.gsc"_gbk);
  EXPECT_FALSE(ui.fileQuestions[0].request.confirmOverwrite) << "the material asks its own questions";
}

TEST_F(MaterialCommandsTest, ThePictureQuestionAndTheSaveDialogCanStopTheSave) {
  // A picture unit cannot be stored in a vector material, and that raises the question before any
  // file is chosen.
  AddRect(0, 0, 30, 30).Unit(0)->Shape = TShapeKind::kPicture;
  ui.answers.push_back(kIdCancel);
  ui.fileNames.push_back(File("pic.sc"));
  form.M_Save_SCClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "含有图片等不可作为素材元素，将自动去掉这些元素"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "告知"_gbk);
  EXPECT_TRUE(ui.fileQuestions.empty()) << "cancelled before the dialog";
  ui.answers.push_back(kIdOk);
  // The name queued earlier was not used, because the save stopped before the dialog. Clearing it
  // makes the dialog itself the step that is cancelled this time.
  ui.fileNames.clear();
  form.M_Save_SCClick();  // the dialog cancelled
  EXPECT_FALSE(platform::FileExists(File("pic.sc")));
}

TEST_F(MaterialCommandsTest, SavingIntoAnExistingFileAsksAndAddsOrKeepsIt) {
  const AnsiString file = File("cat.sc");
  // The old group has the marker OLD and no Po= line, so old and new groups can be told apart in
  // the result.
  const std::string old = "____log=素材\r\n____HL_Block=cat\r\nG\r\nU=1\r\nOLD\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  PagesUpTo(3);
  for (int p = 0; p < 3; ++p) NamedSquare(p, "", 10 + p, 10);
  // Two questions guard the write, how many items to add and then add or overwrite; each row gives
  // both answers with the expected result.
  struct Case {
    std::vector<int> answers;  // the count question
    int addOrOverwrite;
    bool written, kept;
  } cases[] = {
      {{kIdNo}, kIdYes, false, false},    // "3项全部添加吗?" No
      {{kIdYes}, kIdCancel, false, false},  // 特别提示 取消
      {{kIdYes}, kIdYes, true, true},       // 添加
      {{kIdYes}, kIdNo, true, false},       // 覆盖
  };
  for (const Case& c : cases) {
    // Restored in each pass, since the add and overwrite rows change the file.
    platform::WriteWholeFile(file, old);
    ui.messages.clear();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    pages.addOrOverwrite = c.addOrOverwrite;
    pages.addQuestions = 0;
    EXPECT_EQ(form.WritePagesMaterialFile(0, file, false, false, true), c.written);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].text, "3项全部添加吗?"_gbk) << "the count comes first";
    // The second question must not appear once the first was answered with No.
    EXPECT_EQ(pages.addQuestions, c.answers[0] == kIdYes ? 1 : 0);
    const std::string now = Read(file);
    if (!c.written) {
      EXPECT_EQ(now, old);
      continue;
    }
    EXPECT_EQ(Count(now, "____HL_Block="), 1) << "one block";
    EXPECT_EQ(Count(now, "OLD"), c.kept ? 1 : 0);
    // Counts lines that consist of G alone, so GEnd does not match. Three pages give three groups,
    // and the kept old group makes four.
    EXPECT_EQ(Count(now, "\r\nG\r\n") + (now.find("G\r\n") == 0), (c.kept ? 1 : 0) + 3);
    if (c.kept) {
      // Po= occurs only in the new groups, so its first position marks where they begin.
      EXPECT_LT(now.find("OLD"), now.find("Po=")) << "the old groups first";
    }
  }
}

TEST_F(MaterialCommandsTest, AnExistingFileTooLargeToKeepIsLeftAsItWas) {
  const AnsiString file = File("huge.sc");
  {
    QFile f(platform::ModelToQPath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Resizing gives the length without writing 65 MB of data.
    ASSERT_TRUE(f.resize(qint64{65} << 20));  // sparse: nothing much written
  }
  pages.addOrOverwrite = kIdYes;  // 添加
  // Adding needs the old content, so when that cannot be read the command gives up before writing.
  // Going on would replace the file with the new groups alone.
  EXPECT_FALSE(form.WriteMaterialBlockFile(file, "huge", false, true, 1, kSquare));
  EXPECT_EQ(QFileInfo(platform::ModelToQPath(file)).size(), qint64{65} << 20);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.find("读取原素材文件失败"_gbk), 0u);
}

TEST_F(MaterialCommandsTest, ThePlainQuestionOnlyAsksAboutOverwriting) {
  const AnsiString file = File("seven.sc");
  platform::WriteWholeFile(file, "x");
  ui.answers.push_back(kIdNo);
  // With the third argument true the only question is the plain overwrite one: no count question,
  // although there are 3 items, and no offer to add.
  EXPECT_FALSE(form.WriteMaterialBlockFile(file, "seven", true, true, 3, kSquare));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件存在，覆盖吗?"_gbk);
  EXPECT_EQ(pages.addQuestions, 0);
  EXPECT_EQ(Read(file), "x");
  ui.answers.push_back(kIdYes);
  EXPECT_TRUE(form.WriteMaterialBlockFile(file, "seven", true, true, 3, kSquare));
  EXPECT_NE(Read(file).find("____HL_Block=seven"), std::string::npos);
}

TEST_F(MaterialCommandsTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
  const AnsiString file = File("full.sc");
  platform::WriteWholeFile(file, "old");
  {
    // A budget of five bytes is far below the block's length, so the write fails part-way. The
    // inner scope ends the limit before the file is read back.
    platform::ScopedWriteBudget full(5);
    // The fourth argument is false, so nothing is asked although the file exists, and the single
    // message below is the failure.
    EXPECT_FALSE(form.WriteMaterialBlockFile(file, "full", false, false, 1, kSquare));
  }
  EXPECT_EQ(Read(file), "old");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("原来的文件没有改动"_gbk), AnsiString::npos);
}

TEST_F(MaterialCommandsTest, PagesFromTheCurrentOneShareOneFrameWhileWritten) {
  PagesUpTo(5);
  // Each square sits somewhere else, so frames computed page by page would differ from one
  // another.
  for (int p = 0; p < 5; ++p) NamedSquare(p, "", 10 * p, 5 * p);
  // Index 2 is the third page, which makes pages 3, 4 and 5 the range that is written.
  form.ShowPage(2);
  ui.fileNames.push_back(File("run.sc"));
  form.B10Click();
  const std::string text = Read(File("run.sc"));
  EXPECT_EQ(Count(text, "Shape=2020"), 3) << "pages 3 to 5, each with its frame";
  // The same frame rectangle on every page: the document's bounds.
  const size_t first = text.find("Shape=2020");
  // Takes the first frame's text up to its UEnd and looks for exact copies; three hits mean equal
  // coordinates on the three pages.
  const std::string frame = text.substr(first, text.find("UEnd", first) - first);
  EXPECT_EQ(Count(text, frame), 3);
  // The frames are put on the pages just for writing and must be gone from the live document
  // afterwards.
  EXPECT_EQ(LiveFrameRects(), 0) << "no page keeps a frame rectangle";
  EXPECT_TRUE(form.LastBrowserItem.empty());
  EXPECT_EQ(form.LastMaterialName, "run");
}

TEST_F(MaterialCommandsTest, SavingAllPagesOffersTheLastBrowserEntryOrWritesBackAMaterialDocument) {
  NamedSquare(0, "", 0, 0);
  form.Doc.DocFileName = File("story.hl");
  // The dialog is offered this entry's bare name, frog, without folder and extension, in
  // preference to the document's own name, story.
  form.LastBrowserItem = "D:\\lib\\frog.sc";
  form.M_Save_SC_AClick();  // the dialog cancelled
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, "frog");
  // A document opened from a material file goes back to it without a dialog.
  form.Doc.DocFileName = File("frog.sc");
  form.Doc.DocModified = true;
  form.M_Save_SC_AClick();
  // The count is still one from the first save, so no dialog was opened for the .sc document.
  EXPECT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_NE(Read(File("frog.sc")).find("____HL_Block=frog\r\nG\r\n"), std::string::npos);
  EXPECT_FALSE(form.Doc.DocModified);
}

// A material file opened by its extension is the document: one group per
// page, named after the file; saving writes it back to its .sc (and the
// document beside it), and it opens again the same.
TEST_F(MaterialCommandsTest, AMaterialFileOpensAsTheDocumentAndIsSavedBackToIt) {
  const AnsiString file = File("tree.sc");
  // The two squares are 20 and 40 wide, so the width alone tells which group landed on which page.
  const std::string two_groups = "____log=素材"_gbk + "\r\n____HL_Block=tree\r\n" + kSquare +
                                 "G\r\nU=1\r\nShape=0\r\nColor=65280\r\nPo=0,0;40,0;40,40;0,40;\r\nUEnd\r\nGEnd\r\n"
                                 "____HL_BlockEnd\r\n";
  ASSERT_TRUE(platform::WriteWholeFile(file, two_groups).ok);
  ASSERT_TRUE(form.Doc.OpenByExtension(file));
  EXPECT_EQ(form.Doc.DocFileName, file);
  ASSERT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_NE(view.captions.back().find("tree.sc"), AnsiString::npos);
  // Pictures added go beside the document that is saved with the material.
  const auto* side = qobject_cast<QFile*>(form.Doc.SideStream());
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->fileName().endsWith(QStringLiteral("tree.hlt")));
  for (int p = 0; p < 2; ++p) {
    TP& page = *form.Doc.Page(p);
    page.ParseRawText();
    ASSERT_EQ(page.Current()->GroupCount, 1) << p;
    EXPECT_TRUE(EqualsNoCase(page.Current()->Group(0)->GName, "tree")) << p;
  }
  const TRectD big = form.Doc.Page(1)->Current()->Group(0)->GetBounds();
  EXPECT_NEAR(big.right - big.left, 40, 1) << "the second group on the second page";

  // Changed and saved: the material file holds the pages again.
  form.ShowPage(1);
  // The second page now holds two groups, the loaded square and this one, which the material has
  // to store as a single group.
  AddRect(0, 0, 30, 30);
  ASSERT_TRUE(form.Doc.SaveCommand());
  EXPECT_FALSE(form.Doc.DocModified);
  const std::string saved = Read(file);
  // rfind with position 0 matches only at the very start, so this tests the prefix.
  EXPECT_EQ(saved.rfind("____log=素材"_gbk + "\r\n____HL_Block=tree\r\n", 0), 0u);
  EXPECT_EQ(Count(saved, "\r\nGEnd"), 2) << "one group per page";
  EXPECT_TRUE(platform::FileExists(File("tree.hl")));
  // Opening the saved file again is the real proof: the page count and the added square must
  // survive the round trip.
  ASSERT_TRUE(form.Doc.OpenByExtension(file));
  ASSERT_EQ(form.Doc.PageCount, 2);
  TP& second = *form.Doc.Page(1);
  second.ParseRawText();
  int drawn = 0;
  const TG& kept = *second.Current()->Group(0);
  for (int u = 0; u < kept.UnitCount; ++u)
    if (!kept.Unit(u)->deleted && kept.Unit(u)->Shape != 2020) ++drawn;
  // Two units are the 40 wide square from the file and the one added; frame rectangles of shape
  // 2020 are left out of the count.
  EXPECT_EQ(drawn, 2) << "the added square is in the material";
  EXPECT_TRUE(ui.messages.empty());
}

// A damaged, cut-off or empty material file is refused with a message and
// the open document and its name stay as they were.
TEST_F(MaterialCommandsTest, ABadMaterialFileLeavesTheOpenDocument) {
  // The group's name identifies the document that was open before, so finding it afterwards shows
  // that the pages were not replaced.
  NamedSquare(0, "mine", 10, 10);
  form.Doc.DocFileName = File("story.hl");
  const std::string cases[] = {
      "",                                                               // empty
      "____log=素材\r\n____HL_Block=x\r\nG\r\nU=1\r\nShape=0\r\n",       // cut off
      "\x01\x02not a material at all\r\n",                              // no drawing
  };
  int n = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(n);
    const AnsiString file = File(("bad" + std::to_string(n++) + ".sc").c_str());
    ASSERT_TRUE(platform::WriteWholeFile(file, text).ok);
    // Cleared in each pass so that exactly one message is expected per bad file.
    ui.messages.clear();
    EXPECT_FALSE(form.Doc.OpenByExtension(file));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(form.Doc.DocFileName, File("story.hl"));
    ASSERT_EQ(form.Doc.PageCount, 1);
    EXPECT_TRUE(EqualsNoCase(Layer().Group(0)->GName, "mine"));
  }
}

TEST_F(MaterialCommandsTest, APictureMaterialHoldsOneFrameForEachPageFromTheCurrentOne) {
  PagesUpTo(5);
  for (int p = 0; p < 5; ++p) NamedSquare(p, "", 100 + 10 * p, 100);
  form.ShowPage(2);
  // The same command as for vector material; the .gsc extension of the chosen name selects the
  // picture format.
  ui.fileNames.push_back(File("run.gsc"));
  form.B10Click();
  Tgsc gsc;
  ASSERT_TRUE(gsc.Open(File("run.gsc")));
  EXPECT_EQ(gsc.FrameCount(), 3);
  // The box spans the squares of all five pages, 100 to 160, although three are written. A tenth
  // of 60 is 6, so the width is 60 + 2 x 6 = 72.
  EXPECT_EQ(gsc.FrameWidth(), 2 * 6 + 160 - 100) << "the content and a tenth as margin on each side";
  // The first frame is page 3 moved into the picture: its square
  // (120 … 140, 100 … 120) lies at 26 … 46, 2 … 22 on a see-through ground.
  const QImage first = gsc.Frame(0).DrawingImage();
  // The squares all lie between 100 and 120, so the height is 20 plus a margin of 2 on both sides,
  // 24.
  ASSERT_EQ(first.height(), 2 * 2 + 20);
  EXPECT_EQ(first.pixelColor(1, 1).alpha(), 0);
  // (36, 12) is the middle of the square after the move: 120 - 100 + 6 = 26 is its left edge and
  // 46 its right. (20, 12) lies left of it and must be see-through.
  EXPECT_EQ(first.pixelColor(36, 12), QColor(255, 0, 0));
  EXPECT_EQ(first.pixelColor(20, 12).alpha(), 0);
  TP& page = *form.Doc.Page(2);
  // Each page is shifted into the picture's coordinates while its frame is drawn, so it must end
  // up where it was.
  EXPECT_NEAR(page.GetBounds().left, 120, 0.01) << "each page moved back";
}

TEST_F(MaterialCommandsTest, APictureMaterialOfEmptyPagesIsNotWritten) {
  // With no content there is no box to size the frames from; the command reports this once and
  // creates no file.
  EXPECT_FALSE(form.WritePictureMaterialFile(0, File("none.gsc")));
  EXPECT_FALSE(platform::FileExists(File("none.gsc")));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(MaterialCommandsTest, AFourGroupMaterialGoesOntoFourPagesCentred) {
  const AnsiString text = AnsiString(kSquare) + kSquare + kSquare + kSquare;
  // The document has one page at first; the other three are added as needed, one group to a page.
  EXPECT_EQ(form.PlaceMaterialOnPages("sq", {}, true, true, text), 4);
  ASSERT_EQ(form.Doc.PageCount, 4);
  for (int p = 0; p < 4; ++p) {
    TP& page = *form.Doc.Page(p);
    page.ParseRawText();
    const TRectD b = page.GetBounds();
    // The groups' own coordinates start at 0, so a centre in the middle of the paper shows that
    // each was moved there.
    EXPECT_NEAR((b.left + b.right) / 2, form.Doc.PaperWidth / 2.0, 1) << p;
    EXPECT_NEAR((b.top + b.bottom) / 2, form.Doc.PaperHeight / 2.0, 1) << p;
  }
}

TEST_F(MaterialCommandsTest, TakingAMaterialArmsThePlaceTool) {
  // TakeMaterial gives 2 when the choice is cancelled and 1 when a material is held.
  EXPECT_EQ(form.TakeMaterial(), 2) << "cancelled";
  EXPECT_EQ(form.ToolMode, kToolSelect);
  form.K8Click();  // nothing taken yet: asks again, cancelled
  EXPECT_EQ(form.ToolMode, kToolSelect);
  pages.take.name = "sq";
  pages.take.allGroups = true;
  const char* const square = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=20\r\nHeight=20\r\nPo=0,0;20,0;20,20;0,20;\r\nUEnd\r\nGEnd\r\n";
  // Two texts with allGroups set are held as a list, and the placement spreads them over as many
  // pages.
  pages.take.texts.Add(square);
  pages.take.texts.Add(square);
  pages.take.width = pages.take.height = 20;
  pages.take.centreX = pages.take.centreY = 10;
  EXPECT_EQ(form.TakeMaterial(), 1);
  EXPECT_EQ(form.ToolMode, kToolDropHeld);
  EXPECT_EQ(form.PlaceGroupCount, 2);
  EXPECT_EQ(form.HeldMaterialList.Count(), 2);
  EXPECT_EQ(form.HeldWidth, 20);
  EXPECT_TRUE(view.floatMessages.empty());
  // The pointer marks the material's centre: with a centre of 10, the left edge comes to 100 - 10
  // = 90.
  form.PlaceHeldMaterial({}, 100, 100);
  ASSERT_EQ(form.Doc.PageCount, 2) << "one text per page from the current one";
  form.Doc.Page(1)->ParseRawText();
  const TRectD placed = form.Doc.Page(1)->GetBounds();
  EXPECT_NEAR(placed.left, 90, 0.01) << "the centre where the pointer is";
  // The placed groups carry the material's name.
  for (int p = 0; p < 2; ++p) {
    TL& layer = *form.Doc.Page(p)->Current();
    ASSERT_GT(layer.GroupCount, 0) << p;
    // The placed group is looked for at the end of the layer, where new groups are appended.
    EXPECT_TRUE(EqualsNoCase(layer.Group(layer.GroupCount - 1)->GName, "sq")) << p;
  }
  // Anything else put in the hand goes down without that name.
  const char* const other = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=8\r\nHeight=8\r\nPo=0,0;8,0;8,8;0,8;\r\nUEnd\r\nGEnd\r\n";
  // Holding anything else drops the material's name, so a later placement cannot label foreign
  // groups with it.
  form.HoldMaterial(other);
  EXPECT_TRUE(form.PlaceMaterialName.empty());
  form.ToolMode = kToolSelect;
  // An empty list would make the choice dialog cancel, so K8Click can succeed only from the
  // material it remembers.
  pages.take.texts.Clear();
  form.K8Click();  // the material taken last, again, not what the hand held since
  EXPECT_EQ(form.ToolMode, kToolDropHeld);
  // The two forms exclude each other: while a list is held, the single text must be empty.
  EXPECT_TRUE(form.HeldMaterial.empty());
  ASSERT_EQ(form.HeldMaterialList.Count(), 2);
  EXPECT_EQ(form.HeldMaterialList[0], square);
  EXPECT_TRUE(EqualsNoCase(form.PlaceMaterialName, "sq"));
  EXPECT_EQ(form.HeldWidth, 20);
  pages.take.texts.Add("G\r\nU=1\r\nShape=0\r\nPo=0,0;5000,0;5000,20;0,20;\r\nUEnd\r\nGEnd\r\n");
  // The width given with the material, 5000, is larger than the canvas, which triggers the float
  // message; the tool is armed all the same.
  pages.take.width = 5000;
  pages.take.allGroups = false;
  EXPECT_EQ(form.TakeMaterial(), 1);
  ASSERT_EQ(view.floatMessages.size(), 1u);
  EXPECT_EQ(view.floatMessages[0], "素材大小超过画布，推动鼠标滚轮上、下、左、右移位"_gbk);
  EXPECT_FALSE(form.HeldMaterial.empty()) << "one text is held alone";
  EXPECT_EQ(form.PlaceGroupCount, 1);
}

TEST_F(MaterialCommandsTest, UniformShiftMovesEveryGroupOfTheNameOnEveryPage) {
  PagesUpTo(2);
  NamedSquare(0, "cat", 10, 10);
  // Written in capitals here and small above: names are matched without regard to case.
  NamedSquare(1, "CAT", 50, 50);
  NamedSquare(1, "dog", 0, 0);
  // No group name has been selected yet, so the command stops with a message before it asks for
  // the shift.
  form.E9Click();
  EXPECT_TRUE(HasMessage("未选素材"_gbk));
  EXPECT_TRUE(view.uniformAsked.empty());
  form.SelectionState.LastGroupName = "CAT";
  // Two vertical guide lines 7 apart, picked for measuring.
  form.Doc.LocateLinesX = {100, 107};
  form.Guides.MeasureV1 = 0;
  form.Guides.MeasureV2 = 1;
  view.uniformAnswer = TUniformChangeRequest{};
  // Blanks round the number must not matter; the typed 5 wins over the offered 7.
  view.uniformAnswer->x = " 5 ";
  view.uniformAnswer->y = "-3";
  view.uniformAnswer->face = true;  // chosen before, but the skeleton panel is hidden
  form.E9Click();
  ASSERT_EQ(view.uniformAsked.size(), 1u);
  EXPECT_EQ(view.uniformAsked[0].caption, "CAT-统一移位"_gbk);
  EXPECT_EQ(view.uniformAsked[0].x, "7");
  EXPECT_FALSE(view.uniformAsked[0].faceChoice);
  const TRectD a = form.Doc.Page(0)->Layer(0)->Group(0)->GetBounds();
  const TRectD b = form.Doc.Page(1)->Layer(0)->Group(0)->GetBounds();
  const TRectD d = form.Doc.Page(1)->Layer(0)->Group(1)->GetBounds();
  // Both pages move by the same amounts: 10 + 5 = 15 and 10 - 3 = 7 on the first, 50 + 5 = 55 on
  // the second.
  EXPECT_NEAR(a.left, 15, 0.01);
  EXPECT_NEAR(a.top, 7, 0.01);
  EXPECT_NEAR(b.left, 55, 0.01);
  EXPECT_NEAR(d.left, 0, 0.01) << "another name stays";
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(MaterialCommandsTest, UniformZoomWithoutAPositiveFactorDoesNothing) {
  NamedSquare(0, "CAT", 10, 10);
  form.SelectionState.LastGroupName = "cat";
  view.uniformAnswer = TUniformChangeRequest{};
  // Zero, text that is no number and a negative factor are all refused before work begins, which
  // the empty progress record shows.
  for (const char* factor : {"0", "abc", "-2"}) {
    view.uniformAnswer->factor = factor;
    form.F9Click();
    EXPECT_TRUE(ui.progress.empty()) << factor;
  }
  view.uniformAnswer->factor = "2";
  form.F9Click();
  EXPECT_EQ(view.uniformAsked.back().caption, "统一缩放cat"_gbk);
  const TRectD b = form.Doc.Page(0)->Layer(0)->Group(0)->GetBounds();
  // The factor applies to the size: 20 x 2 = 40.
  EXPECT_NEAR(b.right - b.left, 40, 0.5);
}

TEST_F(MaterialCommandsTest, RenamingListsTheNamesOnceAndRenamesOnEveryPage) {
  // Without any named group the command gives a message and does not open the list.
  form.G5Click();
  EXPECT_TRUE(HasMessage("没有找到有名字的素材"_gbk));
  EXPECT_EQ(pages.nameListsShown, 0);
  PagesUpTo(2);
  NamedSquare(0, "dog", 0, 0);
  NamedSquare(1, "Cat", 0, 0);
  NamedSquare(1, "DOG", 0, 0);
  pages.inNameList = [](TMaterialNaming& naming) {
    // dog and DOG count as one name, and the list is in capitals and sorted.
    EXPECT_EQ(naming.GroupNames().Lines(), (std::vector<AnsiString>{"CAT", "DOG"}));
    // Asking with "dog" must reach the groups on both pages whatever case their names are in;
    // otherwise DOG would still be listed next to PUP.
    EXPECT_TRUE(naming.RenameEverywhere("dog", "PUP"));
    EXPECT_EQ(naming.GroupNames().Lines(), (std::vector<AnsiString>{"CAT", "PUP"}));
  };
  form.G5Click();
  EXPECT_EQ(pages.nameListsShown, 1);
  // A single undo must restore the names on both pages, so the whole rename has to be recorded as
  // one step.
  form.UndoExecute();
  EXPECT_EQ(form.MaterialNamesInDocument().Lines(), (std::vector<AnsiString>{"CAT", "DOG"})) << "one undo step";
}

TEST_F(MaterialCommandsTest, OptimisationAsksFirstAndReportsWhenDone) {
  // The fractional coordinates give the optimisation something to change, and the page's text is
  // compared to see whether it did.
  AddRect(0.4, 0.4, 20.3, 20.2, platform::RGB(1, 2, 3), true);
  const auto text = [this] { return form.CurrentPage()->GetText(false); };
  const AnsiString before = text();
  // No must leave the page's text exactly as it was.
  ui.answers.push_back(kIdNo);
  form.J9Click();
  EXPECT_EQ(text(), before);
  ui.answers.push_back(kIdYes);
  form.A7Click();
  EXPECT_NE(text(), before);
  EXPECT_EQ(ui.messages.back().text, "优化完毕"_gbk);
  // With nothing selected the command ends at once; no answer is queued here, and the single
  // message is the notice, not a question.
  Layer().Deselect();
  ui.messages.clear();
  form.A7Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选素材"_gbk) << "without asking";
}

TEST_F(MaterialCommandsTest, GroupsWhollyOutsideThePaperAreDeleted) {
  const int w = form.Doc.PaperWidth, h = form.Doc.PaperHeight;
  form.S11Click();
  EXPECT_TRUE(HasMessage("未发现不可见素材"_gbk));
  // Touching the edge is not enough to be visible: a group ending at 0 or starting at w is
  // deleted, while one pixel of overlap keeps the other two.
  AddRect(-30, 10, 0, 40);          // right edge exactly 0: outside
  AddRect(w, 10, w + 20, 40);       // left edge on the paper's right edge
  AddRect(-10, 10, 1, 40);          // overlaps
  AddRect(10, h - 1, 20, h + 30);   // overlaps
  ui.messages.clear();
  form.S11Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "已删除 2 项。"_gbk);
  // Deleted groups keep their places with a flag set, so the indexes still match the order in
  // which they were added.
  EXPECT_TRUE(Layer().Group(0)->Deleted);
  EXPECT_TRUE(Layer().Group(1)->Deleted);
  EXPECT_FALSE(Layer().Group(2)->Deleted);
  EXPECT_FALSE(Layer().Group(3)->Deleted);
  // One undo brings back what the single command removed.
  form.UndoExecute();
  EXPECT_FALSE(form.CurrentPage()->Current()->Group(0)->Deleted);
}

TEST_F(MaterialCommandsTest, ReplacingALayerLeavesPagesWithFewerLayersAlone) {
  PagesUpTo(3);
  // The third page gets an empty second layer and a group on its first, so both the replaced layer
  // and an untouched one can be examined.
  form.ShowPage(2);
  form.CurrentPage()->AddLayer();
  form.CurrentPage()->CurrentLayer = 0;
  AddRect(0, 0, 9, 9).GName = "old";
  form.ShowPage(0);
  form.CurrentPage()->AddLayer();
  // The current layer, index 1, is the source and also fixes which layer is replaced on the other
  // pages.
  form.CurrentPage()->CurrentLayer = 1;
  AddRect(5, 5, 9, 9).GName = "NEW";
  // Kept before the command, because this page has a single layer and must come out with the same
  // text.
  const AnsiString page2 = form.Doc.Page(1)->GetText(false);
  form.Y4Click();
  TP& third = *form.Doc.Page(2);
  // Parsed before its layers are read, as the command may leave the page as raw text.
  third.ParseRawText();
  ASSERT_EQ(third.Layer(1)->GroupCount, 1);
  EXPECT_EQ(third.Layer(1)->Group(0)->GName, "NEW");
  ASSERT_EQ(third.Layer(0)->GroupCount, 1);
  EXPECT_EQ(third.Layer(0)->Group(0)->GName, "old") << "other layers stay";
  EXPECT_EQ(form.Doc.Page(1)->GetText(false), page2) << "a page without layer 2";
}

}  // namespace
}  // namespace hlxk
