// The picture store: walking, finding, adding, loading, extracting and
// deleting entries of the stream.
#include "shapes/picture_store.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileDevice>
#include <QSet>
#include <QVariant>
#include <QIODevice>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/picture_cache.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

constexpr qint64 kHeader = kPictureStoreHeaderSize;
constexpr int kNameField = 102;
constexpr int kNameAt = 2;
constexpr int kOwnOffsetAt = 104;
constexpr int kLengthAt = 108;
constexpr int kCapacityAt = 112;
constexpr qint64 kMaxOffset = INT32_MAX;

struct Header {
  std::array<char, kPictureStoreHeaderSize> raw{};

  bool Marked() const { return raw[0] == 'X'; }
  bool Live() const { return raw[1] == 0; }
  bool Deleted() const { return raw[1] == 1; }
  std::string_view Name() const {
    const char* start = raw.data() + kNameAt;
    const void* zero = std::memchr(start, 0, kNameField);
    return {start, zero ? static_cast<size_t>(static_cast<const char*>(zero) - start)
                        : static_cast<size_t>(kNameField)};
  }
  std::int32_t Int(int at) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(raw[at + i]);
    return static_cast<std::int32_t>(v);
  }
  void SetInt(int at, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, v >>= 8) raw[at + i] = static_cast<char>(v & 0xFF);
  }
  void SetName(std::string_view name) {
    std::memset(raw.data() + kNameAt, 0, kNameField);
    std::memcpy(raw.data() + kNameAt, name.data(), name.size());
  }
  std::int32_t OwnOffset() const { return Int(kOwnOffsetAt); }
  std::int32_t Length() const { return Int(kLengthAt); }
  std::int32_t Capacity() const { return Int(kCapacityAt); }
};

bool ReadHeader(QIODevice* stream, qint64 at, Header& h) {
  if (at < 0 || !stream->seek(at)) return false;
  return stream->read(h.raw.data(), kHeader) == kHeader;
}

bool Readable(QIODevice* stream) { return stream != nullptr && stream->isOpen() && stream->isReadable(); }

bool NameFits(std::string_view name) {
  return name.size() <= static_cast<size_t>(kPictureStoreMaxName) &&
         name.find('\0') == std::string_view::npos;
}

// How a walk through the store ended.
enum class WalkEnd {
  End,      // at the end of the stream, every entry sound
  CutOff,   // at a tail too short for the entry it begins (an interrupted append)
  Damaged,  // at a damaged header with more data after it
  Stopped,  // the visitor asked to stop
};

// Visits every sound entry from offset 0 on: visit(offset, header) returns
// false to stop. `at` is where the walk ended.
template <typename Visit>
WalkEnd Walk(QIODevice* stream, Visit visit, qint64& at) {
  const qint64 size = stream->size();
  at = 0;
  while (true) {
    if (at >= size) return WalkEnd::End;
    Header h;
    if (size - at < kHeader) return WalkEnd::CutOff;
    if (!ReadHeader(stream, at, h)) return WalkEnd::Damaged;
    if (!h.Marked() || h.OwnOffset() != at) return WalkEnd::Damaged;
    const qint64 length = h.Length(), capacity = h.Capacity();
    if (length < 0 || capacity < length) return WalkEnd::Damaged;
    // Content cut short: an append that did not finish. A data area that
    // runs past the end with its content complete is a damaged capacity.
    if (at + kHeader + length > size) return WalkEnd::CutOff;
    const qint64 next = at + kHeader + capacity;
    if (next > size) return WalkEnd::Damaged;
    if (!visit(at, h)) return WalkEnd::Stopped;
    at = next;
  }
}

// Offset and header of the first live entry with the name; -1 when none.
qint64 FindEntry(QIODevice* stream, std::string_view name, Header& found) {
  if (!Readable(stream) || !NameFits(name)) return -1;
  qint64 match = -1, end = 0;
  Walk(
      stream,
      [&](qint64 at, const Header& h) {
        if (h.Live() && EqualsNoCase(h.Name(), name)) {
          match = at;
          found = h;
          return false;
        }
        return true;
      },
      end);
  return match;
}

bool ReadContent(QIODevice* stream, qint64 at, const Header& h, std::string& content) {
  const qint64 length = h.Length();
  if (length < 0 || at + kHeader + length > stream->size()) return false;
  if (!stream->seek(at + kHeader)) return false;
  content.resize(static_cast<size_t>(length));
  return length == 0 || stream->read(content.data(), length) == length;
}

bool Flush(QIODevice* stream) {
  if (auto* file = qobject_cast<QFileDevice*>(stream)) return file->flush();
  return true;
}

// Every write goes through here: what the picture cache keeps of an entry
// whose header is written is dropped first.
bool WriteAt(QIODevice* stream, qint64 at, const char* data, qint64 size) {
  PictureCacheForget(stream, at);
  if (!stream->seek(at)) return false;
  return size == 0 || stream->write(data, size) == size;
}

// Cuts the stream back to `size` bytes; false when the device cannot.
bool Truncate(QIODevice* stream, qint64 size) {
  PictureCacheForget(stream, -size - 1);
  if (auto* file = qobject_cast<QFileDevice*>(stream)) return file->resize(size);
  if (auto* buffer = qobject_cast<QBuffer*>(stream)) {
    buffer->buffer().resize(size);
    return true;
  }
  return stream->size() == size;
}

int AddBytes(QIODevice* stream, std::string_view name, std::string_view content) {
  if (!Readable(stream) || !stream->isWritable() || !NameFits(name)) return -1;
  const auto n = static_cast<qint64>(content.size());
  if (n > kMaxOffset) return -1;

  // Best-fitting deleted slot, and where the walk ended.
  qint64 slot = -1, spare = 0, end = 0;
  const WalkEnd how = Walk(
      stream,
      [&](qint64 at, const Header& h) {
        const qint64 room = static_cast<qint64>(h.Capacity()) - n;
        if (h.Deleted() && room >= 0 && (slot < 0 || room < spare)) {
          slot = at;
          spare = room;
        }
        return true;
      },
      end);

  if (slot >= 0) {
    Header h;
    if (!ReadHeader(stream, slot, h) || !h.Marked()) return -1;
    // The content first: until the header is rewritten the slot still reads
    // as deleted, so a failed write leaves the store as it was.
    PictureCacheForget(stream, slot);
    if (!WriteAt(stream, slot + kHeader, content.data(), n) || !Flush(stream)) return -1;
    h.raw[1] = 0;
    h.SetName(name);
    h.SetInt(kLengthAt, static_cast<std::int32_t>(n));
    if (!WriteAt(stream, slot, h.raw.data(), kHeader) || !Flush(stream)) return -1;
    return static_cast<int>(slot);
  }

  // A new entry at the end. After a damaged header nothing written further
  // on could ever be found again: refuse. A tail cut off by an interrupted
  // write holds no complete entry and is replaced.
  if (how == WalkEnd::Damaged) return -1;
  const qint64 oldSize = stream->size();
  const qint64 at = how == WalkEnd::CutOff ? end : oldSize;
  if (at + kHeader + n > kMaxOffset) return -1;
  if (how == WalkEnd::CutOff && !Truncate(stream, at)) return -1;
  Header h;
  h.raw[0] = 'X';
  h.raw[1] = 0;
  h.SetName(name);
  h.SetInt(kOwnOffsetAt, static_cast<std::int32_t>(at));
  h.SetInt(kLengthAt, static_cast<std::int32_t>(n));
  h.SetInt(kCapacityAt, static_cast<std::int32_t>(n));
  std::string entry(h.raw.data(), kHeader);
  entry.append(content);
  PictureCacheForget(stream, -at - 1);
  if (!WriteAt(stream, at, entry.data(), static_cast<qint64>(entry.size())) || !Flush(stream)) {
    Truncate(stream, at);  // best effort: no half entry stays behind
    return -1;
  }
  return static_cast<int>(at);
}

}  // namespace

int PictureStoreAddPng(QIODevice* stream, std::string_view name, const TPngImage& picture) {
  if (!Readable(stream) || !NameFits(name)) return -1;
  const std::string data = picture.SaveToMemory();
  if (data.empty()) return -1;
  return AddBytes(stream, name, data);
}

int PictureStoreAddFile(QIODevice* stream, std::string_view name, std::string_view path) {
  if (name.empty() || !Readable(stream) || !NameFits(name)) return -1;
  std::string data;
  if (!platform::ReadWholeFile(path, data, kMaxOffset)) return -1;
  return AddBytes(stream, name, data);
}

int PictureStoreFind(QIODevice* stream, std::string_view name) {
  Header h;
  return static_cast<int>(FindEntry(stream, name, h));
}

bool PictureStoreLoadPng(QIODevice* stream, std::string_view name, TPngImage& picture) {
  Header h;
  const qint64 at = FindEntry(stream, name, h);
  std::string content;
  if (at < 0 || !ReadContent(stream, at, h, content)) return false;
  return picture.LoadFromMemory(content);
}

bool PictureStoreReadAt(QIODevice* stream, int offset, std::string& content) {
  if (!Readable(stream) || offset < 0) return false;
  Header h;
  if (!ReadHeader(stream, offset, h) || !h.Marked()) return false;
  return ReadContent(stream, offset, h, content);
}

bool PictureStoreReadHeaderAt(QIODevice* stream, int offset, std::string& header) {
  if (!Readable(stream) || offset < 0) return false;
  Header h;
  if (!ReadHeader(stream, offset, h) || !h.Marked()) return false;
  header.assign(h.raw.data(), kHeader);
  return true;
}

bool PictureStoreLoadPngAt(QIODevice* stream, int offset, TPngImage& picture) {
  std::string content;
  if (!PictureStoreReadAt(stream, offset, content)) return false;
  return picture.LoadFromMemory(content);
}

bool PictureStoreExtract(QIODevice* stream, std::string_view name, std::string_view path) {
  Header h;
  const qint64 at = FindEntry(stream, name, h);
  std::string content;
  if (at < 0 || !ReadContent(stream, at, h, content)) return false;
  return platform::WriteWholeFile(path, content).ok;
}

AnsiString PictureStoreFetchFile(QIODevice* stream, std::string_view storedName,
                                 std::string_view folder) {
  if (Trim(storedName).empty()) return {};
  // A document names its files by the paths they had where it was made; on
  // another machine such a path may name something else entirely, so the
  // copy the document carries comes first.
  const AnsiString candidate = platform::JoinPath(folder, platform::ExtractFileName(storedName));
  if (PictureStoreFind(stream, storedName) >= 0) {
    platform::ForceDirectories(folder);
    if (platform::FileExists(candidate) || PictureStoreExtract(stream, storedName, candidate))
      return candidate;
    return {};
  }
  if (platform::FileExists(storedName)) return AnsiString(storedName);
  platform::ForceDirectories(folder);
  if (platform::FileExists(candidate)) return candidate;
  return {};
}

int PictureStoreDelete(QIODevice* stream, std::string_view name) {
  if (name.empty() || !Readable(stream) || !stream->isWritable()) return -1;
  Header h;
  const qint64 at = FindEntry(stream, name, h);
  if (at < 0) return -1;
  h.raw[1] = 1;
  if (!WriteAt(stream, at, h.raw.data(), kHeader) || !Flush(stream)) return -1;
  return static_cast<int>(at);
}

// --- Entries a saved document names ---------------------------------------------------

namespace {

// The kept names travel with the stream object, folded to lower case.
constexpr const char* kKeptProperty = "hlxkKeptPictureNames";

QByteArray Folded(std::string_view name) {
  const AnsiString low = LowerAscii(name);
  return QByteArray(low.data(), static_cast<qsizetype>(low.size()));
}

using KeptSet = QSet<QByteArray>;

KeptSet KeptNames(QIODevice* stream) {
  if (stream == nullptr) return {};
  return stream->property(kKeptProperty).value<KeptSet>();
}

void SetKeptNames(QIODevice* stream, const KeptSet& names) {
  if (stream != nullptr) stream->setProperty(kKeptProperty, QVariant::fromValue(names));
}

// The names, folded to lower case, for look-ups in constant time.
std::unordered_set<AnsiString> FoldedSet(const std::vector<AnsiString>& names) {
  std::unordered_set<AnsiString> set;
  set.reserve(names.size());
  for (const AnsiString& n : names) set.insert(LowerAscii(n));
  return set;
}

}  // namespace

void PictureStoreSetKeptNames(QIODevice* stream, const std::vector<AnsiString>& names) {
  SetKeptNames(stream, {});
  PictureStoreAddKeptNames(stream, names);
}

void PictureStoreAddKeptNames(QIODevice* stream, const std::vector<AnsiString>& names) {
  if (stream == nullptr) return;
  KeptSet kept = KeptNames(stream);
  kept.reserve(kept.size() + static_cast<qsizetype>(names.size()));
  for (const AnsiString& n : names) {
    if (!n.empty()) kept.insert(Folded(n));
  }
  SetKeptNames(stream, kept);
}

bool PictureStoreIsKept(QIODevice* stream, std::string_view name) {
  return !name.empty() && KeptNames(stream).contains(Folded(name));
}

TPictureStoreSurvey PictureStoreSurvey(QIODevice* stream) {
  TPictureStoreSurvey survey;
  if (!Readable(stream)) return survey;
  qint64 end = 0;
  const WalkEnd how = Walk(
      stream,
      [&](qint64, const Header& h) {
        if (h.Live()) survey.live_names.emplace_back(h.Name());
        return true;
      },
      end);
  survey.damaged = how == WalkEnd::Damaged;
  return survey;
}

std::vector<AnsiString> PictureStoreLiveNames(QIODevice* stream) {
  return PictureStoreSurvey(stream).live_names;
}

int PictureStoreDropUnused(QIODevice* stream, const std::vector<AnsiString>& used) {
  if (!Readable(stream) || !stream->isWritable()) return -1;
  std::vector<std::pair<qint64, Header>> drop;
  const std::unordered_set<AnsiString> in_use = FoldedSet(used);
  const KeptSet kept = KeptNames(stream);
  qint64 end = 0;
  const WalkEnd how = Walk(
      stream,
      [&](qint64 at, const Header& h) {
        if (h.Live() && !in_use.contains(LowerAscii(h.Name())) && !kept.contains(Folded(h.Name()))) {
          drop.emplace_back(at, h);
        }
        return true;
      },
      end);
  // Behind a damaged header entries cannot be seen: nothing is judged unused.
  if (how == WalkEnd::Damaged) return -1;
  for (auto& [at, h] : drop) {
    h.raw[1] = 1;
    if (!WriteAt(stream, at, h.raw.data(), kHeader)) return -1;
  }
  if (!Flush(stream)) return -1;
  return static_cast<int>(drop.size());
}

AnsiString PictureStoreFreshName(QIODevice* stream, std::string_view base) {
  // An earlier copy's number goes, so that copies of copies do not grow.
  const size_t dash = base.rfind('-');
  if (dash != std::string_view::npos && dash + 1 < base.size() &&
      base.find_first_not_of("0123456789", dash + 1) == std::string_view::npos) {
    base = base.substr(0, dash);
  }
  const std::unordered_set<AnsiString> live = FoldedSet(PictureStoreLiveNames(stream));
  const KeptSet kept = KeptNames(stream);
  const auto taken = [&](const AnsiString& n) { return live.contains(LowerAscii(n)) || kept.contains(Folded(n)); };
  for (int n = 2; n < 100000; ++n) {
    AnsiString name = AnsiString(base) + "-" + std::to_string(n);
    if (name.size() + 2 > static_cast<size_t>(kPictureStoreMaxName)) return {};
    if (!taken(name) && !taken(name + "_r")) return name;
  }
  return {};
}

int PictureStoreReplacePng(QIODevice* stream, std::string_view name, const TPngImage& picture) {
  if (name.empty() || !Readable(stream) || !stream->isWritable()) return -1;
  Header old;
  const qint64 old_at = FindEntry(stream, name, old);
  const std::string data = picture.SaveToMemory();
  if (data.empty()) return -1;
  const int at = AddBytes(stream, name, data);
  if (at < 0 || old_at < 0) return at;
  old.raw[1] = 1;
  if (!WriteAt(stream, old_at, old.raw.data(), kHeader) || !Flush(stream)) {
    // Two live entries of the name: the new one must be the one found.
    Header fresh;
    if (ReadHeader(stream, at, fresh) && fresh.Marked()) {
      fresh.raw[1] = 1;
      WriteAt(stream, at, fresh.raw.data(), kHeader);
      Flush(stream);
    }
    return -1;
  }
  return at;
}

int PictureStoreCopyEntry(QIODevice* stream, std::string_view from, std::string_view to) {
  Header h;
  const qint64 at = FindEntry(stream, from, h);
  std::string content;
  if (at < 0 || !ReadContent(stream, at, h, content)) return -1;
  return AddBytes(stream, to, content);
}

}  // namespace hlxk
