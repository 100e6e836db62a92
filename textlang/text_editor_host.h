// What the text-language editors and their runs need of the main window:
// the paper (a run shows its frames there, never touching the document),
// the working folders, the document header of a recorded pages document,
// and the window switches.
// The main window installs its own (SetTextEditorHost); the defaults keep
// runs apart from any document: an 800 x 600 paper that shows nothing, the
// data folder's program folder, and switches that do nothing.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class CommandProgress;
class TRunContext;
namespace platform {
class TBitmap;
}

class TTextEditorHost {
 public:
  virtual ~TTextEditorHost() = default;
  virtual int PaperWidth() { return 800; }
  // The run context the runs of the editors share with the paper's input
  // handlers (foundation/run_context.h); nullptr: each run keeps its own.
  virtual TRunContext* RunContext() { return nullptr; }
  virtual int PaperHeight() { return 600; }
  // The program folder (TForm1.ExeDir) and the program work folder
  // (TForm1.ProTempDir, <temp>\pro).
  virtual AnsiString ExeDir();
  virtual AnsiString ProTempDir();
  // A rendered frame of a running program shown on the paper.
  virtual void ShowFrame(const platform::TBitmap& /*frame*/) {}
  // A finished run's last frame shown on the paper in place of the page
  // until the user goes back to the drawing (a press on the paper, an
  // edit, another page); the document stays as it was.
  virtual void ShowRunResult(const platform::TBitmap& /*frame*/) {}
  // The first line and the header of a pages document of that many pages
  // at 10 pages a second.
  virtual AnsiString DocHeadKey() { return {}; }
  virtual AnsiString DocumentHeader(int /*pages*/) { return {}; }
  // A recorded pages document opened in the main window as an untitled
  // document, in place of the open one after its save question; false when
  // it was not opened (the user kept the drawing).
  virtual bool OpenRecordedDocument(const AnsiString& /*path*/) { return false; }
  // TForm1.SetProgramLanguage ("g", "" or "c", "p", "j").
  virtual void SetProgramLanguage(std::string_view /*letter*/) {}
  // The block editor shown (the language switch "图形化编程"; fromCLike: the
  // C-like editor's, which also lays out the editor's teacher strip).
  virtual void OpenBlockEditor(bool /*fromCLike*/) {}
  // An editor closed by its close button: the program windows let go of
  // the paper and the main window's panels come back.
  virtual void EditorClosed() {}
  // The user's name for the share dialog.
  virtual AnsiString UserName() { return {}; }
  // The export settings of a video or GIF: its size and, asked with the
  // animated-picture choices shown when `gif`, whether it stays a GIF and
  // the GIF's quality code (+ 1 high quality, + 10 transparent).  False:
  // cancelled.  The default asks nothing and gives the paper's size.
  virtual bool AskVideoOptions(int& width, int& height, bool& /*gif*/, int& /*gifQuality*/) {
    width = PaperWidth();
    height = PaperHeight();
    return true;
  }
  // A made video or GIF offered in the share dialog, which shows its
  // conversions on the editor's lent bar (PBarB) too.
  virtual void ShareRecording(const AnsiString& /*title*/, const AnsiString& /*author*/,
                              const AnsiString& /*file*/, CommandProgress* /*lentProgress*/) {}
  // The address of the last share (empty: none), its QR code shown, and
  // forgetting it (a folder's joined video replaces what was shared).
  virtual AnsiString LastShareAddress() { return {}; }
  virtual void ShowShareQrCode(const AnsiString& /*address*/) {}
  virtual void ClearShareAddress() {}
  // A C-like run begins: the main window's current drawing colour becomes
  // white.
  virtual void PrepareTextRun() {}
  // A C-like run begins: the main window's text-show and picture-show
  // windows close (the text window emptied) when they show.
  virtual void CloseShowWindows() {}
  // The tutorial editor is showing (in lesson mode the C-like editor then
  // still loads its remembered program).
  virtual bool TutorialEditorShowing() { return false; }
  // The lesson window (教学).
  virtual void OpenLessons() {}
  // The material the paper's place tool holds (tool mode 2020), for a
  // program line: its file when it came from one, else its name; false
  // while the tool is not armed.  DropHeldMaterial puts the tool down.
  virtual bool HeldMaterial(AnsiString& /*file*/, AnsiString& /*name*/) { return false; }
  virtual void DropHeldMaterial() {}
};

// Never null: the defaults until the main window installs its own; the
// caller keeps an installed one alive, nullptr puts the defaults back.
TTextEditorHost& TextEditorHost();
void SetTextEditorHost(TTextEditorHost* host);

}  // namespace hlxk
