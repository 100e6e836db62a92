// The browser window of HTML programs, TFrm_web ("浏览器"): a small tabbed
// browser on Qt WebEngine, made by the web module (textlang/ui/html_browser.h).  Running a program of the C-like editor's HTML
// mode saves the page and opens it here as the home address.  The tool
// row holds 后退, 前进, 刷新, 首页, the address box EdURL, 访问网页 (SB_Go)
// and 关闭网页 (SB_Close); the tabs are the page control PG.
//
// The window shows local pages of the program's folders only
// (THtmlPagePolicy): every navigation of a tab and every request of a page
// is checked, a refused address is named in the status line and nothing
// else happens.  A page's request for a new window opens the link last
// under the mouse as a further tab (when the policy allows it); the new
// window itself is never made.  Pages run in a profile of their own that
// keeps nothing on disk, and their scripts get no rights beyond showing
// the page: no windows of their own, no clipboard, no remote addresses,
// no downloads, no devices or other permissions, no full screen.
#pragma once

#include <QWidget>

#include "platform/gbk.h"
#include "textlang/html_page_policy.h"
#include "textlang/ui/html_browser.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;

namespace hlxk {

class TFrm_web : public QWidget, public THtmlBrowser {
  Q_OBJECT
 public:
  explicit TFrm_web(QWidget* parent = nullptr);
  ~TFrm_web() override;

  QWidget& Window() override { return *this; }
  void SetHome(const AnsiString& address) override;
  const AnsiString& Home() const { return home_; }
  void GoHome() override;
  // With a tab: the address into the box and the active tab navigated
  // (NormaliseAddress); without one: a new tab on it as given.
  void Open(const AnsiString& address);
  // A new active tab navigated to the address as given; none (nullptr) when
  // the policy refuses the address.
  QWebEngineView* NewTab(const AnsiString& address);
  void NavigateActive(const AnsiString& address);
  // 关闭网页: the active tab closed; with no tab the window.
  void CloseActiveTab();
  // The active tab's document address; empty without one.
  AnsiString ActiveUrl() const;
  QWebEngineView* ActiveView() const;

  THtmlPagePolicy& Policy() { return policy_; }
  // The address last refused; empty when none was.
  const QString& LastRefused() const { return lastRefused_; }

  QWidget* Panel1 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton4 = nullptr, *SB_Go = nullptr, *SB_Close = nullptr;
  QLineEdit* EdURL = nullptr;
  QTabWidget* PG = nullptr;
  QLabel* Status = nullptr;

  // What the pages report: the link under the mouse (remembered when not
  // empty) and a request for a new window (the remembered link opens as a
  // further tab).
  void LinkHovered(const QString& url);
  void NewWindowRequested();
  // A page's engine process stopped abnormally: the home page is offered
  // to the system's browser.
  void EngineStopped();

 private:
  friend class THtmlProgramPage;
  void Refused(const QUrl& url);

  QWebEngineProfile* profile_ = nullptr;
  THtmlPagePolicy policy_;
  AnsiString home_;
  QString statusText_;
  QString lastRefused_;
  bool offering_ = false;
};

}  // namespace hlxk
