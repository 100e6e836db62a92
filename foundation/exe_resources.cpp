// The program's built-in resources: Qt resources under ":/exefile".
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

// Finds built-in resources by GBK name and hands them out as bytes, text, a file on disk or a PNG
// picture. Every reader goes through ReadExeResourceBytes, which relies on ExeResourcePath to turn
// the name into a path; an empty path means not found.
const QString kResourceFolder = QStringLiteral(":/exefile");

}  // namespace

QString ExeResourcePath(std::string_view name) {
  if (name.empty()) return {};
  // Only the entries of the resource folder itself are candidates, so that
  // no name ("..\x", "a/b") can reach another part of the resource tree.
  const QDir dir(kResourceFolder);
  const QStringList entries = dir.entryList(QDir::Files, QDir::Name);
  const QString wanted = platform::GbkToQString(name);
  // An exact match wins over one that differs only in letter case.
  if (entries.contains(wanted)) return dir.filePath(wanted);
  // With no exact match, "LOGO.PNG" still finds "logo.png"; among several such entries the first
  // in name order is taken.
  for (const QString& entry : entries)
    if (EqualsNoCase(platform::QStringToGbk(entry), name)) return dir.filePath(entry);
  return {};
}

// On failure `bytes` keeps its old content; an empty resource succeeds with zero bytes.
bool ReadExeResourceBytes(std::string_view name, std::string& bytes) {
  const QString path = ExeResourcePath(name);
  if (path.isEmpty()) return false;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

AnsiString ResourceBytesToText(std::string_view bytes) {
  TStringList lines;
  lines.SetText(bytes);  // a zero byte ends the text
  return lines.Text();
}

AnsiString ReadExeResourceText(std::string_view name) {
  std::string bytes;
  // A failed read and an empty resource look the same to the caller.
  if (!ReadExeResourceBytes(name, bytes)) return {};
  return ResourceBytesToText(bytes);
}

bool SaveExeResourceToFile(std::string_view name, std::string_view fileName) {
  if (fileName.empty()) return false;
  std::string bytes;
  // Reading comes first, so a missing resource leaves an existing target file untouched.
  if (!ReadExeResourceBytes(name, bytes)) return false;
  return platform::WriteWholeFile(fileName, bytes).ok;
}

bool LoadExeResourcePng(std::string_view name, QImage& png) {
  std::string bytes;
  if (!ReadExeResourceBytes(name, bytes)) return false;
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // The buffer reads from `data` without owning it, so `data` must outlive the reader.
  QBuffer buf(&data);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf, "png");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) return false;
  // Assigned only after decoding succeeded, so a failure leaves the caller's picture as it was.
  png = std::move(image);
  return true;
}

}  // namespace hlxk
