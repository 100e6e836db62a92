// What the selection panels of the main window show: the buttons that need
// a selection, the position boxes, the text panel's source, and what the
// last look at the selection found.  TForm1::UpdateSelectionPanels
// (selection_panels.cpp) fills it from the current page; the window shows it
// (TMainWindowView::SelectionPanelsChanged).
#pragma once

#include <array>

#include "platform/gbk.h"

namespace hlxk {

struct TSelectionPanelState {
  // What UpdateSelectionPanels found last.
  int LastSelectedKind = -1;
  AnsiString LastGroupName, LastFaceName;
  // The buttons that need a selection (rotations, flips, cut, copy …) and
  // the unlock / unhide buttons SB_Lock and SB_Hide.
  bool ElementButtonsEnabled = false, UnlockButtonShown = false, UnhideButtonShown = false;
  bool MergeButtonEnabled = false, SplitButtonEnabled = false;
  // BN_Paste (the clipboard holds a picture, text or files), SB_Group (text).
  bool PasteButtonEnabled = false, GroupPasteEnabled = false;
  int SplitButtonTag = 0;
  bool ArcButtonEnabled = false, RubberButtonEnabled = false;
  // The four position boxes Ed_X, Ed_Y, Ed_W, Ed_H.
  std::array<AnsiString, 4> PositionFields;
  // The right-hand panel Panel3 is visible (a flow arrow then keeps the text panel off).
  bool RightPanelVisible = false;
  // The text panel's box EdTxt was filled from this text (flow boxes and texts).
  AnsiString SelectedTextShown;
};

}  // namespace hlxk
