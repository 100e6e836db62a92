/*
 * Builds the window for drawing a face around a TFaceEditor model, which holds the figure, the
 * active tool and the current colour. Mouse, key and button events become model calls, after which
 * Refresh repaints the canvas, palette and gauges from the model. BeginEdit lays out the canvas
 * and then loads the text to edit; exec lays it out again and runs the window modally, ending with
 * 1 on the confirm button. Two timers repeat the held colour gauges and lightness buttons. The
 * host may be null, in which case palette and angle entry fall back to defaults.
 */
#include "chartools/ui/face_editor_dialog.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "chartools/ui/picture_trim_dialog.h"
#include "editor/colour_palette.h"
#include "foundation/ui/selection_zone_cursor.h"
#include "editor/face_editor_host.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/colour_math.h"
#include "shapes/hex_picture_text.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
TShiftState ShiftOf(Qt::KeyboardModifiers m) {
  TShiftState s;
  s.shift = m & Qt::ShiftModifier;
  s.ctrl = m & Qt::ControlModifier;
  s.alt = m & Qt::AltModifier;
  return s;
}

// Any button other than right or middle is reported as the left one.
TFaceButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return TFaceButton::kRight;
  if (b == Qt::MiddleButton) return TFaceButton::kMiddle;
  return TFaceButton::kLeft;
}

// With several buttons held, left wins over right and right over middle. It also answers kMiddle
// when none is held, which is why the move handler passes the pressed state separately.
TFaceButton HeldButtonOf(Qt::MouseButtons b) {
  if (b & Qt::LeftButton) return TFaceButton::kLeft;
  if (b & Qt::RightButton) return TFaceButton::kRight;
  return TFaceButton::kMiddle;
}

// Colours travel through the window as integers with red in the lowest byte: 0xDFF2FF is red 255,
// green 242, blue 223.
QColor ColourOf(int bgr) { return QColor(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); }
// The inverse of ColourOf; alpha is dropped.
int BgrOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The filters are UTF-8 here and have to pass through Utf8ToGbk before they go into a dialog
// request. Labels and patterns alternate, separated by bars.
const char* const kPictureFilter = "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*";
const char* const kFigureFilter = "矢量素材文件( *.sc )|*.sc|所有文件( *.* )|*.*";
}  // namespace

// A button of a tool column: its action, then the window shown again.
QToolButton* ColumnButton(Tdlg_face* dialog, QWidget* panel, QVBoxLayout* column, const char* name,
                          const AnsiString& text, const AnsiString& hint, std::function<void()> slot) {
  QToolButton* b = FlatButton(panel, name, text, hint);
  b->setMinimumWidth(96);
  column->addWidget(b);
  // The dialog is the context object, so the connection ends with it. Refresh runs after the slot
  // returns, so an action that asks a question is repainted after the answer.
  QObject::connect(b, &QToolButton::clicked, dialog, [dialog, slot = std::move(slot)] {
    slot();
    dialog->Refresh();
  });
  return b;
}

// --- The canvas ---------------------------------------------------------------------------

class Tdlg_face::TPaper : public QWidget {
 public:
  explicit TPaper(Tdlg_face* dialog) : QWidget(dialog), dialog_(dialog) {
    setObjectName("Paper");
    // Without tracking, move events arrive only while a button is held, and the hover mark, the
    // cursor shape and the coordinates in LabPo would stand still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
  }

 protected:
  // The rubber band and the centre mark are drawn over the model's image and never into it, so
  // they vanish with the next repaint.
  void paintEvent(QPaintEvent*) override {
    TFaceEditor& m = dialog_->Model();
    QPainter p(this);
    p.drawImage(0, 0, m.Canvas().Image());
    if (m.RubberShown()) {
      const TRect r = m.RubberRect();
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    TRect mark;
    if (m.CenterMarkAt(hover_.x(), hover_.y(), mark)) {
      p.setPen(QPen(Qt::red, 1));
      p.drawRect(mark.left, mark.top, mark.right - mark.left, mark.bottom - mark.top);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    // Focus leaves the part box or a colour entry, so later arrow keys travel up from the canvas
    // to the dialog's keyPressEvent.
    setFocus();
    TFaceEditor& m = dialog_->Model();
    // The right button opens the menu only while no tool is active; with a tool it goes to the
    // model like any other press.
    if (e->button() == Qt::RightButton && m.EditTool == kFaceToolNone) {
      dialog_->ShowPaperMenu(e->globalPosition().toPoint());
      return;
    }
    m.MouseDown(pt.x(), pt.y(), ButtonOf(e->button()), ShiftOf(e->modifiers()));
    // A press can change which part is being edited, so the part box is filled again.
    dialog_->FillPartBox();
    dialog_->Refresh();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    // The position is kept for paintEvent, which asks the model for a centre mark at this point;
    // the update at the end repaints on each move for the same reason.
    hover_ = pt;
    TFaceEditor& m = dialog_->Model();
    const bool down = e->buttons() != Qt::NoButton;
    m.MouseMove(pt.x(), pt.y(), down, HeldButtonOf(e->buttons()), ShiftOf(e->modifiers()));
    if (!down) {
      const int code = m.HandleCode;
      // Handle codes 1 to 8 take the matching resize cursor and 20 the move cursor. The tests
      // below override this in order: sucker, brush and eraser first, then panning, then any other
      // tool numbered 0 or above.
      Qt::CursorShape shape = code >= 1 && code <= 8 ? SelectionZoneCursor(code) : Qt::ArrowCursor;
      if (code == 20) shape = Qt::SizeAllCursor;
      if (m.EditTool == kFaceToolSucker || m.EditTool == kFaceToolBrush || m.EditTool == kFaceToolEraser)
        shape = Qt::PointingHandCursor;
      else if (m.PanMode)
        shape = Qt::OpenHandCursor;
      else if (m.EditTool >= 0)
        shape = Qt::CrossCursor;
      setCursor(shape);
      // Over a joint locator the label shows a red caption in place of the coordinates, except in
      // grid mode 2.
      const bool locator = m.LocatorAt(pt.x(), pt.y()) >= 0 && m.GridMode != 2;
      dialog_->LabPo->setStyleSheet(locator ? QStringLiteral("color: red") : QStringLiteral("color: black"));
      dialog_->LabPo->setText(locator ? Q("关节定位点"_gbk) : QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y()));
    }
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    dialog_->Model().MouseUp(pt.x(), pt.y(), ButtonOf(e->button()), ShiftOf(e->modifiers()));
    dialog_->Refresh();
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint pt = e->position().toPoint();
    // The flag is true for a negative vertical delta, which is the wheel turned toward the user.
    dialog_->Model().Wheel(pt.x(), pt.y(), e->angleDelta().y() < 0);
    dialog_->Refresh();
  }

 private:
  Tdlg_face* dialog_;
  // Starts outside the canvas, so the first paint does not take the top left corner for a pointer
  // position.
  QPoint hover_{-100, -100};
};

// The palette strip ColorBox: the main window's palette, the current
// colour and "更多".
class Tdlg_face::TColourStrip : public QWidget {
 public:
  explicit TColourStrip(Tdlg_face* dialog) : QWidget(dialog), dialog_(dialog) {
    setObjectName("ColorBox");
    setFixedHeight(22);
  }
  int Cells() const { return dialog_->host_ != nullptr ? dialog_->host_->FacePaletteCells() : kPaletteCells; }
  // The right 20 pixels are kept free for the "更多" caption. A strip 800 wide with 30 cells gets
  // cells of (800 - 20) / 30 = 26 pixels. The lower bound of 1 keeps the division in PaletteClick
  // defined in a very narrow window.
  int CellWidth() const { return std::max(1, (width() - 20) / Cells()); }
  int ColourAt(int cell) const {
    if (dialog_->host_ != nullptr) return dialog_->host_->FacePaletteColour(cell);
    // Without a host the default palette is built once and shared by later calls; the modulo keeps
    // the index inside the array.
    static const std::array<int, kPaletteCells> palette = DefaultPalette(0);
    return palette[static_cast<size_t>(cell) % kPaletteCells];
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const int n = Cells(), w = CellWidth();
    // The loop stops one cell early, because the last cell does not come from the palette but
    // shows the current colour.
    for (int i = 0; i + 1 < n; ++i) p.fillRect(i * w, 0, w, height(), ColourOf(ColourAt(i)));
    p.fillRect((n - 1) * w, 0, w, height(), ColourOf(dialog_->Model().EditColour));
    p.setPen(Qt::black);
    p.drawText(n * w, 4 + fontMetrics().ascent(), Q("更多"_gbk));
  }
  void mousePressEvent(QMouseEvent* e) override {
    dialog_->PaletteClick(e->position().toPoint().x(), e->button() == Qt::RightButton, false);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Qt sends the first press of a double click to mousePressEvent, so an ordinary palette click
    // has already been handled when this call arrives.
    dialog_->PaletteClick(e->position().toPoint().x(), false, true);
  }

 private:
  Tdlg_face* dialog_;
};

// A channel gauge of the colour panel: held, it steps its channel.
class Tdlg_face::TGauge : public QWidget {
 public:
  // The channel is 1 for red, 2 for green and 3 for blue; the name table is indexed with channel -
  // 1, so no other value may be passed.
  TGauge(Tdlg_face* dialog, int channel, QWidget* parent) : QWidget(parent), dialog_(dialog), channel_(channel) {
    setFixedSize(40, 90);
    static const char* const kNames[] = {"PBRed", "PBGreen", "PBBlue"};
    setObjectName(kNames[channel - 1]);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const int c = dialog_->Model().EditColour;
    // Takes the gauge's own byte out of the current colour. For 0xDFF2FF channel 2 reads 0xF2, or
    // 242, and the gauge is drawn 242 / 255, about 95 percent, full.
    const int v = channel_ == 1 ? c & 255 : channel_ == 2 ? (c >> 8) & 255 : (c >> 16) & 255;
    const int fill = channel_ == 1 ? 0x0000FF : channel_ == 2 ? 0x00FF00 : 0xFF0000;
    TBitmap picture(width(), height()), work(width(), height());
    const int face = BgrOf(palette().button().color());
    picture.Canvas->Brush->Color = face;
    picture.Canvas->FillRect(TRect{0, 0, width(), height()});
    DrawEllipseGauge(*picture.Canvas, 2, 2, width() - 2, height() - 2, 1, face, fill, v / 255.0, work);
    QPainter(this).drawImage(0, 0, picture.Image());
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Channel and direction are stored in the dialog because all gauges share its one timer. The
    // left button steps up and the right one down; the timer keeps stepping until the release.
    dialog_->gaugeChannel_ = channel_;
    dialog_->gaugeStep_ = e->button() == Qt::RightButton ? -1 : 1;
    dialog_->Timer_Color->start();
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    dialog_->Timer_Color->stop();
    // The release makes one more call, with false where the timer passes true, so a click shorter
    // than the first timer tick still reaches the model.
    dialog_->Model().StepGauge(channel_, dialog_->gaugeStep_, false);
    dialog_->SetCurColour(dialog_->Model().EditColour);
  }

 private:
  Tdlg_face* dialog_;
  int channel_;
};

// --- The window ---------------------------------------------------------------------------

Tdlg_face::Tdlg_face(TFaceEditorHost* host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName("Tdlg_face");
  setWindowTitle(Q("画人脸"_gbk));
  resize(1180, 720);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  auto* pnDraw = new QWidget(this);
  pnDraw->setObjectName("PnDraw");
  // PnDot does not exist yet at this point. The brush slot built here reaches it through this, and
  // only when clicked.
  BuildToolPanel(pnDraw);
  outer->addWidget(pnDraw);

  pn_ = new QWidget(this);
  pn_->setObjectName("Pn");
  paper_ = new TPaper(this);
  // Canvas, brush row, palette strip and position label are children of pn_ without a layout.
  // LayOutCanvas gives them their places, so a new child here needs a line there too.
  paper_->setParent(pn_);
  PnDot = new QWidget(pn_);
  PnDot->setObjectName("PnDot");
  auto* dots = new QHBoxLayout(PnDot);
  dots->setContentsMargins(2, 2, 2, 2);
  for (const int w : kBrushWidths) {
    const AnsiString text = IntToText(w);
    QToolButton* b = RowButton(PnDot, dots, nullptr, text, "笔宽"_gbk + text);
    connect(b, &QToolButton::clicked, this, [this, w] { model_.SetPenWidthStep(w); });
  }
  connect(RowButton(PnDot, dots, nullptr, "边缘不处理"_gbk, "边缘不处理"_gbk), &QToolButton::clicked, this,
          [this] { model_.SetEdgeSmooth(0); });
  connect(RowButton(PnDot, dots, nullptr, "边缘光滑处理"_gbk, "边缘光滑处理"_gbk), &QToolButton::clicked, this,
          [this] { model_.SetEdgeSmooth(1); });
  // The row gets its real width now, because LayOutCanvas centres it by that width even while it
  // is hidden.
  PnDot->adjustSize();
  PnDot->hide();
  ColorBox = new TColourStrip(this);
  ColorBox->setParent(pn_);
  LabPo = new QLabel(pn_);
  LabPo->setObjectName("LabPo");
  outer->addWidget(pn_, 1);

  auto* facePanel = new QWidget(this);
  facePanel->setObjectName("PnFace");
  facePanel->setMinimumWidth(150);
  BuildFacePanel(facePanel);
  outer->addWidget(facePanel);

  Timer_Color = new QTimer(this);
  Timer_Color->setObjectName("Timer_Color");
  // 20 milliseconds between steps, nominally 50 steps a second while a gauge is held.
  Timer_Color->setInterval(20);
  connect(Timer_Color, &QTimer::timeout, this, [this] {
    model_.StepGauge(gaugeChannel_, gaugeStep_, true);
    SetCurColour(model_.EditColour);
    Refresh();
  });
  Timer_ColorB = new QTimer(this);
  Timer_ColorB->setObjectName("Timer_ColorB");
  connect(Timer_ColorB, &QTimer::timeout, this, [this] {
    model_.LightRepeat.Timer_ColorBTimer();
    // The interval is read back after each tick, since the model decides how quickly the next step
    // follows.
    Timer_ColorB->setInterval(model_.LightRepeat.Timer_ColorBInterval);
    Refresh();
  });
  BuildColourPanel();
  BuildMenus();
}

Tdlg_face::~Tdlg_face() = default;

QWidget* Tdlg_face::Paper() const { return paper_; }

void Tdlg_face::BuildToolPanel(QWidget* panel) {
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(2, 2, 2, 2);
  column->setSpacing(1);
  const auto tool = [this, panel, column](const char* name, const AnsiString& text, const AnsiString& hint,
                                          std::function<void()> slot) {
    return ColumnButton(this, panel, column, name, text, hint, std::move(slot));
  };
  tool("SB_Wen1", "添加元素-面"_gbk, "添加元素-面"_gbk, [this] { model_.PolygonButton(); });
  tool("SpeedButton7", "添加元素-线"_gbk, "添加元素-线"_gbk, [this] { model_.SetTool(kFaceToolLine); });
  tool("SpeedButton13", "添加元素-圆"_gbk, "添加元素-圆"_gbk, [this] { model_.SetTool(kFaceToolCircle); });
  tool("SpeedButton36", "吸色管"_gbk, "吸色管"_gbk, [this] {
    // Clicking the tool while it is active switches it off again.
    model_.SetTool(model_.EditTool == kFaceToolSucker ? kFaceToolNone : kFaceToolSucker);
  });
  tool("SpeedButton50", "画笔"_gbk, "画笔"_gbk, [this] {
    // The row of brush widths is visible just while the brush is on. The layout pass that follows
    // puts it over the top of the canvas.
    PnDot->setVisible(model_.ToggleBrush());
    LayOutCanvas();
  });
  tool("SpeedButton43", "橡皮擦"_gbk, "橡皮擦"_gbk, [this] { model_.ToggleEraser(); });
  tool("SB_Copy", "复制一个"_gbk, "复制一个"_gbk, [this] {
    bool named = false;
    const AnsiString text = model_.EditedShapeText(named);
    if (!text.empty()) SetClipboardText(text);
    model_.CopyEditedShape();
  });
  tool("SB_Del", "剪掉"_gbk, "剪掉"_gbk, [this] { model_.Cut(); });
  tool("SB_Paste", "粘贴"_gbk, "粘贴"_gbk, [this] { model_.PasteElementText(ClipboardText()); });
  tool("SB_R1", "左旋"_gbk, "左旋10度(按鼠标右键可输任意角度)"_gbk, [this] { model_.RotateLeft(); });
  tool("SB_R2", "右旋"_gbk, "右旋10度(按鼠标右键可输任意角度)"_gbk, [this] { model_.RotateRight(); });
  // A right click on either rotate button asks for an angle instead of using the fixed step. 30
  // entered on SB_R1 calls RotateBy(30), on SB_R2 RotateBy(-30). Zero, a negative number or a
  // missing host rotates nothing.
  for (const char* name : {"SB_R1", "SB_R2"}) {
    QToolButton* b = panel->findChild<QToolButton*>(name);
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    const bool left = std::string_view(name) == "SB_R1";
    connect(b, &QWidget::customContextMenuRequested, this, [this, left] {
      const int a = host_ != nullptr ? host_->AskFaceAngle("输入角度"_gbk, 10) : 0;
      if (a > 0) model_.RotateBy(left ? a : -a);
      Refresh();
    });
  }
  tool("SB_R3", "水平翻转"_gbk, "水平翻转"_gbk, [this] { model_.MirrorHorizontal(); });
  tool("SB_R4", "垂直翻转"_gbk, "垂直翻转"_gbk, [this] { model_.MirrorVertical(); });
  tool("SB_Line_Add", "边线加大"_gbk, "边线加大"_gbk, [this] { model_.BorderWider(); });
  tool("SB_Line_Dec", "边线减少"_gbk, "边线减少或清除"_gbk, [this] { model_.BorderThinner(); });
  tool("SpeedButton16", "消除边线"_gbk, "消除选择点两边边线"_gbk, [this] { model_.TogglePointEdges(); });
  tool("SB_Arc", "选择下一部位"_gbk, "选择下一部位"_gbk, [this] {
    model_.NextPart();
    FillPartBox();
  });
  tool("SpeedButton14", "拖动改变尺寸"_gbk, "拖动改变尺寸"_gbk, [this] { model_.ResizeButton(); });
  tool("SpeedButton19", "放在前面"_gbk, "放在前面"_gbk, [this] { model_.BringToFront(); });
  tool("SpeedButton20", "放在后面"_gbk, "放在后面"_gbk, [this] { model_.SendToBack(); });
  // The lightness buttons repeat while held; the right button works on the border.
  const auto lightness = [this, panel, column](const char* name, const AnsiString& text, const AnsiString& hint,
                                               int left_kind, int right_kind) {
    QToolButton* b = FlatButton(panel, name, text, hint);
    column->addWidget(b);
    // These buttons have no clicked slot. The dialog's eventFilter sees the press and the release
    // and reads the step kinds from the two properties; it treats a value of 0 as no step, so the
    // kinds have to be above 0.
    b->installEventFilter(this);
    b->setProperty("leftStep", left_kind);
    b->setProperty("rightStep", right_kind);
  };
  lightness("SpeedButton18", "颜色调亮"_gbk, "颜色调亮(长按连续调亮，右键边框)"_gbk, kLightenStep,
            kLightenBorderStep);
  lightness("SpeedButton17", "颜色调暗"_gbk, "颜色调暗(长按连续调暗，右键边框)"_gbk, kDarkenStep,
            kDarkenBorderStep);
  tool("SpeedButton5", "自己调配颜色"_gbk, "自己调配颜色"_gbk, [this] { OpenColourPanel(); });
  tool("SpeedButton29", "清空"_gbk, "清空"_gbk, [this] {
    if (platform::Ui().ShowMessage("清空后不可恢复，一定要清空吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) ==
        platform::kIdYes)
      model_.ClearFigure();
  });
  column->addStretch();
}

void Tdlg_face::BuildFacePanel(QWidget* panel) {
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(2, 2, 2, 2);
  column->setSpacing(1);
  const auto tool = [this, panel, column](const char* name, const AnsiString& text, std::function<void()> slot) {
    return ColumnButton(this, panel, column, name, text, text, std::move(slot));
  };
  // popup returns at once, so the column button's Refresh runs before a choice is made; the
  // entries of PortraitMenu therefore refresh for themselves.
  tool("SpeedButton15", "头像模板"_gbk, [this] { PortraitMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  tool("SpeedButton1", "定位格固定与大小改变"_gbk, [this] { model_.GridButton(); });
  tool("SpeedButton24", "对称复制"_gbk, [this] { model_.SymmetricCopy(); });
  tool("SpeedButton25", "光点、亮纹"_gbk, [this] {
    // exec blocks until the menu closes, so the menu can live on the stack and the column button's
    // Refresh comes after the choice.
    QMenu menu(this);
    menu.addAction(Q("光点(&A)"_gbk), this, [this] { model_.SetTool(kFaceToolLightSpot); });
    menu.addAction(Q("亮纹(&B)"_gbk), this, [this] { model_.SetTool(kFaceToolLightStripe); });
    menu.exec(QCursor::pos() + QPoint(2, 2));
  });
  tool("SpeedButton27", "暗点、暗纹"_gbk, [this] {
    QMenu menu(this);
    menu.addAction(Q("暗点(&A)"_gbk), this, [this] { model_.SetTool(kFaceToolDarkSpot); });
    menu.addAction(Q("暗纹(&B)"_gbk), this, [this] { model_.SetTool(kFaceToolDarkStripe); });
    menu.exec(QCursor::pos() + QPoint(2, 2));
  });
  tool("SpeedButton28", "人脸图片"_gbk, [this] { FacePictureMenu(); });
  CB_Items = new QComboBox(panel);
  CB_Items->setObjectName("CB_Items");
  column->addWidget(CB_Items);
  connect(CB_Items, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // FillPartBox clears and refills the box, which emits this signal too. Without the guard those
    // changes would be written back to the model as a new part name.
    if (partBoxWriting_) return;
    model_.SetEditedPartName(platform::QStringToGbk(text));
  });
  // The tracing picture "描摹底图".
  auto* trace = new QGroupBox(Q("描摹底图"_gbk), panel);
  trace->setObjectName("GroupBox_Trace");
  auto* traceColumn = new QVBoxLayout(trace);
  traceColumn->setContentsMargins(2, 2, 2, 2);
  traceColumn->setSpacing(1);
  const auto traceTool = [this, trace, traceColumn](const char* name, const AnsiString& text,
                                                    std::function<void()> slot) {
    return ColumnButton(this, trace, traceColumn, name, text, text, std::move(slot));
  };
  traceTool("SpeedButton21", "读图"_gbk, [this] {
    platform::FileDialogRequest request;
    request.filter = platform::Utf8ToGbk(kPictureFilter);
    const AnsiString file = platform::Ui().AskOpenFileName(request);
    // An empty name means the file dialog was cancelled, and the present tracing picture stays.
    if (!file.empty()) model_.LoadTracePicture(file);
  });
  traceTool("SpeedButton22", "粘贴"_gbk, [this] {
    const QImage picture = QGuiApplication::clipboard()->image();
    // A clipboard that holds no image gives a null picture, which must not replace the tracing
    // picture.
    if (!picture.isNull()) model_.SetTracePicture(picture);
  });
  traceTool("SpeedButton23", "抓屏"_gbk, [this] {
    // The editor steps off the screen while the main window hides for the grab.
    const QPoint place = pos();
    move(screen()->geometry().width() + 10, place.y());
    QImage part;
    int colour = 0;
    const bool grabbed = GrabScreenPart(0, part, colour);
    // The window returns to its place whether or not the grab worked; only a successful grab
    // changes the tracing picture.
    move(place);
    show();
    raise();
    if (grabbed) model_.SetTracePicture(part);
  });
  traceTool("SpeedButton30", "作为底图"_gbk, [this] { model_.CanvasAsTracePicture(); });
  traceTool("SpeedButton2", "底图固定与大小改变"_gbk, [this] { model_.ToggleTraceEdit(); });
  traceTool("SpeedButton3", "底图显示与隐藏"_gbk, [this] { model_.ToggleTraceShown(); });
  traceTool("SpeedButton4", "去掉底图"_gbk, [this] { model_.RemoveTracePicture(); });
  column->addWidget(trace);
  column->addSpacing(12);
  // The same handler serves both buttons: false replaces the figure with the material, true adds
  // the material to it.
  tool("SpeedButton42", "读取素材"_gbk, [this] { ReadMaterialClick(false); });
  tool("SpeedButton26", "加入素材"_gbk, [this] { ReadMaterialClick(true); });
  tool("SB_Open", "打开文件"_gbk, [this] { OpenFileClick(); });
  tool("SB_Save", "保存文件"_gbk, [this] { SaveFileClick(); });
  tool("SB_Save_SC", "保存为素材"_gbk, [this] { SaveMaterialClick(); });
  column->addStretch();
  auto* ok = FlatButton(panel, "SpeedButton45", "确定"_gbk, "确定"_gbk);
  auto* cancel = FlatButton(panel, "SpeedButton46", "取消"_gbk, "取消"_gbk);
  column->addWidget(ok);
  column->addWidget(cancel);
  // done(1) ends exec with 1, the value of QDialog::Accepted; reject ends it with 0.
  connect(ok, &QToolButton::clicked, this, [this] { done(1); });
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

// The panel floats over the dialog outside its layout and stays hidden until OpenColourPanel. The
// labels have to exist before BuildChannelEntry runs, because that installs an event filter on
// them.
void Tdlg_face::BuildColourPanel() {
  PnColor = new QFrame(this);
  PnColor->setObjectName("PnColor");
  static_cast<QFrame*>(PnColor)->setFrameShape(QFrame::Box);
  PnColor->setAutoFillBackground(true);
  auto* grid = new QGridLayout(PnColor);
  auto* hint = new QLabel(Q("下面色块处按住鼠标，左键加颜色，右键减颜色。"_gbk), PnColor);
  hint->setWordWrap(true);
  grid->addWidget(hint, 0, 0, 1, 3);
  // Addresses of the member pointers, so that one loop can create the three labels and store them
  // in the members.
  QLabel** labels[] = {&LabRed, &LabGreen, &LabBlue};
  const char* const names[] = {"LabRed", "LabGreen", "LabBlue"};
  for (int i = 0; i < 3; ++i) {
    *labels[i] = new QLabel(PnColor);
    (*labels[i])->setObjectName(names[i]);
    grid->addWidget(*labels[i], 1, i);
    gauges_[i] = new TGauge(this, i + 1, PnColor);
    grid->addWidget(gauges_[i], 2, i);
  }
  pbColor_ = new QToolButton(PnColor);
  pbColor_->setObjectName("PBColor");
  pbColor_->setToolTip(Q("点击设置"_gbk));
  pbColor_->setFixedSize(60, 40);
  grid->addWidget(pbColor_, 3, 0, 1, 3, Qt::AlignHCenter);
  // The colour sample applies the current colour to the figure. The gauges and the common colours
  // only change the current colour and leave the figure alone until this click.
  connect(static_cast<QToolButton*>(pbColor_), &QToolButton::clicked, this, [this] {
    model_.ApplyCurColour();
    Refresh();
  });
  ColorMenu = new QMenu(this);
  ColorMenu->setObjectName("ColorMenu");
  struct Named {
    const char* name;
    int r, g, b;
  };
  static const Named kCommon[] = {{"默认脸色", 255, 242, 223}, {"默认唇色", 255, 222, 223}, {"红脸", 197, 140, 125},
                                  {"白脸", 226, 227, 222},     {"暗红脸", 157, 136, 115},   {"黑红脸", 108, 57, 36},
                                  {"纯黑色", 0, 0, 0},          {"纯白色", 255, 255, 255},   {"纯红色", 255, 0, 0},
                                  {"纯黄色", 255, 255, 0},      {"纯蓝色", 0, 0, 255},       {"纯绿色", 0, 255, 0},
                                  {"深灰色", 90, 90, 90},       {"中灰色", 160, 160, 160},   {"浅灰色", 220, 220, 220}};
  for (const Named& n : kCommon) {
    // Packs the table's red, green and blue into the low-byte-red form: 255, 242, 223 becomes
    // 0xDFF2FF.
    const int colour = n.r | (n.g << 8) | (n.b << 16);
    ColorMenu->addAction(Q(platform::Utf8ToGbk(n.name)), this, [this, colour] { SetCurColour(colour); });
  }
  // Each button of the panel runs its slot and then refreshes; the slot is copied into the
  // connection, so it outlives this call.
  const auto button = [this, grid](const AnsiString& text, int row, int col, auto&& slot) {
    auto* b = new QToolButton(PnColor);
    b->setText(Q(text));
    grid->addWidget(b, row, col);
    connect(b, &QToolButton::clicked, this, [this, slot] {
      slot();
      Refresh();
    });
  };
  button("常用颜色"_gbk, 4, 0, [this] { ColorMenu->popup(QCursor::pos()); });
  button("变暗"_gbk, 4, 1, [this] { SetCurColour(SubtractFromColor(model_.EditColour, 10)); });
  button("变亮"_gbk, 4, 2, [this] { SetCurColour(AddToColor(model_.EditColour, 10)); });
  button("恢复原色"_gbk, 5, 0, [this] {
    model_.RestoreColour();
    // The model already holds this colour. Passing it back brings the channel labels and the
    // colour sample into line with it.
    SetCurColour(model_.EditColour);
  });
  button("更多颜色"_gbk, 5, 1, [this] {
    const QColor c = QColorDialog::getColor(ColourOf(model_.EditColour), this);
    // A cancelled colour dialog returns an invalid colour. A valid one is applied to the figure at
    // once, unlike a choice from the common colours.
    if (!c.isValid()) return;
    SetCurColour(BgrOf(c));
    model_.ApplyCurColour();
  });
  button("隐藏"_gbk, 5, 2, [this] { PnColor->hide(); });
  BuildChannelEntry();
  PnColor->adjustSize();
  PnColor->move(5, 5);
  PnColor->hide();
}

// Builds the small entry for typing the three channels. Enter moves from red to green to blue, and
// in the blue field it confirms, just as the button does.
void Tdlg_face::BuildChannelEntry() {
  PnRGB = new QFrame(PnColor);
  PnRGB->setObjectName("PnRGB");
  static_cast<QFrame*>(PnRGB)->setFrameShape(QFrame::Box);
  PnRGB->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(PnRGB);
  QLineEdit** edits[] = {&Ed_R, &Ed_G, &Ed_B};
  const char* const names[] = {"Ed_R", "Ed_G", "Ed_B"};
  const char* const letters[] = {"R", "G", "B"};
  for (int i = 0; i < 3; ++i) {
    row->addWidget(new QLabel(QString::fromLatin1(letters[i]), PnRGB));
    *edits[i] = new QLineEdit(PnRGB);
    (*edits[i])->setObjectName(names[i]);
    (*edits[i])->setFixedWidth(36);
    row->addWidget(*edits[i]);
  }
  const auto confirm = [this] {
    PnRGB->hide();
    const auto channel = [](QLineEdit* e) { return TextToInt(Trim(platform::QStringToGbk(e->text()))); };
    // Blank space around a number is trimmed first. The entries 255, 128 and 0 give 255 | (128 <<
    // 8) | 0 = 33023.
    SetCurColour(channel(Ed_R) | (channel(Ed_G) << 8) | (channel(Ed_B) << 16));
  };
  connect(Ed_R, &QLineEdit::returnPressed, this, [this] { Ed_G->setFocus(); });
  connect(Ed_G, &QLineEdit::returnPressed, this, [this] { Ed_B->setFocus(); });
  connect(Ed_B, &QLineEdit::returnPressed, this, confirm);
  auto* ok = new QToolButton(PnRGB);
  ok->setText(Q("确定"_gbk));
  connect(ok, &QToolButton::clicked, this, confirm);
  auto* cancel = new QToolButton(PnRGB);
  cancel->setText(Q("取消"_gbk));
  connect(cancel, &QToolButton::clicked, PnRGB, &QWidget::hide);
  row->addWidget(ok);
  row->addWidget(cancel);
  PnRGB->adjustSize();
  PnRGB->hide();
  // A QLabel has no clicked signal, so the dialog watches the three labels and opens this entry
  // from eventFilter when one is pressed.
  for (QLabel* label : {LabRed, LabGreen, LabBlue}) label->installEventFilter(this);
}

void Tdlg_face::BuildMenus() {
  PortraitMenu = new QMenu(this);
  PortraitMenu->setObjectName("PortraitMenu");
  static const char* const kItems[] = {"正面轮廓(&A)", "侧面轮廓1(&B)", "侧面轮廓2(&C)", "小弟弟(&D)", "小妹妹(&E)",
                                       "大哥哥(&F)",   "大姐姐(&G)",    "叔叔(&H)",      "阿姨(&I)",   "老爷爷(&J)",
                                       "老奶奶(&K)",   "",              "正面鸟头(&L)",  "侧面鸟头(&M)", "正面兽头(&N)",
                                       "侧面兽头(&O)"};
  for (const char* item : kItems) {
    // An empty entry stands for a separator.
    if (*item == 0) {
      PortraitMenu->addSeparator();
      continue;
    }
    const AnsiString caption = platform::Utf8ToGbk(item);
    // The template's name is the caption up to the bracket, so "正面轮廓(&A)" looks up "正面轮廓".
    // Searching the GBK text for '(' cannot hit half a character, because second bytes start at
    // 0x40. Changing a caption also changes the name that is looked up.
    const AnsiString name = caption.substr(0, caption.find('('));
    PortraitMenu->addAction(Q(caption), this, [this, name] {
      model_.LoadTemplate(name, BuiltinFaceTemplates());
      Refresh();
    });
  }
}

void Tdlg_face::ShowPaperMenu(const QPoint& global) {
  QMenu menu(this);
  // Returns the action, so that each entry can be enabled or made checkable where it is added.
  const auto item = [this, &menu](const AnsiString& text, auto&& slot) {
    return menu.addAction(Q(text), this, [this, slot] {
      slot();
      Refresh();
    });
  };
  // The menu is made as it opens: an item that cannot act now is greyed.
  item("撤消(&Z)"_gbk, [this] { model_.Undo(); })->setEnabled(model_.CanUndo());
  item("还原(&U)"_gbk, [this] { model_.Redo(); })->setEnabled(model_.CanRedo());
  menu.addSeparator();
  QAction* copy = item("复制(&C)"_gbk, [this] {
    bool named = false;
    // The model reports through named whether the edited shape is a named facial part; such a part
    // gets a message and the clipboard keeps its content.
    const AnsiString text = model_.EditedShapeText(named);
    if (named)
      platform::Ui().ShowMessage("五官不可复制"_gbk, "提示"_gbk, platform::kMsgOk);
    else if (!text.empty())
      SetClipboardText(text);
  });
  copy->setEnabled(model_.EditedShape() != nullptr);
  item("剪切(&X)"_gbk, [this] { model_.Cut(); })->setEnabled(model_.CanCut());
  // Text made of blanks alone counts as an empty clipboard.
  item("粘贴(&V)"_gbk, [this] { model_.PasteElementText(ClipboardText()); })
      ->setEnabled(!Trim(ClipboardText()).empty());
  item("全选(&A)"_gbk, [this] { model_.SelectAll(); })->setEnabled(model_.AnythingUnselected());
  item("清空(&N)"_gbk, [this] {
    if (platform::Ui().ShowMessage("清空后不可恢复，一定要清空吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) ==
        platform::kIdYes)
      model_.ClearFigure();
  });
  menu.addSeparator();
  // Both curve entries depend on the same question, so it is asked once.
  const bool curved = model_.HasCurvedShapes();
  item("清除曲线(&K)"_gbk, [this] { model_.DropArcs(); })->setEnabled(curved);
  item("曲线转换(&B)"_gbk, [this] { model_.LeaveArcs(); })->setEnabled(curved);
  // From here on some entries are left out altogether when they do not apply, while the others
  // stay visible and greyed.
  if (model_.EditedShape() != nullptr) item("隐藏(&H)"_gbk, [this] { model_.ToggleHidden(); });
  item("去除多余的点优化数据(&L)"_gbk, [this] { model_.ThinPoints(); })->setEnabled(model_.ThinningChangesPoints());
  if (model_.EyeballItemShown()) {
    QAction* a = item("自动生成眼珠(&E)"_gbk, [this] { model_.ToggleEyeballs(); });
    a->setCheckable(true);
    // The slot is bound to triggered, which setChecked does not emit, so showing the tick does not
    // switch the eyeballs.
    a->setChecked(model_.EyeballsOn());
  }
  item("尺寸调整到合适大小(&S)"_gbk, [this] { N_Adjust_SizeClick(); });
  if (model_.TraceEditMode) item("底图裁剪(&F)"_gbk, [this] { model_.CropTracePicture(); });
  menu.addSeparator();
  if (model_.HasLocatePoints()) item("提取关节定位数据(I)"_gbk, [this] { model_.TakeLocateData(); });
  if (model_.LocateDataTaken()) item("放下关节定位数据(&J)"_gbk, [this] { model_.PutLocateData(); });
  if (model_.HasLocatePoints()) item("清除原来的关节定位点(&D)"_gbk, [this] { model_.ClearLocatePoints(); });
  menu.exec(global);
}

void Tdlg_face::ReadFacePicture() {
  // Without a shape to take the picture there is no point in opening the file dialog. A cancelled
  // dialog needs no test here, since SetFacePicture ignores an empty name.
  if (model_.FacePictureShape() == nullptr) return;
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kPictureFilter);
  SetFacePicture(platform::Ui().AskOpenFileName(request));
}

void Tdlg_face::ReadPhoneFacePicture() {
  if (model_.FacePictureShape() == nullptr) return;
  // The remembered receive folder; the last picture that came is the face's.
  SetFacePicture(MediaServices().ReceiveFromPhone({}, {}, false).file);
}

// The common end of both ways to read a picture: load, trim, hand over to the model. Leaving at
// any step before SetFacePicture keeps the figure unchanged.
void Tdlg_face::SetFacePicture(const AnsiString& file) {
  if (file.empty() || model_.FacePictureShape() == nullptr) return;
  TPngImage picture;
  if (!LoadImageAsPng(picture, file) || picture.Empty()) {
    platform::Ui().ShowMessage("图片读取失败"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // The face is trimmed out of the picture first.
  Tdlg_bmp_cut& trim = PictureTrimDialog(this);
  trim.SetPicture(picture);
  if (trim.exec() != 1) return;
  // The trimmed result overwrites the picture that was loaded, so the model receives only the part
  // that was kept.
  trim.GetResult(picture);
  model_.SetFacePicture(picture.Image());
  // With a single live unit in the main group there is nothing else to delete, and the question is
  // left out.
  if (model_.MainGroup.LiveUnitCount() > 1 &&
      platform::Ui().ShowMessage("删除其他元素吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    model_.DeleteOtherShapes();
  Refresh();
}

void Tdlg_face::FacePictureMenu() {
  QMenu menu(this);
  menu.addAction(Q("从电脑读图片(&C)"_gbk), this, [this] { ReadFacePicture(); });
  menu.addAction(Q("从手机读图片(&M)"_gbk), this, [this] { ReadPhoneFacePicture(); });
  menu.addAction(Q("图片另存为(&P)"_gbk), this, [this] {
    TU* u = model_.FacePictureShape();
    if (u == nullptr) return;
    // Saving needs both the picture shape and its stored hex text; a shape of another kind gets
    // the message instead.
    if (u->Shape != TShapeKind::kFacePicture || u->face_png.empty()) {
      platform::Ui().ShowMessage("没有发现图片"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    platform::FileDialogRequest request;
    request.filter = "PNG图片文件(*.png)|*.png|JPEG图片文件(*.jpg)|*.jpg"_gbk;
    const AnsiString file = platform::Ui().AskSaveFileName(request);
    if (file.empty()) return;
    TPngImage picture;
    bool saved = HexTextToPng(u->face_png, &picture);
    // The extension alone selects the format, without regard to case. ".PNG" writes PNG;
    // everything else, a name without extension included, is written as JPEG.
    if (saved && EqualsNoCase(platform::ExtractFileExt(file), ".png")) {
      saved = picture.SaveToFile(file);
    } else if (saved) {
      // JPEG keeps no transparency, so the picture is drawn onto a plain bitmap first and that is
      // encoded.
      TBitmap flat(picture.Width(), picture.Height());
      flat.Canvas->DrawImage(0, 0, picture.Image());
      TJpegImage jpeg;
      jpeg.Assign(flat);
      saved = jpeg.SaveToFile(file);
    }
    // One message covers stored text that does not decode as well as a file that cannot be
    // written.
    if (!saved)
      platform::Ui().ShowMessage("图片保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  menu.addAction(Q("取消图片(&L)"_gbk), this, [this] { model_.DropFacePicture(); });
  menu.exec(QCursor::pos() + QPoint(2, 2));
  Refresh();
}

// --- Set-up and layout ---------------------------------------------------------------------

void Tdlg_face::BeginEdit(const AnsiString& caption, const AnsiString& mode, const AnsiString& text) {
  // The canvas takes its size before the set-up measures it, also when the
  // window has not been shown yet.
  layout()->activate();
  LayOutCanvas();
  model_.BeginEdit(caption, mode, text);
  setWindowTitle(Q(model_.Caption));
  FillPartBox();
  LabPo->show();
  ColorBox->show();
  Refresh();
}

double Tdlg_face::N_Adjust_SizeClick() {
  const double left = model_.FitToCanvas(0.85);
  Refresh();
  return left;
}

// Gives the canvas its size and places everything around it. With pn_ at 900 by 700, side is
// min(670, 800) = 670 and the canvas is 670 by 670, starting at x = 115. With pn_ only 500 wide,
// the canvas is 484 by 670. The 30 pixels taken from the height hold the palette strip below.
void Tdlg_face::LayOutCanvas() {
  const int side = std::min(pn_->height() - 30, 800);
  const int w = std::max(16, std::min(side, pn_->width() - 16));
  const int h = std::max(16, side);
  paper_->setGeometry((pn_->width() - w) / 2, 0, w, h);
  // The model is told only about a real change, so repeated layouts from exec or the brush button
  // do not set the canvas size anew.
  if (model_.CanvasWidth() != w || model_.CanvasHeight() != h) model_.SetCanvasSize(w, h);
  PnDot->move((pn_->width() - PnDot->width()) / 2, 0);
  // The brush row overlaps the top edge of the canvas, its sibling, and would otherwise be covered
  // by it.
  PnDot->raise();
  ColorBox->setGeometry((pn_->width() - w) / 2, h + 2, w, 22);
  // The position label gets the margin left of the canvas, less 4 pixels; when there is no margin
  // its width is 0 instead of negative.
  LabPo->setGeometry(0, h + 2, std::max(0, (pn_->width() - w) / 2 - 4), 20);
}

void Tdlg_face::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutCanvas();
  Refresh();
}

void Tdlg_face::FillPartBox() {
  TStringList names;
  model_.FillPartList(names);
  // Set before clear, because clearing and adding entries already emit the change signal, and
  // dropped only after the edited part is selected.
  partBoxWriting_ = true;
  CB_Items->clear();
  for (const AnsiString& n : names) CB_Items->addItem(Q(n));
  // A figure that offers no part names hides the box.
  CB_Items->setVisible(!names.Empty());
  CB_Items->setCurrentText(Q(model_.EditedPartName()));
  partBoxWriting_ = false;
}

void Tdlg_face::Refresh() {
  // update only schedules painting, so several calls in a row from one action end in one repaint.
  // The canvas image itself is not redrawn here; that is the model's work.
  paper_->update();
  ColorBox->update();
  // The gauges are created near the end of the constructor by BuildColourPanel, so an empty slot
  // has to be tolerated.
  for (TGauge* g : gauges_)
    if (g != nullptr) g->update();
}

int Tdlg_face::exec() {
  LayOutCanvas();
  Refresh();
  return QDialog::exec();
}

void Tdlg_face::keyPressEvent(QKeyEvent* event) {
  // Keys handled below do not reach QDialog, where Enter would press a default button and Escape
  // would close the window.
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  using K = TFaceEditor::TKey;
  switch (event->key()) {
    case Qt::Key_Left: model_.KeyDown(K::kLeft, ctrl); break;
    case Qt::Key_Up: model_.KeyDown(K::kUp, ctrl); break;
    case Qt::Key_Right: model_.KeyDown(K::kRight, ctrl); break;
    case Qt::Key_Down: model_.KeyDown(K::kDown, ctrl); break;
    case Qt::Key_Delete: model_.KeyDown(K::kDelete, ctrl); break;
    case Qt::Key_Tab: model_.KeyDown(K::kTab, ctrl); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: model_.KeyDown(K::kEnter, ctrl); break;
    case Qt::Key_Space:
      model_.KeyDown(K::kSpace, ctrl);
      // Besides its effect in the model, the space bar puts away the brush row and the colour
      // panel.
      PnDot->hide();
      PnColor->hide();
      break;
    case Qt::Key_Escape:
      // Esc is the resize mode; the window closes only through its buttons.
      model_.KeyDown(K::kEscape, ctrl);
      break;
    // Other keys keep the dialog's own handling and skip the refill of the part box.
    default: QDialog::keyPressEvent(event); return;
  }
  FillPartBox();
  Refresh();
}

// --- Colours -----------------------------------------------------------------------------

void Tdlg_face::SetCurColour(int colour) {
  // Sets the current colour and shows it in the labels and the sample. The figure does not change
  // until ApplyCurColour is called, so callers that want both have to do both.
  model_.EditColour = colour;
  const auto show = [](QLabel* label, int v) {
    // The two ends of a channel are shown as words: 255 as full, 0 as empty, and any value between
    // as its number.
    label->setText(v == 255 ? Q("已满"_gbk) : v == 0 ? Q("已空"_gbk) : QString::number(v));
  };
  show(LabRed, colour & 255);
  show(LabGreen, (colour >> 8) & 255);
  show(LabBlue, (colour >> 16) & 255);
  // The style sheet needs red first, so 0xDFF2FF goes through ColourOf and comes out as #fff2df.
  pbColor_->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 20px;").arg(ColourOf(colour).name()));
  Refresh();
}

void Tdlg_face::OpenColourPanel() {
  const int start = model_.PanelStartColour();
  // A negative start colour means that there is none to edit, and the panel stays closed.
  if (start < 0) return;
  // The start colour is remembered apart from the current one, because SetCurColour and the gauges
  // overwrite the latter.
  model_.OrigColour = start;
  SetCurColour(start);
  PnColor->show();
  PnColor->raise();
}

// Maps a position on the strip to an action. With 30 cells of 26 pixels, x = 53 is cell 2 and
// applies that palette colour, while x = 790 lies beyond the 780 pixels of cells and opens the
// colour panel.
void Tdlg_face::PaletteClick(int x, bool right, bool twice) {
  auto* strip = static_cast<TColourStrip*>(ColorBox);
  if (twice) {
    model_.ClearBorderColour();
    Refresh();
    return;
  }
  const int w = strip->CellWidth();
  if (x > strip->Cells() * w) {
    OpenColourPanel();
    return;
  }
  const int cell = x / w;
  // The last cell shows the current colour, so clicking it applies that colour again and leaves
  // EditColour as it was. At 26 pixels a cell, x = 760 is cell 29 of 30 and takes this way.
  model_.EditColour = cell >= strip->Cells() - 1 ? model_.EditColour : strip->ColourAt(cell);
  model_.ApplyCurColour(right ? 1 : 0);
  Refresh();
}

void Tdlg_face::mousePressEvent(QMouseEvent* event) {
  // Reached by presses that no child widget has accepted; canvas and palette keep theirs. Such a
  // click on the empty surface drops the active tool and hides the floating panels.
  if (event->button() != Qt::RightButton) {
    model_.ResetTools();
    PnDot->hide();
    PnColor->hide();
    FillPartBox();
    Refresh();
  }
  QDialog::mousePressEvent(event);
}

// Watches two groups of widgets: the channel labels, which open the typed entry, and the lightness
// buttons, which repeat while held.
bool Tdlg_face::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      (watched == LabRed || watched == LabGreen || watched == LabBlue)) {
    const int c = model_.EditColour;
    // The fields start from the current colour, so one channel can be changed without typing the
    // other two.
    Ed_R->setText(QString::number(c & 255));
    Ed_G->setText(QString::number((c >> 8) & 255));
    Ed_B->setText(QString::number((c >> 16) & 255));
    PnRGB->move(40, 104);
    PnRGB->show();
    PnRGB->raise();
    Ed_R->setFocus();
    // The press ends here and is not passed on to the label.
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* e = static_cast<QMouseEvent*>(event);
    // A widget without the property yields 0, so the presses of other watched widgets start
    // nothing.
    const int kind = watched->property(e->button() == Qt::RightButton ? "rightStep" : "leftStep").toInt();
    if (kind > 0) {
      model_.LightRepeat.Press(kind);
      // Press comes first, because the timer then starts with the interval that the model holds
      // for this press.
      Timer_ColorB->setInterval(model_.LightRepeat.Timer_ColorBInterval);
      Timer_ColorB->start();
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // leftStep is tested for either mouse button, since it only serves to recognise a lightness
    // button.
    if (watched->property("leftStep").toInt() > 0) {
      Timer_ColorB->stop();
      model_.LightRepeat.Release();
      Refresh();
    }
  }
  // The event still goes on to the button, which keeps its normal pressed look.
  return QDialog::eventFilter(watched, event);
}

// --- Files and materials ---------------------------------------------------------------------

void Tdlg_face::SaveFileClick() {
  // A figure that has no file yet goes through the save dialog; later saves write to the
  // remembered file without asking.
  if (model_.FigureFile.empty()) {
    SaveAsClick();
    return;
  }
  if (!model_.SaveToFile(model_.FigureFile))
    platform::Ui().ShowMessage("文件保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_face::SaveAsClick() {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kFigureFilter);
  request.defaultExt = "sc";
  request.defaultPath = model_.SaveAsProposal();
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return;
  // The name is remembered before writing, so the next plain save goes to this file.
  model_.FigureFile = file;
  if (!model_.SaveToFile(file)) platform::Ui().ShowMessage("文件保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_face::OpenFileClick() {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kFigureFilter);
  // The dialog starts in the folder of the figure's own file. Without one, the first opening
  // proposes the folder of the host's document, and later ones propose none.
  if (!model_.FigureFile.empty())
    request.defaultPath = platform::ExtractFileDir(model_.FigureFile);
  else if (!openedOnce_ && host_ != nullptr && !host_->FaceDocumentFile().empty())
    request.defaultPath = platform::ExtractFileDir(host_->FaceDocumentFile());
  // Set before the dialog runs, so a cancelled dialog counts as the first opening too.
  openedOnce_ = true;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  model_.OpenFigureFile(file);
  Refresh();
}

void Tdlg_face::SaveMaterialClick() {
  // The host writes the material, so without one there is nothing to do.
  if (host_ == nullptr) return;
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kFigureFilter);
  request.defaultExt = "sc";
  request.defaultPath = model_.Caption;
  // The material writer asks its own question about an existing file.
  request.confirmOverwrite = false;
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return;
  // The material is named after the file without folder and extension: "face.sc" gives "face".
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(file), "");
  host_->SaveFaceMaterial(file, name, model_.GetGroupText());
}

void Tdlg_face::ReadMaterialClick(bool add) {
  if (!PageServices().MaterialChoiceAvailable()) return;
  const AnsiString text = PageServices().ChooseMaterialText();
  // Blank text means that no material was chosen, and the figure stays as it is.
  if (Trim(text).empty()) return;
  if (add) {
    model_.PasteElementText(text);
  } else {
    model_.LoadFigureText(text);
    // Refresh only repaints the image the model already has, so the replaced figure has to be
    // drawn into the canvas first.
    model_.RedrawCanvas();
  }
  Refresh();
}

// One window is shared by all callers. The guarded pointer turns null when the parent destroys the
// window, and the next call makes a new one. The host is set on each call, but the parent counts
// only when the window is created.
Tdlg_face& FaceEditorDialog(TFaceEditorHost* host, QWidget* parent) {
  static QPointer<Tdlg_face> dialog;
  if (!dialog) dialog = new Tdlg_face(host, parent);
  dialog->SetHost(host);
  return *dialog;
}

}  // namespace hlxk
