/*
 * Answers a tutor request with a short text and leaves the work to a 20 ms single-shot timer, so
 * the reply is returned before the step runs. Only one code is stored, and a request arriving
 * before the timer fires replaces the waiting one. Requests that play a step set readyState to 0,
 * CarryOut sets it to 1 when the work is done, and "/chk" reads it to tell the caller when to go
 * on.
 */
#include "tutorials/teach_control.h"

#include "editor/tutorial_player_host.h"
#include "editor/tutorial_program_services.h"
#include "foundation/text_helpers.h"
#include "tutorials/step_targets.h"
#include "tutorials/tutorial_player.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Request codes of Timer_teach.
enum : int {
  kNextStep = 0,
  kBackOne = 1,
  kFromStart = 2,
  kInit = 3,
  kVoice = 4,
  kAgain = 5,
  kPenOpen = 6,
  kBackThree = 7,
  kBackFive = 8,
  kVoiceClose = 9,
  kVoiceOpen = 10,
  kVoiceB = 11,
};

// The same four words as in IsProgramWord. A match here keeps a command from being resolved as a
// target, so both lists need the same entries.
bool IsActionWord(const AnsiString& arrow) {
  return arrow == "直接运行程序"_gbk || arrow == "直接复制程序"_gbk || arrow == "插入一段代码"_gbk ||
         arrow == "检查程序"_gbk;
}

}  // namespace

TTeachControl::TTeachControl(TTutorialPlayer& player, TStepTargets& targets) : player_(player), targets_(targets) {
  timer_.setSingleShot(true);
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this] { CarryOut(); });
}

void TTeachControl::SetContinuous(bool on) {
  // 10 lies above the limit of 3 in "/teach_do", so in continuous play an undragged block brings
  // in the teacher's program at once. Starting from 0, three requests warn and the fourth takes
  // the program.
  player_.notDraggedWarnings = on ? 10 : 0;
  player_.continuous = on;
}

void TTeachControl::Schedule(int code) {
  code_ = code;
  timer_.start();
}

AnsiString TTeachControl::ResolveCurrentTarget() {
  const TStringList& steps = player_.TeachSteps();
  const int i = player_.TeachStep();
  // A step number past the list is the normal end of a tutorial, and ParseStepResult reads this
  // word as kEnd.
  if (i < 0 || i >= steps.Count()) return "end";
  // The step's fields in order: a video split ends the look; every target
  // is resolved, a later one in place of an earlier one.
  AnsiString result = "no";
  TStringList fields;
  SplitToList("\t", steps[i], fields);
  for (const AnsiString& field : fields) {
    const AnsiString key = SplitBefore("=", field);
    if (EqualsNoCase(key, "Vsplit")) return "VSplit";
    if (!EqualsNoCase(key, "arrow")) continue;
    const AnsiString arrow = Trim(SplitAfter("=", field));
    // Empty fields and commands yield "no", and that too replaces the target of an earlier arrow
    // field.
    const AnsiString resolved = arrow.empty() || IsActionWord(arrow) ? AnsiString() : targets_.ResolveStepTarget(arrow);
    result = resolved.empty() ? AnsiString("no") : resolved;
  }
  return result;
}

AnsiString TTeachControl::TeachControlRequest(std::string_view path, const TStringList& parameters) {
  player_.stepMaterialLoaded = false;
  const AnsiString p = LowerAscii(path);
  if (p == "/teach_do") {
    if (player_.blockNotDragged) {
      if (player_.notDraggedWarnings < 3) {
        ++player_.notDraggedWarnings;
        player_.SpeakTutorText("你还没有拉模块！"_gbk, -2);
      } else {
        // The learner's program takes the teacher's: the wait is over.
        TutorialProgramServices().TakeTeacherProgram();
        player_.blockNotDragged = false;
      }
      // Nothing is scheduled on this path, so the step number stays and the learner gets the same
      // step at the next request.
      return {};
    }
    player_.readyState = 0;
    const AnsiString reply = ResolveCurrentTarget();
    // Scheduled only after resolving: a canvas demonstration pumps events while it pauses, and a
    // running timer could then carry out the step in the middle of it. The reply also has to
    // belong to the step before the number moves on.
    Schedule(kNextStep);
    return reply;
  }
  if (p == "/teach_init") {
    const AnsiString reply = player_.readyState == 2 ? "SAY" : "OK";
    Schedule(kInit);
    return reply;
  }
  if (p == "/teach_do_last" || p == "/teach_do_last3" || p == "/teach_do_last5" || p == "/bg") {
    player_.readyState = 0;
    Schedule(p == "/bg" ? kFromStart : p == "/teach_do_last" ? kBackOne : p == "/teach_do_last3" ? kBackThree : kBackFive);
    return "OK";
  }
  if (p == "/teach_do_re") {
    player_.readyState = 0;
    player_.nextPending = false;
    // TeachStep is the step to be played next, so the one played last is one lower. At the very
    // beginning this gives -1, which becomes 0 without asking ChainStart.
    const int back = player_.TeachStep() - 1;
    player_.SetTeachStep(back < 0 ? 0 : ChainStart(back, player_.TeachSteps()));
    const AnsiString reply = ResolveCurrentTarget();
    Schedule(kAgain);
    return reply;
  }
  if (p == "/chk") {
    if (player_.readyState != 1) return "NO";
    if (player_.nextPending) {
      // Cleared when reported, so one pending advance is answered with "NEXT" only once.
      player_.nextPending = false;
      return "NEXT";
    }
    return "OK";
  }
  if (p == "/voice" || p == "/voiceb") {
    player_.nextPending = false;
    const AnsiString name = ValueOfKey("name", parameters);
    if (!name.empty()) {
      TTutorialPlayerHost& host = player_.Host();
      if (p == "/voice") {
        host.SetTutorVoice(name, host.TutorVoiceName(), false);
      } else {
        const AnsiString vname = ValueOfKey("vname", parameters);
        const bool platformVoice = vname == "系统语音"_gbk;
        // For the platform's own voice the name fills both arguments; otherwise vname goes along.
        // Without a name the voice stays as it is, yet the sample is still spoken.
        host.SetTutorVoice(name, platformVoice ? name : vname, platformVoice);
      }
    }
    Schedule(p == "/voice" ? kVoice : kVoiceB);
    return {};
  }
  if (p == "/hlpen_open") {
    player_.readyState = 0;
    player_.nextPending = false;
    Schedule(kPenOpen);
    return {};
  }
  if (p == "/voice_close") {
    Schedule(kVoiceClose);
    return {};
  }
  if (p == "/voice_open") {
    Schedule(kVoiceOpen);
    return {};
  }
  return {};
}

void TTeachControl::ExecuteAndAdvance(bool focus) {
  if (focus) player_.Host().TakeTutorialFocus();
  player_.ExecuteTeachStep();
  // The number moves on after the step has run, so between requests it points at the next step,
  // which "/teach_do_re" relies on.
  player_.SetTeachStep(player_.TeachStep() + 1);
}

void TTeachControl::CarryOut() {
  timer_.stop();
  switch (code_) {
    case kBackOne: player_.StepBackAndExecute(1); break;
    case kBackThree: player_.StepBackAndExecute(3); break;
    case kBackFive: player_.StepBackAndExecute(5); break;
    case kFromStart:
      player_.SetTeachStep(0);
      ExecuteAndAdvance(false);
      break;
    case kInit:
      player_.Greet();
      player_.SetTutorVoiceOff(false);
      break;
    case kVoice:
    case kVoiceB:
      DeleteTeachStepWavs(player_.SpeakFolder());
      player_.SpeakTutorText("同学好，老师我的声音好听吗"_gbk, -2);
      break;
    case kAgain: ExecuteAndAdvance(true); break;
    case kPenOpen:
      player_.Greet();
      player_.Windows().CloseStartDialog();
      break;
    case kVoiceClose: player_.SetTutorVoiceOff(true); break;
    case kVoiceOpen: player_.SetTutorVoiceOff(false); break;
    default:
      ExecuteAndAdvance(true);
      // Comes after the advance, because only then can the step number lie past the last step.
      player_.FinishIfEnded();
      break;
  }
  // Set last and for every code, so "/chk" answers "NO" to a waiting caller until the whole action
  // has returned.
  player_.readyState = 1;
}

}  // namespace hlxk
