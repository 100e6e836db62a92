/*
 * Answers what the text-language editors ask of the main window, mostly by passing each call on to
 * the form, its document or one of the service objects. The only thing held here is the reference
 * to the form, so everything a call changes is the window's own state. A run's frames are drawn
 * into the form's paper bitmap over the page, and the page is rendered again when the editor
 * closes.
 */
#include "editor/text_editor_host_form.h"

#include "document/document_commands.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "editor/main_window_view.h"
#include "editor/media_services.h"
#include "editor/program_window_operations.h"
#include "editor/settings_file.h"
#include "editor/tool_modes.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "editor/tutorial_services.h"
#include "platform/canvas.h"

namespace hlxk {

int TFormTextEditorHost::PaperWidth() { return form_.Doc.PaperWidth; }
int TFormTextEditorHost::PaperHeight() { return form_.Doc.PaperHeight; }

// The form's folder wins once it is set; while it is empty the base class gives its default.
// ProTempDir follows the same rule.
AnsiString TFormTextEditorHost::ExeDir() {
  return form_.ExeDir.empty() ? TTextEditorHost::ExeDir() : form_.ExeDir;
}

AnsiString TFormTextEditorHost::ProTempDir() {
  return form_.ProTempDir.empty() ? TTextEditorHost::ProTempDir() : form_.ProTempDir;
}

void TFormTextEditorHost::ShowFrame(const platform::TBitmap& frame) {
  // A running program's frames: presses on the paper go to the program.
  form_.RunResultShown = false;
  // Before the paper bitmap exists there is nothing to draw on and the frame is dropped, but the
  // flag above is already cleared.
  if (!form_.PaperBmp) return;
  form_.PaperBmp->Canvas->Draw(0, 0, frame);
  form_.View().PaperPaint();
}

void TFormTextEditorHost::ShowRunResult(const platform::TBitmap& frame) { form_.ShowRunResult(frame); }

AnsiString TFormTextEditorHost::DocHeadKey() { return form_.Doc.DocHeadKey; }

AnsiString TFormTextEditorHost::DocumentHeader(int pages) {
  return form_.Doc.WriteDocumentHeader(pages, 10, form_.Doc.EditMode);
}

bool TFormTextEditorHost::OpenRecordedDocument(const AnsiString& path) { return form_.OpenRecordedPages(path); }

// The form's copy changes even when no settings object exists; the choice is then simply not
// stored.
void TFormTextEditorHost::SetProgramLanguage(std::string_view letter) {
  form_.ProgramLanguage = AnsiString(letter);
  if (form_.Settings) form_.Settings->SetProgramLanguage(letter);
}

void TFormTextEditorHost::OpenBlockEditor(bool fromCLike) {
  // The text editors share the main window's paper with the block editor:
  // nothing of the document is asked or replaced on the way.
  BlockEditorServices().OpenFromTextEditor(LessonMode, fromCLike);
}

// The programs must let go of the paper before the page is rendered, so that the page replaces the
// last frame they left there.
void TFormTextEditorHost::EditorClosed() {
  ReleasePaperFromPrograms(form_.RunContext());
  form_.RenderPage();
}

bool TFormTextEditorHost::AskVideoOptions(int& width, int& height, bool& gif, int& gifQuality) {
  return MediaServices().AskVideoOptions(form_.Doc.PaperWidth, form_.Doc.PaperHeight, width, height, gif,
                                         gifQuality);
}

void TFormTextEditorHost::ShareRecording(const AnsiString& title, const AnsiString& author,
                                         const AnsiString& file, CommandProgress* lentProgress) {
  MediaServices().ShareFile(title, author, file, lentProgress);
}

AnsiString TFormTextEditorHost::LastShareAddress() { return MediaServices().LastShareAddress(); }

void TFormTextEditorHost::ShowShareQrCode(const AnsiString& address) { MediaServices().ShowShareQrCode(address); }

void TFormTextEditorHost::ClearShareAddress() { MediaServices().ClearShareAddress(); }

// Outside the drop mode this returns false and leaves both arguments as they were. In it, file
// comes back empty, because the material is held as text and not as a file, and name gets the
// first block's name. A material naming no block also gives false.
bool TFormTextEditorHost::HeldMaterial(AnsiString& file, AnsiString& name) {
  if (form_.ToolMode != kToolDropHeld) return false;
  // The held material is a block text; its name is that of its block.
  TStringList names;
  ListMaterialBlockNames(TStringList(form_.HeldMaterial), names);
  file.clear();
  name = names.Empty() ? AnsiString() : names[0];
  return !name.empty();
}

// Only the mode changes; the held text stays in the form, but HeldMaterial no longer reports it.
void TFormTextEditorHost::DropHeldMaterial() { form_.ToolMode = kToolSelect; }

TRunContext* TFormTextEditorHost::RunContext() { return &form_.RunContext(); }

void TFormTextEditorHost::PrepareTextRun() { form_.CurColour = platform::RGB(255, 255, 255); }

void TFormTextEditorHost::OpenLessons() { TutorialServices().OpenLessons(); }

void TFormTextEditorHost::CloseShowWindows() { TutorialServices().CloseShowWindows(); }

bool TFormTextEditorHost::TutorialEditorShowing() { return TutorialServices().TutorialEditorShowing(); }

}  // namespace hlxk
