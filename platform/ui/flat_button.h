// The flat tool button of the program's button rows and bars: raised only
// under the mouse, named for the windows' own look-ups (by object name),
// with its text and hint. RowButton also adds it to its row.
#pragma once

#include "platform/gbk.h"

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace hlxk {

// `name` may be null for a button nobody looks up.
QToolButton* FlatButton(QWidget* parent, const char* name, const AnsiString& text, const AnsiString& hint);

QToolButton* RowButton(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& text,
                       const AnsiString& hint);

}  // namespace hlxk
