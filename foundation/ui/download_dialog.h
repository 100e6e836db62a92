// The download window: a small always-on-top window at the bottom right of
// the screen with a progress bar, shown while a helper package is fetched.
// Created on first use, found again by its class name and kept until the
// program ends; every download overwrites its three texts.
//
// Showing it starts its timer; the first tick stops the timer and runs the
// fetch, so one showing makes one fetch, and the window closes when the
// fetch has ended.  Closing it (or Esc) during the fetch cancels the
// transfer; nothing partly fetched is kept.
#pragma once

#include <QDialog>
#include <functional>

#include "foundation/helper_download.h"

class QProgressBar;
class QTimer;

namespace hlxk {

class Tdlg_download : public QDialog, public DownloadObserver {
  Q_OBJECT

 public:
  // uiColour: the main window's scheme colour (0x00BBGGRR), taken once;
  // negative keeps the style's colour.
  explicit Tdlg_download(int uiColour = -1, QWidget* parent = nullptr);
  ~Tdlg_download() override;

  // Stores the address, the packed file (may be empty) and the target, and
  // places the window at the bottom right of the screen, 30 pixels above
  // its lower edge.
  void SetUp(const AnsiString& address, const AnsiString& packed, const AnsiString& target);

  // Fetches the address into the packed file and unpacks it into the target
  // (or, without a packed file, straight into the target); see
  // helper_download.h.  True on success; the outcome also in LastResult().
  bool Fetch();

  const DownloadResult& LastResult() const { return lastResult_; }
  bool Fetching() const { return current_ != nullptr; }

  const AnsiString& Address() const { return address_; }
  const AnsiString& PackedPath() const { return packed_; }
  const AnsiString& TargetPath() const { return target_; }

  QProgressBar* PBar = nullptr;
  QTimer* Timer1 = nullptr;

  // DownloadObserver: the transfer's events drive the bar.
  void WorkBegin(std::int64_t expected) override;
  void Work(std::int64_t received) override;
  void WorkEnd() override;

 public Q_SLOTS:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1Timer();
  void PlaceBottomRight();
  DownloadResult Run(const DownloadRequest& request);

  AnsiString address_, packed_, target_;
  DownloadResult lastResult_;
  HelperDownload* current_ = nullptr;
  int barShift_ = 0;  // bytes are shifted right by this to fit the bar's int
};

// The download window of the application: the existing one, or a new one.
Tdlg_download* DownloadWindowInstance();

// Installs the download window for DownloadWithDialog and DownloadQuietly.
// uiColour (optional) gives the main window's scheme colour when the window
// is created.  Call once at start, after the application exists.
void InstallDownloadWindow(std::function<int()> uiColour = {});

}  // namespace hlxk
