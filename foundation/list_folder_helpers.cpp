// Small list, folder and text-file helpers.
#include "foundation/list_folder_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

AnsiString ListValueOf(const TStringList& list, std::string_view name) {
  for (const AnsiString& line : list) {
    const size_t eq = line.find('=');
    const std::string_view key = eq == AnsiString::npos ? std::string_view(line)
                                                        : std::string_view(line).substr(0, eq);
    if (eq != AnsiString::npos && EqualsNoCase(key, name)) return line.substr(eq + 1);
  }
  return {};
}

AnsiString ListItemOrEmpty(const TStringList& list, int index) {
  if (index < 0 || index >= list.Count()) return {};
  return list[index];
}

void DeleteFolder(std::string_view folder) {
  if (folder.empty()) return;
  // A folder that is a link goes as a link; the files it points at stay.
  QString fs = platform::ModelToQPath(folder);
  while (fs.size() > 1 && fs.endsWith('/')) fs.chop(1);
  if (QFileInfo(fs).isSymLink()) {
    QFile::remove(fs);
    return;
  }
  if (!platform::DirectoryExists(folder)) return;
  DeleteFolderFiles(folder);
  // rmdir removes only an empty folder: one that still holds sub-folders
  // stays.
  QDir().rmdir(platform::ModelToQPath(folder));
}

bool SaveTextToFile(std::string_view fileName, std::string_view text) {
  const TStringList lines(text);
  return platform::WriteWholeFile(fileName, lines.Text()).ok;
}

}  // namespace hlxk
