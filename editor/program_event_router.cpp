/*
 * Chooses one language for each canvas or key event and hands the event to that language's program
 * through RunProgramHandler. Each Route function asks EventLanguage once, before a handler can
 * run, and returns that same answer, so the result stays the language chosen at arrival even if a
 * handler changes the flags. The text languages share one interface and one path, while the block
 * program has its own calls and arguments.
 */
#include "editor/program_event_router.h"

#include "blocklang/block_program_events.h"
#include "foundation/run_context.h"
#include "platform/input_events.h"
#include "textlang/text_program_events.h"

namespace hlxk {

TEventLanguage EventLanguage(const TRunContext& run) {
  // The order of these tests is the priority, so moving one changes who gets an event while two
  // flags are on.
  if (run.BlockEventsActive) return TEventLanguage::kBlock;
  if (run.PyLikeEventsActive) return TEventLanguage::kPyLike;
  if (run.CLikeEventsActive) return TEventLanguage::kCLike;
  return TEventLanguage::kNone;
}

namespace {

// Everything except kPyLike ends at the C-like program, kBlock and kNone included, so callers must
// rule those two out first.
TextProgramEvents& TextProgramOf(TEventLanguage language) {
  return language == TEventLanguage::kPyLike ? PyLikeProgram() : CLikeProgram();
}

}  // namespace

TEventLanguage RouteProgramMouseDown(TRunContext& run, TMouseButton button, TShiftState shift,
                                     int x, int y) {
  const TEventLanguage language = EventLanguage(run);
  if (language == TEventLanguage::kBlock) {
    // Both calls share one hand-off, with the program's own press handler before the element's.
    // The block program gets no button or shift state, so a right press looks the same to it as a
    // left one.
    RunProgramHandler(run, [&] {
      BlockProgram().FireMouseDown(x, y);
      BlockProgram().ElementMouseDown(x, y);
    });
  } else if (language != TEventLanguage::kNone) {
    TextProgramEvents& program = TextProgramOf(language);
    RunProgramHandler(run, [&] {
      program.FireMouseDown(button, shift, x, y);
      program.ElementMouseDown(x, y);
    });
  }
  return language;
}

TEventLanguage RouteProgramMouseMove(TRunContext& run, TShiftState shift, int x, int y) {
  const TEventLanguage language = EventLanguage(run);
  if (language == TEventLanguage::kBlock)
    RunProgramHandler(run, [&] { BlockProgram().FireMouseMove(x, y); });
  else if (language != TEventLanguage::kNone)
    RunProgramHandler(run, [&] { TextProgramOf(language).FireMouseMove(shift, x, y); });
  return language;
}

TEventLanguage RouteProgramMouseUp(TRunContext& run, TMouseButton button, TShiftState shift,
                                   int x, int y) {
  const TEventLanguage language = EventLanguage(run);
  if (language == TEventLanguage::kBlock) {
    RunProgramHandler(run, [&] {
      BlockProgram().FireMouseUp(x, y);
      // The element click belongs to the release here; RouteProgramClick calls nothing for the
      // block language, so the click is not fired twice.
      BlockProgram().FireElementClick(x, y);
    });
  } else if (language != TEventLanguage::kNone) {
    TextProgramEvents& program = TextProgramOf(language);
    RunProgramHandler(run, [&] {
      program.FireMouseUp(button, shift, x, y);
      program.ElementMouseUp(x, y);
    });
  }
  return language;
}

// For a running block program this returns kBlock although no handler was called.
TEventLanguage RouteProgramClick(TRunContext& run, int x, int y) {
  const TEventLanguage language = EventLanguage(run);
  if (language == TEventLanguage::kPyLike || language == TEventLanguage::kCLike)
    RunProgramHandler(run, [&] { TextProgramOf(language).FireClick(x, y); });
  return language;
}

TEventLanguage RouteProgramDblClick(TRunContext& run, int x, int y) {
  const TEventLanguage language = EventLanguage(run);
  if (language == TEventLanguage::kBlock)
    RunProgramHandler(run, [&] { BlockProgram().FireDblClick(x, y); });
  else if (language != TEventLanguage::kNone)
    RunProgramHandler(run, [&] { TextProgramOf(language).FireDblClick(x, y); });
  return language;
}

TEventLanguage RouteProgramKey(TRunContext& run, int key, TShiftState shift) {
  const TEventLanguage language = EventLanguage(run);
  switch (language) {
    case TEventLanguage::kBlock:
      // Set before the hand-off so that the handler already finds the new key in the run.
      run.InputKey = key;
      RunProgramHandler(run, [&] { BlockProgram().FireKey(key); });
      break;
    case TEventLanguage::kPyLike:
      run.InputKey = key;
      RunProgramHandler(run, [&] { PyLikeProgram().FireKey(shift, key); });
      break;
    case TEventLanguage::kCLike:
      // The C-like program gets the key as an argument only; InputKey keeps its earlier value.
      RunProgramHandler(run, [&] { CLikeProgram().FireKey(shift, key); });
      break;
    case TEventLanguage::kNone:
      break;
  }
  return language;
}

}  // namespace hlxk
