// Picture edits before a save: the side file keeps every entry the saved
// document names until that document is saved without it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document_file_fixtures.h"
#include "layer_page_fixtures.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::Lines;

// A picture element of 20 x 20 naming the entry, outlined by a pentagon
// (so that it can be cut to its outline).
// With turned, the element is turned by 30 degrees (its turned copy is
// stored as picture + "_r").
AnsiString PicturePage(const AnsiString& picture, bool turned) {
  return Lines({"P", "BackColor=16777215", "L", "G", "U=1", "Left=0", "Top=0", "Width=20", "Height=20",
                "Shape=3", "png_name=" + picture, "Po=0,0;0,20;20,20;20,0;10,5;",
                turned ? "angle=30" : "angle=0", "UEnd", "GEnd", "LEnd", "PEnd"});
}

AnsiString Document(const AnsiString& page) {
  return "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\n" + page + "HLEnd\r\n\r\n";
}

std::string EntryBytes(QIODevice* store, const AnsiString& name) {
  std::string content;
  const int at = PictureStoreFind(store, name);
  if (at < 0 || !PictureStoreReadAt(store, at, content)) return {};
  return content;
}

class SideFileEditsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(false); }
  void Prepare(bool turned) {
    dir.Setup(doc);
    path = dir.Path("story.hl");
    doc.CloseSideFile();
    QFile::remove(platform::ModelToQPath(dir.Path("story.hlt")));
    WriteAll(path, Document(PicturePage("pic", turned)));
    doc.DocFileName = path;
    // The saved document and its picture: white with a red square.
    ASSERT_TRUE(doc.OpenDocumentFile(false));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
      for (int x = 5; x < 15; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    TPngImage png;
    png.SetImage(image);
    ASSERT_GE(PictureStoreAddPng(doc.SideStream(), "pic", png), 0);
    if (turned) {
      ASSERT_GE(PictureStoreAddPng(doc.SideStream(), "pic_r", png), 0);
    }
    ASSERT_TRUE(doc.SaveDocument(path, true));
    saved_picture = EntryBytes(doc.SideStream(), "pic");
    saved_turned = EntryBytes(doc.SideStream(), "pic_r");
    ASSERT_FALSE(saved_picture.empty());
    ASSERT_EQ(saved_turned.empty(), !turned);
    // Opened again, as the user finds it.
    ASSERT_TRUE(doc.OpenDocumentFile(false));
    doc.Page(0)->ParseRawText();
  }
  TG& Group() { return *doc.Page(0)->Layer(0)->Group(0); }
  TU& Unit() { return *Group().Unit(0); }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
  AnsiString path;
  std::string saved_picture;
  std::string saved_turned;
};

TEST_F(SideFileEditsTest, EditsLeaveTheSavedPicturesUntilTheSave) {
  const auto transparent = [](TDocument& d, TG& g, TU&) {
    g.SetUnitProperty(d.SideStream(), "Transparent", 0, "");
  };
  const auto cut = [](TDocument& d, TG& g, TU&) { g.SetUnitProperty(d.SideStream(), "BmpCut", 0, ""); };
  const auto turn = [](TDocument& d, TG&, TU& u) { u.RotateAroundPin(d.SideStream(), 30); };
  struct Case {
    const char* what;
    bool turned;  // the saved element is turned
    std::function<void(TDocument&, TG&, TU&)> edit;
    bool saved_picture_goes;  // the saved document's picture is unused after the save
  } cases[] = {
      {"transparent", false, transparent, true},
      {"cut to outline", false, cut, true},
      {"turn", false, turn, false},  // the turned copy is new; "pic" stays in use
      // A turned element's new copy takes a new name with its own copy of
      // the unturned picture.
      {"transparent, turned", true, transparent, true},
      {"cut to outline, turned", true, cut, true},
      {"turn again", true, turn, true},
      {"turn twice, then transparent", true,
       [&](TDocument& d, TG& g, TU& u) {
         turn(d, g, u);
         turn(d, g, u);
         transparent(d, g, u);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(c.turned);
    c.edit(doc, Group(), Unit());
    const AnsiString edited = Unit().PictureName();
    ASSERT_NE(edited, "pic");
    if (c.turned) {
      ASSERT_NE(edited, "pic_r");
    }
    ASSERT_FALSE(EntryBytes(doc.SideStream(), edited).empty());
    EXPECT_EQ(EntryBytes(doc.SideStream(), "pic"), saved_picture);
    if (c.turned) {
      EXPECT_EQ(EntryBytes(doc.SideStream(), "pic_r"), saved_turned);
    }

    // A crash, or No to the save question: the saved document opens with
    // its picture as it was saved.
    {
      TDocument again;
      dir.Setup(again);
      again.DocFileName = path;
      ASSERT_TRUE(again.OpenDocumentFile(false));
      again.Page(0)->ParseRawText();
      TU& u = *again.Page(0)->Layer(0)->Group(0)->Unit(0);
      EXPECT_EQ(u.PictureName(), c.turned ? "pic_r" : "pic");
      EXPECT_EQ(EntryBytes(again.SideStream(), "pic"), saved_picture);
      if (c.turned) {
        EXPECT_EQ(EntryBytes(again.SideStream(), "pic_r"), saved_turned);
      }
    }

    // The save drops what the saved document no longer names (every entry
    // left is used).
    ASSERT_TRUE(doc.SaveDocument(path, true));
    EXPECT_EQ(PictureStoreFind(doc.SideStream(), "pic") < 0, c.saved_picture_goes);
    if (c.turned) {
      EXPECT_LT(PictureStoreFind(doc.SideStream(), "pic_r"), 0);
    }
    const std::vector<AnsiString> used = doc.UsedSideFileNames();
    for (const AnsiString& name : PictureStoreLiveNames(doc.SideStream())) {
      EXPECT_NE(std::find(used.begin(), used.end(), name), used.end()) << name;
    }
    EXPECT_FALSE(EntryBytes(doc.SideStream(), edited).empty());
  }
}

TEST_F(SideFileEditsTest, InsertingAndDeletingBeforeTheSaveKeepsTheSavedPicture) {
  // Every picture element gone, then a new picture inserted: the insert's
  // clean-up of unused entries spares what the saved document names.
  Group().Unit(0)->MarkDeleted(doc.SideStream());
  doc.Page(0)->Layer(0)->FreeGroups();
  WriteAll(dir.Path("new.bin"), "new picture");
  PictureStoreAddFile(doc.SideStream(), "garbage", dir.Path("new.bin"));
  doc.DropUnusedSideFile(doc.UsedSideFileNames());
  EXPECT_EQ(EntryBytes(doc.SideStream(), "pic"), saved_picture);
  EXPECT_LT(PictureStoreFind(doc.SideStream(), "garbage"), 0);
  // Saved without it, the picture goes and the store is emptied.
  ASSERT_TRUE(doc.SaveDocument(path, true));
  EXPECT_EQ(doc.SideStream()->size(), 0);
}

TEST_F(SideFileEditsTest, AnEditAfterAnEmergencySaveKeepsItsPictures) {
  Unit().RotateAroundPin(doc.SideStream(), 30);
  const AnsiString turned = Unit().PictureName();
  ASSERT_TRUE(doc.EmergencySave());
  const std::string at_emergency = EntryBytes(doc.SideStream(), turned);
  Unit().RotateAroundPin(doc.SideStream(), 30);
  EXPECT_NE(Unit().PictureName(), turned);
  EXPECT_EQ(EntryBytes(doc.SideStream(), turned), at_emergency);
}

TEST(PictureStoreKept, FreshNamesAndReplacement) {
  QBuffer store;
  store.open(QIODevice::ReadWrite);
  TPngImage one, two;
  QImage a(4, 4, QImage::Format_RGB32), b(4, 4, QImage::Format_RGB32);
  a.fill(Qt::red);
  b.fill(Qt::blue);
  one.SetImage(a);
  two.SetImage(b);
  ASSERT_GE(PictureStoreAddPng(&store, "p", one), 0);
  ASSERT_GE(PictureStoreAddPng(&store, "p-2_r", one), 0);
  PictureStoreSetKeptNames(&store, {"P-3"});
  EXPECT_TRUE(PictureStoreIsKept(&store, "p-3"));
  EXPECT_FALSE(PictureStoreIsKept(&store, "p"));
  // -2 is taken by a turned copy, -3 is kept: the next free number, also
  // from a name that is itself a copy.
  EXPECT_EQ(PictureStoreFreshName(&store, "p"), "p-4");
  EXPECT_EQ(PictureStoreFreshName(&store, "p-7"), "p-4");
  EXPECT_EQ(PictureStoreFreshName(&store, std::string(99, 'x')), "");
  // A replacement leaves one live entry of the name, with the new picture.
  const int at = PictureStoreReplacePng(&store, "p", two);
  ASSERT_GE(at, 0);
  EXPECT_EQ(PictureStoreFind(&store, "p"), at);
  TPngImage back;
  ASSERT_TRUE(PictureStoreLoadPng(&store, "p", back));
  EXPECT_EQ(back.Image().pixel(0, 0), QColor(Qt::blue).rgb());
  EXPECT_EQ(PictureStoreLiveNames(&store), (std::vector<AnsiString>{"p-2_r", "p"}));
  // Dropping spares the used and the kept names.
  PictureStoreAddKeptNames(&store, PictureStoreLiveNames(&store));
  EXPECT_EQ(PictureStoreDropUnused(&store, {}), 0);
  PictureStoreSetKeptNames(&store, {"p"});
  EXPECT_EQ(PictureStoreDropUnused(&store, {}), 1);
  EXPECT_EQ(PictureStoreLiveNames(&store), std::vector<AnsiString>{"p"});
}

// The names a save reads from each piece as it is written are the names
// of the text it wrote, built pages and pages still as read alike.
TEST(UsedSideFileNamesTest, TheWriterNamesWhatItsPiecesName) {
  TDocument doc;
  AnsiString text = "quhuazone=33\r\nHL\r\nPages=5\r\nMain_Wav_File=song\r\n";
  for (int p = 0; p < 5; ++p) {
    const AnsiString body = PicturePage("pic" + IntToText(p % 3), p % 2 == 0);
    text += body.substr(0, body.find("L\r\n")) + "Bk_File=b\r\nBk_data=sky" + IntToText(p) + "\r\n" +
            body.substr(body.find("L\r\n"));
  }
  text += "HLEnd\r\n\r\n";
  doc.ParseDocument(text, true);
  doc.Page(1)->ParseRawText();
  doc.Page(4)->ParseRawText();
  std::vector<std::vector<AnsiString>> names;
  const std::vector<AnsiString> pieces = doc.WriteDocumentPieces(0, doc.PageCount - 1, {}, &names);
  ASSERT_EQ(names.size(), pieces.size());
  AnsiString joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::vector<AnsiString> read;
    TDocument::CollectSideFileNames(pieces[i], read);
    EXPECT_EQ(names[i], read) << i;
    joined += pieces[i];
  }
  const std::vector<AnsiString> expected = TDocument::UsedSideFileNamesInText(joined, "song");
  std::vector<AnsiString> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<AnsiString>{"pic0", "pic0_r", "pic1", "pic1_r", "pic2", "pic2_r", "sky0", "sky1",
                                             "sky2", "sky3", "sky4", "song"}))
      << "five skies, pic0..2 and their turned copies, song";
  EXPECT_EQ(TDocument::JoinSideFileNames(names, "song"), expected);
}

}  // namespace
}  // namespace hlxk
