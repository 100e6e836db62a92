// The tutorial player with its windows: the player itself, its control
// dispatcher and the dispatcher's loopback front end, the tutor window, the
// step text and picture windows, and the reference picture window of the
// tutorial services.  The tutorial services own one and hand its player to
// the windows that need it (TTutorialPlayerApi).
#pragma once

#include <QPointer>
#include <memory>

#include "tutorials/step_targets.h"
#include "tutorials/teach_edit_voices.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/tutorial_hosts.h"

class QWidget;

namespace hlxk {

class TCoverWindowHost;  // tutorial cover
class Tdlg_cover;
class TTeachControl;
class TTeachHttpFront;
class TTutorialWindowServices;
class Tdlg_show_Img;
class Tdlg_show_txt;
class Tdlg_teacher;

class TTutorialPlayerWindowsUi : public TTutorialPlayerWindows, public TSingleStepVideo {
 public:
  TTutorialPlayerWindowsUi(const TTutorialHosts& hosts, TTutorialWindowServices& services, QWidget* owner);
  ~TTutorialPlayerWindowsUi() override;

  TTutorialPlayer& Player() { return *player_; }
  TTeachControl& Control() { return *control_; }
  // The tutor window, made when missing.
  Tdlg_teacher& Teacher();
  Tdlg_show_txt& TextWindow();
  Tdlg_show_Img& ImageWindow();
  // The target resolver and the pointer the tutor window and the
  // dispatcher use from now on (kept, not owned).
  void InstallStepTargets(TStepTargets& targets, TStepPointer& pointer);

  // "打开教程(&T)": the file dialog, then the tutorial opened; a tutorial
  // that cannot be opened is told in a message.
  void OpenTutorialAsked();
  // Opens a tutorial file; a failure is told.  True when it opened.
  bool OpenTutorialFile(const AnsiString& path);

  // --- TTutorialPlayerWindows
  void ShowTutorWindow(bool playFirst) override;
  void StartTalking() override;
  void MakeTutorSmall() override;
  void RequestNextStep(bool voiceOff) override;
  bool TutorWindowExists() const override;
  bool SetTutorContinuous(bool on) override;
  void ShowStepText(const AnsiString& text) override;
  bool CloseTextWindow() override;
  AnsiString StepWindowText() const override;
  bool TextWindowExists() const override;
  void SetStepTextFontSize(int size) override;
  void ColourStepTextLines(int first, int last, int show) override;
  void ShowStepImageText(const AnsiString& text) override;
  void SetStepExample(const AnsiString& text) override;
  bool CloseImageWindow() override;
  void CloseReferenceWindow() override;
  bool ShowPageAsReference(bool smallWindowTeaching) override;
  void ClearDemoPage() override;
  void LoadDemoPage(const AnsiString& file) override;
  bool CloseWindowByCaption(const AnsiString& caption) override;
  bool IsWindowShowing(const AnsiString& caption) override;
  void ShowSmallWindowTeaching(bool on) override;
  void CloseStartDialog() override;
  bool ShowCover(bool required) override;

  // --- TSingleStepVideo: the editor's "单行生成视频" records its selected
  // step through the tutor window (TutorWindowExists above answers both).
  void RecordSingleStepVideo() override;

 private:
  // Until the program installs its resolver and arrow, a step's target
  // resolves to nothing and the step plays without an arrow.
  class TNoTargets : public TStepTargets {
   public:
    AnsiString ResolveStepTarget(const AnsiString&) override { return {}; }
  };
  class TNoPointer : public TStepPointer {
   public:
    void ApplyStepResult(const AnsiString&) override {}
    void HidePointer() override {}
  };
  // The dispatcher's targets, forwarded to the installed resolver.
  class TTargets : public TStepTargets {
   public:
    TStepTargets* to = nullptr;
    AnsiString ResolveStepTarget(const AnsiString& path) override { return to->ResolveStepTarget(path); }
  };
  class TPointer : public TStepPointer {
   public:
    TStepPointer* to = nullptr;
    void ApplyStepResult(const AnsiString& result) override { to->ApplyStepResult(result); }
    void HidePointer() override { to->HidePointer(); }
  };

  TTutorialHosts hosts_;
  TTutorialWindowServices& services_;
  QPointer<QWidget> owner_;
  TNoTargets noTargets_;
  TNoPointer noPointer_;
  TTargets targets_;
  TPointer pointer_;
  std::unique_ptr<TTutorialPlayer> player_;
  std::unique_ptr<TTeachControl> control_;
  std::unique_ptr<TTeachHttpFront> front_;
  AnsiString servedFolder_;
  QPointer<Tdlg_teacher> teacher_;
  std::unique_ptr<TCoverWindowHost> coverHost_;  // tutorial cover, reached by cover_
  QPointer<Tdlg_cover> cover_;
};

}  // namespace hlxk
