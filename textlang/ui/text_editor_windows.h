// The two text-language editor windows and their help window behind the
// TextProgramEditors seam: made on first use (the C-like editor first,
// since the others borrow from it), kept until the program ends, and
// switched between by their language menus.
#pragma once

#include <QPointer>
#include <memory>

#include "textlang/text_program_events.h"
#include "textlang/ui/program_editor_window.h"

class QWidget;

namespace hlxk {

class Tdlg_program;
class Tdlg_program_python;
class Tdlg_program_help;
class THtmlBrowser;

class TTextEditorWindows : public TextProgramEditors, private TTextEditorOwner {
 public:
  // owner: the main window, which the editors, their help window and the
  // browser stand above (none in tests).
  explicit TTextEditorWindows(QWidget* owner = nullptr);
  ~TTextEditorWindows() override;
  bool ShowProgramText(std::string_view letter, const TStringList& lines) override;
  void PlayCLike() override;
  void PlayPyLike() override;
  void StopCLike() override;
  void StopPyLike() override;
  void OpenLanguage(std::string_view letter) override;
  bool Running() override;
  bool SetProgramText(std::string_view letter, const TStringList& lines) override;
  bool Showing(std::string_view letter) override;
  void InsertIntoCLike(std::string_view text) override;
  void EmptyMaterialLists() override;
  int CompareWithSource(std::string_view text) override;
  void SetCLikeFileName(std::string_view name) override;
  bool MakeLessonSteps(std::string_view letter, TStringList& steps) override;  // generated tutorials

  Tdlg_program& CEditor();
  Tdlg_program_python& PyEditor();
  Tdlg_program_help& Help();
  // The browser window, made on first use; none when the web module does
  // not load.
  THtmlBrowser* Browser();

 private:
  void SwitchLanguage(std::string_view letter) override;
  Tdlg_program_help& HelpWindow() override;
  THtmlBrowser* BrowserWindow() override;
  void CloseHelpWindow() override;
  // The window, made and wired on first use.
  template <class Window>
  Window& Made(std::unique_ptr<Window>& window);
  std::unique_ptr<Tdlg_program> c_;
  std::unique_ptr<Tdlg_program_python> py_;
  std::unique_ptr<Tdlg_program_help> help_;
  std::unique_ptr<THtmlBrowser> browser_;
  QPointer<QWidget> owner_;
};

// Keeps a window of ours above its owner window, as the owner's own
// window: the window manager stacks it over the owner, and any dialog
// shown later comes over both (a window in the always-on-top layer would
// hide the dialogs it opens).  Called before the window shows; nothing
// without an owner.
void StandAbove(QWidget& window, QWidget* owner);

// Installs the windows behind the seam (at start-up); the seam owns them.
// Uninstall before the application object goes.
TTextEditorWindows& InstallTextEditorWindows(QWidget* owner = nullptr);
void UninstallTextEditorWindows();

}  // namespace hlxk
