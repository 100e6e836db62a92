// The web module's side of html_browser.h: installed as its library loads
// (or as a program that links these objects starts).
#include <QApplication>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "textlang/ui/html_browser.h"
#include "textlang/ui/web_module/html_browser_window.h"

namespace hlxk {

namespace {

class TWebModule : public TWebBrowserModule {
 public:
  std::unique_ptr<THtmlBrowser> NewBrowser() override { return std::make_unique<TFrm_web>(); }

  int RunProbe() override {
    QWebEngineProfile profile;  // keeps nothing on disk
    QWebEnginePage page(&profile);
    int rc = 3;  // no answer in time
    QObject::connect(&page, &QWebEnginePage::loadFinished, qApp, [&](bool ok) {
      rc = ok ? 0 : 1;
      qApp->quit();
    });
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, qApp, [&] {
      rc = 2;
      qApp->quit();
    });
    QTimer::singleShot(kWebEngineProbeMs, qApp, [] { qApp->quit(); });
    page.setHtml(QStringLiteral("<html><body>ok</body></html>"));
    QApplication::exec();
    return rc;
  }
};

TWebModule module;
[[maybe_unused]] const bool installed = (InstallWebBrowserModule(&module), true);

}  // namespace

}  // namespace hlxk
