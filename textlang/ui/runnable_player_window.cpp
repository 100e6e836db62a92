/*
 * Unpacks a self-running package into a work folder and plays its programs behind a temporary text
 * editor host, whose frames land in a fixed-size picture label. Closing the label sets a flag that
 * the play can read through a callback. Printed lines and messages go to standard output
 * afterwards, and a failure in unpacking or playing ends in a message and exit code 1.
 */
#include "textlang/ui/runnable_player_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

#include "foundation/file_helpers.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/program_folder_pack.h"
#include "textlang/runnable_player.h"
#include "textlang/text_editor_host.h"

namespace hlxk {

namespace {

class TPlayerWindow : public QLabel {
 public:
  bool closed = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    closed = true;
    QLabel::closeEvent(e);
  }
};

// The paper of the package shown in the window; the rest stays the
// defaults (no document is touched).
class TPlayerHost : public TTextEditorHost {
 public:
  TPlayerHost(TPlayerWindow& window, int width, int height) : window_(window), width_(width), height_(height) {}
  int PaperWidth() override { return width_; }
  int PaperHeight() override { return height_; }
  void ShowFrame(const platform::TBitmap& frame) override {
    window_.setPixmap(QPixmap::fromImage(frame.Image()));
  }

 private:
  TPlayerWindow& window_;
  int width_;
  int height_;
};

// Whether windows are seen: the offscreen and minimal platforms show
// nothing, so a box there waits for a click that never comes.
bool HasDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Without a display messages go to stderr, answered by their default button.
class THeadlessMessages {
 public:
  // The current services are remembered before the swap so that the destructor can put them back;
  // with a display, active_ is false and neither touches them.
  THeadlessMessages() : previous_(platform::Ui()), active_(!HasDisplay()) {
    if (active_) platform::SetUi(&headless_);
  }
  ~THeadlessMessages() {
    if (active_) platform::SetUi(&previous_);
  }
  THeadlessMessages(const THeadlessMessages&) = delete;
  THeadlessMessages& operator=(const THeadlessMessages&) = delete;

 private:
  platform::UiServices& previous_;
  platform::HeadlessUiServices headless_;
  bool active_;
};

}  // namespace

int PlayPackageWindow(const AnsiString& package) {
  // Declared first and so destroyed last: the closing message below still goes through the swapped
  // services.
  const THeadlessMessages messages;
  TRunnableSettings settings;
  AnsiString error;
  const AnsiString work = platform::JoinPath(TextEditorHost().ProTempDir(), "run");
  DeleteFolderTree(work, true);
  bool ok = false;
  if (package.empty()) {
    if (OwnRunnableSettings(settings)) ok = UnpackRunnableWith(OwnPlayerPath(), settings, work, error);
    else error = "不是自运行文件："_gbk + platform::DisplayPath(OwnPlayerPath());
  } else {
    ok = UnpackRunnable(package, work, settings, error);
  }
  TPackagePlay play;
  if (ok) {
    TPlayerWindow window;
    window.setWindowTitle(platform::GbkToQString(settings.Title));
    // A size of zero or less falls back side by side: width 0 with height 480 gives 800 x 480.
    const int w = settings.Width > 0 ? settings.Width : 800;
    const int h = settings.Height > 0 ? settings.Height : 600;
    window.setFixedSize(w, h);
    window.show();
    TPlayerHost host(window, w, h);
    SetTextEditorHost(&host);
    play = PlayPackageFolder(work, settings, [&] { return window.closed; });
    // The host lives only in this block, so it is taken out again before it is destroyed.
    SetTextEditorHost(nullptr);
    error = play.error;
  }
  std::printf("hlxk:played %d\n", play.played);
  for (const AnsiString& line : play.printed) std::printf("%s\n", platform::GbkToUtf8(line).c_str());
  for (const AnsiString& line : play.messages) std::printf("%s\n", platform::GbkToUtf8(line).c_str());
  // Flushed before the message box, which may wait for a click while a reader of the output
  // already needs these lines.
  std::fflush(stdout);
  if (!error.empty()) {
    platform::Ui().ShowMessage(error, "提示"_gbk, platform::kMsgOk);
    return 1;
  }
  return 0;
}

}  // namespace hlxk
