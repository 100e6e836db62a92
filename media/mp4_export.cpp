/*
 * Makes a document into one video in two passes: the sounds are first built into a single track on
 * disk, then the pages are painted one after another as the encoder asks for them. RenderMp4
 * drives both passes and returns a result whose empty video path means failure; ReportMp4Export
 * turns that result and the log into messages, so it belongs after it. Trouble with a sound is
 * collected as a line of text and does not stop the video. Both passes take their frame rate from
 * Mp4FrameRate, which keeps narrations and pages on the same clock.
 */
#include "media/mp4_export.h"

#include <QFile>
#include <algorithm>
#include <cstring>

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
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The helper's speed (0 … 100, 50 normal) for a platform rate (−10 … 10).
int SpeedOfRate(int rate) { return std::clamp(50 + rate * 5, 0, 100); }

void RemoveFile(const AnsiString& path) { QFile::remove(FsPathOf(path)); }

// The pages painted one by one as ffmpeg takes them, on the calling thread
// (page painting reads the shared side-file stream and the window's
// background cache), while ffmpeg encodes the frames before them.
class PageFrames final : public TRawFrameSource {
 public:
  PageFrames(const TDocument& doc, TPagePictures& pictures) : doc_(doc), pictures_(pictures) {}
  int FrameWidth() const override { return pictures_.PaperPixelWidth(); }
  int FrameHeight() const override { return pictures_.PaperPixelHeight(); }
  int FrameCount() const override { return doc_.PageCount; }
  // The bitmap is kept from frame to frame and resized only when the paper size differs from it.
  // PagePixels copies the pixels out, so painting the next page cannot disturb a frame already
  // handed over.
  QByteArray Frame(int index) override {
    if (picture_.Width() != FrameWidth() || picture_.Height() != FrameHeight())
      picture_.SetSize(FrameWidth(), FrameHeight());
    pictures_.DrawPageTo(picture_, index, true, false, false, false);
    // RenderMp4 opens the panel with two steps a page; painting accounts for one of them.
    platform::Ui().ProgressStep(1);
    return PagePixels(picture_);
  }

 private:
  // Both references are borrowed, so the document and the painter must outlive the frame source.
  const TDocument& doc_;
  TPagePictures& pictures_;
  TBitmap picture_;
};

}  // namespace

AnsiString Mp4DocumentPath(const TDocument& doc, const TWorkFolders& folders) {
  return doc.DocFileName.empty() ? platform::JoinPath(folders.TempFolder(), "__tmp__.hl") : doc.DocFileName;
}

AnsiString Mp4VoiceFolder(const TWorkFolders& folders) { return platform::JoinPath(folders.ProgramFolder(), "voice"); }

// Page 0 gives 00001.jpg and page 41 gives 00042.jpg; the padding keeps names in page order when
// sorted as text.
AnsiString Mp4FrameName(int page) { return IntToTextPadded(page + 1, 5) + ".jpg"; }

// Never below 1, because BuildDocumentSoundTrack divides page numbers by this value.
int Mp4FrameRate(const TDocument& doc) { return std::max(doc.FrameRate, 1); }

// A page that comes back null counts as silent, so the answer is complete only once the pages have
// been parsed.
bool AnyPageHasVoice(const TDocument& doc) {
  for (int i = 0; i < doc.PageCount; ++i)
    if (const TP* page = doc.Page(i); page != nullptr && page->HasVoice) return true;
  return false;
}

AnsiString NarrationSoundFile(const TDocument& doc, const TP& page, const AnsiString& folder) {
  if (page.voice_type == 0) return {};
  return PictureStoreFetchFile(doc.SideStream(), page.voice_txt, folder);
}

// The two branches report success differently: the platform call answers with a text that must be
// empty, while the helper's own answer is passed on.
bool SpeakNarrationToWav(const TWorkFolders& folders, const TP& page, const AnsiString& wavFile) {
  // Removed first, so that a WAV left by an earlier export is not taken for this page's speech.
  RemoveFile(wavFile);
  // A platform voice speaks through the platform's voices; the offline and
  // online engines' voices through the speech helper, which knows their
  // voice names.
  if (page.voice_type == 2)
    return PlatformSpeech().SpeakToWavFile(page.voice_name, page.voice_txt, page.voice_rate, wavFile)
        .empty();
  // The helper wants folder and file name apart and its own speed scale: rate −4 becomes 30, 0
  // becomes 50, and rates beyond ±10 are held at 0 or 100.
  return SpeakWithTtsHelper(folders.ProgramFolder(), platform::ExtractFileDir(wavFile), page.voice_name,
                            page.voice_txt, platform::ExtractFileName(wavFile),
                            SpeedOfRate(page.voice_rate), 50, 50, 2);
}

// Collects the finished pieces in a list, background first and narrations in page order, then
// folds them pairwise into one file. A piece that fails is left out, but a mix that fails gives up
// the whole track.
AnsiString BuildDocumentSoundTrack(TDocument& doc, const TWorkFolders& folders, CommandLog* log,
                                   CommandProgress* bar, TStringList* problems) {
  const auto problem = [problems](const AnsiString& line) {
    if (problems != nullptr) problems->Add(line);
  };
  // Every page built, so that its narration is loaded.
  doc.ParseAllPages();
  const bool hasVoice = AnyPageHasVoice(doc);
  // Leaves before the voice folder is created when there is nothing to hear.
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
    // Without this check a missing sound file would fall through to the speech branch and its file
    // name would be read aloud.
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
    // The delay is in whole seconds: at 10 frames a second, page index 25 gives 25 / 10 = 2, the
    // fraction dropped.
    if (!DelaySoundBySilence(folders.ProgramFolder(), source, placed, i / fps, log, bar)) {
      problem(pageName + "的配音转换失败"_gbk);
      continue;
    }
    track.push_back(placed);
  }

  if (track.empty()) return {};
  AnsiString mixed = track[0];
  // With three pieces, voice_m_0 joins the first two and voice_m_1 joins that with the third. A
  // single piece skips the loop and is itself the track.
  for (size_t k = 1; k < track.size(); ++k) {
    const AnsiString out = platform::JoinPath(v, "voice_m_" + IntToText(static_cast<int>(k) - 1) + ".m4a");
    if (!MixTwoSounds(folders.ProgramFolder(), mixed, track[k], out, log, bar)) {
      problem("声音合成失败"_gbk);
      return {};
    }
    // Deleted only after their mix has succeeded; each round writes to a new name, so no mix reads
    // the file it is writing.
    RemoveFile(track[k]);
    RemoveFile(mixed);
    mixed = out;
  }
  return platform::FileExists(mixed) ? mixed : AnsiString();
}

QByteArray PagePixels(const TBitmap& picture) {
  QByteArray pixels;
  const int w = picture.Width(), h = picture.Height();
  // Widened before multiplying, so that row * h is not computed in int.
  const qsizetype row = qsizetype{w} * TBitmap::kBytesPerPixel;
  pixels.resize(row * h);
  // Copied through ScanLine row by row, so the result is packed whatever the bitmap's row spacing.
  // A 1920 × 1080 page takes 7680 bytes a row.
  for (int y = 0; y < h; ++y) std::memcpy(pixels.data() + row * y, picture.ScanLine(y), row);
  return pixels;
}

TMp4ExportResult RenderMp4(TDocument& doc, TPagePictures& pictures, const TWorkFolders& folders, int width,
                           int height, CommandLog& log) {
  TMp4ExportResult result;
  const AnsiString path = Mp4DocumentPath(doc, folders);
  // Only the size given for the video is made even; PageFrames still delivers frames in the
  // paper's own pixel size.
  const int w = EvenFrameSide(width), h = EvenFrameSide(height);

  platform::Ui().ProgressStart("生成视频"_gbk, 100);
  UiCommandProgress bar;
  // Has to be complete before encoding starts, since RawFramesToVideo takes the track's path. An
  // empty path stands for no sound.
  const AnsiString sound = BuildDocumentSoundTrack(doc, folders, &log, &bar, &result.soundProblems);
  platform::Ui().ProgressFinish();

  platform::Ui().ProgressStart("生成视频"_gbk, 2 * doc.PageCount);
  const AnsiString video = platform::ChangeFileExt(path, ".mp4");
  PageFrames frames(doc, pictures);
  if (RawFramesToVideo(folders.ProgramFolder(), frames, video, sound, Mp4FrameRate(doc), w, h, 0, &log, &bar))
    result.video = video;
  platform::Ui().ProgressFinish();
  platform::Ui().PumpEvents();

  return result;
}

bool ReportMp4Export(const TWorkFolders& folders, const TMp4ExportResult& result, const CommandLog& log) {
  // Without a video the sound problems are not listed; the user gets the log alone.
  if (result.video.empty()) {
    platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！"_gbk, log.Text(), "提示"_gbk, platform::kMsgOk);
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
