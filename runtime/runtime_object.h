// The animation runtime TXK: one object that animates one page on behalf of
// a program editor.  The three languages translate their calls into calls
// of TXK operations; an operation changes the page (loads materials,
// selects, sets motion modes ...) or plays frames of the animation.
//
// Call convention.  Every operation a program can call has one of the
// shapes
//     TmyFun xk_name(std::string_view args);
//     TmyFun xk_name(std::string_view args, std::string_view folder);
// where args is the call's whole argument text as written in the program
// and folder is the material folder of the text languages (MaterialDir;
// the block language passes an empty text).  The interpreters may call the
// methods directly or through Call(name, args, folder), which finds the
// operation by its script name (ASCII case ignored).  An operation never
// throws: its result is a TmyFun pair whose ErrorText is empty on success
// and one of the fixed texts below otherwise.  Most operations do nothing
// and answer empty when the page has no current layer.
//
// A few operations take typed arguments (RunSegment, WaitMs, RenderFrame,
// CaptureFrame); the interpreters call them for statements that need no
// parsing.
//
// The runtime has no thread of its own.  It runs on the UI thread inside an
// interpreter's call; frame loops and waits keep the window alive by
// pumping the event loop through platform::Ui().PumpEvents() and end after
// the current frame once StopRequested is set.  Time comes from an injected
// clock and chance from an injected random source (platform/clock.h), so
// that tests are exact.
//
// The page is borrowed: the editor's private page, never the user's
// document (PrivatePageCopy makes one from a document page).  The methods
// are spread over several files by topic:
//   runtime_object.cpp       construction, reset, names, selection, Call
//   runtime_frames.cpp       the frame loop, rendering and frame capture
//   runtime_materials.cpp    materials, instances and copy families
//   runtime_motion.cpp       motion modes, tracks and the shared words
//   runtime_speech.cpp       speech, sounds, players, captioned runs and
//                            timed subtitles (with runtime/sound_track.*)
//   runtime_recording_aids.cpp  recorded pages, the frame cache, recent
//                            actors, the state dump, a document background
//   person_actions.cpp       acts, action tracks, expressions, colours and
//                            touch settings of persons and elements
//   runtime_selection.cpp    size, turn and place of the selection, its bounds
//   runtime_targets.cpp      the target point and the moves relative to it
//   runtime_game_widgets.cpp countdown, score, buttons, element values and
//                            the script dialog
//   runtime_copies.cpp       copies, layer transfer, props on figures, shadows
//   runtime_placement.cpp    boxed placement, element queries, statement marks
//   runtime_person_states.cpp  entry states of persons, pace, facing, small states
#pragma once

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "shapes/figure/held_group_source.h"
#include "foundation/run_context.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"
#include "runtime/canvas_captions.h"

class QIODevice;
class QImage;

namespace hlxk {

class CommandProgress;
class TP;
class TG;
class TL;
namespace platform {
class TBitmap;
class TCanvas;
}

// --- The result of an operation ------------------------------------------------

struct TmyFun {
  AnsiString Value;      // the call's value; "1" true/found, empty false
  AnsiString ErrorText;  // empty on success
  void Clear() {
    Value.clear();
    ErrorText.clear();
  }
  bool Ok() const { return ErrorText.empty(); }
};

// --- The argument text ---------------------------------------------------------

// The arguments of one call: the text cut at every comma outside double
// quotes (SplitCommaQuoted: an empty text gives one empty item, a final
// comma an empty last item); each item read trimmed and without one pair of
// surrounding double or single quotes (TrimUnquoteArg).  Items beyond the
// end are empty; numbers are 0 when the item is not one.
class TXKArgs {
 public:
  explicit TXKArgs(std::string_view text);
  int Count() const { return items_.Count(); }
  AnsiString Text(int i) const;  // trimmed and unquoted
  AnsiString Raw(int i) const;   // as written
  int Int(int i) const;          // TextToInt of Text(i)
  double Real(int i) const;      // TextToReal of Text(i)
  bool Has(int i) const { return i >= 0 && i < Count(); }

 private:
  TStringList items_;
};

// --- Fixed error texts (name: the script name, "xk_" and all) ------------------

// "函数<name>参数不对": a wrong number of arguments.
AnsiString XkWrongArgsText(std::string_view name);
// "函数<name>运行错误": the operation cannot be carried out.
AnsiString XkRunErrorText(std::string_view name);
// "函数<name>不存在": no operation of that name.
AnsiString XkUnknownText(std::string_view name);
// "运行嵌套太深，已停止。": calls or runs nested beyond their cap.
AnsiString XkTooDeepText();

// --- What the runtime asks of its editor -----------------------------------------

// The creating editor installs one (SetHost); the default shows nothing and
// keeps everything intact.
class TRuntimeHost {
 public:
  virtual ~TRuntimeHost() = default;
  // A rendered frame is shown on the main window's paper.
  virtual void ShowFrame(const platform::TBitmap& /*frame*/) {}
  // Recording progress text for the editor's status panel.
  virtual void ShowRecordProgress(const AnsiString& /*text*/) {}
  // One recorded frame for the editor's progress bar (block editor only).
  virtual void StepProgressBar() {}
  // The editor's info text drawn on every frame of a background animation.
  virtual AnsiString InfoText() { return {}; }
  // Timed motion of a background animation: the main window's motion timers
  // play the prepared segment for the seconds (TXK::StartTimedMotion).
  virtual void StartTimedMotion(int /*seconds*/) {}
  // The program asked to be run again (xk_restart): the editor restarts it
  // once the statement under way has ended.
  virtual void RestartProgram() {}
};

// The pictures the scene effects draw with (BuiltInEffectPictures below).
inline constexpr int kEffectPictureCount = 12;
using TEffectPictures = std::array<const platform::TBitmap*, kEffectPictureCount>;

// --- The point hit test's answer ------------------------------------------------

// The centre (floored) of the element found at a point, whether one was
// found (-1 none, 1 found) and its name.
struct TPoint3_s {
  int X = 0;
  int Y = 0;
  int Hit = -1;
  AnsiString Name;
};

// --- The runtime object ----------------------------------------------------------

// Frames of one recording at most: the loop stops after frame 24001.
inline constexpr int kMaxRecordedFrame = 24000;
// Page texts a pages recording keeps at most.
inline constexpr int kMaxRecordedPages = 250;
// Nested operation calls (an event run inside a wait inside a call ...)
// and nested frame loops and waits at most.
inline constexpr int kMaxCallDepth = 64;
inline constexpr int kMaxRunDepth = 16;
// Milliseconds of one frame.
inline constexpr int kFrameMs = 100;
// The longest wait there is: an int of milliseconds (about 24.8 days), and
// the frames of a segment that long.  A program's longer waits and counts
// are held at these, so no clock they reach runs over.
inline constexpr int kLongestWaitMs = INT_MAX;
inline constexpr int kLongestSegmentFrames = kLongestWaitMs / kFrameMs;
// The milliseconds of a wait of that many seconds, rounded and at most
// kLongestWaitMs; 0 for a negative number or NaN.
int WaitMsOfSeconds(double seconds);
// A segment's frame count held to 0 ... kLongestSegmentFrames (NaN: 0);
// the fraction dropped.
int SegmentFrames(double frames);

class TXK {
 public:
  // The run context of the programs it runs (borrowed, outlives the
  // runtime), the page the program animates (borrowed) and the paper's
  // size at this moment.  clock and random default to the platform's.
  TXK(TRunContext& run, TP* page, int paper_width, int paper_height,
      platform::ClockSource* clock = nullptr, platform::RandomSource* random = nullptr);
  ~TXK();
  TXK(const TXK&) = delete;
  TXK& operator=(const TXK&) = delete;

  // Before every run of a program (the source file's name; empty from the
  // constructor).  In FrameCacheMode the first source names the frame
  // cache folder; the folder is made here when missing.  Leaves the page, CopyCounters, SoundTrack, RecordedPages,
  // the target point, Recording, StopRequested and the borrowed objects
  // alone: the editors and interpreters set those around a run.
  void ResetForRun(std::string_view source_file);
  // Appends the text and CR LF to DebugText.
  void AddDebugLine(std::string_view text);
  void SetHost(TRuntimeHost* host) { host_ = host; }
  // The state of the run under way: the stop request, the input, the
  // counters and clocks (foundation/run_context.h).
  TRunContext& RunContext() const { return run_; }
  TRuntimeHost& Host() { return host_ ? *host_ : default_host_; }

  // --- The one entry of the interpreters ----------------------------------------
  // The operation of that script name (ASCII case ignored) with the
  // arguments; "函数<name>不存在" for a name that is none.  The operation
  // table holds how many arguments each takes: on a page with a current
  // layer another count answers "函数<name>参数不对" (or its family's text)
  // and does nothing.  Calls nested deeper than kMaxCallDepth answer
  // XkTooDeepText() and do nothing.
  TmyFun Call(std::string_view name, std::string_view args, std::string_view folder = {});
  static bool IsOperation(std::string_view name);

  // --- Names and selection ----------------------------------------------------------
  // xk_select(name): "2" when a family copy was selected, "1" an element,
  // empty when nothing (the page's selection is cleared first).
  TmyFun xk_select(std::string_view args);
  // xk_exists(name): "1" when a live element has that name.
  TmyFun xk_exists(std::string_view args);
  TmyFun xk_w(std::string_view args);  // the paper width
  TmyFun xk_h(std::string_view args);  // the paper height
  TmyFun xk_select_all(std::string_view args);
  TmyFun xk_select_clear(std::string_view args);
  // The name of the first selected live element in page order; empty.
  AnsiString SelectedName();
  // The first selected live element in page order; nullptr when none.
  TG* SelectedGroup();
  // A random entry of DefaultActions ("挥手,一次,,,").
  AnsiString RandomDefaultAction();

  // --- Materials, instances and copy families (runtime_materials.cpp) --------------
  TmyFun LoadMaterial(std::string_view args, std::string_view folder);      // xk_load
  TmyFun LoadMaterialFile(std::string_view args, std::string_view folder);  // xk_load_file
  TmyFun xk_load_all(std::string_view args, std::string_view folder);
  TmyFun xk_load_file_all(std::string_view args, std::string_view folder);
  TmyFun xk_rename(std::string_view args);
  TmyFun xk_show(std::string_view args);
  TmyFun xk_del(std::string_view args);
  // A free family name: the name, else the first free <name>_1 ...
  // <name>_1000, else the first free <name>_<n> beyond; never one in use.
  AnsiString UniqueFamilyName(std::string_view name) const;
  // Adds each group of the text as copy <family>$<i>; copy 0 shown and
  // selected, the others hidden; a CopyCounters line.  True when a group
  // holds a skeleton figure.
  bool LoadMaterialGroups(std::string_view text, std::string_view family);
  void SetFamilyVisible(std::string_view name, std::string_view state);
  // The value: the copy shown now ("0" for a name without a family line).
  AnsiString ShowNextCopy(std::string_view name, std::string_view state, bool keep_first,
                          bool select);
  // The group edit command on every element of the family (or of the plain
  // name); toggle_mirror flips their mirrored flag.
  void ApplyToFamily(std::string_view name, std::string_view command, bool toggle_mirror);
  // CopyCounters: count and current of a family; false when it has no line.
  bool FamilyCounter(std::string_view family, int& count, int& current) const;
  void SetFamilyCurrent(std::string_view family, int current);

  // Block statements on the current layer (nothing without one).
  // 清除: every element that is not a background element is deleted.
  void ClearCurrentLayer();
  // 作为背景 with "所有", "所有素材", "所有标签" or (any other word) the
  // selection.
  void MarkAsBackground(std::string_view word);
  // 作为主角: the note on every selected element.
  void MarkAsLead(std::string_view text);
  // 透明: the polygon shapes of the selected element's family (its name up
  // to "$"), on every layer, see-through by the value (light v + 10 for
  // v > 0, else v) and without their outline.
  void SetFamilyTransparency(int value);
  // 删除所有…: the elements of a category.
  void DeleteLayerCategory(std::string_view word);
  // The elements whose lifetime ends at the event (下一个, 下一素材 …); the
  // index of the last one ended, -1 when none.
  int ExpireLayerElements(std::string_view event);
  // Every element of the page that shows a video is deleted.
  void DeleteAllVideos();
  // An element showing the picture file, added (index < 0) or in place of
  // element index, named after the file, selected.
  void InsertPictureFile(int index, std::string_view file);
  // An element showing the frame-sequence file, named after it, selected.
  void InsertSequenceFile(std::string_view file);
  // 视频 and 视频框 (runtime_video_placing.cpp): the arguments 文件名,
  // 声音 ("要": with its sound), 循环, 特效, 大小, 坐标X, 坐标Y, 开始, 时长,
  // 存活, 小窗.  A new element (or element index of the current layer in
  // its place) named 视频-<file name>, selected, sized and placed; the first
  // video with sound of a run removes the page's videos with sound, the
  // first without every video; the clip of the video before is played out
  // first and the new one's waits in PendingSpeech.  Nothing without a
  // current layer or with fewer than three arguments.  The value: 存活.
  AnsiString PlaceVideo(int index, std::string_view args, bool boxed,
                        CommandProgress* bar = nullptr);
  // 形状修剪: "<a>:<name>,<b>:<points>" gives the first selected element the
  // shape mode "<name>=<points>".
  void SetSelectedProperty(std::string_view text);

  // --- Motion modes and tracks (runtime_motion.cpp) ---------------------------------
  TmyFun SetMotionMode(std::string_view args);  // xk_mode
  TmyFun xk_layer_mode(std::string_view args);
  TmyFun xk_layer_bk(std::string_view args);
  TmyFun xk_trk(std::string_view args);
  TmyFun xk_trk_move(std::string_view args);
  TmyFun xk_move_rect(std::string_view args);
  TmyFun xk_copy_to_trk(std::string_view args);
  // The track text as points: as many points as ";" in the text.
  static std::vector<TPoint> ParseTrackPoints(std::string_view text);
  // "沿轨迹线,小,中速,连续" on the selection when a track statement asked for
  // it, once.
  void ApplyPendingTrackMotion();
  // The timed statements of a background animation (KeepBackground) hand
  // their time to the main window: the segment is prepared and the host's
  // motion timers play the seconds (the first argument, 5 when absent).
  // Nothing without a current layer.
  void StartTimedMotion(std::string_view args);

  // --- Actions and expressions of persons (person_actions.cpp) ----------------------
  TmyFun xk_act_m(std::string_view args);
  // xk_act_select and xk_exp_select; the last argument texts given are kept
  // in LastActionText and LastExpressionText.
  TmyFun SelectAction(std::string_view args);                // xk_act_select
  TmyFun SelectExpression(std::string_view args);            // xk_exp_select
  TmyFun SelectActionAndExpression(std::string_view args);   // xk_act_exp_select
  TmyFun SetPersonColour(std::string_view args);             // xk_person_color
  TmyFun SetTouch(std::string_view args);                    // xk_touch_set
  TmyFun SetPersonTouch(std::string_view args);              // xk_person_touch_set
  TmyFun AddPicture(std::string_view args);                  // xk_add_graph
  TmyFun ShowPicture(std::string_view args);                 // 查看追加图片
  TmyFun xk_body_cursor(std::string_view args);
  TmyFun xk_body(std::string_view args);
  // The paint offset of a place word (居中, 偏中, 对称, 左一点 …) for a
  // figure whose bounds' centre is at x.
  TPoint PlaceWordOffset(std::string_view word, double x) const;
  // The lines in reverse order, each followed by CR LF.
  static AnsiString ReverseLines(std::string_view text);
  // Tears for the presets 大哭 and 流泪 on the face lines of an expression.
  static AnsiString AddTears(std::string_view text, std::string_view word);
  // The first shape of the first selected group becomes the rectangle
  // (0,0) (0,h) (w,h) (w,0) without its picture; false unless both sizes
  // are positive.
  bool SetRectPlaceholder(int width, int height);
  // A selected skeleton figure starts its action track afresh.
  void RestartFigureAction();
  // The figure group the person calls act on: the selection when it is a
  // figure, else the last figure group of the page; nullptr when none.
  TG* FigureGroup();
  // --- Size, turn and place of the selection (runtime_selection.cpp) ----------------
  // A selected name with a dollar mark addresses its whole copy family.
  // Moves keep each element's centre inside its movement rectangle (or the
  // paper widened by its size on every side); an element that would leave
  // it stays where it is.
  TmyFun xk_zoom(std::string_view args);        // factor, about each element's centre
  TmyFun xk_zoom_def(std::string_view args);    // w[, h]: fitted keeping the aspect
  TmyFun xk_zoom_def_w(std::string_view args);  // w: the width becomes w
  TmyFun xk_zoom_def_h(std::string_view args);  // h: the height becomes h
  TmyFun xk_expand(std::string_view args);      // w, h: each element by itself
  TmyFun xk_rotate(std::string_view args);      // angle; the value: the argument text
  TmyFun xk_rotate_h(std::string_view args);    // mirrored left-right
  TmyFun xk_rotate_v(std::string_view args);    // mirrored top-bottom
  TmyFun xk_move(std::string_view args);        // dx, dy
  TmyFun xk_move_to(std::string_view args);     // x, y: the centre ("" paper centre, "--" kept)
  // An edge on a coordinate: xk_move_xy (x, y) the top-left corner;
  // xk_move_x, _y, _xr, _yd ([v]) the left, top, right, bottom edge (no
  // value: the paper's own edge).
  TmyFun xk_move_xy(std::string_view args) { return MoveSelectionEdge(args, 0); }
  TmyFun xk_move_x(std::string_view args) { return MoveSelectionEdge(args, 1); }
  TmyFun xk_move_y(std::string_view args) { return MoveSelectionEdge(args, 2); }
  TmyFun xk_move_xr(std::string_view args) { return MoveSelectionEdge(args, 3); }
  TmyFun xk_move_yd(std::string_view args) { return MoveSelectionEdge(args, 4); }
  TmyFun MoveSelectionEdge(std::string_view args, int edge);
  // One coordinate (floor) of the bounds of the named elements or family
  // on all layers, or without a name of the current layer's selection:
  // left, top, width, height, centre x, centre y, right, bottom.
  TmyFun xk_select_x(std::string_view args) { return GetSelectionBound(args, 0); }
  TmyFun xk_select_y(std::string_view args) { return GetSelectionBound(args, 1); }
  TmyFun xk_select_w(std::string_view args) { return GetSelectionBound(args, 2); }
  TmyFun xk_select_h(std::string_view args) { return GetSelectionBound(args, 3); }
  TmyFun xk_select_cx(std::string_view args) { return GetSelectionBound(args, 4); }
  TmyFun xk_select_cy(std::string_view args) { return GetSelectionBound(args, 5); }
  TmyFun xk_select_xr(std::string_view args) { return GetSelectionBound(args, 6); }
  TmyFun xk_select_yd(std::string_view args) { return GetSelectionBound(args, 7); }
  TmyFun GetSelectionBound(std::string_view args, int index);

  // --- Copies, layer transfer, props and shadows (runtime_copies.cpp) --------------
  // xk_copy(x, y): a copy of the selection centred on the point (named
  // <name>_1), or of the selected copy's whole family as a new family (its
  // name in the run's LastCopyFamilies); xk_copys(columns, rows): the
  // selection replaced by a grid of copies half a size apart.
  TmyFun xk_copy(std::string_view args);
  TmyFun xk_copys(std::string_view args);
  // xk_put_layer(n[, "后面"]): the selected element (every copy of its
  // family) into layer n, on top or painted first.
  TmyFun xk_put_layer(std::string_view args);
  // xk_body_put(person, place, "前"|other): the selection hangs on the
  // person's bone ending at the place, in front of or behind its parts;
  // xk_body_get(ignored, place) takes it off the selected figure again;
  // xk_body_place(pose or place, "后"|other) raises the holding bones.
  TmyFun xk_body_put(std::string_view args);
  TmyFun xk_body_get(std::string_view args);
  TmyFun xk_body_place(std::string_view args);
  // xk_shadow(angle): a skewed copy painted behind the selection, named
  // <name>_s (the value).
  TmyFun xk_shadow(std::string_view args);
  // For the family of an instance <family>$<k> with a CopyCounters line:
  // the first free "_<i>" (1 ... 10000) with the line <family>_<i> added
  // with the same counters; empty for a family without a line.
  AnsiString NewFamilySuffix(std::string_view instance);

  // --- Boxed placement, element queries, statement marks (runtime_placement.cpp) ----
  // xk_load_to(x1, y1, x2, y2, material[, n]) and xk_load_file_to (a file
  // instead of a material): block n fitted into the box, remembered; the
  // value is the element's name in double quotes.  xk_put places the
  // remembered material again at its own place and size, xk_put_to (x1, y1,
  // x2, y2) into a box.
  TmyFun xk_load_to(std::string_view args);
  TmyFun xk_load_file_to(std::string_view args, std::string_view folder);
  TmyFun xk_put(std::string_view args);
  TmyFun xk_put_to(std::string_view args);
  // xk_mouse_select(x, y[, "否"][, "含"|"只含"]): "1" when the element under
  // the point whose centre is farthest was selected.  xk_mouse_in(x, y):
  // "1" inside the selection's bounds (edges included), else "0".
  TmyFun xk_mouse_select(std::string_view args);
  TmyFun xk_mouse_in(std::string_view args);
  // By name (a family for a name with "$"): shown or hidden, moved by
  // (dx, dy), centred on (x, y); "1", or "函数<op>参数<name>不存在".
  TmyFun xk_select_show(std::string_view args);  // TXK.SelectShowHide
  TmyFun xk_select_move(std::string_view args);
  TmyFun xk_select_move_to(std::string_view args);
  // xk_dis(name1, name2): the distance of the centres, rounded down.
  TmyFun xk_dis(std::string_view args);
  // xk_text_put(name, text): the text in the named elements' text shapes.
  TmyFun xk_text_put(std::string_view args);
  // xk_showing(name): "1" when the first live element so named is shown.
  TmyFun xk_showing(std::string_view args);
  // The block statement's id, lifetime word and category code on the
  // selected elements (every copy of a selected family).
  void SetSelectionLifetime(std::string_view id, std::string_view lifetime,
                            std::string_view category);
  // The statement's argument text on the selected elements (not a family).
  void NoteSelectionArgs(std::string_view text);
  // Remembered by xk_load_to and xk_load_file_to for xk_put and xk_put_to
  // (LastMaterialName with the fields of the run below).
  AnsiString LastMaterialText;
  AnsiString LastMaterialKey;

  // --- Person states and small element states (runtime_person_states.cpp) --------
  // The entry of a called material (the block's 调出素材): a person's state
  // gives its action and binds its props to its body places, sized by the
  // statement's size; 隐藏 and 动态绘画-<speed> act on any element; any other
  // word becomes the selection's motion mode.  False for 静止 and "".
  bool SetPersonState(std::string_view name, std::string_view size, std::string_view person,
                      std::string_view mode);
  // The pace word on a track: every frame line twice (慢一点 or none), three
  // (再慢一点) or four times (最慢), name lines dropped, the first track_bg
  // line and the frame line after it once; other words change nothing.
  static AnsiString SlowTrack(std::string_view text, std::string_view pace);
  // 翻转 to a facing: 0 left-right forward, 1 left-right turned, 2 and 3 the
  // same top-bottom; the selection's whole family is flipped when needed.
  void FlipToFacing(int kind);
  // The edit command to the named element, or to every copy of a family
  // with a CopyCounters line (each selected on its own); true.
  bool SendCommandToFamily(std::string_view name, std::string_view command);
  // Selects the first element of that whole name on a layer that is not a
  // background layer; that layer becomes current.
  bool SelectByNameInPage(std::string_view name);
  // "x,y": the selected element's centre there (0 meaning the paper's middle).
  void CenterSelectionAt(std::string_view text);
  // The named element is selected and no longer stepped; "1", or empty.
  AnsiString FreezeElement(std::string_view name);

  // --- The target point and moves relative to it (runtime_targets.cpp) -------------
  // TargetX below -9999 means no target.  Setting the target asks for the
  // next loaded material to be placed there (PlaceAtTarget).
  // xk_cursor(x, y[, place word]): the point, or a place of the paper or
  // of the selection named by the word.
  TmyFun xk_cursor(std::string_view args);
  TmyFun xk_cursor_dxy(std::string_view args);  // dx, dy added to the target
  // xk_move_to_cursor([steps[, speed word[, mirror word]]]): the selection
  // in steps to the target, one rendered frame a step; a reversal of the
  // direction mirrors it by the mirror word (上下, 左右, 上下左右).
  TmyFun xk_move_to_cursor(std::string_view args);
  TmyFun xk_move_arc(std::string_view args);  // cx, cy, r, degrees counter-clockwise
  TmyFun xk_sc_po(std::string_view args);     // name, dx, dy: beside that element
  // xk_move_bind(target, place, turn word, dx, dy, element, mode, lifetime,
  // motion after): the selection (or the named element) follows the place
  // of the target from frame to frame, turning with it for 旋转; mode
  // 接触绑定 waits until the two touch; after the lifetime (seconds, 0 none)
  // it is let go with the motion named last.  An empty target unbinds.
  TmyFun xk_move_bind(std::string_view args);
  // The block statements' places (the selection's centre put there).
  void MoveLayerToTarget(std::string_view args);  // [steps[, speed word]]
  void MoveSelectionToTarget(std::string_view args);  // dx, dy from the target
  // The mouse position text is "x,y".
  void MoveSelectionToMouseSide(std::string_view word, std::string_view mouse);
  void MoveSelectionToRandomPlace(std::string_view word, std::string_view mouse);
  // The selection's centre (every copy's for a family) on the point.
  void MoveSelectionCentreTo(double x, double y);

  // --- Touch tests and touch reactions (runtime_touch.cpp) ------------------------
  // Boxes touch when they overlap strictly after both are shrunk about
  // their centres: by the factor itself when it is exactly 1, else by the
  // factor kept within 0.01 ... 0.8.  A box b without width or height
  // never touches.
  static bool BoxesTouch(const TRectD& a, const TRectD& b, double factor);
  // xk_touch(target, factor[, layer switch[, visibility switch]]): "1" when
  // the selection touches the target (or, without one, any other touchable
  // element); the element touched becomes the selection.
  TmyFun xk_touch(std::string_view args);
  // [factor]: the first hidden (shown) unselected element under the
  // selection is shown (hidden), "1"; xk_touch_if gives its quoted name.
  TmyFun xk_touch_show(std::string_view args);
  TmyFun xk_touch_hide(std::string_view args);
  TmyFun xk_touch_if(std::string_view args);
  // The armed touch reaction of one group (the frame step calls it for every
  // group with bl_touch): once its box touches the watched element's, it is
  // disarmed and the group and the watched element react by their words.
  // Always false.
  bool ApplyTouchReaction(int layer, int group);
  // The first touchable element whose box strictly holds the point:
  // visibility 0 any, 1 shown only, 2 hidden only.
  void HitTestPoint(int x, int y, TPoint3_s& point, int visibility);
  // The block language's box conditions and the deletion of what has left
  // the paper (sides: 1 off to the left, 2 right, 3 top, 4 bottom, else any).
  bool TargetInSelection();
  bool SelectionOffPaper(int side);
  int SelectionMeanSize();
  bool BoxOffPaper(const TRectD& box) const;
  bool AnyElementOffPaper();
  int DeleteElementsOffPaper();

  // --- The frame loop (runtime_frames.cpp) -------------------------------------------
  // Runs the frames: nothing for frames <= 0; else PrepareSegment,
  // PlayFrames, FinishSegment.  A live run is paced against the clock
  // (kFrameMs a frame), a recorded run as fast as it can, pumping the
  // event loop at least once a frame.
  void RunSegment(int frames, bool with_sound = false, bool keep_caption = false);
  void PrepareSegment();
  void PlayFrames(int frames, bool with_sound, bool keep_caption);
  void FinishSegment();
  // One frame of a segment: counters, steps, render (and capture while
  // recording).  i: the frame's index within its segment.
  void PlayOneFrame(int i);
  // Milliseconds until the next frame is due on the run's schedule (at
  // least 1, at most one frame).
  int MsToNextFrame();
  // A live segment played from the event loop (TLiveSegment) instead of a
  // loop: the start and the end around its frames.
  void BeginLiveFrames(int frames, bool with_sound);
  void EndLiveFrames(bool with_sound);
  // One frame step of the layers' own motion and of every group.
  void StepLayers(int frame);
  void StepFrame(int frame, bool single_step);
  // Silent videos take turns: after a video is placed the first plays and
  // the later ones wait; each frame a finished one hands over to the next.
  void QueueSilentVideos();
  void RotateSilentVideos();
  // Every element of the page whose video has sound is deleted.
  void DeleteSoundVideos();
  // Copy animation of a family whose copies moved in this frame: by copy
  // 0's motion mode (and frame index) the next copy is shown.
  void AnimateFamilyCopies(std::string_view family);
  // Composes the frame into the back buffer and shows it.
  void RenderFrame();
  // The Python-like turtle's marker on the frame while TurtleVisible: a red
  // filled arrow head, its tip 15 pixels ahead along TurtleHeading, its two
  // back corners 15 pixels away at 120 and 240 degrees from the heading and
  // its notch on the turtle's point.
  void DrawTurtleMarker(platform::TCanvas& c);
  // While the pointer overlay is on (DrawingHandShown): PointerCharacter's
  // element is put on the last drawn point, or without a pointer character
  // the drawing hand is drawn there on the frame.
  void PaintPointerOverlay(platform::TBitmap& frame);
  // Shows the back buffer again without composing.
  void ShowFrame();
  // The page into the bitmap: back colour, page, the editor's info text.
  void PaintFrame(platform::TBitmap& bitmap, bool with_background, bool with_bevel);
  // Waits, pumping the event loop; while recording, the current frame is
  // captured again every kFrameMs.  Ends at once on StopRequested.
  void WaitMs(int ms);
  void WaitCapped(int limit, int ms);
  // While recording and a frame is rendered: saves it as the next numbered
  // frame file (or keeps the page text in a pages recording).
  void CaptureFrame(int mode = 0);
  // Recording starts: frame number 0, FrameRendered off, the frame folder
  // emptied (made when missing).
  void StartRecording();
  // Bound elements follow their targets (before every render).
  void FollowBindings();
  // The offset a binding keeps from its target: the point (x, y), or
  // without `use_point` the centre of the element named (selected first),
  // less the target's place point, each floored.  (0, 0) when the target
  // is not on the page, there is no point, or the place is an edge word
  // (上边, 下边, 左边, 右边 and their 靠 forms), which needs no offset.
  TPoint PlaceOffset(std::string_view element, std::string_view target, int x, int y, bool use_point,
                     std::string_view place);
  TmyFun xk_run_one(std::string_view args);
  TmyFun xk_draw(std::string_view args);
  TmyFun delay(std::string_view args);
  // The frame file of a frame number: <FrameFolder>/<n, 5 digits>.bmp|png
  // (NumberedFramePath, the frame folder's one numbered form).
  AnsiString FrameFilePath(int number) const;
  // The cached frame of a frame number: <FrameCacheDir>/T<n><extension>.
  AnsiString CachedFramePath(int number, std::string_view extension) const;
  // A frame whose number is within CachedFrames and whose cached picture
  // exists is taken from the cache instead of being rendered: copied into
  // the frame folder while recording, loaded and shown in a caching live
  // run.  True when it was.
  bool ReuseCachedFrame();

  // --- Speech, sounds, captioned runs (runtime_speech.cpp) --------------------------
  // xk_speak(text[, flag]): SpeakLine with DefaultVoice; xk_voice(id) sets
  // DefaultVoice.
  TmyFun xk_speak(std::string_view args);
  TmyFun xk_voice(std::string_view args);
  // xk_playsound(file[, caption, volume %, speaker display, speaker, action,
  // action repeat, action option]): the sound with its speakers talking,
  // the animation running for its length.
  TmyFun xk_playsound(std::string_view args);
  // xk_playsound_bk(file[, volume %]): the background sound, played from
  // start_steps x 100 ms (recorded: a "0=" entry instead).
  TmyFun xk_playsound_bk(std::string_view args) { return PlayBackgroundSound(args, 0); }
  TmyFun PlayBackgroundSound(std::string_view args, int start_steps);
  // xk_run(frames[, caption, speaker display, speaker, action, action
  // repeat, action option, expression repeat, expression option]).
  TmyFun xk_run(std::string_view args);
  // xk_delay_time(n): n seconds of frames without sound.
  TmyFun xk_delay_time(std::string_view args);
  // The captioned run behind xk_run and the block's timed statements.
  void RunWithCaption(std::string_view args, bool with_sound, bool continuing, bool in_seconds);
  // The selected element's name when AutoSpeaker is on; else empty.
  AnsiString SpeakerOfSelection();
  // The speakers of a speaker word: none for "" or "无"; every actor for
  // "_所有_" (when ActorList holds two or more); else the word.
  std::vector<AnsiString> SpeakersOf(std::string_view speaker) const;
  // The named element stops talking (the empty face expression).
  void ClearExpression(std::string_view name);
  // Speech with timed subtitles: the clip played (recorded: "4=" entry),
  // the subtitles loaded from <clip>.ti; no frames are run here.
  AnsiString SpeakLineTimed(std::string_view voice, std::string_view text, std::string_view speed);
  // A placed video's pending clip is played out (or PendingRunFrames run).
  void PlayPendingSpeech();
  // Every frame: the timed subtitle due at FramesPlayed.
  void AdvanceTimedSubtitle();
  // Block 声音 at a time: "<seconds>,<file>" on the background player, looping.
  void PlaySoundAtTime(std::string_view args);
  // Player control: the voice-clip player (channel 0) and the background
  // player (channel 1) of platform/sound_output.h.
  void PlayBkSoundFrom(std::string_view file, bool loop, int position_steps);
  void PlayBkSound(std::string_view file, int position_steps) {
    PlayBkSoundFrom(file, false, position_steps);
  }
  void PlayBkSoundAt(int position_steps, std::string_view file) {
    PlayBkSoundFrom(file, true, position_steps);
  }
  void StopSoundPlayer();
  void StopBackgroundPlayer();
  void ReleaseSoundPlayer();
  bool ReleaseBackgroundPlayer();
  // <temp folder>\basewav_<n>.wav, a second of silence copied there from
  // the program folder's basewav.wav (made there first when missing).
  static AnsiString BaseWavPath(int n);

  // --- Layer operations (runtime_layers.cpp) ---------------------------------------
  // The current layer as a whole and the page's list of layers; each answers
  // empty when there is no current layer (xk_layer_no "-1").
  TmyFun xk_layer_clear(std::string_view args);
  TmyFun xk_layer_insert(std::string_view args);  // the new layer's index
  TmyFun xk_layer_copy(std::string_view args);    // dx, dy: the copy's index
  TmyFun xk_layer_no(std::string_view args);
  // Every element of the current layer becomes one named by the argument
  // (sc_<layer index> without one); that name.
  TmyFun xk_layer_merge(std::string_view args);
  TmyFun xk_layer_top(std::string_view args) { return LayerToTopOrBottom(args, 1); }
  TmyFun xk_layer_bottom(std::string_view args) { return LayerToTopOrBottom(args, 0); }
  TmyFun LayerToTopOrBottom(std::string_view args, int code);
  TmyFun xk_layer_get(std::string_view args);  // KeptLayer := the layer's text
  TmyFun xk_layer_put(std::string_view args);
  TmyFun xk_layer_show(std::string_view args);  // visible[, 1: every element]
  TmyFun xk_layer_tr(std::string_view args);
  TmyFun xk_layer_move(std::string_view args);
  TmyFun xk_layer_zoom(std::string_view args);  // about the centre of the bounds
  TmyFun xk_layer_rotate(std::string_view args);
  TmyFun xk_layer_light(std::string_view args);
  TmyFun xk_layer_rand_move(std::string_view args);
  TmyFun xk_layer_rand_zoom(std::string_view args);
  TmyFun xk_layer_rand_rotate(std::string_view args);
  TmyFun xk_layer_view(std::string_view args);
  TmyFun xk_layer_wh(std::string_view args);
  TmyFun xk_layer_layout(std::string_view args);  // 居中, 居左 … 居右下
  // New page contents: one empty layer (xk_new_b keeps the first light
  // curve, ClearCanvas the track lines and long-lived elements, unless the
  // word is 含背景, which whitens the background picture instead).
  TmyFun xk_new(std::string_view args);
  TmyFun xk_new_b(std::string_view args);
  TmyFun ClearCanvas(std::string_view args);
  // The current layer's elements and layer n's change places; "图层错误".
  TmyFun SwapLayers(std::string_view args);

  // --- Colours and drawings (runtime_drawing.cpp) -----------------------------------
  TmyFun xk_color(std::string_view args);    // r, g, b or a colour text: FillColor
  TmyFun xk_bcolor(std::string_view args);   // PenColor
  TmyFun xk_bkcolor(std::string_view args);  // the page's background colour
  TmyFun xk_draw_line(std::string_view args);
  TmyFun xk_draw_circle(std::string_view args);
  TmyFun xk_draw_pie(std::string_view args);
  TmyFun xk_draw_poly(std::string_view args);
  // The rectangle family by code: 0 rectangle, 1 triangle, 2 diamond,
  // 3 parallelogram, 4 hexagon, 5 trapezium.
  TmyFun DrawPolygonShape(std::string_view args, int code);
  TmyFun xk_draw_rect(std::string_view args) { return DrawPolygonShape(args, 0); }
  TmyFun xk_draw_ang(std::string_view args) { return DrawPolygonShape(args, 1); }
  TmyFun xk_draw_dia(std::string_view args) { return DrawPolygonShape(args, 2); }
  TmyFun xk_draw_para(std::string_view args) { return DrawPolygonShape(args, 3); }
  TmyFun xk_draw_hex(std::string_view args) { return DrawPolygonShape(args, 4); }
  TmyFun xk_draw_trap(std::string_view args) { return DrawPolygonShape(args, 5); }
  TmyFun xk_draw_trk(std::string_view args);  // the track as a line, or "面" an area
  TmyFun xk_border(std::string_view args);
  TmyFun xk_gradual_size(std::string_view args);
  TmyFun xk_d_size(std::string_view args);
  // xk_d(name[, mode]): 光点 and 暗点 at the paper's centre, or a decoration
  // of the 点缀 menu by its name centred there (split into outline shapes
  // for any mode but 集中); "没有这样的点缀 <name>" for a name it has not.
  TmyFun xk_d(std::string_view args);
  // The shape kind of a decoration name; 0 when there is none.
  static int DecorationKind(std::string_view name);
  // The decorations' names besides 光点 and 暗点, in menu order.
  static TStringList DecorationNames();
  // The selection's colours (a selected name with "$" addresses its family
  // on every layer): fill, pen, both on every shape but light curves.
  TmyFun xk_select_color(std::string_view args) { return RecolourSelection(args, "xk_select_color", 0); }
  TmyFun xk_select_bcolor(std::string_view args) { return RecolourSelection(args, "xk_select_bcolor", 1); }
  TmyFun xk_color_replace(std::string_view args) { return RecolourSelection(args, "xk_color_replace", 2); }
  // Brighter (n > 0), darker (n < 0) or back to the kept colours (0).
  TmyFun xk_light(std::string_view args) { return BrightenSelection(args, "xk_light", true); }
  TmyFun xk_color_change(std::string_view args) { return BrightenSelection(args, "xk_color_change", false); }

  // --- The background (runtime_background.cpp) --------------------------------------
  // xk_bk(background, scene word, effect word, speed word, colour); the only
  // error text is "xk_bk函数,已有背景" (the page holds a light curve).
  TmyFun xk_bk(std::string_view args);
  // The text of a file (a document's or a material's block text) into the
  // page; "文件不存在".
  TmyFun xk_read_file(std::string_view args);
  // A picture file as a selected picture element of at most 200 x 200 in
  // the paper's middle, its picture kept in the picture store; "文件不存在".
  TmyFun xk_read_jpg(std::string_view args);
  // Pixels per frame of a speed word: 高速 4, 中速 3, 低速 2, 极低速 1, else 4.
  static int BackgroundStep(std::string_view word);
  // A picture background's effect set-up and placement by the scene word.
  void SetUpBackground();
  // One frame of the scene word's scrolling.
  void StepBackgroundScroll();
  // The background picture into the frame, zoomed or at its place, and the
  // frame's zoom or scroll step (none while BkPaused).
  void PaintBackgroundStep(platform::TBitmap& frame);
  // 背景暂停 and 背景继续 pause and resume the background; 视频暂停,
  // 视频继续 and 视频反向 (with "-小窗" those of the small window) pause, run
  // on or turn round the page's videos.  True.
  bool BackgroundVideoCommand(std::string_view word);
  // The background picture (the runtime's own, white, when none is borrowed).
  platform::TBitmap& BackgroundPicture();
  // The background step, then the effect word's weather or scenery over it
  // (scene_effects.cpp), into the frame being composed.
  void PaintSceneEffects(platform::TBitmap& frame);
  // The particles of the effect word, made when a picture background loads.
  void SetUpSceneParticles();
  // The effects drawn with the lent pictures (clouds, birds, leaves, stars,
  // sun and moon, fish, glints, waves; scene_picture_effects.cpp): their
  // particles, and one frame of the effect word (false for a word that is
  // none of them).
  void SetUpPictureParticles();
  bool PaintPictureEffect(platform::TBitmap& frame);

  // --- Labels, arrow markers and narration (runtime_labels.cpp) ----------------------
  // xk_text_set(font, size, colour): the label settings a blank value keeps.
  TmyFun xk_text_set(std::string_view args);
  // A label (text element) centred on (x, y) from "x, y, text"; the size
  // word measures its box, border code, alignment (0 left, 1 centre, 2
  // right, plus 10 vertical) and colour names come from the caller.
  TmyFun AddLabel(std::string_view args, std::string_view size_word, int border, int align,
                  std::string_view border_colour, std::string_view font_colour);
  TmyFun xk_text(std::string_view args) { return AddLabel(args, {}, 0, 1, {}, {}); }
  TmyFun xk_text_l(std::string_view args) { return AddLabel(args, {}, 0, 0, {}, {}); }
  TmyFun xk_text_r(std::string_view args) { return AddLabel(args, {}, 0, 2, {}, {}); }
  // text, font, size, horizontal and vertical place, colour, lines shown,
  // pixels per frame: the crawl starts again from below.
  TmyFun SetNarrationText(std::string_view args);
  // picture file, place, height, scale %, speed, x offset: one queued line.
  TmyFun xk_png_say(std::string_view args);
  // direction, size, flash[, x, y, lifetime]: an arrow marker named
  // 箭头-<n>; the value is the lifetime word.
  TmyFun AddArrowMarker(std::string_view args);

  // --- Overlays over the finished frame (runtime_overlays.cpp) ---------------------
  // The caption (the timed subtitle, else CaptionText) word by word in
  // lines at CaptionStyle's place, backed, shadowed, coloured in character
  // by character (涂色) or outlined by CaptionFill.
  void PaintCaption(platform::TBitmap& frame);
  // The narration crawl: NarrationA lines seen at once, rising NarrationB
  // pixels a frame, hidden once every line has left the box.
  void PaintNarration(platform::TBitmap& frame);
  // The queued pictures, one after another, rising into their windows from
  // the lower edge and on out at the top; only while no crawl runs.
  void PaintPicSay(platform::TBitmap& frame);
  // While ShowTargetCross: a red cross of +-30 pixels on the target point.
  void PaintTargetCross(platform::TBitmap& frame);
  // One caption line at (x, y) by the alignment (0 before, 1 centred, 2
  // after the point): the height of a horizontal line, the width of a
  // vertical one.
  int PaintCaptionLine(platform::TBitmap& frame, const AnsiString& line, bool vertical, int align,
                       int y, int x);
  // Characters of lines 0 ... i - 1 while the caption is coloured in, else 0.
  int CaptionCharsBefore(const TStringList& lines, int i) const;
  // One narration line in NarrationColor outlined in black (white for a
  // black text); the line's height.
  int PaintOutlinedLine(platform::TBitmap& bitmap, const AnsiString& line, int align, int y, int x);

  // --- Aids around recording (runtime_recording_aids.cpp) -------------------------
  // The recorded pages as a document: first line, header, the page texts,
  // "HLEnd"; false (nothing written) without pages.  The list is emptied.
  bool SaveRecordedPages(std::string_view first_line, std::string_view header,
                         std::string_view path);
  // Frame cache index upkeep: "<statement>=<frame>" lines.  NoteCacheMark
  // adds a line for a statement not noted yet (only in FrameCacheMode).
  bool NoteCacheMark(int statement, int frame);
  int CachedFrameCount() const;
  // The index belongs to the statements of the run that made it.  Before a
  // run that may reuse cached frames (before ResetForRun): every mark after
  // the first mark of a statement from the first one that differs from
  // those of the last such run is removed, so only frames made before any
  // changed statement ran are reused and a changed program never replays
  // stale ones; the statements are kept for the next run.
  void MatchFrameCache(const TStringList& statements);
  void SaveFrameCacheIndex();
  // After a rendered live frame in FrameCacheMode: the frame as
  // T<FrameNumber>.bmp (.png with TransparentFrames) in FrameCacheDir, or
  // its page text in a pages recording.
  void SaveCachedFrame();
  // The recent actors of <program folder>\_actor_.ini (at most 30, oldest
  // first); NoteActor adds an actor of the run and, when its material file
  // exists, moves it to the end of the recent list.
  void LoadRecentActors();
  void SaveRecentActors();
  void NoteActor(std::string_view name);
  // Every layer and live element as text lines (CR LF): "图层:<i>", then
  // "  <name>[选中][隐藏](<x>,<y>)身份号:<v> 运动模式:<m>(<c>) 素材动作:<a>".
  AnsiString DumpRuntimeState();
  // The first page of a document file painted into the background picture
  // (the runtime's own when none is borrowed).  The document is read into
  // a page of the runtime's own: the user's open document is never
  // touched.  False when the file cannot be read or has no page.
  bool LoadDocumentAsBackground(std::string_view file);

  // --- Countdown, score, buttons, element values and the script dialog -------
  // (runtime_game_widgets.cpp)
  // xk_timer(seconds[, 启动][, action]): the countdown label "_sys_timerb"
  // at (30, 20) made on first use, the countdown timer started or stopped.
  TmyFun xk_timer(std::string_view args);
  // xk_timer_run(word): the countdown back to its seconds, started for 启动.
  TmyFun xk_timer_run(std::string_view args);
  // One second of the countdown timer: one less on the label (a frame is
  // rendered).  True when it reached zero: the timer is then off, and the
  // editor runs CountdownAction or, without one, stops the program.
  bool CountdownTick();
  void UpdateCountdownLabel(int seconds);
  // xk_score(n): the score label "_sys_score" in the top right corner;
  // xk_score_v(n): n added to it.  A frame is rendered.
  TmyFun xk_score(std::string_view args);
  TmyFun xk_score_v(std::string_view args);
  int GetScore();
  bool HasScoreLabel();
  // One frame of the score label's growing effect (xk_score_v starts it).
  void StepScoreEffect();
  // xk_button(text, width, height, font size[, style][, x or function][, y]
  // [, statement index]): a button element 按钮-<text> (shape kind 4005).
  TmyFun xk_button(std::string_view args);
  // A press and a release on the paper while buttons are live: (layer,
  // element) of the button hit, (-1, -1) when none.
  std::pair<int, int> PressButtonAt(int x, int y);
  std::pair<int, int> ReleaseButtonAt(int x, int y);
  // 灰盒子 (at least three arguments): a grey box (kind 4006); 等待按键's
  // prompt as a pale button in the middle of the paper.
  TmyFun AddGreyBox(std::string_view args);
  void AddPromptButton(std::string_view text);
  // xk_set_value(value[, 获取]), xk_get_value, xk_state(show | hide),
  // xk_hide_act(action): the selection's integer value, visibility, and the
  // hidden elements brought back with an action.
  TmyFun xk_set_value(std::string_view args);
  TmyFun xk_get_value(std::string_view args);
  TmyFun xk_state(std::string_view args);
  TmyFun xk_hide_act(std::string_view args);
  // xk_dialog(prompt, mode[, default]): the script dialog; the answer when
  // confirmed, empty otherwise.
  TmyFun xk_dialog(std::string_view args);
  // xk_restart: the editor runs the program again (TRuntimeHost).
  TmyFun xk_restart(std::string_view args);

  // ============================ fields =======================================
  // Given to the constructor.
  TP* Page = nullptr;
  int PaperWidth = 0;
  int PaperHeight = 0;

  // Borrowed from the creating editor (never freed here).  With no back
  // buffer given the runtime composes into one of its own.
  platform::TBitmap* BackBuffer = nullptr;
  platform::TBitmap* BkPicture = nullptr;
  QIODevice* ResourceStream = nullptr;
  TStringList* PrintLines = nullptr;  // the text interpreters' printf lines
  // PrintLines, pointed at a list of the runtime's own when none was given
  // (the block language's views of variables and elements).
  TStringList& EnsurePrintLines();

  // Folder of the recorded frames (the run folder's mp4 sub-folder, model
  // path); empty: nothing is written.
  AnsiString FrameFolder;

  // Owned lists.
  TStringList DefaultActions;
  TStringList CopyCounters;  // <family>=<count>=<current>
  TStringList ActorList;
  TStringList SoundTrack;
  TStringList RecordedPages;
  TStringList LayerMotionTexts;
  TStringList TimedSubtitles;
  // The block editor's segment starts: <statement id>=<seconds>, noted by
  // the 分段 statements of a run.
  TStringList SegmentTimes;

  // Settings and state of a run (ResetForRun gives the start values).
  AnsiString MaterialDir;
  AnsiString TrackText;
  std::vector<TPoint> TrackPoints;
  int TargetX = 0;
  int TargetY = 0;
  bool PlaceAtTarget = false;
  bool PendingTrackMotion = false;
  int BlockOffsetX = 0;
  int BlockOffsetY = 0;
  int FillColor = 0;
  int PenColor = 0;
  int LineWidth = 1;
  AnsiString LabelFont;
  int LabelFontSize = 50;
  double SizeFactor = 1.0;
  int BkColor = 0xFFFFFF;
  bool BkPaused = false;
  AnsiString BkPlacement;  // the scene word: alignment and scrolling
  AnsiString BkEffect;     // the effect word
  AnsiString BkSpeed;      // the speed word
  int BkPicX = 0;          // the picture's top-left corner on the paper
  int BkPicY = 0;
  double BkZoom = 1.0;
  // The zoom direction (1 growing, -1 shrinking) and the phase of the
  // back-and-forth and round scrolls, in one field.
  double BkZoomDir = 1.0;
  // The narration crawl: its lines, font, size, place words, colour, lines
  // shown at once (A), pixels per frame (B), scroll position (C), started
  // (D), and whether it has run out.
  TStringList NarrationLines;
  AnsiString NarrationFont;
  int NarrationFontSize = 0;
  AnsiString NarrationPlaceH;
  AnsiString NarrationPlaceV;
  int NarrationColor = 0;
  int NarrationA = 0;
  int NarrationB = 0;
  int NarrationC = 0;
  int NarrationD = 0;
  bool NarrationHidden = false;
  // The scene effects' pictures (none lent: those effects draw nothing).
  TEffectPictures EffectPictures{};
  // One TAB-separated line per queued scrolling picture.
  TStringList PicSayQueue;
  // The scrolling picture shown now: its queue index (-1 before the first),
  // whether it has gone through, its step, place, rows risen so far, window
  // height and scale.
  int PicSayIndex = -1;
  bool PicSayDone = false;
  int PicSayStep = 0;
  int PicSayLeft = 0;
  int PicSayTop = 0;
  int PicSayScrolled = 0;
  int PicSayHeight = 0;
  double PicSayScale = 1.0;
  // The caption's reveal: characters a frame and those of the lines before
  // the one painted; the caption's words as lines.
  double CaptionSpeed = 1.0;
  int CaptionRevealOffset = 0;
  TStringList CaptionLines;
  bool ShowTargetCross = false;
  int BkSoundSeconds = 0;
  bool BindActive = false;
  int StepCounter = 0;
  bool Prepared = false;
  int FrameDebt = 0;
  unsigned StartTick = 0;
  bool DrawToPaper = true;
  bool VideoPlaced = false;
  bool PicturePlaced = false;
  bool KeepBackground = false;
  bool DebugInfo = false;
  bool TraceMode = false;
  AnsiString DebugText;
  bool SoundAccounted = false;
  AnsiString PointerCharacter;
  int CaptionFrames = 0;
  int CaptionRevealPos = -1;
  int CaptionFrameCount = 0;
  AnsiString TimedSubtitle;
  int SpeechCount = 0;
  int LastMoveDX = 0;
  int LastMoveDY = 0;
  AnsiString KeptLayer;
  AnsiString LastMaterialName;

  // Speech, captions and sound (runtime_speech.cpp, sound_track.cpp).
  // SpeechEngine: 1 the platform's voices, 2 the online service, other
  // values the offline helper.
  int SpeechEngine = 0;
  bool PackageMode = false;
  AnsiString PendingSpeech;   // a placed video's clip, played by the next segment
  AnsiString LastVoiceFile;
  int BkSoundStart = 0;       // where the block's background sound starts, 100-ms steps
  AnsiString CaptionText;     // the caption of the playing segment
  AnsiString SpeakerDisplay;  // the speaker display word ("--隐藏说话人--" hides)
  AnsiString CurrentSpeaker;
  AnsiString HiddenSpeaker;
  bool AutoSpeaker = false;
  bool AutoIdleAction = false;
  bool ShowTimedSubtitles = true;
  AnsiString DefaultSubtitle;  // 字幕指示: the labelled text of the subtitle hint
  int SubtitleStartFrame = 0;
  int SubtitleIndex = -1;
  int SubtitleDuration = 0;
  int SubtitleEnd = 0;
  int SpeechEndFrame = 0;
  int SubtitleInSeconds = 0;
  // The caption style of 字幕设置.
  AnsiString CaptionFont;
  int CaptionFontSize = 0;
  AnsiString CaptionStyle;
  AnsiString CaptionFill;
  int CaptionColor = 0xFFFFFF;
  int CaptionOutline = 0;
  // The frame number (RuntimeFrameCounter) at which each clip entry of
  // SoundTrack was recorded, by entry index: the clip's picture starts
  // there, so the joined sound can place it exactly.
  std::map<int, int> ClipStartFrames;
  AnsiString LastExpressionText;
  AnsiString LastActionText;

  // The countdown: its seconds, what runs at zero (a function or block
  // name), and the countdown timer (its tag: the seconds left).
  int CountdownSeconds = 0;
  AnsiString CountdownAction;
  int CountdownTag = 0;
  bool CountdownRunning = false;

  // The frame cache of the block editor's runs (runtime_recording_aids.cpp).
  AnsiString FrameCacheDir;
  TStringList FrameCacheIndex;
  TStringList FrameCacheStatements;  // the statements FrameCacheIndex belongs to
  int CachedFrames = 0;
  bool FrameCacheMode = false;
  TStringList RecentActors;

  platform::ClockSource& Clock() { return *clock_; }
  platform::RandomSource& Random() { return *random_; }
  // The bitmap frames are composed in (BackBuffer or the runtime's own).
  platform::TBitmap& Frame();
  // "生成:<s>秒,耗时:<s>秒" of the recording (with the frames drawn) to the
  // host's status panel.
  void ShowRecordProgress();

 private:
  // The selection's name has a dollar mark: the family part before "$".
  static AnsiString FamilyOf(std::string_view name);
  bool HasCurrentLayer() const;
  AnsiString SelectedFamily();
  TmyFun RecolourSelection(std::string_view args, std::string_view name, int part);
  TmyFun BrightenSelection(std::string_view args, std::string_view name, bool family_too);
  void DrawBackgroundFromText(std::string_view text, const TP& scratch);
  void PaintTextAsBackground(std::string_view text, bool add_layer);
  void StepBackgroundZoom(int w, int h);
  void AddGroundLine();
  // A file a program names (<user resources>\_o_<name> in a packaged run).
  AnsiString ProgramFilePath(std::string_view file) const;
  // The material file a program names: bare names in the folder, ".sc" when
  // it has no extension, the package's own copy in a packaged run; its name
  // without folder and extension; its text (empty when unreadable).
  AnsiString MaterialFilePath(std::string_view file, std::string_view folder) const;
  static AnsiString MaterialFileName(std::string_view path);
  static AnsiString MaterialFileText(std::string_view path);
  // The selection of the current layer scaled to fit the box and centred in
  // it; false when the selection has no extent.
  bool FitSelectionIntoBox(int x1, int y1, int x2, int y2);
  // LastMaterialText inserted again, selected, named and keyed as remembered.
  void PlaceRememberedMaterial();
  void FillBackgroundWhite();
  void NewPageContents(std::string_view kept_text);
  // One selected element of one shape, named; the page's selection cleared.
  void AddDrawing(int x, int y, int width, int height, int kind, int colour,
                  std::string_view keys, std::string_view name);
  // The colour argument at index; PenColor when it is missing or empty.
  int DrawingColour(const TXKArgs& a, int index) const;
  bool ReadSelectionCount(std::string_view args, std::string_view name, int& n, TmyFun& result);
  // The selection (its family when the selected name has a dollar mark)
  // scaled by the factor, moved within the paper, or given the edit command.
  void ZoomSelection(double factor);
  void MoveSelectionWithin(double dx, double dy);
  void EditSelection(std::string_view command);
  // The current layer's selection bounds; the zero rectangle without one.
  TRectD SelectionBounds() const;
  // xk_cursor's place words; false (nothing set) when a word beside the
  // selection finds none.
  bool SetTargetByWord(int x, int y, std::string_view word);
  // One new selected element of the current layer: a figure material as a
  // frames group, any other group centred on the paper; then the target
  // placement when it was asked for.
  void InsertMaterialElement(std::string_view name, std::string_view path,
                             std::string_view text, bool figure);
  // PlaceAtTarget: the selection's centre moves to the target point (plus
  // the block offset), once.
  void PlaceSelectionAtTarget();
  // A family's name as the name of its copy shown now (<family>$<current>);
  // any other name as it is.
  AnsiString ShownCopyName(std::string_view name) const;
  // A binding's state before it is followed: a waiting one binds on touch,
  // one past its lifetime is let go; true while it is bound.
  bool UpdateBinding(TG& g);
  // A bound element that turns with its target follows its bone's angle.
  void TurnWithTarget(TG& g, const TG& target);
  void PlayFramesRecorded(int frames, bool with_sound);
  void PlayFramesLive(int frames, bool with_sound);
  void AfterLoop(bool with_sound);
  void NoteRecordingCap();
  void NoteRunTooDeep();

  TRunContext& run_;
  platform::ClockSource* clock_;
  platform::RandomSource* random_;
  TRuntimeHost* host_ = nullptr;
  TRuntimeHost default_host_;
  std::unique_ptr<platform::TBitmap> own_frame_;
  std::unique_ptr<platform::TBitmap> own_background_;
  TStringList own_print_lines_;
  // The narration's scratch bitmap and the scrolling picture, stretched
  // (see-through where the picture is), made on first use.
  std::unique_ptr<platform::TBitmap> narration_bitmap_;
  std::unique_ptr<QImage> pic_say_picture_;
  int call_depth_ = 0;
  int run_depth_ = 0;
  bool cap_noted_ = false;
  bool depth_noted_ = false;
};

// One particle of a scene effect (bubbles: centre X, Y and radii A, B).
struct TSceneParticle {
  int X = 0;
  int Y = 0;
  int A = 0;
  int B = 0;
};
// The particles of the scene effects, shared by every runtime of the process.
std::vector<TSceneParticle>& SceneParticles();

// The twelve pictures of the scene effects, in this order: cloud, bird with
// wings raised, bird with wings level, three leaves, sparkle, moon, sun,
// fish, glint, ripple.  Each is drawn on black and put on the frame with
// OR, so black parts leave the frame as it was.  The block editor lends
// the built-in ones to its runtime; a missing picture draws nothing.
const TEffectPictures& BuiltInEffectPictures();

// The runtime's caption, narration and target cross on the main window's
// paper, for the editor that attaches it (AttachRuntime) while it shows a
// run's page.
class TXKCanvasOverlays : public TRuntimeCanvas {
 public:
  explicit TXKCanvasOverlays(TXK& xk) : xk_(xk) {}
  void DrawCaptionText(TBitmap& picture) override { xk_.PaintCaption(picture); }
  void DrawRollText(TBitmap& picture) override { xk_.PaintNarration(picture); }
  void DrawTargetCross(TBitmap& picture) override { xk_.PaintTargetCross(picture); }

 private:
  TXK& xk_;
};

// The runtime's page as the source of the elements that figures hold on
// their bones (shapes/figure/held_group_source.h), for the editor that
// installs it (SetHeldGroupSource) while its run's page is shown.  Props
// are hung on bones only while the installed source is this runtime's.
class TXKHeldGroups : public HeldGroupSource {
 public:
  explicit TXKHeldGroups(TXK& xk) : xk_(xk) {}
  // Paints the group of this runtime's page with its picture store.
  void PaintHeldGroup(int layer, int group, platform::TBitmap& bitmap) override;
  // The page whose groups the figures hold.
  const TP* HeldPage() const { return xk_.Page; }

 private:
  TXK& xk_;
};

// A private copy of a document page for a run: the page's text read into a
// new page, so nothing a run does reaches the document or its modified mark.
std::unique_ptr<TP> PrivatePageCopy(TP& page);

// One frame of a group's own motion (runtime/group_motion*.cpp) in the run.
// Leaves the step results in the run's StepMoved / StepFlipH / StepFlipV.
void StepGroupMotion(TG& group, TRunContext& run, int frame, int paper_width, int paper_height,
                     bool single_step, QIODevice* picture_store);

}  // namespace hlxk
