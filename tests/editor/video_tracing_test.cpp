// Tracing actions from a video: the frames listed from the video's cache
// folder (used again without extracting), halved, cut by tens, trimmed
// around the chosen frame, put under the page; their thumbnails' layout;
// and a video ffmpeg cannot read refused with nothing changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

#include "document/document_file_fixtures.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "editor/video_tracing.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;

TEST(VideoTracingThumbs, NarrowFramesStandByTheAlignmentWideOnesFillTheWidth) {
  // At a height of 90, an 800 x 600 page is 90 * 800 / 600 = 120 wide. Centred in 140 that leaves
  // 10 on either side, so the box runs from 10 to 130.
  EXPECT_EQ(TracingThumbBox(800, 600, 90, 140), (TRect{10, 0, 130, 90}));
  // A 100 x 200 frame in a 120 x 90 box fills the height, 45 wide.
  EXPECT_EQ(TracingFramePlace(100, 200, 120, 90, 0), (TRect{0, 0, 45, 90}));
  // The last argument places a narrow frame: 0 left, 1 centre, 2 right. The free width is 120 - 45
  // = 75, and half of it is rounded down to 37.
  EXPECT_EQ(TracingFramePlace(100, 200, 120, 90, 1), (TRect{37, 0, 82, 90}));
  EXPECT_EQ(TracingFramePlace(100, 200, 120, 90, 2), (TRect{75, 0, 120, 90}));
  // A 400 x 100 frame fills the width, 30 high, centred.
  EXPECT_EQ(TracingFramePlace(400, 100, 120, 90, 2), (TRect{0, 30, 120, 60}));
}

// Sets up a form in a temporary program folder with a fake user interface. The tests choose
// whether frames already wait in the video's cache folder or have to come from ffmpeg.
class VideoTracingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    video = folder.Path("跳.mp4"_gbk);
    // The "video" is plain text that no decoder can read, so an open that succeeds on it must have
    // used cached frames.
    ASSERT_TRUE(platform::WriteWholeFile(video, "a video"));
  }
  // The video's cache folder holding `count` frames (and the settings).
  AnsiString CachedFrames(int count, const char* settingsText) {
    // The folder is derived from the video's path, the same one that OpenVideoTracing() is given,
    // which is how the form finds these frames.
    const AnsiString frames = WorkFolderForFile(video, true);
    QDir().mkpath(platform::ModelToQPath(frames));
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int i = 1; i <= count; ++i) {
      // Red carries the frame number while green and blue stay the same, so every frame is mainly
      // blue; the layer list test relies on that.
      picture.fill(QColor(i, 100, 200));
      picture.save(platform::ModelToQPath(frames + "\\" + FrameName(i)), "JPG");
    }
    // With nullptr no settings file is written.
    if (settingsText != nullptr) SaveTextFile(frames + "\\copy_from.ini", settingsText);
    return frames;
  }
  // Pads the number with zeros to five digits, so that order by name is also order by number: 1
  // gives "00001.jpg" and 100 gives "00100.jpg". The number may have at most five digits, because
  // the padding is 5 less its length.
  static AnsiString FrameName(int i) {
    AnsiString n = IntToText(i);
    return AnsiString(5 - n.size(), '0') + n + ".jpg";
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  AnsiString video;
};

TEST_F(VideoTracingTest, CachedFramesAreListedAgainWithTheFoldersSettings) {
  // The odd count shows the rounding, and speed=1 is the setting that halves the list.
  const AnsiString frames = CachedFrames(95, "zoom=3\r\npo=-2\r\nobscure=1\r\nspeed=1\r\n");
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.OpenVideoTracing(video));
  EXPECT_EQ(form.TracingFolder, frames);
  // Frames 1, 3, 5 up to 95 stay, which is (95 + 1) / 2 = 48, so index 1 holds frame 3.
  EXPECT_EQ(form.TracingFrameList.Count(), 48) << "halved: every second frame";
  EXPECT_EQ(form.TracingFrameList[1], FrameName(3));
  EXPECT_EQ(TracingZoom, 3);
  EXPECT_EQ(TracingPosition, -2);
  EXPECT_EQ(form.Doc.DocKind, 2) << "a person-motion document, saved with its track";
  // Opening also writes the video's path into this file in the program folder.
  EXPECT_EQ(Trim(ReadTextFile(folder.Path("act_jpg_file.ini"))), video);
  form.CloseTracingFrames();
  EXPECT_TRUE(form.TracingFolder.empty());
}

TEST_F(VideoTracingTest, TheFramesStandInTheLayerListWhileThePageIsDrawn) {
  // speed=0 keeps every frame, so the first two slots show frames 1 and 2.
  CachedFrames(4, "speed=0\r\n");
  // The bitmap gets its size here, so that the pixel read below lies inside it.
  form.LayerListBmp->SetSize(form.LayerListWidth, 600);
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.OpenVideoTracing(video));
  // The current layer's row drawn again after an edit of the page.
  form.LayerListVisible = true;
  form.RefreshLayerView(0);
  // The middle of the first slot shows the first frame (blue), not the
  // thumbnail of the person's layer.
  const int x = form.LayerThumbLeft + form.LayerThumbWidth / 2, y = form.LayerListTop + form.LayerThumbHeight / 2;
  const int colour = form.LayerListBmp->Canvas->Pixels(x, y);
  // Frame 1 was filled with (1, 100, 200). The limits are wide because JPEG and the scaling to a
  // thumbnail may shift the colours a little.
  EXPECT_GT(platform::GetBValue(colour), 150) << std::hex << colour;
  EXPECT_LT(platform::GetRValue(colour), 60) << std::hex << colour;
  // The press is given in list coordinates: one thumbnail height and the gap of 6 lead to the
  // second slot, and 3 more lie inside it.
  form.PickTracingFrame(form.LayerListTop + form.LayerThumbHeight + 6 + 3);
  EXPECT_EQ(form.TraceFrameIndex, 1) << "a press on the second slot chooses the second frame";
  form.CloseTracingFrames();
  // The list is drawn again explicitly before the same pixel is compared.
  form.RefreshLayerList();
  EXPECT_NE(form.LayerListBmp->Canvas->Pixels(x, y), colour) << "the layers again (the person's layer)";
}

TEST_F(VideoTracingTest, ListsAreCutByTensAndTrimmedAroundTheChosenFrame) {
  CachedFrames(100, "speed=0\r\n");
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.OpenVideoTracing(video));
  ASSERT_EQ(form.TracingFrameList.Count(), 100);
  // Starts at the second ten and keeps three tens: 10 frames are dropped in front and 30 stay, 11
  // to 40.
  form.CutTracingFrames(2, 3);
  ASSERT_EQ(form.TracingFrameList.Count(), 30);
  EXPECT_EQ(form.TracingFrameList[0], FrameName(11));
  EXPECT_EQ(form.TracingFrameList[29], FrameName(40));

  // Offered with a chosen frame and frames on that side.
  EXPECT_FALSE(form.CanDeleteTracingFramesAround(true));
  EXPECT_FALSE(form.CanDeleteTracingFramesAround(false));
  form.DeleteTracingFramesAround(true);
  EXPECT_EQ(form.TracingFrameList.Count(), 30) << "no frame chosen";
  form.TraceFrameIndex = 0;
  EXPECT_FALSE(form.CanDeleteTracingFramesAround(true)) << "none above the first";
  EXPECT_TRUE(form.CanDeleteTracingFramesAround(false));
  // After the cut, index 4 is frame 15, with frames 11 to 14 above it.
  form.TraceFrameIndex = 4;
  EXPECT_TRUE(form.CanDeleteTracingFramesAround(true));
  form.DeleteTracingFramesAround(true);
  // The chosen frame itself stays and becomes the first of the list.
  EXPECT_EQ(form.TracingFrameList[0], FrameName(15));
  // The numbering has shifted with the deletion, so the index is set afresh: 2 is now frame 17.
  // Deleting below it leaves 15, 16 and 17.
  form.TraceFrameIndex = 2;
  form.DeleteTracingFramesAround(false);
  EXPECT_EQ(form.TracingFrameList.Count(), 3);
  EXPECT_EQ(form.TracingFrameList[2], FrameName(17));
  EXPECT_FALSE(form.CanDeleteTracingFramesAround(false)) << "none below the last";

  EXPECT_FALSE(form.HasTracingPicture());
  // Index 2 is still chosen, so frame 17 goes under the page, and the page keeps its full path.
  ASSERT_TRUE(form.PutTracingFrameUnderPage());
  EXPECT_EQ(form.CurrentPage()->UnderlayPath, form.TracingFolder + "\\" + FrameName(17));
  EXPECT_TRUE(form.HasTracingPicture());
  form.ClearTracingPicture();
  EXPECT_TRUE(form.CurrentPage()->UnderlayPath.empty());
  EXPECT_FALSE(form.HasTracingPicture());
}

TEST_F(VideoTracingTest, AVideoFfmpegCannotReadIsRefused) {
  // The refusal tested here is that of a video ffmpeg finds no pictures in, so ffmpeg has to be
  // there to try.
  if (FindFfmpeg(form.ExeDir).isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  form.Doc.DocModified = false;
  const AnsiString name = form.Doc.DocFileName;
  EXPECT_FALSE(form.OpenVideoTracing(video));
  ASSERT_FALSE(ui.messages.empty());
  // rfind with position 0 matches only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(ui.messages[0].text.rfind("视频没有分离出图片："_gbk, 0), 0u);
  EXPECT_TRUE(form.TracingFolder.empty());
  // A successful open makes the kind 2, so 0 shows that the document was not replaced.
  EXPECT_EQ(form.Doc.DocKind, 0) << "the document stays";
  EXPECT_FALSE(form.OpenVideoTracing(folder.Path("没有.mp4"_gbk)));
}

TEST_F(VideoTracingTest, AVideosFramesAreExtractedOnceAtTenASecond) {
  const QString ffmpeg = FindFfmpeg(form.ExeDir);
  if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  QFile::remove(platform::ModelToQPath(video));
  // ffmpeg makes its own clip from a test pattern: two seconds at 25 a second, 50 pictures, of
  // which about 20 remain at ten a second.
  ASSERT_EQ(QProcess::execute(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25", "-t", "2",
                                       "-vcodec", "mpeg4", "-y", platform::ModelToQPath(video)}),
            0);
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.OpenVideoTracing(video));
  TStringList extracted;
  ListFilesByMask(form.TracingFolder, "*.jpg", extracted);
  // Counted in the folder and not in the form's list, because halving shortens only the list and
  // leaves the files.
  const int n = extracted.Count();
  EXPECT_GE(n, 20) << "two seconds at ten a second";
  EXPECT_LE(n, 22) << "(ffmpeg may add a frame or two at the ends)";
  // Halving rounds up: 20 files give 10 entries, and 21 give 11.
  EXPECT_EQ(form.TracingFrameList.Count(), (n + 1) / 2) << "halved";
  // Opened again: the frames there are used as they are.
  QFile::remove(platform::ModelToQPath(form.TracingFolder + "\\" + FrameName(19)));
  form.Doc.DocModified = false;
  ASSERT_TRUE(form.OpenVideoTracing(video));
  // With n - 1 files left, halving rounded up gives n / 2. For n = 20 that is 10, the same as
  // before the removal, so the missing file checked next is what tells reuse from a new
  // extraction.
  EXPECT_EQ(form.TracingFrameList.Count(), n / 2);
  EXPECT_FALSE(platform::FileExists(form.TracingFolder + "\\" + FrameName(19))) << "not extracted again";
}

}  // namespace
}  // namespace hlxk
