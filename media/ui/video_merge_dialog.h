// Tdlg_video_merge ("项目-视频音频合并"): the merge project's window over
// media/video_merge.h.  The list draws each entry with its kind's mark, its
// name, its time line and a delete mark; a press on the mark deletes, a
// press on the left end plays, a drag moves the entry.  Buttons add videos
// and sounds (a sound may also be spoken by the speech dialog), move, play,
// loop, open, save and merge; the merged video can be shared or offered to
// a phone.  Made on first use and kept: when it goes (at the program's end)
// it writes its state to "vmerge.ini" and its recent projects.
#pragma once

#include <QDialog>
#include <QPointer>

#include "media/video_merge.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace hlxk {

class TMadeFileActions;
class TMainDisplay;
class TWorkFolders;
class TWorkspaceEntry;

// What the merge window reaches of the program: its folders, the number
// and text questions of the main window's view, the speech dialog, the
// sound clipper, the share dialog and the desktop.
struct TVideoMergeHosts {
  const TWorkFolders& folders;
  TMainDisplay& display;
  TWorkspaceEntry& workspaces;
};

class Tdlg_video_merge : public QDialog {
  Q_OBJECT
 public:
  Tdlg_video_merge(const TVideoMergeHosts& hosts, QWidget* parent = nullptr);
  ~Tdlg_video_merge() override;

  // "main" sets the list's hint "双击打开原始文件"; anything else clears it.
  void SetMode(const AnsiString& mode);
  // The result label's text: the merged file, or "上次".
  AnsiString ResultFile() const;
  AnsiString SourceDocument() const { return model_.SourceDocument; }
  void ClearTime();
  void ReplaceItemFile(const AnsiString& oldPath, const AnsiString& newPath);
  void SetFileActions(TMadeFileActions* actions) { actions_ = actions; }

  // The commands, as their buttons and menu items run them.
  void AddFiles(const std::vector<AnsiString>& files);
  void AddVideoAsked();
  void AddSoundAsked();
  void AddSpokenSound();
  void DeleteSelected();
  void ClearAll();
  void MoveSelected(int by);
  void PlaySelected();
  void ToggleLoops();
  void AutoVideoLoops();
  void OpenProjectAsked();
  void OpenProject(const AnsiString& path);
  void SaveProject();
  void SaveProjectAs();
  void MergeAll();
  void ConvertSelected();
  void RenameSelected();
  void TakeAsked();
  void ClipSelected();
  void ShowTotals();
  void Refresh();
  // A double click on the row (mode "main" only).
  void OpenSourceOf(int row);
  // A press on the result label.
  void ResultPressed(bool right);
  void Share();
  void Download();

  TVideoMerge& Model() { return model_; }
  QListWidget* ListBox1() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowEntries(int selected);
  void UpdateCommands();
  void UpdateTitle();
  // The loop boxes and "上次" from the project just read.
  void ShowProjectSettings();
  // The recent projects read from their file at the first need.
  void ReadHistoryOnce();
  void Notice(const AnsiString& text);
  int Selected() const;
  void ShowResult(const AnsiString& path, bool share);
  void WriteProjectTo(const AnsiString& path);
  void FillHistoryMenu();

  TVideoMergeHosts hosts_;
  TVideoMerge model_;
  TMadeFileActions* actions_ = nullptr;
  QLabel* PnT = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* LabA = nullptr;
  QLabel* LabV = nullptr;
  QPushButton* BnDelete = nullptr;
  QPushButton* BnClear = nullptr;
  QPushButton* BnMerge = nullptr;
  QPushButton* BnClip = nullptr;
  QPushButton* BnShare = nullptr;
  QPushButton* BnDownload = nullptr;
  QLabel* PnTime = nullptr;
  QWidget* Pn = nullptr;
  QLineEdit* EdA = nullptr;
  QLineEdit* EdV = nullptr;
  QCheckBox* CB = nullptr;
  QLabel* Lab_File = nullptr;
  QLabel* Lab_Info = nullptr;
  QLabel* notice_ = nullptr;
  QTimer* noticeTimer_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QMenu* listMenu_ = nullptr;
  QMenu* historyMenu_ = nullptr;
  bool historyRead_ = false;
  int dragIndex_ = -1;
  AnsiString shownResult_;  // the merged file the result label shows
};

// The window, made over `parent` at its first use and kept; the made one
// or nullptr.
Tdlg_video_merge& VideoMergeWindow(const TVideoMergeHosts& hosts, QWidget* parent);
Tdlg_video_merge* MadeVideoMergeWindow();

}  // namespace hlxk
