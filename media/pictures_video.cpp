/*
 * Makes a slide-show video from a list of pictures, with optional captions, transitions, spoken
 * text and background sound. MakeSlideVideo runs the stages in order: the sound track comes first
 * because its length decides which pictures are shown, then the numbered JPEG frames, then the
 * encoding and the copy to the final place. All intermediate files lie at fixed names in the
 * temporary folder, so two runs must not share that folder at the same time. The step callback is
 * the way to cancel, and transitionKind carries the next effect from run to run.
 */
#include "media/pictures_video.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "media/platform_speech.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_loading.h"
#include "shapes/picture_transitions.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void RemoveModelFile(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

}  // namespace

int SlideSeconds(const TSlideShowOptions& options) {
  // At least one second per picture, plus one for the transition: 3 seconds with transitions count
  // as 4, a setting of 0 without them as 1.
  return std::max(1, options.secondsPerPicture) + (options.transition ? 1 : 0);
}

std::vector<AnsiString> SlidesForSound(const std::vector<AnsiString>& list,
                                       const TSlideShowOptions& options, int soundSeconds) {
  const int d = SlideSeconds(options);
  // With no sound (0 seconds), or one no longer than a single slide, the list stays whole. The
  // test for an empty list also guards the modulo below.
  if (list.empty() || d >= soundSeconds) return list;
  std::vector<AnsiString> used;
  // Repeats or cuts the list by the sound: at 4 seconds a slide and 10 seconds of sound, A and B
  // become A, B, A (starting at 0, 4 and 8), while a list of five is cut to its first three.
  for (int total = 0, i = 0; total < soundSeconds; total += d, i = (i + 1) % static_cast<int>(list.size()))
    used.push_back(list[static_cast<size_t>(i)]);
  return used;
}

void DrawSlideCaption(TBitmap& frame, const AnsiString& file, int size) {
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(file), "");
  TCanvas& c = *frame.Canvas;
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(size);
  c.Brush->Style = platform::bsClear;
  const TSize extent = c.TextExtent(name);
  // The shadow's offset grows with the text: 2 pixels at a text height of 24, and never less than
  // 1.
  const int s = std::max(1, extent.cy / 10);
  // Centred, with one text height left free below: text 30 high in a frame of 720 starts at 660
  // and ends at 690.
  const int x = (frame.Width() - extent.cx) / 2, y = frame.Height() - 2 * extent.cy;
  c.Font->Color = platform::clBlack;
  // The black copy has to come first, so that the white text lies over its shadow.
  c.TextOut(x + s, y + s, name);
  c.Font->Color = platform::clWhite;
  c.TextOut(x, y, name);
  c.Brush->Style = platform::bsSolid;
}

int CaptionSizeForWidth(int width, int startSize) {
  // The bitmap is there only for measuring text, so its size does not matter. A fixed sample is
  // measured instead of the file names, which gives one size for all the slides.
  TBitmap probe(8, 8);
  probe.Canvas->Font->Name = "宋体"_gbk;
  probe.Canvas->Font->SetSize(startSize);
  return FitFontSizeToWidth(&probe, platform::Utf8ToGbk(kCaptionSampleUtf8), width, startSize);
}

bool RenderSlideFrame(const AnsiString& file, const TSlideShowOptions& options, TBitmap& frame) {
  if (options.width <= 0 || options.height <= 0) return false;
  TBitmap picture;
  if (!LoadImageAsBitmap(picture, file) || picture.Empty()) return false;
  QImage image(options.width, options.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  // The picture is centred on black: fitted to 960 x 720 in a frame of 1280 x 720, it starts at x
  // = 160 and leaves black bars at both sides.
  const TSize fit = ShrinkToFit(picture.Width(), picture.Height(), options.width, options.height);
  {
    // The painter lives in its own block so that it has finished before the image is handed to the
    // frame.
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect((options.width - fit.cx) / 2, (options.height - fit.cy) / 2, fit.cx, fit.cy),
                picture.Image());
  }
  frame.SetImage(image);
  frame.SetPixelFormat(platform::pf24bit);
  if (options.caption) DrawSlideCaption(frame, file, options.captionSize);
  return true;
}

namespace {

// Writes the frames one after the other into the folder.
class TFrameWriter {
 public:
  TFrameWriter(const AnsiString& folder, const TJobStep& step) : folder_(folder), step_(step) {}
  // Writes the picture `times` times; false when the run is to stop.
  bool Write(const TBitmap& frame, int times) {
    TJpegImage jpeg;
    jpeg.Assign(frame);
    // Encoded once and written `times` times, since a still picture fills many identical frames.
    const std::string bytes = jpeg.SaveToMemory();
    for (int k = 0; k < times; ++k) {
      // Names run from 00001.jpg without gaps, because `count` goes up only after a file was
      // written, and the numbering continues over all calls of Write.
      const AnsiString name = platform::JoinPath(folder_, IntToTextPadded(count + 1, 5) + ".jpg");
      if (bytes.empty() || !platform::WriteWholeFile(name, bytes).ok) {
        failed = true;
        return false;
      }
      ++count;
      // Asked after every file, so a cancel takes effect within one frame; an empty callback means
      // the run cannot be cancelled.
      if (step_ && !step_()) {
        cancelled = true;
        return false;
      }
    }
    return true;
  }
  int count = 0;
  bool cancelled = false, failed = false;

 private:
  AnsiString folder_;
  // A reference, not a copy: the callback must outlive the writer.
  const TJobStep& step_;
};

}  // namespace

TSlideFrames RenderSlideFrames(const std::vector<AnsiString>& entries, const TSlideShowOptions& options,
                               const AnsiString& folder, int& transitionKind, const TJobStep& step) {
  TSlideFrames result;
  // Frames left from a longer earlier run would carry on the new numbering and could end up in the
  // video, so the folder is cleared first.
  if (platform::DirectoryExists(folder))
    DeleteFolderFiles(folder);
  else
    platform::ForceDirectories(folder);
  TFrameWriter writer(folder, step);
  const int still = std::max(1, options.secondsPerPicture) * kSlideFramesPerSecond;
  auto unreadable = [&result](const AnsiString& file) {
    // SlidesForSound may repeat a picture, so a file already noted is not listed twice.
    if (std::find(result.unreadable.begin(), result.unreadable.end(), file) == result.unreadable.end())
      result.unreadable.push_back(file);
  };
  TBitmap frame, next;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!RenderSlideFrame(entries[i], options, frame)) {
      unreadable(entries[i]);
      continue;
    }
    if (!writer.Write(frame, still)) break;
    if (!options.transition || i + 1 >= entries.size()) continue;
    // An unreadable next picture only drops the transition here; it is reported when the loop
    // reaches it.
    if (!RenderSlideFrame(entries[i + 1], options, next)) continue;
    bool stopped = false;
    for (int s = 0; s < kSlideFramesPerSecond && !stopped; ++s) {
      // Kind 0 is the opening rectangle, the default effect.
      TransitionStep(next, frame, s, kSlideFramesPerSecond, transitionKind == 0 ? kTransitionOpening : transitionKind);
      stopped = !writer.Write(frame, 1);
    }
    if (stopped) break;
    // Moves on only after a complete transition, through 0 to 9 and back to 0. As the caller's
    // variable is changed, the next run goes on with the following effect.
    transitionKind = (transitionKind + 1) % 10;
  }
  result.frames = writer.count;
  result.cancelled = writer.cancelled;
  return result;
}

AnsiString BuildSlideSoundTrack(const TWorkFolders& folders, const TSlideSound& sound, CommandLog* log,
                                CommandProgress* progress) {
  const AnsiString temp = folders.TempFolder(), program = folders.ProgramFolder();
  const AnsiString spoken = platform::JoinPath(temp, "txt_voice.wav");
  const AnsiString track = platform::JoinPath(temp, "voice_file.m4a");
  bool haveSpoken = false;
  if (!Trim(sound.text).empty()) {
    // Removed beforehand so that the file's existence afterwards proves that this run spoke the
    // text.
    RemoveModelFile(spoken);
    haveSpoken = PlatformSpeech().SpeakToWavFile(sound.voice, sound.text, sound.rate, spoken).empty() &&
                 platform::FileExists(spoken);
  }
  const bool haveBackground = !sound.background.empty() && platform::FileExists(sound.background);
  // The old track goes for the same reason: the results of the mixing calls are not looked at, and
  // only the file's existence decides below. With neither sound nor text no track is made and the
  // path is empty.
  RemoveModelFile(track);
  if (haveBackground && haveSpoken)
    MixTwoSounds(program, spoken, sound.background, track, log, progress);
  else if (haveBackground)
    MixWithSilence(program, sound.background, track, log, progress);
  else if (haveSpoken)
    MixWithSilence(program, spoken, track, log, progress);
  return platform::FileExists(track) ? track : AnsiString();
}

TSlideVideoResult MakeSlideVideo(const TWorkFolders& folders, const std::vector<AnsiString>& list,
                                 const TSlideShowOptions& options, const TSlideSound& sound,
                                 const AnsiString& out, int& transitionKind, const TJobStep& step,
                                 CommandLog* log) {
  TSlideVideoResult result;
  const AnsiString program = folders.ProgramFolder(), temp = folders.TempFolder();
  const AnsiString track = BuildSlideSoundTrack(folders, sound, log);
  if (!track.empty()) {
    // The probe gets a log of its own, so its output stays out of the caller's log.
    CommandLog probe;
    result.soundSeconds = std::max(0, ClockToSeconds(MediaDurationClock(program, track, &probe)));
  }
  const std::vector<AnsiString> entries = SlidesForSound(list, options, result.soundSeconds);
  const AnsiString frames = platform::JoinPath(temp, "bmps");
  // The frames are many copies of few pictures: they go when the run ends.
  struct TFramesGone {
    // Refers to `frames`, which is declared earlier and so still exists when this destructor runs,
    // on every way out of the function.
    const AnsiString& folder;
    ~TFramesGone() { DeleteFolderFiles(folder); }
  } gone{frames};
  TSlideFrames made = RenderSlideFrames(entries, options, frames, transitionKind, step);
  result.frames = made.frames;
  result.unreadable = std::move(made.unreadable);
  if (made.cancelled) {
    result.cancelled = true;
    return result;
  }
  if (made.frames == 0) {
    result.reason = "图片都读不出来"_gbk;
    return result;
  }
  // Made beside the frames and put in place whole.
  const AnsiString work = platform::JoinPath(temp, "bmps_video.mp4");
  if (!JpgFramesToVideo(program, frames, work, track, kSlideFramesPerSecond, 0, 0, 0, log)) {
    RemoveModelFile(work);
    result.reason = "视频编码失败"_gbk;
    return result;
  }
  // A cancel pressed while ffmpeg ran.
  if (step && !step()) {
    RemoveModelFile(work);
    result.cancelled = true;
    return result;
  }
  // Only a finished video is copied to `out`, so a cancel or a failed encoding leaves a file
  // already there as it was.
  const platform::FileResult copied = platform::CopyWholeFile(work, out);
  RemoveModelFile(work);
  if (!copied.ok) {
    result.reason = platform::SaveFailedMessage(copied, out);
    return result;
  }
  result.made = true;
  return result;
}

}  // namespace hlxk
