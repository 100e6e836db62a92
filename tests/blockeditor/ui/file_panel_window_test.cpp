// The block editor window's file panel and demo button over a temporary
// folder: rows shown from the panel model, entering and leaving folders,
// opening rows by their kind, the two name editors, files dropped from
// outside, and the inert panel of a demo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>
#include <QUrl>
#include <QFile>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/program_folder_window_fixture.h"
#include "blocklang/block_program_file.h"
#include "media/phone_shares.h"
#include "media/ui/phone_upload_window.h"
#include "editor/scoped_data_folder.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/data_folder.h"
#include "support/fake_character_tool_hosts.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Exercises the editor window's file panel on a small folder built for each test. Rows are model
// strings, "0=name" for a folder and "1=name" for a file. A test selects a row in the model or by
// a real click, acts through a window method, menu or tool button, then checks the list widget,
// the model and the disk. Model paths use backslashes and go through ModelToQPath before Qt sees
// them. Answers to dialogs are queued in the fake services before the action that asks. The demo
// dialog, desktop opener and phone settings are process-wide, so tests that replace them put them
// back.
class FilePanelWindowTest : public testing_support::ProgramFolderWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so nothing is written unless the temporary
    // program folder is there.
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    // Creates proj and sub in one call. The sub folder stays empty, which several tests rely on.
    platform::ForceDirectories(root + "\\sub");
    // One statement line, so opening this program gives exactly one entry in ProgramLines.
    ASSERT_TRUE(platform::WriteWholeFile(root + "\\a.g", "标签=名称:甲\r\n"_gbk).ok);
    window.show();
  }
  // Reads the captions from the list widget, not from the model, so it proves that the rows were
  // really shown.
  QStringList Shown() const {
    QStringList names;
    for (int i = 0; i < window.ListFile()->count(); ++i) names << window.ListFile()->item(i)->text();
    return names;
  }
  void Select(const AnsiString& row) {
    // The list is filled again first so that files the test has just written can be found.
    // ShowFileRows then carries the model's selection over to the widget.
    window.FillFileList();
    window.FilePanel().Selected = window.FilePanel().FindRow(row);
    // FindRow gives a negative index for an unknown row. The assertion leaves only this helper,
    // and the calling test carries on.
    ASSERT_GE(window.FilePanel().Selected, 0) << row;
    window.ShowFileRows();
  }
  // True for files and folders alike; tests that need a folder call DirectoryExists.
  bool Has(const AnsiString& path) const { return QFile::exists(platform::ModelToQPath(path)); }
  static void Key(QWidget* w, int key, const QString& text = {}) {
    // Only the press is sent. The text matters for the list's type-to-filter, which shows the
    // characters as typed; Enter and Esc need none.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
  QToolButton* Tool(const char* name) const { return window.PnLeft()->findChild<QToolButton*>(name); }
  // A left click on the middle of a row, as the user makes it.
  void ClickRow(const AnsiString& row) {
    const int i = window.FilePanel().FindRow(row);
    ASSERT_GE(i, 0) << row;
    QWidget* viewport = window.ListFile()->viewport();
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, window.ListFile()->visualItemRect(window.ListFile()->item(i)).center());
  }
};

// What the desktop was asked to open, for the test's life.
struct FakeDesktop {
  FakeDesktop() {
    SetDesktopOpener([this](const QUrl& url) {
      opened << url.toLocalFile();
      return true;
    });
  }
  // The installed opener holds a pointer to this object, so it must be removed before the object
  // goes.
  ~FakeDesktop() { SetDesktopOpener({}); }
  QStringList opened;
};

TEST_F(FilePanelWindowTest, RowsOpenFoldersAndPrograms) {
  window.SetCurrentFolder(root);
  // The parent row comes first, then folders, then files, so the indexes used below are 0 for
  // "..", 1 for sub and 2 for a.g.
  EXPECT_EQ(Shown(), (QStringList{"..", "sub", "a.g"}));
  EXPECT_EQ(ProgramWorkFolder, root) << "the work folder follows the panel";
  EXPECT_EQ(window.PnLeft()->findChild<QLabel*>("PnPath")->text(), platform::ModelToQPath(root)) << "as the system writes it";

  window.FilePanel().Selected = 1;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  // A folder without entries shows two command rows after "..": one for a new item, one for the
  // upload by phone.
  EXPECT_EQ(Shown(), (QStringList{"..", Q("新建"_gbk), Q("扫二维码上传素材"_gbk)}));
  window.FilePanel().Selected = 0;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_EQ(window.ListFile()->currentItem()->text(), "sub") << "the folder just left is selected";

  window.FilePanel().Selected = 2;
  window.OpenSelectedRow();
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\a.g");
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
}

// An opened program notes its folder for "历史文件夹"; a chosen recent
// folder opens with its first program, or with an empty untitled one, and
// one that is gone is told.
TEST_F(FilePanelWindowTest, RecentFoldersOpenWithTheirFirstProgramOrAnEmptyOne) {
  window.SetCurrentFolder(root);
  Select("1=a.g");
  window.OpenSelectedRow();
  // Entering sub opens no program there, so only root has been noted and the recent list has one
  // entry.
  window.SetCurrentFolder(root + "\\sub");
  const TStringList recent = window.FilePanel().RecentFoldersForMenu();
  ASSERT_EQ(recent.Count(), 1);
  EXPECT_EQ(recent[0], root);

  // Drops the open program, so that the file name checked below can only come from the chosen
  // folder.
  window.Model.NewProgram();
  window.ChooseRecentFolder(root);
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\a.g");
  EXPECT_EQ(window.ListFile()->currentItem()->text(), "a.g");

  // sub holds no program, so the choice leaves an untitled one with no lines instead of keeping
  // a.g open.
  window.ChooseRecentFolder(root + "\\sub");
  EXPECT_TRUE(window.Model.ProgramFileName.empty());
  EXPECT_TRUE(window.Model.ProgramLines.Empty());

  ui.messages.clear();
  window.ChooseRecentFolder(root + "\\gone");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "不存在！"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "告知"_gbk);
  // A folder that is gone does not move the panel; it stays where the last good choice put it.
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
}

TEST_F(FilePanelWindowTest, ProgramRowOpensThenRunsOnTheNextOpening) {
  window.SetCurrentFolder(root);
  Select("1=a.g");
  window.OpenSelectedRow();
  ASSERT_EQ(window.Model.ProgramFileName, root + "\\a.g");
  EXPECT_FALSE(window.Run->Running());
  // The same call as before, but the row now names the program already open, so it starts a run
  // instead of loading again.
  window.OpenSelectedRow();
  EXPECT_TRUE(window.Run->Running()) << "the open program's row runs it";
  // Ends the run before the window is torn down.
  window.SB_StopClick();
}

TEST_F(FilePanelWindowTest, InPlaceEditorRenamesOnEnterOnlyWhenChanged) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\clip.mp4", "v").ok);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  // The index is used for three openings of the editor. That holds because the first two leave the
  // name, and so the order of rows, unchanged.
  const int row = window.FilePanel().FindRow("1=clip.mp4");
  window.OpenListFileEdit(row);
  QLineEdit* edit = window.ListFile_Edit();
  ASSERT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->text(), "clip.mp4");
  Key(edit, Qt::Key_Return);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_TRUE(Has(root + "\\clip.mp4")) << "no change, no rename";

  window.OpenListFileEdit(row);
  edit->selectAll();
  edit->insert("b");  // typed: counts as a change
  Key(edit, Qt::Key_Escape);
  EXPECT_TRUE(Has(root + "\\clip.mp4")) << "Esc leaves the name";

  window.OpenListFileEdit(row);
  // A double click offers the folder's own name for a video.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(edit, &dbl);
  // Only the base name is offered, taken from the folder proj. The extension is added back on
  // Enter, so clip.mp4 becomes proj.mp4.
  EXPECT_EQ(edit->text(), "proj");
  Key(edit, Qt::Key_Return);
  EXPECT_TRUE(Has(root + "\\proj.mp4")) << "the extension is kept";
  EXPECT_FALSE(Has(root + "\\clip.mp4"));
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=proj.mp4");

  window.OpenListFileEdit(window.FilePanel().FindRow("0=.."));
  EXPECT_FALSE(edit->isVisible()) << "the parent row has no name to change";
}

TEST_F(FilePanelWindowTest, NamePanelMakesAndRenamesFolders) {
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  window.L_newfolderClick();
  ASSERT_TRUE(window.PnFolder()->isVisible());
  EXPECT_EQ(window.EdTxt()->text(), Q("新文件夹"_gbk));
  // The name has a space inside, which must survive into the folder on disk and into the row.
  window.EdTxt()->setText(Q("我的 作品"_gbk));
  Key(window.EdTxt(), Qt::Key_Return);
  EXPECT_FALSE(window.PnFolder()->isVisible());
  EXPECT_TRUE(platform::DirectoryExists(root + "\\" + "我的 作品"_gbk));
  EXPECT_EQ(window.FilePanel().SelectedRow(), "0="_gbk + "我的 作品"_gbk);

  // An existing name keeps the panel open and changes nothing.
  window.L_newfolderClick();
  // sub already exists from SetUp, so OK is refused and the panel stays open until Esc.
  window.EdTxt()->setText("sub");
  window.BnFolder_OKClick();
  EXPECT_TRUE(window.PnFolder()->isVisible());
  Key(window.EdTxt(), Qt::Key_Escape);
  EXPECT_FALSE(window.PnFolder()->isVisible());

  Select("0=sub");
  // Renaming uses the same panel as a new folder, but starts from the selected row's name. The
  // selection then follows the folder to its new name.
  window.L_RenameClick();
  EXPECT_EQ(window.EdTxt()->text(), "sub");
  window.EdTxt()->setText("sub2");
  window.BnFolder_OKClick();
  EXPECT_TRUE(platform::DirectoryExists(root + "\\sub2"));
  EXPECT_EQ(window.FilePanel().SelectedRow(), "0=sub2");
}

TEST_F(FilePanelWindowTest, FilesDroppedFromOutsideComeInOnlyWhileThePanelShows) {
  const AnsiString outside = platform::ProgramFolderModelPath() + "\\outside";
  platform::ForceDirectories(outside + "\\dir");
  ASSERT_TRUE(platform::WriteWholeFile(outside + "\\a.g", "x").ok);
  ASSERT_TRUE(platform::WriteWholeFile(outside + "\\pic.png", "p").ok);
  window.SetCurrentFolder(root);
  // Sends one file and one folder in a single drop. The mime data must outlive both events, which
  // only point to it; sendEvent delivers at once, so a local is enough.
  const auto drop = [this, &outside] {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(outside + "\\pic.png")),
                  QUrl::fromLocalFile(platform::ModelToQPath(outside + "\\dir"))});
    // A drop goes to the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  };
  // The same drop is made twice, with the panel closed and then open, so only the panel's state
  // can explain the different result.
  drop();
  EXPECT_FALSE(Has(root + "\\pic.png")) << "the panel is closed";
  window.ShowFilePanel(true);
  drop();
  EXPECT_TRUE(Has(root + "\\pic.png"));
  EXPECT_FALSE(platform::DirectoryExists(root + "\\dir")) << "folders are not taken";
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=pic.png");
  // A name already there comes in beside it; the original stays.
  window.AcceptDroppedFile(outside + "\\a.g");
  // The incoming a.g clashes with the one from SetUp and is stored as a_复制.g.
  EXPECT_TRUE(Has(root + "\\a_复制.g"_gbk));
  std::string kept;
  platform::ReadWholeFile(root + "\\a.g", kept, 1 << 10);
  // The outside file contains "x", so finding the label line shows that the original was not
  // overwritten.
  EXPECT_EQ(kept, "标签=名称:甲\r\n"_gbk);
}

TEST_F(FilePanelWindowTest, LongMotionRowOffersTheSplitAndNeverOpens) {
  TStringList lines;
  // 61 short lines are enough for the window to call the file too large and offer to split it.
  for (int i = 0; i < 61; ++i) lines.Add("p=1");
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\m.trk", lines.Text()).ok);
  window.SetCurrentFolder(root);
  Select("1=m.trk");
  // Declining the split ends the opening there. The question is the only message, and the editor
  // window is not closed.
  ui.answers = {platform::kIdNo};
  window.OpenSelectedRow();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太大，需要分解，分解吗？"_gbk);
  EXPECT_TRUE(window.isVisible()) << "the editor stays";
}

TEST_F(FilePanelWindowTest, FileMenuFollowsTheSelectedRow) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\v.mp4", "v").ok);
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\s.mp3", "s").ok);
  window.SetCurrentFolder(root);
  QMenu* menu = window.findChild<QMenu*>("FileMenu");
  ASSERT_NE(menu, nullptr);
  // Looks at the menu's own entries, not into submenus, and gives null for an unknown caption. The
  // assertions below check the three captions before their actions are used.
  const auto action = [menu](const AnsiString& caption) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->text() == Q(caption)) return a;
    return nullptr;
  };
  ASSERT_NE(action("提取声音"_gbk), nullptr);
  ASSERT_NE(action("音频剪辑与字幕编辑"_gbk), nullptr);
  ASSERT_NE(action("临摹视频动作"_gbk), nullptr);
  Select("1=v.mp4");
  // The states are worked out when the menu pops up, so this must follow every change of
  // selection.
  window.FileMenuPopup();
  EXPECT_TRUE(action("提取声音"_gbk)->isEnabled());
  EXPECT_FALSE(action("音频剪辑与字幕编辑"_gbk)->isEnabled());
  EXPECT_TRUE(action("临摹视频动作"_gbk)->isVisible());
  Select("1=s.mp3");
  window.FileMenuPopup();
  EXPECT_FALSE(action("提取声音"_gbk)->isEnabled());
  EXPECT_TRUE(action("音频剪辑与字幕编辑"_gbk)->isEnabled());
  // The tracing item is hidden for a sound, whereas the extract and edit items stay visible and
  // are only greyed.
  EXPECT_FALSE(action("临摹视频动作"_gbk)->isVisible());
  EXPECT_TRUE(action("打开(&O)"_gbk)->isEnabled());
}

TEST_F(FilePanelWindowTest, TracingAVideoRowHandsItToTheMainWindow) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\v.mp4", "v").ok);
  fakes::FakeCharacterToolHosts hosts;
  // This test needs a window with a document host, so it builds its own after the hosts it points
  // to. The fixture's Select works on the other window, which is why the selection is made by hand
  // here.
  Tdlg_program_graph traced({nullptr, &hosts.documents, nullptr, nullptr});
  traced.show();
  traced.SetCurrentFolder(root);
  traced.FillFileList();
  traced.FilePanel().Selected = traced.FilePanel().FindRow("1=v.mp4");
  traced.ShowFileRows();
  QAction* trace = nullptr;
  for (QAction* a : traced.findChild<QMenu*>("FileMenu")->actions())
    if (a->text() == Q("临摹视频动作"_gbk)) trace = a;
  ASSERT_NE(trace, nullptr);
  trace->trigger();
  EXPECT_EQ(hosts.documents.tracedVideos, (std::vector<AnsiString>{root + "\\v.mp4"}));
  // The host has recorded the video but its answer is still a refusal, so the editor must remain
  // open.
  EXPECT_TRUE(traced.isVisible()) << "refused: the editor stays";
  // With the host accepting, the same action closes the editor.
  hosts.documents.tracingAnswer = true;
  trace->trigger();
  EXPECT_FALSE(traced.isVisible()) << "the main window took the video";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FilePanelWindowTest, PhoneRowShowsItsCodeOnlyInTheEmptyFolderItReceivesInto) {
  // A fixed loopback address and port 0, by which the system picks a free port, keep the test
  // independent of the machine's network and of ports in use.
  SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
  SetPhoneSharePort(0);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root + "\\sub");
  // The dialog is found by its object name as a QDialog, so the cast relies on that name belonging
  // to the upload window.
  auto* upload = static_cast<Tdlg_read_sj*>(window.findChild<QDialog*>("dlg_read_sj"));
  ASSERT_NE(upload, nullptr);
  EXPECT_TRUE(upload->Server().Running());
  // The server receives into the folder being shown, so it has to stop whenever the panel leaves
  // that folder or closes.
  EXPECT_EQ(upload->Folder(), root + "\\sub");
  EXPECT_TRUE(window.PhoneRowCode()->isVisible());
  EXPECT_FALSE(window.PhoneRowCode()->pixmap().isNull());
  // root has entries and therefore no phone row, so its code is hidden and the server stops with
  // it.
  window.SetCurrentFolder(root);
  EXPECT_FALSE(window.PhoneRowCode()->isVisible());
  EXPECT_FALSE(upload->Server().Running()) << "another folder ends the upload";
  // Coming back starts the upload again, so that closing the panel can be tested as a second way
  // of ending it.
  window.SetCurrentFolder(root + "\\sub");
  EXPECT_TRUE(upload->Server().Running());
  window.ShowFilePanel(false);
  EXPECT_FALSE(upload->Server().Running()) << "a closed panel ends it";
  SetPhoneSharePort(kPhonePort);
  SetPhoneShareAddressSource(nullptr);
}

TEST_F(FilePanelWindowTest, ServerErrorsShowOverTheBottomPanelUntilClicked) {
  window.ShowServerError("disk gone");
  auto* message = window.PnB()->findChild<QLabel*>("PnB_Message");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->text(), "disk gone");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // A press alone hides the message; no release is needed.
  QApplication::sendEvent(message, &press);
  EXPECT_FALSE(message->isVisible());
}

TEST_F(FilePanelWindowTest, LanguageSwitchClosesTheBlockEditor) {
  QAction* python = nullptr;
  for (QAction* a : window.LanguageMenu()->actions())
    if (a->objectName() == "PythonB1") python = a;
  ASSERT_NE(python, nullptr);
  EXPECT_EQ(python->text(), Q("切换到Python语言编程窗口(&A)"_gbk));
  // The action closes this editor on its own, with no question answered beforehand.
  python->trigger();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FilePanelWindowTest, DemoButtonAsksTheInstalledList) {
  int asked = 0;
  // Stands in for the demo list, counting the calls and returning a default choice, which must
  // lead to no further action or message.
  SetDemoListDialog([&asked](int, int) {
    ++asked;
    return TBlockEditorDialogs::TDemoChoice{};
  });
  window.SB_Demo()->click();
  // The lambda refers to a local counter, so it is removed before the test returns.
  SetDemoListDialog({});
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(ui.messages.empty()) << "no message that the list is missing";
}

// The demo list's choices: a package file the user picks opens into the
// current folder and plays; a demo kept from an earlier download opens for
// editing from the editable demos' folder.
TEST_F(FilePanelWindowTest, DemoListOpensAPackageFileOrAKeptDemoForEditing) {
  const AnsiString src = platform::ProgramFolderModelPath() + "\\src";
  const AnsiString package = platform::ProgramFolderModelPath() + "\\film.gpk";
  platform::ForceDirectories(src);
  // The folder packed here holds a single program, p.g, which is the file expected to open in all
  // three cases below.
  ASSERT_TRUE(platform::WriteWholeFile(src + "\\p.g", "标签=名称:乙\r\n"_gbk).ok);
  ASSERT_EQ(PackFolder(src, package), 1);
  window.SetCurrentFolder(root);
  // The first member says what was chosen: in this test 6 asks for a package file, 3 watches a
  // demo and 1 opens it for editing.
  TBlockEditorDialogs::TDemoChoice choice{6, {}};
  // Captured by reference, so assigning to choice later changes what the same installed dialog
  // returns.
  SetDemoListDialog([&choice](int, int) { return choice; });
  ui.fileNames = {package};
  window.SB_Demo()->click();
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.filter, "包文件( *.gpk )|*.gpk|所有文件( *.* )|*.*"_gbk);
  // The package is unpacked into a folder named after it, so film.gpk in root gives root\film\p.g.
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\film\\p.g");
  EXPECT_TRUE(window.Timer_Play()->isActive()) << "the package's program plays";
  // The play timer is stopped after each opening so that it cannot start a run in the middle of
  // the next step.
  window.Timer_Play()->stop();

  // Watched demos open read-only from the system's temporary folder, here
  // one of the test's own.
  const QByteArray systemTemp = qgetenv("TMPDIR");
  const AnsiString ownTemp = platform::ProgramFolderModelPath() + "\\systemp";
  platform::ForceDirectories(ownTemp);
  // TMPDIR is changed only around the click that opens the watched demo and is put back straight
  // after it.
  qputenv("TMPDIR", platform::ModelToQPath(ownTemp).toLocal8Bit());
  const AnsiString kept = platform::JoinPath(window.Model.TempFolder(), "g_demo");
  platform::ForceDirectories(kept);
  // With the package already in g_demo, the choice can be opened without a download.
  ASSERT_TRUE(platform::CopyWholeFile(package, kept + "\\d2.gpk").ok);
  // The text before "=" is the package's file name and the rest its title, so d2.gpk leads to a
  // folder d2.
  choice = {3, "d2.gpk=一个示例"_gbk};
  window.SB_Demo()->click();
  qputenv("TMPDIR", systemTemp);
  EXPECT_TRUE(window.Model.DemoMode);
  EXPECT_EQ(window.Model.ProgramFileName, ownTemp + "\\winsys\\d2\\p.g");
  EXPECT_EQ(static_cast<QLabel*>(window.PnCaption())->text(), QStringLiteral("视频查看"));
  EXPECT_FALSE(window.PnB()->isEnabled()) << "the statement panel is inert";
  // Reads the recent-programs file anew on each call, so the two checks see its state after
  // watching and after editing.
  const auto recent = [] {
    std::string text;
    platform::ReadWholeFile(RecentProgramsFile(), text, 1 << 20);
    return AnsiString(text);
  };
  EXPECT_EQ(recent().find("winsys"), AnsiString::npos) << "a watched demo is no recent program";
  window.Timer_Play()->stop();

  choice = {1, "d2.gpk=一个示例"_gbk};
  window.SB_Demo()->click();
  SetDemoListDialog({});
  EXPECT_FALSE(window.Model.DemoMode) << "opened for editing";
  // The editable copy lies in a folder under the model's TempFolder, apart from the system's
  // temporary folder used for watching. Only this one is entered among the recent programs.
  EXPECT_EQ(window.Model.ProgramFileName,
            platform::JoinPath(window.Model.TempFolder(), "短视频示例"_gbk) + "\\d2\\p.g");
  // The caption names the program by its path on this system.
  EXPECT_EQ(static_cast<QLabel*>(window.PnCaption())->text(),
            QString::fromUtf8("积木编程 - ") + platform::ModelToQPath(window.Model.ProgramFileName));
  EXPECT_FALSE(static_cast<QLabel*>(window.PnCaption())->text().contains(QLatin1Char('\\')));
  EXPECT_TRUE(window.PnB()->isEnabled());
  EXPECT_NE(recent().find("d2"), AnsiString::npos);
  window.Timer_Play()->stop();

  // A demo to watch that does not come leaves the program editable.
  ui.messages.clear();
  // No such package has been kept and the fetch fails. The message adds .gpk to the name, and demo
  // mode must not stay on after the failure.
  choice = {3, "none"};
  SetDemoListDialog([&choice](int, int) { return choice; });
  window.SB_Demo()->click();
  SetDemoListDialog({});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "none.gpk下载不成功。"_gbk);
  EXPECT_FALSE(window.Model.DemoMode);
  EXPECT_TRUE(window.PnB()->isEnabled());
}

TEST_F(FilePanelWindowTest, DemoModeLeavesThePanelInert) {
  window.SetCurrentFolder(root);
  window.Model.DemoMode = true;
  // Row 1 is sub. Opening it would normally enter the folder, so an unchanged current folder shows
  // that the panel ignored the call.
  window.FilePanel().Selected = 1;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root);
  fakes::FakeProgramGraphQuestions questions;
  // Counts upload dialogs instead of showing them. The pointer is cleared below because the fake
  // is a local of this test.
  window.Questions = &questions;
  window.SpeedButton17Click(false);
  window.Questions = nullptr;
  EXPECT_EQ(questions.phoneUploads, 0) << "no phone upload during a demo";

  ASSERT_NE(window.SB_Demo(), nullptr);
  ASSERT_NE(window.Timer_Play(), nullptr);
  EXPECT_EQ(window.Timer_Play()->interval(), 1000);
}

TEST_F(FilePanelWindowTest, DebugPanelShowsRefreshesAndHidesOnEsc) {
  window.E1Click();
  ASSERT_NE(window.PnInfo(), nullptr);
  EXPECT_TRUE(window.PnInfo()->isVisible());
  EXPECT_TRUE(window.Timer_Info()->isActive());
  EXPECT_TRUE(window.PnInfo()->toPlainText().contains("scname_list------"));
  window.SetDebugPanelWidth(185);
  window.SetDebugPanelWidth(window.Paper()->width());
  // The second width asked for is the whole paper, and the panel takes it in full.
  EXPECT_EQ(window.PnInfo()->width(), window.Paper()->width());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Esc goes to the panel itself. Its refresh timer must stop along with it, so nothing is updated
  // while the panel is hidden.
  QApplication::sendEvent(window.PnInfo(), &esc);
  EXPECT_FALSE(window.PnInfo()->isVisible());
  EXPECT_FALSE(window.Timer_Info()->isActive());
  window.E1Click();
  EXPECT_TRUE(window.PnInfo()->isVisible());

  // 程序暂停 asks the run to wait for a key; the next run starts unpaused.
  QAction* pause = nullptr;
  for (QAction* a : window.findChildren<QAction*>())
    if (a->objectName() == "T_Stop") pause = a;
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->text(), QStringLiteral("程序暂停(&T)"));
  pause->trigger();
  EXPECT_TRUE(window.Run->RunContext().PauseRequested);
  ASSERT_FALSE(ui.hints.empty());
  EXPECT_EQ(ui.hints.back(), "按任意键继续"_gbk);
  // Starting a run clears the pause request; otherwise the new run would begin by waiting for a
  // key.
  window.SB_PlayClick();
  EXPECT_FALSE(window.Run->RunContext().PauseRequested);
}

TEST_F(FilePanelWindowTest, ToolsFollowTheClickedRowAndWorkOnIt) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\v.mp4", "v").ok);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  for (const char* name : {"LL_Copy", "LL_del", "LL_Paste", "LL_Out", "LL_newfolder"})
    ASSERT_NE(Tool(name), nullptr) << name;

  // A row and the tools to check after clicking it, each with its expected state. For instance,
  // v.mp4 allows cutting video and taking its sound but not cutting audio, while sub allows only
  // general tools such as copy and delete.
  struct Case {
    const char* row;
    std::vector<std::pair<const char*, bool>> tools;
  };
  const Case cases[] = {
      {"1=v.mp4", {{"LL_Out", true}, {"LL_Cut_vedio", true}, {"LL_get_voice", true}, {"LL_cut_audio", false}}},
      {"0=sub", {{"LL_Out", false}, {"LL_Cut_vedio", false}, {"LL_del", true}, {"LL_Copy", true}}},
      {"1=a.g", {{"LL_bmp_cut", false}, {"LL_file_RH", false}, {"LL_del", true}}},
  };
  for (const Case& c : cases) {
    // A real click is used rather than setting Selected, because the test is about the tools being
    // updated by the click itself.
    ClickRow(c.row);
    EXPECT_EQ(window.FilePanel().SelectedRow(), c.row);
    for (const auto& [name, enabled] : c.tools) EXPECT_EQ(Tool(name)->isEnabled(), enabled) << c.row << " " << name;
  }

  // The folder copied with the tool may be pasted here, beside itself.
  ClickRow("0=sub");
  Tool("LL_Copy")->click();
  // Works out the tool states again now that something has been copied, which is what enables
  // paste.
  window.UpdateFileTools(false);
  EXPECT_TRUE(Tool("LL_Paste")->isEnabled());

  ClickRow("1=v.mp4");
  // Queued before the click, because the question is asked and answered while the click is being
  // handled.
  ui.answers = {platform::kIdYes};
  Tool("LL_del")->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "删除(v.mp4)吗？注意：删除后不可恢复！"_gbk);
  // The file must be gone from the disk and, in the next check, from the shown rows too.
  EXPECT_FALSE(Has(root + "\\v.mp4"));
  EXPECT_FALSE(Shown().contains("v.mp4"));

  Tool("LL_newfolder")->click();
  EXPECT_TRUE(window.PnFolder()->isVisible());
  EXPECT_EQ(window.EdTxt()->text(), Q("新文件夹"_gbk));
}

TEST_F(FilePanelWindowTest, TypedTextShowsForAWhileAndTheFilterStays) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\ab.txt", "t").ok);
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\cd.txt", "t").ok);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  auto* typed = window.PnLeft()->findChild<QLabel*>("PnL_T");
  auto* timer = window.findChild<QTimer*>("Timer_L_Key");
  ASSERT_NE(typed, nullptr);
  ASSERT_NE(timer, nullptr);
  Key(window.ListFile(), Qt::Key_A, "a");
  Key(window.ListFile(), Qt::Key_B, "B");
  // The label keeps the letters as typed, while the filter ignores case: "aB" keeps ab.txt and
  // drops a.g, cd.txt and sub. The parent row always stays in this list.
  EXPECT_EQ(typed->text(), "aB");
  EXPECT_EQ(Shown(), (QStringList{"..", "ab.txt"}));
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 2000);
  // The real delay of 2000 ms has been checked above, so it is cut to 1 ms here and the timer
  // restarted to save the wait.
  timer->setInterval(1);
  timer->start();
  // However slow the machine, the text goes once the timer has fired.
  EXPECT_TRUE(QTest::qWaitFor([&] { return typed->text().isEmpty(); }, 5000)) << "the typed text goes";
  EXPECT_EQ(Shown(), (QStringList{"..", "ab.txt"})) << "the filter stays";
  // Esc removes the filter itself, which the timer did not, and every row is listed again.
  Key(window.ListFile(), Qt::Key_Escape);
  EXPECT_EQ(Shown(), (QStringList{"..", "sub", "a.g", "ab.txt", "cd.txt"}));
}

TEST_F(FilePanelWindowTest, RefreshButtonsRightPressSortsByTime) {
  platform::ForceDirectories(root + "\\zz");
  const auto native = [](const AnsiString& path) {
    return std::filesystem::path(platform::ModelToQPath(path).toStdString());
  };
  // sub is set two hours back, so zz is the newer folder. By name sub comes first and by time zz
  // does, so the two orders cannot be confused.
  std::filesystem::last_write_time(native(root + "\\sub"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  EXPECT_EQ(Shown(), (QStringList{"..", "sub", "zz", "a.g"}));
  QTest::mouseClick(Tool("SpeedButton8"), Qt::RightButton);
  EXPECT_EQ(Shown(), (QStringList{"..", "zz", "sub", "a.g"})) << "folders newest first, files after them";
  // Sorted stands for the order by name; the right press clears it and a left press brings that
  // order back.
  EXPECT_FALSE(window.FilePanel().Sorted);
  Tool("SpeedButton8")->click();
  EXPECT_EQ(Shown(), (QStringList{"..", "sub", "zz", "a.g"})) << "a left press lists by name again";
}

TEST_F(FilePanelWindowTest, FavouritesOpenInThePanelOrOutsideAndThePathLineOpensOutside) {
  FakeDesktop desktop;
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  // Stores the current folder, root. The panel then moves to sub, so that opening the favourite
  // makes a visible change.
  window.FilePanel().StoreFavourite(true);
  window.SetCurrentFolder(root + "\\sub");
  auto* folders = window.findChild<QMenu*>("Folder_Menu");
  ASSERT_NE(folders, nullptr);
  // Emitted by hand to fill the favourites submenus without popping the menu up.
  Q_EMIT folders->aboutToShow();
  auto* inside = window.findChild<QMenu*>("Folder_Fav_Menu");
  auto* outside = window.findChild<QMenu*>("Folder_Fav_Out_Menu");
  ASSERT_NE(inside, nullptr);
  ASSERT_NE(outside, nullptr);
  ASSERT_FALSE(inside->actions().isEmpty());
  ASSERT_EQ(inside->actions().size(), outside->actions().size());
  QAction* last = inside->actions().back();
  EXPECT_EQ(last->text(), platform::ModelToQPath(root)) << "the oldest favourite last";
  last->trigger();
  EXPECT_EQ(window.CurrentFolder(), root);
  // The inside menu moved the panel only. The same entry of the outside menu, triggered next, goes
  // to the desktop and leaves the panel alone.
  EXPECT_TRUE(desktop.opened.isEmpty());
  outside->actions().back()->trigger();
  EXPECT_EQ(desktop.opened, QStringList{platform::ModelToQPath(root)});

  window.SetCurrentFolder(root + "\\sub");
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(window.PnLeft()->findChild<QLabel*>("PnPath"), &dbl);
  // The first entry came from the outside menu, so the double click on the path line adds the
  // second, for sub.
  ASSERT_EQ(desktop.opened.size(), 2);
  EXPECT_EQ(desktop.opened[1], platform::ModelToQPath(root + "\\sub"));
}

// "外部打开当前文件夹": with a file or folder selected the file manager is
// asked to select it in its folder; a desktop that cannot (here: the
// stand-in) gets the folder, never the file itself.
TEST_F(FilePanelWindowTest, OpeningTheFolderOutsideShowsTheFolderOfTheSelectedRow) {
  FakeDesktop desktop;
  window.SetCurrentFolder(root);
  auto* menu = window.findChild<QMenu*>("Folder_Menu");
  ASSERT_NE(menu, nullptr);
  QAction* open = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == Q("外部打开当前文件夹(&O)"_gbk)) open = a;
  ASSERT_NE(open, nullptr);
  // Even for the row "0=sub" the folder shown is root, where sub lies, and not sub itself. The
  // parent row gives root as well.
  for (const char* row : {"1=a.g", "0=sub", "0=.."}) {
    Select(row);
    open->trigger();
  }
  // The fourth case, with no row selected, also opens the current folder.
  window.FilePanel().Selected = -1;
  open->trigger();
  const QString folder = platform::ModelToQPath(root);
  EXPECT_EQ(desktop.opened, (QStringList{folder, folder, folder, folder}));
}

TEST_F(FilePanelWindowTest, OpeningThePanelWithoutAWorkFolderAsksForOne) {
  ProgramWorkFolder.clear();
  // The fake folder dialog answers with root. The chosen folder becomes both the panel's folder
  // and the shared work folder.
  ui.folderNames = {root};
  window.findChild<QToolButton*>("SB_Left")->click();
  ASSERT_EQ(ui.folderQuestions.size(), 1u);
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_EQ(ProgramWorkFolder, root);
  EXPECT_TRUE(Shown().contains("a.g"));
  // Closes the panel, so that the next press of SB_Left is a new opening.
  window.findChild<QToolButton*>("SB_Right")->click();

  // Another window moved the work folder: the panel follows it when it
  // opens, without asking.
  ProgramWorkFolder = root + "\\sub";
  window.findChild<QToolButton*>("SB_Left")->click();
  // Still the one question from the first opening, since the work folder was already set this
  // time.
  EXPECT_EQ(ui.folderQuestions.size(), 1u);
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
}

TEST_F(FilePanelWindowTest, AChosenWorkFolderIsWrittenAndBecomesCurrent) {
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  ui.folderNames = {root + "\\sub"};
  ASSERT_TRUE(window.ChooseWorkPath());
  // The fake records the folder each question was preset to. It is empty here because no work path
  // had been chosen yet, though the panel was already showing root.
  EXPECT_EQ(ui.folderQuestions.back(), AnsiString()) << "preset to the (empty) base folder";
  EXPECT_EQ(window.FilePanel().WorkPath, root + "\\sub");
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  std::string ini;
  ASSERT_TRUE(platform::ReadWholeFile(window.FilePanel().ProgramFolder + "\\_p_graph.ini", ini, 1 << 16).ok);
  // The choice is stored as one line ending in CR LF, with the path in the model's backslash form.
  EXPECT_EQ(ini, "Work_Path=" + root + "\\sub\r\n");
  EXPECT_EQ(window.PnLeft()->findChild<QLabel*>("PnPath")->styleSheet(), "color: red;") << "the work folder";

  // The same folder again, or none, changes nothing.
  ui.folderNames = {root + "\\sub"};
  // Choosing the folder already set returns false, just as a question left unanswered does in the
  // second call. The preset is now the stored work path.
  EXPECT_FALSE(window.ChooseWorkPath());
  EXPECT_EQ(ui.folderQuestions.back(), root + "\\sub");
  EXPECT_FALSE(window.ChooseWorkPath());
  EXPECT_EQ(window.FilePanel().WorkPath, root + "\\sub");
}

TEST_F(FilePanelWindowTest, AFlaggedRowShowsItsFlagAndTheSelectedVideoItsPlayMark) {
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\v.mp4", "v").ok);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  // Flag number 1 is the red one, as the pixel check below shows.
  window.FilePanel().SetFlag("sub", 1, true);
  Select("1=v.mp4");
  const QImage shown = window.ListFile()->viewport()->grab().toImage();
  // Takes a pixel measured from a point 18 pixels left of the row's right edge, at its top. The
  // flag's offset (7, 7) is thus 11 pixels in from the right and 7 down.
  const auto at = [&](const AnsiString& row, int dx, int dy) {
    const QRect r = window.ListFile()->visualItemRect(window.ListFile()->item(window.FilePanel().FindRow(row)));
    return shown.pixelColor(r.right() - 18 + dx, r.top() + dy);
  };
  const QColor flag = at("0=sub", 7, 2 + 5);
  EXPECT_GT(flag.red(), 200);
  EXPECT_LT(flag.green(), 60) << "the red flag";
  const QColor play = at("1=v.mp4", 5, 5 + 5);
  EXPECT_EQ(play, QColor(Qt::white)) << "the play mark of the selected video";
  // At offset -4 the pixel lies left of the play mark, so a colour other than white shows that the
  // mark is not just part of a white row.
  EXPECT_NE(at("1=v.mp4", -4, 5 + 5), QColor(Qt::white)) << "on the selection's colour";

  // While a demonstration is shown no row is drawn at all.
  window.Model.DemoMode = true;
  const QImage inert = window.ListFile()->viewport()->grab().toImage();
  // Reset at once, because the last check grabs the list again and expects its rows to be back.
  window.Model.DemoMode = false;
  // The corner pixel serves as the background colour. Each differing pixel adds 1, so a total of 0
  // means the whole viewport is one flat colour.
  const QColor ground = inert.pixelColor(0, 0);
  int others = 0;
  for (int y = 0; y < inert.height(); ++y)
    for (int x = 0; x < inert.width(); ++x) others += inert.pixelColor(x, y) != ground;
  EXPECT_EQ(others, 0);
  EXPECT_NE(window.ListFile()->viewport()->grab().toImage(), inert) << "drawn again after the demonstration";
}

TEST_F(FilePanelWindowTest, ADoubleClickOnAFoldersIconOpensItAndNamesNothing) {
  // In the folder opened, x.txt takes the row under the pointer.
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\sub\\x.txt", "t").ok);
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  const int row = window.FilePanel().FindRow("0=sub");
  const QRect r = window.ListFile()->visualItemRect(window.ListFile()->item(row));
  // Four pixels from the left edge is on the icon. Qt's test double click ends with a release,
  // which arrives after sub has opened, when x.txt lies under the pointer in row 1.
  QTest::mouseDClick(window.ListFile()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 4, r.center().y()));
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  EXPECT_FALSE(window.ListFile_Edit()->isVisible()) << "the last release names no row of the new folder";

  // A single click on a row's icon names it at once.
  QTest::mouseClick(window.ListFile()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 4, r.center().y()));
  // The rectangle was measured in root, but row 1 has the same place in sub, so this click lands
  // on the icon of x.txt.
  EXPECT_TRUE(window.ListFile_Edit()->isVisible());
}

TEST_F(FilePanelWindowTest, BeforeARecordingThePanelShowsTheProgramsFolder) {
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  window.ShowProgramFolder();
  EXPECT_EQ(window.CurrentFolder(), root) << "no program file: the panel stays";
  // The program file does not exist; only the folder part of its name is used.
  window.Model.ProgramFileName = root + "\\sub\\p.g";
  window.ShowProgramFolder();
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
}

TEST_F(FilePanelWindowTest, OnlyDocumentsGoToTheDesktopAndNothingRuns) {
  FakeDesktop desktop;
  for (const char* name : {"notes.pdf", "run.sh", "setup.exe", "x.desktop", "plain"})
    ASSERT_TRUE(platform::WriteWholeFile(root + "\\" + name, "#!/bin/sh\n").ok) << name;
  window.ShowFilePanel(true);
  window.SetCurrentFolder(root);
  for (const char* name : {"notes.pdf", "run.sh", "setup.exe", "x.desktop", "plain"}) {
    Select("1=" + AnsiString(name));
    window.OpenSelectedRow();
  }
  // Just the PDF reaches the desktop. The script, the executable, the desktop entry and the file
  // without an extension are not handed over.
  EXPECT_EQ(desktop.opened, QStringList{platform::ModelToQPath(root + "\\notes.pdf")});
}

TEST_F(FilePanelWindowTest, AProgramOpenedOrSavedUnderANewNameShowsInThePanel) {
  ui.fileNames = {root + "\\a.g"};
  window.SB_OpenClick();
  ASSERT_EQ(window.Model.ProgramFileName, root + "\\a.g");
  // The test never opened the panel itself, so it is the opening of a program that brought it up.
  EXPECT_FALSE(window.PnLeft()->isHidden());
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=a.g");

  ui.fileNames = {root + "\\sub\\b.g"};
  window.SB_SaveAsClick();
  ASSERT_EQ(window.Model.ProgramFileName, root + "\\sub\\b.g");
  // Saving under a name in another folder moves the panel there and lists the new file, selected.
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  EXPECT_EQ(window.FilePanel().SelectedRow(), "1=b.g");
}

// "打开我的资源文件夹" shows the user's resource folder in the file panel,
// opening the panel when it is closed.
TEST_F(FilePanelWindowTest, TheResourceFolderItemShowsTheFolderInThePanel) {
  UserResourceFolder = root + "\\sub";
  // Starts with the panel closed, so that the item has to open it as well as change the folder.
  ASSERT_TRUE(window.PnLeft()->isHidden());
  auto* info = window.findChild<QMenu*>("Info_Menu");
  ASSERT_NE(info, nullptr);
  QAction* resources = nullptr;
  for (QAction* a : info->actions())
    if (a->objectName() == "F1") resources = a;
  ASSERT_NE(resources, nullptr);
  resources->trigger();
  EXPECT_TRUE(window.PnLeft()->isVisible());
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  EXPECT_TRUE(ui.folderQuestions.empty()) << "the folder is known: nothing to ask";
}

// The panel's items that need a listed folder, a selected file or a change
// to make are greyed as their menu opens while they have none.
TEST_F(FilePanelWindowTest, PanelItemsAreGreyedWhileTheyCannotAct) {
  // As the menu opens: whether the item is enabled.
  const auto enabled = [this](const char* menuName, const char* caption) {
    auto* menu = window.findChild<QMenu*>(menuName);
    // The lambda returns a value, which the ASSERT macros do not allow, so a missing menu is
    // reported here and then left by the return below.
    EXPECT_NE(menu, nullptr) << menuName;
    if (menu == nullptr) return false;
    // The menu's opening signal is what refreshes its items, so the state is read after it and
    // before the matching hide signal.
    Q_EMIT menu->aboutToShow();
    // Stays false when no item has the caption, so a wrong caption in the table would read as
    // greyed.
    bool on = false;
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(caption)) on = a->isEnabled();
    Q_EMIT menu->aboutToHide();
    return on;
  };
  // One item per line with its expected state in three situations: no folder listed, a.g selected,
  // and afterwards. The item for storing a favourite runs false, true, false: no folder to store,
  // then one to store, then one already stored.
  const struct {
    const char* menu;
    const char* caption;
    bool noFolder, fileSelected, afterwards;  // afterwards: kept, flagged red, filtered
  } items[] = {
      {"Folder_Menu", "外部打开当前文件夹(&O)", false, true, true},
      {"Folder_Menu", "收藏当前文件夹(&A)", false, true, false},
      {"Folder_Menu", "删除收藏的当前文件夹(&D)", false, false, true},
      {"FileMenu", "新建文件夹(&L)", false, true, true},
      {"FileMenu", "外部打开文件夹(&F)", false, true, true},
      {"FileMenu", "文件夹压缩打包", false, true, true},
      {"FileMenu", "下载到手机(&B)", false, true, false},
      {"N_New_File", "文本文件(&T)", false, true, true},
      {"Class_Menu", "视频(&V)", false, true, true},
      {"Class_Menu", "与所选同类(&O)", false, true, false},
      {"Class_Menu", "全部(&A)", false, false, true},
      {"Flag_Menu", "小红旗(&R)", false, true, false},
      {"Flag_Menu", "取消标注(&C)", false, false, true},
      {"sc_path_menu", "当前文件夹作为暂存素材文件夹(&C)", false, true, true},
  };
  // The panel opened with the folder question cancelled lists nothing.
  ProgramWorkFolder.clear();
  // No folder answer is queued, so the question counts as cancelled and the panel opens without a
  // folder.
  window.findChild<QToolButton*>("SB_Left")->click();
  ASSERT_TRUE(window.FilePanel().CurrentFolder.empty());
  for (const auto& item : items) EXPECT_EQ(enabled(item.menu, item.caption), item.noFolder) << item.caption;

  window.SetCurrentFolder(root);
  Select("1=a.g");
  for (const auto& item : items) EXPECT_EQ(enabled(item.menu, item.caption), item.fileSelected) << item.caption;

  // The command rows of an empty folder are no files: no flag for them.
  window.SetCurrentFolder(root + "\\sub");
  // Command rows have a row string but no entry name, so there is nothing to attach a flag to.
  ASSERT_EQ(window.FilePanel().SelectedEntryName(), "");
  for (const AnsiString& row : {"100=新建"_gbk, "200=扫二维码上传素材"_gbk}) {
    Select(row);
    ASSERT_EQ(window.FilePanel().SelectedRow(), row);
    for (const char* flag : {"小红旗(&R)", "小黄旗(&Y)", "取消标注(&C)"})
      EXPECT_FALSE(enabled("Flag_Menu", flag)) << flag << " on " << platform::GbkToUtf8(row);
  }
  window.SetCurrentFolder(root);
  Select("1=a.g");

  window.FilePanel().StoreFavourite(true);
  window.FilePanel().SetFlag("a.g", 1, true);
  // Filters by the kind of the selected row, so it must run while a.g is still selected; the
  // selection is dropped only afterwards.
  window.FilePanel().FilterRowsByKind(TFilePanelModel::TKindFilter::SameAsSelected);
  window.FilePanel().Selected = -1;
  window.ShowFileRows();
  for (const auto& item : items) {
    // The flags follow the selected row, found again after the filter.
    if (std::string_view(item.menu) == "Flag_Menu") window.FilePanel().Selected = window.FilePanel().FindRow("1=a.g");
    EXPECT_EQ(enabled(item.menu, item.caption), item.afterwards) << item.caption;
    // Clears the selection again, so that an item after the flag entries is judged with no row
    // selected.
    window.FilePanel().Selected = -1;
  }
}

}  // namespace
}  // namespace hlxk
