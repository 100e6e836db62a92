#include "editor/notice_pictures.h"

#include <QFile>

#include "editor/main_window_view.h"
#include "editor/work_folders.h"
#include "foundation/background_download.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"

namespace hlxk {

bool IsNoticePictureName(std::string_view name) {
  if (name.empty() || name.find_first_of("\\/:") != std::string_view::npos) return false;
  const AnsiString ext = platform::ExtractFileExt(name);
  return EqualsNoCase(ext, ".gif") || EqualsNoCase(ext, ".jpg") || EqualsNoCase(ext, ".jpeg");
}

bool TNoticePictures::Show(const AnsiString& notice) {
  AnsiString address, link;
  int position = 0;
  TStringList items;
  SplitToListNonEmpty(";", notice, items);
  for (int i = 0; i < items.Count(); ++i) {
    const AnsiString& item = items[i];
    const AnsiString key = SplitBefore("=", item), value = SplitAfter("=", item);
    if (EqualsNoCase(key, "po")) position = TextToInt(value);
    else if (EqualsNoCase(key, "gif")) address = value;
    else if (EqualsNoCase(key, "com")) link = value;
  }
  const AnsiString name = SafeUrlFileName(address);
  if (!IsNoticePictureName(name)) return false;
  const AnsiString folder = folders_.WorkFolder() + "\\gif";
  const AnsiString path = platform::JoinPath(folder, name);
  if (platform::FileExists(path)) return Downloaded(folder, name, true, link, position);
  return Download(folder, address, position, link);
}

bool TNoticePictures::Download(const AnsiString& folder, const AnsiString& address, int position,
                               const AnsiString& text) {
  if (!IsWebAddress(address) || !IsNoticePictureName(SafeUrlFileName(address))) return false;
  auto* read = new TRead_Adv(folder, true, position, text, address);
  std::weak_ptr<int> alive = alive_;
  read->OnDone = [this, alive](TRead_Adv& done) {
    if (alive.expired()) return;
    Downloaded(done.Folder, done.FileName, done.Succeeded, done.LinkText, done.Position);
  };
  read->Start();
  return true;
}

bool TNoticePictures::Downloaded(const AnsiString& folder, const AnsiString& name, bool succeeded,
                                 const AnsiString& text, int position) {
  if (!succeeded || !IsNoticePictureName(name)) return false;
  const AnsiString path = platform::JoinPath(folder, name);
  if (!platform::FileExists(path)) return false;
  // Decoded by the bounded loader first: a file that is no picture of its
  // kind, or too large a one, is deleted and nothing is shown.
  TBitmap check(1, 1);
  if (!LoadImageAsBitmap(check, path)) {
    QFile::remove(platform::ModelToQPath(path));
    return false;
  }
  return views_.View().ShowNoticePicture(path, text, position);
}

}  // namespace hlxk
