// The main window as the text-language editors see it (TTextEditorHost):
// its paper (a run's frames and its last frame over the page, the document
// left alone), its working folders, the pages document of a recorded run
// opened as an untitled document after the save question, the program language
// setting and the block editor; the export size and share dialogs come
// through the media services.
#pragma once

#include "textlang/text_editor_host.h"

namespace hlxk {

class TForm1;

class TFormTextEditorHost : public TTextEditorHost {
 public:
  explicit TFormTextEditorHost(TForm1& form) : form_(form) {}
  int PaperWidth() override;
  int PaperHeight() override;
  AnsiString ExeDir() override;
  AnsiString ProTempDir() override;
  void ShowFrame(const platform::TBitmap& frame) override;
  void ShowRunResult(const platform::TBitmap& frame) override;
  AnsiString DocHeadKey() override;
  AnsiString DocumentHeader(int pages) override;
  bool OpenRecordedDocument(const AnsiString& path) override;
  void SetProgramLanguage(std::string_view letter) override;
  void OpenBlockEditor(bool fromCLike) override;
  void EditorClosed() override;
  bool AskVideoOptions(int& width, int& height, bool& gif, int& gifQuality) override;
  void ShareRecording(const AnsiString& title, const AnsiString& author, const AnsiString& file,
                      CommandProgress* lentProgress) override;
  AnsiString LastShareAddress() override;
  void ShowShareQrCode(const AnsiString& address) override;
  void ClearShareAddress() override;
  void OpenLessons() override;
  void PrepareTextRun() override;
  void CloseShowWindows() override;
  bool TutorialEditorShowing() override;
  bool HeldMaterial(AnsiString& file, AnsiString& name) override;
  void DropHeldMaterial() override;
  TRunContext* RunContext() override;

 private:
  TForm1& form_;
};

}  // namespace hlxk
