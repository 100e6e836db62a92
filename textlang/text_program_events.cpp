/*
 * Holds the handlers of the two text languages and the editors' controls in three process-wide
 * slots. Each slot is created with a do-nothing default on first use, and the setters swap a null
 * for a fresh default, so the getters can dereference without a check.
 */
#include "textlang/text_program_events.h"

namespace hlxk {

namespace {

std::unique_ptr<TextProgramEvents>& CLikeSlot() {
  static std::unique_ptr<TextProgramEvents> slot = std::make_unique<TextProgramEvents>();
  return slot;
}

std::unique_ptr<TextProgramEvents>& PyLikeSlot() {
  static std::unique_ptr<TextProgramEvents> slot = std::make_unique<TextProgramEvents>();
  return slot;
}

std::unique_ptr<TextProgramEditors>& EditorsSlot() {
  static std::unique_ptr<TextProgramEditors> slot = std::make_unique<TextProgramEditors>();
  return slot;
}

}  // namespace

TextProgramEvents& CLikeProgram() { return *CLikeSlot(); }
TextProgramEvents& PyLikeProgram() { return *PyLikeSlot(); }
TextProgramEditors& TextEditors() { return *EditorsSlot(); }

void SetCLikeProgram(std::unique_ptr<TextProgramEvents> program) {
  // The assignment destroys the previous handlers, so a reference taken earlier from CLikeProgram
  // must not be used after this call.
  CLikeSlot() = program ? std::move(program) : std::make_unique<TextProgramEvents>();
}

void SetPyLikeProgram(std::unique_ptr<TextProgramEvents> program) {
  PyLikeSlot() = program ? std::move(program) : std::make_unique<TextProgramEvents>();
}

void SetTextEditors(std::unique_ptr<TextProgramEditors> editors) {
  EditorsSlot() = editors ? std::move(editors) : std::make_unique<TextProgramEditors>();
}

}  // namespace hlxk
