// The sharing windows: Tdlg_share ("分享设置"), which offers what can be done
// with a made video (its folder, a phone, playing, transcoding, a video
// site, or the merge, cut and slice tools, which the caller opens on the
// result); Tdlg_share_code2, a QR code of an address to scan; and the QR
// code generator Tdlg_code2_create ("二维码产生器"), coloured QR pictures of
// any text, copied or saved.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <functional>

#include "media/ui/dialog_parts.h"
#include "platform/gbk.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace hlxk {

class CommandProgress;

class Tdlg_share : public QDialog {
 public:
  // Results the caller acts on.
  enum { kMerge = 4, kCut = 5, kVideoSite = 6, kSlice = 8 };
  explicit Tdlg_share(const AnsiString& exeDir, QWidget* parent = nullptr);
  // The file, the title and the author; the title goes to the title bar.
  void SetUp(const AnsiString& title, const AnsiString& author, const AnsiString& file);
  const AnsiString& File() const { return file_; }
  // "开始转码": the file transcoded to the chosen codec beside it; the copy
  // becomes the shared file.  False when nothing was made.
  bool Transcode();
  // The caller's bar that steps with the conversions (none: only the
  // dialog's own bar shows).
  CommandProgress* LentProgress = nullptr;

  QLineEdit *EdTitle = nullptr, *EdName = nullptr;
  QSpinBox* EdAge = nullptr;
  QWidget* Pn = nullptr;  // the transcode panel
  QComboBox* CB = nullptr;
  QProgressBar* Bar = nullptr;
  QPushButton *BtnFolder = nullptr, *BtnPhone = nullptr, *BtnPlay = nullptr;
  // How a file or its folder is shown, and how the phone download opens
  // (tests look instead).
  TMadeFileActions* Actions = &TMadeFileActions::Desktop();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AnsiString exeDir_, file_;
};

// ShowShareDialog: the dialog (made on first use and kept) for the file;
// its result.
// A lent progress (a bar of the caller's window) shows the dialog's
// conversions while the dialog is open.
int ShowShareDialog(QWidget* parent, const AnsiString& exeDir, const AnsiString& title,
                    const AnsiString& author, const AnsiString& file, CommandProgress* lentProgress = nullptr);
// The dialog itself (made on first use and kept).
Tdlg_share& ShareDialog(QWidget* parent, const AnsiString& exeDir);

// ShareToWeb: the dialog, and on OK the work published with its share page
// (PublishShare, media/share_publish.h; the author with the age typed) and
// the page's QR code shown; a failure is told in a message.  True when it
// was published.
bool ShareToWeb(QWidget* parent, const AnsiString& exeDir, const AnsiString& shareFolder,
                const AnsiString& userId, const AnsiString& title, const AnsiString& name,
                const AnsiString& file, const std::function<bool(const AnsiString&)>& saveFace);

class Tdlg_share_code2 : public QDialog {
 public:
  explicit Tdlg_share_code2(QWidget* parent = nullptr);
  void SetCode(const AnsiString& text);
  QLabel* Code = nullptr;
};

// ShowShareQrCode: the address as a QR code, modally.
void ShowShareQrCode(QWidget* parent, const AnsiString& address);

class Tdlg_code2_create : public QDialog {
 public:
  explicit Tdlg_code2_create(QWidget* parent = nullptr);
  // "生成": the QR picture of the trimmed text in the QR colour.
  void Generate();
  // "保存": by the chosen name's extension (.jpg, .bmp, .png).
  void Save();
  const QImage& Picture() const { return picture_; }

  QPlainTextEdit* Memo = nullptr;
  QLabel* Image = nullptr;
  QPushButton *BtnCopy = nullptr, *BtnSave = nullptr;
  QColor QrColour{10, 10, 255};
  // The colour dialog of a double click on the picture (tests answer).
  std::function<QColor(const QColor& current)> ChooseColour;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QImage picture_;
};

// "二维码产生器(&H)".
void ShowQrCodeMaker(QWidget* parent);

}  // namespace hlxk
