// A stand-in for drawing on the main window's paper (TPaperDrawing): the
// stroke and the pen's colour are fields a test sets; the colours picked,
// the pictures placed, the text lines written, the element texts placed
// and the drawing commands run ("text tool", "table", "flow box 3",
// "flow arrow 9" …) are recorded.
#pragma once

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "editor/paper_drawing.h"

namespace hlxk::fakes {

class FakePaperDrawing : public TPaperDrawing {
 public:
  struct TextLines {
    int x, y;
    AnsiString text;
  };

  std::vector<TPoint> StrokeLine() const override { return stroke; }
  int PenColour() const override { return penColour; }
  void PickColour(int colour, bool border) override { picked.emplace_back(colour, border); }
  bool InsertPicture(const QImage& picture, bool select) override {
    pictures.emplace_back(picture, select);
    return !picture.isNull();
  }
  int AddTextLines(int x, int y, const AnsiString& text) override {
    texts.push_back({x, y, text});
    return linesPlaced;
  }
  bool PlaceElementText(const AnsiString& text) override {
    elements.push_back(text);
    return !text.empty();
  }
  void ArmTextTool() override { commands.emplace_back("text tool"); }
  void TableCommand() override { commands.emplace_back("table"); }
  void FlowBoxCommand(int shape) override { commands.push_back("flow box " + std::to_string(shape)); }
  void FlowArrowCommand(int shape) override { commands.push_back("flow arrow " + std::to_string(shape)); }

  std::vector<TPoint> stroke;
  int penColour = 0;
  std::vector<std::pair<int, bool>> picked;
  std::vector<std::pair<QImage, bool>> pictures;
  std::vector<TextLines> texts;
  std::vector<AnsiString> elements;
  std::vector<std::string> commands;
  int linesPlaced = 1;  // AddTextLines' answer
};

}  // namespace hlxk::fakes
