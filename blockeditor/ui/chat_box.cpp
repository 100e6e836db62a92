// The command box's widgets and its host over the block editor window.
#include "blockeditor/ui/chat_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "blockeditor/file_panel_model.h"
#include "blockeditor/program_graph_model.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "editor/ui/small_dialogs.h"
#include "foundation/list_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/work_files.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The controls the work-folder commands press, by caption: the command
// box runs them exactly as their buttons and menu items do, and does
// nothing where the window has no such control.
struct ControlOf {
  const char* caption;
  const char* control;
};
constexpr ControlOf kFolderControls[] = {
    {"作为工作文件夹", "SpeedButton43"}, {"回到工作文件夹", "SpeedButton30"}, {"新建文件夹", "L_newfolder"},
    {"改名", "L_Rename"},                {"上传", "L_up_from_sj"},           {"下载", "L_down_to_sj"},
    {"移走", "SB_MP4_Move"},             {"新建视频", "SB_New_MP4"},         {"抓屏", "SB_Copy_MP4"},
    {"资源文件夹", "SB_Resource"},       {"暂存文件夹", "SB_Temp_SC"},       {"文件夹返回", "SB_Back"},
    {"视频剪辑", "L_vedio_cut"},
    {"提取声音", "L_get_voice"},         {"声音剪辑", "L_sound_cut"},        {"发布视频", "LL_Web"},
    {"配字幕", "L_sound_text"},
};

// Presses the window's button or triggers its action of that object name;
// false when the window has none (or it is disabled).
bool PressControl(QWidget& window, const char* name) {
  if (auto* b = window.findChild<QAbstractButton*>(name); b && b->isEnabled()) {
    b->click();
    return true;
  }
  if (auto* a = window.findChild<QAction*>(name); a && a->isEnabled()) {
    a->trigger();
    return true;
  }
  return false;
}

const char* ControlForCaption(std::string_view caption) {
  for (const ControlOf& c : kFolderControls)
    if (caption == platform::Utf8ToGbk(c.caption)) return c.control;
  return nullptr;
}

bool IsSoundOrVideo(std::string_view path, bool video) {
  const AnsiString ext = platform::ExtractFileExt(path);
  if (video) return EqualsNoCase(ext, ".mp4") || EqualsNoCase(ext, ".avi");
  return EqualsNoCase(ext, ".mp3") || EqualsNoCase(ext, ".wav");
}

// The command host over the editor window.
class TWindowChatHost : public TChatCommandHost {
 public:
  explicit TWindowChatHost(Tdlg_program_graph& w) : w_(w) {}

  void CloseEditor() override {
    if (w_.Model.AskSaveProgram() != platform::kIdCancel) w_.CloseEditor();
  }
  void QuitProgram() override { w_.SpeedButton13Click(); }

  void RunFolderCommand(const AnsiString& caption) override {
    // The flags mark the selected file in the folder's flag file.
    static const char* const kFlags[] = {"取消标注", "标注小红旗", "标注小绿旗", "标注小蓝旗", "标注小黄旗"};
    for (int n = 0; n < 5; ++n) {
      if (caption != platform::Utf8ToGbk(kFlags[n])) continue;
      if (w_.FilePanel().FlagSelected(n)) w_.ShowFileRows();
      return;
    }
    if (const char* control = ControlForCaption(caption)) PressControl(w_, control);
  }
  AnsiString SelectedFileName() const override { return w_.SelectedFileName(); }
  AnsiString CurrentFolder() const override {
    return w_.CurrentFolder().empty() ? AnsiString() : w_.CurrentFolder() + "\\";
  }
  void RunFileCommand(const AnsiString& caption, const AnsiString& path) override {
    if (caption == "播放"_gbk && IsSoundOrVideo(path, false)) {
      w_.Run->Runtime().xk_playsound_bk(path);
      return;
    }
    if (caption.compare(0, ("声音剪掉"_gbk).size(), "声音剪掉"_gbk) == 0) return;
    if (const char* control = ControlForCaption(caption)) PressControl(w_, control);
  }
  bool FindVideoToPublish() override {
    if (!IsSoundOrVideo(SelectedFileName(), true)) return false;
    TFilePanelModel& panel = w_.FilePanel();
    for (int i = 0; i < panel.Rows.Count(); ++i) {
      const AnsiString name = RowName(panel.Rows[i]);
      if (RowKind(panel.Rows[i]) != 1 || !EqualsNoCase(platform::ExtractFileExt(name), ".mp4")) continue;
      if (!platform::FileExists(panel.PathOf(platform::ChangeFileExt(name, ".g")))) continue;
      panel.Selected = i;
      w_.ShowFileRows();
      break;
    }
    return true;
  }
  void PublishVideo() override { PressControl(w_, "LL_Web"); }

  void InsertMaterialStatement(const AnsiString& fileName) override {
    w_.Model.InsertMaterialStatement(fileName);
    w_.StatementPanel().Refresh();
  }
  void InsertBackgroundStatement(const AnsiString& fileName) override {
    w_.Model.InsertBackgroundStatement(fileName);
    w_.StatementPanel().Refresh();
  }
  void SetBackgroundSound(const AnsiString& path) override {
    w_.Model.SetBackgroundSound(path);
    w_.StatementPanel().Refresh();
  }
  void InsertTextFileAsSubtitles(const AnsiString& path) override { PasteFile(path, true); }
  void InsertTextFileAsSpeech(const AnsiString& path) override { PasteFile(path, false); }
  void InsertStatementByKeyword(const AnsiString& keyword) override {
    w_.Model.InsertStatement(keyword);
    w_.StatementPanel().Refresh();
  }
  void SelectOrInsertSetting(const AnsiString& keyword, const AnsiString& title) override {
    w_.Model.SelectOrInsertSetting(keyword, title);
    w_.StatementPanel().Refresh();
  }
  void ApplyTextToStatement(const AnsiString& text) override {
    w_.Model.ApplyTextToStatement(text);
    w_.StatementPanel().Refresh();
  }

  TStringList PersonMaterials() const override { return w_.PersonMaterialFiles(); }
  TStringList MaterialEntries() const override {
    // The built-in index is read once and kept for the program run.
    static TStringList index;
    if (index.Empty()) {
      index = w_.Model.MaterialLists.BuiltInLists().MaterialNames;
    }
    TStringList out = index;
    ListMaterialAndPictureFiles(UserResourceFolder, out);
    ListMaterialAndPictureFiles(ProgramWorkFolder, out);
    return out;
  }
  TStringList PictureFiles() const override {
    TStringList out;
    ListPictureFiles(UserResourceFolder, out);
    ListPictureFiles(ProgramWorkFolder, out);
    return out;
  }
  void SetSpeaker(const AnsiString& name) override {
    w_.Model.SelectOrInsertSpeaker(name);
    w_.Model.SetSpeakerInRange(name, 0, w_.Model.ProgramLines.Count() - 1);
    w_.StatementPanel().Refresh();
  }
  void ReplacePerson(const AnsiString& from, const AnsiString& to) override {
    w_.Model.PushUndo();
    if (w_.Model.ReplaceRole(from, to) > 0) {
      w_.Model.Modified = true;
      w_.Model.Refresh();
    }
  }

 private:
  void PasteFile(const AnsiString& path, bool subtitles) {
    if (!platform::FileExists(path)) return;
    w_.Model.PasteTextAs(ReadTextFile(path), subtitles);
    w_.StatementPanel().Refresh();
  }
  Tdlg_program_graph& w_;
};

}  // namespace

TChatBox::TChatBox(Tdlg_program_graph& owner, QWidget* parent)
    : QWidget(parent), owner_(owner), windowHost_(std::make_unique<TWindowChatHost>(owner)) {
  host_ = windowHost_.get();
  setObjectName("Pn_Chat");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  edChat_ = new QLineEdit(this);
  edChat_->setObjectName("EdChat");
  edChat_->installEventFilter(this);
  row->addWidget(edChat_, 1);
  send_ = RowButton(this, row, "SB_Chat_Send", "发送"_gbk, "发送"_gbk);
  list_ = RowButton(this, row, "SB_Chat_List", "?", "说话命令表"_gbk);
  pnChat1_ = new QLabel(Q("<--输入命令"_gbk), this);
  pnChat1_->setObjectName("PnChat1");
  pnChat2_ = new QLabel(Q("用语音鼠标可以直接说话命令"_gbk), this);
  pnChat2_->setObjectName("PnChat2");
  for (QLabel* l : {pnChat1_, pnChat2_}) {
    l->installEventFilter(this);
    row->addWidget(l, 1);
  }
  connect(send_, &QToolButton::clicked, this, [this] { SB_Chat_SendClick(); });
  connect(list_, &QToolButton::clicked, this, [this] { SB_Chat_ListClick(); });
  connect(edChat_, &QLineEdit::textChanged, this, [this] { EdChatChange(); });
  hide();
}

TChatBox::~TChatBox() = default;

void TChatBox::SetHost(TChatCommandHost* host) { host_ = host ? host : windowHost_.get(); }

void TChatBox::SB_ChatClick() {
  if (captions_.Empty()) FillChatCommands(captions_);
  setVisible(!isVisible());
  if (isVisible()) edChat_->setFocus();
}

void TChatBox::SB_Chat_SendClick() {
  RunAndEmpty(input_.Send(platform::QStringToGbk(edChat_->text()), owner_.Model.DemoMode));
}

void TChatBox::EdChatChange() {
  if (emptying_) return;
  RunAndEmpty(input_.TextChanged(platform::QStringToGbk(edChat_->text()), owner_.Model.DemoMode));
}

void TChatBox::RunAndEmpty(const AnsiString& command) {
  if (command.empty()) return;
  RunCommandText(command);
  emptying_ = true;
  edChat_->clear();
  emptying_ = false;
  input_.KeyUp();
}

void TChatBox::RunCommandText(const AnsiString& text) {
  if (captions_.Empty()) FillChatCommands(captions_);
  const TChatOutcome outcome = hlxk::RunCommandText(text, captions_, *host_);
  pnChat1_->setText(Q(outcome.understood));
  pnChat2_->setText(Q(outcome.result));
}

void TChatBox::EdChatDblClick() {
  if (!edChat_->text().isEmpty()) edChat_->selectAll();
  else SB_Chat_ListClick();
}

void TChatBox::SB_Chat_ListClick() {
  if (captions_.Empty()) FillChatCommands(captions_);
  AnsiString command;
  if (ShowCommandList(list_, captions_, command) != 1 || command.empty()) return;
  edChat_->setText(Q(command));
  SB_Chat_SendClick();
}

bool TChatBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edChat_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          SB_Chat_SendClick();
          return true;
        }
        input_.KeyDown();
        break;
      }
      case QEvent::KeyRelease: input_.KeyUp(); break;
      case QEvent::MouseButtonDblClick: EdChatDblClick(); return true;
      default: break;
    }
  } else if ((watched == pnChat1_ || watched == pnChat2_) && event->type() == QEvent::MouseButtonPress) {
    edChat_->setFocus();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace hlxk
