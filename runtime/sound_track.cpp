/*
 * Turns spoken lines and sound files into wav clips, then plays them or lists them on the run's
 * track. SpeakLine finds or synthesises a clip, PlayVoiceClip converts and measures it, and
 * RecordClip lists it while recording; the measured length then drives both the sound clock and
 * the number of frames run. The count of SoundTrack entries numbers the clip files and keys
 * ClipStartFrames, so it has to be read before an entry is appended. Synthesis and playback go
 * through a replaceable service.
 */
#include "runtime/sound_track.h"

#include <cmath>

#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/saturating.h"
#include "platform/sound_output.h"
#include "runtime/runtime_object.h"

namespace hlxk {
namespace {

// Speech helper values besides the speed: volume, pitch and the helper's
// rdn switch.
constexpr int kSpeechVolume = 50;
constexpr int kSpeechPitch = 50;
constexpr int kSpeechRdn = 2;

// Not owned; null means that the built-in defaults answer.
TSpeechServices* installedSpeech = nullptr;

// Appends one line per call and does not filter repeats, so a clip that fails twice is named
// twice.
void NoteMissing(std::string_view path) {
  MissingFilesText += path;
  MissingFilesText += "-不存在"_gbk;
  MissingFilesText += "\r\n";
}

AnsiString RunFolder(const TXK& xk) { return platform::ExtractFileDir(xk.FrameFolder); }

}  // namespace

bool TSpeechServices::Synthesise(std::string_view voice, std::string_view text,
                                 std::string_view speed, const AnsiString& clip) {
  return SpeakWithTtsHelper(platform::ProgramFolderModelPath(), platform::ExtractFileDir(clip), voice,
                            text, platform::ExtractFileName(clip), SpeedPercent(speed), kSpeechVolume,
                            kSpeechPitch, kSpeechRdn);
}

// Unlike Synthesise, this hands the speed word on as it is instead of turning it into a
// percentage.
bool TSpeechServices::SynthesiseTimed(std::string_view voice, std::string_view text,
                                      std::string_view speed, const AnsiString& clip) {
  return SpeakLinesToTrack(platform::ProgramFolderModelPath(), platform::ExtractFileDir(clip), voice,
                           text, platform::ExtractFileName(clip), speed, kSpeechVolume, kSpeechPitch,
                           kSpeechRdn);
}

void TSpeechServices::PlayAsync(const AnsiString& clip) {
  platform::SoundOutput(platform::kVoiceChannel).Play(clip, 0, false);
}

TSpeechServices& SpeechServices() {
  static TSpeechServices defaults;
  return installedSpeech != nullptr ? *installedSpeech : defaults;
}

void SetSpeechServices(TSpeechServices* services) { installedSpeech = services; }

AnsiString SpeechCacheFolder() { return platform::ProgramFolderModelPath() + "\\speak"; }

int PlayVoiceClip(TXK& xk, std::string_view file) {
  AnsiString clip(file);
  if (!EqualsNoCase(platform::ExtractFileExt(clip), ".wav")) {
    const AnsiString folder = WorkFolderForFile(file, false);
    const AnsiString wav = platform::JoinPath(
        folder, platform::ChangeFileExt(platform::ExtractFileName(file), ".wav"));
    // The conversion runs only while the wav is absent; later calls use the file already there. A
    // missing source skips it, and the existence check below then returns 0.
    if (!platform::FileExists(wav) && platform::FileExists(file)) {
      platform::ForceDirectories(folder);
      ToPcm8kMonoWav(platform::ProgramFolderModelPath(), file, wav, "1");
    }
    clip = wav;
  }
  // Set before the existence check, so it names the wanted wav even when there is none.
  xk.LastVoiceFile = clip;
  if (!platform::FileExists(clip)) return 0;
  const int ms = WavDurationMs(clip);
  // The length is measured either way; a recording run returns it without playing, so the caller's
  // timing is the same in both.
  if (!xk.RunContext().Recording) SpeechServices().PlayAsync(clip);
  return ms;
}

bool RecordClip(TXK& xk, std::string_view clip, char kind) {
  if (!platform::FileExists(clip)) {
    NoteMissing(clip);
    return false;
  }
  AnsiString listed(clip);
  const AnsiString folder = RunFolder(xk);
  if (!folder.empty()) {
    // The number counts entries of every kind, so after a background sound and one silence the
    // copy is wav_2.wav. If copying fails, the original path is listed instead.
    const AnsiString copy =
        platform::JoinPath(folder, "wav_" + IntToText(xk.SoundTrack.Count()) + ".wav");
    if (platform::CopyWholeFile(clip, copy)) listed = copy;
  }
  AnsiString entry(1, kind);
  entry += '=';
  entry += listed;
  // Must come before Add: the count is the index that the new entry is about to get.
  xk.ClipStartFrames[xk.SoundTrack.Count()] = xk.RunContext().RuntimeFrameCounter;
  xk.SoundTrack.Add(std::move(entry));
  return true;
}

void RecordBackgroundSound(TXK& xk, std::string_view path) {
  xk.SoundTrack.Add("0=" + AnsiString(path));
}

AnsiString SpeakLine(TXK& xk, std::string_view voice, std::string_view text,
                     double extraSeconds, std::string_view speed) {
  if (text.empty()) {
    xk.RunSegment(10);  // a second of frames, and of silence on the track
    return {};
  }
  AnsiString clip;
  if (xk.RunContext().PackagedRun) {
    // The number is the count before the placeholder is added, so a speech met with three entries
    // on the track uses 3.wav.
    clip = platform::JoinPath(UserResourceFolder, IntToText(xk.SoundTrack.Count()) + ".wav");
    xk.SoundTrack.Add("1");
  } else {
    // Without the cache folder the line is skipped outright: no frames, no clock time and no note
    // of a missing clip.
    if (!platform::DirectoryExists(SpeechCacheFolder())) return {};
    // The default voice is filled in before the cache name is built, so naming it outright and
    // leaving it out share one clip.
    const AnsiString v = voice.empty() ? xk.RunContext().DefaultVoice : AnsiString(voice);
    clip = SpeechCacheFolder() + "\\" + SpeechCacheName(v, text, speed) + ".wav";
    ++xk.SpeechCount;
    TSpeechServices& services = SpeechServices();
    // The result of the synthesis is not looked at here; the existence check below decides whether
    // there is a clip.
    if (!platform::FileExists(clip)) {
      if (xk.SpeechEngine == 1) services.SynthesisePlatform(v, text, speed, clip);
      else services.Synthesise(v, text, speed, clip);
    }
  }
  const int a = platform::FileExists(clip) ? PlayVoiceClip(xk, clip) : 0;
  if (a <= 0) {
    // Nothing to hear: the track and the clock stay as they are and the
    // clip is named among the missing files.
    NoteMissing(clip);
    return clip;
  }
  // Extra time is counted in tenths of a second and rounded up: 1.23 seconds becomes 13.
  const int f = SegmentFrames(std::ceil(extraSeconds * 10));
  // Rounds up to whole frames, so a clip one millisecond longer than a frame gets two and the
  // picture does not end before the sound.
  const int b = (a + kFrameMs - 1) / kFrameMs;
  // The track holds whole seconds only, so the tenths are rounded: 5 gives 0, 6 gives 1, 15 gives
  // 1 and 16 gives 2.
  const int extraTrackSeconds = (f + 4) / 10;
  TRunContext& run = xk.RunContext();
  run.SoundClockMs = SaturatingAdd(run.SoundClockMs, SaturatingAdd(a, run.SpeechPause ? 1000 : 0));
  if (xk.RunContext().Recording) {
    // The clip is listed before its silence, because the order of entries is the order of the
    // sound.
    RecordClip(xk, clip);
    if (extraTrackSeconds > 0) {
      xk.SoundTrack.Add("1=" + IntToText(extraTrackSeconds));
      run.SoundClockMs = SaturatingAdd(run.SoundClockMs, SaturatingMul(extraTrackSeconds, 1000));
    }
  }
  // A long clip (200 s and more too) runs its frames, so that the picture
  // lasts as long as the sound.
  if (b > 0)
    xk.RunSegment(b + xk.RunContext().SpeechFineTune + f + (xk.RunContext().SpeechPause ? 10 : 0), true);
  xk.RunContext().SpeechEnded = true;
  return clip;
}

TStringList SoundTrackListForDisk(const TStringList& track) {
  TStringList out;
  for (const AnsiString& entry : track) {
    const size_t eq = entry.find('=');
    // Only the first "=" separates, so a path may contain more of them. An entry without one gets
    // an empty kind and is copied unchanged, which also keeps eq + 1 below valid.
    const std::string_view kind = std::string_view(entry).substr(0, eq == AnsiString::npos ? 0 : eq);
    if (kind == "0" || kind == "2" || kind == "4")
      out.Add(AnsiString(kind) + "=" + platform::DisplayPath(std::string_view(entry).substr(eq + 1)));
    else
      out.Add(entry);
  }
  return out;
}

}  // namespace hlxk
