// The built-in silence tracks and joining files through ffmpeg's list files.
#include <QByteArray>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

// Resources of a static library are linked in only when initialised by name.
static void InitSilenceResources() { Q_INIT_RESOURCE(ffmpeg_silence); }

namespace hlxk {

using ffmpeg_detail::Job;

namespace {

// basewav.wav: RIFF WAVE, PCM 16 bit, one channel, 22050 Hz, 44218 bytes of
// zero samples (about one second).
QByteArray SilentWav() {
  constexpr quint32 kDataBytes = 44218;
  constexpr quint32 kRate = 22050;
  constexpr quint16 kChannels = 1;
  constexpr quint16 kBits = 16;
  QByteArray w;
  auto u32 = [&w](quint32 v) {
    for (int i = 0; i < 4; ++i) w.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&w](quint16 v) {
    w.append(static_cast<char>(v & 0xFF));
    w.append(static_cast<char>(v >> 8));
  };
  w.append("RIFF");
  u32(36 + kDataBytes);
  w.append("WAVE");
  w.append("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(kChannels);
  u32(kRate);
  u32(kRate * kChannels * kBits / 8);
  u16(kChannels * kBits / 8);
  u16(kBits);
  w.append("data");
  u32(kDataBytes);
  w.append(QByteArray(kDataBytes, '\0'));
  return w;
}

bool WriteWhole(const QString& fs, const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  return platform::WriteWholeFsFile(fs, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))).ok;
}

// The extension of a joined file as it goes into the list file: only plain
// letters and digits, so that no name can break out of its quotes.
AnsiString ListExtension(std::string_view file) {
  const AnsiString ext = platform::ExtractFileExt(file);
  if (ext.size() < 2) return {};
  for (size_t i = 1; i < ext.size(); ++i) {
    const char c = ext[i];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain) return {};
  }
  return ext;
}

// Copies every file to `__hl_<i><ext>` in the working folder and writes the
// list file filelist.txt naming them; returns the copies.
TStringList NumberedCopies(const Job& job, const TStringList& files) {
  TStringList copies;
  TStringList lines;
  for (int i = 0; i < files.Count(); ++i) {
    const AnsiString name = "__hl_" + IntToText(i) + ListExtension(files[i]);
    const AnsiString copy = job.InFolder(name);
    job.CopyOver(files[i], copy);
    copies.Add(copy);
    lines.Add("file '" + name + "'");
  }
  job.WriteListFile(job.InFolder("filelist.txt"), lines);
  return copies;
}

}  // namespace

bool EnsureBaseWav(std::string_view folder) {
  Job job(folder, nullptr, nullptr);
  const AnsiString m4a = job.InFolder("basewav.m4a");
  const AnsiString wav = job.InFolder("basewav.wav");
  if (!job.Exists(m4a)) {
    static const bool init = (InitSilenceResources(), true);
    (void)init;
    SaveExeResourceToFile("basewav", platform::QPathToModel(job.Fs(m4a)));
  }
  if (!job.Exists(wav)) WriteWhole(job.Fs(wav), SilentWav());
  return job.Exists(m4a) && job.Exists(wav);
}

bool EnsureHalfSecondSilence(std::string_view folder) {
  Job job(folder, nullptr, nullptr);
  EnsureBaseWav(folder);
  const AnsiString half = job.InFolder("basewav_5.m4a");
  if (job.Exists(half)) return true;
  auto out = job.Out(half, true);
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(job.InFolder("basewav.m4a"));
  c.Args({"-vn", "-acodec", "copy", "-ss", "00:00:00.0", "-t", "00:00:00.499"});
  c.Path(half).Arg("-y");
  return job.Run(c, out);
}

bool ConcatMediaFiles(std::string_view folder, const TStringList& files, std::string_view out,
                      CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  // Videos are joined by stream copy when they share the program's format,
  // size, frame rate and sound (JoinsByCopy), else encoded into it; sounds
  // and other files are copied.
  const bool copy = !IsMp4Video(out) || JoinsByCopy(JoinInputStreams(folder, files));
  const TStringList copies = NumberedCopies(job, files);
  auto result = job.Out(out, true);
  CommandLine c = job.Ffmpeg();
  c.Args({"-f", "concat", "-i"}).Path(job.InFolder("filelist.txt"));
  if (copy) {
    c.Args({"-c", "copy"});
  } else {
    AddVideoEncoding(c);
    AddSoundEncoding(c);
  }
  AddContainerOptions(c, out);
  c.Path(out).Arg("-y");
  const bool ok = job.Run(c, result);
  for (const auto& copy : copies) job.Remove(copy);
  return ok;
}

bool ConcatAudioFiles(std::string_view folder, const TStringList& files, std::string_view out,
                      CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  NumberedCopies(job, files);  // the copies stay
  auto result = job.Out(out, true);
  CommandLine c = job.Ffmpeg();
  c.Args({"-f", "concat", "-i", "filelist.txt", "-acodec", "copy"}).Path(out).Arg("-y");
  return job.Run(c, result);
}

AnsiString ConcatListLine(std::string_view name) {
  AnsiString line = "file '";
  for (char c : name) {
    if (c == '\'') line += "'\\''";
    else line += c;
  }
  return line + "'";
}

bool WriteConcatList(std::string_view path, const TStringList& lines) {
  Job job(platform::ExtractFileDir(path), nullptr, nullptr);
  return job.WriteListFile(path, lines);
}

bool ConcatByList(std::string_view folder, std::string_view list, std::string_view out,
                  CommandLog* log, CommandProgress* progress) {
  return ffmpeg_detail::OneCommand(folder, log, progress, out, true, {list}, [&](CommandLine& c) {
    c.Args({"-f", "concat", "-safe", "0", "-i"}).Path(list).Args({"-c", "copy"}).Path(out).Arg("-y");
  });
}

}  // namespace hlxk
