// The document commands of the main window: the save question, new
// documents and import keeping their pictures, the recent-file list and its
// menus, page setup and saving page ranges.
#include <gtest/gtest.h>

#include <QImage>

#include <QFile>

#include "document/document_commands.h"
#include "document/document_file_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;

// A group whose only shape is a picture element naming a side-file entry.
const char* const kPictureGroup =
    "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\nShape=3\r\n"
    "png_name=pic_layer\r\nPo=0,0;0,10;10,10;10,0;\r\nUEnd\r\nGEnd\r\n";

// Runs the main form's document commands in a temporary program folder, with fakes standing in for
// the user. A test queues the button answers and file names in ui, or the dialog answers in view,
// calls a command and then checks the document, its side file and the messages that were shown.
// Pictures and sounds live as named entries in the side file, so a page or document that keeps
// such a name also needs the entry behind it; many tests check both halves.
class FormDocumentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders have to be set before FormCreate receives the settings, so that the form works
    // inside the temporary folder.
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    picture_file = folder.Path("bg.png");
    // The tests look the entry up by its name, so the content does not have to be a real image.
    WriteAll(picture_file, "PNGDATA-OF-A-BACKGROUND");
  }

  // Makes the document several pages long and modified.
  void AddPages(int n) {
    // The pages come on top of the one a new document already has: AddPages(2) gives three.
    for (int i = 0; i < n; ++i) form.AddPageAndShow();
  }
  // Gives the current page a background stored in the open side file.
  void StoreBackground(const AnsiString& name) {
    // A failed ASSERT leaves only this helper, not the calling test; the background name is then
    // not set.
    ASSERT_GE(PictureStoreAddFile(form.Doc.SideStream(), name, picture_file), 0);
    form.CurrentPage()->Bk_data = name;
  }
  bool SideFileHas(const AnsiString& name) {
    // Looks in the side stream open at this moment, so the answer can change after a command
    // replaces the document.
    return PictureStoreFind(form.Doc.SideStream(), name) >= 0;
  }

  TempProgramFolder folder;
  TMainSettings settings;
  fakes::FakeMainWindowView view;  // attached by the tests that script it
  // Declared after view, so it is destroyed first and a view attached with SetView outlives the
  // form.
  TForm1 form;
  fakes::FakeUiServices ui;
  // Has to follow ui, which it is built from. It puts the fake in place of the real message boxes
  // and file dialogs while the fixture lives.
  fakes::ScopedUi use{ui};
  AnsiString picture_file;
};

// --- The save question ---------------------------------------------------------------------

TEST_F(FormDocumentCommandsTest, SaveQuestionAnswers) {
  struct Case {
    const char* name;
    bool modified;
    int button;
    const char* save_as;  // the save dialog's answer, "" for cancelled
    int expected;
    bool saved;
  };
  // The last case is the subtle one: Yes followed by a cancelled save dialog has to come back as
  // Cancel, or the caller would go on and drop unsaved work.
  const Case cases[] = {
      {"unmodified asks nothing", false, kIdYes, "", kIdOk, false},
      {"no", true, kIdNo, "", kIdNo, false},
      {"cancel", true, kIdCancel, "", kIdCancel, false},
      {"yes and saved", true, kIdYes, "saved.hl", kIdYes, true},
      {"yes but the save dialog cancelled", true, kIdYes, "", kIdCancel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a name, Yes has to go through the save dialog. The name left by the saved case would
    // otherwise carry over into the last one.
    form.Doc.DocFileName.clear();
    form.Doc.DocModified = c.modified;
    ui.messages.clear();
    // The answer is assigned, not appended, so the one left unused by the unmodified case cannot
    // reach the next case.
    ui.answers = {c.button};
    ui.fileNames.clear();
    const AnsiString target = folder.Path(c.save_as);
    if (*c.save_as) ui.fileNames.push_back(target);
    EXPECT_EQ(form.AskSaveChangesAnswer(), c.expected);
    EXPECT_EQ(ui.messages.size(), c.modified ? 1u : 0u);
    if (c.modified) {
      EXPECT_EQ(ui.messages[0].text, "保存文件吗?"_gbk);
      EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
      EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);
    }
    // With an empty save_as the target is only the folder's path, so the second condition decides
    // the result whatever FileExists says about it.
    EXPECT_EQ(platform::FileExists(target) && *c.save_as, c.saved);
  }
}

TEST_F(FormDocumentCommandsTest, CancelledSaveAfterYesKeepsTheDocument) {
  AddPages(2);
  ui.answers = {kIdYes};  // no file name: the save dialog is cancelled
  form.SB_NewClick();
  // One page and the two added ones are all still there.
  EXPECT_EQ(form.Doc.PageCount, 3);
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(FormDocumentCommandsTest, NoAnswerReplacesTheDocument) {
  AddPages(2);
  ui.answers = {kIdNo};
  form.SB_NewClick();
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_TRUE(form.Doc.DocFileName.empty());
}

TEST_F(FormDocumentCommandsTest, RecentFileOpenAsksTheSaveQuestionFirst) {
  const AnsiString other = folder.Path("other.hl");
  // Writes a one-page file but leaves the open document untitled, which the check of the empty
  // name after the cancel relies on.
  ASSERT_TRUE(form.Doc.SaveDocument(other, true));
  AddPages(1);  // two pages, modified
  ui.answers = {platform::kIdCancel};
  // The path is passed in the form the history menu shows it, with "& " behind it; the command has
  // to strip that before opening.
  form.HistoryMenuClick(other + "& ", 0);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_TRUE(form.Doc.DocFileName.empty());

  ui.answers = {kIdNo};
  // The same click again, now answered with No: the modified pages are given up and the one-page
  // file opens.
  form.HistoryMenuClick(other + "& ", 0);
  EXPECT_EQ(form.Doc.DocFileName, other);
  EXPECT_EQ(form.Doc.PageCount, 1);
}

// --- A refused open ----------------------------------------------------------------------------

TEST_F(FormDocumentCommandsTest, RefusedOpenKeepsNameAndSideFile) {
  const AnsiString mine = folder.Path("mine.hl");
  ui.fileNames = {mine};
  form.Doc.DocModified = true;
  ASSERT_TRUE(form.Doc.SaveCommand());
  // Stored after the save, so the entry also shows that the refused open did not reload the side
  // file or start a new one.
  StoreBackground("bg1");
  const AnsiString broken = folder.Path("broken.hl");
  // The header promises three pages but the text ends after the first page's opening line, so the
  // open has to fail.
  WriteAll(broken, "HL\r\nPages=3\r\nP\r\n");
  EXPECT_FALSE(form.Doc.OpenByExtension(broken));
  EXPECT_EQ(form.Doc.DocFileName, mine);
  // The side file carries the document's name with another extension: mine.hl goes with mine.hlt.
  EXPECT_TRUE(EqualsNoCase(form.Doc.SideFileName, platform::ChangeFileExt(mine, ".hlt")));
  EXPECT_TRUE(SideFileHas("bg1"));
}

// --- New documents and import keep their pictures ------------------------------------------------

TEST_F(FormDocumentCommandsTest, ContinueFromCurrentPageGivesOneUntitledPageWithItsPictures) {
  for (const bool titled : {false, true}) {
    SCOPED_TRACE(titled ? "titled" : "untitled");
    // Clears what the first round left, so the titled round starts from a fresh document.
    form.NewDocument();
    if (titled) {
      ui.fileNames = {folder.Path("titled.hl")};
      ASSERT_TRUE(form.Doc.SaveCommand());
    }
    AddPages(2);
    // The middle one of three pages gets the background, so finding its name on page 0 afterwards
    // proves that the current page was taken and not simply the first.
    form.Doc.CurPage = 1;
    StoreBackground("bg_page2");
    form.Doc.MainNote = "note";
    ui.answers = {kIdNo};
    form.New_PageClick();
    EXPECT_EQ(form.Doc.PageCount, 1);
    EXPECT_TRUE(form.Doc.DocFileName.empty());
    EXPECT_TRUE(form.Doc.SideFileName.empty());
    EXPECT_TRUE(form.Doc.MainNote.empty());
    EXPECT_FALSE(form.Doc.DocModified);
    EXPECT_EQ(form.Doc.Page(0)->Bk_data, "bg_page2");
    // Bk_data is only a name. The picture itself has to move into the new document's side stream,
    // although that has no file name yet.
    EXPECT_TRUE(SideFileHas("bg_page2"));
  }
}

TEST_F(FormDocumentCommandsTest, KeepingBackgroundsKeepsTheirPictures) {
  ui.fileNames = {folder.Path("backs.hl")};
  form.Doc.DocModified = true;
  ASSERT_TRUE(form.Doc.SaveCommand());
  StoreBackground("bg_first");
  AddPages(1);
  form.B14Click();
  // The result is no longer tied to backs.hl, so a later save cannot silently overwrite that file.
  EXPECT_TRUE(form.Doc.DocFileName.empty());
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_TRUE(SideFileHas("bg_first"));
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(FormDocumentCommandsTest, ImportTakesTheTemplatesPictures) {
  // A template with a background picture in its own side file.
  const AnsiString templ = folder.Path("template.hl");
  ui.fileNames = {templ};
  form.Doc.DocModified = true;
  ASSERT_TRUE(form.Doc.SaveCommand());
  StoreBackground("bg_template");
  // The background was added after the first save; this second one brings it into the template's
  // files on disk.
  ASSERT_TRUE(form.Doc.SaveCommand());

  ui.answers = {kIdNo};
  form.SB_NewClick();
  // Makes sure the new document does not hold the entry already, so that finding it after the
  // import proves the import brought it.
  ASSERT_FALSE(SideFileHas("bg_template"));
  ASSERT_TRUE(form.ImportFile(templ));
  EXPECT_TRUE(form.Doc.DocFileName.empty());
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_TRUE(SideFileHas("bg_template"));
  // The template itself is not touched by the import.
  EXPECT_NE(ReadAll(platform::ChangeFileExt(templ, ".hlt")).find("bg_template"), std::string::npos);
}

TEST_F(FormDocumentCommandsTest, ImportAsksOnlyWhenSomethingWouldBeReplaced) {
  ui.answers.clear();
  form.N_inFileClick();  // empty document: no question, the open dialog comes
  EXPECT_TRUE(ui.messages.empty());
  // The fake records each file dialog that was asked for; one entry means that the command went
  // straight to it.
  EXPECT_EQ(ui.fileQuestions.size(), 1u);

  AddPages(1);
  ui.fileQuestions.clear();
  ui.answers = {kIdNo};
  form.N_inFileClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "导入的文件将全部替换现有内容，继续导入吗？"_gbk);
  // After No the file dialog must not appear at all.
  EXPECT_TRUE(ui.fileQuestions.empty());
}

// --- Recent files ---------------------------------------------------------------------------------

TEST_F(FormDocumentCommandsTest, RecentListHasNoDuplicatesAndAtMostTwenty) {
  for (int i = 0; i < 25; ++i) form.AddRecentFile("C:\\d\\f" + IntToText(i) + ".hl");
  // Of f0 to f24 the oldest five fall off the end, leaving f24 down to f5.
  EXPECT_EQ(form.RecentFiles.Count(), 20);
  EXPECT_EQ(form.RecentFiles[0], "C:\\d\\f24.hl");
  // The same file as f10 in other letter case: the old entry goes and the new spelling comes to
  // the front, so the count stays at 20.
  form.AddRecentFile("c:\\D\\F10.HL");
  EXPECT_EQ(form.RecentFiles.Count(), 20);
  EXPECT_EQ(form.RecentFiles[0], "c:\\D\\F10.HL");
  for (int i = 1; i < form.RecentFiles.Count(); ++i)
    EXPECT_FALSE(EqualsNoCase(form.RecentFiles[i], "c:\\d\\f10.hl"));
  // The program's own temporary file and an empty name are both ignored, so the front entry stays.
  form.AddRecentFile(folder.Path("_TMP.tmp"));
  form.AddRecentFile({});
  EXPECT_EQ(form.RecentFiles[0], "c:\\D\\F10.HL");
  TStringList stored;
  stored.SetText(ReadAll(folder.Path("his_files.ini")));
  EXPECT_EQ(stored.Text(), form.RecentFiles.Text());
  // The file is written only when the list changes.
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(folder.Path("his_files.ini"))));
  // The name is already in front with the same spelling, so nothing changes and the removed file
  // must not come back.
  form.AddRecentFile("c:\\D\\F10.HL");
  EXPECT_FALSE(platform::FileExists(folder.Path("his_files.ini")));
  // Only the letter case differs from the front entry. That still counts as a change, so the new
  // spelling is kept and the file is written again.
  form.AddRecentFile("C:\\d\\f10.hl");
  EXPECT_EQ(form.RecentFiles[0], "C:\\d\\f10.hl");
  EXPECT_EQ(form.RecentFiles.Count(), 20);
  stored.SetText(ReadAll(folder.Path("his_files.ini")));
  EXPECT_EQ(stored.Text(), form.RecentFiles.Text());
}

TEST_F(FormDocumentCommandsTest, HistoryMenusLeaveOutTheOpenDocument) {
  // The blank line in the middle must not become a menu item, and the last entry is the open
  // document in other letter case; one item is left.
  form.RecentFiles.SetText("C:\\a.hl\r\n\r\nC:\\B.hl\r\n");
  form.Doc.DocFileName = "c:\\b.HL";
  form.BuildHistoryMenus();
  ASSERT_EQ(form.HistoryItems.size(), 1u);
  EXPECT_EQ(form.HistoryItems[0].caption, "C:\\a.hl& ");
  // Takes the "& " off the caption again and gives back the plain path.
  EXPECT_EQ(PathOfMenuCaption(form.HistoryItems[0].caption), "C:\\a.hl");
  ASSERT_EQ(form.MergeItems.size(), 3u);
  EXPECT_EQ(form.MergeItems[0].tag, 2);
  EXPECT_TRUE(form.MergeItems[1].separator);
  EXPECT_EQ(form.MergeItems[2].tag, 1);
}

// --- Page setup --------------------------------------------------------------------------------------

TEST_F(FormDocumentCommandsTest, PageSetupKeepsLoopsAndNoteAndMendsBadValues) {
  form.Doc.GifLoops = 3;
  form.Doc.MainNote = "a note";
  form.SetView(&view);
  TPageSetupRequest bad;
  // A zero width, a negative height and a zero frame rate are confirmed by the user, yet the
  // document has to end up with usable values: 800 by 600 at 12 frames.
  bad.width = 0;
  bad.height = -5;
  bad.fps = 0;
  view.pageSetupAnswer = bad;
  view.pageSetupConfirmed = true;
  EXPECT_TRUE(form.PageSetup(false, true));
  ASSERT_EQ(view.pageSetups.size(), 1u);
  const TPageSetupRequest& seen = view.pageSetups[0];
  // The two flags passed to PageSetup decide which fields the dialog offers: false hides the
  // speech pause, true shows the frame rate.
  EXPECT_TRUE(seen.showFps);
  EXPECT_FALSE(seen.showSpeechPause);
  EXPECT_EQ(form.Doc.GifLoops, 3);
  EXPECT_EQ(form.Doc.MainNote, "a note");
  EXPECT_EQ(form.Doc.PaperWidth, 800);
  EXPECT_EQ(form.Doc.PaperHeight, 600);
  EXPECT_EQ(form.Doc.FrameRate, 12);

  TPageSetupRequest wider;
  wider.width = 1024;
  view.pageSetupAnswer = wider;
  // The answer is filled in but not confirmed, so the width of 1024 must be dropped.
  view.pageSetupConfirmed = false;
  EXPECT_FALSE(form.PageSetup(false, true));
  EXPECT_EQ(form.Doc.PaperWidth, 800);
}

TEST_F(FormDocumentCommandsTest, DocumentSoundGoesIntoTheSideFile) {
  const AnsiString sound = folder.Path("voice.wav");
  WriteAll(sound, "RIFF....WAVE");
  form.SetDocumentSound(sound);
  // The entry is stored under the sound's full path, the same text that names the sound in the
  // document.
  EXPECT_TRUE(SideFileHas(sound));
  form.SetDocumentSound({});
  // In a document that was never saved the entry goes at once; the next test shows the saved case,
  // where it has to wait.
  EXPECT_FALSE(SideFileHas(sound));
}

TEST_F(FormDocumentCommandsTest, ASavedDocumentKeepsItsSoundUntilSavedWithAnother) {
  const AnsiString first = folder.Path("first.wav");
  const AnsiString second = folder.Path("second.wav");
  WriteAll(first, "RIFF-first-WAVE");
  WriteAll(second, "RIFF-second-WAVE");
  form.SetDocumentSound(first);
  const AnsiString path = folder.Path("song.hl");
  ui.fileNames = {path};
  ASSERT_TRUE(form.Doc.SaveCommand());
  // The sound's source goes; the document's own copy is all there is.
  QFile::remove(platform::ModelToQPath(first));
  form.SetDocumentSound(second);
  // The file on disk still names the first sound, so its entry may not go before a save has
  // written the second name.
  EXPECT_TRUE(SideFileHas(first));
  EXPECT_TRUE(SideFileHas(second));
  // Unsaved (a crash, or No to the save question): the saved document
  // still finds its sound.
  {
    // A second, separate document reads the saved files, showing what a later session would find.
    TDocument again;
    folder.Setup(again);
    // OpenDocumentFile is given no path; it reads the file named here.
    again.DocFileName = path;
    ASSERT_TRUE(again.OpenDocumentFile(false));
    EXPECT_EQ(again.MainWavFile, first);
    EXPECT_GE(PictureStoreFind(again.SideStream(), first), 0);
  }
  // Back to the first sound before the save: its kept copy serves again.
  form.SetDocumentSound(first);
  form.SetDocumentSound(second);
  ASSERT_TRUE(form.Doc.SaveCommand());
  // The saved file now names the second sound, so nothing refers to the first entry any more and
  // the save drops it.
  EXPECT_FALSE(SideFileHas(first));
  EXPECT_TRUE(SideFileHas(second));
}

// --- Saving page ranges ---------------------------------------------------------------------------------

TEST_F(FormDocumentCommandsTest, MultiPageSaveStopsAtTheLastPage) {
  AddPages(5);
  // Six pages, counted from 0: three are asked for from page 4 on, but only pages 4 and 5 exist,
  // hence Pages=2.
  form.Doc.CurPage = 4;
  form.SetView(&view);
  view.numbers = {3};
  const AnsiString out = folder.Path("range.hl");
  ui.fileNames = {out};
  ASSERT_TRUE(form.U4Click());
  EXPECT_NE(ReadAll(out).find("Pages=2\r\n"), std::string::npos);
  // Saving a range is an export; the open document does not take over the file's name.
  EXPECT_TRUE(form.Doc.DocFileName.empty());
}

TEST_F(FormDocumentCommandsTest, ContinueFromLayerTakesItsGroupsAndPictures) {
  TL* layer = form.CurrentPage()->Current();
  ASSERT_NE(layer, nullptr);
  // The entry name has to match the png_name in kPictureGroup, which is how the shape refers to
  // its picture.
  ASSERT_GE(PictureStoreAddFile(form.Doc.SideStream(), "pic_layer", picture_file), 0);
  layer->AddMaterial({}, {}, kPictureGroup, 0, 0, false, false);
  // The text is taken before the command because the document is replaced; afterwards the layer is
  // reached through the form again, not through this pointer.
  const AnsiString text = layer->GetText();
  form.Doc.DocModified = true;
  ui.answers = {kIdNo};
  form.Y2Click();
  EXPECT_EQ(form.Doc.PageCount, 1);
  ASSERT_NE(form.CurrentPage()->Current(), nullptr);
  EXPECT_EQ(form.CurrentPage()->Current()->GetText(), text);
  EXPECT_TRUE(SideFileHas("pic_layer"));
}

TEST_F(FormDocumentCommandsTest, LayerLikeNeighbourPageAddsItsGroupsOnTop) {
  form.CurrentPage()->Current()->AddMaterial({}, {}, kPictureGroup, 0, 0, false, false);
  form.AddPageAndShow();
  TP* second = form.CurrentPage();
  second->ParseRawText();
  second->CurrentLayer = 0;
  second->Current()->AddMaterial({}, {}, kPictureGroup, 0, 0, false, false);
  const int before = second->Current()->GroupCount;
  form.N1Click();
  // The neighbour's groups are added to the existing ones and do not replace them, so the count is
  // the sum of both layers.
  EXPECT_EQ(second->Current()->GroupCount, before + form.Doc.Page(0)->Layer(0)->GroupCount);
  form.NE1Click();  // the last page has no next page
  // The same count as before: without a next page the command leaves the layer alone.
  EXPECT_EQ(second->Current()->GroupCount, before + form.Doc.Page(0)->Layer(0)->GroupCount);
}

// Dropped files go by their extension (letter case ignored): a document
// after the save question, videos to the player, sounds to the clipper, a
// picture onto the page; no extension, another one or a folder does nothing.
TEST_F(FormDocumentCommandsTest, DroppedFilesOpenByTheirExtension) {
  const AnsiString other = folder.Path("dropped.hl");
  ASSERT_TRUE(form.Doc.SaveDocument(other, true));
  struct Media : TMediaServices {
    std::vector<AnsiString> others;
    void OpenDroppedFile(const AnsiString& p) override { others.push_back("clip " + p); }
    void ShowVideoPlayer(const AnsiString& p) override { others.push_back("play " + p); }
  } media;
  fakes::ScopedMedia use_media(media);
  const std::vector<AnsiString>& others = media.others;
  form.Doc.DocModified = true;
  // Cancel keeps the dropped document from being opened, but the other dropped files still have to
  // be handled.
  ui.answers = {platform::kIdCancel};
  // The media files are never created, so the choice rests on the extension alone. The last three
  // entries are the ones that do nothing.
  form.DropFiles({other, folder.Path("clip.mp4"), folder.Path("old.AVI"), folder.Path("talk.Mp3"),
                  folder.Path("notes"), folder.Path("a.txt"), folder.Root()});
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(form.Doc.DocFileName.empty());
  EXPECT_EQ(others, (std::vector<AnsiString>{"play " + folder.Path("clip.mp4"), "play " + folder.Path("old.AVI"),
                                            "clip " + folder.Path("talk.Mp3")}));

  // Unlike the media paths above, this has to be a real image, because placing it on the page
  // reads the file.
  QImage red(40, 20, QImage::Format_ARGB32);
  red.fill(Qt::red);
  const AnsiString picture = folder.Path("red.JPG");
  ASSERT_TRUE(red.save(platform::ModelToQPath(picture), "JPG"));
  TP* page = form.CurrentPage();
  ASSERT_NE(page, nullptr);
  page->ParseRawText();
  // A page may have no current layer yet; that counts as no groups.
  const int before = page->Current() ? page->Current()->GroupCount : 0;
  form.DropFiles({picture});
  ASSERT_NE(page->Current(), nullptr);
  EXPECT_EQ(page->Current()->GroupCount, before + 1) << "the picture is placed";
}

TEST_F(FormDocumentCommandsTest, DialogueFromSoundFileSetsTheDocumentSound) {
  const AnsiString sound = folder.Path("talk.wav");
  WriteAll(sound, "RIFF-talk");
  struct Materials : TPageServices {
    int answer = 1;
    // The answer stands for the user's material choice: 1 goes on with the dialogue, 0 gives it
    // up.
    int ChooseMaterialToPlace(AnsiString&, bool) override { return answer; }
    bool MaterialChoiceAvailable() override { return true; }
  } materials;
  fakes::ScopedPages use_pages(materials);
  form.SetView(&view);
  // The view reports the sound's length, which the form has to keep in SoundSeconds.
  view.soundSeconds = 4.5;
  ui.fileNames = {sound};
  ASSERT_TRUE(form.V7Click());
  EXPECT_EQ(form.Doc.MainWavFile, sound);
  EXPECT_TRUE(SideFileHas(sound));
  EXPECT_EQ(form.SoundSeconds, 4.5);
  EXPECT_TRUE(form.Doc.DocModified);

  materials.answer = 0;
  // The first run left the document modified, so the second one meets the save question before the
  // material choice.
  ui.answers = {kIdNo};
  EXPECT_FALSE(form.V7Click());
  // The new document was already started when the choice was given up, so the earlier sound is
  // gone although the command answers false.
  EXPECT_TRUE(form.Doc.MainWavFile.empty());
}

// A dialogue starts a new document: when the question about the unsaved
// one is cancelled, the open document stays as it was.
TEST_F(FormDocumentCommandsTest, DialoguesKeepTheDocumentWhenTheSaveQuestionIsCancelled) {
  form.SetView(&view);
  TP& page = *form.CurrentPage();
  page.ParseRawText();
  // The named group gives the page content of its own, so a replaced document could not produce
  // the same text.
  page.Current()->Group(page.Current()->AddGroup(0, 0))->GName = "keep";
  form.Doc.DocModified = true;
  const AnsiString before = page.GetTextWithVoice();
  // Both dialogue commands have the same signature and must behave alike here, so one loop calls
  // them through member pointers.
  for (bool (TForm1::*command)() : {&TForm1::T4Click, &TForm1::V7Click}) {
    ui.messages.clear();
    ui.answers = {platform::kIdCancel};
    EXPECT_FALSE((form.*command)());
    // Further messages would mean that the command went on after the cancel.
    ASSERT_EQ(ui.messages.size(), 1u) << "only the save question";
    EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), before);
    EXPECT_TRUE(form.Doc.DocModified);
  }
}

// --- Small helpers -----------------------------------------------------------------------------------------

TEST(DocumentCommandHelpers, DefaultName) {
  // A given name wins and the date is not used.
  EXPECT_EQ(DefaultDocumentName("mat", 46000.5), "mat");
  // Day 46024 after 1899-12-30 is 2026-01-02.
  EXPECT_EQ(DefaultDocumentName({}, 46024.2), "文件_"_gbk + "2026_1_2");
}

}  // namespace
}  // namespace hlxk
