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

namespace hlxk {

using namespace hlxk::literals;

namespace {

struct TShadowItem {
  const char* name;
  const char* caption;
  int tag;
};
// The tilt is 90 minus the caption's angle.
const TShadowItem kShadowItems[] = {
    {"N_Shadow0", "正投(&A)", 0},       {"N_Shadow60", "右斜30度(&B)", 60},
    {"N_Shadow45", "右斜45度(&C)", 45}, {"N_Shadow30", "右斜60度(&D)", 30},
    {"N_Shadow15", "右斜75度(&E)", 15}, {"N30B1", "左斜30度(&F)", -60},
    {"N30B2", "左斜45度(&G)", -45},     {"N60B1", "左斜60度(&H)", -30},
    {"N75B1", "左斜75度(&I)", -15},
};

}  // namespace

void InstallPaperFrameMenus(MainWindow& window, TForm1& form) {
  auto* shadow = new QMenu(&window);
  shadow->setObjectName(QStringLiteral("Shadow_Menu"));
  for (const TShadowItem& item : kShadowItems) {
    if (item.tag == -60) shadow->addSeparator();
    QAction* action = shadow->addAction(Q(platform::Utf8ToGbk(item.caption)));
    action->setObjectName(QString::fromLatin1(item.name));
    const int tag = item.tag;
    QObject::connect(action, &QAction::triggered, &window, [&form, tag] { form.N_Shadow0Click(tag); });
  }
  window.RegisterPanelMenu(QStringLiteral("Shadow_Menu"), shadow);

  // The repair lens's menu for a figure part with element text on the
  // clipboard.
  auto* repair = new QMenu(&window);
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

bool MainWindow::ChooseLayersAndPages(TLayerPageChoice& choice) {
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("Tdlg_layer_Rotate"));
  dialog.setWindowTitle(Q("自选图层"_gbk));
  auto* column = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("CheckListBox1"));
  for (int i = 0; i < choice.layerCount; ++i) {
    auto* item = new QListWidgetItem(QString::number(i + 1), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  column->addWidget(list);
  auto* form = new QFormLayout;
  auto* pages = new QComboBox(&dialog);
  pages->setObjectName(QStringLiteral("CB_Pages"));
  for (const AnsiString& text : {"所有页"_gbk, "当前页"_gbk, "当前页以下"_gbk, "当前页以上"_gbk,
                                 "自选页"_gbk})
    pages->addItem(Q(text));
  pages->setCurrentIndex(1);
  auto* from = new QSpinBox(&dialog);
  auto* to = new QSpinBox(&dialog);
  for (QSpinBox* box : {from, to}) {
    box->setRange(1, std::max(1, choice.pageCount));
    box->setValue(choice.currentPage + 1);
    box->setEnabled(false);
  }
  QObject::connect(pages, &QComboBox::currentIndexChanged, &dialog, [from, to](int index) {
    from->setEnabled(index == 4);
    to->setEnabled(index == 4);
  });
  form->addRow(Q("页面"_gbk), pages);
  form->addRow(Q("从"_gbk), from);
  form->addRow(Q("到"_gbk), to);
  column->addLayout(form);
  auto* buttons = OkCancelButtons(dialog);
  column->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.layers.clear();
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) choice.layers.push_back(i);
  const int last = choice.pageCount - 1, current = choice.currentPage;
  switch (pages->currentIndex()) {
    case 0: choice.firstPage = 0, choice.lastPage = last; break;
    case 2: choice.firstPage = current, choice.lastPage = last; break;
    case 3: choice.firstPage = 0, choice.lastPage = current; break;
    case 4:
      choice.firstPage = std::min(from->value(), to->value()) - 1;
      choice.lastPage = std::max(from->value(), to->value()) - 1;
      break;
    default: choice.firstPage = choice.lastPage = current; break;
  }
  return true;
}

}  // namespace hlxk
