// Tdlg_teach_edit: the tutorial editor window.  A borderless window above
// the main window in which a teacher writes a tutorial: the numbered step
// list with its markers (a press in a row's right fifth tries the step at
// once), the list commands of its toolbar, bottom bar and menu, the step
// editing panel with the target menu and the capture of a main-window
// control as a step's target, the one-line input panel, the tutorial files
// and the working copy "teach_edit.ini" written every 60 s while shown and
// when the window goes.  Every change of the steps is mirrored into the
// tutorial player (tutorials/teach_edit.h).
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gbk.h"
#include "tutorials/teach_edit.h"
#include "tutorials/teach_edit_commands.h"

class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace hlxk {

class TPaperDrawing;
class TTeachEditCommands;  // command-insert menus and drawing tools
class TTeachFolderPane;
class TSingleStepVideo;
class TTeachEditVoices;
class TTutorialPlayerApi;

// What the editor reaches of the main window besides the player.
class TTeachEditHost {
 public:
  virtual ~TTeachEditHost() = default;
  virtual AnsiString ProgramFolder() const = 0;
  virtual AnsiString WorkFolder() const = 0;
  // The build number, the paper and the voice written with a tutorial.
  virtual TTutorialWriteContext WriteContext() const = 0;
  // The next click offered by the main window goes to the editor
  // (TeachWaitTarget set); true while it waits.
  virtual void ArmTargetCapture() = 0;
  virtual bool WaitingForTarget() const = 0;
  // The main window's buttons, menu titles and colour buttons for the
  // target menu.
  virtual TTargetMenuSource TargetMenuSource() const = 0;
  // The current page's first selected element; false without one.
  virtual bool SelectedElement(TSelectedElement& element) = 0;
  // The current page's text with its voice keys, and the whole document
  // body; false without a current page.
  virtual bool PageText(AnsiString& text) = 0;
  virtual bool DocumentText(AnsiString& text) = 0;
  // --- command-insert menus and drawing tools
  // The main window's drawing on the paper that the tool menu hands over
  // to; null when none is attached.
  virtual TPaperDrawing* Drawing() = 0;
  // The main window's picture dialog: the file chosen, empty when cancelled.
  virtual AnsiString AskPictureFile() = 0;
  // --- end of command-insert menus and drawing tools

  // --- tutorial folder pane: the main window's document and paper.
  virtual AnsiString TempFolder() const = 0;
  // The file opened in place of the document (a ".hl" document, a ".sc"
  // material as the document) after the save question; false when
  // cancelled or not readable.
  virtual bool OpenInMainWindow(const AnsiString& path) = 0;
  // The document saved as that file by its extension: a ".hl" under the new
  // name with its picture side file copied along, a ".sc" as material (with
  // its ".hl" beside it); false when nothing was written (the user told).
  virtual bool SaveDocumentInto(const AnsiString& path) = 0;
  // The main window lets go of its side file when it is the one of the
  // document at `path` (before that side file is deleted).
  virtual void ReleaseSideFileOf(const AnsiString& path) = 0;
  // "新建动画" and "启动开机动画(&S)": the main window's own commands
  // "新建文件" and "启动开机动画(&S)", each asking before unsaved changes go.
  virtual void NewMainDocument() = 0;
  virtual void RunStartupAnimation() = 0;
  // The paper's picture; false before the main window has one.
  virtual bool PaperPicture(QImage& picture) = 0;
  // The current page saved as a PNG picture, white transparent; false when
  // nothing was written.
  virtual bool SavePagePicture(const AnsiString& path) = 0;
  virtual void ShowFloatMessage(const AnsiString& text) = 0;
  // --- end of tutorial folder pane
  // --- step voices: the tutor's voice the phone tutorials speak with, and
  // the program language a generated tutorial sets.
  virtual AnsiString TutorVoice() const = 0;
  virtual AnsiString ProgramLanguage() const = 0;
  virtual void SetProgramLanguage(const AnsiString& letter) = 0;
  // --- end of step voices
  // --- page and full screen: the main window's paper-size dialog
  // ("页面设置"), its full screen ("主窗口全屏") and the side notice it shows.
  virtual void OpenPaperSetup() = 0;
  virtual bool MainFullScreen() const = 0;
  virtual void SetMainFullScreen(bool on) = 0;
  virtual void SetSideNotice(const AnsiString& text, int fontSize) = 0;
  // --- end of page and full screen
};

class Tdlg_teach_edit : public QWidget, public TProgramTextTarget {
 public:
  Tdlg_teach_edit(TTeachEditHost& host, TTutorialPlayerApi& player, QWidget* parent = nullptr);
  ~Tdlg_teach_edit() override;

  TTeachEdit& Model() { return edit_; }
  // The list drawn again from the model, the caption and status bar too.
  void Refresh();

  // Files.  AskSaveTutorial: false when the user cancels.
  bool AskSaveTutorial();
  void NewTutorial(bool keepSteps);
  void OpenTutorial();
  bool OpenTutorialFile(const AnsiString& path);
  bool SaveTutorial();
  bool SaveTutorialAs();
  void AddTutorialFile();
  // "附加素材": without attached materials the material browser chooses
  // them (the entries of a material folder, not the built-in library);
  // with them, "有附加素材，清除吗？" takes them away.  They travel with the
  // tutorial ("sc=") and are the open tutorial's material list.
  void AttachMaterials();
  // The working copy; written every 60 s while shown and at the end.
  void WriteWorkingCopy();

  // The step panel.
  void StartStepEditor(int mode);
  void EditStep();
  void ConfirmStep();
  void CancelStep();
  bool StepEditorShown() const;

  // The main window's recorder hook hands over the control clicked while
  // TeachWaitTarget was set; CaptureRect the rectangle dragged on the paper.
  void CaptureTarget(const TCapturedControl& control);
  void CaptureRect(int x1, int y1, int x2, int y2);
  // "从图标获取箭头，点一下，然后点图标": a new step (SB_Arrow) or the
  // selected step's target (SB_ArrowB).
  void ArmCapture(bool forSelected);

  // A row pressed at x: selected; in the right fifth the step is tried.
  void RowPressed(int row, int x);
  void RowDoubleClicked(int row, int x);
  // The step at the selected row executed with the tutor silent.
  void TryStep(int row);
  // "快速走一遍流程" / "快速走流程到选择位置".
  void RunThrough(int last);

  // The target menu ("箭头" and double-click on EdArrow), built once.
  QMenu* TargetMenu();
  void TargetMenuItemClick(const AnsiString& group, const AnsiString& item);
  // A double-click on the step text.
  void TextDoubleClicked();

  // --- command-insert menus and drawing tools: EditMenu, ToolMenu and the
  // panel's command buttons; "移入程序框(&T)" hands the text to PutProgramText.
  TTeachEditCommands& Commands() { return *commands_; }
  // The text becomes the program of the program editors that show, and of
  // the block editor when it exists ("编程:移入程序框", "移入程序框(&T)").
  void PutProgramText(const AnsiString& text) override;
  // --- end of command-insert menus and drawing tools

  // The one-line input panel and its purposes.
  void ShowInput(int purpose, const AnsiString& preset);
  void ConfirmInput();
  void CancelInput();

  // --- tutorial folder pane: the work folder's files and sibling folders
  // beside the steps; the input panel's search purposes; a tutorial file
  // opened by its path (a ".tzf" through its folder archive); the next
  // tutorial of the automatic teaching list; a new numbered document.
  static constexpr int kInputSearchFiles = 10;
  static constexpr int kInputSearchFolders = 11;
  TTeachFolderPane& FolderPane() { return *folderPane_; }
  bool OpenTutorialPath(const AnsiString& path);
  bool OpenNextAutoTutorial();
  AnsiString SaveDocumentNumbered();
  // --- end of tutorial folder pane
  // --- step voices, phone tutorials and generated tutorials
  // (tutorials/ui/teach_edit_voices.h).
  // The steps of a phone tutorial for the named block program (the phone
  // program-sharing window calls it too); false when no block editor exists.
  bool GeneratePhoneSteps(const AnsiString& programName);
  // The tutor window's one-step recording behind "单行生成视频" (the button
  // is offered while one is set).
  void SetSingleStepVideo(TSingleStepVideo* video);
  TTeachEditVoices& Voices() { return *voices_; }
  // --- end of step voices

  QListWidget* ListBox1 = nullptr;
  QLabel* PnCaption = nullptr;
  QLabel* PnBottom = nullptr;
  QWidget* PnEdit = nullptr;
  QWidget* PnHint = nullptr;
  QLineEdit* EdVoice = nullptr;
  QLineEdit* EdArrow = nullptr;
  QPlainTextEdit* EdTxt = nullptr;
  QLabel* LabTxt = nullptr;
  QLabel* LabHint = nullptr;
  QLineEdit* EdHint = nullptr;
  QToolButton* SB_Arrow = nullptr;
  QToolButton* SB_ArrowB = nullptr;
  QToolButton* SB_SC = nullptr;   // "附加素材" with materials attached
  QToolButton* SB_SCB = nullptr;  // and without
  QMenu* ListMenu = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildListMenu();
  // "全屏左边广告": the side notice edited in the text editor; on OK the
  // tutorial keeps it and the main window shows it.
  void EditSideNotice();
  QToolButton* Button(QWidget* parent, const char* name, const AnsiString& hint, const AnsiString& text = {});
  void UpdateFieldButtons();
  void SetMaterials(const AnsiString& materials);
  // "复制", "复制一行" and "粘贴" of the bottom bar enabled as they can act
  // (every 200 ms while shown); none while the step panel is shown.
  void UpdateBottomButtons();
  // A selected row and steps or text on a clipboard (a clipboard that
  // cannot be read counts as empty).
  bool PasteOffered() const;
  void UpdateArrowButtons();
  void ShowStepEditor(bool shown);
  void Tell(const AnsiString& text);
  void TellFailure(const platform::FileResult& result, const AnsiString& path);
  void SetArrowFromButton(const AnsiString& target, const AnsiString& sentence);
  // The canvas target buttons that read the selected element.
  void SelectionTargetClicked(int which);
  void ColourStepClicked();
  void WatchCapture();
  void CloseClicked();
  void CycleWindowMode();
  void AutoHideTick();

  TTeachEditHost& host_;
  TTutorialPlayerApi& player_;
  TTeachEdit edit_;
  TStepFields fields_;  // the hidden fields of the step being edited
  int inputPurpose_ = 0;
  bool captureForSelected_ = false;
  bool rectCaptureArmed_ = false;
  bool keepOpen_ = false;
  bool pointerLeft_ = false;
  int windowMode_ = 0;
  int listClickX_ = 0;
  int lastPressedRow_ = -1;
  bool swallowRelease_ = false;
  QStackedWidget* work_ = nullptr;
  QMenu* targetMenu_ = nullptr;
  QTimer* saveTimer_ = nullptr;
  QTimer* captureTimer_ = nullptr;
  QTimer* hideTimer_ = nullptr;
  QTimer* buttonTimer_ = nullptr;
  QToolButton* windowModeButton_ = nullptr;
  QToolButton *SBHint_ = nullptr, *SBHintB_ = nullptr, *SBChain_ = nullptr, *SBChainB_ = nullptr;
  QToolButton *SBImg_ = nullptr, *SBImgB_ = nullptr, *SBFile_ = nullptr, *SBFileB_ = nullptr;
  QToolButton* rectButton_ = nullptr;
  QToolButton* activeArrowButton_ = nullptr;
  std::vector<QObject*> dragBars_;  // pressing on them drags the window
  TTeachEditCommands* commands_ = nullptr;  // command-insert menus and drawing tools
  TTeachFolderPane* folderPane_ = nullptr;  // tutorial folder pane (a child)
  std::unique_ptr<TTeachEditVoices> voices_;  // step voices
};

}  // namespace hlxk
