// The program's own update, its desktop shortcut and the demonstration
// document.
//
// Update: the service offers the build number of its newest program under
// /hl/download/hlxk.ver and the program as a packed file /hl/download/hlxk.wzp
// with the maker's signature beside it (package_signature.h).  When the
// offered build is newer than the running one the package is fetched quietly
// into the program folder as hlxk.wzp with hlxk.wzp.sig (signed downloads
// never store a package whose signature fails), the update-pending setting
// is set, and the next start installs it: the packed file and its signature
// are read once, checked again (the folder is writable by the user), the
// program is unpacked from those very bytes and written over the running
// program file by the atomic writer (temporary file in the same folder, then
// one rename, the file's permission bits kept), the package is deleted, and
// the program asks for a restart, which the entry carries out by replacing
// the process once the message loop and the single-instance lock are gone.
// A package that fails the check is deleted and nothing is installed.
//
// What the signature says about the build: the build number the service
// offers in hlxk.ver is unsigned and only decides whether to fetch.  The
// program file inside the signed package ends with the update's build line,
// so the signature covers it:
//
//   <program bytes> "\n" "hlxk-update build=" <digits> " channel=" <name> "\n"
//
// (the last line of the file, at most kUpdateBuildLineMax bytes, <name> in
// lower-case ASCII letters; the system's program loader ignores bytes after
// the program's own, so the file runs as it is).  Install refuses a package
// whose file has no such line, whose channel is not kUpdateChannel or whose
// build is not greater than OwnBuild, whatever hlxk.ver said: a genuine
// package of an older build is never installed.  Packages and signatures
// stay as the service serves them (hlxk.wzp, and 64 bytes in hlxk.wzp.sig).
//
// Desktop shortcut: a desktop entry with the program's icon in the user's
// applications folder, and the document type of ".hl" files with that entry
// as its handler (platform/desktop_entry.h).
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "foundation/helper_download.h"
#include "platform/file_io.h"
#include "platform/gbk.h"

namespace hlxk {

inline constexpr std::string_view kUpdatePackageOnService = "/hl/download/hlxk.wzp";
inline constexpr std::string_view kUpdateBuildOnService = "/hl/download/hlxk.ver";
inline constexpr std::string_view kDemoPackageOnService = "/hl/download/demo.wzp";
// The document type of the program's documents and the desktop entry's id.
inline constexpr std::string_view kDocumentMimeType = "application/x-hlxk-document";
inline constexpr std::string_view kDesktopEntryId = "hlxk";

// The channel this program takes updates from, and the longest build line.
inline constexpr std::string_view kUpdateChannel = "stable";
inline constexpr size_t kUpdateBuildLineMax = 128;

// The build line an update's program file ends with (see above).
std::string UpdateBuildLine(std::string_view build, std::string_view channel);
// The build and channel of a program file's build line; false when its last
// line is none.
bool ReadUpdateBuildLine(std::string_view program, std::string& build, std::string& channel);

// True when the offered text is a build number (digits, blanks around them
// allowed) greater than ours.
bool IsNewerBuild(std::string_view offered, std::string_view ours);

// Ends the run for the new program once an update is installed.
class TProgramRestarter {
 public:
  virtual ~TProgramRestarter() = default;
  virtual void Restart(const QString& programFile) = 0;
};
// The running program's restart (platform::RequestRestart).
TProgramRestarter& ProgramRestart();

// Told of the service's answer to TSelfUpdate::CheckForUpdate.
class TUpdateCheckAnswer {
 public:
  virtual ~TUpdateCheckAnswer() = default;
  // The service's build is newer than ours (or not).
  virtual void UpdateCheckAnswered(bool newer) = 0;
};

class TSelfUpdate {
 public:
  TSelfUpdate();
  ~TSelfUpdate();

  // The program folder (model path, no trailing backslash).
  AnsiString ExeDir;
  // The program file that an update replaces: the running program unless
  // set otherwise.
  QString ProgramFile;
  // The running build (the main window's BuildNo); an update must carry a
  // greater one.
  AnsiString OwnBuild;
  // Ends the run for the new program.
  TProgramRestarter* Restarter = &ProgramRestart();

  AnsiString PackedFile() const;     // ExeDir\hlxk.wzp
  AnsiString SignatureFile() const;  // ExeDir\hlxk.wzp.sig
  // The signed fetch of the package into PackedFile.
  DownloadRequest Request() const;
  bool FetchQuietly(AnsiString* error = nullptr);
  bool FetchWithDialog();
  // A package and its signature are in the program folder and the signature
  // verifies.
  bool Ready() const;
  // Deletes the package and its signature.
  void Discard();
  // Checks (signature, program, build line) and writes the new program file
  // as described above, then deletes the package (also when the check
  // fails).  The restart is not asked for.
  platform::FileResult Install();

  // Asks the service for its newest build (in the background); `answer` is
  // told on the user-interface thread when the service answered, whether
  // its build is newer than `ours`, unless this object has gone.  False
  // when no service is configured.
  bool CheckForUpdate(std::string_view ours, TUpdateCheckAnswer& answer);

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Fetches the demonstration document (signed) into ExeDir\demo.hl through
// the download window; true when it is there afterwards.
bool FetchDemoDocument(const AnsiString& exeDir);

// The program's icon as PNG bytes (drawn, 256 x 256).
QByteArray ProgramIconPng();

// "Desktop shortcut": the desktop entry named `name` for the program file,
// its icon and the ".hl" document type with the entry as handler.
platform::FileResult CreateDesktopShortcut(const QString& programFsPath, const AnsiString& name);

// The install check of the first start, called before the working folders
// are made: true when this start finds no settings file in the data folder.
// The program is not copied anywhere; the data folder is made by the
// editor's start-up, and the first start of the user's own data folder
// (HLXK_HOME unset) makes the desktop shortcut.
bool CheckInstallLocation();

}  // namespace hlxk
