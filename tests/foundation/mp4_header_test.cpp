// The MP4/MOV index read inside the program against ffmpeg's report of the
// same generated clips, the join decision both readings give, and damaged
// indexes that must give no answer (and never a crash).
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/mp4_header.h"

namespace hlxk {
namespace {

using testing_ffmpeg::HaveFfmpeg;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;

// The picture and sound sources most clips share: 64 x 48 at 10 frames a second, and a tone at
// 22050 samples a second. The table varies these one aspect at a time, so a refused join can be
// traced to one cause.
constexpr std::string_view kPicture = "testsrc=size=64x48:rate=10";
constexpr std::string_view kTone = "sine=frequency=440:sample_rate=22050";

struct ClipSpec {
  const char* name;
  // These views do not own their text; the table fills them from literals and constants, which
  // live as long as the program.
  std::vector<std::string_view> args;  // after the picture source
  std::string_view picture = kPicture;
};

const std::vector<ClipSpec>& Clips() {
  // a.mp4 is the clip the others are compared with. The faststart clips hold the same kind of
  // streams, but their index is moved in front of the media data, so both places of the index are
  // read.
  static const std::vector<ClipSpec> clips = {
      {"a.mp4", {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"}},
      {"a_fast.mp4",
       {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-movflags",
        "+faststart"}},
      // 90 x 50 is no whole number of macroblocks: the parameter set crops.
      {"big.mp4",
       {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"},
       "testsrc=size=90x50:rate=10"},
      {"fps.mp4",
       {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"},
       "testsrc=size=64x48:rate=15"},
      {"stereo.mp4",
       {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-ac", "2", "-c:v", "libx264", "-pix_fmt",
        "yuv420p", "-c:a", "aac"}},
      {"mute.mp4", {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
      {"mute2.mp4", {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart"}},
      {"full.mp4", {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuvj420p", "-c:a", "aac"}},
      {"clip.mov", {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"}},
      {"mpeg4.mp4", {"-f", "lavfi", "-i", kTone, "-c:v", "mpeg4", "-c:a", "aac"}},
      {"mp3.mp4", {"-f", "lavfi", "-i", kTone, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "libmp3lame"}},
  };
  return clips;
}

class Mp4Header : public ::testing::Test {
 protected:
  // Runs once for the whole suite, since encoding the clips for every test would be slow. The
  // tests share the files, so none may change a clip.
  static void SetUpTestSuite() {
    // dir_ stays null without ffmpeg. That is fine because SetUp skips each test before its body
    // can call M or Bytes, which both dereference it.
    if (!HaveFfmpeg()) return;
    dir_ = std::make_unique<WorkFolder>();
    for (const ClipSpec& clip : Clips()) {
      CommandLine c;
      c.Args({"-f", "lavfi", "-i"}).Arg(clip.picture);
      for (std::string_view a : clip.args) c.Arg(a);
      // The generated sources never end by themselves. Placed after the inputs, "-t 2" limits the
      // output, so each clip lasts two seconds.
      c.Args({"-t", "2"}).Path(M(clip.name)).Arg("-y");
      CommandLog log;
      if (!RunFfmpegCommand(dir_->Model(), c, &log)) {
        // The loop goes on after a failure so that every clip that cannot be made is named; ready_
        // then stops each test in SetUp.
        ready_ = false;
        ADD_FAILURE() << clip.name << ": " << log.Text();
      }
    }
  }
  static void TearDownTestSuite() { dir_.reset(); }
  void SetUp() override {
    if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(ready_) << "the test clips could not be made";
  }
  static AnsiString M(const char* name) { return dir_->Model(name); }
  static std::string Bytes(const char* name) { return ReadAll(dir_->Fs(name)).toStdString(); }

  static inline std::unique_ptr<WorkFolder> dir_;
  static inline bool ready_ = true;
};

TEST_F(Mp4Header, ReadsWhatFfmpegReports) {
  for (const ClipSpec& clip : Clips()) {
    SCOPED_TRACE(clip.name);
    const std::optional<TMediaStreams> header = ReadMp4Streams(dir_->Fs(clip.name));
    const TMediaStreams ffmpeg = ProbeMediaStreams(dir_->Model(), M(clip.name));
    const std::string name = clip.name;
    // No answer is the right answer for a codec the reader does not handle: the caller can then
    // ask ffmpeg, where a wrong guess would be believed.
    if (name == "mpeg4.mp4" || name == "mp3.mp4") {
      EXPECT_FALSE(header) << "other codecs are left to ffmpeg";
      continue;
    }
    ASSERT_TRUE(header);
    EXPECT_EQ(header->videoCodec, ffmpeg.videoCodec);
    EXPECT_EQ(header->pixelFormat, ffmpeg.pixelFormat);
    EXPECT_EQ(header->width, ffmpeg.width);
    EXPECT_EQ(header->height, ffmpeg.height);
    EXPECT_DOUBLE_EQ(header->frameRate, ffmpeg.frameRate);
    EXPECT_EQ(header->soundCodec, ffmpeg.soundCodec);
    EXPECT_EQ(header->soundRate, ffmpeg.soundRate);
    EXPECT_EQ(header->soundChannels, ffmpeg.soundChannels);
    EXPECT_NEAR(header->seconds, ffmpeg.seconds, 0.05);
  }
  // ffmpeg's own words, so that the comparison above compares something.
  const TMediaStreams big = ProbeMediaStreams(dir_->Model(), M("big.mp4"));
  EXPECT_EQ(big.width, 90);
  EXPECT_EQ(big.height, 50);
  EXPECT_DOUBLE_EQ(big.frameRate, 10);
  const TMediaStreams stereo = ProbeMediaStreams(dir_->Model(), M("stereo.mp4"));
  EXPECT_EQ(stereo.soundRate, 44100);
  EXPECT_EQ(stereo.soundChannels, 2);
  EXPECT_EQ(ProbeMediaStreams(dir_->Model(), M("full.mp4")).pixelFormat, "yuvj420p");
}

TEST_F(Mp4Header, JoinDecisionIsFfmpegsAndNeedsNoRunForH264) {
  struct Case {
    std::vector<const char*> clips;
    // copy is the expected decision, the same for both readings; readInProgram says whether the
    // join came to it without starting ffmpeg.
    bool copy;
    bool readInProgram;
  };
  const Case cases[] = {
      {{"a.mp4", "a_fast.mp4", "a.mp4"}, true, true},   // one codec, size, rate and sound
      {{"mute.mp4", "mute2.mp4"}, true, true},          // none with sound
      {{"a.mp4", "clip.mov"}, true, true},              // an MP4 and a MOV alike
      {{"a.mp4", "big.mp4"}, false, true},              // another size
      {{"a.mp4", "fps.mp4"}, false, true},              // another frame rate
      {{"a.mp4", "stereo.mp4"}, false, true},           // other sound
      {{"a.mp4", "mute.mp4"}, false, true},             // one without sound
      {{"a.mp4", "full.mp4"}, false, true},             // full-range pictures
      {{"a.mp4", "mpeg4.mp4"}, false, false},           // another codec: ffmpeg reads
      {{"mp3.mp4", "a.mp4"}, false, false},             // another sound codec
  };
  for (const Case& c : cases) {
    TStringList files;
    std::string names;
    for (const char* clip : c.clips) {
      files.Add(M(clip));
      names += std::string(clip) + " ";
    }
    SCOPED_TRACE(names);
    EXPECT_EQ(JoinsByCopy(ProbeMediaStreamsOf(dir_->Model(), files)), c.copy) << "as ffmpeg reads them";
    EXPECT_EQ(JoinsByCopy(JoinInputStreams(dir_->Model(), files)), c.copy);
    // Whether the join ran ffmpeg to read them: a recording executor runs
    // nothing and answers nothing.
    testing_ffmpeg::RecordingExecutor recorder;
    recorder.succeed = false;  // writes nothing into the clips
    {
      // The scope must end before the next case, whose ProbeMediaStreamsOf needs the real ffmpeg
      // again.
      testing_ffmpeg::ExecutorScope scope(&recorder);
      JoinInputStreams(dir_->Model(), files);
    }
    // An empty record means every clip was read from its own index; one clip with another codec is
    // enough to make the join start ffmpeg.
    EXPECT_EQ(recorder.runs.empty(), c.readInProgram);
  }
}

TEST_F(Mp4Header, JoinOfTwoSizesIsEncodedToOne) {
  TStringList files;
  files.Add(M("a.mp4"));
  files.Add(M("big.mp4"));
  CommandLog log;
  ASSERT_TRUE(ConcatMediaFiles(dir_->Model(), files, M("joined.mp4"), &log)) << log.Text();
  EXPECT_NE(log.Text().find("libx264"), std::string::npos) << "encoded, not copied";
  const TMediaStreams joined = ProbeMediaStreams(dir_->Model(), M("joined.mp4"));
  // The first file sets the size: 64 x 48 from a.mp4, not 90 x 50 from big.mp4. Two clips of two
  // seconds give about four.
  EXPECT_EQ(joined.width, 64);
  EXPECT_EQ(joined.height, 48);
  EXPECT_NEAR(joined.seconds, 4.0, 0.2);
}

// --- Damaged indexes -------------------------------------------------------------

std::string U32(std::uint64_t v) {
  std::string s(4, '\0');
  // Box fields are big-endian, highest byte first: 0x00FFFFFF becomes 00 FF FF FF.
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  return s;
}
std::string BoxOf(std::string_view type, std::string_view body) {
  // A box's size counts its own 8 header bytes, so an empty "free" box is 00 00 00 08 followed by
  // its type.
  return U32(body.size() + 8) + std::string(type) + std::string(body);
}
// The offset of the first box `type` (its size field) in `bytes` from `from` on.
size_t Find(const std::string& bytes, std::string_view type, size_t from = 0) {
  // This is a plain byte search, not a walk through the boxes, so it also hits the same four
  // letters in other data. Callers pass `from` where an earlier match is possible.
  const size_t at = bytes.find(type, from);
  EXPECT_NE(at, std::string::npos) << type;
  // The type follows the 4-byte size, so the box starts 4 bytes before the match. A miss fails the
  // test and gives 0, which keeps the callers' offsets inside the bytes.
  return at == std::string::npos ? 0 : at - 4;
}
std::uint64_t GetU32(const std::string& bytes, size_t at) {
  std::uint64_t v = 0;
  // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the higher
  // bytes.
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}
void PutU32(std::string& bytes, size_t at, std::uint64_t v) { bytes.replace(at, 4, U32(v)); }

TEST_F(Mp4Header, DamagedIndexesGiveNoAnswer) {
  // The faststart clip has its index before the media data, so Find meets the real boxes first and
  // not chance matches in coded pictures.
  const std::string good = Bytes("a_fast.mp4");
  ASSERT_TRUE(ReadMp4StreamsFromBytes(good));
  const std::string ftyp = good.substr(0, Find(good, "moov"));
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::vector<Damage> damages;
  auto damaged = [&](const char* what, auto change) {
    // Each damage starts from a fresh copy, so only one thing is wrong at a time and the refusal
    // can be put down to it.
    std::string b = good;
    change(b);
    damages.push_back({what, b});
  };
  damaged("moov longer than the file", [](std::string& b) { PutU32(b, Find(b, "moov"), 0x7FFFFFF0); });
  damaged("moov shorter than its header", [](std::string& b) { PutU32(b, Find(b, "moov"), 4); });
  damaged("a 64-bit size past the end", [](std::string& b) {
    const size_t at = Find(b, "moov");
    // A size of 1 says that the real size is a 64-bit number after the type, hence the 8 bytes
    // inserted at offset 8. The value lies so near the 64-bit limit that adding an offset to it
    // can wrap round. The length 8 is given because the text ends in a zero byte.
    PutU32(b, at, 1);
    b.insert(at + 8, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8));
  });
  damaged("trak longer than moov", [](std::string& b) { PutU32(b, Find(b, "trak"), 0x00FFFFFF); });
  // The search starts at stsd because ftyp may list "avc1" among its brands, and that earlier
  // match is no sample entry.
  damaged("stsd entry longer than stsd", [](std::string& b) { PutU32(b, Find(b, "avc1", Find(b, "stsd")), 0x00FFFFFF); });
  // The entry count stands after the 8 header bytes and 4 bytes of version and flags, hence 12;
  // stts below is laid out the same way.
  damaged("stsd without entries", [](std::string& b) { PutU32(b, Find(b, "stsd") + 12, 0); });
  damaged("stts counting more entries than it holds",
          [](std::string& b) { PutU32(b, Find(b, "stts") + 12, 0xFFFFFFFF); });
  damaged("an SPS longer than avcC", [](std::string& b) {
    // Past the 8 header bytes, avcC has 6 bytes before the two-byte length of the first SPS. FF FF
    // claims 65535 bytes, far more than the box holds.
    const size_t at = Find(b, "avcC") + 8 + 6;
    b[at] = '\xFF';
    b[at + 1] = '\xFF';
  });
  // The byte after that length is the NAL header, whose low five bits are the type: 0x68 gives 8,
  // a picture parameter set, where an SPS has 7.
  damaged("an SPS of another NAL type", [](std::string& b) { b[Find(b, "avcC") + 8 + 8] = 0x68; });
  damaged("an esds of another tag", [](std::string& b) { b[Find(b, "esds") + 12] = 0x07; });
  // In a version 0 mvhd the time scale follows the header (8), version and flags (4) and two
  // 4-byte times, so it is at 20. Lengths are divided by it, so zero cannot give a duration.
  damaged("a zero time scale", [](std::string& b) { PutU32(b, Find(b, "mvhd") + 20, 0); });
  damaged("fragments", [](std::string& b) { b += BoxOf("moof", ""); });
  // substr makes a copy before the append, so the string is not read while it grows.
  damaged("two indexes", [&](std::string& b) { b += b.substr(Find(b, "moov")); });
  damages.push_back({"no index", ftyp + BoxOf("mdat", "xxxx")});
  damages.push_back({"not an ISO file", "RIFF\x10\0\0\0WAVEfmt "});
  damages.push_back({"empty", ""});
  std::string deep = BoxOf("stbl", "");
  // Built from the inside out, so every level's size is right and the nesting itself is what is
  // unusual.
  for (int i = 0; i < 40; ++i) deep = BoxOf("mdia", deep);
  damages.push_back({"nested past the depth bound", ftyp + BoxOf("moov", BoxOf("trak", deep))});
  std::string many;
  for (int i = 0; i < kMp4MaxBoxes + 10; ++i) many += BoxOf("free", "");
  damages.push_back({"more boxes than the bound", ftyp + BoxOf("moov", many)});
  for (const Damage& d : damages) EXPECT_FALSE(ReadMp4StreamsFromBytes(d.bytes)) << d.what;

  // Cut anywhere in a file whose index comes last: the index is lost or
  // its last box no longer fits.
  const std::string last = Bytes("a.mp4");
  ASSERT_TRUE(ReadMp4StreamsFromBytes(last));
  for (size_t n = 0; n < last.size(); ++n)
    ASSERT_FALSE(ReadMp4StreamsFromBytes(std::string_view(last).substr(0, n))) << "cut at " << n;
  // Every byte of the index changed: any answer or none, never a crash or
  // a read outside the bytes (the sanitizer build watches).
  const size_t moov = Find(good, "moov");
  // The end comes from the undamaged index's own size field, so the loop leaves the media data
  // after it alone.
  const size_t moovEnd = moov + static_cast<size_t>(GetU32(good, moov));
  for (size_t i = moov; i < moovEnd && i < good.size(); ++i) {
    // Three changes per byte: all bits, the top bit and the lowest bit. A size byte of 08 becomes
    // F7, 88 and 09, so sizes are tried both far off and wrong by one.
    for (const char flip : {'\xFF', '\x80', '\x01'}) {
      std::string b = good;
      b[i] = static_cast<char>(b[i] ^ flip);
      (void)ReadMp4StreamsFromBytes(b);
    }
  }
}

}  // namespace
}  // namespace hlxk
