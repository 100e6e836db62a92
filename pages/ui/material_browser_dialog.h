// The material browser Tdlg_sc ("素材") on the built-in common library:
// every material as a 120 x 120 thumbnail with its name, the type buttons
// (综合 for all, one per type, 其他 for those without a type), search by
// the pinyin initials typed on the list, 确定 / 取消 and double click to
// choose.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/pinyin_initials.h"
#include "pages/material_browser.h"

class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace hlxk {

class Tdlg_sc : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sc(QWidget* parent = nullptr);

  // Fills the list from the library under the type filter (empty: all);
  // the type buttons are built from the types met when there is no filter.
  void FillMaterialList(const AnsiString& filter = {});
  // The chosen entry: its name and the data of its block; empty without
  // one.
  AnsiString GetSelectedName() const;
  AnsiString GetSelectedText() const;
  // The search letters typed so far select the first entry whose name's
  // pinyin initials hold them; true when one was found.
  bool SearchFor(const AnsiString& letters);

  QListWidget* ListView1 = nullptr;
  QLabel* LabFind = nullptr;
  QToolButton* SpeedButton2 = nullptr;  // 确定
  QToolButton* SpeedButton3 = nullptr;  // 取消
  std::vector<QToolButton*> TypeButtons;
  AnsiString TypeFilter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RebuildTypeButtons(const TStringList& types);
  void TypeKey(int key, const QString& text);
  QHBoxLayout* typeRow_ = nullptr;
  std::vector<TLibraryEntry> shown_;
  AnsiString letters_;
  TGetHZ_PY pinyin_;
};

// The material the user chooses in the browser: its name and the text to
// use (the chosen group of a material of several, or all its groups with
// 全选 when offered); false when cancelled.
bool ChooseLibraryMaterial(QWidget* parent, bool offerAll, AnsiString& name, AnsiString& text);

}  // namespace hlxk
