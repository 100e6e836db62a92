// What the media windows reach of the main window, each part through the
// narrow interface the main window implements (declared on the editor
// floor): the open document, what the window shows, the pages' pictures,
// the work folders, the drawing on the paper, the web service's user and
// the workspaces.  The window services hand each window the parts it uses.
#pragma once

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TPagePictures;
class TPaperDrawing;
class TWebUser;
class TWorkFolders;
class TWorkspaceEntry;

struct TMediaHosts {
  TOpenDocument& document;
  TMainDisplay& display;
  TPagePictures& pictures;
  const TWorkFolders& folders;
  TPaperDrawing& drawing;
  const TWebUser& user;
  TWorkspaceEntry& workspaces;
};

}  // namespace hlxk
