// The three pickers by which the block editor replaces the characters its
// program uses:
//   Tdlg_Chg_SC        "角色替换": a character of the program (left) and the
//                      material that replaces it (right), each list with a
//                      filter box (筛选);
//   Tdlg_replace_sc    "替  换": the character a material file from disk
//                      replaces;
//   Tdlg_replace_actor "替换角色": which of several main actors is replaced.
// Each is made on first use and kept; the editor reads the chosen names and
// does the replacing itself.  Modal result 1 when confirmed.
#pragma once

#include <QDialog>

#include "foundation/pinyin_initials.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace hlxk {

class Tdlg_Chg_SC : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_Chg_SC(QWidget* parent = nullptr);
  // The characters into the left list (and its master copy).
  void SetCharacters(const TStringList& characters);
  // The right list is filled for a folder key: NeedsCandidates answers
  // whether the key differs from the last one (ASCII case ignored), and
  // SetCandidates fills the list and its master copy and keeps the key.
  bool NeedsCandidates(const AnsiString& key) const;
  void SetCandidates(const AnsiString& key, const TStringList& candidates);
  // The selected entries; empty with no selection.
  AnsiString GetLeftSelection() const;
  AnsiString GetRightSelection() const;
  // SB_YES: closes with 1 when both sides are chosen, else says which is
  // missing and stays open.
  void Confirm();

  QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
  QToolButton *SB_YES = nullptr, *SpeedButton13 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TStringList leftMaster_, rightMaster_;
  AnsiString candidateKey_;
  bool keySet_ = false;
  TGetHZ_PY pinyin_;
};

class Tdlg_replace_sc : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_replace_sc(QWidget* parent = nullptr);
  void SetCharacters(const TStringList& characters);
  AnsiString GetSelection() const;
  // SB_YES, a double click or Enter: 1 with a selection, else "未选素材".
  void Confirm();

  QListWidget* ListBox1 = nullptr;
  QToolButton *SB_YES = nullptr, *SpeedButton13 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class Tdlg_replace_actor : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_replace_actor(QWidget* parent = nullptr);
  AnsiString GetSelection() const;
  // 确定: 1 with a selection, else "未选角色！".
  void Confirm();

  QListWidget* ListBox1 = nullptr;
  QPushButton *OkButton = nullptr, *CancelButton = nullptr;
};

// The picker (made on first use) at the button's right edge and top, its
// left list the characters (fill the candidates first): its modal result.
Tdlg_Chg_SC& ChangeMaterialPicker();
int ShowChangeMaterialPicker(QWidget* button, const TStringList& characters);

// Tdlg_replace_sc with these characters: its modal result.
int ShowReplaceMaterialPicker(const TStringList& characters);
Tdlg_replace_sc& ReplaceMaterialPicker();
// Tdlg_replace_actor with these actors: its modal result.
int ShowReplaceActorPicker(const TStringList& actors);
Tdlg_replace_actor& ReplaceActorPicker();

}  // namespace hlxk
