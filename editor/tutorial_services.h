// What the main window hands to the tutorials: the tutorial editor's
// recording of clicks on the paper and on tool buttons, the lesson window,
// the classroom workspace and the reference picture window Tdlg_look_jpg.  The tutorials install their own services
// with SetTutorialServices; until then the defaults take no click and open
// nothing.
#pragma once

#include "platform/gbk.h"

class QImage;

namespace hlxk {

class TTutorialServices {
 public:
  virtual ~TTutorialServices() = default;
  // The tutorial editor takes a target click (paper point) / a tool button
  // click (the button's name); true when taken.
  virtual bool TargetClick(int /*x*/, int /*y*/) { return false; }
  virtual bool ButtonClick(const AnsiString& /*button*/) { return false; }
  // A rectangle dragged on the paper while the editor records.
  virtual void RectDragged(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  // Tutorial recorder hook: a press on the colour box at (x, y), taken like
  // a target click; and whether the editor waits for its target click
  // (TeachWaitTarget), while which the paper's plain clicks do nothing.
  virtual bool ColourBoxClick(int /*x*/, int /*y*/) { return false; }
  virtual bool WaitingForTarget() const { return false; }
  // The lesson window (Tdlg_study); with greet the tutor welcomes the
  // learner while it shows (the start argument "teach").
  virtual void OpenLessons(bool /*greet*/ = false) {}
  // --- lessons: the tutorial a lesson download left for the next start
  // (setting teach_down_file) opened at the first paint; true when it needs
  // a newer program.
  virtual bool OpenPendingTutorial(const AnsiString& /*path*/) { return false; }
  // --- end of lessons
  // The tutorial editor is showing.
  virtual bool TutorialEditorShowing() { return false; }
  // The text-show window (its text emptied, its colour back to black) and
  // the picture-show window closed when they show; true when one showed.
  virtual bool CloseShowWindows() { return false; }
  // The open tutorial editor makes the phone tutorial of the named block
  // program (now in the block editor) and forgets its own file name; false
  // when no tutorial editor is open.
  virtual bool GeneratePhoneTutorial(const AnsiString& /*programName*/) { return false; }
  // The workspace of the start choice "智能教学": the lesson window.
  virtual void OpenClassroom() { OpenLessons(false); }

  // The reference picture window Tdlg_look_jpg, made at its first use: shown
  // as it is; shown with the picture fitted into it (remembered in
  // "__look_jpg.ini" when remember is set); shown after taking the
  // clipboard's bitmap when the clipboard holds one.  False when there is
  // no such window.
  virtual bool ShowReferencePicture() { return false; }
  virtual bool ShowReferencePicture(const QImage& /*picture*/, bool /*remember*/) { return false; }
  virtual bool PasteReferencePicture() { return false; }
  // A click on the recommended voice notice: an installed platform voice
  // becomes the tutor's, else its download page opens.
  virtual void AdoptRecommendedVoice(const AnsiString& /*voice*/) {}
};

// The installed services (the defaults until SetTutorialServices); nullptr
// puts the defaults back.  The caller keeps them alive.
TTutorialServices& TutorialServices();
void SetTutorialServices(TTutorialServices* services);

}  // namespace hlxk
