// The same-name shadow of a material over the whole document, as the
// material menu's 同名素材加阴影 and the automatic animation generator add it.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;

// On every page (parsed, a step of the progress bar each: the caller starts
// and ends the bar) the first group called name, in layer order, is copied
// in full (a figure as its own block) below the groups of the layer holding
// it, named name + "_阴影" and offset or slanted by the angle; a changed
// page's cached pictures are marked stale.  True when any page changed.
bool AddSameNameShadows(TDocument& doc, const AnsiString& name, int angle);

}  // namespace hlxk
