// The online material list Tdlg_net_sc_list ("下载素材"): the web service's
// material packages on the left, the materials of the one opened on the
// right, a chosen material saved into the user resource folder.  Made on
// first use (OpenOnlineMaterialList, which fetches the list that one time)
// and kept until the program ends.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/material_files.h"
#include "pages/online_materials.h"

class QListWidget;
class QMenu;
class QToolButton;

namespace hlxk {

class Tdlg_net_sc_list : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_net_sc_list(QWidget* parent = nullptr);

  // A blank text changes nothing; else one entry per trimmed non-empty
  // line, the first selected.
  void SetPackageList(const AnsiString& text);
  // The entry's package fetched and shown, unless it is the one shown or
  // has no file; a refused package leaves the shown one and says why.
  void OpenPackage(int row);
  // The selected material (the first of several) saved as
  // <user resource folder>\<name>.sc, asking before one is replaced; false
  // when nothing was written.
  bool SaveSelected();
  int LoadedIndex() const { return loadedIndex_; }
  const std::vector<TPackedMaterial>& Loaded() const { return loaded_; }

  QListWidget* ListBox1 = nullptr;
  QListWidget* ListView1 = nullptr;
  QToolButton* SB_OK = nullptr;      // 下载
  QToolButton* SB_Cancel = nullptr;  // 关闭
  QMenu* PopupMenu1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMaterials();
  std::vector<TOnlinePackage> packages_;
  std::vector<TPackedMaterial> loaded_;
  int loadedIndex_ = -1;
};

// The dialog, made and filled from the web service the first time, shown
// modally (like the browser, without a parent: above whichever window is
// in front).
void OpenOnlineMaterialList();

}  // namespace hlxk
