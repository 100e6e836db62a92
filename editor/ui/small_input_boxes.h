// The small borderless boxes that open at the mouse cursor: a prompt with
// one edit box and OK / cancel (the angle and text questions of the main
// window) and a question with OK / No.  Both stay inside the screen's
// work area.
#pragma once

#include <QString>

class QWidget;

namespace hlxk {

// The box with the prompt and the text (width: the edit box's width, 0 for
// the default 30 pixels); true with the text typed when OK was pressed.
bool AskAtCursor(QWidget* parent, const QString& prompt, QString& text, int width);
// The question with OK and No: 1 for OK, 7 for No, 2 when closed.
int ConfirmAtCursor(QWidget* parent, const QString& question);

}  // namespace hlxk
