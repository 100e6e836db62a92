#include "textlang/ui/web_engine_start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "foundation/ui/desktop_opener.h"
#include "platform/loaded_module.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "textlang/ui/html_browser.h"

// Qt's own setter of the context every later one shares with (QtGui; what
// QGuiApplication calls for Qt::AA_ShareOpenGLContexts).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace hlxk {

using namespace hlxk::literals;

namespace {

QString& ProbeProgram() {
  static QString program;
  return program;
}

std::optional<TWebEngineState>& Answer() {
  static std::optional<TWebEngineState> answer;
  return answer;
}

platform::TModuleSlot<TWebBrowserModule>& Slot() {
  static platform::TModuleSlot<TWebBrowserModule> slot;
  return slot;
}

// The engine draws in contexts shared with one the application holds.  An
// application that did not ask for it at its start (Qt::AA_ShareOpenGLContexts)
// gets it here, before the engine's library loads and looks for it.
void ShareDrawingContexts() {
  if (QOpenGLContext::globalShareContext() || !qApp) return;
  auto* context = new QOpenGLContext(qApp);
  context->create();  // as the application does: kept even when it fails
  qt_gl_set_global_share_context(context);
}

}  // namespace

void PrepareWebEngineStart() {
  const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") && !flags.contains("--no-sandbox"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void InstallWebBrowserModule(TWebBrowserModule* module) { Slot().Install(module); }

TWebBrowserModule* WebBrowserModule(QString* why) {
  // Before the engine's library loads and looks for it.
  if (!Slot().Settled()) ShareDrawingContexts();
  // Beside the program; loading it installs the module.
  return Slot().Get(HLXK_WEB_MODULE_FILE, nullptr, why);
}

int RunWebEngineProbe(int& argc, char** argv) {
  // The context the engine shares, made with the application as Qt means it.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QString why;
  TWebBrowserModule* module = WebBrowserModule(&why);
  if (!module) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 4;
  }
  return module->RunProbe();
}

void SetWebEngineProbeProgram(const QString& program) {
  ProbeProgram() = program;
  Answer().reset();
}

const TWebEngineState& WebEngineState() {
  if (Answer()) return *Answer();
  TWebEngineState state;
  QString why;
  if (!WebBrowserModule(&why)) {
    state.usable = false;
    state.log = why;
    std::fprintf(stderr, "hlxk: the web engine's module did not load: %s\n", qPrintable(why));
  } else if (!ProbeProgram().isEmpty()) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    probe.start(ProbeProgram(), {QString::fromLatin1(kWebEngineProbeArgument)});
    const bool finished = probe.waitForStarted() && probe.waitForFinished(kWebEngineProbeMs + 5000);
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
