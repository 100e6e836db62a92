// The flat button of the text-language windows' button rows: named for
// the windows' own look-ups, with its text and hint, added to the row.
#pragma once

#include "platform/gbk.h"

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace hlxk {

QToolButton* RowButton(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& text,
                       const AnsiString& hint);

}  // namespace hlxk
