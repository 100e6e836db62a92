// What the tutorial player and its tutorial server ask of the block
// editor's two programs (the tutor's program in the strip beside the canvas
// and the pupil's own).  The block editor installs its implementation with
// SetTutorialProgramServices; until then the defaults do nothing and say so
// by returning false.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TTutorialProgramServices {
 public:
  virtual ~TTutorialProgramServices() = default;
  // A step of the player ("g_add", "g_badd", "g_badd_if", "g_insert",
  // "g_paras", "g_para", "g_trk_line", the simulated clicks ending "_ed",
  // "g_new", "g_opennew", "g_open_chk") or its instruction "插入一段代码"
  // with the text; false when the step is none of them or did nothing.
  virtual bool TutorialProgramStep(const AnsiString& /*step*/, const AnsiString& /*argument*/) { return false; }
  // The server's "/teach_do" after the pupil failed to copy three times:
  // the pupil's program becomes the tutor's (the pupil's own kept as an
  // undo snapshot).
  virtual bool TakeTeacherProgram() { return false; }
};

// The installed services (the defaults until SetTutorialProgramServices);
// nullptr puts the defaults back.  The caller keeps them alive.
TTutorialProgramServices& TutorialProgramServices();
void SetTutorialProgramServices(TTutorialProgramServices* services);

}  // namespace hlxk
