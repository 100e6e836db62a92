// The part chooser "复制到" (Tdlg_skeleton_unit): the body part of a
// skeleton figure onto which a copied part is put — sixteen buttons over a
// figure, tagged with the figure's bone tags — whether it is added on top
// or replaces, and, replacing on the face, which face part.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_skeleton_unit : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_skeleton_unit(QWidget* parent = nullptr);
  // PnMan, RG1 and RG2 take the colour (0x00BBGGRR).
  void SetPanelColour(int colour);
  // The first body-part button of that tag acts as clicked; on the face
  // (20) "替换" and the face part of the name (Brow_L 眉毛左 … Face 脸,
  // anything else 头部) are chosen.
  void SelectTarget(int tag, const AnsiString& part_name);
  // A body-part button clicked: its tag, its hint as RG1's caption and
  // after "复制到 " in the dialog's, then the RG2 rule.
  void ChooseBodyPart(QToolButton* button);
  int TargetTag = 20;
  int AddOrReplace() const;  // 0 "加在上面", 1 "替换"
  int FacePart() const;      // RG2: 0 "头部" … 8 "脸"
  QWidget* PnMan = nullptr;
  QGroupBox* RG1 = nullptr;
  QGroupBox* RG2 = nullptr;
  QButtonGroup* RG1Items = nullptr;
  QButtonGroup* RG2Items = nullptr;
  std::vector<QToolButton*> PartButtons;

 private:
  // RG2 is shown only while replacing on the face.
  void ApplyFaceRule();
};

}  // namespace hlxk
