/*
 * Pins down the byte layout and the behaviour of the picture store, a chain of named entries in a
 * QIODevice, each made of a 128-byte header and a data area. The tests mostly run on a QBuffer
 * over a QByteArray, so they can inspect, compare or damage the raw bytes between calls. An entry
 * is identified by its offset, which adding, finding and deleting return, with -1 for failure. The
 * next entry starts at offset + 128 + capacity, and the expected numbers throughout follow from
 * that sum. Deletion sets a flag, and later additions may reuse the slot.
 */
#include "shapes/picture_store.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <cstdint>
#include <cctype>
#include <cstring>

#include "support/picture_test_support.h"
#include "platform/gbk.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using picture_testing::TempFolder;

// Reads four bytes, lowest first, starting from the highest so that each shift makes room for the
// next: E8 03 00 00 gives 1000. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended over the others.
std::int32_t IntAt(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return static_cast<std::int32_t>(v);
}

// Counterpart of IntAt. Going through the unsigned type gives negative values their two's
// complement bytes, so -5 becomes FB FF FF FF; the damage tests depend on this.
void PutInt(QByteArray& b, int at, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i, v >>= 8) b[at + i] = static_cast<char>(v & 0xFF);
}

// A header as another copy of the program may have left it: junk after the
// name's zero byte and in the unused bytes.
QByteArray ForeignEntry(std::string_view name, int own, std::string_view data, int capacity,
                        bool deleted = false) {
  // Header layout: marker at 0, deleted flag at 1, name from 2, then three integers at 104 (own
  // offset), 108 (data length) and 112 (capacity). Bytes 116 to 127 are unused and keep the
  // filler.
  QByteArray h(128, '\x5A');
  h[0] = 'X';
  h[1] = deleted ? 1 : 0;
  std::memcpy(h.data() + 2, name.data(), name.size());
  // The zero byte has to stay below offset 104, so the name may have at most 101 bytes.
  h[2 + static_cast<int>(name.size())] = 0;
  PutInt(h, 104, own);
  PutInt(h, 108, static_cast<std::int32_t>(data.size()));
  PutInt(h, 112, capacity);
  QByteArray area(data.data(), static_cast<qsizetype>(data.size()));
  // Pads the data area up to its capacity, which therefore must not be smaller than the data.
  area.append(QByteArray(capacity - static_cast<int>(data.size()), '\x33'));
  return h + area;
}

class PictureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    // The buffer has to be set before opening, as QBuffer ignores setBuffer while it is open. It
    // works directly on the array, so tests see what was written in `bytes` at once.
    store.setBuffer(&bytes);
    store.open(QIODevice::ReadWrite);
  }

  // Adds `size` bytes (each the byte `fill`) under the name through a file.
  int AddSized(std::string_view name, int size, char fill = 'a') {
    // The counter gives each source file a name of its own within the test. The result is the new
    // entry's offset, or -1.
    const AnsiString file = "f" + std::to_string(counter++) + ".bin";
    folder.Write(file, std::string(static_cast<size_t>(size), fill));
    return PictureStoreAddFile(&store, name, folder.Model(file));
  }

  TempFolder folder;
  // Declared before the QBuffer that points to it, so it is destroyed after it.
  QByteArray bytes;
  QBuffer store;
  int counter = 0;
};

TEST_F(PictureStoreTest, EntriesAreLaidOutHeaderThenData) {
  ASSERT_EQ(AddSized("pic1", 1000, 'p'), 0);
  ASSERT_EQ(bytes.size(), 1128);
  EXPECT_EQ(bytes[0], 'X');
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(std::string(bytes.constData() + 2), "pic1");
  EXPECT_EQ(IntAt(bytes, 104), 0);     // own offset
  EXPECT_EQ(IntAt(bytes, 108), 1000);  // data length
  EXPECT_EQ(IntAt(bytes, 112), 1000);  // capacity
  EXPECT_EQ(bytes.mid(116, 12), QByteArray(12, '\0'));
  EXPECT_EQ(bytes.mid(128), QByteArray(1000, 'p'));

  // The first entry takes 128 + 1000 bytes, so the second starts at 1128 and adds 128 + 10 = 138.
  ASSERT_EQ(AddSized("pic2", 10), 1128);
  EXPECT_EQ(IntAt(bytes, 1128 + 104), 1128);
  EXPECT_EQ(bytes.size(), 1128 + 138);
  EXPECT_EQ(PictureStoreFind(&store, "pic2"), 1128);
}

TEST_F(PictureStoreTest, BestFittingDeletedSlotIsReusedInPlace) {
  ASSERT_EQ(AddSized("big", 5000), 0);
  ASSERT_EQ(AddSized("mid", 3000), 5128);
  ASSERT_EQ(AddSized("tail", 10), 8256);
  EXPECT_EQ(PictureStoreDelete(&store, "big"), 0);
  EXPECT_EQ(PictureStoreDelete(&store, "mid"), 5128);
  EXPECT_EQ(bytes[1], 1);  // the flag only; the data stays

  const qsizetype before = bytes.size();
  // 2800 bytes would fit both deleted slots, 5000 and 3000; the tighter one wins although the
  // other comes first in the store.
  ASSERT_EQ(AddSized("new", 2800, 'n'), 5128);
  EXPECT_EQ(bytes.size(), before);  // nothing appended
  EXPECT_EQ(bytes[5128 + 1], 0);
  EXPECT_EQ(IntAt(bytes, 5128 + 104), 5128);
  EXPECT_EQ(IntAt(bytes, 5128 + 108), 2800);
  // The capacity keeps the slot's old 3000 rather than shrinking to 2800. The walk steps by it:
  // 5128 + 128 + 3000 = 8256, where "tail" begins. A smaller value would lead into the middle of
  // the slot.
  EXPECT_EQ(IntAt(bytes, 5128 + 112), 3000);
  // The entry after the slot is still found at own offset + 3128.
  EXPECT_EQ(PictureStoreFind(&store, "tail"), 5128 + 3128);
  std::string content;
  ASSERT_TRUE(PictureStoreReadAt(&store, 5128, content));
  EXPECT_EQ(content, std::string(2800, 'n'));
  // Too big for either slot: appended.
  EXPECT_EQ(AddSized("huge", 6000), 8256 + 138);
}

TEST_F(PictureStoreTest, FirstOfEqualSlotsIsReused) {
  ASSERT_EQ(AddSized("a", 100), 0);
  ASSERT_EQ(AddSized("b", 100), 228);
  // Deleted in reverse order, so that the results show position in the store deciding between
  // equal slots, not the order of deletion.
  PictureStoreDelete(&store, "b");
  PictureStoreDelete(&store, "a");
  EXPECT_EQ(AddSized("c", 60), 0);
  EXPECT_EQ(AddSized("d", 60), 228);
  EXPECT_EQ(AddSized("e", 101), 456) << "fits no slot: appended";
}

TEST_F(PictureStoreTest, NamesCompareIgnoringAsciiCaseOnly) {
  const AnsiString name = "图片Ab"_gbk;
  ASSERT_EQ(AddSized(name, 5), 0);
  EXPECT_EQ(PictureStoreFind(&store, "图片aB"_gbk), 0);
  EXPECT_EQ(PictureStoreFind(&store, "图像Ab"_gbk), -1);
  // A stored name that merely begins with the wanted one is no match.
  EXPECT_EQ(PictureStoreFind(&store, "图片"_gbk), -1);
}

TEST_F(PictureStoreTest, DeletedEntryIsNotFoundButLoadsAtItsOffset) {
  TBitmap bmp;
  picture_testing::GradientPixels(bmp, 3, 2);
  TPngImage png;
  png.Assign(bmp);
  ASSERT_EQ(PictureStoreAddPng(&store, "shape.png", png), 0);
  EXPECT_EQ(PictureStoreDelete(&store, "shape.png"), 0);
  EXPECT_EQ(PictureStoreDelete(&store, "shape.png"), -1);
  EXPECT_EQ(PictureStoreFind(&store, "shape.png"), -1);
  TPngImage loaded;
  EXPECT_FALSE(PictureStoreLoadPng(&store, "shape.png", loaded));
  // Deleting left the data in place, so loading by offset still works where loading by name has
  // just failed.
  ASSERT_TRUE(PictureStoreLoadPngAt(&store, 0, loaded));
  TBitmap back;
  loaded.AssignTo(back);
  EXPECT_EQ(picture_testing::AllPixels(back), picture_testing::AllPixels(bmp));
  EXPECT_FALSE(PictureStoreLoadPngAt(&store, 5, loaded));  // no header there
}

TEST_F(PictureStoreTest, KeyedPictureKeepsItsTransparency) {
  TBitmap bmp;
  picture_testing::FillPixels(bmp, 2, 2, {clWhite, clRed, clRed, clWhite});
  bmp.Transparent = true;
  bmp.SetTransparentColor(clWhite);
  TPngImage png;
  png.Assign(bmp);
  const int at = PictureStoreAddPng(&store, "k", png);
  ASSERT_EQ(at, 0);
  TPngImage loaded;
  // The different case of the name is intended: loading looks names up the way PictureStoreFind
  // does.
  ASSERT_TRUE(PictureStoreLoadPng(&store, "K", loaded));
  EXPECT_TRUE(loaded.Transparent);
  EXPECT_EQ(loaded.TransparentColor, clWhite);
  // The key comes back as a key colour and is not turned into an alpha channel.
  EXPECT_FALSE(loaded.HasAlpha());
}

TEST_F(PictureStoreTest, StoreWrittenElsewhereOpensUnchanged) {
  QByteArray foreign = ForeignEntry("one", 0, "first", 9) +
                       ForeignEntry("two", 137, "second", 6, /*deleted=*/true);
  // The offsets add up from the capacities, not the lengths: 128 + 9 = 137 although "first" has 5
  // bytes, then 137 + 128 + 6 = 271. This live entry shares its name with the deleted one before
  // it, so the search has to pass over that one.
  foreign += ForeignEntry("two", 137 + 134, "third", 5);
  bytes = foreign;
  // Closed first, since an open QBuffer would ignore setBuffer.
  store.close();
  store.setBuffer(&bytes);
  store.open(QIODevice::ReadWrite);
  EXPECT_EQ(PictureStoreFind(&store, "one"), 0);
  EXPECT_EQ(PictureStoreFind(&store, "TWO"), 137 + 134);
  std::string content;
  ASSERT_TRUE(PictureStoreReadAt(&store, 137, content));
  EXPECT_EQ(content, "second");
  // Reusing the deleted slot rewrites its header and data only.
  ASSERT_EQ(AddSized("new", 4, 'z'), 137);
  // 4 bytes went into a slot of 6. The array keeps its size, and the last two bytes of the old
  // content stay behind the new data, as the final check shows.
  EXPECT_EQ(bytes.size(), foreign.size());
  EXPECT_EQ(bytes.left(137), foreign.left(137));
  EXPECT_EQ(bytes.mid(137 + 116, 12), foreign.mid(137 + 116, 12));  // unused bytes kept
  EXPECT_EQ(bytes.mid(137 + 128, 4), QByteArray("zzzz"));
  EXPECT_EQ(bytes.mid(137 + 132), foreign.mid(137 + 132));
}

// --- damaged stores --------------------------------------------------------

struct Damage {
  const char* what;
  // Byte offset within the header, such as 108 for the length. With 0 the marker is changed and
  // `value` is not used.
  int field;           // header field of the second entry to overwrite (0: the marker)
  std::int32_t value;  // its new value
  int field2 = -1;     // a second field, when there is one
  std::int32_t value2 = 0;
  bool tailCutOff = false;  // the damage looks like an interrupted append
};

// Each case runs on a store of three entries and spoils the header of the middle one, so there is
// a sound entry on either side of the damage.
class DamagedStoreTest : public PictureStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, WalkEndsAtTheDamage) {
  const Damage& d = GetParam();
  ASSERT_EQ(AddSized("first", 20), 0);
  ASSERT_EQ(AddSized("second", 20), 148);
  ASSERT_EQ(AddSized("third", 20), 296);
  // With 20 data bytes an entry takes 148, so this is the second entry's marker.
  if (d.field == 0) bytes[148] = 'Y';
  else PutInt(bytes, 148 + d.field, d.value);
  if (d.field2 >= 0) PutInt(bytes, 148 + d.field2, d.value2);
  const QByteArray damaged = bytes;

  EXPECT_EQ(PictureStoreFind(&store, "first"), 0);
  EXPECT_EQ(PictureStoreFind(&store, "second"), -1);
  EXPECT_EQ(PictureStoreFind(&store, "third"), -1);
  EXPECT_EQ(PictureStoreDelete(&store, "third"), -1);
  // The failed deletion must not have touched a byte, neither the damaged header nor "third"
  // behind it.
  EXPECT_EQ(bytes, damaged);
  // This frees a slot of 20 bytes. The 30 bytes of "fourth" do not fit it, so the store has to try
  // appending, which is the case under test.
  PictureStoreDelete(&store, "first");
  // Nothing is written behind the damage, where it could never be found.
  const int added = AddSized("fourth", 30);
  if (d.tailCutOff) {
    // A cut-off tail counts as free space: the new entry starts where the broken one did.
    EXPECT_EQ(added, 148);
    EXPECT_EQ(PictureStoreFind(&store, "fourth"), 148);
  } else {
    EXPECT_EQ(added, -1);
    EXPECT_EQ(bytes.mid(148), damaged.mid(148));
  }
}

// Several values target the walk's arithmetic. Capacity -128 gives a step of 128 - 128 = 0, which
// would stay on the same entry for ever. INT32_MAX - 100 plus the 128 header bytes exceeds a
// 32-bit integer. A length of 21 is just one above the capacity of 20.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(Damage{"marker", 0, 0},
                      Damage{"negative capacity", 112, -128},
                      Damage{"own offset pointing back", 104, 0},
                      Damage{"own offset pointing on", 104, 296},
                      Damage{"length above capacity", 108, 21},
                      Damage{"negative length", 108, -5},
                      Damage{"capacity past the end", 112, 100000},
                      Damage{"capacity near the integer limit", 112, INT32_MAX - 100},
                      Damage{"content past the end", 108, 100000, 112, 100000, true},
                      Damage{"content near the integer limit", 108, INT32_MAX, 112, INT32_MAX,
                             true}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      // gtest accepts just letters, digits and underscores in a case name, so "negative length"
      // becomes "negative_length". The descriptions must stay distinct after this replacement.
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(PictureStoreTest, ShortTailIsReplacedByTheNextEntry) {
  ASSERT_EQ(AddSized("first", 20), 0);
  // Ten bytes cannot hold a 128-byte header, so the next entry is written over them from 148 on,
  // ending at 148 + 128 + 5.
  bytes.append("XjunkXjunk");  // an append that stopped inside its header
  ASSERT_EQ(AddSized("second", 5), 148);
  EXPECT_EQ(bytes.size(), 148 + 133);
  EXPECT_EQ(PictureStoreFind(&store, "second"), 148);
}

// --- names -----------------------------------------------------------------

TEST_F(PictureStoreTest, NamesLongerThanTheFieldAreRefused) {
  // The longest name allowed: from offset 2, 101 bytes and the zero byte fill the header up to
  // 103, right before the own offset at 104.
  const std::string fits(101, 'n');
  ASSERT_EQ(AddSized(fits, 3), 0);
  EXPECT_EQ(bytes[2 + 101], 0);
  EXPECT_EQ(PictureStoreFind(&store, fits), 0);
  // Two long names sharing their first 101 bytes must not collide.
  const std::string longer = fits + "x";
  EXPECT_EQ(AddSized(longer, 3), -1);
  EXPECT_EQ(PictureStoreFind(&store, longer), -1);
  EXPECT_EQ(PictureStoreDelete(&store, longer), -1);
  // Still one entry of 128 + 3 bytes: the refused addition wrote nothing.
  EXPECT_EQ(bytes.size(), 131);
  // The explicit length keeps the zero byte in the string. Stored, such a name would end after
  // "a".
  EXPECT_EQ(AddSized(std::string("a\0b", 3), 3), -1);
  EXPECT_EQ(AddSized("", 3), -1);  // files need a name
  EXPECT_EQ(PictureStoreDelete(&store, ""), -1);
}

// --- failures --------------------------------------------------------------

// A buffer whose writes fail once `failing` is set.
class FailingBuffer : public QBuffer {
 public:
  bool failing = false;

 protected:
  // QIODevice passes writes through this function, and -1 reports an error to the caller. Reads
  // are not affected, so the store can still be searched while writes fail.
  qint64 writeData(const char* data, qint64 len) override {
    if (failing) return -1;
    return QBuffer::writeData(data, len);
  }
};

TEST_F(PictureStoreTest, FailedWritesAreReportedAndLeaveTheStoreSound) {
  QByteArray data;
  FailingBuffer failing;
  failing.setBuffer(&data);
  failing.open(QIODevice::ReadWrite);
  folder.Write("x.bin", std::string(50, 'x'));
  ASSERT_EQ(PictureStoreAddFile(&failing, "a", folder.Model("x.bin")), 0);
  ASSERT_EQ(PictureStoreAddFile(&failing, "b", folder.Model("x.bin")), 178);
  ASSERT_EQ(PictureStoreDelete(&failing, "a"), 0);
  const QByteArray before = data;

  failing.failing = true;
  // 50 bytes fit the slot freed by "a", so this fails on the reuse path; the 80 bytes of "d" below
  // fit no slot and fail on the append path.
  EXPECT_EQ(PictureStoreAddFile(&failing, "c", folder.Model("x.bin")), -1);  // into the slot
  EXPECT_EQ(PictureStoreDelete(&failing, "b"), -1);
  folder.Write("y.bin", std::string(80, 'y'));
  EXPECT_EQ(PictureStoreAddFile(&failing, "d", folder.Model("y.bin")), -1);  // appended
  EXPECT_EQ(data.size(), before.size());
  failing.failing = false;
  // The failed reuse must not have left a findable entry behind, and "b" must still be reachable
  // past that slot.
  EXPECT_EQ(PictureStoreFind(&failing, "c"), -1);
  EXPECT_EQ(PictureStoreFind(&failing, "b"), 178);

  // A stream opened for reading only.
  QBuffer readOnly(&data);
  readOnly.open(QIODevice::ReadOnly);
  EXPECT_EQ(PictureStoreFind(&readOnly, "b"), 178);
  EXPECT_EQ(PictureStoreDelete(&readOnly, "b"), -1);
  EXPECT_EQ(PictureStoreAddFile(&readOnly, "e", folder.Model("x.bin")), -1);
}

TEST_F(PictureStoreTest, AbsentStreamOrFileReportsFailure) {
  TPngImage png;
  TBitmap bmp(2, 2);
  png.Assign(bmp);
  EXPECT_EQ(PictureStoreAddPng(nullptr, "a", png), -1);
  EXPECT_EQ(PictureStoreAddFile(nullptr, "a", folder.Model("none")), -1);
  EXPECT_EQ(PictureStoreFind(nullptr, "a"), -1);
  EXPECT_FALSE(PictureStoreLoadPng(nullptr, "a", png));
  EXPECT_FALSE(PictureStoreLoadPngAt(nullptr, 0, png));
  EXPECT_FALSE(PictureStoreExtract(nullptr, "a", folder.Model("out")));
  EXPECT_EQ(PictureStoreFetchFile(nullptr, "a", folder.Model()), "");
  EXPECT_EQ(PictureStoreDelete(nullptr, "a"), -1);
  EXPECT_EQ(PictureStoreAddFile(&store, "a", folder.Model("none")), -1);
  EXPECT_EQ(PictureStoreAddPng(&store, "empty", TPngImage()), -1);
  // Neither the missing file nor the empty picture may leave a header behind.
  EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(PictureStoreTest, NonPictureContentDoesNotLoad) {
  ASSERT_EQ(AddSized("sound.wav", 40), 0);
  TPngImage png;
  EXPECT_FALSE(PictureStoreLoadPng(&store, "sound.wav", png));
  EXPECT_TRUE(png.Empty());
}

// --- extracting and fetching files -------------------------------------------

TEST_F(PictureStoreTest, ExtractWritesOrReplacesTheFile) {
  folder.Write("voice.wav", "stored voice");
  ASSERT_EQ(PictureStoreAddFile(&store, "C:\\rec\\voice.wav", folder.Model("voice.wav")), 0);
  // Longer than the stored 12 bytes on purpose: unless extraction truncates the file, the rest of
  // this text would remain at its end.
  folder.Write("out.wav", "older and longer content");
  EXPECT_TRUE(PictureStoreExtract(&store, "c:\\REC\\voice.wav", folder.Model("out.wav")));
  EXPECT_EQ(folder.Read("out.wav"), "stored voice");
  EXPECT_FALSE(PictureStoreExtract(&store, "C:\\rec\\other.wav", folder.Model("x.wav")));
}

TEST_F(PictureStoreTest, FetchPrefersTheStoredCopyToAPathOnThisDisk) {
  // The document names a path that exists here but holds something else.
  folder.Write("music.mp3", "a local file");
  const AnsiString named = folder.Model("music.mp3");
  folder.Write("carried.bin", "the document's own copy");
  ASSERT_EQ(PictureStoreAddFile(&store, named, folder.Model("carried.bin")), 0);
  const AnsiString cache = folder.Model("cache");
  const AnsiString got = PictureStoreFetchFile(&store, named, cache);
  // The copy takes the last part of the stored path as its file name inside the given folder.
  EXPECT_EQ(got, platform::JoinPath(cache, "music.mp3"));
  EXPECT_EQ(TempFolder::ReadModel(got), "the document's own copy");
  // A copy already in the folder is used as it is.
  EXPECT_EQ(PictureStoreFetchFile(&store, named, cache), got);
}

TEST_F(PictureStoreTest, FetchFallsBackToThePathWhenNothingIsStored) {
  folder.Write("beep.wav", "beep");
  const AnsiString named = folder.Model("beep.wav");
  // With no entry of that name, the path itself is returned because the file exists; nothing is
  // copied to the cache folder's path or added to the store.
  EXPECT_EQ(PictureStoreFetchFile(&store, named, folder.Model("cache")), named);
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_EQ(PictureStoreFetchFile(&store, "C:\\gone\\none.wav", folder.Model("cache")), "");
  EXPECT_EQ(PictureStoreFetchFile(&store, "   ", folder.Model("cache")), "");
}

// Deleting a picture shape keeps its picture: an undo snapshot or a copy of
// the shape may still name it.
TEST_F(PictureStoreTest, DeletedPictureShapeKeepsItsPicture) {
  TBitmap bmp;
  picture_testing::GradientPixels(bmp, 3, 2);
  TPngImage png;
  png.Assign(bmp);
  ASSERT_EQ(PictureStoreAddPng(&store, "pic.png", png), 0);
  TU u;
  u.SetShape(3);
  u.png_name = "pic.png";
  u.MarkDeleted(&store);
  EXPECT_TRUE(u.deleted);
  // The store was handed to MarkDeleted, yet the entry is still found, so its deleted flag was not
  // set.
  EXPECT_EQ(PictureStoreFind(&store, "pic.png"), 0);
}

}  // namespace
}  // namespace hlxk
