// The main window's material and document list panel Pn_SC without its
// window: the material files the open block program loads (SC_ListBox),
// the drawings of its folder (HL_ListBox), the height the panel shows at,
// and what a double click on an item does.  Items are full file paths.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

// An item's caption: its path without folder and extension.
AnsiString ListItemCaption(std::string_view path);

class TMaterialListPanel {
 public:
  static constexpr int kWidth = 121;
  static constexpr int kFullHeight = 161;      // with documents
  static constexpr int kMaterialsHeight = 73;  // with materials only

  TStringList Materials, Documents;

  void Fill(const TStringList& materials, const TStringList& documents);
  // kFullHeight with documents, kMaterialsHeight with materials only, 0
  // (hidden) with neither.
  int Height() const;
  // The folder of the first document; empty without one.
  AnsiString DocumentFolder() const;
  // The refresh button: the ".hl" files of that folder listed again; false
  // (nothing changes) without documents.
  bool RelistDocuments();
  // A document saved under a new name: listed again when it lies in that
  // folder (true then).
  bool DocumentSavedAs(const AnsiString& path);
};

// A double click on a material: its whole file placed on the pages from
// the current page on (one group per page, each selected as a whole), the
// page rendered, the page and layer lists and the selection panels
// refreshed.  False when the file is not there, and when ReadMaterialFile
// (foundation/material_files.h) refuses it, after its message.
bool PlaceListedMaterial(TOpenDocument& document, TMainDisplay& display, const AnsiString& file);
// A double click on a document: opened after the save question.  False
// when the file is not there, the question was cancelled or it did not
// open.
bool OpenListedDocument(TOpenDocument& document, const AnsiString& file);

}  // namespace hlxk
