#include "editor/ui/cover_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/main_window.h"
#include "editor/ui/qt_timer_follower.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/picture_popup.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The window shows what a command changed.
void Shown(QMainWindow&, TForm1& form) {
  form.View().CaptionChanged(form.Caption);
}

void Bind(QMainWindow& window, TFormTimer& timer, const char* name, std::function<void()> tick) {
  auto* qt = new QTimer(&window);
  qt->setObjectName(QString::fromLatin1(name));
  qt->setSingleShot(!timer.Repeats);
  QObject::connect(qt, &QTimer::timeout, &window, std::move(tick));
  timer.Follower = std::make_shared<TQtTimerFollower>(qt);
}

}  // namespace

void InstallCoverMenus(QMainWindow& window, TForm1& form, QMenu* file_menu) {
  QMainWindow* w = &window;
  file_menu->addAction(Q("导入图片(&W)"_gbk), w, [w, &form] {
    form.Pictures.W1Click();
    Shown(*w, form);
  });
  QMenu* cover = file_menu->addMenu(Q("开机(&B)"_gbk));
  cover->setObjectName(QStringLiteral("M_Start"));
  // The items of the cover and scheme submenus are made as each first shows.
  platform::MakeItemsWhenNeeded(cover, [w, cover, &form](QMenu&) {
    cover->addAction(Q("背景(&B)"_gbk), w, [&form] { form.Cover.B26Click(); });
    cover->addAction(Q("背景音(&V)"_gbk), w, [&form] { form.Cover.V9Click(); });
    cover->addAction(Q("文字(&T)"_gbk), w, [&form] { form.Cover.T11Click(); });
    cover->addSeparator();
    // Each clearing item is offered while there is something to clear.
    EnableWhileOpen(cover, cover->addAction(Q("清除背景音(&D)"_gbk), w, [&form] { form.Cover.D14Click(); }),
                    [&form] { return form.Cover.HasBackgroundVoice(); });
    EnableWhileOpen(cover, cover->addAction(Q("清除背景(&C)"_gbk), w, [&form] { form.Cover.C18Click(); }),
                    [&form] { return form.Cover.HasBackgroundPicture(); });
    EnableWhileOpen(cover, cover->addAction(Q("清除文字(&E)"_gbk), w, [&form] { form.Cover.E17Click(); }),
                    [&form] { return form.Cover.HasText(); });
    cover->addSeparator();
    cover->addAction(Q("启动开机动画(&S)"_gbk), w, [w, &form] {
      form.Cover.S14Click();
      Shown(*w, form);
    });
    cover->addAction(Q("打开开机封面(&L)"_gbk), w, [&form] { form.Cover.N254Click(); });
  });
  // The colour scheme: five light panel colours, the chosen one checked.
  QMenu* mine = MenuBarMenu(window, "我的(&A)"_gbk);
  QMenu* schemes = mine->addMenu(Q("背景颜色(&B)"_gbk));
  schemes->setObjectName(QStringLiteral("N_Bk_Color"));
  platform::MakeItemsWhenNeeded(schemes, [w, schemes, &form](QMenu&) {
    auto* group = new QActionGroup(schemes);
    const std::pair<const char*, int> items[] = {
        {"淡绿(&C)", 0}, {"淡蓝(&B)", 1}, {"淡灰(&A)", 2}, {"淡黄(&D)", 3}, {"淡紫(&E)", 4}};
    for (const auto& [caption, tag] : items) {
      QAction* a = schemes->addAction(Q(platform::Utf8ToGbk(caption)));
      a->setCheckable(true);
      a->setData(tag);
      group->addAction(a);
      QObject::connect(a, &QAction::triggered, w, [&form, t = tag] { form.Bk_ColorClick(t); });
    }
  });
  QObject::connect(schemes, &QMenu::aboutToShow, w, [schemes, &form] {
    for (QAction* a : schemes->actions()) a->setChecked(std::to_string(a->data().toInt()) == form.MainColor);
  });
}

void BindFormTimers(QMainWindow& window, TForm1& form) {
  Bind(window, form.CellHint.Timer, "Timer_Hint", [&form] { form.CellHint.Tick(); });
  Bind(window, form.Cover.Timer_Start, "Timer_Start", [&form] { form.Cover.Timer_StartTimer(); });
  Bind(window, form.Timer_waitkey, "Timer_waitkey", [&form, &window] {
    window.activateWindow();
    form.Timer_waitkeyTimer();
  });
  Bind(window, form.Timer_Focus, "Timer_Focus", [&form] { form.Timer_FocusTimer(); });
  Bind(window, form.Timer_layer, "Timer_layer", [&form] { form.Timer_layerTimer(); });
  Bind(window, form.Timer_act_jpg, "Timer_act_jpg", [&form] { form.Timer_act_jpgTimer(); });
  Bind(window, form.MotionPreview.Timer, "Timer_Motion", [&form] { form.MotionPreview.Tick(); });
  // A tick on a hidden panel hides it again.
  Bind(window, form.Messages.Timer_Float, "Timer_Float", [&form] { form.Messages.Timer_FloatTimer(); });
  Bind(window, form.Messages.Timer_FootHint, "Timer_FootHint", [&form] { form.Messages.Timer_FootHintTimer(); });
}

bool ShowNoticePictureWindow(QWidget* parent, const AnsiString& path, const AnsiString& link,
                             int position) {
  static QPointer<Tdlg_gif> window;
  if (window.isNull()) window = new Tdlg_gif(parent);
  if (!window->ShowPicture(path, link, position)) return false;
  window->show();
  return true;
}

// --- The main window's answers --------------------------------------------------------------

void MainWindow::OpenFileOnDesktop(const AnsiString& path) {
  if (!hlxk::OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(path))))
    platform::Ui().ShowMessage("没有可以打开这个文件的程序，文件在："_gbk + "\r\n" + platform::DisplayPath(path),
                               "提示"_gbk, platform::kMsgOk);
}

bool MainWindow::ShowNoticePicture(const AnsiString& path, const AnsiString& link, int position) {
  return ShowNoticePictureWindow(this, path, link, position);
}

}  // namespace hlxk
