// The motion and expression browser: its lists, the preview on the paper
// with its frame pictures (kept for the same choice, dropped for another),
// the folder histories in trk1.ini / trk2.ini, the two check boxes, and
// damaged or missing files, which change nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cctype>

#include "chartools/motion_browser.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_work_folders.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using B = TMotionBrowser;

// Runs the browser against fake hosts, with its program folder in a temporary directory. Member
// order matters: `folders` is built from `program`'s path and `display` takes the address of
// `open.doc`, so each must come after what it uses. The browser itself waits for the first
// Browser() call.
class MotionBrowserTest : public ::testing::Test {
 protected:
  MotionBrowserTest() : folders(platform::QPathToModel(program.path())) {
    platform::ForceDirectories(folders.TempFolder());
    files = platform::QPathToModel(program.path()) + "\\tracks";
    platform::ForceDirectories(files);
    open.doc.PaperWidth = 400;
    open.doc.PaperHeight = 300;
    // Ten frames a second make the preview's timer interval 1000 / 10 = 100 ms.
    open.doc.FrameRate = 10;
    display.paper.SetSize(400, 300);
  }
  // A person selected on the page, its box at (50, 40).
  void SelectPerson() {
    TL& layer = *open.doc.Page(0)->Layer(0);
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
    TG& g = *layer.Group(0);
    // The box has to be current before BoxX and BoxY are read: the move is the difference to (50,
    // 40), so a box at x 120 would move by -70.
    g.UpdateBox();
    g.MoveBy(50 - g.BoxX, 40 - g.BoxY);
    g.G_select = 1;
  }
  // Built on first use, so that a test can write a history file or select a person before the
  // browser exists.
  TMotionBrowser& Browser() {
    if (!browser) browser = std::make_unique<TMotionBrowser>(open, display, folders);
    return *browser;
  }
  // Ticks until the timer stays off (at most `limit` ticks); the ticks run.
  int PlayOut(int limit = 1000) {
    // Calls Tick by hand in place of a running timer. The limit ends the loop for a preview that
    // repeats, whose timer would stay on. The returned count includes the tick that switches the
    // timer off.
    int ticks = 0;
    while (Browser().Timer.Enabled && ticks < limit) {
      Browser().Tick();
      ++ticks;
    }
    return ticks;
  }
  // A failed ASSERT leaves only this helper: the test is marked failed but goes on to its next
  // statement.
  void Write(const AnsiString& path, std::string_view text) { ASSERT_TRUE(platform::WriteWholeFile(path, text).ok); }
  // Looks a name up in the list as the browser holds it now, so tests need not rely on the order
  // of files in a folder; -1 when the name is absent.
  int Index(B::Half half, const AnsiString& name) {
    const TStringList& names = Browser().Names(half);
    for (int i = 0; i < names.Count(); ++i)
      if (names[i] == name) return i;
    return -1;
  }

  QTemporaryDir program;
  fakes::FakeOpenDocument open;
  fakes::FakeMainDisplay display{&open.doc};
  fakes::FakeWorkFolders folders;
  AnsiString files;
  std::unique_ptr<TMotionBrowser> browser;
};

// Three track= lines, so a player that accepts this text holds three frames.
const char* const kTrack =
    "name=wave\r\ntrack=200,100;26,48;3,48;0,91;\r\ntrack=201,100;26,48;3,48;0,91;\r\n"
    "track=202,100;26,48;3,48;0,91;\r\n";

TEST_F(MotionBrowserTest, ListsShowTheBuiltInEntriesOrTheFolderFiles) {
  B& b = Browser();
  EXPECT_EQ(b.Folder(B::kMotions), folders.ProgramFolder()) << "no history yet";
  const std::vector<AnsiString> motions = MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Tracks));
  ASSERT_FALSE(motions.empty());
  EXPECT_EQ(b.Names(B::kMotions).Lines(), motions);
  EXPECT_EQ(b.Names(B::kExpressions).Lines(), MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Smiles)));

  b.SetFolder(B::kMotions, files + "\\");
  EXPECT_EQ(b.Folder(B::kMotions), files) << "the trailing backslash is dropped";
  // The empty list is read here, before the files below are written; that is what makes the later
  // check for a stale list meaningful.
  EXPECT_TRUE(b.SetSource(B::kMotions, B::kFile)) << "no .trk file: the folder panel opens";
  Write(files + "\\walk.trk", kTrack);
  Write(files + "\\smile.hap", "name=smile\r\nface=Mouth:1;\r\n");
  // Neither half may list this one: motions take .trk files, expressions .hap files, both shown
  // without the extension.
  Write(files + "\\notes.txt", "x");
  b.SetFolder(B::kMotions, files);
  EXPECT_TRUE(b.Names(B::kMotions).Empty()) << "filled again only when source or folder change";
  // Setting the same folder did not refill the list, so the source goes to the built-in entries
  // and back to force a new reading.
  b.SetSource(B::kMotions, B::kSystem);
  EXPECT_FALSE(b.SetSource(B::kMotions, B::kFile));
  EXPECT_EQ(b.Names(B::kMotions).Lines(), std::vector<AnsiString>{"walk"});
  b.SetFolder(B::kExpressions, files);
  b.SetSource(B::kExpressions, B::kFile);
  EXPECT_EQ(b.Names(B::kExpressions).Lines(), std::vector<AnsiString>{"smile"});
}

TEST_F(MotionBrowserTest, PreviewStandsOnTheSelectionAndKeepsItsFramePictures) {
  SelectPerson();
  B& b = Browser();
  ASSERT_EQ(b.Choose(B::kMotions, 0, false), "");
  EXPECT_TRUE(b.Prepared());
  EXPECT_EQ(b.Timer.Interval, 100) << "1000 / frame rate";
  const int frames = b.Player().FrameCount();
  ASSERT_GT(frames, 1);
  b.Tick();
  const TRectD first = b.Player().Group->GetBounds();
  EXPECT_NEAR(first.left, 50, 1e-6) << "frame 0's box lands on the selection's corner";
  EXPECT_NEAR(first.top, 40, 1e-6);
  // Frame 0 was already ticked above. With 5 frames, PlayOut ticks frames 1 to 4 and then once
  // more to find the end, which again makes 5.
  EXPECT_EQ(PlayOut(), frames) << "the timer stays off after the last frame";
  EXPECT_EQ(b.NextFrame(), frames);
  for (int i = 0; i < frames; ++i) EXPECT_TRUE(platform::FileExists(b.CacheFile(i))) << i;
  EXPECT_FALSE(platform::FileExists(b.CacheFile(frames)));
  EXPECT_EQ(open.doc.Page(0)->Layer(0)->GroupCount, 1) << "the document is not touched";

  // A picture marked red stands for frame 0: the same choice shows it.
  platform::TBitmap red(400, 300);
  // The whole picture is filled, so the one pixel read at the centre of the paper tells a loaded
  // picture from a newly drawn frame.
  red.Canvas->Brush->Color = platform::clRed;
  red.Canvas->FillRect({0, 0, 400, 300});
  ASSERT_TRUE(red.SaveToFile(b.CacheFile(0)));
  ASSERT_EQ(b.Choose(B::kMotions, 0, false), "");
  b.Tick();
  EXPECT_EQ(display.paper.Canvas->Pixels(200, 150), platform::clRed) << "taken from the picture";
  // Another choice drops the pictures of its frames first and builds them.
  ASSERT_EQ(b.Choose(B::kMotions, 1, false), "");
  ASSERT_GT(b.Player().FrameCount(), 0);
  b.Tick();
  EXPECT_NE(display.paper.Canvas->Pixels(200, 150), platform::clRed);

  // A double click loops: past the last frame it starts again.
  ASSERT_EQ(b.Choose(B::kMotions, 1, true), "");
  const int n = b.Player().FrameCount();
  // With 5 frames, 7 ticks show 0 to 4, then 0 and 1, leaving 2 as the next frame: wrapping round
  // costs no tick of its own.
  for (int i = 0; i < n + 2; ++i) b.Tick();
  EXPECT_TRUE(b.Timer.Enabled);
  EXPECT_EQ(b.NextFrame(), 2);
  b.Close();
  EXPECT_FALSE(b.Timer.Enabled);
  EXPECT_FALSE(b.Prepared());
  EXPECT_EQ(display.calls.back(), "RenderPage") << "the page comes back on the paper";

  // Opened again (on whatever person is selected now), the same choice
  // builds its frames afresh: the pictures were of the person before.
  ASSERT_TRUE(red.SaveToFile(b.CacheFile(0)));
  // Entry 1 was also the last choice before Close, so a browser that still trusted its pictures
  // would show the red one here.
  ASSERT_EQ(b.Choose(B::kMotions, 1, false), "");
  b.Tick();
  EXPECT_NE(display.paper.Canvas->Pixels(200, 150), platform::clRed);
}

TEST_F(MotionBrowserTest, FolderHistoriesKeepThirtyNewestFirst) {
  // Written in another letter case: the folder is first already.
  const AnsiString shown = files;
  AnsiString upper = shown;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Write(folders.ProgramFolder() + "\\trk1.ini", upper + "\r\nC:\\old\r\n");
  B& b = Browser();
  EXPECT_EQ(b.Folder(B::kMotions), upper) << "the history's first folder is the current one";
  b.SetFolder(B::kMotions, shown);
  ASSERT_EQ(b.Choose(B::kMotions, 0, false), "");
  EXPECT_EQ(FileToText(folders.ProgramFolder() + "\\trk1.ini"), upper + "\r\nC:\\old\r\n") << "not rewritten";
  // The current folder is left out of the captions, and each caption carries "& " after the path.
  // Choosing a caption has to strip that ending again, as the check on Folder below shows.
  EXPECT_EQ(b.HistoryCaptions(B::kMotions), std::vector<AnsiString>{"C:\\old& "});
  b.ChooseHistoryCaption(B::kMotions, "C:\\old& ");
  EXPECT_EQ(b.Folder(B::kMotions), "C:\\old");

  for (int i = 0; i < 31; ++i) {
    // These folders need not exist: the expressions still come from the built-in list, so entry 0
    // can be chosen whatever the folder holds.
    b.SetFolder(B::kExpressions, "C:\\f" + IntToText(i));
    ASSERT_EQ(b.Choose(B::kExpressions, 0, false), "");
  }
  const TStringList kept(FileToText(folders.ProgramFolder() + "\\trk2.ini"));
  ASSERT_EQ(kept.Count(), 30);
  // Folders f0 to f30 were used in turn, so line i holds f(30 - i): f30 at 0, f1 at 29, and f0 is
  // gone.
  EXPECT_EQ(kept[0], "C:\\f30");
  EXPECT_EQ(kept[29], "C:\\f1") << "the 31st pushed the oldest out";
}

TEST_F(MotionBrowserTest, CheckBoxesDropTheirLinesAndChoosingChecksAgain) {
  SelectPerson();
  B& b = Browser();
  ASSERT_EQ(b.Choose(B::kMotions, 0, false), "");
  ASSERT_EQ(b.Choose(B::kExpressions, 0, false), "");
  ASSERT_GT(b.Player().Frames.Count(), 0);
  ASSERT_GT(b.Player().Expressions.Count(), 0);
  // The face= key is stripped when an expression is loaded; the player's lines hold just what
  // follows it.
  EXPECT_EQ(b.Player().Expressions[0].find("face="), AnsiString::npos) << "descriptors only";
  b.SetChecked(B::kExpressions, false);
  EXPECT_EQ(b.Player().Expressions.Count(), 0) << "even with 动作 checked";
  EXPECT_GT(b.Player().Frames.Count(), 0);
  EXPECT_TRUE(b.Checked(B::kMotions));
  b.SetChecked(B::kMotions, false);
  EXPECT_EQ(b.Player().Frames.Count(), 0);
  // Choosing an entry checks its box again, so a choice made while the box is off still takes
  // effect.
  ASSERT_EQ(b.Choose(B::kMotions, 0, false), "");
  EXPECT_TRUE(b.Checked(B::kMotions));
}

TEST_F(MotionBrowserTest, DamagedOrMissingFilesChangeNothing) {
  SelectPerson();
  Write(files + "\\walk.trk", kTrack);
  // The length is given because the text ends in two zero bytes; built from the bare literal, the
  // string would stop at the first of them.
  Write(files + "\\broken.trk", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  Write(files + "\\empty.trk", "name=empty\r\n");
  B& b = Browser();
  b.SetFolder(B::kMotions, files);
  b.SetSource(B::kMotions, B::kFile);
  ASSERT_EQ(b.Choose(B::kMotions, Index(B::kMotions, "walk"), false), "");
  EXPECT_EQ(b.Player().Frames.Count(), 3);
  // Lets the walk preview run out first. Otherwise its timer could still be on, and the check that
  // a refused file starts none would fail for the wrong reason.
  PlayOut();
  for (const char* name : {"broken", "empty"}) {
    const AnsiString why = b.Choose(B::kMotions, Index(B::kMotions, name), false);
    EXPECT_NE(why.find("动作文件已损坏"_gbk), AnsiString::npos) << name;
    EXPECT_EQ(b.Player().Frames.Count(), 3) << "the player keeps the track it had";
    EXPECT_FALSE(b.Timer.Enabled);
  }
  QFile::remove(platform::ModelToQPath(files + "\\walk.trk"));
  // The list is not read again after the removal, so Index still finds walk and Choose meets a
  // name whose file is gone. That gives no message, unlike a damaged file.
  EXPECT_EQ(b.Choose(B::kMotions, Index(B::kMotions, "walk"), false), "") << "a missing file does nothing";
  EXPECT_FALSE(b.Timer.Enabled);
  // An index past the end of the list is ignored in the same way, with an empty answer.
  EXPECT_EQ(b.Choose(B::kMotions, 99, false), "");
  EXPECT_EQ(open.doc.Page(0)->Layer(0)->GroupCount, 1);
}

}  // namespace
}  // namespace hlxk
