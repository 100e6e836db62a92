/*
 * Carries the cover's changes into the tutorial editor and answers its other requests from the
 * main window's parts. The three setters go through SetField, which looks the editor up anew at
 * each call, so the editor may open or close while the cover stays.
 */
#include "tutorials/ui/cover_host.h"

#include "document/document_file.h"
#include "editor/open_document.h"
#include "editor/tutorial_player_host.h"
#include "editor/work_folders.h"
#include "media/picture_exports.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {

bool TCoverWindowHost::EditorOpen() const { return recorder_.ExistingEditor() != nullptr; }

// The member pointer picks the settings field to write. Without an editor nothing happens, and an
// equal value returns early, so that reporting an unchanged cover neither marks the tutorial
// modified nor refreshes the editor.
void TCoverWindowHost::SetField(AnsiString TTutorialSettings::*field, const AnsiString& value) {
  Tdlg_teach_edit* editor = recorder_.ExistingEditor();
  if (editor == nullptr) return;
  TTeachEdit& edit = editor->Model();
  AnsiString& kept = edit.Settings().*field;
  if (kept == value) return;
  kept = value;
  edit.SetModified(true);
  editor->Refresh();
}

void TCoverWindowHost::SetEditorCoverPicture(const AnsiString& path) { SetField(&TTutorialSettings::coverPicture, path); }

void TCoverWindowHost::SetEditorCoverText(const AnsiString& text) { SetField(&TTutorialSettings::coverText, text); }

void TCoverWindowHost::SetEditorCoverConfig(const AnsiString& config) {
  SetField(&TTutorialSettings::coverConfig, config);
}

AnsiString TCoverWindowHost::AskPictureFile() { return recorder_.AskPictureFile(); }

AnsiString TCoverWindowHost::DocumentFile() const { return hosts_.document.Document().DocFileName; }

AnsiString TCoverWindowHost::TempFolder() const { return hosts_.folders.TempFolder(); }

bool TCoverWindowHost::SavePageAsJpeg(const AnsiString& path) {
  return SavePageAsPicture(hosts_.document.Document(), hosts_.pictures, path, false);
}

AnsiString TCoverWindowHost::StartCoverPicture() const { return hosts_.player.StartCoverPicture(); }

AnsiString TCoverWindowHost::ChooseStartCoverPicture() { return hosts_.player.ChooseStartCoverPicture(); }

}  // namespace hlxk
