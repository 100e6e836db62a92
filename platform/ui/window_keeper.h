// Every window of the program opens whole on its screen and above the window
// that opened it.
//
// Owners.  A dialog belongs to the window that opened it: its parent
// widget's window or, for a dialog made without a parent (the forms made on
// first use and kept), the window the user works in when it is shown
// (DialogOwner).  Such a dialog is made transient for its owner at every
// showing, so the window manager keeps it above that window and in that
// window's layer: a dialog of an always-on-top editor comes above the editor.
//
// Always on top.  While another window of ours stays on top (the editors,
// the memory monitor), a dialog that is shown stays on top as well until it
// is hidden: no window of ours covers one of our dialogs.
//
// Placement.  A window is shown with its frame inside the available area of
// its owner's screen (the screen less its panels); a dialog without a place
// of its own opens centred on its owner; a window that grows beyond the
// area (a layout that got taller) is moved back inside it.  Maximised and
// full-screen windows are the window manager's.
#pragma once

class QRect;
class QWidget;

namespace hlxk {

// The window a dialog shown now belongs to: the active window, unless a
// modal dialog blocks it (then that dialog), else the window activated last
// that still shows; never `except` nor a window that belongs to it; nullptr
// when no window of ours shows.
QWidget* DialogOwner(const QWidget* except = nullptr);

// The window a top-level window is kept above: its parent widget's window,
// else the window its window handle is transient for; nullptr for neither.
QWidget* WindowOwner(const QWidget* window);

// True for a window that stays on top, by its own flags or the keeper's.
bool StaysOnTop(const QWidget* window);

// The available area of the screen of `near` (of the primary screen for
// none).
QRect AvailableAreaFor(const QWidget* near);

// Puts a top-level window inside the available area of its owner's screen
// (cutting it to that area's size where its minimum size allows), centred
// on the owner when `centre`.  Nothing for a hidden, maximised or
// full-screen window.
void PlaceWindow(QWidget* window, const QWidget* owner, bool centre);

// Watches every window of the application from now on (installed once at
// start-up; a second call does nothing).
void InstallWindowKeeper();

}  // namespace hlxk
