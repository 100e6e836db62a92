// The two text-language editor windows and their help window behind the
// TextProgramEditors seam: made on first use (the C-like editor first,
// since the others borrow from it), kept until the program ends, and
// switched between by their language menus.
#pragma once

#include <memory>

#include "textlang/text_program_events.h"

namespace hlxk {

class Tdlg_program;
class Tdlg_program_python;
class Tdlg_program_help;
class TFrm_web;

class TTextEditorWindows : public TextProgramEditors {
 public:
  TTextEditorWindows();
  ~TTextEditorWindows() override;
  bool ShowProgramText(std::string_view letter, const TStringList& lines) override;
  void PlayCLike() override;
  void PlayPyLike() override;
  void StopCLike() override;
  void OpenLanguage(std::string_view letter) override;
  bool Running() override;
  bool SetProgramText(std::string_view letter, const TStringList& lines) override;
  bool Showing(std::string_view letter) override;
  void InsertIntoCLike(std::string_view text) override;
  void EmptyMaterialLists() override;

  Tdlg_program& CEditor();
  Tdlg_program_python& PyEditor();
  Tdlg_program_help& Help();
  TFrm_web& Browser();

 private:
  // The window, made and wired on first use.
  template <class Window>
  Window& Made(std::unique_ptr<Window>& window);
  std::unique_ptr<Tdlg_program> c_;
  std::unique_ptr<Tdlg_program_python> py_;
  std::unique_ptr<Tdlg_program_help> help_;
  std::unique_ptr<TFrm_web> browser_;
};

// Installs the windows behind the seam (at start-up); the seam owns them.
// Uninstall before the application object goes.
TTextEditorWindows& InstallTextEditorWindows();
void UninstallTextEditorWindows();

}  // namespace hlxk
