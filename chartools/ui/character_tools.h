// The character tools behind the main window's seam
// (editor/character_tool_services.h) and the block editor's motion entries
// (blockeditor/block_editor_dialogs.h): made once with the main window's
// narrow interfaces and installed for the run.
#pragma once

#include <memory>

#include "blockeditor/block_editor_dialogs.h"
#include "editor/character_tool_services.h"
#include "platform/gbk.h"

class QWidget;

namespace hlxk {

class TBlockEditorDocuments;
class TMainDisplay;
class TOpenDocument;
class TPagePictures;
class TWorkFolders;
class Tdlg_motion;

// What the tools reach of the main window.
struct TCharacterToolHosts {
  TOpenDocument& document;
  TMainDisplay& display;
  TBlockEditorDocuments& documents;
  const TPagePictures& pictures;
  const TWorkFolders& folders;
};

class TCharacterTools : public TCharacterToolServices, public TMotionChooserOpener {
 public:
  TCharacterTools(const TCharacterToolHosts& hosts, QWidget* window) : hosts_(hosts), window_(window) {}

  // --- Motions and automatic animation (character_tools_motion.cpp) ---------------
  void RunAutoAnimation() override;
  void ChooseMotionForSelection() override;
  bool ChooseStandardMotion(const AnsiString& person, bool expressions) override;
  bool ChooseMotionFromFile(const AnsiString& person, const AnsiString& file) override;
  bool ChooseMotionFromText(const AnsiString& person, const AnsiString& text, bool isTrack) override;
  bool AskTrackScale(AnsiString& scale) override;
  // The chooser's frames on the pages of the (new) document from page 0.
  void MotionToNewPages(Tdlg_motion& chooser);
  // --- end of motions and automatic animation ---------------------------------------

 private:
  // The chooser on a person (material name or text), shown; on 确定 its
  // frames on a new document after the save question.
  bool ChooseForPerson(const AnsiString& person, int tab, const AnsiString& file, const AnsiString& text,
                       bool isTrack);
  TCharacterToolHosts hosts_;
  QWidget* window_;
};

// The tools made and installed (both seams); Uninstall puts the defaults
// back.
std::unique_ptr<TCharacterTools> InstallCharacterTools(const TCharacterToolHosts& hosts, QWidget* window);
void UninstallCharacterTools();

}  // namespace hlxk
