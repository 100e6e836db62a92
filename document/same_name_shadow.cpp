/*
 * Walks the pages in order, adding at most one shadow to each through the page's own copy and add
 * calls.
 */
#include "document/same_name_shadow.h"

#include "document/document_file.h"
#include "document/page.h"
#include "platform/ui_services.h"

namespace hlxk {

bool AddSameNameShadows(TDocument& doc, const AnsiString& name, int angle) {
  bool any = false;
  for (int i = 0; i < doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    // Names are the same whatever their ASCII case.
    const AnsiString copy = page->NamedGroupCopyText(name, true);
    // A page where either step yields nothing keeps its caches and does not count as changed.
    if (copy.empty() || !page->AddShadowOf(name, copy, angle)) continue;
    page->PlaybackCached = page->ThumbCached = false;
    any = true;
  }
  return any;
}

}  // namespace hlxk
