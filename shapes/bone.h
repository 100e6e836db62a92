// The bone of a skeleton figure.  A figure shape (kind 2222) owns an ordered
// array of bones; each bone joins a start joint and an end joint of the
// figure and owns the parts drawn along that stretch of the body.
//
// This is the part of the bone that the shape code relies on: its joints,
// its orient and hidden flags, and the bone's own text.  Parts, anchors and
// the drawing of a bone live with the rest of the figure code
// (characters/).
#pragma once

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TKG {
 public:
  int p_idx1 = 0;        // start joint
  int p_idx2 = 0;        // end joint
  bool orient = false;   // parts shown turned over across the limb (hands, feet)
  bool hidden = false;   // bone not shown; its bounds are empty
  AnsiString raw_text;   // the bone's own text, as read

  // Moves every part of the bone by its pending offset and clears it.
  void CommitPartOffsets();
  // Bounds of all parts of the bone (minimum x, minimum y, maximum x,
  // maximum y); the empty box when the bone is hidden or has no parts.
  TRectD Bounds() const;

  // Placing the bone's parts when its joints move: the anchor moved to a
  // point (the parts follow), the parts fitted between two joint points.
  void MoveAnchorTo(double x, double y);
  void PlaceBetween(TPointD a, TPointD b);
  // Colours of the selected part (a pen width of 0 becomes 1; the brush
  // switches the spot kinds 5/6/15 as the shape's setter does) or of the
  // first part that is not deleted.
  void SetSelectedPartPenColour(int colour);
  void SetSelectedPartBrushColour(int colour);
  void SetFirstPartPenColour(int colour);
  void SetFirstPartBrushColour(int colour);
  // Rubber on the current part: cursor and the start joint's page position
  // (the bone applies its own anchor); true when points were removed.
  bool ErasePointsNearOnCurrent(TPoint cursor, bool keep_nearest, TPointD start_joint);
  // Drops the points of every part that equal their predecessor.
  void OptimizeParts();
};

}  // namespace hlxk
