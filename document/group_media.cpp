// The group's picture and video sources, as far as reading a block needs
// them: loading the picture or flat colour of graph_file and restoring the
// play state of a stored video.
#include <QImage>
#include <QString>
#include <cmath>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "document/video_extraction.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "runtime/pending_video_wait.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"

namespace hlxk {

namespace {

constexpr int kFramesPerSecond = 10;

AnsiString FrameFile(const AnsiString& folder, int frame) {
  return folder + "\\" + IntToTextPadded(frame, 5) + ".jpg";
}

QColor ToQColor(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace

int VideoExtractSeconds(int startSecond, int playTime) {
  if (playTime <= 0) return kWholeVideoSeconds;
  const long long end = static_cast<long long>(startSecond < 0 ? 0 : startSecond) + playTime;
  return end > kWholeVideoSeconds ? kWholeVideoSeconds : static_cast<int>(end);
}

bool ExtractVideoFramesInto(const AnsiString& tools, const AnsiString& file,
                            const AnsiString& folder, int seconds, CommandLog* log) {
  if (file.empty() || folder.empty()) return false;
  platform::ForceDirectories(folder);
  return VideoToJpgFrames(tools, file, folder, kFramesPerSecond, seconds, log);
}

bool TG::SetPictureOrColour(const AnsiString& name) {
  if (!Picture) Picture = std::make_unique<TPngImage>();
  if (IsDashedName(name)) {
    int w = static_cast<int>(std::floor(BoxW));
    int h = static_cast<int>(std::floor(BoxH));
    if (w <= 0 || h <= 0) w = h = 400;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(ColorOfDashedName(name)));
    Picture->SetImage(image);
    return true;
  }
  if (name.empty()) return false;
  return LoadImageAsPng(*Picture, name);
}

AnsiString TG::ReopenVideo(const AnsiString& file, const AnsiString& play_mode,
                           const AnsiString& start_second, const AnsiString& play_time) {
  PendingVideoWait = 0;
  if (file.empty() || !platform::FileExists(file)) return {};
  MP4_file = file;
  FramesFolder = WorkFolderForFile(file, false);
  MP4_play_bg = TextToInt(start_second);
  VideoFrame = MP4_play_bg * kFramesPerSecond + 1;
  MP4_play_Time = TextToInt(play_time);
  if (!FramesFolder.empty() && !platform::FileExists(FrameFile(FramesFolder, VideoFrame))) {
    const AnsiString tools =
        ProgramFolderPath.empty() ? platform::ProgramFolderModelPath() : ProgramFolderPath;
    ExtractVideoFramesInto(tools, file, FramesFolder,
                           VideoExtractSeconds(MP4_play_bg, MP4_play_Time));
  }
  VideoLastFrame = FramesFolder.empty() ? 0 : NextFrameNumber(FramesFolder, ".jpg");
  if (MP4_play_Time > 0) {
    const int end = MP4_play_bg * kFramesPerSecond + MP4_play_Time * kFramesPerSecond + 1;
    if (end < VideoLastFrame) VideoLastFrame = end;
  }
  if (play_mode == "快进"_gbk)
    VideoLastFrame = static_cast<int>(std::floor(VideoLastFrame * 0.3));
  else if (play_mode == "慢放"_gbk)
    VideoLastFrame *= 3;
  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();
  if (!FrameImage) FrameImage = std::make_unique<QImage>();
  VideoLoop = "否"_gbk;
  const AnsiString first = FramesFolder.empty() ? AnsiString() : FrameFile(FramesFolder, VideoFrame);
  if (!first.empty() && platform::FileExists(first)) {
    FrameImage->load(QString::fromStdString(platform::ResolveFsPath(first)));
  }
  return {};
}

}  // namespace hlxk
