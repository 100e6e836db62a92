#include <gtest/gtest.h>

#include <QFile>

#include "document/document_file.h"
#include "document_file_fixtures.h"
#include "support/fake_ui_services.h"
#include "layer_page_fixtures.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"

namespace hlxk {
namespace {

using docfile_fixtures::Fixture;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::Lines;

const char* const kEmptyDocument =
    "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\n"
    "Main_BackColor=16777215\r\nGif_Loops=0\r\nGif_Fps=12\r\nMainNote=\r\nMain_Wav_File=\r\n"
    "P\r\nBackColor=16777215\r\nL\r\nLEnd\r\nPEnd\r\nHLEnd\r\n\r\n";

// A page body whose only shape is a picture element naming a side-file entry.
AnsiString PicturePage(const AnsiString& picture) {
  return Lines({"P", "BackColor=16777215", "L", "G", "U=1", "Left=0", "Top=0", "Width=10", "Height=10",
                "Shape=3", "png_name=" + picture, "Po=0,0;0,10;10,10;10,0;", "UEnd", "GEnd", "LEnd",
                "PEnd"});
}

AnsiString Document(const AnsiString& pages, int count, const AnsiString& extra = {}) {
  return "quhuazone=33\r\nHL\r\nPages=" + IntToText(count) +
         "\r\nPaperWidth=800\r\nPaperHeight=600\r\n" + extra + pages + "HLEnd\r\n\r\n";
}

// Adds a stored file of a few bytes under the name.
void StorePicture(TDocument& doc, const TempProgramFolder& dir, const AnsiString& name) {
  const AnsiString source = dir.Path("source.bin");
  WriteAll(source, "picture bytes of " + name);
  ASSERT_GE(PictureStoreAddFile(doc.SideStream(), name, source), 0);
}

class DocumentFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

// Opening a document names the pictures its side file lacks: an entry that
// is not there or deleted, a side file cut short, a side file that is gone.
// An entry is found whatever the letter case of its name.
TEST_F(DocumentFileTest, OpeningNamesThePicturesTheSideFileLacks) {
  using namespace hlxk::literals;
  const AnsiString path = dir.Path("pics.hl");
  WriteAll(path, Document(PicturePage("p1") + PicturePage("p2") + PicturePage("p1") + PicturePage("Cat") +
                              PicturePage("gone"),
                          5));
  doc.DocFileName = path;
  ASSERT_TRUE(doc.OpenSideFile());
  StorePicture(doc, dir, "cAT");
  StorePicture(doc, dir, "gone");
  ASSERT_GE(PictureStoreDelete(doc.SideStream(), "gone"), 0);
  StorePicture(doc, dir, "p1");
  doc.CloseSideFile();
  const AnsiString side = platform::ChangeFileExt(path, ".hlt");
  const auto open_and_tell = [&] {
    ui.messages.clear();
    TDocument reader;
    dir.Setup(reader);
    EXPECT_TRUE(reader.OpenByExtension(path));
    reader.CloseSideFile();
    for (const auto& m : ui.messages)
      if (m.text.rfind("图片文件"_gbk, 0) == 0) return m.text;
    return AnsiString();
  };
  const AnsiString head = "图片文件"_gbk + platform::DisplayPath(side) + "中缺少图片："_gbk + "\r\n";
  EXPECT_EQ(open_and_tell(), head + "p2-不存在\r\n"_gbk + "gone-不存在\r\n"_gbk);

  QFile cut(platform::ModelToQPath(side));
  ASSERT_TRUE(cut.resize(cut.size() - 4));
  EXPECT_EQ(open_and_tell(), head + "p1-不存在\r\n"_gbk + "p2-不存在\r\n"_gbk + "gone-不存在\r\n"_gbk);

  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(side)));
  EXPECT_EQ(open_and_tell(),
            head + "p1-不存在\r\n"_gbk + "p2-不存在\r\n"_gbk + "Cat-不存在\r\n"_gbk + "gone-不存在\r\n"_gbk);
}

// A long document's pages are looked through together: the missing names
// still come each once, in the order the pages name them.
TEST_F(DocumentFileTest, MissingPicturesOfALongDocumentAreNamedInPageOrder) {
  using namespace hlxk::literals;
  const AnsiString path = dir.Path("long.hl");
  AnsiString pages;
  const int count = 60;
  for (int k = 0; k < count; ++k) pages += PicturePage("q" + IntToText(k * 5 % 13));
  WriteAll(path, Document(pages, count));
  TDocument reader;
  dir.Setup(reader);
  ASSERT_TRUE(reader.OpenByExtension(path));
  reader.CloseSideFile();
  AnsiString want = "图片文件"_gbk + platform::DisplayPath(platform::ChangeFileExt(path, ".hlt")) +
                    "中缺少图片："_gbk + "\r\n";
  for (int n : {0, 5, 10, 2, 7, 12, 4, 9, 1, 6}) want += "q" + IntToText(n) + "-不存在\r\n"_gbk;
  want += "还有3个"_gbk;
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, want);
}

TEST_F(DocumentFileTest, NewDocumentIsWrittenByteExactly) {
  doc.AppendPage(true);
  const AnsiString path = dir.Path("new.hl");
  ASSERT_TRUE(doc.SaveDocument(path, false));
  EXPECT_EQ(ReadAll(path), kEmptyDocument);
  EXPECT_FALSE(doc.DocModified);
}

TEST_F(DocumentFileTest, OptionalHeaderRowsInTheirOrder) {
  doc.AppendPage(true);
  doc.FadeKind = 2;
  doc.EditMode = 3;
  doc.HeadTexts[0] = "a\r\nb";
  doc.Issue = "i";
  doc.ShareTitle = "t";
  doc.MainNote = "x\r\ny";
  doc.LocateLinesX = {1, 10.7, 799};
  doc.LocateLinesY = {300};
  const AnsiString header = doc.WriteDocumentHeader(1, 12, 3);
  EXPECT_EQ(header,
            "HL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\nMain_BackColor=16777215\r\n"
            "Gif_Loops=0\r\nGif_Fps=12\r\nMainNote=x\x05\x06y\r\nMain_Wav_File=\r\n"
            "Bk_adjust_mode=2\r\nedit_mode=3\r\nHead_Face=a\x05\x06"
            "b\r\nHead_Eye_L=\r\nHead_Eye_R=\r\nHead_Brow_L=\r\nHead_Brow_R=\r\nHead_Nose=\r\n"
            "Head_Ear_L=\r\nHead_Ear_R=\r\nHead_Mouth=\r\nHead_Other=\r\nHead_Hair=\r\nIssue=i\r\n"
            "Share_Title=t\r\nlocateline=10,;300,\r\n");
}

TEST_F(DocumentFileTest, UnparsedPagesRoundTripAndSavesRepeatIdentically) {
  const AnsiString page = Fixture("realistic_page.txt");
  ASSERT_FALSE(page.empty());
  const AnsiString text = Document(page + page + page, 3, "Gif_Fps=8\r\nGif_Loops=3\r\nMainNote=n\r\nMain_Wav_File=\r\n");
  const AnsiString path = dir.Path("a.hl");
  WriteAll(path, text);
  doc.DocFileName = path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  EXPECT_EQ(doc.PageCount, 3);
  EXPECT_EQ(doc.FrameRate, 8);
  EXPECT_EQ(doc.GifLoops, 3);
  const AnsiString out1 = dir.Path("b.hl"), out2 = dir.Path("c.hl");
  ASSERT_TRUE(doc.SaveDocument(out1, true));
  ASSERT_TRUE(doc.SaveDocument(out2, true));
  const std::string saved = ReadAll(out1);
  EXPECT_EQ(saved, ReadAll(out2));
  // Pages 2 and 3 were never parsed: their blocks are the fixture's bytes.
  EXPECT_NE(saved.find(page + page + "HLEnd\r\n\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Pages=3\r\n"), std::string::npos);
}

// Pages built and written across the cores come out as one thread builds
// and writes them, in page order: real pages, a figure, pictures, and
// pages whose groups open media (built on the calling thread), each page
// marked by a layer of its own so that no two are alike.  A short document
// is built on the calling thread alone, a long one across the cores.
TEST_F(DocumentFileTest, PagesBuiltAndWrittenTogetherMatchOneByOne) {
  const std::string figure_file = Fixture("standard_figure.hl");
  const size_t figure_at = figure_file.find("\r\nP\r\n") + 2;
  const size_t figure_end = figure_file.find("PEnd\r\n", figure_at);
  ASSERT_NE(figure_end, std::string::npos);
  const AnsiString sources[] = {
      Fixture("realistic_page.txt"),
      figure_file.substr(figure_at, figure_end + 6 - figure_at),
      PicturePage("pic"),
      Lines({"P", "L", "G", "U=1", "Left=3.5", "Top=4", "Width=10", "Height=10", "Shape=3",
             "Po=0,0;0,10;10,10;10,0;", "UEnd", "GRAPH_FILE=" + dir.Path("none.png"), "GEnd", "LEnd",
             "PEnd"}),
  };
  for (const int count : {9, 241}) {
    SCOPED_TRACE(count);
    AnsiString pages;
    for (int i = 0; i < count; ++i) {
      const AnsiString& page = sources[i % 4];
      ASSERT_GT(page.size(), 6u);
      pages += page.substr(0, page.size() - 6) + Lines({"L", "LName=n" + IntToText(i), "LEnd"}) + "PEnd\r\n";
    }
    // Each case on its side of the size from which the pages are shared out.
    EXPECT_EQ(pages.size() >= kSharedBuildBytes, count > 9);
    const AnsiString text = Document(pages, count);

    TDocument together, alone;
    dir.Setup(together);
    dir.Setup(alone);
    together.ParseDocument(text, true);
    alone.ParseDocument(text, true);
    together.ParseAllPages();
    AnsiString expected;
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(together.Page(i)->IsParsed());
      alone.Page(i)->ParseRawText();
      alone.Page(i)->AppendText(expected, true, {});
    }
    expected += "HLEnd\r\n";
    const AnsiString written = together.WriteAllPages();
    ASSERT_GE(written.size(), expected.size());
    EXPECT_EQ(written.substr(written.size() - expected.size()), expected);
    EXPECT_EQ(written, alone.WriteAllPages());
    // Saved, the bands go to the file as they are made: the same bytes.
    const AnsiString path = dir.Path("together.hl");
    ASSERT_TRUE(together.SaveDocument(path, true));
    EXPECT_EQ(ReadAll(path), together.DocumentFileBytes(written));
  }
}

TEST_F(DocumentFileTest, ReaderTakesKeysInAnyOrderAndTheLastValue) {
  const AnsiString text = "quhuazone=33\r\nHL\r\nGif_Fps=5\r\ngif_fps=7\r\nPages=1\r\n" +
                          Lines({"P", "BackColor=1", "PEnd"}) +
                          "MAIN_BACKCOLOR=255\r\nLayers_Lock=1\r\nLayers_Lock=3\r\nBk_Adjust_mode=4\r\n"
                          "Background_data=k\tx\x02\x03y\r\nlocateline=;5,6,\r\nPaperWidth=640\r\n"
                          "HLEnd\r\n\r\n";
  EXPECT_TRUE(doc.ParseDocument(text, true));
  EXPECT_EQ(doc.FrameRate, 7);
  EXPECT_EQ(doc.PageBackColour, 255);
  doc.Page(0)->ParseRawText();
  EXPECT_EQ(doc.Page(0)->BackColor, 255);
  EXPECT_EQ(doc.LockedLayers, (std::vector<int>{1, 3}));
  EXPECT_EQ(doc.FadeKind, 4);
  ASSERT_EQ(doc.BackgroundList.Count(), 1);
  EXPECT_EQ(doc.BackgroundList[0], "k\tx\r\ny");
  EXPECT_TRUE(doc.LocateLinesX.empty());
  EXPECT_EQ(doc.LocateLinesY, (std::vector<double>{5, 6}));
  EXPECT_EQ(doc.PaperWidth, 640);
  EXPECT_EQ(doc.PaperHeight, 600);
  // The same size again: the paper did not change.
  EXPECT_FALSE(doc.ParseDocument(text, true));
  // At most one line: an empty document.
  EXPECT_FALSE(doc.ParseDocument("quhuazone=33\r\n", true));
  EXPECT_EQ(doc.PageCount, 0);
}

TEST_F(DocumentFileTest, PaperSizesOutsideTheRangeAreBoundedWithAMessage) {
  const struct {
    const char* width;
    const char* height;
    int want_w, want_h;
  } cases[] = {{"12000", "600", 3000, 600}, {"20000", "20000", 3000, 3000}, {"99999", "5", 3000, 10},
               {"-5", "700", 10, 700}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ui.messages.clear();
    const AnsiString text = "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=" + AnsiString(c.width) +
                            "\r\nPaperHeight=" + c.height + "\r\n" + Lines({"P", "PEnd"}) + "HLEnd\r\n\r\n";
    doc.ParseDocument(text, true);
    EXPECT_EQ(doc.PaperWidth, c.want_w);
    EXPECT_EQ(doc.PaperHeight, c.want_h);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("3000"), std::string::npos);
  }
  ui.messages.clear();
  doc.ParseDocument(Document(Lines({"P", "PEnd"}), 1), true);
  EXPECT_EQ(doc.PaperWidth, 800);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentFileTest, BackgroundEntriesOnlyForKeysThePagesUse) {
  doc.BackgroundList.Add("b_key\tbody b");
  doc.BackgroundList.Add("A_KEY\tbody a");
  doc.BackgroundList.Add("unused\tzzz");
  for (const char* key : {"b_key", "a_key", "B_KEY", "aa_bk_sky"}) {
    TP* page = doc.Page(doc.AppendPage(true));
    page->Bk_File = std::string(key) == "aa_bk_sky" ? "Res" : "doc.hl";
    page->Bk_data = key;
  }
  const AnsiString text = doc.WriteAllPages();
  const size_t a = text.find("Background_data=A_KEY\tbody a\r\n");
  const size_t b = text.find("Background_data=b_key\tbody b\r\n");
  ASSERT_NE(a, AnsiString::npos);
  ASSERT_NE(b, AnsiString::npos);
  EXPECT_LT(a, b);
  EXPECT_EQ(text.find("unused"), AnsiString::npos);
  EXPECT_EQ(text.find("Background_data=b_key", b + 1), AnsiString::npos);  // once only
}

TEST_F(DocumentFileTest, DamagedDocumentsAreRefusedAndTheOpenOneStays) {
  struct Case {
    const char* what;
    AnsiString text;
  } cases[] = {
      {"no HL line", "quhuazone=33\r\nPages=1\r\nP\r\nPEnd\r\nHLEnd\r\n"},
      {"page not ended", Document("P\r\nBackColor=1\r\nL\r\n", 1)},
      {"more pages said", Document(Lines({"P", "PEnd"}), 4000000)},
      {"fewer pages said", Document(Lines({"P", "PEnd", "P", "PEnd"}), 1)},
      {"zero byte", std::string("quhuazone=33\r\nHL\r\nPages=0\r\n\0\r\nHLEnd\r\n", 37)},
  };
  doc.AppendPage(true);
  doc.AppendPage(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    const AnsiString path = dir.Path("bad.hl");
    WriteAll(path, c.text);
    doc.DocFileName = path;
    EXPECT_FALSE(doc.OpenDocumentFile(false));
    EXPECT_EQ(doc.PageCount, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(platform::DisplayPath(path)), AnsiString::npos);
  }
  // A missing file is refused the same way.
  EXPECT_FALSE(doc.ReadDocumentFile(dir.Path("missing.hl")));
  EXPECT_EQ(doc.PageCount, 2);
}

TEST_F(DocumentFileTest, DamagedSideFileOpensReadOnlyWithAMessage) {
  doc.DocFileName = dir.Path("d.hl");
  ASSERT_TRUE(doc.OpenSideFile());
  StorePicture(doc, dir, "one");
  StorePicture(doc, dir, "two");
  doc.CloseSideFile();
  // The second header's capacity says more than the file holds... and its
  // own offset is wrong.
  std::string bytes = ReadAll(dir.Path("d.hlt"));
  const size_t second = 128 + static_cast<unsigned char>(bytes[112]);
  ASSERT_LT(second + 128, bytes.size());
  bytes[second + 104] = 7;
  WriteAll(dir.Path("d.hlt"), bytes);
  ui.messages.clear();
  ASSERT_TRUE(doc.OpenSideFile());
  EXPECT_TRUE(doc.SideFileReadOnly);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_GE(PictureStoreFind(doc.SideStream(), "one"), 0);
  // Saving a document that uses nothing leaves the damaged store alone.
  ASSERT_TRUE(doc.SaveDocument(doc.DocFileName, true));
  doc.CloseSideFile();
  EXPECT_EQ(ReadAll(dir.Path("d.hlt")), bytes);
}

// The store refuses to add behind an entry whose data area runs past the
// end of the file though its content is whole: the opening says so and
// keeps the file read-only instead of letting every later picture go
// unsaved without a word.
TEST_F(DocumentFileTest, ASideFileTheStoreWouldRefuseOpensReadOnly) {
  doc.DocFileName = dir.Path("c.hl");
  ASSERT_TRUE(doc.OpenSideFile());
  StorePicture(doc, dir, "one");
  doc.CloseSideFile();
  std::string bytes = ReadAll(dir.Path("c.hlt"));
  bytes[113] = 0x7f;  // capacity far beyond the file, the length as it was
  WriteAll(dir.Path("c.hlt"), bytes);
  ui.messages.clear();
  std::vector<AnsiString> live;
  ASSERT_TRUE(doc.OpenSideFile(&live));
  EXPECT_TRUE(doc.SideFileReadOnly);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(live.empty());
  EXPECT_LT(PictureStoreAddFile(doc.SideStream(), "two", dir.Path("source.bin")), 0);
  doc.CloseSideFile();
  EXPECT_EQ(ReadAll(dir.Path("c.hlt")), bytes);
}

// A document without pictures opens without making a side file; the lock
// is taken all the same, and the file is made when the first picture goes
// in, then kept by the save as before.
TEST_F(DocumentFileTest, TheSideFileIsMadeWhenTheFirstPictureGoesIn) {
  const AnsiString path = dir.Path("lazy.hl");
  const QString side = platform::ModelToQPath(dir.Path("lazy.hlt"));
  WriteAll(path, Document(PicturePage("pic"), 1));
  doc.DocFileName = path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  EXPECT_FALSE(QFile::exists(side));
  EXPECT_TRUE(TDocument::HeldByOtherProgram(path));
  EXPECT_EQ(doc.SideFileName, dir.Path("lazy.hlt"));
  StorePicture(doc, dir, "pic");
  EXPECT_TRUE(QFile::exists(side));
  ASSERT_TRUE(doc.SaveDocument(path, true));
  doc.CloseSideFile();
  doc.UnlockDocument();
  TDocument again;
  dir.Setup(again);
  again.DocFileName = path;
  std::vector<AnsiString> live;
  ASSERT_TRUE(again.OpenSideFile(&live));
  EXPECT_EQ(live, std::vector<AnsiString>{"pic"});
  // Opened and closed without a picture: nothing is left on disk.
  again.CloseSideFile();
  QFile::remove(side);
  ASSERT_TRUE(again.OpenDocumentFile(false));
  again.CloseSideFile();
  EXPECT_FALSE(QFile::exists(side));
  EXPECT_TRUE(again.SideFileName.empty());
}

TEST_F(DocumentFileTest, SavingKeepsEveryUsedSideFileEntry) {
  struct Case {
    const char* what;
    AnsiString page;
    AnsiString wav;
    bool kept;
  } cases[] = {
      {"picture element", PicturePage("pic"), "", true},
      {"turned picture", PicturePage("p"), "", true},
      {"document sound", Lines({"P", "L", "LEnd", "PEnd"}), "pic", true},
      {"bitmap background", Lines({"P", "Bk_File=Bmp", "Bk_data=pic", "PEnd"}), "", true},
      {"nothing", Lines({"P", "L", "LEnd", "PEnd"}), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnsiString path = dir.Path("s.hl");
    QFile::remove(platform::ModelToQPath(dir.Path("s.hlt")));
    WriteAll(path, Document(c.page, 1, "Main_Wav_File=" + c.wav + "\r\n"));
    doc.DocFileName = path;
    ASSERT_TRUE(doc.OpenDocumentFile(false));
    StorePicture(doc, dir, std::string(c.what) == "turned picture" ? "p_r" : "pic");
    ASSERT_TRUE(doc.SaveDocument(path, true));
    EXPECT_EQ(doc.SideStream()->size() > 0, c.kept);
  }
}

TEST_F(DocumentFileTest, SaveAsCarriesTheSideFileAndLeavesTheOldOne) {
  const AnsiString old_path = dir.Path("old.hl");
  WriteAll(old_path, Document(PicturePage("pic"), 1));
  doc.DocFileName = old_path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  StorePicture(doc, dir, "pic");
  const std::string old_side = ReadAll(dir.Path("old.hlt"));
  // The new document no longer uses the picture: the old side file stays whole.
  doc.Page(0)->ParseRawText();
  doc.Page(0)->FreeLayers();
  const AnsiString new_path = dir.Path("new.hl");
  doc.DocFileName = new_path;
  ASSERT_TRUE(doc.SaveByExtension(new_path));
  ASSERT_TRUE(doc.CopySideFile(old_path, new_path));
  EXPECT_EQ(ReadAll(dir.Path("old.hlt")), old_side);
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(dir.Path("new.hlt"))) &&
               ReadAll(dir.Path("new.hlt")) == old_side);

  // With a picture in use the side file goes along.
  WriteAll(old_path, Document(PicturePage("pic"), 1));
  doc.DocFileName = old_path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  const AnsiString third = dir.Path("third.hl");
  doc.DocFileName = third;
  ASSERT_TRUE(doc.SaveByExtension(third));
  ASSERT_TRUE(doc.CopySideFile(old_path, third));
  EXPECT_EQ(ReadAll(dir.Path("third.hlt")), old_side);
  EXPECT_GE(PictureStoreFind(doc.SideStream(), "pic"), 0);
}

TEST_F(DocumentFileTest, AFailedWriteLeavesTheOldFilesReadable) {
  const AnsiString path = dir.Path("w.hl");
  const AnsiString original = Document(PicturePage("pic"), 1, "Main_Wav_File=\r\n");
  WriteAll(path, original);
  doc.DocFileName = path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  StorePicture(doc, dir, "pic");
  const std::string side = ReadAll(dir.Path("w.hlt"));
  // The new version names no picture; its write breaks off half way.
  for (int i = 0; i < 200; ++i) doc.AppendPage(true);
  doc.Page(0)->ParseRawText();
  doc.Page(0)->FreeLayers();
  {
    platform::ScopedWriteBudget full_disk(1000);
    ui.messages.clear();
    EXPECT_FALSE(doc.SaveDocument(path, true));
  }
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ReadAll(path), original);
  EXPECT_EQ(ReadAll(dir.Path("w.hlt")), side);
  // The old files still open, with their picture.
  TDocument again;
  dir.Setup(again);
  again.DocFileName = path;
  ASSERT_TRUE(again.OpenDocumentFile(false));
  EXPECT_EQ(again.PageCount, 1);
  EXPECT_GE(PictureStoreFind(again.SideStream(), "pic"), 0);
}

TEST_F(DocumentFileTest, ParsedPagesWithPicturesRoundTrip) {
  const AnsiString path = dir.Path("r.hl");
  WriteAll(path, Document(PicturePage("pic") + Fixture("realistic_page.txt"), 2));
  doc.DocFileName = path;
  ASSERT_TRUE(doc.OpenDocumentFile(false));
  StorePicture(doc, dir, "pic");
  for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
  ASSERT_TRUE(doc.SaveDocument(path, true));
  const std::string first = ReadAll(path);
  const qint64 side_size = doc.SideStream()->size();
  ASSERT_TRUE(doc.SaveDocument(path, true));
  EXPECT_EQ(ReadAll(path), first);
  EXPECT_EQ(doc.SideStream()->size(), side_size);  // the side file is reused as it is
  doc.CloseSideFile();

  TDocument again;
  dir.Setup(again);
  again.DocFileName = path;
  ASSERT_TRUE(again.OpenDocumentFile(false));
  ASSERT_EQ(again.PageCount, 2);
  for (int p = 0; p < 2; ++p) again.Page(p)->ParseRawText();
  ASSERT_TRUE(again.SaveDocument(dir.Path("r2.hl"), true));
  EXPECT_EQ(ReadAll(dir.Path("r2.hl")), first);
  EXPECT_GE(PictureStoreFind(again.SideStream(), "pic"), 0);
}

TEST_F(DocumentFileTest, UntitledSideFileLeftoverIsEmptied) {
  WriteAll(doc.NewSideFileName, "leftover");
  ASSERT_TRUE(doc.OpenSideFile());
  EXPECT_EQ(doc.SideStream()->size(), 0);
  EXPECT_TRUE(doc.SideFileName.empty());
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;

class DocumentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Setup(doc);
    doc.OpenSideFile();
    doc.AppendPage(true);
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

TEST_F(DocumentCommandsTest, FirstSaveAsksForANameAndCancelSavesNothing) {
  EXPECT_FALSE(doc.SaveCommand());  // no name chosen
  EXPECT_TRUE(doc.DocFileName.empty());
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_TRUE(ui.fileQuestions[0].save);
  ui.fileNames.push_back(dir.Path("first.hl"));
  ASSERT_TRUE(doc.SaveCommand());
  EXPECT_EQ(doc.DocFileName, dir.Path("first.hl"));
  EXPECT_EQ(doc.SideFileName, dir.Path("first.hlt"));
  // The second save keeps a backup of the first.
  ASSERT_TRUE(doc.SaveCommand());
  EXPECT_EQ(doc.ListBackups(doc.DocFileName).size(), 1u);
}

TEST_F(DocumentCommandsTest, FailedSaveAsKeepsTheOldName) {
  ui.fileNames.push_back(dir.Path("a.hl"));
  ASSERT_TRUE(doc.SaveCommand());
  ui.fileNames.push_back(dir.Path("no_such_folder\\b.hl"));
  EXPECT_FALSE(doc.SaveAsCommand());
  EXPECT_EQ(doc.DocFileName, dir.Path("a.hl"));
  EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, dir.Path("a_B.hl"));
  EXPECT_FALSE(ui.messages.empty());  // the failure was shown
}

// Save As starts in the folder the host names (the main window's list of
// drawings), keeping the proposed name, and tells the host the new name.
TEST_F(DocumentCommandsTest, SaveAsStartsInTheHostsFolderAndReportsTheNewName) {
  class ListingHost : public TDocumentHost {
   public:
    AnsiString folder, saved;
    AnsiString SaveAsFolder() override { return folder; }
    void DocumentSavedAs(const AnsiString& path) override { saved = path; }
  } host;
  TDocument d(&host);
  dir.Setup(d);
  ASSERT_TRUE(d.OpenSideFile());
  d.AppendPage(true);
  ui.fileNames.push_back(dir.Path("a.hl"));
  ASSERT_TRUE(d.SaveCommand());
  EXPECT_TRUE(host.saved.empty()) << "a plain save is no Save As";

  host.folder = dir.Path("drawings");
  ASSERT_TRUE(platform::ForceDirectories(host.folder));
  ui.fileNames.push_back(host.folder + "\\b.hl");
  ASSERT_TRUE(d.SaveAsCommand());
  EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, host.folder + "\\a_B.hl");
  EXPECT_EQ(host.saved, host.folder + "\\b.hl");

  const AnsiString drawings = host.folder;
  host.folder.clear();
  ui.fileNames.push_back(dir.Path("c.hl"));
  ASSERT_TRUE(d.SaveAsCommand());
  EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, drawings + "\\b_B.hl")
      << "without a folder the proposed name keeps its own";
}

// Saving a motion or expression document leaves no material file of its
// name beside it; the file just saved is never the one deleted.
TEST_F(DocumentCommandsTest, StaleMaterialCompanionGoesOnlyForMotionsAndExpressions) {
  const struct {
    int kind;
    const char* saved;
    bool deleted;
  } cases[] = {{2, "m.trk", true}, {3, "m.hap", true}, {1, "m.hl", false}, {0, "m.hl", false},
               {2, "m.sc", false}, {3, "m.SC", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " kind " + std::to_string(c.kind));
    WriteAll(dir.Path("m.sc"), "x");
    doc.DocKind = c.kind;
    EXPECT_EQ(doc.DeleteStaleMaterialCompanion(dir.Path(c.saved)), c.deleted);
    EXPECT_EQ(platform::FileExists(dir.Path("m.sc")), !c.deleted);
  }
  doc.DocKind = 2;
  QFile::remove(platform::ModelToQPath(dir.Path("m.sc")));
  EXPECT_FALSE(doc.DeleteStaleMaterialCompanion(dir.Path("m.trk"))) << "nothing there";
}

// Save As onto a disk with room for the document but not for its pictures:
// the save fails and the window stays on the original, its pictures and
// its modified mark; nothing half made is left under the new name.  The
// first save of an untitled document meets the same rule.
TEST_F(DocumentCommandsTest, SaveAsWithoutRoomForThePicturesStaysOnTheOriginal) {
  for (const bool untitled : {false, true}) {
    SCOPED_TRACE(untitled ? "untitled" : "titled");
    TempProgramFolder folder;
    TDocument d;
    folder.Setup(d);
    const AnsiString original = untitled ? AnsiString() : folder.Path("a.hl");
    if (!untitled) {
      WriteAll(original, Document(PicturePage("pic"), 1, "Main_Wav_File=\r\n"));
      d.DocFileName = original;
      ASSERT_TRUE(d.OpenDocumentFile(false));
    } else {
      ASSERT_TRUE(d.OpenSideFile());
      d.Page(d.AppendPage(false))->RawText = PicturePage("pic").substr(3);
    }
    StorePicture(d, folder, "pic");
    for (int i = 0; i < 50; ++i) StorePicture(d, folder, "more" + IntToText(i));
    d.DocModified = true;
    const AnsiString side_before = d.SideFileName;
    const std::string pictures = ReadAll(untitled ? d.NewSideFileName : folder.Path("a.hlt"));
    const size_t document_bytes = d.DocumentFileBytes(d.WriteAllPages()).size();
    ASSERT_GT(pictures.size(), document_bytes);

    ui.messages.clear();
    ui.fileNames.push_back(folder.Path("b.hl"));
    {
      platform::ScopedWriteBudget room_for_the_document(static_cast<int64_t>(document_bytes) + 10);
      EXPECT_FALSE(untitled ? d.SaveCommand() : d.SaveAsCommand());
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("图片文件复制失败"_gbk), std::string::npos);
    EXPECT_EQ(d.DocFileName, original);
    EXPECT_EQ(d.SideFileName, side_before);
    EXPECT_TRUE(d.DocModified);
    EXPECT_GE(PictureStoreFind(d.SideStream(), "pic"), 0);
    EXPECT_FALSE(platform::FileExists(folder.Path("b.hl")));
    EXPECT_FALSE(platform::FileExists(folder.Path("b.hlt")));
    // With room again the same Save As goes through, pictures and all.
    ui.fileNames.push_back(folder.Path("b.hl"));
    ASSERT_TRUE(untitled ? d.SaveCommand() : d.SaveAsCommand());
    EXPECT_EQ(d.DocFileName, folder.Path("b.hl"));
    EXPECT_GE(PictureStoreFind(d.SideStream(), "pic"), 0);
  }
}

// Files that are no documents are refused by name, and the open document
// stays with its name: a save afterwards writes the document, never over
// the refused file.
TEST_F(DocumentCommandsTest, AFileThatIsNoDocumentIsRefusedAndLeftAlone) {
  ui.fileNames.push_back(dir.Path("a.hl"));
  ASSERT_TRUE(doc.SaveCommand());
  std::string noise;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 4096; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise += static_cast<char>(seed >> 24);
  }
  std::string noise_text = noise;  // printable, several lines, no NUL
  for (char& c : noise_text) c = static_cast<char>('A' + static_cast<unsigned char>(c) % 26);
  for (size_t i = 70; i < noise_text.size(); i += 71) noise_text[i] = '\n';
  std::string one_line_noise = noise.substr(0, 40) + '\0';
  for (char& b : one_line_noise) if (b == '\n' || b == '\r') b = 'x';
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty.hl", "", "不是动画文件"},
      {"one_line.hl", "quhuazone=33", "不是动画文件"},
      {"noise.hl", noise, "文件中有无效数据"},
      {"noise_text.hl", noise_text, "不是动画文件"},
      {"one_line_noise.hl", one_line_noise, "不是动画文件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(dir.Path(c.name), c.bytes);
    ui.messages.clear();
    EXPECT_FALSE(doc.OpenByExtension(dir.Path(c.name)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind(platform::Utf8ToGbk(c.message), 0), 0u)
        << platform::GbkToUtf8(ui.messages[0].text);
    EXPECT_EQ(doc.DocFileName, dir.Path("a.hl"));
    EXPECT_EQ(doc.PageCount, 1);
    EXPECT_EQ(doc.SideFileName, dir.Path("a.hlt"));
    ASSERT_TRUE(doc.SaveCommand());
    EXPECT_EQ(ReadAll(dir.Path(c.name)), c.bytes);
  }
}

TEST_F(DocumentCommandsTest, ARefusedOpenKeepsTheDocumentAndItsName) {
  ui.fileNames.push_back(dir.Path("a.hl"));
  ASSERT_TRUE(doc.SaveCommand());
  WriteAll(dir.Path("bad.hl"), "quhuazone=33\r\nHL\r\nPages=2\r\nHLEnd\r\n");
  ui.fileNames.push_back(dir.Path("bad.hl"));
  EXPECT_FALSE(doc.OpenCommand());
  EXPECT_EQ(doc.DocFileName, dir.Path("a.hl"));
  EXPECT_EQ(doc.PageCount, 1);
  EXPECT_EQ(doc.SideFileName, dir.Path("a.hlt"));
}

}  // namespace
}  // namespace hlxk
