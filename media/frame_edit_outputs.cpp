// The outputs of the recorded-frame editor: the marked range of the frame
// list as a video with the recording's sound, as an animated GIF, or as a
// frame-sequence file.  Every output is made under a temporary name and
// takes the chosen name only when whole.
#include <QFile>

#include "document/frame_sequence.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "media/frame_edit.h"
#include "media/picture_exports.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"
#include "shapes/jpeg_image.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The indexes first … last (either way round) whose frame files exist.
std::vector<int> ExistingFrames(const TFrameProject& project, int first, int last, bool forward) {
  std::vector<int> out;
  // The range is clamped to the list as well as ordered: with 10 frames, first 7 and last 12 give
  // 7 to 9. An empty project makes b = -1, so the loop does not run.
  const int a = std::max(0, std::min(first, last)), b = std::min(project.Count() - 1, std::max(first, last));
  for (int i = a; i <= b; ++i)
    if (platform::FileExists(project.FramePath(i))) out.push_back(i);
  if (!forward) std::reverse(out.begin(), out.end());
  return out;
}

// The project's scratch folder, emptied of files (or made).
AnsiString ScratchFolder(const TFrameProject& project) {
  // The folder is emptied before each use because SaveRangeAsGsc hands the whole folder, not a
  // list of names, to Build, and frames left by an earlier run must not lie among the new ones.
  const AnsiString temp = platform::JoinPath(project.ProjectFolder, "temp");
  if (platform::DirectoryExists(temp))
    DeleteFolderFiles(temp);
  else
    platform::ForceDirectories(temp);
  return temp;
}

// With cancelled set, the given reason is ignored and the fixed "cancelled" text is used, which is
// why the callers pass {} there.
TFrameOutputResult Failed(AnsiString reason, bool cancelled = false) {
  TFrameOutputResult r;
  r.cancelled = cancelled;
  r.reason = cancelled ? "已取消，没有写入文件。"_gbk : std::move(reason);
  return r;
}

AnsiString NoFramesReason() { return "选择的部分没有可用的帧。"_gbk; }

// The listed frames handed to the encoder one by one, each at the first
// frame's size; a cancel ends the input, which fails the run.
class TListedFrames final : public TRawFrameSource {
 public:
  TListedFrames(const TFrameProject& project, std::vector<int> indexes, const TJobStep& step)
      : project_(project), indexes_(std::move(indexes)), step_(step) {
    // The first listed frame fixes the size for the whole video. If it cannot be loaded, the width
    // stays 0, which SaveRangeAsVideo treats the same as having no frames.
    TBitmap first;
    if (!indexes_.empty() && project_.LoadFrame(indexes_.front(), first)) {
      width_ = first.Width();
      height_ = first.Height();
    }
  }
  int FrameWidth() const override { return width_; }
  int FrameHeight() const override { return height_; }
  int FrameCount() const override { return static_cast<int>(indexes_.size()); }
  QByteArray Frame(int index) override {
    // Once cancelled_ is set it stays set: later calls return nothing and do not ask step_ again.
    if (cancelled_ || index < 0 || index >= FrameCount()) return {};
    if (step_ && !step_()) {
      cancelled_ = true;
      return {};
    }
    TBitmap frame;
    QImage image;
    if (project_.LoadFrame(indexes_[static_cast<size_t>(index)], frame)) image = frame.Image();
    // A frame that fails to load leaves a null image of size 0 × 0, so it lands here too and
    // becomes a black frame instead of shortening the video. A frame of another size is stretched
    // to fit, without keeping its proportions.
    if (image.size() != QSize(width_, height_)) {
      QImage fitted(width_, height_, QImage::Format_RGB32);
      fitted.fill(Qt::black);
      if (!image.isNull()) fitted = image.scaled(width_, height_).convertToFormat(QImage::Format_RGB32);
      image = fitted;
    }
    QByteArray bytes;
    bytes.reserve(width_ * height_ * 4);
    // Rows are copied one at a time at 4 bytes a pixel, so the encoder gets them packed with no
    // padding: 640 × 480 gives 1,228,800 bytes. The image must hold 32-bit pixels at this point.
    for (int y = 0; y < height_; ++y)
      bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), width_ * 4);
    return bytes;
  }
  bool Cancelled() const { return cancelled_; }

 private:
  // The project and the step are held by reference, so both must outlive this object; indexes_ is
  // its own copy.
  const TFrameProject& project_;
  std::vector<int> indexes_;
  const TJobStep& step_;
  int width_ = 0, height_ = 0;
  bool cancelled_ = false;
};

}  // namespace

TFrameOutput FrameOutputOf(const AnsiString& path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  if (EqualsNoCase(ext, ".gif")) return TFrameOutput::kGif;
  if (EqualsNoCase(ext, ".gsc")) return TFrameOutput::kGsc;
  // Any other extension, or none, counts as video.
  return TFrameOutput::kVideo;
}

AnsiString DefaultOutputName(const TFrameProject& project, double now) {
  // "clip.avi" becomes "clip_B.avi", which keeps the source's extension. Without a source video
  // the name is a bare time stamp with no extension.
  if (project.SourceVideo.empty()) return DateTimeStamp(now);
  const AnsiString name = platform::ExtractFileName(project.SourceVideo);
  const AnsiString ext = platform::ExtractFileExt(name);
  return name.substr(0, name.size() - ext.size()) + "_B" + ext;
}

AnsiString MergeSoundFiles(const TFrameProject& project) {
  if (project.SoundFileCount <= 0) return {};
  TStringList files;
  // A missing number is skipped and does not end the search, so sound_0 and sound_2 are joined
  // even when sound_1 is gone.
  for (int k = 0; k < project.SoundFileCount; ++k) {
    const AnsiString f = platform::JoinPath(project.ProjectFolder, "sound_" + std::to_string(k) + ".wav");
    if (platform::FileExists(f)) files.Add(f);
  }
  if (files.Empty()) return {};
  if (files.Count() == 1) return files[0];
  const AnsiString merged = platform::ChangeFileExt(files[0], "") + "_merge.wav";
  // The joined file lies beside its parts, named after the first one found, such as
  // sound_0_merge.wav. A failed join gives the same empty path as a recording without sound, so
  // the video is still attempted.
  return JoinWavFiles(files, merged) == 1 ? merged : AnsiString{};
}

TFrameOutputResult SaveRangeAsVideo(const TFrameProject& project, const AnsiString& programFolder,
                                    const AnsiString& path, int first, int last, bool forward, CommandLog* log,
                                    const TJobStep& step) {
  TListedFrames frames(project, ExistingFrames(project, first, last, forward), step);
  // Checked before the scratch folder is emptied, so a range without frames changes nothing on
  // disk.
  if (frames.FrameCount() == 0 || frames.FrameWidth() <= 0) return Failed(NoFramesReason());
  const AnsiString temp = ScratchFolder(project);
  const AnsiString work = platform::JoinPath(temp, "_frames_out" + platform::ExtractFileExt(path));
  const AnsiString sound = MergeSoundFiles(project);
  const bool made = RawFramesToVideo(programFolder, frames, work, sound, kFrameEditRate, 0, 0, 0, log);
  // The cancel is asked about before `made`, because a cancelled run also fails; in the other
  // order the user would be told of an encoding error.
  if (frames.Cancelled()) {
    QFile::remove(platform::ModelToQPath(work));
    return Failed({}, true);
  }
  if (!made) return Failed("视频没有生成，请看详细信息。"_gbk);
  const platform::FileResult moved = platform::CopyWholeFile(work, path);
  // The working file goes whether or not the copy succeeded; `moved` keeps the outcome for the
  // message below.
  QFile::remove(platform::ModelToQPath(work));
  if (!moved) return Failed(platform::SaveFailedMessage(moved, path));
  TFrameOutputResult r;
  r.ok = true;
  // This counts the listed frames, including those that were replaced by black.
  r.frames = frames.FrameCount();
  return r;
}

TFrameOutputResult SaveRangeAsGif(const TFrameProject& project, const AnsiString& path, int first, int last,
                                  const TBitmap* current, const TJobStep& step) {
  const std::vector<int> indexes = ExistingFrames(project, first, last, true);
  if (indexes.empty()) return Failed(NoFramesReason());
  TGifImage gif;
  for (const int i : indexes) {
    if (step && !step()) return Failed({}, true);
    TBitmap frame;
    // An unreadable frame is left out here, unlike in the video, so the result reports the frames
    // the GIF holds and not the number of indexes.
    if (project.LoadFrame(i, frame)) AddGifFrame(gif, frame, false, 0, 6);
  }
  if (!gif.SaveToFile(path)) return Failed(platform::SaveFailedMessage(platform::FileResult::Failed({}), path));
  // A still of the current frame is put beside the GIF, "a.gif" getting "a.jpg". A null or empty
  // `current` skips it.
  if (current != nullptr && !current->Empty()) {
    TJpegImage jpeg;
    jpeg.Assign(*current);
    jpeg.SaveToFile(platform::ChangeFileExt(path, ".jpg"));
  }
  WriteGifHtmlPage(path);
  TFrameOutputResult r;
  r.ok = true;
  r.frames = static_cast<int>(gif.Frames.size());
  return r;
}

TFrameOutputResult SaveRangeAsGsc(const TFrameProject& project, const AnsiString& path, int first, int last,
                                  const TJobStep& step) {
  const std::vector<int> indexes = ExistingFrames(project, first, last, true);
  if (indexes.empty()) return Failed(NoFramesReason());
  const AnsiString temp = ScratchFolder(project);
  int k = 0;
  for (const int i : indexes) {
    if (step && !step()) return Failed({}, true);
    TBitmap frame;
    if (!project.LoadFrame(i, frame)) continue;
    TPngImage png;
    // The key must be set before png.Assign, since the PNG is made from the bitmap as it stands at
    // that moment.
    KeyFrameOnBlack(project, i, frame);
    png.Assign(frame);
    char name[16];
    // k rises only for frames that loaded, so the names have no gaps: if the second of three is
    // unreadable, the folder holds 00001.png and 00002.png. The leading zeros make name order
    // equal frame order up to 99999.
    std::snprintf(name, sizeof name, "%05d.png", ++k);
    if (!png.SaveToFile(platform::JoinPath(temp, name))) return Failed("临时帧写不进去（磁盘满了？）"_gbk);
  }
  Tgsc gsc;
  if (!gsc.Build(temp, path)) return Failed(platform::SaveFailedMessage(platform::FileResult::Failed({}), path));
  TFrameOutputResult r;
  r.ok = true;
  r.frames = k;
  return r;
}

}  // namespace hlxk
