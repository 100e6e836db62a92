// The index of an MP4/MOV file read box by box: the top-level boxes are
// walked by their lengths (the media data is never read), the moov box's
// tracks are followed down to their sample descriptions, and only small
// leaf boxes are read whole.
#include "foundation/mp4_header.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace hlxk {

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;

// Random access to the file's bytes.
class Source {
 public:
  virtual ~Source() = default;
  virtual i64 Size() const = 0;
  // Exactly `n` bytes at `at`, or false.
  virtual bool Read(i64 at, i64 n, std::string& out) = 0;
};

class BytesSource : public Source {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  i64 Size() const override { return static_cast<i64>(bytes_.size()); }
  bool Read(i64 at, i64 n, std::string& out) override {
    if (at < 0 || n < 0 || at > Size() || n > Size() - at) return false;
    out.assign(bytes_.substr(static_cast<size_t>(at), static_cast<size_t>(n)));
    return true;
  }

 private:
  std::string_view bytes_;
};

class FileSource : public Source {
 public:
  explicit FileSource(const QString& path) : file_(path) { open_ = file_.open(QIODevice::ReadOnly); }
  bool Open() const { return open_; }
  i64 Size() const override { return file_.size(); }
  bool Read(i64 at, i64 n, std::string& out) override {
    if (at < 0 || n < 0 || at > Size() || n > Size() - at || !file_.seek(at)) return false;
    out.resize(static_cast<size_t>(n));
    return file_.read(out.data(), n) == n;
  }

 private:
  QFile file_;
  bool open_ = false;
};

// Big-endian fields of a byte string, every read checked; a read past the
// end sets `bad` and gives 0.
class Fields {
 public:
  explicit Fields(std::string_view b, size_t at = 0) : b_(b), at_(at) {}
  bool bad = false;
  u64 Uint(int bytes) {
    if (at_ > b_.size() || static_cast<size_t>(bytes) > b_.size() - at_) {
      bad = true;
      at_ = b_.size();
      return 0;
    }
    u64 v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b_[at_++]);
    return v;
  }
  void Skip(size_t n) {
    if (at_ > b_.size() || n > b_.size() - at_) {
      bad = true;
      at_ = b_.size();
    } else {
      at_ += n;
    }
  }
  std::string_view Take(size_t n) {
    if (at_ > b_.size() || n > b_.size() - at_) {
      bad = true;
      at_ = b_.size();
      return {};
    }
    const std::string_view part = b_.substr(at_, n);
    at_ += n;
    return part;
  }
  size_t At() const { return at_; }
  size_t Left() const { return at_ <= b_.size() ? b_.size() - at_ : 0; }

 private:
  std::string_view b_;
  size_t at_;
};

// The bits of a field string; those of an H.264 parameter set (`nal`)
// with its emulation-prevention bytes taken out.  Reads past the end set
// `bad`.
class Bits {
 public:
  Bits(std::string_view bytes, bool nal) {
    int zeros = 0;
    for (const char ch : bytes) {
      const auto c = static_cast<unsigned char>(ch);
      if (nal && zeros >= 2 && c == 3) {
        zeros = 0;
        continue;
      }
      zeros = c == 0 ? zeros + 1 : 0;
      rbsp_.push_back(static_cast<char>(c));
    }
  }
  bool bad = false;
  unsigned Bit() {
    if (pos_ >= rbsp_.size() * 8) {
      bad = true;
      return 0;
    }
    const unsigned v = (static_cast<unsigned char>(rbsp_[pos_ / 8]) >> (7 - pos_ % 8)) & 1u;
    ++pos_;
    return v;
  }
  u64 Read(int n) {
    u64 v = 0;
    for (int i = 0; i < n; ++i) v = v << 1 | Bit();
    return v;
  }
  // Exp-Golomb codes; more than 31 leading zeros is no valid field.
  u64 Ue() {
    int zeros = 0;
    while (Bit() == 0) {
      if (bad || ++zeros > 31) {
        bad = true;
        return 0;
      }
    }
    return ((u64{1} << zeros) - 1) + Read(zeros);
  }
  i64 Se() {
    const u64 k = Ue();
    return (k & 1) ? static_cast<i64>((k + 1) / 2) : -static_cast<i64>(k / 2);
  }

 private:
  std::string rbsp_;
  size_t pos_ = 0;
};

struct Box {
  std::string type;
  i64 start = 0;  // of the header
  i64 body = 0;   // of the contents
  i64 end = 0;
};

// What one track says.
struct Track {
  std::string handler;
  u64 timescale = 0;
  std::string entry;  // the first sample description, whole
  std::string entryType;
  int entries = 0;
  u64 frames = 0, ticks = 0;  // from its time-to-sample table
  bool timesRead = false;
};

class Reader {
 public:
  explicit Reader(Source& source) : src_(source) {}

  std::optional<TMediaStreams> Run();

 private:
  // The box at `at` inside a parent that ends at `end`.
  bool BoxAt(i64 at, i64 end, Box& box);
  bool ReadBody(const Box& box, std::string& out);
  bool WalkMoov(const Box& moov);
  bool WalkTrack(const Box& trak, int depth, Track& track);
  bool ReadSampleDescription(const Box& stsd, Track& track);
  bool ReadTimes(const Box& stts, Track& track);
  bool ReadVideo(const Track& track, TMediaStreams& s) const;
  bool ReadSound(const Track& track, TMediaStreams& s) const;

  Source& src_;
  int boxes_ = 0;
  bool haveMvhd_ = false;
  double seconds_ = 0;
  bool videoDone_ = false, soundDone_ = false;
  TMediaStreams streams_;
};

bool Reader::BoxAt(i64 at, i64 end, Box& box) {
  if (++boxes_ > kMp4MaxBoxes || at < 0 || end > src_.Size() || end - at < 8) return false;
  std::string head;
  if (!src_.Read(at, 8, head)) return false;
  Fields f(head);
  u64 size = f.Uint(4);
  box.type = head.substr(4, 4);
  i64 header = 8;
  if (size == 1) {
    if (end - at < 16 || !src_.Read(at + 8, 8, head)) return false;
    size = Fields(head).Uint(8);
    header = 16;
  } else if (size == 0) {
    size = static_cast<u64>(end - at);  // to the end of what holds it
  }
  if (size < static_cast<u64>(header) || size > static_cast<u64>(end - at)) return false;
  box.start = at;
  box.body = at + header;
  box.end = at + static_cast<i64>(size);
  return true;
}

bool Reader::ReadBody(const Box& box, std::string& out) {
  const i64 n = box.end - box.body;
  return n <= kMp4MaxLeafBytes && src_.Read(box.body, n, out);
}

std::optional<TMediaStreams> Reader::Run() {
  const i64 size = src_.Size();
  i64 at = 0;
  bool first = true, moovSeen = false;
  while (at < size) {
    Box box;
    if (!BoxAt(at, size, box)) return std::nullopt;
    // An ISO media file opens with its type box (or, from older QuickTime
    // writers, with one of these).
    if (first && box.type != "ftyp" && box.type != "moov" && box.type != "mdat" && box.type != "wide" &&
        box.type != "free" && box.type != "skip")
      return std::nullopt;
    first = false;
    if (box.type == "moof") return std::nullopt;  // fragments: the index is not whole here
    if (box.type == "moov") {
      if (moovSeen || !WalkMoov(box)) return std::nullopt;
      moovSeen = true;
    }
    at = box.end;
  }
  if (!moovSeen || !haveMvhd_ || !videoDone_) return std::nullopt;
  streams_.seconds = seconds_;
  return streams_;
}

bool Reader::WalkMoov(const Box& moov) {
  for (i64 at = moov.body; at < moov.end;) {
    Box box;
    if (!BoxAt(at, moov.end, box)) return false;
    if (box.type == "mvhd") {
      std::string b;
      if (!ReadBody(box, b)) return false;
      Fields f(b);
      const u64 version = f.Uint(1);
      f.Skip(3);
      f.Skip(version == 1 ? 16 : 8);
      const u64 scale = f.Uint(4);
      const u64 duration = f.Uint(version == 1 ? 8 : 4);
      if (f.bad || scale == 0) return false;
      seconds_ = static_cast<double>(duration) / static_cast<double>(scale);
      haveMvhd_ = true;
    } else if ((box.type == "udta" || box.type == "meta") && !videoDone_) {
      // A cover picture listed before the tracks would be ffmpeg's first
      // video stream.
      return false;
    } else if (box.type == "trak") {
      Track track;
      if (!WalkTrack(box, 1, track)) return false;
      TMediaStreams& s = streams_;
      if (track.handler == "vide" && !videoDone_) {
        if (!ReadVideo(track, s)) return false;
        videoDone_ = true;
      } else if (track.handler == "soun" && !soundDone_) {
        if (!ReadSound(track, s)) return false;
        soundDone_ = true;
      }
    }
    at = box.end;
  }
  return true;
}

bool Reader::WalkTrack(const Box& parent, int depth, Track& track) {
  if (depth > kMp4MaxDepth) return false;
  for (i64 at = parent.body; at < parent.end;) {
    Box box;
    if (!BoxAt(at, parent.end, box)) return false;
    std::string b;
    if (box.type == "mdia" || box.type == "minf" || box.type == "stbl") {
      if (!WalkTrack(box, depth + 1, track)) return false;
    } else if (box.type == "hdlr" && track.handler.empty()) {
      // The media's handler; QuickTime's data handler in minf follows it.
      if (!ReadBody(box, b)) return false;
      Fields f(b);
      f.Skip(8);
      const std::string_view type = f.Take(4);
      if (f.bad) return false;
      track.handler = std::string(type);
    } else if (box.type == "mdhd") {
      if (!ReadBody(box, b)) return false;
      Fields f(b);
      const u64 version = f.Uint(1);
      f.Skip(3);
      f.Skip(version == 1 ? 16 : 8);
      track.timescale = f.Uint(4);
      if (f.bad) return false;
    } else if (box.type == "stsd") {
      if (!ReadSampleDescription(box, track)) return false;
    } else if (box.type == "stts") {
      if (!ReadTimes(box, track)) return false;
    }
    at = box.end;
  }
  return true;
}

bool Reader::ReadSampleDescription(const Box& stsd, Track& track) {
  std::string b;
  if (!ReadBody(stsd, b)) return false;
  Fields f(b);
  f.Skip(4);
  track.entries = static_cast<int>(std::min<u64>(f.Uint(4), 1000));
  if (f.bad || track.entries < 1) return false;
  const u64 size = f.Uint(4);
  if (f.bad || size < 8 || size > f.Left() + 4) return false;
  track.entryType = std::string(f.Take(4));
  track.entry.assign(b, f.At() - 8, static_cast<size_t>(size));
  return !f.bad;
}

bool Reader::ReadTimes(const Box& stts, Track& track) {
  std::string b;
  if (!ReadBody(stts, b)) return false;
  Fields f(b);
  f.Skip(4);
  const u64 count = f.Uint(4);
  if (f.bad || count > f.Left() / 8) return false;
  for (u64 i = 0; i < count; ++i) {
    const u64 n = f.Uint(4);
    const u64 delta = f.Uint(4);
    if (delta != 0 && n > (UINT64_MAX - track.ticks) / delta) return false;
    track.frames += n;  // at most 2^17 entries of 32 bits: far below 2^64
    track.ticks += n * delta;
  }
  track.timesRead = !f.bad;
  return track.timesRead;
}

// The H.264 sequence parameter set: 4:2:0 pictures of 8 bits only; the
// picture size after cropping and whether it is full range.
struct Sps {
  int width = 0, height = 0;
  bool fullRange = false;
};

bool SkipScalingList(Bits& r, int size) {
  int last = 8, next = 8;
  for (int j = 0; j < size; ++j) {
    if (next != 0) {
      const i64 delta = r.Se();
      if (delta < -128 || delta > 127) return false;
      next = static_cast<int>((last + delta + 256) % 256);
    }
    last = next == 0 ? last : next;
  }
  return !r.bad;
}

bool ReadSps(std::string_view nal, Sps& sps) {
  if (nal.size() < 4 || (static_cast<unsigned char>(nal[0]) & 0x1F) != 7) return false;
  Bits r(nal.substr(1), true);
  const u64 profile = r.Read(8);
  r.Read(16);  // constraint flags and level
  if (r.Ue() > 31) return false;
  u64 chroma = 1, lumaDepth = 0, chromaDepth = 0;
  static constexpr u64 kHighProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
  if (std::find(std::begin(kHighProfiles), std::end(kHighProfiles), profile) != std::end(kHighProfiles)) {
    chroma = r.Ue();
    if (chroma == 3) r.Bit();
    lumaDepth = r.Ue();
    chromaDepth = r.Ue();
    r.Bit();
    if (r.Bit()) {
      for (int i = 0; i < (chroma != 3 ? 8 : 12); ++i)
        if (r.Bit() && !SkipScalingList(r, i < 6 ? 16 : 64)) return false;
    }
  }
  if (r.bad || chroma != 1 || lumaDepth != 0 || chromaDepth != 0) return false;
  r.Ue();  // log2_max_frame_num_minus4
  const u64 pocType = r.Ue();
  if (pocType == 0) {
    r.Ue();
  } else if (pocType == 1) {
    r.Bit();
    r.Se();
    r.Se();
    const u64 cycle = r.Ue();
    if (cycle > 255) return false;
    for (u64 i = 0; i < cycle && !r.bad; ++i) r.Se();
  } else if (pocType != 2) {
    return false;
  }
  r.Ue();   // max_num_ref_frames
  r.Bit();  // gaps_in_frame_num_value_allowed_flag
  const u64 mbsWide = r.Ue() + 1;
  const u64 mapUnitsHigh = r.Ue() + 1;
  const u64 frameMbsOnly = r.Bit();
  if (!frameMbsOnly) r.Bit();
  r.Bit();  // direct_8x8_inference_flag
  u64 cropLeft = 0, cropRight = 0, cropTop = 0, cropBottom = 0;
  if (r.Bit()) {
    cropLeft = r.Ue();
    cropRight = r.Ue();
    cropTop = r.Ue();
    cropBottom = r.Ue();
  }
  if (r.bad || mbsWide > 1024 || mapUnitsHigh > 1024) return false;
  if (r.Bit()) {  // VUI
    if (r.Bit() && r.Read(8) == 255) r.Read(32);  // aspect ratio
    if (r.Bit()) r.Bit();                          // overscan
    if (r.Bit()) {                                 // video signal type
      r.Read(3);
      sps.fullRange = r.Bit() != 0;
    }
  }
  if (r.bad) return false;
  const u64 cropY = 2 * (2 - frameMbsOnly);
  const u64 w = mbsWide * 16, h = (2 - frameMbsOnly) * mapUnitsHigh * 16;
  if (2 * (cropLeft + cropRight) >= w || cropY * (cropTop + cropBottom) >= h) return false;
  sps.width = static_cast<int>(w - 2 * (cropLeft + cropRight));
  sps.height = static_cast<int>(h - cropY * (cropTop + cropBottom));
  return true;
}

// The child box `type` among the boxes of `b` from `at` on.
std::optional<std::string_view> ChildBox(std::string_view b, size_t at, std::string_view type) {
  while (at + 8 <= b.size()) {
    Fields f(b, at);
    const u64 size = f.Uint(4);
    const std::string_view t = f.Take(4);
    if (size < 8 || size > b.size() - at) return std::nullopt;
    if (t == type) return b.substr(at + 8, static_cast<size_t>(size - 8));
    at += static_cast<size_t>(size);
  }
  return std::nullopt;
}

bool Reader::ReadVideo(const Track& track, TMediaStreams& s) const {
  if (track.entries != 1 || (track.entryType != "avc1" && track.entryType != "avc3")) return false;
  if (!track.timesRead || track.timescale == 0 || track.frames == 0 || track.ticks == 0) return false;
  Fields f(track.entry, 32);
  const int width = static_cast<int>(f.Uint(2));
  const int height = static_cast<int>(f.Uint(2));
  if (f.bad) return false;
  const auto avcC = ChildBox(track.entry, 86, "avcC");
  if (!avcC) return false;
  Fields c(*avcC);
  if (c.Uint(1) != 1) return false;
  c.Skip(4);
  const u64 spsCount = c.Uint(1) & 0x1F;
  if (c.bad || spsCount < 1) return false;
  const std::string_view nal = c.Take(static_cast<size_t>(c.Uint(2)));
  Sps sps;
  if (c.bad || !ReadSps(nal, sps)) return false;
  // The sample entry and the parameter set must tell the same size.
  if (sps.width != width || sps.height != height) return false;
  s.videoCodec = "h264";
  s.pixelFormat = sps.fullRange ? "yuvj420p" : "yuv420p";
  s.width = width;
  s.height = height;
  const double fps = static_cast<double>(track.frames) * static_cast<double>(track.timescale) /
                     static_cast<double>(track.ticks);
  s.frameRate = std::round(fps * 100.0) / 100.0;
  return true;
}

// Object types of the MPEG-4 elementary stream descriptor that ffmpeg
// names "aac", and its channel configurations.
bool IsAacObject(u64 oti) { return oti == 0x40 || oti == 0x66 || oti == 0x67 || oti == 0x68; }
constexpr int kChannelsOfConfig[] = {0, 1, 2, 3, 4, 5, 6, 8};
constexpr int kSampleRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                22050, 16000, 12000, 11025, 8000,  7350};

// The length field of a descriptor (one to four bytes of seven bits).
u64 DescriptorLength(Fields& f) {
  u64 n = 0;
  for (int i = 0; i < 4; ++i) {
    const u64 b = f.Uint(1);
    n = n << 7 | (b & 0x7F);
    if (!(b & 0x80)) break;
  }
  return n;
}

bool Reader::ReadSound(const Track& track, TMediaStreams& s) const {
  if (track.entries != 1 || track.entryType != "mp4a") return false;
  Fields f(track.entry, 16);
  const u64 version = f.Uint(2);
  if (f.bad || version > 1) return false;
  auto esds = ChildBox(track.entry, version == 1 ? 52 : 36, "esds");
  if (!esds) {
    // QuickTime puts it inside a "wave" box.
    const auto wave = ChildBox(track.entry, version == 1 ? 52 : 36, "wave");
    if (wave) esds = ChildBox(*wave, 0, "esds");
  }
  if (!esds) return false;
  Fields d(*esds, 4);
  if (d.Uint(1) != 0x03) return false;
  DescriptorLength(d);
  d.Skip(2);
  const u64 flags = d.Uint(1);
  if (flags & 0x80) d.Skip(2);
  if (flags & 0x40) d.Skip(static_cast<size_t>(d.Uint(1)));
  if (flags & 0x20) d.Skip(2);
  if (d.Uint(1) != 0x04) return false;
  DescriptorLength(d);
  const u64 oti = d.Uint(1);
  d.Skip(12);
  if (d.bad || !IsAacObject(oti) || d.Uint(1) != 0x05) return false;
  const u64 length = DescriptorLength(d);
  const std::string_view asc = d.Take(static_cast<size_t>(length));
  if (d.bad || asc.size() < 2) return false;
  Bits a(asc, false);
  const u64 objectType = a.Read(5);
  const u64 rateIndex = a.Read(4);
  const u64 rate = rateIndex == 15 ? a.Read(24) : rateIndex < 13 ? static_cast<u64>(kSampleRates[rateIndex]) : 0;
  const u64 config = a.Read(4);
  // Low complexity only: other object types may change the rate or the
  // channels the decoder reports.
  if (a.bad || objectType != 2 || rate == 0 || config == 0 || config > 7) return false;
  s.soundCodec = "aac";
  s.soundRate = static_cast<int>(rate);
  s.soundChannels = kChannelsOfConfig[config];
  return true;
}

}  // namespace

std::optional<TMediaStreams> ReadMp4Streams(const QString& fsPath) {
  FileSource source(fsPath);
  if (!source.Open()) return std::nullopt;
  return Reader(source).Run();
}

std::optional<TMediaStreams> ReadMp4StreamsFromBytes(std::string_view bytes) {
  BytesSource source(bytes);
  return Reader(source).Run();
}

}  // namespace hlxk
