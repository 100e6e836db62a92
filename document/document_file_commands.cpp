// The open, save and save-as commands of the main window on the document,
// and finding automatic backups.
#include <QFile>
#include <iterator>
#include <utility>

#include "document/document_file.h"

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// Runs the main window's save, save-as, open and backup-search commands on the open document. The
// commands that save or open a file stop playback before they touch it, and a false result means
// the command did not go through. Both ways of saving under a chosen name pass through one dialog
// helper and one routine that switches the document's name and takes the old one back on failure.
// Only after a successful save are the recent list, caption and emergency marker updated.
const char* const kOpenDocumentFilter =
    "动画文件( *.hl )|*.hl|素材文件( *.sc )|*.sc|动作文件( *.trk )|*.trk|表情文件( *.hap )|*.hap|"
    "动画片文件( *.gm )|*.gm|所有文件( *.* )|*.*";
const char* const kSaveDocumentFilter =
    "动画文件( *.hl )|*.hl|矢量素材文件( *.sc )|*.sc|图片素材文件( *.gsc )|*.gsc|"
    "动作文件( *.trk )|*.trk|表情文件( *.hap )|*.hap|所有文件( *.* )|*.*";

// The filter index counts from 1, so index 3 gives position 2 and "gsc". Index 6, the all-files
// filter, and index 0 fall outside the table and get "hl".
AnsiString AskDocumentSaveName(const AnsiString& proposed, const TSaveDialogPreset& preset) {
  // The extensions of kSaveDocumentFilter's filters, in order.
  static constexpr const char* kExtensions[] = {"hl", "sc", "gsc", "trk", "hap"};
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kSaveDocumentFilter);
  // A preset folder replaces the folder of the proposed path; only its file name is kept.
  request.defaultPath = preset.folder.empty() ? proposed
                                              : platform::JoinPath(preset.folder, platform::ExtractFileName(proposed));
  request.filterIndex = preset.filterIndex;
  const int at = preset.filterIndex - 1;
  request.defaultExt = at >= 0 && at < static_cast<int>(std::size(kExtensions)) ? kExtensions[at] : "hl";
  return platform::Ui().AskSaveFileName(request);
}

bool TDocument::SaveUnderNewName(const AnsiString& chosen) {
  const AnsiString old_name = DocFileName;
  const bool was_modified = DocModified;
  const bool existed = platform::FileExists(chosen);
  DocFileName = chosen;
  // The name is switched before this step because CopySideFile ends by reopening the side file,
  // whose path and lock come from DocFileName. Pictures are copied only once the document itself
  // was written.
  if (SaveByExtension(chosen) && CopySideFile(old_name, chosen)) return true;
  // The window stays on the document it had.  A document file written just
  // now names pictures its side file lacks: it goes again.
  if (!existed && !EqualsNoCase(old_name, chosen)) QFile::remove(platform::ModelToQPath(chosen));
  DocFileName = old_name;
  DocModified = was_modified;
  return false;
}

bool TDocument::SaveCommand() {
  if (host_->TutorialTakesClick()) return false;
  host_->StopPlayback();
  if (EqualsNoCase(platform::ExtractFileExt(DocFileName), ".gm")) return false;
  if (!DocFileName.empty()) {
    // The backup has to come before the write, while the path still holds the previous contents.
    MakeBackup(DocFileName);
    if (!SaveByExtension(DocFileName)) return false;
    host_->AddRecentFile(DocFileName);
    RemoveEmergencyMarker();
    host_->DocumentSaved(DocFileName);
    return true;
  }
  // The exchange empties the preset, so it serves one dialog even when that is cancelled.
  const AnsiString chosen = AskDocumentSaveName(host_->DefaultFileName(), std::exchange(NextSavePreset, {}));
  if (chosen.empty()) return false;
  if (!SaveUnderNewName(chosen)) return false;
  host_->AddRecentFile(chosen);
  host_->UpdateCaption(chosen);
  RemoveEmergencyMarker();
  DeleteStaleMaterialCompanion(chosen);
  host_->DocumentSaved(chosen);
  return true;
}

// Applies to kinds 2 and 3 only: saving "a.trk" removes "a.sc" beside it. A document saved as
// ".sc" is its own companion and stays.
bool TDocument::DeleteStaleMaterialCompanion(const AnsiString& saved) {
  if (DocKind != 2 && DocKind != 3) return false;
  const AnsiString companion = platform::ChangeFileExt(saved, ".sc");
  if (EqualsNoCase(companion, saved) || !platform::FileExists(companion)) return false;
  return QFile::remove(platform::ModelToQPath(companion));
}

bool TDocument::SaveAsCommand() {
  host_->StopPlayback();
  const AnsiString ext = platform::ExtractFileExt(DocFileName);
  // The extension includes its dot, so "cat.hl" is proposed as "cat_B.hl".
  AnsiString proposed =
      DocFileName.empty() ? host_->DefaultFileName()
                          : DocFileName.substr(0, DocFileName.size() - ext.size()) + "_B" + ext;
  if (const AnsiString folder = host_->SaveAsFolder(); !folder.empty())
    proposed = platform::JoinPath(folder, platform::ExtractFileName(proposed));
  const AnsiString chosen = AskDocumentSaveName(proposed, std::exchange(NextSavePreset, {}));
  if (chosen.empty()) return false;
  if (!SaveUnderNewName(chosen)) return false;
  host_->UpdateCaption(chosen);
  host_->AddRecentFile(chosen);
  RemoveEmergencyMarker();
  DeleteStaleMaterialCompanion(chosen);
  host_->DocumentSavedAs(chosen);
  return true;
}

bool TDocument::OpenCommand() {
  if (host_->TutorialTakesClick()) return false;
  host_->StopPlayback();
  // Unsaved changes are settled before the dialog; a false answer leaves the document open.
  if (!host_->AskSaveChanges()) return false;
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kOpenDocumentFilter);
  request.defaultPath = platform::ExtractFilePath(DocFileName);
  const AnsiString chosen = platform::Ui().AskOpenFileName(request);
  if (chosen.empty()) return false;
  return OpenByExtension(chosen);
}

bool TDocument::FindBackupsCommand() {
  if (DocFileName.empty()) return false;
  const std::vector<AnsiString> backups = ListBackups(DocFileName);
  if (backups.empty()) {
    platform::Ui().ShowMessage("没有找到自动备份文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  std::vector<AnsiString> names;
  for (const AnsiString& b : backups) names.push_back(platform::ExtractFileName(b));
  const int chosen = host_->ChooseFromList("寻找自动备份文件"_gbk, names, static_cast<int>(names.size()) - 1);
  // The names run parallel to the backups, so the index picks the full path; a negative or too
  // large one restores nothing.
  if (chosen < 0 || chosen >= static_cast<int>(backups.size())) return false;
  return RestoreBackup(backups[static_cast<size_t>(chosen)], true);
}

}  // namespace hlxk
