// The main window's steps of the program update (TSelfUpdate does the work).
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "platform/ui_services.h"

namespace hlxk {

bool TForm1::InstallUpdateAndRestart() {
  const platform::FileResult installed = Updater.Install();
  if (!installed) {
    platform::Ui().ShowStatusHint(installed.reason);
    return false;
  }
  if (Updater.Restarter != nullptr) Updater.Restarter->Restart(Updater.ProgramFile);
  return true;
}

bool TForm1::ApplyPendingUpdate() {
  if (Settings == nullptr || !Settings->bl_upexe) return false;
  if (Updater.Ready()) {
    // Written before the program file is replaced, so the new program does
    // not try to install the same package again.
    Settings->bl_upexe = false;
    Settings->WriteSettings();
    return InstallUpdateAndRestart();
  }
  // Anything that did not pass is deleted; the flag stays, so the package
  // fetched now is installed at the next start.
  Updater.Discard();
  DownloadUpdateQuietly();
  return false;
}

bool TForm1::DownloadUpdateQuietly() { return Updater.FetchQuietly(); }

bool TForm1::DownloadUpdateAndRestart() {
  if (!Updater.FetchWithDialog() || !Updater.Ready()) {
    Updater.Discard();
    return false;
  }
  return InstallUpdateAndRestart();
}

bool TForm1::CheckForUpdate() {
  return Updater.CheckForUpdate(BuildNo, *this);
}

void TForm1::UpdateCheckAnswered(bool newer) {
  if (!newer || Settings == nullptr) return;
  if (!DownloadUpdateQuietly()) return;
  Settings->bl_upexe = true;
  Settings->WriteSettings();
}

}  // namespace hlxk
