/*
 * Keeps the panel's two path lists and carries out a double click on an item. The documents'
 * folder is not stored but taken from the first listed document, and both relisting functions
 * depend on it, so an empty document list cannot be refreshed until Fill supplies new paths.
 */
#include "pages/material_list_panel.h"

#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/file_helpers.h"
#include "foundation/material_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "editor/material_placing.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString ListItemCaption(std::string_view path) {
  return platform::ChangeFileExt(platform::ExtractFileName(path), "");
}

void TMaterialListPanel::Fill(const TStringList& materials, const TStringList& documents) {
  Materials = materials;
  Documents = documents;
}

int TMaterialListPanel::Height() const {
  // Documents alone already give the full height, since they are tested first.
  if (!Documents.Empty()) return kFullHeight;
  return Materials.Empty() ? 0 : kMaterialsHeight;
}

AnsiString TMaterialListPanel::DocumentFolder() const {
  return Documents.Empty() ? AnsiString() : platform::ExtractFileDir(Documents[0]);
}

bool TMaterialListPanel::RelistDocuments() {
  // Held as a copy, because the list it is derived from is refilled below.
  const AnsiString folder = DocumentFolder();
  if (folder.empty()) return false;
  ListFilePathsByExt(folder, "hl", Documents);
  return true;
}

bool TMaterialListPanel::DocumentSavedAs(const AnsiString& path) {
  const AnsiString folder = DocumentFolder();
  // The file must lie directly in the folder; one saved into a subfolder does not cause a
  // relisting.
  if (folder.empty() || !EqualsNoCase(platform::ExtractFileDir(path), folder)) return false;
  return RelistDocuments();
}

bool PlaceListedMaterial(TOpenDocument& document, TMainDisplay& display, const AnsiString& file) {
  if (file.empty() || !platform::FileExists(file)) return false;
  const TMaterialFileRead read = ReadMaterialFile(file);
  if (!read) {
    platform::Ui().ShowMessage(read.message, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // Counted before placing, which may append pages; the refresh needs the old count.
  const int pages = document.Document().PageCount;
  PlaceMaterialOnPages(document, display, ListItemCaption(file), file, {}, read.text);
  ShowPlacedMaterial(document.Document(), display, pages);
  return true;
}

bool OpenListedDocument(TOpenDocument& document, const AnsiString& file) {
  // The order matters: a missing file ends here before the user is asked about saving the open
  // document.
  return !file.empty() && platform::FileExists(file) && document.OpenDocumentAsked(file);
}

}  // namespace hlxk
