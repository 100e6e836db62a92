/*
 * Builds the popup that changes the settings of the tracing underlay, and keeps its ticks in step
 * with them. Choosing an item runs one fixed path: ask for the folder, change the program-wide
 * setting, save the settings to that folder, tick again. The folder comes from a callback asked at
 * each use, so one menu serves whichever folder is open. An event filter on another widget pops
 * the menu up.
 */
#include "editor/ui/tracing_menu.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "editor/tracing_settings.h"
#include "foundation/program_switches.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Every item unticked, then the items of the values in force ticked.
void TickItems(QMenu* menu);

// The switch an item of a submenu sets, by the submenu (0 zoom, 1
// position, 2 blur).
int& Setting(int kind) {
  // Returns a reference, so AddItems assigns the setting itself through it. A kind outside 0 to 2
  // falls to the blur.
  switch (kind) {
    case 0: return TracingZoom;
    case 1: return TracingPosition;
    case 2: return TracingBlur;
    default: return TracingBlur;
  }
}

// kind must belong to the same setting as items, since the chosen value is stored through
// Setting(kind) unchecked.
void AddItems(QMenu* menu, QMenu* top, int kind, const std::vector<TTracingItem>& items,
              const std::function<AnsiString()>& folder) {
  for (const TTracingItem& item : items) {
    QAction* a = menu->addAction(Q(item.caption));
    a->setCheckable(true);
    const int value = item.value;
    QObject::connect(a, &QAction::triggered, menu, [top, kind, value, folder] {
      const AnsiString f = folder();
      if (f.empty()) return;
      Setting(kind) = value;
      SaveTracingSettings(f);
      // Qt has flipped the clicked item's tick by now, while the former item still carries its
      // own; ticking everything again settles both.
      RefreshTracingMenuTicks(top);
    });
  }
}

class TracingMenuPopper : public QObject {
 public:
  TracingMenuPopper(QMenu* menu, std::function<AnsiString()> folder, QObject* parent)
      : QObject(parent), menu_(menu), folder_(std::move(folder)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !folder_().empty()) {
      // The settings may have changed since the menu was last open.
      RefreshTracingMenuTicks(menu_);
      menu_->popup(QCursor::pos() + QPoint(2, 2));
      // The press is used up here and does not reach the watched widget.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenu* menu_;
  std::function<AnsiString()> folder_;
};

}  // namespace

QMenu* MakeTracingMenu(QWidget* parent, std::function<AnsiString()> folder) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("PopupMenu_act_jpg"));
  platform::MakeItemsWhenNeeded(menu, [folder = std::move(folder)](QMenu& m) {
    QMenu* top = &m;
    AddItems(m.addMenu(Q("放大"_gbk)), top, 0, TracingZoomItems(), folder);
    AddItems(m.addMenu(Q("位置调整"_gbk)), top, 1, TracingPositionItems(), folder);
    AddItems(m.addMenu(Q("图像模糊化"_gbk)), top, 2, TracingBlurItems(), folder);
    QAction* halve = m.addAction(Q(TracingHalveCaption()));
    halve->setCheckable(true);
    QObject::connect(halve, &QAction::triggered, top, [top, folder] {
      const AnsiString f = folder();
      if (f.empty()) return;
      // Any value but 1 counts as off and becomes 1.
      TracingHalve = TracingHalve == 1 ? 0 : 1;
      SaveTracingSettings(f);
      RefreshTracingMenuTicks(top);
    });
    // TickItems is called directly because RefreshTracingMenuTicks would first ask for the items
    // that are being made right here.
    TickItems(top);
  });
  return menu;
}

void RefreshTracingMenuTicks(QMenu* menu) {
  // Items not made yet could not be ticked, so they are made first.
  platform::MakeMenuItems(*menu);
  TickItems(menu);
}

namespace {

void TickItems(QMenu* menu) {
  const std::vector<AnsiString> ticked = TracingMenuTicks();
  // The menu itself and its direct submenus are covered, no deeper level. Items are matched by
  // caption alone, so checkable items with equal captions are ticked together.
  std::vector<QMenu*> menus{menu};
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr) menus.push_back(a->menu());
  for (QMenu* m : menus)
    for (QAction* a : m->actions()) {
      if (!a->isCheckable()) continue;
      const AnsiString caption = platform::QStringToGbk(a->text());
      a->setChecked(std::find(ticked.begin(), ticked.end(), caption) != ticked.end());
    }
}

}  // namespace

void InstallTracingMenu(QWidget* owner, QMenu* menu, std::function<AnsiString()> folder) {
  // The filter is a child of the menu whose pointer it keeps, so it goes when the menu does.
  owner->installEventFilter(new TracingMenuPopper(menu, std::move(folder), menu));
}

}  // namespace hlxk
