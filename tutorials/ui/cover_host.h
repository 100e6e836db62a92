// The cover's host over the main window's parts and the tutorial editor of
// the recorder hook: the editor's cover fields take the cover's changes
// (the editor marked changed when a value differs), the page is saved
// through the main window's picture export, the start cover's background
// command runs in the main window.
#pragma once

#include "tutorials/ui/cover_window.h"
#include "tutorials/ui/tutorial_hosts.h"

namespace hlxk {

class TTeachEditRecorder;
struct TTutorialSettings;

class TCoverWindowHost final : public TCoverHost {
 public:
  TCoverWindowHost(const TTutorialHosts& hosts, TTeachEditRecorder& recorder) : hosts_(hosts), recorder_(recorder) {}

  bool EditorOpen() const override;
  void SetEditorCoverPicture(const AnsiString& path) override;
  void SetEditorCoverText(const AnsiString& text) override;
  void SetEditorCoverConfig(const AnsiString& config) override;
  AnsiString AskPictureFile() override;
  AnsiString DocumentFile() const override;
  AnsiString TempFolder() const override;
  bool SavePageAsJpeg(const AnsiString& path) override;
  AnsiString StartCoverPicture() const override;
  AnsiString ChooseStartCoverPicture() override;

 private:
  void SetField(AnsiString TTutorialSettings::*field, const AnsiString& value);
  TTutorialHosts hosts_;
  TTeachEditRecorder& recorder_;
};

}  // namespace hlxk
