// The group list Tdlg_sc_select ("素材列表"): the groups of one material as
// 120 x 120 thumbnails, to choose one (单选) or all (全选), to delete groups
// and to mark groups as parts of a person's suit.  A material read from a
// file is rewritten after every deletion or mark, named after its file.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QListWidget;
class QMenu;
class QRadioButton;
class QWidget;

namespace hlxk {

class Tdlg_sc_select : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sc_select(QWidget* parent = nullptr);

  // Lists the groups of the material: one entry per group when it has at
  // least two, the first selected (the list stays empty for one); the
  // number of groups.  file: the material's file, empty for a library
  // material (then deleting and marking change nothing on disk).
  int ListMaterialGroups(const AnsiString& file, const AnsiString& name, const AnsiString& text);
  // The selected group's text; empty without a selection or when RG shows
  // with 全选 chosen.
  AnsiString GetSelectedGroup() const;
  // 1, or the number of groups when 全选 is chosen.
  int SelectedCount() const;
  bool AllChosen() const;
  // The groups as the list holds them now.
  const TStringList& Groups() const { return groups_; }

  // 删除(&D): removes the selected entry, selects the one now in its place
  // (the last when it was last) and rewrites the file.
  void DeleteSelected();
  // 作为人物套装(&S): the selected group's suitStyle set to the kind; the
  // entry redrawn and the file rewritten.
  void MarkSelectedAsSuitPart(int kind);

  // Some listed group carries a suitStyle (a part of a suit).
  bool PartKind = false;
  // Entries are numbered (5 or more groups).
  bool Numbering = false;
  // The file shown; empty for a library material.
  AnsiString FileName;

  QListWidget* ListBox1 = nullptr;
  QWidget* RG = nullptr;           // the choice, hidden unless the caller shows it
  QRadioButton* Single = nullptr;  // 单选
  QRadioButton* All = nullptr;     // 全选
  QWidget* ButtonPanel = nullptr;  // the wheel over it switches RG
  QMenu* PopupMenu1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddEntry(int index);
  void RedrawEntry(int index);
  void RewriteFile();
  TStringList groups_;
  AnsiString name_;
};

// The group list, made on first use and kept until the program ends.
Tdlg_sc_select& MaterialGroupList();

}  // namespace hlxk
