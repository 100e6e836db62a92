// What the block editor is handed of the main window where it is made
// (app/main.cpp, InstallBlockEditorWindow): its paper, its document, its
// folders and settings, and what a run on its paper needs.  Each may be
// null: the editor then works on its own (tests, a self-running package).
#pragma once

namespace hlxk {

class TBlockEditorDocuments;
class TBlockEditorFolders;
class TBlockEditorPaper;
class TProgramRunHost;

struct TBlockEditorHosts {
  TBlockEditorPaper* paper = nullptr;
  TBlockEditorDocuments* documents = nullptr;
  TBlockEditorFolders* folders = nullptr;
  TProgramRunHost* run = nullptr;
};

}  // namespace hlxk
