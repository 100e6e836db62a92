// The size steps of a face drawn as a group of named shapes: the step
// values and their limits, the reshaping of lips, eyes and jaw on the base
// outlines, the smile in degrees, and faces whose geometry gives a zero
// divisor.
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

AnsiString Shape(const char* name, int left, int top, const char* po) {
  AnsiString out = "U=1\r\nLeft=" + IntToText(left) + "\r\nTop=" + IntToText(top) +
                   "\r\nShape=0\r\nPo=" + po + "\r\n";
  if (name[0] != '\0') out += "UName=" + AnsiString(name) + "\r\n";
  return out + "UEnd\r\n";
}

class DrawnFace : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset reset;
  TL layer;

  // A face 100 x 130 with its features; the nose's lowest point 13 pixels
  // above the upper lip's unless told.
  TG& Face(int nose_top = 60, bool with_right_eye = true) {
    AnsiString text = "G\r\n";
    text += Shape("Face", 0, 0, "0,0;100,0;100,120;40,130;0,120;");
    text += Shape("Nose", 45, nose_top, "0,0;10,0;10,15;0,15;");
    text += Shape("Mouth_U", 30, 80, "0,5;20,0;40,5;20,8;");
    text += Shape("Mouth_D", 30, 86, "0,0;20,4;40,0;20,7;");
    text += Shape("Eye_L", 20, 30, "0,5;10,0;20,5;10,10;");
    if (with_right_eye) text += Shape("Eye_R", 60, 30, "0,5;10,0;20,5;10,10;");
    text += Shape("Brow_L", 20, 20, "0,2;10,0;20,2;");
    text += Shape("", 10, 100, "0,0;15,0;");
    text += "GEnd\r\n";
    layer.AddMaterial({}, {}, text, 0, 0, false, false);
    TG& g = *layer.Group(layer.GroupCount - 1);
    g.StoreBase();
    g.G_select = 1;
    return g;
  }
  static TU& Named(TG& g, const char* name) { return *g.Unit(g.FindUnitByUName(name)); }
  static AnsiString Base(const TU& u) {
    AnsiString out;
    for (const TPointD& p : u.base_po) out += RealToText(p.x) + "," + RealToText(p.y) + ";";
    return out;
  }
  // Every shape's page outline in whole pixels.
  static AnsiString Outlines(TG& g) {
    AnsiString out;
    for (int i = 0; i < g.UnitCount; ++i) {
      const TU& u = *g.Unit(i);
      for (const TPointD& p : u.Po)
        out += IntToText(FloorToInt(u.Left + p.x + 0.5)) + "," + IntToText(FloorToInt(u.Top + p.y + 0.5)) + ";";
      out += "|";
    }
    return out;
  }
};

TEST_F(DrawnFace, MouthOpeningRunsToThirtyThreeThenGivesBackTheDesign) {
  TG& g = Face();
  g.size_jaw_width = 6;
  const AnsiString design = Outlines(g);
  double lip_top = Named(g, "Mouth_U").Top;
  for (int step = 1; step <= 11; ++step) {
    g.ExecFaceCommand("mouth_open", "0");
    EXPECT_EQ(g.size_mouth_open, 3 * step);
    EXPECT_LT(Named(g, "Mouth_U").Top, lip_top) << "step " << step << ": the upper lip rises";
    lip_top = Named(g, "Mouth_U").Top;
  }
  g.ExecFaceCommand("mouth_open", "0");
  EXPECT_EQ(g.size_mouth_open, 0);
  EXPECT_EQ(Outlines(g), design) << "lips, nose and lines as designed";
  EXPECT_EQ(g.size_jaw_width, 6) << "other values keep their numbers";
}

TEST_F(DrawnFace, JawStepsAccumulateThenNarrowFromTheDesign) {
  TG& g = Face();
  std::vector<int> values;
  for (int i = 0; i < 5; ++i) {
    g.ExecFaceCommand("jaw_width", "0");
    values.push_back(g.size_jaw_width);
  }
  EXPECT_EQ(values, (std::vector<int>{3, 6, 9, 12, -12}));
  EXPECT_EQ(Base(Named(g, "Face")), "0,0;100,0;88,120;52,130;12,120;")
      << "narrowed by 12 on each side below the upper lip";
  EXPECT_EQ(g.size_jaw_height, 0);
}

TEST_F(DrawnFace, SmileAndPainBendTheCornersByTheAngleInDegrees) {
  // h = 13: t = floor(39 sin 20°) = 13, F = 39 - floor(39 cos 20°) = 3.
  const struct {
    const char* command;
    int corner_y;  // half height 4 -/+ F
  } cases[] = {{"face_smile", 1}, {"face_pain", 7}};
  for (const auto& c : cases) {
    layer.FreeGroups();
    TG& g = Face();
    g.ExecFaceCommand(c.command, "0");
    const TU& lip = Named(g, "Mouth_U");
    EXPECT_EQ(lip.base_width, 26) << c.command << ": corners at the middle -/+ t";
    EXPECT_DOUBLE_EQ(lip.base_po[static_cast<size_t>(lip.BaseMinXIndex())].y, c.corner_y)
        << c.command << ": the middle points stay at 0 and 8";
  }
}

TEST_F(DrawnFace, ANoseOnTheLipLeavesTheFaceUnchanged) {
  TG& g = Face(73);  // the nose's lowest point on the upper lip's: h = 0
  g.ExecFaceCommand("mouth_open", "0");
  const AnsiString before = Outlines(g);
  g.ExecFaceCommand("face_smile", "0");
  EXPECT_EQ(g.size_smile, 20);
  EXPECT_EQ(Outlines(g), before);
  g.ExecFaceCommand("face_pain", "0");
  EXPECT_EQ(Outlines(g), before);
}

TEST_F(DrawnFace, LidsAndLipsStayOnTheirSideOfTheCornerLine) {
  TG& g = Face();
  g.OpenLips(-6, false);
  EXPECT_EQ(Base(Named(g, "Mouth_D")), "0,0;20,0;40,0;20,1;")
      << "the point pushed above the corner line lands on it";

  // Rightmost point before the leftmost: no chain between the corners, so
  // the other points all move down (the upper one only to the line).
  TU& eye = Named(g, "Eye_L");
  eye.SetBasePoText("20,5;10,0;0,5;10,10;");
  eye.NormalizeBase();
  g.OpenEye(g.FindUnitByUName("Eye_L"), 3, false);
  EXPECT_EQ(Base(eye), "20,0;10,0;0,0;10,8;");
}

TEST_F(DrawnFace, EyeSettingsSkipAMissingEyeAndWrap) {
  TG& g = Face(60, false);
  std::vector<int> lashes;
  for (int i = 0; i < 8; ++i) {
    g.ExecFaceCommand("face_eyelash", "0");
    lashes.push_back(Named(g, "Eye_L").eyelash);
  }
  EXPECT_EQ(lashes, (std::vector<int>{3, 6, 9, 12, 15, 18, 0, 3}));
  g.ExecFaceCommand("face_eyedltxb", "0");
  EXPECT_EQ(Named(g, "Eye_L").eyedltx, 3);
  g.size_eyedltx = 9;
  g.ExecFaceCommand("face_eyedltx", "0");
  EXPECT_EQ(g.size_eyedltx, -9);
  EXPECT_EQ(g.size_eyedltxb, 0);
}

TEST_F(DrawnFace, ReloadClearsTheValuesAndReturnsToTheDesign) {
  TG& g = Face();
  const AnsiString design = Outlines(g);
  g.ExecFaceCommand("nose_height", "0");
  g.ExecFaceCommand("eye_open", "0");
  g.ExecFaceCommand("brow_height", "0");
  EXPECT_NE(Outlines(g), design);
  g.ExecFaceCommand("Face_Reload", "0");
  EXPECT_EQ(g.size_nose_height + g.size_eye_open + g.size_brow, 0);
  EXPECT_EQ(Outlines(g), design);
}

}  // namespace
}  // namespace hlxk
