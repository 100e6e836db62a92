/*
 * Keeps one process-wide pointer to the host, and falls back to a built-in default object while
 * that pointer is null.
 */
#include "textlang/text_editor_host.h"

#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

TTextEditorHost*& Installed() {
  static TTextEditorHost* host = nullptr;
  return host;
}

}  // namespace

AnsiString TTextEditorHost::ExeDir() { return platform::ProgramFolderModelPath(); }

AnsiString TTextEditorHost::ProTempDir() {
  return platform::JoinPath(platform::JoinPath(ExeDir(), "temp"), "pro");
}

TTextEditorHost& TextEditorHost() {
  static TTextEditorHost defaults;
  return Installed() ? *Installed() : defaults;
}

// Stores only the pointer, so an owner must pass nullptr here before destroying its host.
void SetTextEditorHost(TTextEditorHost* host) { Installed() = host; }

}  // namespace hlxk
