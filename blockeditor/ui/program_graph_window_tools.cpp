// The block editor window's picker PnSort, its quick property panels and
// its hidden key edit: built here and tied to the statement panel, the
// canvas and the runs.
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/quick_property_panels.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/program_lookups.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "shapes/shape.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

void Tdlg_program_graph::BuildPickerAndQuickPanels() {
  picker_ = new TMaterialPickerPanel(Model, mainForm_, &Run->Runtime(), this);
  picker_->SetEditorText = [this](const AnsiString& editor, const AnsiString& text) {
    panelView_->SetEditorText(editor, text);
  };
  picker_->StartDesignPreview = [this] { StartLayoutTimer(); };
  picker_->StatementPanelChanged = [this] {
    Model.PanelLine = -1;
    panelView_->Refresh();
  };
  picker_->KindCommands = [this](const AnsiString& kind) { ShowPickerCommands(kind); };
  picker_->PlaceArea = [this] {
    QWidget* area = teacherStrip_ && teacherStrip_->isVisible() ? teacherStrip_ : static_cast<QWidget*>(paper_);
    return QRect(area->mapTo(this, QPoint(0, 0)), area->size());
  };
  picker_->FocusCanvas = [this] { paper_->setFocus(); };
  picker_->PreviewShown = [this] { tracks_.ForgetEditGroups(); };
  panelView_->PickerEditEnter = [this](const AnsiString& kind, const AnsiString& text) {
    HideQuickPanels();
    picker_->EnterEditor(kind, text);
  };

  quickPanels_ = new TQuickPropertyPanels(Model, paper_);
  quickPanels_->Panels.Runtime = &Run->Runtime();
  quickPanels_->LineChanged = [this] {
    Model.PanelLine = -1;
    panelView_->Refresh();
    paper_->update();
  };
  quickPanels_->StartDesignPreview = [this] { StartLayoutTimer(); };
  quickPanels_->PlayStatement = [this] { SB_Word_PlayClick(); };
  quickPanels_->TrackCommand = [this](int command, int step) {
    static const char* const kCommands[] = {"向左掉头", "循环线接头", "重画轨迹线"};
    static const char* const kCommonLines[] = {"匀速线", "加速线", "减速线"};
    if (command >= 0 && command < 3) {
      TrackLineMenu(platform::Utf8ToGbk(kCommands[command]));
    } else if (command == 3) {
      if (eraser_) eraser_->trigger();
    } else if (command == 4) {
      // 常用轨迹线: redrawn, then 8 points by the button's step.
      tracks_.Command("重画轨迹线"_gbk);
      tracks_.Command(platform::Utf8ToGbk(kCommonLines[std::min(step, 2)]), 8);
    } else if (command == 5 || command == 6) {
      RotateTrackLine(command == 5 ? 6 : -6);
      SaveTrackLineEdit();
    }
  };

  sync_.InvalidateFrameCache = [this](int n) { quickPanels_->Panels.InvalidateFrameCache(n); };
  sync_.StartLayoutTimer = [this] { StartLayoutTimer(); };
  sync_.UpdateBoundMoveOffsets = [this](const AnsiString& name, int x, int y) {
    quickPanels_->Panels.UpdateBoundMoveOffsets(name, x, y);
  };
  sync_.StatementPanelChanged = [this] { panelView_->Refresh(); };
  sync_.Graph = &Run->Graph();
  sync_.Runtime = &Run->Runtime();
  tracks_.ShowHint = [this](const AnsiString& text) { ShowHintMessage(text, 0); };
  tutorialOps_.SetPanelEditor = [this](int n, const AnsiString& text) {
    return panelView_->SetPanelEditorText(n, text);
  };
  tutorialOps_.BuildTeacherPanel = [this] {
    Model.TeacherMode = true;
    Model.PanelLine = -1;
    panelView_->Refresh();
  };
  tracks_.InvalidateFrameCache = sync_.InvalidateFrameCache;
  Model.Hooks.ParamWritten = [this](const AnsiString& line) {
    quickPanels_->Panels.InvalidateFrameCache(Model.SelStart);
    sync_.SyncToCanvas(StatementLineId(line), StatementKeyword(line), StatementParamText(line));
  };

  // The developer menu (built with the debugging aids) opens on a right
  // press on the toolbar.
  if (QWidget* top = findChild<QWidget*>("PnTop")) top->installEventFilter(this);
}

void Tdlg_program_graph::PreviewMotionStatement() {
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  const AnsiString& line = Model.ProgramLines[Model.SelStart];
  const AnsiString item = Trim(TrimUnquote(StatementParamValue(line, 0)));
  const AnsiString material = Trim(MaterialAbove(Model.ProgramLines, Model.SelStart - 1));
  if (item.empty() || material.empty()) return;
  picker_->PreviewForStatement(StatementKeyword(line) == "人物动作"_gbk ? "act" : "exp", item,
                               GetMaterialText(material));
}

// --- The developer menu ----------------------------------------------------------------------

bool Tdlg_program_graph::TutorialProgramStep(const AnsiString& step, const AnsiString& argument) {
  const bool done = tutorialOps_.Step(step, argument);
  if (done) paper_->update();
  return done;
}

bool Tdlg_program_graph::TakeTeacherProgram() {
  if (!tutorialOps_.TakeTeacherProgram()) return false;
  Model.TeacherMode = false;
  panelView_->Refresh();
  paper_->update();
  return true;
}

void Tdlg_program_graph::SyncFromCanvas(bool fromWheel, int x, int y) {
  if (CanvasMode != 100) return;
  if (sync_.SyncFromCanvas(fromWheel, x, y)) paper_->update();
}

void Tdlg_program_graph::SaveTrackLineEdit() {
  if (tracks_.SaveTrackLineEdit()) paper_->update();
}

void Tdlg_program_graph::TrackLineMenu(const AnsiString& command) {
  int n = 8;
  if (command == "匀速线"_gbk || command == "加速线"_gbk || command == "减速线"_gbk) {
    if (!mainForm_) return;
    n = TextToInt(Trim(mainForm_->AskText("输入点数"_gbk, "8", 0)));
  }
  if (tracks_.Command(command, n)) paper_->update();
}

void Tdlg_program_graph::RotateTrackLine(double angle) {
  TP* page = mainForm_ ? mainForm_->CurrentPage() : nullptr;
  TU* u = page ? SelectedTrackLine(*page) : nullptr;
  if (u == nullptr) return;
  u->RotateAroundPin(nullptr, angle);
  u->Normalize();
  const auto [li, gi] = page->FirstSelectedGroup();
  if (TL* layer = page->Layer(li))
    if (TG* g = layer->Group(gi)) g->UpdateBox();
  mainForm_->RenderPage();
}

bool Tdlg_program_graph::TestMenuPress(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || watched->objectName() != "PnTop") return false;
  if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
  // The developer marker file turns the developer menu on.
  if (!mainForm_ || !mainForm_->DebugOutputOn) return false;
  testMenu_->popup(QCursor::pos() + QPoint(2, 2));
  return true;
}

void Tdlg_program_graph::ShowQuickPanel() {
  HideStatementButtons();
  if (picker_) picker_->HidePicker();
  if (quickPanels_) quickPanels_->ShowQuickPanel(pnPack_ && pnPack_->isVisible());
}

void Tdlg_program_graph::HideQuickPanels() {
  if (quickPanels_) quickPanels_->HideQuickPanels();
}

void Tdlg_program_graph::SB_Word_PlayClick() {
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  HandProgramToRun();
  if (Run->PlayOneStatement(Model.ProgramLines, Model.SelStart)) RunTimer()->start();
}

bool Tdlg_program_graph::Edit1KeyPress(const QString& text, bool enter, bool escape) {
  if (escape) return true;
  if (enter) {
    SB_Word_PlayClick();
    return true;
  }
  if (text == " ") {
    if (edit1Text_.empty()) SB_Word_PlayClick();
    edit1Text_.clear();
    return true;
  }
  if (text.isEmpty() || !text[0].isLetter() || text[0].unicode() >= 128) return false;
  edit1Text_ += platform::QStringToGbk(text);
  if (picker_->Picker.FilterPalette(edit1Text_)) edit1Text_.clear();  // the palette keeps the filter
  paper_->update();
  return true;
}

}  // namespace hlxk
