// The main window's menus of the start-up cover ("开机(&B)" in the File
// menu) and the colour scheme ("我的(&A)" → "背景颜色(&B)"), the platform
// timers of the model's form timers, and the notice picture window.
#pragma once

#include "platform/gbk.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

void InstallCoverMenus(QMainWindow& window, TForm1& form, QMenu* file_menu);

// Runs a platform timer for each of the form's timers.
void BindFormTimers(QMainWindow& window, TForm1& form);

// Shows the notice picture window (Tdlg_gif); false when it does not take
// the picture.
bool ShowNoticePictureWindow(QWidget* parent, const AnsiString& path, const AnsiString& link,
                             int position);

}  // namespace hlxk
