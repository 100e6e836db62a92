/*
 * Turns the stored text of a window placement into a rectangle and a maximised flag, and back
 * again. A text that passes every check is fitted into the available area; otherwise the default
 * size decides between a centred window and a maximised one. The writer and the reader must keep
 * the same five fields in the same order.
 */
#include "editor/window_placement.h"

#include <algorithm>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/window_fit.h"

namespace hlxk {
namespace {

bool ReadStored(std::string_view stored, TWindowPlacement& out) {
  std::vector<int> values;
  size_t from = 0;
  // Reading up to six values lets a sixth be noticed and refused; "<=" lets a trailing comma yield
  // an empty part, which is refused too.
  while (from <= stored.size() && values.size() < 6) {
    const size_t comma = std::min(stored.find(',', from), stored.size());
    const std::string_view part = stored.substr(from, comma - from);
    if (part.empty() || part.find_first_not_of("-0123456789") != std::string_view::npos) return false;
    values.push_back(TextToInt(part));
    from = comma + 1;
  }
  if (values.size() != 5 || values[2] < 200 || values[3] < 150) return false;
  out.rect = QRect(values[0], values[1], values[2], values[3]);
  out.maximised = values[4] != 0;
  return true;
}

}  // namespace

TWindowPlacement ChooseWindowPlacement(const QRect& available, std::string_view stored,
                                       QSize defaultSize) {
  TWindowPlacement p;
  if (ReadStored(stored, p)) {
    p.rect = platform::FitInside(available, p.rect);
    return p;
  }
  // One short side is enough: 1366 x 768 against 1440 x 900 maximises.
  if (available.width() < defaultSize.width() || available.height() < defaultSize.height()) {
    // Without a window manager to maximise it the window still fits.
    p.rect = available;
    p.maximised = true;
    return p;
  }
  p.rect = QRect(QPoint(0, 0), defaultSize);
  p.rect.moveCenter(available.center());
  return p;
}

AnsiString WindowPlacementText(const TWindowPlacement& placement) {
  // Width and height are written because QRect's right() is left + width - 1.
  const QRect& r = placement.rect;
  return IntToText(r.left()) + "," + IntToText(r.top()) + "," + IntToText(r.width()) + "," +
         IntToText(r.height()) + "," + (placement.maximised ? "1" : "0");
}

}  // namespace hlxk
