// The C-like editor's keyword colouring as a QSyntaxHighlighter.  The
// colours are worked out for the whole text at once (ColourCSource) when a
// recolouring is due; each line then shows the styles worked out for it
// while its text is unchanged, and stays plain once edited until the next
// recolouring, as the deferred colouring does.  Lines a run's messages name
// are painted red until the next recolouring.
#pragma once

#include <QSyntaxHighlighter>
#include <set>
#include <vector>

#include "platform/gbk.h"
#include "textlang/c_syntax_colouring.h"

namespace hlxk {

class TCSyntaxHighlighter : public QSyntaxHighlighter {
 public:
  explicit TCSyntaxHighlighter(QTextDocument* document);

  std::set<AnsiString> Keywords;
  // Off: every line is plain.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Works the colours out for the text as it stands and shows them; red
  // marks are dropped.
  void ColourAll();
  // The 1-based lines painted red whole.
  void MarkLines(const std::vector<int>& lines);
  bool HasMarks() const { return !red_.empty(); }
  // The style shown for a character of a block (tests).
  TCodeStyle StyleAt(int block, int column) const;

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Line {
    QString text;
    std::vector<TCodeStyle> styles;  // one per character
  };
  std::vector<Line> lines_;
  std::set<int> red_;  // block numbers
  bool enabled_ = true;
};

}  // namespace hlxk
