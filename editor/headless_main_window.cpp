/*
 * Builds the main window model over its own settings object, sets the paper size and hands the one
 * form out through four interfaces. FormDestroy runs first, then the members go in reverse order,
 * so the settings outlive the form.
 */
#include "editor/headless_main_window.h"

#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace hlxk {

THeadlessMainWindow::THeadlessMainWindow(int paperWidth, int paperHeight)
    : settings_(std::make_unique<TMainSettings>()), form_(std::make_unique<TForm1>()) {
  form_->FormCreate(*settings_);
  form_->SetPaperSize(paperWidth, paperHeight);
}

THeadlessMainWindow::~THeadlessMainWindow() { form_->FormDestroy(); }

TOpenDocument& THeadlessMainWindow::Document() { return *form_; }
TMainDisplay& THeadlessMainWindow::Display() { return *form_; }
TPagePictures& THeadlessMainWindow::Pictures() { return *form_; }
const TWorkFolders& THeadlessMainWindow::Folders() const { return *form_; }

}  // namespace hlxk
