// After a document opens: the pictures its elements name that its side
// file (.hlt) does not hold whole — the side file is missing, or cut short
// (a copy that stopped early), or lacks the entry.  The user is told which
// pictures are missing, so that a picture that draws nothing is explained.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TDocument;

// The picture names (png_name, big_png_name) a page's text names, in its
// order, added to `names`.
void AddPictureNames(std::string_view page_text, std::vector<AnsiString>& names);

// The picture names (png_name, big_png_name) of the document's pages that
// are not among `stored`, the live entries of the open side file (a walk
// passes only entries whose content is all there), in the order they are
// first named.  raw_names[i] holds the names the text of page i, while
// still in raw form, names (AddPictureNames, read while the pages were
// taken out of the file), so that those texts are not read again.
std::vector<AnsiString> MissingSidePictures(TDocument& document,
                                            const std::vector<std::vector<AnsiString>>& raw_names,
                                            const std::vector<AnsiString>& stored);

// The message for them, or empty when nothing is missing: the side file
// (in the platform's form) and one line "<name>-不存在" per picture, at most
// ten, then how many more.
AnsiString MissingPicturesText(const TDocument& document, const std::vector<AnsiString>& missing);

}  // namespace hlxk
