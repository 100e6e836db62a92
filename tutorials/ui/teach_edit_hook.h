// The tutorial recorder hook (TForm1.CaptureTutorialTarget) and the tutorial
// editor's host.  The editor's "从图标获取箭头，点一下，然后点图标" sets
// TeachWaitTarget; the main window's handlers offer their sender first (by
// its component name, the paper and the colour box with the click's point)
// and return at once when the hook takes it.  The first offered click clears
// the flag; while the editor is shown it gets the control clicked and makes
// the step's target from it; a menu command is swallowed and records
// nothing.  The editor, made at its first use, is owned here.
#pragma once

#include <QPointer>
#include <memory>

#include "blockeditor/block_editor_dialogs.h"
#include "tutorials/tutorial_player_api.h"
#include "tutorials/ui/teach_edit_window.h"

class QWidget;

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TPagePictures;
class TPaperDrawing;
class TWorkFolders;
class TTutorialPlayerApi;
class TTutorialPlayerHost;

class TTeachEditRecorder final : public TTeachEditHost, public TTutorialWriterOpener, public TAutoTutorials {
 public:
  // It reaches the main window's folders and paper.
  TTeachEditRecorder(const TWorkFolders& folders, TMainDisplay& display, QWidget* mainWindow);
  ~TTeachEditRecorder() override;

  // The player the editor mirrors its steps into; the editor can be made
  // once it is attached.
  void AttachPlayer(TTutorialPlayerApi* player) {
    player_ = player;
    if (player_ != nullptr) player_->SetAutoTutorials(this);  // automatic teaching
  }
  bool HasPlayer() const { return player_ != nullptr; }
  // The editor, made when missing (nullptr without a player).
  Tdlg_teach_edit* Editor();
  // The editor when it has been made.
  Tdlg_teach_edit* ExistingEditor() const { return editor_.data(); }
  // "编写教程(&E)": the tutor window shown without playing, then the editor.
  void OpenEditor();
  bool EditorShowing() const;
  // The block editor's "编写教程" opens the same editor.
  bool TutorialWritingOffered() override { return HasPlayer(); }
  bool WriteTutorial() override;

  // The hook.  `control` names the control offered: a component name of the
  // main window, "<panel>.<hint>" for an element panel button.
  bool OfferButton(const AnsiString& control);
  bool OfferPaper(int x, int y);
  bool OfferColourBox(int x, int y);
  void OfferRect(int x1, int y1, int x2, int y2);

  // TTeachEditHost.
  AnsiString ProgramFolder() const override;
  AnsiString WorkFolder() const override;
  TTutorialWriteContext WriteContext() const override;
  void ArmTargetCapture() override { waiting_ = true; }
  bool WaitingForTarget() const override { return waiting_; }
  TTargetMenuSource TargetMenuSource() const override;
  bool SelectedElement(TSelectedElement& element) override;
  bool PageText(AnsiString& text) override;
  bool DocumentText(AnsiString& text) override;
  // Tutorial folder pane: the editor's automatic teaching list, while the
  // editor exists.
  bool OpenNextAutoTutorial() override;
  AnsiString TempFolder() const override;
  bool OpenInMainWindow(const AnsiString& path) override;
  bool SaveDocumentInto(const AnsiString& path) override;
  void ReleaseSideFileOf(const AnsiString& path) override;
  void NewMainDocument() override;
  void RunStartupAnimation() override;
  bool PaperPicture(QImage& picture) override;
  bool SavePagePicture(const AnsiString& path) override;
  void ShowFloatMessage(const AnsiString& text) override;
  // The pages' pictures the folder icon is drawn with.
  void AttachPictures(TPagePictures* pictures) { pictures_ = pictures; }
  // The main window's open document, which the step panel reads.
  void AttachDocument(TOpenDocument* document) { document_ = document; }
  // The drawing on the main window's paper, which the drawing tools hand
  // over to.
  void AttachDrawing(TPaperDrawing* drawing) { drawing_ = drawing; }
  TPaperDrawing* Drawing() override { return drawing_; }
  AnsiString AskPictureFile() override;
  // --- step voices: the tutor's voice and the program language come from
  // the player's host (none: the settings' default voice, no language set).
  void AttachPlayerHost(TTutorialPlayerHost* host) { playerHost_ = host; }
  // The tutor window's one-step recording that "单行生成视频" runs.
  void AttachSingleStepVideo(TSingleStepVideo* video) { singleStepVideo_ = video; }
  AnsiString TutorVoice() const override;
  AnsiString ProgramLanguage() const override;
  void SetProgramLanguage(const AnsiString& letter) override;
  void OpenPaperSetup() override;                                         // page and full screen
  bool MainFullScreen() const override;                                   // page and full screen
  void SetMainFullScreen(bool on) override;                               // page and full screen
  void SetSideNotice(const AnsiString& text, int fontSize) override;      // page and full screen
  // --- end of step voices

  // The control a component name stands for in the main window.
  TCapturedControl DescribeControl(const AnsiString& control) const;

 private:
  bool Capture(const TCapturedControl& control);

  const TWorkFolders& folders_;
  TMainDisplay& display_;
  QPointer<QWidget> mainWindow_;
  TTutorialPlayerApi* player_ = nullptr;
  TOpenDocument* document_ = nullptr;
  TPagePictures* pictures_ = nullptr;
  TPaperDrawing* drawing_ = nullptr;
  TTutorialPlayerHost* playerHost_ = nullptr;  // step voices
  TSingleStepVideo* singleStepVideo_ = nullptr;
  QPointer<Tdlg_teach_edit> editor_;
  bool waiting_ = false;
};

}  // namespace hlxk
