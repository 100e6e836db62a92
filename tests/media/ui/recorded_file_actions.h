// The actions of a media window on a file it made, noted instead of done.
#pragma once

#include <vector>

#include "media/ui/dialog_parts.h"

namespace hlxk::testing_media {

class RecordedFileActions : public TMadeFileActions {
 public:
  void OpenFile(const AnsiString& path) override { opened.push_back(path); }
  void ShowInFolder(const AnsiString& path) override { folders.push_back(path); }
  void OfferToPhone(QWidget*, const AnsiString& path) override { offered.push_back(path); }
  std::vector<AnsiString> opened, folders, offered;
};

}  // namespace hlxk::testing_media
