// The automatic animation written into the open document: one group per
// frame on the pages from the first page on (pages appended as copies of
// the last page as it was before), each group named after the animation,
// fitted into its frame's rectangle and turned, tilted, tapered, stretched
// or sheared as the frame says; optionally the same-name shadow of that
// name on every page (document/same_name_shadow.h).
#pragma once


#include "platform/gbk.h"

class QIODevice;

namespace hlxk {

class TAutoAnimation;
class TDocument;
class TOpenDocument;

// The pages from the current page up to, not including, the next page with
// narration text (or to the end); 0 when the current page is the last.
int PagesToNextVoicePoint(TDocument& doc);

struct TAutoAnimationRun {
  AnsiString groupName;
  // The dialog's picture store: pictures of picture items missing from the
  // document's side file are copied from it.
  QIODevice* pictureStore = nullptr;
};

// Writes the frames (without the undo snapshot, which is the caller's), a
// step of the progress bar each and, with the shadow, one per page after
// them (platform::Ui(); the caller starts and ends the bar); the number of
// frames written.  A selection's item stands on the current
// page as frame 0: frames 1 … T − 1 go to the pages after it.
int WriteAutoAnimation(TOpenDocument& open, const TAutoAnimation& animation, const TAutoAnimationRun& run);

}  // namespace hlxk
