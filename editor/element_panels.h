// The element operation panels of the main window's hint bar: strips of
// small buttons, one strip per kind of selected element, each button known
// by its hint text (tooltip and command key at once).  This header holds
// their catalogue (hints, sizes, widths, part-name boxes) and the panel set
// that TForm1::UpdateSelectionPanels computes for the selection; the
// presses are TForm1::ElementPanelClick / ElementPanelDown /
// ElementPanelMove (element_panel_commands.cpp), the widgets are
// editor/ui/element_panel_strip.* and the window's panel host.
#pragma once

#include <array>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

enum class TElementPanel : int {
  kLight = 0,    // PnLight: filled areas (kinds 0, 2, 200, 201)
  kLine1,        // PnLine1: lines (kind 81)
  kLine,         // PnLine: patterned strokes (kind 77)
  kLeaf,         // PnLeaf: leaves (kind 78)
  kLightSet,     // Pn_Light_set: gradient types (opened by 颜色渐变)
  kSkeleton,     // PnSkeleton: skeleton figures (kind 2222)
  kFace,         // PnFace: face groups
  kRepair,       // PnRepair: the detail-repair tool
  kGroup,        // PnG1: a group or several shapes
  kMultiSelect,  // PnMulSel: several selected elements
  kLightDot,     // PnLightDot: dots and bands (kinds 5-8, 15, 16)
  kGetPut,       // PnGetPut: put-down options of the place-material tool
  kZoom,         // PnZoom: the zoom tool
  kPicture,      // PnBmp: pictures (kind 3)
  kDot,          // PnDot: widths of the point-entry tool
};
inline constexpr int kElementPanelCount = 15;

// Where a routed command goes (the integer Tag of a panel button, or the
// caller's constant): the skeleton part editor, the current page with the
// arguments as they are, or (any other code) the page with the code as the
// first comma-separated field.
inline constexpr int kRouteToPartEditor = 2;
inline constexpr int kRouteToPageAsIs = 3;
inline constexpr int kRouteColourMelt = 50;

// A strip shows its buttons one after another, each as wide as its short
// name, then its part-name box where it has one.
struct TElementPanelLayout {
  const char* name;   // the panel's component name ("PnLight" …)
  int buttonSize;     // the buttons' height: 22, or 16 on Pn_Light_set
  bool partNameBox;   // a part-name box follows the buttons
};

const TElementPanelLayout& PanelLayout(TElementPanel panel);
// The button hints in catalogue order (GBK).
const std::vector<AnsiString>& PanelHints(TElementPanel panel);
// The short names the buttons show, in the same order (GBK): a word or two
// for the hint, distinct within a panel ("焦点←" for "中间焦点左移").
const std::vector<AnsiString>& PanelCaptions(TElementPanel panel);
// The button tags of Pn_Light_set (gradient codes) and of PnDot (widths
// 1 … 50, edges 100 and 101); 0 for the other panels' buttons.
int PanelButtonTag(TElementPanel panel, int button);
// The group index of a toggle button (PnGetPut pairs 10 … 13, PnDot 1 and
// 2); 0 for an ordinary button.
int PanelButtonGroup(TElementPanel panel, int button);
// The entries of a part-name box: an empty line, then the face and scene
// part names.
const std::vector<AnsiString>& PartNameEntries();

// The face command of a PnFace hint; empty for a hint it does not know.
AnsiString FaceCommandForHint(const AnsiString& hint);

// The panels that fit the selection and the texts they show, as
// TForm1::UpdateSelectionPanels leaves them.  A panel is built at its first
// show and keeps its buttons (built); the toggle buttons of PnGetPut and
// PnDot keep their pressed state here (pressed, by button).
struct TElementPanelSet {
  std::array<bool, kElementPanelCount> shown{};
  std::array<bool, kElementPanelCount> built{};
  std::array<std::vector<bool>, kElementPanelCount> pressed{};
  // The part-name boxes of PnLight, PnLine1 and PnG1.
  AnsiString lightPartName, linePartName, groupPartName;
  // The group-name panel PnG and its name box G_Name_Edit.
  bool groupNameShown = false;
  AnsiString groupName;
  // The text panel PnTxt (its fields are the text panel's own).
  bool textShown = false;
  bool textBoxEnabled = true;

  bool Shown(TElementPanel p) const { return shown[static_cast<int>(p)]; }
  bool Built(TElementPanel p) const { return built[static_cast<int>(p)]; }
  // Shows or hides the panel, building it (its toggle buttons in their
  // first state) at its first show.
  void Show(TElementPanel p, bool show);
  // Presses a toggle button: the other buttons of its group come up.
  void Press(TElementPanel p, int button);
  bool Pressed(TElementPanel p, int button) const;
};

}  // namespace hlxk
