// Starting the lesson chosen in the lesson window: the lesson file is
// fetched from the web service ("study/" + its service path) into
// <temp>\study\<path with "/" as "_"> and opened there — a ".gm" packaged
// cartoon program is played, anything else opened as a tutorial — and the
// file is deleted after.  A tutorial that needs a newer program is kept and
// handed to the program's update, so the next start opens it.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TData_Http;
class TLessonHost;
class TTutorialPlayerApi;

enum class TLessonStart {
  kRefused,      // the service path is not plain: nothing fetched
  kNotArrived,   // the download failed or brought nothing
  kProgram,      // played as a packaged program
  kTutorial,     // opened as a tutorial
  kNeedsNewer,   // the tutorial needs a newer program: kept for the update
};

TLessonStart StartLesson(const AnsiString& servicePath, const AnsiString& tempFolder, TData_Http& http,
                         TTutorialPlayerApi& player, TLessonHost& host);

}  // namespace hlxk
