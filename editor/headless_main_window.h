// The main window's model without a window, for benchmarks and tools that
// run headless: created over the data folder's settings (as the program
// starts it, without the editor session's start-up) on a paper of the size
// given, and destroyed with this object.  It is reached only through the
// narrow interfaces the later windows use, so what runs on it runs the same
// in the program.
#pragma once

#include <memory>

namespace hlxk {

class TForm1;
class TMainDisplay;
class TMainSettings;
class TOpenDocument;
class TPagePictures;
class TWorkFolders;

class THeadlessMainWindow {
 public:
  THeadlessMainWindow(int paperWidth, int paperHeight);
  ~THeadlessMainWindow();
  THeadlessMainWindow(const THeadlessMainWindow&) = delete;
  THeadlessMainWindow& operator=(const THeadlessMainWindow&) = delete;

  TOpenDocument& Document();
  TMainDisplay& Display();
  TPagePictures& Pictures();
  const TWorkFolders& Folders() const;

 private:
  std::unique_ptr<TMainSettings> settings_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace hlxk
