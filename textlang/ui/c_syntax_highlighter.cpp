/*
 * Colours the C-like editor from a stored result instead of parsing while Qt paints. ColourAll
 * joins the blocks into one GBK text, has it coloured and keeps a style per character for each
 * line; highlightBlock then only looks these up. Red marks are kept apart by block number and win
 * over the styles. Changes to either are shown through rehighlight, which calls highlightBlock for
 * every block.
 */
#include "textlang/ui/c_syntax_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>

#include "platform/gbk.h"

namespace hlxk {

namespace {

// Red is in the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor ColourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QTextCharFormat FormatOf(TCodeStyle style) {
  const TCodeStyleLook look = LookOf(style);
  QTextCharFormat f;
  f.setForeground(ColourOf(look.colour));
  f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(look.italic);
  return f;
}

// The GBK bytes of one character (a lone surrogate half counts for the
// pair's "?").
int GbkLengthOf(const QString& text, int i) {
  const QChar c = text[i];
  if (c.unicode() < 0x80) return 1;
  if (c.isLowSurrogate()) return 0;
  if (c.isHighSurrogate()) return 1;
  return static_cast<int>(platform::QStringToGbk(QString(c)).size());
}

}  // namespace

TCSyntaxHighlighter::TCSyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void TCSyntaxHighlighter::SetEnabled(bool on) {
  enabled_ = on;
  rehighlight();
}

void TCSyntaxHighlighter::ColourAll() {
  red_.clear();
  lines_.clear();
  QTextDocument* doc = document();
  if (!doc) return;
  AnsiString whole;
  std::vector<QString> texts;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!texts.empty()) whole += "\r\n";
    texts.push_back(b.text());
    whole += platform::QStringToGbk(b.text());
  }
  const std::vector<TCodeStyle> styles = ColourCSource(whole, Keywords);
  size_t at = 0;
  for (const QString& text : texts) {
    Line line{text, std::vector<TCodeStyle>(static_cast<size_t>(text.size()), TCodeStyle::Plain)};
    for (int i = 0; i < text.size(); ++i) {
      if (at < styles.size()) line.styles[static_cast<size_t>(i)] = styles[at];
      // Styles are counted in GBK bytes, the line in QChars. In "中=1" the first character takes
      // bytes 0 and 1, "=" is byte 2 and "1" byte 3, so the next line starts at 4 + 2 = 6.
      at += static_cast<size_t>(GbkLengthOf(text, i));
    }
    at += 2;  // CR LF
    lines_.push_back(std::move(line));
  }
  rehighlight();
}

void TCSyntaxHighlighter::MarkLines(const std::vector<int>& lines) {
  for (int n : lines) red_.insert(n - 1);
  rehighlight();
}

TCodeStyle TCSyntaxHighlighter::StyleAt(int block, int column) const {
  if (block < 0 || block >= static_cast<int>(lines_.size())) return TCodeStyle::Plain;
  const Line& l = lines_[static_cast<size_t>(block)];
  return column >= 0 && column < static_cast<int>(l.styles.size()) ? l.styles[static_cast<size_t>(column)]
                                                                    : TCodeStyle::Plain;
}

void TCSyntaxHighlighter::highlightBlock(const QString& text) {
  const int n = currentBlock().blockNumber();
  // Marks are tested before enabled_, so they show even with colouring off.
  if (red_.count(n)) {
    QTextCharFormat f;
    f.setForeground(Qt::red);
    setFormat(0, static_cast<int>(text.size()), f);
    return;
  }
  if (!enabled_ || n < 0 || n >= static_cast<int>(lines_.size())) return;
  const Line& line = lines_[static_cast<size_t>(n)];
  // Equal text also guarantees one style per character, which the indexing below relies on.
  if (line.text != text) return;
  int start = 0;
  // Going one past the end closes the last stretch: "int" in one style is set as (0, 3) when i
  // reaches 3. Empty text skips the loop.
  for (int i = 1; i <= text.size(); ++i) {
    if (i < text.size() && line.styles[static_cast<size_t>(i)] == line.styles[static_cast<size_t>(start)])
      continue;
    if (line.styles[static_cast<size_t>(start)] != TCodeStyle::Plain)
      setFormat(start, i - start, FormatOf(line.styles[static_cast<size_t>(start)]));
    start = i;
  }
}

}  // namespace hlxk
