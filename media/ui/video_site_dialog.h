// Tdlg_MP4_web ("视频网站"): the user's list of video web sites (media/
// video_sites.h), each drawn with its name (and "[备注]" when it has a
// remark) over its address; sites are added, changed, removed and moved,
// and the chosen site's address is handed back.  Made on first use (the
// file read then) and kept.  PublishToVideoSite is the block editor's
// publish command.
#pragma once

#include <QDialog>
#include <vector>

#include "media/video_sites.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hlxk {

class Tdlg_MP4_web : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_MP4_web(QWidget* parent = nullptr);
  // The list read from the program folder's `_v_web.ini`.
  void Load(const AnsiString& programFolder);
  // The address of the selected site; empty when none is selected.
  AnsiString GetSelectedAddress() const;

  // "添加", "修改", the panel's "确定", "删除", "上移" / "下移".
  void AddClick();
  void EditClick();
  void PanelOkClick();
  void DeleteClick();
  void Move(int by);

  QListWidget* ListBox1 = nullptr;
  QWidget* Pn = nullptr;
  QLineEdit *EdName = nullptr, *EdHttp = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton *BnOk = nullptr, *BnCancel = nullptr, *PnOk = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void ShowSites(int selected);
  void Write();
  std::vector<TVideoSite> sites_;
  AnsiString file_;
  int editing_ = -1;
  bool changed_ = false;
};

// The dialog of the program, made on first use for the program folder.
Tdlg_MP4_web& VideoSiteDialog(const AnsiString& programFolder);

// LL_WebClick's road: the video's path (when one is given) on the
// clipboard, the site list shown, and a chosen web address opened by the
// desktop's browser.  False when nothing was opened.
bool PublishToVideoSite(const AnsiString& programFolder, const AnsiString& videoPath);

}  // namespace hlxk
