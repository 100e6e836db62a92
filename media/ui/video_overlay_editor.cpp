#include "media/ui/video_overlay_editor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "media/ui/named_button.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kCell = 26;
constexpr int kCellsPerRow = 10;
constexpr int kColourCells = 16;
const QColor kBarColour(129, 183, 242);

void Colour(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

}  // namespace

// The paint box: the model's off-screen picture, the mouse on its grips.
class TOverlayPaper : public QWidget {
 public:
  TOverlayPaper(TVideoOverlayEditor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName("Paper");
    setMouseTracking(true);
    setMinimumSize(100, 100);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, editor_->Overlay().Paper.Image());
  }
  void resizeEvent(QResizeEvent*) override { editor_->Layout(); }
  void mousePressEvent(QMouseEvent* e) override {
    editor_->Overlay().Press(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent*) override { editor_->Overlay().Release(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    TVideoOverlay& o = editor_->Overlay();
    const QPoint p = e->position().toPoint();
    if (o.Dragging()) {
      o.Move(p.x(), p.y());
      update();
      return;
    }
    switch (o.GripAt(p.x(), p.y())) {
      case 1: case 3: setCursor(Qt::SizeFDiagCursor); break;
      case 2: case 4: setCursor(Qt::SizeBDiagCursor); break;
      case 5: case 7: setCursor(Qt::SizeHorCursor); break;
      case 6: case 8: setCursor(Qt::SizeVerCursor); break;
      case TVideoOverlay::kInside:
        if (o.OverlayMode == TVideoOverlay::kWatermark) setCursor(Qt::SizeAllCursor);
        break;
      default: unsetCursor(); break;
    }
  }

 private:
  TVideoOverlayEditor* editor_;
};

TVideoOverlayEditor::TVideoOverlayEditor(QWidget* parent) : QWidget(parent) {
  setObjectName("PnSize");
  setAutoFillBackground(true);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(2, 2, 2, 2);
  Panel7 = new QWidget(this);
  Panel7->setObjectName("Panel7");
  Panel7->installEventFilter(this);
  auto* head = new QHBoxLayout(Panel7);
  head->setContentsMargins(4, 2, 4, 2);
  PnTxt = new QWidget(Panel7);
  PnTxt->setObjectName("PnTxt");
  Colour(PnTxt, kBarColour);
  auto* txt = new QHBoxLayout(PnTxt);
  txt->setContentsMargins(2, 2, 2, 2);
  connect(AddNamedButton(PnTxt, txt, "字体"_gbk, "BnFont"), &QPushButton::clicked, this,
          [this] { ShowFontPanel(); });
  connect(AddNamedButton(PnTxt, txt, "字号加大"_gbk, "BnFontBigger"), &QPushButton::clicked, this, [this] {
    overlay_.FontBigger();
    Changed();
  });
  connect(AddNamedButton(PnTxt, txt, "字号减小"_gbk, "BnFontSmaller"), &QPushButton::clicked, this, [this] {
    overlay_.FontSmaller();
    Changed();
  });
  EdTxt = new QLineEdit(PnTxt);
  EdTxt->setObjectName("EdTxt");
  txt->addWidget(EdTxt, 1);
  connect(EdTxt, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!textBarFlag_) return;
    overlay_.SubtitleText = platform::QStringToGbk(text);
    Changed();
  });
  head->addWidget(PnTxt, 1);
  head->addStretch();
  connect(AddNamedButton(Panel7, head, "确定"_gbk, "BnOverlayOk"), &QPushButton::clicked, this, [this] {
    Close();
    Q_EMIT Confirmed();
  });
  connect(AddNamedButton(Panel7, head, "取消"_gbk, "BnOverlayCancel"), &QPushButton::clicked, this, [this] {
    Close();
    Q_EMIT Cancelled();
  });
  box->addWidget(Panel7);
  Paper = new TOverlayPaper(this, this);
  box->addWidget(Paper, 1);

  // The font panel floats over the editor.
  PnColor = new QWidget(this);
  PnColor->setObjectName("PnColor");
  PnColor->setAutoFillBackground(true);
  auto* font = new QVBoxLayout(PnColor);
  auto* title = new QWidget(PnColor);
  Colour(title, kBarColour);
  auto* titleBox = new QHBoxLayout(title);
  titleBox->setContentsMargins(4, 0, 0, 0);
  titleBox->addStretch();
  auto* closeFont = AddNamedButton(title, titleBox, "×"_gbk, "BnFontClose");
  connect(closeFont, &QPushButton::clicked, PnColor, &QWidget::hide);
  font->addWidget(title);
  CBFonts = new QComboBox(PnColor);
  CBFonts->setObjectName("CBFonts");
  CBFonts->setEditable(true);
  CBFonts->setEditText(Q("宋体"_gbk));
  connect(CBFonts, &QComboBox::textActivated, this, [this](const QString& name) {
    overlay_.SubtitleFont = platform::QStringToGbk(name);
    Changed();
  });
  font->addWidget(CBFonts);
  auto* shadow = new QHBoxLayout;
  connect(AddNamedButton(PnColor, shadow, "阴影距离减小"_gbk, "BnShadowLess"), &QPushButton::clicked, this, [this] {
    overlay_.ShadowNearer();
    Changed();
  });
  connect(AddNamedButton(PnColor, shadow, "阴影距离加大"_gbk, "BnShadowMore"), &QPushButton::clicked, this, [this] {
    overlay_.ShadowFarther();
    Changed();
  });
  font->addLayout(shadow);
  auto* checks = new QHBoxLayout;
  CheckVertical = new QCheckBox(Q("竖向"_gbk), PnColor);
  CheckVertical->setObjectName("CheckVertical");
  CheckBold = new QCheckBox(Q("粗体"_gbk), PnColor);
  CheckBold->setObjectName("CheckBold");
  connect(CheckVertical, &QCheckBox::toggled, this, [this](bool on) {
    overlay_.SubtitleVertical = on;
    Changed();
  });
  connect(CheckBold, &QCheckBox::toggled, this, [this](bool on) {
    overlay_.SubtitleBold = on;
    Changed();
  });
  checks->addWidget(CheckVertical);
  checks->addWidget(CheckBold);
  font->addLayout(checks);
  ColorBox = new QWidget(PnColor);
  ColorBox->setObjectName("ColorBox");
  ColorBox->setFixedSize(kCell * kCellsPerRow, kCell * ((kColourCells + kCellsPerRow - 1) / kCellsPerRow));
  ColorBox->installEventFilter(this);
  font->addWidget(ColorBox);
  PnColor->adjustSize();
  PnColor->hide();
  hide();
}

bool TVideoOverlayEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ColorBox && event->type() == QEvent::Paint) {
    QPainter p(ColorBox);
    p.fillRect(ColorBox->rect(), ColorBox->palette().button());
    for (int i = 0; i < kColourCells; ++i) {
      const QRect cell((i % kCellsPerRow) * kCell, (i / kCellsPerRow) * kCell, kCell - 1, kCell - 1);
      p.setPen(Qt::black);
      p.setBrush(platform::ColorToQColor(platform::SystemPalette16(i)));
      p.drawRect(cell);
    }
    return true;
  }
  if (watched == ColorBox && event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int i = at.x() / kCell + kCellsPerRow * (at.y() / kCell);
    if (i >= 0 && i < kColourCells) {
      overlay_.SetSubtitleColour(platform::SystemPalette16(i));
      Changed();
    }
    return true;
  }
  if (watched == Panel7) {
    // The header drags the editor.
    if (event->type() == QEvent::MouseButtonPress) {
      dragFrom_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pos();
      return true;
    }
    if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
      move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragFrom_);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TVideoOverlayEditor::Changed() {
  overlay_.Redraw();
  Paper->update();
}

void TVideoOverlayEditor::ShowFontPanel() {
  if (CBFonts->count() == 0) {
    const QString current = CBFonts->currentText();
    CBFonts->addItems(QFontDatabase::families());
    CBFonts->setEditText(current);
  }
  PnColor->move(Panel7->x() + 8, Panel7->geometry().bottom() + 4);
  PnColor->show();
  PnColor->raise();
}

void TVideoOverlayEditor::Layout() {
  overlay_.SetPaperSize(Paper->width(), Paper->height());
  if (overlay_.OverlayMode == TVideoOverlay::kWatermark)
    overlay_.LayoutOverlay();
  else
    overlay_.LayoutFrame();
  Paper->update();
}

void TVideoOverlayEditor::Open(int mode) {
  overlay_.OverlayMode = mode;
  PnTxt->setVisible(mode == TVideoOverlay::kSubtitle);
  if (mode == TVideoOverlay::kWatermark) textBarFlag_ = false;
  if (mode == TVideoOverlay::kSubtitle) {
    if (EdTxt->text().isEmpty()) EdTxt->setText(Q("输入字幕"_gbk));
    textBarFlag_ = true;
  }
  show();
  raise();
  overlay_.SetPaperSize(Paper->width(), Paper->height());
  if (mode == TVideoOverlay::kCrop)
    overlay_.LayoutFrame();
  else
    overlay_.LayoutOverlay();
  Paper->update();
}

void TVideoOverlayEditor::Close() {
  textBarFlag_ = false;
  PnTxt->hide();
  PnColor->hide();
  hide();
}

}  // namespace hlxk
