// The tutor window's video items: recording the tutorial being written as an
// MP4 video (tutorials/tutorial_video.h).  They show only while the tutorial
// editor exists, since a recording takes the editor's file name, cover,
// background music, step time and caption colours; the items that choose
// those write them into the editor's tutorial.
//
//   "全部生成视频-有语音" / "-无语音"   the whole tutorial
//   "单行生成视频-有语音" / "-无语音"   the editor's selected step
//   "重新合并视频-有语音" / "-无语音"   the existing clips joined again
//   "背景音乐-无语音"                   the music of a silent video (checked
//                                       while one is set; choosing it then
//                                       takes the music away)
//   "粘贴背景音乐-无语音"               the clipboard's first file as music
//                                       (shown while the clipboard holds one)
//   "视频速度-无语音"                   低速 500, 中速 1000, 高速 1500 ms a step
//   "视频字幕颜色"                      five caption colours
//   "删除所选行的视频", "删除所选行以下视频", "打开视频临时文件夹"
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "tutorials/tutorial_video.h"

class QAction;
class QMenu;
class QProgressBar;

namespace hlxk {

class TMainDisplay;
class TStepPointer;
class TTeachControl;
class TTeachEditRecorder;
class TTutorialPlayer;
class Tdlg_teach_edit;
class Tdlg_teacher;

class TTutorialVideoMenu final : public TTutorialVideoHost {
 public:
  // The items are put into `menu` before `before`.
  TTutorialVideoMenu(Tdlg_teacher& tutor, QMenu& menu, QAction* before, TTeachControl& control,
                     TTutorialPlayer& player, TStepPointer& pointer, TTeachEditRecorder& editors,
                     TMainDisplay& display, const TWorkFolders& folders);
  ~TTutorialVideoMenu() override;

  // As the menu opens: the items shown while the editor exists, the paste
  // item while the clipboard holds a file, the checks of the settings.
  void UpdateItems();
  TTutorialVideoRecorder& Recorder() { return recorder_; }

  // The items' commands.
  bool RecordSelectedRow(bool silent);
  void ChooseMusic();
  void PasteMusic();
  void SetStepTime(int ms);
  void SetCaptionColours(int text, int outline);
  void DeleteSelectedClip();
  void DeleteClipsBelow();
  void OpenCaptureFolder();

  // --- TTutorialVideoHost
  bool VideoSettings(TTutorialVideoSettings& settings) override;
  void ShowEditor(bool shown) override;
  void ShowNextLabel(bool shown) override;
  void ShowTutorPicture(bool talking) override;
  bool ShowCover() override;
  void CloseCover() override;
  void ShowPlacard() override;
  void ClosePlacard() override;
  CommandProgress* Progress() override { return &progress_; }

  QProgressBar* PBar() const { return bar_; }

 private:
  // The tutor window's progress bar, shown while ffmpeg runs.
  class TBarProgress final : public CommandProgress {
   public:
    QPointer<QProgressBar> bar;
    void Step() override;
    void Finish() override;
  };
  Tdlg_teach_edit* Editor() const;
  // The editor's settings changed from this menu: kept with its tutorial.
  void EditorChanged();
  void SetMusic(const AnsiString& file);

  Tdlg_teacher& tutor_;
  TTutorialPlayer& player_;
  TTeachEditRecorder& editors_;
  TMainDisplay& display_;
  TTutorialVideoRecorder recorder_;
  TBarProgress progress_;
  QProgressBar* bar_ = nullptr;
  std::vector<QAction*> items_;  // shown while the editor exists
  std::vector<QAction*> oneRow_;  // "单行生成视频-…"
  QAction* deleteRow_ = nullptr;
  QAction* deleteBelow_ = nullptr;
  QAction* music_ = nullptr;
  QAction* pasteMusic_ = nullptr;
  std::vector<std::pair<QAction*, int>> speeds_;
  std::vector<std::pair<QAction*, int>> colours_;  // index into kCaptionColourChoices
};

}  // namespace hlxk
