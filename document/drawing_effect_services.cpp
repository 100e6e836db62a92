/*
 * Hands out the installed figure-part services, or a do-nothing default while the borrowed pointer
 * is null.
 */
#include "document/drawing_effect_services.h"

namespace hlxk {

namespace {
FigureDrawingParts* g_parts = nullptr;
}  // namespace

FigureDrawingParts& FigureDrawing() {
  static FigureDrawingParts defaults;
  return g_parts != nullptr ? *g_parts : defaults;
}

void SetFigureDrawingParts(FigureDrawingParts* services) { g_parts = services; }

}  // namespace hlxk
