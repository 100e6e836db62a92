/*
 * Lays out radio buttons row by row in a box and reads the choice back as an index, which is also
 * the button's id in its group.
 */
#include "editor/ui/radio_choices.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace hlxk {

QGroupBox* RadioChoices(QWidget* parent, const char* name, const std::vector<const char*>& captions, int columns,
                        std::vector<QRadioButton*>& buttons) {
  auto* box = new QGroupBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* grid = new QGridLayout(box);
  auto* group = new QButtonGroup(box);
  buttons.clear();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(captions[i]), box);
    group->addButton(b, static_cast<int>(i));
    // With 3 columns, index 4 lands in row 1, column 1; columns must not be zero, since it
    // divides.
    grid->addWidget(b, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    buttons.push_back(b);
  }
  if (!buttons.empty()) buttons[0]->setChecked(true);
  return box;
}

int CheckedIndex(const std::vector<QRadioButton*>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

}  // namespace hlxk
