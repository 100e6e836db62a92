// What the tutorials' windows reach of the main window, each part through
// the narrow interface the main window implements (declared on the editor
// floor): the work folders (the program folder keeps the remembered
// reference pictures), the display with its view (the picture file asked),
// the drawing on the paper (colours picked, pictures placed), the lessons'
// side (quiet before a lesson, the update a lesson needs), the user of the
// web service (the tutorial exchange), the open document (a step's example
// opened in its place), the pages' pictures, and what the tutorial player
// sets of the main window.
#pragma once

namespace hlxk {

class TLessonHost;
class TMainDisplay;
class TOpenDocument;
class TPagePictures;
class TPaperDrawing;
class TTutorialPlayerHost;
class TWebUser;
class TWorkFolders;

struct TTutorialHosts {
  const TWorkFolders& folders;
  TMainDisplay& display;
  TPaperDrawing& drawing;
  TLessonHost& lessons;
  TWebUser& user;
  TOpenDocument& document;
  TPagePictures& pictures;
  // The paper, language, materials and voice settings the tutorial player
  // sets.
  TTutorialPlayerHost& player;
};

}  // namespace hlxk
