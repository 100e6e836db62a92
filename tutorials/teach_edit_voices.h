// Step voices, phone tutorials and generated tutorials of the tutorial
// editor, without its window.
//
// A phone tutorial is a folder chosen by the user holding "index.tch" (the
// step lines alone) and one WAV file per spoken step, named
// "<folder name>_<r>_<i>.wav": r a random number 0 … 999 drawn once per
// rendering, i the step's index from 0.  A step rendered again on its own
// gets "_b" before ".wav" (again: "…_b_b.wav").  Each spoken step carries
// "vfile=<that name>".  Every voice is spoken by the offline speech engine
// with the tutor's voice into "<program folder>\speak\<name>" and copied
// into the folder.
//
// "<program folder>\__sjpro_path.ini" holds one line: the parent folder of
// the last phone tutorial made; it presets the folder picker.
//
// The generators write a whole tutorial from the program open in one of
// the three program editors, reached through their seams
// (editor/block_editor_services.h, textlang/text_program_events.h); the
// program texts of a tutorial go the other way.
#pragma once

#include <string_view>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TTeachEdit;

// The step file of a phone tutorial folder, and the file remembering
// where the last one was made.
inline constexpr const char* kPhoneTutorialIndex = "index.tch";
inline constexpr const char* kPhoneTutorialPathFile = "__sjpro_path.ini";

// The remembered parent folder (trimmed); empty when none is remembered.
AnsiString ReadPhoneTutorialParent(const AnsiString& programFolder);
platform::FileResult WritePhoneTutorialParent(const AnsiString& programFolder, const AnsiString& folder);

// The sentence of a step as it is spoken: its "voice" value, with "[noop]"
// counting as empty.
AnsiString SpokenSentence(std::string_view step);

// Speaks one sentence into a WAV file (a full model path); true when the
// file was made.
class TStepVoiceSpeaker {
 public:
  virtual ~TStepVoiceSpeaker() = default;
  virtual bool Speak(const AnsiString& sentence, const AnsiString& wavFile) = 0;
};

// The offline speech engine (foundation/sound_files_speech.h) with the
// tutor's voice at speed, volume and pitch 50, rdn 2.
class TEngineStepVoiceSpeaker : public TStepVoiceSpeaker {
 public:
  TEngineStepVoiceSpeaker(const AnsiString& programFolder, const AnsiString& voice)
      : programFolder_(programFolder), voice_(voice) {}
  bool Speak(const AnsiString& sentence, const AnsiString& wavFile) override;

 private:
  AnsiString programFolder_;
  AnsiString voice_;
};

// What rendering the voices of a tutorial left.
struct TVoiceRendering {
  TStringList steps;             // the steps with their "vfile" fields
  platform::FileResult written;  // "<folder>\index.tch"
};

// Renders the voices of the steps into the phone tutorial folder: the
// voices of an earlier rendering (the folder's WAV files named
// "<folder name>_…") are deleted first, the user's other sounds kept; base := the folder's name + "_" +
// `randomNumber`; every step with a sentence is spoken into
// "<program folder>\speak\<base>_<i>.wav" (that file deleted first) and
// copied into the folder, its "vFile" fields replaced by "vfile=<name>";
// the steps are written as "<folder>\index.tch" (step lines only).  A
// rendering that makes no file leaves the step with its new name and no
// file.  The progress runs over the steps, the events pumped after each.
TVoiceRendering RenderStepVoices(const TStringList& steps, const AnsiString& folder,
                                 const AnsiString& programFolder, TStepVoiceSpeaker& speaker, int randomNumber);

// "单行生成语音文件": the step `row` of the steps of the tutorial file
// rendered again.  Its "vfile" must be set and name a file of the
// tutorial's folder; that file is deleted, the step gets the old name
// without extension + "_b.wav", the sentence is spoken into the speak
// folder and copied into the tutorial's folder, and the whole list written
// as "<folder>\index.tch".  The answer is the message to show: "没有文件名",
// "没有生成过声音文件", "文件夹下没有这个声音文件", a failed write's reason,
// or "文件已生成" + the new file; empty (nothing done) without a step at
// `row`.
AnsiString RenderSingleStepVoice(TStringList& steps, int row, const AnsiString& tutorialFile,
                                 const AnsiString& programFolder, TStepVoiceSpeaker& speaker);

// "备份": every sub-folder of the source made under the destination, its
// "index.tch" copied there when it has one.  The message to show: "不能在同
// 一个文件夹内" for the same folder (ASCII case ignored), else "已拷" + the
// number copied + "个文件".
AnsiString BackupPhoneTutorials(const AnsiString& source, const AnsiString& destination);

// The title a tutorial gives its program: the rest of the first step line
// holding "：" whose sentence before it is exactly one of the openings the
// generators write ("今天，我们编一个程序" …); empty when none does.
AnsiString FindProgramTitle(const TStringList& steps);
// The program of the first step whose "arrow" is exactly "直接运行程序": its
// "txt" value with its breaks (05/06) restored; empty when none.
AnsiString FindDirectProgram(const TStringList& steps);

// What a generator did.
enum class TGeneratorResult {
  kNone,            // its program window is not showing (not there)
  kWritten,         // the steps were replaced (mirrored, marked changed)
  kNoSelectedRow,   // "没有选择行?"
};

// "自动生成电脑版语音教程": the tutorial of the block editor's program
// (titled as the present steps title it), else the C-like editor's, else
// the Python-like editor's, whichever shows first; the tutorial's language
// becomes "g", "c" or "p" and the address switch goes off.  Without a
// program window showing nothing changes (kNone).
TGeneratorResult GenerateComputerTutorial(TTeachEdit& edit);
// Whether one of the three program windows shows, so that the generator
// can write a tutorial.
bool ComputerTutorialOffered();
// "      自动生成选择行教程": the block editor's steps for its selected rows,
// their non-blank lines (trimmed) inserted before the selected step in
// their order, else appended.
TGeneratorResult GenerateSelectedRowsTutorial(TTeachEdit& edit);
// "自动生成手机版语音教程" (Tdlg_teach_edit.GeneratePhoneSteps): when the
// block editor exists, the steps become its phone tutorial for the program
// named `programName`; language "g".
TGeneratorResult GeneratePhoneSteps(TTeachEdit& edit, const AnsiString& programName);

// Tdlg_teach_edit.PutProgramText: the text becomes the program of the C-like
// and the Python-like editor, each when it shows; and of the block editor
// when it exists (opened first when it does not show).
void PutProgramText(const AnsiString& text);
// Whether a program window takes the text: a text editor that shows, or
// the block editor once it exists.
bool ProgramTextTaken();

// The tutor window's "单行生成视频-有语音": the selected step recorded as one
// video with its voice.  Implemented by the tutorial video recording.
class TSingleStepVideo {
 public:
  virtual ~TSingleStepVideo() = default;
  // The tutor window is there to record with.
  virtual bool TutorWindowExists() const = 0;
  // The selected step recorded.
  virtual void RecordSingleStepVideo() = 0;
};

}  // namespace hlxk
