/*
 * Turns what a recorded run left behind into a single result file, and checks the old video before
 * and after. NoteOldVideo stores the old video's path and time in the settings; FinishRecording
 * later compares them to choose between replacing that file and taking a free name.
 * FinishRecording first closes the run, then takes one of four exits: pages, frame sequence, GIF
 * or video. An empty result.file is the sign of failure, and RecordingFailure then works out the
 * sentence for the user from the settings and the frames still on disk.
 */
#include "blocklang/run_recording.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "document/frame_sequence.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/run_recording_sound.h"
#include "runtime/sound_track.h"
#include "runtime/runtime_object.h"
#include "shapes/gif_frames.h"
#include "shapes/jpeg_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMaxNumberedResult = 1000;
constexpr int kCoverFrames = 100;

// The clock is read once, so date and time belong to the same moment. Fields are not padded:
// 9:07:02 becomes 9_7_2, so stamps do not sort by time as text.
AnsiString Stamp() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return IntToText(d.year()) + "_" + IntToText(d.month()) + "_" + IntToText(d.day()) + "_" +
         IntToText(t.hour()) + "_" + IntToText(t.minute()) + "_" + IntToText(t.second()) + "_" +
         IntToText(t.msec());
}

// The first of frames 1 … 100 stretched to the video's size, as a JPEG
// picture beside the video; empty when none of them exists.
AnsiString WriteCover(const TXK& xk, std::string_view video, int width, int height) {
  // A frame that is missing or does not load is passed over, so a gap at the start does not cost
  // the cover.
  for (int n = 1; n <= kCoverFrames; ++n) {
    platform::TBitmap frame;
    const AnsiString source = xk.FrameFilePath(n);
    if (!platform::FileExists(source) || !frame.LoadFromFile(source)) continue;
    // Each side falls back on its own: width 0 and height 480 with a 640 x 360 frame give a 640 x
    // 480 cover.
    const int w = width > 0 ? width : frame.Width();
    const int h = height > 0 ? height : frame.Height();
    platform::TBitmap cover(w, h);
    cover.Canvas->StretchDraw({0, 0, w, h}, frame);
    TJpegImage jpeg;
    jpeg.Assign(cover);
    const AnsiString path =
        platform::ChangeFileExt(video, "") + "_封面.jpg"_gbk;
    return jpeg.SaveToFile(path) ? path : AnsiString();
  }
  return {};
}

}  // namespace

TRecordingTarget RecordingTargetOf(std::string_view programFile, std::string_view runFolder) {
  if (programFile.empty()) return {AnsiString(runFolder), "MP4_" + Stamp()};
  return {platform::ExtractFileDir(programFile),
          platform::ChangeFileExt(platform::ExtractFileName(programFile), "")};
}

AnsiString OldVideoLockedMessage(std::string_view programFile) {
  const AnsiString video = platform::ChangeFileExt(programFile, ".mp4");
  if (!platform::FileExists(video)) return {};
  const QFileInfo file(platform::ModelToQPath(video));
  const QFileInfo folder(file.absolutePath());
  if (file.isWritable() && folder.isWritable()) return {};
  return "旧视频文件("_gbk + video + ")正在被其他应用打开！"_gbk;
}

namespace {

// -1 stands for "no such file", the same value NoteOldVideo stores when there is no old video.
long long ModifiedMs(std::string_view path) {
  const QFileInfo info(platform::ModelToQPath(path));
  return info.isFile() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

}  // namespace

void NoteOldVideo(TRecordingSettings& settings, std::string_view programFile) {
  // Cleared before the early return, so settings used for an earlier recording cannot pass on that
  // recording's video.
  settings.OldVideo.clear();
  settings.OldVideoModifiedMs = -1;
  const AnsiString video = platform::ChangeFileExt(programFile, ".mp4");
  if (programFile.empty() || !platform::FileExists(video)) return;
  settings.OldVideo = video;
  settings.OldVideoModifiedMs = ModifiedMs(video);
}

// With demo.mp4 and demo_1.mp4 present, the loop builds _1, finds it taken, builds _2 and stops
// there, giving demo_2.mp4.
AnsiString FreeResultPath(std::string_view dir, std::string_view name, std::string_view ext) {
  AnsiString path = platform::JoinPath(dir, AnsiString(name) + AnsiString(ext));
  for (int n = 1; n <= kMaxNumberedResult && platform::FileExists(path); ++n)
    path = platform::JoinPath(dir, AnsiString(name) + "_" + IntToText(n) + AnsiString(ext));
  return path;
}

TRecordingResult FinishRecording(TXK& xk, const TRecordingSettings& settings,
                                 std::string_view programFile, std::string_view folder,
                                 CommandLog* log, CommandProgress* progress) {
  TRecordingResult result;
  if (!xk.RunContext().Recording) return result;
  // A narration still speaking: its frames run out, so the video holds it.
  if (!xk.RunContext().StopRequested && xk.SpeechEndFrame > xk.RunContext().FramesPlayed)
    xk.RunSegment(xk.SpeechEndFrame - xk.RunContext().FramesPlayed, true);
  // Cleared after the narration's remaining frames have run, so they run with Recording still on.
  // It also makes a second call return at once with an empty result.
  xk.RunContext().Recording = false;
  // The frames lie one level below the run folder, so <run>\mp4 gives <run>.
  const AnsiString run = platform::ExtractFileDir(xk.FrameFolder);
  platform::WriteWholeFile(platform::JoinPath(run, "wav_list.txt"), SoundTrackListForDisk(xk.SoundTrack).Text());
  TRecordingTarget target = RecordingTargetOf(programFile, run);
  // Replaces the folder alone; the name still comes from the program or the stamp.
  if (!settings.ResultFolder.empty()) target.dir = settings.ResultFolder;
  // Read after the narration segment, because it is handed to BuildRecordedSound as the last frame
  // of the run.
  const int lastFrame = xk.RunContext().RuntimeFrameCounter;
  // A frame captured before the first frame played (numbered 0) would start
  // the picture one frame early.
  QFile::remove(platform::ModelToQPath(xk.FrameFilePath(0)));

  // The order of these exits matters: a pages recording wins over transparent frames, and both win
  // over the GIF setting. The sound is built after the last of them, so it is made for a video
  // alone.
  if (xk.RunContext().RecordPagesMode) {
    xk.RunContext().RecordPagesMode = false;
    result.pagesDocument = true;
    const AnsiString header =
        settings.PagesHeader ? settings.PagesHeader(xk.RecordedPages.Count()) : AnsiString();
    if (!settings.PagesDocument.empty() &&
        xk.SaveRecordedPages(settings.PagesFirstLine, header, settings.PagesDocument))
      result.file = settings.PagesDocument;
    return result;
  }
  if (xk.RunContext().TransparentFrames) {
    result.frameSequence = true;
    Tgsc gsc;
    if (!settings.GscTarget.empty() && gsc.Build(xk.FrameFolder, settings.GscTarget))
      result.file = settings.GscTarget;
    return result;
  }
  if (settings.RecordAsGif == 1) {
    // Unlike the video, the GIF takes its plain name without a search for a free one.
    const AnsiString gif = platform::JoinPath(target.dir, target.name + ".gif");
    // Adapts the two-number callback to CommandProgress; both numbers are dropped, and progress
    // may be null.
    const auto step = [progress](int, int) {
      if (progress) progress->Step();
    };
    if (FramesToGif(xk.FrameFolder, gif, settings.GifQuality, 10, step)) result.file = gif;
    return result;
  }

  TRecordedSound sound =
      BuildRecordedSound(folder, run, xk.SoundTrack, xk.ClipStartFrames, xk.RunContext().SpeechPause,
                         lastFrame, platform::JoinPath(run, "voice.wav"), log);
  result.soundProblems = std::move(sound.problems);
  result.sound = sound.file;
  if (!result.sound.empty() && settings.VolumeFactor >= 1) {
    // voice.wav becomes voiceb.wav. A second file is needed because ffmpeg cannot write over the
    // file it is reading; if the change fails, the video carries the sound at its first volume.
    const AnsiString louder = platform::ChangeFileExt(result.sound, "") + "b" +
                              platform::ExtractFileExt(result.sound);
    if (ChangeSoundVolume(folder, result.sound, louder, IntToText(settings.VolumeFactor), log))
      result.sound = louder;
  }
  const AnsiString made = platform::JoinPath(run, "video.mp4");
  // Success needs both a good return and the file on disk. On failure result.sound and
  // soundProblems are already filled, while result.file stays empty.
  if (!BmpFramesToVideo(folder, xk.FrameFolder, made, result.sound, 10, settings.RecordWidth,
                        settings.RecordHeight, settings.ClarityClass, log, progress,
                        settings.UniversalFormat ? TVideoCodec::kH264 : TVideoCodec::kXvid) ||
      !platform::FileExists(made))
    return result;
  AnsiString video = platform::JoinPath(target.dir, target.name + ".mp4");
  // The old video is replaced when path and time both still match what was noted. If demo.mp4 was
  // rewritten meanwhile, its time differs and the result becomes demo_1.mp4; if it was deleted,
  // ModifiedMs gives -1, and FreeResultPath finds demo.mp4 free.
  const bool replacesOld = !settings.OldVideo.empty() && EqualsNoCase(video, settings.OldVideo) &&
                           ModifiedMs(video) == settings.OldVideoModifiedMs;
  if (!replacesOld) video = FreeResultPath(target.dir, target.name, ".mp4");
  if (!platform::CopyWholeFile(made, video)) return result;
  result.file = video;
  // Named after the final video, so demo_1.mp4 gets a cover beginning with demo_1. A failed cover
  // leaves the recording itself successful.
  if (settings.WantCover)
    result.cover = WriteCover(xk, video, settings.RecordWidth, settings.RecordHeight);
  return result;
}

AnsiString RecordingFailure(const TXK& xk, const TRecordingSettings& settings) {
  // Asks the settings, not RecordPagesMode, which FinishRecording has already cleared. The
  // missing-frames test stands before the GIF and video sentences because either would fail
  // without frames.
  if (settings.PagesRecording) return "没有正确生成动画文件：没有录下页面。"_gbk;
  if (!settings.GscTarget.empty()) return "没有正确生成画面序列文件：录下的画面没能写进文件。"_gbk;
  if (!platform::FileExists(xk.FrameFilePath(1))) return "没有正确生成：没有录下画面。"_gbk;
  if (settings.RecordAsGif == 1) return "没有正确生成动图：录下的画面没能写成动图文件。"_gbk;
  return "没有正确生成视频：视频转换程序ffmpeg没能把录下的画面做成视频。"_gbk;
}

}  // namespace hlxk
