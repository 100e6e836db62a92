// The project side of the block editor window's file panel over the
// project model (blockeditor/video_projects.h): the start pad of video
// creation, new, merged and moved projects, the visits to the resource and
// temporary material folders with the back button, materials copied in,
// the "新建" file commands, the first-action setting of motion files and
// showing every statement hidden at design time.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blocklang/block_program_file.h"
#include "blocklang/program_run_state.h"
#include "editor/block_editor_folders.h"
#include "editor/settings_file.h"
#include "editor/ui/small_dialogs.h"
#include "editor/ui/start_pads.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/message_box.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui_services.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// A button of the file panel's tool row, by name.
QToolButton* PanelButton(QWidget* panel, const char* name) { return panel->findChild<QToolButton*>(name); }

}  // namespace

// The project moves' questions with their own buttons, and where moved
// projects go.
int Tdlg_program_graph::AskKeepDestination(const AnsiString& text) {
  const int r = ShowMsgBoxButtons(text, "提示"_gbk, "是的,换目的地,取消"_gbk);
  return r == 1000 ? 1 : r == 1001 ? 2 : 3;
}

TMoveClashAnswer Tdlg_program_graph::AskOverwrite(const AnsiString& text) {
  const MsgBoxForAllResult r = ShowMsgBoxForAll(text, "提示"_gbk, "是,否"_gbk);
  return TMoveClashAnswer{r.result == platform::kIdYes, r.ticked == 1};
}

AnsiString Tdlg_program_graph::ChooseMoveFolder(const AnsiString& start) { return platform::Ui().AskFolderName(start); }

AnsiString Tdlg_program_graph::MoveDestination() {
  return hosts_.folders ? hosts_.folders->ProjectMoveFolder() : movedTo_;
}

void Tdlg_program_graph::RememberMoveDestination(const AnsiString& folder) {
  movedTo_ = folder;
  if (hosts_.folders != nullptr) hosts_.folders->KeepProjectMoveFolder(folder);
}

void Tdlg_program_graph::BuildProjectCommands() {
  const auto tool = [this](const char* name, const char* text, const AnsiString& hint, auto&& slot) {
    return AddFilePanelTool(name, text, hint, slot);
  };
  QToolButton* newProject = tool("SB_New_MP4", "+P", "新建视频项目(在工作文件夹下)"_gbk, [] {});
  connect(newProject, &QToolButton::clicked, this, [this, newProject] { NewVideoProject(newProject, false); });
  tool("SB_Merge_MP4", "M", "视频项目合并"_gbk, [this] {
    if (Model.DemoMode) return;
    if (const auto made = BlockEditorDialogs().MergeProjects(filePanel_.CurrentFolder)) {
      filePanel_.FillFileList("1", platform::ExtractFileName(*made));
      ShowFileRows();
    }
  });
  tool("SB_MP4_Move", "->", "视频项目移走"_gbk, [this] {
    if (projects_.MoveProjectsAway()) ShowFileRows();
    else if (!Model.DemoMode) ShowFileRows();  // the remembered destination may have opened
  });
  tool("SB_Resource", "Re", "打开我的素材资源文件夹"_gbk, [this] {
    projects_.VisitResourceFolder(UserResourceFolder);
    ShowProjectButtons();
  });
  tool("SB_Back", "<-", "回到原文件夹"_gbk, [this] { ProjectBack(); });
  tool("SB_R_Move", "R+", "资源素材移过来"_gbk, [this] {
    AnsiString first;
    const int copied = projects_.CopyMaterialsIn(Model.ProgramLines, UserResourceFolder, &first);
    if (copied == 0) return;
    filePanel_.FillFileList("1", first);
    ShowFileRows();
    Model.MaterialLists.Forget();
    Tell("移入 "_gbk + IntToText(copied) + " 个素材"_gbk);
  });

  // The temporary material folder: a left press offers the menu once the
  // folder is set up, a right press opens it.
  scPathMenu_ = new QMenu(this);
  scPathMenu_->setObjectName("sc_path_menu");
  scPathMenu_->addAction(Q("打开暂存素材文件夹(&A)"_gbk), this, [this] { OpenTempMaterialFolder(true); });
  QAction* leave = scPathMenu_->addAction(Q("退出暂存素材文件夹(&B)"_gbk), this, [this] {
    if (projects_.LeaveTempMaterialFolder()) ShowFileRows();
    ShowProjectButtons();
  });
  QAction* makeStage = scPathMenu_->addAction(Q("当前文件夹作为暂存素材文件夹(&C)"_gbk), this, [this] {
    // Nothing else shows the choice until the folder is opened: the hint
    // panel tells it.
    if (projects_.SetTempMaterialFolder(MaterialStageFile()))
      ShowHintMessage("暂存素材文件夹:"_gbk + platform::DisplayPath(MaterialStageFolder), 0);
  });
  // Greyed without a folder listed and while it is the temporary material
  // folder already.
  EnableWhileOpen(scPathMenu_, makeStage, [this] {
    return FolderListed() && DiffersNoCase(filePanel_.CurrentFolder, MaterialStageFolder);
  });
  connect(scPathMenu_, &QMenu::aboutToShow, this,
          [this, leave] { leave->setVisible(!projects_.TempMaterialReturnFolder.empty()); });
  QToolButton* stage = tool("SB_SC_Open", "T", "暂存素材文件夹(右键打开)"_gbk, [this] {
    if (platform::FileExists(MaterialStageFile())) scPathMenu_->popup(QCursor::pos() + QPoint(2, 2));
    else OpenTempMaterialFolder(true);
  });
  stage->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(stage, &QWidget::customContextMenuRequested, this, [this] { OpenTempMaterialFolder(true); });
  // The import button's right press: back from the temporary material
  // folder while visiting it, else into it.
  if (QToolButton* import = PanelButton(pnLeft_, "SpeedButton18")) {
    import->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(import, &QWidget::customContextMenuRequested, this, [this] {
      if (!projects_.TempMaterialReturnFolder.empty()) {
        projects_.BackTag = 1;
        ProjectBack();
      } else {
        OpenTempMaterialFolder(false);
      }
    });
  }

  // The file menu: new files, the first-action setting of motion files.
  QMenu* newFiles = fileMenu_->addMenu(Q("新建"_gbk));
  newFiles->setObjectName("N_New_File");
  for (const char* item : {"程序文件(&G)", "文本文件(&T)", "素材文件(&S)", "动作文件(&K)", "表情文件(&M)", "手形文件(&H)"}) {
    const AnsiString caption = platform::Utf8ToGbk(item);
    QAction* a = newFiles->addAction(Q(caption), this, [this, caption] { NewFileCommand(caption.substr(0, caption.find('('))); });
    // A new text file is made in the folder listed.
    if (caption == "文本文件(&T)"_gbk) EnableWhileOpen(newFiles, a, [this] { return FolderListed(); });
  }
  // The panel's new-file menu, and a new expression file as "表情文件(&M)".
  fileMenu_->addAction(Q("保存到本文件夹(&S)"_gbk), this, [this] {
    if (!Model.DemoMode && newScMenu_) newScMenu_->popup(QCursor::pos() + QPoint(2, 2));
  })->setObjectName("N_Save_Here");
  fileMenu_->addAction(Q("新建表情(&N)"_gbk), this, [this] { NewFileCommand("表情文件"_gbk); })
      ->setObjectName("N_New_Expression");
  QMenu* firstAction = fileMenu_->addMenu(Q("首动作只做定位"_gbk));
  firstAction->setObjectName("N_Track_Bg");
  for (int item = 15; item >= 5; --item) {
    const AnsiString scale = FirstActionScaleText(item);
    firstAction->addAction(MenuItemText("比例:"_gbk + scale + (item % 10 == 0 ? ".0" : "")), this, [this, scale] {
      const AnsiString name = filePanel_.SelectedFileName();
      if (EqualsNoCase(platform::ExtractFileExt(name), ".trk")) SetFirstActionScale(filePanel_.PathOf(name), scale);
    });
  }
  fileMenu_->addAction(Q("取消首动作定位"_gbk), this, [this] {
    const AnsiString name = filePanel_.SelectedFileName();
    if (EqualsNoCase(platform::ExtractFileExt(name), ".trk")) RemoveFirstActionScale(filePanel_.PathOf(name));
  });
  connect(fileMenu_, &QMenu::aboutToShow, this, [this, firstAction] {
    const bool track = EqualsNoCase(platform::ExtractFileExt(filePanel_.SelectedFileName()), ".trk");
    firstAction->menuAction()->setVisible(track);
    for (QAction* a : fileMenu_->actions())
      if (a->text() == Q("取消首动作定位"_gbk)) a->setVisible(track);
  });

  projects_.SetOwner(*this);
  // The developer's test window: the folders the runs use and the debug
  // text.
  if (testMenu_) {
    testMenu_->addAction(Q("打开测试对话窗口"_gbk), this, [this] {
      ShowDebugWindow(CurrentFolder() + "\r\n" + (hosts_.folders ? hosts_.folders->VideoTempFolder() : AnsiString()) + "\r\n" +
                      DebugText);
    });
    testMenu_->addAction(Q("测试"_gbk));
  }
  ShowProjectButtons();
}

void Tdlg_program_graph::ShowProjectButtons() {
  QToolButton* back = PanelButton(pnLeft_, "SB_Back");
  QToolButton* resource = PanelButton(pnLeft_, "SB_Resource");
  QToolButton* stage = PanelButton(pnLeft_, "SB_SC_Open");
  if (!back || !resource || !stage) return;
  const bool resourceVisit = projects_.BackShown && projects_.BackTag == 0;
  const bool stageVisit = projects_.BackShown && projects_.BackTag == 1;
  resource->setVisible(!resourceVisit);
  stage->setVisible(!stageVisit);
  // The back button stands where the button of its visit was.
  if (filePanelTools_ && projects_.BackShown) {
    filePanelTools_->removeWidget(back);
    filePanelTools_->insertWidget(filePanelTools_->indexOf(resourceVisit ? resource : stage), back);
  }
  back->setVisible(projects_.BackShown);
  if (QToolButton* in = PanelButton(pnLeft_, "SB_R_Move")) in->setVisible(projects_.MaterialsInShown);
  if (QToolButton* up = PanelButton(pnLeft_, "SB_Last")) up->setToolTip(Q(projects_.UpHint()));
}

void Tdlg_program_graph::ProjectBack() {
  projects_.Back();
  ShowFileRows();
  ShowProjectButtons();
}

void Tdlg_program_graph::OpenTempMaterialFolder(bool messages) {
  if (Model.DemoMode) return;
  if (projects_.OpenTempMaterialFolder(MaterialStageFile(), messages)) ShowFileRows();
  ShowProjectButtons();
}

AnsiString Tdlg_program_graph::AskProjectName(QWidget* near, bool centred, const AnsiString& base) {
  if (Questions) return Questions->ProjectName(near, centred, base);
  const AnsiString answer = AskName(near, centred ? 1 : 0, "输入项目名称"_gbk, base);
  return answer.starts_with("1=") ? answer.substr(2) : AnsiString();
}

void Tdlg_program_graph::NewVideoProject(QWidget* near, bool centred) {
  if (Model.DemoMode && near != nullptr && near->objectName() == "SB_New_MP4") return;
  const AnsiString name = AskProjectName(near, centred, filePanel_.WorkPathOrDrive());
  if (!projects_.NewVideoProject(name)) return;
  ShowFileRows();
  Model.DemoMode = false;
  filePanel_.DemoMode = false;
  if (Model.NewProgramCommand()) ProgramReplaced();
}

void Tdlg_program_graph::NewItemRow(int choice) {
  if (choice == 1) L_newfolderClick();
  else if (choice == 6) NewVideoProject(listFile_, true);
  else if (choice == 7) SBNewClick();
}

void Tdlg_program_graph::NewFileCommand(const AnsiString& kind) {
  if (kind == "文本文件"_gbk) {
    // No question: a text beside the selected sound, or "文本".
    NewTextFile();
    return;
  }
  if (Model.AskSaveProgram() == platform::kIdCancel) return;
  // A new material is drawn with the program's materials and drawings at
  // hand, listed before the work folder turns to the project folder.
  if (kind == "素材文件"_gbk) FillMainMaterialLists();
  // The main window's next save starts in the project folder.
  ProgramWorkFolder = filePanel_.CurrentFolder;
  const auto closeIf = [this](bool tookOver) {
    if (tookOver) CloseEditor();
  };
  const AnsiString figure = [this] {
    const AnsiString name = MaterialOfSelection();
    return name.empty() ? StandardPersonName() : name;
  }();
  if (kind == "程序文件"_gbk) {
    if (Run->Running()) SB_StopClick();
    Model.NewProgram();
    ProgramReplaced();
    NewProgramWizard();
  } else if (kind == "素材文件"_gbk) {
    closeIf(DrawNewInMainWindow(2, ProgramWorkFolder));
  } else if (kind == "动作文件"_gbk) {
    closeIf(BlockEditorDialogs().NewAction(figure));
  } else if (kind == "表情文件"_gbk) {
    closeIf(BlockEditorDialogs().NewExpression(figure));
  } else if (kind == "手形文件"_gbk) {
    // Hand pictures are kept in the resource folder's "手".
    const AnsiString hands = UserResourceFolder + "\\手"_gbk;
    platform::ForceDirectories(hands);
    ProgramWorkFolder = hands;
    closeIf(DrawNewInMainWindow(2, hands));
  }
}

void Tdlg_program_graph::OfferVideoStart() {
  if (videoStartOffered_ || !Model.VideoCreation) return;
  videoStartOffered_ = true;
  QTimer::singleShot(100, this, [this] {
    if (!isVisible()) return;
    auto* pad = new Tdlg_mp4_start(this);
    pad->setAttribute(Qt::WA_DeleteOnClose);
    pad->adjustSize();
    pad->move(frameGeometry().center() - QPoint(pad->width() / 2, pad->height() / 2));
    // The pad does not hold the window up: its answer arrives when it is
    // closed.
    connect(pad, &QDialog::finished, this, [this, pad](int answer) { VideoStartAnswer(answer, pad->ChosenFile); });
    pad->open();
  });
}

void Tdlg_program_graph::VideoStartAnswer(int answer, const AnsiString& chosenFile) {
  switch (answer) {
    case 1: {
      if (filePanel_.WorkPath.empty()) {
        // The folder offered is the one the panel shows or, while it shows
        // none, the data folder: the project never lands in a folder
        // nobody named.
        const AnsiString offered = filePanel_.CurrentFolder.empty() ? filePanel_.ProgramFolder : filePanel_.CurrentFolder;
        const int r = offered.empty() ? platform::kIdNo
                                      : platform::Ui().ShowMessage("把文件夹("_gbk + platform::DisplayPath(offered) +
                                                                       ")作为工作文件夹吗？"_gbk,
                                                                   "提示"_gbk, platform::kMsgYesNo);
        if (r == platform::kIdYes) {
          filePanel_.WorkPath = offered;
          filePanel_.WriteWorkPath();
          if (DiffersNoCase(offered, filePanel_.CurrentFolder)) SetCurrentFolder(offered);
          else FillFileList();
        } else if (!ChooseWorkPath()) {
          return;
        }
      }
      NewVideoProject(this, true);
      break;
    }
    case 3:
      A5Click();
      break;
    case 4:
      if (chosenFile.empty() || Model.AskSaveProgram() == platform::kIdCancel) return;
      if (Model.OpenProgramFile(chosenFile)) {
        NoteRecentProgram(chosenFile);
        ProgramReplaced();
      }
      break;
    case 6:
      SB_OpenClick();
      break;
    case 7:
      SB_DemoClick();
      break;
    default:
      break;
  }
}

void Tdlg_program_graph::SpeedButton29Click() {
  if (Model.DesignHiddenIds.Empty()) return;
  Model.DesignHiddenIds.Clear();
  StartLayoutTimer();
}

}  // namespace hlxk
