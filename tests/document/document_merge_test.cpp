// Merging documents page by page: appending, laying pages over pages (once
// and repeatedly), putting pages in front, between layers, the interleave
// order, the header clean-ups of linked files, and pictures that come along
// with merged pages.
#include <gtest/gtest.h>

#include <QFile>

#include "document/document_file.h"
#include "document/document_file_fixtures.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "shapes/picture_store.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;

// A page with one layer holding one square group named so.
AnsiString NamedPage(const AnsiString& name, const AnsiString& extra_group = {}) {
  // The name is written as the group's GName, so that after a merge Names can tell which source
  // page a layer came from. The extra group lands in the same layer, behind the square.
  return "P\r\nBackColor=255\r\nL\r\n" + SquareGroup(0, 0, 10, "GName=" + name + "\r\n") +
         extra_group + "LEnd\r\nPEnd\r\n";
}

// A document of pages named prefix0, prefix1 ...
AnsiString NamedDocument(const AnsiString& prefix, int pages, const AnsiString& header = {}) {
  // The Pages line is kept equal to the number of page blocks written below it, and extra header
  // lines go in ahead of the first page, where they still count as header.
  AnsiString out = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) +
                   "\r\nPaperWidth=800\r\nPaperHeight=600\r\n" + header;
  for (int i = 0; i < pages; ++i) out += NamedPage(prefix + IntToText(i));
  return out + "HLEnd\r\n\r\n";
}

// Members are destroyed in reverse order, so the document goes first, while its folder and the
// fake user interface still exist. Keep doc declared last.
class DocumentMergeTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  // Parsing replaces whatever the document held, so a test may call this twice. The current page
  // is put back to 0 because one of the merges starts from it.
  void Open(const AnsiString& prefix, int pages) {
    doc.ParseDocument(NamedDocument(prefix, pages), true);
    doc.CurPage = 0;
  }
  static TStringList Incoming(const AnsiString& prefix, int pages) {
    return TStringList(NamedDocument(prefix, pages));
  }
  // The group names of every layer of the page, joined with ",".
  AnsiString Names(int page) {
    TP* p = doc.Page(page);
    // The page text is parsed before its layers are read, so the helper also works on pages that
    // nothing has touched since the merge.
    p->ParseRawText();
    AnsiString out;
    for (int l = 0; l < p->LayerCount; ++l)
      for (int g = 0; g < p->Layer(l)->GroupCount; ++g) {
        // The comma depends on what has been collected, not on the index, so a layer without
        // groups leaves no stray separator.
        if (!out.empty()) out += ",";
        out += p->Layer(l)->Group(g)->GName;
      }
    return out;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

// Mode 0 appends: 5 + 3 pages give 8, b0 to b2 take the indexes 5 to 7, and the current page moves
// to 4, the last of the old ones.
TEST_F(DocumentMergeTest, AppendingAddsPagesAfterTheLast) {
  Open("a", 5);
  ASSERT_TRUE(doc.MergeDocumentText(Incoming("b", 3), 0));
  EXPECT_EQ(doc.PageCount, 8);
  EXPECT_EQ(doc.CurPage, 4);
  EXPECT_EQ(Names(4), "a4");
  EXPECT_EQ(Names(5), "b0");
  EXPECT_EQ(Names(7), "b2");
  EXPECT_EQ(doc.Page(5)->BackColor, 255) << "an appended page keeps its back colour";
  // One entry for each page that was there before the merge, holding its layer count of that time;
  // appended pages get no entry.
  EXPECT_EQ(doc.MergedLayerCounts, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(doc.DocModified);
}

TEST_F(DocumentMergeTest, PageByPageMergesOnceOrRepeatedly) {
  Open("a", 5);
  // Without repetition the two incoming pages go onto pages 0 and 1 as further layers, and
  // NextMergePage is left at 2, the page after the last one used.
  doc.MergePagesFromText(Incoming("b", 2), 0, false);
  EXPECT_EQ(doc.PageCount, 5);
  EXPECT_EQ(doc.NextMergePage, 2);
  EXPECT_EQ(Names(0), "a0,b0");
  EXPECT_EQ(Names(1), "a1,b1");
  EXPECT_EQ(Names(2), "a2");

  Open("a", 5);
  doc.MergeRepeatedly(Incoming("b", 2));
  EXPECT_EQ(doc.PageCount, 5);
  // Page i receives incoming page i mod 2, so page 4 gets b0 again because 4 mod 2 is 0.
  const char* expected[] = {"a0,b0", "a1,b1", "a2,b0", "a3,b1", "a4,b0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Names(i), expected[i]) << i;
}

// Mode 2 starts at the current page: b0 is laid over page 2, and b1 finds no page there and
// becomes page 3.
TEST_F(DocumentMergeTest, PageByPageFromTheCurrentPageAppendsThePagesBeyond) {
  Open("a", 3);
  doc.CurPage = 2;
  doc.MergeDocumentText(Incoming("b", 2), 2);
  EXPECT_EQ(doc.PageCount, 4);
  EXPECT_EQ(Names(2), "a2,b0");
  EXPECT_EQ(Names(3), "b1");
  EXPECT_EQ(Names(1), "a1");
}

TEST_F(DocumentMergeTest, NoAppendStopsAtTheLastPage) {
  Open("a", 2);
  // Starting at page 1 with appending switched off, only b0 has a page to land on. b1 and b2 are
  // dropped and the count stays 2.
  doc.MergePagesFromText(Incoming("b", 3), 1, true);
  EXPECT_EQ(doc.PageCount, 2);
  EXPECT_EQ(doc.NextMergePage, 2);
  EXPECT_EQ(Names(1), "a1,b0");
}

TEST_F(DocumentMergeTest, PrependingPutsThePagesFirst) {
  Open("a", 3);
  // Mode 3 puts the incoming pages in front, so old page i moves to i + 2 and a0 is found at index
  // 2.
  ASSERT_TRUE(doc.MergeDocumentText(Incoming("b", 2), 3));
  EXPECT_EQ(doc.PageCount, 5);
  EXPECT_EQ(doc.CurPage, 0);
  EXPECT_EQ(Names(0), "b0");
  EXPECT_EQ(Names(1), "b1");
  EXPECT_EQ(Names(2), "a0");
  // The counts follow the new page order: 0 marks the two pages that were not there before, 1 the
  // single layer of each old page.
  EXPECT_EQ(doc.MergedLayerCounts, (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST_F(DocumentMergeTest, InsertingBetweenLayers) {
  doc.ParseDocument(NamedDocument("a", 1), true);
  // A second layer on the page: layers x | y, the incoming page goes between.
  TP* page = doc.Page(0);
  page->ParseRawText();
  page->Layer(0)->Group(0)->GName = "x";
  // The second layer has to exist before material can be added at index 1; the parsed page brings
  // only layer 0.
  page->InsertLayerAt(1);
  page->Layer(1)->AddMaterial({}, {}, SquareGroup(0, 0, 5, "GName=y\r\n"), 0, 0, false, false);
  // The last argument is the layer position. The incoming layer takes index 1 and y moves on to 2,
  // which Names shows as its reading order.
  doc.InsertPagesIntoLayers(Incoming("b", 1), 0, false, 1);
  EXPECT_EQ(Names(0), "x,b0,y");
}

TEST_F(DocumentMergeTest, IncomingTextWithoutPagesChangesNoPage) {
  Open("a", 2);
  const AnsiString before = doc.WriteAllPages();
  // Two forms of an empty source: a page count of 0, and a header with no count at all. The
  // repeated merge has no page to cycle through and must still come to an end.
  doc.MergePagesFromText(TStringList("HL\r\nPages=0\r\nHLEnd\r\n"), 0, false);
  doc.MergeRepeatedly(TStringList("HL\r\nHLEnd\r\n"));
  EXPECT_EQ(doc.WriteAllPages(), before);
}

TEST_F(DocumentMergeTest, InterleaveOrder) {
  // Pages 0 to 4 are the first part and 5 to 9 the second. Page 0 stands alone, then pairs
  // alternate, starting with the second part: 5,6 then 1,2 then 7,8 then 3,4, and the leftover 9.
  EXPECT_EQ(TDocument::InterleaveOrder(5, 10, 2),
            (std::vector<int>{0, 5, 6, 1, 2, 7, 8, 3, 4, 9}));
  // A step larger than the parts leaves the natural order, while a step of 0 yields no order at
  // all.
  EXPECT_EQ(TDocument::InterleaveOrder(2, 3, 5), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(TDocument::InterleaveOrder(2, 3, 0).empty());
}

TEST_F(DocumentMergeTest, HeaderCleanUpOfLinkedFiles) {
  TStringList lines(Lines({"quhuazone=33", "HL", "Pages=3", "PaperWidth=640", "paperheight=480",
                           "Main_Wav_File=song.wav", "MainNote=n", "Background_data=k\tv",
                           "Head_Face=f", "Gif_Fps=8", "P", "Pages=9", "PaperWidth=1", "PEnd"}));
  AnsiString wav;
  // Keys match whatever their case, as paperheight shows, and cleaning ends at the first P line.
  // Lines are blanked, not removed, so the list keeps its length; the page count and the sound
  // file name are handed back before they are lost.
  EXPECT_EQ(TDocument::StripHeaderForLink(lines, &wav), 3);
  EXPECT_EQ(wav, "song.wav");
  EXPECT_EQ(lines.Text(), Lines({"quhuazone=33", "HL", "", "", "", "", "", "Background_data=k\tv",
                                 "Head_Face=f", "", "P", "Pages=9", "PaperWidth=1", "PEnd"}));

  TStringList first(Lines({"HL", "Pages=2", "PaperWidth=640", "P", "Pages=7", "PEnd"}));
  // The narrower clean-up blanks the header's Pages line alone: the paper size stays, and so does
  // the Pages line inside the page block.
  EXPECT_EQ(TDocument::StripPagesLine(first), 2);
  EXPECT_EQ(first.Text(), Lines({"HL", "", "PaperWidth=640", "P", "Pages=7", "PEnd"}));
}

// A picture group naming a side-file entry.
AnsiString PictureGroup(const AnsiString& picture) {
  return Lines({"G", "U=1", "Left=0", "Top=0", "Width=10", "Height=10", "Shape=3",
                "png_name=" + picture, "Po=0,0;0,10;10,10;10,0;", "UEnd", "GEnd"});
}

TEST_F(DocumentMergeTest, MergedPicturesTravelIntoTheSideFileAndSurviveASave) {
  // The incoming file with its own side file holding its picture.
  const AnsiString incoming = dir.Path("in.hl");
  WriteAll(incoming, "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\n" +
                         NamedPage("b0", PictureGroup("pic_in")) + "HLEnd\r\n\r\n");
  {
    // This document lives only in the inner block, so its hold on the incoming side file has ended
    // before the merge reads from there.
    TDocument other;
    dir.Setup(other);
    other.DocFileName = incoming;
    ASSERT_TRUE(other.OpenSideFile());
    const AnsiString source = dir.Path("pic.bin");
    WriteAll(source, "incoming picture bytes");
    // The entry is stored under the very name the page's png_name line uses, which is what links
    // the two. A result of 0 or more is its position.
    ASSERT_GE(PictureStoreAddFile(other.SideStream(), "pic_in", source), 0);
    other.CloseSideFile();
  }
  // The open document, saved under its own name with its own side file.
  const AnsiString target = dir.Path("target.hl");
  WriteAll(target, NamedDocument("a", 2));
  doc.DocFileName = target;
  ASSERT_TRUE(doc.OpenDocumentFile(false));

  TStringList lines;
  ASSERT_TRUE(doc.LoadMergeFile(incoming, lines));
  ASSERT_TRUE(doc.MergeDocumentText(lines, 0));
  ASSERT_TRUE(doc.SaveDocument(target, true));
  doc.CloseSideFile();

  // A fresh document reads the result back from disk, so the checks cannot be met by what the
  // first one still holds in memory.
  TDocument again;
  dir.Setup(again);
  again.DocFileName = target;
  ASSERT_TRUE(again.OpenDocumentFile(false));
  EXPECT_EQ(again.PageCount, 3);
  std::string bytes;
  const int at = PictureStoreFind(again.SideStream(), "pic_in");
  ASSERT_GE(at, 0) << "the merged page's picture is in the document's side file";
  ASSERT_TRUE(PictureStoreReadAt(again.SideStream(), at, bytes));
  EXPECT_EQ(bytes, "incoming picture bytes");
}

TEST_F(DocumentMergeTest, DamagedIncomingFileIsRefusedAndNothingChanges) {
  Open("a", 2);
  const AnsiString bad = dir.Path("bad.hl");
  // The header promises five pages but the text breaks off inside the first. The load has to fail
  // with one message, before any merge call.
  WriteAll(bad, "HL\r\nPages=5\r\nP\r\nL\r\n");  // page block never ended
  const AnsiString before = doc.WriteAllPages();
  TStringList lines;
  EXPECT_FALSE(doc.LoadMergeFile(bad, lines));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(doc.WriteAllPages(), before);
}

}  // namespace
}  // namespace hlxk
