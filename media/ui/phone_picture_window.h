// Tdlg_sj_download ("手机下载图片"): a list of pictures, each with its
// thumbnail, and an optional text, served to a phone as one page
// (media/phone_shares.h, PictureRoutes).  Every change of the list or the
// text is served at once; the server runs while the window is open.
#pragma once

#include <vector>

#include "media/ui/phone_windows.h"

class QPlainTextEdit;
class QWidget;

namespace hlxk {

class TThumbnailList;

class Tdlg_sj_download : public TPhoneWindow {
 public:
  explicit Tdlg_sj_download(QWidget* parent = nullptr);
  // The list becomes the file (when it exists) or stays empty; then the
  // server starts.
  void SetPicture(const AnsiString& path);
  void SetPictures(const std::vector<AnsiString>& paths);
  // Lists a picture once (ASCII case ignored); false when it is listed, is
  // missing or cannot be read as a picture.
  bool AddPicture(const AnsiString& path);
  // Empties the list and the text (the server stays as it is).
  void ClearAll();
  void SetText(const AnsiString& text);
  std::vector<AnsiString> Pictures() const;
  const AnsiString& Text() const { return text_; }

  TThumbnailList* ListPictures = nullptr;
  QWidget* PnText = nullptr;
  QPlainTextEdit* MemoText = nullptr;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Serve();
  AnsiString text_;
};

// "手机下载图片(&H)" and "分割图片并下载(&S)" show the one window with
// these pictures (made on first use, kept, modal).
void ShowPicturesOnPhone(QWidget* parent, const std::vector<AnsiString>& pictures);

}  // namespace hlxk
