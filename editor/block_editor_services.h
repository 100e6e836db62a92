// What the main window hands to the block-program editor (the points it
// takes from the paper, its track-line editing, its run and stop, its
// workspaces).  The block editor installs its own services with
// SetBlockEditorServices at start-up; the defaults, for tests that leave it
// out, take nothing, run nothing and open nothing.
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TBlockEditorServices {
 public:
  virtual ~TBlockEditorServices() = default;
  // A point taken from the paper while the editor takes points.
  virtual void TakePaperPoint(int /*x*/, int /*y*/) {}
  // The track line being edited is stored.
  virtual void SaveTrackLineEdit() {}
  // The selected element's change on the paper is taken into its program.
  virtual void SyncFromCanvas(int /*x*/, int /*y*/) {}
  // The editor follows a zoom (by the wheel when wheel is set) at the point.
  virtual void SyncAfterZoom(bool /*wheel*/, int /*x*/, int /*y*/) {}
  // Whether the editor runs a program now, and its stop button.
  virtual bool Running() { return false; }
  virtual void Stop() {}
  // Leaves the editor's teacher mode (statement panel refreshed and enabled).
  virtual void LeaveTeacherMode() {}
  // The programming workspace: true when the editor window was hidden there
  // and is shown now.
  virtual bool ShowForWorkspace() { return false; }
  // The editor's window exists and is showing (the figure panel then stays hidden).
  virtual bool EditorShowing() { return false; }
  // The editor's video preview: true when it ran and was stopped.
  virtual bool StopVideoPreview() { return false; }
  // The workspaces of the start choice "视频创作" and "少儿编程".
  virtual void OpenVideoCreation();
  virtual void OpenProgramming();
  // A text-language editor switched to the block language (fromCLike: the
  // C-like editor's switch, which also shows the teacher strip exactly in
  // lesson mode).  In lesson mode the editor starts with an empty program,
  // otherwise with its autosaved one.  The default opens the programming
  // workspace.
  virtual void OpenFromTextEditor(bool /*lesson*/, bool /*fromCLike*/) { OpenProgramming(); }
  // The main paper's pointer, shown in the editor's coordinate labels.
  virtual void ShowPointerCoordinates(int /*x*/, int /*y*/) {}
  // The start-up cover: the cover programs are loaded (once), the runtime
  // gets the cover's background name and, when set, plays its sound; each
  // run then takes a random cover program and runs it from its first
  // statement.  The defaults have no cover programs and run nothing.
  virtual void LoadCoverPrograms(const AnsiString& /*background*/, const AnsiString& /*sound*/) {}
  virtual void RunRandomCoverProgram() {}

  // --- What the tutorials and the main window ask of the editor's window
  // (editor/program_window_operations.h).  The defaults have no window:
  // nothing is read, run or cleared.
  // The program (block lines, breaks as CR LF) replaces the editor's; with
  // run a running program is stopped and the new one runs.
  virtual void RunProgramText(const AnsiString& /*text*/, bool /*run*/) {}
  // When the window shows: a running program is stopped, the program runs
  // and the editor leaves tutor mode with its statement panel enabled;
  // false (nothing done) when it does not show.
  virtual bool RunIfShowing() { return false; }
  // The program as the block-program text it is saved as (header first,
  // breaks CR LF); empty without a window.
  virtual AnsiString ProgramText() { return {}; }
  // The picker's cached lists (materials, actions, expressions,
  // backgrounds) are read again at their next use.
  virtual void ClearPickCaches() {}
  // Tutor mode, the statement panel showing the current statement and
  // locked (only locked again while it still shows the same statement).
  virtual void LockForTutorial() {}
  // The open program's file; empty for an untitled program or no window.
  virtual AnsiString ProgramFile() { return {}; }
  // The program's frame cache starts afresh (its index emptied and saved,
  // the temporary folder emptied).
  virtual void ResetFrameCache() {}
  // The editor runtime's state listing (its layers and elements with their
  // places, ids, motion modes and actions); empty before the editor is made.
  virtual AnsiString RuntimeStateText() { return {}; }

  // --- Generated tutorials: the tutorial editor's generators write steps
  // from the editor's program.  The defaults have no window and write
  // nothing (false, the steps untouched).
  // The editor's window has been made (shown or not).
  virtual bool EditorExists() { return false; }
  // The steps of a tutorial on the whole program, named after its 题目,
  // else its file, else `title` (blockeditor/tutorial_script.h).
  virtual bool WriteProgramTutorial(const AnsiString& /*title*/, TStringList& /*steps*/) { return false; }
  // The steps for the selected statement rows alone; false without a
  // selected row.
  virtual bool WriteSelectedRowsTutorial(TStringList& /*steps*/) { return false; }
  // The phone tutorial (the lesson script) of the program, titled `name`.
  virtual bool WritePhoneTutorial(const AnsiString& /*name*/, TStringList& /*steps*/) { return false; }
  // --- end of generated tutorials
};

// The installed services (the defaults until SetBlockEditorServices);
// nullptr puts the defaults back.  The caller keeps them alive.
TBlockEditorServices& BlockEditorServices();
void SetBlockEditorServices(TBlockEditorServices* services);

}  // namespace hlxk
