// Small builders of skeleton figures for the figure tests: the standard
// joints, part blocks and bone texts, and the standard figure document.
#pragma once

#include <fstream>
#include <memory>
#include <iterator>
#include <string>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk::figure_fixtures {

// The standard figure's joints (relative integers) and its 16 bones.
inline constexpr const char* kJoints =
    "26,48;3,48;0,90;0,124;2,136;51,48;58,90;55,124;53,141;26,93;26,111;15,112;16,166;17,225;"
    "17,242;39,112;41,165;39,225;42,245;26,21;27,0;";
inline constexpr int kBones[16][2] = {{9, 0},   {0, 19},  {19, 20}, {1, 2},   {2, 3},   {3, 4},
                                      {5, 6},   {6, 7},   {7, 8},   {9, 10},  {11, 12}, {12, 13},
                                      {13, 14}, {15, 16}, {16, 17}, {17, 18}};

// A part block with the outline, and the name when given.
inline AnsiString Part(const char* po, const char* name = nullptr, const AnsiString& extra = {}) {
  AnsiString out = "U=1\r\nPo=" + AnsiString(po) + "\r\n";
  if (name != nullptr) out += "UName=" + AnsiString(name) + "\r\n";
  return out + extra + "UEnd\r\n";
}

// A part in one colour (pen and fill alike).
inline AnsiString ColouredPart(const char* po, int colour, const char* name = nullptr) {
  const AnsiString c = IntToText(colour);
  return Part(po, name, "PenColor=" + c + "\r\nBrushColor=" + c + "\r\n");
}

// A square part of the given side with its top-left corner at (x, y).
inline AnsiString SquarePart(int x, int y, int side, const char* name = nullptr,
                             const AnsiString& extra = {}) {
  const AnsiString x0 = IntToText(x), y0 = IntToText(y), x1 = IntToText(x + side),
                   y1 = IntToText(y + side);
  const AnsiString po = x0 + "," + y0 + ";" + x1 + "," + y0 + ";" + x1 + "," + y1 + ";" + x0 + "," +
                        y1 + ";";
  return Part(po.c_str(), name, extra);
}

// A bone holding the parts of a part list.
inline std::unique_ptr<TKG> BoneWithParts(const AnsiString& parts) {
  auto bone = std::make_unique<TKG>();
  bone->ReadPartList("", parts, 0);
  return bone;
}

inline AnsiString Bone(int from, int to, const AnsiString& parts, const char* extra = "") {
  return "G\r\n" + parts + "p_idx1=" + IntToText(from) + "\r\np_idx2=" + IntToText(to) + "\r\n" +
         extra + "GEnd\r\n";
}

// A figure with the standard joints.
struct Figure : TU {
  Figure() {
    Shape = 2222;
    SetPoText(kJoints);
  }
};

// tests/data/document/<name> as bytes.
inline std::string DocumentFixture(const std::string& name) {
  std::ifstream in(std::string(HLXK_TEST_DATA) + "/document/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The group block of the standard figure ("G" ... "GEnd" of its layer).
inline std::string StandardFigureGroupText() {
  const std::string doc = DocumentFixture("standard_figure.hl");
  const size_t start = doc.find("\r\nG\r\n");
  const size_t end = doc.find("GEnd\r\n", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  return doc.substr(start + 2, end + 6 - start - 2);
}

}  // namespace hlxk::figure_fixtures
