// The program's own message box: a borderless window in the colours of the
// chosen scheme with a navy frame, a title, the message in blue and a row
// of flat buttons built from a comma-separated list of captions.
//
//   ShowMsgBox("保存吗？"_gbk, "提示"_gbk, 4)            -> 6 (是) or 7 (否), 2 for Esc
//   ShowMsgBoxChoice(text, "提示"_gbk, "复制,移动,取消"_gbk) -> 1000, 1001 or 2
//
// Results: "确定" 1, "取消" 2, "是" 6, "否" 7, any other caption 1000 + its
// index in the list; Esc, the close button and closing the window give 2.
// The letters after the captions work as keys: Y, N, O, and C for "取消"
// or "关闭".
//
// The window is created on first use (class name "tdlg_msgbox"), coloured
// once with the scheme colour and kept until the program ends; each showing
// replaces the buttons of the last.  The box always fits the screen: a text
// wider than the screen allows is wrapped.  Details (the log of a failed
// conversion) stay behind the button "详细信息" at the left of the button
// row, which shows or hides them in a scrolled box under the text.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_msgbox : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_msgbox(QWidget* parent = nullptr);
  ~Tdlg_msgbox() override;

  // Colours the form, the title panel, the close button's panel and the
  // button panel (colour 0x00BBGGRR).
  void ApplyColor(int colour);

  // Shows the text with the caption and the buttons of the comma-separated
  // captions, modally; returns the modal result.  With details, the button
  // "详细信息" shows them.
  int ShowButtons(const AnsiString& text, const AnsiString& caption, const AnsiString& captions,
                  const AnsiString& details = {});

  // Prepares a showing without showing the window (what ShowButtons does
  // before it runs the window modally).
  void PrepareButtons(const AnsiString& text, const AnsiString& caption, const AnsiString& captions,
                      const AnsiString& details = {});
  // Shows or hides the details (the button "详细信息"); the box grows or
  // shrinks below the text and stays on the screen.
  void ShowDetails(bool on);

  // The captions of the current showing and the generated buttons in order.
  const TStringList& Captions() const { return captions_; }
  const std::vector<QToolButton*>& Buttons() const { return buttons_; }

  QWidget* PnT = nullptr;            // title panel
  QLabel* TitleText = nullptr;       // the caption shown in the title panel
  QWidget* PnClose = nullptr;        // panel holding the close button
  QToolButton* SpeedButton43 = nullptr;  // close button, hint "关闭"
  QCheckBox* CB = nullptr;           // "全部同样选择", hidden unless asked for
  QLabel* Lab = nullptr;             // the message
  QWidget* PnB = nullptr;            // button panel
  QToolButton* DetailsButton = nullptr;  // "详细信息", shown when there are details
  QPlainTextEdit* Details = nullptr;     // the details, hidden until asked for

 public Q_SLOTS:
  void done(int result) override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ButtonClick(QToolButton* button);
  void LayOutPanels();
  // The box's size without details (from the text) and the room the
  // details take when shown.
  int baseHeight_ = 0;
  int detailsHeight_ = 0;

  TStringList captions_;
  std::vector<QToolButton*> buttons_;
  QPoint dragOffset_;
  bool dragging_ = false;
};

// The scheme colour the message box takes when it is created (the main
// window's UiColour).  Without a source the box uses a pale default.
void SetMsgBoxColourSource(std::function<int()> uiColour);
// The colour used when no source is set.
inline constexpr int kMsgBoxDefaultColour = 0x00FAF0E6;

// The application's message box: the existing one, or a new one coloured
// with the scheme colour.
Tdlg_msgbox* MsgBoxInstance();

// Type codes: 0 "确定"; 1 "确定,取消"; 3 "是,否,取消"; 4 "是,否"; other "关闭".
int ShowMsgBox(const AnsiString& text, const AnsiString& caption, int type);
// The same with details behind the button "详细信息".
int ShowMsgBoxDetails(const AnsiString& text, const AnsiString& details, const AnsiString& caption,
                      int type);
// The box with the comma-separated captions.
int ShowMsgBoxButtons(const AnsiString& text, const AnsiString& caption, const AnsiString& captions);
// The same, for the caller's own captions ("复制,移动,取消").
int ShowMsgBoxChoice(const AnsiString& text, const AnsiString& caption, const AnsiString& captions);

// As ShowMsgBoxButtons with the check box "全部同样选择" shown; ticked is 1
// when the box is ticked after the window closed, else 0.  The box keeps
// its tick from the previous showing.
struct MsgBoxForAllResult {
  int result = 2;
  int ticked = 0;
};
MsgBoxForAllResult ShowMsgBoxForAll(const AnsiString& text, const AnsiString& caption,
                                    const AnsiString& captions);

}  // namespace hlxk
