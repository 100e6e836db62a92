/*
 * Holds three small settings dialogs and the helpers that build their common parts. Each
 * constructor lays out its widgets and ends with AddOkCancel, whose buttons close the dialog with
 * 1 or 2. The widgets hold only the raw input; angle, scale and frame limit are worked out by free
 * functions when asked for. The accessors at the end hand out one kept instance of each dialog, so
 * earlier input stays in it until it is overwritten, as AskTrackScale does.
 */
#include "chartools/ui/small_character_dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "chartools/small_character_settings.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// 确定 and 取消 under a dialog.
void AddOkCancel(QDialog& d, QBoxLayout& column) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(Q("确定"_gbk), &d);
  ok->setObjectName(QStringLiteral("BtnOk"));
  auto* cancel = new QPushButton(Q("取消"_gbk), &d);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  column.addLayout(row);
  // The dialog is the connection's context as well as the captured reference, so the connection
  // ends with it.
  QObject::connect(ok, &QPushButton::clicked, &d, [&d] { d.done(1); });
  // Cancel passes 2, not Qt's Rejected (0), so a caller has to compare the result with 1 rather
  // than test it for non-zero.
  QObject::connect(cancel, &QPushButton::clicked, &d, [&d] { d.done(2); });
}

// Numbers the radios from 0 in list order, so checkedId() is the index into the items. The group
// belongs to the owner while the box goes into the column. An index outside the list checks none,
// and checkedId() is then -1. The caption is GBK text, the items are UTF-8.
QButtonGroup* RadioGroup(QWidget* owner, QBoxLayout& column, const AnsiString& caption,
                         std::initializer_list<const char*> items, int checked) {
  auto* box = new QGroupBox(Q(caption), owner);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  int id = 0;
  for (const char* item : items) {
    auto* radio = new QRadioButton(QString::fromUtf8(item), box);
    group->addButton(radio, id);
    radio->setChecked(id == checked);
    row->addWidget(radio);
    ++id;
  }
  column.addWidget(box);
  return group;
}

}  // namespace

Tdlg_shadow::Tdlg_shadow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_shadow"));
  setWindowTitle(Q("阴影设置"_gbk));
  auto* column = new QVBoxLayout(this);
  RG1 = RadioGroup(this, *column, "方向"_gbk, {"左", "右"}, 1);
  // The place of 投影 in this list matters: DrawPreview tests for its id, 3.
  RG2 = RadioGroup(this, *column, "大小"_gbk, {"小", "中", "大", "投影"}, 0);
  Preview = new QLabel(this);
  Preview->setObjectName(QStringLiteral("Preview"));
  Preview->setFixedSize(160, 120);
  Preview->setAlignment(Qt::AlignCenter);
  column->addWidget(Preview, 0, Qt::AlignHCenter);
  AddOkCancel(*this, *column);
  connect(RG1, &QButtonGroup::idClicked, this, [this] { DrawPreview(); });
  connect(RG2, &QButtonGroup::idClicked, this, [this] { DrawPreview(); });
  // The first picture needs an explicit call, as idClicked reports only clicks. It comes after
  // both groups and the label exist, since drawing reads all three.
  DrawPreview();
}

int Tdlg_shadow::GetShadowAngle() const { return ShadowAngleFor(RG1->checkedId(), RG2->checkedId()); }

void Tdlg_shadow::DrawPreview() {
  // A standing figure and the shadow the choice gives it: slanted from its
  // feet, or for 投影 the figure's copy set off up and to the side.
  QPixmap picture(Preview->size());
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const int angle = GetShadowAngle();
  // The middle of the feet in the 160 by 120 picture; the figure is 16 wide and 70 high, so it
  // spans x 72 to 88 and y 30 to 100.
  const QPointF foot(80, 100);
  const double height = 70;
  QPolygonF shadow;
  if (RG2->checkedId() == 3) {
    // For the projection the angle only picks the side: 0 sets the copy 15 pixels to the right,
    // any other value 15 to the left.
    const double dx = angle == 0 ? 15 : -15;
    shadow << QPointF(foot.x() - 8 + dx, foot.y() - 15) << QPointF(foot.x() + 8 + dx, foot.y() - 15)
           << QPointF(foot.x() + 8 + dx, foot.y() - 15 - height) << QPointF(foot.x() - 8 + dx, foot.y() - 15 - height);
  } else {
    // The sign of the angle gives the side and its size the slant. For 60 the lean is 70 * cos 60
    // = 35 and the rise 70 * sin 60 * 0.4, about 24, so the shadow's far edge runs from x 107 to
    // 123 near y 76; -60 mirrors the lean. The factor 0.4 flattens the shadow towards the ground.
    const double lean = height * std::cos(std::abs(angle) * M_PI / 180) * (angle < 0 ? -1 : 1);
    const double rise = height * std::sin(std::abs(angle) * M_PI / 180) * 0.4;
    shadow << QPointF(foot.x() - 8, foot.y()) << QPointF(foot.x() + 8, foot.y())
           << QPointF(foot.x() + 8 + lean, foot.y() - rise) << QPointF(foot.x() - 8 + lean, foot.y() - rise);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 120));
  p.drawPolygon(shadow);
  // The figure is painted over the shadow, which would otherwise hide part of it.
  p.setBrush(QColor(40, 120, 220));
  p.drawRect(QRectF(foot.x() - 8, foot.y() - height, 16, height));
  // Painting must be finished before the pixmap is handed to the label.
  p.end();
  Preview->setPixmap(picture);
}

Tdlg_trk_scale::Tdlg_trk_scale(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_trk_scale"));
  // Without a frame there is no title bar, so the label below shows the title.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(Q("输入缩放比例"_gbk), this);
  title->setObjectName(QStringLiteral("PnTitle"));
  title->setProperty(kCaptionProperty, Q("输入缩放比例"_gbk));
  column->addWidget(title);
  auto* grid = new QGridLayout;
  const char* scales[] = {"1.4", "1.3", "1.2", "1.1", "1.0", "0.9", "0.8", "0.7", "0.6", "0.5"};
  for (int i = 0; i < 10; ++i) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromLatin1(scales[i]));
    // Two rows of five: i = 7, "0.7", goes to row 1, column 2.
    grid->addWidget(b, i / 5, i % 5);
    // Edit is created further down; the lambda reads the member at the click, when it is set.
    connect(b, &QToolButton::clicked, this, [this, b] { Edit->setText(b->text()); });
  }
  column->addLayout(grid);
  auto* row = new QHBoxLayout;
  Edit = new QLineEdit(QStringLiteral("1"), this);
  Edit->setObjectName(QStringLiteral("Edit1"));
  auto* up = new QToolButton(this);
  up->setObjectName(QStringLiteral("SpinUp"));
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(this);
  down->setObjectName(QStringLiteral("SpinDown"));
  down->setArrowType(Qt::DownArrow);
  row->addWidget(Edit);
  row->addWidget(up);
  row->addWidget(down);
  column->addLayout(row);
  connect(up, &QToolButton::clicked, this, [this] { Step(0.01); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-0.01); });
  AddOkCancel(*this, *column);
}

// The field takes free text without a validator, so what was typed is judged only here.
AnsiString Tdlg_trk_scale::GetScale() const { return TrackScaleOf(platform::QStringToGbk(Edit->text())); }

// Counts from the text now in the field, so a value typed by hand or taken from a scale button is
// the starting point.
void Tdlg_trk_scale::Step(double by) {
  Edit->setText(Q(StepTrackScale(platform::QStringToGbk(Edit->text()), by)));
}

Tdlg_cut_act_jpgs::Tdlg_cut_act_jpgs(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_cut_act_jpgs"));
  setWindowTitle(Q("截取图片"_gbk));
  auto* column = new QVBoxLayout(this);
  const auto box = [&](const char* name, const AnsiString& caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q(caption), this));
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(name));
    // Until SetCapturedFrames widens the range, 1 is the only value.
    spin->setRange(1, 1);
    spin->setValue(1);
    row->addWidget(spin);
    column->addLayout(row);
    return spin;
  };
  UDBg = box("UDBg", "开始(秒)"_gbk);
  UDEd = box("UDEd", "时长(秒)"_gbk);
  AddOkCancel(*this, *column);
}

void Tdlg_cut_act_jpgs::SetCapturedFrames(int frames) {
  // At least 1, because a maximum below the spin box's minimum would pull the minimum down with
  // it. Lowering the maximum also cuts a larger value left from an earlier use.
  const int most = std::max(1, FrameRangeMaximum(frames));
  UDBg->setMaximum(most);
  UDEd->setMaximum(most);
}

Tdlg_shadow& ShadowDialog() { return *FindOrCreateForm<Tdlg_shadow>("Tdlg_shadow"); }
Tdlg_trk_scale& TrackScaleDialog() { return *FindOrCreateForm<Tdlg_trk_scale>("Tdlg_trk_scale"); }
Tdlg_cut_act_jpgs& FrameRangeDialog() { return *FindOrCreateForm<Tdlg_cut_act_jpgs>("Tdlg_cut_act_jpgs"); }

// The text is set before each run because the kept dialog would still show the previous entry. On
// a result of 1 the scale is read with TrackScaleDialog().GetScale().
int AskTrackScale(const AnsiString& text) {
  Tdlg_trk_scale& d = TrackScaleDialog();
  d.Edit->setText(Q(text));
  return d.exec();
}

}  // namespace hlxk
