// The shape library Tdlg_shapes behind the button 常用形状/甲骨文: three
// built-in libraries (通用图形, 甲骨文, 古典图形) as 48 x 48 thumbnails, one
// shown at a time, a search box (查找关键字) by caption or pinyin initials,
// and 确定 / 取消.  A borderless window, 609 x 449, centred on the screen and
// dragged by its title and edge panels; made on first use and kept, so the
// library shown and the search text stay for the next time.  Modal results:
// 1 (确定, a double click or Enter on an entry), 2 otherwise.
#pragma once

#include <QDialog>
#include <array>

#include "foundation/pinyin_initials.h"
#include "pages/shape_library.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QLineEdit;
class QListWidget;
class QToolButton;

namespace hlxk {

class Tdlg_shapes : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_shapes(QWidget* parent = nullptr);

  // The selected entry of the shown library reduced to its first group;
  // empty when nothing is selected.
  AnsiString GetSelectedShapeText() const;
  // Shows only that library's view, reading and filling it the first time.
  void ShowLibrary(TShapeLibrary library);
  TShapeLibrary ShownLibrary() const { return shown_; }
  // The search of the box's text in the shown view: the entry found
  // becomes the only selected one, in sight, and the view takes the focus;
  // false (selection unchanged) when nothing matches.
  bool SearchTyped();
  // How many times a library's block list was read into its view.
  int Fills(TShapeLibrary library) const { return fills_[static_cast<int>(library)]; }

  QToolButton *SB_Shapes = nullptr, *SB_oracle = nullptr, *SB_classical = nullptr;
  QToolButton *SpeedButton2 = nullptr, *SpeedButton1 = nullptr;  // 确定, 取消
  QLineEdit* Ed = nullptr;
  QListWidget* View(TShapeLibrary library) const { return views_[static_cast<int>(library)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill(TShapeLibrary library);

  std::array<QListWidget*, kShapeLibraries> views_{};
  std::array<TStringList, kShapeLibraries> captions_;
  std::array<bool, kShapeLibraries> filled_{};
  std::array<int, kShapeLibraries> fills_{};
  TShapeLibrary shown_ = TShapeLibrary::Common;
  TGetHZ_PY pinyin_;
};

// The dialog (made on first use) shown modally: the chosen shape's group
// text, empty when cancelled or nothing was chosen.
AnsiString ChooseShapeFromLibrary();

}  // namespace hlxk
