#include "foundation/folder_picker_model.h"


#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

AnsiString FolderHistoryFileName() {
  return platform::JoinPath(platform::ProgramFolderModelPath(), "__sel_path_his.ini");
}

void TFolderHistory::Add(std::string_view folder) {
  if (Trim(folder).empty()) return;
  while (items_.Count() > kKeep) items_.Delete(0);
  for (int i = 0; i < items_.Count(); ++i) {
    if (EqualsNoCase(items_[i], folder)) {
      items_.Delete(i);
      break;
    }
  }
  items_.Add(AnsiString(folder));
}

bool TFolderHistory::Load(std::string_view fileName) {
  items_.Clear();
  if (!platform::FileExists(fileName)) return false;
  items_.SetText(FileToText(fileName));
  return true;
}

bool TFolderHistory::Save(std::string_view fileName) const {
  if (items_.Empty()) return true;
  return platform::WriteWholeFile(fileName, items_.Text()).ok;
}

std::vector<AnsiString> TFolderHistory::MenuCaptions() const {
  std::vector<AnsiString> out;
  for (int i = items_.Count() - 1; i >= 0; --i)
    if (!items_[i].empty()) out.push_back(items_[i] + "& ");
  return out;
}

AnsiString FolderOfMenuCaption(std::string_view caption) {
  const size_t amp = caption.rfind('&');
  return Trim(amp == std::string_view::npos ? caption : caption.substr(0, amp));
}

AnsiString FolderOneLevelUp(std::string_view folder) {
  // Only a "\" that is a character of its own separates folders.
  size_t cut = std::string_view::npos;
  for (size_t i = 0; i < folder.size(); ++i) {
    const auto c = static_cast<unsigned char>(folder[i]);
    if (IsGbkLeadByte(c) && i + 1 < folder.size()) {
      ++i;  // lead byte: skip the trail byte, which may be 0x5C
      continue;
    }
    if (c == '\\') cut = i;
  }
  if (cut == std::string_view::npos) return AnsiString(folder);
  return AnsiString(folder.substr(0, cut));
}

int CountSubfolders(std::string_view folder) {
  int n = 0;
  for (const platform::FolderEntry& e : platform::ListFolder(folder, "*.*"))
    if (e.isFolder) ++n;
  return n;
}

}  // namespace hlxk
