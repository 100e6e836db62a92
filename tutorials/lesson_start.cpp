/*
 * Fetches one lesson, opens it by its kind and decides whether the local copy stays. The path is
 * checked before any request, and the file is removed after use unless an update still needs it.
 */
#include "tutorials/lesson_start.h"

#include <QFile>

#include "editor/lesson_host.h"
#include "editor/program_window_operations.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "tutorials/lesson_lists.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk {

TLessonStart StartLesson(const AnsiString& servicePath, const AnsiString& tempFolder, TData_Http& http,
                         TTutorialPlayerApi& player, TLessonHost& host) {
  const AnsiString local = LessonCachePath(tempFolder, servicePath);
  if (local.empty()) return TLessonStart::kRefused;
  // A reported success is not enough; the file must also exist.
  if (!http.DownloadStudyFile(ServicePathForRequest(servicePath), local) || !platform::FileExists(local))
    return TLessonStart::kNotArrived;
  const auto drop = [&local] { QFile::remove(platform::ModelToQPath(local)); };
  if (IsProgramPackage(local)) {
    PlayGraphPackage(local);
    drop();
    return TLessonStart::kProgram;
  }
  // True here means a newer program is needed, so the file is kept for the host.
  if (player.OpenTutorial(local)) {
    host.UpdateForTutorial(local);
    return TLessonStart::kNeedsNewer;
  }
  drop();
  return TLessonStart::kTutorial;
}

}  // namespace hlxk
