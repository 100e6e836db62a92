// The main window's work folders and the settings the block editor reads:
// the data folder and temporary folders (with their cleaning and choice,
// editor/temp_folder_host.h), the video projects' move folder, the user's
// name, the folder-sharing port, the block column's place and the
// developer's output switch.
// TForm1 implements it; the block editor gets it where it is made
// (app/main.cpp).
#pragma once

#include <optional>

#include "editor/temp_folder_host.h"

namespace hlxk {

class TBlockEditorFolders : public TTempFolderHost {
 public:
  // The folder of the video tools' scratch files (temp\tmpmp4).
  virtual AnsiString VideoTempFolder() const = 0;
  // Where finished video projects are moved, and a new choice of it kept
  // in the settings (written).
  virtual AnsiString ProjectMoveFolder() const = 0;
  virtual void KeepProjectMoveFolder(const AnsiString& folder) = 0;
  // The web service's user name (empty: anonymous or no settings).
  virtual AnsiString UserName() const = 0;
  // The port the folder sharing listens on (0: a free one); nothing
  // without settings.
  virtual std::optional<int> FolderSharePort() const = 0;
  // Where the block editor's block column stands: at the canvas's left
  // (true) or centred; a new choice kept in the settings (written).
  // Without settings the column stands at the left and nothing is kept.
  virtual bool BlockColumnAtLeft() const = 0;
  virtual void KeepBlockColumnAtLeft(bool left) = 0;
  // The developer's marker file is there (the test menus show).
  virtual bool DeveloperOutputOn() const = 0;
};

}  // namespace hlxk
