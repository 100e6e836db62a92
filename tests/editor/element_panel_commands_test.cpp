// Every element panel button sends exactly its command: each press on a
// recording main window gives the trail of undo steps, routed and page
// commands, menus, messages and operations that the button stands for.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "editor/element_panel_commands.h"
#include "editor/element_panels.h"
#include "editor/tool_modes.h"
#include "platform/gbk.h"

namespace hlxk {
namespace {

using P = TElementPanel;
using platform::GbkToUtf8;

// The main window as the panels see it: every call noted, in UTF-8.
class RecordingTarget : public TPanelCommandTarget {
 public:
  // Calls that act on the window append one entry each, in the order they arrive, so a test pins
  // the sequence as well as the content. Plain queries such as ToolMode or CurColour leave no
  // entry; AskAngle is the one that both notes itself and returns a value.
  std::vector<std::string> trail;
  // Fixed replies to the queries below. They hold until a test changes them, because PressOn
  // clears the trail and nothing else.
  bool tutorialTakes = false, awaitingTarget = false, repairingFigure = false;
  int toolMode = 0;
  // Replies for AskAngle, taken from the front, one for each question.
  std::deque<int> angles;
  // What CommandAnswer returns after any command. It isn't used up, so it applies to every later
  // press on the same target until it is set again.
  AnsiString answer;

  // Joins the entries with "; " and puts no separator before the first. An empty trail gives "",
  // which is how the tables say that an event does nothing.
  std::string Trail() const {
    std::string out;
    for (const std::string& s : trail) out += (out.empty() ? "" : "; ") + s;
    return out;
  }

  bool TutorialTakes(TElementPanel, const AnsiString&) override { return tutorialTakes; }
  bool AwaitingTutorialTarget() override { return awaitingTarget; }
  void PushLayerUndo() override { trail.push_back("undo"); }
  // The entry puts the code before the arguments, unlike the parameter order: name act_light, args
  // place_hide, code 0 reads "route act_light 0 place_hide". The space after the code is written
  // even for empty arguments, so such an entry ends in a blank.
  void Route(const AnsiString& name, const AnsiString& args, int code) override {
    trail.push_back("route " + GbkToUtf8(name) + " " + std::to_string(code) + " " +
                    GbkToUtf8(args));
  }
  void PageCommand(const AnsiString& command) override {
    trail.push_back("page " + GbkToUtf8(command));
  }
  void Redraw() override { trail.push_back("redraw"); }
  void DropSelection() override { trail.push_back("drop"); }
  void UpdatePanels() override { trail.push_back("panels"); }
  AnsiString CommandAnswer() override { return answer; }
  void FloatMessage(const AnsiString& text) override { trail.push_back("float " + GbkToUtf8(text)); }
  // The offsets are part of the entry, so a message at the wrong distance from the cursor fails
  // too: (0, -24, 半透明) reads "at 0,-24 半透明".
  void FloatAtCursor(int dx, int dy, const AnsiString& text) override {
    trail.push_back("at " + std::to_string(dx) + "," + std::to_string(dy) + " " + GbkToUtf8(text));
  }
  void FootHint(const AnsiString& text) override { trail.push_back("foot " + GbkToUtf8(text)); }
  // The question is noted before the reply, which places it among the other steps. The default is
  // recorded only and never stands in for a missing reply: with no angles queued the result is 0,
  // the value on which the panels send no angle.
  int AskAngle(const AnsiString& prompt, int def) override {
    trail.push_back("ask " + GbkToUtf8(prompt) + " " + std::to_string(def));
    // Both the read and the pop are guarded, since front and pop_front on an empty deque are
    // undefined.
    const int a = angles.empty() ? 0 : angles.front();
    if (!angles.empty()) angles.pop_front();
    return a;
  }
  void PopupMenu(const AnsiString& menu, int tag) override {
    trail.push_back("menu " + GbkToUtf8(menu) + " " + std::to_string(tag));
  }
  int ToolMode() override { return toolMode; }
  // The mode is kept as well as noted, because ToolMode must report it on the next press. The
  // replace-colour button of the group panel relies on this to switch off again.
  void SetToolMode(int mode) override {
    toolMode = mode;
    trail.push_back("mode " + std::to_string(mode));
  }
  void DrawReplaceColourCursor() override { trail.push_back("replace-cursor"); }
  // The two colours differ so that "7,9" in a trail shows which came first and "7" alone shows
  // that the border colour was left out.
  int CurColour() override { return 7; }
  int BorderColour() override { return 9; }
  bool RepairingFigure() override { return repairingFigure; }
  // Turns up as the 12 at the end of the face commands and of the figure selection commands.
  int SelectedFigureJoint() override { return 12; }
  // Only notes the button. No TElementPanelSet is involved, so pressed states are checked apart
  // from the commands.
  void PressToggle(TElementPanel, int button) override {
    trail.push_back("press " + std::to_string(button));
  }
  // Turns an operation into a readable name. The argument is printed only for operations whose row
  // asks for it, so the trail doesn't depend on what is passed along with the others.
  void Run(TPanelOperation operation, int argument) override {
    struct Name {
      const char* name;
      bool argument;
    };
    // Rows are found by the numeric value of the operation, so they must stand in the order in
    // which TPanelOperation declares its values, with one row for each. A value inserted in the
    // enum without its row here shifts every name after it.
    static const Name kNames[] = {
        {"free-bend", false},    {"light-set", false},     {"texture", false},
        {"light-layer", false},  {"dark-layer", false},    {"front", false},
        {"back", false},         {"copy-figure", false},   {"paste-figure", false},
        {"person-panel", false}, {"motion-demo", false},   {"brighten", false},
        {"darken", false},       {"repair-previous", false}, {"repair-next", false},
        {"region", true},        {"repair-edit", false},   {"zoom-original", false},
        {"zoom-previous", false}, {"zoom-next", false},    {"zoom-ratio", true},
        {"zoom-show", false},    {"trace", false},         {"picture-transparent", false},
        {"picture-cut", false},  {"picture-copy", false},  {"picture-save", false},
        {"put-size", true},      {"put-angle", true},      {"put-light", true},
        {"put-melt", true},      {"dot-width", true},      {"dot-edges", true},
        {"keep-transparency", true}};
    const Name& n = kNames[static_cast<int>(operation)];
    // Region with argument 8 gives "op region 8", while front gives "op front" whatever its
    // argument.
    trail.push_back(std::string("op ") + n.name + (n.argument ? " " + std::to_string(argument) : ""));
  }
};

// What the user does to a button. The panels react to a click and to a mouse button going down
// through different functions, so one button can have a separate expected trail for each.
enum Event { kClick, kLeft, kRight, kMiddle, kMove };

// One event and the trail it must leave. Tests that call PressOn directly and compare the result
// themselves leave the trail field empty, as PressOn doesn't read it.
struct Press {
  P panel;
  int button;
  Event event;
  std::string trail;
};

// Sends one event to the function that handles it and returns only what that event caused. The
// tool mode, the queued angles and the answer survive from one press to the next, so presses on a
// shared target can depend on their order.
std::string PressOn(RecordingTarget& t, const Press& p) {
  t.trail.clear();
  switch (p.event) {
    case kClick: ElementPanelClick(t, p.panel, p.button); break;
    case kLeft: ElementPanelDown(t, p.panel, p.button, TMouseButton::kLeft); break;
    case kRight: ElementPanelDown(t, p.panel, p.button, TMouseButton::kRight); break;
    case kMiddle: ElementPanelDown(t, p.panel, p.button, TMouseButton::kMiddle); break;
    case kMove: ElementPanelMove(t, p.panel, p.button); break;
  }
  return t.Trail();
}

// The hint of button k as UTF-8 for comparing and for failure messages. The index isn't checked,
// so k must lie within the panel's catalogue.
std::string Hint(P panel, int k) { return GbkToUtf8(PanelHints(panel)[static_cast<size_t>(k)]); }

// Runs the rows in order on one target and carries on after a mismatch, so one run reports all
// failing rows. Each row's hint goes into the trace, which means that rows must name existing
// buttons; presses past the catalogue go through PressOn instead.
void ExpectPresses(const std::vector<Press>& presses, RecordingTarget& t) {
  for (const Press& p : presses) {
    SCOPED_TRACE(std::string(PanelLayout(p.panel).name) + " " + Hint(p.panel, p.button) +
                 " event " + std::to_string(p.event));
    EXPECT_EQ(PressOn(t, p), p.trail);
  }
}

TEST(ElementPanelCatalogue, PanelsHaveTheirButtonsSizesAndToggleGroups) {
  // The expected number of buttons, their size, and the hints of the first and last button. The
  // two hints catch a list that has the right length but is shifted or reordered at its ends.
  struct Row {
    P panel;
    int buttons, size;
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {P::kLight, 28, 22, "自由弯曲", "锁住"},
      {P::kLine1, 12, 22, "直线", "锁住"},
      {P::kLine, 13, 22, "自由弯曲", "锁住"},
      {P::kLeaf, 2, 22, "面", "线"},
      {P::kLightSet, 23, 16, "向外变淡-透明", "暗纹"},
      {P::kSkeleton, 25, 22, "部位加元素-线", "动作演示"},
      {P::kFace, 18, 22, "恢复标准样", "右转"},
      {P::kRepair, 12, 22, "选择上一个", "编辑"},
      {P::kGroup, 22, 22, "自由弯曲", "动态绘画"},
      {P::kMultiSelect, 11, 22, "隐藏", "纵向均匀分布"},
      {P::kLightDot, 6, 22, "调亮", "锁住"},
      {P::kGetPut, 8, 22, "随机大小", "不要颜色融解"},
      {P::kZoom, 13, 22, "原始大小", "当前缩放比例"},
      {P::kPicture, 7, 22, "图片描摹", "锁住"},
      {P::kDot, 12, 22, "笔宽1", "边缘光滑处理"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(PanelLayout(r.panel).name);
    const std::vector<AnsiString>& hints = PanelHints(r.panel);
    // Fatal on purpose: front and back below need a list that isn't empty.
    ASSERT_EQ(static_cast<int>(hints.size()), r.buttons);
    EXPECT_EQ(GbkToUtf8(hints.front()), r.first);
    EXPECT_EQ(GbkToUtf8(hints.back()), r.last);
    EXPECT_EQ(PanelLayout(r.panel).buttonSize, r.size);
    // Captions and hints are parallel lists, one entry per button.
    EXPECT_EQ(PanelCaptions(r.panel).size(), hints.size());
  }
  // The part-name boxes follow the buttons of three strips.
  for (int p = 0; p < kElementPanelCount; ++p)
    EXPECT_EQ(PanelLayout(P(p)).partNameBox, P(p) == P::kLight || P(p) == P::kLine1 || P(p) == P::kGroup)
        << PanelLayout(P(p)).name;
  const std::vector<AnsiString>& names = PartNameEntries();
  // The count is asserted before the entries are read, so that front, index 1 and back exist.
  ASSERT_EQ(names.size(), 22u);
  EXPECT_TRUE(names.front().empty());
  EXPECT_EQ(GbkToUtf8(names[1]), "左眼");
  EXPECT_EQ(GbkToUtf8(names.back()), "云朵");
}

TEST(ElementPanelCatalogue, PanelsBuildOnceAndTogglesPressWithinTheirGroup) {
  // Works on the panel set alone, without a command target: this is the state of the toggles, not
  // what they send.
  TElementPanelSet set;
  EXPECT_FALSE(set.Built(P::kGetPut));
  set.Show(P::kGetPut, true);
  set.Show(P::kGetPut, false);
  // Hiding a panel doesn't undo its building.
  EXPECT_TRUE(set.Built(P::kGetPut));
  // The buttons form the pairs 0-1, 2-3, 4-5 and 6-7, and each pair starts with its odd member
  // pressed. In the command test the odd members send 0, so every one of these settings starts out
  // as 0.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(set.Pressed(P::kGetPut, k), k % 2 == 1) << k;
  // A toggle acts like a radio button: the second press must neither release it nor give the pair
  // back to button 1.
  set.Press(P::kGetPut, 0);
  set.Press(P::kGetPut, 0);
  EXPECT_TRUE(set.Pressed(P::kGetPut, 0)) << "pressed twice it stays pressed";
  EXPECT_FALSE(set.Pressed(P::kGetPut, 1));
  EXPECT_TRUE(set.Pressed(P::kGetPut, 3)) << "the other pairs keep theirs";
  // Building again would put the starting state back, with button 1 pressed instead of 0.
  set.Show(P::kGetPut, true);
  EXPECT_TRUE(set.Pressed(P::kGetPut, 0)) << "a second show does not build again";
  set.Show(P::kDot, true);
  EXPECT_TRUE(set.Pressed(P::kDot, 10)) << "unprocessed edges start pressed";
  // Buttons 0 to 9 form the width group, 10 and 11 the edge group. Pressing 11 therefore releases
  // 10 and leaves width 3 alone.
  set.Press(P::kDot, 3);
  set.Press(P::kDot, 11);
  EXPECT_TRUE(set.Pressed(P::kDot, 3)) << "widths and edges are separate groups";
  EXPECT_FALSE(set.Pressed(P::kDot, 10));
}

TEST(ElementPanelCommands, ShapePanelButtonsSendTheirCommands) {
  RecordingTarget t;
  // A button that reacts to several events has a row for each, and empty trails pin the events it
  // must ignore. Button 11 of the light panel acts on left and right going down but not on a
  // click; button 4 opens the settings on both, and the right button then also sends its B
  // command. The loops below add the buttons that follow a pattern.
  std::vector<Press> presses = {
      {P::kLight, 0, kClick, "op free-bend"},
      {P::kLight, 4, kLeft, "op light-set"},
      {P::kLight, 4, kRight, "op light-set; undo; route act_light 0 颜色渐变B"},
      {P::kLight, 11, kLeft, "undo; route act_light 0 消除选择点两边边线; float 右键恢复全部边线"},
      {P::kLight, 11, kRight, "undo; route act_light 0 消除选择点两边边线_B"},
      {P::kLight, 11, kClick, ""},
      {P::kLight, 17, kClick, "op texture"},
      {P::kLight, 18, kClick, "route act_light 0 变为线"},
      {P::kLight, 19, kClick, "route act_light 0 变为纹路"},
      {P::kLight, 20, kLeft, "route act_light 50 color_merge"},
      {P::kLight, 20, kClick, ""},
      {P::kLight, 21, kMove, "menu Draw_tx_Menu 0"},
      {P::kLight, 21, kClick, ""},
      {P::kLight, 22, kLeft, "menu add_border_Menu 0"},
      {P::kLight, 23, kLeft, "op light-layer"},
      {P::kLight, 24, kLeft, "op dark-layer"},
      {P::kLight, 25, kRight, "route place_nail 0 1"},
      {P::kLight, 26, kLeft, "route act_light 0 place_hide; drop; panels"},
      {P::kLight, 27, kLeft, "route act_light 0 place_lock; drop; panels"},
      {P::kLine1, 0, kClick, "route act_light 0 line1_line"},
      {P::kLine1, 1, kClick, "route act_light 0 line1_up_down"},
      {P::kLine1, 2, kClick, "route act_light 0 line1_left_right"},
      {P::kLine1, 3, kClick, "route act_light 0 line1_color_change"},
      {P::kLine1, 4, kClick, "route act_light 0 line1_color_dec"},
      {P::kLine1, 5, kClick, "route act_light 0 line1_color_add"},
      {P::kLine1, 6, kClick, "undo; route act_light 0 line1_to_area_line; panels"},
      {P::kLine1, 7, kClick, "undo; route act_light 0 line1_to_area; panels"},
      {P::kLine1, 8, kClick, "undo; route act_light 50 color_merge; panels"},
      {P::kLine1, 9, kClick, "undo; route act_light 0 place_nail; panels"},
      {P::kLine1, 10, kClick, "route act_light 0 place_hide; drop; panels"},
      {P::kLine1, 11, kClick, "route act_light 0 place_lock; drop; panels"},
      {P::kLine, 0, kClick, "op free-bend"},
      // The patterned stroke hides and locks as the other shape panels do.
      {P::kLine, 11, kClick, "route act_light 0 place_hide; drop; panels"},
      {P::kLine, 12, kClick, "route act_light 0 place_lock; drop; panels"},
      {P::kLeaf, 0, kClick, "route act_light 0 leaf_area"},
      {P::kLeaf, 1, kClick, "route act_light 0 leaf_lines"},
  };
  // The light panel's generic buttons send their own hint after an undo
  // step (透明 with no transparency answer says nothing more); a press does
  // nothing on them.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 22, 23, 24}) {
    // The expected text is built from the catalogue, so the hint is itself the command argument:
    // rewording a hint changes what is sent.
    presses.push_back({P::kLight, k, kClick, "undo; route act_light 0 " + Hint(P::kLight, k)});
    // The condition leaves out button 4, whose right press has its own row above, and 22 to 24,
    // for which no right press is listed.
    if (k < 4 || (k > 4 && k < 11) || (k > 11 && k < 17))
      presses.push_back({P::kLight, k, kRight, ""});
  }
  // Also sends the hint as the argument, but without the undo step that the light panel takes
  // first.
  for (int k = 1; k <= 10; ++k)
    presses.push_back({P::kLine, k, kClick, "route act_light 0 " + Hint(P::kLine, k)});
  // Indexed by button, one code for each of the 23 buttons. The codes follow no formula, so they
  // are written out.
  const int codes[] = {21, 121, 22, 23, 123, 24, 25, 125, 26, 27, 127, 28,
                       29, 129, 30, 41, 141, 42, 43, 143, 44, 151, 152};
  // Each button sends the same command name, a tab and its code: button 1 gives "颜色渐变设置", a tab
  // and 121.
  for (int k = 0; k < 23; ++k)
    presses.push_back({P::kLightSet, k, kClick,
                       "route act_light 0 颜色渐变设置\t" + std::to_string(codes[k])});
  ExpectPresses(presses, t);
}

TEST(ElementPanelCommands, TransparencyAnswersShowAtTheCursor) {
  struct Case {
    const char* answer;
    const char* feedback;
  };
  // The number after "light=" is handed to the keep-transparency operation and also chooses the
  // message. The values 11 to 14 go up in quarters and show 24 above the cursor; 0 shows 20 above
  // it.
  const Case cases[] = {
      {"light=11", "op keep-transparency 11; at 0,-24 1/4透明"},
      {"light=12", "op keep-transparency 12; at 0,-24 半透明"},
      {"light=13", "op keep-transparency 13; at 0,-24 3/4透明"},
      {"light=14", "op keep-transparency 14; at 0,-24 全透明"},
      {"light=0", "op keep-transparency 0; at 0,-20 不透明"},
  };
  RecordingTarget t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    t.answer = c.answer;
    // The answer is read after the command has been routed, so the operation and the message come
    // last in the trail.
    EXPECT_EQ(PressOn(t, {P::kLight, 3, kClick, ""}),
              std::string("undo; route act_light 0 透明; ") + c.feedback);
  }
}

TEST(ElementPanelCommands, FigurePanelButtonsSendTheirCommands) {
  RecordingTarget t;
  // On the skeleton panel a click first sets the tool mode to 0, while a mouse button going down
  // leaves the mode alone. For button 17 that means a click ends in mode 1313 each time, unlike
  // its counterpart on the group panel, which switches back and forth.
  std::vector<Press> presses = {
      {P::kSkeleton, 0, kClick, "mode 0; undo; route skeleton_add_line 0 7"},
      {P::kSkeleton, 1, kClick, "mode 0; undo; route skeleton_add_area 0 7,9"},
      {P::kSkeleton, 2, kClick, "mode 0; undo; route skeleton_add_circle 0 7,9"},
      {P::kSkeleton, 3, kClick, "mode 0; menu Skeleton_Menu1 0"},
      {P::kSkeleton, 4, kClick, "mode 0; menu Skeleton_Menu2 0"},
      {P::kSkeleton, 5, kClick, "mode 0; undo; route skeleton_transparent 0 1"},
      {P::kSkeleton, 6, kClick, "mode 0"},
      {P::kSkeleton, 6, kLeft,
       "undo; route skeleton_del_p_line 0 7,9; float 右键恢复全部边线"},
      {P::kSkeleton, 6, kRight, "undo; route skeleton_del_p_line_all 0 7,9"},
      {P::kSkeleton, 7, kClick, "mode 0; undo; op front"},
      {P::kSkeleton, 8, kClick, "mode 0; undo; op back"},
      {P::kSkeleton, 9, kClick, "mode 0; op copy-figure"},
      {P::kSkeleton, 10, kClick, "mode 0; op paste-figure"},
      {P::kSkeleton, 11, kLeft, "route skeleton_zoom_out 0 1"},
      {P::kSkeleton, 11, kRight, "route skeleton_zoom_out_small 0 1"},
      {P::kSkeleton, 12, kLeft, "route skeleton_zoom_in 0 1"},
      {P::kSkeleton, 12, kRight, "route skeleton_zoom_in_small 0 1"},
      {P::kSkeleton, 13, kLeft, "undo; route skeleton_rotate_l 0 1"},
      {P::kSkeleton, 13, kMiddle, "undo"},
      {P::kSkeleton, 14, kLeft, "undo; route skeleton_rotate_r 0 1"},
      {P::kSkeleton, 14, kMiddle, "undo"},
      {P::kSkeleton, 15, kClick, "mode 0; undo; route skeleton_rotate_h 0 1"},
      {P::kSkeleton, 16, kClick, "mode 0; undo; route skeleton_rotate_v 0 1"},
      {P::kSkeleton, 17, kClick, "mode 0; mode 1313; replace-cursor"},
      {P::kSkeleton, 18, kClick, "mode 0; undo; route skeleton_copy_other 0 1"},
      {P::kSkeleton, 19, kClick, "mode 0; undo; route skeleton_orient 0 1"},
      {P::kSkeleton, 20, kClick, "mode 0; undo; route skeleton_drag_no_move 0 1"},
      {P::kSkeleton, 21, kClick, "mode 0; menu Shadow_Menu 0"},
      {P::kSkeleton, 21, kRight, "menu Shadow_Menu 0"},
      {P::kSkeleton, 21, kLeft, ""},
      {P::kSkeleton, 22, kClick, "mode 0; menu Skeleton_sel_Menu 0"},
      {P::kSkeleton, 22, kRight, "op person-panel"},
      {P::kSkeleton, 23, kClick, "mode 0; route KG_EditB_set 0 1; panels"},
      {P::kSkeleton, 24, kLeft, "op motion-demo"},
      {P::kSkeleton, 24, kClick, "mode 0"},
      {P::kSkeleton, 13, kMove, "foot 左旋10度(按鼠标右键可输任意角度)"},
      {P::kSkeleton, 14, kMove, "foot 右旋10度(按鼠标右键可输任意角度)"},
      {P::kSkeleton, 22, kMove, "foot 左键菜单，右键图形"},
      {P::kSkeleton, 0, kMove, ""},
      {P::kRepair, 0, kClick, "op repair-previous"},
      {P::kRepair, 1, kClick, "op repair-next"},
      {P::kRepair, 2, kClick, "undo; op region 8"},
      {P::kRepair, 11, kClick, "op repair-edit"},
  };
  // Buttons 3 to 10 stand for regions 0 to 7, so button 3 gives "op region 0" and button 10 "op
  // region 7". Button 2 is outside this pattern with region 8 and has its own row.
  for (int k = 3; k <= 10; ++k)
    presses.push_back({P::kRepair, k, kClick, "undo; op region " + std::to_string(k - 3)});
  // Indexed by button. Upper and lower case are mixed and must stay as they are, since the names
  // are compared exactly.
  const char* face[] = {"Face_reload",   "brow_height",    "eye_open",      "face_eyelash",
                        "face_eyecenter", "face_eyetears", "face_eyedltx",  "face_eyedltxb",
                        "nose_width",    "nose_height",    "mouth_open",    "mouth_width",
                        "jaw_width",     "jaw_height",     "face_smile",    "face_pain",
                        "Face_Rotate_X", "Face_Rotate_X_R"};
  for (int k = 0; k < 18; ++k) {
    // Each name is checked twice, through a press and through the lookup by hint, so the two ways
    // can't drift apart.
    presses.push_back({P::kFace, k, kClick, std::string("route ") + face[k] + " 0 12"});
    EXPECT_EQ(FaceCommandForHint(PanelHints(P::kFace)[static_cast<size_t>(k)]), face[k]);
  }
  // A hint that belongs to no face button gives an empty name.
  EXPECT_EQ(FaceCommandForHint(platform::Utf8ToGbk("没有")), "");
  ExpectPresses(presses, t);
}

TEST(ElementPanelCommands, RotationsAskTheirAngleWithTheRightButton) {
  struct Case {
    int button;
    int angle;
    std::string trail;
  };
  // The undo step is taken before the question, so it stays even when no rotation follows. Button
  // 14 turns the other way by negating the reply: 30 is sent as -30. A reply of 0 or, as the last
  // row shows, -4 sends nothing.
  const Case cases[] = {
      {13, 30, "undo; ask 输入角度 5; route skeleton_rotate 0 30"},
      {14, 30, "undo; ask 输入角度 5; route skeleton_rotate 0 -30"},
      {13, 0, "undo; ask 输入角度 5"},
      {14, -4, "undo; ask 输入角度 5"},
  };
  RecordingTarget t;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.angle));
    // Replaces the whole queue, so each case starts with exactly its own reply.
    t.angles = {c.angle};
    EXPECT_EQ(PressOn(t, {P::kSkeleton, c.button, kRight, ""}), c.trail);
  }
  // Slants: any answer but 0 is sent, a negative one too.
  const Case slants[] = {
      {1, -20, "ask 输入角度 5; undo; page italic_left_ang=-20; redraw"},
      {2, 15, "ask 输入角度 5; undo; page italic_right_ang=15; redraw"},
      {3, 0, "ask 输入角度 5"},
      {4, 7, "ask 输入角度 5; undo; page italic_down_ang=7; redraw"},
  };
  // Here the order is the other way round from the rotations: the question comes first, and a
  // reply of 0 leaves no undo step behind.
  for (const Case& c : slants) {
    SCOPED_TRACE(Hint(P::kGroup, c.button));
    t.angles = {c.angle};
    EXPECT_EQ(PressOn(t, {P::kGroup, c.button, kRight, ""}), c.trail);
  }
}

TEST(ElementPanelCommands, RepairOnAFigureSelectsItsPartsAndRefusesToTrim) {
  RecordingTarget t;
  // Switches the same three buttons from picture repair to the figure: 0 and 1 now route a
  // selection command with the joint 12, and 2 only shows its message, with no undo step and no
  // region operation.
  t.repairingFigure = true;
  ExpectPresses({{P::kRepair, 0, kClick, "route skeleton_select_last_b 3 12"},
                 {P::kRepair, 1, kClick, "route skeleton_select_one 3 12"},
                 {P::kRepair, 2, kClick, "float 人物不可修剪"}},
                t);
}

TEST(ElementPanelCommands, GroupAndArrangementButtonsSendTheirCommands) {
  RecordingTarget t;
  // The rows for button 15 must keep their order. The first left press finds mode 0 and sets 1313,
  // the target remembers it, and the second finds 1313 and goes back to 0 with a redraw. The right
  // button does nothing there. The answer is empty throughout this table, so button 20 ends after
  // its page command.
  std::vector<Press> presses = {
      {P::kGroup, 0, kRight, "op free-bend"},
      {P::kGroup, 1, kLeft, "undo; page italic_left; redraw"},
      {P::kGroup, 1, kMiddle, "undo; page italic_left; redraw"},
      {P::kGroup, 2, kLeft, "undo; page italic_right; redraw"},
      {P::kGroup, 3, kLeft, "undo; page italic_up; redraw"},
      {P::kGroup, 4, kLeft, "undo; page italic_down; redraw"},
      {P::kGroup, 5, kRight, "undo; page italic_behind=0; redraw"},
      {P::kGroup, 14, kClick, "menu Shadow_Menu 0"},
      {P::kGroup, 15, kLeft, "mode 1313; replace-cursor"},
      {P::kGroup, 15, kLeft, "mode 0; redraw"},
      {P::kGroup, 15, kRight, ""},
      {P::kGroup, 16, kLeft, "undo; page center_expand_0; redraw"},
      {P::kGroup, 16, kRight, "undo; page center_expand_1; redraw"},
      {P::kGroup, 17, kLeft, "undo; page border_expand_L; redraw"},
      {P::kGroup, 17, kRight, "undo; page border_expand_R; redraw"},
      {P::kGroup, 18, kLeft, "undo; page border_expand_U; redraw"},
      {P::kGroup, 18, kRight, "undo; page border_expand_D; redraw"},
      {P::kGroup, 19, kClick, "route act_light 50 color_merge"},
      {P::kGroup, 20, kClick, "page G_combiner_info"},
      {P::kGroup, 21, kMove, "menu Draw_tx_Menu 1"},
      {P::kGroup, 1, kMove, "foot 左倾斜10度(按鼠标右键可输任意角度)"},
      {P::kGroup, 2, kMove, "foot 右倾斜10度(按鼠标右键可输任意角度)"},
      {P::kGroup, 3, kMove, "foot 上倾斜10度(按鼠标右键可输任意角度)"},
      {P::kGroup, 4, kMove, "foot 下倾斜10度(按鼠标右键可输任意角度)"},
      {P::kMultiSelect, 0, kClick, "drop; route act_layer 0 hide_select; panels"},
      {P::kMultiSelect, 1, kClick, "drop; route act_layer 0 lock_select; panels"},
      {P::kMultiSelect, 2, kClick, "route act_layer 0 other_select; panels"},
      {P::kLightDot, 0, kClick, "op brighten"},
      {P::kLightDot, 1, kClick, "op darken"},
      {P::kLightDot, 2, kClick, "page line_add=1; redraw"},
      {P::kLightDot, 3, kClick, "page line_dec=1; redraw"},
      {P::kLightDot, 4, kClick, "route act_light 0 place_hide; drop; panels"},
      {P::kLightDot, 5, kClick, "route act_light 0 place_lock; drop; panels"},
      {P::kZoom, 0, kClick, "op zoom-original"},
      {P::kZoom, 1, kClick, "op zoom-previous"},
      {P::kZoom, 2, kClick, "op zoom-next"},
      {P::kZoom, 12, kClick, "op zoom-show"},
      {P::kPicture, 0, kClick, "op trace"},
      {P::kPicture, 1, kClick, "op picture-transparent"},
      {P::kPicture, 2, kClick, "op picture-cut"},
      {P::kPicture, 3, kClick, "op picture-copy"},
      {P::kPicture, 4, kClick, "op picture-save"},
      {P::kPicture, 5, kClick, "route act_light 0 place_hide; drop; panels"},
      {P::kPicture, 6, kClick, "route act_light 0 place_lock; drop; panels"},
  };
  // Page commands for buttons 6 to 13, looked up with k - 6: button 6 sends Italic_Rotate_H_Up and
  // button 13 Center_Move_Down.
  const char* flips[] = {"Italic_Rotate_H_Up", "Italic_Rotate_H_Down", "Italic_Rotate_V_Left",
                         "Italic_Rotate_V_Right", "Center_Move_Left", "Center_Move_Right",
                         "Center_Move_Up", "Center_Move_Down"};
  for (int k = 6; k <= 13; ++k)
    presses.push_back({P::kGroup, k, kClick, std::string("undo; page ") + flips[k - 6] + "; redraw"});
  // Commands for buttons 3 to 10, looked up with k - 3. These take an undo step first, which the
  // rows for buttons 0 to 2 of the same panel don't.
  const char* arrange[] = {"set_width_eq",   "set_height_eq",  "set_align_top", "set_align_bottom",
                           "set_align_left", "set_align_right", "set_layout_h", "set_layout_v"};
  for (int k = 3; k <= 10; ++k)
    presses.push_back({P::kMultiSelect, k, kClick,
                       std::string("undo; route act_layer 0 ") + arrange[k - 3] + "; panels"});
  // The ratio follows from the position: button 3 gives 10 and button 11 gives 90.
  for (int k = 3; k <= 11; ++k)
    presses.push_back({P::kZoom, k, kClick, "op zoom-ratio " + std::to_string((k - 2) * 10)});
  // Two buttons share each flag, so k / 2 picks the name, and the even button sends 1, the odd one
  // 0. Button 5 gives "press 5; op put-light 0". The toggle is pressed before the operation runs.
  const char* flags[] = {"put-size", "put-angle", "put-light", "put-melt"};
  for (int k = 0; k < 8; ++k)
    presses.push_back({P::kGetPut, k, kClick,
                       "press " + std::to_string(k) + "; op " + flags[k / 2] +
                           (k % 2 == 0 ? " 1" : " 0")});
  // Indexed by button, for example button 4 sends width 8. The steps are uneven, so the width
  // can't be worked out from the position.
  const int widths[] = {1, 2, 3, 5, 8, 12, 15, 20, 30, 50};
  for (int k = 0; k < 10; ++k)
    presses.push_back({P::kDot, k, kClick,
                       "press " + std::to_string(k) + "; op dot-width " + std::to_string(widths[k])});
  // The edge toggles send 0 and 1 in button order, the reverse of the pairs above, where the first
  // button sends 1.
  presses.push_back({P::kDot, 10, kClick, "press 10; op dot-edges 0"});
  presses.push_back({P::kDot, 11, kClick, "press 11; op dot-edges 1"});
  ExpectPresses(presses, t);
  // The combination information is shown when the page answers.
  t.answer = platform::Utf8ToGbk("组合：3");
  // The same button as in the table, now with an answer waiting: its text is floated unchanged
  // after the page command.
  EXPECT_EQ(PressOn(t, {P::kGroup, 20, kClick, ""}), "page G_combiner_info; float 组合：3");
}

TEST(ElementPanelCommands, PartNameBoxesNameTheShapesOrTheGroup) {
  RecordingTarget t;
  // Blanks around the typed name are dropped before it is sent. Naming a shape then goes through
  // the same three steps as the hide button: place_hide, drop, panels.
  ShapePartNameChanged(t, platform::Utf8ToGbk("  左眼 "));
  EXPECT_EQ(t.Trail(), "route set_kuname 0 左眼; route act_light 0 place_hide; drop; panels");
  // These functions are called directly, not through PressOn, so the trail has to be cleared by
  // hand between the calls.
  t.trail.clear();
  ShapePartNameChanged(t, "");
  EXPECT_EQ(t.Trail(), "route set_kuname 0 ; route act_light 0 place_hide; drop; panels")
      << "an empty line clears the name and still hides the group";
  t.trail.clear();
  // Naming a group trims the blanks too, but sends only the name: nothing is hidden, and the
  // selection stays.
  GroupPartNameChanged(t, platform::Utf8ToGbk(" 树叶"));
  EXPECT_EQ(t.Trail(), "route set_g_kuname 0 树叶");
}

TEST(ElementPanelCommands, TheTutorialRecorderTakesPressesFirst) {
  RecordingTarget t;
  // While the recorder takes presses, not even the change to mode 0 that starts a skeleton click
  // may appear.
  t.tutorialTakes = true;
  for (P panel : {P::kLight, P::kSkeleton, P::kGroup, P::kDot}) {
    SCOPED_TRACE(PanelLayout(panel).name);
    EXPECT_EQ(PressOn(t, {panel, 0, kClick, ""}), "");
  }
  t.tutorialTakes = false;
  t.awaitingTarget = true;
  // Waiting for a target also stops the events of a mouse button going down. Without it, these two
  // presses would leave a hide command and an undo step with a rotation.
  EXPECT_EQ(PressOn(t, {P::kLight, 26, kLeft, ""}), "") << "waiting for a target";
  EXPECT_EQ(PressOn(t, {P::kSkeleton, 13, kLeft, ""}), "");
  // A button past the catalogue does nothing.
  t.awaitingTarget = false;
  // The leaf panel has buttons 0 and 1, so 2 is the first index past its end.
  EXPECT_EQ(PressOn(t, {P::kLeaf, 2, kClick, ""}), "");
  EXPECT_EQ(PressOn(t, {P::kGroup, 99, kLeft, ""}), "");
}

}  // namespace
}  // namespace hlxk
