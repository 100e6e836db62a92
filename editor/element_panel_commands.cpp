// The element panels' presses as commands: one handler per panel event,
// each matching the pressed button's hint against the panel's catalogue.
#include "editor/element_panel_commands.h"

#include "editor/tool_modes.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using P = TElementPanel;
using Op = TPanelOperation;

constexpr const char* kActLight = "act_light";

// Null means the number is not in the panel's hint list, and the entry points then ignore the
// event. The pointer leads into the list that PanelHints hands out by reference.
const AnsiString* HintOf(TElementPanel panel, int button) {
  const std::vector<AnsiString>& hints = PanelHints(panel);
  if (button < 0 || button >= static_cast<int>(hints.size())) return nullptr;
  return &hints[static_cast<size_t>(button)];
}

// act_light with a word: the selected shapes' style handler (or, for the
// group words, the selected group) takes it; the page is redrawn.
void ActLight(TPanelCommandTarget& t, const AnsiString& word) { t.Route(kActLight, word, 0); }

// The undo step first, then the word.
void UndoActLight(TPanelCommandTarget& t, const AnsiString& word) {
  t.PushLayerUndo();
  ActLight(t, word);
}

// Hiding or locking the selected group: the selection goes, the panels
// follow.
void HideOrLock(TPanelCommandTarget& t, bool lock) {
  // The word acts on the selected group, so it has to be sent before the selection is dropped. The
  // panels come last, to follow the empty selection.
  ActLight(t, lock ? "place_lock" : "place_hide");
  t.DropSelection();
  t.UpdatePanels();
}

// The menus at the cursor.
void Menu(TPanelCommandTarget& t, const char* menu, int tag = 0) { t.PopupMenu(menu, tag); }

// PnLight's generic step: the hint itself as the style word.
bool LightGenericHint(int k) {
  // 11 is left out because its meaning depends on the mouse button, which LightDown handles; 17 to
  // 21 have branches of their own or act on press or hover. 4 and 22 to 24 act in both places: the
  // press opens a panel or menu or adds a layer, and the click sends the hint.
  return (k >= 1 && k <= 16 && k != 11) || (k >= 22 && k <= 24);
}

// Reads the answer left by the command just sent, so it must run directly after it. A light value
// of 12 is kept through kKeepTransparency and floats "半透明"; a value outside 11 to 14 counts as
// opaque. With no value nothing is kept or shown.
void TransparencyFeedback(TPanelCommandTarget& t) {
  const AnsiString value = ValueOfKeyInText("light", t.CommandAnswer());
  if (value.empty()) return;
  t.Run(Op::kKeepTransparency, TextToInt(value));
  if (value == "11")
    t.FloatAtCursor(0, -24, "1/4透明"_gbk);
  else if (value == "12")
    t.FloatAtCursor(0, -24, "半透明"_gbk);
  else if (value == "13")
    t.FloatAtCursor(0, -24, "3/4透明"_gbk);
  else if (value == "14")
    t.FloatAtCursor(0, -24, "全透明"_gbk);
  else
    t.FloatAtCursor(0, -20, "不透明"_gbk);
}

// The click half of the light panel. Numbers such as 11, 20 and 25 to 27 match no branch here
// because LightDown has already acted on the press.
void LightClick(TPanelCommandTarget& t, int k, const AnsiString& hint) {
  if (k == 0) {
    t.Run(Op::kFreeBendSwitch, 0);
  } else if (LightGenericHint(k)) {
    UndoActLight(t, hint);
    if (k == 3) TransparencyFeedback(t);
  } else if (k == 17) {
    t.Run(Op::kTextureDialog, 0);
  } else if (k == 18 || k == 19) {
    ActLight(t, hint);
  }
}

void LightDown(TPanelCommandTarget& t, int k, TMouseButton mouse) {
  const bool right = mouse == TMouseButton::kRight;
  switch (k) {
    case 4:
      // The panel opens for each mouse button; the right one also sends the second gradient word,
      // with its own undo step.
      t.Run(Op::kShowLightSetPanel, 0);
      if (right) UndoActLight(t, "颜色渐变B"_gbk);
      break;
    // Left and right are opposites: left removes the edge lines beside the chosen point and tells
    // the user that the right button restores them.
    case 11:
      if (mouse == TMouseButton::kLeft) {
        UndoActLight(t, "消除选择点两边边线"_gbk);
        t.FloatMessage("右键恢复全部边线"_gbk);
      } else if (right) {
        UndoActLight(t, "消除选择点两边边线_B"_gbk);
      }
      break;
    case 20: t.Route(kActLight, "color_merge", kRouteColourMelt); break;
    case 22: Menu(t, "add_border_Menu"); break;
    case 23: t.Run(Op::kAddLightLayer, 0); break;
    case 24: t.Run(Op::kAddDarkLayer, 0); break;
    case 25: t.Route("place_nail", "1", 0); break;
    case 26: HideOrLock(t, false); break;
    case 27: HideOrLock(t, true); break;
    default: break;
  }
}

void Line1Click(TPanelCommandTarget& t, int k) {
  static const char* const kWords[] = {"line1_line",        "line1_up_down",    "line1_left_right",
                                       "line1_color_change", "line1_color_dec", "line1_color_add"};
  // The range test keeps k inside kWords, whose six entries belong to buttons 0 to 5. These words
  // go out without an undo step from here.
  if (k >= 0 && k <= 5) {
    ActLight(t, kWords[k]);
  } else if (k == 6 || k == 7 || k == 9) {
    // Button 6 sends the area-with-line word, 7 the area word and 9 the nail word. The panels are
    // updated afterwards, as the command may change what the selection is.
    UndoActLight(t, k == 6 ? "line1_to_area_line" : k == 7 ? "line1_to_area" : "place_nail");
    t.UpdatePanels();
  } else if (k == 8) {
    t.PushLayerUndo();
    t.Route(kActLight, "color_merge", kRouteColourMelt);
    t.UpdatePanels();
  } else if (k == 10 || k == 11) {
    // Button 10 hides and 11 locks.
    HideOrLock(t, k == 11);
  }
}

// The patterned stroke's hide and lock buttons hide and lock the group as
// the buttons with the same hints on the other shape panels do.
void PatternClick(TPanelCommandTarget& t, int k, const AnsiString& hint) {
  // Button 0 is the bend switch and 1 to 10 send their own hint as the style word. Of the rest, 12
  // locks and the others hide.
  if (k == 0)
    t.Run(Op::kFreeBendSwitch, 0);
  else if (k <= 10)
    t.Route(kActLight, hint, 0);
  else
    HideOrLock(t, k == 12);
}

// --- Figure panels ------------------------------------------------------------------------------

AnsiString ColourPair(TPanelCommandTarget& t) {
  // The current colour comes first, then the border colour: 255 and 0 give "255,0".
  return IntToText(t.CurColour()) + "," + IntToText(t.BorderColour());
}

void SkeletonClick(TPanelCommandTarget& t, int k) {
  // Each click first returns to the select tool, which ends a colour replacement still running.
  // Button 17 can switch to replacing only because it sets its mode after this line.
  t.SetToolMode(kToolSelect);
  // The undo step is pushed before the command is routed, so it holds the figure as it was.
  // Buttons that only open a menu do not use this helper.
  auto undo_route = [&t](const char* word, const AnsiString& args) {
    t.PushLayerUndo();
    t.Route(word, args, 0);
  };
  switch (k) {
    case 0: undo_route("skeleton_add_line", IntToText(t.CurColour())); break;
    case 1: undo_route("skeleton_add_area", ColourPair(t)); break;
    case 2: undo_route("skeleton_add_circle", ColourPair(t)); break;
    case 3: Menu(t, "Skeleton_Menu1"); break;
    case 4: Menu(t, "Skeleton_Menu2"); break;
    case 5: undo_route("skeleton_transparent", "1"); break;
    case 7:
      t.PushLayerUndo();
      t.Run(Op::kBringToFront, 0);
      break;
    case 8:
      t.PushLayerUndo();
      t.Run(Op::kSendToBack, 0);
      break;
    case 9: t.Run(Op::kCopyFigureElement, 0); break;
    case 10: t.Run(Op::kPasteFigureElement, 0); break;
    case 15: undo_route("skeleton_rotate_h", "1"); break;
    case 16: undo_route("skeleton_rotate_v", "1"); break;
    case 17:
      t.SetToolMode(kToolColourReplace);
      t.DrawReplaceColourCursor();
      break;
    case 18: undo_route("skeleton_copy_other", "1"); break;
    case 19: undo_route("skeleton_orient", "1"); break;
    case 20: undo_route("skeleton_drag_no_move", "1"); break;
    case 21: Menu(t, "Shadow_Menu"); break;
    case 22: Menu(t, "Skeleton_sel_Menu"); break;
    case 23:
      // The panels are updated after the command because its effect may change what they show.
      t.Route("KG_EditB_set", "1", 0);
      t.UpdatePanels();
      break;
    default: break;
  }
}

void SkeletonDown(TPanelCommandTarget& t, int k, TMouseButton mouse) {
  const bool left = mouse == TMouseButton::kLeft, right = mouse == TMouseButton::kRight;
  switch (k) {
    // The undo step is pushed inside each branch, so a middle press leaves no empty step behind.
    // Left removes lines at the chosen place, right brings them all back.
    case 6:
      if (left) {
        t.PushLayerUndo();
        t.Route("skeleton_del_p_line", ColourPair(t), 0);
        t.FloatMessage("右键恢复全部边线"_gbk);
      } else if (right) {
        t.PushLayerUndo();
        t.Route("skeleton_del_p_line_all", ColourPair(t), 0);
      }
      break;
    case 11:
    case 12: {
      // Button 11 zooms out and 12 zooms in; the right button sends the "_small" form of the same
      // word.
      const bool out = k == 11;
      if (left) t.Route(out ? "skeleton_zoom_out" : "skeleton_zoom_in", "1", 0);
      if (right) t.Route(out ? "skeleton_zoom_out_small" : "skeleton_zoom_in_small", "1", 0);
      break;
    }
    case 13:
    case 14: {
      t.PushLayerUndo();
      if (left) {
        t.Route(k == 13 ? "skeleton_rotate_l" : "skeleton_rotate_r", "1", 0);
      } else if (right) {
        const int angle = t.AskAngle("输入角度"_gbk, 5);
        // The button sets the direction, so only positive angles are taken: 30 typed on button 13
        // sends "30", and on 14 "-30".
        if (angle > 0) t.Route("skeleton_rotate", IntToText(k == 13 ? angle : -angle), 0);
      }
      break;
    }
    case 21:
      // The left button reaches this menu through SkeletonClick. Testing for the right one here
      // keeps a left press from opening it twice.
      if (right) Menu(t, "Shadow_Menu");
      break;
    case 22:
      if (right) t.Run(Op::kShowPersonPanel, 0);
      break;
    case 24:
      if (left) t.Run(Op::kMotionDemo, 0);
      break;
    default: break;
  }
}

void RepairClick(TPanelCommandTarget& t, int k) {
  // Each region command gets its own undo step. Buttons 3 to 10 use regions 0 to 7, so button 5
  // repairs region 2, and button 2 uses region 8.
  auto region = [&t](int n) {
    t.PushLayerUndo();
    t.Run(Op::kRepairRegion, n);
  };
  if (k == 0 || k == 1) {
    // While a figure is repaired, previous and next move between its joints, so the page gets the
    // number of the selected joint. For other shapes the same two buttons run the plain repair
    // steps.
    if (t.RepairingFigure())
      t.Route(k == 0 ? "skeleton_select_last_b" : "skeleton_select_one",
              IntToText(t.SelectedFigureJoint()), kRouteToPageAsIs);
    else
      t.Run(k == 0 ? Op::kRepairPrevious : Op::kRepairNext, 0);
  } else if (k == 2) {
    if (t.RepairingFigure())
      t.FloatMessage("人物不可修剪"_gbk);
    else
      region(8);
  } else if (k >= 3 && k <= 10) {
    region(k - 3);
  } else if (k == 11) {
    t.Run(Op::kRepairEdit, 0);
  }
}

// --- Group and arrangement panels ---------------------------------------------------------------

void UndoPageCommand(TPanelCommandTarget& t, const AnsiString& command) {
  // The undo step must come before the command that changes the page, and the redraw after it.
  // Callers that have to ask for an angle do so first, so a refused angle pushes no step.
  t.PushLayerUndo();
  t.PageCommand(command);
  t.Redraw();
}

void GroupClick(TPanelCommandTarget& t, int k) {
  static const char* const kFlips[] = {"Italic_Rotate_H_Up", "Italic_Rotate_H_Down",
                                       "Italic_Rotate_V_Left", "Italic_Rotate_V_Right",
                                       "Center_Move_Left",     "Center_Move_Right",
                                       "Center_Move_Up",       "Center_Move_Down"};
  // The table starts at button 6, so button 10 sends entry 4, "Center_Move_Left". The range test
  // keeps the index inside its eight entries.
  if (k >= 6 && k <= 13) {
    UndoPageCommand(t, kFlips[k - 6]);
  } else if (k == 14) {
    Menu(t, "Shadow_Menu");
  } else if (k == 19) {
    t.Route(kActLight, "color_merge", kRouteColourMelt);
  } else if (k == 20) {
    t.PageCommand("G_combiner_info");
    // The answer belongs to the command just sent and is read before another command can replace
    // it. An empty answer shows nothing.
    const AnsiString answer = t.CommandAnswer();
    if (!answer.empty()) t.FloatMessage(answer);
  }
}

void GroupDown(TPanelCommandTarget& t, int k, TMouseButton mouse) {
  static const char* const kSlants[] = {"italic_left", "italic_right", "italic_up", "italic_down"};
  const bool left = mouse == TMouseButton::kLeft, right = mouse == TMouseButton::kRight;
  if (k == 0) {
    t.Run(Op::kFreeBendSwitch, 0);
  } else if (k >= 1 && k <= 4) {
    const AnsiString word = kSlants[k - 1];
    // Any button but the right one slants by the fixed step. The right button asks for an angle:
    // 15 on button 2 sends "italic_right_ang=15", and 0 does nothing.
    if (!right) {
      UndoPageCommand(t, word);
    } else {
      const int angle = t.AskAngle("输入角度"_gbk, 5);
      if (angle != 0) UndoPageCommand(t, word + "_ang=" + IntToText(angle));
    }
  } else if (k == 5) {
    UndoPageCommand(t, "italic_behind=0");
  } else if (k == 15) {
    if (!left) return;
    // The button switches colour replacement on and off. Leaving goes back to the select tool and
    // redraws the page; entering draws the replacement cursor.
    if (t.ToolMode() == kToolColourReplace) {
      t.SetToolMode(kToolSelect);
      t.Redraw();
    } else {
      t.SetToolMode(kToolColourReplace);
      t.DrawReplaceColourCursor();
    }
  } else if (k >= 16 && k <= 18) {
    static const char* const kLeft[] = {"center_expand_0", "border_expand_L", "border_expand_U"};
    static const char* const kRight[] = {"center_expand_1", "border_expand_R", "border_expand_D"};
    // The two tables run side by side: on button 17 the left mouse button sends "border_expand_L"
    // and the right one "border_expand_R".
    if (left) UndoPageCommand(t, kLeft[k - 16]);
    if (right) UndoPageCommand(t, kRight[k - 16]);
  }
}

void MultiSelectClick(TPanelCommandTarget& t, int k) {
  static const char* const kWords[] = {"hide_select",   "lock_select",    "other_select",
                                       "set_width_eq",  "set_height_eq",  "set_align_top",
                                       "set_align_bottom", "set_align_left", "set_align_right",
                                       "set_layout_h",  "set_layout_v"};
  if (k <= 1) t.DropSelection();
  // Buttons 3 to 10 set sizes, alignment or layout, so they push an undo step before the command;
  // 0 to 2 are routed without one.
  if (k >= 3) t.PushLayerUndo();
  t.Route("act_layer", kWords[k], 0);
  t.UpdatePanels();
}

void LightDotClick(TPanelCommandTarget& t, int k) {
  switch (k) {
    case 0: t.Run(Op::kBrighten, 0); break;
    case 1: t.Run(Op::kDarken, 0); break;
    case 2:
    case 3:
      t.PageCommand(k == 2 ? "line_add=1" : "line_dec=1");
      t.Redraw();
      break;
    // Button 5 locks, and every other number that gets here hides.
    default: HideOrLock(t, k == 5); break;
  }
}

void GetPutClick(TPanelCommandTarget& t, int k) {
  static const Op kFlags[] = {Op::kPutRandomSize, Op::kPutRandomAngle, Op::kPutRandomLight,
                              Op::kPutColourMelt};
  t.PressToggle(P::kGetPut, k);
  // The buttons come in pairs, on and then off, one pair for each entry of kFlags: button 5 gives
  // entry 2, kPutRandomLight, with 0 for off.
  t.Run(kFlags[k / 2], k % 2 == 0 ? 1 : 0);
}

void ZoomClick(TPanelCommandTarget& t, int k) {
  if (k == 0)
    t.Run(Op::kZoomOriginal, 0);
  else if (k == 1)
    t.Run(Op::kZoomPreviousPage, 0);
  else if (k == 2)
    t.Run(Op::kZoomNextPage, 0);
  else if (k <= 11)
    t.Run(Op::kZoomRatio, (k - 2) * 10);
  else
    t.Run(Op::kShowZoomRatio, 0);
}

void PictureClick(TPanelCommandTarget& t, int k) {
  static const Op kOps[] = {Op::kTracePicture, Op::kPictureTransparent, Op::kPictureCut,
                            Op::kPictureCopy, Op::kPictureSaveAs};
  // The first five buttons index kOps directly. Of those after them, 6 locks and the others hide.
  if (k <= 4)
    t.Run(kOps[k], 0);
  else
    HideOrLock(t, k == 6);
}

void DotClick(TPanelCommandTarget& t, int k) {
  const int tag = PanelButtonTag(P::kDot, k);
  t.PressToggle(P::kDot, k);
  // The button's tag decides between two settings: below 100 it is the dot width itself, 101 turns
  // smooth edges on, and any other tag turns them off.
  if (tag < 100)
    t.Run(Op::kDotWidth, tag);
  else
    t.Run(Op::kDotSmoothEdges, tag == 101 ? 1 : 0);
}

}  // namespace

// Entry point for clicks. The null test has to come first, because the tutorial is given the hint
// text. When the tutorial takes the button, no panel handler runs.
void ElementPanelClick(TPanelCommandTarget& t, TElementPanel panel, int k) {
  const AnsiString* hint = HintOf(panel, k);
  if (hint == nullptr || t.TutorialTakes(panel, *hint)) return;
  switch (panel) {
    case P::kLight: LightClick(t, k, *hint); break;
    case P::kLine1: Line1Click(t, k); break;
    case P::kLine: PatternClick(t, k, *hint); break;
    case P::kLeaf: ActLight(t, k == 0 ? "leaf_area" : "leaf_lines"); break;
    case P::kLightSet:
      // The style word and the button's tag travel as one string, separated by a tab.
      ActLight(t, "颜色渐变设置"_gbk + "\t" + IntToText(PanelButtonTag(panel, k)));
      break;
    case P::kSkeleton: SkeletonClick(t, k); break;
    case P::kFace: t.Route(FaceCommandForHint(*hint), "12", 0); break;
    case P::kRepair: RepairClick(t, k); break;
    case P::kGroup: GroupClick(t, k); break;
    case P::kMultiSelect: MultiSelectClick(t, k); break;
    case P::kLightDot: LightDotClick(t, k); break;
    case P::kGetPut: GetPutClick(t, k); break;
    case P::kZoom: ZoomClick(t, k); break;
    case P::kPicture: PictureClick(t, k); break;
    case P::kDot: DotClick(t, k); break;
  }
}

void ElementPanelDown(TPanelCommandTarget& t, TElementPanel panel, int k, TMouseButton mouse) {
  // A press is not offered to the tutorial; it is only ignored while the tutorial waits for a
  // target. The click that follows is where the tutorial can take the button.
  if (HintOf(panel, k) == nullptr || t.AwaitingTutorialTarget()) return;
  switch (panel) {
    case P::kLight: LightDown(t, k, mouse); break;
    case P::kSkeleton: SkeletonDown(t, k, mouse); break;
    case P::kGroup: GroupDown(t, k, mouse); break;
    default: break;  // the other panels act on clicks only
  }
}

void ElementPanelMove(TPanelCommandTarget& t, TElementPanel panel, int k) {
  if (HintOf(panel, k) == nullptr) return;
  if (panel == P::kSkeleton) {
    if (k == 13) t.FootHint("左旋10度(按鼠标右键可输任意角度)"_gbk);
    if (k == 14) t.FootHint("右旋10度(按鼠标右键可输任意角度)"_gbk);
    if (k == 22) t.FootHint("左键菜单，右键图形"_gbk);
  } else if (panel == P::kGroup) {
    static const char* const kHints[] = {"左倾斜10度(按鼠标右键可输任意角度)",
                                         "右倾斜10度(按鼠标右键可输任意角度)",
                                         "上倾斜10度(按鼠标右键可输任意角度)",
                                         "下倾斜10度(按鼠标右键可输任意角度)"};
    // These hints are stored as plain UTF-8 literals in a table, so the conversion to GBK happens
    // here, where the other hints use converted literals. Button 1 reads entry 0.
    if (k >= 1 && k <= 4) t.FootHint(platform::Utf8ToGbk(kHints[k - 1]));
    // The animation menu opens on hovering, without a click. Tag 1 makes it act on groups; the
    // light panel below opens the same menu with tag 0 for shapes.
    if (k == 21) Menu(t, "Draw_tx_Menu", 1);
  } else if (panel == P::kLight && k == 21) {
    Menu(t, "Draw_tx_Menu", 0);
  }
}

void ShapePartNameChanged(TPanelCommandTarget& t, const AnsiString& name) {
  // The name must be sent while the shape is still selected, because the hiding that follows drops
  // the selection. A group's name, below, is sent without hiding anything.
  t.Route("set_kuname", Trim(name), 0);
  HideOrLock(t, false);
}

void GroupPartNameChanged(TPanelCommandTarget& t, const AnsiString& name) {
  t.Route("set_g_kuname", Trim(name), 0);
}

}  // namespace hlxk
