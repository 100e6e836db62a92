// Packing a folder of programs (Tdlg_pack_dir's model): the play order in
// the folder's list.lst, the folder remembered in _packdir.ini, the work
// folder of the files being packed, the cartoon-film package .gm, the MP4
// made of every program's video, and the self-running package
// (runnable_package.h).
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandLog;
class CommandProgress;
class TTextProgramRun;

// The one spelling of the program list's name, in a program folder and in
// a package.
inline constexpr std::string_view kProgramListName = "list.lst";
// The file of the program folder that remembers the folder used last.
inline constexpr std::string_view kPackDirSettingsName = "_packdir.ini";

// The programs of the folder: the names of its list.lst whose files exist,
// in that order, then every file with the extension (".g") not listed yet
// (names compared with ASCII letter case ignored).
TStringList ListPrograms(const AnsiString& folder, std::string_view extension = ".g");
// Writes the names, one a line, to the folder's list.lst.
bool WriteProgramList(const AnsiString& folder, const TStringList& programs);

// Editing the list; `selected` is the selected index (-1 for none) and
// follows the moved program.
void MoveProgramUp(TStringList& programs, int& selected);
void MoveProgramDown(TStringList& programs, int& selected);
void RemoveProgram(TStringList& programs, int& selected);
void KeepOnlyProgram(TStringList& programs, int& selected);

// The folder used last (one line of _packdir.ini in the program folder,
// without a trailing "\"); empty when none is remembered.
AnsiString ReadPackDirFolder(const AnsiString& programFolder);
bool WritePackDirFolder(const AnsiString& programFolder, const AnsiString& folder);

// Copies the files a program refers to into the work folder (mode 0 for a
// .gm package, 1 for a self-running one); false ends the build.
using TProgramCollector = std::function<bool(const AnsiString& sourceFolder, const AnsiString& workFolder,
                                             int mode, const AnsiString& programPath)>;

struct TPackJob {
  AnsiString folder;      // the programs' folder
  TStringList programs;   // names in play order
  AnsiString language;    // "g", "c" or "p"
  AnsiString workFolder;  // <temp>\gm
  TProgramCollector collect;  // none: nothing is collected
};

// Empties (plain files) or creates the work folder and fills it: each
// listed program (trimmed, blank names skipped) and what its collector
// copies, then list.lst with more than one program.  False when a program
// cannot be copied or a collector fails.
bool FillWorkFolder(const TPackJob& job, int mode);

// The .gm package: list.lst written, the work folder filled and packed into
// the output.  False (no package) when the work folder cannot be filled or
// packed.
bool PackGm(const TPackJob& job, const AnsiString& output);

struct TRunnableJob {
  AnsiString player;          // the player the package is built around
  AnsiString programFolder;   // where the temporary hl_run.ddd is made
  AnsiString title;           // empty: the output's name without extension
  AnsiString userName;        // written only with includeUserName
  bool includeUserName = false;
  int width = 0;
  int height = 0;
};

// The self-running package (Tdlg_pack_dir.PackRunnable): the work folder
// filled (mode 1), packed into hl_run.ddd and written around the player.
// True when the package was written.
bool PackRunnable(const TPackJob& job, const TRunnableJob& runnable, const AnsiString& output);

// The user's name goes into a package only when the user says so: asks
// whether it may (an empty name is never asked about); true for yes.
bool AskToIncludeUserName(const AnsiString& name);

// The running program itself, as the player of self-running packages.
AnsiString OwnPlayerPath();

// The work folder of the files being packed: <program folder>\temp\gm.
AnsiString PackWorkFolder();

// The block language's collector (BlockPackServices, installed by the
// block editor).
TProgramCollector BlockProgramCollector();

// The collector of a text language: the files named by the program's
// runtime calls, through the run's interpreter (the self-running package
// takes library materials along, a .gm package does not).
TProgramCollector TextProgramCollector(TTextProgramRun& run);

// The self-running package of one text program (the editors' save under a
// name ending in .exe): the player RunnablePlayerFile (else the running
// program), the program
// folder and paper of the editor host, the work folder <temp>\gm.  The
// user's name goes in only with includeUserName.
bool PackTextProgramRunnable(TTextProgramRun& run, const AnsiString& programPath, const AnsiString& output,
                             bool includeUserName);

// Makes a program's video (its path with .mp4); false when none was made.
using TVideoMaker = std::function<bool(const AnsiString& programPath, const AnsiString& videoPath)>;
// The MP4 of every program: a program's video is made again when it is
// missing or older than its program; then the videos are joined in list
// order into the output through the ffmpeg builders.  False when a video
// could not be made or the join failed.
bool PackMp4(const TPackJob& job, const AnsiString& output, const TVideoMaker& makeVideo,
             CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// The programs of an unpacked package in play order: its list.lst when it
// has one (names whose files exist), else its program files of the
// language ("g" .g, "c" .c, "p" .py).  Full paths.
TStringList PackagePrograms(const AnsiString& folder, std::string_view language);
// The program file extension of a language letter.
AnsiString ProgramExtension(std::string_view language);

}  // namespace hlxk
