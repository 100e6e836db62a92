/*
 * Holds one replaceable handler object that starts as the do-nothing default.
 */
#include "blocklang/block_program_events.h"

namespace hlxk {

namespace {

std::unique_ptr<BlockProgramEvents>& Slot() {
  static std::unique_ptr<BlockProgramEvents> slot = std::make_unique<BlockProgramEvents>();
  return slot;
}

}  // namespace

BlockProgramEvents& BlockProgram() { return *Slot(); }

// The previous object is destroyed here, so references from BlockProgram must not be kept.
void SetBlockProgram(std::unique_ptr<BlockProgramEvents> program) {
  Slot() = program ? std::move(program) : std::make_unique<BlockProgramEvents>();
}

}  // namespace hlxk
