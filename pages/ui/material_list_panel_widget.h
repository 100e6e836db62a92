// The material and document list panel Pn_SC over the left edge of the
// main window's paper scroll box: the program's material files
// (SC_ListBox) above the drawings of its folder (HL_ListBox), both drawn by
// their captions, with the close button SpeedButton112 and the refresh
// button P3_SB_Refresh ("刷新").  Hidden until the block editor fills it.
// The lists are the model's (pages/material_list_panel.h).
#pragma once

#include <QFrame>

#include "pages/material_list_panel.h"

class QListWidget;
class QToolButton;

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

class TMaterialListPanelWidget : public QFrame {
  Q_OBJECT
 public:
  // Places materials in the open document and shows them; opens listed
  // documents in its place.
  TMaterialListPanelWidget(TOpenDocument& document, TMainDisplay& display, QWidget* parent);

  TMaterialListPanel& Model() { return model_; }
  // The model's items into the lists; the panel takes the model's height
  // at the left top of its parent, or hides when it holds nothing.
  void ShowLists();
  // The model's documents into HL_ListBox alone (the panel stays as it is).
  void ShowDocuments();

  // Double clicks on the selected item, and the two buttons.
  void SC_ListBoxDblClick();
  void HL_ListBoxDblClick();
  void P3_SB_RefreshClick();
  void SpeedButton112Click() { hide(); }

  QListWidget* SC_ListBox = nullptr;
  QListWidget* HL_ListBox = nullptr;
  QToolButton* SpeedButton112 = nullptr;
  QToolButton* P3_SB_Refresh = nullptr;

 private:
  TOpenDocument& document_;
  TMainDisplay& display_;
  TMaterialListPanel model_;
};

}  // namespace hlxk
