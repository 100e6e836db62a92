/*
 * Joins sound files into one by bringing each existing entry to a common format, naming the
 * results in a list file and letting ffmpeg read that list. The converted files and the list are
 * removed on success and failure alike.
 */
#include "runtime/sound_track_assembly.h"

#include <QFile>

#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void RemoveFile(std::string_view path) { QFile::remove(platform::ModelToQPath(path)); }

}  // namespace

AnsiString MergeVoices(std::string_view exeDir, const TStringList& list, std::string_view out,
                       CommandLog* log, CommandProgress* progress) {
  if (list.Count() == 0) return {};
  // An old output goes first, so that the final existence check cannot mistake it for a new
  // result.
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
    // Noted even if the conversion failed, so the clean-up also removes a partial file.
    converted.push_back(speak + "\\" + name);
    // A bare name is enough, as ffmpeg resolves it against the folder of the list file.
    lines.Add(ConcatListLine(name));
  }
  const AnsiString listFile = speak + "\\merge_voices.txt";
  const AnsiString joined = speak + "\\" + platform::ExtractFileName(out);
  ok = ok && lines.Count() > 0 && WriteConcatList(listFile, lines) &&
       ConcatByList(speak, listFile, joined, log, progress);
  RemoveFile(listFile);
  // When the output already lies in the speak folder both paths are the same, and the copy and
  // removal would destroy the result.
  if (ok && DiffersNoCase(joined, out)) {
    ok = platform::CopyWholeFile(joined, out).ok;
    RemoveFile(joined);
  }
  for (const AnsiString& file : converted) RemoveFile(file);
  return ok && platform::FileExists(out) ? AnsiString("ok") : AnsiString();
}

}  // namespace hlxk
