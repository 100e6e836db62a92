// The media subsystem's services to the main window (editor/media_services.h):
// the MP4 export with its size dialog and phone window, and the phone
// download of any file.  InstallMediaWindowServices puts them in for the
// window's life.
#pragma once

#include <memory>

#include "editor/media_services.h"
#include "media/playback.h"

class QWidget;

namespace hlxk {

class TForm1;

class TMediaWindowServices : public TMediaServices {
 public:
  TMediaWindowServices(TForm1& form, QWidget* window)
      : form_(form), window_(window), playback_(form) {}
  // Page playback on the canvas.
  bool PlaybackRunning() override { return playback_.Playing(); }
  void StopPlayback() override { playback_.Stop(); }
  void PlayFromFirstPage() override { playback_.Start(0); }
  // M_MP41Click: asks the frame size, makes the video and offers it to a
  // phone; a failure is reported with the log.
  void ExportMp4() override;
  // E10Click: any file chosen by the user, offered to a phone.
  void PhoneDownload() override;
  // F10Click / the start choice: files and texts from a phone.
  void PhoneUpload() override;
  // JPG1Click, M_GIF1Click, B11Click.
  void SavePagePicture() override;
  void ExportGif() override;
  void ExportPhoneComic() override;

 private:
  TForm1& form_;
  QWidget* window_;
  TPagePlayback playback_;
};

// Installs the services (and takes them out again when the result is
// destroyed).
std::unique_ptr<TMediaWindowServices> InstallMediaWindowServices(TForm1& form, QWidget* window);
void UninstallMediaWindowServices();

}  // namespace hlxk
