/*
 * Keeps one material text per face part and builds from it a preview group that is scaled and
 * moved onto a common face box. BuildFacePreview sets that box and the skin colours, from the
 * chosen face or the standard one, and ends in PlaceParts, which fits the other built parts to it.
 * BuildPart loads a single part and then places them all again. The texts decide what counts as
 * chosen and what Paint shows, while the groups may exist without being painted. Independently of
 * the preview, the look-up methods pick the text of a part for a facing angle.
 */
#include "pages/face_builder.h"

#include <algorithm>
#include <cmath>

#include "document/face_part_sides.h"
#include "document/group.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/material_browser.h"
#include "shapes/perspective.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The child's face is widened by this factor, and the same factor narrows the face box again,
// spreads brows and eyes and enlarges the hair. These uses have to agree, so change it here only.
constexpr double kKidWidth = 1.4;

// The order of the labels: 人脸, 头发, 套装, 眉毛, 眼睛, 耳朵, 鼻子, 嘴巴.
constexpr TFacePart kLabelOrder[] = {TFacePart::Face,  TFacePart::Hair, TFacePart::Suit, TFacePart::Brows,
                                     TFacePart::Eyes,  TFacePart::Ears, TFacePart::Nose, TFacePart::Mouth};

double Width(const TRectD& r) { return r.right - r.left; }
double Height(const TRectD& r) { return r.bottom - r.top; }
// A default rectangle counts as empty, which is how a missing face box is recognised.
bool Empty(const TRectD& r) { return Width(r) <= 0 || Height(r) <= 0; }

// The drawn shapes' bounds (positioning blocks left out).
TRectD Drawn(const TG& g) { return g.GetBoundsWithoutBlocks(); }

// Scaled about the page origin so that its width (byHeight: height) is the
// box's, then its centre put on the box's centre.
void FitOnto(TG& g, const TRectD& box, bool byHeight = false) {
  const TRectD b = Drawn(g);
  const double from = byHeight ? Height(b) : Width(b);
  // A group with nothing drawn, or an empty box, is left untouched; this also keeps the division
  // below from meeting zero.
  if (from <= 0 || Empty(box)) return;
  // One factor serves both directions, so the proportions stay: a 40 x 60 drawing fitted to a box
  // 20 wide becomes 20 x 30. Scaling about the page origin also shifts the drawing, so it is
  // measured again before the move.
  g.Scale((byHeight ? Height(box) : Width(box)) / from);
  const TRectD s = Drawn(g);
  g.MoveBy(RectCentre(box).x - RectCentre(s).x, RectCentre(box).y - RectCentre(s).y);
}

TRectD FrontBox(const TRectD& face, std::string_view key) { return FacePartRect(face, 0, 0, 0, 0, key); }

TRectD Shifted(TRectD r, double dx) {
  r.left += dx;
  r.right += dx;
  return r;
}

}  // namespace

AnsiString FacePartCategory(TFacePart part) {
  switch (part) {
    case TFacePart::Suit: return "套装"_gbk;
    case TFacePart::Face: return "人脸"_gbk;
    case TFacePart::Hair: return "头发"_gbk;
    case TFacePart::Brows: return "眉毛"_gbk;
    case TFacePart::Eyes: return "眼睛"_gbk;
    case TFacePart::Ears: return "耳朵"_gbk;
    case TFacePart::Nose: return "鼻子"_gbk;
    case TFacePart::Mouth: return "嘴巴"_gbk;
  }
  return {};
}

// The reverse of FacePartCategory, found by trying the values 0 to kFacePartCount - 1. The
// enumerators must therefore stay without gaps and the count must match them.
std::optional<TFacePart> FacePartOfCategory(std::string_view category) {
  for (int i = 0; i < kFacePartCount; ++i)
    if (FacePartCategory(static_cast<TFacePart>(i)) == category) return static_cast<TFacePart>(i);
  return std::nullopt;
}

// Constructor and destructor are defined here because the header only declares TG, and unique_ptr
// needs the complete type to delete it.
TFaceBuilder::TFaceBuilder() = default;
TFaceBuilder::~TFaceBuilder() = default;

// The slot owns the group; the pointer holds until the slot is reset.
TG* TFaceBuilder::Group(std::unique_ptr<TG>& slot) {
  if (!slot) slot = std::make_unique<TG>();
  return slot.get();
}

void TFaceBuilder::LoadPart(std::unique_ptr<TG>& slot, const AnsiString& text) {
  // The library's placing frames say where a part went on its figure's
  // head; the preview places it by the face box instead.
  Group(slot)->ReplaceFromText(WithoutPlacingFrames(FirstMaterialGroup(text)));
}

void TFaceBuilder::ChoosePart(TFacePart part, const AnsiString& text) {
  // Recorded before building, because BuildPart and BuildFacePreview read the text back from
  // texts_.
  texts_[static_cast<size_t>(part)] = text;
  if (Trim(text).empty()) {
    ClearUnchosenPreviews();
    return;
  }
  if (part == TFacePart::Face)
    BuildFacePreview();
  else
    BuildPart(part);
}

void TFaceBuilder::RecordPart(TFacePart part, const AnsiString& text) { texts_[static_cast<size_t>(part)] = text; }

// The preview group stays behind, but Paint skips it because the part no longer counts as chosen.
void TFaceBuilder::ClearPart(TFacePart part) { texts_[static_cast<size_t>(part)].clear(); }

void TFaceBuilder::ClearParts() {
  for (AnsiString& t : texts_) t.clear();
  ClearUnchosenPreviews();
}

void TFaceBuilder::ClearUnchosenPreviews() {
  if (!Chosen(TFacePart::Suit)) suit_.reset();
  if (!Chosen(TFacePart::Hair)) hair_.reset();
  if (!Chosen(TFacePart::Brows)) browL_.reset(), browR_.reset();
  if (!Chosen(TFacePart::Eyes)) eyeL_.reset(), eyeR_.reset();
  if (!Chosen(TFacePart::Ears)) earL_.reset(), earR_.reset();
  if (!Chosen(TFacePart::Nose)) nose_.reset();
  if (!Chosen(TFacePart::Mouth)) mouth_.reset();
  // The face stays: the parts are placed on the standard face without one.
}

// While building is suppressed only the flag changes; it takes effect at the next face build.
void TFaceBuilder::SetKid(bool on) {
  if (kid_ == on) return;
  kid_ = on;
  BuildFacePreview();
}

bool TFaceBuilder::HasFacePreview() const { return face_ && face_->UnitCount > 0; }

void TFaceBuilder::BuildFacePreview() {
  if (suppressed_) return;
  const AnsiString text = Chosen(TFacePart::Face) ? PartText(TFacePart::Face) : StandardMaterialText("Face");
  TG& face = *Group(face_);
  LoadPart(face_, text);
  if (face.UnitCount == 0) {
    // The empty box makes PlaceParts return at once, so no part is fitted to the box of an earlier
    // face.
    faceBox_ = {};
    return;
  }
  face.Unit(0)->DropArcMode();
  const double w = kPreviewSize, h = kPreviewSize;
  // The child's distortion comes before the fit, so the widened face is still brought to the
  // preview's size.
  if (kid_) {
    face.RebaseAfterEdit();
    face.StretchAboutRow(30, 1, 1.8);
    face.RebaseAfterEdit();
    face.ScaleXY(kKidWidth, 1);
  }
  face.RebaseAfterEdit();
  face.FitCentered(w, h - 40);
  const TRectD fitted = Drawn(face);
  // With a preview of 183 the face is fitted into 183 x 143 and centred at (91.5, 101.5). A face
  // filling that height spans 30 to 173, which leaves more room above it than below.
  face.MoveBy(w / 2 - RectCentre(fitted).x, (h - 40) / 2 + 30 - RectCentre(fitted).y);
  faceBox_ = Drawn(face);
  if (kid_) {
    const double bw = Width(faceBox_), bh = Height(faceBox_);
    // Takes the widening out of the box again: a face 140 wide gives narrow = 20 on each side and
    // a box 100 wide. The top then drops by 15 percent of the height, so the features are placed
    // by a smaller, lower box than the drawn face.
    const double narrow = (bw - bw / kKidWidth) / 2;
    faceBox_.left += narrow;
    faceBox_.right -= narrow;
    faceBox_.top += bh / 4 - bh / 10;
  }
  skinFill_ = face.Unit(0)->BrushColor;
  skinLine_ = face.Unit(0)->PenColor;
  // Comes last because the placing reads the new faceBox_.
  PlaceParts();
}

void TFaceBuilder::BuildPart(TFacePart part) {
  if (suppressed_) return;
  const AnsiString& text = PartText(part);
  // Both sides are loaded from the same text and then either reduced to their own shapes or
  // mirrored.
  const auto pair = [this, &text](std::unique_ptr<TG>& right, std::unique_ptr<TG>& left, bool halfWidth) {
    LoadPart(right, text);
    LoadPart(left, text);
    // A part drawn as both sides (shapes named …_L and …_R, as the library's
    // parts taken from a figure's head) gives each side its own shapes;
    // one drawn once is the right side, mirrored for the left.
    if (KeepFacePartSide(*right, 'R') && KeepFacePartSide(*left, 'L')) return;
    // Used for ears alone. They are later fitted by height, which keeps the proportions, so the
    // halved width lasts into the placed ear.
    if (halfWidth) right->ScaleXY(0.5, 1);
    if (halfWidth) left->ScaleXY(0.5, 1);
    left->FlipHorizontal();
  };
  switch (part) {
    case TFacePart::Face: BuildFacePreview(); return;
    // The suit is not placed by the face box: it is fitted into 80 percent of the preview, 146.4
    // px, and centred, and the case returns before the placing below.
    case TFacePart::Suit: {
      LoadPart(suit_, text);
      suit_->FitCentered(kPreviewSize * 0.8, kPreviewSize * 0.8);
      const TRectD b = Drawn(*suit_);
      suit_->MoveBy(kPreviewSize / 2.0 - RectCentre(b).x, kPreviewSize / 2.0 - RectCentre(b).y);
      return;
    }
    case TFacePart::Hair:
      // The hair keeps its positioning block: it says where the face goes.
      Group(hair_)->ReplaceFromText(WithoutPlacingFrames(FirstMaterialGroup(text)));
      break;
    case TFacePart::Brows: pair(browR_, browL_, false); break;
    case TFacePart::Eyes: pair(eyeR_, eyeL_, false); break;
    case TFacePart::Ears: pair(earR_, earL_, true); break;
    case TFacePart::Nose: LoadPart(nose_, text); break;
    case TFacePart::Mouth: LoadPart(mouth_, text); break;
  }
  if (!HasFacePreview()) BuildFacePreview();  // places everything
  else PlaceParts();
}

void TFaceBuilder::PlacePair(TG* right, TG* left, std::string_view rightKey, std::string_view leftKey,
                             double shift) {
  // The right part moves by +shift and the left by -shift, so one value works symmetrically on the
  // pair.
  if (right != nullptr) FitOnto(*right, Shifted(FrontBox(faceBox_, rightKey), shift));
  if (left != nullptr) FitOnto(*left, Shifted(FrontBox(faceBox_, leftKey), -shift));
}

void TFaceBuilder::PlaceEars() {
  if (!earR_ && !earL_) return;
  const double W = Width(faceBox_), H = Height(faceBox_);
  const double o = H - H / 8 - H / 30;
  // The row at which the face outline is measured, a little below the middle of the box. With top
  // 30 and H = 120, o is 101 and y is floor(30 + 15 + 50.5) = 95.
  const int y = static_cast<int>(std::floor(faceBox_.top + H / 8 + o / 2));
  int leftmost = 0, rightmost = 0;
  const int centre = static_cast<int>(std::floor(RectCentre(faceBox_).x));
  // The ears are attached to the outline's real edges at this row, since a face is usually
  // narrower there than its bounds.
  if (face_)
    face_->OutlineSpanAtY(centre, y, leftmost, rightmost);
  else
    leftmost = rightmost = centre;
  const TRectD rows = FrontBox(faceBox_, "Ear_R");
  const double ew = W / 5;
  // How far the ear's box reaches into the face so that no gap shows. For W = 100 the box is 20
  // wide and overlaps by about 3.3, or about 0.6 for a child.
  const double in = kid_ ? ew / 33 : W / 30;
  if (earR_) FitOnto(*earR_, {rightmost - in, rows.top, rightmost - in + ew, rows.bottom}, true);
  if (earL_) FitOnto(*earL_, {leftmost + in - ew, rows.top, leftmost + in, rows.bottom}, true);
}

void TFaceBuilder::PlaceHair() {
  if (!hair_ || hair_->UnitCount == 0) return;
  const TRectD block = hair_->FirstPositionBlockBounds();
  if (Width(block) > 0) {
    // Scales the hair until its positioning block is as wide as the face box: a block of 50 and a
    // box of 100 give 2. A child's box was narrowed by kKidWidth, so the factor is put back to
    // suit the drawn face, giving 2.8.
    double k = Width(faceBox_) / Width(block);
    if (kid_) k *= kKidWidth;
    hair_->Scale(k);
    const TRectD moved = hair_->FirstPositionBlockBounds();
    // The hair sits higher than the face box's centre by a twentieth of the drawn face's height, 6
    // px for a face of 120.
    const double raise = face_ ? Height(Drawn(*face_)) / 20 : 0;
    hair_->MoveBy(RectCentre(faceBox_).x - RectCentre(moved).x, RectCentre(faceBox_).y - raise - RectCentre(moved).y);
    return;
  }
  // Hair without a usable positioning block is fitted by width to the standard hair rectangle.
  FitOnto(*hair_, FrontBox(faceBox_, "Hair"));
}

// Parts are fitted from whatever size and place they have now, so calling this again does not add
// up. Parts not built are skipped.
void TFaceBuilder::PlaceParts() {
  if (Empty(faceBox_)) return;
  const double shift = kid_ ? Width(faceBox_) * kKidWidth / 10 : 0;
  PlacePair(browR_.get(), browL_.get(), "Brow_R", "Brow_L", shift);
  PlacePair(eyeR_.get(), eyeL_.get(), "Eye_R", "Eye_L", shift);
  PlaceEars();
  if (nose_) {
    const TRectD box = FrontBox(faceBox_, "Nose");
    FitOnto(*nose_, box);
    // The width fit centres the nose; this then puts its lower edge on the box's, so a nose ending
    // 6 px above the box bottom moves down by 6.
    nose_->MoveBy(0, box.bottom - Drawn(*nose_).bottom);
  }
  if (mouth_) FitOnto(*mouth_, FrontBox(faceBox_, "Mouth"));
  PlaceHair();
}

TRectD TFaceBuilder::GetHairBounds() const { return hair_ ? Drawn(*hair_) : TRectD{}; }

TRectD TFaceBuilder::GetFaceBounds() const {
  if (HasFacePreview()) return Drawn(*face_);
  if (hair_) return hair_->FirstPositionBlockBounds();
  return {};
}

void TFaceBuilder::Paint(platform::TBitmap& bitmap, bool suitOnly) const {
  FillBitmap(bitmap, platform::clBtnFace);
  // The switch is shared with the rest of the program, so its value is remembered here and put
  // back after painting.
  const bool hidden = HidePositionBlocks;
  TG::SetHidePositionBlocks(true);
  const auto paint = [&bitmap](const std::unique_ptr<TG>& g) {
    if (g) g->PaintInLayer(bitmap, nullptr);
  };
  if (suitOnly) {
    if (Chosen(TFacePart::Suit)) paint(suit_);
  } else {
    // The standard face that only serves for placing is not painted. Later parts cover earlier
    // ones, so the hair comes last and lies over face and ears.
    if (Chosen(TFacePart::Face)) paint(face_);
    if (Chosen(TFacePart::Brows)) paint(browL_), paint(browR_);
    if (Chosen(TFacePart::Eyes)) paint(eyeL_), paint(eyeR_);
    if (Chosen(TFacePart::Nose)) paint(nose_);
    if (Chosen(TFacePart::Mouth)) paint(mouth_);
    if (Chosen(TFacePart::Ears)) paint(earL_), paint(earR_);
    if (Chosen(TFacePart::Hair)) paint(hair_);
  }
  TG::SetHidePositionBlocks(hidden);
}

AnsiString TFaceBuilder::ChosenLabel() const {
  AnsiString chosen;
  for (TFacePart p : kLabelOrder)
    if (Chosen(p)) chosen += (chosen.empty() ? "" : ",") + FacePartCategory(p);
  return chosen.empty() ? "单击选择系统五官类素材，双击选择其他类素材。"_gbk : "已选:"_gbk + chosen;
}

AnsiString TFaceBuilder::MissingLabel() const {
  AnsiString missing;
  int count = 0;
  for (TFacePart p : kLabelOrder)
    if (!Chosen(p)) {
      missing += (missing.empty() ? "" : ",") + FacePartCategory(p);
      ++count;
    }
  // With nothing missing, or with everything missing, a list would say nothing useful, so the hint
  // is shown.
  if (count == 0 || count == kFacePartCount) return "双击自动随机选取"_gbk;
  return "未选:"_gbk + missing;
}

// Several keys share one part: Eye_L and Eye_R_B both give Eyes, so GetFacePartText looks in the
// same text for either side.
std::optional<TFacePart> FacePartOfKey(std::string_view key) {
  struct Rule {
    const char* key;
    TFacePart part;
  };
  static constexpr Rule kRules[] = {
      {"Face", TFacePart::Face},      {"Brow_L", TFacePart::Brows},   {"Brow_R", TFacePart::Brows},
      {"Eye_L", TFacePart::Eyes},     {"Eye_R", TFacePart::Eyes},     {"Eye_L_B", TFacePart::Eyes},
      {"Eye_R_B", TFacePart::Eyes},   {"Nose", TFacePart::Nose},      {"Mouth", TFacePart::Mouth},
      {"Mouth_U", TFacePart::Mouth},  {"Mouth_D", TFacePart::Mouth},  {"Mouth_C", TFacePart::Mouth},
      {"Ear_L", TFacePart::Ears},     {"Ear_R", TFacePart::Ears},     {"Hair", TFacePart::Hair},
  };
  for (const Rule& r : kRules)
    if (EqualsNoCase(key, r.key)) return r.part;
  return std::nullopt;
}

AnsiString TFaceBuilder::GetFacePartText(std::string_view key, int angle) {
  const std::optional<TFacePart> part = FacePartOfKey(key);
  if (!part) return {};
  return PartVariantForAngle(PartText(*part), angle, *part == TFacePart::Face);
}

AnsiString TFaceBuilder::PartVariantForAngle(const AnsiString& text, int angle, bool faceMode) {
  // Returns before Frontal and Fallback are set, so after an empty text they still describe the
  // previous look-up.
  if (text.empty()) return {};
  Frontal = angle == 0;
  Fallback = false;
  TStringList groups;
  SplitMaterialGroups(text, groups);
  AnsiString lastFrontal;
  for (const AnsiString& g : groups.Lines()) {
    const int ori = TextToInt(ValueOfKeyInText("suit_ori", g));
    // The first group with the exact angle wins, whereas among frontal groups passed on the way
    // the last one is remembered.
    if (ori == angle) return g;
    if (ori == 0) lastFrontal = g;
  }
  Fallback = true;
  if (!faceMode) return lastFrontal;
  // Standard side faces exist here for negative angles and for 180. An angle of -30 gives n = 30
  // and its side face; +30 gives -30 and an empty text. A face never falls back to its frontal
  // group.
  const int n = angle == 180 ? 180 : -angle;
  if (n != 30 && n != 60 && n != 90 && n != 120 && n != 150 && n != 180) return {};
  return StandardMaterialText("人脸侧面"_gbk + IntToText(n) + "度"_gbk);
}

bool TFaceBuilder::HairAt(int x, int y) const {
  // The borders themselves are excluded, so with a preview of 183 a press counts from 16 to 167.
  // The test uses the hair's bounding rectangle, not its outline.
  if (!hair_ || x <= 15 || y <= 15 || x >= kPreviewSize - 15 || y >= kPreviewSize - 15) return false;
  const TRectD b = Drawn(*hair_);
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

void TFaceBuilder::MoveHair(double dx, double dy) {
  if (hair_) hair_->MoveBy(dx, dy);
}

void TFaceBuilder::ScaleHair(double k) {
  if (!hair_) return;
  // Scale works about the page origin, so the centre is noted first and the hair moved back onto
  // it afterwards.
  const TPointD c = RectCentre(Drawn(*hair_));
  hair_->Scale(k);
  const TPointD s = RectCentre(Drawn(*hair_));
  hair_->MoveBy(c.x - s.x, c.y - s.y);
}

// Changes the preview's own hair group, not a copy: its positioning block becomes the bounds from
// GetFaceBounds. PlaceHair reads such a block to find where the face belongs when the hair is
// loaded again.
AnsiString TFaceBuilder::HairWithPlace() {
  const TRectD face = GetFaceBounds();
  if (!hair_ || hair_->UnitCount == 0 || Empty(face)) return {};
  hair_->SetPositionBlock(face);
  return "G\r\n"_gbk + hair_->WriteUnitsGrouped("") + "GEnd\r\n"_gbk;
}

}  // namespace hlxk
