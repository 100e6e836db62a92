// What the main window hands to the character editing tools: the shape kind
// chosen in the detail repair window, the figure editors (face, skeleton
// parts, joints, body direction) and the built-in head outline.
// The character tools install their own services with
// SetCharacterToolServices; until then the defaults take no click, draw
// nothing and change no figure.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// What the part chooser is preset with and answers: the bone (by its end
// joint), the part name, the dialog colour; "加在上面" (add on top) or
// "替换" (replace) and, on the head, the face part item chosen (1 "眉毛左" …
// 8 "脸", 0 none).
struct TFigurePartChoice {
  int joint = -1;
  AnsiString partName;
  int colour = 0;
  bool addOnTop = true;
  int facePart = 0;
};

class TCharacterToolServices {
 public:
  virtual ~TCharacterToolServices() = default;
  // The shape kind selected in the detail repair window (-1: none).
  virtual int RepairSelectedKind() { return -1; }
  // The facing chosen on the body-direction caption.
  virtual void ChangeBodyDirection(int /*x*/, int /*y*/) {}
  // The figure-part editor of the selected skeleton figure.
  virtual void EditFigurePart() {}
  // The selected figure's facing turned one step of 30 degrees (direction
  // 1 to the right, 0 to the left; 180 is followed by -150).
  virtual void TurnFigure(int /*direction*/) {}
  // --- Figure sides --------------------------------------------------------------
  // "人体侧面选择": the selected figure replaced by another body of its
  // material file, chosen from the file's groups.
  virtual void ChooseFigureSide() {}
  // --- end of figure sides ---------------------------------------------------------
  // The suit preview window: shown, or closed when it shows (SB_SuitView);
  // closed when it exists.
  virtual void SuitPreviewClick() {}
  virtual void CloseSuitPreview() {}
  // The body the suit preview dresses in the frames of a hand/foot motion
  // document.
  virtual void SetSuitPreviewBody(const AnsiString& /*body*/) {}
  // The figure editors that take named commands before the page does (face
  // editor, skeleton part editor); true when one took it.
  virtual bool RouteToEditor(const AnsiString& /*name*/, const AnsiString& /*arguments*/) {
    return false;
  }
  // The part chooser "复制到" (Tdlg_skeleton_unit) for an element pasted
  // onto the selected figure, preset with the joint and part name and
  // coloured: false when not confirmed.
  virtual bool ChooseFigurePart(TFigurePartChoice& /*choice*/) { return false; }
  // The figure of a face editor file (a drawn head's material) as one
  // group text; false when it cannot be read (the user is told).
  virtual bool FaceFileFigureText(const AnsiString& /*file*/, AnsiString& /*text*/) { return false; }
  // "截取(&U)": the range dialog at the pointer for the traced frames (both
  // boxes up to their tens): false when cancelled, else the begin and end.
  virtual bool AskTracingFrameRange(int /*frames*/, int& /*begin*/, int& /*end*/) { return false; }
  // The face drawing dialog (Tdlg_face) on a head text, its part name and
  // flag: false when not confirmed, else text is the dialog's group text.
  virtual bool FaceEditor(const AnsiString& /*name*/, AnsiString& /*text*/, int /*flag*/) {
    return false;
  }
  // The face drawing dialog on a detail of the page (caption "局部细节编辑"),
  // fitted to 0.85 of its canvas: false when not confirmed, else text is the
  // dialog's group text, drawn at `scale` times the detail's size.
  virtual bool EditDetail(AnsiString& /*text*/, double& /*scale*/) { return false; }
  // The face drawing dialog tracing the text in the font into outlines
  // ("描字", sized to fit): false when not confirmed, else group is its
  // group text.
  virtual bool TraceText(const AnsiString& /*text*/, const AnsiString& /*font*/,
                         AnsiString& /*group*/) {
    return false;
  }
  // Suit pages of the same suit style numbered one after another, after a
  // material was placed over the pages; nothing by default.
  virtual void NumberRepeatedSuits() {}

  // --- Motions and automatic animation ----------------------------------------
  // "自动生成动画" (SB_Auto): the automatic animation dialog on the current
  // page (its selection as the item), the frames written onto the pages.
  virtual void RunAutoAnimation() {}
  // The motion chooser on the selected figure; on 确定 its frames make the
  // pages of a new document.
  virtual void ChooseMotionForSelection() {}
  // The track-scale question before a track is saved, preset with the
  // scale: false for Cancel, else scale is the answer (empty: none).
  virtual bool AskTrackScale(AnsiString& /*scale*/) { return true; }

  // --- Motion and expression browser ---------------------------------------------
  // "动作与表情" (SB_Motion, left button): the selected person previews
  // motions and expressions on the paper.
  virtual void OpenMotionBrowser() {}
  // --- end of motion and expression browser -----------------------------------

  // --- Character panel ----------------------------------------------------------
  // The material browser (its category preset when given) for the selected
  // figure: the chosen material becomes the bone's parts, or with a face
  // part key that part of the head; kWearSuitJoint wears it as a suit
  // ("不是套装" when it holds none).  The page is drawn again.
  virtual void ReplaceFigurePart(int /*joint*/, const AnsiString& /*key*/, const AnsiString& /*category*/) {}
};

// The joint ReplaceFigurePart takes for wearing a suit.
inline constexpr int kWearSuitJoint = -100;

// The installed services (the defaults until SetCharacterToolServices);
// nullptr puts the defaults back.  The caller keeps them alive.
TCharacterToolServices& CharacterToolServices();
void SetCharacterToolServices(TCharacterToolServices* services);

}  // namespace hlxk
