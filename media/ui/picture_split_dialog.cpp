/*
 * Asks for a picture and a grid, cuts the picture into tiles and offers them to a phone.
 * SplitPictureForPhone runs the steps in order: file choice, dialog, split, phone window; it stops
 * with false at the first one that yields nothing. The dialog object is shared and kept, and
 * carries the picture and the tiles between the steps.
 */
#include "media/ui/picture_split_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "editor/work_folders.h"
#include "foundation/ui/form_lookup.h"
#include "media/picture_split.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/phone_picture_window.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_split_graph::Tdlg_split_graph(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("分割图片"_gbk));
  setModal(true);
  auto* form = new QFormLayout(this);
  EdX = new QLineEdit(QStringLiteral("3"), this);
  EdX->setObjectName(QStringLiteral("EdX"));
  EdY = new QLineEdit(QStringLiteral("3"), this);
  EdY->setObjectName(QStringLiteral("EdY"));
  form->addRow(Q("横向"_gbk), EdX);
  form->addRow(Q("纵向"_gbk), EdY);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddNamedButton(this, buttons, "确定"_gbk, "BnOk", false);
  QPushButton* cancel = AddNamedButton(this, buttons, "取消"_gbk, "BnCancel", false);
  ok->setDefault(true);
  form->addRow(buttons);
  // The answer 1 means cut; 2 is cancel, which reject() gives too, so Esc and the title bar's
  // close count as cancel.
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
}

// The boxes have no validator, so whatever was typed goes through GridCountOfText.
int Tdlg_split_graph::GetColumns() const { return GridCountOfText(platform::QStringToGbk(EdX->text())); }
int Tdlg_split_graph::GetRows() const { return GridCountOfText(platform::QStringToGbk(EdY->text())); }

void Tdlg_split_graph::SplitPicture(int columns, int rows, const AnsiString& tempDir) {
  // Without a picture TileFiles keeps the tiles of the split before.
  if (picture_.empty()) return;
  TileFiles = SplitPictureFile(picture_, columns, rows, tempDir);
}

Tdlg_split_graph& SplitGraphDialog() { return *FindOrCreateForm<Tdlg_split_graph>("Tdlg_split_graph"); }

bool SplitPictureForPhone(const TWorkFolders& folders, QWidget* parent) {
  platform::FileDialogRequest request;
  request.filter =
      "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  const AnsiString picture = platform::Ui().AskOpenFileName(request);
  if (picture.empty()) return false;
  Tdlg_split_graph& dialog = SplitGraphDialog();
  // Must precede the split, which reads the picture from the dialog.
  dialog.SetPictureFile(picture);
  if (dialog.exec() != 1) return false;
  dialog.SplitPicture(dialog.GetColumns(), dialog.GetRows(), folders.TempFolder());
  if (dialog.TileFiles.empty()) return false;
  ShowPicturesOnPhone(parent, dialog.TileFiles);
  return true;
}

}  // namespace hlxk
