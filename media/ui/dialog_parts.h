// Parts that the media tool dialogs share: a push button added to a row of
// buttons (named for the look-ups, not taking Enter), and the title strip of
// a borderless dialog that moves the window when dragged, with an optional
// close button at its right.
#pragma once

#include "platform/gbk.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace hlxk {

QPushButton* RowPushButton(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& caption);

// The title `PnT` (its label in `title`); with `close`, a close button
// `SB_Close` ("关闭") at its right.  The caller adds the row to its layout.
QHBoxLayout* TitleStrip(QWidget* window, const AnsiString& caption, QLabel*& title, QToolButton** close);

}  // namespace hlxk
