/*
 * Makes the shadow and repair menus, registers them with the window by name, and adds the two
 * cropping commands to the menu bar. The handlers only pass on to the form, which they hold by
 * reference, so it must outlive the actions. One table feeds both the shadow menu and ShadowItems,
 * which keeps names, captions and tilts the same for both.
 */
#include "editor/ui/paper_frame_menus.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The tilt is 90 minus the caption's angle.
const TShadowItem kShadowItems[] = {
    {"N_Shadow0", "正投(&A)", 0},       {"N_Shadow60", "右斜30度(&B)", 60},
    {"N_Shadow45", "右斜45度(&C)", 45}, {"N_Shadow30", "右斜60度(&D)", 30},
    {"N_Shadow15", "右斜75度(&E)", 15}, {"N30B1", "左斜30度(&F)", -60},
    {"N30B2", "左斜45度(&G)", -45},     {"N60B1", "左斜60度(&H)", -30},
    {"N75B1", "左斜75度(&I)", -15},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run and nothing is copied.
std::span<const TShadowItem> ShadowItems() { return kShadowItems; }

void InstallPaperFrameMenus(MainWindow& window, TForm1& form) {
  auto* shadow = new QMenu(&window);
  shadow->setObjectName(QStringLiteral("Shadow_Menu"));
  // The shadow items are made as the menu first shows.
  platform::MakeItemsWhenNeeded(shadow, [&window, &form, shadow](QMenu&) {
    for (const TShadowItem& item : kShadowItems) {
      // Parts the left tilts from the right ones. It relies on -60 occurring once, on the first
      // left item; changing that tag or the order moves or loses the separator.
      if (item.tag == -60) shadow->addSeparator();
      QAction* action = shadow->addAction(Q(platform::Utf8ToGbk(item.caption)));
      action->setObjectName(QString::fromLatin1(item.name));
      // All items share one handler and differ only by this number, positive to the right and
      // negative to the left: "左斜30度" passes -(90 - 30) = -60.
      const int tag = item.tag;
      QObject::connect(action, &QAction::triggered, &window, [&form, tag] { form.N_Shadow0Click(tag); });
    }
  });
  // Registered at once, though its items do not exist until it is first shown; code that looks for
  // one of them earlier finds none.
  window.RegisterPanelMenu(QStringLiteral("Shadow_Menu"), shadow);

  // The repair lens's menu for a figure part with element text on the
  // clipboard.
  auto* repair = new QMenu(&window);
  // Unlike the shadow menu, this one gets its two items right away.
  repair->setObjectName(QStringLiteral("RepairMenu1"));
  repair->addAction(Q("读取素材(&S)"_gbk), &window, [&form] { form.S9Click(); })
      ->setObjectName(QStringLiteral("S9"));
  repair->addAction(Q("粘贴(&P)"_gbk), &window, [&form] { form.P8Click(); })
      ->setObjectName(QStringLiteral("P8"));
  window.RegisterPanelMenu(QStringLiteral("RepairMenu1"), repair);

  QAction* crop = MenuBarMenu(window, "图层(&L)"_gbk)
                      ->addAction(Q("自选图层-裁剪(&T)"_gbk), &window, [&form] { form.T8Click(); });
  crop->setObjectName(QStringLiteral("T8"));
  QAction* edges = MenuBarMenu(window, "页面(&P)"_gbk)
                       ->addAction(Q("页面边缘元素裁剪"_gbk), &window, [&form] { form.N251Click(); });
  edges->setObjectName(QStringLiteral("N251"));
}

}  // namespace hlxk
