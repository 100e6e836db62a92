/*
 * Builds a floating strip of text controls, fills them from the selected text shape and passes the
 * user's changes to the model in form_. RefreshTextPanel finds or makes the panel and calls
 * Refresh, which hides it or runs Fill, places it and shows it. Data thus runs both ways through
 * the same controls, and filling_ tells the directions apart: while it is set, a changed box sends
 * nothing back. The model also holds whether the panel was ever placed, so a place the user
 * dragged it to is the starting point of later refreshes.
 */
#include "editor/ui/text_panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "editor/main_window_model.h"
#include "editor/ui/mouse_state.h"
#include "platform/canvas.h"
#include "document/layer.h"
#include "document/page.h"
#include "shapes/shape.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }
AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

// One colour cell of the text panel: tells which button pressed it.
class ColourCell : public QFrame {
 public:
  explicit ColourCell(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    // Without the automatic fill the Window colour put into the cell's palette would not be
    // painted.
    setAutoFillBackground(true);
  }
  std::function<void(TMouseButton)> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // onPress may be unset, and calling an empty std::function would throw. Accepting the event
    // ends the press at the cell; an ignored one would go on to the panel.
    if (onPress) onPress(ButtonOf(event));
    event->accept();
  }
};

// Suggestions only: the size box is editable, so other sizes can be typed.
const char* const kFontSizes[] = {"8",  "9",  "10", "11", "12",  "13",  "14",  "15",  "16", "17",
                                  "18", "19", "20", "22", "24",  "26",  "28",  "30",  "32", "35",
                                  "40", "42", "45", "48", "50",  "56",  "60",  "66",  "70", "76",
                                  "80", "90", "100", "120", "150", "180", "200", "300"};

}  // namespace

TextPanelWidget::TextPanelWidget(TForm1& form, QWidget* parent) : QFrame(parent), form_(form) {
  setObjectName(QStringLiteral("PnTxt"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  row->addWidget(new QLabel(Q("字体"_gbk), this));
  fontName_ = new QComboBox(this);
  fontName_->setObjectName(QStringLiteral("FontNameList"));
  fontName_->setEditable(true);
  row->addWidget(fontName_);
  row->addWidget(new QLabel(Q("字号"_gbk), this));
  fontSize_ = new QComboBox(this);
  fontSize_->setObjectName(QStringLiteral("FontSize"));
  fontSize_->setEditable(true);
  for (const char* size : kFontSizes) fontSize_->addItem(QString::fromLatin1(size));
  row->addWidget(fontSize_);
  // Each call appends its button to the row at once, so the order of the calls among the other
  // addWidget lines is the order on screen.
  const auto step = [this, row](const char* name, const AnsiString& hint, const char* text) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(text));
    b->setToolTip(Q(hint));
    row->addWidget(b);
    return b;
  };
  QToolButton* smaller = step("SpeedButton28", "字号减少"_gbk, "-");
  QToolButton* larger = step("SpeedButton30", "字号加大"_gbk, "+");
  shade_ = new QCheckBox(Q("阴影"_gbk), this);
  shade_->setObjectName(QStringLiteral("FontShade"));
  row->addWidget(shade_);
  QToolButton* nearer = step("SpeedButton46", "阴影距离减小"_gbk, "<");
  QToolButton* farther = step("SpeedButton47", "阴影距离加大"_gbk, ">");
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("EdTxt"));
  // The stretch of 1 gives the text box whatever width the other controls leave.
  row->addWidget(text_, 1);
  vertical_ = new QCheckBox(Q("竖向"_gbk), this);
  vertical_->setObjectName(QStringLiteral("FontV"));
  row->addWidget(vertical_);
  bold_ = new QCheckBox(Q("加粗"_gbk), this);
  bold_->setObjectName(QStringLiteral("FontStyle"));
  row->addWidget(bold_);
  QToolButton* trace = step("SpeedButton113", "把文字描成矢量图形(便于放大缩小旋转等)"_gbk, "描字");
  QToolButton* close = step("SpeedButton27", "关闭"_gbk, "x");
  // Sends what the two boxes hold at the click, which need not be what the selected shape holds.
  connect(trace, &QToolButton::clicked, this, [this] {
    form_.SpeedButton113Click(G(text_->text()), G(fontName_->currentText()));
  });

  // The text colour cells PnCr0 … : the left button fills, the right one
  // colours the border.
  auto* cells = new QHBoxLayout;
  cells->setSpacing(0);
  for (int i = 0; i < static_cast<int>(kTextColourCells.size()); ++i) {
    auto* cell = new ColourCell(this);
    // The names skip a range: cell 0 is PnCr0, cell 1 is Panel9, cell 2 is Panel10.
    cell->setObjectName(i == 0 ? QStringLiteral("PnCr0") : QStringLiteral("Panel%1").arg(i + 8));
    cell->setFixedSize(20, 20);
    QPalette palette = cell->palette();
    // The table's colour is turned into plain RGB first, since the three component getters below
    // read bytes.
    const TColor rgb = platform::ColorToRGB(kTextColourCells[static_cast<size_t>(i)]);
    palette.setColor(QPalette::Window, QColor(platform::GetRValue(rgb), platform::GetGValue(rgb),
                                              platform::GetBValue(rgb)));
    cell->setPalette(palette);
    // The index is captured by value, so each cell reports its own place in kTextColourCells after
    // the loop has ended.
    cell->onPress = [this, i](TMouseButton b) { form_.PnCr0MouseDown(i, b); };
    cells->addWidget(cell);
  }
  cells->addStretch(1);
  rows->addLayout(cells);

  // Connected after the size list was filled, because the first item added to an empty combo box
  // already changes its current text. Later fills happen with filling_ set.
  connect(fontName_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (!filling_) form_.Text.FontNameListChange(G(t));
  });
  connect(fontSize_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (!filling_) form_.Text.FontSizeChange(G(t));
  });
  // textEdited comes from the user's editing and not from setText, so Fill can write the box
  // without changing the shape.
  connect(text_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!filling_ && isVisible()) form_.Text.EdTxtChange(G(t));
  });
  // clicked is likewise not sent by setChecked, which is why these three switches need no test of
  // filling_.
  connect(shade_, &QCheckBox::clicked, this, [this](bool on) { form_.Text.FontShadeClick(on); });
  connect(vertical_, &QCheckBox::clicked, this, [this](bool on) { form_.Text.FontVClick(on); });
  connect(bold_, &QCheckBox::clicked, this, [this](bool on) { form_.Text.FontStyleClick(on); });
  // The step starts from the text in the box, so a size just typed is what gets stepped. The
  // lambda is copied into both connections and may outlive the constructor, as it holds nothing
  // but this.
  const auto size_step = [this](int by) {
    const AnsiString next = form_.Text.FontSizeStep(G(fontSize_->currentText()), by);
    // Writing the box from the buttons is no user change.
    filling_ = true;
    fontSize_->setCurrentText(Q(next));
    filling_ = false;
  };
  connect(smaller, &QToolButton::clicked, this, [size_step] { size_step(-1); });
  connect(larger, &QToolButton::clicked, this, [size_step] { size_step(1); });
  connect(nearer, &QToolButton::clicked, this, [this] { form_.Text.ShadeDistanceStep(false); });
  connect(farther, &QToolButton::clicked, this, [this] { form_.Text.ShadeDistanceStep(true); });
  connect(close, &QToolButton::clicked, this, [this] { hide(); });
  // Refresh measures the panel before its first show, so it takes its layout's size here.
  adjustSize();
  hide();
}

// Writes the selected shape's values into the controls with filling_ set throughout, as
// setCurrentText would otherwise send each value back as a user change. With no text shape
// selected the controls keep what they show.
void TextPanelWidget::Fill() {
  filling_ = true;
  // The font families are listed on the first fill and kept from then on.
  if (fontName_->count() == 0)
    for (const QString& family : QFontDatabase::families()) fontName_->addItem(family);
  if (const TU* u = form_.Text.SelectedTextShape()) {
    fontName_->setCurrentText(Q(u->FontName));
    fontSize_->setCurrentText(QString::number(u->FontSize));
    shade_->setChecked(u->FontShade);
    vertical_->setChecked(u->FontV);
    bold_->setChecked(u->FontStyle);
    const bool box = form_.ElementPanels.textBoxEnabled;
    text_->setEnabled(box);
    text_->setText(box ? Q(u->Text) : QString());
  }
  filling_ = false;
}

void TextPanelWidget::Refresh() {
  // The selection panels decide (TForm1::UpdateSelectionPanels).
  if (!form_.ElementPanels.textShown) {
    hide();
    return;
  }
  Fill();
  QWidget* area = parentWidget();
  // An area of 1000 by 600 and a panel of 700 by 60 give the place (150, 535). A panel taller than
  // the area starts at 0, so its top stays reachable.
  if (!form_.Text.TextPanelPlaced && area != nullptr)
    move((area->width() - width()) / 2, std::max(0, area->height() - height() - 5));
  form_.Text.TextPanelPlaced = true;
  // Off the selection it would cover: below it in the upper half of the
  // screen, above it in the lower half.
  QWidget* paper = window()->findChild<QWidget*>(QStringLiteral("Paper"));
  TP* page = form_.CurrentPage();
  if (paper != nullptr && area != nullptr && page != nullptr && page->Current() != nullptr) {
    const TRectD b = page->Current()->GetSelectionBounds();
    // Bounds whose bottom lies above their top hold nothing to keep clear of, and the panel stays
    // where it is.
    if (b.bottom >= b.top) {
      // The selection and the panel have different parents, so both tops are compared in screen
      // coordinates.
      const int y = paper->mapToGlobal(QPoint(0, static_cast<int>(b.top))).y();
      const int h = static_cast<int>(b.bottom - b.top);
      const int top = mapToGlobal(QPoint(0, 0)).y();
      const int screen_height = screen() != nullptr ? screen()->geometry().height() : 0;
      const int new_top = TTextProperties::TextPanelTopFor(top, height(), y, h, screen_height);
      // move takes the parent's coordinates, so the new top is mapped back from the screen; the
      // left edge is kept.
      if (new_top != top) move(x(), area->mapFromGlobal(QPoint(0, new_top)).y());
    }
  }
  show();
  // The panel shares its parent with other widgets and has to lie above them.
  raise();
}

void TextPanelWidget::mousePressEvent(QMouseEvent* event) {
  dragFrom_ = event->position().toPoint();
  QFrame::mousePressEvent(event);
}

// dragFrom_ is the gripped point in the panel's own coordinates. Gripped at (10, 5) with the
// pointer now at (30, 15), the panel moves by (20, 10), which brings the grip under the pointer
// again.
void TextPanelWidget::mouseMoveEvent(QMouseEvent* event) {
  // The panel is dragged by its background.
  if (event->buttons() & Qt::LeftButton) move(mapToParent(event->position().toPoint() - dragFrom_));
  QFrame::mouseMoveEvent(event);
}

// The search goes by the object name the constructor sets; if the two differed, each refresh would
// make another panel. The parent widget owns the new panel.
void RefreshTextPanel(QWidget& window, TForm1& form) {
  auto* panel = window.findChild<TextPanelWidget*>(QStringLiteral("PnTxt"));
  if (panel == nullptr) {
    QWidget* area = window.findChild<QWidget*>(QStringLiteral("ScrollBox1"));
    panel = new TextPanelWidget(form, area != nullptr ? area : &window);
  }
  panel->Refresh();
}

}  // namespace hlxk
