// The small borderless boxes that open at the mouse cursor: a prompt with
// one edit box and OK / cancel (the angle and text questions of the main
// window), the two spacings of the paper's grid, and a question with OK /
// No.  Each stays inside the screen's work area and closes as cancelled at
// a click anywhere outside it.
#pragma once

#include <QString>

class QWidget;

namespace hlxk {

// The box with the prompt and the text (width: the edit box's width, 0 for
// the default 30 pixels); true with the text typed when OK was pressed.
bool AskAtCursor(QWidget* parent, const QString& prompt, QString& text, int width);
// The grid popup Tdlg_grid_in: 横向像素 and 纵向像素 preset with width and
// height; true with both read (a text that is no number reads as 0) when
// OK was pressed or Enter typed.
bool AskGridAtCursor(QWidget* parent, int& width, int& height);
// The question with OK and No: 1 for OK, 7 for No, 2 when closed.
int ConfirmAtCursor(QWidget* parent, const QString& question);

}  // namespace hlxk
