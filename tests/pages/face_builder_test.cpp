// The face builder without its window: the labels, the part of a facing
// angle, the placing of the parts on the face box and the hair's place.
#include <gtest/gtest.h>

#include <string>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "pages/face_builder.h"
#include "platform/canvas.h"
#include "shapes/perspective.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// One rectangle w x h at (x, y); extra lines go into the group.
AnsiString Box(int x, int y, int w, int h, const std::string& extra = {}, int kind = 0) {
  const std::string W = std::to_string(w), H = std::to_string(h);
  return AnsiString("G\r\n" + extra + "U=1\r\nShape=" + std::to_string(kind) + "\r\nLeft=" + std::to_string(x) +
                    "\r\nTop=" + std::to_string(y) + "\r\nWidth=" + W + "\r\nHeight=" + H + "\r\nPo=0,0;" + W +
                    ",0;" + W + "," + H + ";0," + H + ";\r\nUEnd\r\nGEnd\r\n");
}

double Width(const TRectD& r) { return r.right - r.left; }

void ExpectNear(const TRectD& got, const TRectD& want, double tolerance, const char* what) {
  EXPECT_NEAR(got.left, want.left, tolerance) << what;
  EXPECT_NEAR(got.top, want.top, tolerance) << what;
  EXPECT_NEAR(got.right, want.right, tolerance) << what;
  EXPECT_NEAR(got.bottom, want.bottom, tolerance) << what;
}

TEST(FaceBuilder, LabelsSayWhatIsChosenAndWhatIsMissing) {
  TFaceBuilder b;
  b.SetSuppressed(true);  // labels only
  EXPECT_EQ(b.ChosenLabel(), "单击选择系统五官类素材，双击选择其他类素材。"_gbk);
  EXPECT_EQ(b.MissingLabel(), "双击自动随机选取"_gbk);
  b.ChoosePart(TFacePart::Face, Box(0, 0, 10, 10));
  EXPECT_EQ(b.ChosenLabel(), "已选:人脸"_gbk);
  EXPECT_EQ(b.MissingLabel(), "未选:头发,套装,眉毛,眼睛,耳朵,鼻子,嘴巴"_gbk);
  b.RecordPart(TFacePart::Mouth, Box(0, 0, 10, 10));
  b.RecordPart(TFacePart::Suit, Box(0, 0, 10, 10));
  EXPECT_EQ(b.ChosenLabel(), "已选:人脸,套装,嘴巴"_gbk);
  for (int i = 0; i < kFacePartCount; ++i) b.RecordPart(static_cast<TFacePart>(i), Box(0, 0, 5, 5));
  EXPECT_EQ(b.MissingLabel(), "双击自动随机选取"_gbk);
  b.ClearPart(TFacePart::Nose);
  EXPECT_EQ(b.MissingLabel(), "未选:鼻子"_gbk);
  b.ClearParts();
  EXPECT_EQ(b.MissingLabel(), "双击自动随机选取"_gbk);
  EXPECT_FALSE(b.Chosen(TFacePart::Face));
}

TEST(FaceBuilder, PartOfAFacingAngleFallsBackToTheFrontOrTheStandardSideFace) {
  fakes::ScopedSwitchesReset reset;
  TFaceBuilder b;
  b.SetSuppressed(true);
  const AnsiString front = Box(0, 0, 10, 10), left30 = Box(0, 0, 20, 10, "suit_ori=-30\r\n"),
                   front2 = Box(0, 0, 30, 10);
  b.RecordPart(TFacePart::Eyes, front + left30 + front2);
  b.RecordPart(TFacePart::Face, front);

  EXPECT_EQ(Trim(b.GetFacePartText("eye_l", -30)), Trim(left30));
  EXPECT_FALSE(b.Fallback);
  EXPECT_FALSE(b.Frontal);
  // No group for -90: the last frontal group.
  EXPECT_EQ(Trim(b.GetFacePartText("Eye_L", -90)), Trim(front2));
  EXPECT_TRUE(b.Fallback);
  // The face falls back to the standard side face of the opposite angle.
  const AnsiString side = b.GetFacePartText("Face", -90);
  EXPECT_TRUE(b.Fallback);
  EXPECT_FALSE(Trim(side).empty());
  EXPECT_EQ(side, StandardMaterialText("人脸侧面90度"_gbk));
  EXPECT_EQ(b.GetFacePartText("Face", 180), StandardMaterialText("人脸侧面180度"_gbk));
  EXPECT_EQ(b.GetFacePartText("Face", 45), "");  // no standard face for that angle
  EXPECT_EQ(Trim(b.GetFacePartText("Face", 0)), Trim(front));
  EXPECT_TRUE(b.Frontal);
  EXPECT_FALSE(b.Fallback);
  EXPECT_EQ(b.GetFacePartText("Chin", 0), "");
  EXPECT_EQ(b.GetFacePartText("Nose", 0), "");  // not chosen
}

TEST(FaceBuilder, PartsArePlacedOnTheFaceBox) {
  fakes::ScopedSwitchesReset reset;
  TFaceBuilder b;
  // Without a face the parts sit on the standard face, which is not painted.
  b.ChoosePart(TFacePart::Eyes, Box(500, 500, 40, 20));
  ASSERT_TRUE(b.HasFacePreview());
  const TRectD standard = b.FaceBox();
  EXPECT_GT(Width(standard), 20);
  platform::TBitmap bitmap(TFaceBuilder::kPreviewSize, TFaceBuilder::kPreviewSize);
  b.Paint(bitmap, false);
  const int cx = static_cast<int>((standard.left + standard.right) / 2);
  EXPECT_EQ(bitmap.Canvas->Pixels(cx, static_cast<int>(standard.top + 0.8 * (standard.bottom - standard.top))),
            bitmap.Canvas->Pixels(0, 0));
  const TRectD eye = FacePartRect(standard, 0, 0, 0, 0, "Eye_R");
  EXPECT_NE(bitmap.Canvas->Pixels(static_cast<int>((eye.left + eye.right) / 2),
                                  static_cast<int>((eye.top + eye.bottom) / 2)),
            bitmap.Canvas->Pixels(0, 0));

  b.ChoosePart(TFacePart::Face, Box(0, 0, 100, 120, "", 0));
  const TRectD face = b.FaceBox();
  // Fitted into 183 x 143 and centred on (91.5, 101.5).
  EXPECT_NEAR(face.bottom - face.top, 143, 2);
  EXPECT_NEAR((face.left + face.right) / 2, 91.5, 1.5);
  EXPECT_NEAR((face.top + face.bottom) / 2, 101.5, 1.5);
  EXPECT_EQ(b.GetFaceBounds(), face);

  b.ChoosePart(TFacePart::Mouth, Box(0, 0, 50, 10));
  b.ChoosePart(TFacePart::Nose, Box(0, 0, 10, 40));
  // Each part is as wide as its box and centred on it; the nose stands on
  // its box's bottom.
  const TRectD mouthBox = FacePartRect(face, 0, 0, 0, 0, "Mouth");
  const TRectD noseBox = FacePartRect(face, 0, 0, 0, 0, "Nose");
  EXPECT_EQ(b.ChosenLabel(), "已选:人脸,眼睛,鼻子,嘴巴"_gbk);
  b.Paint(bitmap, false);
  // The mouth's middle is painted (fill of the default brush), the corner
  // of the preview is the button face.
  const platform::TColor ground = bitmap.Canvas->Pixels(0, 0);
  EXPECT_EQ(bitmap.Canvas->Pixels(180, 2), ground);
  const int mx = static_cast<int>((mouthBox.left + mouthBox.right) / 2);
  const int my = static_cast<int>((mouthBox.top + mouthBox.bottom) / 2);
  EXPECT_NE(bitmap.Canvas->Pixels(mx, my), ground);
  const int nx = static_cast<int>((noseBox.left + noseBox.right) / 2);
  EXPECT_NE(bitmap.Canvas->Pixels(nx, static_cast<int>(noseBox.bottom) - 3), ground);

  // A child's face: narrower box, lower top.
  b.SetKid(true);
  const TRectD kid = b.FaceBox();
  EXPECT_LT(Width(kid), Width(b.GetFaceBounds()) - 10);
  EXPECT_GT(kid.top, b.GetFaceBounds().top + 5);
}

// One shape of a part drawn as both sides, coloured and named.
std::string Side(int x, const char* name, int colour) {
  return "U=1\r\nShape=0\r\nLeft=" + std::to_string(x) + "\r\nTop=0\r\nWidth=20\r\nHeight=10\r\n"
         "Po=0,0;20,0;20,10;0,10;\r\nBrushColor=" + std::to_string(colour) + "\r\nPenColor=" +
         std::to_string(colour) + "\r\nUName=" + name + "\r\nUEnd\r\n";
}

TEST(FaceBuilder, APartDrawnAsBothSidesGivesEachSideItsOwnShapes) {
  fakes::ScopedSwitchesReset reset;
  TFaceBuilder b;
  b.ChoosePart(TFacePart::Face, Box(0, 0, 100, 120));
  const int red = platform::RGB(255, 0, 0), blue = platform::RGB(0, 0, 255);
  // Drawn on the wrong sides: each shape still goes to its own side's box.
  b.ChoosePart(TFacePart::Eyes, AnsiString("G\r\n" + Side(60, "Eye_L", blue) + Side(0, "Eye_R", red) + "GEnd\r\n"));
  platform::TBitmap bitmap(TFaceBuilder::kPreviewSize, TFaceBuilder::kPreviewSize);
  b.Paint(bitmap, false);
  const auto middle = [&bitmap, &b](const char* key) {
    const TRectD r = FacePartRect(b.FaceBox(), 0, 0, 0, 0, key);
    return bitmap.Canvas->Pixels(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2));
  };
  EXPECT_EQ(middle("Eye_R"), red);
  EXPECT_EQ(middle("Eye_L"), blue);
}

TEST(FaceBuilder, HairWithoutABlockFitsTheHairBoxAndAfterSavingItsPlaceFollowsIt) {
  fakes::ScopedSwitchesReset reset;
  TFaceBuilder b;
  b.ChoosePart(TFacePart::Face, Box(0, 0, 100, 120));
  const TRectD face = b.FaceBox();
  b.ChoosePart(TFacePart::Hair, Box(0, 0, 60, 20));
  const TRectD hairBox = FacePartRect(face, 0, 0, 0, 0, "Hair");
  EXPECT_NEAR(Width(b.GetHairBounds()), Width(hairBox), 2);
  EXPECT_NEAR((b.GetHairBounds().left + b.GetHairBounds().right) / 2, (hairBox.left + hairBox.right) / 2, 1.5);

  // Moved and saved: the text carries the face box as its block.
  b.MoveHair(0, 30);
  const TRectD moved = b.GetHairBounds();
  const AnsiString saved = b.HairWithPlace();
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.find("Shape=5000"), AnsiString::npos);

  // Chosen again, it is placed by its block: it lands where it was moved to.
  b.ChoosePart(TFacePart::Hair, saved);
  const double raise = (face.bottom - face.top) / 20;
  ExpectNear(b.GetHairBounds(), {moved.left, moved.top - raise, moved.right, moved.bottom - raise}, 2.5, "hair");
  // The press moves the hair only inside it and away from the edges.
  const TRectD h = b.GetHairBounds();
  EXPECT_TRUE(b.HairAt(static_cast<int>((h.left + h.right) / 2), static_cast<int>((h.top + h.bottom) / 2)));
  EXPECT_FALSE(b.HairAt(5, 5));
  b.ScaleHair(1.03);
  EXPECT_NEAR(Width(b.GetHairBounds()), Width(h) * 1.03, 1.5);
}

TEST(FaceBuilder, TheStandardLibraryHoldsTheSideFaces) {
  fakes::ScopedSwitchesReset reset;
  for (const char* n : {"30", "60", "90", "120", "150", "180"})
    EXPECT_FALSE(Trim(StandardMaterialText("人脸侧面"_gbk + AnsiString(n) + "度"_gbk)).empty()) << n;
}

}  // namespace
}  // namespace hlxk
