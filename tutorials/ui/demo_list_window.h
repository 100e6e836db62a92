// Tdlg_demo_list ("示例列表", title "教学示例"): the teaching examples the
// web service lists.  The block editor's "教学示例与教学短视频" shows it
// under its button; the choice is watching an example (result 3), opening it
// for editing (1) or opening a package file instead (6).
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QListWidget;
class QPushButton;

namespace hlxk {

// The rows of the service's example list: its lines trimmed, empty lines
// left out.
TStringList DemoListRows(std::string_view listText);
// The example's base name a row shows: its text before the first "=", then
// before the first ".".
AnsiString DemoBaseName(std::string_view row);

class Tdlg_demo_list : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_demo_list(QWidget* parent = nullptr);
  // The list filled from the service's reply, the first row selected.
  void SetListText(std::string_view listText);
  // The selected row's text; empty without one.
  AnsiString SelectedRow() const;
  AnsiString SelectedBase() const { return DemoBaseName(SelectedRow()); }

  QListWidget* List = nullptr;
  QPushButton *BnWatch = nullptr, *BnEdit = nullptr, *BnPackage = nullptr, *BnVideos = nullptr;

 private:
  TStringList rows_;
};

// Puts the list behind the block editor's demo button: made on first use
// and filled once from the web service (an empty reply lists nothing).
void InstallDemoListDialog();

}  // namespace hlxk
