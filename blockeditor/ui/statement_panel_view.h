// The statement panel PnB as widgets: the labels, list boxes, edits,
// arrows and buttons of the selected statement's layout
// (blockeditor/statement_panel_layout.h), each editor writing back through
// the model's panel edits.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/statement_panel_layout.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace hlxk {

class TStatementPanelView : public QObject {
  Q_OBJECT
 public:
  TStatementPanelView(TProgramGraphModel& model, QWidget* panel);

  // Rebuilt whenever the selection moved to another line (or PanelLine is
  // -1); the panel's old children are freed.
  void Refresh();
  void Clear();
  const TPanelLayout& Layout() const { return layout_; }

  // The editors by component name (ASCII case ignored).
  void SetEditorText(const AnsiString& name, const AnsiString& text);
  AnsiString GetEditorText(const AnsiString& name) const;
  void ShowEditorByName(const AnsiString& name, bool show);
  void ShowLabelByText(const AnsiString& caption, bool show);
  // The n-th edit or list box of the panel (from 0), in the panel's order.
  AnsiString PanelEditorText(int n) const;
  // The panel's own caption (the palette's help, "参数采用…").
  void SetCaption(const AnsiString& text);

  // Extra panels the layout asks for (pack fields, page buttons, loop).
  std::function<void(const TPanelLayout&)> LayoutShown;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void DoubleClicked(size_t i);
  void WidenSpeechEdit(size_t i);
  void Build(const TPanelLayout& layout);
  QWidget* Make(const TPanelControl& c);
  void ButtonClicked(const TPanelControl& c);
  QWidget* EditorNamed(const AnsiString& name) const;

  TProgramGraphModel& model_;
  QWidget* panel_;
  QLabel* caption_ = nullptr;
  TPanelLayout layout_;
  std::vector<QWidget*> widgets_;  // one per layout control
  bool filling_ = false;           // values are being shown, not typed
  int variableTag_ = 0;
  // Set by the first double click on a speech edit, kept for the window's
  // life: speech edits open wide from then on.
  bool widenSpeech_ = false;
};

}  // namespace hlxk
