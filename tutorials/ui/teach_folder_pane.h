// The tutorial editor's folder pane: the work folder's files beside the
// steps (used files marked " √"), its sibling folders (the tutorials beside
// it, hidden until "上一层文件夹"), the label naming the file chosen or the
// selected step's attached file, and their commands — opening a file by its
// kind (a document in the main window, a picture in the reference picture
// window, a video in the player, a tutorial in the editor, a text in the
// plain text editor), saving the main window's document into the folder
// under the next number, attaching files to steps, renaming, deleting,
// copying and dropping files (always copies), packing folders into their
// ".tzf" tutorial packages, searching, the video tools, and the automatic
// teaching list that the player asks for the next tutorial at the end of
// one taught continuously.
#pragma once

#include <QObject>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "tutorials/teach_folder.h"
#include "tutorials/tutorial_player_api.h"

class QLabel;
class QListWidget;
class QLineEdit;
class QMenu;
class QAction;
class QTimer;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_teach_edit;
class TTeachEditHost;

class TTeachFolderPane : public QObject {
 public:
  TTeachFolderPane(Tdlg_teach_edit& editor, TTeachEditHost& host, TTutorialPlayerApi& player);

  // The widgets, built into the editor's bars and work area; the folder
  // buttons of the toolbar stand in a strip over the file list.
  QWidget* FolderPanel() const { return PnLL; }
  QWidget* FilePanel() const { return PnL; }
  void AddCaptionButtons(QWidget* caption);
  void AddBottomButtons(QWidget* bottom);

  // The work folder: the files listed, the tutorial of the folder opened
  // (or an untitled numbered one), the sample document found.
  const AnsiString& WorkFolder() const { return folder_; }
  void SetWorkFolder(const AnsiString& folder);
  // After a tutorial was opened or saved: its folder shown (unless shown
  // already) and the file selected.
  void ShowFileFolder(const AnsiString& file);
  // The steps changed: the used files marked again.
  void StepsChanged();
  // A step row was selected (sameRow: the one selected before).
  void StepRowSelected(bool sameRow);
  // The buttons that follow the state (every 200 ms while shown).
  void UpdateButtons();

  // --- Files
  const TStringList& Files() const { return files_; }
  const TStringList& Used() const { return used_; }
  AnsiString SelectedFile() const;
  void SelectFile(const AnsiString& name);
  void FillFiles(const AnsiString& select = {});
  // "刷新(&R)": the list read again from the folder, the same row chosen.
  void RefreshFiles();
  void FileDoubleClicked(const AnsiString& name);
  // "保存动画(HL文件)到当前文件夹" / "保存素材(SC文件)到当前文件夹".
  bool SaveIntoFolder(const char* ext);
  // A new numbered ".hl" always, listed and selected; its name, empty when
  // nothing was written.
  AnsiString SaveDocumentNumbered();
  // "附素材(左键替换，右键添加)" and "去掉所附素材".
  void AttachSelected(bool append);
  void DetachStep();
  void StartRename();
  void FinishRename();
  void DeleteSelected();
  void MoveSelectedToEnd();
  void PasteFiles(const AnsiString& folder);
  void CopyToSelectedFolder();
  // Files dropped on a sibling folder (row) or given by a drag from the
  // file list: copied in.
  void CopyFilesInto(const TStringList& files, const AnsiString& folder);
  const AnsiString& Label() const { return label_; }
  const AnsiString& EffectDocument() const { return effect_; }
  const AnsiString& LastDocument() const { return last_; }

  // --- Folders
  void ToggleFolderList();
  void FillFolders();
  AnsiString SelectedFolder() const;
  // The chosen sibling folder's path (empty without one).
  AnsiString SelectedFolderPath() const;
  void SelectFolder(const AnsiString& name);
  AnsiString NewFolder();
  void PackSelectedFolder();
  void PackAllFolders();
  // "文件夹打包生成教程": the work folder into "<work folder>.tzf"; without
  // a work folder, the folder chosen in the folder package window's
  // tutorial mode into the package named in the save dialog, its
  // "__dstpath__.txt" written or deleted as the window's box says.
  void PackWorkFolder();
  void Search(bool files, const AnsiString& text);

  // --- Automatic teaching
  TAutoTeaching& Teaching() { return teaching_; }
  void ToggleAutoList();
  void EditAutoList();
  // The next folder of the list becomes the work folder (its tutorial
  // opened), its first step selected and mirrored; false when there is
  // nothing to teach.
  bool OpenNextAutoTutorial();

  QWidget* PnLL = nullptr;
  QWidget* PnL = nullptr;
  QListWidget* ListFiles = nullptr;
  QListWidget* ListPath = nullptr;
  QLabel* Lab_sc = nullptr;
  QLineEdit* EdRename = nullptr;
  QToolButton* SB_sc_to = nullptr;
  QToolButton* SB_sc_cut = nullptr;
  QToolButton* RowDelete = nullptr;
  QMenu* FileMenu = nullptr;
  QMenu* PathMenu = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLists();
  void BuildFileBar(QWidget* bar);
  void BuildFileMenu();
  void BuildPathMenu();
  QToolButton* Button(QWidget* parent, const char* name, const AnsiString& hint, const AnsiString& text);
  AnsiString FilePath(const AnsiString& name) const;
  void MarkUsed();
  void ShowLabel(const AnsiString& name);
  void PlaceRowDelete();
  void FileClicked();
  void OpenDocument(const AnsiString& name, bool setLabel);
  void OpenLabelFile();
  bool ChangeFolderAsked(const AnsiString& folder);
  void ChooseFolder();
  bool PackFolderOf(const AnsiString& folder);
  void PackChosenFolder();
  void MakeIcon(bool forFolder);
  void ShrinkVideo();
  void TranscodeVideo();
  void SetVideoSound(const AnsiString& sound);
  void PasteFolder();
  void Tell(const AnsiString& text);
  int Ask(const AnsiString& text, int type);

  Tdlg_teach_edit& editor_;
  TTeachEditHost& host_;
  TTutorialPlayerApi& player_;
  AnsiString folder_;
  TStringList files_;
  TStringList used_;
  TStringList folders_;
  AnsiString label_;
  AnsiString effect_;
  AnsiString last_;
  AnsiString copiedFolder_;
  AnsiString renaming_;
  TAutoTeaching teaching_;
  QToolButton* openEffect_ = nullptr;
  QToolButton* openLast_ = nullptr;
  QToolButton* packButton_ = nullptr;
  bool folderListShown_ = false;
};

}  // namespace hlxk
