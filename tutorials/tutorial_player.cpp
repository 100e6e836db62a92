/*
 * Plays a tutorial step by step. Opening one reads its steps and settings, fits the program to
 * them and shows the tutor window; executing a step takes the line at step_ apart, carries out its
 * command, shows its texts and speaks its sentence. Execution moves step_ only over skipped steps,
 * and nextPending records that the following step should come without the learner's click. Spoken
 * sentences are kept as sound files named by step number, so they have to be deleted whenever the
 * list of steps changes. Programs are started through a short timer and not from inside the step.
 */
#include "tutorials/tutorial_player.h"

#include <QFile>
#include <algorithm>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/program_window_operations.h"
#include "editor/tutorial_program_services.h"
#include "editor/tutorial_player_host.h"
#include "editor/tutorial_services.h"
#include "editor/work_folders.h"
#include "foundation/build_number.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "textlang/text_program_events.h"
#include "tutorials/folder_packages.h"
#include "tutorials/tutorial_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString FieldKey(std::string_view field) { return SplitBefore("=", field); }

// The step's fields, TAB-separated.
TStringList StepFields(std::string_view step) {
  TStringList fields;
  SplitToList("\t", step, fields);
  return fields;
}

// A material name of a step names a file of the tutorial's folder itself:
// no folder part, no way up, no drive.
bool IsPlainMaterialName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string_view::npos;
}

TStringList LinesOf(std::string_view text) { return TStringList(text); }

}  // namespace

// --- Chains and fields -------------------------------------------------------

int ChainStart(int index, const TStringList& steps) {
  // The Chain mark sits on the earlier step and ties the next one to it. With marks on steps 3 and
  // 4, index 5 moves to 4, then to 3, and stops there because step 2 has none. An index outside
  // the list comes back unchanged, which StepBackN relies on when it counts below 0.
  if (index < 0 || index >= steps.Count()) return index;
  const auto chained = [&steps](int i) {
    const TStringList fields = StepFields(steps[i]);
    for (int f = 1; f < fields.Count(); ++f)
      if (EqualsNoCase(FieldKey(fields[f]), "chain")) return true;
    return false;
  };
  while (index - 1 >= 0 && chained(index - 1)) --index;
  return index;
}

// Counts whole chains, not single steps. With steps 3 and 4 chained to 5, going back 1 from 5
// first finds the start 3 and then lands on 2; going back 0 gives 3, the start of the current
// chain.
int StepBackN(int index, int n, const TStringList& steps) {
  index = ChainStart(index, steps);
  for (int k = 0; k < n; ++k) index = ChainStart(index - 1, steps);
  // Going back past the first step stops just before it.
  return std::max(index, -1);
}

// The first field with the key wins. A missing key and an empty value both give an empty text, so
// callers cannot tell them apart.
AnsiString StepField(std::string_view step, std::string_view key) {
  const TStringList fields = StepFields(step);
  for (const AnsiString& f : fields)
    if (EqualsNoCase(FieldKey(f), key)) return SplitAfter("=", f);
  return {};
}

// "del=1" skips a step in any case, while "Vsplit=1" skips it only when no video is being
// recorded.
bool IsSkippedStep(std::string_view step, bool recording) {
  return Trim(StepField(step, "del")) == "1" || (!recording && Trim(StepField(step, "Vsplit")) == "1");
}

// Step numbers count from 0 and give names such as "teach_7.wav"; negative numbers are fixed
// sentences, so -101 gives "com_101.wav". The names matter for DeleteTeachStepWavs, which removes
// the "teach_" files and leaves the others.
AnsiString TutorSentenceFile(std::string_view speakFolder, int number) {
  AnsiString name;
  if (number == -1) name = "teachpre.wav";
  else if (number == -2) name = "teachchg.wav";
  else if (number < 0) name = "com_" + IntToText(-number) + ".wav";
  else name = "teach_" + IntToText(number) + ".wav";
  return platform::JoinPath(speakFolder, name);
}

void DeleteTeachStepWavs(std::string_view speakFolder) {
  for (const platform::FolderEntry& e : platform::ListFolder(speakFolder, "*.wav")) {
    if (e.isFolder) continue;
    // The part before the underscore must be exactly "teach", so "teach_7.wav" goes while
    // "teachpre.wav" and "com_101.wav" stay.
    if (EqualsNoCase(SplitBefore("_", e.name), "teach") && e.name.find('_') != AnsiString::npos)
      QFile::remove(platform::ModelToQPath(platform::JoinPath(speakFolder, e.name)));
  }
}

// --- The player ----------------------------------------------------------------

TTutorialPlayer::TTutorialPlayer(TTutorialPlayerHost& host, TMainDisplay& display, TOpenDocument& document,
                                 const TWorkFolders& folders, TTutorialPlayerWindows& windows,
                                 TTutorVoice& voice)
    : host_(host), display_(display), document_(document), folders_(folders), windows_(windows),
      voice_(voice) {
  // The program starts from the event loop, after the step that asked for it has returned.
  // Starting the timer again within the 50 ms restarts it, so of two quick requests only the later
  // one runs. Language, text and voice setting are read when the timer fires, not when it is set.
  runTimer_.setSingleShot(true);
  runTimer_.setInterval(50);
  QObject::connect(&runTimer_, &QTimer::timeout, [this] {
    if (runMode_ == 1) RunActiveProgram(voiceOff_);
    else RunProgramText(host_.TutorialLanguage(), runText_, voiceOff_);
  });
}

TTutorialPlayer::~TTutorialPlayer() = default;

AnsiString TTutorialPlayer::SpeakFolder() const { return folders_.ProgramFolder() + "\\speak"; }

void TTutorialPlayer::SetTeachSteps(const TStringList& steps, int next) {
  steps_ = steps;
  step_ = next;
  // Sound files are known by step number alone. Left in place, the old sentence of step 3 would be
  // played for the new step 3.
  DeleteTeachStepWavs(SpeakFolder());
}

// Returns the path of a copy of the step file in the temporary folder, or an empty text with the
// reason in openProblem_. The folder is handed back through unpackedFolder only on success.
AnsiString TTutorialPlayer::UnpackFolderPackage(const AnsiString& path, AnsiString& unpackedFolder) {
  AnsiString folder = platform::JoinPath(folders_.TempFolder(), "teach");
  if (!platform::ForceDirectories(folder)) {
    openProblem_ = "教程文件夹不能建立"_gbk;
    return {};
  }
  // The same folder serves every package, so the files of the one before have to go first; an old
  // index.txt or .tzp could otherwise be picked up below.
  DeleteFolderFiles(folder);
  if (UnpackFolder(folder, path) < 0) {
    openProblem_ = "教程包已损坏"_gbk;
    return {};
  }
  ClearProgramPickCaches();
  // A folder that names its place under 课程 is kept there.
  const AnsiString marker = platform::JoinPath(folder, kTutorialTargetMarker);
  if (platform::FileExists(marker)) {
    const AnsiString name = Trim(TStringList(ReadTextFile(marker)).Empty()
                                     ? AnsiString()
                                     : TStringList(ReadTextFile(marker))[0]);
    if (!name.empty()) {
      // The name is joined below the 课程 folder, so it has to be a single folder name. Something
      // like "..\x" ends the opening with a message, while a blank first line merely leaves the
      // tutorial in the temporary folder.
      if (!IsPlainMaterialName(name)) {
        openProblem_ = "教程包的目标文件夹不在课程文件夹内"_gbk;
        return {};
      }
      const AnsiString kept = platform::JoinPath(folders_.ProgramFolder(), "课程\\"_gbk + name);
      platform::ForceDirectories(kept);
      CopyFolderTree(folder, kept, nullptr, false, false);
      // The packages are removed here only after the copy has been made, because the search below
      // looks for the tutorial in the kept folder.
      DeleteFolderFilesByMask(folder, "*.tzp");
      folder = kept;
      ClearProgramPickCaches();
    }
  }
  AnsiString tutorial;
  const AnsiString index = platform::JoinPath(folder, "index.txt");
  if (platform::FileExists(index)) {
    const TStringList lines(ReadTextFile(index));
    if (!lines.Empty() && IsPlainMaterialName(Trim(lines[0]))) tutorial = Trim(lines[0]);
  }
  // The first .tzp found is used when index.txt is missing, empty or does not give a plain name. A
  // plain name whose file does not exist is not replaced; it fails in the next check.
  if (tutorial.empty()) tutorial = FirstFileMatch(folder, "*.tzp");
  if (tutorial.empty() || !platform::FileExists(platform::JoinPath(folder, tutorial))) {
    openProblem_ = "教程包里没有教程"_gbk;
    return {};
  }
  // The step file is read out of the folder's package before the
  // packages are deleted.
  const AnsiString copy = platform::JoinPath(folders_.TempFolder(), "_tmp.tzp");
  // QFile::copy does not overwrite, so a copy left by an earlier tutorial would stay and be read
  // in place of this one.
  QFile::remove(platform::ModelToQPath(copy));
  QFile::copy(platform::ModelToQPath(platform::JoinPath(folder, tutorial)), platform::ModelToQPath(copy));
  DeleteFolderFilesByMask(folder, "*.tzp");
  unpackedFolder = folder;
  return copy;
}

// True means that the tutorial opened and was written by a newer build than this one. False covers
// both an ordinary success and a failure, so a caller has to look at openProblem_ to tell them
// apart.
bool TTutorialPlayer::OpenTutorial(const AnsiString& path) {
  openProblem_.clear();
  AnsiString stepFile = path;
  AnsiString folder = platform::ExtractFileDir(path);
  if (EqualsNoCase(platform::ExtractFileExt(path), ".tzf")) {
    stepFile = UnpackFolderPackage(path, folder);
    if (stepFile.empty()) return false;
  }
  TStringList steps;
  TTutorialSettings settings;
  // The present paper size is filled in before reading. A tutorial without paper lines then keeps
  // these values, and the comparison further down finds nothing to change.
  const TPoint paper = host_.TutorialPaperSize();
  settings.paperWidth = paper.x;
  settings.paperHeight = paper.y;
  if (const platform::FileResult read = ReadTutorialFile(stepFile, steps, settings, false); !read.ok) {
    openProblem_ = read.reason;
    return false;
  }
  // A tutorial that could not be read leaves the one playing as it was.
  // A tutorial without a language line runs its programs in the C-like
  // language.
  host_.SetTutorialLanguage({}, false);
  windows_.CloseImageWindow();
  windows_.CloseTextWindow();
  const bool newer = TextToInt(settings.builtBy) > TextToInt(kProgramBuildNumber);
  // Without a recommendation the present voice stands in for it, so the later comparison finds no
  // difference and nothing is offered to the user.
  const AnsiString recommended = settings.voiceName.empty() ? host_.TutorVoiceName() : settings.voiceName;
  steps_ = steps;
  settings_ = settings;
  showAddressAtEnd_ = settings.showUrlAtEnd;
  // The end placard of the tutorial played before is gone with it.
  host_.KeepPaperPressForTutorial();
  TutorialOpened(settings.materials, folder);
  if (!settings.language.empty()) host_.SetTutorialLanguage(settings.language, true);
  if (settings.paperWidth > 0 && settings.paperHeight > 0 &&
      (settings.paperWidth != paper.x || settings.paperHeight != paper.y))
    host_.SetTutorialPaperSize(settings.paperWidth, settings.paperHeight);
  if (!recommended.empty() && DiffersNoCase(recommended, host_.TutorVoiceName()))
    host_.ShowRecommendedVoice(recommended);
  step_ = 0;
  readyState = 2;
  nextPending = false;
  // This comes last because the window may play the first step at once, and by then steps,
  // settings, language and paper have to be those of the new tutorial.
  OpenTutorWindow(true);
  return newer;
}

void TTutorialPlayer::OpenTutorWindow(bool playFirst) {
  DeleteTeachStepWavs(SpeakFolder());
  windows_.ShowTutorWindow(playFirst);
}

bool TTutorialPlayer::AdoptRecommendedVoice(const AnsiString& voice, bool installed) {
  if (!installed || Trim(voice).empty()) return false;
  host_.SetTutorVoice(Trim(voice), Trim(voice), true);
  // SpeakTutorText uses a sound file again when it exists, so the sentence made with the former
  // voice has to be deleted to be heard in the new one.
  QFile::remove(platform::ModelToQPath(TutorSentenceFile(SpeakFolder(), -1)));
  return true;
}

void TTutorialPlayer::StepBackAndExecute(int n) {
  // Counting starts from the step before step_, so n = 0 goes to the start of that step's chain.
  // Before the first step the result is -1, for which ExecuteTeachStep does nothing.
  step_ = StepBackN(step_ - 1, n, steps_);
  ExecuteTeachStep();
}

// Works in a fixed order: collect the fields, run the command, show the text, speak, and last
// start or check a program. The result is true on every path, also when there was no step to carry
// out.
bool TTutorialPlayer::ExecuteTeachStep() {
  const int count = steps_.Count();
  if (step_ < 0 || step_ >= count) return true;
  if (step_ == 0 && !smallWindowTeaching) windows_.CloseReferenceWindow();
  while (step_ < count && IsSkippedStep(steps_[step_], TutorialRecording)) ++step_;
  // When the remaining steps are all skipped, step_ now equals the count, which FinishIfEnded
  // takes as the end of the tutorial.
  if (step_ >= count) return true;

  AnsiString sentence, hint, txt, target, windowPart;
  TStepAction action = TStepAction::kNone;
  const TStringList fields = StepFields(steps_[step_]);
  // Going from the last field to the first lets the first of two equal keys overwrite the later
  // one, which agrees with StepField. ImgTxt and Filetxt act at once during this walk, while the
  // other texts are collected and used after it.
  for (int i = fields.Count() - 1; i >= 0; --i) {
    const AnsiString key = FieldKey(fields[i]);
    const AnsiString value = SplitAfter("=", fields[i]);
    if (EqualsNoCase(key, "voice")) {
      sentence = value == "[noop]" ? AnsiString() : value;
    } else if (EqualsNoCase(key, "hint")) {
      hint = value;
    } else if (EqualsNoCase(key, "txt")) {
      txt = value;
    } else if (EqualsNoCase(key, "Imgtxt")) {
      if (!value.empty()) windows_.ShowStepImageText(UnescapeBreaks78(value));
    } else if (EqualsNoCase(key, "Filetxt")) {
      if (!value.empty()) windows_.SetStepExample(UnescapeBreaks78(value));
    } else if (EqualsNoCase(key, "Chain")) {
      nextPending = true;
    } else if (EqualsNoCase(key, "arrow")) {
      // The arrow field has two uses: four fixed texts name an action, and any other value is the
      // place the arrow points at.
      if (value == "直接运行程序"_gbk) action = TStepAction::kRunProgram;
      else if (value == "直接复制程序"_gbk) action = TStepAction::kCopyProgram;
      else if (value == "插入一段代码"_gbk) action = TStepAction::kInsertCode;
      else if (value == "检查程序"_gbk) action = TStepAction::kCheckProgram;
      else {
        action = TStepAction::kNone;
        target = value;
        windowPart.clear();
        // "窗口-设置:按钮" gives "设置". For targets that do not begin with "窗口" this stays empty, which
        // the line marking further down requires.
        if (SplitBefore("-", value) == "窗口"_gbk) windowPart = SplitBefore(":", SplitAfter("-", value));
      }
    }
  }

  // For these two actions txt holds program text. It is cleared afterwards even when the block
  // editor is not showing, so that it is neither taken for a command nor shown to the learner as a
  // step text.
  if (action == TStepAction::kCopyProgram) {
    if (BlockEditorServices().EditorShowing()) BlockEditorServices().RunProgramText(UnescapeBreaks56(txt), false);
    txt.clear();
  } else if (action == TStepAction::kInsertCode) {
    if (BlockEditorServices().EditorShowing())
      TutorialProgramServices().TutorialProgramStep("插入一段代码"_gbk, UnescapeBreaks56(txt));
    txt.clear();
  }

  // A command may change both flags: the first drops the step's sentence, the second moves on to
  // the next step without a click.
  bool keepVoice = true;
  bool goesOnByItself = false;
  const AnsiString command = Trim(txt);
  const bool programStep = action == TStepAction::kRunProgram || action == TStepAction::kCheckProgram;
  bool shown = false;
  if (command.size() >= 2 && command.front() == '[' && command.back() == ']') {
    // "[fontsize=20]" gives the name "fontsize" and the value "20". The name is lowered to match
    // the lists, while the value keeps its case.
    const AnsiString inner = command.substr(1, command.size() - 2);
    const AnsiString name = LowerAscii(SplitBefore("=", inner));
    const AnsiString value = inner.find('=') == AnsiString::npos ? AnsiString() : SplitAfter("=", inner);
    // A command needs its name here as well as a branch in RunCommand; a name missing here is
    // shown to the learner as plain text. "txt_clear_color" has no branch there: it is listed to
    // keep it from being shown, and its work is done after the line marking below.
    static const char* const kCommands[] = {
        "close", "show_url", "new", "txt_to_pro", "clear_pro", "start_run", "stop_run", "waitkey",
        "click_arrow", "canvas_clear", "teacher_small", "as_look_jpg", "txt_clear_color", "closewin",
        "select_layer", "select_layer_next", "chkwinopen", "fontsize", "savefilename", "load_sc",
        "screen_focus"};
    // Names starting with "g_" are not checked against a list, so a misspelt one goes to
    // RunProgramCommand and is not shown as text.
    if (name.size() > 2 && name.substr(0, 2) == "g_") {
      RunProgramCommand(name, value, goesOnByItself);
      shown = true;
    } else if (std::any_of(std::begin(kCommands), std::end(kCommands),
                           [&name](const char* c) { return name == c; })) {
      RunCommand(name, value, target, keepVoice, goesOnByItself);
      shown = true;
    }
  }
  if (!shown && !command.empty() && !programStep) windows_.ShowStepText(UnescapeBreaks56(txt));

  // A step that points at lines of the text window marks them.
  if (windowPart.empty() && SplitBefore("-", target) == "提示窗"_gbk) {
    const AnsiString rest = SplitAfter("-", target);
    if (SplitBefore("-", rest) == "行数"_gbk) {
      const AnsiString lines = SplitAfter("-", rest);
      const int a = TextToInt(SplitBefore(",", lines));
      const int b = lines.find(',') == AnsiString::npos ? a : TextToInt(SplitAfter(",", lines));
      if (a > 0) windows_.ColourStepTextLines(a, std::max(a, b), b > 0 ? b : a);
    }
  }
  if (Trim(txt) == "[txt_clear_color]") windows_.ColourStepTextLines(0, 0, 0);

  if (!sentence.empty() && keepVoice) {
    // A step that goes on by itself is neither spoken nor shown at the foot, since the next step
    // follows at once.
    if (goesOnByItself) {
      nextPending = true;
    } else {
      // The hint replaces the sentence on the screen only; the voice still speaks the sentence.
      const AnsiString shownHint = hint.empty() ? sentence : hint;
      if (TutorialRecording) TutorialCaption = shownHint;
      else display_.ShowFootMessage(shownHint);
      if (!voiceOff_) SpeakTutorText(sentence, step_);
    }
  } else if (goesOnByItself) {
    nextPending = true;
  }

  if (action == TStepAction::kRunProgram) {
    teachDirectRun = true;
    // The text is stored before the timer starts because the timer reads it from here when it
    // fires.
    runText_ = txt;
    host_.StopPaperFocus();
    RunProgramLater(0);
  } else if (action == TStepAction::kCheckProgram) {
    // No text window counts as -1, which leads to the same sentence as a negative comparison
    // result: no program was written. A count of 3 is spoken as "有3处不一致的地方".
    const int differing = windows_.TextWindowExists() ? TextEditors().CompareWithSource(windows_.StepWindowText()) : -1;
    if (differing < 0) SpeakTutorText("你没有写程序"_gbk, -2);
    else if (differing == 0) SpeakTutorText("很好，没有不一致的地方"_gbk, -2);
    else SpeakTutorText("有"_gbk + IntToText(differing) + "处不一致的地方"_gbk, -2);
  }
  return true;
}

void TTutorialPlayer::RunProgramLater(int mode) {
  runMode_ = mode;
  runTimer_.start();
}

void TTutorialPlayer::RunCommand(const AnsiString& name, const AnsiString& value, const AnsiString& target,
                                 bool& keepVoice, bool& goesOnByItself) {
  TP* page = document_.Document().Current();
  if (name == "close") {
    windows_.CloseImageWindow();
    windows_.CloseTextWindow();
  } else if (name == "show_url") {
    windows_.CloseImageWindow();
    windows_.CloseTextWindow();
    ShowDownloadPlacard();
  } else if (name == "new") {
    windows_.CloseImageWindow();
    windows_.CloseTextWindow();
    host_.StartTutorialDocument();
  } else if (name == "txt_to_pro") {
    if (TextEditors().Showing("c") && windows_.TextWindowExists())
      TextEditors().SetProgramText("c", LinesOf(windows_.StepWindowText()));
  } else if (name == "clear_pro") {
    teachDirectRun = false;
    if (TextEditors().Showing("c")) TextEditors().SetProgramText("c", TStringList());
  } else if (name == "start_run") {
    teachDirectRun = false;
    RunProgramLater(1);
  } else if (name == "stop_run") {
    if (host_.TutorialLanguage() == "g") BlockEditorServices().Stop();
    else TextEditors().StopCLike();
  } else if (name == "waitkey") {
    host_.StartKeyWait();
  } else if (name == "click_arrow") {
    // The pen is the tool the arrow already points at; nothing else is
    // pressed for the learner.
    if (target == "图标-画笔"_gbk) host_.StartPaperFocus();
  } else if (name == "canvas_clear") {
    // With the small tutor window the demonstration page is cleared and the learner's own document
    // is left alone.
    if (smallWindowTeaching) windows_.ClearDemoPage();
    else host_.StartTutorialDocument();
  } else if (name == "teacher_small") {
    windows_.MakeTutorSmall();
  } else if (name == "as_look_jpg") {
    windows_.ShowPageAsReference(smallWindowTeaching);
  } else if (name == "closewin") {
    windows_.CloseWindowByCaption(value);
  } else if (name == "select_layer") {
    const int n = TextToInt(value);
    // An index outside the page's layers leaves the current layer as it is, but a layer waiting
    // from "select_layer_next" is dropped either way.
    if (page != nullptr && n >= 0 && n < page->CountLayers()) {
      page->CurrentLayer = n;
      display_.RefreshLayerList();
    }
    pendingLayer = -1;
  } else if (name == "select_layer_next") {
    // The number is only kept here. The next "load_sc" applies it after loading, since the layer
    // may not exist before then, and checks its range at that point.
    if (page != nullptr) pendingLayer = TextToInt(value);
  } else if (name == "chkwinopen") {
    // If the window is already open there is nothing left to ask for, so the sentence is dropped
    // and the next step follows.
    if (windows_.IsWindowShowing(value)) {
      keepVoice = false;
      goesOnByItself = true;
    }
  } else if (name == "fontsize") {
    const int n = TextToInt(value);
    if (n > 4 && n < 1000) windows_.SetStepTextFontSize(n);
  } else if (name == "savefilename") {
    TextEditors().SetCLikeFileName(value);
  } else if (name == "load_sc") {
    // LoadStepMaterial may have loaded the files ahead of the step. Then only the layer choice
    // below remains to be done, and the files are not loaded twice.
    if (!stepMaterialLoaded) LoadTutorialMaterials(value);
    // The current page is fetched again because loading may have changed it since the start of
    // this method.
    TP* now = document_.Document().Current();
    if (now != nullptr && pendingLayer >= 0 && pendingLayer < now->CountLayers()) {
      now->CurrentLayer = pendingLayer;
      display_.RefreshLayerList();
    }
    pendingLayer = -1;
  } else if (name == "screen_focus") {
    host_.StartPaperFocus();
  }
}

void TTutorialPlayer::RunProgramCommand(const AnsiString& name, const AnsiString& value, bool& goesOnByItself) {
  TTutorialProgramServices& program = TutorialProgramServices();
  // These conditions are separate on purpose: "g_opennew" passes through this one and the "g_new"
  // one below, and every name still reaches TutorialProgramStep at the end.
  if (name == "g_open" || name == "g_opennew") {
    host_.SetTutorialLanguage("g", true);
    TextEditors().OpenLanguage("g");
  } else if (name == "g_open_chk") {
    if (!BlockEditorServices().EditorShowing()) TextEditors().OpenLanguage("g");
    goesOnByItself = true;
  }
  if (name == "g_new" || name == "g_opennew") {
    host_.StartTutorialDocument();
    if (BlockEditorServices().Running()) BlockEditorServices().Stop();
  }
  if (name.starts_with("g_mousedown")) FeedTutorPoint(name, value);
  // The statements put into the palette wait to be dragged by the learner.
  if (program.TutorialProgramStep(name, value) &&
      (name == "g_add" || name == "g_badd" || name == "g_badd_if"))
    blockNotDragged = true;
}

void TTutorialPlayer::FeedTutorPoint(std::string_view name, const AnsiString& value) {
  // A series of clicks ("…_bg" to "…_ed") keeps the learner's clicks off
  // the paper until the tutor has clicked its end.
  if (name.ends_with("_bg")) WaitTeacherEnd = true;
  else if (name.ends_with("_ed")) WaitTeacherEnd = false;
  TStringList parts;
  // The value is the statement's kind, then x and y. With fewer than three parts no point is
  // given, although a "_bg" or "_ed" name has already switched the waiting on or off.
  SplitToList(",", value, parts);
  if (parts.Count() < 3) return;
  // The block editor shows its current statement locked, and the paper
  // takes the points of the statement's kind.
  LockBlockEditorForTutorial();
  PointTaking = BlockStatementKind(Trim(parts[0]));
  // The point counts from the paper's corner, its centre ("_c…") or the
  // centre of the first selected group ("_sel…").
  const TPoint paper = host_.TutorialPaperSize();
  // On a paper of 800 by 600, "g_mousedown_c" with 10 and -20 gives the point 410, 280. Names with
  // neither ending keep the corner, so their numbers are used as they stand.
  TPoint origin{0, 0};
  if (name.starts_with("g_mousedown_sel")) origin = SelectionCentre(document_.Document().Current(), paper.x, paper.y);
  else if (name.starts_with("g_mousedown_c")) origin = {paper.x / 2, paper.y / 2};
  if (PointTaking == 0) return;
  BlockEditorServices().TakePaperPoint(origin.x + TextToInt(Trim(parts[1])), origin.y + TextToInt(Trim(parts[2])));
}

void TTutorialPlayer::LoadTutorialMaterials(std::string_view files) {
  TStringList names;
  SplitToList(",", files, names);
  int loaded = 0;
  // At most 101 names are looked at. Names with a folder part and files that do not exist are
  // passed over without a message, but they still count towards that limit.
  for (int i = 0; i < names.Count() && i < 101; ++i) {
    const AnsiString name = Trim(names[i]);
    if (!IsPlainMaterialName(name)) continue;
    const AnsiString path = platform::JoinPath(ProgramWorkFolder, name);
    if (!platform::FileExists(path)) continue;
    // The pause falls between two files that are loaded, not before the first one and not for
    // names passed over.
    if (loaded++ > 0) WaitPumping(100);
    if (smallWindowTeaching) {
      windows_.LoadDemoPage(path);
    } else {
      host_.LoadTutorialMaterial(path);
      display_.UpdateSelectionPanels();
    }
  }
}

bool TTutorialPlayer::LoadStepMaterial() {
  if (step_ < 0 || step_ >= steps_.Count()) return false;
  const AnsiString command = Trim(StepField(steps_[step_], "txt"));
  // The prefix "[load_sc=" has 9 characters and the closing bracket is one more. "[load_sc=a.jpg]"
  // has 15, so 5 are taken from position 9: "a.jpg". The length test comes first so that neither
  // the cut nor the subtraction can run out of range.
  if (command.size() < 10 || !EqualsNoCase(command.substr(0, 9), "[load_sc=") || command.back() != ']') return false;
  LoadTutorialMaterials(command.substr(9, command.size() - 10));
  stepMaterialLoaded = true;
  return true;
}

void TTutorialPlayer::FinishIfEnded() {
  // The order decides what the learner sees: a following automatic tutorial comes first, and an
  // open tutorial editor keeps everything as it is. Only after both are the windows closed and the
  // lessons opened, at once or, with the address shown, at the next press on the paper.
  if (step_ < steps_.Count()) return;
  // Taught continuously: the next tutorial of the automatic teaching list.
  if (continuous && autoTutorials_ != nullptr && autoTutorials_->OpenNextAutoTutorial()) return;
  if (TutorialServices().TutorialEditorShowing()) return;
  windows_.CloseImageWindow();
  windows_.CloseTextWindow();
  if (showAddressAtEnd_) {
    ShowDownloadPlacard();
    host_.OpenLessonsAtNextPaperPress();
  } else {
    TutorialServices().OpenLessons();
  }
}

void TTutorialPlayer::ShowDownloadPlacard() {
  platform::TBitmap* paper = display_.PaperBitmap();
  if (paper == nullptr || paper->Empty()) return;
  platform::TCanvas& c = *paper->Canvas;
  c.Brush->Color = platform::clWhite;
  c.Brush->Style = platform::bsSolid;
  c.FillRect(TRect{0, 0, paper->Width(), paper->Height()});
  c.Font->Name = "黑体"_gbk;
  c.Font->SetSize(60);
  c.Font->Color = platform::RGB(0, 0, 0);
  c.Brush->Style = platform::bsClear;
  // The height is measured after the font is set because it depends on it. On a paper 600 high
  // with lines of 80, the first line starts at 220 and the second at 300, so the pair is centred.
  const int h = c.TextHeight(placardAddress);
  const int top = (paper->Height() - 2 * h) / 2;
  c.TextOut((paper->Width() - c.TextWidth(placardAddress)) / 2, top, placardAddress);
  const AnsiString download = "下 载 软 件"_gbk;
  c.TextOut((paper->Width() - c.TextWidth(download)) / 2, top + h, download);
  display_.PaintPaper();
}

// True means that the sound file exists, not that it was heard: a playback that fails still gives
// true. False comes from a silent recording or from a sentence that could not be made.
bool TTutorialPlayer::SpeakTutorText(const AnsiString& text, int number) {
  if (TutorialRecording && videoSilent) return false;  // tutorial video recording
  const AnsiString speak = SpeakFolder();
  platform::ForceDirectories(speak);
  const AnsiString file = TutorSentenceFile(speak, number);
  // The text spoken under -2 changes from check to check, so its file is made anew each time;
  // otherwise the earlier result would be repeated.
  if (number == -2) QFile::remove(platform::ModelToQPath(file));
  // A step's sentence is made once per opened tutorial and kept.
  if (!platform::FileExists(file))
    voice_.MakeSentence(text, file, host_.TutorPlatformVoice(), host_.TutorVoice());
  if (!platform::FileExists(file)) return false;
  // --- tutorial video recording: the sentence becomes the clip's sound.
  if (TutorialRecording) {
    // While recording, the sentence is not played aloud; its path is handed over for the clip
    // instead.
    videoStepSound = file;
    return true;
  }
  // --- end of tutorial video recording
  if (voice_.PlaySentence(file)) windows_.StartTalking();
  return true;
}

void TTutorialPlayer::BeginLessonMode() {
  LessonMode = true;
  blockNotDragged = false;
  notDraggedWarnings = 0;
}

void TTutorialPlayer::Greet() {
  // Each greeting has a number of its own, and so a file of its own: "com_103.wav" and
  // "com_101.wav". Under one shared number, whichever was made first would be played for both. The
  // flag is set even if speaking failed, so the greeting is not tried again while it stays set.
  if (tutorGreeted) return;
  if (tutorShortGreeting)
    SpeakTutorText("我说你来做，每一步完成后，点我，告诉你下一步"_gbk, -103);
  else
    SpeakTutorText("你好，我是趣画老师，我说你来做，每一步完成后，点我，告诉你下一步"_gbk, -101);
  tutorGreeted = true;
}

}  // namespace hlxk
