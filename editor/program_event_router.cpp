#include "editor/program_event_router.h"

#include "blocklang/block_program_events.h"
#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "textlang/text_program_events.h"

namespace hlxk {

TEventLanguage EventLanguage() {
  if (BlockEventsActive) return TEventLanguage::kBlock;
  if (PyLikeEventsActive) return TEventLanguage::kPyLike;
  if (CLikeEventsActive) return TEventLanguage::kCLike;
  return TEventLanguage::kNone;
}

namespace {

TextProgramEvents& TextProgramOf(TEventLanguage language) {
  return language == TEventLanguage::kPyLike ? PyLikeProgram() : CLikeProgram();
}

}  // namespace

TEventLanguage RouteProgramMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kBlock) {
    RunProgramHandler([&] {
      BlockProgram().FireMouseDown(x, y);
      BlockProgram().ElementMouseDown(x, y);
    });
  } else if (language != TEventLanguage::kNone) {
    TextProgramEvents& program = TextProgramOf(language);
    RunProgramHandler([&] {
      program.FireMouseDown(button, shift, x, y);
      program.ElementMouseDown(x, y);
    });
  }
  return language;
}

TEventLanguage RouteProgramMouseMove(TShiftState shift, int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kBlock)
    RunProgramHandler([&] { BlockProgram().FireMouseMove(x, y); });
  else if (language != TEventLanguage::kNone)
    RunProgramHandler([&] { TextProgramOf(language).FireMouseMove(shift, x, y); });
  return language;
}

TEventLanguage RouteProgramMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kBlock) {
    RunProgramHandler([&] {
      BlockProgram().FireMouseUp(x, y);
      BlockProgram().FireElementClick(x, y);
    });
  } else if (language != TEventLanguage::kNone) {
    TextProgramEvents& program = TextProgramOf(language);
    RunProgramHandler([&] {
      program.FireMouseUp(button, shift, x, y);
      program.ElementMouseUp(x, y);
    });
  }
  return language;
}

TEventLanguage RouteProgramClick(int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kPyLike || language == TEventLanguage::kCLike)
    RunProgramHandler([&] { TextProgramOf(language).FireClick(x, y); });
  return language;
}

TEventLanguage RouteProgramDblClick(int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kBlock)
    RunProgramHandler([&] { BlockProgram().FireDblClick(x, y); });
  else if (language != TEventLanguage::kNone)
    RunProgramHandler([&] { TextProgramOf(language).FireDblClick(x, y); });
  return language;
}

TEventLanguage RouteProgramKey(int key, TShiftState shift) {
  const TEventLanguage language = EventLanguage();
  switch (language) {
    case TEventLanguage::kBlock:
      InputKey = key;
      RunProgramHandler([&] { BlockProgram().FireKey(key); });
      break;
    case TEventLanguage::kPyLike:
      InputKey = key;
      RunProgramHandler([&] { PyLikeProgram().FireKey(shift, key); });
      break;
    case TEventLanguage::kCLike:
      RunProgramHandler([&] { CLikeProgram().FireKey(shift, key); });
      break;
    case TEventLanguage::kNone:
      break;
  }
  return language;
}

}  // namespace hlxk
