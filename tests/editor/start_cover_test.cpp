// The start-up cover's settings and start, the window colour scheme, the
// main window's timers (ticked by hand: no time passes) and notice pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QCoreApplication>

#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/editor_form_fixture.h"
#include "editor/start_animation.h"
#include "foundation/download_test_server.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "runtime/frame_overlay.h"
#include "support/fake_clock.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// Stands in for the block editor: it notes what the cover asks to be loaded and counts the random
// runs, so a test can check the requests without any cover program running.
struct CoverPrograms : TBlockEditorServices {
  std::vector<std::pair<AnsiString, AnsiString>> loads;  // background, sound
  int runs = 0;
  void LoadCoverPrograms(const AnsiString& background, const AnsiString& sound) override {
    loads.push_back({background, sound});
  }
  void RunRandomCoverProgram() override { ++runs; }
};

// Each test gets a form with the UI and the block editor replaced. Every Scoped member is declared
// after the fake it refers to, so it is destroyed first and never outlives that fake.
class StartCoverTest : public testing_support::EditorFormTest {
 protected:
  // A one-colour picture file in the data folder (UTF-8 name).
  AnsiString Picture(const char* name, QColor colour, int w = 40, int h = 20) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(folder.Fs(name)));  // the format by the name
    return platform::QPathToModel(folder.Fs(name));
  }
  // Reads the settings again from disk into a fresh object that shares only ExeDir with the live
  // one. A value found here was really stored, not just changed in memory.
  TMainSettings Reread() const {
    TMainSettings r;
    r.ExeDir = settings.ExeDir;
    r.ReadSettings();
    return r;
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  CoverPrograms programs;
  fakes::ScopedBlockEditor useBlock{programs};
};

// A chosen picture is taken into the cover folder (unless it lies there),
// stored, and the cover starts at once over it.
TEST_F(StartCoverTest, AChosenCoverPictureIsKeptInTheCoverFolderAndShown) {
  struct Case {
    const char* name;
    const char* file;  // where the picture lies, in the data folder
    bool copied;
  };
  // A picture from elsewhere must end up as a copy in the cover folder; one already under start is
  // used where it lies, so its stored path is the chosen path itself.
  const Case cases[] = {{"elsewhere", "my_cover.png", true}, {"in start", "start/in_place.png", false}};
  QDir().mkpath(folder.Fs("start"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString chosen = Picture(c.file, QColor(10, 200, 30));
    ui.fileNames = {chosen};
    // Emptied for each case, so the count of one load below belongs to this click alone.
    programs.loads.clear();
    ASSERT_TRUE(form.Cover.B26Click());
    const AnsiString kept = c.copied ? form.Cover.CoverFolder() + "\\my_cover.png" : chosen;
    EXPECT_EQ(settings.StartBkJpg, kept);
    EXPECT_EQ(Reread().StartBkJpg, kept);
    EXPECT_TRUE(platform::FileExists(kept));
    EXPECT_TRUE(form.Cover.StartCoverPlaying);
    EXPECT_TRUE(form.Cover.Timer_Start.Enabled);
    EXPECT_EQ(form.Cover.Timer_Start.Interval, 50);
    ASSERT_EQ(programs.loads.size(), 1u);
    EXPECT_TRUE(programs.loads[0].first.empty()) << "no built-in background with a picture";
    // The picture covers the paper (40 x 20 scaled up, centred).
    EXPECT_EQ(form.BackBmp->Canvas->Pixels(form.BackBmp->Width() / 2, 2), RGB(10, 200, 30));
    // The picture is twice as wide as high. Sampling near the middle of the top edge and of the
    // left edge shows that neither direction is left with a bare margin, whatever the shape of the
    // paper.
    EXPECT_EQ(form.BackBmp->Canvas->Pixels(2, form.BackBmp->Height() / 2), RGB(10, 200, 30));
    // Cleared by hand so that in the next case a true flag can only come from that case's own
    // click.
    form.Cover.StartCoverPlaying = false;
  }
  ui.fileNames.clear();
  EXPECT_FALSE(form.Cover.V9Click()) << "cancelled";
}

TEST_F(StartCoverTest, WithoutAPictureTheCoverTakesABuiltInBackgroundUnmodified) {
  // The scripted value 3 fixes the otherwise random choice, which is why the test can name the
  // background it expects.
  fakes::ScriptedRandom random({3});
  fakes::ScopedRandom useRandom(random);
  settings.StartBkVoice = "C:\\hlxk\\start\\song.mp3";
  // Cleared first so that the later check means something: putting the built-in background on the
  // page must not count as an edit by the user.
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.Cover.S14Click());
  TP* page = form.CurrentPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Bk_File, "Res");
  EXPECT_EQ(page->Bk_data, "aa_bk_tianjian");
  EXPECT_FALSE(form.Doc.DocModified);
  ASSERT_EQ(programs.loads.size(), 1u);
  // The block editor is given the same background name that the page holds, together with the
  // sound from the settings.
  EXPECT_EQ(programs.loads[0], (std::pair<AnsiString, AnsiString>{"aa_bk_tianjian", settings.StartBkVoice}));

  // Timer_Start runs one cover program and switches itself off.
  form.Cover.Timer_StartTimer();
  EXPECT_EQ(programs.runs, 1);
  EXPECT_FALSE(form.Cover.Timer_Start.Enabled);

  // A release on the paper ends the cover with a new document.
  form.Cover.Timer_Start.SetEnabled(true);
  form.PaperMouseUp(TMouseButton::kLeft, {}, 5, 5);
  EXPECT_FALSE(form.Cover.StartCoverPlaying);
  EXPECT_FALSE(form.Cover.Timer_Start.Enabled);
  // A tag of -1 marks the run as ended; StopTimedGraphRun looks at it and does nothing when it is
  // already set.
  EXPECT_EQ(form.Cover.Timer_Start.Tag, -1);
}

// The timed run stops once: a second stop, or one while Timer_Start's tag
// is already -1, changes nothing.
TEST_F(StartCoverTest, TheTimedRunStopsOnlyWhileItPlays) {
  form.Cover.StartTimedGraphRun();
  EXPECT_TRUE(form.Cover.StartCoverPlaying);
  EXPECT_TRUE(form.Cover.Timer_Start.Enabled);
  EXPECT_EQ(form.Cover.Timer_Start.Tag, 0);
  form.Cover.StopTimedGraphRun();
  EXPECT_FALSE(form.Cover.StartCoverPlaying);
  EXPECT_FALSE(form.Cover.Timer_Start.Enabled);
  EXPECT_EQ(form.Cover.Timer_Start.Tag, -1);
  form.Cover.StartCoverPlaying = true;  // the tag is still -1
  // Flag and timer are switched on again while the tag stays at -1. Both must survive the stop,
  // which shows that the tag alone is enough to hold it back.
  form.Cover.Timer_Start.SetEnabled(true);
  form.Cover.StopTimedGraphRun();
  EXPECT_TRUE(form.Cover.StartCoverPlaying);
  EXPECT_TRUE(form.Cover.Timer_Start.Enabled);
}

TEST_F(StartCoverTest, AModifiedDocumentCancelledKeepsTheCoverOff) {
  form.Doc.DocModified = true;
  // The answer given to the question about the modified document. Cancel has to end the click
  // before anything is loaded or the cover is marked as playing.
  ui.answers = {platform::kIdCancel};
  EXPECT_FALSE(form.Cover.S14Click());
  EXPECT_FALSE(form.Cover.StartCoverPlaying);
  EXPECT_TRUE(programs.loads.empty());
}

TEST_F(StartCoverTest, ClearingTextAndNextStart) {
  // Both settings start out filled, so finding them empty after a reread proves that the two
  // clicks cleared and stored them.
  settings.StartBkJpg = "C:\\hlxk\\start\\a.png";
  settings.StartBkVoice = "C:\\hlxk\\start\\a.mp3";
  form.Cover.C18Click();
  form.Cover.D14Click();
  EXPECT_TRUE(Reread().StartBkJpg.empty());
  EXPECT_TRUE(Reread().StartBkVoice.empty());
  EXPECT_FALSE(form.Cover.StartCoverPlaying) << "clearing does not start the cover";

  // The text file is made when missing, then handed to the desktop.
  form.Cover.T11Click();
  EXPECT_EQ(folder.Read("start/text.txt"), "电脑自动教学"_gbk + "\r\n");
  EXPECT_EQ(view.openedWithDesktop, std::vector<AnsiString>{form.Cover.CoverTextFile()});
  // Different content is put in place so that a second click which rewrote the default text would
  // be noticed.
  folder.Write("start/text.txt", "mine\r\n");
  form.Cover.T11Click();
  EXPECT_EQ(folder.Read("start/text.txt"), "mine\r\n") << "an existing text stays";
  form.Cover.ShowStartTexts();
  EXPECT_EQ(StartTexts().Texts, "mine\r\n");
  // ShowStartTexts filled state shared by the whole program; texts and overlay are reset here so
  // that later tests do not draw them.
  StartTexts() = TStartTexts{};
  SetFrameOverlay({});
  form.Cover.E17Click();
  EXPECT_FALSE(folder.Exists("start/text.txt"));

  // The settings and the form each keep their own StartIdx. Both are set to 2, since the click has
  // to bring both to -1.
  settings.StartIdx = 2;
  form.StartIdx = 2;
  form.Cover.N254Click();
  EXPECT_EQ(Reread().StartIdx, -1);
  EXPECT_EQ(form.StartIdx, -1) << "the start choice of this run is forgotten too";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "下次开机生效！"_gbk);
}

TEST_F(StartCoverTest, SchemeItemsColourThePanelsAndAreStored) {
  // Tags 1 to 4 have colours of their own. 0 and 7 share one, so a tag outside the known range
  // falls back to the colour of 0 instead of failing.
  const struct {
    int tag;
    int colour;
  } cases[] = {{1, RGB(189, 215, 248)}, {2, RGB(236, 235, 232)}, {3, RGB(250, 234, 205)},
               {4, RGB(250, 226, 252)}, {0, RGB(232, 250, 210)}, {7, RGB(232, 250, 210)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    const int changes = view.schemeColourChanges;
    form.Bk_ColorClick(c.tag);
    EXPECT_EQ(form.UiColour, c.colour);
    EXPECT_EQ(view.schemeColourChanges, changes + 1);
    // The tag is stored as it was clicked, so 7 is kept as "7" even though it shows the fallback
    // colour.
    EXPECT_EQ(Reread().MainColor, std::to_string(c.tag));
  }
}

// --- Timers --------------------------------------------------------------------------------

TEST_F(StartCoverTest, TheColourCellFlashesItsInverseOutlineTenTimes) {
  form.CurColour = RGB(200, 50, 10);
  const int h = form.ColorBoxBmp->Height();
  // The top row of the last cell. The cell height is a whole-number division, so rows left over by
  // it lie below the last cell and do not shift this value.
  const int cell_top = (form.ColourCells - 1) * (h / form.ColourCells);
  std::vector<bool> inverse;
  form.CellHint.Start(1);
  EXPECT_EQ(form.CellHint.Timer.Interval, 300);
  int ticks = 0;
  // The limit of 100 turns a timer that never switches itself off into a failed check instead of
  // an endless loop.
  while (form.CellHint.Timer.Enabled && ticks < 100) {
    form.CellHint.Tick();
    ++ticks;
    // The inverse takes each channel from 255: 200, 50, 10 becomes 55, 205, 245. The sample at
    // column 0 of the cell's top row lies on the outline.
    inverse.push_back(form.ColorBoxBmp->Canvas->Pixels(0, cell_top) == RGB(55, 205, 245));
  }
  EXPECT_EQ(ticks, 20);
  std::vector<bool> expected;
  // Looks alternate from normal, so odd k is inverse: 1, 3 and so on up to 17. By that pattern k =
  // 19 would be inverse too, which is why the last tick is added separately as normal.
  for (int k = 0; k < 19; ++k) expected.push_back(k % 2 == 1);
  expected.push_back(false);  // ends in its normal look
  EXPECT_EQ(inverse, expected);
  // A point inside the cell still has the current colour, so the flashing touches the outline
  // only.
  EXPECT_EQ(form.ColorBoxBmp->Canvas->Pixels(5, cell_top + 3), RGB(200, 50, 10));

  // A restart counts from 0 again; without blink a tick does nothing more.
  form.CellHint.Start(0);
  EXPECT_EQ(form.CellHint.Timer.Tag, 0);
  form.CellHint.Tick();
  EXPECT_FALSE(form.CellHint.Timer.Enabled);
}

TEST_F(StartCoverTest, FocusTimersGiveTheKeyboardBackOnce) {
  // Notes the timer's Enabled value at every switch, which keeps the order of the changes and not
  // just the final state.
  struct Switches : TFormTimerFollower {
    void Switched(const TFormTimer& t) override { seen.push_back(t.Enabled); }
    std::vector<bool> seen;
  };
  auto follower = std::make_shared<Switches>();
  form.Timer_Focus.Follower = follower;
  form.Timer_Focus.SetEnabled(true);
  form.Timer_FocusTimer();
  form.Timer_waitkey.SetEnabled(true);
  form.Timer_waitkeyTimer();
  EXPECT_EQ(view.edit1Focuses, 2);
  EXPECT_FALSE(form.Timer_waitkey.Enabled);
  // Exactly one switch on and one off: the timer's handler turned it off itself, and it did not
  // start again.
  EXPECT_EQ(follower->seen, (std::vector<bool>{true, false}));
}

// --- Notice pictures -----------------------------------------------------------------------

TEST_F(StartCoverTest, ANoticePictureIsShownOnlyWhenItIsAPictureByNameAndContent) {
  // The same folder as 我的资源/gif in the data folder, written as a model path. Pictures made through
  // the one must be found through the other.
  const AnsiString gif = form.WorkDir + "\\gif";
  platform::ForceDirectories(gif);
  Picture("我的资源/gif/good.jpg", QColor(1, 2, 3));
  const QString bad = folder.Fs("我的资源/gif/bad.jpg");
  {
    // The inner block closes the file at its end, so the bytes are on disk before the notice code
    // opens it.
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  struct Case {
    const char* name;
    bool shown;
  };
  // One case for each reason: a real picture, a picture name over other content, a name that is no
  // picture, a file that is not there, and a name that would lead out of the folder.
  const Case cases[] = {{"good.jpg", true}, {"bad.jpg", false}, {"run.exe", false},
                        {"missing.gif", false}, {"..", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.noticePictures.clear();
    EXPECT_EQ(form.Notices.Downloaded(gif, c.name, true, "http://example.org/", 2), c.shown);
    EXPECT_EQ(view.noticePictures.size(), c.shown ? 1u : 0u);
  }
  EXPECT_FALSE(QFile::exists(bad)) << "what the loader refused is deleted";
  EXPECT_FALSE(form.Notices.Downloaded(gif, "good.jpg", false, "", 0)) << "a failed download shows nothing";

  // From the notice text: po, gif and com; a picture already there is shown.
  view.noticePictures.clear();
  EXPECT_TRUE(form.Notices.Show("po=3;gif=http://example.org/a/good.jpg?v=2;com=http://example.org/x"));
  ASSERT_EQ(view.noticePictures.size(), 1u);
  // The name is the last part of the address without its query, so good.jpg?v=2 finds the good.jpg
  // already in the folder and no download is needed.
  EXPECT_EQ(view.noticePictures[0].path, gif + "\\good.jpg");
  EXPECT_EQ(view.noticePictures[0].link, "http://example.org/x");
  EXPECT_EQ(view.noticePictures[0].position, 3);
  EXPECT_FALSE(form.Notices.Show("gif=http://example.org/setup.exe"));
  // The name ends in .jpg, so it is the file: address that gets this one refused.
  EXPECT_FALSE(form.Notices.Download(gif, "file:///etc/passwd.jpg", 0, ""));
}

TEST_F(StartCoverTest, ANoticePictureIsFetchedThenShown) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray jpeg_bytes;
  {
    // Encodes the picture in memory; the test server can then serve real JPEG bytes that pass the
    // check on content.
    QBuffer buffer(&jpeg_bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
  }
  hlxk::testing::DownloadTestServer server;
  server.Serve("/n/new.jpg", jpeg_bytes.toStdString());
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(form.Notices.Show("po=1;gif=" + server.Base() + "/n/new.jpg;com="));
  QDeadlineTimer deadline(20000);
  // The download moves forward only while Qt events are handled, so the test must pump them
  // itself; sleeping would wait for nothing. The deadline ends the wait after 20 seconds, and the
  // size check that follows then fails.
  while (view.noticePictures.empty() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(view.noticePictures.size(), 1u);
  EXPECT_EQ(view.noticePictures[0].path, form.WorkDir + "\\gif\\new.jpg");
}

}  // namespace
}  // namespace hlxk
