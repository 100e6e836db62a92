// The windows of other subsystems that the block editor's buttons and
// menus open: the sound chooser, the sound recorder, the text dialog and
// the sound clipper.  The program installs them at start-up with
// SetBlockEditorDialogs; the defaults, for tests that leave them out,
// answer "cancelled", so the statement stays as it is.  The commands that
// hand work to the main window's tools (new persons, actions and
// expressions, the material browser, the video trimmer, the tutorial
// writer, the track-line tools) answer false by default; true means the
// tool took over (the editor then closes where the command says so).  Opening actions and expressions for editing is asked
// first (MotionEditingOffered), since the editor closes before the main
// window takes them.
#pragma once

#include <functional>
#include <optional>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TBlockEditorDialogs {
 public:
  virtual ~TBlockEditorDialogs() = default;
  // The sound file chosen in the folder; nothing when cancelled.
  virtual std::optional<AnsiString> ChooseSound(const AnsiString& /*folder*/) { return std::nullopt; }
  // The recording made; nothing when cancelled.
  virtual std::optional<AnsiString> RecordSound() { return std::nullopt; }
  // The text dialog in a mode (the statement's keyword: 文字解说, 语音解说 or
  // 字幕解说) over the text (lines separated by CR LF); the speaker (as the
  // statement names it; empty: the voice id in force above the statement,
  // and with none the default voice) and the speed word serve the spoken
  // narration's rendering.  The edited text; nothing when cancelled.
  struct TNarrationEdit {
    AnsiString mode, text, speaker, speed, voiceInForce;
  };
  virtual std::optional<AnsiString> EditText(const TNarrationEdit& /*edit*/) { return std::nullopt; }
  // The program's words (all its speech lines, or all its subtitle lines)
  // in the text dialog with its 说话/字幕 choice preset: the edited text and
  // the choice; nothing when cancelled.
  struct TWordsEdit {
    AnsiString text;
    bool subtitles = false;
  };
  virtual std::optional<TWordsEdit> EditWords(const AnsiString& /*text*/, bool /*subtitles*/) { return std::nullopt; }
  // A text file's text in the text dialog in a mode ("文本编辑" to edit it,
  // "空" to show it), its sound (empty: none) attached for playing, its
  // name as the caption: the edited text (the caller saves it); nothing
  // when cancelled.
  virtual std::optional<AnsiString> EditTextFile(const AnsiString& /*text*/, const AnsiString& /*sound*/,
                                                 const AnsiString& /*caption*/, const AnsiString& /*mode*/) {
    return std::nullopt;
  }
  // The sound clipper on a file: the clipped file.
  virtual std::optional<AnsiString> ClipSound(const AnsiString& /*path*/) { return std::nullopt; }

  // Whether the main window's face builder is there to make a new person
  // (else the picker offers only the plain new material); the person is
  // made through the main window (TBlockEditorDocuments::MakePerson).
  virtual bool PersonMaterialOffered();
  // The screen grab of the main window, saving into the folder; true when
  // it opened, hideEditor when the user chose to hide this window.
  virtual bool OpenScreenGrab(const AnsiString& folder, bool& hideEditor);
  // A new motion track for the material; a new expression document whose
  // pages hold the figure as "表情人" (empty: the main window's figure).
  virtual bool NewAction(const AnsiString& material);
  virtual bool NewExpression(const AnsiString& figure = {});
  // Whether the main window lays actions and expressions out as pages for
  // editing; the editor asks before it closes for them.
  virtual bool MotionEditingOffered() { return false; }
  // A new document with a white background whose figure is the speaker,
  // with the .trk or .hap file opened on it (one page per frame).
  virtual bool OpenMotionFile(const AnsiString& figure, const AnsiString& file);
  // A track text (isTrack) or an expression text laid out as pages of the
  // main document on the figure (empty: the main window's figure).
  virtual bool LayOutMotionText(const AnsiString& text, const AnsiString& figure, bool isTrack);
  // The material browser (MaterialBrowserOpener) for a material (kind 1) or
  // a background (kind 2): the name the program uses for the chosen entry.
  // A built-in material is used by its name, a file of the user resource
  // folder or of the program's folder by its name without extension; any
  // other file is copied into the program's folder first (unless a file of
  // that name is there) and used by its name.  Nothing when cancelled,
  // when no browser is installed, or when the copy failed (the user told).
  virtual std::optional<AnsiString> ChooseSystemMaterial(int kind);
  // The video played with the trim panel: the first piece of the trim
  // made there; nothing when none was (or the file does not exist).
  virtual std::optional<AnsiString> TrimVideo(const AnsiString& /*path*/) { return std::nullopt; }
  // The video's frames edited ("视频剪辑" of the file panel): the file made,
  // nothing when none was; and whether that editor is there (else the file
  // panel offers the video tool window).
  virtual std::optional<AnsiString> EditVideoFrames(const AnsiString& path);
  virtual bool FrameEditorOffered() { return false; }
  // The tutorial writer of the main window, and whether it is offered:
  // both ask the installed TTutorialWriterOpener (not offered without one).
  virtual bool TutorialWritingOffered();
  virtual bool WriteTutorial();
  // Tutorial steps written from the program: the tutorial editor takes
  // them in; until it is there they are saved as a tutorial step file
  // (tutorials/tutorial_file.h: .tch, the steps with default settings)
  // under a name the user chooses, starting in the folder.  False when
  // nothing took them.
  virtual bool TakeTutorialSteps(const TStringList& steps, const AnsiString& folder);
  // The project merge dialog on the folder: the file it made, nothing when
  // none was.
  virtual std::optional<AnsiString> MergeProjects(const AnsiString& folder);
  // The demo list "示例列表", centred on the screen x, its top at the screen y: its
  // modal result (6 open a package file, 3 watch a demonstration, 1 open
  // one for editing; 0 closed) and the selected row's text.
  struct TDemoChoice {
    int result = 0;
    AnsiString row;
  };
  virtual TDemoChoice ChooseDemo(int left, int top);
};

// The installed dialogs (the defaults until SetBlockEditorDialogs); nullptr
// puts the defaults back.  The caller keeps them alive.
TBlockEditorDialogs& BlockEditorDialogs();
void SetBlockEditorDialogs(TBlockEditorDialogs* dialogs);

// The material browser belongs to the page windows and is installed on its
// own beside whichever dialogs are installed.
class TMaterialBrowserOpener {
 public:
  virtual ~TMaterialBrowserOpener() = default;
  // Shows the browser modally without its 编辑 command: the entry chosen
  // with 确定 (a bare name for a built-in material, else the path of its
  // .sc file); nothing when cancelled.
  virtual std::optional<AnsiString> ChooseMaterialEntry() = 0;
};
TMaterialBrowserOpener* MaterialBrowserOpener();
void SetMaterialBrowserOpener(TMaterialBrowserOpener* opener);
// The name the program uses for a chosen browser entry (see
// ChooseSystemMaterial); empty when the copy into the program's folder
// failed.
AnsiString MaterialEntryForProgram(const AnsiString& entry);

// The motion chooser belongs to the character tools and is installed on
// its own beside whichever dialogs are installed.  The person is a material
// name (empty: the standard person) or a figure's material text; on 确定
// the chosen frames make the pages of a new document of the main window
// (after its save question): true then.
class TMotionChooserOpener {
 public:
  virtual ~TMotionChooserOpener() = default;
  // A standard action (or, with expressions, a standard expression).
  virtual bool ChooseStandardMotion(const AnsiString& person, bool expressions) = 0;
  // A .trk or .hap file, or a track (isTrack) or expression text, read
  // into the chooser first.
  virtual bool ChooseMotionFromFile(const AnsiString& person, const AnsiString& file) = 0;
  virtual bool ChooseMotionFromText(const AnsiString& person, const AnsiString& text, bool isTrack) = 0;
};
TMotionChooserOpener* MotionChooserOpener();
void SetMotionChooserOpener(TMotionChooserOpener* opener);

// The tutorial editor belongs to the tutorials and is installed on its
// own beside whichever dialogs are installed.
class TTutorialWriterOpener {
 public:
  virtual ~TTutorialWriterOpener() = default;
  // The main window offers its "编写教程(&E)".
  virtual bool TutorialWritingOffered() = 0;
  // The tutorial editor opened (as "编写教程(&E)" opens it); true when it was.
  virtual bool WriteTutorial() = 0;
};
TTutorialWriterOpener* TutorialWriterOpener();
void SetTutorialWriterOpener(TTutorialWriterOpener* opener);

// The demo list belongs to the tutorials and is installed on its own, so it
// stands beside whichever dialogs are installed: ChooseDemo asks it (none
// installed: no demo is chosen).
using TDemoListDialog = std::function<TBlockEditorDialogs::TDemoChoice(int left, int top)>;
void SetDemoListDialog(TDemoListDialog dialog);

}  // namespace hlxk
