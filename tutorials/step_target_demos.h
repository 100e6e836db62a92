// What the tutorial resolver does on the paper itself: the canvas targets
// that are demonstrated rather than pointed at ("画布-移动到", "画布-素材缩放",
// "画布-素材粘贴", "画布-素材拉线", "画布-素材拉面", "画布-素材拉形"), the recolouring
// of "画布-换颜色" and the centre of the selected material.  They work on the
// current page of the open document, draw it again after each change (the
// pointer mark drawn on the paper where the material is) and take a video
// frame of each drawn state while a tutorial is filmed.  Pauses pump the
// window's events.
#pragma once

#include "platform/points.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TG;

class TStepDemonstrations {
 public:
  TStepDemonstrations(TOpenDocument& document, TMainDisplay& display) : document_(document), display_(display) {}

  // The centre of the first selected group of the current layer; false
  // when nothing is selected.
  bool SelectedMaterialCentre(TPoint& centre);
  // The first selected group's first shape takes the colour as its brush
  // colour (and pen colour when it is a line); false when none.
  bool RecolourSelectedMaterial(int colour);
  // The first selected group glides to the page point in four fifths, 200
  // ms apart, then to the exact point.
  bool MoveTo(int x, int y);
  // The first selected group is scaled into the rectangle in four steps,
  // then fitted; nothing for a rectangle or bounds without area.
  bool ScaleTo(int x1, int y1, int x2, int y2);
  enum class TDrawing { kReveal, kOutline, kFill, kGrow };
  // Each selected group of the current layer shown in turn as the drawing
  // says; the last one is left selected.  False when none was selected.
  bool DrawSelected(TDrawing how);

  // The white pointer mark with its black outline on the paper's picture.
  void DrawPointerMark(int x, int y);
  // Pause length multiplier: tests set 0 to run without waiting.
  int pauseScale = 1;

 private:
  TG* SelectedGroup();
  void Pause(int ms);
  void ShowPage(bool mark, int x, int y);
  void ShowOne(TG& group, TDrawing how, int ms);

  TOpenDocument& document_;
  TMainDisplay& display_;
};

}  // namespace hlxk
