// The quick property panels beside the selected block without their
// widgets: which panel a statement gets and where it stands, what each of
// their buttons writes into the selected statement line, the carried
// speaker, the upkeep of the design preview's frame cache after an edit,
// and the offsets of bound moves after a material moved on the paper.
//
// Every button rewrites parameters of the selected line in place, takes no
// undo snapshot, and does nothing with no selection or for a keyword it
// does not serve.  Parameter indices are those of the statement line
// (blocklang/statement_line_text.h), from 0.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TProgramGraphModel;
class TXK;

enum class TQuickPanel { None, Mouth, Actor, Video, Label, Track, Stop, Arrow };

struct TQuickPanelPlace {
  TQuickPanel panel = TQuickPanel::None;
  int left = 0, top = 0, width = 0;
  bool tenthsEnabled = false;  // Pn_Mouth's 0.1-second buttons (字幕 only)
};
// The panel of a keyword (字幕 and 动作表情 Pn_Mouth, 调出素材 PnActor, 视频
// Pn_MP4, 标签 Pn_Lab, 轨迹线 Pn_Trk, 停顿 and 运动秒数 Pn_Stop, 箭头
// Pn_Arrow) and its place: left = column centre + 64; with r = row height ×
// (selected − first shown + 1), top = r − 22, or r + 30 when that is less
// than a row.
TQuickPanelPlace QuickPanelFor(const TProgramGraphModel& model);

// Value steps (each a pure function of the current value).
// Seconds: the value read as a real (0 when not a number) plus the delta,
// kept within 0 … 1000, to the nearest tenth, in the general format.
AnsiString StepSeconds(std::string_view value, double delta);
// Size: up + 50; down − 50 from 100 or more, − 10 above 10, else unchanged.
AnsiString StepSize(std::string_view value, bool up);
// The next or previous entry of a list (ASCII case ignored; an empty value
// is the default first; a value not in the list counts as the index before
// the first entry), clamped or wrapping.
AnsiString StepInList(const TStringList& list, std::string_view value, std::string_view defaultValue,
                      bool up, bool wrap);
// 箭头方向: 上 → 下 → 左 → 右 → 上 (any other value → 上).
AnsiString NextArrowDirection(std::string_view value);
// 箭头大小: the integer value + 10, or 20 past 100.
AnsiString NextArrowSize(std::string_view value);
// 前后位置: 不变 or empty → 最前面 → 最后面 → empty (others → empty).
AnsiString NextFrontBack(std::string_view value);
// "是" for "否" or empty, else empty.
AnsiString ToggleYes(std::string_view value);

// The label sizes and colours of the label panel.
const TStringList& LabelSizes();
const TStringList& LabelColours();

// Whether an element with a lifetime, or a 碰撞, stands above statement n
// (the earlier frames then depend on time).
bool HasTimedElementAbove(const TStringList& program, int n);

class TQuickPanels {
 public:
  explicit TQuickPanels(TProgramGraphModel& model);

  // The runtime's default actions ("挥手,一次,,,", TXK::DefaultActions) and
  // a random one (TXK::RandomDefaultAction); the window gives its run's.
  TXK* Runtime = nullptr;
  // The carried speaker: empty, a name, or name TAB action TAB repeat TAB
  // speed.
  AnsiString CarriedSpeaker;

  enum class TButton {
    SecondsDown1, SecondsUp1, SecondsDownTenth, SecondsUpTenth,  // 字幕 (tenths 字幕 only)
    EndMouth, SpeakMore, SpeakLess, Action, ClearAction, ActionSpeed, RepeatMore, RepeatLess,
    ClearSpeaker, Random,
    ActorBigger, ActorSmaller, SameNameReplace, FrontBack, ExtractSpeaker,
    VideoBigger, VideoSmaller, VideoReverse, VideoStill, VideoForward, VideoSmallWindow,
    LabelBigger, LabelSmaller, LabelColour,
    ArrowDirection, ArrowSize,
    PauseUpTenth, PauseDownTenth, PauseUp1, PauseDown1,
  };
  // The button on the selected line; true when the line was stored (the
  // window repaints, shows the values again and, for the buttons marked
  // preview, starts the design preview).
  bool Press(TButton button);
  // Whether the button asks for the design preview after it.
  static bool StartsPreview(TButton button);

  // say_man_ListClick: the speaker list's row (a name, or
  // "--提取人与动作--" that carries the statement's speaker, action, repeat
  // and speed).  True when the line changed.
  bool SetSpeaker(std::string_view row);
  // The speaker list: the program's material names, sorted, then
  // "--提取人与动作--".
  TStringList SpeakerList() const;
  // "自动随机设置动作等" on a 字幕 or 动作表情: a random default action gives
  // 动作 and 方式, 速度 becomes 慢一点, the speaking count a random 三次 …
  // 五次, the end mouth a random mouth shape.
  bool RandomSettings();
  // The carried speaker dropped on the selected statement (字幕 3, 说话 5,
  // 配音 4, 动作表情 0; with TABs also the next three parameters), then the
  // random settings.  True when the line changed.
  bool ApplyCarriedSpeaker();

  // After an edit at statement n: the whole frame-cache index cleared
  // when n > 0 and a timed element stands above; else the entries from n
  // on dropped.
  void InvalidateFrameCache(int n);
  // The selected 调出素材's material moved so that its place point is
  // (x, y): the 绑定移动 lines bound to it get new offsets.
  void UpdateBoundMoveOffsets(std::string_view name, int x, int y);

 private:
  bool Selected(AnsiString& line, AnsiString& keyword) const;
  void Store(const AnsiString& line);
  AnsiString NextDefaultAction(std::string_view current) const;
  TProgramGraphModel& model_;
};

}  // namespace hlxk
