// What the picker panel PnSort asks of the window it stands in: the picked
// text written into the statement panel, the new and edit commands of a
// kind, and where the panel stands.  Tdlg_program_graph implements it and
// hands itself to TMaterialPickerPanel at construction.
#pragma once

#include <QRect>

#include "platform/gbk.h"

namespace hlxk {

class TMaterialPickerOwner {
 public:
  virtual ~TMaterialPickerOwner() = default;

  // --- The statement panel
  // A picked text written into the statement panel's editor of that name.
  virtual void WritePickedText(const AnsiString& editor, const AnsiString& text) = 0;
  // The pick starts the design preview.
  virtual void StartPickedDesignPreview() = 0;
  // A picked action's defaults changed the statement: the panel is rebuilt.
  virtual void PickedActionDefaultsApplied() = 0;

  // --- The kind's commands
  // SB_Make: a new item of the kind; SB_Edit: the selected item edited.
  virtual void MakePickerItem(const AnsiString& kind) = 0;
  virtual void EditPickerItem(const AnsiString& kind, const AnsiString& item) = 0;
  // The list's "编辑动作(&E)" / "编辑表情(&E)" with an entry selected.
  virtual void EditPickerListItem() = 0;

  // --- Placing and previewing
  // The rectangle the panel stands on (the side canvas or Paper), in the
  // parent's coordinates.
  virtual QRect PickerArea() const = 0;
  // The picker hides while it has the focus: the canvas takes the keys back.
  virtual void FocusCanvasAfterPicker() = 0;
  // A preview replaces the paper's picture: the edited track line and
  // trimming outline are forgotten.
  virtual void PickerPreviewShown() = 0;
};

}  // namespace hlxk
