// hlxk_material_thumbnails: draws the thumbnail of every material of a
// packed block list (the common library, foundation/resources/materials/
// Material_sc.wzp, or the person parts, Material_person.wzp) with the
// material browser's own thumbnail painter and writes each as a 120 x 120
// PNG named after the material into a folder.
//
//   hlxk_material_thumbnails <Material_sc.wzp> <folder>
//
// The folder's old PNGs are replaced; a material that draws nothing is
// named on the error output and makes the run fail.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "pages/material_browser.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/resources.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  hlxk::platform::InitResources();
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <Material_sc.wzp> <folder>\n", argv[0]);
    return 2;
  }
  const hlxk::AnsiString text = hlxk::UnpackTextFile(hlxk::platform::Utf8ToGbk(argv[1]));
  if (text.empty()) {
    std::fprintf(stderr, "%s: no packed block list\n", argv[1]);
    return 1;
  }
  QDir folder(QString::fromLocal8Bit(argv[2]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "%s: cannot make the folder\n", argv[2]);
    return 1;
  }
  for (const QString& old : folder.entryList({"*.png"}, QDir::Files)) folder.remove(old);
  const hlxk::TStringList list(text);
  int failed = 0;
  int written = 0;
  for (const hlxk::TLibraryEntry& entry : hlxk::ListLibraryEntries(list)) {
    const std::string name = hlxk::platform::GbkToUtf8(entry.name);
    hlxk::platform::TBitmap bitmap(120, 120);
    if (!hlxk::PaintMaterialThumbnail(hlxk::FindMaterialBlock(list, entry.name), bitmap) ||
        !bitmap.Image().save(folder.filePath(QString::fromStdString(name) + ".png"), "PNG")) {
      std::fprintf(stderr, "%s: no thumbnail\n", name.c_str());
      ++failed;
      continue;
    }
    ++written;
  }
  std::printf("%d thumbnails in %s\n", written, argv[2]);
  return failed == 0 ? 0 : 1;
}
