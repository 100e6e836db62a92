/*
 * Makes sound files for tutorial steps through a speaker object and moves whole programs and
 * tutorials between the tutorial window and the program editors. Rendering speaks a sentence into
 * the program's speak folder, copies the result beside the tutorial and records its name in the
 * step; the index is written last. The generators ask an editor for steps and change the tutorial
 * window only after the editor has delivered, so a refusal leaves the present steps and settings
 * as they were.
 */
#include "tutorials/teach_edit_voices.h"

#include <QFile>

#include "editor/block_editor_services.h"
#include "foundation/argument_text.h"
#include "foundation/file_helpers.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/text_program_events.h"
#include "tutorials/teach_edit.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString SpeakFolder(const AnsiString& programFolder) { return platform::JoinPath(programFolder, "speak"); }

void RemoveFile(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

// The step with its "vFile" fields (ASCII case ignored) removed and
// "vfile=<name>" appended.
AnsiString WithVoiceFile(std::string_view step, const AnsiString& name) {
  // Old fields are dropped before the new one is appended, so the step names a single voice file:
  // the fields voice=你好, vFile=a.wav, txt=[run] with b.wav become voice=你好, txt=[run],
  // vfile=b.wav.
  AnsiString out;
  bool first = true;
  const int count = TabFieldCount(step);
  for (int i = 0; i < count; ++i) {
    const AnsiString field = TabField(step, i);
    if (LowerAscii(SplitBefore("=", field)) == "vfile") continue;
    if (!first) out += '\t';
    out += field;
    first = false;
  }
  return out + "\tvfile=" + name;
}

platform::FileResult WriteIndex(const AnsiString& folder, const TStringList& steps) {
  return platform::WriteWholeFile(platform::JoinPath(folder, kPhoneTutorialIndex), steps.Text());
}

// Speaks the sentence into the speak folder under the name and copies the
// file into the folder (a missing file is not copied).
void RenderInto(const AnsiString& sentence, const AnsiString& name, const AnsiString& folder,
                const AnsiString& programFolder, TStepVoiceSpeaker& speaker) {
  const AnsiString spoken = platform::JoinPath(SpeakFolder(programFolder), name);
  // Removed first so that the existence test below speaks about this rendering; a file left from
  // an earlier one would pass for the new voice.
  RemoveFile(spoken);
  // A speaker that reports failure but did leave a file still counts, and the file is copied.
  if (speaker.Speak(sentence, spoken) || platform::FileExists(spoken))
    platform::CopyWholeFile(spoken, platform::JoinPath(folder, name));
}

// The voices of an earlier rendering: the folder's WAV files named
// "<folder name>_…" (ASCII case ignored).  Other sounds of the user's stay.
void DeleteRenderedVoices(const AnsiString& folder, const AnsiString& folderName) {
  // The underscore belongs to the prefix: folder "a1" claims "a1_37_0.wav" and "A1_37_0_b.wav",
  // but not "a12_5_0.wav".
  const AnsiString prefix = LowerAscii(folderName + "_");
  for (const platform::FolderEntry& e : platform::ListFolder(folder, "*.wav"))
    if (!e.isFolder && LowerAscii(e.name).compare(0, prefix.size(), prefix) == 0)
      RemoveFile(platform::JoinPath(folder, e.name));
}

void SetLanguage(TTeachEdit& edit, const char* letter) { edit.Settings().language = letter; }

}  // namespace

AnsiString ReadPhoneTutorialParent(const AnsiString& programFolder) {
  std::string text;
  if (!platform::ReadWholeFile(platform::JoinPath(programFolder, kPhoneTutorialPathFile), text).ok) return {};
  const TStringList lines{text};
  // A list without lines has no entry 0 to read, hence the test.
  return lines.Empty() ? AnsiString() : Trim(lines[0]);
}

platform::FileResult WritePhoneTutorialParent(const AnsiString& programFolder, const AnsiString& folder) {
  return platform::WriteWholeFile(platform::JoinPath(programFolder, kPhoneTutorialPathFile), folder);
}

AnsiString SpokenSentence(std::string_view step) {
  const AnsiString sentence = TabFieldValue(step, "voice");
  // The ready command 运行程序 puts "[noop]" into a blank sentence box, so such a step stays silent.
  // The comparison is exact, case included.
  return sentence == "[noop]" ? AnsiString() : sentence;
}

bool TEngineStepVoiceSpeaker::Speak(const AnsiString& sentence, const AnsiString& wavFile) {
  return SpeakWithTtsHelper(programFolder_, platform::ExtractFileDir(wavFile), voice_, sentence,
                            platform::ExtractFileName(wavFile), 50, 50, 50, 2);
}

TVoiceRendering RenderStepVoices(const TStringList& steps, const AnsiString& folder,
                                 const AnsiString& programFolder, TStepVoiceSpeaker& speaker, int randomNumber) {
  platform::ForceDirectories(SpeakFolder(programFolder));
  // The trailing backslash goes first so that the last path part is the folder's own name, on
  // which both the clean-up and the new names are built.
  const AnsiString name = platform::ExtractFileName(StripTrailingBackslash(folder));
  DeleteRenderedVoices(folder, name);
  // Folder "lesson1" and number 37 give "lesson1_37", and step 4 gets "lesson1_37_4.wav". The
  // index counts silent steps too, so the numbers can have gaps but match the rows.
  const AnsiString base = name + "_" + IntToText(randomNumber);
  TVoiceRendering out;
  // The new names go into this copy; the caller's list stays as it was, and the caller has to take
  // over the returned one.
  out.steps = steps;
  platform::Ui().ProgressStart("生成语音文件"_gbk, steps.Count());
  for (int i = 0; i < steps.Count(); ++i) {
    const AnsiString sentence = SpokenSentence(steps[i]);
    if (!sentence.empty()) {
      const AnsiString file = base + "_" + IntToText(i) + ".wav";
      RenderInto(sentence, file, folder, programFolder, speaker);
      out.steps[i] = WithVoiceFile(steps[i], file);
    }
    platform::Ui().ProgressStep(1);
    platform::Ui().PumpEvents();
  }
  // Written once, after the loop has set the names. A failed write is reported in out.written, and
  // the steps are returned all the same.
  out.written = WriteIndex(folder, out.steps);
  platform::Ui().ProgressFinish();
  return out;
}

AnsiString RenderSingleStepVoice(TStringList& steps, int row, const AnsiString& tutorialFile,
                                 const AnsiString& programFolder, TStepVoiceSpeaker& speaker) {
  if (tutorialFile.empty()) return "没有文件名"_gbk;
  if (row < 0 || row >= steps.Count()) return {};
  const AnsiString old = TabFieldValue(steps[row], "vfile");
  if (old.empty()) return "没有生成过声音文件"_gbk;
  const AnsiString folder = platform::ExtractFileDir(tutorialFile);
  // The name is the step's own: a name reaching out of the folder is none.
  if (old.find_first_of("\\/:") != AnsiString::npos || !platform::FileExists(platform::JoinPath(folder, old)))
    return "文件夹下没有这个声音文件"_gbk;
  RemoveFile(platform::JoinPath(folder, old));
  // "lesson1_37_4.wav" becomes "lesson1_37_4_b.wav". It keeps the start of the old name, so the
  // next full rendering of the folder finds and deletes it like the others.
  const AnsiString name = platform::ChangeFileExt(old, "") + "_b.wav";
  steps[row] = WithVoiceFile(steps[row], name);
  platform::ForceDirectories(SpeakFolder(programFolder));
  RenderInto(SpokenSentence(steps[row]), name, folder, programFolder, speaker);
  const platform::FileResult written = WriteIndex(folder, steps);
  // By now steps[row] already carries the new name; a failed write changes only the message.
  if (!written.ok) return written.reason;
  return "文件已生成"_gbk + platform::DisplayPath(platform::JoinPath(folder, name));
}

AnsiString BackupPhoneTutorials(const AnsiString& source, const AnsiString& destination) {
  const AnsiString from = StripTrailingBackslash(source);
  const AnsiString to = StripTrailingBackslash(destination);
  // Compared without trailing backslashes and in ASCII lower case, so "D:\A\" and "d:\a" are one
  // folder and nothing is copied.
  if (LowerAscii(from) == LowerAscii(to)) return "不能在同一个文件夹内"_gbk;
  std::vector<platform::FolderEntry> folders;
  // Gathered before the loop because the progress needs the total.
  for (const platform::FolderEntry& e : platform::ListFolder(from))
    if (e.isFolder) folders.push_back(e);
  int copied = 0;
  platform::Ui().ProgressStart("备份"_gbk, static_cast<int>(folders.size()));
  for (const platform::FolderEntry& e : folders) {
    const AnsiString target = platform::JoinPath(to, e.name);
    platform::ForceDirectories(target);
    const AnsiString index = platform::JoinPath(platform::JoinPath(from, e.name), kPhoneTutorialIndex);
    // The index alone is copied, without sounds, and only a successful copy counts: three
    // sub-folders, two of them with an index, give 已拷2个文件 and three folders in the destination.
    if (platform::FileExists(index) &&
        platform::CopyWholeFile(index, platform::JoinPath(target, kPhoneTutorialIndex)).ok)
      ++copied;
    platform::Ui().ProgressStep(1);
    platform::Ui().PumpEvents();
  }
  platform::Ui().ProgressFinish();
  return "已拷"_gbk + IntToText(copied) + "个文件"_gbk;
}

AnsiString FindProgramTitle(const TStringList& steps) {
  static const AnsiString openings[] = {"今天，我们“编”“一个”程序"_gbk, "今天，我们编一个程序"_gbk,
                                        "今天，我们编“一个”程序"_gbk, "同学好，今天，我们编“一个”程序"_gbk};
  const AnsiString colon = "："_gbk;
  for (const AnsiString& line : steps) {
    const size_t at = line.find(colon);
    if (at == AnsiString::npos) continue;
    // The sentence is the value of the step's first field.
    AnsiString sentence = line.substr(0, at);
    // Cuts the field's key, so "voice=今天，我们编一个程序" is compared as the bare sentence. When the first
    // colon stands in a later field, the tab before it stays in the sentence and no opening
    // matches.
    if (const size_t eq = sentence.find('='); eq != AnsiString::npos) sentence = sentence.substr(eq + 1);
    for (const AnsiString& opening : openings)
      if (sentence == opening) return line.substr(at + colon.size());
  }
  return {};
}

AnsiString FindDirectProgram(const TStringList& steps) {
  // The first matching step ends the search, even when its "txt" is empty.
  for (const AnsiString& step : steps)
    if (TabFieldValue(step, "arrow") == "直接运行程序"_gbk) return UnescapeBreaks56(TabFieldValue(step, "txt"));
  return {};
}

bool ComputerTutorialOffered() {
  return BlockEditorServices().EditorShowing() || TextEditors().Showing("c") || TextEditors().Showing("p");
}

TGeneratorResult GenerateComputerTutorial(TTeachEdit& edit) {
  TStringList steps;
  if (BlockEditorServices().EditorShowing()) {
    // The title has to be read now, as SetSteps below replaces the lines it comes from. A block
    // editor that shows but writes nothing ends the call; the text editors are then not tried.
    const AnsiString title = FindProgramTitle(edit.Steps());
    if (!BlockEditorServices().WriteProgramTutorial(title, steps)) return TGeneratorResult::kNone;
    SetLanguage(edit, "g");
  } else if (TextEditors().MakeLessonSteps("c", steps)) {
    SetLanguage(edit, "c");
  } else if (TextEditors().MakeLessonSteps("p", steps)) {
    SetLanguage(edit, "p");
  } else {
    return TGeneratorResult::kNone;
  }
  // A written tutorial ends without the address; without a program window
  // nothing changes.
  edit.Settings().showUrlAtEnd = false;
  edit.SetSteps(steps);
  return TGeneratorResult::kWritten;
}

TGeneratorResult GenerateSelectedRowsTutorial(TTeachEdit& edit) {
  if (!BlockEditorServices().EditorShowing()) return TGeneratorResult::kNone;
  TStringList written;
  if (!BlockEditorServices().WriteSelectedRowsTutorial(written)) return TGeneratorResult::kNoSelectedRow;
  TStringList steps = edit.Steps();
  // Moves on with each insertion, which keeps the lines in order: with step 2 selected, two lines
  // go to 2 and 3, and at ends at 4, where the selected step now stands. A negative value means no
  // selection, and the lines are appended.
  int at = edit.Selected();
  for (const AnsiString& line : written) {
    const AnsiString step = Trim(line);
    if (step.empty()) continue;
    if (at >= 0)
      steps.Insert(at++, step);
    else
      steps.Add(step);
  }
  // Worked out before SetSteps replaces the list; the selection stays on the same step, shifted by
  // the inserted lines.
  const int selected = edit.Selected() >= 0 ? at : -1;
  edit.SetSteps(steps);
  edit.Select(selected);
  return TGeneratorResult::kWritten;
}

TGeneratorResult GeneratePhoneSteps(TTeachEdit& edit, const AnsiString& programName) {
  // Existence is enough here, so a hidden block editor can write the steps too. The address switch
  // is left alone, unlike in GenerateComputerTutorial.
  if (!BlockEditorServices().EditorExists()) return TGeneratorResult::kNone;
  TStringList steps;
  if (!BlockEditorServices().WritePhoneTutorial(programName, steps)) return TGeneratorResult::kNone;
  SetLanguage(edit, "g");
  edit.SetSteps(steps);
  return TGeneratorResult::kWritten;
}

bool ProgramTextTaken() {
  // Must agree with the editors PutProgramText writes to. The block editor need not show, as it is
  // opened there.
  return TextEditors().Showing("c") || TextEditors().Showing("p") || BlockEditorServices().EditorExists();
}

void PutProgramText(const AnsiString& text) {
  const TStringList lines{text};
  // No either-or: both text editors and the block editor can receive the text in one call.
  for (const char* letter : {"c", "p"})
    if (TextEditors().Showing(letter)) TextEditors().SetProgramText(letter, lines);
  TBlockEditorServices& block = BlockEditorServices();
  if (!block.EditorExists()) return;
  if (!block.EditorShowing()) block.OpenProgramming();
  // Asked again after opening, so the program is run only if the window really came up.
  if (block.EditorShowing()) block.RunProgramText(text, false);
}

}  // namespace hlxk
