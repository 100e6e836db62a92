// The face and skeleton commands of an element group: commands on the
// group's shapes as a whole, the size steps of a drawn face, and the
// figure commands that go to the first selected skeleton figure.
//
// The argument is a lead code, ",", and the rest.  The main window's pages
// send the lead 0 and act only on selected groups; the face editor and the
// skeleton part editor reach their own group with the codes 1, 2 and 3,
// selected or not.  A command that answers returns its answer to the sender.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Both members are views into the caller's argument and nothing is copied, so a TFaceArgument may
// be used only while that text is alive. ExecFaceCommand keeps it for the length of one command.
struct TFaceArgument {
  std::string_view lead;
  std::string_view rest;
};

// The cut is made at the first comma, so the rest may hold commas of its own: "0,a,b" gives the
// lead "0" and the rest "a,b". Without a comma the whole argument becomes the lead and the rest is
// empty.
TFaceArgument SplitArgument(std::string_view argument) {
  const size_t comma = argument.find(',');
  if (comma == std::string_view::npos) return {argument, {}};
  return {argument.substr(0, comma), argument.substr(comma + 1)};
}

// The match is exact and nothing is trimmed, so " 1" or "01" is no editor code and falls under the
// selection gate in ExecFaceCommand.
bool IsEditorCode(std::string_view lead) { return lead == "1" || lead == "2" || lead == "3"; }


// The rest before the shapes' gate: colour merging, locking and hiding.
// True when the rest was one of them (the command ends there).
bool RunGroupWideRest(TG& g, const TFaceArgument& arg) {
  // Here the lead is a number and not a sender's code: "30,color_merge" stores 30 in
  // color_merge_per.
  if (EqualsNoCase(arg.rest, "color_merge")) {
    // An unselected group still returns true. The rest was recognised, so the command must end
    // here and not be looked up by its name afterwards.
    if (g.G_select <= 0) return true;
    const int per = TextToInt(arg.lead);
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      // Each shape is toggled by its own state, not by a common one. In a mixed group the shapes
      // at 0 go to 1 and take the number, while those at 1 go back to 0 and lose theirs.
      if (u->color_merge < 1) {
        u->color_merge = 1;
        u->color_merge_per = per;
      } else {
        u->color_merge = 0;
        u->color_merge_per = 0;
      }
    }
    return true;
  }
  if (EqualsNoCase(arg.rest, "place_lock")) {
    // This only sets the lock. Sending the command a second time changes nothing.
    if (g.G_select <= 0) return true;
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->locked = true;
    return true;
  }
  if (EqualsNoCase(arg.rest, "place_hide")) {
    if (g.G_select > 0) g.G_Hide = true;
    return true;
  }
  if (EqualsNoCase(arg.rest, "place_hide_uname")) {
    // No selection is needed here. One shape with a KUName is enough to hide the whole group, so
    // the loop stops at the first. The selection is dropped with it, so later commands that ask
    // for a selected group pass this one by.
    for (int i = 0; i < g.UnitCount; ++i) {
      if (g.Unit(i)->KUName.empty()) continue;
      g.G_Hide = true;
      g.G_select = 0;
      break;
    }
    return true;
  }
  return false;
}

// --- Shape commands ----------------------------------------------------------------

using Answer = std::optional<AnsiString>;

// True when the name is a shape command; answer takes what it answers.
bool RunShapeCommand(TG& g, std::string_view name, std::string_view argument,
                     const TFaceArgument& arg, Answer& answer) {
  // The index is negative when no shape is selected, and selected is then null. Each branch that
  // uses selected has to test it; the branches that loop over the group do not need it.
  const int first = g.FirstSelectedUnit();
  TU* selected = first >= 0 ? g.Unit(first) : nullptr;
  auto is = [&](std::string_view n) { return EqualsNoCase(name, n); };
  if (is("get_unames")) {
    // With no shape selected the answer is an empty text, not a missing answer, so the sender
    // still gets a reply.
    answer = selected ? selected->PartNameList() : AnsiString{};
  } else if (is("draw_tx")) {
    // True although nothing was done: the name is known, and false would pass it on to the face
    // and figure commands.
    if (!selected) return true;
    // The whole argument is compared, not the rest. The word comes without a comma, so it is also
    // the lead, and since it is no editor code the group has to be selected. Any other argument is
    // stored whole as the drawing mode.
    if (argument == "快画"_gbk)
      selected->bl_quick_draw = !selected->bl_quick_draw;
    else
      selected->draw_tx_mode.assign(argument);
  } else if (is("draw_tx_g")) {
    if (argument == "快画"_gbk) {
      // The first shape decides for all, so a mixed group ends up uniform: with shape 0 off and
      // shape 1 on, both are on afterwards. Toggling each shape by itself would only swap them. An
      // empty group gives false and the loop does not run.
      const bool on = g.UnitCount > 0 && !g.Unit(0)->bl_quick_draw;
      for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->bl_quick_draw = on;
    } else {
      for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->draw_tx_mode.assign(argument);
    }
  } else if (is("draw_tx_size")) {
    if (selected) selected->draw_tx_size.assign(argument);
  } else if (is("draw_tx_size_g")) {
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->draw_tx_size.assign(argument);
  } else if (is("place_nail")) {
    // With nail_idx -1 and po_idx 4 the nail goes to 4. The same command again finds both equal
    // and sets -1. With the nail at 4 and po_idx 7 it moves to 7.
    if (!selected) return true;
    // The nail is put on, taken off or moved to the point under edit.
    if (selected->nail_idx < 0)
      selected->nail_idx = selected->po_idx;
    else if (selected->nail_idx == selected->po_idx)
      selected->nail_idx = -1;
    else
      selected->nail_idx = selected->po_idx;
  } else if (is("set_kuname")) {
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      // Only live, selected shapes take the name. The group form below writes it to every shape
      // without either test.
      if (!u->deleted && u->select > 0) u->KUName.assign(arg.rest);
    }
  } else if (is("set_g_kuname")) {
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->KUName.assign(arg.rest);
  } else if (is("act_light")) {
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->DoStyleCommand(arg.rest);
  } else {
    // False hands the name on to RunDrawnFaceCommand, so it may be returned only for a name that
    // no branch above knows.
    return false;
  }
  return true;
}

// --- Drawn-face commands -------------------------------------------------------------

bool RunDrawnFaceCommand(TG& g, std::string_view name) {
  if (EqualsNoCase(name, "Face_Reload")) {
    // The size steps are cleared before the design lines are applied. By this time ExecFaceCommand
    // has called CaptureDesign if DesignLines was empty.
    g.ClearFaceSizes();
    g.ApplyDesignLines(nullptr);
    return true;
  }
  if (EqualsNoCase(name, "Face_Rotate_X")) {
    // Each command is one step of 5. Repeated turns this way run 0, 5, 10, 15 and then back to 0;
    // the other way runs 0, -5, -10, -15, 0. TurnFace returns nothing, so the command counts as
    // done even when a face part is missing and the face stays unturned.
    g.TurnFace(true);
    return true;
  }
  if (EqualsNoCase(name, "Face_Rotate_X_R")) {
    g.TurnFace(false);
    return true;
  }
  // StepFaceSize decides by the name whether this was a size step. Its false lets the name go on
  // to the figure commands.
  return g.StepFaceSize(name);
}

// --- Figure commands -------------------------------------------------------------------

// A figure command on the selected figure; its answer, when it has one.
using FigureOp = std::function<Answer(TU&, std::string_view argument, std::string_view rest)>;

// A figure command without an answer.
template <class Op>
FigureOp Act(Op op) {
  // The operation is captured by copy, because the returned function is kept in the static command
  // table long after Act has returned.
  return [op](TU& f, std::string_view argument, std::string_view rest) -> Answer {
    op(f, argument, rest);
    return std::nullopt;
  };
}

// The name is a view, so it must point to text that outlives the table. The string literals in
// FigureCommands do.
struct TFigureCommand {
  std::string_view name;
  FigureOp op;
};

// The method is a template parameter and not a captured value, so it is fixed at compile time and
// the lambda holds no state.
template <void (TU::*Method)()>
FigureOp Plain() {
  return Act([](TU& f, std::string_view, std::string_view) { (f.*Method)(); });
}

// The method gets the whole argument with its lead code, not the rest. An operation that wants
// only the part after the comma needs a lambda of its own, as skeleton_rotate has.
template <void (TU::*Method)(std::string_view)>
FigureOp WithArgument() {
  return Act([](TU& f, std::string_view argument, std::string_view) { (f.*Method)(argument); });
}

// The "zoom_out" names pass factors above 1 and the "zoom_in" names factors below 1. The pairs are
// not exact inverses: 1.1 times 0.9 is 0.99.
FigureOp Zoom(double factor) {
  return Act([factor](TU& f, std::string_view, std::string_view) { f.ZoomSelection(factor); });
}

FigureOp ZoomAll(double factor) {
  return Act([factor](TU& f, std::string_view, std::string_view) { f.ZoomAllBones(factor); });
}

// The sign gives the direction: the "_l" commands pass 10 or 2, the "_r" commands -10 or -2.
FigureOp Rotate(double angle) {
  return Act([angle](TU& f, std::string_view, std::string_view) { f.RotateSelectedPart(angle); });
}

// Bone and part editing with both edit flags set, then the point step.
FigureOp EditPoints(bool step) {
  // The state and both flags are set before the point method is called, so it finds the figure
  // already in part editing, whatever state it was in. KG_EditB_Set goes to the next point,
  // KG_EditB_Set_B to the first.
  return Act([step](TU& f, std::string_view, std::string_view) {
    f.select = 2;
    f.joint_mode = true;
    f.part_editing = true;
    if (step)
      f.SelectNextPartPoint();
    else
      f.SelectPartFirstPoint();
  });
}

const std::vector<TFigureCommand>& FigureCommands() {
  // The table is built once, on the first call, and shared from then on. Its operations must
  // therefore keep nothing about a particular figure; they get the figure with each call.
  static const std::vector<TFigureCommand> commands = {
      {"skeleton_add_line", WithArgument<&TU::AddLinePart>()},
      {"skeleton_add_area", WithArgument<&TU::AddAreaPart>()},
      {"skeleton_add_areab", WithArgument<&TU::AddAreaPartB>()},
      {"skeleton_add_circle", WithArgument<&TU::AddCirclePart>()},
      {"skeleton_add_light", WithArgument<&TU::AddLightPart>()},
      {"skeleton_add_dark", WithArgument<&TU::AddDarkPart>()},
      {"skeleton_add_light_texture", WithArgument<&TU::AddLightTexturePart>()},
      {"skeleton_add_dark_texture", WithArgument<&TU::AddDarkTexturePart>()},
      {"skeleton_del_p_line", Plain<&TU::ToggleCurrentPartPoDel>()},
      {"skeleton_del_p_line_all", Plain<&TU::ClearCurrentPartPoDel>()},
      {"skeleton_copy_one", Plain<&TU::DuplicateSelectedPart>()},
      {"skeleton_copy_to",
       [](TU& f, std::string_view, std::string_view) -> Answer {
         return f.CopySelectedPartText();
       }},
      {"skeleton_paste_to",
       [](TU& f, std::string_view, std::string_view rest) -> Answer {
         // An empty message becomes no answer at all, so the sender hears something only when
         // PasteParts has something to say.
         AnsiString message = f.PasteParts(rest);
         if (message.empty()) return std::nullopt;
         return message;
       }},
      {"skeleton_place_before",
       Act([](TU& f, std::string_view, std::string_view) { f.PlaceSelectionFirst(); })},
      {"skeleton_place_back",
       Act([](TU& f, std::string_view, std::string_view) { f.PlaceSelectionLast(); })},
      {"skeleton_zoom_out", Zoom(1.1)},
      {"skeleton_zoom_out_small", Zoom(1.02)},
      {"skeleton_zoom_in", Zoom(0.9)},
      {"skeleton_zoom_in_small", Zoom(0.98)},
      {"skeleton_zoom_in_all", ZoomAll(0.95)},
      {"skeleton_zoom_out_all", ZoomAll(1.05)},
      {"skeleton_KG_List_clear", Act([](TU&, std::string_view, std::string_view) {})},
      {"skeleton_select_next", Plain<&TU::SelectNextBone>()},
      {"skeleton_select_last", Plain<&TU::SelectPreviousBone>()},
      {"skeleton_select_next_may",
       [](TU& f, std::string_view, std::string_view) -> Answer {
         return AnsiString(f.CanSelectBone() ? "1" : "0");
       }},
      {"skeleton_select_cancel", Plain<&TU::CancelSelectionStep>()},
      {"skeleton_select_cancel_point", Plain<&TU::CancelPartPoint>()},
      {"skeleton_select_next_b", Plain<&TU::SelectNextBonePart>()},
      {"skeleton_select_last_b", Plain<&TU::SelectPreviousBonePart>()},
      {"KG_EditB_Set", EditPoints(true)},
      {"KG_EditB_Set_B", EditPoints(false)},
      {"skeleton_rotate_l", Rotate(10)},
      {"skeleton_rotate_l_small", Rotate(2)},
      {"skeleton_rotate_r", Rotate(-10)},
      {"skeleton_rotate_r_small", Rotate(-2)},
      {"skeleton_rotate",
       Act([](TU& f, std::string_view, std::string_view rest) {
         // The angle is the trimmed rest, so "0, 15" turns the part by 15.
         f.RotateSelectedPart(TextToReal(Trim(rest)));
       })},
      {"skeleton_rotate_h", Plain<&TU::FlipSelectedPartAcross>()},
      {"skeleton_rotate_v", Plain<&TU::FlipSelectedPartUpDown>()},
      {"skeleton_rotate_clear", Plain<&TU::ResetHandTurn>()},
      {"skeleton_copy_other", Plain<&TU::CopyLimbToOtherSide>()},
      {"skeleton_orient", Plain<&TU::ToggleHandFootOrient>()},
      {"skeleton_transparent", Plain<&TU::ToggleSelectedPartFill>()},
      {"skeleton_drag_no_move",
       Act([](TU& f, std::string_view, std::string_view) {
         // The flag is flipped first, since the last step depends on its new value. A running drag
         // loses its vertex and the cached part polygons are dropped in both directions, but only
         // switching on moves the figure to state 2. Switching off leaves select as it is.
         f.hold_parts = !f.hold_parts;
         f.Work().figure_drag.vertex = -1;
         f.ClearPartPolygonCaches();
         if (f.hold_parts) f.select = 2;
       })},
      // The joint lines to flag come after the lead code.
      {"skeleton_get_info",
       [](TU& f, std::string_view, std::string_view rest) -> Answer {
         return f.LineFlagsText(rest);
       }},
      {"skeleton_get_KG_Po_Idx",
       [](TU& f, std::string_view, std::string_view) -> Answer {
         return IntToText(f.selected_joint);
       }},
      {"KG_get_uname_AutoAdd",
       [](TU& f, std::string_view, std::string_view) -> Answer {
         return f.SelectedPartNameAutoAdd();
       }},
      {"kg_lefttop_set0", Plain<&TU::CommitAllPartOffsets>()},
      {"kg_test", Act([](TU& f, std::string_view, std::string_view) { f.LogBones(); })},
      {"KG_MovePoint_Back", Plain<&TU::RestoreMovedJointParts>()},
      {"KG_Init", Plain<&TU::NameHeadParts>()},
  };
  return commands;
}

// True when the name is a figure command; answer takes what it answers.
bool RunFigureCommand(TG& g, std::string_view name, std::string_view argument,
                      const TFaceArgument& arg, Answer& answer) {
  // This command goes to every selected shape of any kind. It stands outside the table because
  // table commands reach only the first selected one, and only when it is a skeleton figure.
  if (EqualsNoCase(name, "sel_kg_proc_round_ang")) {
    for (int i = 0; i < g.UnitCount; ++i)
      if (g.Unit(i)->select > 0) g.Unit(i)->RefreshPartArcs();
    return true;
  }
  if (EqualsNoCase(name, "skeleton_select_one")) {
    // This is the one figure command that works without a selected shape, so a bone can be chosen
    // in a figure that is not selected yet.
    int first = g.FirstSelectedUnit();
    if (first < 0) {
      // No shape selected: the first live shape, when it is a figure.
      for (int i = 0; i < g.UnitCount && first < 0; ++i)
        if (!g.Unit(i)->deleted) first = i;
      // Only the first live shape is considered. In a group of a deleted shape, a line and a
      // figure, the line is found and the command ends without looking further.
      if (first < 0 || g.Unit(first)->Shape != kSkeletonFigureKind) return true;
    }
    TU& f = *g.Unit(first);
    // A selected shape of another kind is left alone, yet the command still counts as handled.
    if (f.Shape == kSkeletonFigureKind) f.SelectBone(TextToInt(Trim(arg.rest)));
    return true;
  }
  for (const TFigureCommand& command : FigureCommands()) {
    if (!EqualsNoCase(name, command.name)) continue;
    // The answers are emptied first, so an unanswered query reads empty.
    if (EqualsNoCase(name, "skeleton_copy_to") || EqualsNoCase(name, "skeleton_get_KG_Po_Idx") ||
        EqualsNoCase(name, "skeleton_select_next_may"))
      answer = AnsiString{};
    // Every path from here on returns true, since the name was found in the table. A missing
    // selection or a shape of another kind just means there is nothing to do.
    const int first = g.FirstSelectedUnit();
    if (first < 0) return true;
    TU& f = *g.Unit(first);
    if (f.Shape != kSkeletonFigureKind) return true;
    // The condition asks whether there is an answer, not whether it has text, so an empty text is
    // passed on too. Without an answer the value set above stays.
    if (Answer given = command.op(f, argument, arg.rest)) answer = std::move(given);
    return true;
  }
  return false;
}

}  // namespace

// The handlers are tried in a fixed order and the first that knows the command ends it. The result
// is empty when the group was passed over, the name is unknown or the command has no answer.
std::optional<AnsiString> TG::ExecFaceCommand(std::string_view name, std::string_view argument) {
  // The design is captured before any handler can change a shape, and even when the gate below
  // then refuses the command. Later commands find lines in DesignLines and do not capture again.
  if (DesignLines.Count() == 0) CaptureDesign();
  const TFaceArgument arg = SplitArgument(argument);
  Answer answer;
  // This must come before the gate: the lead of color_merge is a number, which the gate would
  // judge as a sender's code. These commands look at G_select themselves where they need to.
  if (RunGroupWideRest(*this, arg)) return answer;
  // The codes 1, 2 and 3 pass without a selection; any other lead, an empty one included, needs
  // G_select of at least 1.
  if (!IsEditorCode(arg.lead) && G_select < 1) return answer;
  if (RunShapeCommand(*this, name, argument, arg, answer)) return answer;
  if (RunDrawnFaceCommand(*this, name)) return answer;
  // The return value is not needed, because no handler follows. A name unknown here as well leaves
  // the answer empty.
  RunFigureCommand(*this, name, argument, arg, answer);
  return answer;
}

}  // namespace hlxk
