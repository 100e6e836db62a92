// Crossing of two closed outlines: TLink_Line cuts outline A and outline B
// where they cross and keeps the pieces of each between the two chosen
// crossings.  The figure code joins two limb parts with it: it fills A and
// B, calls Cut and gives each part the piece that lies inside the other
// part's box (PieceAText, PieceBText).
//
// The fields are public: the caller fills the inputs and reads the pieces
// and choices directly.  One instance belongs to each shape and is reused
// for every join.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// "x,y;" for every point in order (numbers as RealToText writes them);
// empty for an empty array.
AnsiString MyPoDToText(const TmyPoD& points);

class TLink_Line {
 public:
  // At most this many crossings are recorded.
  static constexpr int kMaxCrossings = 10;

  // One crossing: the point, the segment of A (segment j joins points j and
  // j + 1) and the segment of B that cross there.
  struct TCrossing {
    double x = 0;
    double y = 0;
    int seg_a = 0;
    int seg_b = 0;
  };

  TLink_Line() { crossings.reserve(kMaxCrossings); }

  // Finds the crossings of A and B (closing segments are not tested), picks
  // two of them and builds the four pieces and the choice flags.  False,
  // with empty pieces and cleared flags, when fewer than two crossings
  // exist.
  bool Cut();
  // The chosen piece of A (A1 when its flag is set, else A2) and of B, as
  // MyPoDToText.
  AnsiString PieceAText() const;
  AnsiString PieceBText() const;
  // True when (x, y) lies within the tolerance (in x and in y, inclusive)
  // of a point of outline A or B: the canvas shows the drag cursor there.
  bool NearPoint(double x, double y, double tolerance = 3) const;

  // Choice flags; the second of each pair is the negation of the first.
  std::uint8_t a1_chosen = 0;
  std::uint8_t a2_chosen = 0;
  std::uint8_t b1_chosen = 0;
  std::uint8_t b2_chosen = 0;
  // Inputs, in page coordinates; each outline's last point is taken as
  // joined to its first.
  TmyPoD line_a;
  TmyPoD line_b;
  // Results.
  TmyPoD piece_a1;
  TmyPoD piece_a2;
  TmyPoD piece_b1;
  TmyPoD piece_b2;
  // Indices into `crossings` of the two chosen crossings (-1 before a cut).
  int chosen_p = -1;
  int chosen_q = -1;
  std::vector<TCrossing> crossings;
};

}  // namespace hlxk
