// Pictures of the document: the cropped transparent PNG that leaves the
// document as it was, the JPEG, the animated GIF and the phone comic.
#include <QImage>

#include "document/layer.h"
#include "foundation/ffmpeg_test_support.h"
#include "media/gif_tools.h"
#include "media/picture_exports.h"
#include "mp4_export_fixture.h"
#include "shapes/gif_image.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Exports the pages of a small document as PNG, JPEG, GIF and HTML, then reads the written files
// back from the data folder and checks their sizes, pixels, delays and text. Two tests go the
// other way and split a GIF or a video into numbered JPEGs. Each test starts from the three
// inherited pages with their coloured rectangles, on paper enlarged to 200 x 120. Failures show up
// as false or an empty name, in some cases with a reason or a message for the user.
class PictureExportTest : public testing_media::Mp4ExportTest {
 protected:
  void SetUp() override {
    Mp4ExportTest::SetUp();
    form.SetPaperSize(200, 120);
  }
  AnsiString PageText(int i) { return form.Doc.Page(i)->GetTextWithVoice(); }
};

TEST_F(PictureExportTest, CroppedPngKeepsTheDocumentAsItWas) {
  form.ShowPage(0);
  TL& layer = Layer();
  // Drops the page's inherited rectangle, so the white shape alone decides the crop.
  layer.FreeGroups();
  AddRect(10.5, 20, 99.2, 40, platform::RGB(255, 255, 255));  // a pure white shape
  // Cleared after the edits above, so that the check at the end sees only what the export does.
  form.Doc.DocModified = false;
  const AnsiString before = PageText(0);

  ASSERT_TRUE(SavePageAsPicture(form.Doc, form, Model("page.png"), true));
  QImage png(folder.Fs("page.png"));
  ASSERT_FALSE(png.isNull());
  // The numbers fit the shape widened to whole pixels plus 3 on each side: 10.5 to 99.2 becomes 10
  // to 100, and 90 + 6 = 96; in height 20 + 6 = 26.
  EXPECT_EQ(png.width(), 96);
  EXPECT_EQ(png.height(), 26);
  // The white shape stays visible, the white around it is transparent.
  EXPECT_EQ(png.pixel(48, 13), qRgba(254, 254, 254, 255));
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
  EXPECT_EQ(PageText(0), before);
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(PictureExportTest, EmptyPageCropsToThePaper) {
  // The new last page has no shapes, so there is nothing to crop to and the full paper size is
  // expected.
  form.Doc.AppendPage(true);
  form.ShowPage(form.Doc.PageCount - 1);
  ASSERT_TRUE(SavePageAsPicture(form.Doc, form, Model("empty.png"), true));
  const QImage png(folder.Fs("empty.png"));
  EXPECT_EQ(png.width(), 200);
  EXPECT_EQ(png.height(), 120);
}

TEST_F(PictureExportTest, ExtensionChoosesTheFormat) {
  form.ShowPage(1);
  // The upper-case extension must work too; an unsupported one returns false and leaves no file.
  EXPECT_TRUE(SavePageAsPicture(form.Doc, form, Model("p.JPG"), false));
  EXPECT_EQ(QImage(folder.Fs("p.JPG")).size(), QSize(200, 120));
  EXPECT_FALSE(SavePageAsPicture(form.Doc, form, Model("p.bmp"), false));
  EXPECT_FALSE(folder.Exists("p.bmp"));
}

TEST_F(PictureExportTest, GifFramesFollowTheFrameRate) {
  struct Case {
    int fps, delay;
  };
  // GIF delays count hundredths of a second: 100 / 12 is cut to 8 and 100 / 5 gives 20. Rate 0
  // cannot be divided by and has its own delay, 12.
  for (const Case c : {Case{12, 8}, Case{0, 12}, Case{5, 20}}) {
    form.Doc.FrameRate = c.fps;
    form.Doc.GifLoops = 0;
    ASSERT_TRUE(RenderGif(form.Doc, form, Model("film.gif")));
    TGifImage gif;
    ASSERT_TRUE(gif.LoadFromFile(Model("film.gif")));
    ASSERT_EQ(gif.Frames.size(), 3u);
    EXPECT_TRUE(gif.Frames[0].HasLoop);
    // In a GIF a loop count of 0 means repeat without end.
    EXPECT_EQ(gif.Frames[0].LoopCount, 0);
    for (const TGifFrame& f : gif.Frames) EXPECT_EQ(f.Delay, c.delay) << "fps " << c.fps;
  }
  const AnsiString page = WriteGifHtmlPage(Model("film.gif"));
  EXPECT_EQ(page, Model("film.htm"));
  EXPECT_NE(folder.Read("film.htm").find("<img src=\"film.gif\" loop=\"loop\" />"), std::string::npos);
}

TEST_F(PictureExportTest, PhoneComicHasEveryPageAndItsNote) {
  EXPECT_TRUE(ExportPhoneComic(form.Doc, form).empty());  // untitled
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "先保存文件"_gbk);

  form.Doc.DocFileName = Model("story.hl");
  // The literal is split because \x06B would be read as one hex escape. The \x05\x06 pair must
  // come out as a paragraph break and the < escaped.
  form.Doc.Page(1)->Note = "A\x05\x06" "B<";
  const AnsiString comic = ExportPhoneComic(form.Doc, form);
  ASSERT_EQ(comic, Model("story"));
  for (const char* f : {"story/quhuazona_1.jpg", "story/quhuazona_2.jpg", "story/quhuazona_3.jpg"})
    EXPECT_TRUE(folder.Exists(f)) << f;
  const std::string index = folder.Read("story/index.htm");
  const size_t second = index.find("<img src=\"quhuazona_2.jpg\"");
  ASSERT_NE(second, std::string::npos);
  // Searching from the second picture onwards proves that the note follows its own page's image.
  EXPECT_NE(index.find("<p>A</p>\r\n<p>B&lt;</p>", second), std::string::npos);
  EXPECT_NE(index.find("<title>story</title>"), std::string::npos);
}

TEST_F(PictureExportTest, GifFramesBecomeNumberedPictures) {
  TBitmap red(30, 20), blue(12, 40);
  red.Canvas->Brush->Color = platform::RGB(255, 0, 0);
  red.Canvas->FillRect(TRect{0, 0, 30, 20});
  blue.Canvas->Brush->Color = platform::RGB(0, 0, 255);
  blue.Canvas->FillRect(TRect{0, 0, 12, 40});
  ASSERT_TRUE(red.SaveToFile(Model("red.bmp")));
  ASSERT_TRUE(blue.SaveToFile(Model("blue.bmp")));
  ASSERT_TRUE(PicturesToGif({Model("red.bmp"), Model("blue.bmp")}, 12, Model("anim.gif")));
  AnsiString reason;
  std::vector<int> steps;
  const AnsiString split = SplitGifFrames(Model("anim.gif"), reason, [&](int f, int n) { steps.push_back(f * 10 + n); });
  ASSERT_EQ(split, Model("anim")) << reason;
  // Each step is frame * 10 + count, so 12 is frame 1 of 2 and 22 is frame 2 of 2.
  EXPECT_EQ(steps, (std::vector<int>{12, 22}));
  const QImage first(folder.Fs("anim/00001.jpg")), second(folder.Fs("anim/00002.jpg"));
  // Each picture keeps its own frame's size, not one size common to the whole GIF.
  EXPECT_EQ(first.size(), QSize(30, 20));
  EXPECT_EQ(second.size(), QSize(12, 40));
  // JPEG is lossy, so the blue is checked against a threshold, not for exactly 255.
  EXPECT_GT(qBlue(second.pixel(6, 20)), 200);
  EXPECT_FALSE(folder.Exists("anim/00003.jpg"));
  // A damaged GIF gives the reason and no folder.
  folder.Write("bad.gif", "GIF89a broken");
  EXPECT_TRUE(SplitGifFrames(Model("bad.gif"), reason).empty());
  EXPECT_NE(reason.find("bad.gif"), AnsiString::npos);
  EXPECT_FALSE(folder.Exists("bad"));
}

TEST_F(PictureExportTest, VideoFramesAreTakenTenASecondBesideTheVideo) {
  testing_ffmpeg::RecordingExecutor rec;
  // The scope holds a pointer to the recorder, which is declared first and so outlives it.
  testing_ffmpeg::ExecutorScope use(&rec);
  testing_ffmpeg::UseStandInFfmpeg(folder.Fs("ffmpeg"));
  folder.Write("clip.mp4", "video");
  AnsiString reason;
  EXPECT_EQ(SplitVideoFrames(form, Model("clip.mp4"), reason), Model("clip")) << reason;
  ASSERT_EQ(rec.runs.size(), 1u);
  EXPECT_TRUE(rec.runs[0].args.join(' ').contains("10")) << rec.runs[0].args.join(' ').toStdString();
  EXPECT_TRUE(folder.Exists("clip/00001.jpg"));
  rec.succeed = false;
  // A different name, so the reason checked next must come from this failing call.
  EXPECT_TRUE(SplitVideoFrames(form, Model("other.mp4"), reason).empty());
  EXPECT_NE(reason.find("other.mp4"), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
