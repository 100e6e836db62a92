// Animated GIFs of pictures and of whole documents.
#include <QImage>

#include "media/gif_tools.h"
#include "media/media_document_fixture.h"
#include "shapes/gif_image.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the GIF makers by writing small source files into the fixture's data folder, converting
// them and loading the result back through TGifImage. The tests read sizes, delays and loop
// settings from the decoded frames, and count the progress callbacks to see which inputs were
// visited. Delays are in hundredths of a second, the unit of the GIF format.
class GifToolsTest : public testing_media::MediaDocumentTest {};

TEST_F(GifToolsTest, FrameRateTextGivesTheDelay) {
  struct Case {
    const char* text;
    int delay;
  };
  // The delay is 100 / rate cut to a whole number: 12 gives 8, 2.5 gives 40, 3 gives 33. Zero and
  // text that is no number end at delay 12, which is not the delay of rate 12. Blanks around the
  // number do no harm.
  for (const Case c : {Case{"12", 8}, Case{"0", 12}, Case{"abc", 12}, Case{"2.5", 40},
                       Case{"3", 33}, Case{" 10 ", 10}})
    EXPECT_EQ(GifDelayFor(GifFrameRateOf(c.text)), c.delay) << c.text;
}

TEST_F(GifToolsTest, PicturesKeepTheirSizesAndBadOnesAreSkipped) {
  QImage a(40, 30, QImage::Format_RGB32);
  a.fill(Qt::red);
  ASSERT_TRUE(a.save(folder.Fs("a.PNG"), "PNG"));
  QImage b(20, 50, QImage::Format_RGB32);
  b.fill(Qt::blue);
  ASSERT_TRUE(b.save(folder.Fs("b.jpg")));
  folder.Write("broken.jpg", "not a picture");
  int steps = 0;
  ASSERT_TRUE(PicturesToGif({Model("a.PNG"), Model("broken.jpg"), Model("b.jpg")}, 12,
                            Model("out.gif"), [&] { ++steps; }));
  // The broken picture counts as a step too, so progress still reaches the length of the list
  // while only two frames come out.
  EXPECT_EQ(steps, 3);
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(Model("out.gif")));
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_EQ(gif.Frames[0].Width, 40);
  EXPECT_EQ(gif.Frames[1].Height, 50);
  EXPECT_EQ(gif.Frames[1].Delay, 8);
  EXPECT_TRUE(gif.Frames[0].HasLoop);
}

TEST_F(GifToolsTest, DocumentsGiveEveryPageInTheirOwnSize) {
  // Two documents: this 3-page one at 96 x 64 and a 1-page one at 50 x 40.
  doc.PaperWidth = 96;
  doc.PaperHeight = 64;
  doc.FrameRate = 1;  // header keys of a document do not reach the GIF
  ASSERT_TRUE(doc.SaveDocument(Model("one.hl"), true));
  const AnsiString openText = doc.WriteAllPages();
  folder.Write("two.hl", "");
  {
    TDocument other;
    other.AppendPage(true);
    other.PaperWidth = 50;
    other.PaperHeight = 40;
    ASSERT_TRUE(other.SaveDocument(Model("two.hl"), true));
  }
  AnsiString reason;
  std::vector<int> steps;
  ASSERT_TRUE(DocumentsToGif({Model("one.hl"), Model("two.hl")}, 10, 3, Model("all.gif"), reason,
                             [&](int page, int) { steps.push_back(page); }))
      << reason;
  // Page numbers start at 1 and start again with each document.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 1}));
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(Model("all.gif")));
  ASSERT_EQ(gif.Frames.size(), 4u);
  EXPECT_EQ(gif.Frames[0].Width, 96);
  EXPECT_EQ(gif.Frames[3].Width, 50);
  EXPECT_EQ(gif.Frames[3].Height, 40);
  EXPECT_EQ(gif.Frames[0].LoopCount, 3);
  // Rate 10 gives 100 / 10 = 10; the document's own rate of 1 would have given 100.
  EXPECT_EQ(gif.Frames[2].Delay, 10);
  // The open document is untouched.
  EXPECT_EQ(doc.WriteAllPages(), openText);

  // A damaged document stops the run; nothing is written.
  folder.Write("bad.hl", "garbage");
  // The good document comes first, so the run fails only after it had pages to offer, and still
  // leaves no file.
  EXPECT_FALSE(DocumentsToGif({Model("one.hl"), Model("bad.hl")}, 10, 0, Model("none.gif"), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(folder.Exists("none.gif"));
}

}  // namespace
}  // namespace hlxk
