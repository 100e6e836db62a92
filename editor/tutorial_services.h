// What the main window hands to the tutorials: the tutorial editor's
// recording of clicks on the paper and on tool buttons, the lesson window
// and the classroom workspace.  The tutorials install their own services
// with SetTutorialServices; until then the defaults take no click and say
// that the classroom is not there yet.
#pragma once

#include "platform/gbk.h"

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
  // The lesson window.
  virtual void OpenLessons() {}
  // The tutorial editor is showing.
  virtual bool TutorialEditorShowing() { return false; }
  // The text-show window (its text emptied, its colour back to black) and
  // the picture-show window closed when they show; true when one showed.
  virtual bool CloseShowWindows() { return false; }
  // The open tutorial editor makes the phone tutorial of the named block
  // program (now in the block editor) and forgets its own file name; false
  // when no tutorial editor is open.
  virtual bool GeneratePhoneTutorial(const AnsiString& /*programName*/) { return false; }
  // The workspace of the start choice "智能教学".
  virtual void OpenClassroom();
};

// The installed services (the defaults until SetTutorialServices); nullptr
// puts the defaults back.  The caller keeps them alive.
TTutorialServices& TutorialServices();
void SetTutorialServices(TTutorialServices* services);

}  // namespace hlxk
