// The automatic animation without its window: the items that the frames
// cycle through (G blocks, or bare shape blocks of a text or a picture),
// where and how large the item stands at the start and at the end (centres
// in the pixels of the two position boxes, sizes in percent of the paper),
// the frame-count settings as the dialog's boxes hold them, one of sixteen
// movement kinds, and for each frame its rectangle on the paper and its
// turn, flap, walk, crawl and creep values.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The movement kinds, in the order of the dialog's choice.
enum TAutoMotionKind {
  kAutoSlide = 0,     // 平移
  kAutoBounce,        // 弹跳
  kAutoShake,         // 摇晃
  kAutoBounceShake,   // 弹跳摇晃
  kAutoTurnLeft,      // 左旋转
  kAutoTurnRight,     // 右旋转
  kAutoTurnBounce,    // 旋转弹跳
  kAutoFlap,          // 扇动
  kAutoFlapTurn,      // 扇动旋转
  kAutoFlash,         // 闪动
  kAutoWalk,          // 行走
  kAutoCrawl,         // 爬动
  kAutoCreep,         // 蠕动
  kAutoSwing,         // 摆动
  kAutoSpeedUp,       // 加速移动
  kAutoSlowDown,      // 减速移动
  kAutoMotionKinds
};
// The captions of the kinds (GBK), by index.
AnsiString AutoMotionKindCaption(int kind);
// The kinds that turn (their 旋转圈数 box shows): 4, 5, 6 and 8.
bool AutoMotionKindTurns(int kind);

struct TAutoRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const TAutoRect&) const = default;
};

// One computed frame.
struct TAutoFrame {
  TAutoRect rect;
  int angle = 0;
  int flap = 0;
  bool walk = false;
  int crawl = 0;  // 0 … 4
  bool crawlVertical = false;
  int creep = 0;  // 0 … 3
  bool creepVertical = false;
};

// The counts the settings give: T frames in all, S of them still at the
// end, N = T − S moving, P frames per picture (at least 1).
struct TAutoFrameCounts {
  int total = 0;
  int still = 0;
  int perPicture = 1;
  int Moving() const { return total - still; }
};

// The share of the way at moving frame a of n (kinds 14 and 15 eased by
// doubling steps).
double AutoEasedFraction(int kind, int a, int n);
// Frame a of n moving frames from rectangle r0 to r1 (turns for the
// turning kinds; below 1 counts as 1).
TAutoFrame ComputeAutoAnimFrame(int kind, int a, int n, const TAutoRect& r0, const TAutoRect& r1, int turns);

// The settings of a text item.
struct TAutoTextStyle {
  AnsiString font = platform::Utf8ToGbk("宋体");
  int colour = 255;
  bool bold = false, hollow = false, vertical = false, shade = false;
};
// The shape block of a text item; w and h its size at 50 points.
AnsiString BuildAutoTextElement(std::string_view text, const TAutoTextStyle& style, int w, int h);
// The shape block of a picture item: the small picture's size (fitted into
// 60 × 60) and both picture names.
AnsiString BuildAutoPictureElement(int w, int h, std::string_view small_name, std::string_view large_name);

// An item as a group text: a bare shape block (a text or a picture item)
// inside a group of its own, a G block as it is.
AnsiString AutoItemAsGroup(std::string_view item);

class TAutoAnimation {
 public:
  // --- Items -------------------------------------------------------------------
  std::vector<AnsiString> Items;
  AnsiString ItemName;
  bool FromSelection = false;
  // Every G group of a material text becomes an item (a text without G
  // blocks is one item); the number added.
  int AddMaterialGroups(std::string_view text);
  void DeleteItem(int index);  // -1: the first
  void ClearItems();
  // The item of frame i: the first on the still frames, else item
  // (i div P) mod count; empty without items.
  AnsiString FrameItemText(int i) const;

  // --- Positions (pixels of the position boxes) ------------------------------------
  int BoxWidth = 200, BoxHeight = 150;
  double Xs = 73, Ys = 90, Xe = 173, Ye = 90;
  int StartSize = 20, EndSize = 20;  // 1 … 200, percent of the paper
  bool ShowFrames = false;
  // The rectangles on a paper of w × h.
  TAutoRect StartRect(int w, int h) const;
  TAutoRect EndRect(int w, int h) const;
  // A page rectangle as the start (x, y, height, width on the paper): its
  // centre, and the size of the larger of its two shares of the paper.
  void SetStartFromPageRect(double x, double y, double h, double w);
  // 左边一致 0, 上边一致 1, 下边一致 2, 右边一致 3.
  void AlignEndEdge(int edge);
  // 确定 remembers the positions (at most 30, the 10 oldest go beyond);
  // an entry chosen from 以前位置 puts them back (false for a text that is
  // not one).
  void RememberPositions();
  bool ApplyHistoryEntry(std::string_view entry);
  const std::vector<AnsiString>& History() const { return history_; }

  // --- Frame settings (the boxes' texts) -------------------------------------------
  AnsiString TotalText = "1";       // EdNum
  AnsiString PerPictureText = "0";  // EdNumB
  AnsiString FpsText = "12";        // EdFps
  AnsiString StopText = "0";        // EdStop
  AnsiString TurnsText = "1";       // EdR
  bool FramesMode = false;          // 总帧数 / 分帧数 (else seconds)
  int Kind = kAutoSlide;
  bool LayerOnTop = false;  // 最上层 (else 最下层)
  bool Shadow = false;
  int ShadowSlant = 60;
  int DefaultCount = 0;  // D
  int FrameRate = 12;    // F
  AnsiString LastText;
  int PaperWidth = 0, PaperHeight = 0;

  // --- The text item's voice (语音) --------------------------------------------------
  // Set by the voice dialog's OK and cleared by the set-up and by pasting a
  // text; the voice's length in seconds once measured (0: not yet).
  bool VoiceChosen = false;
  double VoiceLength = 0;
  // A text item built while a voice is chosen: a length other than 0
  // becomes the total (EdNum, as a real); true when it did.
  bool TakeVoiceLength(double seconds);

  TAutoFrameCounts ReadFrameCounts() const;
  int TotalFrames() const { return ReadFrameCounts().total; }
  int Turns() const;
  // The dialog's set-up; true when the paper size changed (the previews
  // are laid out again).
  bool Prepare(int available_pages, int frame_rate, int paper_width, int paper_height);
  // The selection as the only item; a non-empty rectangle becomes the
  // start and the end.
  void SetItemFromSelection(std::string_view name, std::string_view text, double x, double y, double w,
                            double h);
  // Frame i for the paper of the last set-up.
  TAutoFrame FrameForPaper(int i) const;
  // Frame i for a box of w × h (the previews).
  TAutoFrame FrameForBox(int i, int w, int h) const;
  // "~auto_" + item name + "_" + the short time stamp of the moment.
  AnsiString GeneratedGroupName(double now) const;
  // A text item takes the text's place and size: the positions reset to
  // the bottom (or, vertical, the right) of the box at size 35.
  void PlaceTextItem(bool vertical);

 private:
  std::vector<AnsiString> history_;
};

}  // namespace hlxk
