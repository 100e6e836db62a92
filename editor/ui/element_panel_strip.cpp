#include "editor/ui/element_panel_strip.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "editor/ui/sided_button.h"
#include "platform/qt_text.h"

namespace hlxk {

namespace {

// A flat button that reports every press, its left click and the mouse
// moving over it.
class PanelButton : public QToolButton {
 public:
  PanelButton(TForm1& form, TElementPanel panel, int k, QWidget* parent)
      : QToolButton(parent), form_(form), panel_(panel), k_(k) {
    setAutoRaise(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    form_.ElementPanelDown(panel_, k_, MouseButtonOf(e->button()));
    // Only the left button goes on to a click; the others end here.
    if (e->button() == Qt::LeftButton) QToolButton::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    QToolButton::mouseReleaseEvent(e);
    if (click) form_.ElementPanelClick(panel_, k_);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    form_.ElementPanelMove(panel_, k_);
    QToolButton::mouseMoveEvent(e);
  }

 private:
  TForm1& form_;
  TElementPanel panel_;
  int k_;
};

// The glyph: the hint's first character on the grey button face.
QPixmap Glyph(const QString& hint, int size) {
  QPixmap picture(size, size);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setPixelSize(size - 8);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, hint.left(1));
  return picture;
}

}  // namespace

ElementPanelStrip::ElementPanelStrip(TForm1& form, TElementPanel panel, QWidget* parent)
    : QWidget(parent), form_(form), panel_(panel) {
  setObjectName(QString::fromLatin1(PanelLayout(panel).name));
  hide();
}

void ElementPanelStrip::BuildIfNeeded() {
  if (Built()) return;
  const TElementPanelLayout& layout = PanelLayout(panel_);
  const std::vector<AnsiString>& hints = PanelHints(panel_);
  const int size = layout.buttonSize;
  for (size_t k = 0; k < hints.size(); ++k) {
    auto* b = new PanelButton(form_, panel_, static_cast<int>(k), this);
    const QString hint = Q(hints[k]);
    b->setObjectName(hint);
    b->setToolTip(hint);
    b->setIcon(Glyph(hint, size));
    b->setIconSize(QSize(size - 4, size - 4));
    b->setCheckable(PanelButtonGroup(panel_, static_cast<int>(k)) != 0);
    b->setGeometry(2 + layout.pitch * static_cast<int>(k), 1, size, size);
    buttons_.push_back(b);
  }
  if (layout.partNameBoxLeft >= 0) {
    partNameBox_ = new QComboBox(this);
    partNameBox_->setObjectName(QStringLiteral("PartNameBox"));
    partNameBox_->setToolTip(Q("部位名称"_gbk));
    partNameBox_->setMaxVisibleItems(30);
    for (const AnsiString& name : PartNameEntries()) partNameBox_->addItem(Q(name));
    partNameBox_->setGeometry(layout.partNameBoxLeft, 3, 80, size - 2);
    connect(partNameBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
      if (writingBox_) return;
      const AnsiString name = platform::QStringToGbk(text);
      if (panel_ == TElementPanel::kGroup)
        form_.GroupPartNameChange(name);
      else
        form_.LinePartNameChange(name);
    });
  }
  setFixedSize(layout.width, size + 4);
}

void ElementPanelStrip::Sync() {
  if (!Built()) return;
  for (int k = 0; k < ButtonCount(); ++k)
    if (buttons_[static_cast<size_t>(k)]->isCheckable())
      buttons_[static_cast<size_t>(k)]->setChecked(form_.ElementPanels.Pressed(panel_, k));
  if (partNameBox_ == nullptr) return;
  const TElementPanelSet& set = form_.ElementPanels;
  const AnsiString& name = panel_ == TElementPanel::kLight  ? set.lightPartName
                           : panel_ == TElementPanel::kLine1 ? set.linePartName
                                                             : set.groupPartName;
  writingBox_ = true;
  partNameBox_->setCurrentText(Q(name));
  writingBox_ = false;
}

}  // namespace hlxk
