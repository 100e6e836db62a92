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
    // A line without "=" is its own key here, but the test below still passes over it, so a bare
    // name never counts as an entry with an empty value.
    const std::string_view key = eq == AnsiString::npos ? std::string_view(line)
                                                        : std::string_view(line).substr(0, eq);
    // Only the first "=" splits: "a=b=c" asked for "A" gives "b=c".
    if (eq != AnsiString::npos && EqualsNoCase(key, name)) return line.substr(eq + 1);
  }
  return {};
}

bool SaveTextToFile(std::string_view fileName, std::string_view text) {
  const TStringList lines(text);
  return platform::WriteWholeFile(fileName, lines.Text()).ok;
}

}  // namespace hlxk
