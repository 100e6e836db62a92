// The material browser's folder work without its window: the folder
// history, sc.ini, paste with the overwrite question and as copies,
// rename, a folder packed and read back, the type line, and the picture
// export's names and files.
#include <gtest/gtest.h>

#include <QImage>
#include <deque>

#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/material_browser.h"
#include "pages/material_browser_folder.h"
#include "platform/paths.h"
#include "support/picture_test_support.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using picture_testing::TempFolder;

// Runs the browser's folder functions on real files in temporary folders and reads the results
// back from disk. The two questions a user would answer are played by small classes: the one here
// hands out queued answers in order and notes the file names it was asked about, the other gives a
// fixed answer and counts. Once the queue is empty it answers Cancel, so a question too many ends
// the paste instead of blocking the test. The later tests turn materials into pictures and compare
// the names, the returned list, the pixels and the progress events.
class ScriptedOverwrite final : public TOverwriteQuestion {
 public:
  std::deque<TOverwriteAnswer> answers;
  TStringList asked;
  TOverwriteAnswer AskOverwrite(const AnsiString& fileName) override {
    asked.Add(fileName);
    const TOverwriteAnswer a = answers.empty() ? TOverwriteAnswer::Cancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
};

TEST(MaterialFolderHistory, KeepsThirtyNewestFirstAndSkipsTheShownFolder) {
  TempFolder dir;
  const AnsiString file = dir.Model("sc_his_paths.ini");
  TMaterialFolderHistory h;
  // Thirty-five folders go in, f0 to f34. The oldest five, f0 to f4, fall out, so with the newest
  // at index 0 the last place, 29, holds f5.
  for (int i = 0; i < 35; ++i) EXPECT_TRUE(h.Remember("C:\\m\\f" + IntToText(i) + "\\"));
  ASSERT_EQ(h.Items().Count(), 30);
  EXPECT_EQ(h.Items()[0], "C:\\m\\f34");  // no trailing backslash
  EXPECT_EQ(h.Items()[29], "C:\\m\\f5");
  // The first again changes nothing; one further down moves to the top.
  EXPECT_FALSE(h.Remember("c:\\M\\F34"));
  // f10 stood at index 24 (34 - 10). It is taken out there before it goes to the top, which is why
  // the count stays at 30.
  EXPECT_TRUE(h.Remember("C:\\m\\f10"));
  EXPECT_EQ(h.Items()[0], "C:\\m\\f10");
  EXPECT_EQ(h.Items().Count(), 30);
  // A path of blanks counts as no folder and is not stored.
  EXPECT_FALSE(h.Remember("  "));

  // The shown folder is left out of the menu, which makes 29 captions of 30 items. It is passed
  // with a trailing backslash and still matches the item stored without one.
  const std::vector<AnsiString> captions = h.MenuCaptions("C:\\m\\f10\\");
  ASSERT_EQ(captions.size(), 29u);
  EXPECT_EQ(captions[0], "C:\\m\\f34& ");

  ASSERT_TRUE(h.Save(file));
  TMaterialFolderHistory back;
  ASSERT_TRUE(back.Load(file));
  EXPECT_EQ(back.Items(), h.Items());
}

TEST(MaterialBrowserPlace, WrittenOnlyWhenKnownAndReadBack) {
  TempFolder dir;
  const AnsiString file = dir.Model("sc.ini");
  // An unknown place is not an error: the call succeeds but leaves no file behind.
  EXPECT_TRUE(WriteBrowserPlace(file, {}));
  EXPECT_FALSE(platform::FileExists(file));
  ASSERT_TRUE(WriteBrowserPlace(file, {"D", "D:\\画"_gbk}));
  const TBrowserPlace place = ReadBrowserPlace(file);
  EXPECT_EQ(place.drive, "D");
  EXPECT_EQ(place.folder, "D:\\画"_gbk);
}

TEST(MaterialFolder, PastingAsksBeforeReplacingAndCopiesIntoItsOwnFolder) {
  TempFolder from, to;
  for (const char* n : {"a", "b", "c"}) from.Write(std::string(n) + ".sc", std::string("from ") + n);
  to.Write("a.sc", "old a");
  to.Write("b.sc", "old b");
  TStringList names;
  // Names are passed without extension; the paste adds .sc itself. There is no file for "gone", so
  // it stands for a material deleted after it was copied.
  for (const char* n : {"a", "b", "gone", "c"}) names.Add(n);

  // 不覆盖 for a, 以下全覆盖 from b on: a stays, b and c are copied, the
  // vanished source is skipped without a question.
  ScriptedOverwrite q;
  q.answers = {TOverwriteAnswer::Skip, TOverwriteAnswer::OverwriteAll};
  // The result counts the files copied: a is skipped, gone is missing, b and c make 2. c is not in
  // the target yet, so it would raise no question in any case.
  EXPECT_EQ(PasteMaterials(names, from.Model(), to.Model(), q), 2);
  EXPECT_EQ(q.asked.Count(), 2);
  EXPECT_EQ(q.asked[0], "a.sc");
  EXPECT_EQ(to.Read("a.sc"), "old a");
  EXPECT_EQ(to.Read("b.sc"), "from b");
  EXPECT_EQ(to.Read("c.sc"), "from c");

  // 取消 stops at once.
  ScriptedOverwrite cancel;
  // The first question is about a, so the 0 also shows that b and c behind it were not copied.
  cancel.answers = {TOverwriteAnswer::Cancel};
  EXPECT_EQ(PasteMaterials(names, from.Model(), to.Model(), cancel), 0);

  // Into the same folder twice: two numbered copies.
  TStringList one;
  one.Add("a");
  EXPECT_EQ(PasteAsCopies(one, from.Model()), 1);
  // The second run finds number 1 taken and goes on to 2, so the earlier copy is kept.
  EXPECT_EQ(PasteAsCopies(one, from.Model()), 1);
  EXPECT_EQ(from.Read("a_复制1.sc"_gbk), "from a");
  EXPECT_EQ(from.Read("a_复制2.sc"_gbk), "from a");
  const TStringList listed = ListFolderMaterials(from.Model());
  // a, b and c plus the two copies of a.
  EXPECT_EQ(listed.Count(), 5);
}

TEST(MaterialFolder, RenameRefusesNamesLeavingTheFolderAndTakenNames) {
  TempFolder dir;
  dir.Write("a.sc", "A");
  dir.Write("b.sc", "B");
  // In turn: no name, a name already taken, the parent folder, a subfolder, a drive and a path
  // from the root. Accepting "b" would cost the other material its file.
  for (const char* bad : {"", "b", "..\\x", "sub\\x", "C:x", "/x"})
    EXPECT_FALSE(RenameMaterialFile(dir.Model(), "a", bad)) << bad;
  EXPECT_EQ(dir.Read("a.sc"), "A");
  // Blanks around the new name are cut off before the file name is built from it.
  EXPECT_TRUE(RenameMaterialFile(dir.Model(), "a", " 猫 "_gbk));
  EXPECT_EQ(dir.Read("猫.sc"_gbk), "A");
  EXPECT_TRUE(DeleteMaterialFile(dir.Model(), "猫"_gbk));
  EXPECT_FALSE(platform::FileExists(dir.Model("猫.sc"_gbk)));
}

TEST(MaterialFolder, TheTypeLineIsReplacedOrPutBeforeTheFirstShape) {
  TempFolder dir;
  dir.Write("a.sc", "____HL_Block=a\r\nG\r\nGEnd\r\n");
  dir.Write("b.sc", "____HL_Block=b\r\nSC_Type=鸟类\r\nG\r\nGEnd\r\n"_gbk);
  dir.Write("c.sc", "nothing\r\n");
  // a.sc has no type line, so one is put in between the block line and the first G; b.sc below has
  // its line replaced in place.
  ASSERT_TRUE(SetMaterialFileType(dir.Model("a.sc"), "玩具类"_gbk).ok);
  EXPECT_EQ(dir.Read("a.sc"), "____HL_Block=a\r\nSC_Type=玩具类\r\nG\r\nGEnd\r\n"_gbk);
  ASSERT_TRUE(SetMaterialFileType(dir.Model("b.sc"), "昆虫类"_gbk).ok);
  EXPECT_EQ(dir.Read("b.sc"), "____HL_Block=b\r\nSC_Type=昆虫类\r\nG\r\nGEnd\r\n"_gbk);
  // With neither a type line nor a group there is no place for the type. The call still reports ok
  // and the file keeps its text, so ok does not prove that a type was written.
  EXPECT_TRUE(SetMaterialFileType(dir.Model("c.sc"), "x").ok);
  EXPECT_FALSE(SetMaterialFileType(dir.Model("missing.sc"), "x").ok);
  EXPECT_EQ(dir.Read("c.sc"), "nothing\r\n");
}

TEST(MaterialPackage, PackedFolderIsReadBackUnderItsFileNames) {
  TempFolder dir;
  // The stored name "cat" and the leading ____log line differ on purpose from what is expected
  // back: the name comes from the file and the log line is gone.
  dir.Write("猫.sc"_gbk, "____log=素材\r\n____HL_Block=cat\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
  dir.Write("狗.sc"_gbk, "____HL_Block=dog\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
  AnsiString text;
  for (const AnsiString& name : ListFolderMaterials(dir.Model()))
    text += MaterialFileText(MaterialFilePath(dir.Model(), name));
  const AnsiString pack = dir.Model("p.scp");
  ASSERT_TRUE(WriteMaterialPackage(pack, text).ok);

  const AnsiString target = dir.Model("p");
  const TPackageRestore out = RestoreMaterialPackage(pack, target, true);
  EXPECT_EQ(out.written, 2);
  EXPECT_TRUE(out.message.empty());
  const TStringList names = ListFolderMaterials(target);
  ASSERT_EQ(names.Count(), 2);
  // The file's name, not the stored one, names the material; each file is
  // its own whole block.
  EXPECT_EQ(FileToText(platform::JoinPath(target, "猫.sc"_gbk)), "____HL_Block=猫\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
  EXPECT_EQ(FileToText(platform::JoinPath(target, "狗.sc"_gbk)), "____HL_Block=狗\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
}

TEST(MaterialPictures, NamesFollowGroupsAndPinyinInitialsStayUnique) {
  const AnsiString three = "G\r\nGEnd\r\nG\r\nGEnd\r\nG\r\nGEnd\r\n";
  const std::vector<TExportEntry> entries = {{"小猫"_gbk, three}, {"小明"_gbk, "G\r\nGEnd\r\n"}, {"cat", "G\r\nGEnd\r\n"}};
  const std::vector<TStringList> plain = ExportPictureNames(entries, false);
  // Three groups get the suffixes _0 to _2, while the single group of "cat" below keeps the plain
  // name.
  EXPECT_EQ(plain[0].Text(), "小猫_0\r\n小猫_1\r\n小猫_2\r\n"_gbk);
  EXPECT_EQ(plain[2].Text(), "cat\r\n");
  const std::vector<TStringList> pinyin = ExportPictureNames(entries, true);
  EXPECT_EQ(pinyin[0].Text(), "xm_0\r\nxm_1\r\nxm_2\r\n");
  // Both names shorten to xm. The second becomes xm-1 although xm_0 to xm_2 would not clash with a
  // plain xm, so it is the shortened names that are kept apart, not the finished file names.
  EXPECT_EQ(pinyin[1].Text(), "xm-1\r\n");
}

// Gives the same answer at every call, No unless a test sets it, and counts the calls.
class AnswerOnce final : public TExportQuestion {
 public:
  bool answer = false;
  int asked = 0;
  bool AgreeOverwrite() override {
    ++asked;
    return answer;
  }
};

TEST(MaterialPictures, EachGroupIsSavedWithItsWhiteSeeThroughAndListed) {
  fakes::ScopedSwitchesReset reset;
  // Without a user folder the bird is looked up in the built-in library, whose two groups the
  // expected names rely on.
  UserResourceFolder.clear();
  TempFolder dir;
  // The bird of the built-in library has two groups.
  const std::vector<TExportEntry> entries = {{"小鸟"_gbk, WholeMaterialBlock("小鸟"_gbk, GetMaterialText("小鸟"_gbk))}};
  AnswerOnce question;
  const TStringList list = ExportMaterialPictures(entries, dir.Model("png"), false, question);
  ASSERT_EQ(list.Count(), 1);
  // One line per material: quoted, with a comma at the end, and the pictures named without .png.
  EXPECT_EQ(list[0], "\"小鸟=小鸟_0,小鸟_1\","_gbk);
  for (const char* file : {"png/小鸟_0.png", "png/小鸟_1.png"}) {
    const QImage png(dir.Fs(QString::fromUtf8(file)));
    ASSERT_FALSE(png.isNull()) << file;
    ASSERT_TRUE(png.hasAlphaChannel()) << file;
    // The 3-pixel margin is see-through; the drawing is not.
    int opaque = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) opaque += qAlpha(png.pixel(x, y)) == 255;
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << file;
    EXPECT_EQ(qAlpha(png.pixel(png.width() - 1, png.height() - 1)), 0) << file;
    // Guards against a picture that has become see-through altogether, which the corner checks
    // alone would accept.
    EXPECT_GT(opaque, 200) << file;
  }
  EXPECT_EQ(question.asked, 0);

  // A second export asks once; No skips the entry.
  const TStringList again = ExportMaterialPictures(entries, dir.Model("png"), false, question);
  // Both pictures of the bird exist by now, yet they raise a single question.
  EXPECT_EQ(question.asked, 1);
  EXPECT_TRUE(again.Empty());
}

TEST(MaterialPictures, ALongExportShowsItsProgressOneStepPerEntry) {
  fakes::ScopedSwitchesReset reset;
  fakes::FakeUiServices ui;
  // Puts the fake in place for this scope. It is declared after ui, so it is destroyed first and
  // does not outlive the fake it refers to.
  fakes::ScopedUi useUi{ui};
  TempFolder dir;
  const AnsiString square = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=20\r\nHeight=20\r\n"
                            "Po=0,0;20,0;20,20;0,20;\r\nUEnd\r\nGEnd\r\n";
  std::vector<TExportEntry> entries;
  // Stops one entry short of the limit: with a limit of 10, i would run from 0 to 8 and give nine
  // entries.
  for (size_t i = 0; i + 1 < kExportProgressFromEntries; ++i) entries.push_back({"m" + IntToText(int(i)), square});
  AnswerOnce question;
  ExportMaterialPictures(entries, dir.Model("few"), false, question);
  EXPECT_TRUE(ui.progress.empty()) << "a short export shows none";
  // This entry reaches the limit exactly. The export below goes to a new folder, so no overwrite
  // question gets in the way.
  entries.push_back({"last", square});
  const TStringList list = ExportMaterialPictures(entries, dir.Model("many"), false, question);
  EXPECT_EQ(list.Count(), static_cast<int>(entries.size()));
  // Start and finish are among these events, so one event fewer than there are entries lies
  // between them.
  ASSERT_EQ(ui.progress.size(), entries.size() + 1);
  EXPECT_EQ(ui.progress.front().kind, fakes::FakeUiServices::ProgressEvent::kStart);
  EXPECT_EQ(ui.progress.front().value, static_cast<int>(entries.size()));
  EXPECT_EQ(ui.progress.back().kind, fakes::FakeUiServices::ProgressEvent::kFinish);
}

}  // namespace
}  // namespace hlxk
