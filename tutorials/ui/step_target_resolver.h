// The resolver of tutorial target paths over the live windows: a control is
// found by its hint or caption in the widget tree of the main window (its
// tool bars "Pn2" and "Pn1", the colour panel "Panel4" with its colour box
// "ColorBox", the hint panel "PnHint", the page and layer lists with their
// button bars, the menu bar), of the tutor window, the text window or a
// created dialog (by caption); a canvas target by its page point on the
// paper "Paper".  The answer is a step result text in screen coordinates
// (tutorials/step_target_paths.h); an empty text when the target is not
// there.  Canvas demonstrations are carried out before the answer "no".
#pragma once

#include <QPointer>

#include "platform/gbk.h"
#include "tutorials/step_targets.h"

class QTextEdit;
class QWidget;

namespace hlxk {

class Tdlg_look_jpg;
class TStepDemonstrations;
class TStepTargetHost;
struct TTargetPath;

// What the canvas demonstrations of a step need of the tutorial player
// beside the main page: the step's "[load_sc=…]" materials, loaded before
// the demonstration, and in small-window teaching the reference-picture
// window, whose page takes the demonstrations and answers for its own
// page points.  The tutorial window services give it.
class TStepDemoStage {
 public:
  virtual ~TStepDemoStage() = default;
  virtual void LoadStepMaterials() = 0;
  // The reference-picture window in small-window teaching; null outside it.
  virtual Tdlg_look_jpg* SmallWindowPage() = 0;
};

class TWidgetStepTargets : public TStepTargets {
 public:
  TWidgetStepTargets(QWidget* mainWindow, TStepTargetHost& host, TStepDemonstrations& demos);

  AnsiString ResolveStepTarget(const AnsiString& path) override;
  // Without a stage the demonstrations work on the main page alone and load
  // no materials.
  void SetDemoStage(TStepDemoStage* stage) { stage_ = stage; }

  // The kind resolvers; each answers the result text, empty when not found.
  AnsiString LocateMainToolIcon(const AnsiString& name, int dx, int dy);
  AnsiString LocateColourAreaIcon(const AnsiString& name, int dx, int dy);
  AnsiString LocateHintPanelIcon(const AnsiString& name, int dx, int dy);
  AnsiString LocatePageAreaItem(const AnsiString& name, int dx, int dy);
  AnsiString LocateLayerAreaItem(const AnsiString& name, int dx, int dy);
  AnsiString LocateWindowItem(const AnsiString& rest, int dx, int dy);
  AnsiString LocateMenuTitle(const AnsiString& name, int dx, int dy);
  AnsiString LocateTutorWindowIcon();
  // The paper point (page coordinates) on the screen; false without a paper.
  bool PaperToScreen(int x, int y, int& sx, int& sy) const;

 private:
  AnsiString CanvasTarget(const TTargetPath& p);
  AnsiString LocateColourPick(int r, int g, int b, bool recolour);
  AnsiString LocateListItem(bool pages, const AnsiString& name, int dx, int dy);
  QWidget* Child(const char* objectName) const;

  QPointer<QWidget> main_;
  TStepTargetHost& host_;
  TStepDemonstrations& demos_;
  TStepDemoStage* stage_ = nullptr;
};

// The screen point of a widget point, as the arrow's result text gives it.
AnsiString WidgetPointResult(const QWidget* widget, int x, int y, bool stayOnTop);

}  // namespace hlxk
