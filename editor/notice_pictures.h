// The notice pictures the main window shows: a notice text of
// ";"-separated items po (position), gif (address) and com (link) names a
// picture of the gif folder of the work folder, fetched there first when it
// is missing.  Only a plain name ending in .gif, .jpg or .jpeg is fetched
// or shown, and only after the bounded picture loader read it (a file it
// cannot read is deleted); the window shows it
// (TMainWindowView::ShowNoticePicture).
#pragma once

#include <memory>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TMainWindowViewSource;
class TWorkFolders;

// A notice picture's name: a plain name ending in .gif, .jpg or .jpeg.
bool IsNoticePictureName(std::string_view name);

class TNoticePictures {
 public:
  TNoticePictures(const TWorkFolders& folders, const TMainWindowViewSource& views)
      : folders_(folders), views_(views) {}
  TNoticePictures(const TNoticePictures&) = delete;
  TNoticePictures& operator=(const TNoticePictures&) = delete;

  // The notice's picture, shown at once when it is there, else fetched.
  bool Show(const AnsiString& notice);
  // Fetches the picture into the folder in the background; Downloaded
  // follows unless the owner is gone by then.
  bool Download(const AnsiString& folder, const AnsiString& address, int position,
                const AnsiString& text);
  bool Downloaded(const AnsiString& folder, const AnsiString& name, bool succeeded,
                  const AnsiString& text, int position);

 private:
  const TWorkFolders& folders_;
  const TMainWindowViewSource& views_;
  // A fetch that ends after the owner went finds it expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hlxk
