/*
 * Keeps a list of pictures whose rows are the only store: each item carries its path under
 * kPathRole beside its icon. Paths reads them back in row order, and AddEntry uses that to refuse
 * a path already listed.
 */
#include "media/ui/thumbnail_list.h"

#include <QPainter>

#include "foundation/text_helpers.h"
#include "platform/qt_text.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"

namespace hlxk {

namespace {
constexpr int kPathRole = Qt::UserRole + 1;
}

TThumbnailList::TThumbnailList(int side, QWidget* parent) : QListWidget(parent), side_(side) {
  setIconSize(QSize(side, side));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// An empty picture gives a plain white square.
QImage TThumbnailList::Thumbnail(const platform::TBitmap& picture, int side) {
  QImage out(side, side, QImage::Format_RGB32);
  out.fill(Qt::white);
  if (picture.Empty()) return out;
  const TRect r = FitRectCentered(side, side, picture.Width(), picture.Height());
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), picture.Image());
  return out;
}

bool TThumbnailList::AddEntry(const AnsiString& path, const platform::TBitmap* picture,
                              const QString& caption) {
  for (const AnsiString& listed : Paths())
    if (EqualsNoCase(listed, path)) return false;
  auto* item = new QListWidgetItem(caption, this);
  // The path's bytes are stored unconverted, so Paths returns exactly what was added; only the
  // tooltip uses the display form.
  item->setData(kPathRole, QByteArray::fromStdString(path));
  item->setToolTip(Q(platform::DisplayPath(path)));
  if (picture != nullptr && !picture->Empty())
    item->setIcon(QIcon(QPixmap::fromImage(Thumbnail(*picture, side_))));
  return true;
}

std::vector<AnsiString> TThumbnailList::Paths() const {
  std::vector<AnsiString> out;
  for (int i = 0; i < count(); ++i) out.push_back(item(i)->data(kPathRole).toByteArray().toStdString());
  return out;
}

void TThumbnailList::MoveSelected(int by) {
  const int row = currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= count()) return;
  // takeItem removes the row without deleting it, so path and icon travel along. With A, B, C and
  // row 1 moved by +1, the list becomes A, C, B with C selected.
  QListWidgetItem* moved = takeItem(row);
  insertItem(to, moved);
  clearSelection();
  setCurrentRow(row);
}

void TThumbnailList::RemoveSelected() {
  // Deleting an item also takes it out of the list; selectedItems returned a separate list, so the
  // loop is not disturbed.
  for (QListWidgetItem* item : selectedItems()) delete item;
}

}  // namespace hlxk
