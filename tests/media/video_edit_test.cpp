// The video editor's items (record text, settings, handles, polygons) and
// its project (frame folder, items file, undo, selection) and the render of
// a small generated clip with an overlay and a voice, checked with ffprobe.
#include "media/video_edit.h"

#include <gtest/gtest.h>

#include <QImage>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/jpeg_image.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

AnsiString RecordOf(const TV& v) { return v.WriteText(); }

// The reader is held to the writer's own output: a record is written, read back and written again,
// and the two texts must match byte for byte. The values set above the write differ from an
// untouched item's, so a key that is lost on either side changes the text.
TEST(VideoEditItem, RecordWritesEveryKeyAndReadsBack) {
  TV v;
  v.Left = 12, v.Top = -4, v.Shape = kVItemText, v.PenColor = 0x00FF00, v.bg_time = 2, v.t_time = 5;
  v.Text = "你好"_gbk;
  v.FontShade = true;
  const AnsiString text = RecordOf(v);
  EXPECT_EQ(text.substr(0, 5), "V=1\r\n");
  // Keys are written even when they hold nothing or a default: Po_str stands empty because this
  // item has no points. Voice keys are the exception checked below.
  for (const char* key : {"Left=12", "Po_str=\r\n", "FontStyle=0", "Round_R=10", "angle=0", "Text="})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  EXPECT_EQ(text.find("voice_txt"), std::string::npos) << "no voice, no voice keys";
  TVideoItems items;
  // Two copies of one record in a row must give two items. The second is the one compared whole,
  // which shows that nothing read for the first leaks into it or cuts it short.
  ASSERT_EQ(ReadItems(text + text, items), 2);
  EXPECT_EQ(RecordOf(*items[1]), text);
  EXPECT_EQ(items[0]->Text, "你好"_gbk);

  TV voice;
  voice.Shape = kVItemVoice;
  voice.SetVoice("v1", "说话", 3, 0);
  // The list is emptied first, so that the count and index 0 below speak of the voice record
  // alone.
  items.clear();
  ReadItems(RecordOf(voice), items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0]->HasVoice);
  EXPECT_EQ(items[0]->voice_rate, 3);
  EXPECT_EQ(items[0]->Text, "文字"_gbk) << "Text is written only for a text item";
}

TEST(VideoEditItem, DamagedAndForeignTextsAddOnlyWholeRecords) {
  struct Case {
    const char* text;
    int items;
    int left;  // of the first item
  } cases[] = {
      {"", 0, 0},
      {"hello\r\nworld", 0, 0},                               // no record at all
      {"Left=5\r\nVEnd\r\n", 0, 0},                           // an end without a start
      {"V=1\r\nLeft=7\r\n", 0, 0},                            // cut off before its end
      {"junk\r\nV=1\r\nLeft=abc\r\nVEnd\r\ntail", 1, 0},       // a number that is none reads 0
      {"v=1\nleft=3\nWIDTH=4\nvend\n", 1, 3},                 // keys ignore case, LF ends lines
      {"V=1\r\nLeft=1\r\nV=1\r\nLeft=2\r\nVEnd\r\n", 1, 2},   // a start inside a record starts afresh
      {"V=1\r\nShape=8\r\nJPG=ZZZZ\r\nVEnd\r\n", 1, 0},       // a picture that does not load
  };
  // Each text is read into a fresh list. The return value counts the whole records found, and the
  // first item is looked at only if there is one, since half the rows leave the list empty.
  for (const Case& c : cases) {
    TVideoItems items;
    EXPECT_EQ(ReadItems(c.text, items), c.items) << c.text;
    if (!items.empty()) { EXPECT_EQ(items[0]->Left, c.left) << c.text; }
  }
  TVideoItems items;
  ReadItems("V=1\r\nShape=8\r\nJPG=ZZZZ\r\nVEnd\r\n", items);
  EXPECT_EQ(items[0]->WriteText(), "") << "a picture item without picture writes nothing";
}

TEST(VideoEditItem, PictureSurvivesTheRecord) {
  platform::TBitmap b(8, 6);
  b.Canvas->Brush->Color = clRed;
  b.Canvas->FillRect({0, 0, 8, 6});
  TJpegImage jpeg;
  jpeg.Assign(b);
  TV v;
  v.Shape = kVItemPicture;
  v.SetPicture(jpeg);
  // SetPicture changes the corner rounding as well: an untouched item writes Round_R=10, as the
  // first test shows, and a picture brings it to 1.
  EXPECT_EQ(v.Round_R, 1);
  TVideoItems items;
  ReadItems(v.WriteText(), items);
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0]->Picture);
  EXPECT_EQ(items[0]->Picture->Width(), 8);
}

TEST(VideoEditItem, SettingsAndTheirLimits) {
  TV v;
  v.Scale = 0.5;  // one display pixel is two frame pixels
  v.Selected = 1;
  // Thirty steps down are meant to run into the lower limit, where the size stays at 5. The single
  // step up that follows gives 6, so steps past the limit are not stored up.
  for (int i = 0; i < 30; ++i) v.ApplySetting("FontSizeB", "-1", 0.5);
  EXPECT_EQ(v.FontSize, 5);
  v.ApplySetting("fontsizeb", "1", 0.5);
  EXPECT_EQ(v.FontSize, 6);
  v.ApplySetting("LINESIZE1", "", 0.5);
  EXPECT_EQ(v.PenWidth, 1) << "2 - 2, but at least 1";
  // One display pixel at scale 0.5 is two frame pixels, so the shadow's width goes from 3 to 5.
  // The same 3 is what a shadow adds to a text's size in the text size test below.
  v.ApplySetting("ShadeSize2", "", 0.5);
  EXPECT_EQ(v.FontShadeW, 5);
  // One rotation step adds 10 to the angle, which starts at 0.
  v.ApplySetting("font_rotate_left", "1", 0.5);
  EXPECT_EQ(v.angle, 10);
  v.ApplySetting("fontv", "True", 0.5);
  EXPECT_TRUE(v.FontV);
  // Text that is no number reads as 0, as it does in a record. An item shows from bg_time for
  // t_time seconds, so a length of 0 leaves no second in which it is visible, not even its first.
  v.ApplySetting("t_time", "abc", 0.5);
  EXPECT_EQ(v.t_time, 0);
  EXPECT_FALSE(v.IsVisibleAt(0)) << "t_time 0 shows nowhere";
  v.ApplySetting("move_right", "1", 0.5);
  EXPECT_EQ(v.Left, 2) << "an arrow key moves by one display pixel";
  v.SetVoice("", "", 0, 0);
  EXPECT_TRUE(v.Deleted) << "an empty voice removes the item";
}

TEST(VideoEditItem, PlacementMaths) {
  TV v;
  v.Left = 10, v.Top = 20, v.Width = 100, v.Height = 50, v.Selected = 1;
  v.Scale = 0.5;
  EXPECT_EQ(v.ToScreen(1), 1) << "a coordinate that scales to 0 gives 1";
  EXPECT_EQ(v.ToFrameStep(1), 2);
  // Display corners (5,10) and (55,35).
  struct Case {
    // Handles 1 to 4 are the corners, clockwise from the top left; 5 to 8 are the left, top, right
    // and bottom edges; -1 is none. A corner reaches 3 display pixels and goes before an edge:
    // (5,13) is 3 below the top-left corner and gives 1, while (5,14) is 4 below it and gives the
    // left edge, 5.
    int x, y, handle;
  } cases[] = {{5, 10, 1}, {55, 10, 2}, {58, 38, 3}, {2, 35, 4}, {5, 20, 5}, {30, 10, 6}, {55, 20, 7},
               {30, 35, 8}, {30, 20, -1}, {5, 13, 1}, {5, 14, 5}};
  for (const Case& c : cases) EXPECT_EQ(v.HandleAt(0, c.x, c.y), c.handle) << c.x << "," << c.y;
  // The bottom-right corner itself still counts as a hit. The first argument is the second being
  // shown, which is why the next check misses at second 3 although its point lies inside the item.
  EXPECT_TRUE(v.HitTest(0, 55, 35, 0.5));
  EXPECT_FALSE(v.HitTest(3, 30, 20, 0.5)) << "seconds 0-2 only";
  // Dragging the top-left handle keeps the bottom-right corner.
  ASSERT_TRUE(v.ApplyHandleDrag(30, 40, 1));
  // The drag point is in frame pixels, not display pixels. Moving handle 1 to (30, 40) sets Left
  // to 30 and Top to 40, and the size takes up the difference: 110 - 30 = 80 wide and 70 - 40 = 30
  // high.
  EXPECT_EQ(v.Left + v.Width, 110);
  EXPECT_EQ(v.Top + v.Height, 70);
  ASSERT_TRUE(v.ApplyHandleDrag(0, 0, 7));
  // Handle 7 moves the right edge alone. Left stays at 30 from the drag before, so a right edge at
  // 0 gives 0 - 30 = -30.
  EXPECT_EQ(v.Width, -30) << "a size may become negative";
  // Handles end at 8; another number is refused through the return value.
  EXPECT_FALSE(v.ApplyHandleDrag(0, 0, 9));
  EXPECT_TRUE(v.IntersectsRect(0, 0, 40, 50) == false);
}

TEST(VideoEditItem, PolygonTakesTemplateThenRecordedSize) {
  const AnsiString star = OutlineTemplateText("POLY_STAR1");
  ASSERT_FALSE(star.empty());
  // A point counts once its semicolon is reached, so "1,2;" and "3,x;" give two points and the
  // trailing 9 none. The x reads as 0, which the next check sees in the second point.
  EXPECT_EQ(TV::PointsOfText("1,2;3,x;9").size(), 2u) << "text after the last ; is ignored";
  EXPECT_EQ(TV::PointsOfText("1,2;3,x;9")[1].y, 0);
  TVideoEdit edit;
  edit.DisplayScale = 1.0;
  edit.Frames.Add("00001.jpg");
  TV& v = edit.AddItem(30, 40, kVItemPolygon, 0, 0, star);
  EXPECT_EQ(v.Left, 30);
  // The polygon is added with a size of 0 by 0, so its width and height come from the template's
  // own outline.
  EXPECT_EQ(v.Width, 268);
  EXPECT_EQ(v.Height, 249);
  // The size is set to half the template's width and a third of its height. Reading the record
  // must keep these numbers and not fall back to 268 by 249.
  v.Width = 134, v.Height = 83;  // as a record holds it
  TVideoItems items;
  ReadItems(v.WriteText(), items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Width, 134);
  EXPECT_EQ(items[0]->Height, 83);
  // The fields alone would not show that the outline was fitted too. The largest x among the
  // points has to equal the recorded width, 134, so the points themselves were scaled down from
  // 268.
  int maxX = 0;
  for (const TPoint& p : items[0]->Points) maxX = std::max(maxX, p.x);
  EXPECT_EQ(maxX, 134);
}

TEST(VideoEditProject, SelectionUndoAndPaste) {
  TVideoEdit edit;
  edit.DisplayScale = 0.5;
  TV& a = edit.AddItem(10, 10, kVItemFilledRect);
  EXPECT_EQ(a.Left, 20) << "display pixels become frame pixels";
  edit.AddItem(0, 0, kVItemText);
  // The text item lies under the rectangle's area too: a press there picks it.
  edit.Items[1]->Width = 200, edit.Items[1]->Height = 200;
  edit.DeselectAll();
  // False means that an item was hit, true that none was and a selection band may start. The point
  // is in display pixels: (15, 15) is frame (30, 30), inside both items, and the one added last
  // wins.
  EXPECT_FALSE(edit.SelectAt(15, 15));
  EXPECT_EQ(edit.CurItem, 1);
  // Display (300, 300) is frame (600, 600), beyond the 200 by 200 text item. Missing every item
  // also clears the selection.
  EXPECT_TRUE(edit.SelectAt(300, 300)) << "nothing hit starts a band";
  EXPECT_EQ(edit.SelectedCount(), 0);
  edit.CurSecond = 5;
  // At scale 0.5 the band reaches frame pixel 24, past the rectangle's corner at 20, so it meets
  // both items.
  edit.BandSelect(0, 0, 12, 12);
  EXPECT_EQ(edit.SelectedCount(), 2) << "the band meets items of other seconds";
  // This band ends at frame pixel 2 and so no longer reaches the rectangle at 20. The count of 2
  // shows that a shrinking band does not let go of what it met before.
  edit.BandSelect(0, 0, 1, 1);
  EXPECT_EQ(edit.SelectedCount(), 2) << "touched items stay selected";
  const AnsiString copied = edit.SelectedItemsText();
  edit.DeleteSelected();
  // Deleted items are only marked: they vanish from the items text but keep their places in Items.
  // That is why the first pasted item is found at index 2 below.
  EXPECT_EQ(edit.ItemsText(), "");
  EXPECT_EQ(edit.PasteItems(copied), 2);
  // A pasted item starts at the current second, 5, and not at the second its copied record holds.
  EXPECT_EQ(edit.Items[2]->bg_time, 5);
  EXPECT_EQ(edit.PasteItems("no items here"), 0);

  TVideoEdit undo;
  for (int i = 0; i < 31; ++i) undo.AddItem(i, 0, kVItemRect);
  // Thirty-one additions leave only 25 undo steps. The two undos after this each take back one
  // addition, from 31 items to 30 and then 29, so the steps kept are the newest.
  EXPECT_EQ(undo.UndoList.Count(), 25);
  undo.Undo();
  EXPECT_EQ(undo.Items.size(), 30u);
  undo.Undo();
  EXPECT_EQ(undo.Items.size(), 29u);
}

TEST(VideoEditProject, StripOffsetBounds) {
  struct Case {
    int offset, count, expected;
  } cases[] = {
      {0, 10, 0},       // the top
      {-900, 10, -900}, // the last row still shows
      {-950, 10, -900}, // no further: the last row at the top
      {450, 10, 300},   // the first row no lower than the strip's last row
      {-100, 0, 100},   // an empty strip
  };
  // Rows are 100 high and the strip 400. The lower bound is -(count - 1) * 100, which is -900 for
  // ten rows; the upper bound is 400 - 100 = 300. With no rows the lower bound turns into +100,
  // which is what the last case gets.
  for (const Case& c : cases)
    EXPECT_EQ(TVideoEdit::ClampStripOffset(c.offset, c.count, 100, 400), c.expected) << c.offset << " " << c.count;
}

TEST(VideoEditItem, TextSizeFollowsTheTextAndItsShadow) {
  platform::TBitmap frame(200, 100);
  TV v;
  v.Shape = kVItemText;
  // Nothing sets a text item's size here but the painting, which measures the text and stores
  // Width and Height. Each change below therefore needs a new PaintAtFrame before its size can be
  // checked.
  v.PaintAtFrame(frame, 0, 1.0);
  const int w = v.Width, h = v.Height;
  EXPECT_GT(w, 10);
  EXPECT_GT(h, 10);
  v.Text = "文字文字"_gbk;
  v.PaintAtFrame(frame, 0, 1.0);
  // Twice the characters need not be exactly twice as wide, because font metrics vary, so half as
  // much again is enough.
  EXPECT_GT(v.Width, w + w / 2);
  v.Text = "文字"_gbk;
  v.FontShade = true;
  v.PaintAtFrame(frame, 0, 1.0);
  EXPECT_EQ(v.Width, w + 3);
  EXPECT_EQ(v.Height, h + 3);
  v.FontV = true;
  v.FontShade = false;
  v.PaintAtFrame(frame, 0, 1.0);
  EXPECT_GT(v.Height, v.Width) << "one character a line";
}

// A render's host that "speaks" a half-second tone, stops after a number of
// frames when asked to, and never replaces a file.
class ToneHost : public TVideoEditRenderHost {
 public:
  // The program folder is needed because the tone is made by running ffmpeg from there.
  explicit ToneHost(AnsiString program) : program_(std::move(program)) {}
  // The text is noted before the tone is made, so a test can see what was asked for even if ffmpeg
  // fails. MakeClip returns an error text, and an empty one means success.
  bool SpeakToWav(const TV& voice, const AnsiString& wav) override {
    spoken.push_back(voice.voice_txt);
    return testing_ffmpeg::MakeClip(program_, wav, {"-f", "lavfi", "-i", "sine=frequency=660", "-t", "0.5"}).empty();
  }
  // With framesToGo at 10 the answer is yes for frame numbers below 10 and no from 10 on.
  bool GoOn(int frame, int) override { return framesToGo < 0 || frame < framesToGo; }
  std::vector<AnsiString> spoken;
  int framesToGo = -1;  // -1: every frame

 private:
  AnsiString program_;
};

// A project from a generated clip (64 x 48, 2 s, with sound).
class VideoEditFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    // The folder's name is not ASCII, so the paths handed to ffmpeg in these tests carry GBK text
    // and must survive the conversion.
    work = program + "\\片子"_gbk;
    platform::ForceDirectories(work);
  }
  AnsiString MakeClip(const char* name, double seconds) {
    const AnsiString out = work + "\\" + name;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The path
    // comes back even if ffmpeg failed, and the test then fails at this check. The clip runs at 29
    // frames a second, the rate the project's frame counts rest on.
    EXPECT_EQ(testing_ffmpeg::MakeClip(program, out,
                                       {"-f", "lavfi", "-i", "color=c=blue:size=64x48:rate=29", "-f", "lavfi", "-i",
                                        "sine=frequency=440:sample_rate=22050", "-t", FloatToText(seconds).c_str(),
                                        "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"}),
              "");
    return out;
  }
  static std::string FloatToText(double v) { return std::to_string(v); }
  testing_support::ScopedDataFolder home;
  AnsiString program, work;
  CommandLog log;
};

TEST_F(VideoEditFiles, FramesFolderAndItemsFileRoundTrip) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = MakeClip("clip.mp4", 3.5);
  TVideoEdit edit;
  const AnsiString folder = TVideoEdit::FolderFor(clip);
  EXPECT_EQ(folder, work + "\\clip_vedit");
  ASSERT_TRUE(edit.OpenVideo(program, clip, folder, &log)) << log.Text();
  // 3.5 s at 29 frames a second is 101.5 frames; the margin allows for how ffmpeg rounds the
  // clip's end.
  EXPECT_NEAR(edit.Frames.Count(), 101, 2);
  // There is one thumbnail for each second begun, a division rounded up: 101 frames give (101 +
  // 28) / 29 = 4.
  EXPECT_EQ(edit.Thumbs.Count(), (edit.Frames.Count() + 28) / 29);
  // Frame files count from 1, so second 1 starts at frame 1 * 29 + 1 = 30.
  EXPECT_EQ(edit.Thumbs[1], "00030.bmp");
  EXPECT_EQ(edit.FrameWidth, 64);
  EXPECT_TRUE(edit.HasOriginalSound());
  TV& t = edit.AddItem(3, 4, kVItemText);
  t.Text = "字"_gbk;
  edit.AddVoiceItem("", work + "\\s.wav", 0, 1);
  ASSERT_TRUE(edit.SaveItemFile());
  const AnsiString saved = edit.ItemsText();
  // Thumbnails are built on demand and removed for the seconds an item touched.
  const AnsiString thumb = edit.Thumbnail(1, 40, 30);
  ASSERT_TRUE(platform::FileExists(thumb));
  // The flag is set by hand to stand for an edit. Leaving the second is what acts on it, so the
  // thumbnail must go in SelectSecond and not before.
  edit.ItemsChanged = true;
  edit.SelectSecond(3);
  EXPECT_FALSE(platform::FileExists(thumb));
  EXPECT_EQ(edit.CurSecond, 3);

  // A full disk keeps the saved items as they were.
  edit.AddItem(0, 0, kVItemRect);
  {
    // The budget lets no byte be written and ends with this block, so that the turned frames
    // further down can be saved again. The rectangle just added is in memory only; the reopened
    // project at the end must not show it.
    platform::ScopedWriteBudget full(0);
    EXPECT_FALSE(edit.SaveItemFile());
  }

  // Turning the frames swaps the picture's sides and drops every thumbnail.
  const AnsiString first = edit.Thumbnail(0, 40, 30);
  ASSERT_TRUE(platform::FileExists(first));
  edit.TurnFrames(true);
  EXPECT_EQ(edit.FrameWidth, 48);
  EXPECT_EQ(edit.FrameHeight, 64);
  EXPECT_FALSE(platform::FileExists(first));
  TJpegImage turned;
  // The last frame is read from disk, so the turn has reached the whole sequence and not just the
  // sizes held in memory.
  ASSERT_TRUE(turned.LoadFromFile(edit.FramePath(edit.Frames.Count() - 1)));
  EXPECT_EQ(turned.Width(), 48);

  TVideoEdit again;
  // A second project opens the folder as it stands, without the clip being split again. Loading
  // the items must not count as an edit, so it is left unmodified and with nothing to undo.
  ASSERT_TRUE(again.OpenFrameFolder(clip, folder + "\\audio.mp3", 29, folder));
  EXPECT_EQ(again.ItemsText(), saved);
  EXPECT_FALSE(again.Modified);
  EXPECT_EQ(again.UndoList.Count(), 0);
}

TEST_F(VideoEditFiles, AVideoFfmpegCannotReadLeavesNoFrames) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString bad = work + "\\bad.mp4";
  ASSERT_TRUE(SaveTextFile(bad, "not a video at all"));
  TVideoEdit edit;
  const AnsiString folder = TVideoEdit::FolderFor(bad);
  EXPECT_FALSE(edit.OpenVideo(program, bad, folder, &log));
  EXPECT_NE(log.Text().find("bad.mp4"), std::string::npos) << "the log names what ffmpeg said";
  // The folder is searched for frames because the return value alone would not reveal pictures
  // left behind by the failed run.
  TStringList frames;
  ListFilesByMask(folder, "*.jpg", frames);
  EXPECT_TRUE(frames.Empty());
}

TEST_F(VideoEditFiles, RenderWithOverlayAndVoice) {
  if (!testing_ffmpeg::HaveFfmpeg() || !testing_support::HaveFfprobe()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = MakeClip("clip.mp4", 2.0);
  const AnsiString voice = work + "\\voice.wav";
  ASSERT_EQ(testing_ffmpeg::MakeClip(program, voice, {"-f", "lavfi", "-i", "sine=frequency=880", "-t", "0.5"}), "");
  TVideoEdit edit;
  ASSERT_TRUE(edit.OpenVideo(program, clip, TVideoEdit::FolderFor(clip), &log)) << log.Text();
  edit.DisplayScale = 1.0;
  TV& box = edit.AddItem(16, 12, kVItemFilledRect, 24, 32);
  // Colours hold blue in the high byte and red in the low one.
  box.PenColor = 0x0000FF;  // red
  box.t_time = 2;
  // AddVoiceItem places the voice at the current second, so this has to be set first.
  edit.CurSecond = 1;
  edit.AddVoiceItem("", voice, 0, 1);

  // A user's file under the output's name stays when the answer is no.
  ASSERT_TRUE(SaveTextFile(edit.OutputPath(), "mine"));
  ToneHost host(program);  // says No to replacing
  const auto made = edit.RenderVideo(program, 0, 0, &host, &log);
  ASSERT_TRUE(made.ok) << platform::GbkToUtf8(made.message) << log.Text();
  // ReadTextFile ends the last line with CR LF, so the untouched file "mine" reads as "mine\r\n".
  EXPECT_EQ(ReadTextFile(edit.OutputPath()), "mine\r\n");
  EXPECT_EQ(made.result, work + "\\clip_vedit1.mp4");
  // The work file takes its name from the result and has to be gone once the render is done.
  EXPECT_FALSE(platform::FileExists(work + "\\clip_vedit1_work.mp4"));
  const auto facts = testing_support::VideoFactsOf(platform::ModelToQPath(made.result));
  EXPECT_EQ(facts.videoCodec, "h264") << facts;
  EXPECT_EQ(facts.width, 64);
  EXPECT_EQ(facts.height, 48);
  EXPECT_NEAR(facts.seconds, 2.0, 0.3) << facts;
  // The clip's own sound and the voice are mixed into one stream, not laid side by side.
  EXPECT_EQ(facts.soundStreams, 1) << facts;
  // The overlay is in the picture: the middle of the box is red, a corner blue.
  const AnsiString still = work + "\\still.png";
  CommandLine grab;
  grab.Arg("-i").Path(made.result).Args({"-frames:v", "1", "-y"}).Path(still);
  ASSERT_TRUE(RunFfmpegCommand(program, grab, &log)) << log.Text();
  const QImage image(platform::ModelToQPath(still));
  ASSERT_FALSE(image.isNull());
  // (30, 22) lies inside the box, which starts at (16, 12), and (2, 2) outside it. The limits are
  // wide because lossy video coding shifts the colours.
  const QColor inside = image.pixelColor(30, 22), outside = image.pixelColor(2, 2);
  EXPECT_GT(inside.red(), 180);
  EXPECT_LT(inside.blue(), 80);
  EXPECT_GT(outside.blue(), 180);
}

TEST_F(VideoEditFiles, SoundTrackPutsEachVoiceAtItsSecond) {
  if (!testing_ffmpeg::HaveFfmpeg() || !testing_support::HaveFfprobe()) GTEST_SKIP() << "ffmpeg is not installed";
  TVideoEdit edit;
  EXPECT_EQ(edit.MakeSoundTrack(program, nullptr), "") << "no voice and no original sound: no track";
  edit.CurSecond = 2;
  edit.AddVoiceItem("", "说两句"_gbk, 0, 0);  // spoken
  edit.AddVoiceItem("", "again", 0, 0);      // a second voice at that second
  // Both voices went to second 2. The first keeps the place and the later one is marked deleted,
  // so the host below is asked to speak only once.
  EXPECT_EQ(edit.VoiceAtSecond(2), 0);
  EXPECT_TRUE(edit.Items[1]->Deleted) << "one voice a second";
  ToneHost host(program);
  const AnsiString track = edit.MakeSoundTrack(program, &host, &log);
  ASSERT_FALSE(track.empty()) << log.Text();
  EXPECT_EQ(host.spoken, std::vector<AnsiString>{"说两句"_gbk});
  // Two silences of 1.024 s, then the half second of speech laid over a
  // third one.
  const auto facts = testing_support::VideoFactsOf(platform::ModelToQPath(track));
  EXPECT_NEAR(facts.seconds, 3 * 1.024, 0.1) << facts;
}

TEST_F(VideoEditFiles, StoppedRenderAndMissingClipsLeaveNoFile) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = MakeClip("clip.mp4", 2.0);
  TVideoEdit edit;
  ASSERT_TRUE(edit.OpenVideo(program, clip, TVideoEdit::FolderFor(clip), &log)) << log.Text();
  // A file of the user's under the work name is left alone.
  ASSERT_TRUE(SaveTextFile(work + "\\clip_vedit_work.mp4", "mine"));
  ToneHost stopping(program);
  // The clip has about 58 frames, so stopping at 10 ends the render well before its last frame.
  stopping.framesToGo = 10;
  auto out = edit.RenderVideo(program, 0, 0, &stopping, &log);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "已停止制作"_gbk);
  EXPECT_FALSE(platform::FileExists(edit.OutputPath()));
  EXPECT_EQ(ReadTextFile(work + "\\clip_vedit_work.mp4"), "mine\r\n");
  // The plain work name was taken by the user's file, so the render moved on to the next one and
  // must remove it after the stop.
  EXPECT_FALSE(platform::FileExists(work + "\\clip_vedit_work1.mp4"));

  edit.AddVoiceItem("", work + "\\gone.wav", 0, 1);
  // A render also runs without a host. The missing sound file is reported by its path, and no
  // output is left.
  out = edit.RenderVideo(program, 0, 0, nullptr, &log);
  EXPECT_EQ(out.message, "声音文件 ("_gbk + work + "\\gone.wav) 不存在"_gbk);
  EXPECT_FALSE(platform::FileExists(edit.OutputPath()));
}

}  // namespace
}  // namespace hlxk
