// Frame-sequence files: the byte layout written by Build, the player, the
// refusal of damaged files and the derived files (mirror, slow, merge).
#include "document/frame_sequence.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/model_temp_folder.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using testing_support::ModelTempFolder;

// Rebuilds a number stored low byte first: the loop takes the byte at at + 3 first and shifts it
// up as the lower ones follow, so bytes 24 01 00 00 (hex) give 292. The unsigned char cast keeps
// bytes of 0x80 and above from sign-extending over the rest. The caller must make sure that at + 3
// lies inside the string.
std::int32_t Int32At(const std::string& s, size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return static_cast<std::int32_t>(v);
}

// The inverse of Int32At: appends four bytes, lowest first. Shifting the unsigned form makes
// negative values well defined, so -1 becomes four FF bytes, which the negative count case relies
// on.
void PutInt32(std::string& s, std::int32_t v) {
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
}

// A PNG of w x h whose columns are the given colours left to right (one
// colour fills the whole picture).
std::string Png(int w, int h, std::vector<QColor> columns) {
  // RGB32 carries no alpha, so these pictures are fully opaque. Columns past the end of the list
  // repeat its last colour: with w = 4 and {red, blue} the columns are red, blue, blue, blue. The
  // list must not be empty, because size() - 1 would wrap round.
  QImage image(w, h, QImage::Format_RGB32);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      image.setPixelColor(x, y, columns[std::min<size_t>(x, columns.size() - 1)]);
  TPngImage png;
  png.SetImage(image);
  return png.SaveToMemory();
}

// A .gsc file put together by hand: header fields and index as given, the
// frames appended after the index.
std::string RawGsc(std::int32_t count, std::int32_t dataStart, const std::vector<std::string>& frames,
                   char magic = 'M') {
  // The header takes 12 bytes: the magic and three zeros, the count, the data start. Neither
  // number is checked against the frames, which lets a test write a header that lies.
  std::string out;
  out.push_back(magic);
  out.append(3, '\0');
  PutInt32(out, count);
  PutInt32(out, dataStart);
  // Offsets count from the start of the file and follow the number of frames really passed, not
  // the count field. With one frame the first offset is 12 + 8 = 20, and each later one adds the
  // length of the frame before it.
  std::int32_t offset = 12 + 8 * static_cast<std::int32_t>(frames.size());
  for (const auto& f : frames) {
    PutInt32(out, offset);
    PutInt32(out, static_cast<std::int32_t>(f.size()));
    offset += static_cast<std::int32_t>(f.size());
  }
  for (const auto& f : frames) out += f;
  return out;
}

QColor PixelOf(const TPngImage& png, int x, int y) { return png.Image().pixelColor(x, y); }

class FrameSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.Valid());
    // ProgramRunFolder is static and shared by every Tgsc in the process, so the old value is kept
    // here for TearDown to put back. Without that, later tests would be left pointing at a
    // temporary folder.
    savedRunFolder = Tgsc::ProgramRunFolder;
    Tgsc::ProgramRunFolder = tmp.Model("pro");
    tmp.MakeFolder("frames");
  }
  void TearDown() override { Tgsc::ProgramRunFolder = savedRunFolder; }

  // Pads the number to five digits, so frame 1 becomes 00001.png. The bytes are written as given
  // and need not be a real picture, which the layout tests make use of.
  void WriteFrame(int number, const std::string& bytes) {
    tmp.Write("frames/" + IntToTextPadded(number, 5) + ".png", bytes);
  }
  // Builds a file of the given frames (numbered 1 ..) and returns its name.
  AnsiString BuildOf(const std::string& name, const std::vector<std::string>& frames) {
    // Each name gets a frame folder of its own. Were the folder shared, higher-numbered frames of
    // an earlier, longer build would continue the numbering and slip into the new file.
    const AnsiString folder = tmp.Model(name + "_frames");
    tmp.MakeFolder(name + "_frames");
    for (size_t i = 0; i < frames.size(); ++i)
      tmp.Write(name + "_frames/" + IntToTextPadded(static_cast<int>(i) + 1, 5) + ".png", frames[i]);
    Tgsc gsc;
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a name. After a failed build the caller still gets the path, and its own Open then fails.
    EXPECT_TRUE(gsc.Build(folder, tmp.Model(name + ".gsc")));
    return tmp.Model(name + ".gsc");
  }

  ModelTempFolder tmp;
  AnsiString savedRunFolder;
};

// Three different lengths make a mixed-up offset or length visible. The expected size is 12 bytes
// of header, 3 * 8 of index and 600 of frames, 636 in all, so the data starts at 36.
TEST_F(FrameSequenceTest, BuildWritesHeaderIndexAndFramesBackToBack) {
  const std::string a(100, 'a'), b(200, 'b'), c(300, 'c');
  WriteFrame(1, a);
  WriteFrame(2, b);
  WriteFrame(3, c);
  Tgsc gsc;
  EXPECT_EQ(Tgsc::CountFrameFiles(tmp.Model("frames")), 3);
  ASSERT_TRUE(gsc.Build(tmp.Model("frames"), tmp.Model("out.gsc")));
  const std::string file = tmp.Read("out.gsc");
  ASSERT_EQ(file.size(), 636u);
  EXPECT_EQ(file[0], 'M');
  EXPECT_EQ(Int32At(file, 4), 3);
  EXPECT_EQ(Int32At(file, 8), 36);
  const std::int32_t expected[][2] = {{36, 100}, {136, 200}, {336, 300}};
  // Entry i holds its offset at 12 + 8 * i and its length four bytes later. Each offset is the one
  // before plus that frame's length: 36 + 100 = 136, then 136 + 200 = 336.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Int32At(file, 12 + 8 * i), expected[i][0]) << i;
    EXPECT_EQ(Int32At(file, 16 + 8 * i), expected[i][1]) << i;
  }
  // Runs of plain letters are no pictures, so this also shows that Build copies frames byte for
  // byte and does not need to decode them.
  EXPECT_EQ(file.substr(36), a + b + c);
}

// Frame 3 is absent, so counting stops at 2 and 00004.png is left out although it exists. With no
// frame 1 the count is 0, and Build must then fail without creating an output file.
TEST_F(FrameSequenceTest, NumberingEndsAtTheFirstGapAndFrameOneIsRequired) {
  WriteFrame(1, "x");
  WriteFrame(2, "y");
  WriteFrame(4, "z");
  Tgsc gsc;
  ASSERT_TRUE(gsc.Build(tmp.Model("frames"), tmp.Model("two.gsc")));
  EXPECT_EQ(Int32At(tmp.Read("two.gsc"), 4), 2);

  tmp.MakeFolder("nofirst");
  tmp.Write("nofirst/00002.png", "y");
  EXPECT_EQ(Tgsc::CountFrameFiles(tmp.Model("nofirst")), 0);
  EXPECT_FALSE(gsc.Build(tmp.Model("nofirst"), tmp.Model("none.gsc")));
  EXPECT_FALSE(tmp.Exists("none.gsc"));
}

// The frames differ in size to show that the reported width and height are those of the first one,
// 4 x 2. Five steps through two frames cross the wrap twice.
TEST_F(FrameSequenceTest, NextFrameCyclesAndFrameOutsideTheCountKeepsThePicture) {
  const AnsiString file = BuildOf("two", {Png(4, 2, {Qt::red}), Png(3, 3, {Qt::blue})});
  Tgsc gsc;
  ASSERT_TRUE(gsc.Open(file));
  EXPECT_EQ(gsc.FrameCount(), 2);
  EXPECT_EQ(gsc.FrameWidth(), 4);
  EXPECT_EQ(gsc.FrameHeight(), 2);
  const QColor expected[] = {Qt::red, Qt::blue, Qt::red, Qt::blue, Qt::red};
  for (const QColor& c : expected) EXPECT_EQ(PixelOf(gsc.NextFrame(), 0, 0), c);

  // Puts blue, the second frame, in place first. A bad index that fell back to frame 0 would show
  // red and be noticed, as would one that wrapped, since 2 and 1000 are both even.
  gsc.Frame(1);
  for (int i : {-1, 2, 1000}) EXPECT_EQ(PixelOf(gsc.Frame(i), 0, 0), QColor(Qt::blue)) << i;
}

TEST_F(FrameSequenceTest, DamagedOrForeignFilesAreRefused) {
  const std::string frame = Png(2, 2, {Qt::green});
  struct Case {
    const char* what;
    // A std::string with an explicit length is needed because the headers contain zero bytes; a
    // plain C string would end right after the M. The count cases each break a different limit:
    // 1000 entries alone would need 12 + 8000 bytes, and 0x7FFFFFFF times 8 no longer fits in 32
    // bits.
    std::string bytes;
  } cases[] = {
      {"wrong magic", RawGsc(1, 20, {frame}, 'X')},
      {"empty file", ""},
      {"short header", std::string("M\0\0\0\1\0", 6)},
      {"negative count", RawGsc(-1, 0, {frame})},
      {"count beyond the file", RawGsc(1000, 0, {frame})},
      {"count above the cap", RawGsc(kGscMaxFrames + 1, 0, {frame})},
      {"count near the integer limit", RawGsc(0x7FFFFFFF, 0, {frame})},
  };
  for (const Case& c : cases) {
    tmp.Write("bad.gsc", c.bytes);
    Tgsc gsc;
    // Asking for a frame before anything is open must be harmless, and must not make the following
    // Open succeed or leave a count behind.
    gsc.Frame(0);
    EXPECT_FALSE(gsc.Open(tmp.Model("bad.gsc"))) << c.what;
    EXPECT_FALSE(gsc.IsOpen()) << c.what;
    EXPECT_EQ(gsc.FrameCount(), 0) << c.what;
    EXPECT_TRUE(gsc.NextFrame().Empty()) << c.what;
    EXPECT_FALSE(gsc.MirrorFile(tmp.Model("bad.gsc"), tmp.Model("m.gsc"))) << c.what;
    // The first argument is the running frame number, and getting 7 back means that no frame was
    // added to the folder.
    EXPECT_EQ(gsc.AppendFileFrames(7, tmp.Model("bad.gsc"), tmp.Model("frames")), 7) << c.what;
  }
  Tgsc gsc;
  EXPECT_FALSE(gsc.Open(tmp.Model("missing.gsc")));
  EXPECT_FALSE(gsc.SlowFile(tmp.Model("missing.gsc"), tmp.Model("s.gsc")));
  // Checked once after the loop: none of the refused mirror calls may have left an output file.
  EXPECT_FALSE(tmp.Exists("m.gsc"));
  EXPECT_FALSE(tmp.Exists("s.gsc"));
}

TEST_F(FrameSequenceTest, AnEntryOutsideTheFileDrawsNothing) {
  const std::string red = Png(2, 2, {Qt::red}), blue = Png(2, 2, {Qt::blue});
  std::string bytes = RawGsc(3, 36, {red, red, blue});
  // Entry 1 points past the end of the file.
  std::string offset;
  // The new offset is still inside the file, four bytes before its end; it is the unchanged
  // length, longer than four bytes, that runs over. A check of the offset alone would let this
  // entry through.
  PutInt32(offset, static_cast<std::int32_t>(bytes.size()) - 4);
  bytes.replace(12 + 8, 4, offset);
  tmp.Write("holes.gsc", bytes);

  Tgsc gsc;
  // One bad entry does not stop the file from opening. The damage shows only when that frame's
  // turn comes.
  ASSERT_TRUE(gsc.Open(tmp.Model("holes.gsc")));
  TBitmap page(2, 2);
  page.Canvas->Brush->Color = clWhite;
  page.Canvas->FillRect({0, 0, 2, 2});
  gsc.PaintNextFrame(*page.Canvas, {0, 0, 2, 2});
  EXPECT_EQ(page.Canvas->Pixels(0, 0), clRed);
  // Wiping the red off is what makes the next check mean something: the damaged frame and the one
  // before it are both red, so either of them being drawn would show on the white.
  page.Canvas->FillRect({0, 0, 2, 2});
  gsc.PaintNextFrame(*page.Canvas, {0, 0, 2, 2});
  EXPECT_EQ(page.Canvas->Pixels(0, 0), clWhite);  // the damaged frame: nothing
  // The bad frame still uses up its turn, so this call reaches the blue one instead of trying
  // entry 1 again.
  gsc.PaintNextFrame(*page.Canvas, {0, 0, 2, 2});
  EXPECT_EQ(page.Canvas->Pixels(0, 0), clBlue);

  // The derived files take no damaged source.
  EXPECT_FALSE(gsc.SlowFile(tmp.Model("holes.gsc"), tmp.Model("slow.gsc")));
  EXPECT_FALSE(tmp.Exists("slow.gsc"));
}

// The frame is twice as wide as high. In a 100 x 100 box the width limits it, giving 100 x 50 with
// 25 left above and below. In the 400 x 100 box the height limits it, giving 200 x 100 starting at
// 10 + (400 - 200) / 2 = 110. A box without width gives the empty rectangle.
TEST_F(FrameSequenceTest, FitFrameRectCentresTheFramesAspect) {
  const AnsiString file = BuildOf("wide", {Png(200, 100, {Qt::red})});
  Tgsc gsc;
  EXPECT_EQ(gsc.FitFrameRect({0, 0, 100, 100}), (TRect{0, 0, 0, 0}));  // nothing open
  ASSERT_TRUE(gsc.Open(file));
  EXPECT_EQ(gsc.FitFrameRect({0, 0, 100, 100}), (TRect{0, 25, 100, 75}));
  EXPECT_EQ(gsc.FitFrameRect({10, 10, 410, 110}), (TRect{110, 10, 310, 110}));
  EXPECT_EQ(gsc.FitFrameRect({5, 0, 5, 100}), (TRect{0, 0, 0, 0}));
}

// Two different colours side by side are the smallest picture that shows a flip. Using other
// colours in the second frame proves that the frames also keep their order.
TEST_F(FrameSequenceTest, MirrorFileFlipsEveryFrameLeftRight) {
  const AnsiString file =
      BuildOf("src", {Png(2, 1, {Qt::red, Qt::blue}), Png(2, 1, {Qt::green, Qt::black})});
  Tgsc gsc;
  ASSERT_TRUE(gsc.MirrorFile(file, tmp.Model("mirror.gsc")));
  ASSERT_TRUE(gsc.Open(tmp.Model("mirror.gsc")));
  ASSERT_EQ(gsc.FrameCount(), 2);
  EXPECT_EQ(PixelOf(gsc.Frame(0), 0, 0), QColor(Qt::blue));
  EXPECT_EQ(PixelOf(gsc.Frame(0), 1, 0), QColor(Qt::red));
  EXPECT_EQ(PixelOf(gsc.Frame(1), 0, 0), QColor(Qt::black));
  EXPECT_EQ(PixelOf(gsc.Frame(1), 1, 0), QColor(Qt::green));
}

// Doubling keeps the copies next to each other, 0, 0, 1, 1, rather than playing the sequence
// twice. The right-hand column is checked as well to catch a mirrored copy.
TEST_F(FrameSequenceTest, SlowFileStoresEveryFrameTwiceUnmirrored) {
  const AnsiString file =
      BuildOf("src", {Png(2, 1, {Qt::red, Qt::blue}), Png(2, 1, {Qt::green, Qt::black})});
  Tgsc gsc;
  ASSERT_TRUE(gsc.SlowFile(file, tmp.Model("slow.gsc")));
  ASSERT_TRUE(gsc.Open(tmp.Model("slow.gsc")));
  ASSERT_EQ(gsc.FrameCount(), 4);
  const QColor left[] = {Qt::red, Qt::red, Qt::green, Qt::green};
  const QColor right[] = {Qt::blue, Qt::blue, Qt::black, Qt::black};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PixelOf(gsc.Frame(i), 0, 0), left[i]) << i;
    EXPECT_EQ(PixelOf(gsc.Frame(i), 1, 0), right[i]) << i;
  }
}

TEST_F(FrameSequenceTest, MergeFitsLaterFramesToTheFirstSizeOnWhite) {
  const AnsiString wide = BuildOf("wide", {Png(200, 100, {Qt::red})});
  const AnsiString square = BuildOf("square", {Png(100, 100, {Qt::blue}), Png(100, 100, {Qt::green})});
  TStringList files;
  // The unreadable file comes first on purpose: it must be skipped, and the size must then come
  // from the first file that can be read, 200 x 100.
  files.Add(tmp.Model("missing.gsc"));
  files.Add(wide);
  files.Add(square);
  Tgsc gsc;
  ASSERT_TRUE(gsc.MergeFiles(files, tmp.Model("merged.gsc")));
  EXPECT_EQ(gsc.TargetWidth, 200);
  EXPECT_EQ(gsc.TargetHeight, 100);
  ASSERT_TRUE(gsc.Open(tmp.Model("merged.gsc")));
  ASSERT_EQ(gsc.FrameCount(), 3);
  EXPECT_EQ(PixelOf(gsc.Frame(0), 0, 0), QColor(Qt::red));
  const QColor inner[] = {Qt::blue, Qt::green};
  // A 100 x 100 frame fits the height unscaled and is centred, so it covers x = 50 to 149. The
  // four probes sit on both sides of each edge and would catch a shift of one pixel.
  for (int i = 1; i <= 2; ++i) {
    const TPngImage& f = gsc.Frame(i);
    ASSERT_EQ(f.Width(), 200);
    ASSERT_EQ(f.Height(), 100);
    EXPECT_EQ(PixelOf(f, 49, 50), QColor(Qt::white)) << i;
    EXPECT_EQ(PixelOf(f, 50, 50), inner[i - 1]) << i;
    EXPECT_EQ(PixelOf(f, 149, 50), inner[i - 1]) << i;
    EXPECT_EQ(PixelOf(f, 150, 50), QColor(Qt::white)) << i;
  }
}

TEST_F(FrameSequenceTest, MergeKeepsTheSeeThroughPixelsOfAKeyedFrame) {
  const AnsiString wide = BuildOf("wide", {Png(200, 100, {Qt::red})});
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) image.setPixelColor(x, y, Qt::black);
  TPngImage keyed;
  keyed.SetImage(image);
  // The key colour is set before SaveToMemory so that it travels inside the PNG bytes; black is
  // then the see-through colour.
  keyed.Transparent = true;
  keyed.TransparentColor = clBlack;
  const AnsiString square = BuildOf("keyed", {keyed.SaveToMemory()});
  TStringList files;
  files.Add(wide);
  files.Add(square);
  Tgsc gsc;
  ASSERT_TRUE(gsc.MergeFiles(files, tmp.Model("merged.gsc")));
  ASSERT_TRUE(gsc.Open(tmp.Model("merged.gsc")));
  // DrawingImage is used because the test needs the alpha of each pixel. The merge moves the keyed
  // frame 50 to the right, so its black half lies at 50 to 99 and its blue half at 100 to 149,
  // while the added border stays opaque white.
  const QImage drawn = gsc.Frame(1).DrawingImage();
  ASSERT_EQ(drawn.width(), 200);
  EXPECT_EQ(qAlpha(drawn.pixel(75, 50)), 0);    // see-through half
  EXPECT_EQ(drawn.pixelColor(125, 50), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(10, 50), QColor(Qt::white));  // letterbox
}

// Keeps the arguments of each call in order instead of just the latest, so a range set twice or a
// bar that is never hidden again makes the comparison fail.
class CountingProgress final : public GscProgress {
 public:
  void SetRange(int maximum) override { ranges.push_back(maximum); }
  void Advance() override { ++advances; }
  void SetShown(bool shown) override { shownCalls.push_back(shown); }
  std::vector<int> ranges;
  int advances = 0;
  std::vector<bool> shownCalls;
};

TEST_F(FrameSequenceTest, BuildReportsOneStepPerFrame) {
  for (int k = 1; k <= 3; ++k) WriteFrame(k, "frame");
  CountingProgress bar;
  Tgsc gsc;
  ASSERT_TRUE(gsc.Build(tmp.Model("frames"), tmp.Model("out.gsc"), &bar));
  EXPECT_EQ(bar.ranges, std::vector<int>{3});
  EXPECT_EQ(bar.advances, 3);
  EXPECT_EQ(bar.shownCalls, (std::vector<bool>{true, false}));
}

// With no readable source there is no first frame to take a size from, so the merge must report
// failure and create no file.
TEST_F(FrameSequenceTest, MergeOfNothingReadableWritesNothing) {
  TStringList files;
  files.Add(tmp.Model("missing.gsc"));
  Tgsc gsc;
  EXPECT_FALSE(gsc.MergeFiles(files, tmp.Model("merged.gsc")));
  EXPECT_FALSE(tmp.Exists("merged.gsc"));
}

TEST_F(FrameSequenceTest, PaintingAppliesTheMirrorSwitches) {
  // Four different corners tell all the mirror combinations apart. Painted at 4 x 4, each source
  // pixel fills a quarter, so the page's top left pixel shows which corner ended up there: blue
  // for left-right, green for upside down, black for both.
  const std::string frame = [] {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    image.setPixelColor(0, 1, Qt::green);
    image.setPixelColor(1, 1, Qt::black);
    TPngImage png;
    png.SetImage(image);
    return png.SaveToMemory();
  }();
  const AnsiString file = BuildOf("quad", {frame});
  struct Case {
    bool leftRight, upsideDown;
    TColor topLeft;
  } cases[] = {{false, false, clRed}, {true, false, clBlue}, {false, true, clLime}, {true, true, clBlack}};
  for (const Case& c : cases) {
    Tgsc gsc;
    ASSERT_TRUE(gsc.Open(file));
    // The switches are set after Open because Open can itself turn the left-right one on from the
    // header, as the end of this test shows.
    gsc.MirrorLeftRight = c.leftRight;
    gsc.MirrorUpsideDown = c.upsideDown;
    TBitmap page(4, 4);
    gsc.PaintNextFrame(*page.Canvas, {0, 0, 4, 4});
    EXPECT_EQ(page.Canvas->Pixels(0, 0), c.topLeft) << c.leftRight << c.upsideDown;
  }

  // A header whose data-start field reads 1 asks for the left-right mirror.
  std::string bytes = tmp.Read("quad.gsc");
  // Bytes 8 to 11 are the data-start field, low byte first, so 1, 0, 0, 0 reads as 1. The index is
  // left alone and still leads to the frame.
  bytes[8] = 1;
  bytes[9] = bytes[10] = bytes[11] = 0;
  tmp.Write("flagged.gsc", bytes);
  Tgsc gsc;
  ASSERT_TRUE(gsc.Open(tmp.Model("flagged.gsc")));
  EXPECT_TRUE(gsc.MirrorLeftRight);
  EXPECT_FALSE(gsc.MirrorUpsideDown);
}

}  // namespace
}  // namespace hlxk
