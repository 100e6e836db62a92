#include "editor/autosave.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "document/document_file.h"
#include "document/emergency_save.h"
#include "platform/clock.h"

namespace hlxk {

// --- The rule ---------------------------------------------------------------------------------

bool TAutosave::Tick() {
  if (!armed_ || interval_ms_ <= 0 || writing_) return false;
  const uint32_t now = platform::Clock().TickCount();
  if (!doc_.DocModified) {
    waiting_ = false;
    return false;
  }
  if (!waiting_) {
    waiting_ = true;
    due_ = now + static_cast<uint32_t>(interval_ms_);
    return false;
  }
  // Wrapping tick counts compare by their difference.
  if (static_cast<int32_t>(now - due_) < 0) return false;
  // Unchanged since the last copy (the document left open, unsaved): the
  // text is made again, but nothing is written.
  const bool unchanged = copies_ > 0 && Digest() == written_digest_;
  const bool wrote = !unchanged && Write();
  due_ = platform::Clock().TickCount() + static_cast<uint32_t>(interval_ms_);
  return wrote;
}

bool TAutosave::WriteNow() {
  if (!armed_ || writing_ || !doc_.DocModified) return false;
  return Write();
}

bool TAutosave::Write() {
  // Not while the document is being read (an event pumped by a progress
  // bar): its pages are half there.
  if (doc_.RenderSuspended || doc_.PageCount <= 0) return false;
  writing_ = true;
  const size_t digest = Digest();
  const bool ok = doc_.EmergencySave(false) && WriteAutosaveMarker(doc_);
  writing_ = false;
  if (ok) {
    ++copies_;
    written_digest_ = digest;
  }
  return ok;
}

size_t TAutosave::Digest() {
  return std::hash<std::string>{}(doc_.DocFileName + "\n" + doc_.WriteAllPages());
}

// --- The driver ---------------------------------------------------------------------------------

namespace {

// The self-pipe of the termination signals: the handler writes the signal
// number, the event loop reads it.
int g_signal_pipe[2] = {-1, -1};

extern "C" void OnSignal(int sig) {
  const unsigned char byte = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t n = ::write(g_signal_pipe[1], &byte, 1);
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP};

}  // namespace

TAutosaveDriver::TAutosaveDriver(TDocument& doc, int64_t interval_ms, QObject* parent)
    : QObject(parent), rule_(doc) {
  rule_.SetInterval(interval_ms);
  // Ticks a few times per interval (at most every 15 s, at least every
  // quarter second), so a copy is at most a quarter interval late.
  auto* timer = new QTimer;
  timer->setInterval(static_cast<int>(std::clamp<int64_t>(interval_ms / 4, 250, 15000)));
  QObject::connect(timer, &QTimer::timeout, this, [this] { rule_.Tick(); });
  if (interval_ms > 0) timer->start();
  timer_.reset(timer);

  if (g_signal_pipe[0] < 0 && ::pipe2(g_signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_signal_pipe[0] = g_signal_pipe[1] = -1;
  }
  if (g_signal_pipe[0] >= 0) {
    auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this] { OnTerminationSignal(); });
    notifier_.reset(notifier);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kTerminationSignals) sigaction(sig, &action, nullptr);
  }
  // Logout: the session manager asks the program to keep its data.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      rule_.WriteNow();
    });
  }
  // An end of the program that did not pass the save question.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, this, [this] { rule_.WriteNow(); });
  }
  // The display lost: the window system ends the program from under the
  // event loop.
  platform::SetAbruptEndListener(this);
}

TAutosaveDriver::~TAutosaveDriver() {
  platform::SetAbruptEndListener(nullptr);
  if (notifier_) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kTerminationSignals) sigaction(sig, &action, nullptr);
  }
}

void TAutosaveDriver::ProgramEndsAbruptly() { rule_.WriteNow(); }

void TAutosaveDriver::OnTerminationSignal() {
  unsigned char byte = 0;
  int sig = SIGTERM;
  while (::read(g_signal_pipe[0], &byte, 1) == 1) sig = byte;
  rule_.WriteNow();
  // Then the program ends as the signal asked, without the save question.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
  ::raise(sig);
}

}  // namespace hlxk
