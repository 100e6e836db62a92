// The main window's footer hint panel, where the footer hint of the
// interface services goes.
//
//   InstallStatusHintPanel(qtUi, PnFootHint);   // when the main window is made
//
// Before a panel is installed a hint does nothing.
#pragma once

#include <QString>

class QLabel;

namespace hlxk {
namespace platform {
class QtUiServices;
}

// Sets the panel (nullptr: none) and routes the services' hints to it.
void InstallStatusHintPanel(platform::QtUiServices& ui, QLabel* panel);
// Only sets the panel reference.
void SetStatusHintPanel(QLabel* panel);
QLabel* StatusHintPanel();

// When a panel is set and its caption differs from the text: the caption and
// the panel's hint become the text, the panel fills its parent (laid out to
// do so if it was not) and is shown if it was hidden.  The same text twice
// does nothing the second time.
void ShowHintOnPanel(const QString& text);

}  // namespace hlxk
