// The material browser's face builder without its window: the eight parts
// a child chooses (suit, face, hair, brows, eyes, ears, nose, mouth), each a
// material text, their preview groups placed on the face box of a 183 x 183
// preview, the skin colours taken from the face, the labels that say what
// is chosen and what is missing, the part of a facing angle the face
// composition asks for, and moving, scaling and saving the hair's place.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TG;

enum class TFacePart { Suit, Face, Hair, Brows, Eyes, Ears, Nose, Mouth };
inline constexpr int kFacePartCount = 8;

// The person-library category of a part (套装 人脸 头发 眉毛 眼睛 耳朵 鼻子 嘴巴),
// and the part of a category (none for 综合 and the others).
AnsiString FacePartCategory(TFacePart part);
std::optional<TFacePart> FacePartOfCategory(std::string_view category);
// The part of a face-part key (Face, Brow_L, Eye_R_B, Mouth_U, Ear_L, Hair …;
// ASCII case ignored); none for any other.
std::optional<TFacePart> FacePartOfKey(std::string_view key);

class TFaceBuilder {
 public:
  static constexpr int kPreviewSize = 183;
  static constexpr int kSkinFill = platform::RGB(214, 91, 101);
  static constexpr int kSkinLine = platform::RGB(191, 36, 42);

  TFaceBuilder();
  ~TFaceBuilder();
  TFaceBuilder(const TFaceBuilder&) = delete;
  TFaceBuilder& operator=(const TFaceBuilder&) = delete;

  const AnsiString& PartText(TFacePart part) const { return texts_[static_cast<size_t>(part)]; }
  bool Chosen(TFacePart part) const { return !PartText(part).empty(); }
  // A part chosen in its category: recorded and built (a new face places
  // every part again); an empty text clears the previews of the parts not
  // chosen.
  void ChoosePart(TFacePart part, const AnsiString& text);
  // A part recorded from the part menu: its preview is not rebuilt.
  void RecordPart(TFacePart part, const AnsiString& text);
  // One part emptied (the label's menu).
  void ClearPart(TFacePart part);
  // Every part emptied, the previews of parts not chosen cleared.
  void ClearParts();
  // Drops the preview groups of the parts not chosen.
  void ClearUnchosenPreviews();

  // 小孩: the face rebuilt with a child's proportions.
  void SetKid(bool on);
  bool Kid() const { return kid_; }
  // While suppressed nothing is built (a random face being chosen).
  void SetSuppressed(bool on) { suppressed_ = on; }

  // The face preview built from the chosen face (the standard face without
  // one), the face box and skin colours taken, every part placed.
  void BuildFacePreview();
  bool HasFacePreview() const;
  // One part's preview groups built and placed.
  void BuildPart(TFacePart part);
  // Every built part placed on the face box.
  void PlaceParts();

  TRectD FaceBox() const { return faceBox_; }
  int SkinFill() const { return skinFill_; }
  // The bounds of the hair preview (0 without one).
  TRectD GetHairBounds() const;
  // The bounds of the face preview; without one the first positioning
  // block of the hair; 0 when neither is there.
  TRectD GetFaceBounds() const;

  // The preview painted: the button face colour, then the chosen parts
  // (face, brows, eyes, nose, mouth, ears, hair) or, with suitOnly, the
  // suit alone.
  void Paint(platform::TBitmap& bitmap, bool suitOnly) const;

  // 已选:… or the hint when nothing is chosen; 未选:… or 双击自动随机选取.
  AnsiString ChosenLabel() const;
  AnsiString MissingLabel() const;

  // The text of a face-part key (Face, Eye_L, Mouth_U …) for a facing
  // angle: the group whose suit_ori is the angle, else the last frontal
  // group, and for the face the standard side face.  Empty for any other
  // key.  Frontal and Fallback tell about the last look-up.
  AnsiString GetFacePartText(std::string_view key, int angle);
  AnsiString PartVariantForAngle(const AnsiString& text, int angle, bool faceMode);
  bool Frontal = false;
  bool Fallback = false;

  // The hair in the preview: a press at (x, y) that may move it (inside its
  // bounds without positioning blocks, more than 15 px inside the preview),
  // moving by a delta, scaling about its centre.
  bool HairAt(int x, int y) const;
  void MoveHair(double dx, double dy);
  void ScaleHair(double k);
  // The hair group with its positioning block set to the face box, as the
  // group text G … GEnd of its shapes; empty without hair or face box.
  AnsiString HairWithPlace();

 private:
  TG* Group(std::unique_ptr<TG>& slot);
  void LoadPart(std::unique_ptr<TG>& slot, const AnsiString& text);
  void PlacePair(TG* right, TG* left, std::string_view rightKey, std::string_view leftKey, double shift);
  void PlaceEars();
  void PlaceHair();

  std::array<AnsiString, kFacePartCount> texts_;
  std::unique_ptr<TG> suit_, hair_, face_, browL_, browR_, eyeL_, eyeR_, nose_, mouth_, earL_, earR_;
  TRectD faceBox_{};
  int skinFill_ = kSkinFill;
  int skinLine_ = kSkinLine;
  bool kid_ = false;
  bool suppressed_ = false;
};

}  // namespace hlxk
