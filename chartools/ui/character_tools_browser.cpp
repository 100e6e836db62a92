/*
 * Opens the motion browser and changes the facing of the current page. The browser model and its
 * dialog are made together on the first opening and kept, so position is computed once while the
 * palette is copied on each opening. A chosen facing goes into the page, whose cached flags are
 * cleared before it is drawn again.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "chartools/motion_browser.h"
#include "chartools/ui/body_direction_dialog.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_browser_dialog.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/ui/form_lookup.h"

namespace hlxk {

Tdlg_motion_smile* TCharacterTools::MotionBrowserDialog() const { return browserDialog_.data(); }

void TCharacterTools::OpenMotionBrowser() {
  // Also true if the dialog was destroyed elsewhere, since QPointer clears itself; model and
  // dialog are then both made anew.
  if (browserDialog_.isNull()) {
    browser_ = std::make_unique<TMotionBrowser>(hosts_.document, hosts_.display, hosts_.folders);
    browserDialog_ = new Tdlg_motion_smile(*browser_, window_);
    RegisterForm(browserDialog_.data());
    // At the right edge of the screen, its bottom at the bottom of the main
    // window's client area.
    const QScreen* screen = window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const QRect desk = screen->availableGeometry();
      const int bottom = window_ != nullptr ? window_->mapToGlobal(window_->rect().bottomLeft()).y() : desk.bottom();
      // QRect::right() is the last pixel inside, hence the + 1: with right 1919 and width 300 the
      // dialog starts at 1620 and covers 1620 to 1919.
      browserDialog_->move(desk.right() - browserDialog_->width() + 1, bottom - browserDialog_->height() + 1);
    }
  }
  if (window_ != nullptr) browserDialog_->setPalette(window_->palette());
  browserDialog_->exec();
}

void TCharacterTools::ChangeBodyDirection(int /*x*/, int /*y*/) {
  TDocument& doc = hosts_.document.Document();
  TP* page = doc.Current();
  if (page == nullptr) return;
  Tdlg_body_ori& chooser = BodyDirectionDialog();
  if (window_ != nullptr) chooser.setPalette(window_->palette());
  int facing = chooser.ChooseAt(QCursor::pos());
  if (facing == Tdlg_body_ori::kNoChoice) return;
  // The chooser's code for front is turned into the stored angle; the other codes, such as -30 or
  // 180, are stored unchanged.
  if (facing == 1000) facing = 0;
  page->ParseRawText();
  page->suit_ori = facing;
  page->PlaybackCached = page->ThumbCached = false;
  doc.DocModified = true;
  hosts_.display.RenderPage();
}

}  // namespace hlxk
