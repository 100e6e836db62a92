// A label or line edit that shows a path.  Its text is the path as the
// platform writes it (platform::DisplayPath: "/home/u/hlxk/我的资源"); the
// program's own form is kept with the widget, so that reading the text back
// gives exactly the path that was shown.  Text the user typed in its place
// is read as a path of this system (platform::QPathToModel).
#pragma once

#include "platform/gbk.h"

class QWidget;

namespace hlxk::platform {

// The widget must have a "text" property (QLabel, QLineEdit).  An empty
// path empties the text.
void ShowPathIn(QWidget* widget, const AnsiString& path);
// The path the widget shows; empty for an empty text.  A path typed in is
// taken as IncomingModelPath takes it (refused, empty, when GBK cannot hold
// it).
AnsiString PathShownIn(const QWidget* widget);

}  // namespace hlxk::platform
