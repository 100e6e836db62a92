// The event handlers of a running block program as the editor sees them
// (TPro_Graph): the canvas and the keyboard hand their events on while
// the run's BlockEventsActive is set (foundation/run_context.h).  Until the block
// interpreter installs its own, the default takes every event and does
// nothing with it.
#pragma once

#include <memory>

namespace hlxk {

class BlockProgramEvents {
 public:
  virtual ~BlockProgramEvents() = default;
  virtual void FireMouseDown(int /*x*/, int /*y*/) {}
  virtual void FireMouseMove(int /*x*/, int /*y*/) {}
  virtual void FireMouseUp(int /*x*/, int /*y*/) {}
  // Handlers of presses on and clicks of named elements under the point.
  virtual void ElementMouseDown(int /*x*/, int /*y*/) {}
  virtual void FireElementClick(int /*x*/, int /*y*/) {}
  virtual void FireKey(int /*key*/) {}
  virtual void FireDblClick(int /*x*/, int /*y*/) {}
};

// Never null; Set takes ownership, null puts the default back.
BlockProgramEvents& BlockProgram();
void SetBlockProgram(std::unique_ptr<BlockProgramEvents> program);

}  // namespace hlxk
