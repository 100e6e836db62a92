// The block editor's command box Pn_Chat, opened by the toolbar button
// SB_Chat ("智能对话"): the edit EdChat, the send button, the command list
// button and two panels showing what was understood and the result.  The
// matching and the carrying out live in blockeditor/chat_commands.h; this
// file turns the edit's keys into sends and implements the command host
// over the editor window.
#pragma once

#include <QWidget>
#include <memory>

#include "blockeditor/chat_commands.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace hlxk {

class Tdlg_program_graph;

class TChatBox : public QWidget {
  Q_OBJECT
 public:
  TChatBox(Tdlg_program_graph& owner, QWidget* parent);
  ~TChatBox() override;

  QLineEdit* EdChat() const { return edChat_; }
  QLabel* PnChat1() const { return pnChat1_; }
  QLabel* PnChat2() const { return pnChat2_; }
  QToolButton* SB_Chat_Send() const { return send_; }
  QToolButton* SB_Chat_List() const { return list_; }
  const TStringList& Captions() const { return captions_; }
  TChatCommandHost& Host() { return *host_; }
  // Replaces the host (tests); nullptr puts the window's host back.
  void SetHost(TChatCommandHost* host);

  // SB_Chat: the captions are loaded the first time, the box shows or hides.
  void SB_ChatClick();
  void SB_Chat_SendClick();
  void SB_Chat_ListClick();
  void EdChatChange();
  void EdChatDblClick();
  // Matches and runs one command and shows the outcome.
  void RunCommandText(const AnsiString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunAndEmpty(const AnsiString& command);
  Tdlg_program_graph& owner_;
  QLineEdit* edChat_ = nullptr;
  QLabel* pnChat1_ = nullptr;
  QLabel* pnChat2_ = nullptr;
  QToolButton* send_ = nullptr;
  QToolButton* list_ = nullptr;
  TStringList captions_;
  TChatInput input_;
  std::unique_ptr<TChatCommandHost> windowHost_;
  TChatCommandHost* host_ = nullptr;
  bool emptying_ = false;  // the edit is emptied after a command
};

}  // namespace hlxk
