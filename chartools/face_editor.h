// The editing model of the face and body-part editor "画人脸" (Tdlg_face):
// one part of a character drawn as vector shapes — a whole face with its
// named face parts (UName Face, Eye_L, Mouth_U …), a body part of a skeleton
// figure, or the outlines that trace a written character (描字).
//
// The figure is MainGroup (its shapes are the parts and free elements) and
// the element groups (several shapes edited as one; a text's shapes that
// share a Group number load into one each).  At most one of the two is in
// use at a time: an edited shape of MainGroup or the current element group.
// Besides the figure the model holds the tools waiting for the canvas, the
// brush stroke, the undo snapshots (51 at most, taken by cuts), the locator
// grid with its two joint locator points, the locate data, the tracing text
// and the current colour.  Everything is in canvas pixels; colours are
// blue-green-red integers.  The window (chartools/ui/face_editor_dialog.h)
// shows the canvas picture this model paints and passes it the mouse, the
// wheel and the keys; questions go through platform::Ui().
#pragma once

#include <memory>
#include <vector>

#include "document/group.h"
#include "editor/colour_step_repeat.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/input_events.h"
#include "platform/string_list.h"

namespace hlxk {

// The tools that wait for a press on the canvas.
enum TFaceTool : int {
  kFaceToolNone = -1,
  kFaceToolPolygon = 0,
  kFaceToolCircle = 2,
  kFaceToolLightSpot = 5,
  kFaceToolDarkSpot = 6,
  kFaceToolLightStripe = 55,
  kFaceToolDarkStripe = 66,
  kFaceToolLine = 81,
  kFaceToolSucker = 1000,
  kFaceToolBrush = 1515,
  kFaceToolEraser = 1616,
};

// Mouse buttons of a press or a drag.
enum class TFaceButton { kLeft, kRight, kMiddle };

// The pen widths of the brush panel, in button order.
inline constexpr int kBrushWidths[] = {1, 2, 3, 5, 8, 12, 15, 20, 30, 50};
// Snapshots kept by the undo list.
inline constexpr int kFaceUndoDepth = 51;

// What a template look-up gives: the figure text, or why there is none.
struct TFaceTemplate {
  AnsiString text;     // the template's data lines (a G block)
  AnsiString problem;  // the message for the user when text is empty
};
// The template of that name (ASCII case ignored) from the template library
// text (material blocks, GBK).  A library that is missing (empty) or holds
// no material block, and a name it does not hold, give a problem message.
TFaceTemplate FindFaceTemplate(const AnsiString& library, const AnsiString& name);
// The built-in template library, read once from the program's resources.
const AnsiString& BuiltinFaceTemplates();

class TFaceEditor : public TColourStepHost {
 public:
  TFaceEditor();
  ~TFaceEditor() override;
  TFaceEditor(const TFaceEditor&) = delete;
  TFaceEditor& operator=(const TFaceEditor&) = delete;

  // --- Set-up and figure text ----------------------------------------------------
  // Prepares an opening: caption (or the font name in 描字 mode), mode (the
  // part name, "描字" for tracing) and the figure text (the text to trace in
  // 描字 mode).  An empty text keeps the figure of the previous opening, or
  // loads the template 小弟弟 when there is none.
  void BeginEdit(const AnsiString& caption, const AnsiString& mode, const AnsiString& text);
  // The figure becomes the text: ungrouped shapes in MainGroup, each set of
  // shapes that share a Group number in an element group of its own.
  void LoadFigureText(const AnsiString& text);
  // The edited figure as one G block ("描字": MergeFaceShapes).
  AnsiString GetGroupText();
  // The 描字 result: every outline merged into one multi-outline shape.
  AnsiString MergeFaceShapes();
  // Loads the template by name; false (figure untouched) with the message
  // shown when the library lacks it or is damaged.
  bool LoadTemplate(const AnsiString& name, const AnsiString& library);
  // "清空": element groups freed, MainGroup emptied, FigureFile forgotten.
  void ClearFigure();

  // --- Canvas --------------------------------------------------------------------
  // The canvas size; the grid is placed in its middle at the first call.
  void SetCanvasSize(int width, int height);
  int CanvasWidth() const { return canvas_.Width(); }
  int CanvasHeight() const { return canvas_.Height(); }
  // Repaints the canvas picture: white, the trace text, the figure, the
  // brush stroke, the grid, the frame and the selection marks.
  void RedrawCanvas();
  const TBitmap& Canvas() const { return canvas_; }
  // The dotted rubber rectangle while a tool or rubber band is dragged.
  bool RubberShown() const { return (toolDrag_ || rubberBand_) && dragging_; }
  TRect RubberRect() const;
  // The centre mark of MainGroup under the mouse (outlined red by the view).
  bool CenterMarkAt(int x, int y, TRect& mark);

  // --- Mouse and keys ------------------------------------------------------------
  int HandleCodeAt(int x, int y);
  void MouseDown(int x, int y, TFaceButton button, TShiftState shift);
  void MouseMove(int x, int y, bool button_down, TFaceButton button, TShiftState shift);
  void MouseUp(int x, int y, TFaceButton button, TShiftState shift);
  // down: the wheel turned towards the user.
  void Wheel(int x, int y, bool down);
  // Arrows (with ctrl: resize by a pixel), Delete, Tab, Esc, Enter, Space.
  enum class TKey { kLeft, kUp, kRight, kDown, kDelete, kTab, kEscape, kEnter, kSpace };
  void KeyDown(TKey key, bool ctrl);
  // Space, Esc on the form, a press beside the canvas: every tool ends and
  // every selection is dropped.
  void ResetTools();

  // --- Tools and commands ----------------------------------------------------------
  // "添加元素-面": the polygon tool, or on an edited free shape its dark
  // decoration added as a new shape.
  void PolygonButton();
  void SetTool(int tool);
  // The brush on or off (true: now on).
  bool ToggleBrush();
  // The eraser on or off; false with no edited shape ("未选元素" is shown).
  bool ToggleEraser();
  void SetPenWidthStep(int width) { PenWidthStep = width; }
  void SetEdgeSmooth(int smooth) { EdgeSmooth = smooth; }
  // "复制一个": the edited shape copied (20, 20) off; false for a named part.
  bool CopyEditedShape();
  // "复制(&C)": the edited shape's text, empty for none or a named part.
  AnsiString EditedShapeText(bool& named_part);
  void Cut();
  void PushUndo();
  void Undo();
  void Redo();
  int UndoCount() const { return UndoList.Count(); }
  int UndoPosition() const { return UndoPos; }
  // Whether 撤消 has an older snapshot, and 还原 a newer one, to load.
  bool CanUndo() const { return UndoPos + 1 < UndoList.Count(); }
  bool CanRedo() const { return UndoPos >= 1; }
  // Whether 剪切 has an element, a shape or selected shapes to take away.
  bool CanCut() const;
  void SelectAll();
  // Whether something is left for 全选 to select.
  bool AnythingUnselected() const;
  void RotateLeft();
  void RotateRight();
  void RotateBy(double degrees);  // "rotate_ang="
  void MirrorHorizontal();
  void MirrorVertical();
  void BorderWider();
  void BorderThinner();
  void TogglePointEdges();  // "消除选择点两边边线"
  void NextPart();
  void PasteElementText(const AnsiString& text);
  void BringToFront();
  void SendToBack();
  // "拖动改变尺寸" pressed.
  void ResizeButton();
  void EnterResizeMode();
  void ToggleHidden();
  void DropArcs();    // "清除曲线"
  void LeaveArcs();   // "曲线转换"
  void ThinPoints();  // "去除多余的点优化数据"
  // Whether a shape keeps its outline as curves (清除曲线, 曲线转换 act), and
  // whether thinning would take points away.
  bool HasCurvedShapes() const;
  bool ThinningChangesPoints();
  // "自动生成眼珠": shown for an edited shape of kind 100; checked when on.
  bool EyeballItemShown() const;
  bool EyeballsOn() const;
  void ToggleEyeballs();

  // --- Grid, locate points, fitting, part names, symmetry (grid and part tools) ---
  void GridButton();
  int LocatorAt(int x, int y) const;
  int GridFrameCode(int x, int y) const;
  // The default locator points of the grid (top, bottom).
  TPoint DefaultTopPoint() const;
  TPoint DefaultBottomPoint() const;
  // The union of the boxes of MainGroup and every element group.
  TRectD FigureBounds();
  // Scales the figure to f of the canvas and centres it; the figure's
  // left edge before the fit.  FitScale is the factor the last fit applied
  // (1 when it scaled nothing).
  double FitToCanvas(double f);
  double FitScale = 1;
  // "提取关节定位数据"; false with the message when there are no locate points.
  bool TakeLocateData();
  bool LocateDataTaken() const { return LocateStore.y1 != LocateStore.y2; }
  void PutLocateData();
  void ClearLocatePoints();
  bool HasLocatePoints() const { return MainGroup.HasLocatePoints(); }
  // The part-name list of the caption; empty: the box is hidden.
  void FillPartList(TStringList& list) const;
  // The Chinese part name of the edited shape (shown in the box).
  AnsiString EditedPartName() const;
  // The box changed by the user: the edited shape's UName.
  void SetEditedPartName(const AnsiString& text);
  // "对称复制": false with "五官不可复制" for a named part.
  bool SymmetricCopy();
  // The face picture of the first live shape (a trimmed transparent PNG).
  TU* FacePictureShape();
  void SetFacePicture(const QImage& png);
  void DropFacePicture();
  // The shapes other than the face picture's are marked deleted.
  void DeleteOtherShapes();

  // --- The tracing picture ("描摹底图") ------------------------------------------------
  // A picture file behind the figure, inset 10; false (the old picture
  // kept) with "图片读取失败" when it cannot be read.
  bool LoadTracePicture(const AnsiString& file);
  // A picture (the clipboard's) behind the figure, inset 10.
  void SetTracePicture(const QImage& picture);
  // "作为底图": the canvas as it is now becomes the picture, inset 0.
  void CanvasAsTracePicture();
  // The frame to (n, n, width - n, height - n), shown and in frame editing.
  void InsetTrace(int n);
  // "底图固定与大小改变", "底图显示与隐藏", "去掉底图": false with "没有底图"
  // when there is no picture.
  bool ToggleTraceEdit();
  bool ToggleTraceShown();
  bool RemoveTracePicture();
  // "底图裁剪": what shows of the picture inside the 10-pixel inset becomes
  // the whole picture.
  void CropTracePicture();
  bool HasTracePicture() const { return TracePicture != nullptr; }
  // The frame code (1-9, -1) of a point for the rectangle l, t, r, b.
  static int FrameCodeAt(int l, int t, int r, int b, int x, int y);

  // --- Colours ---------------------------------------------------------------------
  // The colour sucker's press.
  void SuckColour(int x, int y);
  // The current colour sent to the target: fill (kind 0) or border (1).
  void ApplyCurColour(int kind = 0);
  void ClearBorderColour();
  // One lightness step: code 1 lighter, 2 darker, 3 border lighter, 4
  // border darker.
  void StepLightness(int code);
  // One gauge step on channel 1 red, 2 green, 3 blue by +1 or -1, sent to
  // MainGroup; the colour after it.
  int StepGauge(int channel, int step, bool send);
  // The fill colour the colour panel opens with: the edited shape's, else
  // the Face shape's; -1 when neither exists.
  int PanelStartColour() const;
  // "恢复原色".
  void RestoreColour();
  // The lightness buttons held: 调亮 (SpeedButton18) and 调暗 (SpeedButton17),
  // the right button for the border; each step is one StepLightness.
  void ColourStep(int kind) override;
  TColourStepRepeat LightRepeat{*this};

  // --- Files ---------------------------------------------------------------------------
  // "打开文件": the file's figure loaded and FigureFile set; a missing file
  // or one without a shape says so and leaves the editor untouched.
  bool OpenFigureFile(const AnsiString& file);
  bool SaveToFile(const AnsiString& file);
  // The name "另存为" proposes: FigureFile with "_B" before its extension.
  AnsiString SaveAsProposal() const;

  // --- Fields -----------------------------------------------------------------------
  TG MainGroup;
  std::vector<std::unique_ptr<TG>> ElementGroups;
  int CurElement = -1;
  int EditTool = kFaceToolNone;
  bool PanMode = false;
  bool ResizeMode = false;
  int HandleCode = -1;
  int EditColour = 0;
  int OrigColour = 0;
  TStringList UndoList;
  int UndoPos = -1;
  AnsiString Caption = "脸";
  AnsiString PartName = "Face";
  AnsiString FigureFile;
  // The locator grid: left, top, width, height.
  int GridLeft = 0, GridTop = 0, GridWidth = 400, GridHeight = 450;
  int GridMode = 0;  // 0 shown, 1 with its resize frame, 2 hidden
  bool GridShown = true;
  struct TLocateStore {
    double left = 0, top = 0, right = 0, bottom = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  TLocateStore LocateStore;
  AnsiString TraceText;
  AnsiString TraceFont;
  std::unique_ptr<TBitmap> TracePicture;
  TRect TraceRect{0, 0, 0, 0};
  bool TraceShown = false;
  bool TraceEditMode = false;
  std::vector<AnsiString> StrokePoints;
  int PenWidthStep = 5;
  int EdgeSmooth = 0;
  // Held while the brush draws: Ctrl or Shift for a thin stroke.
  bool ThinStroke = false;
  QIODevice* PictureStore = nullptr;

  // The brush stroke's polygon (two or more entries).
  std::vector<TPoint> StrokePolygon(bool thin) const;
  void AddStrokePoint(int x, int y);
  void FinishStroke();
  void AddElementInRect(TPoint from, TPoint to);
  int SmallestShapeAt(int x, int y);
  int ElementGroupAt(int x, int y);
  void SelectAt(int x, int y, TShiftState shift);
  bool IsTracing() const;
  // The edited shape (nullptr: none).
  TU* EditedShape() const;
  int EditedIndex() const { return MainGroup.EditedUnit; }
  TG* CurrentElement() const;

 private:
  void FreeElementGroups();
  void DeselectAll();
  void EditShape(int index, int state);
  void RecalcKeepingLocate();
  void DragLocator(int y, int dx, int dy);
  void EraseAt(int x, int y, bool keep_nearest);
  void ReorderShapes(bool front);
  void TurnTarget(const AnsiString& command);
  void StepBorder(int step);
  void DragGrid(int code, int x, int y, int px, int py);
  void MoveFigure(double dx, double dy);
  void ScaleFigure(double k);
  void ZoomSelectedShapes(double k);
  void DrawGrid(TCanvas& canvas);
  void DrawTraceText(TBitmap& bitmap);
  void DrawTracePicture(TCanvas& canvas);
  void DragTraceFrame(int code, int x, int y, int px, int py);
  void ZoomTraceFrame(bool down);
  void RotateTracePicture(double degrees);
  void SendColour(const char* command, int colour);
  TG& Target();
  int FaceFillColour() const;

  TBitmap canvas_;
  bool gridPlaced_ = false;
  // Mouse state.
  TPoint press_{0, 0};
  TPoint last_{0, 0};
  bool dragging_ = false;
  bool rubberBand_ = false;
  bool toolDrag_ = false;
  bool moved_ = false;
  int clicks_ = 0;
  int lastClicked_ = -1;
  int pressCode_ = -1;
  int locatorDrag_ = -1;
  bool strokeStarted_ = false;
};

}  // namespace hlxk
