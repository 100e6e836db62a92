/*
 * Shows the two path lists of model_, materials above documents, in a framed panel that disappears
 * when there is nothing to list. ShowLists fills both lists and fits the panel's height to the
 * model. An item shows a caption but carries its path under kPathRole; a double-click reads that
 * path back through SelectedPath and passes it on to be placed or opened. The refresh button
 * renews the documents alone.
 */
#include "pages/ui/material_list_panel_widget.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// One height for all rows, as setUniformItemSizes in NewList requires.
constexpr int kItemHeight = 20;
constexpr int kPathRole = Qt::UserRole;

// An item drawn as its caption, 2 pixels from the left and centred
// vertically, in the font of SC_ListBox: white on the selection, black
// elsewhere.
class TCaptionDelegate : public QStyledItemDelegate {
 public:
  // Both lists get SC_ListBox as the source. Its font is read at each painting, so a later change
  // of it shows in both; the pointer is not owned.
  TCaptionDelegate(const QListWidget* fontSource, QObject* parent)
      : QStyledItemDelegate(parent), fontSource_(fontSource) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    // The view paints all its items with the same painter, so font and pen must be put back.
    painter->save();
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    painter->setFont(fontSource_->font());
    painter->setPen(selected ? Qt::white : Qt::black);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kItemHeight};
  }

 private:
  const QListWidget* fontSource_;
};

QListWidget* NewList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setUniformItemSizes(true);
  list->setFrameShape(QFrame::NoFrame);
  return list;
}

// Replaces the whole content; the new items belong to the list. An empty list is hidden, which
// leaves its space in the column to the other one.
void Show(QListWidget* list, const TStringList& paths) {
  list->clear();
  for (const AnsiString& path : paths) {
    auto* item = new QListWidgetItem(Q(ListItemCaption(path)), list);
    item->setData(kPathRole, Q(path));
    item->setToolTip(Q(platform::DisplayPath(path)));
  }
  list->setVisible(!paths.Empty());
}

// An item can be current without being selected, and then counts as no choice. The path comes back
// in GBK, the form the model's paths had before Q.
AnsiString SelectedPath(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item == nullptr || !item->isSelected() ? AnsiString()
                                                : platform::QStringToGbk(item->data(kPathRole).toString());
}

}  // namespace

TMaterialListPanelWidget::TMaterialListPanelWidget(TOpenDocument& document, TMainDisplay& display, QWidget* parent)
    : QFrame(parent), document_(document), display_(display) {
  setObjectName(QStringLiteral("Pn_SC"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  buttons->addStretch(1);
  const auto button = [this, buttons](const char* name, const QString& text, const AnsiString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setAutoRaise(true);
    b->setFixedSize(16, 16);
    // An empty hint, as for SpeedButton112, sets no tooltip.
    if (!hint.empty()) b->setToolTip(Q(hint));
    buttons->addWidget(b);
    return b;
  };
  P3_SB_Refresh = button("P3_SB_Refresh", QStringLiteral("\u21bb"), "刷新"_gbk);
  SpeedButton112 = button("SpeedButton112", QStringLiteral("\u00d7"), {});
  column->addLayout(buttons);
  SC_ListBox = NewList("SC_ListBox", this);
  HL_ListBox = NewList("HL_ListBox", this);
  for (QListWidget* list : {SC_ListBox, HL_ListBox}) {
    // Runs after both lists exist, since the delegate of either needs SC_ListBox. The list as
    // parent deletes its delegate.
    list->setItemDelegate(new TCaptionDelegate(SC_ListBox, list));
    column->addWidget(list, 1);
  }
  connect(SC_ListBox, &QListWidget::itemDoubleClicked, this, [this] { SC_ListBoxDblClick(); });
  connect(HL_ListBox, &QListWidget::itemDoubleClicked, this, [this] { HL_ListBoxDblClick(); });
  connect(P3_SB_Refresh, &QToolButton::clicked, this, [this] { P3_SB_RefreshClick(); });
  connect(SpeedButton112, &QToolButton::clicked, this, [this] { SpeedButton112Click(); });
  setGeometry(0, 0, TMaterialListPanel::kWidth, TMaterialListPanel::kFullHeight);
  // Stays hidden until ShowLists finds something to show.
  hide();
}

void TMaterialListPanelWidget::ShowLists() {
  Show(SC_ListBox, model_.Materials);
  ShowDocuments();
  // Taken from the model, not from the widgets; zero or less means there is nothing to show.
  const int height = model_.Height();
  if (height <= 0) {
    hide();
    return;
  }
  setGeometry(0, 0, TMaterialListPanel::kWidth, height);
  show();
  // The panel lies over its siblings in the parent's top left corner, so it has to come to the
  // front.
  raise();
}

void TMaterialListPanelWidget::SC_ListBoxDblClick() { PlaceListedMaterial(document_, display_, SelectedPath(SC_ListBox)); }

void TMaterialListPanelWidget::HL_ListBoxDblClick() { OpenListedDocument(document_, SelectedPath(HL_ListBox)); }

void TMaterialListPanelWidget::ShowDocuments() { Show(HL_ListBox, model_.Documents); }

void TMaterialListPanelWidget::P3_SB_RefreshClick() {
  // The list is refilled only if the model reports true; otherwise its rows and selection stay
  // untouched.
  if (model_.RelistDocuments()) ShowDocuments();
}

}  // namespace hlxk
