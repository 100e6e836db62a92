// The project side of the workspace file panel (blockeditor/
// file_panel_model.h), without a window: a video project is a folder under
// the project base folder holding one block program and its media.  Here
// are making and moving projects, the visits to the user resource folder
// and the temporary material folder with their way back, copying the
// materials a program names into its folder, and the first-action-only-
// positions setting of motion files.  Questions
// use the message box with the caption "提示"; the ones with their own
// buttons go through TVideoProjectsOwner, which the window implements.
//
// Safety: a destination inside the current folder (by whole path
// components) is refused before anything moves; a file's source is deleted
// only after its copy arrived, a folder moves by copying every file first.
#pragma once

#include <string_view>

#include "blockeditor/file_panel_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The materials a program names, from each statement (the part before
// byte 03): 调出素材 its first value, 人物动作 its first value + ".trk",
// 人物表情 its first value + ".hap", 动作表情 its second value + ".trk" and
// its fifth + ".hap"; placeholders ("-继承-", "-清除前面动作-",
// "-清除前面表情-", "----无----") and empty values name nothing.
TStringList MaterialsOfProgram(const TStringList& lines);

// The file of a material name in a folder: a name without "." is tried
// with .sc, .jpg, .jpeg, .png, .trk and .hap in this order, a name with
// "." as it stands; only the name's last part counts, so a value never
// reaches outside the folder.  Empty when none is there.
AnsiString FindMaterialFileIn(std::string_view folder, std::string_view name);

// "首动作只做定位": the scale of item 15 … 5 in its shortest decimal form
// ("1.5", …, "1", …, "0.5").
AnsiString FirstActionScaleText(int item);
// The motion file's first track_bg line (ASCII case ignored) becomes
// "track_bg=<scale>", or such a line goes in before the first track line;
// without a track line nothing changes.  Written back; false when unchanged
// or not written.
bool SetFirstActionScale(std::string_view path, std::string_view scale);
// "取消首动作定位": the first track_bg line removed and the file written.
bool RemoveFirstActionScale(std::string_view path);

// "是,否" with the tick box "全部同样选择": yes, and whether it was ticked.
struct TMoveClashAnswer {
  bool yes = false;
  bool forAll = false;
};

// What moving projects asks of the window: the questions with their own
// buttons (the window's message box), the folder picker, and where moved
// projects go.
class TVideoProjectsOwner {
 public:
  virtual ~TVideoProjectsOwner() = default;

  // --- Questions with their own buttons
  // "是的,换目的地,取消": 1 keep the destination, 2 choose another, else stop.
  virtual int AskKeepDestination(const AnsiString& text) = 0;
  virtual TMoveClashAnswer AskOverwrite(const AnsiString& text) = 0;
  // The folder picker preset to a folder; empty when cancelled.
  virtual AnsiString ChooseMoveFolder(const AnsiString& start) = 0;

  // --- The destination of moved projects (TForm1.ProjMovePath)
  // Read, and remembered with the settings written.
  virtual AnsiString MoveDestination() = 0;
  virtual void RememberMoveDestination(const AnsiString& folder) = 0;
};

// Without a window: no destination remembered, every question stops the
// move (a clash is not overwritten), no folder chosen.
class THeadlessVideoProjectsOwner : public TVideoProjectsOwner {
 public:
  int AskKeepDestination(const AnsiString&) override { return 3; }
  TMoveClashAnswer AskOverwrite(const AnsiString&) override { return {}; }
  AnsiString ChooseMoveFolder(const AnsiString&) override { return {}; }
  AnsiString MoveDestination() override { return {}; }
  void RememberMoveDestination(const AnsiString&) override {}
};

class TVideoProjects {
 public:
  explicit TVideoProjects(TFilePanelModel& panel) : panel_(panel) {}
  TVideoProjects(const TVideoProjects&) = delete;
  TVideoProjects& operator=(const TVideoProjects&) = delete;

  // The window the moves ask (kept, not owned; until then the headless
  // owner).
  void SetOwner(TVideoProjectsOwner& owner) { owner_ = &owner; }

  // "新建视频项目": <base>\<name> made and made current (base: the project
  // base folder, or the data folder).  False (nothing made) for an empty
  // name, without any base, or, after "项目文件夹已存在", an existing folder.
  bool NewVideoProject(const AnsiString& name);

  // "视频项目移走": the selected rows (or the folder and file rows of the
  // multi-selection, never "0=..") moved to the remembered destination or
  // one chosen now, after the questions.  Without rows the remembered
  // destination may be opened instead.  True when something moved (the
  // multi-selection is then emptied and the list filled again).
  bool MoveProjectsAway();
  // The rows' names the move takes.
  TStringList ItemsToMove() const;
  // Each item of `from` to <destination>\<name>: a clash is asked (a ticked
  // answer holds for the rest) and skipped unless 是; a file's source goes
  // only after its copy arrived, a folder moves with everything in it.
  // The number of items moved.
  int MoveItems(const TStringList& names, const AnsiString& from, const AnsiString& destination);

  // --- Visits ------------------------------------------------------------
  // Where the visits return to; empty when not visiting.
  AnsiString ResourceReturnFolder, TempMaterialReturnFolder;
  // The back button "回到原文件夹": hidden, or shown with its tag (0 back
  // from the resource folder, in place of "打开我的素材资源文件夹"; 1 back
  // from the temporary material folder, in place of "暂存素材文件夹").
  bool BackShown = false;
  int BackTag = 0;
  // "资源素材移过来" shows only outside the resource folder.
  bool MaterialsInShown = true;
  // The up button's hint: "回到原文件夹" while a visit is open, else "上一层".
  AnsiString UpHint() const;
  bool Visiting() const { return !ResourceReturnFolder.empty() || !TempMaterialReturnFolder.empty(); }

  // "打开我的素材资源文件夹": the resource folder becomes current.
  void VisitResourceFolder(const AnsiString& resourceFolder);
  // "打开暂存素材文件夹": the folder kept in `stageFile` becomes current when
  // it exists.  With messages, a missing folder is told and a missing file
  // offers the current folder (written into the file and made the
  // temporary material folder).  True when the visit opened.
  bool OpenTempMaterialFolder(const AnsiString& stageFile, bool messages);
  // "当前文件夹作为暂存素材文件夹": the current folder into the file.
  bool SetTempMaterialFolder(const AnsiString& stageFile);
  // "退出暂存素材文件夹": back from the temporary material folder (the
  // buttons stay as they are).
  bool LeaveTempMaterialFolder();
  // The back button, by its tag; also the up button while visiting.
  void Back();

  // "资源素材移过来": each material of the program not in the current folder
  // but in the resource folder is copied in (once).  The number copied;
  // `first` the first copy's name.
  int CopyMaterialsIn(const TStringList& programLines, const AnsiString& resourceFolder, AnsiString* first = nullptr);

 private:
  void GoTo(const AnsiString& folder);
  TFilePanelModel& panel_;
  THeadlessVideoProjectsOwner headless_;
  TVideoProjectsOwner* owner_ = &headless_;
};

}  // namespace hlxk
