// What a phone sends to the computer (the upload window Tdlg_read_sj): the
// receiving folder, the upload page, storing an uploaded file under a safe
// and free name inside the folder, text uploads, and the thumbnails of the
// picture list.  The phone server spools each upload (bounded) and hands
// it over on the user-interface thread; these functions run there.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// <exeDir>\post, or the trimmed text of <exeDir>\hl_post.ini when it is not
// empty, or the caller's folder when one is given; created when missing.
AnsiString PhoneReceiveFolder(const AnsiString& exeDir, const AnsiString& callerFolder);
// The folder written back into hl_post.ini.
bool RememberPhoneReceiveFolder(const AnsiString& exeDir, const AnsiString& folder);

// The upload page (GBK): a file chooser sending each file to
// uploadfile.php, and a text form sending to uptxt.php.
AnsiString PhoneUploadPageText();

// The name an upload is stored under: "&", "," and "=" become "-", only
// the last path component stays, and "." or ".." count as empty.
AnsiString SafeUploadName(std::string_view name);
// The first free name in the folder: an empty name becomes MMDD of `now`;
// a taken name gets "_<n>" and its extension after it (a.jpg_1.jpg), n from
// 1 to 10000; empty when every one is taken.
AnsiString FreeUploadName(const AnsiString& folder, const AnsiString& name, double now);
// Moves the spooled file into the folder under the free safe name; the
// stored name, or empty (the spool file removed) when it cannot be stored.
AnsiString StoreUpload(const AnsiString& spooled, const AnsiString& folder,
                       const AnsiString& name, double now);

// The spool files of uploads that were never stored (the window closed
// before they were taken, say): their bare names, in listing order.
TStringList LeftUploads(const AnsiString& folder);

// What a stored file does to the window's video buttons: a video (mp4, avi,
// mov, mpg, mpeg, rm, wmv) shows them while the video tools are offered, a
// sound (mp3, wav) leaves them as they are, anything else hides them.
enum class TUploadButtons { kShow, kKeep, kHide };
TUploadButtons UploadButtonsFor(std::string_view storedName, bool videoTools);

// The lines of a text upload (the value of "uptxt", GBK), without the line
// of its submit button.
TStringList TextUploadLines(std::string_view value);

// A 150 x 150 thumbnail of a picture file, the picture fitted inside it:
// PNG, JPEG, GIF, BMP and TIFF files through the general picture loader.
// False when the file cannot be read.
bool PictureThumbnail(const AnsiString& path, TBitmap& thumbnail);
// The extensions the picture list takes from a drop.
bool IsDroppedPictureName(std::string_view name);

}  // namespace hlxk
