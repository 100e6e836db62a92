// Frame-sequence files: building, opening, playing and the derived files
// (mirrored, slowed, merged).
#include "document/frame_sequence.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cmath>
#include <limits>

#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

// While this is empty, WorkFolder falls back to temp\pro under the program folder.
AnsiString Tgsc::ProgramRunFolder;

namespace {

constexpr std::uint8_t kMagic = 0x4D;
// One magic byte, three zero bytes, the 32-bit frame count and the 32-bit data start.
constexpr int kHeaderSize = 12;
constexpr int kEntrySize = 8;
// Offsets are stored as signed 32-bit values, so Build refuses to grow a file past this size.
constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

// File numbers start at 1 while frame indexes start at 0, so callers holding an index pass index +
// 1.
AnsiString NumberedFrame(const AnsiString& folder, int number) {
  return platform::JoinPath(folder, IntToTextPadded(number, 5) + ".png");
}

// Little-endian: the bytes 2C 01 00 00 give 300. Reading through unsigned char keeps a byte such
// as 0xFF from being sign-extended into the higher bytes.
std::int32_t ReadInt32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(u[0]) |
                                   (static_cast<std::uint32_t>(u[1]) << 8) |
                                   (static_cast<std::uint32_t>(u[2]) << 16) |
                                   (static_cast<std::uint32_t>(u[3]) << 24));
}

// The inverse of ReadInt32, lowest byte first whatever the machine's own byte order.
void PutInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

// Its length must equal the data start that Build computes, since the first frame follows
// directly: 3 frames take 12 + 3 * 8 = 36 bytes.
std::string HeaderAndIndex(std::int32_t count, std::int32_t dataStart,
                           const std::vector<Tgsc::IndexEntry>& index) {
  std::string out;
  out.reserve(kHeaderSize + kEntrySize * index.size());
  out.push_back(static_cast<char>(kMagic));
  out.append(3, '\0');
  PutInt32(out, count);
  PutInt32(out, dataStart);
  for (const auto& e : index) {
    PutInt32(out, e.offset);
    PutInt32(out, e.length);
  }
  return out;
}

bool EntryInside(const Tgsc::IndexEntry& e, std::int64_t fileSize) {
  // The sum is made in 64 bits, so a large offset plus a large length cannot overflow and pass as
  // small. An empty entry at the very end of the file is accepted.
  return e.offset >= 0 && e.length >= 0 &&
         static_cast<std::int64_t>(e.offset) + e.length <= fileSize;
}

// Header of an open file: magic, count, data start and the index.  False
// for a wrong magic byte, a short header or a count that does not fit the
// file (negative, above kGscMaxFrames, or more entries than bytes).
bool ReadHeader(QFile& f, std::uint8_t& magic, std::int32_t& count, std::int32_t& dataStart,
                std::vector<Tgsc::IndexEntry>& index) {
  index.clear();
  char head[kHeaderSize];
  const qint64 got = f.read(head, kHeaderSize);
  if (got < 1) return false;
  magic = static_cast<std::uint8_t>(head[0]);
  if (magic != kMagic || got < kHeaderSize) return false;
  count = ReadInt32(head + 4);
  dataStart = ReadInt32(head + 8);
  // The count is checked here and against the file size below before it decides how much memory is
  // allocated.
  if (count < 0 || count > kGscMaxFrames) return false;
  const std::int64_t indexBytes = static_cast<std::int64_t>(count) * kEntrySize;
  if (kHeaderSize + indexBytes > f.size()) return false;
  std::string raw(static_cast<size_t>(indexBytes), '\0');
  if (indexBytes > 0 && f.read(raw.data(), indexBytes) != indexBytes) return false;
  index.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Offsets and lengths are taken as stored. SourceFile::Open checks them all at once,
    // Tgsc::ReadFrameBytes each time a frame is read.
    index[static_cast<size_t>(i)].offset = ReadInt32(raw.data() + i * kEntrySize);
    index[static_cast<size_t>(i)].length = ReadInt32(raw.data() + i * kEntrySize + 4);
  }
  return true;
}

// A source of the derived-file operations: a sane header and every entry
// inside the file.
struct SourceFile {
  QFile file;
  std::vector<Tgsc::IndexEntry> index;

  bool Open(const AnsiString& name) {
    if (name.empty() || !platform::FileExists(name)) return false;
    file.setFileName(platform::ModelToQPath(name));
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::uint8_t magic = 0;
    std::int32_t count = 0, dataStart = 0;
    if (!ReadHeader(file, magic, count, dataStart, index)) return false;
    // A single entry outside the file refuses the entire source, which lets FrameBytes allocate by
    // the stored length without checking it again.
    for (const auto& e : index)
      if (!EntryInside(e, file.size())) return false;
    return true;
  }

  // Needs a successful Open and an index within range. An empty entry gives true with empty bytes;
  // a short read gives false.
  bool FrameBytes(int i, std::string& bytes) {
    const auto& e = index[static_cast<size_t>(i)];
    bytes.assign(static_cast<size_t>(e.length), '\0');
    if (!file.seek(e.offset)) return false;
    return e.length == 0 || file.read(bytes.data(), e.length) == e.length;
  }
};

bool WriteBytes(const AnsiString& name, const std::string& bytes) {
  return platform::WriteWholeFile(name, bytes).ok;
}

// The work folder emptied of its plain files, or created.
bool PrepareWorkFolder(const AnsiString& folder) {
  // Build counts whatever numbered frames it finds, so leftovers would end up in the new file: 4
  // frames written over an earlier 10 would build as 10.
  if (platform::DirectoryExists(folder)) {
    DeleteFolderFiles(folder);
    return true;
  }
  return platform::ForceDirectories(folder);
}

}  // namespace

// --- progress ----------------------------------------------------------------

void UiGscProgress::SetRange(int maximum) {
  // A merge calls this once per source and again from Build, so a bar still running is finished
  // before the next one starts.
  if (started_) platform::Ui().ProgressFinish();
  platform::Ui().ProgressStart({}, maximum);
  started_ = true;
}

void UiGscProgress::Advance() {
  if (started_) platform::Ui().ProgressStep(1);
}

void UiGscProgress::SetShown(bool shown) {
  // Showing does nothing here because the bar appears with SetRange. Hiding twice is harmless,
  // which callers use when Build has already hidden it.
  if (shown || !started_) return;
  platform::Ui().ProgressFinish();
  started_ = false;
}

// --- the player ----------------------------------------------------------------

Tgsc::Tgsc() = default;
Tgsc::~Tgsc() { Close(); }

// MirrorFile, SlowFile and MergeFiles all empty and refill this one folder, so two of them must
// not run at the same time.
AnsiString Tgsc::WorkFolder() {
  const AnsiString run = ProgramRunFolder.empty()
                             ? platform::ProgramFolderModelPath() + "\\temp\\pro"
                             : ProgramRunFolder;
  return platform::JoinPath(run, "temp\\gsc");
}

// Counting stops at the first gap: with files 1, 2 and 4 the result is 2, and file 4 is ignored.
int Tgsc::CountFrameFiles(const AnsiString& folder) {
  int n = 0;
  while (n < kGscMaxFolderFrames && platform::FileExists(NumberedFrame(folder, n + 1))) ++n;
  return n;
}

// The current picture is not cleared here, so a reference handed out by Frame keeps showing the
// last one loaded.
void Tgsc::Close() {
  if (stream_) stream_->close();
  stream_.reset();
  streamSize_ = 0;
  index_.clear();
  frameWidth_ = 0;
  frameHeight_ = 0;
  nextFrame_ = 0;
}

bool Tgsc::Open(const AnsiString& file) {
  Close();
  // The name is kept even when opening fails. The stream and index are taken over only after the
  // header has passed, so a failed call leaves the player closed.
  file_ = file;
  if (file.empty() || !platform::FileExists(file)) return false;
  auto f = std::make_unique<QFile>(platform::ModelToQPath(file));
  if (!f->open(QIODevice::ReadOnly)) return false;
  std::vector<IndexEntry> index;
  std::uint8_t magic = 0;
  std::int32_t count = 0, data_start = 0;
  if (!ReadHeader(*f, magic, count, data_start, index)) return false;
  stream_ = std::move(f);
  streamSize_ = stream_->size();
  index_ = std::move(index);
  // A stored data start of 1 acts as a mirroring flag. Build writes 12 + 8 * n there, at least 20,
  // so its own files do not set it.
  if (data_start == 1) MirrorLeftRight = true;
  if (!index_.empty()) {
    // The first frame's size stands for the whole sequence in FitFrameRect; later frames are not
    // measured.
    Frame(0);
    frameWidth_ = current_.Width();
    frameHeight_ = current_.Height();
  }
  nextFrame_ = 0;
  return true;
}

bool Tgsc::ReadFrameBytes(int i, std::string& bytes) {
  const IndexEntry& e = index_[static_cast<size_t>(i)];
  // The entry is checked before the buffer is sized from it, because Open accepts a file whose
  // entries it has not checked. The index i itself must be in range; Frame sees to that.
  if (!stream_ || !EntryInside(e, streamSize_)) return false;
  bytes.assign(static_cast<size_t>(e.length), '\0');
  if (!stream_->seek(e.offset)) return false;
  return e.length == 0 || stream_->read(bytes.data(), e.length) == e.length;
}

// Every call returns the same picture object, so the next call replaces what an earlier reference
// shows. An index out of range leaves the picture as it is, while an unreadable frame clears it so
// that the previous frame is not shown in its place.
TPngImage& Tgsc::Frame(int i) {
  if (i < 0 || i >= FrameCount()) return current_;
  std::string bytes;
  if (!ReadFrameBytes(i, bytes) || !current_.LoadFromMemory(bytes)) current_.Clear();
  return current_;
}

TPngImage& Tgsc::NextFrame() {
  TPngImage& picture = Frame(nextFrame_);
  ++nextFrame_;
  // Playback loops: three frames come as 0, 1, 2, 0.
  if (nextFrame_ >= FrameCount()) nextFrame_ = 0;
  return picture;
}

void Tgsc::PaintNextFrame(TCanvas& canvas, const TRect& dest) {
  // The frame is taken before the checks, so the sequence advances even when there is nothing to
  // draw or no room for it.
  const TPngImage& picture = NextFrame();
  if (picture.Empty() || dest.right <= dest.left || dest.bottom <= dest.top) return;
  QImage image = picture.DrawingImage();
  if (MirrorLeftRight || MirrorUpsideDown) image = image.mirrored(MirrorLeftRight, MirrorUpsideDown);
  canvas.StretchDrawImage(dest, image);
}

// The largest centred rectangle with the frame's proportions. A 200 x 100 frame in a 100 x 100
// area gets the scale min(0.5, 1) = 0.5, hence 100 x 50 with its top 25 below the area's. An empty
// area or unknown frame size gives an empty rectangle.
TRect Tgsc::FitFrameRect(const TRect& r) const {
  if (r.left == r.right || r.top == r.bottom || frameWidth_ == 0 || frameHeight_ == 0) return {};
  const int rw = r.right - r.left, rh = r.bottom - r.top;
  const double s = std::min(static_cast<double>(rw) / frameWidth_,
                            static_cast<double>(rh) / frameHeight_);
  const int w = static_cast<int>(std::floor(frameWidth_ * s));
  const int h = static_cast<int>(std::floor(frameHeight_ * s));
  const int left = r.left + (rw - w) / 2;
  const int top = r.top + (rh - h) / 2;
  return {left, top, left + w, top + h};
}

// --- building ------------------------------------------------------------------

bool Tgsc::Build(const AnsiString& folder, const AnsiString& output, GscProgress* bar) {
  const int n = CountFrameFiles(folder);
  // Returns before the bar is touched, so a caller that has shown one must hide it itself.
  if (n < 1) return false;
  if (bar) {
    bar->SetRange(n);
    bar->SetShown(true);
  }
  // The index comes first in the file: the frames' sizes are taken before
  // their bytes are copied (and checked again as they are read).
  std::vector<IndexEntry> index(static_cast<size_t>(n));
  const std::int32_t dataStart = kHeaderSize + kEntrySize * n;
  // Serves as both the running total and the offset of the next frame. Two frames of 100 and 50
  // bytes start at 28, giving the entries (28, 100) and (128, 50) and a total of 178.
  std::int64_t size = dataStart;
  bool ok = true;
  for (int k = 1; ok && k <= n; ++k) {
    const QFileInfo info(platform::ModelToQPath(NumberedFrame(folder, k)));
    // Offsets are 32-bit: the file must stay below 2 GiB.
    ok = info.isFile() && size + info.size() <= kMaxFileSize;
    if (!ok) break;
    // The size check above keeps both values within 32 bits, so the casts lose nothing.
    index[static_cast<size_t>(k - 1)] = {static_cast<std::int32_t>(size),
                                         static_cast<std::int32_t>(info.size())};
    size += info.size();
  }
  platform::AtomicFileWriter out(output);
  if (ok) ok = out.Write(HeaderAndIndex(n, dataStart, index));
  for (int k = 1; ok && k <= n; ++k) {
    if (bar) bar->Advance();
    QFile frame(platform::ModelToQPath(NumberedFrame(folder, k)));
    ok = frame.open(QIODevice::ReadOnly);
    if (!ok) break;
    const QByteArray bytes = frame.readAll();
    // A frame whose length changed since it was measured would shift every frame after it away
    // from its index entry, so the build fails instead.
    ok = bytes.size() == index[static_cast<size_t>(k - 1)].length &&
         out.Write(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  if (bar) bar->SetShown(false);
  // Failures in either loop or in writing the index all arrive here, after the bar has been
  // hidden.
  if (!ok) {
    out.Cancel();
    return false;
  }
  return out.Commit().ok;
}

// --- derived files -----------------------------------------------------------

bool Tgsc::MirrorFile(const AnsiString& source, const AnsiString& output) {
  SourceFile src;
  if (!src.Open(source)) return false;
  const AnsiString work = WorkFolder();
  if (!PrepareWorkFolder(work)) return false;
  std::string bytes;
  for (int i = 0; i < static_cast<int>(src.index.size()) && i < kGscMaxFolderFrames; ++i) {
    TPngImage picture;
    // One frame that cannot be decoded ends the operation before Build, so output is not written.
    if (!src.FrameBytes(i, bytes) || !picture.LoadFromMemory(bytes)) return false;
    TPngImage mirrored;
    mirrored.SetImage(picture.Image().mirrored(true, false));
    // The mirrored picture is new and receives only pixels from the line above, so its
    // transparency settings are copied separately.
    mirrored.Transparent = picture.Transparent;
    mirrored.TransparentColor = picture.TransparentColor;
    if (!mirrored.SaveToFile(NumberedFrame(work, i + 1))) return false;
  }
  // Closed before Build writes, so that the source is no longer held open if output names the same
  // file.
  src.file.close();
  return Build(work, output, nullptr);
}

// Halves the speed by writing each frame twice under consecutive numbers: indexes 0, 1, 2 become
// files 1-2, 3-4, 5-6. The bytes are copied undecoded, so the pictures lose nothing.
bool Tgsc::SlowFile(const AnsiString& source, const AnsiString& output) {
  SourceFile src;
  if (!src.Open(source)) return false;
  const AnsiString work = WorkFolder();
  if (!PrepareWorkFolder(work)) return false;
  std::string bytes;
  for (int i = 0; i < static_cast<int>(src.index.size()) && 2 * i + 1 <= kGscMaxFolderFrames;
       ++i) {
    if (!src.FrameBytes(i, bytes)) return false;
    if (!WriteBytes(NumberedFrame(work, 2 * i + 1), bytes)) return false;
    // The folder limit can fall between the two copies; the second is then left out without
    // counting as a failure.
    if (2 * i + 2 <= kGscMaxFolderFrames && !WriteBytes(NumberedFrame(work, 2 * i + 2), bytes))
      return false;
  }
  src.file.close();
  return Build(work, output, nullptr);
}

// last is the highest number already used in the folder, and the result is the new highest: with
// last = 5, three frames become 6, 7 and 8, and 8 is returned.
int Tgsc::AppendFileFrames(int last, const AnsiString& source, const AnsiString& folder,
                           GscProgress* control) {
  SourceFile src;
  // A source that cannot be opened adds no frames, and the merge goes on with the next one.
  if (!src.Open(source)) return last;
  const int n = static_cast<int>(src.index.size());
  if (control) control->SetRange(n);
  std::string bytes;
  int written = last;
  for (int i = 0; i < n; ++i) {
    if (control) control->Advance();
    const int number = last + i + 1;
    // Stopping rather than skipping keeps the numbers free of gaps, which CountFrameFiles depends
    // on. Frames already written stay.
    if (number > kGscMaxFolderFrames || !src.FrameBytes(i, bytes)) break;
    const AnsiString name = NumberedFrame(folder, number);
    if (!WriteBytes(name, bytes)) break;
    // The raw bytes are on disk at this point, so the frame counts from here on; the fitting below
    // only rewrites the same file.
    written = number;
    TPngImage picture;
    if (!picture.LoadFromMemory(bytes)) continue;  // kept as it came
    const int w = picture.Width(), h = picture.Height();
    // The first frame of a merge that can be decoded sets the size for all later ones, across
    // sources.
    if (TargetWidth == 0 && TargetHeight == 0) {
      TargetWidth = w;
      TargetHeight = h;
      continue;
    }
    // A frame that already fits keeps its original bytes and is not encoded again.
    if (w == TargetWidth && h == TargetHeight) continue;
    // Letterboxed on white at the target size.  The frame's own pixels are
    // copied as they are (its transparent colour included), so a keyed
    // frame stays see-through where it was.
    TBitmap frame;
    picture.AssignTo(frame);
    frame.Transparent = false;
    TBitmap fitted(TargetWidth, TargetHeight);
    fitted.Canvas->Brush->Color = clWhite;
    fitted.Canvas->Brush->Style = bsSolid;
    fitted.Canvas->FillRect({0, 0, TargetWidth, TargetHeight});
    // For a 400 x 300 target and a 200 x 100 frame the scale is min(2, 3) = 2: the picture becomes
    // 400 x 200 with white bands of 50 above and below.
    const double s = std::min(static_cast<double>(TargetWidth) / w,
                              static_cast<double>(TargetHeight) / h);
    const int fw = static_cast<int>(std::floor(w * s));
    const int fh = static_cast<int>(std::floor(h * s));
    const int left = (TargetWidth - fw) / 2, top = (TargetHeight - fh) / 2;
    fitted.Canvas->StretchDraw({left, top, left + fw, top + fh}, frame);
    fitted.Transparent = picture.Transparent;
    fitted.SetTransparentColor(picture.TransparentColor);
    TPngImage out;
    out.Assign(fitted);
    out.Transparent = picture.Transparent;
    out.TransparentColor = picture.TransparentColor;
    out.SaveToFile(name);
  }
  return written;
}

bool Tgsc::MergeFiles(const TStringList& files, const AnsiString& output, GscProgress* control) {
  if (control) control->SetShown(true);
  const AnsiString work = WorkFolder();
  if (!PrepareWorkFolder(work)) {
    if (control) control->SetShown(false);
    return false;
  }
  // Cleared for each merge; otherwise the size left by an earlier one would be forced on these
  // frames.
  TargetWidth = 0;
  TargetHeight = 0;
  int last = 0;
  // Frames follow the order of the list, each source continuing the numbering where the one before
  // stopped.
  for (int i = 0; i < files.Count(); ++i) last = AppendFileFrames(last, files[i], work, control);
  const bool ok = Build(work, output, control);
  // Needed even though Build hides the bar, because Build returns early without doing so when no
  // frame was collected.
  if (control) control->SetShown(false);
  return ok;
}

}  // namespace hlxk
