// The recorded-frame editor's project: its files read back and damaged, the
// frame list's cuts and markers, the extracted-video folders, the crop,
// polygon and colour-key edits on small frames checked against pixels
// worked out by hand, and the three outputs read back by other tools.
#include "media/frame_edit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>

#include "document/frame_sequence.h"
#include "foundation/ellipse_geometry.h"
#include "editor/scoped_data_folder.h"
#include "foundation/file_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"
#include "support/fake_work_folders.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Gives each test its own data folder and work folders, with a screenshot folder below temp where
// the helpers put frames and list files. A test passes that folder to a TFrameProject and then
// checks both the object and the files it left behind.
class FrameProject : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test starts without its folders.
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    ASSERT_TRUE(platform::ForceDirectories(folders.temp));
    folder = folders.temp + "\\screenshot";
    ASSERT_TRUE(platform::ForceDirectories(folder));
  }
  // Frame n: w x h of one colour.
  void Frame(int n, int w = 8, int h = 6, TColor colour = platform::RGB(200, 100, 50)) {
    TBitmap b(w, h);
    // FillRect paints with the brush, so the colour has to be set before the fill.
    b.Canvas->Brush->Color = colour;
    b.Canvas->FillRect({0, 0, w, h});
    // The number in the file name has no leading zeros, and a list entry "3" stands for scr_3.bmp.
    // A failed assertion leaves just this helper; the calling test records the failure and goes
    // on.
    ASSERT_TRUE(b.SaveToFile(folder + "\\scr_" + std::to_string(n) + ".bmp"));
  }
  // The second argument is a count and not an end: Frames(1, 4) writes frames 1 to 4, Frames(0, 3)
  // writes 0 to 2.
  void Frames(int from, int count) {
    for (int n = from; n < from + count; ++n) Frame(n);
  }
  void Write(const char* name, std::string_view text) { ASSERT_TRUE(SaveTextFile(folder + "\\" + name, text)); }
  AnsiString Read(const char* name) { return ReadTextFile(folder + "\\" + name); }
  static std::vector<AnsiString> List(const TFrameProject& p) { return p.FrameList.Lines(); }

  // Declared ahead of folders, so it is set up first and torn down last.
  testing_support::ScopedDataFolder home;
  fakes::FakeWorkFolders folders;
  // The helpers read this at each call, so a test can point it at another folder and have later
  // frames and lists land there.
  AnsiString folder;
};

// The first project lives in an inner scope and is gone before the second one opens the folder, so
// everything the second one knows must have come from the files.
TEST_F(FrameProject, RecordingWrittenAndReadBack) {
  Frames(0, 5);
  {
    TFrameProject p(folders);
    p.SetRecording(folder, 5, 2);
    EXPECT_EQ(Read("base.dat"), "max_record_count=2\r\n");
    EXPECT_EQ(Read("no_list.txt"), "0\r\n1\r\n2\r\n3\r\n4\r\n");
    ASSERT_EQ(p.OpenSource(folder, {}), 5);
    p.MarkTransparentFrame("3");
    // Marking the same frame twice must leave a single line in trans.txt.
    p.MarkTransparentFrame("3");
    EXPECT_EQ(Read("trans.txt"), "3\r\n");
    // With the start marker on entry 1, the front cut drops entry 0 and leaves four entries, which
    // is the count the second project has to find.
    p.S = 1;
    ASSERT_TRUE(p.CutFront());
  }
  TFrameProject again(folders);
  EXPECT_EQ(again.OpenSource(folder, {}), 4);
  EXPECT_EQ(List(again), (std::vector<AnsiString>{"1", "2", "3", "4"}));
  EXPECT_EQ(again.SoundFileCount, 2);
  EXPECT_TRUE(again.IsTransparentFrame("3"));
  EXPECT_TRUE(again.Problem().empty());
  // A folder opening forgets the last video.
  EXPECT_EQ(ReadTextFile(folders.program + "\\_cut_mp4.ini"), "");
  // With no video remembered, the call still gives the four entries of the recording.
  EXPECT_EQ(again.OpenLastVideo(), 4);
}

TEST_F(FrameProject, DamagedFilesOpenWithAMessageAndNameNoOtherFile) {
  Frames(0, 3);
  // Just "0" and "2" are good entries here. Text, a negative number, leading zeros, a number far
  // too large, a path and an empty line are each dropped, and the rest of the list is still used.
  Write("no_list.txt", "0\r\nabc\r\n-1\r\n007\r\n99999\r\n..\\..\\x\r\n2\r\n\r\n");
  // The repeated 2 is folded into one, and scr_1 is refused because an entry is a bare number and
  // not a file name.
  Write("trans.txt", "2\r\n2\r\nscr_1\r\n");
  Write("base.dat", "max_record_count=-5\r\n");
  TFrameProject p(folders);
  EXPECT_EQ(p.OpenSource(folder, {}), 2);
  EXPECT_EQ(List(p), (std::vector<AnsiString>{"0", "2"}));
  EXPECT_EQ(p.TransparentFrames.Lines(), (std::vector<AnsiString>{"2"}));
  // A negative sound count reads as none.
  EXPECT_EQ(p.SoundFileCount, 0);
  EXPECT_NE(p.Problem().find("no_list.txt"), AnsiString::npos);
  EXPECT_NE(p.Problem().find("trans.txt"), AnsiString::npos);
  // A list file that is no plain file is a damaged one, not a hang.
  QFile::remove(platform::ModelToQPath(folder + "\\no_list.txt"));
  // A folder now sits under the list's name, so no list can be read and the frame files are
  // scanned instead. That gives 3 entries: frame 1, which the damaged list did not name, is back.
  ASSERT_TRUE(platform::ForceDirectories(folder + "\\no_list.txt"));
  TFrameProject q(folders);
  EXPECT_EQ(q.OpenSource(folder, {}), 3);
  EXPECT_FALSE(q.Problem().empty());
}

TEST_F(FrameProject, ScanStartsAtTheFirstFrameAndStopsAtAGap) {
  // Each case names the frame files on disk and the list expected from them. With files 3, 4 and 6
  // the scan begins at 3 and ends at the missing 5, so 6 is left out; 60000 is lost to the gap
  // after 2 in the same way.
  struct Case {
    std::vector<int> files;
    std::vector<AnsiString> list;
  } cases[] = {
      {{}, {}},
      {{0, 1, 2}, {"0", "1", "2"}},
      {{3, 4, 6}, {"3", "4"}},
      {{1, 2, 60000}, {"1", "2"}},
  };
  for (const Case& c : cases) {
    // The no_list.txt of the case before has to go too, or the project would take its entries
    // instead of scanning.
    ASSERT_TRUE(DeleteFolderTree(folder, false));
    for (int n : c.files) Frame(n);
    TFrameProject p(folders);
    EXPECT_EQ(p.OpenSource(folder, {}), static_cast<int>(c.list.size()));
    EXPECT_EQ(List(p), c.list);
    // Written even when empty.
    EXPECT_TRUE(platform::FileExists(folder + "\\no_list.txt"));
  }
}

TEST_F(FrameProject, InitialSelectionLeavesTheLast32FramesOut) {
  // Above 32 frames the end marker is the count less 32: 40 gives 8 and 33 gives 1. From 32 down
  // it is the last entry, so 32 gives 31 and 1 gives 0. No frame files are written, as the markers
  // depend on the list alone.
  for (const auto& [frames, end] : std::vector<std::pair<int, int>>{{40, 8}, {33, 1}, {32, 31}, {1, 0}}) {
    TFrameProject p(folders);
    p.SetRecording(folder, frames, 0);
    p.LoadProject();
    EXPECT_EQ(p.S, 0);
    EXPECT_EQ(p.E, end) << frames;
  }
}

// The front cut keeps the entries from S on, the back cut those up to E, and the middle cut
// removes S to E with both ends. A cut that has nothing to do returns false and leaves list and
// markers alone.
TEST_F(FrameProject, CutsEditTheListOnly) {
  Frames(0, 10);
  struct Case {
    int S, E;
    // A pointer to the member function, so one loop can run all three cuts.
    bool (TFrameProject::*cut)();
    bool changed;
    std::vector<AnsiString> list;
    int newS, newE;
  } cases[] = {
      {3, 6, &TFrameProject::CutFront, true, {"3", "4", "5", "6", "7", "8", "9"}, 0, 3},
      {0, 6, &TFrameProject::CutFront, false, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, 6},
      {2, 5, &TFrameProject::CutBack, true, {"0", "1", "2", "3", "4", "5"}, 2, 5},
      {2, 9, &TFrameProject::CutBack, false, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 2, 9},
      {2, 5, &TFrameProject::CutMiddle, true, {"0", "1", "6", "7", "8", "9"}, 2, 5},
      {4, 4, &TFrameProject::CutMiddle, false, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 4, 4},
      // Markers at the very ends: the middle cut takes everything.
      {0, 9, &TFrameProject::CutMiddle, true, {}, 0, 0},
  };
  // SetRecording writes the full list of ten again, so no case sees the cut of the one before.
  for (const Case& c : cases) {
    TFrameProject p(folders);
    p.SetRecording(folder, 10, 0);
    p.LoadProject();
    p.S = c.S;
    p.E = c.E;
    p.ActiveMarker = kMarkerEnd;
    EXPECT_EQ((p.*c.cut)(), c.changed) << c.S << " " << c.E;
    EXPECT_EQ(List(p), c.list);
    EXPECT_EQ(p.S, c.newS);
    EXPECT_EQ(p.E, c.newE);
    // The file has to agree with the list in memory, or a cut would be lost when the folder is
    // opened again.
    TStringList written(ReadTextFile(folder + "\\no_list.txt"));
    EXPECT_EQ(written.Lines(), c.list) << "no_list.txt rewritten";
  }
  // The frames were written once, before the loop, so finding all ten here shows that none of the
  // cuts deleted a picture.
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(platform::FileExists(folder + "\\scr_" + std::to_string(n) + ".bmp"));
}

// A move returns the marker's new index, or -1 when the marker cannot go further.
TEST_F(FrameProject, NavigationMovesTheActiveMarker) {
  TFrameProject p(folders);
  p.SetRecording(folder, 5, 0);
  p.LoadProject();  // S 0, E 4
  p.ActiveMarker = kMarkerStart;
  EXPECT_EQ(p.PreviousFrame(), -1);
  // This puts S on 1, which the check with E = 1 further down depends on.
  EXPECT_EQ(p.NextFrame(), 1);
  p.ActiveMarker = kMarkerEnd;
  EXPECT_EQ(p.NextFrame(), -1);
  EXPECT_EQ(p.PreviousFrame(), 3);
  // Both markers now stand on 1, so the end marker has no room left to move back.
  p.E = 1;
  EXPECT_EQ(p.PreviousFrame(), -1) << "the end marker stops at the start marker";
  p.ActiveMarker = kMarkerBetween;
  EXPECT_EQ(p.NextFrame(), -1);
  EXPECT_EQ(p.LastFrame(), 4);
  EXPECT_EQ(p.FirstFrame(), 0);
  // The text counts from 1, so index 0 of five entries reads 1/5.
  EXPECT_EQ(p.PositionText(), "1/5");
}

TEST(FrameTimeline, MarkersHitAndDrag) {
  // W' = 100, 10 frames: S at 20, E at 50.
  const TTimelineMarks m = TimelineMarks(140, 2, 5, 10);
  // Ten frames share 100 pixels, 10 each, so S = 2 lies at 2 x 10 = 20 and E = 5 at 50. These
  // positions leave out the 20 pixel margin on the left, while the mouse positions below include
  // it.
  EXPECT_EQ(m.xS, 20);
  EXPECT_EQ(m.xE, 50);
  struct Hit {
    int x, marker;
  } hits[] = {{35, kMarkerNone}, {36, kMarkerStart}, {44, kMarkerStart}, {45, kMarkerNone},
              {46, kMarkerBetween}, {64, kMarkerBetween}, {66, kMarkerEnd}, {75, kMarkerNone}};
  // The start marker is centred on 20 + 20 = 40 and is hit from 36 to 44. The end marker is
  // centred on 70, so 66 hits it and 75 is already past it.
  for (const Hit& h : hits) EXPECT_EQ(TimelineMarkerAt(m, h.x), h.marker) << h.x;
  EXPECT_EQ(TimelineIndexAt(140, 10, 20), 0);
  // 79 less the margin of 20 is 59, which falls in the sixth slot, index 5. A position inside the
  // margin, such as 10, gives -1.
  EXPECT_EQ(TimelineIndexAt(140, 10, 79), 5);
  EXPECT_EQ(TimelineIndexAt(140, 10, 10), -1);
}

TEST_F(FrameProject, DurationCountsTenFramesASecond) {
  // A started second counts as a whole one: 11 frames are 1.1 seconds and show as 00:02.
  for (const auto& [frames, text] : std::vector<std::pair<int, const char*>>{{0, "00:00"}, {10, "00:01"}, {11, "00:02"}}) {
    TFrameProject p(folders);
    p.SetRecording(folder, frames, 0);
    EXPECT_EQ(p.DurationText(), text) << frames;
  }
}

TEST_F(FrameProject, ExtractedVideoFoldersAreListedReusedAndTrimmed) {
  const AnsiString root = folders.temp + "\\bmpcut";
  ASSERT_TRUE(platform::ForceDirectories(root));
  // An entry whose key is not all digits names no folder of ours: dropped,
  // and the folder it names is left alone.
  const AnsiString outside = folders.temp + "\\keep";
  ASSERT_TRUE(platform::ForceDirectories(outside));
  TStringList list;
  list.Add("..\\keep=C:\\v\\evil.mp4");
  // With the odd entry dropped, 101 remain, one above the 100 that are left untouched. Trimming
  // goes down to 80 by removing the 21 oldest, keys 1000 to 1020, together with their folders.
  for (int i = 0; i < 101; ++i) {
    list.Add(std::to_string(1000 + i) + "=C:\\v\\" + std::to_string(i) + ".mp4");
    ASSERT_TRUE(platform::ForceDirectories(root + "\\" + std::to_string(1000 + i)));
  }
  ASSERT_TRUE(SaveTextFile(root + "\\list.txt", list.Text()));
  TFrameProject p(folders);
  // The path differs from the listed one in case alone and must find the same folder, since
  // Windows paths ignore case.
  EXPECT_EQ(p.VideoFrameFolder("c:\\V\\50.MP4"), root + "\\1050");
  EXPECT_TRUE(platform::DirectoryExists(outside));
  EXPECT_FALSE(platform::DirectoryExists(root + "\\1020"));
  EXPECT_TRUE(platform::DirectoryExists(root + "\\1021"));
  TStringList after(ReadTextFile(root + "\\list.txt"));
  EXPECT_EQ(after.Count(), 80);
  // 100 entries stay as they are; a new video is appended.
  const AnsiString fresh = p.VideoFrameFolder("C:\\v\\new.mp4");
  after.SetText(ReadTextFile(root + "\\list.txt"));
  EXPECT_EQ(after.Count(), 81);
  // The new entry goes to the end, at index 80 after the 80 kept ones, and its key is the name of
  // the folder just returned.
  EXPECT_EQ(after[80], platform::ExtractFileName(fresh) + "=C:\\v\\new.mp4");
}

TEST_F(FrameProject, AVideoExtractedBeforeIsReusedWithItsCuts) {
  TFrameProject p(folders);
  const AnsiString video = "C:\\v\\clip.mp4";
  // A video not yet extracted counts as one entry until ExtractVideo has run.
  ASSERT_EQ(p.OpenSource("C:\\v", video), 1);
  EXPECT_TRUE(p.ExtractionPending());
  // Asking for the folder also records it for this video, so ExtractVideo later arrives at the
  // same one.
  const AnsiString frames = p.VideoFrameFolder(video);
  ASSERT_TRUE(platform::ForceDirectories(frames));
  // Frames and Write below now fill the video's folder instead of the screenshot folder.
  folder = frames;
  Frames(1, 4);
  // Four frames lie in the folder but the list names two, so a result of 2 shows that the earlier
  // cuts were respected.
  Write("no_list.txt", "2\r\n3\r\n");
  // No ffmpeg runs: the folder's list is taken as it is.
  EXPECT_EQ(p.ExtractVideo(), 2);
  EXPECT_EQ(p.ProjectFolder, frames);
  EXPECT_EQ(ReadTextFile(folders.program + "\\_cut_mp4.ini"), video + "\r\n");
}

TEST_F(FrameProject, AVideosFramesAreExtractedAtTenASecond) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
  const AnsiString video = folders.program + "\\clip.mp4";
  // The test makes its own clip, 1.5 seconds at 25 frames a second, so the expected count does not
  // rest on a stored video.
  ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=1.5",
                                         platform::ModelToQPath(video)}),
            0);
  TFrameProject p(folders);
  ASSERT_EQ(p.OpenSource(folders.program, video), 1);
  // 1.5 s at 10 a second; ffmpeg's rate conversion may hold a frame or two more.
  EXPECT_NEAR(p.ExtractVideo(), 15, 2);
  EXPECT_EQ(p.FrameList[0], "1") << "extracted frames count from 1";
  TBitmap frame;
  ASSERT_TRUE(p.LoadFrame(14, frame));
  EXPECT_EQ(frame.Width(), 64);
  EXPECT_NE(p.ProjectFolder.find("bmpcut"), AnsiString::npos);
}

// --- Picture edits -------------------------------------------------------------

TEST(FrameSelection, PictureRectangleAndEvenSize) {
  // The view at half size: 641 x 481 picture pixels become 640 x 480.
  const TRect picture = SelectionInPicture({10, 20, 331, 261}, 500, 400, 1000, 800);
  // The picture is twice the size of the view, so every edge doubles: 10, 20, 331, 261 become 20,
  // 40, 662, 522.
  EXPECT_EQ(picture, (TRect{20, 40, 662, 522}));
  EXPECT_EQ(EvenCropSize({0, 0, 641, 481}), (TSize{640, 480}));
  // A side of one pixel rounds down to 0, so such a small selection has no size to crop to.
  EXPECT_EQ(EvenCropSize({5, 5, 6, 6}), (TSize{0, 0}));
  // Held inside the picture.
  EXPECT_EQ(SelectionInPicture({-50, -50, 900, 900}, 500, 400, 100, 80), (TRect{0, 0, 100, 80}));
}

TEST_F(FrameProject, CropWritesEvenFramesOfTheListOnly) {
  Frames(0, 3);
  Frame(7, 20, 10);  // not listed
  TFrameProject p(folders);
  p.SetRecording(folder, 3, 0);
  p.LoadProject();
  // A 5 x 3 rectangle from (1, 1) of the 8 x 6 frames: 4 x 2, the frame's pixels.
  TBitmap marked;
  marked.LoadFromFile(folder + "\\scr_1.bmp");
  // The two marks are the first and last pixels the crop keeps, so an offset wrong by one pixel
  // would lose one of them.
  marked.Canvas->SetPixel(1, 1, platform::RGB(1, 2, 3));
  marked.Canvas->SetPixel(4, 2, platform::RGB(4, 5, 6));
  ASSERT_TRUE(marked.SaveToFile(folder + "\\scr_1.bmp"));
  // Right and bottom edges are not part of the rectangle: 6 - 1 = 5 wide and 4 - 1 = 3 high,
  // rounded down to 4 x 2.
  EXPECT_EQ(CropFrames(p, {1, 1, 6, 4}), 3);
  for (int n = 0; n < 3; ++n) {
    TBitmap b;
    ASSERT_TRUE(b.LoadFromFile(folder + "\\scr_" + std::to_string(n) + ".bmp"));
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 2);
  }
  TBitmap b;
  ASSERT_TRUE(b.LoadFromFile(folder + "\\scr_1.bmp"));
  EXPECT_EQ(b.Canvas->Pixels(0, 0), platform::RGB(1, 2, 3));
  // Frame pixel (4, 2) less the corner (1, 1) is (3, 1), the last pixel of the 4 x 2 result.
  EXPECT_EQ(b.Canvas->Pixels(3, 1), platform::RGB(4, 5, 6));
  EXPECT_EQ(b.Canvas->Pixels(1, 0), platform::RGB(200, 100, 50));
  ASSERT_TRUE(b.LoadFromFile(folder + "\\scr_7.bmp"));
  EXPECT_EQ(b.Width(), 20);
}

// A 6 x 6 frame: grey, with a pure black pixel at (2, 2) inside the square
// polygon (1, 1)-(4, 4) and one at (0, 5) outside it.
void PolygonFrame(TBitmap& b) {
  b.SetSize(6, 6);
  b.Canvas->Brush->Color = platform::RGB(90, 90, 90);
  b.Canvas->FillRect({0, 0, 6, 6});
  b.Canvas->SetPixel(2, 2, platform::clBlack);
  b.Canvas->SetPixel(0, 5, platform::clBlack);
}

TEST_F(FrameProject, PolygonCutsMakeOneSideTransparent) {
  const std::vector<TPoint> square = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
  // Inside the square with its outline: x and y 1 … 4.
  const auto inside = [](int x, int y) { return x >= 1 && x <= 4 && y >= 1 && y <= 4; };
  const TColor grey = platform::RGB(90, 90, 90), lifted = platform::RGB(0, 0, 1);
  // True cuts away what lies outside the square, false what lies inside it.
  for (const bool outside : {true, false}) {
    TBitmap b;
    PolygonFrame(b);
    ASSERT_TRUE(b.SaveToFile(folder + "\\scr_0.bmp"));
    // The mark left by the first pass would otherwise open the fresh frame as one that is already
    // transparent.
    QFile::remove(platform::ModelToQPath(folder + "\\trans.txt"));
    TFrameProject p(folders);
    p.SetRecording(folder, 1, 0);
    p.LoadProject();
    ASSERT_EQ(PolygonCutFrames(p, square, outside), 1);
    EXPECT_TRUE(p.IsTransparentFrame("0"));
    TBitmap out;
    ASSERT_TRUE(out.LoadFromFile(folder + "\\scr_0.bmp"));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        // Black stands for transparent in a marked frame, so a black pixel that stays must be
        // lifted to (0, 0, 1). With outside true that is (2, 2), while (0, 5) is cut away and ends
        // up pure black; with outside false the two change places.
        const bool kept = inside(x, y) == outside;
        const bool ownBlack = (x == 2 && y == 2) || (x == 0 && y == 5);
        const TColor want = !kept ? platform::clBlack : ownBlack ? lifted : grey;
        EXPECT_EQ(out.Canvas->Pixels(x, y), want) << outside << " " << x << "," << y;
      }
    // A second cut does not lift again: the cut-away black stays black.
    ASSERT_EQ(PolygonCutFrames(p, {{0, 0}, {1, 0}, {1, 1}}, false), 1);
    ASSERT_TRUE(out.LoadFromFile(folder + "\\scr_0.bmp"));
    // The pixel looked at was cut away by the first pass and lies clear of the small triangle: (5,
    // 5) outside the square, or (2, 2) inside it.
    EXPECT_EQ(out.Canvas->Pixels(outside ? 5 : 2, outside ? 5 : 2), platform::clBlack);
  }
}

TEST(FrameKeyOut, DominantChannelWithinTheToleranceGoesBlack) {
  TBitmap b(4, 1);
  b.Canvas->SetPixel(0, 0, platform::RGB(200, 20, 20));   // red, like the key
  b.Canvas->SetPixel(1, 0, platform::RGB(128, 128, 128));  // grey: red does not lead
  b.Canvas->SetPixel(2, 0, platform::RGB(0, 0, 0));        // own black: lifted
  b.Canvas->SetPixel(3, 0, platform::RGB(20, 200, 20));    // green
  // Red leads in the key, so a pixel goes black when red leads in it as well. The key need not
  // match exactly: (200, 20, 20) is taken by a key of (150, 10, 10).
  KeyOutFrame(b, platform::RGB(150, 10, 10), false);
  EXPECT_EQ(b.Canvas->Pixels(0, 0), platform::clBlack);
  EXPECT_EQ(b.Canvas->Pixels(1, 0), platform::RGB(128, 128, 128));
  EXPECT_EQ(b.Canvas->Pixels(2, 0), platform::RGB(0, 0, 1));
  EXPECT_EQ(b.Canvas->Pixels(3, 0), platform::RGB(20, 200, 20));
  // A grey key picks red and still keys no grey pixel.
  TBitmap g(1, 1);
  g.Canvas->SetPixel(0, 0, platform::RGB(100, 100, 100));
  KeyOutFrame(g, platform::RGB(100, 100, 100), true);
  EXPECT_EQ(g.Canvas->Pixels(0, 0), platform::RGB(100, 100, 100));
}

TEST_F(FrameProject, KeyOutPassesOverMissingFrames) {
  Frame(0, 2, 2, platform::RGB(200, 20, 20));
  Frame(2, 2, 2, platform::RGB(200, 20, 20));
  TFrameProject p(folders);
  p.SetRecording(folder, 3, 0);  // frame 1 has no file
  p.LoadProject();
  // The list comes from the count given to SetRecording, so frame 1 is listed although it has no
  // file. It is neither counted as keyed nor marked transparent.
  ASSERT_EQ(p.Count(), 3);
  EXPECT_EQ(KeyOutFrames(p, {0, 1, 2}, platform::RGB(200, 20, 20)), 2);
  EXPECT_EQ(p.TransparentFrames.Lines(), (std::vector<AnsiString>{"0", "2"}));
}

TEST(FramePolygon, DefaultPointsAndEditing) {
  const std::vector<TPoint> eight = DefaultPolygon({0, 0, 100, 50});
  // The points run down the left side, along the bottom, up the right and back along the top. The
  // middle of each side is drawn in by a tenth of the size: 10 of 100 across, 5 of 50 down.
  EXPECT_EQ(eight, (std::vector<TPoint>{{0, 0}, {10, 25}, {0, 50}, {50, 45}, {100, 50}, {90, 25}, {100, 0}, {50, 5}}));
  EXPECT_EQ(PointsBoundsRect(eight), (TRect{0, 0, 100, 50}));
  std::vector<TPoint> three = {{0, 0}, {100, 0}, {0, 100}};
  // Four pixels off still picks the point, six pixels off does not.
  EXPECT_EQ(PolygonPointAt(three, {104, 3}), 1);
  EXPECT_EQ(PolygonPointAt(three, {106, 0}), -1);
  // Three points: a right click on a point keeps it, beside the points adds one.
  EXPECT_FALSE(PolygonRightClick(three, 1, {100, 0}));
  EXPECT_TRUE(PolygonRightClick(three, -1, {50, 2}));
  EXPECT_EQ(three, (std::vector<TPoint>{{0, 0}, {50, 2}, {100, 0}, {0, 100}}));
  // The closing edge, then the nearest midpoint.
  EXPECT_EQ(PolygonInsertAfter(three, {0, 50}), 3);
  // The edge from (100, 0) to (0, 100) has its midpoint at (50, 50), about 57 away from (90, 90);
  // the next nearest, (75, 1), is about 90 away. The new point would therefore follow index 2.
  EXPECT_EQ(PolygonInsertAfter(three, {90, 90}), 2);
  // Four points: a right click on the picked point removes it.
  EXPECT_TRUE(PolygonRightClick(three, 1, {51, 3}));
  EXPECT_EQ(three.size(), 3u);
}

TEST(FrameRectangle, HandlesAndDrags) {
  const TRect r{100, 100, 200, 200};
  struct Hit {
    int x, y, handle;
  } hits[] = {{100, 100, 1}, {102, 104, 9}, {200, 95, 2}, {205, 205, 3}, {95, 200, 4}, {100, 150, 5},
              {150, 100, 6}, {200, 150, 7}, {150, 200, 8}, {150, 150, 9}, {90, 150, 0}};
  // Handles 1 to 4 are the corners clockwise from the top left, 5 to 8 the middles of the left,
  // top, right and bottom sides, 9 the inside and 0 a miss. The handles reach outwards, so (102,
  // 104), just inside a corner, already moves the whole rectangle.
  for (const Hit& h : hits) EXPECT_EQ(RectHandleAt(r, h.x, h.y), h.handle) << h.x << "," << h.y;
  TRect moved = r;
  // Handle 9 shifts the rectangle by the last two arguments, whereas handle 3 below puts the
  // bottom right corner at the position given by the first two.
  DragRectHandle(moved, 9, 0, 0, 5, -5);
  EXPECT_EQ(moved, (TRect{105, 95, 205, 195}));
  DragRectHandle(moved, 3, 300, 310, 0, 0);
  EXPECT_EQ(moved, (TRect{105, 95, 300, 310}));
}

// --- Outputs ---------------------------------------------------------------------

class FrameOutputs : public FrameProject {
 protected:
  // Ten 32 x 24 frames, frame n of grey level 20 n.
  void MakeRecording(int sounds = 0) {
    // The grey level tells which frame a picture in an output came from: 60 is frame 3, 100 is
    // frame 5. Frame 0 is pure black, which the transparency test relies on.
    for (int n = 0; n < 10; ++n) Frame(n, 32, 24, platform::RGB(20 * n, 20 * n, 20 * n));
    project.SetRecording(folder, 10, sounds);
    project.LoadProject();
  }
  // Members of the base class are built first, so folders exists by the time the project receives
  // it.
  TFrameProject project{folders};
};

TEST_F(FrameOutputs, NamesAndKinds) {
  EXPECT_EQ(FrameOutputOf("a.GIF"), TFrameOutput::kGif);
  EXPECT_EQ(FrameOutputOf("a.gsc"), TFrameOutput::kGsc);
  EXPECT_EQ(FrameOutputOf("a.avi"), TFrameOutput::kVideo);
  EXPECT_EQ(FrameOutputOf("a.mp4"), TFrameOutput::kVideo);
  project.SourceVideo = "C:\\v\\clip.mp4";
  // The name is that of the source video with _B added before the extension.
  EXPECT_EQ(DefaultOutputName(project, 0), "clip_B.mp4");
}

int GreyOfFirstFrame(const QString& video) {
  const QString png = video + ".png";
  QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", video, "-frames:v", "1", png});
  const QImage image(png);
  // The pixel is the middle of a 32 x 24 frame, and one channel is enough for a grey. If no
  // picture could be made, -1 falls outside the tolerance and fails the check.
  return image.isNull() ? -1 : qRed(image.pixel(16, 12));
}

TEST_F(FrameOutputs, VideoForwardAndBackward) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffprobe";
  MakeRecording();
  for (const bool forward : {true, false}) {
    const AnsiString out = folders.program + (forward ? "\\fwd.mp4" : "\\back.mp4");
    const TFrameOutputResult r = SaveRangeAsVideo(project, folders.program, out, 3, 5, forward);
    ASSERT_TRUE(r.ok) << r.reason;
    const testing_support::TVideoFacts f = testing_support::VideoFactsOf(platform::ModelToQPath(out));
    EXPECT_TRUE(testing_support::IsProgramFormat(f)) << f;
    EXPECT_EQ(f.width, 32);
    EXPECT_EQ(f.height, 24);
    // Both ends of the range count, so 3 to 5 is three frames.
    EXPECT_EQ(f.videoFrames, 3);
    EXPECT_EQ(f.soundStreams, 0) << "a recording without sound is silent";
    // Entries 3 … 5 forwards start at grey 60, backwards at grey 100.
    EXPECT_NEAR(GreyOfFirstFrame(platform::ModelToQPath(out)), forward ? 60 : 100, 6);
  }
}

TEST_F(FrameOutputs, VideoWithTheRecordingsSound) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffprobe";
  MakeRecording(2);
  // Two WAV pieces of half a second each: joined into one second.
  for (int k = 0; k < 2; ++k) {
    const QString wav = platform::ModelToQPath(folder + "\\sound_" + std::to_string(k) + ".wav");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5",
                                           "-ac", "1", "-ar", "11025", "-c:a", "pcm_u8", wav}),
              0);
  }
  EXPECT_EQ(MergeSoundFiles(project), folder + "\\sound_0_merge.wav");
  const AnsiString out = folders.program + "\\sound.mp4";
  // Ten frames at ten a second last one second, as long as the two joined pieces.
  ASSERT_TRUE(SaveRangeAsVideo(project, folders.program, out, 0, 9, true).ok);
  const testing_support::TVideoFacts f = testing_support::VideoFactsOf(platform::ModelToQPath(out));
  EXPECT_EQ(f.soundCodec, "aac") << f;
  EXPECT_NEAR(f.soundSeconds, 1.0, 0.15);
}

TEST_F(FrameOutputs, CancelledOrEmptyRangesLeaveTheOldFile) {
  MakeRecording();
  const AnsiString out = folders.program + "\\old.mp4";
  ASSERT_TRUE(SaveTextFile(out, "old"));
  int steps = 0;
  const TFrameOutputResult cancelled =
      SaveRangeAsVideo(project, folders.program, out, 0, 9, true, nullptr, [&] { return ++steps < 4; });
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.cancelled);
  // The line end comes from the text helpers, so this is the old file unchanged.
  EXPECT_EQ(ReadTextFile(out), "old\r\n");
  // Every file of the range missing: nothing is made and the user is told.
  for (int n = 3; n <= 5; ++n) QFile::remove(platform::ModelToQPath(folder + "\\scr_" + std::to_string(n) + ".bmp"));
  const TFrameOutputResult empty = SaveRangeAsVideo(project, folders.program, out, 3, 5, true);
  EXPECT_FALSE(empty.ok);
  EXPECT_FALSE(empty.reason.empty());
  // The GIF output must refuse a range without pictures as well, here with no current picture
  // given.
  EXPECT_FALSE(SaveRangeAsGif(project, folders.program + "\\e.gif", 3, 5, nullptr).ok);
  EXPECT_EQ(ReadTextFile(out), "old\r\n");
}

TEST_F(FrameOutputs, GifWithItsPictureAndPage) {
  MakeRecording();
  // A missing frame inside the range is passed over and does not make the output fail.
  QFile::remove(platform::ModelToQPath(folder + "\\scr_4.bmp"));
  TBitmap current;
  ASSERT_TRUE(project.LoadFrame(0, current));
  const AnsiString out = folders.program + "\\anim.gif";
  const TFrameOutputResult r = SaveRangeAsGif(project, out, 2, 6, &current);
  ASSERT_TRUE(r.ok) << r.reason;
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(out));
  ASSERT_EQ(gif.Frames.size(), 4u) << "frames 2, 3, 5, 6";
  // GIF delays count hundredths of a second, so each frame shows for 0.16 seconds. The loop count
  // of 0 below means repeating without end.
  EXPECT_EQ(gif.Frames[0].Delay, 16);
  EXPECT_TRUE(gif.Frames[0].HasLoop);
  EXPECT_EQ(gif.Frames[0].LoopCount, 0);
  EXPECT_TRUE(platform::FileExists(folders.program + "\\anim.jpg"));
  EXPECT_TRUE(platform::FileExists(folders.program + "\\anim.htm"));
}

TEST_F(FrameOutputs, GscKeepsTransparentFramesTransparent) {
  MakeRecording();
  project.MarkTransparentFrame("1");
  const AnsiString out = folders.program + "\\seq.gsc";
  const TFrameOutputResult r = SaveRangeAsGsc(project, out, 0, 2);
  ASSERT_TRUE(r.ok) << r.reason;
  Tgsc gsc;
  ASSERT_TRUE(gsc.Open(out));
  ASSERT_EQ(gsc.FrameCount(), 3);
  // Frame 0 is pure black and not transparent; frame 1 is grey 20.
  const QImage first = gsc.Frame(0).DrawingImage();
  EXPECT_EQ(qAlpha(first.pixel(0, 0)), 255);
  const QImage second = gsc.Frame(1).DrawingImage();
  EXPECT_EQ(qRed(second.pixel(0, 0)), 20);
  EXPECT_EQ(qAlpha(second.pixel(0, 0)), 255) << "only black is keyed";
  // The same black frame is saved again, this time marked, and its black now comes back with alpha
  // 0. The mark therefore decides, not the colour alone.
  project.MarkTransparentFrame("0");
  ASSERT_TRUE(SaveRangeAsGsc(project, out, 0, 0).ok);
  Tgsc again;
  ASSERT_TRUE(again.Open(out));
  EXPECT_EQ(qAlpha(again.Frame(0).DrawingImage().pixel(0, 0)), 0);
}

}  // namespace
}  // namespace hlxk
