// The clipboard's file list (local files as a text/uri-list, the form every
// desktop's file manager copies and pastes files in) and its plain text.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

namespace {

// The cast gives null both for a program without a graphical application object and for one with
// no application object at all. Qt's clipboard needs the graphical one, so the functions below
// come through here and test for null.
QClipboard* SessionClipboard() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::clipboard();
}

}  // namespace

AnsiString ClipboardFiles(bool all) {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard) return {};
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasUrls()) return {};
  AnsiString out;
  for (const QUrl& url : data->urls()) {
    // Web links can be in the same list and have no path on this computer, so they are passed
    // over.
    if (!url.isLocalFile()) continue;
    const AnsiString name = platform::IncomingModelPath(url.toLocalFile());
    if (name.empty()) continue;
    // The single form has no line end. It is the first entry that passed both tests above, which
    // need not be the first address on the clipboard.
    if (!all) return name;
    out += name + "\r\n";
  }
  return out;
}

bool SetClipboardFile(std::string_view path) {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard || path.empty()) return false;
  // The path is made absolute because the program that pastes may have another working folder.
  const QString fs = QFileInfo(platform::ModelToQPath(path)).absoluteFilePath();
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(fs)});
  // The clipboard takes ownership of the data object, so it must not be deleted here.
  clipboard->setMimeData(data);
  return true;
}

AnsiString ClipboardText() {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard) return {};
  return platform::QStringToGbk(clipboard->text());
}

bool SetClipboardText(std::string_view text) {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard) return false;
  clipboard->setText(platform::GbkToQString(AnsiString(text)));
  return true;
}

bool ClipboardHasPicture() {
  QClipboard* clipboard = SessionClipboard();
  return clipboard && clipboard->mimeData() && clipboard->mimeData()->hasImage();
}

bool ClipboardPicture(platform::TBitmap& picture) {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard || !clipboard->mimeData() || !clipboard->mimeData()->hasImage()) return false;
  const QImage image = clipboard->image();
  // A picture may be announced and still fail to load, so the loaded image is tested before
  // picture is touched.
  if (image.isNull()) return false;
  // Pictures arrive in whatever format the other program offered; the conversion gives the bitmap
  // one 32-bit format without transparency.
  picture.SetImage(image.convertToFormat(QImage::Format_RGB32));
  return true;
}

bool SetClipboardPicture(const platform::TBitmap& picture) {
  QClipboard* clipboard = SessionClipboard();
  if (!clipboard) return false;
  clipboard->setImage(picture.Image());
  return true;
}

}  // namespace hlxk
