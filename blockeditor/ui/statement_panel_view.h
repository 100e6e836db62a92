// The statement panel PnB as widgets: the labels, list boxes, edits,
// arrows and buttons of the selected statement's layout
// (blockeditor/statement_panel_layout.h), each editor writing back through
// the model's panel edits.
#pragma once

#include <QObject>
#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/statement_panel_layout.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace hlxk {

class TBlockEditorDocuments;
class TBlockEditorPaper;

// What the statement panel asks of the window around it.
class TStatementPanelOwner {
 public:
  virtual ~TStatementPanelOwner() = default;
  // Extra panels the layout asks for (pack fields, page buttons, loop).
  virtual void StatementLayoutShown(const TPanelLayout& layout) = 0;
  // The kind button of a picker editor was pressed: the window offers that
  // kind's new and edit commands ("sc", "dz", "act", "exp", "bk").
  virtual void ShowPickerCommands(const AnsiString& kind) = 0;
  // A picker editor (tag 1000 and more, named after its kind) got the
  // focus: the picker opens for it.
  virtual void PickerEditorEntered(const AnsiString& kind, const AnsiString& text) = 0;
};

class TStatementPanelView : public QObject {
  Q_OBJECT
 public:
  // The owner is told of the layouts shown and the picker editors used.
  TStatementPanelView(TProgramGraphModel& model, TStatementPanelOwner& owner, QWidget* panel);

  // Rebuilt whenever the selection moved to another line (or PanelLine is
  // -1); the panel's old children are freed.
  void Refresh();
  void Clear();
  const TPanelLayout& Layout() const { return layout_; }

  // The editors by component name (ASCII case ignored).
  void SetEditorText(const AnsiString& name, const AnsiString& text);
  AnsiString GetEditorText(const AnsiString& name) const;
  // Shows the text in the n-th edit or list box of the panel (from 0, in
  // the panel's order) without writing it back; false when the panel has
  // no n-th one.
  bool SetPanelEditorText(int n, const AnsiString& text);
  // "图片缩放与裁剪" / "裁剪": the editor's picture in the zoom and crop
  // dialog; a picture changed there is saved as PNG beside it (with "_b"
  // when that PNG exists) and the editor pointed at it.
  void CropEditorPicture(const AnsiString& editor, bool pictureNamesOnly);
  // "编辑文字" (also a double click on a narration statement): the text
  // dialog over the narration's text, written back on OK.
  void EditNarrationText();
  // The panel's own caption (the palette's help, "参数采用…").
  void SetCaption(const AnsiString& text);

  // Widths kept for the named list boxes: the width while dropped down
  // under the name, the list's own width under the name followed by "_o"
  // (kept the first time it drops down).  0 when none is kept.
  void SetStoredWidth(const AnsiString& name, int width);
  int StoredWidth(const AnsiString& name) const;
  // A list drops down: it takes its dropped width; it is left or a value is
  // chosen: it takes its own width back.
  void PanelComboDropDown(QWidget* box);
  void PanelComboExit(QWidget* box);

  // The main window's document that chosen documents and pictures go to,
  // and its paper for the refusal's message (none: they are only written
  // into the statement).
  TBlockEditorDocuments* Documents = nullptr;
  TBlockEditorPaper* Paper = nullptr;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void DoubleClicked(size_t i);
  void WidenSpeechEdit(size_t i);
  void Build(const TPanelLayout& layout);
  QWidget* Make(const TPanelControl& c);
  void ButtonClicked(const TPanelControl& c);
  void PickerButtonClicked(const TPanelControl& c);

  QWidget* EditorNamed(const AnsiString& name) const;

  TProgramGraphModel& model_;
  TStatementPanelOwner& owner_;
  QWidget* panel_;
  QLabel* caption_ = nullptr;
  TPanelLayout layout_;
  std::vector<QWidget*> widgets_;  // one per layout control
  bool filling_ = false;           // values are being shown, not typed
  TStringList droppedWidths_;      // DroppedWidths: name=width
  int variableTag_ = 0;
  // Set by the first double click on a speech edit, kept for the window's
  // life: speech edits open wide from then on.
  bool widenSpeech_ = false;
};

}  // namespace hlxk
