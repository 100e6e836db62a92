// Speech, sounds and captioned runs of the runtime: the script operations
// xk_speak, xk_voice, xk_playsound, xk_playsound_bk, xk_run and
// xk_delay_time, the speakers who talk while a caption or a sound plays,
// speech with timed subtitles and their advance frame by frame, a placed
// video's pending clip, and the two sound players.  The clips, the speech
// cache and the sound track are in runtime/sound_track.*.
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/page.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/saturating.h"
#include "platform/sound_output.h"
#include "runtime/runtime_object.h"
#include "runtime/sound_track.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The word is turned into GBK once, on the first call, and the returned reference stays valid for
// the whole run of the program.
const AnsiString& HideSpeakerWord() {
  static const AnsiString w = "--隐藏说话人--"_gbk;
  return w;
}

// Speaker, hidden speaker and display word of a run or a sound.
void NoteSpeaker(TXK& xk, std::string_view display, const AnsiString& speaker) {
  xk.SpeakerDisplay = AnsiString(display);
  // The hidden speaker is cleared first, so that one left by an earlier run or sound does not
  // outlive a call whose display word is not the hiding word.
  xk.HiddenSpeaker.clear();
  xk.CurrentSpeaker = speaker;
  if (xk.SpeakerDisplay == HideSpeakerWord()) xk.HiddenSpeaker = speaker;
}

// The action of a speaker: the given one, else a random default action
// when AutoIdleAction is on.
void GiveAction(TXK& xk, std::string_view action, std::string_view repeat,
                std::string_view option) {
  // SelectAction takes one comma-separated text: the action, its repeat, two empty fields, the
  // option, then fixed fields. With no action given and AutoIdleAction off, the speaker's action
  // is left as it is.
  if (!action.empty()) {
    xk.SelectAction(AnsiString(action) + "," + AnsiString(repeat) + ",,," + AnsiString(option) +
                    ",替换,100,100,,"_gbk);
  } else if (xk.AutoIdleAction) {
    xk.SelectAction(xk.RandomDefaultAction() + ",替换,100,100,,"_gbk);
  }
}

// The sound file of xk_playsound and its kin: in package play the
// package's copy; a file that does not exist is looked for by its name in
// the work folder, the user resource folder, the temporary material folder
// and the program's sound folder.  Empty when none has it.
AnsiString FindSoundFile(std::string_view file, bool packaged) {
  // In package play the copy is looked for under the bare name with "_o_" in front: "a.wav"
  // becomes "_o_a.wav". If that copy is missing, the ordinary search below still runs.
  const AnsiString name = platform::ExtractFileName(file);
  if (packaged) {
    const AnsiString packaged = platform::JoinPath(UserResourceFolder, "_o_" + name);
    if (platform::FileExists(packaged)) return packaged;
  }
  if (platform::FileExists(file)) return AnsiString(file);
  // The order of the folders matters: the first one holding the name wins, so a file in the work
  // folder hides one of the same name in the program's sound folder.
  const AnsiString folders[] = {ProgramWorkFolder, UserResourceFolder, MaterialStageFolder,
                                platform::ProgramFolderModelPath() + "\\声音素材"_gbk};
  for (const AnsiString& folder : folders) {
    if (folder.empty()) continue;
    const AnsiString candidate = platform::JoinPath(folder, name);
    if (platform::FileExists(candidate)) return candidate;
  }
  return {};
}

// The copy at the loudness percentage (made when missing); the file itself
// for 0, 100 or an empty percentage.
AnsiString AtVolume(const AnsiString& file, std::string_view percent) {
  // A returned path equal to the file itself means that no copy is needed. Whether
  // MakeSoundVolumeCopy succeeded is not reported here, so callers must test that the returned
  // file exists before they play it.
  const AnsiString copy = SoundVolumeCopyPath(file, percent);
  if (copy != file && !platform::FileExists(copy)) MakeSoundVolumeCopy(file, percent, copy);
  return copy;
}

void NoteMissingFile(std::string_view file) {
  MissingFilesText += AnsiString(file) + "-不存在\r\n"_gbk;
}

}  // namespace

// --- Speakers --------------------------------------------------------------------------------

AnsiString TXK::SpeakerOfSelection() { return AutoSpeaker ? SelectedName() : AnsiString(); }

// "无" (none) and an empty name give nobody. "_所有_" (all) gives the whole actor list, but only when
// it holds two or more; other text is taken as one speaker's name.
std::vector<AnsiString> TXK::SpeakersOf(std::string_view speaker) const {
  if (speaker.empty() || speaker == "无"_gbk) return {};
  if (speaker == "_所有_"_gbk && ActorList.Count() >= 2) return ActorList.Lines();
  return {AnsiString(speaker)};
}

// This changes the selection and leaves it on the named element, so a caller that needs the
// earlier selection must restore it.
void TXK::ClearExpression(std::string_view name) {
  if (name.empty()) return;
  xk_select(name);
  SelectExpression("----无----,,,替换"_gbk);
}

// --- Captioned runs ----------------------------------------------------------------------------

void TXK::RunWithCaption(std::string_view args, bool with_sound, bool continuing,
                         bool in_seconds) {
  // The fields are: 0 length, 1 caption, 2 display word, 3 speaker, 4 action, 5 its repeat, 6 its
  // option, 7 the repeat word of the speaking expression, 8 further text for that expression.
  if (!HasCurrentLayer()) return;
  const TXKArgs a(args);
  AnsiString speaker = a.Text(3);
  // In a continuing run the speaker field can hold a video command instead. A match carries out
  // the command and returns before the length is read, so no frames are played and the caption
  // stays.
  if (continuing) {
    static const char* const kPauseWords[] = {"视频暂停", "视频继续", "视频反向",
                                              "视频暂停-小窗", "视频继续-小窗", "视频反向-小窗",
                                              "背景暂停", "背景继续"};
    for (const char* word : kPauseWords) {
      if (speaker != platform::Utf8ToGbk(word)) continue;
      // The background words pause and resume the scene's background, the
      // video words the page's videos.
      BackgroundVideoCommand(speaker);
      return;
    }
    // Any other text in that field is dropped, so the speaker can then come only from the
    // selection, and only when a caption is given.
    speaker.clear();
  }
  const double x = a.Real(0);
  if (x <= 0) return;
  const AnsiString caption = a.Text(1);
  // In a new run "-" removes the caption, ".." keeps it and makes the run a continuing one, and
  // other text, even empty, replaces it. In a continuing run an empty caption keeps the old one,
  // while any other text replaces it and makes the run a new one.
  if (!continuing) {
    if (caption == "-") {
      CaptionText.clear();
    } else if (caption == "..") {
      continuing = true;
    } else {
      CaptionText = caption;
    }
  } else if (!caption.empty()) {
    CaptionText = caption;
    continuing = false;
  }
  // The test is on the caption field and not on CaptionText, so "-" and ".." also bring in the
  // selected element as speaker.
  if (speaker.empty() && !caption.empty()) speaker = SpeakerOfSelection();
  if (speaker == "无"_gbk) speaker.clear();
  NoteSpeaker(*this, a.Text(2), speaker);
  for (const AnsiString& who : SpeakersOf(speaker)) {
    xk_select(who);
    // Only a run with a caption field makes the speakers talk; the action is given either way. The
    // action "哭" (cry) also picks the tearful speaking expression.
    if (!caption.empty()) {
      const TRepeatCounts counts = RepeatWordToCounts(a.Text(7));
      SelectExpression((a.Text(4) == "哭"_gbk ? "流泪说话1,"_gbk : "说话,"_gbk) +
                       RepeatCountToWord(counts.count) + "," +
                       PaceCodeToSpeedWord(counts.code) + ",替换,"_gbk + a.Text(8));
    }
    GiveAction(*this, a.Text(4), a.Text(5), a.Text(6));
  }
  // A length in seconds becomes tenths first, so 2.5 is passed to SegmentFrames as 25. The lower
  // limit of 1 keeps a very short run from playing no frame at all.
  const int n = std::max(1, SegmentFrames(in_seconds ? x * 10 : x));
  RunSegment(n, with_sound, continuing);
}

TmyFun TXK::xk_run(std::string_view args) {
  RunWithCaption(args, false, false, false);
  return {};
}

// The argument is in whole seconds: 3 is passed to SegmentFrames as 30. Zero or less plays
// nothing.
TmyFun TXK::xk_delay_time(std::string_view args) {
  const int n = TXKArgs(args).Int(0);
  if (n > 0) RunSegment(SegmentFrames(n * 10.0), false, false);
  return {};
}

// --- Speech ------------------------------------------------------------------------------------

TmyFun TXK::xk_speak(std::string_view args) {
  const TXKArgs a(args);
  return {SpeakLine(*this, run_.DefaultVoice, a.Text(0), 0, {}), {}};
}

// Nothing is spoken here. The voice stays set for later xk_speak calls, and for timed lines that
// name no voice of their own.
TmyFun TXK::xk_voice(std::string_view args) {
  run_.DefaultVoice = TXKArgs(args).Text(0);
  return {};
}

// Returns the clip's path, even when the clip could not be played; the result is empty only for an
// empty text or a missing speech cache folder.
AnsiString TXK::SpeakLineTimed(std::string_view voice, std::string_view text,
                               std::string_view speed) {
  if (text.empty()) {
    RunSegment(10);
    return {};
  }
  AnsiString clip;
  // Package clips are found by number alone: the track's count before Add names the file, so the
  // first is 0.wav and the next 1.wav. The path must therefore be built before Add, and the lines
  // must come in the order in which the clips were numbered.
  if (run_.PackagedRun || PackageMode) {
    clip = platform::JoinPath(UserResourceFolder, IntToText(SoundTrack.Count()) + ".wav");
    SoundTrack.Add("1");
  } else {
    if (!platform::DirectoryExists(SpeechCacheFolder())) return {};
    const AnsiString v = voice.empty() ? run_.DefaultVoice : AnsiString(voice);
    // The name is built from voice, text and speed, so a line spoken again in the same way reuses
    // its file and is synthesised only once.
    clip = SpeechCacheFolder() + "\\" + SpeechCacheName(v, text, speed) + ".wav";
    ++SpeechCount;
    if (!platform::FileExists(clip)) SpeechServices().SynthesiseTimed(v, text, speed, clip);
  }
  if (ShowTimedSubtitles) {
    // The subtitles lie beside the clip under the same name with the ending .ti. Index -1 tells
    // AdvanceTimedSubtitle that no line has been taken yet, and the start frame is the zero point
    // of its clock.
    TimedSubtitles.SetText(FileToText(platform::ChangeFileExt(clip, ".ti")));
    SubtitleStartFrame = run_.FramesPlayed;
    SubtitleIndex = -1;
    SubtitleDuration = SubtitleEnd = SpeechEndFrame = 0;
  }
  const int a = PlayVoiceClip(*this, clip);
  // The length is rounded up to whole frames, so that the end frame is not before the end of the
  // sound: with frames of 100 ms, a clip of 250 ms would take 3.
  SpeechEndFrame = (a + kFrameMs - 1) / kFrameMs + run_.FramesPlayed;
  if (a <= 0) {
    MissingFilesText += clip + "-不存在\r\n"_gbk;
    return clip;
  }
  // The clock is not advanced here: the statements after the narration
  // play the frames it is heard under and count that time themselves.
  if (run_.Recording) RecordClip(*this, LastVoiceFile, '4');
  return clip;
}

// Each line has the form "duration=text", the duration in milliseconds. A call moves on by one
// line at most, so this has to be called repeatedly as the frames go by.
void TXK::AdvanceTimedSubtitle() {
  if (TimedSubtitles.Empty()) return;
  bool take = false;
  if (SubtitleIndex < 0) {
    SubtitleIndex = 0;
    // The next line is taken 800 ms before the current one ends: with SubtitleEnd at 2000, once
    // more than 1200 ms have been played since the start frame.
    take = true;
  } else if (SubtitleEnd - 800 < (run_.FramesPlayed - SubtitleStartFrame) * kFrameMs) {
    ++SubtitleIndex;
    take = true;
  }
  if (!take) return;
  // Emptying the list after the last line also makes later calls return at once.
  if (SubtitleIndex >= TimedSubtitles.Count()) {
    TimedSubtitles.Clear();
    TimedSubtitle.clear();
    return;
  }
  const AnsiString& line = TimedSubtitles[SubtitleIndex];
  // For "1500=text" the duration is 1500 and SubtitleEnd grows by it; a following "2000=" line
  // moves the end to 3500. A line without "=" is read whole as a duration and shows no text.
  const size_t eq = line.find('=');
  SubtitleDuration = TextToInt(line.substr(0, eq));
  SubtitleEnd += SubtitleDuration;
  TimedSubtitle = eq == AnsiString::npos ? AnsiString() : line.substr(eq + 1);
}

void TXK::PlayPendingSpeech() {
  if (!PendingSpeech.empty()) {
    StopSoundPlayer();
    SelectExpression("说话2,连续"_gbk);
    // PendingSpeech is emptied as it is taken, so another call does not play the same clip again.
    const AnsiString clip = std::exchange(PendingSpeech, AnsiString());
    const int a = PlayVoiceClip(*this, clip);
    const int b = a / kFrameMs;
    // The optional pause is counted twice on purpose of keeping step: 1000 ms on the sound clock
    // here, and 10 frames in the segment below. Change both together. SaturatingAdd stops at the
    // limit instead of overflowing.
    run_.SoundClockMs = SaturatingAdd(run_.SoundClockMs, SaturatingAdd(a, run_.SpeechPause ? 1000 : 0));
    if (run_.Recording && a > 0) RecordClip(*this, LastVoiceFile);
    if (b > 0) RunSegment(b + run_.SpeechFineTune + (run_.SpeechPause ? 10 : 0), true);
  } else if (run_.PendingRunFrames > 0) {
    RunSegment(run_.PendingRunFrames, true);
    run_.PendingRunFrames = 0;
  }
}

// --- Sounds ---------------------------------------------------------------------------------

TmyFun TXK::xk_playsound(std::string_view args) {
  // The fields are: 0 file, 1 caption, 2 loudness percentage, 3 display word, 4 speaker, 5 action,
  // 6 its repeat, 7 its option.
  const TXKArgs a(args);
  const AnsiString file = a.Text(0);
  const AnsiString caption = a.Text(1);
  AnsiString speaker = a.Text(4);
  if (speaker.empty() && !caption.empty()) speaker = SpeakerOfSelection();
  if (speaker == "无"_gbk) speaker.clear();
  NoteSpeaker(*this, a.Text(3), speaker);
  // The speakers start talking before the file is looked for, so a missing file returns its error
  // with the selection and expressions already changed.
  for (const AnsiString& who : SpeakersOf(speaker)) {
    xk_select(who);
    SelectExpression(a.Text(5) == "哭"_gbk ? "流泪说话1,连续,慢一点,替换"_gbk
                                           : "说话,连续,慢一点,替换"_gbk);
    GiveAction(*this, a.Text(5), a.Text(6), a.Text(7));
  }
  const AnsiString found = FindSoundFile(file, run_.PackagedRun);
  const AnsiString clip = found.empty() ? AnsiString() : AtVolume(found, a.Text(2));
  if (clip.empty() || !platform::FileExists(clip)) {
    NoteMissingFile(file);
    return {{}, "xk_playsound(\"" + file + "\")文件不存在"_gbk};
  }
  const int ms = PlayVoiceClip(*this, clip);
  const int b = ms / kFrameMs;
  run_.SoundClockMs = SaturatingAdd(run_.SoundClockMs, SaturatingAdd(ms, run_.SpeechPause ? 1000 : 0));
  if (run_.Recording && ms > 0) {
    RecordClip(*this, LastVoiceFile);
    SoundAccounted = true;
  }
  // ".." keeps the caption on show, while an empty field removes it. This must come before
  // RunSegment, which plays the frames the caption belongs to.
  if (caption != "..") CaptionText = caption;
  // A long sound runs its frames too, so that the picture lasts as long as
  // the sound.
  if (b > 0) RunSegment(b + run_.SpeechFineTune + (run_.SpeechPause ? 10 : 0), true);
  return {};
}

TmyFun TXK::PlayBackgroundSound(std::string_view args, int start_steps) {
  const TXKArgs a(args);
  AnsiString file = a.Text(0);
  if (run_.PackagedRun)
    file = platform::JoinPath(UserResourceFolder, "_o_" + platform::ExtractFileName(file));
  file = ExpandBareFileNameLogged(file);
  const AnsiString found = FindSoundFile(file, run_.PackagedRun);
  // A file found nowhere ends quietly here; only a missing loudness copy is noted and returned as
  // an error.
  if (found.empty()) return {};
  const AnsiString clip = AtVolume(found, a.Text(1));
  if (!platform::FileExists(clip)) {
    NoteMissingFile(clip);
    return {{}, "xk_playsound_bk(\"" + clip + "\")文件不存在"_gbk};
  }
  // The length is measured once for each clip and then taken from the cache. It is cut to whole
  // seconds: 2900 ms is kept as 2.
  AnsiString seconds = CachedSoundSeconds(clip);
  if (seconds.empty()) {
    seconds = IntToText(WavDurationMs(clip) / 1000);
    CacheSoundSeconds(clip, seconds);
  }
  BkSoundSeconds = TextToInt(seconds);
  if (run_.Recording)
    RecordBackgroundSound(*this, clip);
  else
    PlayBkSound(clip, start_steps);
  return {};
}

// Field 0 is the time and field 1 the file. The time is turned into tenths and rounded down, so
// 1.25 becomes step 12. Quotes are removed from the file name wherever they stand.
void TXK::PlaySoundAtTime(std::string_view args) {
  const TXKArgs a(args);
  AnsiString file = a.Text(1);
  if (file.empty()) return;
  file.erase(std::remove(file.begin(), file.end(), '"'), file.end());
  const AnsiString found = FindSoundFile(ExpandBareFileNameLogged(file), run_.PackagedRun);
  if (found.empty()) return;
  PlayBkSoundAt(FloorToInt(a.Real(0) * 10), found);
}

// --- Players --------------------------------------------------------------------------------

void TXK::PlayBkSoundFrom(std::string_view file, bool loop, int position_steps) {
  // A missing file returns before the player is touched, so a background sound already playing
  // goes on. Otherwise the new sound replaces it, as both use the one background channel. A
  // negative start counts as 0.
  if (!platform::FileExists(file)) return;
  platform::TSoundOutput& player = platform::SoundOutput(platform::kBackgroundChannel);
  if (player.Playing()) player.Stop();
  player.Play(AnsiString(file), position_steps > 0 ? position_steps * kFrameMs : 0, loop);
}

void TXK::StopSoundPlayer() { platform::SoundOutput(platform::kVoiceChannel).Stop(); }

void TXK::StopBackgroundPlayer() { platform::SoundOutput(platform::kBackgroundChannel).Stop(); }

void TXK::ReleaseSoundPlayer() { platform::SoundOutput(platform::kVoiceChannel).Release(); }

bool TXK::ReleaseBackgroundPlayer() {
  platform::TSoundOutput& player = platform::SoundOutput(platform::kBackgroundChannel);
  // The state has to be read before Release, as the result tells the caller whether a sound was
  // cut off.
  const bool was_playing = player.Playing();
  player.Release();
  return was_playing;
}

// Gives each number its own copy of basewav.wav, so 3 gives basewav_3.wav. The copy is made on
// first use and then reused; EnsureBaseWav comes first because the copy is taken from the program
// folder.
AnsiString TXK::BaseWavPath(int n) {
  EnsureBaseWav(ProgramFolderPath);
  const AnsiString temp = platform::ExtractFileDir(VideoCacheFolder);
  const AnsiString path = platform::JoinPath(temp, "basewav_" + IntToText(n) + ".wav");
  if (!platform::FileExists(path)) {
    platform::ForceDirectories(temp);
    platform::CopyWholeFile(platform::JoinPath(ProgramFolderPath, "basewav.wav"), path);
  }
  return path;
}

}  // namespace hlxk
