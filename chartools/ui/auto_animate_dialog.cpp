/*
 * Builds an animation from a list of items that move between a start and an end position, and
 * previews it. The model holds the items, positions and settings, but the edits, radio buttons and
 * check boxes are the source for most settings: ReadSettings copies them into the model before
 * frames are drawn or the demo runs. A change to the list ends in ItemsChanged, a change to a
 * position or size in Refresh, which repaints both boxes and frame 0. One scratch group, work_, is
 * loaded afresh by each method that parses an item, so nothing may stay in it across calls.
 */
#include "chartools/ui/auto_animate_dialog.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "chartools/ui/motion_dialog.h"
#include "chartools/ui/small_character_dialogs.h"
#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "editor/media_services.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/font_table.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kThumb = 120;
// The fits below take 6 pixels off each of these sides, which leaves 200 x 150 for a position box
// and 400 x 300 for the preview.
constexpr int kBoxPanelWidth = 206, kBoxPanelHeight = 156;
constexpr int kPreviewPanelWidth = 406, kPreviewPanelHeight = 306;

QToolButton* Tool(QWidget* owner, QBoxLayout& row, const char* name, const AnsiString& caption,
                  const AnsiString& hint = {}) {
  auto* b = new QToolButton(owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setToolTip(Q(hint.empty() ? caption : hint));
  row.addWidget(b);
  return b;
}

// The caption label is handed out through label where its text changes later: SwitchUnits rewrites
// the captions of the two duration edits.
QLineEdit* Box(QWidget* owner, QBoxLayout& row, const char* name, const AnsiString& caption, const char* text,
               QLabel** label = nullptr) {
  auto* l = new QLabel(Q(caption), owner);
  row.addWidget(l);
  if (label != nullptr) *label = l;
  auto* e = new QLineEdit(QString::fromLatin1(text), owner);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(48);
  row.addWidget(e);
  return e;
}

AnsiString Text(const QLineEdit* e) { return platform::QStringToGbk(e->text()); }

// The delete mark of a list row: a small square at its top right.
QRect DeleteMarkRect(const QRect& row) { return {row.right() - 17, row.top() + 2, 16, 16}; }

// The rows as the list draws them, each with its delete mark.
class TMarkedRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base draws the row first, so the mark lies on top of the thumbnail.
    QStyledItemDelegate::paint(p, option, index);
    // DeleteMarkRowAt tests clicks against the same rectangle; a change of the mark's place
    // belongs in DeleteMarkRect so that drawing and clicking stay together.
    const QRect mark = DeleteMarkRect(option.rect);
    p->save();
    p->fillRect(mark, QColor(220, 40, 40));
    p->setPen(QPen(Qt::white, 2));
    p->drawLine(mark.topLeft() + QPoint(4, 4), mark.bottomRight() - QPoint(4, 4));
    p->drawLine(mark.topRight() + QPoint(-4, 4), mark.bottomLeft() + QPoint(4, -4));
    p->restore();
  }
};

}  // namespace

// A position box: the item at its start or end; dragging moves the centre,
// the wheel changes the size.
class TPositionBox : public QWidget {
 public:
  TPositionBox(Tdlg_auto_Animate& owner, bool start) : QWidget(&owner), owner_(owner), start_(start) {
    // The arrow keys reach a box only while it has the focus, and a click gives it.
    setFocusPolicy(Qt::ClickFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override { owner_.DrawBox(this, start_); }
  void mousePressEvent(QMouseEvent* event) override { last_ = event->position(); }
  // The arrows move this box's centre by a pixel while it stays inside the
  // box; Ctrl+Left and Ctrl+Right change its size by one.
  void keyPressEvent(QKeyEvent* event) override {
    TAutoAnimation& m = owner_.model_;
    double& x = start_ ? m.Xs : m.Xe;
    double& y = start_ ? m.Ys : m.Ye;
    // Sizes change through the scroll bar and not in the model: its valueChanged handler stores
    // the size and refreshes, and the bar's range keeps it within 1 to 200.
    QScrollBar* bar = start_ ? owner_.BgBar : owner_.EdBar;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
      case Qt::Key_Left:
        if (ctrl) bar->setValue(bar->value() - 1);
        else if (x >= 0) x -= 1;
        break;
      case Qt::Key_Right:
        if (ctrl) bar->setValue(bar->value() + 1);
        else if (x < m.BoxWidth) x += 1;
        break;
      case Qt::Key_Up:
        if (y >= 0) y -= 1;
        break;
      case Qt::Key_Down:
        if (y < m.BoxHeight) y += 1;
        break;
      default:
        // The base class is not called, so the key counts as handled and does not go on to the
        // dialog, where Esc would close it.
        return;  // Delete, Esc, Enter and Space do nothing here
    }
    owner_.Refresh();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves without the left button are ignored; last_ is set again at the next press, so a drag
    // does not jump.
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPointF d = event->position() - last_;
    // The reference point moves along with the mouse, so each event adds only the distance since
    // the one before. From 10 to 13 and then to 15 the centre moves by 3 and then 2.
    last_ = event->position();
    TAutoAnimation& m = owner_.model_;
    (start_ ? m.Xs : m.Xe) += d.x();
    (start_ ? m.Ys : m.Ye) += d.y();
    owner_.Refresh();
  }
  void wheelEvent(QWheelEvent* event) override {
    QScrollBar* bar = start_ ? owner_.BgBar : owner_.EdBar;
    bar->setValue(bar->value() + (event->angleDelta().y() > 0 ? 1 : -1));
  }

 private:
  Tdlg_auto_Animate& owner_;
  bool start_;
  QPointF last_;
};

// The large preview: the wheel steps the frame shown back or forward.
class TFramePreview : public QLabel {
 public:
  explicit TFramePreview(Tdlg_auto_Animate& owner) : QLabel(&owner), owner_(owner) {}

 protected:
  void wheelEvent(QWheelEvent* event) override {
    const int last = std::max(0, owner_.Model().TotalFrames() - 1);
    // After a full demo DemoFrame equals the frame count, one past the frame last drawn. The clamp
    // brings it back: with 10 frames, 10 becomes 9 whichever way the wheel turns.
    owner_.DemoFrame = std::clamp(owner_.DemoFrame + (event->angleDelta().y() > 0 ? 1 : -1), 0, last);
    owner_.DrawFrame(owner_.DemoFrame);
  }

 private:
  Tdlg_auto_Animate& owner_;
};

Tdlg_auto_Animate::Tdlg_auto_Animate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_auto_Animate"));
  setWindowTitle(Q("自动生成动画"_gbk));
  auto* main = new QHBoxLayout(this);

  // The items.
  auto* left = new QVBoxLayout;
  auto* itemButtons = new QHBoxLayout;
  QToolButton* add = Tool(this, *itemButtons, "SB_Add", "添加素材"_gbk);
  QToolButton* text = Tool(this, *itemButtons, "SpeedButton16", "文字语音"_gbk, "添加文字语音"_gbk);
  QToolButton* picture = Tool(this, *itemButtons, "SpeedButton4", "图片"_gbk, "添加图片素材"_gbk);
  SB_Del = Tool(this, *itemButtons, "SB_Del", "删除"_gbk, "删除所选素材"_gbk);
  SB_Clear = Tool(this, *itemButtons, "SB_Clear", "清空"_gbk, "删除所有素材"_gbk);
  left->addLayout(itemButtons);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setIconSize(QSize(kThumb, kThumb));
  ListBox1->setFixedWidth(kThumb + 40);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The delegate only paints the mark; clicks on it are caught by the event filter on the
  // viewport, installed below.
  ListBox1->setItemDelegate(new TMarkedRows(ListBox1));
  // Without tracking, move events would come only while a button is held, and the hand cursor over
  // a delete mark would not appear.
  ListBox1->setMouseTracking(true);
  ListBox1->viewport()->installEventFilter(this);
  left->addWidget(ListBox1);
  auto* edits = new QHBoxLayout;
  const char* editNames[] = {"SB_R1", "SB_R2", "SB_R3", "SB_R4", "SB_R5", "SB_R6"};
  const char* editCaptions[] = {"左旋", "右旋", "水平翻转", "垂直翻转", "左旋90度", "右旋90度"};
  // Static because the click handlers index this table after the constructor has returned. Its
  // order has to match editNames and editCaptions, since one index serves all three.
  static const char* const kEditCommands[] = {"rotate_left",   "rotate_right",   "rotate_hor",
                                              "rotate_ver",    "rotate_left90",  "rotate_right90"};
  auto* editGrid = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(editNames[i]));
    b->setText(QString::fromUtf8(editCaptions[i]));
    editGrid->addWidget(b, i / 3, i % 3);
    connect(b, &QToolButton::clicked, this, [this, i] { EditSelectedItem(kEditCommands[i]); });
  }
  edits->addLayout(editGrid);
  left->addLayout(edits);
  PnColor = new QWidget(this);
  PnColor->setObjectName(QStringLiteral("PnColor"));
  auto* colourRow = new QHBoxLayout(PnColor);
  QToolButton* lighter = Tool(PnColor, *colourRow, "SpeedButton11", "调亮"_gbk, "颜色调亮(长按连续调亮)"_gbk);
  QToolButton* darker = Tool(PnColor, *colourRow, "SpeedButton12", "调暗"_gbk, "颜色调暗(长按连续调暗)"_gbk);
  QToolButton* restore = Tool(PnColor, *colourRow, "SpeedButton14", "恢复原色"_gbk);
  QToolButton* closeColour = Tool(PnColor, *colourRow, "SpeedButton13", "×");
  lighter->setAutoRepeat(true);
  darker->setAutoRepeat(true);
  PnColor->hide();
  left->addWidget(PnColor);
  LbInfo = new QLabel(this);
  LbInfo->setObjectName(QStringLiteral("PnInfo"));
  left->addWidget(LbInfo);
  main->addLayout(left);

  // The positions and settings.
  auto* middle = new QVBoxLayout;
  // Builds one of the two position groups and fills the dialog's own pointers, passed by
  // reference. They must be set before the connections further down and before the first Refresh
  // use them.
  const auto positionBox = [&](bool start, QScrollBar*& bar, QWidget*& box, QLabel*& label) {
    auto* group = new QGroupBox(Q(start ? "开始位置与大小"_gbk : "结束位置与大小"_gbk), this);
    auto* column = new QVBoxLayout(group);
    box = new TPositionBox(*this, start);
    box->setObjectName(start ? QStringLiteral("PBoxBg") : QStringLiteral("PBoxEd"));
    column->addWidget(box, 0, Qt::AlignCenter);
    bar = new QScrollBar(Qt::Horizontal, group);
    bar->setObjectName(start ? QStringLiteral("BgBar") : QStringLiteral("EdBar"));
    bar->setRange(1, 200);
    // Set before valueChanged is connected, so this starting value does not reach the model or
    // trigger a Refresh while widgets are still missing.
    bar->setValue(20);
    column->addWidget(bar);
    label = new QLabel(group);
    column->addWidget(label);
    middle->addWidget(group);
  };
  positionBox(true, BgBar, PBoxBg, LbBg);
  auto* same = new QHBoxLayout;
  QToolButton* samePlace = Tool(this, *same, "SpeedButton1", "位置一致"_gbk, "与开始位置一致"_gbk);
  QToolButton* sameSize = Tool(this, *same, "SpeedButton2", "大小一致"_gbk, "与开始大小一致"_gbk);
  const char* edgeNames[] = {"SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"};
  const char* edgeCaptions[] = {"左边一致", "上边一致", "下边一致", "右边一致"};
  for (int i = 0; i < 4; ++i) {
    QToolButton* b = Tool(this, *same, edgeNames[i], platform::Utf8ToGbk(edgeCaptions[i]));
    connect(b, &QToolButton::clicked, this, [this, i] {
      // The index is the edge handed to the model, in the order of the captions: 0 left, 1 top, 2
      // bottom, 3 right.
      model_.AlignEndEdge(i);
      Refresh();
    });
  }
  QToolButton* history = Tool(this, *same, "SpeedButton3", "以前位置"_gbk);
  middle->addLayout(same);
  positionBox(false, EdBar, PBoxEd, LbEd);
  main->addLayout(middle);

  auto* right = new QVBoxLayout;
  Preview = new TFramePreview(*this);
  Preview->setObjectName(QStringLiteral("PaintBox1"));
  Preview->setFixedSize(kPreviewPanelWidth, kPreviewPanelHeight);
  Preview->setAlignment(Qt::AlignCenter);
  right->addWidget(Preview);
  auto* counts = new QHBoxLayout;
  // The caption of LbNum is more than a label: ReadSettings and others compare it to learn whether
  // the total is in seconds or in frames. The dialog starts in seconds.
  EdNum = Box(this, *counts, "EdNum", "总秒数"_gbk, "1", &LbNum);
  auto* numUp = Tool(this, *counts, "UpDown2Up", "+");
  auto* numDown = Tool(this, *counts, "UpDown2Down", "-");
  SB_VoiceB = Tool(this, *counts, "SB_VoiceB", "语音秒数"_gbk);
  SB_VoiceB->hide();
  EdNumB = Box(this, *counts, "EdNumB", "分秒数"_gbk, "0", &LbNumB);
  EdNumB->setToolTip(Q("每一幅图占用的时间"_gbk));
  auto* perUp = Tool(this, *counts, "UpDown1Up", "+");
  auto* perDown = Tool(this, *counts, "UpDown1Down", "-");
  right->addLayout(counts);
  auto* counts2 = new QHBoxLayout;
  EdFps = Box(this, *counts2, "EdFps", "帧频:每秒"_gbk, "12");
  EdStop = Box(this, *counts2, "EdStop", "动后静止占"_gbk, "0");
  counts2->addWidget(new QLabel(QStringLiteral("/100"), this));
  QToolButton* rest = Tool(this, *counts2, "SpeedButton9", "剩余页"_gbk, "动画完成后剩余页面"_gbk);
  SB_T = Tool(this, *counts2, "SB_T", "改为秒数"_gbk);
  SB_F = Tool(this, *counts2, "SB_F", "改为帧数"_gbk);
  SB_F1 = Tool(this, *counts2, "SB_F1", "取素材帧数"_gbk);
  // Hidden to match the starting unit: SB_T leads back to seconds and SB_F1 makes sense only for a
  // total in frames.
  SB_T->hide();
  SB_F1->hide();
  right->addLayout(counts2);
  PnR = new QWidget(this);
  auto* turns = new QHBoxLayout(PnR);
  EdR = Box(PnR, *turns, "EdR", "旋转圈数"_gbk, "1");
  turns->setContentsMargins(0, 0, 0, 0);
  PnR->hide();
  auto* kinds = new QGroupBox(this);
  kinds->setObjectName(QStringLiteral("RG"));
  auto* kindGrid = new QGridLayout(kinds);
  RG = new QButtonGroup(this);
  for (int k = 0; k < kAutoMotionKinds; ++k) {
    auto* radio = new QRadioButton(Q(AutoMotionKindCaption(k)), kinds);
    // The button id is the motion kind that ReadSettings stores. Four kinds go in a row, so kind 5
    // lands in row 1, column 1.
    RG->addButton(radio, k);
    kindGrid->addWidget(radio, k / 4, k % 4);
  }
  RG->button(0)->setChecked(true);
  right->addWidget(kinds);
  auto* layers = new QHBoxLayout;
  layers->addWidget(new QLabel(Q("放在每页图层位置"_gbk), this));
  // The two layer buttons share the dialog as parent, so Qt makes them exclude each other; the
  // motion kinds are separate, in a group box and button group of their own.
  RB_LayerUp = new QRadioButton(Q("最上层"_gbk), this);
  RB_LayerUp->setObjectName(QStringLiteral("RB_LayerUp"));
  RB_LayerDown = new QRadioButton(Q("最下层"_gbk), this);
  RB_LayerDown->setObjectName(QStringLiteral("RB_LayerDown"));
  RB_LayerDown->setChecked(true);
  layers->addWidget(RB_LayerUp);
  layers->addWidget(RB_LayerDown);
  CB_Shadow = new QCheckBox(Q("自动加上阴影"_gbk), this);
  CB_Shadow->setObjectName(QStringLiteral("CB_Shadow"));
  layers->addWidget(CB_Shadow);
  QToolButton* shadowKind = Tool(this, *layers, "SB_Shadow", "阴影类型"_gbk);
  right->addLayout(layers);
  auto* closing = new QHBoxLayout;
  auto* demo = new QPushButton(Q("演示"_gbk), this);
  demo->setObjectName(QStringLiteral("Bn_demo"));
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  ok->setObjectName(QStringLiteral("Button1"));
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  closing->addWidget(demo);
  // The turns of the turning kinds beside 演示: the dialog keeps its
  // height, which just fits a 768-pixel screen.
  closing->addWidget(PnR);
  closing->addStretch();
  closing->addWidget(ok);
  closing->addWidget(cancel);
  right->addLayout(closing);
  main->addLayout(right);

  // The text panel over the list.
  PnTxt = new QGroupBox(Q("文字语音"_gbk), this);
  PnTxt->setObjectName(QStringLiteral("PnTxt"));
  // Over the item list: the list must not show through.
  PnTxt->setAutoFillBackground(true);
  auto* txt = new QVBoxLayout(PnTxt);
  EdTxt = new QLineEdit(Q("文字"_gbk), PnTxt);
  EdTxt->setObjectName(QStringLiteral("EdTxt"));
  txt->addWidget(EdTxt);
  FontBox = new QComboBox(PnTxt);
  FontBox->setObjectName(QStringLiteral("FontBox"));
  for (const AnsiString& name : platform::KnownFontNames()) FontBox->addItem(Q(name));
  // The list is not editable, so setCurrentText selects only an entry that exists. Where the font
  // is not among the known names it is inserted first.
  if (FontBox->findText(Q("宋体"_gbk)) < 0) FontBox->insertItem(0, Q("宋体"_gbk));
  FontBox->setCurrentText(Q("宋体"_gbk));
  txt->addWidget(FontBox);
  auto* checks = new QHBoxLayout;
  const auto check = [&](const char* name, const AnsiString& caption) {
    auto* c = new QCheckBox(Q(caption), PnTxt);
    c->setObjectName(QString::fromLatin1(name));
    checks->addWidget(c);
    return c;
  };
  CB_Bold = check("CB_Bold", "加粗"_gbk);
  CB_Hollow = check("CB_Hollow", "空心字"_gbk);
  CB_Vertical = check("CB_V", "竖向"_gbk);
  CB_Shade = check("CB_Shade", "阴影"_gbk);
  txt->addLayout(checks);
  auto* txtButtons = new QHBoxLayout;
  QToolButton* colour = Tool(PnTxt, *txtButtons, "SB_Color", "颜色"_gbk);
  SB_Voice = Tool(PnTxt, *txtButtons, "SB_Voice", "语音"_gbk);
  txtButtons->addStretch();
  QToolButton* txtOk = Tool(PnTxt, *txtButtons, "SB_TxtOk", "确定"_gbk);
  QToolButton* txtCancel = Tool(PnTxt, *txtButtons, "SB_TxtCancel", "取消"_gbk);
  txt->addLayout(txtButtons);
  // The panel floats over the dialog and belongs to no layout, so its size has to be set here; its
  // place is set when the text button opens it.
  PnTxt->adjustSize();
  PnTxt->hide();

  DemoTimer.setInterval(80);
  connect(&DemoTimer, &QTimer::timeout, this, [this] {
    // The count is asked for again at each tick, so a demo ends early or runs on when the settings
    // change meanwhile. DrawFrame reads those settings from the widgets.
    if (DemoFrame >= model_.TotalFrames()) {
      DemoTimer.stop();
      return;
    }
    DrawFrame(DemoFrame++);
  });
  connect(add, &QToolButton::clicked, this, [this] { AddMaterialClicked(); });
  connect(text, &QToolButton::clicked, this, [this] {
    PnTxt->move(10, ListBox1->y() + 10);
    PnTxt->show();
    PnTxt->raise();
  });
  connect(picture, &QToolButton::clicked, this, [this] { AddPictureClicked(); });
  connect(SB_Del, &QToolButton::clicked, this, [this] { DeleteSelectedClicked(); });
  connect(SB_Clear, &QToolButton::clicked, this, [this] { ClearClicked(); });
  connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    const auto item = [&](const char* name, const AnsiString& caption, auto run) {
      QAction* a = menu.addAction(Q(caption));
      a->setObjectName(QString::fromLatin1(name));
      connect(a, &QAction::triggered, this, run);
    };
    item("A1", "添加素材(&A)"_gbk, [this] { AddMaterialClicked(); });
    item("W1", "添加文字(&W)"_gbk, [this] { PnTxt->show(); });
    item("V1", "粘贴(&V)"_gbk, [this] { PasteClicked(); });
    item("D1", "删除素材(&D)"_gbk, [this] { DeleteSelectedClicked(); });
    item("C1", "清空素材(&C)"_gbk, [this] { ClearClicked(); });
    item("R1", "全部水平翻转(&R)"_gbk, [this] { EditEveryItem("rotate_hor"); });
    item("L1", "颜色调亮与调暗(&L)"_gbk, [this] { ShowColourPanel(); });
    menu.exec(ListBox1->mapToGlobal(at));
  });
  connect(lighter, &QToolButton::clicked, this, [this] { EditEveryItem("auto_adjust_light"); });
  connect(darker, &QToolButton::clicked, this, [this] { EditEveryItem("auto_adjust_dark"); });
  connect(restore, &QToolButton::clicked, this, [this] { RestoreItemColours(); });
  connect(closeColour, &QToolButton::clicked, PnColor, &QWidget::hide);
  connect(samePlace, &QToolButton::clicked, this, [this] {
    model_.Xe = model_.Xs;
    model_.Ye = model_.Ys;
    Refresh();
  });
  // Goes through the end bar, whose handler updates the model and the picture; equal values emit
  // nothing and need nothing.
  connect(sameSize, &QToolButton::clicked, this, [this] { EdBar->setValue(BgBar->value()); });
  connect(history, &QToolButton::clicked, this, [this] { ShowHistoryMenu(); });
  connect(BgBar, &QScrollBar::valueChanged, this, [this](int v) {
    model_.StartSize = v;
    Refresh();
  });
  connect(EdBar, &QScrollBar::valueChanged, this, [this](int v) {
    model_.EndSize = v;
    Refresh();
  });
  connect(SB_T, &QToolButton::clicked, this, [this] { SwitchUnits(false); });
  connect(SB_F, &QToolButton::clicked, this, [this] { SwitchUnits(true); });
  connect(SB_VoiceB, &QToolButton::clicked, this, [this] {
    const int seconds = MediaServices().BackgroundSoundSeconds();
    if (seconds > 0) EdNum->setText(QString::number(seconds));
  });
  connect(SB_F1, &QToolButton::clicked, this, [this] {
    EdNum->setText(QString::number(model_.Items.size()));
  });
  connect(rest, &QToolButton::clicked, this, [this] {
    // Text other than -1 becomes -1 first: "25" goes to "-1", the next click to "0".
    EdStop->setText(EdStop->text().trimmed() == QLatin1String("-1") ? QStringLiteral("0") : QStringLiteral("-1"));
  });
  connect(numUp, &QToolButton::clicked, this, [this] {
    EdNum->setText(QString::number(TextToInt(Text(EdNum)) + 1));
  });
  connect(numDown, &QToolButton::clicked, this, [this] {
    const int v = TextToInt(Text(EdNum));
    if (v > 0) EdNum->setText(QString::number(v - 1));
  });
  connect(perUp, &QToolButton::clicked, this, [this] {
    // Rounded to tenths, so that repeated steps do not pile up binary fractions: 0.2 + 0.1 is
    // written as 0.3.
    EdNumB->setText(Q(RealToTextDecimals(std::round((TextToReal(Text(EdNumB)) + 0.1) * 10) / 10, 1)));
  });
  connect(perDown, &QToolButton::clicked, this, [this] {
    const double v = TextToReal(Text(EdNumB));
    // The lower bound matters for typed values below one step: 0.05 goes to 0 and not below.
    if (v > 0) EdNumB->setText(Q(RealToTextDecimals(std::max(0.0, std::round((v - 0.1) * 10) / 10), 1)));
  });
  connect(EdFps, &QLineEdit::editingFinished, this, [this] {
    // Zero, negative or unreadable input leaves the last good rate in FrameRate, which sets the
    // pace of the demo.
    if (const int f = TextToInt(Text(EdFps)); f > 0) model_.FrameRate = f;
  });
  // idClicked comes from a click and not from setChecked, so checking kind 0 during construction
  // starts no demo. Clicking the kind already chosen plays it again.
  connect(RG, &QButtonGroup::idClicked, this, [this] { RunDemo(); });
  connect(shadowKind, &QToolButton::clicked, this, [this] {
    Tdlg_shadow& shadow = ShadowDialog();
    if (shadow.exec() == 1) model_.ShadowSlant = shadow.GetShadowAngle();
  });
  connect(demo, &QPushButton::clicked, this, [this] { RunDemo(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // The edits have to be read a last time here, since most of them have no change handler and
    // the caller works from the model.
    ReadSettings();
    model_.RememberPositions();
    done(1);
  });
  // Cancel ends with 2, which is not zero either, so only a comparison with 1 tells that the user
  // accepted.
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(colour, &QToolButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(QColor(TextColour & 0xFF, (TextColour >> 8) & 0xFF,
                                                        (TextColour >> 16) & 0xFF), this);
    // TextColour keeps red in the lowest byte and blue in the third: pure red is 0x0000FF, pure
    // blue 0xFF0000. Both conversions here have to keep that order.
    if (chosen.isValid()) TextColour = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
  });
  connect(SB_Voice, &QToolButton::clicked, this, [this] { ChooseVoice(); });
  connect(txtOk, &QToolButton::clicked, this, [this] { TextPanelOk(); });
  connect(txtCancel, &QToolButton::clicked, PnTxt, &QWidget::hide);
  // Has to stay last: it refreshes the boxes and the preview and reads almost all the widgets made
  // above.
  ItemsChanged();
}

Tdlg_auto_Animate::~Tdlg_auto_Animate() = default;

void Tdlg_auto_Animate::SetFolders(const TWorkFolders& folders) {
  // The file is opened with Truncate, which empties it. Returning while it is open keeps the
  // pictures that items already refer to by name when the dialog is asked for again; an open that
  // failed is tried again at the next call.
  if (store_.isOpen()) return;
  store_.setFileName(platform::ModelToQPath(platform::JoinPath(folders.ProgramFolder(), "_auto_tmp.hlt")));
  store_.open(QIODevice::ReadWrite | QIODevice::Truncate);
}

void Tdlg_auto_Animate::Prepare(int available_pages, int frame_rate, bool has_sound, int paper_width,
                                int paper_height) {
  SB_VoiceB->setVisible(has_sound);
  model_.Prepare(available_pages, frame_rate, paper_width, paper_height);
  // The edits must take the model's new texts before Refresh at the end, because drawing calls
  // ReadSettings and would write the old edit texts back over them.
  EdNum->setText(Q(model_.TotalText));
  EdFps->setText(Q(model_.FpsText));
  // The boxes and the preview take the paper's shape.
  const platform::TSize box = ShrinkToFit(paper_width, paper_height, kBoxPanelWidth - 6, kBoxPanelHeight - 6);
  // At least one pixel each way, so that a very narrow paper or an empty size still gives a box
  // that can be drawn.
  model_.BoxWidth = std::max(1, box.cx);
  model_.BoxHeight = std::max(1, box.cy);
  PBoxBg->setFixedSize(model_.BoxWidth, model_.BoxHeight);
  PBoxEd->setFixedSize(model_.BoxWidth, model_.BoxHeight);
  Refresh();
}

void Tdlg_auto_Animate::SetItemFromSelection(const AnsiString& name, const AnsiString& text, double x, double y,
                                             double w, double h) {
  model_.SetItemFromSelection(name, text, x, y, w, h);
  // The model got new sizes and the bars follow. A bar that changes emits valueChanged, which
  // stores the same size again and refreshes; ItemsChanged then also covers the case where neither
  // bar moved.
  BgBar->setValue(model_.StartSize);
  EdBar->setValue(model_.EndSize);
  ItemsChanged();
}

void Tdlg_auto_Animate::ReadSettings() {
  model_.TotalText = Text(EdNum);
  model_.PerPictureText = Text(EdNumB);
  model_.FpsText = Text(EdFps);
  model_.StopText = Text(EdStop);
  model_.TurnsText = Text(EdR);
  // The unit is read from the caption, so this text has to stay the same as the one SwitchUnits
  // sets and the ones ItemsChanged and AddItemsFromMaterial compare with.
  model_.FramesMode = LbNum->text() == Q("总帧数"_gbk);
  // checkedId is -1 when no button is checked; that counts as kind 0.
  model_.Kind = std::max(0, RG->checkedId());
  model_.LayerOnTop = RB_LayerUp->isChecked();
  model_.Shadow = CB_Shadow->isChecked();
}

void Tdlg_auto_Animate::SwitchUnits(bool to_frames) {
  // The captions change first because ItemsChanged below reads the unit from LbNum, both for the
  // visibility of SB_F1 and through ReadSettings. The numbers in the edits are left as they are,
  // not converted.
  LbNum->setText(Q(to_frames ? "总帧数"_gbk : "总秒数"_gbk));
  LbNumB->setText(Q(to_frames ? "分帧数"_gbk : "分秒数"_gbk));
  SB_F->setVisible(!to_frames);
  SB_T->setVisible(to_frames);
  ItemsChanged();
}

void Tdlg_auto_Animate::ItemsChanged() {
  PnColor->hide();
  // The rows are rebuilt from the model and the selection is lost with them; a caller that wants
  // it back has to set the row again, as EditSelectedItem does.
  ListBox1->clear();
  for (const AnsiString& item : model_.Items) {
    QImage thumb(kThumb, kThumb, QImage::Format_RGB32);
    thumb.fill(Qt::white);
    PaintItem(thumb, item, ThumbnailFrame(item));
    ListBox1->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(thumb)), QString()));
  }
  const bool any = !model_.Items.empty();
  SB_Del->setVisible(any);
  SB_Clear->setVisible(any);
  SB_F1->setVisible(any && LbNum->text() == Q("总帧数"_gbk));
  LbInfo->setText(any ? QString::number(model_.Items.size()) + Q("帧"_gbk) : QString());
  Refresh();
}

// Gives the rectangle that an item's box must take so that the whole drawing, including parts that
// stick out of the box, fits in the thumbnail. PaintItem fits the box and not the drawing, hence
// the detour.
TAutoFrame Tdlg_auto_Animate::ThumbnailFrame(const AnsiString& item) {
  constexpr int kMargin = 4, kRoom = kThumb - 2 * kMargin;
  TAutoFrame whole;
  whole.rect = {kMargin, kMargin, kThumb - kMargin, kThumb - kMargin};
  work_.ReplaceFromText(AutoItemAsGroup(item));
  work_.UpdateBox();
  const TRectD full = work_.GetFullBounds();
  const double fw = full.right - full.left, fh = full.bottom - full.top;
  // Without a usable box, or when the drawing stays within the box's size (half a pixel allowed),
  // the box simply fills the thumbnail inside its margins, 4 to 116.
  if (work_.BoxW <= 0 || work_.BoxH <= 0 || (fw <= work_.BoxW + 0.5 && fh <= work_.BoxH + 0.5)) return whole;
  // The box scaled as the whole drawing must be to fit, placed where the
  // box lies in the drawing, the drawing centred.
  const double k = std::min(kRoom / fw, kRoom / fh);
  const double left = kMargin + (kRoom - fw * k) / 2 + (work_.BoxX - full.left) * k;
  const double top = kMargin + (kRoom - fh * k) / 2 + (work_.BoxY - full.top) * k;
  whole.rect = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                static_cast<int>(std::lround(left + work_.BoxW * k)), static_cast<int>(std::lround(top + work_.BoxH * k))};
  return whole;
}

void Tdlg_auto_Animate::PaintItem(QImage& target, const AnsiString& item, const TAutoFrame& frame) {
  // An empty item or a frame without area leaves the target as it is, so callers may pass frames
  // that have nothing to show.
  if (item.empty() || frame.rect.Width() <= 0 || frame.rect.Height() <= 0) return;
  work_.ReplaceFromText(AutoItemAsGroup(item));
  // The group is fitted to the frame first; the crawl and creep distortions then work on the
  // fitted shape. Zero means no distortion, and the two flags choose the axis.
  work_.FitToBox(frame.rect.Width(), frame.rect.Height(), frame.angle, frame.flap, frame.walk, true);
  if (frame.crawl != 0) frame.crawlVertical ? work_.StretchQuadrantV(frame.crawl) : work_.StretchQuadrantH(frame.crawl);
  if (frame.creep != 0) frame.creepVertical ? work_.ShearHorizontal(frame.creep) : work_.ShearVertical(frame.creep);
  TBitmap bitmap;
  bitmap.SetImage(target);
  work_.PaintOffset(bitmap, PictureStore(), frame.rect.left, frame.rect.top);
  // The painting happened in the bitmap, so its image has to be handed back. copy() makes the
  // target independent of the bitmap, which ends with this call.
  target = bitmap.Image().copy();
}

void Tdlg_auto_Animate::DrawBox(QWidget* box, bool start) {
  QImage picture(box->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  if (!paper_.isNull()) p.drawImage(picture.rect(), paper_);
  // The painter must be finished before PaintItem, which replaces the whole image; a second
  // painter is opened afterwards for the frames.
  p.end();
  ReadSettings();
  const int w = box->width(), h = box->height();
  // With no frames at all, last becomes 0 and both ends use frame 0.
  const int last = std::max(0, model_.TotalFrames() - 1);
  TAutoFrame first = model_.FrameForBox(0, w, h), end = model_.FrameForBox(last, w, h);
  // The boxes show place and size only, so the turn and flap that a motion kind gives its first or
  // last frame are taken out.
  first.angle = first.flap = 0;
  end.angle = end.flap = 0;
  // The other end under, this box's own end on top.
  PaintItem(picture, model_.FrameItemText(start ? last : 0), start ? end : first);
  PaintItem(picture, model_.FrameItemText(start ? 0 : last), start ? first : end);
  QPainter q(&picture);
  if (model_.ShowFrames) {
    q.setPen(Qt::red);
    // The rectangles come from the model for this box's size, so both ends are outlined in both
    // boxes.
    for (const TAutoRect& r : {model_.StartRect(w, h), model_.EndRect(w, h)})
      q.drawRect(r.left, r.top, r.Width(), r.Height());
  }
  q.end();
  QPainter on(box);
  on.drawImage(0, 0, picture);
}

void Tdlg_auto_Animate::Refresh() {
  const auto place = [](double x, double y, int size) {
    // floor and not a plain cast, so that -0.5 shows as -1 and not 0. The last % has no digit
    // after it, so arg() leaves it as a percent sign.
    return QStringLiteral("%1,%2,%3%").arg(static_cast<int>(std::floor(x))).arg(static_cast<int>(std::floor(y))).arg(size);
  };
  LbBg->setText(place(model_.Xs, model_.Ys, model_.StartSize));
  LbEd->setText(place(model_.Xe, model_.Ye, model_.EndSize));
  PBoxBg->update();
  PBoxEd->update();
  // The preview goes back to the first frame, but DemoFrame is not touched: a running demo carries
  // on with its next frame at the following tick.
  DrawFrame(0);
}

void Tdlg_auto_Animate::DrawFrame(int i) {
  // The widgets are read at each frame, so the count, item and position below fit what the dialog
  // shows now.
  ReadSettings();
  const int pw = std::max(1, model_.PaperWidth), ph = std::max(1, model_.PaperHeight);
  const platform::TSize size = ShrinkToFit(pw, ph, kPreviewPanelWidth - 6, kPreviewPanelHeight - 6);
  QImage picture(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  if (!paper_.isNull()) p.drawImage(picture.rect(), paper_);
  p.end();
  PaintItem(picture, model_.FrameItemText(i), model_.FrameForBox(i, picture.width(), picture.height()));
  QPainter frame(&picture);
  frame.setPen(Qt::gray);
  // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height;
  // without the -1 the right and bottom lines would fall outside the picture.
  frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  frame.end();
  Preview->setPixmap(QPixmap::fromImage(picture));
}

void Tdlg_auto_Animate::RunDemo() {
  if (model_.Items.empty()) {
    platform::Ui().ShowMessage("没有选素材"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  ReadSettings();
  // Done before the check of the total, so the turns edit appears for a turning kind even when
  // there is nothing to play yet.
  PnR->setVisible(AutoMotionKindTurns(model_.Kind));
  if (model_.TotalFrames() <= 0) {
    platform::Ui().ShowMessage("总秒数为0"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  DemoFrame = 0;
  // 12 frames a second give 1000 / 12 = 83 ms; without a usable rate the interval is 80 ms.
  DemoTimer.setInterval(model_.FrameRate > 0 ? 1000 / model_.FrameRate : 80);
  // start() on a running timer begins anew, so a second click or another kind replays from frame 0
  // instead of running two demos.
  DemoTimer.start();
}

void Tdlg_auto_Animate::AddItemsFromMaterial(const AnsiString& name, const AnsiString& file, const AnsiString& text) {
  model_.ItemName = platform::ChangeFileExt(platform::ExtractFileName(file.empty() ? name : file), "");
  model_.AddMaterialGroups(text);
  // Asked after the groups are in the list, because the question depends on what they hold, and
  // before the count below, because a chosen motion replaces the single figure by its frames.
  OfferMotionForFigure(file);
  // In frames the total follows the number of items, one frame for each. It is set before
  // ItemsChanged, whose redraw reads this edit.
  if (LbNum->text() == Q("总帧数"_gbk)) EdNum->setText(QString::number(model_.Items.size()));
  ItemsChanged();
}

void Tdlg_auto_Animate::AddMaterialClicked() {
  AnsiString name, file, text;
  if (!ChooseLibraryMaterial(true, name, file, text)) return;
  // The time per picture is reset only once a material was chosen; a cancelled choice leaves the
  // edit alone.
  EdNumB->setText(QStringLiteral("0"));
  AddItemsFromMaterial(name, file, text);
}

void Tdlg_auto_Animate::OfferMotionForFigure(const AnsiString& file) {
  // Offers a motion only when the list holds exactly one item whose last unit is a skeleton
  // figure. A refused or empty choice leaves that item as it is.
  if (model_.Items.size() != 1) return;
  work_.ReplaceFromText(AutoItemAsGroup(model_.Items.front()));
  if (work_.UnitCount == 0 || work_.Unit(work_.UnitCount - 1)->Shape != kSkeletonFigureKind) return;
  // The figure is selected before the export below, which takes its text from this group.
  work_.Unit(work_.UnitCount - 1)->select = 2;
  Tdlg_motion& motion = MotionDialog();
  motion.Prepare(work_.SkeletonExportText({}), file);
  if (motion.exec() != 1 || motion.SelectedAction() < 0) return;
  TStringList block;
  // The frames are collected while ItemName and the old item are still there; the list is cleared
  // only after that.
  motion.Chooser().FrameGroups(model_.ItemName, block);
  model_.ClearItems();
  model_.AddMaterialGroups(block.Text());
}

AnsiString Tdlg_auto_Animate::FreePictureName(double at) {
  // A name of the moment, a second later while the store has it.
  for (int s = 0; s < 3600; ++s) {
    // The clock counts in days, so s / 86400 adds s seconds. If the stamp is taken, the next
    // second is tried, for up to an hour; after that the first stamp is returned although it is in
    // use.
    const AnsiString name = ShortTimeStamp(at + s / 86400.0);
    if (!store_.isOpen() || PictureStoreFind(&store_, name) < 0) return name;
  }
  return ShortTimeStamp(at);
}

void Tdlg_auto_Animate::AddHeldPicture(const QImage& picture) {
  if (picture.isNull() || !store_.isOpen()) return;
  // The picture is kept no larger than a square on the paper's longer side: with paper 800 x 600,
  // a picture of 1600 x 900 becomes 800 x 450. Smaller pictures are not enlarged.
  const int side = std::max(model_.PaperWidth, model_.PaperHeight);
  QImage large = picture;
  if (side > 0 && (large.width() > side || large.height() > side))
    large = large.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Fits a 60 x 60 square, and here a smaller picture is enlarged. Its size also becomes the size
  // of the new element.
  const QImage small = large.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const double now = platform::Clock().Now();
  const AnsiString largeName = FreePictureName(now);
  TPngImage png;
  png.SetImage(large);
  if (PictureStoreAddPng(&store_, largeName, png) < 0) return;
  // Asked for only after the large picture is stored, so that the search also sees the name just
  // used. The list is changed only when both pictures are in the store.
  const AnsiString smallName = FreePictureName(now + 1 / 86400.0);
  png.SetImage(small);
  if (PictureStoreAddPng(&store_, smallName, png) < 0) return;
  model_.Items.push_back(BuildAutoPictureElement(small.width(), small.height(), smallName, largeName));
  model_.FromSelection = false;
  ItemsChanged();
}

void Tdlg_auto_Animate::AddPictureClicked() {
  platform::FileDialogRequest request;
  request.filter =
      "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  Tdlg_jpg& crop = PictureZoomCropDialog(this);
  crop.SetPaperSize(model_.PaperWidth, model_.PaperHeight);
  // A file that cannot be read is refused with its message before the dialog shows.
  if (!crop.OpenPictureFile(path) || crop.exec() != 1) return;
  TPngImage png;
  const int side = std::max(1, std::max(model_.PaperWidth, model_.PaperHeight));
  // Fitted into a square on the longer side of the paper, the limit AddHeldPicture applies too, so
  // the picture is not scaled down a second time.
  crop.Model().GetFittedPng(png, side, side);
  AddHeldPicture(png.Image());
}

void Tdlg_auto_Animate::PasteClicked() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr) return;
  if (data->hasImage()) {
    AddHeldPicture(qvariant_cast<QImage>(data->imageData()));
  } else if (data->hasText()) {
    // Only the text before the first CR or LF is taken, since an item is a single line of text.
    const QString text = data->text().section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
    // A voice chosen earlier belongs to other words; without this, pasted text would set the
    // length of the animation by it.
    model_.VoiceChosen = false;
    EdTxt->setText(text);
    TextPanelOk();
  }
}

void Tdlg_auto_Animate::TextPanelOk() {
  PnTxt->hide();
  const AnsiString text = Trim(Text(EdTxt));
  if (text.empty()) return;
  model_.LastText = text;
  TAutoTextStyle style;
  style.font = platform::QStringToGbk(FontBox->currentText());
  style.colour = TextColour;
  style.bold = CB_Bold->isChecked();
  style.hollow = CB_Hollow->isChecked();
  style.vertical = CB_Vertical->isChecked();
  style.shade = CB_Shade->isChecked();
  // One pixel is enough, because the canvas is only used to measure. Font, size 50 and weight are
  // set before TextExtent, as each of them changes the result.
  TBitmap measure(1, 1);
  measure.Canvas->Font->Name = style.font;
  measure.Canvas->Font->SetSize(50);
  measure.Canvas->Font->Style = style.bold ? TFontStyles{fsBold} : TFontStyles{0};
  const platform::TSize size = measure.Canvas->TextExtent(text);
  model_.Items.push_back(BuildAutoTextElement(text, style, size.cx, size.cy));
  model_.FromSelection = false;
  model_.PlaceTextItem(style.vertical);
  // PlaceTextItem may have moved and sized the item, so the bars are brought in line with the
  // model.
  BgBar->setValue(model_.StartSize);
  EdBar->setValue(model_.EndSize);
  ItemsChanged();
  // The chosen voice sets how long the animation lasts.
  if (model_.VoiceChosen) {
    // Comes after ItemsChanged, which reads EdNum into the model: a total stored earlier would be
    // overwritten by the old edit text. For the same reason the new total goes into the edit at
    // once. A known VoiceLength is used as it is, 0 means ask for the length.
    const double seconds = model_.VoiceLength != 0 ? model_.VoiceLength : MediaServices().VoiceSeconds(voice_);
    if (model_.TakeVoiceLength(seconds)) EdNum->setText(Q(model_.TotalText));
  }
}

void Tdlg_auto_Animate::ChooseVoice() {
  // The choice works on a copy, so that cancelling keeps the voice chosen before.
  TMediaServices::TVoiceLine line = voice_;
  line.text = Trim(Text(EdTxt));
  if (!MediaServices().ChooseVoice(line)) return;
  voice_ = line;
  model_.VoiceChosen = true;
  // The length of an earlier voice no longer holds; 0 makes TextPanelOk ask for the new one.
  model_.VoiceLength = 0;
}

int Tdlg_auto_Animate::DeleteMarkRowAt(const QPoint& at) const {
  const QListWidgetItem* item = ListBox1->itemAt(at);
  // Both rectangle and point are in viewport coordinates, which is why the event filter watches
  // the viewport and not the list.
  if (item == nullptr || !DeleteMarkRect(ListBox1->visualItemRect(item)).contains(at)) return -1;
  return ListBox1->row(item);
}

bool Tdlg_auto_Animate::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ListBox1->viewport()) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    const int row = DeleteMarkRowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    ListBox1->viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  } else if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    const int row = press->button() == Qt::LeftButton ? DeleteMarkRowAt(press->position().toPoint()) : -1;
    if (row >= 0) {
      model_.DeleteItem(row);
      ItemsChanged();
      // The press is swallowed, so the list does not go on to select whichever row has moved under
      // the mouse after the rebuild.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_auto_Animate::DeleteSelectedClicked() {
  model_.DeleteItem(ListBox1->currentRow());
  ItemsChanged();
}

void Tdlg_auto_Animate::ClearClicked() {
  model_.ClearItems();
  ItemsChanged();
}

void Tdlg_auto_Animate::EditSelectedItem(const char* command) {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(model_.Items.size())) return;
  work_.ReplaceFromText(AutoItemAsGroup(model_.Items[static_cast<size_t>(row)]));
  // Selection level 1 for an ordinary item, 2 as soon as one of its units is a skeleton figure.
  // Level, unit selection and box have to be set before the command runs on the group.
  work_.G_select = 1;
  for (int k = 0; k < work_.UnitCount; ++k)
    if (work_.Unit(k)->Shape == kSkeletonFigureKind) work_.G_select = 2;
  work_.SelectAllUnits();
  work_.UpdateBox();
  work_.ExecEditCommand(PictureStore(), command);
  model_.Items[static_cast<size_t>(row)] = work_.WriteText(true, {});
  ItemsChanged();
  // ItemsChanged rebuilt the list without a selection; setting the row again lets the user, and
  // EditEveryItem, go on from it.
  ListBox1->setCurrentRow(row);
}

void Tdlg_auto_Animate::EditEveryItem(const char* command) {
  // Each edit works on the current row, so the selection wanders through the list and is put back
  // at the end. With nothing selected keep is -1, which clears it again.
  const int keep = ListBox1->currentRow();
  for (int i = 0; i < static_cast<int>(model_.Items.size()); ++i) {
    ListBox1->setCurrentRow(i);
    EditSelectedItem(command);
  }
  ListBox1->setCurrentRow(keep);
}

void Tdlg_auto_Animate::ShowColourPanel() {
  // This copy is what RestoreItemColours goes back to, so it has to be taken before the panel's
  // buttons can change the items.
  saved_ = model_.Items;
  PnColor->show();
}

void Tdlg_auto_Animate::RestoreItemColours() {
  // Items and copy are matched by position; the double bound keeps the loop inside both lists when
  // their lengths differ.
  for (size_t i = 0; i < model_.Items.size() && i < saved_.size(); ++i) model_.Items[i] = saved_[i];
  ItemsChanged();
  // ItemsChanged hides the panel, so it is shown again for further changes.
  PnColor->show();
}

void Tdlg_auto_Animate::ShowHistoryMenu() {
  if (model_.History().empty()) {
    platform::Ui().ShowMessage("还没有数据"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("HistoryMenu"));
  for (const AnsiString& entry : model_.History()) {
    const AnsiString caption = entry + "& ";
    // The caption is captured by value, because the loop's string is gone by the time an entry is
    // clicked.
    connect(menu.addAction(Q(caption)), &QAction::triggered, this, [this, caption] {
      if (!model_.ApplyHistoryEntry(caption)) return;
      BgBar->setValue(model_.StartSize);
      EdBar->setValue(model_.EndSize);
      // Needed besides the bars: an entry that differs only in position leaves both bar values
      // unchanged, and then no signal would redraw the boxes.
      Refresh();
    });
  }
  menu.exec(QCursor::pos() + QPoint(2, 2));
}

void Tdlg_auto_Animate::done(int result) {
  // OK, Cancel and Esc all come through here, so the demo does not keep drawing into a closed
  // dialog.
  DemoTimer.stop();
  QDialog::done(result);
}

Tdlg_auto_Animate& AutoAnimateDialog(const TWorkFolders& folders) {
  auto* dialog = FindOrCreateForm<Tdlg_auto_Animate>("Tdlg_auto_Animate");
  // Runs at each call, also for a dialog that already exists; the check in SetFolders keeps the
  // store from being emptied then.
  dialog->SetFolders(folders);
  return *dialog;
}

}  // namespace hlxk
