// The persons of the built-in common library: each is a whole standard
// skeleton figure that reads back into the same block, takes every
// standard motion (its bones move over the frames and its parts stay with
// them), changes its face with the expressions, and is drawn on a page.
//
// HLXK_PERSON_PICTURES=<folder> also writes each person, its faces and its
// motion frames as PNG pictures into the folder, to look at them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "characters/motion_track.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The standard motions every person takes.
const char* const kMotions[] = {"走路", "跑步", "跳跃", "挥手", "讲解"};

class BuiltInPersons : public ::testing::Test {
 protected:
  void SetUp() override {
    UserResourceFolder.clear();
    MaterialStageFolder.clear();
    ProgramWorkFolder.clear();
  }
  fakes::ScopedSwitchesReset switches_;
};

std::string Utf8(const AnsiString& s) { return platform::GbkToUtf8(s); }

// The names of the common library's blocks of the person category.
std::vector<AnsiString> PersonNames() {
  std::vector<AnsiString> names;
  AnsiString name;
  for (const AnsiString& line : BuiltInMaterialList(BuiltInMaterials::Common).Lines()) {
    if (EqualsNoCase(MaterialLineKey(line), "____HL_Block")) name = SplitAfter("=", line);
    if (EqualsNoCase(MaterialLineKey(line), "SC_Type") && SplitAfter("=", line) == "人物类"_gbk)
      names.push_back(name);
  }
  return names;
}

void SavePicture(platform::TBitmap& bitmap, const std::string& name) {
  const char* folder = std::getenv("HLXK_PERSON_PICTURES");
  if (folder == nullptr) return;
  QDir().mkpath(QString::fromUtf8(folder));
  bitmap.Image().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

void ClearPaper(platform::TBitmap& bitmap) {
  bitmap.SetSize(800, 600);
  bitmap.Canvas->Brush->Style = platform::bsSolid;
  bitmap.Canvas->Brush->Color = 0xFFFFFF;
  bitmap.Canvas->FillRect({0, 0, 800, 600});
}

// The person placed alone on a page of its own.
struct TPlaced {
  explicit TPlaced(const AnsiString& name) : page(true) {
    page.InsertText(GetMaterialText(name), 0, 0, false);
    figure = page.Current()->GroupCount > 0 ? page.Current()->Group(0)->Unit(0) : nullptr;
  }
  TP page;
  TU* figure;
};

TRectD PartsBox(const TKG& bone, std::string_view name = {}) {
  TRectD box{1e9, 1e9, -1e9, -1e9};
  for (const auto& p : bone.parts) {
    if (!name.empty() && !EqualsNoCase(p->UName, name)) continue;
    const TRectD b = p->BoundsWithOffset();
    box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
           std::max(box.bottom, b.bottom)};
  }
  return box;
}

// Where two texts part, with a little of each from there (empty when
// they are the same).
std::string FirstDifference(const AnsiString& a, const AnsiString& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return {};
  const size_t from = i > 40 ? i - 40 : 0;
  return "at " + std::to_string(i) + ": [" + a.substr(from, 80) + "] / [" + b.substr(from, 80) + "]";
}

double DistanceToSegment(TPointD p, TPointD a, TPointD b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far the centre of each part lies from its bone: a part that stays
// with its bone keeps this while the figure moves (a limb seen shortened
// brings its parts closer along it, never further off).
std::vector<double> PartDistances(const TU& figure) {
  std::vector<double> out;
  for (const auto& bone : figure.bones) {
    const TPointD a = figure.Po[static_cast<size_t>(bone->p_idx1)];
    const TPointD b = figure.Po[static_cast<size_t>(bone->p_idx2)];
    for (const auto& p : bone->parts) {
      const TRectD box = p->BoundsWithOffset();
      out.push_back(DistanceToSegment({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, a, b));
    }
  }
  return out;
}

TEST_F(BuiltInPersons, EachIsAWholeStandardFigureThatReadsBackUnchanged) {
  const std::vector<AnsiString> names = PersonNames();
  ASSERT_GE(names.size(), 6u);
  for (const char* wanted : {"小明", "小红", "爸爸", "妈妈", "爷爷", "奶奶", "小猫咪"})
    EXPECT_NE(std::find(names.begin(), names.end(), platform::Utf8ToGbk(wanted)), names.end()) << wanted;
  for (const AnsiString& name : names) {
    SCOPED_TRACE(Utf8(name));
    const AnsiString text = GetMaterialText(name);
    TStringList groups;
    ASSERT_TRUE(SplitMaterialGroups(text, groups));
    ASSERT_EQ(groups.Count(), 1);

    // The figure's block, read into a shape and written again.
    const size_t from = text.find("U=1\r\n");
    const size_t to = text.find("UEnd\r\n", from);
    ASSERT_NE(to, AnsiString::npos);
    const AnsiString block = text.substr(from, to + 6 - from);
    TU shape;
    const TStringList lines(block);
    for (const AnsiString& line : lines.Lines()) {
      const size_t eq = line.find('=');
      shape.ReadKey(line.substr(0, eq), eq == AnsiString::npos ? "" : line.substr(eq + 1));
    }
    EXPECT_EQ(FirstDifference(shape.BlockText(""), block), "");

    TPlaced placed(name);
    ASSERT_NE(placed.figure, nullptr);
    const TU& f = *placed.figure;
    ASSERT_EQ(f.Shape, kSkeletonFigureKind);
    ASSERT_EQ(f.Po.size(), 21u);
    // The joints are the motion skeleton's, at the figure's own scale, so
    // a track's frames fit it without changing its proportions.
    std::set<int> ends;
    for (const auto& bone : f.bones) {
      EXPECT_FALSE(bone->parts.empty()) << bone->p_idx2;
      ends.insert(bone->p_idx2);
    }
    EXPECT_EQ(ends, (std::set<int>{0, 2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 16, 17, 18, 19, 20}));
    const double k = std::hypot(f.Po[9].x - f.Po[0].x, f.Po[9].y - f.Po[0].y) / 45.0;
    EXPECT_GT(k, 1.0);
    const double shoulder = std::hypot(f.Po[1].x - f.Po[2].x, f.Po[1].y - f.Po[2].y);
    const double thigh = std::hypot(f.Po[11].x - f.Po[12].x, f.Po[11].y - f.Po[12].y);
    EXPECT_NEAR(shoulder / k, std::hypot(3.0, 42.0), 0.2);
    EXPECT_NEAR(thigh / k, std::hypot(1.0, 54.0), 0.2);

    // A face of named parts on the head bone, which the expressions find.
    const TKG& head = *f.bones[static_cast<size_t>(f.FindBoneByEndJoint(20))];
    std::set<AnsiString> parts;
    for (const auto& p : head.parts) parts.insert(p->UName);
    for (const char* face_part : {"Face", "Eye_L", "Eye_R", "Eye_L_B", "Eye_R_B", "Brow_L", "Brow_R", "Nose",
                                  "Mouth", "Hair", "Ear_L", "Ear_R"})
      EXPECT_EQ(parts.count(face_part), 1u) << face_part;
    // A big head: at least a quarter of the figure's height.
    const TRectD face = PartsBox(head);
    const TRectD feet = PartsBox(*f.bones[static_cast<size_t>(f.FindBoneByEndJoint(18))]);
    EXPECT_GT((face.bottom - face.top) / (feet.bottom - face.top), 0.22);
  }
}

TEST_F(BuiltInPersons, TheStandardMotionsMoveTheirBonesAndKeepThemWhole) {
  for (const AnsiString& name : PersonNames()) {
    TPlaced placed(name);
    ASSERT_NE(placed.figure, nullptr);
    const std::vector<double> rest = PartDistances(*placed.figure);
    const double spine = std::hypot(placed.figure->Po[9].x - placed.figure->Po[0].x,
                                    placed.figure->Po[9].y - placed.figure->Po[0].y);
    platform::TBitmap bitmap;
    for (const char* motion : kMotions) {
      SCOPED_TRACE(Utf8(name) + " " + motion);
      TTrk t;
      t.SetPaperSize(800, 600);
      t.DirectionIndex.Add("0=0");
      t.Bodies.Add(GetMaterialText(name));
      t.LoadTrack(GetTrackText(platform::Utf8ToGbk(motion)));
      ASSERT_GE(t.FrameCount(), 4);
      std::set<AnsiString> poses;
      for (int i = 0; i < t.FrameCount(); ++i) {
        ASSERT_TRUE(t.ShowFrame(i)) << i;
        const TU& f = *t.Group->Unit(t.Group->LastLiveUnit());
        ASSERT_EQ(f.Shape, kSkeletonFigureKind);
        ASSERT_EQ(f.Po.size(), 21u);
        ASSERT_EQ(f.bones.size(), 16u);
        poses.insert(f.IntPoText());
        // Same size, and every part still beside its own bone.
        EXPECT_NEAR(std::hypot(f.Po[9].x - f.Po[0].x, f.Po[9].y - f.Po[0].y), spine, 1.5) << i;
        const std::vector<double> now = PartDistances(f);
        ASSERT_EQ(now.size(), rest.size());
        for (size_t p = 0; p < now.size(); ++p) EXPECT_LE(now[p], rest[p] + 3.0) << "frame " << i << " part " << p;
        if (std::getenv("HLXK_PERSON_PICTURES") != nullptr) {
          ClearPaper(bitmap);
          t.Group->PaintInLayer(bitmap, nullptr);
          SavePicture(bitmap, Utf8(name) + "_" + motion + std::to_string(i));
        }
      }
      EXPECT_GE(poses.size(), 3u);  // the bones move from frame to frame
    }
  }
}

// The family's points of the head bone, to compare faces.
AnsiString FamilyPoints(const TU& figure, std::string_view family) {
  const TKG& head = *figure.bones[static_cast<size_t>(figure.FindBoneByEndJoint(20))];
  AnsiString out;
  for (size_t i = 0; i < head.parts.size(); ++i)
    if (head.IsFamilyPart(family, i)) out += head.parts[i]->PoText() + "|";
  return out;
}

double FamilyHeight(const TU& figure, std::string_view family) {
  const TKG& head = *figure.bones[static_cast<size_t>(figure.FindBoneByEndJoint(20))];
  double top = 1e9, bottom = -1e9;
  for (size_t i = 0; i < head.parts.size(); ++i) {
    if (!head.IsFamilyPart(family, i)) continue;
    const TRectD b = head.parts[i]->Bounds();
    top = std::min(top, b.top);
    bottom = std::max(bottom, b.bottom);
  }
  return bottom - top;
}

TEST_F(BuiltInPersons, ExpressionsChangeTheirFaces) {
  platform::TBitmap bitmap;
  for (const AnsiString& name : PersonNames()) {
    SCOPED_TRACE(Utf8(name));
    const TPlaced neutral(name);
    ASSERT_NE(neutral.figure, nullptr);
    const double mouth = FamilyHeight(*neutral.figure, "Mouth");
    const double eye = FamilyHeight(*neutral.figure, "Eye_L");
    ASSERT_GT(mouth, 2);
    ASSERT_GT(eye, 4);

    // Talking opens and shuts the mouth; shutting the eyes flattens them;
    // the brows and the look move their parts.
    int changed = 0;
    const TStringList talk(GetExpressionText("说话"_gbk));
    ASSERT_GE(talk.Count(), 4);
    for (const AnsiString& frame : talk.Lines()) {
      TPlaced p(name);
      p.figure->ReadExpressionText(SplitAfter("=", frame));
      if (FamilyPoints(*p.figure, "Mouth") != FamilyPoints(*neutral.figure, "Mouth")) ++changed;
    }
    EXPECT_GE(changed, 3);
    TPlaced open(name);
    EXPECT_TRUE(open.figure->ReadExpressionText("Mouth:4;"));
    EXPECT_GT(FamilyHeight(*open.figure, "Mouth"), mouth + 2);
    TPlaced shut(name);
    EXPECT_TRUE(shut.figure->ReadExpressionText("Eye:-5;"));
    EXPECT_LT(FamilyHeight(*shut.figure, "Eye_L"), 1.5);
    EXPECT_LT(FamilyHeight(*shut.figure, "Eye_R"), 1.5);
    TPlaced angry(name);
    EXPECT_TRUE(angry.figure->ReadExpressionText("Brow:4;Eye_ball:3;"));
    EXPECT_NE(FamilyPoints(*angry.figure, "Brow_L"), FamilyPoints(*neutral.figure, "Brow_L"));
    EXPECT_NE(FamilyPoints(*angry.figure, "Eye_L_B"), FamilyPoints(*neutral.figure, "Eye_L_B"));

    if (std::getenv("HLXK_PERSON_PICTURES") == nullptr) continue;
    for (const char* face : {"微笑", "大笑", "说话", "眨眼", "难过", "大哭", "惊讶", "生气", "害羞", "左看右看", "点头", "摇头"}) {
      const TStringList frames(GetExpressionText(platform::Utf8ToGbk(face)));
      for (int i = 0; i < frames.Count(); ++i) {
        TPlaced p(name);
        p.figure->ReadExpressionText(SplitAfter("=", frames[i]));
        ClearPaper(bitmap);
        p.page.Paint(bitmap, nullptr, false);
        SavePicture(bitmap, Utf8(name) + "_face_" + face + std::to_string(i));
      }
    }
  }
}

// Pixels of a colour (0x00BBGGRR) in the bitmap, and the box of all
// pixels that are not white.
int CountColour(platform::TBitmap& b, platform::TColor colour) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint8_t* row = b.ScanLine(y);
    for (int x = 0; x < b.Width(); ++x)
      n += static_cast<platform::TColor>(row[4 * x + 2] | (row[4 * x + 1] << 8) | (row[4 * x] << 16)) == colour;
  }
  return n;
}

TRect DrawnBox(platform::TBitmap& b) {
  TRect box{b.Width(), b.Height(), -1, -1};
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint8_t* row = b.ScanLine(y);
    for (int x = 0; x < b.Width(); ++x) {
      if (row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST_F(BuiltInPersons, EachIsDrawnWholeOnThePaper) {
  for (const AnsiString& name : PersonNames()) {
    SCOPED_TRACE(Utf8(name));
    TPlaced placed(name);
    ASSERT_NE(placed.figure, nullptr);
    platform::TBitmap bitmap;
    ClearPaper(bitmap);
    placed.page.Paint(bitmap, nullptr, false);
    SavePicture(bitmap, Utf8(name));
    // Seen whole and large on the 800 x 600 paper, the face in its skin
    // colour and the eyes in white.
    const TRect box = DrawnBox(bitmap);
    EXPECT_GT(box.left, 0);
    EXPECT_GT(box.top, 0);
    EXPECT_LT(box.right, 799);
    EXPECT_LT(box.bottom, 599);
    EXPECT_GT(box.bottom - box.top, 300);
    const TKG& head = *placed.figure->bones[static_cast<size_t>(placed.figure->FindBoneByEndJoint(20))];
    int skin = -1;
    for (const auto& p : head.parts)
      if (p->UName == "Face") skin = p->BrushColor;
    EXPECT_GT(CountColour(bitmap, static_cast<platform::TColor>(skin)), 3000);
    EXPECT_GT(CountColour(bitmap, 0xFFFFFF), 0);
  }
}

}  // namespace
}  // namespace hlxk
