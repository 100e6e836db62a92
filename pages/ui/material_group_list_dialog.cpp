/*
 * Lists the groups of one material as painted rows and lets the user choose, delete or mark them.
 * ListMaterialGroups splits the text into groups_ and adds the rows in the same order, so a listed
 * row i stands for groups_[i]; the other methods depend on that match. Deleting and marking change
 * groups_ first, then the affected rows, and finally RewriteFile stores the whole list. The caller
 * decides whether RG shows, and after the dialog closes reads the result through AllChosen and
 * GetSelectedGroup.
 */
#include "pages/ui/material_group_list_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/vocabulary.h"
#include "pages/material_browser.h"
#include "foundation/material_files.h"
#include "pages/ui/material_widgets.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The items of 作为人物套装(&S) and the part kind each writes.
struct TSuitPartItem {
  // A plain literal converted with QString::fromUtf8, unlike the _gbk captions of this dialog,
  // which go through Q.
  const char* caption;
  int kind;
};
constexpr TSuitPartItem kSuitPartItems[] = {{"上衣(&A)", 0},  {"裙子(&B)", 10},    {"上臂(&C)", 6},
                                            {"下臂(&D)", 7},  {"大腿(&E)", 16},    {"小腿(&F)", 17},
                                            {"鞋子-右(&G)", 18}, {"手套-右(&H)", 8}};

// Groups listed with the progress bar showing.
constexpr int kProgressFromGroups = 5;
// Groups listed with their numbers.
constexpr int kNumberedFromGroups = 5;

// Rows of kMaterialThumb pixels and a little, each entry's picture in the
// middle of its row, on the selection colour when selected.
class TCentredPictureRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Replaces the base painting entirely, so no text or focus frame appears. The picture's own size
  // is used for centring because QIcon may return a smaller pixmap than asked for: 120 wide in a
  // row of 320 starts 100 from the left.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
    const QPixmap picture = index.data(Qt::DecorationRole).value<QIcon>().pixmap(kMaterialThumb, kMaterialThumb);
    const QPoint at(option.rect.left() + (option.rect.width() - picture.width()) / 2,
                    option.rect.top() + (option.rect.height() - picture.height()) / 2);
    painter->drawPixmap(at, picture);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The extra 4 pixels leave 2 above and 2 below a full-size picture.
    return {option.rect.width(), kMaterialThumb + 4};
  }
};

}  // namespace

Tdlg_sc_select::Tdlg_sc_select(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_sc_select"));
  setWindowTitle(Q("素材列表"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setIconSize(QSize(kMaterialThumb, kMaterialThumb));
  // The list does not take ownership of a delegate, so it is made the delegate's parent to have it
  // deleted in time.
  ListBox1->setItemDelegate(new TCentredPictureRows(ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sees Return before the list does; on ButtonPanel and RG it catches the wheel.
  ListBox1->installEventFilter(this);
  column->addWidget(ListBox1, 1);

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName(QStringLiteral("Panel1"));
  ButtonPanel->installEventFilter(this);
  auto* row = new QHBoxLayout(ButtonPanel);
  row->setContentsMargins(0, 0, 0, 0);
  RG = new QWidget(ButtonPanel);
  RG->setObjectName(QStringLiteral("RG"));
  RG->installEventFilter(this);
  auto* choice = new QHBoxLayout(RG);
  choice->setContentsMargins(0, 0, 0, 0);
  Single = new QRadioButton(Q("单选"_gbk), RG);
  All = new QRadioButton(Q("全选"_gbk), RG);
  // Radio buttons with the same parent exclude each other, so checking one is enough to clear the
  // other.
  Single->setChecked(true);
  choice->addWidget(Single);
  choice->addWidget(All);
  RG->hide();
  row->addWidget(RG);
  row->addStretch(1);
  QToolButton* ok = MaterialTextButton(ButtonPanel, "确定"_gbk);
  ok->setObjectName(QStringLiteral("BtnOk"));
  QToolButton* cancel = MaterialTextButton(ButtonPanel, "取消"_gbk);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  row->addWidget(ok);
  row->addWidget(cancel);
  column->addWidget(ButtonPanel);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addAction(Q("删除(&D)"_gbk), this, [this] { DeleteSelected(); })
      ->setObjectName(QStringLiteral("N_Delete"));
  QMenu* suit = PopupMenu1->addMenu(Q("作为人物套装(&S)"_gbk));
  suit->setObjectName(QStringLiteral("N_Suit"));
  for (const TSuitPartItem& item : kSuitPartItems) {
    const int kind = item.kind;
    suit->addAction(QString::fromUtf8(item.caption), this, [this, kind] { MarkSelectedAsSuitPart(kind); });
  }

  connect(ok, &QToolButton::clicked, this, &QDialog::accept);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
    // With 全选 still checked, GetSelectedGroup would return nothing. A double-click means this one
    // entry.
    Single->setChecked(true);
    accept();
  });
  connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QListWidgetItem* item = ListBox1->itemAt(at)) {
      // The menu's actions work on the current row, so the entry under the mouse must become
      // current first. A click on empty space opens no menu.
      ListBox1->setCurrentItem(item);
      PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at));
    }
  });
  // With thumbnails of 120 this is 320 by 556: four rows of 124 and 60 for the rest.
  resize(kMaterialThumb + 200, 4 * (kMaterialThumb + 4) + 60);
}

int Tdlg_sc_select::ListMaterialGroups(const AnsiString& file, const AnsiString& name, const AnsiString& text) {
  // Reset here because RedrawEntry can only turn it on.
  PartKind = false;
  FileName = file;
  name_ = name;
  ListBox1->clear();
  SplitMaterialGroups(text, groups_);
  // Decided before the entries are drawn and not again after deletions: a list that shrinks from 5
  // groups to 4 keeps its numbers.
  Numbering = groups_.Count() >= kNumberedFromGroups;
  if (groups_.Count() >= 2) {
    const bool progress = groups_.Count() >= kProgressFromGroups;
    if (progress) platform::Ui().ProgressStart(name, groups_.Count());
    for (int i = 0; i < groups_.Count(); ++i) {
      AddEntry(i);
      if (progress) platform::Ui().ProgressStep(1);
    }
    if (progress) platform::Ui().ProgressFinish();
  }
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
  return groups_.Count();
}

// Must be called with 0, 1, 2 and so on: the new item goes to the end, and RedrawEntry looks it up
// by index.
void Tdlg_sc_select::AddEntry(int index) {
  auto* item = new QListWidgetItem(ListBox1);
  item->setToolTip(Q(name_) + QStringLiteral(" %1").arg(index + 1));
  RedrawEntry(index);
}

// Paints the thumbnail first, then the number at the lower left and the suit caption at the lower
// right, so both lie on top of the picture.
void Tdlg_sc_select::RedrawEntry(int index) {
  QListWidgetItem* item = ListBox1->item(index);
  if (item == nullptr || index >= groups_.Count()) return;
  const AnsiString& group = groups_[index];
  platform::TBitmap bitmap(kMaterialThumb, kMaterialThumb);
  PaintMaterialThumbnail(group, bitmap);
  platform::TCanvas& canvas = *bitmap.Canvas;
  canvas.Font->Name = "宋体"_gbk;
  canvas.Font->Color = platform::RGB(0, 0, 0);
  if (Numbering) {
    canvas.Font->SetSize(8);
    canvas.Brush->Style = platform::bsClear;
    canvas.TextOut(2, bitmap.Height() - 10, IntToText(index + 1));
  }
  const AnsiString suitStyle = ValueOfKeyInText("suitStyle", group);
  if (!suitStyle.empty()) {
    PartKind = true;
    const AnsiString caption = PartKindCaption(TextToInt(suitStyle));
    canvas.Font->SetSize(10);
    canvas.Brush->Style = platform::bsSolid;
    // A white ground keeps the caption readable over the picture. In a bitmap 120 wide, a caption
    // of 40 starts at 120 - 2 - 40 = 78.
    canvas.Brush->Color = platform::RGB(255, 255, 255);
    canvas.TextOut(bitmap.Width() - 2 - canvas.TextWidth(caption), bitmap.Height() - 2 - canvas.TextHeight(caption),
                   caption);
  }
  item->setIcon(QIcon(QPixmap::fromImage(bitmap.Image())));
}

AnsiString Tdlg_sc_select::GetSelectedGroup() const {
  const int row = ListBox1->currentRow();
  if (AllChosen() || row < 0 || row >= groups_.Count()) return {};
  return groups_[row];
}

int Tdlg_sc_select::SelectedCount() const { return AllChosen() ? groups_.Count() : 1; }

// isHidden, unlike isVisible, does not depend on the dialog being open, so the answer still holds
// after exec has returned. While RG is hidden, the state of 全选 does not count.
bool Tdlg_sc_select::AllChosen() const { return !RG->isHidden() && All->isChecked(); }

void Tdlg_sc_select::DeleteSelected() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= groups_.Count()) return;
  groups_.Lines().erase(groups_.Lines().begin() + row);
  // takeItem hands the item over to the caller, who has to delete it.
  delete ListBox1->takeItem(row);
  // The numbers of the entries after it moved up.
  if (Numbering)
    for (int i = row; i < groups_.Count(); ++i) RedrawEntry(i);
  // Deleting row 2 of three leaves two rows, and min(2, 1) selects row 1, the new last one.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(std::min(row, ListBox1->count() - 1));
  RewriteFile();
}

void Tdlg_sc_select::MarkSelectedAsSuitPart(int kind) {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= groups_.Count()) return;
  groups_[row] = GroupWithSuitStyle(groups_[row], kind);
  RedrawEntry(row);
  RewriteFile();
}

// Without a file name the change stays in memory. If writing fails, the user is told and the list
// keeps the change.
void Tdlg_sc_select::RewriteFile() {
  if (FileName.empty()) return;
  const platform::FileResult written = RewriteGroupListFile(FileName, groups_);
  if (!written) platform::Ui().ShowMessage(platform::SaveFailedMessage(written, FileName), "提示"_gbk, platform::kMsgOk);
}

bool Tdlg_sc_select::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // As with the double-click, Return takes the current entry alone.
      Single->setChecked(true);
      accept();
      return true;
    }
  }
  // The radio buttons pass an unused wheel event up to RG, so it works over them too. Down chooses
  // 全选, up 单选, and a delta of 0 changes neither.
  if ((watched == ButtonPanel || watched == RG) && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta < 0) All->setChecked(true);
    if (delta > 0) Single->setChecked(true);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_sc_select& MaterialGroupList() { return *FindOrCreateForm<Tdlg_sc_select>("Tdlg_sc_select"); }

}  // namespace hlxk
