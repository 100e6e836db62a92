// Shape transforms: rotation, mirrors, the group's point deformers, the
// ellipse tools, the face turn, moves and the font re-fit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>

#include "platform/canvas.h"
#include "shape_test_support.h"
#include "shapes/figure/figure_services.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace literals;

// A shape of the kind whose outline has these page positions.
std::unique_ptr<TU> ShapeAt(int code, std::initializer_list<TPointD> absolute) {
  // The outline is given in page positions while the origin is still (0, 0). Normalize then moves
  // the origin to the box corner and makes Po relative to it: for (10, 0), (20, 0), (20, 10) Left
  // becomes 10 and the first vertex is stored as (0, 0).
  auto u = std::make_unique<TU>();
  u->Shape = code;
  u->Left = 0;
  u->Top = 0;
  u->Po.assign(absolute.begin(), absolute.end());
  u->Normalize();
  return u;
}

// Po is relative to Left and Top, and a transform may change both. Adding the origin back gives
// page positions that can be compared whichever of the two has moved.
TmyPoD Absolute(const TU& u) {
  TmyPoD out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

// Vertices are compared in order, so a transform that reorders the outline fails here. The size
// check has to come first, as the loop indexes both lists by the length of want. ASSERT_EQ leaves
// only this helper, and the calling test goes on.
void ExpectPoints(const TU& u, const TmyPoD& want, double tol = 1e-9) {
  const TmyPoD got = Absolute(u);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << "vertex " << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << "vertex " << i;
  }
}

// --- Rotation ------------------------------------------------------------------------

TEST(ShapeRotate, PositiveAnglesTurnCounterClockwiseOnTheScreen) {
  // Page y grows downwards, so 90 degrees about the origin takes (x, y) to (y, -x): (20, 10) goes
  // to (10, -20).
  auto u = ShapeAt(0, {{10, 0}, {20, 0}, {20, 10}});
  u->RotateAround(nullptr, 0, 0, 90);
  ExpectPoints(*u, {{0, -10}, {0, -20}, {10, -20}}, 1e-9);
  EXPECT_EQ(u->angle, 90);
  // The box follows the turned outline.
  EXPECT_NEAR(u->Left, 0, 1e-9);
  EXPECT_NEAR(u->Top, -20, 1e-9);
  EXPECT_EQ(u->Width, 10);
  EXPECT_EQ(u->Height, 10);
}

TEST(ShapeRotate, AnEllipseMovesOnlyItsCentre) {
  // The box keeps its 40 x 20 size and stays upright, so the new corner is the moved centre less
  // half the size: 30 - 20 = 10 and -30 - 10 = -40. Starting with an angle of 15 shows that the
  // field is left alone, neither set to 90 nor increased.
  auto u = ShapeAt(2, {{10, 20}, {50, 20}, {50, 40}, {10, 40}});
  u->angle = 15;
  u->RotateAbout(nullptr, 0, 0, 90);
  // Box centre (30, 30) goes to (30, -30).
  EXPECT_NEAR(u->Left, 10, 1e-9);
  EXPECT_NEAR(u->Top, -40, 1e-9);
  EXPECT_EQ(u->Width, 40);
  EXPECT_EQ(u->Height, 20);
  EXPECT_EQ(u->angle, 15);
}

// The outline of kind 4 stays as it is, so the turn has to be read from angle and not from Po.
TEST(ShapeRotate, ATextShapeOnlyRecordsTheAngle) {
  auto u = ShapeAt(4, {{10, 10}, {60, 10}, {60, 30}, {10, 30}});
  u->RotateAbout(nullptr, 0, 0, 45);
  EXPECT_EQ(u->angle, 45);
  ExpectPoints(*u, {{10, 10}, {60, 10}, {60, 30}, {10, 30}});
}

TEST(ShapeRotate, AroundThePinKeepsThePinnedVertex) {
  auto u = ShapeAt(0, {{10, 10}, {40, 10}, {40, 30}});
  // nail_idx is an index into Po, so the pin is the vertex (40, 10). Seen from it, (10, 10) lies
  // at (-30, 0) and turns to (0, 30), which is page (40, 40); (40, 30) lies at (0, 20) and turns
  // to (20, 0), which is page (60, 10).
  u->nail_idx = 1;
  u->RotateAroundPin(nullptr, 90);
  ExpectPoints(*u, {{40, 40}, {40, 10}, {60, 10}}, 1e-9);

  // Without a pin (or with one outside the outline) the box centre is used.
  for (int pin : {-1, 7}) {
    // The box centre is (10, 5). A quarter turn makes the 20 x 10 box 10 x 20 round the same
    // centre, so Left is 10 - 5 = 5 and Top is 5 - 10 = -5. Index 7 lies past the four vertices
    // and has to be treated like -1, not used to read Po.
    auto v = ShapeAt(0, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    v->nail_idx = pin;
    v->RotateAroundPin(nullptr, 90);
    EXPECT_NEAR(v->Left, 5, 1e-9) << pin;
    EXPECT_NEAR(v->Top, -5, 1e-9) << pin;
    EXPECT_EQ(v->Width, 10) << pin;
    EXPECT_EQ(v->Height, 20) << pin;
  }
}

TEST(ShapeRotate, ShapesThatStayPut) {
  // Ellipses do not turn about their pin; live light curves and deleted
  // shapes do not turn at all.
  auto ellipse = ShapeAt(2, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  ellipse->RotateAroundPin(nullptr, 90);
  ExpectPoints(*ellipse, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});

  auto curve = ShapeAt(81, {{0, 0}, {20, 0}, {20, 10}});
  // With this light_type the curve refuses turns and both mirrors. The radii of 100 in the ellipse
  // call take in the whole outline, so it is the shape that refuses and not the region that misses
  // it.
  curve->light_type = 11;
  curve->RotateAbout(nullptr, 0, 0, 90);
  curve->Mirror(nullptr, 0, 100);
  curve->MirrorVertical(nullptr, 0, 100);
  curve->RotatePointsInEllipse(0, 0, 100, 100, nullptr, 0, 0, 90);
  ExpectPoints(*curve, {{0, 0}, {20, 0}, {20, 10}});
  EXPECT_EQ(curve->angle, 0);

  auto gone = ShapeAt(0, {{0, 0}, {20, 0}, {20, 10}});
  // A deleted shape ignores plain moves as well as turns.
  gone->deleted = true;
  gone->RotateAbout(nullptr, 0, 0, 90);
  gone->Translate(5, 5);
  ExpectPoints(*gone, {{0, 0}, {20, 0}, {20, 10}});
}

TEST(ShapeRotate, LimbsTurnTheirSecondOutlineAndArcsFollow) {
  auto u = ShapeAt(201, {{10, 0}, {20, 0}, {20, 10}});
  // The box corner is (10, 0) here and (0, -20) after the turn. b_po is stored against that
  // corner, so it has to be turned in page positions and then made relative to the new corner;
  // turning the stored numbers alone would misplace it.
  u->b_po = {{0, 0}, {10, 10}};  // relative to the box, like Po
  u->arc_mode = true;
  u->ResetPo3();
  u->RotateAbout(nullptr, 0, 0, 90);
  // b_po was at page (10, 0) and (20, 10).
  const TPointD b0{u->Left + u->b_po[0].x, u->Top + u->b_po[0].y};
  const TPointD b1{u->Left + u->b_po[1].x, u->Top + u->b_po[1].y};
  EXPECT_NEAR(b0.x, 0, 1e-9);
  EXPECT_NEAR(b0.y, -10, 1e-9);
  EXPECT_NEAR(b1.x, 10, 1e-9);
  EXPECT_NEAR(b1.y, -20, 1e-9);
  // With arc_mode on, Po_3 has to match Po exactly after the turn, hence no tolerance. The sizes
  // are asserted first because the loop indexes both lists.
  ASSERT_EQ(u->Po_3.size(), u->Po.size());
  for (size_t i = 0; i < u->Po.size(); ++i) {
    EXPECT_EQ(u->Po_3[i].x, u->Po[i].x);
    EXPECT_EQ(u->Po_3[i].y, u->Po[i].y);
  }
}

TEST(ShapeRotate, SkeletonFiguresTurnTheirBonesNotTheirJoints) {
  // Po of this kind has to come through unchanged. Only that half is checked here; the bones
  // themselves are not read.
  auto u = ShapeAt(kSkeletonFigureKind, {{10, 0}, {20, 0}, {20, 10}});
  u->RotateAround(nullptr, 0, 0, 90);
  ExpectPoints(*u, {{10, 0}, {20, 0}, {20, 10}});
}

// --- Mirrors -------------------------------------------------------------------------

TEST(ShapeMirror, LeftRightAboutTheBoxMiddle) {
  // With the limits 0 and 100 the middle is 50, so x becomes 100 - x: 10 goes to 90 and 25 to 75.
  // Vertices keep their places in the list, and a second mirror brings the outline back.
  auto u = ShapeAt(0, {{10, 0}, {30, 10}, {25, 40}});
  u->Mirror(nullptr, 0, 100);
  ExpectPoints(*u, {{90, 0}, {70, 10}, {75, 40}});
  u->Mirror(nullptr, 0, 100);
  ExpectPoints(*u, {{10, 0}, {30, 10}, {25, 40}});

  u->MirrorVertical(nullptr, 0, 50);
  ExpectPoints(*u, {{10, 50}, {30, 40}, {25, 10}});
  u->MirrorVertical(nullptr, 0, 50);
  ExpectPoints(*u, {{10, 0}, {30, 10}, {25, 40}});
}

TEST(ShapeMirror, LeftRightSwapsThePartNames) {
  // A name is swapped only when it matches as a whole: the seventh entry begins with the first
  // one's text but has one more character, and it stays as it is. A name without a side and an
  // empty name also stay. Names are held in GBK, so the UTF-8 literals are converted before use.
  const std::pair<const char*, const char*> names[] = {
      {"左眼", "右眼"}, {"左眼珠", "右眼珠"}, {"左眉", "右眉"}, {"左耳", "右耳"},
      {"右眼", "左眼"}, {"鼻子", "鼻子"},     {"左眼睛", "左眼睛"}, {"", ""},
  };
  for (const auto& [before, after] : names) {
    auto u = ShapeAt(0, {{0, 0}, {10, 0}, {10, 10}});
    u->KUName = platform::Utf8ToGbk(before);
    u->Mirror(nullptr, 0, 100);
    EXPECT_EQ(u->KUName, platform::Utf8ToGbk(after)) << before;
    u->Mirror(nullptr, 0, 100);
    EXPECT_EQ(u->KUName, platform::Utf8ToGbk(before)) << before;
  }
  // Upside down keeps the names.
  auto u = ShapeAt(0, {{0, 0}, {10, 0}, {10, 10}});
  u->KUName = "左眼"_gbk;
  u->MirrorVertical(nullptr, 0, 100);
  EXPECT_EQ(u->KUName, "左眼"_gbk);
}

TEST(ShapeMirror, EllipseAngles) {
  auto u = ShapeAt(2, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  u->angle = 30;
  u->Mirror(nullptr, 0, 100);
  EXPECT_EQ(u->angle, -30);
  // Set again by hand, because the mirror above left the field at -30.
  u->angle = 30;
  u->MirrorVertical(nullptr, 0, 100);
  EXPECT_EQ(u->angle, -60);
  u->angle = 0;
  u->MirrorVertical(nullptr, 0, 100);
  EXPECT_EQ(u->angle, 0);
}

TEST(ShapeMirror, LimbsMirrorTheirSecondOutline) {
  auto u = ShapeAt(201, {{10, 0}, {30, 20}});
  // The box corner is (10, 0), so (5, 5) is page (15, 5). The mirrors take it to x = 100 - 15 = 85
  // and then y = 100 - 5 = 95, the same rule as for Po, and again it has to be stored against the
  // moved corner.
  u->b_po = {{5, 5}};  // page (15, 5)
  u->Mirror(nullptr, 0, 100);
  EXPECT_NEAR(u->Left + u->b_po[0].x, 85, 1e-9);
  u->MirrorVertical(nullptr, 0, 100);
  EXPECT_NEAR(u->Top + u->b_po[0].y, 95, 1e-9);
}

TEST(ShapeMirror, FiguresSwapTheirHands) {
  auto u = ShapeAt(kSkeletonFigureKind, {{0, 0}, {10, 0}, {10, 10}});
  // The two sides start out different in name, angle and both flags, one flag set on each side. A
  // one-way copy would leave equal values on both sides and fail, so only a true exchange passes.
  // The angle of 30 changes sides without changing sign.
  u->Hand_L = "拳头"_gbk;
  u->Hand_L_Ang = 30;
  u->Hand_L_Rotate_H = true;
  u->Hand_R_Rotate_V = true;
  u->Mirror(nullptr, 0, 100);
  EXPECT_EQ(u->Hand_L, "");
  EXPECT_EQ(u->Hand_R, "拳头"_gbk);
  EXPECT_EQ(u->Hand_L_Ang, 0);
  EXPECT_EQ(u->Hand_R_Ang, 30);
  EXPECT_TRUE(u->Hand_R_Rotate_H);
  EXPECT_FALSE(u->Hand_L_Rotate_H);
  EXPECT_TRUE(u->Hand_L_Rotate_V);
  EXPECT_FALSE(u->Hand_R_Rotate_V);
  // Upside down leaves the bones and hands alone.
  u->MirrorVertical(nullptr, 0, 100);
  EXPECT_EQ(u->Hand_R, "拳头"_gbk);
}

// --- Picture shapes ----------------------------------------------------------------------

class PictureTransform : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is read and written through this buffer, so it has to be open both ways before the
    // first picture is added.
    ASSERT_TRUE(store_.open(QIODevice::ReadWrite));
    // A 40 x 20 picture: red on the left half, blue on the right.
    TBitmap bmp(40, 20);
    bmp.Canvas->Brush->Color = clRed;
    bmp.Canvas->FillRect({0, 0, 20, 20});
    bmp.Canvas->Brush->Color = clBlue;
    bmp.Canvas->FillRect({20, 0, 40, 20});
    TPngImage png;
    png.Assign(bmp);
    original_ = PictureStoreAddPng(&store_, "pic", png);
    ASSERT_GE(original_, 0);
    // The outline has the picture's own size, 40 x 20, and its centre is (120, 110), the point the
    // tests below turn about.
    u_ = ShapeAt(3, {{100, 100}, {140, 100}, {140, 120}, {100, 120}});
    u_->png_name = "pic";
  }

  TPngImage Stored(std::string_view name) {
    TPngImage png;
    PictureStoreLoadPng(&store_, name, png);
    return png;
  }

  QBuffer store_;
  // Entry of the untouched picture, kept to show that transforms neither move nor replace it. -1
  // is also what PictureStoreFind answers for a name it does not have.
  int original_ = -1;
  std::unique_ptr<TU> u_;
};

TEST_F(PictureTransform, ATurnStoresATurnedCopyFromTheOriginal) {
  // The turned picture goes under the name with "_r" added, and picture_entry points to that copy,
  // while "pic" keeps its entry.
  u_->RotateAbout(&store_, 120, 110, 90);
  EXPECT_EQ(u_->angle, 90);
  const int turned = PictureStoreFind(&store_, "pic_r");
  ASSERT_GE(turned, 0);
  EXPECT_EQ(u_->picture_entry, turned);
  EXPECT_EQ(PictureStoreFind(&store_, "pic"), original_);
  const TPngImage quarter = Stored("pic_r");
  EXPECT_LT(quarter.Width(), quarter.Height());  // standing up

  // The next turn starts from the original again and replaces the copy.
  u_->RotateAbout(&store_, 120, 110, 180);
  const TPngImage half = Stored("pic_r");
  // Lying flat again shows that the second angle is not added to the first: 90 + 180 = 270 would
  // leave the picture standing up.
  EXPECT_GT(half.Width(), half.Height());
  EXPECT_EQ(u_->picture_entry, PictureStoreFind(&store_, "pic_r"));
  EXPECT_EQ(Stored("pic").Width(), 40);
}

TEST_F(PictureTransform, ATurnBelowAWholeDegreeStoresNothingUnderTheOriginalName) {
  // Half a degree makes no copy, so picture_entry stays at -1 and does not name the original's
  // entry.
  u_->RotateAbout(&store_, 120, 110, 0.5);
  EXPECT_EQ(PictureStoreFind(&store_, "pic_r"), -1);
  EXPECT_EQ(PictureStoreFind(&store_, "pic"), original_);
  EXPECT_EQ(u_->picture_entry, -1);
  // Still only one picture named "pic" in the store: delete it and none is left.
  EXPECT_EQ(PictureStoreDelete(&store_, "pic"), original_);
  EXPECT_EQ(PictureStoreFind(&store_, "pic"), -1);
}

TEST_F(PictureTransform, MirroringReplacesOnlyATurnedCopy) {
  // QByteArray copies share their data until one of them is written to, so this keeps the old
  // bytes even if the buffer changes, and the whole store can be compared.
  const QByteArray before = store_.data();
  u_->Mirror(&store_, 0, 400);
  EXPECT_EQ(store_.data(), before);  // an unturned picture is left as it is

  u_->RotateAbout(&store_, 120, 110, 180);
  // Turned by half a turn: blue on the left.
  TBitmap turned;
  Stored("pic_r").AssignTo(turned);
  // Sampled halfway down and three pixels in from the left, which is well inside one colour half
  // and away from the edges. Blue there after the half turn and red after the mirror shows that
  // the copy's pixels were flipped, not just its entry renewed.
  const int mid = turned.Height() / 2;
  EXPECT_EQ(turned.Canvas->Pixels(3, mid), clBlue);
  u_->Mirror(&store_, 0, 400);
  TBitmap mirrored;
  Stored("pic_r").AssignTo(mirrored);
  EXPECT_EQ(mirrored.Canvas->Pixels(3, mid), clRed);
  EXPECT_EQ(u_->picture_entry, PictureStoreFind(&store_, "pic_r"));
}

// --- Deformers ------------------------------------------------------------------------------

// Corners of a square round the centre (50, 50), the middle of its bottom
// edge and of its right edge.
const std::initializer_list<TPointD> kSquare = {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {50, 80}, {80, 50}};

// apply is a plain function pointer, so the lambdas in the table cannot capture anything. want
// lists page positions in the order of kSquare.
struct DeformCase {
  const char* name;
  void (*apply)(TU&);
  TmyPoD want;
};

class ShapeDeform : public ::testing::TestWithParam<DeformCase> {};

TEST_P(ShapeDeform, MovesTheVerticesOfItsRegion) {
  // Each case starts from a fresh square, so no deformer sees the result of another.
  auto u = ShapeAt(0, kSquare);
  GetParam().apply(*u);
  ExpectPoints(*u, GetParam().want);
}

// The quadrant numbers mean different corners in the two stretches: 1 is the upper right for V but
// the lower right for H, and 4 is the lower left for V but the upper left for H. Vertices on a
// centre line show where a region ends: (50, 80) stays in all the quadrant stretches and vertical
// shears. The tilt moves a vertex by |dx| * drop / 50 with drop = 50 * angle / 90, the angle being
// capped at 90: at 90 a vertex 30 from the axis drops by 30.
const DeformCase kDeforms[] = {
    {"taper", [](TU& u) { u.TaperBottom(50, 50, 100); },
     {{20, 20}, {80, 20}, {71, 80}, {29, 80}, {59, 80}, {80, 50}}},
    {"quadrant V 1", [](TU& u) { u.StretchQuadrantV(50, 50, 1, 100, 100); },
     {{20, 20}, {80, 11}, {80, 80}, {20, 80}, {50, 80}, {80, 50}}},
    {"quadrant V 3", [](TU& u) { u.StretchQuadrantV(50, 50, 3, 100, 100); },
     {{20, 20}, {80, 20}, {80, 89}, {20, 80}, {50, 80}, {80, 50}}},
    {"quadrant V 4", [](TU& u) { u.StretchQuadrantV(50, 50, 4, 100, 100); },
     {{20, 20}, {80, 20}, {80, 80}, {20, 89}, {50, 80}, {80, 50}}},
    {"quadrant H 4", [](TU& u) { u.StretchQuadrantH(50, 50, 4, 100, 100); },
     {{11, 20}, {80, 20}, {80, 80}, {20, 80}, {50, 80}, {80, 50}}},
    {"quadrant H 1", [](TU& u) { u.StretchQuadrantH(50, 50, 1, 100, 100); },
     {{20, 20}, {80, 20}, {89, 80}, {20, 80}, {50, 80}, {80, 50}}},
    {"quadrant 0", [](TU& u) { u.StretchQuadrantH(50, 50, 0, 100, 100); },
     {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {50, 80}, {80, 50}}},
    {"shear V 1", [](TU& u) { u.ShearVertically(50, 50, 1, 100, 100); },
     {{20, 29}, {80, 29}, {80, 89}, {20, 89}, {50, 80}, {80, 59}}},
    {"shear V 3", [](TU& u) { u.ShearVertically(50, 50, 3, 100, 100); },
     {{20, 11}, {80, 11}, {80, 71}, {20, 71}, {50, 80}, {80, 41}}},
    {"shear V 2", [](TU& u) { u.ShearVertically(50, 50, 2, 100, 100); },
     {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {50, 80}, {80, 50}}},
    {"shear H 3", [](TU& u) { u.ShearHorizontally(50, 50, 3, 100, 100); },
     {{11, 20}, {71, 20}, {71, 80}, {11, 80}, {41, 80}, {80, 50}}},
    {"tilt 90", [](TU& u) { u.Tilt(nullptr, 50, 0, 100, 90); },
     {{20, 50}, {80, 50}, {80, 110}, {20, 110}, {50, 80}, {80, 80}}},
    {"tilt 180 as 90", [](TU& u) { u.Tilt(nullptr, 50, 0, 100, 180); },
     {{20, 50}, {80, 50}, {80, 110}, {20, 110}, {50, 80}, {80, 80}}},
    // f = -1/3: the side drop floor(-16.7) = -17; |30| * -17 / 50 = -10.2.
    {"tilt -30", [](TU& u) { u.Tilt(nullptr, 50, 0, 100, -30); },
     {{20, 9}, {80, 9}, {80, 69}, {20, 69}, {50, 80}, {80, 39}}},
    {"width 0", [](TU& u) {
       // Each of these calls has a region without width or height and has to leave the square
       // alone. In the tilt, half the width is the divisor.
       u.Tilt(nullptr, 50, 50, 0, 45);
       u.StretchQuadrantV(50, 50, 1, 0, 100);
       u.ShearHorizontally(50, 50, 1, 100, 0);
       u.TaperBottom(50, 50, 0);
     },
     {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {50, 80}, {80, 50}}},
};

INSTANTIATE_TEST_SUITE_P(Transforms, ShapeDeform, ::testing::ValuesIn(kDeforms),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest takes only letters, digits and underscores in parameter
                           // names, and they must be unique, so two cases may not differ in
                           // punctuation alone: "tilt -30" becomes "tilt__30". The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(ShapeDeformRounding, VerticesComeOutOnWholePixels) {
  // The third vertex tells the two ways of rounding apart: rounding its page x of 70.4 directly
  // would give 70, not 69.
  auto u = ShapeAt(0, {{10.6, 10.2}, {70.9, 10.7}, {70.4, 70.8}});
  u->ShearVertically(50, 50, 2, 100, 100);  // moves nothing, rounds all
  // Relative and origin are rounded down apart: 59.8 + 10.6 gives 59 + 10.
  ExpectPoints(*u, {{10, 10}, {70, 10}, {69, 70}});
}

TEST(ShapeDeformRounding, TiltAboutTheCentreUsesTheBox) {
  auto u = ShapeAt(0, {{0, 0}, {100, 0}, {50, 20}});
  u->TiltAboutCentre(nullptr, 45);  // centre x 50, width 100: drop 25 at the sides
  ExpectPoints(*u, {{0, 25}, {100, 25}, {50, 20}});
  // The same outline as an ellipse is not tilted at all.
  auto e = ShapeAt(2, {{0, 0}, {100, 0}, {50, 20}});
  e->TiltAboutCentre(nullptr, 45);
  ExpectPoints(*e, {{0, 0}, {100, 0}, {50, 20}});
}

// --- Ellipse tools ---------------------------------------------------------------------------

TEST(ShapeEllipseTools, RotateOnlyTheVerticesInside) {
  // The first four numbers are the ellipse, its centre and then its radii; the turn itself is
  // about (0, 0). (12, 2) is about 2.8 from the centre and so inside the radius of 5, and it goes
  // to (2, -12). The shape's angle is set to 90 although one vertex stayed behind.
  auto u = ShapeAt(0, {{10, 0}, {100, 100}, {12, 2}});
  u->RotatePointsInEllipse(10, 0, 5, 5, nullptr, 0, 0, 90);
  ExpectPoints(*u, {{0, -10}, {100, 100}, {2, -12}}, 1e-9);
  EXPECT_EQ(u->angle, 90);
}

TEST(ShapeEllipseTools, PushTheVerticesThatStartedInside) {
  auto u = ShapeAt(0, {{10, 10}, {50, 50}, {12, 8}});
  // Takes the copy of the outline that decides which vertices are pushed. The first push takes
  // (12, 8) to (15, 12), about 5.4 from the centre and outside the ellipse, yet the second push
  // still moves it to (18, 16).
  u->BeginTransform();
  u->PushPointsInEllipse(10, 10, 5, 5, 3, 4);
  u->PushPointsInEllipse(10, 10, 5, 5, 3, 4);  // still judged by the start copy
  ExpectPoints(*u, {{16, 18}, {50, 50}, {18, 16}});

  // After a vertex was inserted the start copy no longer fits.
  u->Po.push_back({0, 0});
  const TmyPoD before = Absolute(*u);
  // The outline has four vertices now and the start copy three, so indexes no longer correspond.
  // The push has to do nothing, even with radii that reach the old vertices.
  u->PushPointsInEllipse(10, 10, 50, 50, 3, 4);
  EXPECT_EQ(Absolute(*u), before);
}

// --- Face turn ----------------------------------------------------------------------------------

TEST(ShapeFaceTurn, StraightOnACylinderClampsToTheRadius) {
  // Axis 50, radius 20: offsets beyond 20 land on the radius, others stay.
  auto u = ShapeAt(0, {{10, 0}, {90, 5}, {50, 10}, {70, 15}, {35, 20}});
  // The arguments are the angle, the radius and the axis x. Offsets -40 and 40 are cut to -20 and
  // 20, giving 30 and 70, while -15 stays at 35. Only x changes.
  u->TurnOnCylinder(0, 20, 50);
  EXPECT_EQ(u->face_turn_angle, 0);
  ExpectPoints(*u, {{30, 0}, {70, 5}, {50, 10}, {70, 15}, {35, 20}}, 1.0);
  const TmyPoD got = Absolute(*u);
  EXPECT_EQ(got[0].x, 30);  // exactly the radius from the axis
  EXPECT_EQ(got[1].x, 70);
}

TEST(ShapeFaceTurn, SnapshotRestoresTheUnturnedFace) {
  auto u = ShapeAt(0, {{40, 0}, {60, 10}, {50, 30}});
  // The same call saves or restores depending on whether the face is turned, so it has to be made
  // before the first turn. Restoring brings back the outline but leaves face_turn_angle at 30.
  u->TurnSnapshot();  // not turned: saves
  ASSERT_TRUE(u->Work().face_turn_saved);
  u->TurnOnCylinder(30, 20, 50);
  EXPECT_EQ(u->face_turn_angle, 30);
  // Turned by 30 the axis point moves half a radius to the left.
  EXPECT_NEAR(Absolute(*u)[2].x, 40, 1.0);
  u->TurnSnapshot();  // turned: restores
  ExpectPoints(*u, {{40, 0}, {60, 10}, {50, 30}});
  EXPECT_EQ(u->face_turn_angle, 30);
}

TEST(ShapeFaceTurn, TaperedTurnNarrowsTheCylinderAtTheSides) {
  // Width 40, so the radius of a vertex is r + 20 - |dx|.
  auto u = ShapeAt(0, {{30, 0}, {70, 10}, {50, 20}});
  u->TurnOnCylinderTapered(0, 0, 50);
  // dx = -20: radius 0 puts the vertex on the axis; dx = 0 stays.
  ExpectPoints(*u, {{50, 0}, {50, 10}, {50, 20}});

  auto empty = std::make_unique<TU>();
  empty->Po.clear();
  empty->TurnOnCylinder(30, 20, 50);
  // With no vertices the turn ends early and the requested angle of 30 is not recorded.
  EXPECT_EQ(empty->face_turn_angle, 0);
}

// --- Moves -------------------------------------------------------------------------------------

TEST(ShapeMoves, ShiftAndTranslate) {
  auto u = ShapeAt(0, {{10, 10}, {20, 30}});
  u->ShiftX(-4);
  ExpectPoints(*u, {{6, 10}, {16, 30}});
  // Moves keep fractions, unlike the deformers, which round to whole pixels.
  u->Translate(0.5, -2.25);
  ExpectPoints(*u, {{6.5, 7.75}, {16.5, 27.75}});
}

// --- Font re-fit -------------------------------------------------------------------------------

TEST(ShapeFitAfterEdit, BoxFollowsTheTextAgainAndTheSizeStaysInRange) {
  TBitmap measure(10, 10);
  auto u = ShapeAt(4, {{0, 0}, {1, 0}, {1, 20}});
  u->Text = "WWWW";
  u->auto_size = false;
  // An unselected text shape answers false and is not re-fitted, but auto_size is switched back on
  // all the same.
  EXPECT_FALSE(u->FitAfterEdit(&measure));  // not selected
  EXPECT_TRUE(u->auto_size);

  u->select = 1;
  // The box is one pixel wide here. Together with the case below this pins the range of sizes: 400
  // comes down to 350 and 2 goes up to 5.
  u->FontSize = 400;  // nothing fits one pixel: the start size, capped
  EXPECT_TRUE(u->FitAfterEdit(&measure));
  EXPECT_EQ(u->FontSize, 350);

  u->FontSize = 2;
  u->Width = 100000;  // nothing fills it: the start size, raised
  EXPECT_TRUE(u->FitAfterEdit(&measure));
  EXPECT_EQ(u->FontSize, 5);

  u->FontSize = 20;
  // Without a bitmap to measure on, the size is left alone, but the answer is still true.
  EXPECT_TRUE(u->FitAfterEdit(nullptr));
  EXPECT_EQ(u->FontSize, 20);
}

TEST(ShapeFitAfterEdit, LimbsNormaliseOthersDoNothing) {
  TBitmap measure(10, 10);
  auto limb = ShapeAt(201, {{0, 0}, {10, 10}});
  // Both shapes are selected, so the different answers come from the kind alone.
  limb->select = 1;
  limb->Left = 5;
  EXPECT_TRUE(limb->FitAfterEdit(&measure));
  auto area = ShapeAt(0, {{0, 0}, {10, 10}});
  area->select = 1;
  EXPECT_FALSE(area->FitAfterEdit(&measure));
}

// --- Saved after a transform --------------------------------------------------------------------

TEST(ShapeTransformBlock, EverythingATransformSetsSurvivesTheBlock) {
  testing_support::ScopedSwitches keep;
  auto u = ShapeAt(0, {{10, 10}, {60, 10}, {60, 40}, {10, 40}});
  u->KUName = "左眉"_gbk;
  // The order matters for the expected values: the mirror swaps the side in the name but, for this
  // kind, leaves the angle at 30, and the stretch comes last and rounds the turned outline to
  // whole pixels.
  u->RotateAbout(nullptr, 30, 20, 30);
  u->Mirror(nullptr, 0, 200);
  u->StretchQuadrantH(50, 50, 2, 100, 100);

  const AnsiString block = u->BlockText("");
  auto back = testing_support::ReadShape(block);
  EXPECT_EQ(back->KUName, "右眉"_gbk);
  EXPECT_EQ(back->angle, 30);
  ASSERT_EQ(back->Po.size(), u->Po.size());
  for (size_t i = 0; i < u->Po.size(); ++i) {
    // Page positions are compared, so the check does not depend on how the position is split
    // between origin and outline.
    EXPECT_NEAR(back->Left + back->Po[i].x, u->Left + u->Po[i].x, 1e-6) << i;
    EXPECT_NEAR(back->Top + back->Po[i].y, u->Top + u->Po[i].y, 1e-6) << i;
  }
  // Writing the shape that was read back has to give the same text again, which also covers fields
  // not compared above.
  EXPECT_EQ(back->BlockText(""), block);
}

}  // namespace
}  // namespace hlxk
