// The files that the statement panel's file buttons hand to the main
// window: a chosen document (or material, track, expression) is opened
// there, a chosen picture is inserted into its current page.  A chosen file
// that is not there is reported and nothing else happens.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TBlockEditorDocuments;
class TBlockEditorPaper;

// "文件不存在" when the file is missing; otherwise, after the main window's
// question about its own unsaved changes, the file is opened by its
// extension.  True when it was opened.  Without a main window nothing is
// opened.
bool OpenChosenDocument(TBlockEditorDocuments* documents, const AnsiString& path);

// "文件不存在" when the file is missing; a picture that cannot be read is
// reported in the main window's words (on its paper's floating message);
// otherwise it is placed on the main window's current page, selected.  True
// when it was placed.
bool InsertChosenPicture(TBlockEditorDocuments* documents, TBlockEditorPaper* paper, const AnsiString& path);

// The kind of a drawing by the files of its base name beside it: 2 with a
// .trk, 3 with a .hap, 1 with an .sc, 4 with a .gsc, else 0.
int DocKindBeside(const AnsiString& drawing);

}  // namespace hlxk
