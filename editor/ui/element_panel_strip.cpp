/*
 * Fills a strip with one flat button per panel hint, lays them out in rows and carries mouse input
 * and the part-name box's changes to the form. BuildIfNeeded creates the children from the panel
 * tables. ItemSizes feeds FlowRows, whose result serves sizeHint, heightForWidth and Arrange
 * alike, so the announced sizes match the placement. Sync runs the other way, from the form's
 * ElementPanels to the widgets, with writingBox_ keeping its write from coming back as a user's
 * change.
 */
#include "editor/ui/element_panel_strip.h"

#include <QComboBox>
#include <QResizeEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "editor/main_window_model.h"
#include "editor/ui/sided_button.h"
#include "platform/qt_text.h"
#include "platform/ui/flow_rows.h"

namespace hlxk {

namespace {

// The buttons' names are set a little smaller than the interface face, so
// that the widest strips (28 buttons) fit beside the footer's other
// controls on a 1366-pixel screen.
constexpr double kCaptionScale = 0.82;
constexpr int kCaptionMargin = 4;
constexpr int kPartNameBoxWidth = 80;
constexpr int kBoxGap = 2;
constexpr int kStripMargin = 1;

// A flat button that reports every press, its left click and the mouse
// moving over it.
class PanelButton : public QToolButton {
 public:
  PanelButton(TForm1& form, TElementPanel panel, int k, QWidget* parent)
      : QToolButton(parent), form_(form), panel_(panel), k_(k) {
    setAutoRaise(true);
    // Without tracking, Qt sends moves only while a button is held, and plain hovering would not
    // reach ElementPanelMove.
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
    // A release off the button is no click. The base class runs before the form is told, so a
    // checkable button has already toggled itself by then; the next Sync sets it to the form's
    // state.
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

}  // namespace

ElementPanelStrip::ElementPanelStrip(TForm1& form, TElementPanel panel, QWidget* parent)
    : QWidget(parent), form_(form), panel_(panel) {
  setObjectName(QString::fromLatin1(PanelLayout(panel).name));
  // Hidden explicitly, so that showing the parent does not show the still empty strip.
  hide();
}

// Call it while the strip is hidden: Qt does not by itself show children added to a parent already
// visible. The index k ties hint, caption, group and the number the form receives together.
void ElementPanelStrip::BuildIfNeeded() {
  if (Built()) return;
  const TElementPanelLayout& layout = PanelLayout(panel_);
  const std::vector<AnsiString>& hints = PanelHints(panel_);
  const std::vector<AnsiString>& captions = PanelCaptions(panel_);
  for (size_t k = 0; k < hints.size(); ++k) {
    auto* b = new PanelButton(form_, panel_, static_cast<int>(k), this);
    const QString hint = Q(hints[k]);
    b->setObjectName(hint);
    b->setToolTip(hint);
    // Its short name, whole: the button is as wide as the name needs, with
    // four pixels either side (the style's own margins would make the
    // widest strips too long for the footer).
    b->setText(Q(captions[k]));
    QFont small = b->font();
    small.setPointSizeF(small.pointSizeF() * kCaptionScale);
    b->setFont(small);
    // With a buttonSize of 20, a name 30 pixels wide gives 38, and one 10 wide gives 20, since 18
    // is less. Fixing the size also resizes the button at once, which ItemSizes relies on.
    b->setFixedSize(std::max(layout.buttonSize, b->fontMetrics().horizontalAdvance(b->text()) + 2 * kCaptionMargin),
                    layout.buttonSize);
    b->setCheckable(PanelButtonGroup(panel_, static_cast<int>(k)) != 0);
    buttons_.push_back(b);
  }
  if (layout.partNameBox) {
    partNameBox_ = new QComboBox(this);
    partNameBox_->setObjectName(QStringLiteral("PartNameBox"));
    partNameBox_->setToolTip(Q("部位名称"_gbk));
    partNameBox_->setMaxVisibleItems(30);
    for (const AnsiString& name : PartNameEntries()) partNameBox_->addItem(Q(name));
    partNameBox_->setFixedSize(kPartNameBoxWidth, layout.buttonSize);
    // Connected after the entries are in, because adding the first one already changes the current
    // text and would be reported to the form.
    connect(partNameBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
      if (writingBox_) return;
      const AnsiString name = platform::QStringToGbk(text);
      if (panel_ == TElementPanel::kGroup)
        form_.GroupPartNameChange(name);
      else
        form_.LinePartNameChange(name);
    });
  }
  resize(sizeHint());
  // A hidden widget gets its resize event only when it is shown, so the children are placed here
  // directly.
  Arrange();
}

std::vector<QSize> ElementPanelStrip::ItemSizes() const {
  std::vector<QSize> sizes;
  for (const QToolButton* b : buttons_) sizes.push_back(b->size());
  // The box comes last and is entered 2 pixels wider than it is, 82 for 80; Arrange takes the last
  // place for it and shifts it right by the same 2.
  if (partNameBox_) sizes.push_back(partNameBox_->size() + QSize(kBoxGap, 0));
  return sizes;
}

QSize ElementPanelStrip::sizeHint() const {
  const TFlowRows one = FlowRows(ItemSizes(), std::numeric_limits<int>::max(), 0);
  return {one.width + 2 * kStripMargin, one.height + 2 * kStripMargin};
}

int ElementPanelStrip::heightForWidth(int width) const {
  return FlowRows(ItemSizes(), width - 2 * kStripMargin, 0).height + 2 * kStripMargin;
}

void ElementPanelStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void ElementPanelStrip::Arrange() {
  const TFlowRows rows = FlowRows(ItemSizes(), width() - 2 * kStripMargin, 0);
  const QPoint inside(kStripMargin, kStripMargin);
  for (size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->move(rows.places[k].topLeft() + inside);
  if (partNameBox_) partNameBox_->move(rows.places.back().topLeft() + inside + QPoint(kBoxGap, 0));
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
  // setCurrentText emits its change signal before it returns, so the flag has to cover just this
  // call.
  writingBox_ = true;
  partNameBox_->setCurrentText(Q(name));
  writingBox_ = false;
}

}  // namespace hlxk
