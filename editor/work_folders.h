// The main window's work folders as the later windows see them: where the
// program's data lies (its helpers, voices and settings), the temporary
// folder, the user's work folder and the playback cache.  Read only; the
// main window sets them up at start and when the user moves the temporary
// folder (editor/temp_folder_host.h).
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TWorkFolders {
 public:
  virtual ~TWorkFolders() = default;
  // The data folder the program's own folders lie in (ffmpeg, voice, tts …).
  virtual AnsiString ProgramFolder() const = 0;
  virtual AnsiString TempFolder() const = 0;
  // The folder documents are opened from and saved to first.
  virtual AnsiString WorkFolder() const = 0;
  // The folder of the pictures page playback keeps (temp\play).
  virtual AnsiString PlayFolder() const = 0;
};

}  // namespace hlxk
