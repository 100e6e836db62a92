/*
 * Runs the shared face editor dialog for three kinds of edit and registers the tools object with
 * its two users. The edits follow one order: BeginEdit loads the text, exec waits, and
 * GetGroupText is read only after result 1. The installed pointers are raw while the caller owns
 * the returned object, so UninstallCharacterTools belongs before its destruction.
 */
#include "chartools/ui/character_tools.h"

#include "chartools/motion_browser.h"
#include "chartools/ui/face_editor_dialog.h"
#include "chartools/ui/motion_browser_dialog.h"
#include "chartools/ui/small_character_dialogs.h"
#include "chartools/ui/suit_view_dialog.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

TCharacterTools::TCharacterTools(const TCharacterToolHosts& hosts, QWidget* window)
    : hosts_(hosts), window_(window) {}

// The dialog was built on *browser_, so it goes first, while that member still exists. If its
// parent window already deleted it, the QPointer is null and the delete does nothing.
TCharacterTools::~TCharacterTools() { delete browserDialog_.data(); }

bool TCharacterTools::FaceEditor(const AnsiString& name, AnsiString& text, int /*flag*/) {
  Tdlg_face& dialog = FaceEditorDialog(&hosts_.face, window_);
  if (EqualsNoCase(name, "Face"))
    dialog.BeginEdit({}, "Face", text);
  else
    dialog.BeginEdit(name, name, text);
  if (dialog.exec() != 1) return false;
  text = dialog.GetGroupText();
  return true;
}

bool TCharacterTools::EditDetail(AnsiString& text, double& scale) {
  Tdlg_face& dialog = FaceEditorDialog(&hosts_.face, window_);
  const AnsiString caption = "局部细节编辑"_gbk;
  dialog.BeginEdit(caption, caption, text);
  dialog.N_Adjust_SizeClick();
  // Read after the size adjustment and before exec, so scale is set even when the user cancels,
  // while text then stays as it was.
  scale = dialog.FitScale();
  if (dialog.exec() != 1) return false;
  text = dialog.GetGroupText();
  return true;
}

bool TCharacterTools::TraceText(const AnsiString& text, const AnsiString& font, AnsiString& group) {
  Tdlg_face& dialog = FaceEditorDialog(&hosts_.face, window_);
  dialog.BeginEdit(font, "描字"_gbk, text);
  dialog.N_Adjust_SizeClick();
  if (dialog.exec() != 1) return false;
  group = dialog.GetGroupText();
  return true;
}

std::unique_ptr<TCharacterTools> InstallCharacterTools(const TCharacterToolHosts& hosts, QWidget* window) {
  auto tools = std::make_unique<TCharacterTools>(hosts, window);
  // (The track-scale question is made when first asked.)
  SetCharacterToolServices(tools.get());
  SetMotionChooserOpener(tools.get());
  return tools;
}

void UninstallCharacterTools() {
  SetCharacterToolServices(nullptr);
  SetMotionChooserOpener(nullptr);
}

}  // namespace hlxk
