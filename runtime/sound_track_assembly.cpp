#include "runtime/sound_track_assembly.h"

#include <QFile>

#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/sound_track.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void RemoveFile(std::string_view path) { QFile::remove(platform::ModelToQPath(path)); }

AnsiString Folder(std::string_view path) { return StripTrailingBackslash(platform::ExtractFileDir(path)); }

// The output path with `text` before its extension.
AnsiString Beside(std::string_view path, std::string_view text) { return InsertBeforeExt(path, text); }

}  // namespace

AnsiString ConvertedClipName(std::string_view clip) {
  return platform::ChangeFileExt(platform::ExtractFileName(clip), "") + "_b.wav";
}

TStringList SoundTrackConcatList(const TStringList& track, bool speechPause, TStringList& clips,
                                 AnsiString& background) {
  const TRunSoundTrackPlan plan = ReadRunSoundTrack(track, speechPause);
  background = plan.background;
  TStringList lines;
  for (const TTrackPiece& piece : plan.pieces) {
    if (piece.clip.empty()) {
      for (int i = 0; i < piece.silentSeconds; ++i) lines.Add(ConcatListLine("basewav.wav"));
    } else {
      clips.Add(piece.clip);
      lines.Add(ConcatListLine(ConvertedClipName(piece.clip)));
    }
  }
  return lines;
}

AnsiString BuildSoundTrack(std::string_view exeDir, const TStringList& track, bool speechPause,
                           std::string_view out, CommandLog* log, CommandProgress* progress) {
  if (track.Count() == 0) return {};
  RemoveFile(out);
  TStringList clips;
  AnsiString background;
  const TStringList lines = SoundTrackConcatList(track, speechPause, clips, background);
  if (clips.Count() == 0) return background;
  const AnsiString folder = Folder(out);
  for (const AnsiString& clip : clips)
    if (!ToMono22kAudio(exeDir, clip, folder + "\\" + ConvertedClipName(clip), log, progress))
      return {};
  const AnsiString list = platform::ChangeFileExt(out, ".txt");
  if (!WriteConcatList(list, lines) || !EnsureBaseWav(folder)) return {};
  const AnsiString target = background.empty() ? AnsiString(out) : Beside(out, "_b");
  if (!ConcatByList(folder, list, target, log, progress)) return {};
  if (!background.empty()) {
    const AnsiString loud = Beside(target, "_c");
    if (!ChangeSoundVolume(exeDir, target, loud, "10", log, progress)) return {};
    if (!MixTwoSounds(exeDir, loud, background, out, log, progress)) return {};
  }
  return platform::FileExists(out) ? AnsiString(out) : AnsiString();
}

AnsiString MixTimedVoices(std::string_view exeDir, std::string_view proTempDir,
                          const TStringList& list, std::string_view out, CommandLog* log,
                          CommandProgress* progress) {
  if (list.Count() == 0) return {};
  RemoveFile(out);
  const AnsiString base = AnsiString(proTempDir) + "\\wavb_";
  std::vector<AnsiString> tracks;
  for (int i = 0; i < list.Count(); ++i) {
    const int seconds = TextToInt(SplitBefore("=", list[i])) / 10;
    const AnsiString file = SplitAfter("=", list[i]);
    const AnsiString trackFile = base + IntToText(i) + ".mp3";
    const bool ok = seconds <= 0 ? MixWithSilence(exeDir, file, trackFile, log, progress)
                                 : DelaySoundBySilence(exeDir, file, trackFile, seconds, log, progress);
    if (!ok) return {};
    tracks.push_back(trackFile);
  }
  bool ok = true;
  if (tracks.size() == 1) {
    ok = platform::CopyWholeFile(tracks[0], out).ok;
  } else {
    AnsiString mixed = tracks[0];
    for (size_t i = 1; ok && i < tracks.size(); ++i) {
      const AnsiString target =
          i + 1 == tracks.size() ? AnsiString(out) : base + "mix_" + IntToText(static_cast<int>(i)) + ".mp3";
      ok = MixTwoSounds(exeDir, mixed, tracks[i], target, log, progress);
      mixed = target;
    }
  }
  return ok && platform::FileExists(out) ? AnsiString(out) : AnsiString();
}

AnsiString MergeVoices(std::string_view exeDir, const TStringList& list, std::string_view out,
                       CommandLog* log, CommandProgress* progress) {
  if (list.Count() == 0) return {};
  RemoveFile(out);
  const AnsiString speak = AnsiString(exeDir) + "\\speak";
  platform::ForceDirectories(speak);
  EnsureBaseWav(exeDir);
  TStringList lines;
  std::vector<AnsiString> converted;
  bool ok = true;
  for (int i = 0; ok && i < list.Count(); ++i) {
    const bool silence = platform::ExtractFileName(list[i]) == "_一秒静音_"_gbk;
    const AnsiString source = silence ? AnsiString(exeDir) + "\\basewav.m4a" : list[i];
    if (!platform::FileExists(source)) continue;
    const AnsiString name = "v_" + IntToText(i) + ".wav";
    ok = ToMono22kAudio(exeDir, source, speak + "\\" + name, log, progress);
    converted.push_back(speak + "\\" + name);
    lines.Add(ConcatListLine(name));
  }
  const AnsiString listFile = speak + "\\merge_voices.txt";
  const AnsiString joined = speak + "\\" + platform::ExtractFileName(out);
  ok = ok && lines.Count() > 0 && WriteConcatList(listFile, lines) &&
       ConcatByList(speak, listFile, joined, log, progress);
  RemoveFile(listFile);
  if (ok && DiffersNoCase(joined, out)) {
    ok = platform::CopyWholeFile(joined, out).ok;
    RemoveFile(joined);
  }
  for (const AnsiString& file : converted) RemoveFile(file);
  return ok && platform::FileExists(out) ? AnsiString("ok") : AnsiString();
}

}  // namespace hlxk
