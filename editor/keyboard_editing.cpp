// The editor's keyboard: the key-down handler of the hidden edit box Edit1
// on the paper.  A program that waits for input or handles keys gets the
// key first; otherwise the key map zooms, deletes, moves through the lists,
// cancels, cycles and point-edits the selection and nudges it.  Also the
// small selection, list and locate-line steps the key map calls.
#include <algorithm>

#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/page_services.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"
#include "textlang/text_program_events.h"

namespace hlxk {

namespace {

// Virtual key codes of the key map.
enum : int {
  kVkTab = 9,
  kVkReturn = 13,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkPrior = 33,
  kVkNext = 34,
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkDelete = 46,
  kVkA = 65,
  kVkC = 67,
  kVkV = 86,
  kVkX = 88,
  kVkPlus = 187,
  kVkMinus = 189,
};

// True when a program took the key (steps 1 to 4 of the handler).
bool ProgramTakesKey(TForm1& form, int key, TShiftState shift) {
  const bool esc = key == kVkEscape;
  TRunContext& run = form.RunContext();
  if (run.WaitingForInput) {
    RecordKeyInput(run, key, shift.shift, shift.ctrl, shift.alt);
    return true;
  }
  const TEventLanguage language = RouteProgramKey(run, key, shift);
  if (esc) {
    // Esc stops the running program.
    switch (language) {
      case TEventLanguage::kBlock:
        BlockEditorServices().Stop();
        break;
      case TEventLanguage::kPyLike:
        BlockEditorServices().Stop();
        run.BlockEventsActive = false;
        // The Python-like run itself is stopped here, not through a flag
        // its editor would have to poll.
        run.PyLikeEventsActive = false;
        TextEditors().StopPyLike();
        break;
      case TEventLanguage::kCLike:
        run.CLikeEventsActive = false;
        TextEditors().StopCLike();
        break;
      case TEventLanguage::kNone:
        break;
    }
  }
  return language != TEventLanguage::kNone;
}

void Panels(TForm1& form) {
  form.RenderPage();
  form.UpdateSelectionPanels();
}

bool SkeletonInJointEditing(TForm1& form) {
  TP* page = form.CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  return layer != nullptr && layer->SelectedShapeKind() == 2222 && layer->SelectedShapeMode() == 2;
}

void EnterWithoutSkeleton(TForm1& form, TShiftState shift) {
  if (shift.ctrl || shift.shift)
    form.SelectPreviousGroup();
  else
    form.SelectNextGroup();
}

// A moving or sizing step of the selection, or the locate line without one.
void Nudge(TForm1& form, TShiftState shift, const char* size_command, const char* move_command,
           bool vertical_line, int pixels) {
  if (shift.ctrl) {
    form.PushLayerUndo();
    form.PageCommand(size_command);
  } else if (form.SelectedCount() == 0) {
    if (vertical_line)
      form.NudgeVerticalLocateLine(pixels);
    else
      form.NudgeHorizontalLocateLine(pixels);
  } else {
    form.PushLayerUndo();
    form.PageCommand(move_command);
  }
  Panels(form);
}

}  // namespace

int TForm1::ClampListTop(int top, int rows, int row_height, int list_height) {
  const int lowest = std::min(2, list_height - rows * row_height - 2);
  return std::clamp(top, lowest, 2);
}

void TForm1::Edit1KeyDown(int& key, TShiftState shift) {
  if (key == kVkEscape) {
    EscPressed = true;
    runContext_.StopRequested = true;
  }
  if (ProgramTakesKey(*this, key, shift)) return;

  switch (key) {
    case kVkTab:
    case kVkReturn:
    case kVkSpace:
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown: {
      const int k = key;
      key = 0;  // Edit1 never moves its caret
      switch (k) {
        case kVkReturn:
          if (!SkeletonPanelVisible) {
            EnterWithoutSkeleton(*this, shift);
          } else if (FigureJointState() == 20) {
            RouteNamedCommand("skeleton_select_next_b", "1");
          } else {
            RouteNamedCommand("KG_EditB_set", "1");
            UpdateSelectionPanels();
          }
          break;
        case kVkSpace:
          if (!SkeletonPanelVisible) {
            EditSelectedPoints();
          } else {
            const int state = FigureJointState();
            if (state == 10) {
              RouteNamedCommand("KG_EditB_set", "1");
              UpdateSelectionPanels();
            } else if (state == 20) {
              CharacterToolServices().EditFigurePart();
            } else {
              RouteNamedCommand("skeleton_select_one", "100");
            }
          }
          break;
        case kVkTab:
          if (SkeletonPanelVisible) {
            RouteNamedCommand("skeleton_select_next_may", "1");
            if (Trim(LastCommandAnswer) == "1") {
              RouteNamedCommand("skeleton_select_next", "1");
              RenderPage();
              break;
            }
          }
          EnterWithoutSkeleton(*this, shift);
          break;
        case kVkLeft:
          Nudge(*this, shift, "move_left_size=1", "move_left=1", true, -1);
          break;
        case kVkRight:
          Nudge(*this, shift, "move_right_size=1", "move_right=1", true, 1);
          break;
        case kVkUp:
          if (KeyTarget == 1) PreviousPage();
          else if (KeyTarget == 2) PreviousLayer();
          else Nudge(*this, shift, "move_up_size=1", "move_up=1", false, -1);
          break;
        case kVkDown:
          if (KeyTarget == 1) NextPage();
          else if (KeyTarget == 2) NextLayer();
          else Nudge(*this, shift, "move_down_size=1", "move_down=1", false, 1);
          break;
        default:
          break;
      }
      return;
    }
    case kVkPlus:
      ZoomInAt(PaperWidth / 2, PaperHeight / 2);
      return;
    case kVkMinus:
      ZoomOutAt(PaperWidth / 2, PaperHeight / 2);
      return;
    case kVkDelete:
      if (KeyTarget == 1) {
        SB_DelClick();
      } else if (KeyTarget == 2) {
        SB_Del_LayerClick();
      } else if (SelectedCount() == 0) {
        DeleteLocateLine();
        UpdateSelectionPanels();
      } else {
        // The side file is not emptied here even when no element uses it any
        // more: the undo step just pushed may still name its pictures; the
        // save drops what nothing uses.
        DeleteSelection();
        UpdateSelectionPanels();
      }
      return;
    case kVkHome:
    case kVkEnd:
    case kVkPrior:
    case kVkNext:
      ListKey(key);
      return;
    case kVkEscape:
      // Esc stops the pages playing, and nothing else.
      if (PagePlaying.StopIfRunning()) return;
      if (Mixer.MixerVisible) {
        SpeedButton6Click();
        return;
      }
      if (CharacterPanelVisible && HeadPanelVisible) {
        HeadPanelVisible = false;
        HandFunPanelVisible = false;
        View().SidePanelsChanged();
        return;
      }
      // A tool is armed: Esc puts it down (a drawing tool of areas, kind 0,
      // only while it is armed, as the select mode it shares the number with).
      if ((ToolMode == kToolDraw ? ArmedShapeKind() > 0 : ToolMode > 0) || DrawArmed) {
        ToolMode = kToolSelect;
        DrawArmed = false;
        SeparateOnRelease = false;
        View().CursorChanged();
        Panels(*this);
        return;
      }
      if (SkeletonInJointEditing(*this)) {
        RouteNamedCommand("skeleton_select_cancel", "1");
        Panels(*this);
        return;
      }
      if (!LeavePointEditing()) DropSelection();
      Panels(*this);
      return;
    default:
      break;
  }
  if (!shift.ctrl) return;
  switch (key) {
    case kVkA: M_SelectAllClick(); break;
    case kVkC: Clip_CopyClick(); break;
    case kVkX: Clip_CutClick(); break;
    case kVkV: Clip_PasteClick(); break;
    default: break;
  }
}

// --- Selection cycling and point editing --------------------------------------------------------

void TForm1::SelectNextGroup() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  if (TL* layer = page->Current()) layer->SelectNext();
  Panels(*this);
}

void TForm1::SelectPreviousGroup() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  if (TL* layer = page->Current()) layer->SelectPrevious();
  Panels(*this);
}

void TForm1::EditSelectedPoints() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  if (TL* layer = page->Current()) layer->EditOnlySelected();
  RenderPage();
}

int TForm1::FigureJointState() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  return layer != nullptr ? layer->SelectedEditMode() : 0;
}

// --- Pages and layers -----------------------------------------------------------------------------

namespace {

void ShowLayer(TForm1& form, TP& page, int index) {
  page.CurrentLayer = index;
  form.ScrollLayerListToCurrent();
  form.RenderPage();  // redraws the layer's row too
  form.RefreshLayerList();
  form.UpdateSelectionPanels();
}

}  // namespace

void TForm1::PreviousPage() {
  if (Doc.CurPage <= 0) return;
  ShowPage(Doc.CurPage - 1);
}

void TForm1::NextPage() {
  if (Doc.CurPage < 0 || Doc.CurPage >= Doc.PageCount - 1) return;
  ShowPage(Doc.CurPage + 1);
}

void TForm1::PreviousLayer() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->CurrentLayer <= 0) return;
  ShowLayer(*this, *page, page->CurrentLayer - 1);
}

void TForm1::NextLayer() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->CurrentLayer < 0 || page->CurrentLayer >= page->LayerCount - 1) return;
  ShowLayer(*this, *page, page->CurrentLayer + 1);
}

// --- Locate lines ----------------------------------------------------------------------------------

void TForm1::DeleteLocateLine() {
  bool removed = false;
  const auto drop = [&removed](std::vector<double>& lines, std::vector<int>& selected) {
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      if (*it < 0 || *it >= static_cast<int>(lines.size())) continue;
      lines.erase(lines.begin() + *it);
      removed = true;
    }
    selected.clear();
  };
  drop(Doc.LocateLinesX, Guides.SelectedLocateLinesX);
  drop(Doc.LocateLinesY, Guides.SelectedLocateLinesY);
  if (!removed) return;
  Doc.DocModified = true;
  RenderPage();
}

namespace {

// The selected lines of one direction moved by the pixels; the first one
// moved is shown in the coordinate boxes.  True when any moved.
template <class Show>
bool NudgeLocateLines(std::vector<double>& lines, const std::vector<int>& selected, int pixels,
                      Show show) {
  bool moved = false;
  for (int index : selected) {
    if (index < 0 || index >= static_cast<int>(lines.size())) continue;
    lines[index] += pixels;
    if (!moved) show(static_cast<int>(lines[index]));
    moved = true;
  }
  return moved;
}

}  // namespace

void TForm1::NudgeVerticalLocateLine(int pixels) {
  if (NudgeLocateLines(Doc.LocateLinesX, Guides.SelectedLocateLinesX, pixels, [this](int x) {
        View().ShowCoordinates(x, 0, 1, PaperHeight);
      }))
    Doc.DocModified = true;
}

void TForm1::NudgeHorizontalLocateLine(int pixels) {
  if (NudgeLocateLines(Doc.LocateLinesY, Guides.SelectedLocateLinesY, pixels, [this](int y) {
        View().ShowCoordinates(0, y, PaperWidth, 1);
      }))
    Doc.DocModified = true;
}

}  // namespace hlxk
