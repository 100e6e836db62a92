// The group list Tdlg_sc_select ("素材列表") that offers the groups of a
// material of several, one (单选) or all (全选).
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QListWidget;
class QRadioButton;

namespace hlxk {

class Tdlg_sc_select : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sc_select(QWidget* parent = nullptr);

  // One entry per group of the text when it has at least two; the number
  // of groups (the list stays empty for one).
  int ListMaterialGroups(const AnsiString& name, const AnsiString& text);
  // The selected group's text; empty without a selection or with 全选.
  AnsiString GetSelectedGroup() const;
  bool AllChosen() const;

  QListWidget* ListBox1 = nullptr;
  QRadioButton* Single = nullptr;  // 单选
  QRadioButton* All = nullptr;     // 全选

 private:
  TStringList groups_;
};

}  // namespace hlxk
