// Tdlg_split_graph ("分割图片"): how many columns and rows a picture is cut
// into for a phone; it keeps the picture and the tiles of its last split.
// Made on first use and kept, so its boxes keep the last values.
// SplitPictureForPhone is the main window's "分割图片并下载(&S)".
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QLineEdit;

namespace hlxk {

class TWorkFolders;

class Tdlg_split_graph : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_split_graph(QWidget* parent = nullptr);
  void SetPictureFile(const AnsiString& path) { picture_ = path; }
  int GetColumns() const;
  int GetRows() const;
  // The picture cut into TileFiles inside <tempDir>\split; nothing without
  // a picture.
  void SplitPicture(int columns, int rows, const AnsiString& tempDir);
  std::vector<AnsiString> TileFiles;

  QLineEdit *EdX = nullptr, *EdY = nullptr;

 protected:
  void reject() override { done(2); }

 private:
  AnsiString picture_;
};

Tdlg_split_graph& SplitGraphDialog();

// S15Click: a picture chosen, cut as the dialog says, and its tiles offered
// to a phone in the picture window.  False when cancelled or nothing was cut.
bool SplitPictureForPhone(const TWorkFolders& folders, QWidget* parent);

}  // namespace hlxk
