// The tutorial editor's step voices, phone tutorials, generated tutorials
// and program texts as its window offers them (tutorials/teach_edit_voices.h):
// the toolbar's "生成手机版语音教程", "单行生成语音文件", "打开手机版语音教程",
// "备份" and "单行生成视频", the bottom bar's "编程:运行演示" and
// "编程:移入程序框", and the step-list menu's three generators.
#pragma once

#include "platform/gbk.h"
#include "tutorials/teach_edit_voices.h"

class QMenu;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_teach_edit;
class TTeachEditHost;
class TTutorialPlayerApi;

class TTeachEditVoices {
 public:
  TTeachEditVoices(Tdlg_teach_edit& editor, TTeachEditHost& host, TTutorialPlayerApi& player);

  // The buttons of the toolbar and the bottom bar, and the menu items.
  void AddToolButtons(QWidget* bar);
  void AddBottomButtons(QWidget* bottom);
  void AddMenuItems(QMenu* menu);

  // "生成手机版语音教程": a folder chosen (preset to the open index.tch's
  // folder, or for an untitled tutorial to the remembered one), an
  // index.tch there replaced only after "要覆盖已存在的吗？", the voices
  // rendered; the tutorial then stands as that folder's index.tch.
  void MakePhoneTutorial();
  // "单行生成语音文件": the selected step's voice made again.
  void RenderSelectedVoice();
  // "打开手机版语音教程": a folder's index.tch opened ("文件不存在！").
  void OpenPhoneTutorial();
  // "备份": the index.tch of every sub-folder of a source folder copied
  // into the same sub-folders of a destination folder.
  void Backup();
  // "单行生成视频": the tutor window records the selected step as a video,
  // the editor at the top of the screen shrunk to 5 pixels meanwhile.
  void SingleStepVideo();
  void SetSingleStepVideo(TSingleStepVideo* video);

  // The generators.
  void GenerateComputerTutorial();
  void GenerateSelectedRowsTutorial();
  // Tdlg_teach_edit.GeneratePhoneSteps: false when no block editor exists.
  bool GeneratePhoneSteps(const AnsiString& programName);

  // "编程:运行演示" and "编程:移入程序框": the tutorial's direct program
  // run in the window of the program language, or put into the editors.
  void RunDirectProgram();
  void MoveDirectProgram();

 private:
  void Tell(const AnsiString& text);
  // The block program a phone tutorial is written for: the tutorial file's
  // name without folder and extension.
  AnsiString PhoneProgramName() const;
  // Language, mirror and caption after a generator.
  void AfterGenerated(TGeneratorResult result);

  Tdlg_teach_edit& editor_;
  TTeachEditHost& host_;
  TTutorialPlayerApi& player_;
  TSingleStepVideo* video_ = nullptr;
  QToolButton* videoButton_ = nullptr;
};

}  // namespace hlxk
