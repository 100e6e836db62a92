/*
 * Shows a material in a fixed square and lets the user scale, turn and flip it before its texts
 * are taken. The controls hold little themselves: the slider, the wheel and the turn buttons
 * change zoom_, and ShowPreview then paints zoom_ afresh. The number of copies is the exception,
 * as it stays in EdN until GetGroupTexts passes it on. A caller runs SetUp, then exec, and reads
 * the texts after result 1.
 */
#include "pages/ui/material_zoom_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QWheelEvent>
#include <tuple>

#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kPreviewSize = 300;

}  // namespace

Tdlg_sc_zoom::Tdlg_sc_zoom(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_sc_zoom"));
  setWindowTitle(Q("素材缩放"_gbk));
  auto* column = new QVBoxLayout(this);
  Paper = new QLabel(this);
  Paper->setObjectName(QStringLiteral("Paper"));
  Paper->setFixedSize(kPreviewSize, kPreviewSize);
  column->addWidget(Paper, 0, Qt::AlignCenter);
  auto* size_row = new QHBoxLayout;
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setToolTip(Q("改变大小"_gbk));
  TrackBar1->setRange(0, 350);
  // Set before valueChanged is connected below, so building the dialog neither moves zoom_ nor
  // paints a preview.
  TrackBar1->setValue(100);
  auto* restore = new QPushButton(Q("恢复原尺寸"_gbk), this);
  restore->setObjectName(QStringLiteral("BtnRestore"));
  size_row->addWidget(TrackBar1, 1);
  size_row->addWidget(restore);
  column->addLayout(size_row);
  auto* turns = new QHBoxLayout;
  for (const auto& [name, caption, command] :
       {std::tuple{"SB_R1", "左旋", "rotate_left"}, std::tuple{"SB_R2", "右旋", "rotate_right"},
        std::tuple{"SB_R5", "左旋90度", "rotate_left90"}, std::tuple{"SB_R6", "右旋90度", "rotate_right90"},
        std::tuple{"SB_R3", "水平翻转", "rotate_hor"}, std::tuple{"SB_R4", "垂直翻转", "rotate_ver"}}) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    // A named copy for the handler to capture by value, because command is a structured binding of
    // this loop pass and the click comes long after it.
    const std::string c = command;
    connect(b, &QToolButton::clicked, this, [this, c] {
      zoom_.Transform(c);
      ShowPreview();
    });
    turns->addWidget(b);
  }
  column->addLayout(turns);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(Q("重复次数"_gbk), this));
  EdN = new QSpinBox(this);
  EdN->setObjectName(QStringLiteral("EdN"));
  EdN->setToolTip(Q("每幅图重复次数"_gbk));
  EdN->setRange(1, 1000);
  bottom->addWidget(EdN);
  bottom->addStretch(1);
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  ok->setObjectName(QStringLiteral("SpeedButton1"));
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  cancel->setObjectName(QStringLiteral("SpeedButton2"));
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  column->addLayout(bottom);
  // Result 1 is the one on which the caller takes the texts; cancel gives 2.
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
    zoom_.SetPosition(position);
    ShowPreview();
  });
  connect(restore, &QPushButton::clicked, this, [this] {
    zoom_.RestoreSize();
    // RestoreSize has already reset the model; without the blocker, moving the slider would call
    // SetPosition as well and paint the preview twice.
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(100);
    ShowPreview();
  });
}

void Tdlg_sc_zoom::SetUp(const AnsiString& name, const AnsiString& file, bool all_groups, const AnsiString& text) {
  EdN->setValue(1);
  // True moves the slider to 100 to match the fresh model. On false the slider stays where the
  // user left it, in step with the zoom that zoom_ keeps.
  if (zoom_.SetUp(name, file, all_groups, text)) {
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(100);
  }
  // Needed in both cases, since the blocked slider paints nothing.
  ShowPreview();
}

TStringList Tdlg_sc_zoom::GetGroupTexts() { return zoom_.GroupTexts(EdN->value()); }

void Tdlg_sc_zoom::ShowPreview() {
  platform::TBitmap picture(Paper->width(), Paper->height());
  zoom_.Preview(picture);
  Paper->setPixmap(QPixmap::fromImage(picture.Image()));
}

void Tdlg_sc_zoom::wheelEvent(QWheelEvent* event) {
  // Goes through the slider so that its range limits the step and valueChanged updates model and
  // preview: 348 plus 5 stops at 350, and a further step up changes nothing.
  TrackBar1->setValue(TrackBar1->value() + (event->angleDelta().y() > 0 ? 5 : -5));
  event->accept();
}

Tdlg_sc_zoom& MaterialZoomDialog(QWidget* parent) {
  // QPointer turns null when the parent deletes the dialog, so the next call makes a new one
  // instead of using a dead pointer. The parent counts only in the call that makes the dialog.
  static QPointer<Tdlg_sc_zoom> dialog;
  if (!dialog) dialog = new Tdlg_sc_zoom(parent);
  return *dialog;
}

}  // namespace hlxk
