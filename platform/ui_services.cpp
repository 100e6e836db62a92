/*
 * Routes questions, hints and progress to the installed UiServices object and supplies the one
 * that answers when none is. Ui() reads one shared atomic pointer that SetUi writes, and falls
 * back to a static headless object while it is null. That object answers with the first button
 * from MessageButtonsFor, returns empty file names and logs to stderr. ReportUnusableName also
 * asks through Ui(), so its message reaches whichever implementation is installed.
 */
#include "platform/ui_services.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>

#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

void Log(const char* what, const AnsiString& a, const AnsiString& b = {}) {
  const std::string ua = GbkToUtf8(a);
  if (b.empty()) {
    std::fprintf(stderr, "[hlxk] %s: %s\n", what, ua.c_str());
  } else {
    const std::string ub = GbkToUtf8(b);
    std::fprintf(stderr, "[hlxk] %s: %s: %s\n", what, ua.c_str(), ub.c_str());
  }
}

HeadlessUiServices& HeadlessInstance() {
  static HeadlessUiServices headless;
  return headless;
}

std::atomic<UiServices*> g_ui{nullptr};

}  // namespace

std::vector<MessageButton> MessageButtonsFor(int type) {
  switch (type) {
    case kMsgOk:
      return {{"确定"_gbk, kIdOk}};
    case kMsgOkCancel:
      return {{"确定"_gbk, kIdOk}, {"取消"_gbk, kIdCancel}};
    case kMsgYesNoCancel:
      return {{"是"_gbk, kIdYes}, {"否"_gbk, kIdNo}, {"取消"_gbk, kIdCancel}};
    case kMsgYesNo:
      return {{"是"_gbk, kIdYes}, {"否"_gbk, kIdNo}};
    default:
      return {{"关闭"_gbk, kIdCancel}};
  }
}

// front() is valid for every type because each case, the default included, returns at least one
// button; kMsgYesNoCancel gives kIdYes, 6.
int DefaultMessageResult(int type) { return MessageButtonsFor(type).front().result; }

AnsiString UiServices::AskFolderName(const AnsiString& /*start*/, const AnsiString& /*caption*/) { return {}; }
void UiServices::RememberFolder(const AnsiString& /*folder*/) {}

// An empty name becomes an empty list, so this default never returns a list holding an empty path.
std::vector<AnsiString> UiServices::AskOpenFileNames(FileDialogRequest& request) {
  AnsiString one = AskOpenFileName(request);
  if (one.empty()) return {};
  return {one};
}

// The request lives only for this call, so a filterIndex set during the question is lost; a caller
// that needs it passes its own request.
AnsiString UiServices::AskOpenFileName(const AnsiString& filter, const AnsiString& defaultPath) {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultPath = defaultPath;
  return AskOpenFileName(request);
}

AnsiString UiServices::AskSaveFileName(const AnsiString& filter, const AnsiString& defaultPath) {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultPath = defaultPath;
  return AskSaveFileName(request);
}

int UiServices::ShowMessageWithDetails(const AnsiString& text, const AnsiString& details,
                                       const AnsiString& caption, int type) {
  return ShowMessage(details.empty() ? text : text + "\r\n" + details, caption, type);
}

int HeadlessUiServices::ShowMessage(const AnsiString& text, const AnsiString& caption, int type) {
  Log("message", caption, text);
  return DefaultMessageResult(type);
}

void HeadlessUiServices::PumpEvents() {
  QCoreApplication* app = QCoreApplication::instance();
  // processEvents handles the calling thread's events, so it runs only on the application object's
  // thread; without an application nothing happens.
  if (app && app->thread() == QThread::currentThread()) QCoreApplication::processEvents();
}

void HeadlessUiServices::ShowStatusHint(const AnsiString& text) { Log("hint", text); }

AnsiString HeadlessUiServices::AskOpenFileName(FileDialogRequest& request) {
  Log("open file (none chosen)", request.defaultPath);
  return {};
}

AnsiString HeadlessUiServices::AskSaveFileName(FileDialogRequest& request) {
  Log("save file (none chosen)", request.defaultPath);
  return {};
}

void HeadlessUiServices::ProgressStart(const AnsiString& caption, int /*steps*/) {
  Log("progress", caption);
}

void HeadlessUiServices::ProgressStep(int /*by*/) {}

void HeadlessUiServices::ProgressFinish() {}

AnsiString IncomingModelPath(const QString& fsPath) {
  bool exact = true;
  AnsiString model = QPathToModel(fsPath, &exact);
  if (exact) return model;
  ReportUnusableName(fsPath);
  return {};
}

void ReportUnusableName(const QString& fsName) {
  Ui().ShowMessage("文件名或路径中有不能使用的字符，请换一个名字。"_gbk + "\n" + QStringToGbk(fsName), "提示"_gbk,
                   kMsgOk);
}

UiServices& Ui() {
  // Acquire pairs with the release store in SetUi: a thread that sees the pointer also sees what
  // was written to the object before it was installed.
  UiServices* ui = g_ui.load(std::memory_order_acquire);
  return ui ? *ui : HeadlessInstance();
}

void SetUi(UiServices* ui) { g_ui.store(ui, std::memory_order_release); }

}  // namespace hlxk::platform
