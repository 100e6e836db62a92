/*
 * Makes the widgets shared by the material windows; the bitmap, the icon size and the grid cell
 * all derive from kMaterialThumb, so they change together.
 */
#include "pages/ui/material_widgets.h"

#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

#include "pages/material_browser.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"

namespace hlxk {

QIcon MaterialThumbnailIcon(std::string_view text) {
  platform::TBitmap bitmap(kMaterialThumb, kMaterialThumb);
  PaintMaterialThumbnail(text, bitmap);
  // The pixels are copied into a pixmap that the icon keeps, so the bitmap may end with this call.
  return QIcon(QPixmap::fromImage(bitmap.Image()));
}

QToolButton* MaterialTextButton(QWidget* parent, const AnsiString& caption) {
  auto* b = new QToolButton(parent);
  b->setText(Q(caption));
  b->setAutoRaise(false);
  return b;
}

QListWidget* MaterialThumbnailList(QWidget* parent, bool icons) {
  auto* list = new QListWidget(parent);
  list->setIconSize(QSize(kMaterialThumb, kMaterialThumb));
  if (icons) {
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    // A side of 120 gives cells of 136 by 148; the larger extra height leaves room for the caption
    // under the icon.
    list->setGridSize(QSize(kMaterialThumb + 16, kMaterialThumb + 28));
    list->setWordWrap(true);
  }
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace hlxk
