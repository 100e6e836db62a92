// The picker panel PnSort of the block editor: the list ListBox1 of the
// kind's items, the search field EdSort ("筛选"), the alphabet strip PAbc,
// the new and edit buttons, the category button and the colour list.  A
// click previews the item on the main window's paper (drawn on a scratch
// page, the document untouched), a double click writes it into the
// statement panel's editor of the kind.  The logic is TMaterialPicker's
// (blockeditor/material_picker.h); this panel turns Qt events into it.
#pragma once

#include <QWidget>
#include "blockeditor/material_picker.h"
#include "blockeditor/picker_preview.h"
#include "blockeditor/ui/material_picker_owner.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;
class QToolButton;

namespace hlxk {

class TPaperPicture;
class TProgramGraphModel;
class TXK;

class TMaterialPickerPanel : public QWidget {
  Q_OBJECT
 public:
  // The previews go to the main window's paper (none: they are only drawn
  // into the preview picture); dz and bk previews use the runtime.  The
  // owner takes the picks and places the panel.
  TMaterialPickerPanel(TProgramGraphModel& model, TMaterialPickerOwner& owner, TPaperPicture* mainPaper,
                       TXK* runtime, QWidget* parent);

  TMaterialPicker Picker;
  TPickerPreview Preview;

  // PickerEditEnter: an editor of the kind got the focus.
  void EnterEditor(const AnsiString& kind, const AnsiString& editorText);
  // "刷新(&R)": the kind's list read again and shown in full.
  void RefreshList();
  // ShowPicker: placed and shown when hidden, the list focused.
  void ShowPicker();
  void ShowColourList();
  // ListBox1Click's preview of an entry.
  void PreviewPickerItem(const AnsiString& item);
  // ListBox1DblClick on the selected row.
  void ListBox1DblClick();
  // One tick of Timer_sort: the next frame of the preview animation.
  void Timer_sortTimer();
  // The canvas double click of a statement: the kind's list is shown (as
  // the second kind) and the item previewed.
  void PreviewForStatement(const AnsiString& kind, const AnsiString& item, const AnsiString& figureText);
  void HidePicker();

  QListWidget* ListBox1() const { return list_; }
  QLineEdit* EdSort() const { return search_; }
  QWidget* PAbc() const { return abc_; }
  QListWidget* ListBox_Color() const { return colours_; }
  QLabel* LabItem() const { return labItem_; }
  QToolButton* SB_Make() const { return make_; }
  QToolButton* SB_Edit() const { return edit_; }
  QToolButton* SpeedButton6() const { return category_; }
  QTimer* Timer_sort() const { return timer_; }
  QMenu* PopupMenu3() const { return listMenu_; }
  // The list's selected entry; empty when none.
  AnsiString SelectedItem() const;
  // The paper picture the previews draw on: the main window's, or the
  // panel's own without one.
  platform::TBitmap& PaperPicture();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowList();
  void StartAnimation(int frames);
  void ShowPreviewGroup();
  void ShowPaper();
  void CategoryMenuClick(const AnsiString& caption);
  void ListBox_ColorDblClick();

  TProgramGraphModel& model_;
  TMaterialPickerOwner& owner_;
  TPaperPicture* mainPaper_;
  TXK* runtime_;
  QLabel* labItem_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* search_ = nullptr;
  QToolButton* make_ = nullptr;
  QToolButton* edit_ = nullptr;
  QToolButton* category_ = nullptr;
  QWidget* abc_ = nullptr;
  QListWidget* colours_ = nullptr;
  QTimer* timer_ = nullptr;
  QMenu* categoryMenu_ = nullptr;
  QMenu* listMenu_ = nullptr;  // PopupMenu3
  int frame_ = 0;              // Timer_sort's tag
  bool filling_ = false;
  platform::TBitmap ownPaper_;
};

}  // namespace hlxk
