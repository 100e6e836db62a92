/*
 * Builds the modal dialogs of the layer commands, and adds those commands to the window's menus.
 * Each MainWindow method that asks through one of these dialogs fetches a kept instance with
 * LayerDialog and runs it with exec; on acceptance the controls are copied into the caller's
 * request, and on cancel the request stays as it was. Dialogs that depend on the document are
 * filled from the request before exec, while controls not reset there keep what the user last
 * entered. Layer indexes are 0-based in the tick lists' results but shown from 1.
 * InstallLayerCommandMenus binds menu items to TForm1 member functions, so it needs the window's
 * menus to be in place first.
 */
#include "editor/ui/layer_dialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/page_range_box.h"
#include "editor/ui/paper_frame_menus.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Texts typed into Qt boxes leave the dialogs as GBK bytes, the form the request fields and the
// text-to-number helpers take here.
AnsiString Gbk(const QLineEdit* edit) { return platform::QStringToGbk(edit->text()); }

// The range goes in before the value, because a slider clamps a value to its current range and a
// new one runs from 0 to 99. Both are set before a caller can connect to the slider, so building
// it triggers no handler.
QSlider* Bar(QWidget* parent, const char* name, int low, int high, int value) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(low, high);
  bar->setValue(value);
  return bar;
}

QLineEdit* Edit(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaximumWidth(80);
  return edit;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text) {
  auto* box = new QCheckBox(U(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Radio buttons of the texts in columns filled top to bottom, numbered from
// 0, the first chosen.
QButtonGroup* Radios(QWidget* parent, QGridLayout* grid, std::initializer_list<const char*> texts,
                     int columns, const char* const* names = nullptr) {
  // The group makes the buttons exclusive among themselves, so several sets can share one parent,
  // as the three in the perspective panel do. It belongs to the parent, so a caller need not keep
  // the pointer.
  auto* group = new QButtonGroup(parent);
  // Rounds up, so the last column may be short. 28 texts in 3 columns give (28 + 2) / 3 = 10 rows:
  // button 9 ends the first column at row 9, and button 10 starts the second at row 0.
  const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
  int i = 0;
  for (const char* text : texts) {
    auto* b = new QRadioButton(U(text), parent);
    // When names is given it must hold at least as many entries as there are texts, as nothing
    // checks its length.
    if (names != nullptr) b->setObjectName(QString::fromLatin1(names[i]));
    group->addButton(b, i);
    grid->addWidget(b, i % rows, i / rows);
    ++i;
  }
  // Needs at least one text, since an empty list has no button 0. With one button checked from the
  // start, checkedId gives a real index rather than -1.
  group->button(0)->setChecked(true);
  return group;
}

// The dialog of that class, made on first use and kept, over the window.
template <class D>
D& LayerDialog(QWidget* window, const char* name) {
  D* dialog = FindOrCreateForm<D>(name);
  // The window flags are passed along because setParent without them would clear the window type
  // and embed the dialog in the main window as a plain child.
  if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags() | Qt::Dialog);
  return *dialog;
}

// Adds an up and a down arrow that change the number in edit by 1. A step that would land outside
// low..high is ignored, not clamped; typed text is not limited here.
void Stepper(QWidget* parent, QHBoxLayout* row, QLineEdit* edit, int low, int high) {
  for (int by : {1, -1}) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
    // The edit box is the connection's context object, so the handler is dropped if the box is
    // destroyed and its captured pointer is not used afterwards.
    QObject::connect(arrow, &QToolButton::clicked, edit, [edit, by, low, high] {
      const int next = TextToInt(Gbk(edit)) + by;
      if (next >= low && next <= high) edit->setText(QString::number(next));
    });
    row->addWidget(arrow);
  }
}

}  // namespace

// Turns a bar position into a factor with a dead zone: -20 to 20 gives exactly 1, so a small slip
// of the bar changes nothing. Above that each step adds 0.01, so 100 gives 1 + 80 / 100 = 1.8.
// Below it each step takes off 1/80, so -60 gives 1 - 40 / 80 = 0.5 and -100 gives 0. Rounding to
// two decimals turns -21 from 0.9875 into 0.99.
double LayerStretchFactor(int p) {
  double f = 1;
  if (p > 20) f = 1 + (p - 20) / 100.0;
  if (p < -20) f = 1 + (p + 20) / 80.0;
  return std::round(f * 100) / 100;
}

// --- The layer check list ------------------------------------------------------------------------

TLayerCheckList::TLayerCheckList(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1);
  auto* row = new QHBoxLayout;
  for (const auto& [name, text, state] : {std::tuple{"SB1", "全选", Qt::Checked}, std::tuple{"SB2", "全清", Qt::Unchecked}}) {
    auto* b = new QPushButton(U(text), this);
    b->setObjectName(QString::fromLatin1(name));
    // A plain copy for the lambda to capture, as structured bindings could not be captured before
    // C++20.
    const Qt::CheckState s = state;
    connect(b, &QPushButton::clicked, this, [this, s] {
      for (int i = 0; i < ListBox1->count(); ++i) ListBox1->item(i)->setCheckState(s);
    });
    row->addWidget(b);
  }
  column->addLayout(row);
}

// Rebuilds the list from nothing, so ticks from an earlier opening are lost. ticked holds 0-based
// indexes while the rows read from 1: {2} ticks the row labelled 3. Indexes outside 0..count-1
// match no row and drop out.
void TLayerCheckList::Fill(int count, const std::vector<int>& ticked) {
  ListBox1->clear();
  for (int i = 0; i < count; ++i) {
    // Passing the list to the item's constructor appends the item and gives the list ownership of
    // it.
    auto* item = new QListWidgetItem(QString::number(i + 1), ListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool on = std::find(ticked.begin(), ticked.end(), i) != ticked.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

// Returns the 0-based rows in ascending order, the same numbering Fill takes; the result is empty
// when nothing is ticked.
std::vector<int> TLayerCheckList::Ticked() const {
  std::vector<int> out;
  for (int i = 0; i < ListBox1->count(); ++i)
    if (ListBox1->item(i)->checkState() == Qt::Checked) out.push_back(i);
  return out;
}

// --- Tdlg_layer_Rotate ---------------------------------------------------------------------------

Tdlg_layer_Rotate::Tdlg_layer_Rotate(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("图层旋转"));
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  Layers = new TLayerCheckList(this);
  top->addWidget(Layers);
  auto* right = new QVBoxLayout;
  Pn1 = new QWidget(this);
  Pn1->setObjectName(QStringLiteral("Pn1"));
  auto* rotation = new QVBoxLayout(Pn1);
  auto* turns = new QGridLayout;
  QButtonGroup* rg1 = Radios(Pn1, turns, {"左转", "右转"}, 2);
  // Only the right-turn button is kept, because Angle needs just that one to decide the sign; the
  // left turn is the default.
  RightTurn = static_cast<QRadioButton*>(rg1->button(1));
  rotation->addLayout(turns);
  auto* angle_row = new QHBoxLayout;
  angle_row->addWidget(new QLabel(U("角度"), Pn1));
  EdAng = Edit(Pn1, "EdAng", "5");
  angle_row->addWidget(EdAng);
  Stepper(Pn1, angle_row, EdAng, -359, 361);
  rotation->addLayout(angle_row);
  auto* presets = new QHBoxLayout;
  for (int a : {90, 180, 270, 360}) {
    auto* b = new QPushButton(QString::number(a) + U("度"), Pn1);
    connect(b, &QPushButton::clicked, EdAng, [this, a] { EdAng->setText(QString::number(a)); });
    presets->addWidget(b);
  }
  rotation->addLayout(presets);
  CB = Check(Pn1, "CB", "逐渐旋转");
  CB1 = Check(Pn1, "CB1", "立体方式");
  rotation->addWidget(CB);
  rotation->addWidget(CB1);
  right->addWidget(Pn1);
  // Builds one stretch strip and stores its slider and label through the references, so the same
  // code fills the members for both directions. The handler inside captures only this, since those
  // references would not outlive the constructor.
  const auto stretch = [this, right](const char* name, const char* caption, const char* bar,
                                     const char* label, QSlider*& slider, QLabel*& lab) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(U(caption), panel));
    slider = Bar(panel, bar, -100, 100, 0);
    row->addWidget(slider, 1);
    lab = new QLabel(panel);
    lab->setObjectName(QString::fromLatin1(label));
    row->addWidget(lab);
    // ShowStretch writes both labels, including those of the strip not yet built. That works
    // because the connection comes after the slider has its starting value, so the handler first
    // runs when both strips exist.
    connect(slider, &QSlider::valueChanged, this, [this] { ShowStretch(); });
    right->addWidget(panel);
    return panel;
  };
  PnLayout = stretch("PnLayout", "横向拉伸", "BarH", "LabH", BarH, LabH);
  PnLayoutV = stretch("PnLayoutV", "纵向拉伸", "BarV", "LabV", BarV, LabV);
  RG = new TPageRangeBox(this);
  right->addWidget(RG);
  right->addStretch(1);
  top->addLayout(right);
  column->addLayout(top);
  column->addWidget(OkCancelButtons(*this));
}

// Adapts the one dialog to nine operations, chosen by c.operation as an index into the captions.
// It must run before each exec, because the instance still shows the panels and layers of the
// previous operation.
void Tdlg_layer_Rotate::PrepareLayerOp(const TLayerPageChoice& c) {
  static const char* const kCaptions[] = {"图层旋转", "图层删除", "图层复制", "多图层上锁", "自选图层合并",
                                          "保留自选图层", "图层作为背景", "图层拉伸", "图层裁剪"};
  // Clamping keeps the caption index inside the table's nine entries; a number below 0 is treated
  // as 0 and one above 8 as 8.
  const int op = std::clamp(c.operation, 0, 8);
  setWindowTitle(U(kCaptions[op]));
  Pn1->setVisible(op == 0);
  // Operations 3, 5 and 6 offer no page range; Read then falls back to the current page for them.
  RG->setVisible(op == 0 || op == 1 || op == 2 || op == 4 || op == 7 || op == 8);
  PnLayout->setVisible(op == 7);
  PnLayoutV->setVisible(op == 7);
  if (op == 7) {
    BarH->setValue(0);
    BarV->setValue(0);
    // Called directly because setValue sends no signal when the bar already stands at 0, which
    // would leave the labels empty on the first opening.
    ShowStretch();
  }
  RG->SetUp(c.currentPage, c.pageCount);
  std::vector<int> ticked = c.locked;
  // Locked layers are ticked if there are some, otherwise the current layer; a negative current
  // layer leaves the list without ticks.
  if (ticked.empty() && c.currentLayer >= 0) ticked = {c.currentLayer};
  Layers->Fill(c.layerCount, ticked);
}

void Tdlg_layer_Rotate::Read(TLayerPageChoice& c) const {
  c.layers = Layers->Ticked();
  // isVisibleTo asks whether the box would show if the dialog did. Plain isVisible would be false
  // here for every operation, because the dialog is already hidden when exec has returned.
  const TPageRange range = RG->isVisibleTo(this) ? RG->Range() : TPageRange{c.currentPage, c.currentPage};
  c.firstPage = range.first;
  c.lastPage = range.last;
  // Angle, switches and stretch are copied whatever the operation was. The bars are reset for
  // operation 7 alone, so for other operations the stretch values may stem from an earlier use.
  c.angle = Angle();
  c.gradual = CB->isChecked();
  c.solid = CB1->isChecked();
  c.stretchX = StretchX();
  c.stretchY = StretchY();
}

// Left turns are positive and right turns negative: 90 with the right turn chosen gives -90. A
// negative number in the box therefore reverses the chosen direction.
double Tdlg_layer_Rotate::Angle() const {
  const double a = TextToReal(Gbk(EdAng));
  return RightTurn->isChecked() ? -a : a;
}

double Tdlg_layer_Rotate::StretchX() const { return LayerStretchFactor(BarH->value()); }
double Tdlg_layer_Rotate::StretchY() const { return LayerStretchFactor(BarV->value()); }

void Tdlg_layer_Rotate::ShowStretch() {
  LabH->setText(QString::number(StretchX()) + U("倍"));
  LabV->setText(QString::number(StretchY()) + U("倍"));
}

bool MainWindow::ChooseLayersAndPages(TLayerPageChoice& choice) {
  Tdlg_layer_Rotate& dialog = LayerDialog<Tdlg_layer_Rotate>(this, "Tdlg_layer_Rotate");
  dialog.PrepareLayerOp(choice);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Read(choice);
  return true;
}

// --- Tdlg_layer_pro ----------------------------------------------------------------------------------

Tdlg_layer_pro::Tdlg_layer_pro(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("新合并的图层"));
  auto* column = new QVBoxLayout(this);
  // The layers and the pages on the left, the four switches with their
  // panels in two columns beside them.
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  Layers = new TLayerCheckList(this);
  left->addWidget(Layers, 1);
  top->addLayout(left);
  auto* middle = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  // Makes a switch with a panel below it that shows only while the switch is on. The box must be
  // stored before the connect, and the panel starts hidden to match an unticked box.
  const auto section = [this](QVBoxLayout* column, QCheckBox*& box, const char* name, const char* text,
                              const char* panel_name) {
    box = Check(this, name, text);
    column->addWidget(box);
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(panel_name));
    panel->setVisible(false);
    connect(box, &QCheckBox::toggled, panel, &QWidget::setVisible);
    column->addWidget(panel);
    return panel;
  };
  QWidget* p1 = section(middle, CB1, "CB1", "移动", "Panel1");
  auto* g1 = new QGridLayout(p1);
  g1->addWidget(new QLabel(U("左边距"), p1), 0, 0);
  Ed_X = Edit(p1, "Ed_X", "10");
  g1->addWidget(Ed_X, 0, 1);
  g1->addWidget(new QLabel(U("上边距"), p1), 1, 0);
  Ed_Y = Edit(p1, "Ed_Y", "10");
  g1->addWidget(Ed_Y, 1, 1);
  CBC = Check(p1, "CBC", "到中间");
  g1->addWidget(CBC, 2, 0, 1, 2);
  // Centring replaces the two margins, so their boxes are greyed out. Their texts stay and are
  // still read into the request.
  connect(CBC, &QCheckBox::toggled, this, [this](bool on) {
    Ed_X->setEnabled(!on);
    Ed_Y->setEnabled(!on);
  });
  QWidget* p2 = section(middle, CB2, "CB2", "缩放", "Panel2");
  auto* g2 = new QGridLayout(p2);
  g2->addWidget(new QLabel(U("缩放比例"), p2), 0, 0);
  Ed_Zoom = Edit(p2, "Ed_Zoom", "1");
  g2->addWidget(Ed_Zoom, 0, 1, 1, 2);
  int i = 0;
  for (const char* v : {"0.3", "0.6", "0.9", "1.1", "1.5", "2.0"}) {
    auto* b = new QPushButton(U(v), p2);
    const QString value = U(v);
    connect(b, &QPushButton::clicked, Ed_Zoom, [this, value] { Ed_Zoom->setText(value); });
    // Three buttons to a row below the edit box: the fourth value, 1.1, has i = 3 and lands in row
    // 2, column 0.
    g2->addWidget(b, 1 + i / 3, i % 3);
    ++i;
  }
  QWidget* p3 = section(right, CB3, "CB3", "逐渐移位", "Panel3");
  auto* g3 = new QGridLayout(p3);
  TrackBar1 = Bar(p3, "TrackBar1", 0, 200, 5);
  g3->addWidget(TrackBar1, 0, 0, 1, 3);
  Lab1 = new QLabel(p3);
  Lab1->setObjectName(QStringLiteral("Lab1"));
  g3->addWidget(Lab1, 0, 3);
  auto* dirs = new QGridLayout;
  static const char* const kDirNames[] = {"RBL", "RBR", "RBU", "RBD"};
  Directions = Radios(p3, dirs, {"向左", "向右", "向上", "向下"}, 4, kDirNames);
  g3->addLayout(dirs, 1, 0, 1, 4);
  Lab = new QLabel(p3);
  Lab->setObjectName(QStringLiteral("Lab"));
  g3->addWidget(Lab, 2, 0, 1, 4);
  QWidget* p4 = section(right, CB4, "CB4", "透视", "Panel4");
  auto* g4 = new QGridLayout(p4);
  TrackBar2 = Bar(p4, "TrackBar2", 0, 100, 50);
  g4->addWidget(TrackBar2, 0, 0, 1, 4);
  auto* sides = new QGridLayout;
  static const char* const kSideNames[] = {"RBY_1", "RBY_2", "RBY_3", "RBY_4"};
  Sides = Radios(p4, sides, {"地面", "天空", "左", "右"}, 4, kSideNames);
  g4->addLayout(sides, 1, 0, 1, 4);
  auto* flat = new QGridLayout;
  static const char* const kFlatNames[] = {"RB_PM", "RB_LT"};
  Flatness = Radios(p4, flat, {"平面", "立体"}, 2, kFlatNames);
  // Radios has checked the first button; this moves the default to the second, so Read reports
  // flat as false unless the user changes it.
  Flatness->button(1)->setChecked(true);
  g4->addLayout(flat, 2, 0, 1, 4);
  auto* ways = new QGridLayout;
  static const char* const kWayNames[] = {"RB_YY", "RB_JJ", "RB_STOP"};
  Ways = Radios(p4, ways, {"越来越远", "越来越近", "静止"}, 3, kWayNames);
  g4->addLayout(ways, 3, 0, 1, 4);
  for (QSlider* bar : {TrackBar1, TrackBar2})
    connect(bar, &QSlider::valueChanged, this, [this] {
      Lab1->setText(QString::number(TrackBar1->value()));
      UpdateShiftLabel();
    });
  RG1 = new TPageRangeBox(this);
  RG1->setObjectName(QStringLiteral("RG1"));
  left->addWidget(RG1);
  middle->addStretch(1);
  right->addStretch(1);
  top->addLayout(middle);
  top->addLayout(right);
  column->addLayout(top);
  column->addWidget(OkCancelButtons(*this));
  CB1->setChecked(true);
}

// Prepares the dialog for one request. A positive layerCount means the user picks layers from the
// list; with 0 the list is hidden and Read returns no layers.
void Tdlg_layer_pro::SetUp(const TLayerTransformRequest& r) {
  // Stored first because UpdateShiftLabel multiplies by it.
  pageCount_ = r.pageCount;
  RG1->SetUp(r.currentPage, r.pageCount);
  // Unticking also hides the four panels through their toggled connections, while the values
  // inside them remain.
  for (QCheckBox* box : {CB1, CB2, CB3, CB4}) box->setChecked(false);
  const bool list = r.layerCount > 0;
  setWindowTitle(list ? U("自选图层") : U("新合并的图层"));
  Layers->setVisible(list);
  Layers->Fill(list ? r.layerCount : 0, r.currentLayer >= 0 ? std::vector<int>{r.currentLayer} : std::vector<int>{});
  // A zero offset means none was given, so the box keeps its text: the starting 10 or whatever was
  // typed last.
  if (r.dx != 0) Ed_X->setText(QString::number(r.dx));
  if (r.dy != 0) Ed_Y->setText(QString::number(r.dy));
  // Needed even if the bar has not moved, since the page count may differ from the previous
  // opening.
  UpdateShiftLabel();
}

// Directions outside 1..3 fall back to button 0, left. The slider clamps the strength to 0..200.
void Tdlg_layer_pro::SetDirection(int direction, int strength) {
  Directions->button(direction >= 1 && direction <= 3 ? direction : 0)->setChecked(true);
  TrackBar1->setValue(strength);
}

// checkedId is -1 when no button is checked; that case counts as left too.
int Tdlg_layer_pro::Direction() const { return std::max(Directions->checkedId(), 0); }

// Shows the total shift over the document's pages, not over the chosen range: a bar at 5 with 12
// pages reads 60 pixels.
void Tdlg_layer_pro::UpdateShiftLabel() {
  Lab->setText(QString::number(pageCount_) + U("页移位") +
               QString::number(TrackBar1->value() * pageCount_) + U("像素"));
}

void Tdlg_layer_pro::Read(TLayerTransformRequest& r) const {
  // The dialog is hidden again by now, so isVisibleTo is what tells a list that SetUp hid from one
  // that was offered.
  r.layers = Layers->isVisibleTo(this) ? Layers->Ticked() : std::vector<int>{};
  const TPageRange range = RG1->Range();
  r.firstPage = range.first;
  r.lastPage = range.last;
  // These four flags record which sections were ticked. The values below are copied even from
  // sections that are off, so they mean something only together with their flag.
  r.move = CB1->isChecked();
  r.zoom = CB2->isChecked();
  r.shift = CB3->isChecked();
  r.perspective = CB4->isChecked();
  r.centre = CBC->isChecked();
  // Margins and zoom factor are handed on as typed; no number is parsed or checked here.
  r.x = Gbk(Ed_X);
  r.y = Gbk(Ed_Y);
  r.zoomFactor = Gbk(Ed_Zoom);
  r.direction = Direction();
  r.strength = TrackBar1->value();
  r.view.strength = TrackBar2->value();
  r.view.side = std::max(Sides->checkedId(), 0);
  r.view.flat = Flatness->checkedId() == 0;
  r.view.way = std::max(Ways->checkedId(), 0);
}

bool MainWindow::AskLayerTransform(TLayerTransformRequest& request) {
  Tdlg_layer_pro& dialog = LayerDialog<Tdlg_layer_pro>(this, "Tdlg_layer_pro");
  // Comes before SetUp, which then recomputes the shift label with the new page count; the bar's
  // own signal here still uses the old one. Without a layer list, the direction and strength of
  // the last opening stay.
  if (request.layerCount > 0) dialog.SetDirection(request.direction, request.strength);
  dialog.SetUp(request);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Read(request);
  return true;
}

// --- Tdlg_layer_relayout -------------------------------------------------------------------------

Tdlg_layer_relayout::Tdlg_layer_relayout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("图层重排"));
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  top->addWidget(ListBox1);
  auto* arrows = new QVBoxLayout;
  for (const auto& [name, hint, by] : {std::tuple{"SpeedButton1", "上移", -1}, std::tuple{"SpeedButton2", "下移", 1}}) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(by < 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setToolTip(U(hint));
    const int step = by;
    connect(b, &QToolButton::clicked, this, [this, step] { MoveSelected(step); });
    arrows->addWidget(b);
  }
  arrows->addStretch(1);
  top->addLayout(arrows);
  RG = new TPageRangeBox(this);
  top->addWidget(RG);
  column->addLayout(top);
  column->addWidget(OkCancelButtons(*this));
}

void Tdlg_layer_relayout::SetUp(int layer_count, int page_count, int current_page) {
  RG->SetUp(current_page, page_count);
  // The rows are numbered afresh, so an order arranged in an earlier opening does not carry over.
  ListBox1->clear();
  for (int i = 1; i <= layer_count; ++i) ListBox1->addItem(QString::number(i));
}

// Moves the selected row by one place and does nothing at either end. With 1, 2, 3 and the first
// row selected, a step of +1 gives 2, 1, 3.
void Tdlg_layer_relayout::MoveSelected(int by) {
  const int row = ListBox1->currentRow();
  const int to = row + by;
  // row is -1 when nothing is selected. It needs its own test, because a step of +1 would turn it
  // into the valid target 0.
  if (row < 0 || to < 0 || to >= ListBox1->count()) return;
  // takeItem hands ownership to the caller, so the item must go back into the list or it would
  // leak.
  QListWidgetItem* item = ListBox1->takeItem(row);
  ListBox1->insertItem(to, item);
  // Selects the moved row again, so repeated clicks carry the same layer further.
  ListBox1->setCurrentRow(to);
}

void Tdlg_layer_relayout::Read(TLayerOrderRequest& r) const {
  r.lines.clear();
  for (int i = 0; i < ListBox1->count(); ++i) r.lines.push_back(platform::QStringToGbk(ListBox1->item(i)->text()));
  r.rangeKind = RG->Kind();
  const TPageRange range = RG->Range();
  r.firstPage = range.first;
  r.lastPage = range.last;
}

bool MainWindow::AskLayerOrder(TLayerOrderRequest& request) {
  Tdlg_layer_relayout& dialog = LayerDialog<Tdlg_layer_relayout>(this, "Tdlg_layer_relayout");
  dialog.SetUp(request.layerCount, request.pageCount, request.currentPage);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Read(request);
  return true;
}

// --- Tdlg_layer_move -----------------------------------------------------------------------------

Tdlg_layer_move::Tdlg_layer_move(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("图层运动"));
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* motions = new QGroupBox(this);
  auto* grid = new QGridLayout(motions);
  RG = Radios(motions, grid,
              {"匀速直线运动", "加速直线运动", "减速直线运动", "左右随机晃动", "上下随机晃动", "来回走动",
               "直线滚动", "旋转一圈", "素材滚动"},
              1);
  top->addWidget(motions);
  RG1 = new TPageRangeBox(this, false);
  RG1->setObjectName(QStringLiteral("RG1"));
  top->addWidget(RG1);
  column->addLayout(top);
  TrackBar1 = Bar(this, "TrackBar1", 0, 100, 10);
  column->addWidget(TrackBar1);
  // The strength bar is shown for the two random sways (3 and 4) and the two scrolling motions (6
  // and 8). Read copies its value for the others as well.
  const auto show_bar = [this] {
    const int m = RG->checkedId();
    TrackBar1->setVisible(m == 3 || m == 4 || m == 6 || m == 8);
  };
  connect(RG, &QButtonGroup::idToggled, this, show_bar);
  // Radios checked the first motion before the connection existed, so the first state has to be
  // set by hand.
  show_bar();
  column->addWidget(OkCancelButtons(*this));
}

void Tdlg_layer_move::SetUp(int current_page, int page_count) { RG1->SetUp(current_page, page_count); }

void Tdlg_layer_move::Read(TLayerMotionRequest& r) const {
  r.motion = RG->checkedId();
  r.strength = TrackBar1->value();
  const TPageRange range = RG1->Range();
  r.firstPage = range.first;
  r.lastPage = range.last;
}

bool MainWindow::AskLayerMotion(TLayerMotionRequest& request) {
  Tdlg_layer_move& dialog = LayerDialog<Tdlg_layer_move>(this, "Tdlg_layer_move");
  dialog.SetUp(request.currentPage, request.pageCount);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Read(request);
  return true;
}

// --- Tdlg_layer_TX and Tdlg_split_layer -------------------------------------------------------------

Tdlg_layer_TX::Tdlg_layer_TX(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("图层特效"));
  auto* column = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  // The effect handed to the caller is the position in this list, from 0. Inserting or reordering
  // texts would renumber the effects that follow.
  RG = Radios(box, grid,
              {"全部左右晃动", "全部上下晃动", "素材从中心向外散开", "素材从外向中心聚拢", "素材颜色晃动",
               "素材随机晃动", "素材随机左右晃动", "素材随机上下晃动", "素材随机缩放", "素材随机旋转",
               "素材随机偏转", "素材随机变形", "素材从中间上下分开", "素材上下向中间聚拢",
               "素材从中间左右分开", "素材左右向中间聚拢", "素材随机逐渐增多", "素材随机逐渐减少",
               "图层穿越-向前", "图层穿越-向后", "透视-平面-地面", "透视-平面-天空", "透视-立体-地面",
               "透视-立体-天空", "透视-平面-左", "透视-平面-右", "透视-立体-左", "透视-立体-右"},
              3);
  column->addWidget(box);
  TrackBar1 = Bar(this, "TrackBar1", 0, 100, 50);
  TrackBar1->setTickInterval(10);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  column->addWidget(TrackBar1);
  column->addWidget(OkCancelButtons(*this));
}

bool MainWindow::AskLayerEffect(int& effect, int& strength) {
  // There is no set-up step, so the dialog opens with the effect and strength left from its last
  // use.
  Tdlg_layer_TX& dialog = LayerDialog<Tdlg_layer_TX>(this, "Tdlg_layer_TX");
  if (dialog.exec() != QDialog::Accepted) return false;
  effect = dialog.RG->checkedId();
  strength = dialog.TrackBar1->value();
  return true;
}

Tdlg_split_layer::Tdlg_split_layer(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("分离图层"));
  auto* column = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  RG = Radios(box, grid, {"保留有活动人物的图层", "去掉有活动人物的图层"}, 1);
  column->addWidget(box);
  column->addWidget(OkCancelButtons(*this));
}

// Returns 0 to keep the layers with moving figures, 1 to remove them and -1 when the dialog is
// cancelled.
int MainWindow::AskFigureLayerSplit() {
  Tdlg_split_layer& dialog = LayerDialog<Tdlg_split_layer>(this, "Tdlg_split_layer");
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.RG->checkedId();
}

bool MainWindow::ChooseLayersToKeep(std::vector<int>& checked) {
  TP* page = form_.CurrentPage();
  if (page == nullptr) return false;
  TLayerPageChoice choice;
  // Operation 5 hides the page range, so only the ticked layers are of use afterwards. No locked
  // layers are passed, so the current layer starts out ticked.
  choice.operation = 5;
  choice.currentLayer = page->CurrentLayer;
  choice.layerCount = page->LayerCount;
  choice.pageCount = form_.Doc.PageCount;
  choice.currentPage = form_.Doc.CurPage;
  if (!ChooseLayersAndPages(choice)) return false;
  // May be empty: accepting without a tick still returns true.
  checked = choice.layers;
  return true;
}

bool MainWindow::AskShadowAngle(int& angle) {
  std::vector<AnsiString> items;
  for (const TShadowItem& item : ShadowItems()) {
    AnsiString caption = platform::Utf8ToGbk(item.caption);
    // Cuts a menu access key such as "(&D)", which is four bytes long, off the caption. Second
    // bytes in GBK start at 0x40, so a final ")" cannot be half of a Chinese character. A caption
    // of four bytes or fewer is left whole.
    if (caption.size() > 4 && caption.ends_with(")")) caption.resize(caption.size() - 4);
    items.push_back(caption);
  }
  const int chosen = ChooseFromList("同名素材统一加阴影"_gbk, items, 0);
  if (chosen < 0 || chosen >= static_cast<int>(items.size())) return false;
  // The chosen row indexes ShadowItems directly, because the loop above adds one caption per item
  // in the same order. Skipping an item there would pair captions with the wrong angles.
  angle = ShadowItems()[static_cast<size_t>(chosen)].tag;
  return true;
}

// --- Menu items ----------------------------------------------------------------------------------------

namespace {

struct TItem {
  const char* name;  // nullptr: a separator
  const char* caption;
  void (TForm1::*run)();
};

// Appends a group of commands, set off from what the menu already holds by a leading separator.
// The handlers keep a pointer to the form, so the form must outlive the menu.
void AddItems(QMenu* menu, TForm1& form, std::initializer_list<TItem> items) {
  TForm1* f = &form;
  menu->addSeparator();
  for (const TItem& item : items) {
    if (item.name == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(U(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    // Copied out of the item because the list is gone once this function returns, while the
    // handler runs at later clicks; capturing item by reference would dangle.
    const auto run = item.run;
    QObject::connect(action, &QAction::triggered, menu, [f, run] { (f->*run)(); });
  }
}

}  // namespace

// Meant to run once per window, since a second call would append the commands again. The edit menu
// and the layer popup are looked up by object name, and their groups are silently left out if they
// do not exist yet.
void InstallLayerCommandMenus(QMainWindow& window, TForm1& form) {
  AddItems(MenuBarMenu(window, "图层(&L)"_gbk), form,
           {
               {"S6", "单层水平翻转(&N)", &TForm1::S6Click},
               {"H8", "插入文件(&H)", &TForm1::H8Click},
               {"U7", "多图层上锁(&U)", &TForm1::U7Click},
               {"F11", "图层顺序重排(&F)", &TForm1::F11Click},
               {"A14", "分离有活动人物的图层(&D)", &TForm1::A14Click},
               {nullptr, nullptr, nullptr},
               {"G8", "自选图层-移位、缩放、透视(&G)", &TForm1::G8Click},
               {"E12", "新合并的图层-移位、缩放、透视(&E)", &TForm1::E12Click},
               {"V5", "自选图层-合并(&C)", &TForm1::V5Click},
               {"I6", "自选图层-删除(&I)", &TForm1::I6Click},
               {"R7", "自选图层-旋转(&A)", &TForm1::R7Click},
               {"K6", "自选图层-复制(&K)", &TForm1::K6Click},
               {"P7", "自选图层-拉伸(&P)", &TForm1::P7Click},
               {nullptr, nullptr, nullptr},
               {"C9", "分离出活动人物(&C)", &TForm1::C9Click},
               {"J8", "分离素材中所选元素(&J)", &TForm1::J8Click},
               {"Q4", "自选页面放下提取图层(&Q)", &TForm1::Q4Click},
               {"D10", "作为新文件背景(&D)", &TForm1::D10Click},
               {"I7", "页面作为背景(&I)", &TForm1::I7Click},
               {nullptr, nullptr, nullptr},
               {"L10", "图层运动(&L)", &TForm1::L10Click},
               {"J7", "图层特效(&J)", &TForm1::J7Click},
               {nullptr, nullptr, nullptr},
               {"H7", "添加定位线-横向(&H)", &TForm1::H7Click},
               {"G9", "添加定位线-纵向(&V)", &TForm1::G9Click},
           });
  AddItems(MenuBarMenu(window, "图层(&L)"_gbk), form,
           {
               {"M8", "数据优化-当前页(&V)", &TForm1::M8Click},
               {"M9", "数据优化-所有页(&M)", &TForm1::M9Click},
           });
  AddItems(MenuBarMenu(window, "素材(&U)"_gbk), form, {{"V3", "同名素材统一加阴影(&D)", &TForm1::V3Click}});
  if (QMenu* edit = window.findChild<QMenu*>(QStringLiteral("EditMenu")))
    AddItems(edit, form, {{"M2", "全部合并(&M)", &TForm1::M2Click}});
  // The page list's labels: the check mark is the switch.
  QMenu* view = MenuBarMenu(window, "查看(&V)"_gbk);
  TForm1* f = &form;
  // Adds a checkable item for a bool member of the form. Qt flips the mark itself before triggered
  // is sent, so after the click function has run the mark is set again from the member and shows
  // the form's real state. setChecked does not send triggered, so this cannot loop.
  const auto label_switch = [view, f](const char* name, const char* caption, void (TForm1::*click)(),
                                      bool TForm1::*on) {
    QAction* action = view->addAction(U(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, view, [f, action, click, on] {
      (f->*click)();
      action->setChecked(f->*on);
    });
  };
  label_switch("N_Bmp_Sno", "缩约图序号(&S)", &TForm1::N_Bmp_SnoClick, &TForm1::N_Bmp_Sno);
  label_switch("N_Bmp_Time", "缩约图时间(&T)", &TForm1::N_Bmp_TimeClick, &TForm1::N_Bmp_Time);
  // Inside, AddItems has to run before the enabling rules, which find their two actions by the
  // object names it assigns.
  if (QMenu* popup = window.findChild<QMenu*>(QStringLiteral("LayerPopup"))) {
    AddItems(popup, form,
             {
                 {"N140", "所有页-图层上移(&I)", &TForm1::N140Click},
                 {"J4", "所有页-图层下移(&J)", &TForm1::J4Click},
                 {"K3", "当前页以下-图层上移(&K)", &TForm1::K3Click},
                 {"L7", "当前页以下-图层下移(&L)", &TForm1::L7Click},
                 {nullptr, nullptr, nullptr},
                 {"G7", "删除到底(&G)", &TForm1::G7Click},
                 {"D11", "插入图层(&D)", &TForm1::D11Click},
                 {"R8", "清空(&R)", &TForm1::R8Click},
                 {nullptr, nullptr, nullptr},
                 {"NC1", "复制到N页(&U)", &TForm1::NC1Click},
                 {"N_GetLayer", "提取图层(&O)", &TForm1::N_GetLayerClick},
                 {"N_PutLayer", "放下图层-新增(&P)", &TForm1::N_PutLayerClick},
                 {"N_PutLayerB", "放下图层-替换(&Q)", &TForm1::N_PutLayerBClick},
             });
    // A layer is put down only after one was taken.
    for (const char* name : {"N_PutLayer", "N_PutLayerB"})
      EnableWhileOpen(popup, popup->findChild<QAction*>(QString::fromLatin1(name)),
                      [f = &form] { return f->LayerPopupPopup().enabled && !f->HeldLayerText.empty(); });
  }
}

}  // namespace hlxk
