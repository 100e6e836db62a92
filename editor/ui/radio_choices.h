// The radio groups of the page dialogs: captioned radio buttons in a box of
// so many columns, the first chosen, and the index of the chosen one.
#pragma once

#include <vector>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace hlxk {

// The buttons (UTF-8 captions) in a box named `name`, `columns` a row.
QGroupBox* RadioChoices(QWidget* parent, const char* name, const std::vector<const char*>& captions, int columns,
                        std::vector<QRadioButton*>& buttons);
// The index of the checked button; 0 when none is.
int CheckedIndex(const std::vector<QRadioButton*>& buttons);

}  // namespace hlxk
