// Every menu item of the media windows reacts: the recorded-frame editor,
// the pictures-to-video dialog, the sound clipper, the speaker chooser, the
// video editor, the merge project window, the video tool window and the
// camera window, and the text editors' help window and the folder pack
// dialog.  Each window is opened as the program opens it (its media menu
// command or the command that shows it), with and without what its items
// need (a clip, frames, a sound, pictures, programs), and each of its menus
// as the program opens it (the button's press, the right click); before
// each item the window's starting state is rebuilt.  An item must change
// the document, the main window or the window walked (its texts, picture,
// menus or lists), the clipboard, or show a message, a dialog or a window,
// or be greyed or hidden while its menu is open.  Every menu of a walked
// window is walked, or named as walked elsewhere, so a new one cannot
// escape.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ffmpeg_test_support.h"
#include "foundation/program_switches.h"
#include "foundation/ui/camera_window.h"
#include "foundation/work_files.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/pictures_video_dialog.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/speaker_chooser.h"
#include "media/ui/video_edit_window.h"
#include "media/ui/video_merge_dialog.h"
#include "media/ui/video_tool_window.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/silent_wav.h"
#include "textlang/ui/pack_dir_dialog.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/program_help_window.h"
#include "ui_walk/menu_walker.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A menu of the walked window and how the program opens it.
struct TMenuOpening {
  QMenu* menu;
  std::function<bool()> open;  // whether the menu opened
  bool mayBeEmpty = false;     // a list of what was used before (none yet)
};

class MediaWalkTest : public testing_support::MainWindowWalk {
 protected:
  void SetUp() override {
    MainWindowWalk::SetUp();
    data = platform::ProgramFolderModelPath();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != window && w->isVisible()) w->close();
    MainWindowWalk::TearDown();
  }

  // The window the walked one writes into (the help into its editor), and
  // the project file it saves (the video editor's).
  QWidget* beside = nullptr;
  AnsiString savedFile;
  // The walked window made ready for the next item (opened again when an
  // item closed it).
  std::function<void()> prepare;
  void OpenTool() override {
    if (prepare) prepare();
  }
  // The texts of the walked window's edit boxes, and the cursors its
  // parts set (an armed tool shows by its cursor).
  std::string ToolText() override {
    std::string text;
    if (!savedFile.empty()) {
      QFile saved(platform::ModelToQPath(savedFile));
      text += saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : "(no file)";
    }
    if (beside != nullptr)
      for (QTextEdit* e : beside->findChildren<QTextEdit*>()) text += e->toPlainText().toStdString() + "\n";
    for (QTextEdit* e : tool->findChildren<QTextEdit*>()) text += e->toPlainText().toStdString() + "\n";
    for (QLineEdit* e : tool->findChildren<QLineEdit*>()) text += e->text().toStdString() + "\n";
    for (QWidget* w : tool->findChildren<QWidget*>())
      if (w->testAttribute(Qt::WA_SetCursor)) text += "cursor " + std::to_string(w->cursor().shape()) + "\n";
    return text;
  }

  // Walks the window's menus, each opened by its opening after `prepare`;
  // every menu of the window is among them or in `elsewhere` (walked in
  // another case, or the developer's).  Returns the items that did not
  // react.
  std::vector<std::string> WalkWindow(QWidget* w, const std::function<void()>& ready,
                                      const std::vector<TMenuOpening>& menus,
                                      const std::vector<QMenu*>& elsewhere = {}) {
    tool = w;
    prepare = ready;
    prepare();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::setCursorFlashTime(0);  // a blinking cursor is no reaction
    for (QMenu* m : WindowMenus(w)) {
      // The menu bar's own overflow menu repeats the bar's menus.
      if (auto* bar = qobject_cast<QMenuBar*>(m->parentWidget()); bar != nullptr && !bar->actions().contains(m->menuAction()))
        continue;
      bool walked = std::find(elsewhere.begin(), elsewhere.end(), m) != elsewhere.end();
      for (const TMenuOpening& o : menus) walked = walked || o.menu == m;
      EXPECT_TRUE(walked) << "a menu that is not walked: " << Name(m);
    }
    std::vector<std::string> silent;
    for (const TMenuOpening& o : menus) {
      if (std::getenv("HLXK_MENU_WALK_LOG") != nullptr) std::printf("[%s]\n", Name(o.menu).c_str());
      WalkMenu(o, silent);
    }
    tool = nullptr;
    prepare = nullptr;
    return silent;
  }
  // Each item the menu offers, each on the menu opened again after
  // `prepare`: triggered when it can be chosen then, else "greyed" (or
  // "not offered" when the menu does not open now).
  void WalkMenu(const TMenuOpening& o, std::vector<std::string>& silent) {
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    prepare();
    if (o.open()) Offered(o.menu, QString::fromStdString(Name(o.menu)), items);
    Close(o.menu);
    if (!o.mayBeEmpty) {
      EXPECT_FALSE(items.empty()) << "no item of " << Name(o.menu) << " was offered";
    }
    for (const auto& item : items) {
      const QString& path = item.first;
      prepare();
      QApplication::processEvents();
      const bool open = o.open();
      // The item as the menu shows it now (a menu of recent files is made
      // afresh as it opens).
      QPointer<QAction> action;
      std::vector<std::pair<QString, QPointer<QAction>>> now;
      if (open) Offered(o.menu, QString::fromStdString(Name(o.menu)), now);
      for (const auto& [p, a] : now)
        if (p == path) action = a;
      const bool can = !action.isNull() && action->isEnabled();
      Close(o.menu);  // the menu closes as the item is chosen
      Record(path, can ? Trigger(action) : open ? "greyed" : "not offered", silent);
    }
  }

  // Every item the open menu and its open submenus show, greyed or not.
  static void Offered(QMenu* menu, const QString& path, std::vector<std::pair<QString, QPointer<QAction>>>& out) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString here = path + " / " + a->text();
      if (a->menu() == nullptr)
        out.emplace_back(here, a);
      else if (a->isEnabled())
        Offered(a->menu(), here, out);
    }
  }
  // A menu without a name is named by its title or first item.
  static std::string Name(QMenu* m) {
    QString name = m->objectName().isEmpty() ? m->title() : m->objectName();
    if (name.isEmpty() && !m->actions().isEmpty()) name = QStringLiteral("[%1 …]").arg(m->actions().first()->text());
    return name.toStdString();
  }
  // The menu of the window whose first item is `first`.
  static QMenu* MenuOf(QWidget* w, const char* first) {
    for (QMenu* m : w->findChildren<QMenu*>())
      if (!m->actions().isEmpty() && m->actions().first()->text() == QString::fromUtf8(first)) return m;
    ADD_FAILURE() << "no menu begins with " << first;
    return nullptr;
  }
  static QMenu* BarMenu(QWidget* w, const char* title) {
    for (QMenuBar* bar : w->findChildren<QMenuBar*>())
      for (QAction* a : bar->actions())
        if (a->menu() != nullptr && a->text() == QString::fromUtf8(title)) return a->menu();
    ADD_FAILURE() << "no menu " << title;
    return nullptr;
  }
  // A menu bar's menu opens as it is pulled down.
  static std::function<bool()> PulledDown(QMenu* m) {
    return [m] {
      Open(m);
      return true;
    };
  }
  // A popup opens by what the program does (a press, a right click) and is
  // hidden again at once; its items stay as it showed them.
  static std::function<bool()> PoppedUp(QMenu* m, std::function<void()> how) {
    return [m, how] {
      how();
      if (!m->isVisible()) return false;
      // Greyed as it showed them: the menu stays open to Qt until the item
      // is chosen (Close).
      QSignalBlocker quiet(m);
      m->hide();
      return true;
    };
  }
  static void RightClick(QWidget* w, QPoint at = {10, 10}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &release);
  }
  static void ContextMenu(QWidget* w, QPoint at = {10, 10}) {
    if (w->contextMenuPolicy() == Qt::CustomContextMenu) {
      Q_EMIT w->customContextMenuRequested(at);
      return;
    }
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
  }
  template <class W>
  static W* Child(QWidget* w, const char* name) {
    W* child = w->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QAction* Command(const char* name) {
    QAction* a = hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // The command chosen as the user chooses it, with an open-file question
  // answered with `file`.
  void Choose(const char* name, const AnsiString& file = {}) {
    ui.fileAnswer = file;
    Command(name)->trigger();
    ui.fileAnswer.clear();
    QApplication::processEvents();
    ui.Take();
  }

  // Fixtures made at test time in the data folder.
  AnsiString Clip() {
    const AnsiString clip = data + "\\clip.mp4";
    if (!platform::FileExists(clip)) {
      EXPECT_EQ(testing_ffmpeg::MakeClip(data, clip,
                                         {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
                                          "sine=frequency=440", "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                          "-c:a", "aac", "-shortest"}),
                "");
    }
    return clip;
  }
  AnsiString Sound() {
    const AnsiString wav = data + "\\sound.wav";
    EXPECT_TRUE(SaveTextFile(wav, testing_support::SilentWav(3000)));
    return wav;
  }
  AnsiString Picture(const char* name, Qt::GlobalColor colour) {
    const AnsiString path = data + "\\" + name;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(platform::ModelToQPath(path)));
    return path;
  }

  AnsiString data;  // the data folder, for fixtures
};

// The top-level window of the class, shown or not.
template <class W>
W* TopLevel() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<W*>(t)) return w;
  return nullptr;
}

TEST_F(MediaWalkTest, VideoToolWindowWithAndWithoutAClip) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  for (bool withClip : {false, true}) {
    SCOPED_TRACE(withClip ? "a clip open" : "nothing open");
    const AnsiString clip = withClip ? Clip() : AnsiString();
    Choose("M_V_Cut");
    Tdlg_video_cut* cut = TopLevel<Tdlg_video_cut>();
    ASSERT_NE(cut, nullptr);
    QMenu* file = BarMenu(cut, "文件(&F)");
    EXPECT_THAT(WalkWindow(
                    cut,
                    [&] {
                      Choose("M_V_Cut");
                      if (withClip) cut->OpenFile(clip);
                    },
                    {{file, PulledDown(file)}}),
                ::testing::IsEmpty());
  }
}


TEST_F(MediaWalkTest, FrameEditorWithAndWithoutARecording) {
  const AnsiString recording = window->Form().TempDir + "\\screenshot";
  for (bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "a recording of six frames" : "nothing recorded");
    // The recording's frames written afresh (an item may crop them), then
    // the editor as "抓屏画面回放" or "打开视频动作临摹窗口" opens it.
    const auto ready = [&] {
      QDir(platform::ModelToQPath(recording)).removeRecursively();
      ASSERT_TRUE(platform::ForceDirectories(recording));
      for (int i = 0; recorded && i < 6; ++i) {
        TBitmap b(41, 31);
        b.Canvas->Brush->Color = platform::RGB(40 * i, 20, 255 - 40 * i);
        b.Canvas->FillRect({0, 0, 41, 31});
        ASSERT_TRUE(b.SaveToFile(recording + "\\scr_" + std::to_string(i) + ".bmp"));
      }
      Choose(recorded ? "Q_ScreenReplay" : "N217");
      Tdlg_scr_gif* editor = ExistingFrameEditor();
      ASSERT_NE(editor, nullptr);
      editor->ActualSize->setChecked(false);
      while (editor->SelectionOn()) editor->ToggleRectangle();
      QApplication::processEvents();
    };
    ready();
    Tdlg_scr_gif* editor = ExistingFrameEditor();
    ASSERT_NE(editor, nullptr);
    QWidget* paper = Child<QWidget>(editor, "PaintBox1");
    std::vector<TMenuOpening> menus = {
        {editor->PopupMenu, PoppedUp(editor->PopupMenu, [paper] { RightClick(paper); })}};
    // The polygon's crop asks which side to cut: a polygon is chosen and
    // "裁剪" pressed.
    if (recorded)
      menus.push_back({editor->PolygonMenu, PoppedUp(editor->PolygonMenu, [editor] {
                         editor->ToggleRectangle();
                         editor->TogglePolygon();
                         Child<QPushButton>(editor, "BnCrop")->click();
                       })});
    EXPECT_THAT(WalkWindow(editor, ready, menus, {editor->PolygonMenu}), ::testing::IsEmpty());
  }
}

TEST_F(MediaWalkTest, PicturesToVideoWithAndWithoutPictures) {
  const std::vector<AnsiString> pictures = {Picture("a.png", Qt::red), Picture("b.png", Qt::blue)};
  for (int selected : {-2, -1, 0}) {
    SCOPED_TRACE(selected == -2 ? "no pictures" : selected == -1 ? "two pictures, none chosen" : "two pictures, the first chosen");
    Tdlg_bmps_to_video* dialog = nullptr;
    const auto ready = [&] {
      Choose("M_V_Jpg");
      dialog = TopLevel<Tdlg_bmps_to_video>();
      ASSERT_NE(dialog, nullptr);
      dialog->ClearList();
      if (selected > -2) dialog->AddFiles(pictures);
      dialog->ListBox1->setCurrentRow(selected >= 0 ? selected : -1);
    };
    ready();
    QMenu* file = BarMenu(dialog, "文件(&F)");
    QMenu* popup = MenuOf(dialog, "删除(&D)");
    QListWidget* list = dialog->ListBox1;
    EXPECT_THAT(WalkWindow(dialog, ready,
                           {{file, PulledDown(file)}, {popup, PoppedUp(popup, [list] { ContextMenu(list); })}}),
                ::testing::IsEmpty());
  }
}

TEST_F(MediaWalkTest, SoundClipperWithAndWithoutASound) {
  const AnsiString earlier = data + "\\earlier.wav";
  ASSERT_TRUE(SaveTextFile(earlier, testing_support::SilentWav(2000)));
  // Opened empty, with a sound dropped on it, and with a sound dropped
  // after another was chosen with "打开音频文件" (the history holds it).
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind == 0 ? "opened empty" : kind == 1 ? "a sound dropped on the window" : "a sound in the history");
    const auto ready = [&] {
      if (kind == 0) {
        OpenSoundClipper(program->media->Hosts().folders, program->media->Hosts().workspaces, {}, 0, false);
      } else {
        program->media->OpenDroppedFile(Sound());  // written again: an item may have cut it
      }
      QApplication::processEvents();
      ui.Take();
    };
    ready();
    auto* clipper = TopLevel<Tdlg_play_music>();
    ASSERT_NE(clipper, nullptr);
    if (kind == 2) {
      ui.fileAnswer = earlier;
      clipper->OpenClick();
      ui.fileAnswer.clear();
      ready();
    }
    QPushButton* trim = Child<QPushButton>(clipper, "BtTrim");
    QPushButton* history = Child<QPushButton>(clipper, "BtHistory");
    EXPECT_THAT(WalkWindow(clipper, ready,
                           {{clipper->TrimMenu, PoppedUp(clipper->TrimMenu, [trim] { trim->click(); }), kind == 0},
                            {clipper->HistoryMenu, PoppedUp(clipper->HistoryMenu, [history] { history->click(); }),
                             kind < 2}}),
                ::testing::IsEmpty());
  }
}

TEST_F(MediaWalkTest, SpeakerChooserRefreshShowsANewFigure) {
  const AnsiString work = platform::JoinPath(data, "work");
  ASSERT_TRUE(platform::ForceDirectories(work));
  ProgramWorkFolder = work;
  int figures = 0;
  // A figure saved beside the chooser since it last read its folders.
  const auto ready = [&] {
    ASSERT_TRUE(SaveTextFile(platform::JoinPath(work, "figure" + std::to_string(++figures) + ".sc"),
                             "G\r\nU=1\r\nKG=\r\nUEnd\r\nGEnd\r\n"));
    Tdlg_sel_man& chooser = SpeakerChooser();
    chooser.RefreshList(ProgramWorkFolder, UserResourceFolder);
    chooser.show();
  };
  ready();
  Tdlg_sel_man& chooser = SpeakerChooser();
  QMenu* menu = MenuOf(&chooser, "刷新(&R)");
  QListWidget* list = chooser.ListBox1;
  EXPECT_THAT(WalkWindow(&chooser, ready, {{menu, PoppedUp(menu, [list] { ContextMenu(list); })}}),
              ::testing::IsEmpty());
  chooser.hide();
}

TEST_F(MediaWalkTest, VideoEditorOnAClip) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = Clip();
  Tdlg_video_edit* editor = nullptr;
  for (bool withText : {false, true}) {
    SCOPED_TRACE(withText ? "a text placed and chosen" : "nothing placed");
    // The clip opened afresh from the media menu, a text placed on it.
    const auto ready = [&] {
      if (editor != nullptr) editor->close();
      QGuiApplication::clipboard()->clear();
      Choose("E3", clip);
      editor = TopLevel<Tdlg_video_edit>();
      ASSERT_NE(editor, nullptr);
      // No items left from the item before, no tool armed.
      TVideoEdit& e = editor->Edit();
      e.ClearItems();
      e.UndoList.Clear();
      e.UndoPos = -1;
      e.ItemsChanged = e.Modified = false;
      e.DeleteAllThumbnails();
      QFile::remove(platform::ModelToQPath(e.ItemFilePath()));  // nothing saved yet
      editor->Tool = 0;
      editor->Paper->setCursor(Qt::ArrowCursor);
      editor->RedrawPreview();
      if (withText) {
        // The strip shows its thumbnails before the text is placed (they
        // are out of date until the second changes).
        editor->PaperList->grab();
        editor->ArmTool(kVItemText);
        QTest::mouseClick(editor->Paper, Qt::LeftButton, {}, QPoint(20, 20));
      }
    };
    ready();
    ASSERT_GT(editor->Edit().SecondCount(), 0);
    savedFile = editor->Edit().ItemFilePath();
    QMenu* file = BarMenu(editor, "文件(&F)");
    QMenu* edit = BarMenu(editor, "编辑(&E)");
    QToolButton* polygon = nullptr;
    for (QToolButton* b : editor->findChildren<QToolButton*>())
      if (b->toolTip() == Q("多边形"_gbk)) polygon = b;
    ASSERT_NE(polygon, nullptr);
    QMenu* outlines = MenuOf(editor, OutlineTemplates().front().caption);
    QWidget* strip = editor->PaperList;
    EXPECT_THAT(WalkWindow(editor, ready,
                           {{file, PulledDown(file)},
                            {edit, PulledDown(edit)},
                            {outlines, PoppedUp(outlines, [polygon] { polygon->click(); })},
                            {editor->StripMenu, PoppedUp(editor->StripMenu, [strip] { RightClick(strip); })}}),
                ::testing::IsEmpty());
  }
  editor->close();
}

TEST_F(MediaWalkTest, MergeProjectWithAndWithoutFiles) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = Clip();
  const AnsiString sound = Sound();
  for (int rows : {0, 2}) {
    SCOPED_TRACE(rows == 0 ? "an empty project" : "a clip and a sound, the sound chosen");
    Tdlg_video_merge* merge = nullptr;
    // The project window as "视频音频合并" opens it.
    const auto ready = [&] {
      const TMediaHosts& h = program->media->Hosts();
      merge = &VideoMergeWindow({h.folders, h.display, h.workspaces}, window);
      merge->Model().Entries.Clear();
      merge->ClearTime();
      merge->SetMode("main");
      if (rows > 0) {
        // Two projects opened before: the first is in the history.
        for (const char* name : {"one.mpj", "two.mpj"}) merge->OpenProject(data + "\\" + name);
        merge->Model().Entries.Clear();
        merge->AddFiles({clip, sound});
        merge->ListBox1()->setCurrentRow(1);
      } else {
        merge->AddFiles({});
      }
      merge->show();
      QApplication::processEvents();
      ui.Take();
    };
    ready();
    QMenu* sounds = MenuOf(merge, "选择音频文件(&S)");
    QPushButton* addSound = Child<QPushButton>(merge, "BnAddSound");
    QMenu* list = MenuOf(merge, "重命名(&B)");
    QWidget* rows_ = merge->ListBox1();
    // The right bar's menu of recent projects, shown once there are some.
    QMenu* recent = MenuOf(merge, "历史项目文件(&H)");
    QWidget* bar = Child<QPushButton>(merge, "BnOpen")->parentWidget();
    watchWhileActing = true;  // a refresh shows its progress while it probes
    EXPECT_THAT(WalkWindow(merge, ready,
                           {{sounds, PoppedUp(sounds, [addSound] { addSound->click(); })},
                            {list, PoppedUp(list, [rows_] { ContextMenu(rows_); })},
                            {recent, PoppedUp(recent, [bar] { ContextMenu(bar); }), true}}),
                ::testing::IsEmpty());
    watchWhileActing = false;
    merge->hide();
  }
}

TEST_F(MediaWalkTest, CameraWindowWithoutACamera) {
  const auto ready = [&] {
    if (!CameraPreviewShown()) Choose("N208");
  };
  ready();
  TFrmCamera* camera = CameraWindowInstance();
  ASSERT_TRUE(camera->isVisible());
  EXPECT_THAT(WalkWindow(camera, ready, {{camera->PopupMenu1, PoppedUp(camera->PopupMenu1, [camera] { ContextMenu(camera); })}}),
              ::testing::IsEmpty());
  camera->close();
}

TEST_F(MediaWalkTest, HelpWindowWithAndWithoutAChosenText) {
  TProgramEditorWindow& c = program->textEditors->CEditor();
  Tdlg_program_help& help = program->textEditors->Help();
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "a line of the help chosen" : "nothing chosen");
    // The help as the editor's help button opens it on the word at the
    // caret.
    const auto ready = [&] {
      program->textEditors->OpenLanguage("c");
      c.SetMemoLines(TStringList("int a = 1;\r\nprintf(a);"));
      if (!help.isVisible()) c.SpeedButton2Click();  // a second press closes it
      QTextCursor cursor = help.Memo1->textCursor();
      cursor.movePosition(QTextCursor::Start);
      if (chosen) cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      help.Memo1->setTextCursor(cursor);
    };
    ready();
    ASSERT_TRUE(help.isVisible());
    QMenu* popup = MenuOf(&help, "复制到程序编辑器(&P)");
    QMenu* developers = MenuOf(&help, "刷新(&R)");
    QWidget* memo = help.Memo1;
    beside = &c;
    EXPECT_THAT(WalkWindow(&help, ready, {{popup, PoppedUp(popup, [memo] { ContextMenu(memo); })}}, {developers}),
                ::testing::IsEmpty());
  }
}

TEST_F(MediaWalkTest, PackDialogWithAndWithoutAChosenProgram) {
  const AnsiString folder = platform::JoinPath(data, "programs");
  ASSERT_TRUE(platform::ForceDirectories(folder));
  for (const char* name : {"a.g", "b.g", "c.g"}) ASSERT_TRUE(SaveTextFile(platform::JoinPath(folder, name), "1"));
  auto* dialog = new Tdlg_pack_dir(window);
  for (int chosen : {-1, 1}) {
    SCOPED_TRACE(chosen < 0 ? "none chosen" : "the middle one chosen");
    // The dialog as the block editor's pack button shows it.
    const auto ready = [&] {
      QFile::remove(platform::ModelToQPath(platform::JoinPath(folder, "list.lst")));
      dialog->Language = "g";
      dialog->ListPrograms(folder);
      dialog->Select(chosen);
      dialog->show();
    };
    ready();
    QListWidget* list = Child<QListWidget>(dialog, "ListBox1");
    EXPECT_THAT(WalkWindow(dialog, ready, {{dialog->PopupMenu1, PoppedUp(dialog->PopupMenu1, [list] { ContextMenu(list); })}}),
                ::testing::IsEmpty());
  }
  delete dialog;
}

}  // namespace
}  // namespace hlxk
