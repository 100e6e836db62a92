// The about box Tdlg_about: the product's name spaced out, the user's name
// (click to change it through the web service), the maker's web site
// (opened by the desktop), "软件下载到手机推荐给他人" and "关闭".  Its modal
// result: 4 a forced update (a double click on the picture, confirmed), 5
// the program offered to a phone, 2 closed.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;
class QPushButton;

namespace hlxk {

// Where the about box's user name comes from and goes to.
class TAboutUserName {
 public:
  virtual ~TAboutUserName() = default;
  // A new name asked for ("输入名称").
  virtual AnsiString AskName() = 0;
  // Sends the name to the web service and answers its reply ("ok" taken).
  virtual AnsiString ChangeName(const AnsiString& name) = 0;
  // The service took the name.
  virtual void NameChanged(const AnsiString& name) = 0;
};

class Tdlg_about : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_about(QWidget* parent = nullptr);
  void reject() override { done(2); }
  // The name shown ("匿名" when empty).
  void SetUserName(const AnsiString& name);
  const AnsiString& UserName() const { return userName_; }
  // Who asks for, sends and keeps the name while the box shows (none: a
  // click on the name does nothing).
  void SetUserNameSource(TAboutUserName* source) { nameSource_ = source; }
  // A click on the name: a new one asked for (AskName, "输入名称"); when it
  // differs, ChangeName sends it and answers the service's reply; on "ok"
  // the name changes and NameChanged is told.  True when it changed.
  bool NameClick();
  // A double click on the picture: "强制升级吗？", Yes closes with 4.
  void PictureDoubleClick();

  QLabel* LabName = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* LabLink = nullptr;
  QPushButton* BnPhone = nullptr;
  QPushButton* BnClose = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AnsiString userName_;
  TAboutUserName* nameSource_ = nullptr;
};

}  // namespace hlxk
