#include "media/mp4_export.h"

#include <unistd.h>

#include <QFile>
#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cerrno>
#include <deque>

#include "document/page.h"
#include "document/document_file.h"
#include "editor/page_pictures.h"
#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "media/platform_speech.h"
#include "media/video_size.h"
#include "platform/contained_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The helper's speed (0 … 100, 50 normal) for a platform rate (−10 … 10).
int SpeedOfRate(int rate) { return std::clamp(50 + rate * 5, 0, 100); }

void RemoveFile(const AnsiString& path) { QFile::remove(FsPathOf(path)); }

// A frame is scratch, made again by every export and removed after it: it
// is written straight into its fresh file (never through a link) without
// the atomic writer's flush to the disk, which would cost more than the
// encoding.
bool WriteFrame(const TJpegImage& jpeg, const AnsiString& name) {
  const std::string data = jpeg.SaveToMemory();
  if (data.empty()) return false;
  AnsiString reason;
  const int fd = platform::CreateFreshFile(FsPathOf(name).toStdString(), reason);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0 && done == data.size();
}

// One numbered frame on its way to the disk.
struct FrameJob {
  QFuture<bool> done;
  AnsiString name;
};

}  // namespace

AnsiString Mp4DocumentPath(const TDocument& doc, const TWorkFolders& folders) {
  return doc.DocFileName.empty() ? platform::JoinPath(folders.TempFolder(), "__tmp__.hl") : doc.DocFileName;
}

AnsiString Mp4FrameFolder(std::string_view documentPath) {
  const AnsiString name = platform::ExtractFileName(documentPath);
  const AnsiString stem = platform::ChangeFileExt(name, "");
  return platform::JoinPath(platform::ExtractFileDir(documentPath), "mp4_" + stem);
}

AnsiString Mp4VoiceFolder(const TWorkFolders& folders) { return platform::JoinPath(folders.ProgramFolder(), "voice"); }

AnsiString Mp4FrameName(int page) { return IntToTextPadded(page + 1, 5) + ".jpg"; }

int Mp4FrameRate(const TDocument& doc) { return std::max(doc.FrameRate, 1); }

bool AnyPageHasVoice(const TDocument& doc) {
  for (int i = 0; i < doc.PageCount; ++i)
    if (const TP* page = doc.Page(i); page != nullptr && page->HasVoice) return true;
  return false;
}

AnsiString NarrationSoundFile(const TDocument& doc, const TP& page, const AnsiString& folder) {
  if (page.voice_type == 0) return {};
  return PictureStoreFetchFile(doc.SideStream(), page.voice_txt, folder);
}

bool SpeakNarrationToWav(const TWorkFolders& folders, const TP& page, const AnsiString& wavFile) {
  RemoveFile(wavFile);
  // A platform voice speaks through the platform's voices; the offline and
  // online engines' voices through the speech helper, which knows their
  // voice names.
  if (page.voice_type == 2)
    return PlatformSpeech().SpeakToWavFile(page.voice_name, page.voice_txt, page.voice_rate, wavFile)
        .empty();
  return SpeakWithTtsHelper(folders.ProgramFolder(), platform::ExtractFileDir(wavFile), page.voice_name,
                            page.voice_txt, platform::ExtractFileName(wavFile),
                            SpeedOfRate(page.voice_rate), 50, 50, 2);
}

AnsiString BuildDocumentSoundTrack(TDocument& doc, const TWorkFolders& folders, CommandLog* log,
                                   CommandProgress* bar, TStringList* problems) {
  const auto problem = [problems](const AnsiString& line) {
    if (problems != nullptr) problems->Add(line);
  };
  // Every page built, so that its narration is loaded.
  doc.ParseAllPages();
  const bool hasVoice = AnyPageHasVoice(doc);
  if (!hasVoice && doc.MainWavFile.empty()) return {};

  const AnsiString v = Mp4VoiceFolder(folders);
  platform::ForceDirectories(v);
  const int fps = Mp4FrameRate(doc);
  std::vector<AnsiString> track;

  if (!doc.MainWavFile.empty()) {
    const AnsiString source = PictureStoreFetchFile(doc.SideStream(), doc.MainWavFile, v);
    if (source.empty()) {
      problem("背景声音找不到："_gbk + platform::DisplayPath(doc.MainWavFile));
    } else {
      const AnsiString bk = platform::JoinPath(v, "voice_bk.m4a");
      if (MixWithSilence(folders.ProgramFolder(), source, bk, log, bar))
        track.push_back(bk);
      else
        problem("背景声音转换失败："_gbk + platform::DisplayPath(doc.MainWavFile));
    }
  }

  for (int i = 0; hasVoice && i < doc.PageCount; ++i) {
    const TP* page = doc.Page(i);
    if (page == nullptr || !page->HasVoice) continue;
    const AnsiString pageName = "第"_gbk + IntToText(i + 1) + "页"_gbk;
    // A stored sound file (kind 100), or any kind whose text names a sound
    // file that the store or the disk holds; every other narration is text
    // that is spoken, whichever voice kind chose it.
    AnsiString source = NarrationSoundFile(doc, *page, v);
    if (source.empty() && page->voice_type == 100) {
      problem(pageName + "的声音文件找不到："_gbk + page->voice_txt);
      continue;
    }
    if (source.empty()) {
      const AnsiString wav = platform::JoinPath(v, "voice_b_" + IntToText(i) + ".wav");
      if (!SpeakNarrationToWav(folders, *page, wav)) {
        problem(pageName + "的配音没有合成出来"_gbk);
        continue;
      }
      SaveTextToFile(platform::JoinPath(v, "voice_b_" + IntToText(i) + ".txt"), page->voice_txt);
      source = wav;
    }
    const AnsiString placed = platform::JoinPath(v, "voice_" + IntToText(i) + ".m4a");
    if (!DelaySoundBySilence(folders.ProgramFolder(), source, placed, i / fps, log, bar)) {
      problem(pageName + "的配音转换失败"_gbk);
      continue;
    }
    track.push_back(placed);
  }

  if (track.empty()) return {};
  AnsiString mixed = track[0];
  for (size_t k = 1; k < track.size(); ++k) {
    const AnsiString out = platform::JoinPath(v, "voice_m_" + IntToText(static_cast<int>(k) - 1) + ".m4a");
    if (!MixTwoSounds(folders.ProgramFolder(), mixed, track[k], out, log, bar)) {
      problem("声音合成失败"_gbk);
      return {};
    }
    RemoveFile(track[k]);
    RemoveFile(mixed);
    mixed = out;
  }
  return platform::FileExists(mixed) ? mixed : AnsiString();
}

bool WriteJpegFrames(const TDocument& doc, TPagePictures& pictures, const AnsiString& folder, int threads,
                     AnsiString& reason, const std::function<void()>& step) {
  if (threads <= 0) threads = std::max(QThread::idealThreadCount(), 1);
  const int w = pictures.PaperPixelWidth(), h = pictures.PaperPixelHeight();
  std::deque<FrameJob> running;
  bool ok = true;
  const auto finishOldest = [&] {
    FrameJob job = std::move(running.front());
    running.pop_front();
    job.done.waitForFinished();
    if (!job.done.result() && ok) {
      ok = false;
      reason = "视频帧无法写入："_gbk + platform::DisplayPath(job.name);
    }
    if (step) step();
  };
  for (int i = 0; i < doc.PageCount && ok; ++i) {
    TBitmap picture(w, h);
    pictures.DrawPageTo(picture, i, true, false, false, false);
    TJpegImage jpeg;
    jpeg.Assign(picture);
    const AnsiString name = platform::JoinPath(folder, Mp4FrameName(i));
    // One frame encoded on the calling thread when only one worker is
    // wanted; the result is the same file either way.
    if (threads == 1) {
      if (!WriteFrame(jpeg, name)) {
        ok = false;
        reason = "视频帧无法写入："_gbk + platform::DisplayPath(name);
      }
      if (step) step();
      continue;
    }
    running.push_back({QtConcurrent::run([jpeg = std::move(jpeg), name] { return WriteFrame(jpeg, name); }),
                       name});
    while (static_cast<int>(running.size()) >= threads * 2) finishOldest();
  }
  while (!running.empty()) finishOldest();
  return ok;
}

TMp4ExportResult RenderMp4(TDocument& doc, TPagePictures& pictures, const TWorkFolders& folders, int width,
                           int height, CommandLog& log) {
  TMp4ExportResult result;
  const AnsiString path = Mp4DocumentPath(doc, folders);
  const int w = EvenFrameSide(width), h = EvenFrameSide(height);

  platform::Ui().ProgressStart("生成视频"_gbk, 100);
  UiCommandProgress bar;
  const AnsiString sound = BuildDocumentSoundTrack(doc, folders, &log, &bar, &result.soundProblems);
  platform::Ui().ProgressFinish();

  const AnsiString frames = Mp4FrameFolder(path);
  DeleteFolder(frames);
  platform::Ui().ProgressStart("生成视频"_gbk, 2 * doc.PageCount);
  const AnsiString video = platform::ChangeFileExt(path, ".mp4");
  if (!platform::ForceDirectories(frames)) {
    result.failure = "视频帧文件夹无法建立："_gbk + platform::DisplayPath(frames);
  } else if (WriteJpegFrames(doc, pictures, frames, 0, result.failure,
                             [] { platform::Ui().ProgressStep(1); })) {
    JpgFramesToVideo(folders.ProgramFolder(), frames, video, sound, Mp4FrameRate(doc), w, h, 0, &log, &bar);
  }
  DeleteFolder(frames);
  platform::Ui().ProgressFinish();
  platform::Ui().PumpEvents();

  if (result.failure.empty() && platform::FileExists(video)) result.video = video;
  return result;
}

bool ReportMp4Export(const TWorkFolders& folders, const TMp4ExportResult& result, const CommandLog& log) {
  if (result.video.empty()) {
    AnsiString text = "遗憾，没有正确生成！"_gbk;
    if (!result.failure.empty()) text += "\r\n" + result.failure;
    platform::Ui().ShowMessageWithDetails(text, log.Text(), "提示"_gbk, platform::kMsgOk);
    DeleteFfmpegOnWordSizeMismatch(folders.ProgramFolder());
    return false;
  }
  if (!result.soundProblems.Empty()) {
    AnsiString text = "视频已生成，但下面的声音没有加进去："_gbk;
    for (int i = 0; i < result.soundProblems.Count(); ++i) text += "\r\n" + result.soundProblems[i];
    platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
  }
  return true;
}

}  // namespace hlxk
