// The quick property panels as widgets on the editor's canvas: Pn_Mouth,
// PnActor, Pn_MP4, Pn_Lab, Pn_Trk, Pn_Stop and Pn_Arrow with their buttons
// (named and hinted as the window's controls), and the speaker list
// say_man_List.  Each button asks TQuickPanels (blockeditor/quick_panels.h)
// and tells the window what changed.
#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "blockeditor/program_lookups.h"
#include "blockeditor/quick_panels.h"
#include "blockeditor/ui/quick_panels_owner.h"

class QListWidget;
class QToolButton;
class QWidget;

namespace hlxk {

class TQuickPropertyPanels : public QObject {
  Q_OBJECT
 public:
  // The owner is told what each button changed.
  TQuickPropertyPanels(TProgramGraphModel& model, TQuickPanelsOwner& owner, QWidget* canvas);

  TQuickPanels Panels;

  // ShowQuickPanel: the panel that fits the selected statement (nothing
  // while the pack panel shows).
  void ShowQuickPanel(bool packPanelVisible);
  void HideQuickPanels();
  QWidget* Panel(TQuickPanel panel) const;
  // A button by its object name ("SpeedButton79", "SB_T_Add" …).
  QToolButton* Button(const char* name) const;
  QListWidget* say_man_List() const { return speakers_; }
  // Shows the speaker list below Pn_Mouth.
  void ShowSpeakerList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakePanel(TQuickPanel panel, const char* name, int width);
  QToolButton* AddButton(QWidget* panel, const char* name, const char* hint, const char* text,
                         std::function<void()> click);
  void Press(TQuickPanels::TButton button);

  TProgramGraphModel& model_;
  TQuickPanelsOwner& owner_;
  QWidget* canvas_;
  std::map<TQuickPanel, QWidget*> panels_;
  std::map<std::string, QToolButton*> buttons_;
  QListWidget* speakers_ = nullptr;
  int commonTrackStep_ = 0;  // SB_Trk_Line's tag
  TPersonCache persons_;
};

}  // namespace hlxk
