/*
 * Lists material packages, reads the opened one and writes a chosen material to the user's
 * resource folder. Control runs from SetPackageList, which fills packages_, through OpenPackage,
 * which replaces loaded_, to SaveSelected, which finds the chosen item in loaded_ by its name.
 * Rows of ListBox1 are indexes into packages_, so the two must be filled together and in the same
 * order. ListView1 is sorted, so its rows do not match the indexes of loaded_.
 */
#include "pages/ui/online_material_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "media/web_service_client.h"
#include "pages/ui/material_widgets.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kRowHeight = 40;
// The description travels with the item under this role; SetPackageList stores it and TPackageRow
// reads it.
constexpr int kDescriptionRole = Qt::UserRole + 1;

int Ask(const AnsiString& text, int type) { return platform::Ui().ShowMessage(text, "提示"_gbk, type); }

// A package entry: its title and, 2 pixels below in 8 pt blue, its
// description, the two centred in the row together.
class TPackageRow final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Keeps the width of the standard delegate but fixes the height, so rows with and without a
  // description are equally high.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    const QString title = index.data(Qt::DisplayRole).toString();
    const QString description = index.data(kDescriptionRole).toString();
    QFont small = option.font;
    small.setPointSize(8);
    const int h1 = QFontMetrics(option.font).height();
    // Includes the gap of 2 above the description, and is 0 without one so that the title alone is
    // centred.
    const int h2 = description.isEmpty() ? 0 : QFontMetrics(small).height() + 2;
    // For a title 20 high and a description 12 high, h2 is 14 and y starts (40 - 20 - 14) / 2 = 3
    // below the top; the description then begins at 3 + 20 + 2 = 25.
    int y = option.rect.top() + (option.rect.height() - h1 - h2) / 2;
    p->setFont(option.font);
    p->setPen(selected ? Qt::white : Qt::black);
    p->drawText(QRect(option.rect.left() + 2, y, option.rect.width() - 4, h1), Qt::AlignLeft, title);
    if (description.isEmpty()) return;
    y += h1 + 2;
    p->setFont(small);
    p->setPen(selected ? Qt::white : Qt::blue);
    p->drawText(QRect(option.rect.left() + 2, y, option.rect.width() - 4, h2), Qt::AlignLeft, description);
  }
};

}  // namespace

Tdlg_net_sc_list::Tdlg_net_sc_list(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_net_sc_list"));
  setWindowTitle(Q("下载素材"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setToolTip(Q("双击打开原始文件"_gbk));
  QFont font(Q("宋体"_gbk));
  font.setPixelSize(16);
  ListBox1->setFont(font);
  // A view does not own its delegate, so the list is made its parent to have it deleted along with
  // the list.
  ListBox1->setItemDelegate(new TPackageRow(ListBox1));
  ListBox1->setMaximumWidth(260);
  // Sends the list's key presses through eventFilter, where Enter opens a package as a double
  // click does.
  ListBox1->installEventFilter(this);
  lists->addWidget(ListBox1);
  ListView1 = MaterialThumbnailList(this, true);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Items take their sorted place as they are added, which is why SaveSelected looks a material up
  // by name and not by row.
  ListView1->setSortingEnabled(true);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  lists->addWidget(ListView1, 1);
  column->addLayout(lists, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  SB_OK = MaterialTextButton(this, "下载"_gbk);
  SB_OK->setObjectName(QStringLiteral("SB_OK"));
  SB_Cancel = MaterialTextButton(this, "关闭"_gbk);
  SB_Cancel->setObjectName(QStringLiteral("SB_Cancel"));
  buttons->addWidget(SB_OK);
  buttons->addWidget(SB_Cancel);
  column->addLayout(buttons);
  PopupMenu1 = new QMenu(this);
  QAction* f1 = PopupMenu1->addAction(Q("打开我的资源文件夹(&F)"_gbk));
  f1->setObjectName(QStringLiteral("F1"));
  connect(f1, &QAction::triggered, this,
          [] { OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(UserResourceFolder))); });
  connect(ListView1, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenPackage(ListBox1->row(item)); });
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { SaveSelected(); });
  connect(SB_OK, &QToolButton::clicked, this, [this] { SaveSelected(); });
  connect(SB_Cancel, &QToolButton::clicked, this, &QDialog::reject);
  // Room for about five by three thumbnails: 260 + 5 * 136 + 40 = 980 wide and 3 * 148 + 80 = 524
  // high.
  resize(260 + 5 * (kMaterialThumb + 16) + 40, 3 * (kMaterialThumb + 28) + 80);
}

bool Tdlg_net_sc_list::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenPackage(ListBox1->currentRow());
      // True ends the key here, so neither the list nor the dialog handles it again.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_net_sc_list::SetPackageList(const AnsiString& text) {
  if (Trim(text).empty()) return;
  ListBox1->clear();
  packages_.clear();
  for (const AnsiString& line : OnlinePackageLines(text)) {
    packages_.push_back(ParseOnlinePackageLine(line));
    // Giving the list to the constructor also appends the item, so its row equals the index just
    // pushed to packages_.
    auto* item = new QListWidgetItem(Q(packages_.back().title), ListBox1);
    item->setData(kDescriptionRole, Q(packages_.back().description));
  }
  // Selecting a row only marks it; nothing is fetched until it is double clicked or Enter is
  // pressed.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void Tdlg_net_sc_list::OpenPackage(int row) {
  // The row may be -1, as currentRow gives for a list without a current item; the test against
  // loadedIndex_ avoids fetching the shown package again.
  if (row < 0 || row >= static_cast<int>(packages_.size()) || row == loadedIndex_) return;
  const AnsiString file = packages_[static_cast<size_t>(row)].file;
  if (Trim(file).empty()) return;
  setCursor(Qt::WaitCursor);
  TMaterialPackageRead read = FetchOnlinePackage(Data_Http(), file);
  unsetCursor();
  if (!read) {
    Ask(read.message, platform::kMsgOk);
    return;
  }
  // Reached only after a successful read, so a failure above leaves loaded_, loadedIndex_ and the
  // thumbnails agreeing with each other. After it the same row can be tried again.
  loaded_ = std::move(read.materials);
  loadedIndex_ = row;
  FillMaterials();
}

void Tdlg_net_sc_list::FillMaterials() {
  ListView1->clear();
  for (const TPackedMaterial& m : loaded_) {
    // A material without a name could not be found again by SaveSelected, so it gets no item.
    if (m.name.empty()) continue;
    auto* item = new QListWidgetItem(MaterialThumbnailIcon(m.data), Q(m.name), ListView1);
    item->setTextAlignment(Qt::AlignHCenter);
  }
}

bool Tdlg_net_sc_list::SaveSelected() {
  QList<QListWidgetItem*> chosen = ListView1->selectedItems();
  if (chosen.isEmpty()) return false;
  // The first in the list's order.
  std::sort(chosen.begin(), chosen.end(),
            [this](QListWidgetItem* a, QListWidgetItem* b) { return ListView1->row(a) < ListView1->row(b); });
  // Back to GBK, the form in which loaded_ holds the names compared below.
  const AnsiString name = platform::QStringToGbk(chosen.front()->text());
  const TPackedMaterial* material = nullptr;
  // The scan runs to the end, so of entries sharing one name the last is taken.
  for (const TPackedMaterial& m : loaded_)
    if (m.name == name) material = &m;
  // The name comes from the package and is about to become part of a file path, so it has to pass
  // this test before OnlineMaterialPath uses it.
  if (material == nullptr || !IsContainedMaterialName(name)) return false;
  const AnsiString path = OnlineMaterialPath(UserResourceFolder, name);
  // The question is asked only when the file exists, and any answer other than yes leaves it as it
  // is.
  if (platform::FileExists(path) && Ask("同名素材已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return false;
  // Comes after the question, so a refusal creates nothing; the folder has to exist before the
  // file can be written into it.
  if (!platform::ForceDirectories(UserResourceFolder)) return false;
  const platform::FileResult written = platform::WriteWholeFile(path, OnlineMaterialFileText(*material));
  if (!written) {
    Ask(platform::SaveFailedMessage(written, path), platform::kMsgOk);
    return false;
  }
  Ask("素材已下载到文件夹("_gbk + platform::DisplayPath(UserResourceFolder) + ")", platform::kMsgOk);
  return true;
}

void OpenOnlineMaterialList() {
  // The list is fetched when the dialog is made, never again.
  const bool made = !IsFormCreated("tdlg_net_sc_list");
  // Makes the form when there is none yet, so made has to be worked out before this call; asked
  // afterwards, it would be false every time.
  Tdlg_net_sc_list& dialog = *FindOrCreateForm<Tdlg_net_sc_list>("Tdlg_net_sc_list");
  if (made) dialog.SetPackageList(Data_Http().GetMaterialList());
  dialog.exec();
}

}  // namespace hlxk
