// The block editor window's commands around people's actions and
// expressions and its drawing hand: the toolbar button and statement button
// that insert or edit an action-and-expression statement (Act_Menu), the
// picker list's edit item, and the drawing-hand menu (Draw_Hand_Menu) with
// its five hands, the drawing person and the emphasised drawing line.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QActionGroup>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/material_picker.h"
#include "blockeditor/person_motion_menus.h"
#include "blockeditor/temp_file_cleaning.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/window_command_builders.h"
#include "blocklang/statement_line_text.h"
#include "editor/block_editor_folders.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"
#include "runtime/runtime_state.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

// Puts the motion and drawing-hand commands on the toolbar and in two popup menus, and carries
// them out against Model and Run. The build step connects sbAct_, which BuildFloatingPanels
// creates, so the floating panels have to be built first. Motion commands read speaker, action and
// expression out of the selected program line, prepare a file and hand it to BlockEditorDialogs,
// closing this window when motion editing is offered there. Drawing-hand commands store the choice
// in the program header and the run context together, then drop the cached frame index so that
// playback follows the new setting.
void Tdlg_program_graph::BuildMotionMenus(QWidget* top, TFlowLayout* topRow) {
  const auto add = [this](QMenu* menu, const char* name, const AnsiString& caption, auto&& slot) {
    return AddNamedItem(this, menu, name, caption, slot);
  };
  TToolRowInserter button(this, top, topRow, 5);  // before the stretch and the window buttons

  actMenu_ = new QMenu(this);
  actMenu_->setObjectName("Act_Menu");
  add(actMenu_, "N_Say", "插入(&A)"_gbk, [this] { InsertStatementButton("动作表情"_gbk); });
  QAction* edit = add(actMenu_, "N23", "编辑(&E)"_gbk, [this] { N23Click(); });
  // Edits the action or expression of the selected person statement.
  EnableWhileOpen(actMenu_, edit, [this] {
    return Model.HasSelectedStatement() && PersonMotionOf(Model.ProgramLines[Model.SelStart]).has_value();
  });
  button("SpeedButton33", "插入/编辑人物动作表情"_gbk, "+D", [this] { SpeedButton33Click(); });
  connect(sbAct_, &QToolButton::clicked, this, [this] { SpeedButton33Click(); });

  // The drawing hand: the five hands, the drawing person, the line.
  drawHandMenu_ = new QMenu(this);
  drawHandMenu_->setObjectName("Draw_Hand_Menu");
  const std::pair<const char*, const char*> pens[] = {
      {"N11", "一(&A)"}, {"B3", "二(&B)"}, {"C6", "三(&C)"}, {"D4", "四(&D)"}, {"E3", "五(&E)"}};
  // The hand the program draws with is the checked one (none while a
  // material draws, 所选素材作为绘画人).
  auto* hands = new QActionGroup(drawHandMenu_);
  // The index n is the pen number everywhere: in SetDrawingPen, in the picture fetched and in the
  // check marks below. Reordering pens would therefore change what stored programs draw with; "C6"
  // stands at index 2 and selects pen 2.
  for (int n = 0; n < 5; ++n) {
    // Modified is set here and not in SetDrawingPen, so a refused change leaves the program
    // unmarked.
    QAction* a = add(drawHandMenu_, pens[n].first, platform::Utf8ToGbk(pens[n].second), [this, n] {
      if (SetDrawingPen(n)) Model.Modified = true;
    });
    // The picture keeps its proportions inside 24 by 24: one of 48 by 96 becomes 12 by 24.
    a->setIcon(QIcon(QPixmap::fromImage(BuiltInDrawingHand(n).scaled(24, 24, Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation))));
    a->setCheckable(true);
    hands->addAction(a);
  }
  // Qt checks the clicked item by itself, even when SetDrawingPen returned false. Setting the
  // marks from the header at each opening brings them back in line with the program.
  connect(drawHandMenu_, &QMenu::aboutToShow, this, [this, hands] {
    const TBlockProgramHeader& header = Model.ProgramHeader;
    for (int n = 0; n < 5; ++n)
      hands->actions()[n]->setChecked(header.drawingPerson.empty() && header.drawingPen == n);
  });
  add(drawHandMenu_, "P3", "所选素材作为绘画人(&P)"_gbk, [this] { P3Click(); });
  // The caption built with false is a placeholder; the next connection replaces it from the header
  // whenever the menu opens.
  QAction* drawLine = add(drawHandMenu_, "M_Draw_Line", DrawLineItemCaption(false), [this] { M_Draw_LineClick(); });
  connect(drawHandMenu_, &QMenu::aboutToShow, this,
          [this, drawLine] { drawLine->setText(Q(DrawLineItemCaption(Model.ProgramHeader.drawLine))); });
  button("SB_DrawHand", "绘画手或笔"_gbk, "H", [this] { drawHandMenu_->popup(QCursor::pos() + QPoint(2, 2)); });
}

// --- Actions and expressions -----------------------------------------------------------------

void Tdlg_program_graph::SpeedButton33Click() {
  // The range test has to come before the line is read, because the selection start may lie at or
  // past the end of the list. A line that yields no motion leads to inserting a new statement
  // instead of the menu.
  const bool person = Model.HasSelection() && Model.SelStart < Model.ProgramLines.Count() &&
                      PersonMotionOf(Model.ProgramLines[Model.SelStart]).has_value();
  if (person) actMenu_->popup(QCursor::pos() + QPoint(2, 2));
  else InsertStatementButton("动作表情"_gbk);
}

void Tdlg_program_graph::N23Click() {
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  if (const auto motion = PersonMotionOf(Model.ProgramLines[Model.SelStart]))
    EditActionOrExpression(motion->speaker, motion->action, motion->expression);
}

AnsiString Tdlg_program_graph::SpeakerOfSelected() const {
  return Model.HasSelection() ? SpeakerOfStatement(Model.ProgramLines, Model.SelStart) : AnsiString();
}

void Tdlg_program_graph::EditActionOrExpression(const AnsiString& speaker, const AnsiString& action,
                                                const AnsiString& expression) {
  // Three outcomes: no value ends the command silently, an error text is shown and ends it, and
  // otherwise path names the file to open.
  const auto file = PrepareMotionFile(CurrentFolder(), action, expression);
  if (!file) return;
  if (!file->error.empty()) {
    platform::Ui().ShowMessage(file->error, "提示"_gbk, platform::kMsgOk);
    return;
  }
  TBlockEditorDialogs& dialogs = BlockEditorDialogs();
  // Without the main window's layout the editor stays open (the default
  // says so).
  if (!dialogs.MotionEditingOffered()) {
    dialogs.OpenMotionFile(speaker, file->path);
    return;
  }
  // Reached only on the path that closes the editor, and only when the host supplies folders with
  // a temporary folder named.
  if (hosts_.folders != nullptr && !hosts_.folders->TempFolder().empty())
    EmptyTempFolder(ProgramFolderPath, hosts_.folders->TempFolder());
  CloseEditor();
  dialogs.OpenMotionFile(speaker, file->path);
}

// The picker's kind decides how the entry is read: "act" gives a track text, any other kind an
// expression text. Text and figure are fetched from the picker and the model before CloseEditor;
// the motion text is laid out whether or not the editor closes.
void Tdlg_program_graph::Edit_act_expClick() {
  const AnsiString entry = picker_->SelectedItem();
  if (entry.empty()) return;
  const bool isTrack = picker_->Picker.Kind == "act";
  const AnsiString text = isTrack ? GetTrackText(entry) : GetExpressionText(entry);
  const AnsiString figure = CurrentMaterialText(Model.ProgramLines, Model.SelStart, "");
  TBlockEditorDialogs& dialogs = BlockEditorDialogs();
  if (dialogs.MotionEditingOffered()) CloseEditor();
  dialogs.LayOutMotionText(text, figure, isTrack);
}

// --- The drawing hand ------------------------------------------------------------------------

bool Tdlg_program_graph::SetDrawingPen(int n) {
  // The hlxk:: prefix is needed: inside the class the plain name finds this member, which hides
  // the free function. When that function returns false, the frame index and the drawing person
  // stay as they were.
  if (!hlxk::SetDrawingPen(Model.ProgramHeader, Run->RunContext(), n)) return false;
  Run->Runtime().FrameCacheIndex.Clear();
  Run->DrawingPerson.clear();
  return true;
}

// The header is flipped first and the run context copies the result, so the two agree afterwards:
// false becomes true in both. Unlike SetDrawingPen, this sets Modified itself.
void Tdlg_program_graph::M_Draw_LineClick() {
  Model.ProgramHeader.drawLine = !Model.ProgramHeader.drawLine;
  Run->RunContext().DrawingLineOption = Model.ProgramHeader.drawLine;
  Model.Modified = true;
  Run->Runtime().FrameCacheIndex.Clear();
}

}  // namespace hlxk
