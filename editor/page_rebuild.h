// Rebuilding the page sequence through page text, as the page list's and the
// Pages menu's restructuring commands do it: the pages kept are written as
// P blocks, joined in the new order and read back by the document parser
// (the header — paper, frame rate, sound, note — stays); then the current
// page is restored and the lists shown again.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TForm1;

// Page index's P block appended to out: with narration straight from its
// raw text when it was never parsed; without narration (the page parsed
// first) for copies that must not carry it.
void AppendPageBlock(TForm1& form, AnsiString& out, int index, bool with_voice = true);
// The same block as a text of its own.
AnsiString PageBlock(TForm1& form, int index);
// The document re-created from the P blocks; never without a page (an empty
// text leaves one page with one empty layer).  The current index is kept
// within the pages.
void RebuildFromText(TForm1& form, const AnsiString& text, int current);
// The folded page rows rebuilt, the current row found and scrolled to, the
// page rendered, both lists refreshed and, with panels, the selection
// panels brought up to date.
void ShowRebuiltDocument(TForm1& form, bool panels);
// The record of the layers the last file merge brought in is forgotten.
void ForgetMergeRecord(TForm1& form);

}  // namespace hlxk
