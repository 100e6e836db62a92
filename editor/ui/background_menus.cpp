/*
 * Adds the background tool bar and its popup to a window, puts entries into the View and Edit
 * menus, and runs two modal dialogs for background fading and RGB input. The menu entries keep no
 * state of their own: their lambdas call the form, and ticks and hints are read back from it.
 * Building is spread over time, with the popup filled when it is first opened and the Edit entries
 * posted to the event loop. The dialogs hand their values back through reference parameters or the
 * form's mixer.
 */
#include "editor/ui/background_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/main_window.h"
#include "editor/ui/page_motion_dialogs.h"
#include "foundation/program_switches.h"
#include "foundation/vocabulary.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// The lambdas hold the form by reference, so it must outlive the window's actions. The window is
// the context object of most connections, which therefore end with it.
void InstallBackgroundMenus(QMainWindow& window, TForm1& form) {
  QMainWindow* w = &window;
  // The background popup and the hide-background button.
  auto* bar = new QToolBar(w);
  bar->setObjectName(QStringLiteral("BackgroundToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  // Hiding this action keeps the bar out of the main window's own context menu of tool bars, so it
  // can't be switched off there.
  bar->toggleViewAction()->setVisible(false);
  auto* popup = new QMenu(w);
  popup->setObjectName(QStringLiteral("BKPopup"));
  // Its own items are made as it first shows, the built-in backgrounds
  // after them.
  platform::MakeItemsWhenNeeded(popup, [w, popup, &form](QMenu&) {
    popup->addAction(Q("文件背景(&F)"_gbk), w, [&form] { form.Backgrounds.N33Click(); });
    popup->addAction(Q("图片背景(&P)"_gbk), w, [&form] { form.Pictures.ChooseBackgroundPicture(); });
    EnableWhileOpen(popup, popup->addAction(Q("清除背景(&X)"_gbk), w, [&form] { form.Backgrounds.X1Click(); }),
                    [&form] { return form.Backgrounds.HasAnyBackground(); });
    popup->addAction(Q("背景逐渐调亮或调暗(&U)"_gbk), w, [&form] { form.Backgrounds.N_BkClick(); });
    QMenu* general = popup->addMenu(Q("通用背景"_gbk));
    // The model gets the position in kGeneralBackgrounds, not the caption, so reordering that
    // table changes what GeneralBackgroundClick receives.
    for (size_t i = 0; i < kGeneralBackgrounds.size(); ++i) {
      QAction* a = general->addAction(Q(platform::Utf8ToGbk(kGeneralBackgrounds[i].caption)));
      a->setObjectName(QString::fromLatin1(kGeneralBackgrounds[i].handler) + QStringLiteral("Click"));
      QObject::connect(a, &QAction::triggered, w, [&form, i] { form.Backgrounds.GeneralBackgroundClick(static_cast<int>(i)); });
    }
    popup->addAction(Q("天地分界(&A)"_gbk), w, [&form] { form.A_SkyClick(); });
    popup->addAction(Q("背景另存为(&S)"_gbk), w, [&form] { form.N135Click(); });
    popup->addAction(Q("图层作为背景(&T)"_gbk), w, [&form] { form.T7Click(); });
    // The flash modes, the one in use ticked.
    QMenu* flash = popup->addMenu(Q("闪电(&V)"_gbk));
    // An action group is exclusive by default, so ticking one mode unticks the others.
    auto* modes = new QActionGroup(flash);
    const struct {
      AnsiString caption;
      void (TForm1::*run)();
    } flashes[] = {{"不闪(&D)"_gbk, &TForm1::D1Click}, {"慢闪(&C)"_gbk, &TForm1::C6Click},
                   {"中闪(&B)"_gbk, &TForm1::B12Click}, {"快闪(&A)"_gbk, &TForm1::A10Click}};
    // The order of this table must match the values of FlashMode, which serves as an index into
    // the group below: 0 ticks "不闪", 2 ticks "中闪". The init capture copies the member pointer, so
    // the lambda doesn't depend on the local table after this function returns.
    for (const auto& [caption, run] : flashes) {
      QAction* a = flash->addAction(Q(caption), w, [&form, run = run] { (form.*run)(); });
      a->setCheckable(true);
      modes->addAction(a);
    }
    // The tick is set from the model at every opening, which also covers a mode changed elsewhere.
    // A value outside 0 … 3 leaves the ticks as they were.
    QObject::connect(flash, &QMenu::aboutToShow, flash, [&form, modes] {
      const QList<QAction*> items = modes->actions();
      if (form.FlashMode >= 0 && form.FlashMode < items.size()) items[form.FlashMode]->setChecked(true);
    });
  });
  auto* bk = new QToolButton(bar);
  bk->setObjectName(QStringLiteral("SB_Back"));
  bk->setText(Q("背景"_gbk));
  bk->setMenu(popup);
  bk->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(bk);
  QAction* hide = bar->addAction(Q("隐藏"_gbk));
  hide->setObjectName(QStringLiteral("SB_hide_Back"));
  hide->setToolTip(Q("隐藏背景图"_gbk));
  QObject::connect(hide, &QAction::triggered, w, [&form, hide] {
    form.Backgrounds.SB_hide_BackClick();
    // Copied after the click has run, so the tip shows the hint as the click left it.
    hide->setToolTip(Q(form.Backgrounds.HideBackHint));
  });
  w->addToolBar(Qt::TopToolBarArea, bar);

  // The built-in backgrounds join the popup when it first opens.
  QObject::connect(popup, &QMenu::aboutToShow, w, [popup, &form] {
    // aboutToShow comes at every opening; without this mark on the popup the built-in backgrounds
    // would be added again each time.
    if (popup->property("filled").toBool()) return;
    popup->setProperty("filled", true);
    popup->addSeparator();
    const TStringList& names = BackgroundNames();
    // The index goes to BackgroundItemClick, so the items must follow the order of
    // BackgroundNames().
    for (int i = 0; i < names.Count(); ++i)
      popup->addAction(MenuItemText(SplitBefore("=", names[i])), popup,
                       [&form, i] { form.BackgroundItemClick(i); });
  });
  QMenu* view = MenuBarMenu(window, "查看(&V)"_gbk);
  QAction* smoothing = view->addAction(Q("取消边线优化(提高速度&X)"_gbk));
  smoothing->setObjectName(QStringLiteral("N_X_JC"));
  smoothing->setCheckable(true);
  // Qt has already flipped the tick when triggered arrives. It is overwritten from EdgeSmoothing
  // because the caption is a negative: ticked means smoothing is off. setChecked doesn't emit
  // triggered, so this can't call itself.
  QObject::connect(smoothing, &QAction::triggered, w, [&form, smoothing] {
    form.N_X_JCClick();
    smoothing->setChecked(!EdgeSmoothing);
  });
  view->addAction(Q("显示速度测试(&S)"_gbk), w, [&form] { form.S7Click(); });
  EnableWhileOpen(view, view->addAction(Q("清除定位线(&D)"_gbk), w, [&form] { form.D2Click(); }),
                  [&form] { return !form.Doc.LocateLinesX.empty() || !form.Doc.LocateLinesY.empty(); });

  // The page picture joins the edit menu (the edit menu is made after
  // these menus).
  QMetaObject::invokeMethod(
      w,
      [w, &form] {
        // Runs once control is back in the event loop. The menu is found by its exact caption,
        // mnemonic included, so a changed caption there would leave these three entries out.
        for (QAction* a : w->menuBar()->actions())
          if (a->menu() != nullptr && a->text() == Q("编辑(&E)"_gbk)) {
            a->menu()->addAction(Q("作为图片复制"_gbk), w, [&form] { form.N192Click(); });
            a->menu()->addAction(Q("图片透明(&R)"_gbk), w, [&form] { form.Pictures.Png_trClick(); });
            a->menu()->addAction(Q("图片另存为(&G)"_gbk), w, [&form] { form.Pictures.Png_saveClick(); });
            break;
          }
      },
      Qt::QueuedConnection);
}

// kind and amount are both the starting values and the answer; on cancel they stay untouched.
bool AskBackgroundFadeDialog(QWidget* parent, int& kind, int& amount) {
  auto* dialog = FindOrCreateForm<Tdlg_bk_adjust>("Tdlg_bk_adjust");
  // The form that is found may belong to another window. The flags are passed along because
  // setParent with the parent alone would reset them and embed the dialog in its parent instead of
  // leaving it a window.
  if (dialog->parentWidget() != parent) dialog->setParent(parent, dialog->windowFlags() | Qt::Dialog);
  dialog->SetUp(kind, amount);
  if (dialog->exec() != QDialog::Accepted) return false;
  kind = dialog->Kind();
  amount = dialog->Amount();
  return true;
}

// The dialog ends in one of three ways: accepted by the button, confirmed from the keyboard
// through RgbEnterPressed, or cancelled. The result code keeps the first two apart.
bool RgbInputDialog(QWidget* parent, TForm1& form) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PnRGB"));
  dialog.setWindowTitle(Q("输入RGB"_gbk));
  auto* layout = new QFormLayout(&dialog);
  QLineEdit* edits[3];
  const char* names[] = {"Ed_R", "Ed_G", "Ed_B"};
  const char* captions[] = {"R", "G", "B"};
  for (int i = 0; i < 3; ++i) {
    edits[i] = new QLineEdit(Q(form.Mixer.RgbTexts[static_cast<size_t>(i)]), &dialog);
    edits[i]->setObjectName(QString::fromLatin1(names[i]));
    layout->addRow(QString::fromLatin1(captions[i]), edits[i]);
  }
  layout->addRow(OkCancelButtons(dialog));
  const auto take = [&] {
    for (int i = 0; i < 3; ++i)
      form.Mixer.RgbTexts[static_cast<size_t>(i)] = platform::QStringToGbk(edits[i]->text());
  };
  for (int i = 0; i < 3; ++i)
    QObject::connect(edits[i], &QLineEdit::returnPressed, &dialog, [&, i] {
      // RgbEnterPressed receives just the box's index, so the texts must be in the mixer before it
      // is called. It answers with the box to go to next, or a negative number when the input is
      // finished.
      take();
      const int next = form.Mixer.RgbEnterPressed(i);
      if (next < 0)
        dialog.done(QDialog::Accepted + 10);  // already confirmed
      else
        edits[next]->setFocus();
    });
  const int result = dialog.exec();
  if (result == QDialog::Accepted) {
    take();
    form.Mixer.PnRGB_OKClick();
    return true;
  }
  // Accepted is 1, so the keyboard way ends with 11. PnRGB_OKClick is skipped here, which keeps
  // one input from being confirmed twice.
  if (result == QDialog::Accepted + 10) return true;
  form.Mixer.SpeedButton108Click();
  return false;
}

bool MainWindow::AskBackgroundFade(int& kind, int& amount) {
  return AskBackgroundFadeDialog(this, kind, amount);
}

std::vector<AnsiString> MainWindow::AskPictureFiles(const AnsiString& filter) {
  platform::FileDialogRequest request;
  request.filter = filter;
  return platform::Ui().AskOpenFileNames(request);
}

}  // namespace hlxk
