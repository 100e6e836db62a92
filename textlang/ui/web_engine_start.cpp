#include "textlang/ui/web_engine_start.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "foundation/ui/desktop_opener.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A check that shows nothing after this long failed.
constexpr int kProbeMs = 30000;

QString& ProbeProgram() {
  static QString program;
  return program;
}

std::optional<TWebEngineState>& Answer() {
  static std::optional<TWebEngineState> answer;
  return answer;
}

}  // namespace

void PrepareWebEngineStart() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") && !flags.contains("--no-sandbox"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int RunWebEngineProbe(int& argc, char** argv) {
  QApplication app(argc, argv);
  QWebEngineProfile profile;  // keeps nothing on disk
  QWebEnginePage page(&profile);
  int rc = 3;  // no answer in time
  QObject::connect(&page, &QWebEnginePage::loadFinished, &app, [&](bool ok) {
    rc = ok ? 0 : 1;
    app.quit();
  });
  QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &app, [&] {
    rc = 2;
    app.quit();
  });
  QTimer::singleShot(kProbeMs, &app, [&] { app.quit(); });
  page.setHtml(QStringLiteral("<html><body>ok</body></html>"));
  app.exec();
  return rc;
}

void SetWebEngineProbeProgram(const QString& program) {
  ProbeProgram() = program;
  Answer().reset();
}

const TWebEngineState& WebEngineState() {
  if (Answer()) return *Answer();
  TWebEngineState state;
  if (!ProbeProgram().isEmpty()) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    probe.start(ProbeProgram(), {QString::fromLatin1(kWebEngineProbeArgument)});
    const bool finished = probe.waitForStarted() && probe.waitForFinished(kProbeMs + 5000);
    QGuiApplication::restoreOverrideCursor();
    if (!finished) probe.kill();
    state.usable = finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (!state.usable) {
      state.log = QString::fromLocal8Bit(probe.readAll());
      std::fprintf(stderr, "hlxk: the web engine did not start:\n%s\n", qPrintable(state.log));
    }
  }
  return Answer().emplace(state);
}

void OfferSystemBrowser(const AnsiString& pageFile, bool stopped) {
  const AnsiString why = stopped ? "网页浏览组件停止了工作，网页不能在程序里显示。"_gbk
                                 : "网页浏览组件在这台电脑上不能启动，网页不能在程序里显示。"_gbk;
  const int answer = platform::Ui().ShowMessage(why + "\r\n要用系统的浏览器打开这个网页吗?"_gbk, "提示"_gbk,
                                                platform::kMsgYesNo);
  if (answer != platform::kIdYes) return;
  if (!OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(pageFile))))
    platform::Ui().ShowMessage("没有找到能打开网页的浏览器。网页保存在:\r\n"_gbk + pageFile, "提示"_gbk,
                               platform::kMsgOk);
}

}  // namespace hlxk
