#include "editor/ui/drawing_tools_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <QResizeEvent>
#include <QWidget>

#include "editor/main_window_model.h"
#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

struct ToolButtonSpec {
  const char* name;
  const char* hint;  // UTF-8
  void (TForm1::*click)();
};

const ToolButtonSpec kToolButtons[] = {
    {"SpeedButton15", "圆", &TForm1::SpeedButton15Click},
    {"SpeedButton13", "直面", &TForm1::SpeedButton13Click},
    {"SpeedButton1", "直线", &TForm1::SpeedButton1Click},
    {"SpeedButton16", "字", &TForm1::SpeedButton16Click},
    {"SpeedButton23", "光点", &TForm1::SpeedButton23Click},
    {"SpeedButton24", "暗点", &TForm1::SpeedButton24Click},
    {"SpeedButton25", "光带", &TForm1::SpeedButton25Click},
    {"SpeedButton26", "暗带", &TForm1::SpeedButton26Click},
    {"SpeedButton29", "点缀", &TForm1::SpeedButton29Click},
    {"SpeedButton14", "图(电脑)", &TForm1::SpeedButton14Click},
};

// Panel1, the band above the canvas: it keeps the tool bar centred
// (TForm1::Panel1Resize) whenever its width changes.
class ToolBarBand : public QWidget {
 public:
  ToolBarBand(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("Panel1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void SetBar(QToolBar* bar) {
    bar_ = bar;
    // Buttons put on the bar later (materials, shapes, tables) widen it.
    bar_->installEventFilter(this);
    Place();
  }
  void Place() {
    if (bar_ == nullptr) return;
    bar_->adjustSize();
    setFixedHeight(bar_->sizeHint().height());
    bar_->move(form_.Panel1Resize(width(), bar_->width()), 0);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Place();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == bar_ && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved))
      QMetaObject::invokeMethod(this, [this] { Place(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
  }

 private:
  TForm1& form_;
  QToolBar* bar_ = nullptr;
};

}  // namespace

namespace {
// The bar's property naming the tool button that armed the current tool.
constexpr const char* kArmedToolProperty = "armedTool";
}  // namespace

void ShowArmedTool(QWidget& window, const TForm1& form) {
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"));
  if (bar == nullptr) return;
  const QString armed = form.DrawArmed ? bar->property(kArmedToolProperty).toString() : QString();
  for (const ToolButtonSpec& spec : kToolButtons)
    if (auto* button = bar->findChild<QToolButton*>(QString::fromLatin1(spec.name)))
      button->setChecked(!armed.isEmpty() && button->objectName() == armed);
}

void ToggleLayerAlone(QWidget& window, TForm1& form) {
  form.N_LayerClick();
  if (auto* button = window.findChild<QToolButton*>(QStringLiteral("SB_Layer"))) {
    button->setChecked(form.N_Layer);
    button->setToolTip(platform::GbkToQString(form.LayerButtonHint));
  }
}

QToolBar* InstallDrawingToolBar(QMainWindow& window, TForm1& form) {
  auto* holder = new QToolBar(&window);
  holder->setObjectName(QStringLiteral("Panel1Bar"));
  holder->setMovable(false);
  holder->setFloatable(false);
  holder->toggleViewAction()->setVisible(false);  // the tool bar cannot be hidden by accident
  window.addToolBar(Qt::TopToolBarArea, holder);
  auto* band = new ToolBarBand(form, holder);
  holder->addWidget(band);
  auto* bar = new QToolBar(band);
  bar->setObjectName(QStringLiteral("Pn1"));
  bar->setMovable(false);
  bar->setOrientation(Qt::Horizontal);
  TForm1* f = &form;
  for (const ToolButtonSpec& spec : kToolButtons) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setText(QString::fromUtf8(spec.hint));
    button->setToolTip(QString::fromUtf8(spec.hint));
    button->setCheckable(true);
    const auto click = spec.click;
    QMainWindow* shown_in = &window;
    QObject::connect(button, &QToolButton::clicked, bar, [f, click, bar, button, shown_in] {
      bar->setProperty(kArmedToolProperty, button->objectName());
      (f->*click)();
      ShowArmedTool(*shown_in, *f);
    });
    bar->addWidget(button);
  }
  auto* layer = new QToolButton(bar);
  layer->setObjectName(QStringLiteral("SB_Layer"));
  layer->setText(QString::fromUtf8("图层"));
  layer->setToolTip(QString::fromUtf8("只显示当前编辑图层"));
  layer->setCheckable(true);
  QMainWindow* w = &window;
  QObject::connect(layer, &QToolButton::clicked, bar, [w, f] { ToggleLayerAlone(*w, *f); });
  bar->addWidget(layer);
  // The detail repair lens opens and closes on the paper.
  auto* repair = new QToolButton(bar);
  repair->setObjectName(QStringLiteral("SB_Repair"));
  repair->setText(QString::fromUtf8("局部"));
  repair->setToolTip(QString::fromUtf8("局部细节修剪窗口"));
  repair->setCheckable(true);
  QObject::connect(repair, &QToolButton::clicked, bar, [f, repair] {
    if (!f->TutorialTakesButton("SB_Repair")) f->Lens.SB_RepairClick();
    repair->setChecked(f->ToolMode == kToolDetailRepair);
  });
  bar->addWidget(repair);
  band->SetBar(bar);

  return bar;
}

}  // namespace hlxk
