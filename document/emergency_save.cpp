// The emergency save, its restore at the next start and the repair command.
#include "document/emergency_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "document/document_file.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool ReadBytes(const AnsiString& path, AnsiString& text) {
  QFile file(platform::ModelToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

std::vector<AnsiString> UrgentPageFiles(const AnsiString& folder) {
  std::vector<AnsiString> names;
  for (const platform::FolderEntry& e : platform::ListFolder(folder, "*.hl")) {
    if (!e.isFolder) names.push_back(e.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

AnsiString UrgentPageFileName(int index) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%05d.hl", index);
  return buf;
}

AnsiString TDocument::UrgentFolder() const { return platform::JoinPath(TempDir, kUrgentFolderName); }

AnsiString TDocument::UrgentMarkerPath() const { return platform::JoinPath(ExeDir, kUrgentMarkerName); }

namespace {

// Removes the plain files of a folder and the folder itself; a link or a
// file by that name goes itself (what a link names is never touched).
void RemoveFlatFolder(const AnsiString& folder) {
  const QString fs = platform::ModelToQPath(folder);
  const QFileInfo info(fs);
  if (info.isSymLink() || (info.exists() && !info.isDir())) {
    QFile::remove(fs);
    return;
  }
  for (const platform::FolderEntry& e : platform::ListFolder(folder)) {
    if (!e.isFolder) QFile::remove(platform::ModelToQPath(platform::JoinPath(folder, e.name)));
  }
  QDir().rmdir(fs);
}

// The folder holding the last whole copy: the emergency folder, or the
// copy a kill left aside while the two were being exchanged.
AnsiString WholeCopyFolder(const AnsiString& folder) {
  if (!UrgentPageFiles(folder).empty()) return folder;
  const AnsiString aside = platform::AsideFolderName(folder);
  return UrgentPageFiles(aside).empty() ? folder : aside;
}

}  // namespace

bool TDocument::EmergencySave(bool report) {
  // The new copy is written in a folder of its own and takes the place of
  // the last one in one step only when all of it is on disk: until then the
  // last copy stays whole, whatever fails.
  const AnsiString folder = UrgentFolder();
  const AnsiString staging = folder + ".new";
  if (!UrgentPageFiles(folder).empty()) RemoveFlatFolder(platform::AsideFolderName(folder));
  RemoveFlatFolder(staging);
  platform::FileResult result = platform::ForceDirectories(staging)
                                    ? platform::FileResult::Ok()
                                    : platform::FileResult::Failed("无法建立文件夹"_gbk);
  for (int i = 0; result && i < PageCount; ++i) {
    result = platform::WriteWholeFile(platform::JoinPath(staging, UrgentPageFileName(i)),
                                      DocumentFileBytes(WriteDocumentRange(i, i)));
  }
  // A titled document's pictures stay in its own side file: on disk now,
  // and kept there (as a save keeps them) until the document is saved.
  if (SideFile && !SideFileName.empty()) {
    PictureStoreAddKeptNames(SideFile.get(), UsedSideFileNames());
    SideFile->flush();
  }
  // An untitled document's pictures live in the untitled side file, which
  // the next start empties: a copy goes with the pages.
  if (result && SideFile && SideFileName.empty() && SideFile->size() > 0) {
    SideFile->flush();
    result = platform::CopyWholeFile(NewSideFileName, platform::JoinPath(staging, kUrgentSideFileName));
  }
  bool replaced = false;
  if (result) {
    result = platform::ExchangeFolders(staging, folder);
    replaced = bool(result);
  }
  // The last copy now waits under the new one's name; one a kill left
  // aside is out of date too.
  RemoveFlatFolder(staging);
  if (replaced) RemoveFlatFolder(platform::AsideFolderName(folder));
  if (result) result = platform::WriteWholeFile(UrgentMarkerPath(), "FileName=" + DocFileName + "\r\n");
  if (result) return true;
  // Until the exchange the last copy is as it was; after it, the new copy
  // is there but its marker is not.
  const AnsiString said =
      replaced ? "保存文件失败（"_gbk + result.reason + "）：\r\n"_gbk + platform::DisplayPath(UrgentMarkerPath())
               : platform::SaveFailedMessage(result, folder);
  if (report) platform::Ui().ShowMessage(said, "提示"_gbk, platform::kMsgOk);
  else platform::Ui().ShowStatusHint(said);
  return false;
}

bool TDocument::RestoreEmergencySave() {
  const AnsiString marker = UrgentMarkerPath();
  if (!platform::FileExists(marker)) return false;
  const AnsiString folder = WholeCopyFolder(UrgentFolder());
  const std::vector<AnsiString> files = UrgentPageFiles(folder);
  if (files.empty()) return false;
  AnsiString text;
  ReadBytes(platform::JoinPath(folder, files[0]), text);
  ParseDocument(text, true);
  for (size_t f = 1; f < files.size(); ++f) {
    // The pages of every further file are appended in name order.
    AnsiString more;
    if (!ReadBytes(platform::JoinPath(folder, files[f]), more)) continue;
    block_lines::LineCursor lines(more);
    std::string_view line;
    while (lines.Next(line)) {
      std::string_view key, value;
      block_lines::SplitLine(line, key, value);
      if (EqualsNoCase(key, "P")) {
        AnsiString body = CollectPageBody(lines, true);
        Page(AppendPage(false))->RawText = std::move(body);
      } else if (EqualsNoCase(key, "Background_data")) {
        BackgroundList.Add(UnescapeBreaks23(value));
      }
    }
  }
  AnsiString marker_text;
  ReadBytes(marker, marker_text);
  block_lines::ForEachLine(marker_text, [this](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (EqualsNoCase(key, "FileName")) DocFileName = AnsiString(value);
  });
  // The side file the restored pages name: a titled document's own, an
  // untitled one's copy kept with the pages.
  const AnsiString side_copy = platform::JoinPath(folder, kUrgentSideFileName);
  if (DocFileName.empty() && platform::FileExists(side_copy)) {
    CloseSideFile();
    if (platform::CopyWholeFile(side_copy, NewSideFileName)) {
      auto file = std::make_unique<QFile>(platform::ModelToQPath(NewSideFileName));
      if (file->open(QIODevice::ReadWrite)) SideFile = std::move(file);
    }
    SideFileName.clear();
    if (!SideFile) OpenSideFile();
  } else if (!DocFileName.empty()) {
    OpenSideFile();
  }
  CurPage = PageCount > 0 ? 0 : -1;
  if (TP* page = Current()) {
    page->ParseRawText();
    page->CurrentLayer = page->LayerCount > 0 ? 0 : -1;
  }
  Host().UpdateCaption(DocFileName);
  DocModified = true;
  Host().RenderPage();
  Host().RefreshLists();
  EmergencyRestored = true;
  return true;
}

void TDocument::RemoveEmergencyMarker() {
  // The autosave's copy is out of date once the changes are saved or given up.
  if ((EmergencyRestored || MarkerIsAutosave(*this)) && platform::FileExists(UrgentMarkerPath())) {
    QFile::remove(platform::ModelToQPath(UrgentMarkerPath()));
  }
}

int TDocument::RepairLastFile() {
  const int n = static_cast<int>(UrgentPageFiles(WholeCopyFolder(UrgentFolder())).size());
  if (n >= 1) {
    platform::Ui().ShowMessage("发现"_gbk + IntToText(n) + "页数据,重新打开软件将自动载入。"_gbk,
                               "提示"_gbk, platform::kMsgOk);
    // The repaired pages come back untitled, so that no save can overwrite
    // a file by the name of the repair.
    platform::WriteWholeFile(UrgentMarkerPath(), "FileName=\r\n");
  } else {
    platform::Ui().ShowMessage("很遗憾，没有发现数据"_gbk, "提示"_gbk, platform::kMsgOk);
  }
  return n;
}

}  // namespace hlxk
