/*
 * Connects three menu commands to form handlers and runs a tool window that lays out a layer's
 * material anew as its controls change. ShowLayerLayoutDialog creates the window once, hands it
 * the layer text and places it over the main window. Layout buttons and sliders both end in Run,
 * which passes the chosen layout, the stored text and the two counts to the form. Closing the
 * window reports back to the form.
 */
#include "editor/ui/layer_effect_dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The layouts in button order (SB_0 … SB_9).
const char* const kLayoutHints[] = {"横竖顺位排列", "横竖错位排列", "左倾", "后倾", "右倾", "向后平铺",
                                    "向后平铺三分之二", "向后平铺三分之一", "从下至上颜色变淡",
                                    "从下至上颜色变深"};

}  // namespace

void InstallLayerEffectMenus(QMainWindow& window, TForm1& form) {
  // The handlers hold a bare pointer to the form, so the form must outlive these connections,
  // which end when the window is destroyed.
  TForm1* f = &form;
  QAction* motion = MenuBarMenu(window, "页面(&P)"_gbk)->addAction(Q("页面运动(&L)"_gbk));
  motion->setObjectName(QStringLiteral("S10"));
  QObject::connect(motion, &QAction::triggered, &window, [f] { f->S10Click(); });
  QAction* effect = MenuBarMenu(window, "页面(&P)"_gbk)->addAction(Q("页面特效(&J)"_gbk));
  effect->setObjectName(QStringLiteral("V6"));
  QObject::connect(effect, &QAction::triggered, &window, [f] { f->V6Click(); });
  QAction* layout = MenuBarMenu(window, "图层(&L)"_gbk)->addAction(Q("图层素材规则布局(&S)"_gbk));
  layout->setObjectName(QStringLiteral("S2"));
  QObject::connect(layout, &QAction::triggered, &window, [f] { f->S2Click(); });
}

Tdlg_layer_layout_b::Tdlg_layer_layout_b(TForm1& form, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), form_(form) {
  setObjectName(QStringLiteral("Tdlg_layer_layout_b"));
  setWindowTitle(Q("图层布局"_gbk));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, platform::ColorToQColor(form.UiColour));
  setPalette(pal);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < 10; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("SB_%1").arg(i));
    // The table is UTF-8 while Q is given GBK text, hence the conversion. Five buttons fill a grid
    // row, so i = 7 lands in row 1, column 2.
    const AnsiString hint = platform::Utf8ToGbk(kLayoutHints[i]);
    b->setText(Q(hint));
    b->setToolTip(Q(hint));
    grid->addWidget(b, i / 5, i % 5);
    connect(b, &QToolButton::clicked, this, [this, i] { ChooseLayout(i); });
  }
  column->addLayout(grid);
  auto* bars = new QFormLayout;
  const auto slider = [this](const char* name) {
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, 20);
    // Set before valueChanged is connected, so building the window starts no run.
    s->setValue(5);
    connect(s, &QSlider::valueChanged, this, [this] { Run(); });
    return s;
  };
  BarH = slider("BarH");
  BarV = slider("BarV");
  bars->addRow(Q("横向间距"_gbk), BarH);
  bars->addRow(Q("纵向间距"_gbk), BarV);
  column->addLayout(bars);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("SpeedButton43"));
  close->setText(Q("关闭"_gbk));
  connect(close, &QToolButton::clicked, this, [this] { this->close(); });
  column->addWidget(close, 0, Qt::AlignRight);
}

// Forgetting the layout leaves the new layer alone until a button is pressed; until then slider
// moves stop at the check in Run.
void Tdlg_layer_layout_b::SetLayerText(const AnsiString& text) {
  text_ = text;
  layout_ = -1;
}

void Tdlg_layer_layout_b::ChooseLayout(int layout) {
  layout_ = layout;
  Run();
}

void Tdlg_layer_layout_b::Run() {
  if (layout_ < 0) return;
  form_.LayoutLayerMaterials(layout_, BarH->value(), text_, BarV->value());
}

void Tdlg_layer_layout_b::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  form_.LayerLayoutClosed();
}


void MainWindow::ShowLayerLayoutDialog(const AnsiString& layerText) {
  // Found by the object name set in the constructor, so the two must match or each call would
  // create another window.
  auto* dialog = findChild<Tdlg_layer_layout_b*>(QStringLiteral("Tdlg_layer_layout_b"));
  if (dialog == nullptr) dialog = new Tdlg_layer_layout_b(form_, this);
  dialog->SetLayerText(layerText);
  // Width and height must be settled before the move uses them. With a main window at left 100,
  // 1200 wide, and a dialog 400 wide, x is 100 + 800 / 2 = 500.
  dialog->adjustSize();
  // Centred on the main window, near its bottom.
  const QRect frame = geometry();
  dialog->move(frame.left() + (frame.width() - dialog->width()) / 2,
               frame.top() + frame.height() - dialog->height() - 42);
  dialog->show();
  dialog->raise();
}

}  // namespace hlxk
