// Making a document last a given time by repeating its last pages, as the
// sound commands do when a background sound or a placed material's sound is
// longer than the pages.
#pragma once

namespace hlxk {

class TDocument;

// The last n pages (n kept within 1 … page count) are repeated in turn,
// narration and all, after the existing pages until the document holds
// Floor(frame rate × seconds) pages (a frame rate of 0 read as 1); the first
// added page is the first of those n.  Nothing changes when the document
// already holds that many pages.  The current page stays; the pages added.
int RepeatPagesToSeconds(TDocument& doc, int n, double seconds);

}  // namespace hlxk
