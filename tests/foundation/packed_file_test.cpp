/*
 * Tests the packed container from both sides: files, byte strings and texts are packed and
 * restored, while containers built by hand or damaged on purpose go to the unpacking functions
 * alone. The layout relied on throughout is a 14-byte signature, a 4-byte extension field, and a
 * zlib stream that inflates to a 4-byte little-endian size followed by the data. The hand-made
 * containers use zlib directly, so a format mistake shared by packer and unpacker still shows. The
 * fixture gives the file-based tests a temporary folder, and the failure cases check what happens
 * to an existing target as well as the returned result.
 */
#include "foundation/packed_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/hang_guard.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Uses EXPECT, not ASSERT, because a fatal assertion cannot leave a function that returns a value;
// a failed compression is recorded and the test goes on.
std::string Compress9(std::string_view data) {
  uLongf len = compressBound(static_cast<uLong>(data.size()));
  std::string out(len, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &len,
                      reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), 9),
            Z_OK);
  // compress2 has replaced len, at first the worst-case bound, with the real stream length.
  // Without this cut the unused zero bytes would trail the stream.
  out.resize(len);
  return out;
}

// The value becomes unsigned before the shift, so negative sizes also give their two's complement
// bytes: 1000 (0x3E8) becomes E8 03 00 00 and -5 becomes FB FF FF FF.
std::string Int32Le(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// A container assembled by hand: header, then zlib over the given body.
std::string HandMadeContainer(std::string_view body, std::string_view ext4 = std::string_view(".bin", 4)) {
  // The extension is copied as given, so callers must pass exactly four bytes; otherwise the zlib
  // stream would not start at offset 18.
  return std::string(kPackedSignature) + std::string(ext4) + Compress9(body);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Such data hardly
// shrinks, which keeps the packed form about as long as the input.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

class PackedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Model path of a name inside the temporary folder ("\" separators, GBK).
  AnsiString Path(std::string_view utf8Name) const {
    return platform::JoinPath(platform::QPathToModel(dir_.path()), platform::Utf8ToGbk(utf8Name));
  }
  static QString Fs(const AnsiString& model) { return platform::ModelToQPath(model); }

  // An ASSERT that fails here leaves only this helper: the failure is recorded, but the calling
  // test continues.
  static void Write(const AnsiString& model, std::string_view bytes) {
    QFile f(Fs(model));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  // A file that cannot be opened yields "<missing>" and not an empty string, so comparing with ""
  // also proves that the file exists.
  static std::string Read(const AnsiString& model) {
    QFile f(Fs(model));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
  }
  static bool Exists(const AnsiString& model) { return QFile::exists(Fs(model)); }

  // Removes the folder and its contents when the fixture object is destroyed, so each test starts
  // with an empty folder.
  QTemporaryDir dir_;
};

TEST_F(PackedFileTest, ContainerLayoutIsByteExact) {
  const std::string text = "hello packed world\r\nsecond line\r\n";
  Write(Path("a.png"), text);
  ASSERT_TRUE(PackFile(Path("a.png"), Path("a.wzp")));
  const std::string c = Read(Path("a.wzp"));
  // Signature (14) and extension (4) put the first zlib byte at index 18. The fatal check stops
  // the test before the offsets below are applied to a file that is too short.
  ASSERT_GT(c.size(), 18u);
  EXPECT_EQ(c.substr(0, 14), "!2#40(8&|?/>:<");
  EXPECT_EQ(c.substr(14, 4), ".png");
  // RFC 1950 header of a level-9 stream with the default window.
  EXPECT_EQ(static_cast<unsigned char>(c[18]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(c[19]), 0xDA);

  // The buffer has room for exactly the size field and the text, 4 + 33 = 37 bytes. A longer
  // stream makes uncompress fail, and a shorter one is caught by the check of len.
  std::string inflated(4 + text.size(), '\0');
  uLongf len = static_cast<uLongf>(inflated.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &len,
                       reinterpret_cast<const Bytef*>(c.data() + 18), static_cast<uLong>(c.size() - 18)),
            Z_OK);
  ASSERT_EQ(len, inflated.size());  // nothing beyond size and data
  EXPECT_EQ(inflated.substr(0, 4), Int32Le(static_cast<std::int32_t>(text.size())));
  EXPECT_EQ(inflated.substr(4), text);

  // And a container made elsewhere (plain compress2) unpacks here.
  Write(Path("other.wzp"), HandMadeContainer(Int32Le(5) + "abcde", std::string_view(".txt", 4)));
  ASSERT_TRUE(UnpackFile(Path("other.wzp"), Path("other.txt")));
  EXPECT_EQ(Read(Path("other.txt")), "abcde");
}

// The field holds the dot and up to three characters after it, filled up with zero bytes: "x.jpeg"
// gives ".jpe" and "b.tx" gives ".tx" plus one zero. A dot in a folder name does not count, so
// "dir.v\readme" gives four zeros.
TEST_F(PackedFileTest, ExtensionFieldTakesFourBytesOfTheExtension) {
  const struct {
    const char* name;
    std::string field;
  } cases[] = {
      {"a.png", ".png"},
      {"readme", std::string(4, '\0')},
      {"x.jpeg", ".jpe"},
      {"b.tx", std::string(".tx\0", 4)},
      {"dir.v\\readme", std::string(4, '\0')},
      {"C:\\hlxk\\temp\\clip.MP4", ".MP4"},
      {"a.b.gz", ".gz\0"},
  };
  // The field made from the literal ".gz\0" is only three characters long, because the conversion
  // stops at the zero. Taking four bytes from c_str() includes the terminator as the padding byte,
  // so a field in this table needs at least three characters.
  for (const auto& c : cases) EXPECT_EQ(PackedExtensionField(c.name), std::string(c.field.c_str(), 4)) << c.name;

  Write(Path("x.jpeg"), "jpeg bytes");
  ASSERT_TRUE(PackFile(Path("x.jpeg"), Path("x.wzp")));
  EXPECT_EQ(Read(Path("x.wzp")).substr(14, 4), ".jpe");
}

TEST_F(PackedFileTest, FilesSurviveARoundTrip) {
  const struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"plain.txt", "line one\r\nline two\r\n"},
      {"小猫图片.png", RandomBytes(300 * 1024, 1)},
      {"乗り物.dat", std::string(2'000'000, 'z') + RandomBytes(1000, 2)},  // trail byte 0x5C in the name
      {"empty.bin", ""},
      {"noext", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The "back_" prefix keeps the restored file apart from the source; with the same name, the
    // comparison could succeed on the untouched original.
    const AnsiString src = Path(c.name), packed = Path(std::string(c.name) + ".wzp"),
                     back = Path(std::string("back_") + c.name);
    Write(src, c.data);
    ASSERT_TRUE(PackFile(src, packed));
    ASSERT_TRUE(UnpackFile(packed, back));
    // Compared inside EXPECT_TRUE so that a mismatch does not print up to two million bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(Read(back) == c.data);

    std::string mem;
    ASSERT_TRUE(UnpackBytes(Read(packed), mem));
    EXPECT_TRUE(mem == c.data);
    // PackFile and PackBytes must produce identical containers for the same data and extension, so
    // either one may feed either way of unpacking.
    EXPECT_TRUE(Read(packed) == PackBytes(c.data, PackedExtensionField(platform::Utf8ToGbk(c.name))));
  }
}

// A container is outside input: a link planted at its target is replaced
// by the restored file, never written through; a pipe is no container.
TEST_F(PackedFileTest, RestoringNeverWritesThroughALinkNorReadsAPipe) {
  Write(Path("outside.txt"), "mine");
  Write(Path("c.wzp"), PackBytes("restored", ".txt"));
  // The first argument is the existing file and the second the new link, so target.txt points at
  // outside.txt. Writing through it would change "mine".
  ASSERT_TRUE(QFile::link(Fs(Path("outside.txt")), Fs(Path("target.txt"))));
  ASSERT_TRUE(UnpackFile(Path("c.wzp"), Path("target.txt")));
  EXPECT_EQ(Read(Path("outside.txt")), "mine");
  EXPECT_FALSE(QFileInfo(Fs(Path("target.txt"))).isSymLink());
  EXPECT_EQ(Read(Path("target.txt")), "restored");

  const std::string fifo = platform::ResolveFsPath(Path("pipe.wzp"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const AnsiString pipe = Path("pipe.wzp"), target = Path("piped.txt");
  // Opening a pipe for reading can block until a writer appears, so the call runs under a
  // ten-second limit. The lambda holds its own copies of both paths, and the result may be read
  // only after has_value() is confirmed.
  const std::optional<bool> restored = testing_support::EndsWithin<bool>(
      std::chrono::seconds(10), fifo, [pipe, target] { return UnpackFile(pipe, target); });
  ASSERT_TRUE(restored.has_value()) << "the restore waited on the pipe";
  EXPECT_FALSE(*restored);
  EXPECT_FALSE(Exists(target));
}

// A source that cannot be read must be noticed before the existing target is lost. A missing
// target folder is reported as a failure by both PackFile and PackText.
TEST_F(PackedFileTest, PackingFailuresLeaveTheTargetAlone) {
  Write(Path("keep.wzp"), "old");
  EXPECT_FALSE(PackFile(Path("missing.txt"), Path("keep.wzp")));
  EXPECT_EQ(Read(Path("keep.wzp")), "old");
  Write(Path("src.txt"), "data");
  EXPECT_FALSE(PackFile(Path("src.txt"), Path("no_such_folder\\x.wzp")));
  EXPECT_FALSE(PackText("text", Path("no_such_folder\\x.wzp")));
}

TEST_F(PackedFileTest, NoSignatureMeansNoTarget) {
  // The cases below are derived from this valid container. Cutting it to 17 bytes leaves the
  // 18-byte header one byte short, and the signature with a zero inside is built with an explicit
  // length of 14, since the literal would otherwise end at that zero.
  const std::string good = PackBytes("payload", ".txt");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain text", "just some text that is long enough to hold a header"},
      {"empty file", ""},
      {"signature only", std::string(kPackedSignature)},
      {"ends in the header", good.substr(0, 17)},
      {"zero in the signature", std::string("!2#40(8\0|?/>:<", 14) + good.substr(14)},
      {"one byte changed", "?" + good.substr(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(Path("bad.wzp"), c.bytes);
    EXPECT_FALSE(UnpackFile(Path("bad.wzp"), Path("new.txt")));
    // All cases share the name new.txt, so a file wrongly created by one case also fails the cases
    // after it.
    EXPECT_FALSE(Exists(Path("new.txt")));
    QBuffer buf;
    buf.setData(QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
    buf.open(QIODevice::ReadOnly);
    EXPECT_EQ(UnpackText(buf), "");
  }
  EXPECT_FALSE(UnpackFile(Path("does_not_exist.wzp"), Path("new.txt")));
  EXPECT_FALSE(Exists(Path("new.txt")));
}

TEST_F(PackedFileTest, DamagedContainersFailAndKeepTheOldTarget) {
  // Half noise and half a single repeated letter, so the stream holds a part that barely
  // compresses and a part that shrinks to almost nothing.
  const std::string data = RandomBytes(50'000, 3) + std::string(50'000, 'a');
  const std::string good = PackBytes(data, ".dat");
  std::string flipped = good;
  // XOR with a non-zero value is certain to change the byte, whatever the compressor put there.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
  std::string badTrailer = good;
  // The last byte belongs to the checksum that closes a zlib stream. All the data still inflates
  // correctly, so only the checksum comparison can reject this case.
  badTrailer.back() = static_cast<char>(badTrailer.back() ^ 1);

  // Cutting at 20 keeps the 18 header bytes and the two-byte zlib header. The hand-made streams
  // are valid zlib and fail on the size alone: 1000 is declared for ten bytes, and "ab" is shorter
  // than the four-byte size field.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut after the zlib header", good.substr(0, 20)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before the checksum", good.substr(0, good.size() - 2)},
      {"a byte flipped", flipped},
      {"checksum wrong", badTrailer},
      {"declared size above the data", HandMadeContainer(Int32Le(1000) + "only ten b")},
      {"huge declared size", HandMadeContainer(Int32Le(0x7FFFFFFF) + "tiny")},
      {"negative size", HandMadeContainer(Int32Le(-5) + "abcde")},
      {"stream shorter than the size field", HandMadeContainer("ab")},
      {"no zlib stream", std::string(kPackedSignature) + ".dat" + "not zlib at all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(Path("damaged.wzp"), c.bytes);
    // Written anew for each case, so damage done by one case cannot hide or cause a failure in the
    // next.
    Write(Path("target.dat"), "previous content");
    EXPECT_FALSE(UnpackFile(Path("damaged.wzp"), Path("target.dat")));
    EXPECT_EQ(Read(Path("target.dat")), "previous content");
    // Starting from "stale" shows that a failed UnpackBytes empties the output, and neither leaves
    // it alone nor hands over the part already inflated.
    std::string mem = "stale";
    EXPECT_FALSE(UnpackBytes(c.bytes, mem));
    EXPECT_EQ(mem, "");
    EXPECT_EQ(UnpackText(c.bytes), "");
  }
  // Bytes inflated beyond the declared size are not data.
  std::string mem;
  ASSERT_TRUE(UnpackBytes(HandMadeContainer(Int32Le(3) + "abcdef"), mem));
  EXPECT_EQ(mem, "abc");
  // A reader's own bound: a container holding more is refused, one at the
  // bound is read.
  EXPECT_FALSE(UnpackBytes(HandMadeContainer(Int32Le(3) + "abcdef"), mem, nullptr, 2));
  // mem still held "abc" from the successful call above, so the empty result shows that a refusal
  // by the bound clears it too.
  EXPECT_EQ(mem, "");
  ASSERT_TRUE(UnpackBytes(HandMadeContainer(Int32Le(3) + "abcdef"), mem, nullptr, 3));
  EXPECT_EQ(mem, "abc");
}

TEST_F(PackedFileTest, EmptyFileRestoresAsEmptyFile) {
  Write(Path("empty.txt"), "");
  ASSERT_TRUE(PackFile(Path("empty.txt"), Path("empty.wzp")));
  // Old content makes the difference visible: an empty container counts as a success and must
  // replace the target with an empty file, not skip the write.
  Write(Path("restored.txt"), "old content");
  EXPECT_TRUE(UnpackFile(Path("empty.wzp"), Path("restored.txt")));
  EXPECT_TRUE(Exists(Path("restored.txt")));
  EXPECT_EQ(Read(Path("restored.txt")), "");
}

TEST_F(PackedFileTest, EmptyTargetNameUsesTheStoredExtensionAndAsks) {
  // Questions are collected in messages and replies are taken from answers, so a reply has to be
  // queued before the call that asks.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Write(Path("图.png"), "picture");
  ASSERT_TRUE(PackFile(Path("图.png"), Path("pic.wzp")));

  // No file of that name yet: no question.
  ASSERT_TRUE(UnpackFile(Path("pic.wzp"), ""));
  // The name comes from the container (pic.wzp) and only the extension from the packed file, hence
  // pic.png and not the original name.
  EXPECT_EQ(Read(Path("pic.png")), "picture");
  EXPECT_TRUE(ui.messages.empty());

  Write(Path("pic.png"), "mine");
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(UnpackFile(Path("pic.wzp"), ""));
  EXPECT_EQ(Read(Path("pic.png")), "mine");
  // Exactly one message in total also confirms that the first restore asked nothing.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "目标文件<"_gbk + Path("pic.png") + ">已存在，覆盖它吗？"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);

  ui.answers.push_back(platform::kIdYes);
  EXPECT_TRUE(UnpackFile(Path("pic.wzp"), ""));
  EXPECT_EQ(Read(Path("pic.png")), "picture");

  // A stored extension that would lead elsewhere is not used for a name.
  Write(Path("odd.wzp"), HandMadeContainer(Int32Le(1) + "x", std::string_view("/../", 4)));
  EXPECT_FALSE(UnpackFile(Path("odd.wzp"), ""));
  ASSERT_TRUE(UnpackFile(Path("odd.wzp"), Path("odd.out")));  // a given name is fine
  EXPECT_EQ(Read(Path("odd.out")), "x");
}

TEST_F(PackedFileTest, TextsComeBackWithCrLfLines) {
  // Mixes LF, CR and CRLF: each comes back as CRLF, and the unterminated last line gains one.
  ASSERT_TRUE(PackText("first\nsecond\rthird\r\nlast", Path("t.wzp")));
  EXPECT_EQ(Read(Path("t.wzp")).substr(14, 4), ".txt");
  EXPECT_EQ(UnpackTextFile(Path("t.wzp")), "first\r\nsecond\r\nthird\r\nlast\r\n");
  EXPECT_EQ(UnpackTextFile(Path("missing.wzp")), "");
  EXPECT_EQ(UnpackTextFile(""), "");

  ASSERT_TRUE(PackText("", Path("empty.wzp")));
  // An empty text stays empty; no line break is added as it is for a last line with content.
  EXPECT_EQ(UnpackTextFile(Path("empty.wzp")), "");

  const AnsiString chinese = "名字=小猫\r\n动作=跑"_gbk;
  ASSERT_TRUE(PackText(chinese, Path("c.wzp")));
  EXPECT_EQ(UnpackTextFile(Path("c.wzp")), chinese + "\r\n");

  // UnpackText reads from the stream's start and leaves the stream open.
  QBuffer buf;
  const std::string packed = Read(Path("t.wzp"));
  buf.setData(QByteArray(packed.data(), static_cast<qsizetype>(packed.size())));
  buf.open(QIODevice::ReadOnly);
  // Position 7 lies inside the signature, so the text can only be found if UnpackText goes back to
  // the start by itself.
  buf.seek(7);
  EXPECT_EQ(UnpackText(buf), "first\r\nsecond\r\nthird\r\nlast\r\n");
  EXPECT_TRUE(buf.isOpen());
}

// Declares one byte more than the limit while the stream holds a single byte of data. The sum has
// to fit a signed 32-bit size, or the cast would turn it into a negative one.
TEST_F(PackedFileTest, TextsAboveTheLimitAreRefused) {
  // Only the declared size is checked here: the refusal comes before any
  // memory is spent on the data.
  EXPECT_EQ(UnpackText(HandMadeContainer(Int32Le(static_cast<std::int32_t>(kMaxUnpackedTextBytes + 1)) + "x")), "");
}

TEST_F(PackedFileTest, UnpackStreamReadsFromTheCurrentPosition) {
  const std::string packed = PackBytes("stream data", ".wav");
  QByteArray mem("JUNK");
  mem.append(packed.data(), static_cast<qsizetype>(packed.size()));
  mem.append("TAIL");
  QBuffer in(&mem);
  in.open(QIODevice::ReadOnly);
  // Skips the four bytes of "JUNK". Unlike UnpackText, UnpackStream does not rewind, so the caller
  // must place the stream on the signature.
  in.seek(4);

  QFile out(Fs(Path("out.wav")));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The restored data must follow these five bytes, which shows that the output is neither rewound
  // nor truncated.
  out.write("head:");
  ASSERT_TRUE(UnpackStream(in, out));
  EXPECT_EQ(in.pos(), 4 + static_cast<qint64>(packed.size()));  // just after the container
  // Closing flushes the buffered output; Read opens the file separately and could otherwise miss
  // the end of it.
  out.close();
  EXPECT_EQ(Read(Path("out.wav")), "head:stream data");

  // From position 0 the first bytes are "JUNK", so the signature check fails even though a valid
  // container follows.
  in.seek(0);
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  EXPECT_FALSE(UnpackStream(in, sink));
}

TEST(PackedFileResources, MissingResourceGivesEmptyText) {
  EXPECT_EQ(LoadResourceText("no_such_resource_here"), "");
}

}  // namespace
}  // namespace hlxk
