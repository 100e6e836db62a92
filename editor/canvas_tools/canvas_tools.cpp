// The registry of the paper's tools by tool mode.
#include "editor/canvas_tools/canvas_tools.h"

#include "editor/canvas_tools/paper_tools.h"
#include "editor/main_window_model.h"

namespace hlxk {

// Builds the registry that maps a tool mode to its tool object and picks the tool that gets the
// paper's events. The map owns the tools for the registry's lifetime, while two plain pointers
// into it mark the select and draw tools. Choosing a tool reads both the form's ToolMode and its
// DrawArmed flag.
TCanvasTools::TCanvasTools() {
  auto add = [this](int mode, std::unique_ptr<TCanvasTool> tool) {
    TCanvasTool* raw = tool.get();
    tools_[mode] = std::move(tool);
    return raw;
  };
  select_ = add(kToolSelect, std::make_unique<TSelectTool>());
  // The typed pointer is taken before the move, since add returns only the base type and the local
  // is empty afterwards.
  auto draw = std::make_unique<TDrawTool>();
  draw_ = draw.get();
  add(kToolDraw, std::move(draw));
  add(kToolSpray, std::make_unique<TSprayTool>());
  add(kToolPointEntry, std::make_unique<TPointEntryTool>());
  add(kToolColourSucker, std::make_unique<TColourSuckerTool>());
  add(kToolColourReplace, std::make_unique<TColourReplaceTool>());
  add(kToolRubber, std::make_unique<TRubberTool>());
  add(kToolZoom, std::make_unique<TZoomTool>());
  add(kToolDropHeld, std::make_unique<TDropHeldTool>());
  add(kToolFillAreaWithHeld, std::make_unique<TFillAreaWithHeldTool>());
  add(kToolDetailRepair, std::make_unique<TDetailRepairTool>());
  add(kToolFreeBend, std::make_unique<TFreeBendTool>());
  add(kToolRegionFrame, std::make_unique<TRegionFrameTool>());
  add(kToolCropFrame, std::make_unique<TCropFrameTool>());
  add(kToolLayerLayoutOpen, std::make_unique<TLayerLayoutOpenTool>());
  add(kToolDragStretch, std::make_unique<TDragStretchTool>());
}

TCanvasTools::~TCanvasTools() = default;

TCanvasTool* TCanvasTools::ForMode(int mode) const {
  const auto it = tools_.find(mode);
  return it != tools_.end() ? it->second.get() : nullptr;
}

TCanvasTool& TCanvasTools::Armed(const TForm1& form) {
  TCanvasTool* tool = ForMode(form.ToolMode);
  // Select and draw fall through to DrawArmed, so kToolDraw with DrawArmed false still yields the
  // select tool. A registered mode such as kToolZoom wins whatever DrawArmed says.
  if (tool != nullptr && tool != select_ && tool != draw_) return *tool;
  return form.DrawArmed ? *draw_ : *select_;
}

const TCanvasTool& TCanvasTools::Armed(const TForm1& form) const {
  return const_cast<TCanvasTools&>(*this).Armed(form);
}

}  // namespace hlxk
