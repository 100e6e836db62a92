// Dot shapes and their per-point sizes, and the path stamps of a shape
// written out as shape groups, one group per arc point.
#include <cstdint>
#include <string_view>
#include <vector>

#include "shapes/path_piece.h"
#include "shapes/shape.h"

namespace hlxk {

bool TU::IsDotSizedShape() const {
  return (Shape >= 9 && Shape <= 14) || (Shape >= 21 && Shape <= 76) || (Shape >= 300 && Shape <= 305);
}

TPoint TU::CentrePathPiecesAt(int x, int y, int i) {
  if (path_pieces.empty()) return {0, 0};
  const double s = StampScaleAt(i);
  if (s != 1) {
    for (auto& piece : path_pieces) piece->Scale(s);
  }
  const TRect b = PiecesBounds();
  return {x - (b.left + b.right) / 2, y - (b.top + b.bottom) / 2};
}

AnsiString TU::StampPathsAtArcPoints() {
  if (Text.empty()) return {};
  // The lines of Text, split at CR; each arc point's flag picks one.
  std::vector<std::string_view> lines;
  {
    const std::string_view text = Text;
    size_t start = 0;
    for (;;) {
      const size_t end = text.find('\r', start);
      if (end == std::string_view::npos) {
        lines.push_back(text.substr(start));
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  AnsiString out;
  for (int i = 0; i < static_cast<int>(Po_3.size()); ++i) {
    const TPoint at = StampPosition(i);
    ClearPathPieces();
    const int flag = Po_3[static_cast<size_t>(i)].flag;
    if (flag >= 0 && static_cast<size_t>(flag) < lines.size())
      AddPathPieces(lines[static_cast<size_t>(flag)], 0, SIZE_MAX, true);
    const TPoint offset = CentrePathPiecesAt(at.x, at.y, i);
    out += PathPiecesToGroup(offset.x, offset.y);
  }
  return out;
}

}  // namespace hlxk
