// The pieces the material windows share: a material's thumbnail as an
// icon, their text buttons and their thumbnail lists.
#pragma once

#include <QIcon>
#include <string_view>

#include "platform/gbk.h"

class QListWidget;
class QToolButton;
class QWidget;

namespace hlxk {

// The side of a material thumbnail in the material windows.
inline constexpr int kMaterialThumb = 120;

// The material text drawn into a kMaterialThumb square.
QIcon MaterialThumbnailIcon(std::string_view text);
QToolButton* MaterialTextButton(QWidget* parent, const AnsiString& caption);
// A list of thumbnails, as a grid of icons or (icons false) one column.
QListWidget* MaterialThumbnailList(QWidget* parent, bool icons);

}  // namespace hlxk
