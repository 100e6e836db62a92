// The skeleton part editor Tdlg_skeleton_sc_edit: the drawings of one bone
// of a skeleton figure side by side as cards, to duplicate, edit in the
// face editor, delete, reorder, copy and paste, and to choose the one in
// use.  确定 (and a
// double-click on a card's picture) gives 1, 取消, Esc and closing 2.
#pragma once

#include <QDialog>
#include <vector>

#include "chartools/skeleton_part_variants.h"
#include "platform/gbk.h"

class QScrollArea;
class QMenu;

namespace hlxk {

class TFaceEditorHost;
class TVariantCard;

class Tdlg_skeleton_sc_edit : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_skeleton_sc_edit(TFaceEditorHost* face, QWidget* parent = nullptr);

  // The caption, also the face editor's when a variant is edited.
  void SetCaption(const AnsiString& caption);
  // Set-up with the bone's end joint and its variant list text.
  void LoadVariants(int joint, const AnsiString& list_text);
  AnsiString GetVariants() { return variants_.Text(); }
  const TSkeletonPartVariants& Variants() const { return variants_; }

  // A face button's command (argument "12") on the current variant, whose
  // card is drawn again.
  void ApplyCommand(const AnsiString& name, const AnsiString& args);
  // The face buttons' strip (shown for the head bone only).
  QWidget* FaceStrip() const { return PnFace; }

  // The buttons, menu items and card buttons.
  void MoveClick(bool left);       // 左移 / 右移
  void ClearClick();               // 清空
  void DuplicateClick(int index);  // 复制一个 (-1: the current variant)
  // 编辑: the variant in the face editor; false when nothing changed.
  bool EditClick(int index);
  void DeleteClick(int index);
  void CopyClick();    // 复制至剪贴板
  void PasteClick();   // 从剪贴板粘贴
  void ChooseCard(int index);
  // The cards' horizontal scroll position.
  int ScrollPosition() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TVariantCard& CardFor(int index);
  void DrawCard(int index);
  void LayOutCards();
  void MarkCurrent();
  void ScrollTo(int left);
  void ScrollCurrentIntoView();
  void HideCards();
  void AddCard(int index);
  TFaceEditorHost* face_;
  AnsiString caption_;
  TSkeletonPartVariants variants_;
  std::vector<TVariantCard*> cards_;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* strip_ = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QWidget* PnFace = nullptr;
};

// The one editor, made on first use.
Tdlg_skeleton_sc_edit& SkeletonPartDialog(TFaceEditorHost* face = nullptr, QWidget* parent = nullptr);

}  // namespace hlxk
