// The main window as a recorded block-program run sees it: its folders,
// the open document whose header a pages recording takes, and the
// recording's pages opened in the document's place.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;

class TRecordingHost {
 public:
  virtual ~TRecordingHost() = default;
  virtual AnsiString ProgramFolder() const = 0;
  // The folder of a run's frames and speech (temp\pro).
  virtual AnsiString ProgramTempFolder() const = 0;
  virtual const TDocument& OpenDocument() const = 0;
  // The recorded pages become the open document, untitled, after the save
  // question of its changes; false when cancelled or not readable.
  virtual bool OpenRecordedPages(const AnsiString& path) = 0;
};

}  // namespace hlxk
