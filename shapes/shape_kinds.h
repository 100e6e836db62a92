// The shape codes (TU::Shape) by name.  The numbers are the ones stored in
// the element blocks of documents and materials ("Shape=81") and never
// change; codes without a name here are drawn as the table of codes in
// shape.h says (dot shapes, ornament glyphs, path stamps …).
#pragma once

namespace hlxk {

struct TShapeKind {
  static constexpr int kArea = 0;              // the outline filled with the brush (the default)
  static constexpr int kBezier = 1;            // open Bézier curve through the points
  static constexpr int kEllipse = 2;           // two points, the corners of its box
  static constexpr int kPicture = 3;           // picture from the picture store
  static constexpr int kText = 4;              // text with the font fields
  static constexpr int kGlowBox = 5;
  static constexpr int kShadeBox = 6;
  static constexpr int kGlowPoints = 7;        // glow at every point
  static constexpr int kShadePoints = 8;       // shade at every point
  static constexpr int kDots = 9;              // dots, seven preset points
  static constexpr int kPolygonGlyphs = 11;    // polygon glyphs at every point
  static constexpr int kTintBox = 15;
  static constexpr int kTintPoints = 16;       // tint at every point
  static constexpr int kGlowDots = 20;         // glow at every point, nine points
  static constexpr int kPathStamp = 32;        // a path stamp
  static constexpr int kPicture2 = 33;         // picture from the picture store, second code
  static constexpr int kStripeLight = 77;
  static constexpr int kBlob = 78;             // shaded or ringed blob
  static constexpr int kLine = 81;             // open polyline drawn with the pen
  static constexpr int kFacePicture = 133;
  static constexpr int kWaveArea = 200;
  static constexpr int kLimb = 201;            // outline plus the second outline b_po
  static constexpr int kWaveLine = 281;
  static constexpr int kDecorationStamp = 1010;  // the decoration path stamp
  static constexpr int kTouchRegion = 2020;    // drawn by the figure code, never hit
  static constexpr int kSkeletonFigure = 2222;
  static constexpr int kStickFigure = 2777;
  static constexpr int kTextFrame = 3000;      // the flow box
  static constexpr int kSymbolBox = 3100;      // the flow arrow
  static constexpr int kCentredText = 4004;
  static constexpr int kTable = 10101;
  static constexpr int kRandomDots = 99999;    // asks for a random dot pattern, stored as 9
};

}  // namespace hlxk
