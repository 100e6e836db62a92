// The text panel's commands on the one selected text element (kinds 3, 4
// and 3000): its text, font name and size, shadow, vertical and bold marks
// and the shadow's distance.  Each control the user changes is remembered
// as the choice of the next text tool's element and set on the selection.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TP;
class TU;

// What the text commands ask of the window beyond the open document and
// the main display.
class TTextPropertyHost {
 public:
  virtual ~TTextPropertyHost() = default;
  // The layer undo step before an edit of the current layer.
  virtual int PushLayerUndo() = 0;
};

// The remembered choices of the text panel, as the window keeps them for
// its text tool.
struct TTextChoices {
  AnsiString& fontName;
  int& fontSize;
  bool& vertical;
  bool& fontStyle;
  bool& shade;
};

class TTextProperties {
 public:
  TTextProperties(TOpenDocument& document, TMainDisplay& display, TTextPropertyHost& host,
                  TTextChoices choices)
      : document_(document), display_(display), host_(host), choices_(choices) {}
  TTextProperties(const TTextProperties&) = delete;
  TTextProperties& operator=(const TTextProperties&) = delete;

  // The property set on the current page's selected text after an undo
  // step; false when no text took it.
  bool SetTextProperty(const AnsiString& property, const AnsiString& value);
  AnsiString SelectedText();
  // The one selected text, flow box or flow arrow of the current layer;
  // null when none or several are selected.
  const TU* SelectedTextShape();
  // The text panel's controls changed by the user: each remembers the
  // choice and sets it on the selected text.
  void FontNameListChange(const AnsiString& name);
  void FontSizeChange(const AnsiString& text);
  void EdTxtChange(const AnsiString& text);
  void FontShadeClick(bool on);
  void FontVClick(bool on);
  void FontStyleClick(bool on);
  // The shadow one step nearer or farther.
  void ShadeDistanceStep(bool farther);
  // The text panel's size box and its two step buttons: the size box's text
  // after the step (unchanged when the step does not apply).
  AnsiString FontSizeStep(const AnsiString& size_text, int step);
  // The text panel's place: where it goes when shown over the selection
  // (screen coordinates of the selection's top and height, the panel's
  // current top and height, the screen height); its new top.
  static int TextPanelTopFor(int panel_top, int panel_height, int selection_top,
                             int selection_height, int screen_height);
  bool TextPanelPlaced = false;

 private:
  TP* CurrentPage() const;

  TOpenDocument& document_;
  TMainDisplay& display_;
  TTextPropertyHost& host_;
  TTextChoices choices_;
};

}  // namespace hlxk
