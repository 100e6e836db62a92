// The program's entry sequence and the parts of the editor's start-up and
// end that need no window.  app/main.cpp makes the application object and
// hands the window-side steps in as ProgramForms.
//
// One copy at a time: the first copy holds the lock file `hlxk.lock` in the
// data folder (foundation/lock_files.h) until it ends.  A second start that
// finds the lock held by a living process hands the document it was asked
// to open to the running copy (editor/instance_channel.h), which comes to
// the front and opens it, and ends with exit code 0.  A lock left behind by a copy that
// crashed (its process is gone) is stale and taken over by the next start.
// The lock is per data folder, so copies with different HLXK_HOME folders
// may run side by side; they share no settings or temporary files.
#pragma once

#include <QString>
#include <memory>
#include <string_view>

namespace hlxk {

class THeldLock;
class TMainSettings;

// The product's full display name (UTF-8): the application title.
inline constexpr std::string_view kProductDisplayName = "智能趣画短片";
inline constexpr std::string_view kInstanceLockFileName = "hlxk.lock";

// The lock file of this run's data folder (file-system path).
QString InstanceLockFsPath();

class SingleInstanceGuard {
 public:
  enum class Result {
    First,           // this copy now holds the lock
    AlreadyRunning,  // a living process holds it
    Unchecked,       // no lock could be made (neither there nor in the runtime folder)
  };

  explicit SingleInstanceGuard(const QString& lockFsPath = InstanceLockFsPath());
  ~SingleInstanceGuard();  // releases a lock it holds
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // Tries once, without waiting; creates the lock's folder when missing.
  // A lock whose owner process no longer runs, or that names no owner and
  // is held by no process (an empty lock file), is removed and taken.  A
  // folder that takes no new file (read-only) gets its lock in the user's
  // runtime folder instead, under a name made from the folder's path.
  Result TryAcquire();
  bool Held() const;
  // The lock file in use (the folder's, or the one for a read-only folder).
  const QString& UsedLockPath() const { return used_; }

 private:
  Result TryAcquireAt(const QString& path);
  QString path_;
  QString used_;
  std::unique_ptr<THeldLock> lock_;
};

// The window-side steps of the entry, in the order they run; app/main.cpp
// implements them.
class ProgramForms {
 public:
  virtual ~ProgramForms() = default;
  // Creates the forms that live for the whole run (the main window first:
  // its creation does the editor's start-up, see StartEditorSession).
  virtual void Create() = 0;
  // Runs the message loop until the main window closes.
  virtual void RunMessageLoop() = 0;
  // After the loop: the main window's end (EndEditorSession), then the
  // forms go.
  virtual void Destroy() = 0;
  // In the running copy, during the message loop: a second start asks the
  // window to come to the front and open the file (absolute file-system
  // path of an existing file, or empty).
  virtual void SecondStart(const QString& fileFsPath) = 0;
};

// What this start was asked for.
struct ProgramStart {
  // The document this start was asked to open (file-system path, or empty):
  // a second start hands it to the running copy.
  QString openFsPath;
  // A run nobody watches (--grab): it never waits for a person.  When
  // another copy runs on this data folder, or another program holds the
  // document to open, it says so on stderr and ends with exit code 1,
  // creating nothing.
  bool unattended = false;
};

// Sets the application title, takes the single-instance lock and, when this
// is the only copy, listens for second starts and runs Create,
// RunMessageLoop and Destroy; a second copy runs none of them and hands
// openFsPath over instead.  When the lock cannot be made at all the program runs
// unguarded and says so (a message, and a note on stderr).  Returns the process exit code: 0,
// or 1 for an unattended run that cannot go on (see ProgramStart::unattended).
int RunProgramEntry(ProgramForms& forms, const ProgramStart& start,
                    const QString& lockFsPath = InstanceLockFsPath());

// The editor's start-up without a window: the program-wide switches
// (InitProgramState, DebugOn from hlxk.dpr), the install check of the first
// start (CheckInstallLocation, self_update.h), the working folders, the
// settings file, then the temporary subfolders pro, tmpmp4 and play below
// settings.TempDir (which the file may have moved).
void StartEditorSession(TMainSettings& settings);
// The editor's end: writes the settings when they changed.
void EndEditorSession(TMainSettings& settings);

}  // namespace hlxk
