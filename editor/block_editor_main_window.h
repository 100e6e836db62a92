// The main window's frame as the block editor beside it sees it: room
// beside the paper (editor/paper_room.h), where the paper ends on the
// screen, its page panel and toolbars, its close for "退出程序", and the
// developer's debug window.  MainWindow (editor/ui/main_window.h)
// implements it; the block editor gets it where it is made (app/main.cpp);
// without it the editor stands where it stands and closes only itself.
#pragma once

#include "editor/paper_room.h"

namespace hlxk {

class TBlockEditorMainWindow : public TPaperRoom {
 public:
  // The paper's right edge on the screen.
  virtual int PaperRight() const = 0;
  virtual bool PagePanelShown() const = 0;
  // The main window's toolbars and side panels shown or hidden.
  virtual void ShowToolPanels(bool shown) = 0;
  // The main window closes (its own close question about its document).
  virtual void CloseMainWindow() = 0;
  // The developer's debug window shows the debug text now (nothing while
  // debugging is off).
  virtual void ShowDebugText() = 0;
};

}  // namespace hlxk
