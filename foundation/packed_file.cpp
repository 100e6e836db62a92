#include "foundation/packed_file.h"

#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

namespace {

constexpr std::size_t kChunk = 256 * 1024;
constexpr std::int64_t kMaxContainerData = kMaxPackedDataBytes;

using Sink = std::function<bool(const char* data, std::size_t size)>;

bool WriteAll(QIODevice& out, const char* data, std::size_t size) {
  return out.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

// A zlib stream at level 9 whose output goes to a sink.
class Deflater {
 public:
  explicit Deflater(Sink sink) : sink_(std::move(sink)), out_(kChunk) {
    inited_ = deflateInit(&zs_, 9) == Z_OK;
    ok_ = inited_;
  }
  ~Deflater() {
    if (inited_) deflateEnd(&zs_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  bool Write(const char* data, std::size_t size) {
    while (ok_ && size > 0) {
      const std::size_t part = std::min(size, kChunk);
      zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
      zs_.avail_in = static_cast<uInt>(part);
      do {
        if (!Step(Z_NO_FLUSH)) return false;
      } while (zs_.avail_out == 0);
      data += part;
      size -= part;
    }
    return ok_;
  }

  bool Finish() {
    zs_.next_in = nullptr;
    zs_.avail_in = 0;
    while (ok_) {
      const int ret = Step(Z_FINISH);
      if (ret == Z_STREAM_END) return true;
    }
    return false;
  }

 private:
  // One deflate call over an empty output buffer; its output goes to the sink.
  int Step(int flush) {
    zs_.next_out = out_.data();
    zs_.avail_out = static_cast<uInt>(out_.size());
    const int ret = deflate(&zs_, flush);
    if (ret == Z_STREAM_ERROR) {
      ok_ = false;
      return 0;
    }
    const std::size_t have = out_.size() - zs_.avail_out;
    if (have > 0 && !sink_(reinterpret_cast<const char*>(out_.data()), have)) {
      ok_ = false;
      return 0;
    }
    return ret == Z_STREAM_END ? Z_STREAM_END : 1;
  }

  Sink sink_;
  std::vector<Bytef> out_;
  z_stream zs_{};
  bool inited_ = false;
  bool ok_ = false;
};

void AppendInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::string HeaderFor(std::string_view extensionOfName) {
  std::string head(kPackedSignature);
  head += PackedExtensionField(extensionOfName);
  return head;
}

// The body of a container: signature and extension field already written,
// then the deflated size and data read from `read` (which returns the bytes
// it filled, 0 at the end, -1 on an error).
bool WriteBody(const Sink& sink, std::int64_t size,
               const std::function<qint64(char*, qint64)>& read) {
  if (size < 0 || size > kMaxContainerData) return false;
  Deflater z(sink);
  std::string prefix;
  AppendInt32(prefix, static_cast<std::int32_t>(size));
  if (!z.Write(prefix.data(), prefix.size())) return false;
  std::vector<char> buf(kChunk);
  std::int64_t done = 0;
  while (done < size) {
    const qint64 want = std::min<std::int64_t>(static_cast<std::int64_t>(buf.size()), size - done);
    const qint64 got = read(buf.data(), want);
    if (got <= 0) return false;  // the source ended early or failed
    if (!z.Write(buf.data(), static_cast<std::size_t>(got))) return false;
    done += got;
  }
  return z.Finish();
}

// Reads the 18 header bytes; false when the input ends inside them or the
// signature differs.  `extension` receives the stored extension.
bool ReadHeader(QIODevice& in, AnsiString* extension) {
  char head[kPackedHeaderSize];
  if (in.read(head, kPackedHeaderSize) != kPackedHeaderSize) return false;
  // The signature is compared up to its first zero byte, so a zero inside
  // it simply fails to match.
  const std::string_view sig(head, ::strnlen(head, kPackedSignature.size()));
  if (sig != kPackedSignature) return false;
  if (extension) {
    const char* ext = head + kPackedSignature.size();
    std::string_view e(ext, ::strnlen(ext, 4));
    while (!e.empty() && static_cast<unsigned char>(e.front()) <= 0x20) e.remove_prefix(1);
    while (!e.empty() && static_cast<unsigned char>(e.back()) <= 0x20) e.remove_suffix(1);
    *extension = AnsiString(e);
  }
  return true;
}

// Inflates the zlib stream that follows the header: takes the 4-byte size N,
// passes exactly N bytes to the sink and reads on to the stream's end, so a
// damaged or truncated stream is caught by zlib's own checks.  False when N
// is negative or above `maxSize`, when fewer than N bytes come out, on a
// zlib error, or when the sink refuses.  Memory use does not depend on N.
bool InflateBody(QIODevice& in, std::int64_t maxSize, const Sink& sink) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  struct End {
    z_stream* z;
    ~End() { inflateEnd(z); }
  } end{&zs};

  std::vector<char> inBuf(kChunk), outBuf(kChunk);
  unsigned char sizeBytes[4];
  int sizeHave = 0;
  std::int64_t remaining = -1;  // data bytes still owed to the sink

  auto consume = [&](const char* p, std::size_t n) {
    while (n > 0 && sizeHave < 4) {
      sizeBytes[sizeHave++] = static_cast<unsigned char>(*p++);
      --n;
      if (sizeHave == 4) {
        const std::int32_t declared = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(sizeBytes[0]) | (static_cast<std::uint32_t>(sizeBytes[1]) << 8) |
            (static_cast<std::uint32_t>(sizeBytes[2]) << 16) |
            (static_cast<std::uint32_t>(sizeBytes[3]) << 24));
        if (declared < 0 || declared > maxSize) return false;
        remaining = declared;
      }
    }
    if (n == 0 || remaining <= 0) return true;  // bytes past N are not data
    const std::size_t take = static_cast<std::size_t>(std::min<std::int64_t>(remaining, static_cast<std::int64_t>(n)));
    remaining -= static_cast<std::int64_t>(take);
    return sink(p, take);
  };

  int ret = Z_OK;
  do {
    const qint64 got = in.read(inBuf.data(), static_cast<qint64>(inBuf.size()));
    if (got <= 0) return false;  // the stream ended before its end mark
    zs.next_in = reinterpret_cast<Bytef*>(inBuf.data());
    zs.avail_in = static_cast<uInt>(got);
    do {
      zs.next_out = reinterpret_cast<Bytef*>(outBuf.data());
      zs.avail_out = static_cast<uInt>(outBuf.size());
      ret = inflate(&zs, Z_NO_FLUSH);
      if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) return false;
      if (!consume(outBuf.data(), outBuf.size() - zs.avail_out)) return false;
    } while (zs.avail_out == 0 && ret != Z_STREAM_END);
  } while (ret != Z_STREAM_END);

  if (sizeHave < 4 || remaining > 0) return false;
  // Leave the input just after the container.
  if (zs.avail_in > 0 && !in.isSequential()) in.seek(in.pos() - static_cast<qint64>(zs.avail_in));
  return true;
}

// The whole data of the container at the input's position, in memory.
bool InflateToString(QIODevice& in, std::int64_t maxSize, std::string& data, AnsiString* extension) {
  data.clear();
  if (!ReadHeader(in, extension)) return false;
  const bool ok = InflateBody(in, maxSize, [&](const char* p, std::size_t n) {
    data.append(p, n);
    return true;
  });
  if (!ok) data.clear();
  return ok;
}

AnsiString AsText(const std::string& data) {
  TStringList lines;
  lines.SetText(data);
  return lines.Text();
}

bool IsUsableExtension(std::string_view ext) {
  return ext.find_first_of("\\/:") == std::string_view::npos;
}

}  // namespace

std::string PackedExtensionField(std::string_view fileName) {
  std::string field = platform::ExtractFileExt(fileName).substr(0, 4);
  field.resize(4, '\0');
  return field;
}

std::string PackBytes(std::string_view data, std::string_view extension) {
  std::string out(kPackedSignature);
  std::string field(extension.substr(0, 4));
  field.resize(4, '\0');
  out += field;
  std::size_t pos = 0;
  const bool ok = WriteBody(
      [&](const char* p, std::size_t n) {
        out.append(p, n);
        return true;
      },
      static_cast<std::int64_t>(data.size()), [&](char* buf, qint64 want) {
        const std::size_t n = std::min(static_cast<std::size_t>(want), data.size() - pos);
        std::memcpy(buf, data.data() + pos, n);
        pos += n;
        return static_cast<qint64>(n);
      });
  return ok ? out : std::string();
}

bool PackFile(const AnsiString& source, const AnsiString& target) {
  QFile in(platform::ModelToQPath(source));
  if (!in.open(QIODevice::ReadOnly)) return false;
  const qint64 size = in.size();
  if (size > kMaxContainerData) return false;

  platform::AtomicFileDevice out(platform::ModelToQPath(target));
  if (!out.open(QIODevice::WriteOnly)) return false;
  const std::string head = HeaderFor(source);
  bool ok = WriteAll(out, head.data(), head.size());
  ok = ok && WriteBody([&](const char* p, std::size_t n) { return WriteAll(out, p, n); }, size,
                       [&](char* buf, qint64 want) { return in.read(buf, want); });
  if (!ok) {
    out.Cancel();
    return false;
  }
  return out.Commit().ok;
}

bool PackText(std::string_view text, const AnsiString& target) {
  const std::string bytes = PackBytes(text, ".txt");
  if (bytes.empty()) return false;
  platform::AtomicFileDevice out(platform::ModelToQPath(target));
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (!WriteAll(out, bytes.data(), bytes.size())) {
    out.Cancel();
    return false;
  }
  return out.Commit().ok;
}

bool UnpackFile(const AnsiString& container, const AnsiString& target) {
  using namespace hlxk::literals;
  QFile in;
  if (!platform::OpenOutsideFile(platform::ModelToQPath(container), in)) return false;
  AnsiString extension;
  if (!ReadHeader(in, &extension)) return false;

  AnsiString dest = target;
  if (dest.empty()) {
    // The stored extension names the target; one holding a separator would
    // lead out of the container's folder.
    if (!IsUsableExtension(extension)) return false;
    dest = platform::ChangeFileExt(container, extension);
    if (platform::FileExists(dest)) {
      const AnsiString question = "目标文件<"_gbk + dest + ">已存在，覆盖它吗？"_gbk;
      if (platform::Ui().ShowMessage(question, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
        return false;
    }
  }

  // What a container holds is outside input: a link planted at the target
  // is replaced, never written through.
  platform::AtomicFileDevice out(platform::ModelToQPath(dest), platform::LinkAtTarget::kReplace);
  if (!out.open(QIODevice::WriteOnly)) return false;
  const bool ok = InflateBody(in, kMaxContainerData,
                              [&](const char* p, std::size_t n) { return WriteAll(out, p, n); });
  if (!ok) {
    out.Cancel();
    return false;
  }
  return out.Commit().ok;
}

bool UnpackStream(QIODevice& in, QIODevice& out) {
  if (!ReadHeader(in, nullptr)) return false;
  return InflateBody(in, kMaxContainerData,
                     [&](const char* p, std::size_t n) { return WriteAll(out, p, n); });
}

bool UnpackBytes(std::string_view container, std::string& data, AnsiString* extension, std::int64_t maxBytes) {
  QByteArray raw = QByteArray::fromRawData(container.data(), static_cast<qsizetype>(container.size()));
  QBuffer buf(&raw);
  buf.open(QIODevice::ReadOnly);
  return InflateToString(buf, std::min(maxBytes, kMaxContainerData), data, extension);
}

AnsiString UnpackText(QIODevice& stream) {
  if (!stream.isSequential() && !stream.seek(0)) return {};
  std::string data;
  if (!InflateToString(stream, kMaxUnpackedTextBytes, data, nullptr)) return {};
  return AsText(data);
}

AnsiString UnpackText(std::string_view container) {
  QByteArray raw = QByteArray::fromRawData(container.data(), static_cast<qsizetype>(container.size()));
  QBuffer buf(&raw);
  buf.open(QIODevice::ReadOnly);
  return UnpackText(buf);
}

AnsiString UnpackTextFile(const AnsiString& fileName) {
  if (fileName.empty()) return {};
  QFile f(platform::ModelToQPath(fileName));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return UnpackText(f);
}

AnsiString LoadResourceText(const AnsiString& name) {
  if (name.empty()) return {};
  // Built-in resources live under ":/exefile/"; names are found regardless
  // of ASCII letter case.
  const QString wanted = platform::GbkToQString(name);
  QString path = QStringLiteral(":/exefile/") + wanted;
  if (!QFileInfo(path).isFile()) {
    path.clear();
    const QDir dir(QStringLiteral(":/exefile"));
    for (const QString& entry : dir.entryList(QDir::Files))
      if (EqualsNoCase(platform::QStringToGbk(entry), name)) {
        path = dir.filePath(entry);
        break;
      }
    if (path.isEmpty()) return {};
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return UnpackText(f);
}

const AnsiString& ExplosionMaterialText() {
  static AnsiString text;
  if (text.empty()) text = LoadResourceText("aa_bk_bomb");
  return text;
}

}  // namespace hlxk
