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

class QListWidget;
class QToolButton;
class QWidget;

namespace hlxk {

class TQuickPropertyPanels : public QObject {
  Q_OBJECT
 public:
  TQuickPropertyPanels(TProgramGraphModel& model, QWidget* canvas);

  TQuickPanels Panels;

  // The selected line changed: the window repaints and shows the panel's
  // values again (ShowParamValues); the design preview; the 运行 button; the
  // track-line buttons (0 turn, 1 loop, 2 redraw, 3 eraser, 4 the common
  // lines with the step 0, 1 or 2, 5 left and 6 right rotation); "替换所有说话人".
  std::function<void()> LineChanged;
  std::function<void()> StartDesignPreview;
  std::function<void()> PlayStatement;
  std::function<void(int command, int step)> TrackCommand;
  std::function<void()> ReplaceSpeakers;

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
  QWidget* canvas_;
  std::map<TQuickPanel, QWidget*> panels_;
  std::map<std::string, QToolButton*> buttons_;
  QListWidget* speakers_ = nullptr;
  int commonTrackStep_ = 0;  // SB_Trk_Line's tag
  TPersonCache persons_;
};

}  // namespace hlxk
