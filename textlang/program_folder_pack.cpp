/*
 * Builds packages from a folder of programs and maintains the ordered list that drives them. The
 * .gm and self-running builds share one path: the work folder is emptied, programs and the files
 * their collector finds are copied in, and the result is packed. The MP4 build leaves that copying
 * out and joins one video per program. Everything that reads the list from disk drops names whose
 * files are gone. A failing step ends a build with false, and the work folder keeps what was
 * copied so far.
 */
#include "textlang/program_folder_pack.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/block_pack_services.h"
#include "textlang/c_file_collection.h"
#include "textlang/py_interpreter.h"
#include "textlang/runnable_package.h"
#include "textlang/text_editor_host.h"
#include "textlang/text_program_run.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool Listed(const TStringList& list, std::string_view name) {
  for (const AnsiString& s : list)
    if (EqualsNoCase(s, name)) return true;
  return false;
}

AnsiString ListPath(const AnsiString& folder) { return platform::JoinPath(folder, kProgramListName); }

// The names of a list.lst whose files exist beside it.
TStringList ExistingListed(const AnsiString& folder) {
  TStringList out;
  const TStringList names(ReadTextFile(ListPath(folder)));
  for (const AnsiString& raw : names) {
    const AnsiString name = Trim(raw);
    // A repeated name keeps its first place: a.g, b.g, A.g gives a.g, b.g.
    if (name.empty() || Listed(out, name)) continue;
    if (platform::FileExists(platform::JoinPath(folder, name))) out.Add(name);
  }
  return out;
}

bool Newer(const AnsiString& a, const AnsiString& b) {
  // Equal times do not count as newer, so a video stamped the same as its program is kept.
  return QFileInfo(platform::ModelToQPath(a)).lastModified() > QFileInfo(platform::ModelToQPath(b)).lastModified();
}

}  // namespace

TStringList ListPrograms(const AnsiString& folder, std::string_view extension) {
  TStringList out = ExistingListed(folder);
  TStringList files;
  ListFilesByMask(folder, "*" + AnsiString(extension), files);
  // The extension is compared again after the mask, so a file the mask lets through with another
  // extension stays out.
  for (const AnsiString& f : files)
    if (EqualsNoCase(platform::ExtractFileExt(f), extension) && !Listed(out, f)) out.Add(f);
  return out;
}

bool WriteProgramList(const AnsiString& folder, const TStringList& programs) {
  return static_cast<bool>(platform::WriteWholeFile(ListPath(folder), programs.Text()));
}

void MoveProgramUp(TStringList& programs, int& selected) {
  if (programs.Empty()) return;
  // Without a valid selection the first press only selects the last program and moves nothing;
  // MoveProgramDown likewise starts at the first.
  if (selected < 0 || selected >= programs.Count()) {
    selected = programs.Count() - 1;
    return;
  }
  if (selected == 0) return;
  std::swap(programs[selected], programs[selected - 1]);
  --selected;
}

void MoveProgramDown(TStringList& programs, int& selected) {
  if (programs.Empty()) return;
  if (selected < 0 || selected >= programs.Count()) {
    selected = 0;
    return;
  }
  if (selected == programs.Count() - 1) return;
  std::swap(programs[selected], programs[selected + 1]);
  ++selected;
}

void RemoveProgram(TStringList& programs, int& selected) {
  if (selected < 0 || selected >= programs.Count()) return;
  programs.Delete(selected);
  // The index stays, so the following program becomes selected. Removing index 2 of three selects
  // 1; removing the sole program gives -1, the value for no selection.
  if (selected >= programs.Count()) selected = programs.Count() - 1;
}

void KeepOnlyProgram(TStringList& programs, int& selected) {
  if (selected < 0 || selected >= programs.Count()) return;
  // Taken out before Clear, which destroys the entry it comes from.
  AnsiString kept = programs[selected];
  programs.Clear();
  programs.Add(std::move(kept));
  selected = 0;
}

AnsiString ReadPackDirFolder(const AnsiString& programFolder) {
  const TStringList lines(ReadTextFile(platform::JoinPath(programFolder, kPackDirSettingsName)));
  // Trimmed before the backslash is stripped, so blanks after it cannot hide it. Only the first
  // line counts.
  return lines.Empty() ? AnsiString() : StripTrailingBackslash(Trim(lines[0]));
}

bool WritePackDirFolder(const AnsiString& programFolder, const AnsiString& folder) {
  return static_cast<bool>(platform::WriteWholeFile(platform::JoinPath(programFolder, kPackDirSettingsName),
                                                    StripTrailingBackslash(folder) + "\r\n"));
}

bool FillWorkFolder(const TPackJob& job, int mode) {
  if (job.workFolder.empty() || !platform::ForceDirectories(job.workFolder)) return false;
  // Files left from an earlier build would otherwise be packed along with this one.
  DeleteFolderFiles(job.workFolder);
  int count = 0;
  for (const AnsiString& raw : job.programs) {
    const AnsiString name = Trim(raw);
    // Blank names are not counted, so a job holding nothing else fails at the count check below.
    if (name.empty()) continue;
    // A listed name is a plain file of the folder.
    if (platform::ExtractFileName(name) != name || name == "." || name == "..") return false;
    const AnsiString program = platform::JoinPath(job.folder, name);
    if (!platform::CopyWholeFile(program, platform::JoinPath(job.workFolder, name))) return false;
    // Runs after the program's own copy and once per program, so collected files of several
    // programs meet in the same work folder.
    if (job.collect && !job.collect(job.folder, job.workFolder, mode, program)) return false;
    ++count;
  }
  if (count == 0) return false;
  // The list is copied from disk, not made from job.programs. A single program travels without
  // one, and PackagePrograms then finds it by its extension.
  if (count > 1 && platform::FileExists(ListPath(job.folder)) &&
      !platform::CopyWholeFile(ListPath(job.folder), ListPath(job.workFolder)))
    return false;
  return true;
}

bool PackGm(const TPackJob& job, const AnsiString& output) {
  // Has to come before FillWorkFolder, which copies list.lst from the folder; later, the package
  // would carry the previous play order.
  WriteProgramList(job.folder, job.programs);
  if (!FillWorkFolder(job, 0)) return false;
  return PackFolder(job.workFolder, output) == 1;
}

bool PackRunnable(const TPackJob& job, const TRunnableJob& runnable, const AnsiString& output) {
  if (!FillWorkFolder(job, 1)) return false;
  if (runnable.player.empty() || !platform::FileExists(runnable.player)) return false;
  // Packed outside the work folder, so the archive does not become part of its own input.
  const AnsiString packed = platform::JoinPath(runnable.programFolder, "hl_run.ddd");
  if (PackFolder(job.workFolder, packed) != 1) return false;
  TRunnableSettings s;
  // An output of D:\out\demo.exe without a title gives the title demo.
  s.Title = runnable.title.empty() ? platform::ChangeFileExt(platform::ExtractFileName(output), "")
                                   : runnable.title;
  if (runnable.includeUserName) s.Name = runnable.userName;
  s.Width = runnable.width;
  s.Height = runnable.height;
  s.Language = job.language;
  const bool ok = WriteRunnable(runnable.player, packed, output, s);
  // The intermediate archive goes whether or not the package was written.
  QFile::remove(platform::ModelToQPath(packed));
  return ok;
}

AnsiString PackWorkFolder() {
  return platform::JoinPath(platform::JoinPath(TextEditorHost().ExeDir(), "temp"), "gm");
}

TProgramCollector BlockProgramCollector() {
  return [](const AnsiString& source, const AnsiString& work, int mode, const AnsiString& program) {
    return BlockPackServices().CollectProgramFiles(source, work, mode, program);
  };
}

TProgramCollector TextProgramCollector(TTextProgramRun& run) {
  // The run is captured by reference and must outlive the collector. Its interpreter is looked up
  // at each call, not when the collector is made.
  return [&run](const AnsiString&, const AnsiString& work, int mode, const AnsiString& program) {
    const CFileCollection where = DefaultCFileCollection();
    if (TPro_c* c = run.CLike()) return CollectCFiles(*c, where, work, mode == 1, program);
    if (TPro_p* p = run.PyLike()) return p->CollectFiles(where, work, mode == 1, program);
    // With neither interpreter there is nothing to collect, which counts as success and lets the
    // build go on.
    return true;
  };
}

bool PackTextProgramRunnable(TTextProgramRun& run, const AnsiString& programPath, const AnsiString& output,
                             bool includeUserName) {
  TTextEditorHost& host = TextEditorHost();
  TPackJob job;
  job.folder = platform::ExtractFileDir(programPath);
  // One program means no list.lst in the package. The title is left empty below, so PackRunnable
  // takes it from the output name.
  job.programs.Add(platform::ExtractFileName(programPath));
  job.language = run.Language == TProgramLanguage::CLike ? "c" : "p";
  job.workFolder = PackWorkFolder();
  job.collect = TextProgramCollector(run);
  TRunnableJob r;
  r.player = RunnablePlayerFile.empty() ? OwnPlayerPath() : RunnablePlayerFile;
  r.programFolder = host.ExeDir();
  r.userName = host.UserName();
  r.includeUserName = includeUserName;
  r.width = host.PaperWidth();
  r.height = host.PaperHeight();
  return PackRunnable(job, r, output);
}

bool AskToIncludeUserName(const AnsiString& name) {
  // The empty test comes first, so no box appears without a name. An answer other than yes means
  // no.
  return !name.empty() && platform::Ui().ShowMessage("把你的名字“"_gbk + name + "”写进执行文件吗？"_gbk, "提示"_gbk,
                                                     platform::kMsgYesNo) == platform::kIdYes;
}

AnsiString OwnPlayerPath() { return platform::QPathToModel(QCoreApplication::applicationFilePath()); }

bool PackMp4(const TPackJob& job, const AnsiString& output, const TVideoMaker& makeVideo, CommandLog* log,
             CommandProgress* progress) {
  TStringList videos;
  for (const AnsiString& raw : job.programs) {
    const AnsiString name = Trim(raw);
    const AnsiString program = platform::JoinPath(job.folder, name);
    // A missing program is skipped here, whereas FillWorkFolder fails on one it cannot copy.
    if (name.empty() || !platform::FileExists(program)) continue;
    const AnsiString video = platform::ChangeFileExt(program, ".mp4");
    // A video older than its program shows an earlier version of it.
    if (!platform::FileExists(video) || Newer(program, video)) {
      // With the old video gone, the existence test after makeVideo proves that a new one was
      // made, even if the maker reports success wrongly.
      QFile::remove(platform::ModelToQPath(video));
      if (!makeVideo || !makeVideo(program, video) || !platform::FileExists(video)) return false;
    }
    videos.Add(video);
  }
  if (videos.Empty()) return false;
  return ConcatMediaFiles(job.workFolder, videos, output, log, progress);
}

AnsiString ProgramExtension(std::string_view language) {
  if (language == "c") return ".c";
  if (language == "p") return ".py";
  // Letters other than c and p, including an empty one, fall to the block language.
  return ".g";
}

TStringList PackagePrograms(const AnsiString& folder, std::string_view language) {
  // A list with at least one existing file decides alone: unlisted programs in the package are not
  // appended, unlike in ListPrograms, which serves here just as the fallback.
  TStringList names = ExistingListed(folder);
  if (names.Empty()) names = ListPrograms(folder, ProgramExtension(language));
  TStringList out;
  for (const AnsiString& n : names) out.Add(platform::JoinPath(folder, n));
  return out;
}

}  // namespace hlxk
