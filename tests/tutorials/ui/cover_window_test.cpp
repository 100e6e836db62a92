// The tutorial cover: its settings through "_cover_.ini", the background
// covering the window, the tutor picture whose white lets the background
// through, the shadowed text, the wheel and the held cover; the tutorial
// editor taking the cover's changes and the background items through the
// cover's host.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <QTemporaryDir>
#include <vector>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "tutorials/ui/cover_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives Tdlg_cover directly through its methods and public fields, then reads the outcome from
// its canvas, its settings text and its ini file. The fixture gives each test its own temporary
// folder, which the window takes as the place of its settings, so no test sees what another has
// written. The later tests attach a FakeCoverHost, which records what the window sends out and
// supplies the answers it asks for. SetHost therefore has to come before any change whose effect
// is read back from the host.
class CoverWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no window is built on an
    // unusable folder.
    ASSERT_TRUE(dir.isValid());
    // Tests extend this path with backslashes, while dir.path() is in Qt's form, so it is
    // converted once here.
    folder = platform::QPathToModel(dir.path());
  }
  QTemporaryDir dir;
  AnsiString folder;
};

TEST_F(CoverWindow, SettingsTravelThroughTheIniFile) {
  {
    // The inner block ends this window's life before the second one is built, so what the second
    // one knows must have come from the file.
    Tdlg_cover cover(folder);
    EXPECT_EQ(cover.ConfigText(), TCoverConfig().ConfigText()) << "no file: the defaults";
    cover.SetLayout(1);  // written at once
    std::string text;
    // Read while the first window still exists: the line must come from SetLayout itself, not from
    // the write at closing.
    ASSERT_TRUE(platform::ReadWholeFile(folder + "\\_cover_.ini", text).ok);
    EXPECT_NE(text.find("Layout=1\r\n"), std::string::npos);
    cover.SetTextColour(16777215);
    // Assigned straight to the field with no setter after it, so 35 can reach the file only
    // through the write at the end of the block.
    cover.Config.fontSize = 35;
  }  // and at the end
  Tdlg_cover again(folder);
  EXPECT_EQ(again.Config.layout, 1);
  EXPECT_EQ(again.Config.fontSize, 35);
  EXPECT_EQ(again.Config.textColour, 16777215);
  // The test never sets a shadow colour; it follows from the text colour passed to SetTextColour,
  // here 16777215, which is white.
  EXPECT_EQ(again.Config.shadowColour, 0) << "white text has a black shadow";
}

TEST_F(CoverWindow, BackgroundPictureAndText) {
  QImage background(800, 300, QImage::Format_RGB32);
  background.fill(QColor(200, 0, 0));
  const QString jpg = dir.filePath("bk.jpg");
  // JPEG is lossy even at quality 100, which is why the red is later matched by ranges and not by
  // an exact colour.
  ASSERT_TRUE(background.save(jpg, "JPG", 100));
  // The tutor: a black top half, a white bottom half.
  QImage tutor(20, 20, QImage::Format_RGB32);
  tutor.fill(Qt::white);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) tutor.setPixelColor(x, y, Qt::black);

  Tdlg_cover cover(folder);
  cover.resize(400, 300);
  // The 20 pixel picture at factor 3 covers 60 by 60 pixels, and its black and white halves meet
  // at y = 30. That is why (30, 10) is tested for black and (30, 50) for the background showing
  // through.
  cover.Config.imageFactor = 3.0;
  // The size and the factor are set before this call because the canvas is checked straight after
  // it, with no event loop running in between.
  cover.SetUp(platform::QPathToModel(jpg), "标题"_gbk, tutor);
  const QImage& canvas = cover.Canvas;
  ASSERT_EQ(canvas.size(), QSize(400, 300));
  EXPECT_EQ(cover.PictureRect(), QRect(0, 0, 60, 60));
  const auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
  EXPECT_TRUE(reddish(canvas.pixelColor(30, 50))) << "white of the picture shows the background";
  EXPECT_EQ(canvas.pixelColor(30, 10), QColor(Qt::black));
  EXPECT_TRUE(reddish(canvas.pixelColor(399, 299))) << "the background covers the window";
  // The red text (on a red background) with its white shadow.
  bool white = false;
  // The search starts at x = 60, just right of the picture, so the picture's own white cannot
  // count. The background there is red, which leaves the shadow as the source of a pure white
  // pixel.
  for (int y = 0; y < 300 && !white; ++y)
    for (int x = 60; x < 400 && !white; ++x) white = canvas.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(white);

  // A background that cannot be read leaves the canvas as it was.
  const QImage before = canvas.copy();
  // The corner pixel lies outside the picture and was red from the first background, so losing the
  // old background on a failed load would show there.
  cover.SetUp(folder + "\\missing.jpg", "", QImage());
  EXPECT_EQ(cover.Canvas.pixelColor(399, 299), before.pixelColor(399, 299));
}

TEST_F(CoverWindow, WheelAndHeldCover) {
  QImage tutor(20, 20, QImage::Format_RGB32);
  tutor.fill(Qt::black);
  Tdlg_cover cover(folder);
  cover.resize(400, 300);
  cover.SetUp("", "A", tutor);
  // The position decides what the wheel changes: (5, 5) is on the picture and moves its factor,
  // while (300, 290) is off it and moves the font size.
  cover.WheelAt({5, 5}, true);
  EXPECT_DOUBLE_EQ(cover.Config.imageFactor, 3.2);
  cover.WheelAt({300, 290}, false);
  EXPECT_EQ(cover.Config.fontSize, 75);
  // Forty more notches down from 75 look for a lower limit; a size of zero or below would leave no
  // text to draw.
  for (int i = 0; i < 40; ++i) cover.WheelAt({300, 290}, false);
  EXPECT_GT(cover.Config.fontSize, 0) << "the font never vanishes";

  QAction* paste = nullptr;
  // The item is found by its caption, and the assertion after the loop stops the test before a
  // null pointer is used.
  for (QAction* a : cover.PopupMenu->actions())
    if (a->text() == Q("粘贴封面"_gbk)) paste = a;
  ASSERT_NE(paste, nullptr);
  // Nothing has been copied yet, so there is nothing to paste; CopyCover is what enables the item.
  EXPECT_FALSE(paste->isEnabled());
  // Layout 2 and the text "A" are the held state. Both are changed after the copy, so the final
  // checks pass only if PasteCover brings both back.
  cover.SetLayout(2);
  cover.CopyCover();
  EXPECT_TRUE(paste->isEnabled());
  cover.SetCoverText("B");
  cover.SetLayout(0);
  cover.PasteCover();
  EXPECT_EQ(cover.CoverText, "A");
  EXPECT_EQ(cover.Config.layout, 2);
}


// The editor's cover fields and the main window's side, recorded.
class FakeCoverHost : public TCoverHost {
 public:
  bool EditorOpen() const override { return editor; }
  // The three setters go through Record, so a call made while no editor is open fails the running
  // test.
  void SetEditorCoverPicture(const AnsiString& path) override { Record(picture, path); }
  void SetEditorCoverText(const AnsiString& text) override { Record(text_, text); }
  void SetEditorCoverConfig(const AnsiString& text) override { Record(config, text); }
  // The answer is empty until a test fills it, which stands for a cancelled file dialog.
  AnsiString AskPictureFile() override {
    calls.push_back("ask picture");
    return asked;
  }
  AnsiString DocumentFile() const override { return document; }
  AnsiString TempFolder() const override { return "C:\\tmp"; }
  // The path is recorded even when the save is set to fail, so a test can still see which name was
  // tried. No file is written.
  bool SavePageAsJpeg(const AnsiString& path) override {
    saved.push_back(path);
    return saves;
  }
  AnsiString StartCoverPicture() const override { return startCover; }
  AnsiString ChooseStartCoverPicture() override {
    calls.push_back("background command");
    return chosenStartCover;
  }
  // The check does not stop the test; the value is stored in either case.
  void Record(AnsiString& field, const AnsiString& value) {
    EXPECT_TRUE(editor) << "the editor's fields are written only while it exists";
    field = value;
  }

  // By default there is no editor and saving a page succeeds; tests switch only what they need.
  bool editor = false, saves = true;
  AnsiString picture, text_, config, asked, document, startCover, chosenStartCover;
  std::vector<std::string> calls;
  std::vector<AnsiString> saved;
};

// Captions are compared as UTF-8. A missing item is reported by its caption before null is
// returned, so the log names it.
QAction* Item(Tdlg_cover& cover, const char* text) {
  for (QAction* a : cover.PopupMenu->actions())
    if (a->text() == QString::fromUtf8(text)) return a;
  ADD_FAILURE() << "no item " << text;
  return nullptr;
}

TEST(CoverFile, NamedAsTheDocumentOrInTheTemporaryFolder) {
  // The second case has a dot in a folder name, which must not be taken for the start of an
  // extension. The last one shows that a name of blanks counts as no document.
  const struct {
    AnsiString document, expected;
  } cases[] = {
      {"C:\\docs\\story.hl", "C:\\docs\\story.jpg"},
      {"C:\\docs\\a.b\\noext", "C:\\docs\\a.b\\noext.jpg"},
      {"", "C:\\tmp\\_cover.jpg"},
      {"  ", "C:\\tmp\\_cover.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(CanvasCoverFile(c.document, "C:\\tmp"), c.expected) << c.document;
}

TEST_F(CoverWindow, BackgroundItemsWithoutTheEditor) {
  Tdlg_cover cover(folder);
  cover.resize(200, 100);
  // Emitting the signal by hand runs what the menu does before it opens, without showing it. It is
  // emitted again after SetHost so that the item states are read as they would be on the next
  // opening.
  cover.PopupMenu->aboutToShow();
  EXPECT_FALSE(Item(cover, "换背景")->isEnabled()) << "nothing to reach without a host";
  EXPECT_FALSE(Item(cover, "当前画布作为背景")->isEnabled());

  FakeCoverHost host;
  cover.SetHost(&host);
  cover.PopupMenu->aboutToShow();
  EXPECT_TRUE(Item(cover, "换背景")->isEnabled());
  EXPECT_FALSE(Item(cover, "当前画布作为背景")->isEnabled()) << "the canvas needs the editor";
  EXPECT_FALSE(cover.CanvasAsBackground());
  // The refusal has to come before the page is saved, so no picture file is left behind.
  EXPECT_TRUE(host.saved.empty());

  // "换背景" runs the main window's background command; its picture is taken.
  cover.BackgroundFile = "old.jpg";
  // The fake's chosen picture is still empty, which the window takes as a cancelled choice, and
  // the old background stays.
  EXPECT_FALSE(cover.ChangeBackground()) << "cancelled";
  EXPECT_EQ(cover.BackgroundFile, "old.jpg");
  host.chosenStartCover = "C:\\hlxk\\start\\bk.jpg";
  EXPECT_TRUE(cover.ChangeBackground());
  EXPECT_EQ(cover.BackgroundFile, host.chosenStartCover);
  // The cancelled call is logged too, hence two entries. "ask picture" is missing because no
  // editor is open.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"background command", "background command"}));
  cover.SetTextColour(65535);  // no editor: its fields stay untouched (FakeCoverHost::Record)
  cover.SetCoverText("T");
  EXPECT_TRUE(host.config.empty() && host.picture.empty() && host.text_.empty());
}

TEST_F(CoverWindow, BackgroundItemsWithTheEditor) {
  Tdlg_cover cover(folder);
  cover.resize(200, 100);
  FakeCoverHost host;
  host.editor = true;
  cover.SetHost(&host);
  cover.PopupMenu->aboutToShow();
  EXPECT_TRUE(Item(cover, "当前画布作为背景")->isEnabled());

  // "换背景": the picture asked, not the start cover's command.
  EXPECT_FALSE(cover.ChangeBackground());
  host.asked = "C:\\pics\\sea.jpg";
  EXPECT_TRUE(cover.ChangeBackground());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ask picture", "ask picture"}));
  EXPECT_EQ(cover.BackgroundFile, host.asked);
  EXPECT_EQ(host.picture, host.asked);
  // The settings go to the editor together with the picture, so its two fields describe the same
  // cover.
  EXPECT_EQ(host.config, cover.ConfigText());

  // "当前画布作为背景": untitled, then titled; a page that was not saved
  // changes nothing.
  EXPECT_TRUE(cover.CanvasAsBackground());
  EXPECT_EQ(cover.BackgroundFile, "C:\\tmp\\_cover.jpg");
  EXPECT_EQ(host.picture, "C:\\tmp\\_cover.jpg");
  host.document = "C:\\docs\\story.hl";
  EXPECT_TRUE(cover.CanvasAsBackground());
  EXPECT_EQ(host.picture, "C:\\docs\\story.jpg");
  // From here the fake refuses to save. The new name is still tried, but the window and the editor
  // must both keep the last picture that was saved.
  host.saves = false;
  host.document = "C:\\docs\\other.hl";
  EXPECT_FALSE(cover.CanvasAsBackground());
  EXPECT_EQ(host.saved.back(), "C:\\docs\\other.jpg");
  EXPECT_EQ(cover.BackgroundFile, "C:\\docs\\story.jpg");
  EXPECT_EQ(host.picture, "C:\\docs\\story.jpg");
}

TEST_F(CoverWindow, TheEditorTakesEveryChange) {
  QImage tutor(20, 20, QImage::Format_RGB32);
  tutor.fill(Qt::black);
  Tdlg_cover cover(folder);
  cover.resize(400, 300);
  FakeCoverHost host;
  host.editor = true;
  cover.SetHost(&host);
  cover.SetUp("", "A", tutor);

  // The lambdas run later, in the order of the table, so PictureRect is asked after the layout
  // change and gives the picture's current place. The point (399, 299) is the last pixel of the
  // 400 by 300 window.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"colour", [&] { cover.SetTextColour(16777215); }},
      {"layout", [&] { cover.SetLayout(2); }},
      {"wheel on the picture", [&] { cover.WheelAt(cover.PictureRect().center(), true); }},
      {"wheel elsewhere", [&] { cover.WheelAt({399, 299}, false); }},
  };
  for (const auto& [what, change] : changes) {
    const AnsiString before = cover.ConfigText();
    change();
    // Without this check, a change that did nothing would pass the comparison with the host, as
    // both sides could still hold the earlier text.
    EXPECT_NE(cover.ConfigText(), before) << what;
    EXPECT_EQ(host.config, cover.ConfigText()) << what;
  }

  // "确认" of the text panel: the trimmed memo text, the editor's too.
  cover.Memo->setPlainText(QStringLiteral("  Line 1\nLine 2 \n"));
  // The button is found by its object name, and click() runs its handler before returning, so the
  // results can be checked at once.
  cover.Pn->findChild<QPushButton*>("BnTextOk")->click();
  EXPECT_EQ(cover.CoverText, "Line 1\nLine 2");
  EXPECT_EQ(host.text_, cover.CoverText);

  // "粘贴封面": the held text, settings and background, the editor's too.
  cover.BackgroundFile = "held.jpg";
  cover.CopyCover();
  // Taken at the moment of copying, as the reference for what the paste must send to the editor.
  const AnsiString held = cover.ConfigText();
  cover.SetTextColour(255);
  cover.SetCoverText("other");
  // Assigned to the field directly, so the host hears nothing of either background name; only
  // PasteCover can bring "held.jpg" to it.
  cover.BackgroundFile = "other.jpg";
  cover.PasteCover();
  EXPECT_EQ(host.text_, "Line 1\nLine 2");
  EXPECT_EQ(host.config, held);
  EXPECT_EQ(host.picture, "held.jpg");
  EXPECT_EQ(cover.BackgroundFile, "held.jpg");
}

}  // namespace
}  // namespace hlxk
