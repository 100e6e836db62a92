/*
 * Checks GIF writing and reading from both sides. Frames are built from small bitmaps and encoded
 * by TGifImage, then decoded either by giflib, as an independent judge of what is in the file, or
 * by TGifImage itself. SlurpedGif holds the giflib result and looks up loop counts, control blocks
 * and pixels in it; its lookups need a successful load, so a test asserts Valid() first. The
 * remaining tests cover colour reduction, damaged data and pictures that are too large, the last
 * with hand-built files and a fake UI that collects the messages.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/picture_test_support.h"
#include "shapes/gif_image.h"
#include "shapes/picture_loading.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using picture_testing::AllPixels;
using picture_testing::FillPixels;
using picture_testing::Px;
using picture_testing::TempFolder;
using namespace hlxk::literals;

// The file as giflib reads it, freed at the end of the scope.
class SlurpedGif {
 public:
  // A file that opens but cannot be read through is closed at once and the pointer reset, so
  // Valid() reports both kinds of failure and the destructor does not close it again.
  explicit SlurpedGif(const QString& path) {
    int error = 0;
    gif_ = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (gif_ != nullptr && DGifSlurp(gif_) != GIF_OK) {
      DGifCloseFile(gif_, &error);
      gif_ = nullptr;
    }
  }
  ~SlurpedGif() {
    int error = 0;
    if (gif_ != nullptr) DGifCloseFile(gif_, &error);
  }
  GifFileType* operator->() const { return gif_; }
  bool Valid() const { return gif_ != nullptr; }

  // The loop count of a NETSCAPE2.0 extension before frame i; -1 when none.
  int LoopCount(int i) const {
    const SavedImage& image = gif_->SavedImages[i];
    // The count sits in the block after the one with the name, so the loop stops one short of the
    // end to keep e + 1 in range.
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& b = image.ExtensionBlocks[e];
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
          std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
        const ExtensionBlock& sub = image.ExtensionBlocks[e + 1];
        // The count is 16 bits, low byte first: the bytes 1, 5, 0 give 5 | (0 << 8) = 5.
        if (sub.ByteCount >= 3 && sub.Bytes[0] == 1) return sub.Bytes[1] | (sub.Bytes[2] << 8);
      }
    }
    return -1;
  }
  GraphicsControlBlock Control(int i) const {
    GraphicsControlBlock gcb{};
    // A frame without a control block leaves gcb as it was set up here. Zero would not do as the
    // preset, because 0 is a valid palette index.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif_, i, &gcb);
    return gcb;
  }
  TColor PixelColour(int i, int x, int y) const {
    const SavedImage& image = gif_->SavedImages[i];
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif_->SColorMap;
    const int index = image.RasterBits[y * image.ImageDesc.Width + x];
    const GifColorType c = map->Colors[index];
    return RGB(c.Red, c.Green, c.Blue);
  }
  // The raw index is needed beside the colour because transparency is stored as an index, and two
  // palette entries may hold the same colour.
  int PixelIndex(int i, int x, int y) const {
    const SavedImage& image = gif_->SavedImages[i];
    return image.RasterBits[y * image.ImageDesc.Width + x];
  }

 private:
  GifFileType* gif_ = nullptr;
};

TEST(PictureGifTest, AnimationCarriesLoopAndDelaysPerFrame) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  const TColor colours[3] = {clRed, clLime, clBlue};
  // The rates cover the special case 0, an even division and one with a remainder.
  const int fps[3] = {0, 10, 3};
  TGifImage gif;
  for (int i = 0; i < 3; ++i) {
    TBitmap frame;
    // Bottom-left pixel white (the corner colour), the rest the frame's colour.
    FillPixels(frame, 4, 3,
               {colours[i], colours[i], colours[i], colours[i],  //
                colours[i], clBlack, clBlack, colours[i],        //
                clWhite, colours[i], colours[i], colours[i]});
    // The loop count is passed with every frame, though it must end up in the file only before the
    // first. The return value is the index of the added frame.
    EXPECT_EQ(AddGifFrame(gif, frame, /*transparent=*/i == 2, /*loopCount=*/5, fps[i]), i);
  }
  ASSERT_TRUE(gif.SaveToFile(folder.Model("anim.gif")));

  SlurpedGif read(folder.Fs("anim.gif"));
  ASSERT_TRUE(read.Valid());
  ASSERT_EQ(read->ImageCount, 3);
  EXPECT_EQ(read->SWidth, 4);
  EXPECT_EQ(read->SHeight, 3);
  EXPECT_EQ(read.LoopCount(0), 5);
  EXPECT_EQ(read.LoopCount(1), -1);
  EXPECT_EQ(read.LoopCount(2), -1);
  // Delays are in hundredths of a second: 100 / 10 = 10 and 100 / 3 = 33 after dropping the
  // fraction. A rate of 0 gives 12.
  const int delays[3] = {12, 10, 33};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.Control(i).DelayTime, delays[i]);
    EXPECT_EQ(read.PixelColour(i, 0, 0), colours[i]);
    EXPECT_EQ(read.PixelColour(i, 1, 1), clBlack);
    EXPECT_EQ(read.PixelColour(i, 0, 2), clWhite);
  }
  EXPECT_EQ(read.Control(0).TransparentColor, NO_TRANSPARENT_COLOR);
  // Pixel (0, 2) is the bottom-left corner of the 4 x 3 frame, whose index becomes the transparent
  // one.
  EXPECT_EQ(read.Control(2).TransparentColor, read.PixelIndex(2, 0, 2));

  // Our own reader gives the same back.
  TGifImage again;
  ASSERT_TRUE(again.LoadFromFile(folder.Model("anim.gif")));
  ASSERT_EQ(again.Frames.size(), 3u);
  EXPECT_TRUE(again.Frames[0].HasLoop);
  EXPECT_EQ(again.Frames[0].LoopCount, 5);
  EXPECT_FALSE(again.Frames[1].HasLoop);
  EXPECT_EQ(again.Frames[2].Delay, 33);
  EXPECT_TRUE(again.Frames[2].Transparent);
  EXPECT_EQ(again.Frames[2].TransparentIndex, GifCornerColourIndex(again.Frames[2]));
}

TEST(PictureGifTest, CornerIndexIsTheBottomLeftPixel) {
  TBitmap bmp;
  // Rows are listed from the top, so yellow, the third value, is the bottom-left pixel and the
  // only one of its colour.
  FillPixels(bmp, 2, 2, {clRed, clRed, clYellow, clRed});
  TGifImage gif;
  gif.Add(bmp);
  const TGifFrame& f = gif.Frames[0];
  EXPECT_EQ(f.Palette[static_cast<size_t>(GifCornerColourIndex(f))], clYellow);
  // A frame without pixels has no corner to read and gives index 0.
  EXPECT_EQ(GifCornerColourIndex(TGifFrame{}), 0);
}

TEST(PictureGifTest, ManyColoursAreReducedTo256) {
  TBitmap bmp(40, 40);
  // Red follows x and green follows y, so all 1600 pixels differ in colour, far more than a
  // palette can hold.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) bmp.Canvas->SetPixel(x, y, RGB(x * 6, y * 6, (x + y) * 3));
  TGifImage gif;
  gif.Add(bmp);
  ASSERT_EQ(gif.Frames.size(), 1u);
  EXPECT_LE(gif.Frames[0].Palette.size(), 256u);
  const std::string data = gif.SaveToMemory();
  ASSERT_FALSE(data.empty());
  TGifImage back;
  ASSERT_TRUE(back.LoadFromMemory(data));
  TBitmap out;
  back.AssignTo(out);
  ASSERT_EQ(out.Width(), 40);
  // The source colour here is 20 * 6 = 120 in red and green; the tolerance of 24 leaves room for
  // the reduction to a nearby palette entry.
  const TColor c = Px(out, 20, 20);
  EXPECT_NEAR(GetRValue(c), 120, 24);
  EXPECT_NEAR(GetGValue(c), 120, 24);
}

TEST(PictureGifTest, DamagedDataGivesFalse) {
  TBitmap bmp;
  FillPixels(bmp, 2, 1, {clRed, clBlue});
  TGifImage gif;
  gif.Add(bmp);
  const std::string data = gif.SaveToMemory();
  TGifImage back;
  // One object takes all three failed loads, and must still be empty after them.
  EXPECT_FALSE(back.LoadFromMemory(data.substr(0, 20)));
  EXPECT_FALSE(back.LoadFromMemory("GIF89a"));
  EXPECT_FALSE(back.LoadFromMemory("not a gif at all"));
  EXPECT_TRUE(back.Empty());
  // An image without frames has nothing to encode and gives an empty string, not a bare header.
  EXPECT_TRUE(TGifImage().SaveToMemory().empty());
}

// A GIF of one 1 x 1 frame at (left, top) on a logical screen of w x h.
std::string OnePixelGif(int w, int h, int left, int top) {
  // GIF stores sizes and positions low byte first, so 16384 (0x4000) becomes 00 40. The explicit
  // lengths of the byte strings below keep their zero bytes, at which a plain literal would end.
  auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
  return "GIF89a" + le16(w) + le16(h) + std::string("\x80\x00\x00\xff\xff\xff\x00\x00\x00", 9) + "," +
         le16(left) + le16(top) + le16(1) + le16(1) + std::string("\x00\x02\x02\x44\x01\x00;", 8);
}

TEST(PictureGifTest, ScreensPastTheLimitAreRefusedWithAMessage) {
  TGifImage gif;
  // The same builder with a small screen must load; otherwise the refusals below could come from a
  // malformed file instead of the size.
  ASSERT_TRUE(gif.LoadFromMemory(OnePixelGif(3, 2, 1, 1)));
  EXPECT_EQ(gif.Width, 3);
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const struct {
    // The first two have a huge screen. In the third the screen is 1 x 1 and only the frame lies
    // far out; in the last the screen is wide and flat, and the frame's row 16384 stretches the
    // area to 20000 x 16385.
    int w, h, left, top;
  } huge[] = {{16384, 16384, 0, 0}, {65535, 65535, 0, 0}, {1, 1, 65535, 65535}, {20000, 1, 0, 16384}};
  for (const auto& c : huge) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.left << "," << c.top);
    TGifImage big;
    EXPECT_FALSE(big.LoadFromMemory(OnePixelGif(c.w, c.h, c.left, c.top)));
    EXPECT_TRUE(big.Empty());
  }
  // One message per refused file, asserted before the first one is accessed.
  ASSERT_EQ(ui.messages.size(), std::size(huge));
  EXPECT_NE(ui.messages[0].text.find("图片太大"_gbk), std::string::npos);
}

}  // namespace
}  // namespace hlxk
