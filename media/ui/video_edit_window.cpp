/*
 * Builds and runs a window that lays shapes, texts, pictures and voices over the frames of a
 * video. Mouse, menu and side panel handlers change the items held by edit_, then RedrawPreview
 * renders the chosen second into preview_, which the Paper widget copies to the screen, while
 * DrawStrip asks for a repaint of the thumbnails on the left. Whenever the frame size or the
 * window size may have changed, FitPaper has to run before drawing, because it sets the display
 * scale and the thumbnail height. MakeVideo hands the window itself to the renderer, and GoOn
 * keeps the stop button working meanwhile. Unsaved items are written on closing and, if still
 * flagged as modified, by the destructor.
 */
#include "media/ui/video_edit_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/platform_speech.h"
#include "media/ui/video_size_dialog.h"
#include "media/ui/voice_dialog.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/jpeg_image.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::TBitmap;

namespace {

// A widget that paints through a function and hands its mouse on.
class TPaintBox final : public QWidget {
 public:
  // Mouse tracking delivers moves with no button held, which PreviewMove needs to choose the
  // cursor over a handle before a press.
  explicit TPaintBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
  // Any of these functions may stay empty; its event is then simply dropped. The mouse handlers do
  // not call the base class, so a press here does not travel on to the parent widget.
  std::function<void(QPainter&)> paint;
  std::function<void(QMouseEvent*)> press, move, release;
  std::function<void(QWheelEvent*)> wheel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (paint) paint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (press) press(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (move) move(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (release) release(e);
  }
  void wheelEvent(QWheelEvent* e) override {
    if (wheel) wheel(e);
  }
};

// Cells fill row by row in three columns: at 7 gives row 2, column 1. Two buttons given the same
// at share one cell, as play and stop do.
QToolButton* ToolButton(QWidget* parent, QGridLayout* grid, int at, const AnsiString& hint, const QString& face) {
  auto* b = new QToolButton(parent);
  b->setToolTip(Q(hint));
  b->setText(face);
  b->setMinimumSize(34, 30);
  grid->addWidget(b, at / 3, at % 3);
  return b;
}

// Twelve colours in two rows of six, stored with red in the lowest byte, so 0x0000FF is red and
// 0xFF0000 is blue.
constexpr int kColours[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
                            0x000000, 0xFFFFFF, 0x808080, 0x0080FF, 0x008000, 0x800080};

// Splits the red-lowest number into Qt's order: 0x0080FF becomes red 255, green 128, blue 0, an
// orange.
QColor QColourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

// Widgets are made before the code that wires them: BuildStripAndPaper needs PaperList and Paper
// to exist. Handlers connected earlier may name timers that are created later, since none of them
// runs until the event loop delivers input.
Tdlg_video_edit::Tdlg_video_edit(AnsiString exeDir, AnsiString tempDir, QWidget* parent)
    : QWidget(parent, Qt::Window),
      exeDir_(std::move(exeDir)),
      tempDir_(std::move(tempDir)),
      preview_(std::make_unique<TBitmap>(320, 240)),
      glyph_(std::make_unique<TBitmap>(16, 16)) {
  setObjectName("Tdlg_video_edit");
  setWindowTitle(Q("视频编辑"_gbk));
  resize(1100, 700);
  // The speaker picture of the voices.
  {
    platform::TCanvas& c = *glyph_->Canvas;
    c.Brush->Color = clWhite;
    c.FillRect({0, 0, 16, 16});
    c.Pen->Color = clBlack;
    c.Brush->Color = RGB(0, 0, 200);
    c.Polygon({{2, 5}, {6, 5}, {11, 1}, {11, 14}, {6, 10}, {2, 10}});
  }
  // Only the raw pointer is passed on; the bitmap stays owned by glyph_, which must therefore live
  // as long as edit_ may draw voices.
  edit_.VoiceGlyph = glyph_.get();

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Menu = new QMenuBar(this);
  outer->addWidget(Menu);
  auto* middle = new QHBoxLayout;
  outer->addLayout(middle, 1);

  auto* strip = new TPaintBox(this);
  // PaperList and Paper are cast back to TPaintBox in BuildStripAndPaper, so both must be created
  // as that class.
  PaperList = strip;
  PaperList->setObjectName("PaperList");
  PaperList->setFixedWidth(161);
  // Leaves 5 pixels on each side of a thumbnail in the 161 pixel strip, giving 151. The paint
  // function draws at x 5 to match.
  thumbW_ = 161 - 10;
  middle->addWidget(PaperList);
  auto* black = new QWidget(this);
  black->setObjectName("ScrollBox1");
  black->setStyleSheet("background:black");
  middle->addWidget(black, 1);
  auto* paper = new TPaintBox(black);
  Paper = paper;
  Paper->setObjectName("Paper");
  // A click gives the preview the keyboard focus, and the Delete and arrow shortcuts of BuildKeys
  // work only while it has it.
  Paper->setFocusPolicy(Qt::ClickFocus);

  auto* panel = new QWidget(this);
  panel->setObjectName("Panel3");
  panel->setFixedWidth(140);
  middle->addWidget(panel);
  auto* side = new QVBoxLayout(panel);
  auto* grid = new QGridLayout;
  side->addLayout(grid);
  BuildTools(panel, grid);
  BuildColours(panel, side);
  BuildItemPanels(panel, side);

  // The bar under the preview: the render's progress and its stop.
  auto* bar = new QHBoxLayout;
  PBar = new QProgressBar(this);
  PBar->setObjectName("PBar");
  PBar->hide();
  BnStopRender = new QPushButton(Q("停止"_gbk), this);
  BnStopRender->setObjectName("BnStopRender");
  BnStopRender->hide();
  // Only raises a flag. The render learns of it through GoOn, which lets this click be handled and
  // then returns false.
  connect(BnStopRender, &QPushButton::clicked, this, [this] { stopRender_ = true; });
  bar->addWidget(PBar, 1);
  bar->addWidget(BnStopRender);
  outer->addLayout(bar);

  // The result panel.
  PnInfo = new QWidget(this);
  PnInfo->setObjectName("PnInfo");
  PnInfo->setStyleSheet("background:#ffffe0");
  auto* info = new QHBoxLayout(PnInfo);
  LabInfo = new QLabel(PnInfo);
  LabPath = new QLabel(PnInfo);
  LabPath->setObjectName("LabPath");
  LabPath->setTextFormat(Qt::PlainText);
  LabPath->setCursor(Qt::PointingHandCursor);
  auto* hide = new QToolButton(PnInfo);
  hide->setText("x");
  info->addWidget(LabInfo);
  info->addWidget(LabPath);
  info->addWidget(hide);
  connect(hide, &QToolButton::clicked, PnInfo, &QWidget::hide);
  PnInfo->hide();

  BuildMenus();
  BuildStripAndPaper();
  BuildKeys();
}

void Tdlg_video_edit::BuildTools(QWidget* panel, QGridLayout* grid) {
  struct ToolDef {
    const char* hint;
    int shape;
    const char* face;
  };
  // The middle number is the shape code that ArmTool keeps and PreviewPress passes to AddItem, so
  // it has to match the codes edit_ understands. The buttons appear in the order of the table.
  const ToolDef tools[] = {
      {"空心圆", 1, "○"},   {"空心框", 2, "□"},   {"圆角空心框", 3, "▢"}, {"实心圆", 4, "●"},
      {"实心框", 5, "■"},   {"圆角实心框", 6, "▣"}, {"文字", 10, "A"},     {"横线", 30, "─"},
      {"竖线", 31, "│"},    {"斜线", 32, "╱"},    {"斜线", 33, "╲"},     {"左箭头", 20, "⇨"},
      {"下箭头", 21, "⇩"},  {"右箭头", 22, "⇦"},  {"上箭头", 23, "⇧"},   {"右上箭头", 24, "⬀"},
      {"右下箭头", 25, "⬂"}, {"左下箭头", 26, "⬃"}, {"左上箭头", 27, "⬁"},
  };
  int at = 0;
  for (const ToolDef& t : tools) {
    // The table holds UTF-8 text while AnsiString carries GBK here, so the hint is converted
    // before ToolButton turns it into a QString. The face goes to Qt directly.
    QToolButton* b = ToolButton(panel, grid, at++, AnsiString(platform::Utf8ToGbk(t.hint)), QString::fromUtf8(t.face));
    const int shape = t.shape;
    connect(b, &QToolButton::clicked, this, [this, shape] { ArmTool(shape); });
  }
  QToolButton* poly = ToolButton(panel, grid, at++, "多边形"_gbk, QString::fromUtf8("☆"));
  auto* polyMenu = new QMenu(this);
  for (const TOutlineTemplate& t : OutlineTemplates()) {
    // The key is copied so that the menu action owns its text after the loop. The outline itself
    // is looked up only when the entry is chosen.
    const AnsiString key = t.key;
    polyMenu->addAction(QString::fromUtf8(t.caption), this, [this, key] { ArmTool(kVItemPolygon, OutlineTemplateText(key)); });
  }
  connect(poly, &QToolButton::clicked, this, [polyMenu] { polyMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  QToolButton* picture = ToolButton(panel, grid, at++, "图片"_gbk, QString::fromUtf8("▨"));
  connect(picture, &QToolButton::clicked, this, [this] { AddPicture(); });
  SB_Voice = ToolButton(panel, grid, at++, "语音"_gbk, Q("语音"_gbk));
  SB_Voice->setObjectName("SB_Voice");
  connect(SB_Voice, &QToolButton::clicked, this, [this] { EditVoiceOfSecond(); });
  // at is not advanced here, so the stop button below lands in the same cell. One of the two is
  // hidden at a time, and the pair works as a single switch.
  SB_Play = ToolButton(panel, grid, at, "播放"_gbk, QString::fromUtf8("▶"));
  SB_Play->setObjectName("SB_Play");
  SB_Stop = ToolButton(panel, grid, at++, "停止"_gbk, QString::fromUtf8("■"));
  SB_Stop->setObjectName("SB_Stop");
  SB_Stop->hide();
  connect(SB_Play, &QToolButton::clicked, this, [this] {
    SB_Play->hide();
    SB_Stop->show();
    // Playing starts from the first frame, whichever second is chosen; the choice itself is left
    // alone, so StopPlay can return to it.
    playFrame_ = 0;
    playTimer_->start();
  });
  connect(SB_Stop, &QToolButton::clicked, this, [this] { StopPlay(); });
  QToolButton* left = ToolButton(panel, grid, at++, "图片左旋90"_gbk, QString::fromUtf8("↺"));
  connect(left, &QToolButton::clicked, this, [this] { Turn(true); });
  QToolButton* right = ToolButton(panel, grid, at++, "图片右旋90"_gbk, QString::fromUtf8("↻"));
  connect(right, &QToolButton::clicked, this, [this] { Turn(false); });
  QToolButton* open = ToolButton(panel, grid, at++, "打开文件"_gbk, Q("打开"_gbk));
  connect(open, &QToolButton::clicked, this, [this] { AskAndOpen(); });
  QToolButton* save = ToolButton(panel, grid, at++, "保存文件"_gbk, Q("保存"_gbk));
  connect(save, &QToolButton::clicked, this, [this] { Save(); });
}

void Tdlg_video_edit::BuildColours(QWidget* panel, QVBoxLayout* side) {
  // The colour box: a press picks the cell's colour for the selection.
  auto* colours = new QGridLayout;
  side->addLayout(colours);
  for (int i = 0; i < static_cast<int>(std::size(kColours)); ++i) {
    auto* cell = new QToolButton(panel);
    cell->setToolTip(Q("选择颜色"_gbk));
    cell->setFixedSize(20, 20);
    cell->setStyleSheet(QStringLiteral("background:%1").arg(QColourOf(kColours[i]).name()));
    colours->addWidget(cell, i / 6, i % 6);
    const int colour = kColours[i];
    connect(cell, &QToolButton::clicked, this, [this, colour] {
      // Kept for later as well: the next item placed by PreviewPress takes CurColour as its pen
      // colour.
      CurColour = colour;
      ApplyToSelection("Color", IntToText(colour));
    });
  }
  auto* more = new QPushButton(Q("更多颜色..."_gbk), panel);
  more->setToolTip(Q("选择颜色"_gbk));
  side->addWidget(more);
  connect(more, &QPushButton::clicked, this, [this] {
    // Mixing starts from the colour in use, so small corrections to it are possible.
    mixColour_ = CurColour;
    PnColor->show();
    ShowMix();
  });
  // The colour-mixing panel: holding the left button on a channel's disc
  // adds to it, the right button takes away; the mixed disc applies it.
  PnColor = new QWidget(panel);
  PnColor->setObjectName("PnColor");
  auto* mix = new QGridLayout(PnColor);
  auto* note = new QLabel(Q("下面色块处按住鼠标，左键加颜色，右键减颜色。"_gbk), PnColor);
  note->setWordWrap(true);
  mix->addWidget(note, 0, 0, 1, 3);
  // While a disc is held, a step is taken every 20 ms, about 50 a second, so a channel runs from
  // empty to full in roughly five seconds.
  colourTimer_ = new QTimer(this);
  colourTimer_->setInterval(20);
  connect(colourTimer_, &QTimer::timeout, this, [this] { StepChannel(); });
  for (int ch = 0; ch < 3; ++ch) {
    auto* disc = new TPaintBox(PnColor);
    disc->setFixedSize(26, 26);
    const QColor face = ch == 0 ? Qt::red : ch == 1 ? Qt::green : Qt::blue;
    disc->paint = [disc, face](QPainter& p) {
      p.setBrush(face);
      p.drawEllipse(disc->rect().adjusted(1, 1, -2, -2));
    };
    disc->press = [this, ch](QMouseEvent* e) {
      channel_ = ch;
      channelStep_ = e->button() == Qt::RightButton ? -1 : 1;
      colourTimer_->start();
    };
    // One more step is taken on release, so that a click shorter than the first 20 ms still
    // changes the channel by one.
    disc->release = [this](QMouseEvent*) {
      colourTimer_->stop();
      StepChannel();
    };
    mix->addWidget(disc, 1, ch);
    LabChannel[ch] = new QLabel(PnColor);
    mix->addWidget(LabChannel[ch], 2, ch);
  }
  auto* mixed = new TPaintBox(PnColor);
  MixDisc = mixed;
  mixed->setToolTip(Q("右键边框"_gbk));
  mixed->setFixedSize(40, 40);
  mixed->paint = [this, mixed](QPainter& p) {
    p.setBrush(QColourOf(mixColour_));
    p.drawEllipse(mixed->rect().adjusted(1, 1, -2, -2));
  };
  mixed->press = [this](QMouseEvent*) {
    CurColour = mixColour_;
    ApplyToSelection("Color", IntToText(mixColour_), false);
  };
  mix->addWidget(mixed, 3, 0);
  auto* closeMix = new QToolButton(PnColor);
  closeMix->setText("x");
  connect(closeMix, &QToolButton::clicked, PnColor, &QWidget::hide);
  mix->addWidget(closeMix, 3, 2);
  side->addWidget(PnColor);
  PnColor->hide();
  auto* make = new QPushButton(Q("制作"_gbk), panel);
  make->setObjectName("BnMake");
  side->addWidget(make);
  connect(make, &QPushButton::clicked, this, [this] { MakeVideo(); });
}

void Tdlg_video_edit::BuildItemPanels(QWidget* panel, QVBoxLayout* side) {
  // The duration panel and the text panel of the current item.
  PnEd = new QWidget(panel);
  PnEd->setObjectName("PnEd");
  auto* ed = new QGridLayout(PnEd);
  ed->addWidget(new QLabel(Q("持续时间"_gbk), PnEd), 0, 0);
  EdTime = new QSpinBox(PnEd);
  EdTime->setRange(0, 100000);
  ed->addWidget(EdTime, 0, 1);
  ed->addWidget(new QLabel(Q("秒"_gbk), PnEd), 0, 2);
  CbShade = new QCheckBox(Q("阴影"_gbk), PnEd);
  ed->addWidget(CbShade, 1, 0, 1, 3);
  // Makes a button that sends a setting name with the value "1" to the selection. The direction
  // lies in the name, as with ShadeSize1 for less and ShadeSize2 for more.
  const auto stepButton = [this](QWidget* parent, QGridLayout* g, int row, int col, const AnsiString& hint,
                                 const char* face, const char* setting) {
    auto* b = new QToolButton(parent);
    b->setToolTip(Q(hint));
    b->setText(QString::fromUtf8(face));
    g->addWidget(b, row, col);
    const std::string name = setting;
    connect(b, &QToolButton::clicked, this, [this, name] { ApplyToSelection(name, "1"); });
  };
  stepButton(PnEd, ed, 2, 0, "阴影减少"_gbk, "-", "ShadeSize1");
  stepButton(PnEd, ed, 2, 1, "阴影加大"_gbk, "+", "ShadeSize2");
  stepButton(PnEd, ed, 3, 0, "边线减细"_gbk, "细", "LineSize1");
  stepButton(PnEd, ed, 3, 1, "边线加粗"_gbk, "粗", "LineSize2");
  PnRound = new QWidget(PnEd);
  auto* round = new QGridLayout(PnRound);
  CbRound = new QCheckBox(Q("圆角"_gbk), PnRound);
  round->addWidget(CbRound, 0, 0, 1, 2);
  stepButton(PnRound, round, 1, 0, "圆角减少"_gbk, "-", "RoundSize1");
  stepButton(PnRound, round, 1, 1, "圆角加大"_gbk, "+", "RoundSize2");
  ed->addWidget(PnRound, 4, 0, 1, 3);
  side->addWidget(PnEd);
  PnEd->hide();
  // UpdatePanels also sets this box when it shows an item. Without the filling_ test that would
  // write the value straight back to the whole selection, overwriting the other selected items.
  // The check boxes and the font size below are guarded for the same reason.
  connect(EdTime, &QSpinBox::valueChanged, this, [this](int v) {
    if (PnEd->isVisible() && !filling_) ApplyToSelection("t_time", IntToText(v), false);
  });
  connect(CbShade, &QCheckBox::toggled, this, [this](bool on) {
    if (PnEd->isVisible() && !filling_) ApplyToSelection("FontShade", on ? "1" : "0");
  });
  connect(CbRound, &QCheckBox::toggled, this, [this](bool on) {
    if (PnRound->isVisible() && !filling_) ApplyToSelection("jpgRound", on ? "1" : "0");
  });

  PnTxt = new QWidget(panel);
  PnTxt->setObjectName("PnTxt");
  auto* txt = new QGridLayout(PnTxt);
  EdText = new QLineEdit(PnTxt);
  EdText->setObjectName("EdText");
  txt->addWidget(EdText, 0, 0, 1, 3);
  txt->addWidget(new QLabel(Q("字号"_gbk), PnTxt), 1, 0);
  CbFontSize = new QComboBox(PnTxt);
  CbFontSize->setEditable(true);
  for (int s : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 35, 40, 42, 45, 48, 50,
                56, 60, 66, 70, 76, 80, 90, 100, 120, 150, 180, 200, 300})
    CbFontSize->addItem(QString::number(s));
  txt->addWidget(CbFontSize, 1, 1, 1, 2);
  CbBold = new QCheckBox(Q("加粗"_gbk), PnTxt);
  CbVertical = new QCheckBox(Q("竖向"_gbk), PnTxt);
  txt->addWidget(CbBold, 2, 0);
  txt->addWidget(CbVertical, 2, 1);
  stepButton(PnTxt, txt, 3, 0, "左旋"_gbk, "↺", "font_rotate_left");
  stepButton(PnTxt, txt, 3, 1, "右旋"_gbk, "↻", "font_rotate_right");
  side->addWidget(PnTxt);
  side->addStretch();
  PnTxt->hide();
  // textEdited is sent for the user's typing only, not for setText, so no filling_ test is needed
  // here.
  connect(EdText, &QLineEdit::textEdited, this, [this](const QString& t) {
    ApplyToSelection("txt", platform::QStringToGbk(t));
  });
  connect(CbFontSize, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (PnTxt->isVisible() && !filling_) ApplyToSelection("FontSize", platform::QStringToGbk(t));
  });
  connect(CbBold, &QCheckBox::toggled, this, [this](bool on) {
    if (PnTxt->isVisible() && !filling_) ApplyToSelection("FontStyle", on ? "1" : "0");
  });
  connect(CbVertical, &QCheckBox::toggled, this, [this](bool on) {
    if (PnTxt->isVisible() && !filling_) ApplyToSelection("FontV", on ? "1" : "0");
  });
}

void Tdlg_video_edit::BuildMenus() {
  // Menus.
  QMenu* file = Menu->addMenu(Q("文件(&F)"_gbk));
  file->addAction(Q("打开(&O)"_gbk), this, [this] { AskAndOpen(); });
  // Greyed while nothing changed since the project was opened or saved.
  EnableWhileOpen(file, file->addAction(Q("保存(&S)"_gbk), this, [this] { Save(); }),
                  [this] { return edit_.Modified; });
  file->addAction(Q("开始制作(&M)"_gbk), this, [this] { MakeVideo(); });
  file->addAction(Q("关闭(&X)"_gbk), QKeySequence("Ctrl+Alt+X"), this, [this] { close(); });
  QMenu* editMenu = Menu->addMenu(Q("编辑(&E)"_gbk));
  editMenu->setObjectName("EditMenu");
  // Captures only this, so the actions below can each keep their own copy after BuildMenus has
  // returned.
  const auto redraw = [this] { RedrawPreview(); };
  // Greyed while there is no snapshot to go back or forth to.
  const auto snapshot = [this] { return edit_.UndoPos >= 0 && edit_.UndoPos < edit_.UndoList.Count(); };
  EnableWhileOpen(editMenu, editMenu->addAction(Q("撤消"_gbk), QKeySequence("Ctrl+Z"), this, [this, redraw] {
    edit_.Undo();
    redraw();
    DrawStrip();
  }), snapshot);
  EnableWhileOpen(editMenu, editMenu->addAction(Q("还原"_gbk), QKeySequence("Ctrl+Alt+Z"), this, [this, redraw] {
    edit_.Redo();
    redraw();
    DrawStrip();
  }), snapshot);
  // Cut, copy and delete are kept as members because UpdatePanels enables them by the selection,
  // unlike the entries that are checked as the menu opens.
  cutAction_ = editMenu->addAction(Q("剪切(&X)"_gbk), QKeySequence("Ctrl+X"), this, [this, redraw] {
    // The text must be taken before the deletion, while the items are still selected. Items travel
    // over the clipboard as plain text, which Paste reads back.
    QApplication::clipboard()->setText(Q(edit_.SelectedItemsText()));
    edit_.DeleteSelected();
    redraw();
  });
  copyAction_ = editMenu->addAction(Q("复制(&C)"_gbk), QKeySequence("Ctrl+C"), this,
                      [this] { QApplication::clipboard()->setText(Q(edit_.SelectedItemsText())); });
  pasteAction_ = editMenu->addAction(Q("粘贴(&V)"_gbk), QKeySequence("Ctrl+V"), this, [this] { Paste(); });
  // The clipboard as the menu opens (it may have changed since the panels
  // were last updated).
  EnableWhileOpen(editMenu, pasteAction_, [] {
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    return clip != nullptr && (clip->hasImage() || clip->hasText());
  });
  deleteAction_ = editMenu->addAction(Q("删除(&D)"_gbk), QKeySequence("Ctrl+D"), this, [this, redraw] {
    edit_.DeleteSelected();
    redraw();
  });
  // Greyed while every item is chosen already (or there is none).
  EnableWhileOpen(editMenu, editMenu->addAction(Q("全选(A)"_gbk), QKeySequence("Ctrl+A"), this, [this, redraw] {
    if (edit_.SelectAll()) redraw();
  }), [this] {
    // One live item that is not yet selected is enough to enable the entry. Deleted items stay in
    // the list with a flag, so they have to be passed over.
    for (const auto& v : edit_.Items)
      if (v->Selected <= 0 && !v->Deleted) return true;
    return false;
  });
  editMenu->addAction(Q("清空(&F)"_gbk), this, [this] { ClearAll(); });
  editMenu->addSeparator();
  editMenu->addAction(Q("去掉原音(&G)"_gbk), this, [this] {
    if (!edit_.HasOriginalSound()) {
      platform::Ui().ShowMessage("已没有原音"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    if (platform::Ui().ShowMessage("去掉后不可恢复，一定要去掉原音吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
        platform::kIdYes)
      return;
    // The sound file itself is deleted, so undo cannot bring it back; hence the question before
    // it.
    QFile::remove(platform::ModelToQPath(edit_.SoundFile));
    platform::Ui().ShowMessage("已去掉"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  editMenu->addAction(Q("清空声音(&H)"_gbk), this, [this] {
    if (platform::Ui().ShowMessage("将清空所有编辑的语音，一定要清空吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
        platform::kIdYes)
      return;
    // Voices are flagged rather than erased, so the positions of the other items in the list do
    // not shift and stored indexes such as pickedVoice_ and CurItem still point at the same
    // entries.
    for (auto& v : edit_.Items)
      if (v->Shape == kVItemVoice) v->Deleted = true;
    edit_.Modified = true;
    edit_.DeleteAllThumbnails();
    RedrawPreview();
    DrawStrip();
  });

  StripMenu = new QMenu(this);
  // The thumbnails drawn before the items changed are out of date until
  // the second changes; greyed while none can be.
  EnableWhileOpen(StripMenu, StripMenu->addAction(Q("刷新(&R)"_gbk), this, [this] {
    edit_.DeleteAllThumbnails();
    DrawStrip();
  }), [this] { return edit_.ItemsChanged; });
  StripMenu->addAction(Q("提取声音(&V)"_gbk), this, [this] {
    // Picking up changes nothing in the project. It notes the item's index and its second, and the
    // strip frames that second in dashed blue until the voice is put down.
    const int v = edit_.VoiceAtSecond(edit_.CurSecond);
    if (v < 0) {
      platform::Ui().ShowMessage("该页没有声音"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    pickedVoice_ = v;
    pickedSecond_ = edit_.CurSecond;
    DrawStrip();
  });
  StripMenu->addAction(Q("放下声音(&P)"_gbk), this, [this] {
    // The index was stored earlier and the list may have changed since, so it is checked against
    // the present size before use.
    if (pickedVoice_ < 0 || pickedVoice_ >= static_cast<int>(edit_.Items.size())) {
      platform::Ui().ShowMessage("没有提取声音"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    edit_.Items[pickedVoice_]->bg_time = edit_.CurSecond;
    edit_.Modified = true;
    // Both the second that gained the voice and the one that lost it have an outdated thumbnail.
    // The second call needs pickedSecond_, so the reset must come after it.
    edit_.DeleteThumbnail(edit_.CurSecond);
    edit_.DeleteThumbnail(pickedSecond_);
    pickedVoice_ = pickedSecond_ = -1;
    DrawStrip();
  });
}

void Tdlg_video_edit::BuildStripAndPaper() {
  // Gives the two plain widgets from the constructor their behaviour, and creates the scroll and
  // play timers that StopPlay and the strip's handlers rely on.
  auto* strip = static_cast<TPaintBox*>(PaperList);
  auto* paper = static_cast<TPaintBox*>(Paper);
  // The strip: thumbnails, a drag scrolls it, a release picks the second.
  strip->paint = [this](QPainter& p) {
    p.fillRect(PaperList->rect(), palette().window());
    const int row = RowHeight();
    if (row <= 0) return;
    // Starts at the first row that can be seen and stops below the strip, so thumbnails are
    // requested for visible seconds only. With rows of 89 pixels and an offset of -200 it starts
    // at second 2, drawn at y -22.
    for (int i = std::max(0, -stripOffset_ / row); i < edit_.SecondCount(); ++i) {
      const int y = row * i + stripOffset_;
      if (y > PaperList->height()) break;
      const AnsiString path = edit_.Thumbnail(i, thumbW_, thumbH_);
      QImage image;
      // With no path the image stays null, and drawing a null image paints nothing; the row keeps
      // its place and its frame.
      if (!path.empty()) image.load(platform::ModelToQPath(path));
      p.drawImage(5, y, image);
      if (i == edit_.CurSecond) {
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(5, y, thumbW_, thumbH_);
      }
      // The second whose voice was picked up, until it is put down.
      if (i == pickedSecond_) {
        p.setPen(QPen(Qt::blue, 2, Qt::DashLine));
        p.drawRect(9, y + 4, thumbW_ - 8, thumbH_ - 8);
      }
    }
  };
  strip->press = [this](QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
      StripMenu->popup(e->globalPosition().toPoint());
      return;
    }
    // A press while the strip scrolls only stops it.
    stripHeld_ = !scrollTimer_->isActive();
    scrollTimer_->stop();
    lastY_ = pressY_ = e->position().toPoint().y();
  };
  strip->move = [this](QMouseEvent* e) {
    // A press that merely stopped the scrolling leaves stripHeld_ false, so neither a drag nor a
    // choice follows from it.
    if (!(e->buttons() & Qt::LeftButton) || !stripHeld_) return;
    const int y = e->position().toPoint().y();
    stripOffset_ += y - lastY_;
    lastY_ = y;
    PaperList->update();
  };
  strip->release = [this](QMouseEvent* e) {
    // The strip follows the pointer during a drag, so the position minus the offset stays the same
    // and the release picks the second that was pressed.
    if (e->button() == Qt::LeftButton && stripHeld_) SelectSecondAt(e->position().toPoint().y());
    stripHeld_ = false;
  };
  // A wheel step speeds the strip up by 10 pixels a tick in its direction;
  // a step the other way stops it.
  strip->wheel = [this](QWheelEvent* e) {
    const int dir = e->angleDelta().y() < 0 ? -1 : 1;
    // A speed of zero passes for both directions, so the first step starts the strip. Two steps
    // down give -20 pixels a tick, and a step up then stops it.
    if (scrollSpeed_ * dir >= 0) {
      scrollSpeed_ += 10 * dir;
      scrollTicks_ = 0;
      scrollTimer_->start();
    } else {
      scrollTimer_->stop();
      scrollSpeed_ = 0;
    }
  };
  scrollTimer_ = new QTimer(this);
  scrollTimer_->setInterval(50);
  connect(scrollTimer_, &QTimer::timeout, this, [this] {
    const int before = stripOffset_;
    // Runs for 60 ticks of 50 ms, three seconds after the last wheel step, with the offset held
    // inside the strip's limits.
    if (scrollTicks_++ < 60)
      stripOffset_ = TVideoEdit::ClampStripOffset(stripOffset_ + scrollSpeed_, edit_.SecondCount(), RowHeight(),
                                                  PaperList->height());
    // An unchanged offset means that an end was reached or the 60 ticks are used up; this one test
    // stops the timer in both cases.
    if (stripOffset_ == before) {
      scrollTimer_->stop();
      return;
    }
    DrawStrip();
  });

  // Painting only copies the finished bitmap. Rendering happens in RedrawPreview and PlayTick, so
  // uncovering the window costs no new render.
  paper->paint = [this](QPainter& p) { p.drawImage(0, 0, preview_->Image()); };
  paper->press = [this](QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // Ctrl or Shift turns the press into adding or removing one item, instead of starting a new
    // selection or a drag.
    PreviewPress(at.x(), at.y(), (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0);
  };
  paper->move = [this](QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    PreviewMove(at.x(), at.y(), (e->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0);
  };
  paper->release = [this](QMouseEvent*) { PreviewRelease(); };

  playTimer_ = new QTimer(this);
  playTimer_->setInterval(20);
  connect(playTimer_, &QTimer::timeout, this, [this] { PlayTick(); });
}

void Tdlg_video_edit::BuildKeys() {
  // Delete and the arrow keys act on the selection while the preview has
  // the keys (a press there gives them to it).
  auto* del = new QAction(this);
  del->setShortcut(QKeySequence::Delete);
  del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(del, &QAction::triggered, this, [this] {
    edit_.DeleteSelected();
    RedrawPreview();
  });
  // The actions hang on Paper and their context is limited to it and its children, so Delete and
  // the arrows keep their normal use in the text and number boxes.
  Paper->addAction(del);  // not while a text field has the keys
  struct Arrow {
    Qt::Key key;
    const char* move;
    const char* size;
  };
  for (const Arrow& a : {Arrow{Qt::Key_Left, "move_left", "move_left_size"}, Arrow{Qt::Key_Right, "move_right", "move_right_size"},
                         Arrow{Qt::Key_Up, "move_up", "move_up_size"}, Arrow{Qt::Key_Down, "move_down", "move_down_size"}}) {
    // Each arrow is registered twice: alone it sends the move name, with Ctrl the name ending in
    // _size.
    for (bool ctrl : {false, true}) {
      auto* act = new QAction(this);
      act->setShortcut(QKeySequence(ctrl ? (Qt::CTRL | a.key) : QKeyCombination(a.key)));
      act->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      const std::string name = ctrl ? a.size : a.move;
      connect(act, &QAction::triggered, this, [this, name] { ApplyToSelection(name, "1"); });
      Paper->addAction(act);
    }
  }
}

Tdlg_video_edit::~Tdlg_video_edit() {
  // A last attempt for items that are still flagged, for instance when the window is destroyed
  // without being closed. After a successful Save the flag is down and nothing is written. There
  // is nobody left to show a message to, so the result is dropped.
  if (edit_.Modified) (void)edit_.SaveItemFile();
}

// Distance between the tops of two thumbnails, including a 5 pixel gap. Painting, picking and
// scrolling all use it, so that they agree on where a second lies.
int Tdlg_video_edit::RowHeight() const { return thumbH_ + 5; }

// Changes one byte of the mixed colour by channelStep_. With 0x0080FF, channel 1 and step -1, the
// middle byte 0x80 becomes 0x7F and the result is 0x007FFF. The clamp keeps a full or empty
// channel from spilling into its neighbour.
void Tdlg_video_edit::StepChannel() {
  const int shift = channel_ * 8;
  const int value = std::clamp(((mixColour_ >> shift) & 0xFF) + channelStep_, 0, 255);
  mixColour_ = (mixColour_ & ~(0xFF << shift)) | (value << shift);
  CurColour = mixColour_;
  ShowMix();
}

void Tdlg_video_edit::ShowMix() {
  for (int ch = 0; ch < 3; ++ch) {
    const int v = (mixColour_ >> (ch * 8)) & 0xFF;
    LabChannel[ch]->setText(v == 255 ? Q("已满"_gbk) : v == 0 ? Q("已空"_gbk) : QString::number(v));
  }
  MixDisc->update();
}

// Sets two separate flags: Modified allows saving and triggers it on closing, while ItemsChanged
// enables the refresh entry of the strip menu.
void Tdlg_video_edit::Changed() {
  edit_.Modified = true;
  edit_.ItemsChanged = true;
}

// Sizes the preview bitmap and centres the Paper widget in the black box. Without a video it takes
// 320 x 240 and leaves the display scale and thumbnail height as they were.
void Tdlg_video_edit::FitPaper() {
  QWidget* box = Paper->parentWidget();
  int w = 320, h = 240;
  if (edit_.FrameWidth > 0 && edit_.FrameHeight > 0) {
    // Takes off 8 pixels of margin on each side. The lower bound of 16 keeps the target size
    // positive while the box is still tiny.
    const TSize s = ShrinkToFit(edit_.FrameWidth, edit_.FrameHeight, std::max(16, box->width() - 16),
                                std::max(16, box->height() - 16));
    w = std::max(1, s.cx), h = std::max(1, s.cy);
    edit_.DisplayScale = static_cast<double>(w) / edit_.FrameWidth;
    // Gives the thumbnail the frame's proportions at the fixed width: 1920 x 1080 at 151 wide
    // gives 84.9, rounded down to 84, so a row is 89 pixels high.
    thumbH_ = static_cast<int>(std::floor(edit_.FrameHeight / (static_cast<double>(edit_.FrameWidth) / thumbW_)));
  }
  preview_->SetSize(w, h);
  Paper->setGeometry(std::max(8, (box->width() - w) / 2), std::max(8, (box->height() - h) / 2), w, h);
}

void Tdlg_video_edit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Put off until the event loop runs again, when the layout has given the black box its new size,
  // which FitPaper reads. Passing this as context cancels the call if the window is gone by then.
  QTimer::singleShot(0, this, [this] {
    FitPaper();
    RedrawPreview();
  });
}

// Playing is stopped first so that its timer does not go on rendering into a hidden window. The
// close is accepted even if saving failed; Modified then stays set and the destructor tries again.
void Tdlg_video_edit::closeEvent(QCloseEvent* event) {
  StopPlay();
  if (edit_.Modified) Save();
  event->accept();
}

// Does nothing while no project is open. After a failure the message names the item file, and
// Modified stays set so that saving can be repeated.
void Tdlg_video_edit::Save() {
  if (edit_.FrameFolder.empty()) return;
  if (const platform::FileResult saved = edit_.SaveItemFile(); !saved) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(saved, edit_.ItemFilePath()), "提示"_gbk,
                               platform::kMsgOk);
    return;
  }
  edit_.Modified = false;
}

bool Tdlg_video_edit::OpenVideo(const AnsiString& video, const AnsiString& folder) {
  CommandLog log;
  PBar->show();
  PnInfo->hide();
  TBarProgress progress(PBar);
  // Copied beforehand, because edit_ replaces these names while it opens the new video and they
  // are needed to go back after a failure.
  const AnsiString lastVideo = edit_.VideoFile, lastSound = edit_.SoundFile, lastFolder = edit_.FrameFolder;
  const bool ok = edit_.OpenVideo(exeDir_, video, folder, &log, &progress);
  PBar->hide();
  if (!ok) {
    // The project that was open stays open (its items were saved first).
    if (!lastFolder.empty() && !EqualsNoCase(lastFolder, folder))
      edit_.OpenFrameFolder(lastVideo, lastSound, TVideoEdit::kFramesPerSecond, lastFolder);
    DrawStrip();
    RedrawPreview();
    platform::Ui().ShowMessageWithDetails("文件打开不正确"_gbk, log.Text(), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // The stored index and second belong to the items of the previous project and would point at
  // something else in the new one.
  pickedVoice_ = pickedSecond_ = -1;
  stripOffset_ = 0;
  // Must come before both redraws, which depend on the preview size, display scale and thumbnail
  // height worked out from the new frame size.
  FitPaper();
  RedrawPreview();
  DrawStrip();
  UpdatePanels();
  return true;
}

// A video that is already open is only brought to the front. Otherwise one is asked for, and the
// working folder is emptied only after a file was chosen, so cancelling touches nothing.
void Tdlg_video_edit::OpenFromMainWindow() {
  if (edit_.SecondCount() > 0) {
    showMaximized();
    raise();
    return;
  }
  platform::FileDialogRequest request;
  request.filter = VideoEditFilter();
  const AnsiString video = platform::Ui().AskOpenFileName(request);
  if (video.empty()) return;
  const AnsiString folder = platform::JoinPath(tempDir_, "vedit");
  // Each video starts from an emptied folder: frames of an earlier video
  // are never taken for this one.
  if (platform::DirectoryExists(folder)) DeleteFolderFiles(folder);
  // The window is shown first so that the progress bar inside it can be seen while the video is
  // being opened.
  showMaximized();
  OpenVideo(video, folder);
}

// Saves first, since opening another video replaces the items. The folder is derived from the
// chosen video, not the common "vedit" folder that OpenFromMainWindow empties.
void Tdlg_video_edit::AskAndOpen() {
  if (edit_.Modified) Save();
  platform::FileDialogRequest request;
  request.filter = VideoEditFilter();
  const AnsiString video = platform::Ui().AskOpenFileName(request);
  if (video.empty()) return;
  OpenVideo(video, TVideoEdit::FolderFor(video));
}

void Tdlg_video_edit::RedrawPreview() {
  if (edit_.Frames.Empty()) {
    preview_->Canvas->Brush->Color = clBlack;
    preview_->Canvas->FillRect({0, 0, preview_->Width(), preview_->Height()});
  } else {
    // A second is represented by its first frame: at 10 frames a second, second 3 shows frame 30.
    edit_.RenderFrame(*preview_, edit_.CurSecond * edit_.FramesPerSecond, true, true);
  }
  if (banding_) {
    platform::TCanvas& c = *preview_->Canvas;
    c.Pen->Color = clBlack;
    c.Pen->Style = psDot;
    c.Brush->Style = bsClear;
    // The press point may be any corner of the band, so the smaller and larger coordinates are
    // sorted first. The band is painted into the bitmap itself and goes away with the next render.
    c.Rectangle(std::min(pressX_, lastX_), std::min(pressY_, lastY_), std::max(pressX_, lastX_),
                std::max(pressY_, lastY_));
    // The canvas keeps its pen between calls, so the dotted style is taken back for whatever is
    // drawn next.
    c.Pen->Style = psSolid;
  }
  Paper->update();
}

void Tdlg_video_edit::DrawStrip() { PaperList->update(); }

// Turns a height in the strip into a second: with rows of 89 and an offset of -200, y 100 gives
// 300 / 89, second 3. The space above the first row is ruled out beforehand, because integer
// division would round small negative values to second 0.
void Tdlg_video_edit::SelectSecondAt(int y) {
  const int row = RowHeight();
  if (row <= 0 || y - stripOffset_ < 0) return;
  edit_.SelectSecond((y - stripOffset_) / row);
  RedrawPreview();
  DrawStrip();
  UpdatePanels();
}

// Only remembers the shape and, for polygons, its outline. The item is created by the next press
// on the preview.
void Tdlg_video_edit::ArmTool(int shape, const AnsiString& poly) {
  Tool = shape;
  poly_ = poly;
  Paper->setCursor(Qt::CrossCursor);
}

// A press does one of three things: it places the armed tool's item, toggles the item under the
// pointer, or selects and prepares a drag. Only the last sets dragging_, so moving on after the
// first two changes no item.
void Tdlg_video_edit::PreviewPress(int x, int y, bool toggle) {
  banding_ = false;
  if (edit_.Frames.Empty()) return;
  if (Tool != 0) {
    TV& v = edit_.AddItem(x, y, Tool, 0, 0, poly_);
    v.PenColor = CurColour;
    // A tool serves for one item. Clearing it makes the next press select again.
    Tool = 0;
    Paper->setCursor(Qt::ArrowCursor);
    RedrawPreview();
  } else if (toggle) {
    edit_.ToggleAt(x, y);
    RedrawPreview();
    UpdatePanels();
    return;
  } else {
    dragging_ = true;
    pressX_ = lastX_ = x;
    pressY_ = lastY_ = y;
    // A true answer starts a rubber band from this point; otherwise the moves that follow drag the
    // selection or a handle.
    banding_ = edit_.SelectAt(x, y);
    RedrawPreview();
  }
  UpdatePanels();
}

// Without a drag this only finds the handle under the pointer. hover_ is not looked up again
// during a drag, so a handle stays held even when the pointer runs ahead of it.
void Tdlg_video_edit::PreviewMove(int x, int y, bool held) {
  if (!held || !dragging_) {
    hover_ = edit_.HandleAt(x, y);
    // Indexed by handle number: entry 0 is for no handle, and 1 to 8 are the four corners and four
    // sides, so HandleAt must not return more than 8.
    static const Qt::CursorShape cursors[] = {Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                              Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor};
    Paper->setCursor(Tool != 0 ? Qt::CrossCursor : cursors[hover_ > 0 ? hover_ : 0]);
    return;
  }
  if (banding_) {
    lastX_ = x, lastY_ = y;
    edit_.BandSelect(pressX_, pressY_, x, y);
    RedrawPreview();
    return;
  }
  // A handle is given the absolute pointer position, a move the distance from the last point that
  // was used up.
  const bool changed = hover_ > 0 ? edit_.DragHandles(x, y, hover_) : edit_.MoveSelection(x - lastX_, y - lastY_);
  // Moves count in frame pixels: the rest of a display step stays for the next.
  if (hover_ > 0 || changed) lastX_ = x, lastY_ = y;
  if (changed) {
    Changed();
    RedrawPreview();
  }
}

// banding_ has to be cleared before the redraw, otherwise the band would be painted again.
void Tdlg_video_edit::PreviewRelease() {
  dragging_ = false;
  if (banding_) {
    banding_ = false;
    RedrawPreview();
  }
}

// Brings the menu entries and the two side panels in line with the current item. It runs after a
// selection, a new item or a change of second.
void Tdlg_video_edit::UpdatePanels() {
  const int cur = edit_.CurItem;
  const bool chosen = edit_.SelectedCount() > 0 || cur >= 0;
  for (QAction* a : {cutAction_, copyAction_, deleteAction_}) a->setEnabled(chosen);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  pasteAction_->setEnabled(clip != nullptr && (clip->hasImage() || clip->hasText()));
  if (cur < 0 || cur >= static_cast<int>(edit_.Items.size())) {
    PnEd->hide();
    PnTxt->hide();
    return;
  }
  const TV& v = *edit_.Items[cur];
  if (v.Shape == kVItemVoice) return;
  // Setting the boxes below fires their change signals, and this flag keeps those handlers from
  // treating them as user input. It is raised after the early returns, so that it cannot stay set.
  filling_ = true;
  EdTime->setValue(v.t_time);
  CbShade->setChecked(v.FontShade);
  CbRound->setChecked(v.JpgRound);
  PnRound->setVisible(v.Shape == 3 || v.Shape == 6 || v.Shape == 8);
  PnEd->show();
  if (v.Shape == kVItemText) {
    EdText->setText(Q(v.Text));
    CbFontSize->setCurrentText(QString::number(v.FontSize));
    CbBold->setChecked(v.FontStyle);
    CbVertical->setChecked(v.FontV);
    PnTxt->show();
  } else {
    PnTxt->hide();
  }
  filling_ = false;
}

// Settings pass as a name and a text value, which gives panels, buttons and arrow keys one common
// path into edit_. With redraw false the items change but the bitmap on show waits for the next
// redraw.
void Tdlg_video_edit::ApplyToSelection(std::string_view name, std::string_view value, bool redraw) {
  edit_.ApplyToSelection(name, value);
  if (redraw) RedrawPreview();
}

// A picture is preferred when the clipboard offers both forms. Text is handed to edit_ as copied
// items.
void Tdlg_video_edit::Paste() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data != nullptr && data->hasImage()) {
    TJpegImage jpeg;
    TBitmap b;
    // Converted to 32 bit RGB without transparency before it is packed as a JPEG, which has no
    // alpha channel.
    b.SetImage(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32));
    jpeg.Assign(b);
    PlacePicture(jpeg);
    return;
  } else if (data != nullptr && data->hasText()) {
    edit_.PasteItems(platform::QStringToGbk(data->text()));
  }
  RedrawPreview();
}

void Tdlg_video_edit::AddPicture() {
  if (edit_.Frames.Empty()) return;
  platform::FileDialogRequest request;
  request.filter = "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  // The picture dialog lets the user take a part of it; a file it cannot
  // take it refuses with its own message.
  Tdlg_jpg& crop = PictureZoomCropDialog(this);
  // The file is loaded before the dialog is run, and a refused file ends here. The result 1 is
  // Qt's accepted code; anything else counts as cancelled.
  if (!crop.OpenPictureFile(file) || crop.exec() != 1) return;
  TBitmap part;
  crop.Model().GetCroppedJpeg(part, edit_.FrameWidth, edit_.FrameHeight);
  // Nothing was cut out, so no item is made from an empty bitmap.
  if (part.Empty()) return;
  TJpegImage jpeg;
  jpeg.Assign(part);
  PlacePicture(jpeg);
}

void Tdlg_video_edit::PlacePicture(const TJpegImage& jpeg) {
  // Shrunk into 200 x 200 display pixels (or the preview), in its centre.
  const TSize s = ShrinkToFit(jpeg.Width(), jpeg.Height(), std::min(preview_->Width(), 200),
                              std::min(preview_->Height(), 200));
  // Height is passed before width here. For a picture shrunk to 200 x 100 in a 640 x 360 preview,
  // the top left corner comes to 220, 130.
  edit_.AddItem((preview_->Width() - s.cx) / 2, (preview_->Height() - s.cy) / 2, kVItemPicture, s.cy, s.cx, {},
                &jpeg);
  RedrawPreview();
  UpdatePanels();
}

void Tdlg_video_edit::ClearAll() {
  if (platform::Ui().ShowMessage("将清空所有编辑内容，一定要清空吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
      platform::kIdYes)
    return;
  edit_.ClearItems();
  // Marks the project as changed, so that the emptied state is saved too. The thumbnails still
  // show the old items and are dropped next.
  Changed();
  edit_.DeleteAllThumbnails();
  RedrawPreview();
  DrawStrip();
}

// Shows one frame for each second of the video, a quick run-through rather than real speed, with a
// clock in the lower right corner.
void Tdlg_video_edit::PlayTick() {
  // Stopped while the frame is rendered and started again at the end, so that slow frames do not
  // queue up ticks; the 20 ms are counted from the end of the drawing.
  playTimer_->stop();
  if (playFrame_ >= edit_.Frames.Count()) {
    StopPlay();
    return;
  }
  edit_.RenderFrame(*preview_, playFrame_, false, false);
  platform::TCanvas& c = *preview_->Canvas;
  c.Font->SetSize(10);
  c.Font->Color = clBlack;
  // Set on every tick because the rubber band in RedrawPreview leaves the brush clear, and the
  // clock needs its white ground to be readable over the picture.
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  const AnsiString clock = SecondsToClock(playFrame_ / edit_.FramesPerSecond);
  c.TextOut(preview_->Width() - c.TextWidth(clock) - 2, preview_->Height() - c.TextHeight(clock) - 2, clock);
  Paper->update();
  playFrame_ += edit_.FramesPerSecond;
  playTimer_->start();
}

// Also reached at the end of the frames and on closing. The redraw replaces the last played frame
// with the chosen second.
void Tdlg_video_edit::StopPlay() {
  playTimer_->stop();
  SB_Play->show();
  SB_Stop->hide();
  RedrawPreview();
}

void Tdlg_video_edit::Turn(bool left) {
  if (edit_.Frames.Empty()) return;
  PBar->show();
  TBarProgress progress(PBar);
  edit_.TurnFrames(left, &progress);
  PBar->hide();
  stripOffset_ = 0;
  // Turning by 90 degrees swaps width and height, so scale and thumbnail height must be worked out
  // anew before anything is drawn.
  FitPaper();
  RedrawPreview();
  DrawStrip();
}

// Edits the voice of the current second or adds one if there is none. The dialog is filled in both
// cases, with blanks for a new voice, so nothing from an earlier use shows.
void Tdlg_video_edit::EditVoiceOfSecond() {
  if (edit_.Frames.Empty()) return;
  Tdlg_voice& d = VoiceDialog();
  const int v = edit_.VoiceAtSecond(edit_.CurSecond);
  if (v >= 0) {
    const TV& item = *edit_.Items[v];
    d.Prepare(item.voice_name, item.voice_txt, item.voice_rate, item.voice_type);
  } else {
    d.Prepare({}, {}, 0, 0);
  }
  if (d.exec() != 1) return;
  if (v < 0) {
    // A new voice without text is not added. This test does not apply to an existing voice, which
    // takes over whatever the dialog returns.
    if (d.GetVoiceText().empty()) return;
    edit_.AddVoiceItem(d.GetVoiceName(), d.GetVoiceText(), d.GetRateValue(), d.GetSourceKind());
    RedrawPreview();
  } else {
    edit_.Items[v]->SetVoice(d.GetVoiceName(), d.GetVoiceText(), d.GetRateValue(), d.GetSourceKind());
    edit_.Modified = true;
  }
  // The thumbnail of this second was drawn before the change, so it is dropped and made anew when
  // the strip is painted.
  edit_.DeleteThumbnail(edit_.CurSecond);
  RedrawPreview();
  DrawStrip();
}

// Success is judged by the file: the voice counts as spoken if the wav exists afterwards.
bool Tdlg_video_edit::SpeakToWav(const TV& voice, const AnsiString& wav) {
  PlatformSpeech().SpeakToWavFile(voice.voice_name, voice.voice_txt, voice.voice_rate, wav);
  return platform::FileExists(wav);
}

// Shows how far the render is and lets waiting events run. A click on the stop button is handled
// inside processEvents, so the very same call already returns false.
bool Tdlg_video_edit::GoOn(int frame, int count) {
  PBar->setMaximum(count);
  PBar->setValue(frame);
  QApplication::processEvents();
  return !stopRender_;
}

// Any answer but yes, including closing the question, counts as a refusal.
bool Tdlg_video_edit::MayReplace(const AnsiString& output) {
  return platform::Ui().ShowMessage("文件已存在，要替换吗?"_gbk + "\r\n" + platform::DisplayPath(output), "提示"_gbk,
                                    platform::kMsgYesNo) == platform::kIdYes;
}

// Asks for the output size, starting from the frame size, then renders with the progress bar and
// stop button on show. This window goes along as an argument so that the render can reach it.
void Tdlg_video_edit::MakeVideo() {
  if (edit_.Frames.Empty()) return;
  Tdlg_video_size& size = VideoSizeDialog(this);
  size.SetOriginalSize(edit_.FrameWidth, edit_.FrameHeight);
  if (size.exec() != 1) return;
  const int w = size.GetWidth(), h = size.GetHeight();
  CommandLog log;
  // Cleared before each run; a stop left over from the last one would end this render at its first
  // GoOn.
  stopRender_ = false;
  PBar->show();
  BnStopRender->show();
  PnInfo->hide();
  TBarProgress progress(PBar);
  const auto outcome = edit_.RenderVideo(exeDir_, w, h, this, &log, &progress);
  PBar->hide();
  BnStopRender->hide();
  if (outcome.ok) {
    ShowResult(outcome.message, outcome.result);
  } else if (!stopRender_) {
    // Reached only for a real failure. After a stop by the user outcome.ok is false too, but then
    // no message appears, since the user already knows.
    ShowResult(outcome.message, {});
    platform::Ui().ShowMessageWithDetails(outcome.message, log.Text(), "提示"_gbk, platform::kMsgOk);
  }
}

// Shows the message in a panel centred near the lower edge. With a path it adds a link that opens
// the folder of the result; an empty path leaves the message alone.
void Tdlg_video_edit::ShowResult(const AnsiString& message, const AnsiString& path) {
  LabInfo->setText(Q(message));
  LabPath->setText(Q(path));
  // Drops the link handler of the previous result. Otherwise each new result would add another,
  // and one click would open the earlier folders as well.
  LabPath->disconnect();
  PnInfo->adjustSize();
  PnInfo->move((width() - PnInfo->width()) / 2, height() - PnInfo->height() - 70);
  PnInfo->show();
  PnInfo->raise();
  if (!path.empty()) {
    LabPath->setToolTip(Q(platform::DisplayPath(path)));
    // Escaped because the label reads this as rich text: a folder named a&b or one with < in it
    // would otherwise be taken as markup.
    LabPath->setText("<a href=\"#\">" + Q(platform::DisplayPath(path)).toHtmlEscaped() + "</a>");
    LabPath->setTextFormat(Qt::RichText);
    // The folder is copied into the handler, so the link keeps working after path has gone out of
    // scope.
    const QString folder = platform::ModelToQPath(platform::ExtractFileDir(path));
    connect(LabPath, &QLabel::linkActivated, this,
            [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
  }
}

// Returns the one editor window, creating it on first use. The arguments count only when it is
// created; while the window exists, later ones are ignored.
Tdlg_video_edit& VideoEditWindow(const AnsiString& exeDir, const AnsiString& tempDir, QWidget* parent) {
  static QPointer<Tdlg_video_edit> window;
  // QPointer turns null when the window is deleted, for instance along with its parent, so the
  // next call makes a new one instead of using a dangling pointer.
  if (!window) window = new Tdlg_video_edit(exeDir, tempDir, parent);
  return *window;
}

}  // namespace hlxk
