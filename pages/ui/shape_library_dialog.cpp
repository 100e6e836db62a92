/*
 * Lets the user pick a drawn shape from several libraries, each shown as an icon list of its own
 * with one visible at a time. A library is filled when first shown and then kept; shown_ says
 * which one searching and reading the selection refer to. Row n of a view corresponds to caption n
 * of the same library, and the result is built from that caption. ChooseShapeFromLibrary runs the
 * dialog and reads the selection after it has closed.
 */
#include "pages/ui/shape_library_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "pages/material_browser.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Side of the square pictures in pixels. The grid adds 60 across and 30 down for the caption and
// spacing, giving cells of 108 by 78.
constexpr int kShapeThumb = 48;

QToolButton* Button(QWidget* parent, const char* name, const AnsiString& caption) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setToolTip(Q(caption));
  return b;
}

}  // namespace

Tdlg_shapes::Tdlg_shapes(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_shapes"));
  setWindowTitle(Q("常用图形"_gbk));
  resize(609, 449);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 0, 4, 4);
  column->setSpacing(2);

  auto* title = new QLabel(Q("常用图形"_gbk), this);
  title->setObjectName(QStringLiteral("Pn_title"));
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumHeight(24);
  title->setAutoFillBackground(true);
  title->setBackgroundRole(QPalette::Mid);
  MoveWindowByDragging(title);
  column->addWidget(title);

  auto* bar = new QHBoxLayout;
  SB_Shapes = Button(this, "SB_Shapes", "通用图形"_gbk);
  SB_oracle = Button(this, "SB_oracle", "甲骨文"_gbk);
  SB_classical = Button(this, "SB_classical", "古典图形"_gbk);
  for (QToolButton* b : {SB_Shapes, SB_oracle, SB_classical}) {
    b->setCheckable(true);
    // Auto-exclusive buttons of one parent release each other, so one library button stays down.
    // 确定 and 取消 share the parent but are not checkable and take no part.
    b->setAutoExclusive(true);
    bar->addWidget(b);
  }
  SB_Shapes->setChecked(true);
  bar->addStretch(1);
  Ed = new QLineEdit(this);
  Ed->setObjectName(QStringLiteral("Ed"));
  Ed->setPlaceholderText(Q("查找关键字"_gbk));
  Ed->setToolTip(Q("查找关键字"_gbk));
  Ed->setMaximumWidth(160);
  Ed->installEventFilter(this);
  bar->addWidget(Ed);
  SpeedButton2 = Button(this, "SpeedButton2", "确定"_gbk);
  SpeedButton1 = Button(this, "SpeedButton1", "取消"_gbk);
  bar->addWidget(SpeedButton2);
  bar->addWidget(SpeedButton1);
  column->addLayout(bar);

  // All views sit in the same column with stretch 1. A hidden widget takes no room in a layout, so
  // the visible one fills the space.
  for (int i = 0; i < kShapeLibraries; ++i) {
    auto* view = new QListWidget(this);
    view->setObjectName(QStringLiteral("ListView%1").arg(i + 1));
    view->setViewMode(QListView::IconMode);
    view->setResizeMode(QListView::Adjust);
    view->setMovement(QListView::Static);
    view->setIconSize(QSize(kShapeThumb, kShapeThumb));
    view->setGridSize(QSize(kShapeThumb + 60, kShapeThumb + 30));
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->installEventFilter(this);
    connect(view, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    column->addWidget(view, 1);
    view->setVisible(i == 0);
    views_[i] = view;
  }
  // A window without a frame is moved by its edges too.
  setContentsMargins(2, 0, 2, 2);
  // Child widgets cover the inside, so the margins set above leave a strip of the dialog itself to
  // take hold of.
  MoveWindowByDragging(this);

  connect(SB_Shapes, &QToolButton::clicked, this, [this] { ShowLibrary(TShapeLibrary::Common); });
  connect(SB_oracle, &QToolButton::clicked, this, [this] { ShowLibrary(TShapeLibrary::Oracle); });
  connect(SB_classical, &QToolButton::clicked, this, [this] { ShowLibrary(TShapeLibrary::Classical); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { done(1); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { done(2); });
  // Needs views_ from the loop above. The other libraries wait for their first ShowLibrary, which
  // spares drawing their pictures at start.
  Fill(TShapeLibrary::Common);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Tdlg_shapes::Fill(TShapeLibrary library) {
  const int i = static_cast<int>(library);
  // The pictures are drawn once per library in the dialog's lifetime. Going back to a library
  // finds its list, selection and scroll position unchanged.
  if (filled_[i]) return;
  filled_[i] = true;
  ++fills_[i];
  QListWidget* view = views_[i];
  view->clear();
  captions_[i] = ShapeLibraryCaptions(library);
  for (const AnsiString& caption : captions_[i].Lines()) {
    // Giving the view as parent appends the item, so the rows follow the order of captions_.
    // Sorting the view or skipping an entry would break the match by row number.
    auto* item = new QListWidgetItem(Q(caption), view);
    platform::TBitmap bitmap(kShapeThumb, kShapeThumb);
    // A shape that cannot be drawn keeps a blank picture.
    if (PaintMaterialThumbnail(ShapeEntryText(library, caption), bitmap))
      item->setIcon(QIcon(QPixmap::fromImage(bitmap.Image())));
  }
}

void Tdlg_shapes::ShowLibrary(TShapeLibrary library) {
  // Filled before it is made visible, so an empty list is not shown first.
  Fill(library);
  shown_ = library;
  for (int i = 0; i < kShapeLibraries; ++i) views_[i]->setVisible(i == static_cast<int>(library));
  QToolButton* button = library == TShapeLibrary::Oracle      ? SB_oracle
                        : library == TShapeLibrary::Classical ? SB_classical
                                                              : SB_Shapes;
  // Matters when the call does not come from the button itself. setChecked does not emit clicked,
  // so this does not call ShowLibrary again.
  button->setChecked(true);
}

AnsiString Tdlg_shapes::GetSelectedShapeText() const {
  const int i = static_cast<int>(shown_);
  const int row = views_[i]->currentRow();
  // Empty without a current row, with a row outside the captions, or with a row that is current
  // but not selected. The order matters: item(row) is asked for once the row is known to be in
  // range.
  if (row < 0 || row >= captions_[i].Count() || !views_[i]->item(row)->isSelected()) return {};
  return ShapeEntryText(shown_, captions_[i][row]);
}

bool Tdlg_shapes::SearchTyped() {
  const int i = static_cast<int>(shown_);
  const int row = FindShapeCaption(captions_[i], platform::QStringToGbk(Ed->text()), pinyin_);
  // Nothing found leaves the selection and the focus as they were, so the user can go on typing.
  if (row < 0) return false;
  QListWidget* view = views_[i];
  view->clearSelection();
  view->setCurrentRow(row);
  view->item(row)->setSelected(true);
  view->scrollToItem(view->item(row));
  // With the focus in the list, a second Enter reaches the list's branch of eventFilter and
  // confirms the shape just found.
  view->setFocus();
  return true;
}

bool Tdlg_shapes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == Ed) {
    if (enter) {
      SearchTyped();
      // Consumed even when nothing was found; otherwise the key would go on to the edit and the
      // dialog.
      return true;
    }
    if (key == Qt::Key_Escape) {
      done(2);
      return true;
    }
    // Other keys go on to the edit as ordinary typing.
    return false;
  }
  auto* view = qobject_cast<QListWidget*>(watched);
  if (view != nullptr && enter) {
    // Enter closes with 1 if something is selected. Otherwise it is swallowed and the dialog stays
    // open.
    if (!view->selectedItems().isEmpty()) done(1);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

AnsiString ChooseShapeFromLibrary() {
  Tdlg_shapes& dialog = *FindOrCreateForm<Tdlg_shapes>("Tdlg_shapes");
  // Closing by 取消 (2) or by Qt's rejection (0) gives an empty text. So does confirming with 确定
  // while nothing is selected, so callers need to test just for empty.
  if (dialog.exec() != 1) return {};
  return dialog.GetSelectedShapeText();
}

}  // namespace hlxk
