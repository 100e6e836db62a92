// The tutorial editor's folder pane without its window: numbered names, the
// files the steps use, the label walking through a step's files, attaching,
// renaming and copying under free names, packing a tutorial folder without
// its side files and videos, and the automatic teaching list.
#include "tutorials/teach_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TStringList Lines(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* l : lines) list.Add(l);
  return list;
}

// A temporary folder for one test. The path is built from dir, so dir has to stay declared before
// it.
struct Folder {
  QTemporaryDir dir;
  AnsiString path = platform::QPathToModel(dir.path());
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed write
  // is reported and the test goes on.
  AnsiString Put(std::string_view name, std::string_view bytes = "x") const {
    const AnsiString file = platform::JoinPath(path, name);
    EXPECT_TRUE(platform::WriteWholeFile(file, bytes).ok);
    return file;
  }
  bool Has(std::string_view name) const { return platform::FileExists(platform::JoinPath(path, name)); }
};

TEST(TeachFolderNumbers, NextFileNumberTable) {
  struct Case {
    TStringList files;
    int next;
  };
  const Case cases[] = {
      {Lines({"001.hl", "002.sc", "readme.txt"}), 3},
      {Lines({"abc.hl"}), 1},
      {Lines({}), 1},
      {Lines({"readme.txt", "x.tzp"}), 1},
      // The last numbered file counts, not the largest number.
      {Lines({"009.hl", "010.SC", "zz.png"}), 11},
      {Lines({"002.sc", "005.hl", "a.mp4"}), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.Text());
    EXPECT_EQ(NextFileNumber(c.files), c.next);
  }
}

// The list gives the number to start from and the disk decides whether the name is free. With
// 002.hl listed last the search starts at 3: 003.sc is free because only the full name with its
// extension counts, while 003.hl is taken and gives way to 004.hl.
TEST(TeachFolderNumbers, NumberedNamesSkipTakenFiles) {
  Folder f;
  f.Put("001.hl");
  f.Put("003.hl");  // not listed yet: the name is taken all the same
  EXPECT_EQ(platform::ExtractFileName(NumberedDocumentPath(f.path, Lines({"001.hl"}), ".hl")), "002.hl");
  f.Put("002.hl");
  EXPECT_EQ(platform::ExtractFileName(NumberedDocumentPath(f.path, Lines({"001.hl", "002.hl"}), ".sc")), "003.sc");
  EXPECT_EQ(platform::ExtractFileName(NumberedDocumentPath(f.path, Lines({"001.hl", "002.hl"}), ".hl")), "004.hl");
  EXPECT_EQ(ThreeDigits(7), "007");
  // Three digits are the least, not the most: longer numbers are not cut.
  EXPECT_EQ(ThreeDigits(1234), "1234");
}

// Tutorial names are not padded, unlike the numbered documents: 1.tzp and not 001.tzp.
TEST(TeachFolderNumbers, UntitledTutorialTakesTheNextFreeNumber) {
  Folder f;
  EXPECT_EQ(platform::ExtractFileName(UntitledTutorialPath(f.path)), "1.tzp");
  EXPECT_TRUE(FirstTutorialOf(f.path).empty());
  f.Put("1.tzp");
  f.Put("2.tzp");
  EXPECT_EQ(platform::ExtractFileName(UntitledTutorialPath(f.path)), "3.tzp");
  EXPECT_EQ(platform::ExtractFileName(FirstTutorialOf(f.path)), "1.tzp");
}

TEST(TeachFolderFiles, ListLeavesOutSideFilesAndFolders) {
  Folder f;
  f.Put("b.hl");
  f.Put("b.hlt");
  f.Put("A.sc");
  f.Put(".b.hl.lock");
  ASSERT_TRUE(platform::ForceDirectories(platform::JoinPath(f.path, "sub")));
  // The .hlt beside its document and the lock file are the side files left out. The names come
  // back in order, although b.hl was made first.
  EXPECT_EQ(WorkFolderFiles(f.path), Lines({"A.sc", "b.hl"}));
  EXPECT_EQ(SubFolders(f.path), Lines({"sub"}));
}

// A file counts as used only inside a load_sc command, so the bare 001.hl in the last step does
// not. File names are compared without case: 001.HL in the second step is the 001.hl already
// found, and the result keeps the spelling of the file list.
TEST(TeachFolderSteps, UsedFileMarkedOnce) {
  const TStringList steps = Lines({"voice=a\ttxt=[load_sc=001.hl,002.sc]", "voice=b\ttxt=[load_sc=001.HL]",
                                   "voice=c\ttxt=[LOAD_SC=readme.txt]", "voice=d\ttxt=001.hl"});
  const TStringList files = Lines({"001.hl", "002.sc", "003.hl", "readme.txt"});
  // Upper-case "[LOAD_SC" does not count: the command is matched exactly.
  EXPECT_EQ(UsedFiles(steps, files), Lines({"001.hl", "002.sc"}));
  EXPECT_TRUE(IsUsed(UsedFiles(steps, files), "001.HL"));
}

// The label holds no position, only the name it shows, and the next name is worked out from that.
// This is why the repeated b.sc has to be skipped: going simply to the next entry would return
// b.sc again and never reach c.hl.
TEST(TeachFolderSteps, LabelWalksThroughTheStepsFiles) {
  const AnsiString step = "voice=a\ttxt=[load_sc=a.hl,b.sc,b.sc,c.hl]";
  EXPECT_EQ(NextLabelName(step, ""), "a.hl");
  EXPECT_EQ(NextLabelName(step, "a.hl"), "b.sc");
  EXPECT_EQ(NextLabelName(step, "b.sc"), "c.hl");  // the next one that differs
  EXPECT_EQ(NextLabelName(step, "c.hl"), "a.hl");  // nothing follows: the first
  EXPECT_EQ(NextLabelName(step, "other.hl"), "a.hl");
  // The command is accepted here in any case, unlike in UsedFiles.
  EXPECT_EQ(NextLabelName("voice=a\ttxt=[Load_SC=x.hl]", ""), "x.hl");
  EXPECT_EQ(NextLabelName("voice=a\ttxt=hello", "a.hl"), "");
}

// The last argument chooses between adding to the names already loaded (true) and replacing them
// (false). A step without a txt field gets one at the end of the line; an existing field is
// changed in place, so Chain=1 stays behind it.
TEST(TeachFolderSteps, AttachReplacesOrAppendsAndKeepsOtherFields) {
  const AnsiString plain = "voice=a\tarrow=x\tdel=1";
  EXPECT_EQ(AttachFile(plain, "001.hl", false), "voice=a\tarrow=x\tdel=1\ttxt=[load_sc=001.hl]");
  const AnsiString loaded = "voice=a\ttxt=[load_sc=001.hl]\tChain=1";
  EXPECT_EQ(AttachFile(loaded, "002.sc", true), "voice=a\ttxt=[load_sc=001.hl,002.sc]\tChain=1");
  EXPECT_EQ(AttachFile(loaded, "002.sc", false), "voice=a\ttxt=[load_sc=002.sc]\tChain=1");
  // Appending to a step that loads nothing leaves it.
  EXPECT_EQ(AttachFile(plain, "002.sc", true), plain);
  // The whole txt field goes together with its tab, not just the names in it.
  EXPECT_EQ(DetachFiles(loaded), "voice=a\tChain=1");
}

// An empty result means that nothing is to be renamed, whether the typed name is blank, unchanged
// or would lead out of the folder. A name typed without an extension takes that of the old file,
// while new.sc keeps its own.
TEST(TeachFolderFiles, RenamedNamesStayInTheFolder) {
  struct Case {
    const char* typed;
    AnsiString result;
  };
  const Case cases[] = {
      {"new", "new.hl"},          {" new ", "new.hl"},   {"new.sc", "new.sc"}, {"001", ""},  // unchanged
      {"", ""},                   {"   ", ""},           {"..", ""},           {".", ""},
      {"\x81\x5c", "\x81\x5c.hl"},  // a double-byte character ending in 0x5C
      {"..\\up", ""},             {"a/b", ""},           {"c:x", ""},          {"sub\\x.hl", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(RenamedName("001.hl", c.typed), c.result);
  }
}

// The first copy keeps its name, the second gets _复制 and later ones a number from 2 on. A source
// that does not exist gives an empty name.
TEST(TeachFolderFiles, CopiesGetAFreeName) {
  Folder source, target;
  const AnsiString file = source.Put("a.hl", "one");
  EXPECT_EQ(CopyIntoFolder(file, target.path), "a.hl");
  EXPECT_EQ(CopyIntoFolder(file, target.path), "a_复制.hl"_gbk);
  EXPECT_EQ(CopyIntoFolder(file, target.path), "a_复制2.hl"_gbk);
  // Copying into its own folder never touches the original.
  EXPECT_EQ(CopyIntoFolder(file, source.path), "a_复制.hl"_gbk);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes).ok);
  EXPECT_EQ(bytes, "one");
  EXPECT_TRUE(CopyIntoFolder(platform::JoinPath(source.path, "missing.hl"), target.path).empty());
}

TEST(TeachFolderFiles, MoveToEndTakesTheNextNumber) {
  Folder f;
  for (const char* name : {"001.hl", "002.sc", "005.hl", "a.mp4"}) f.Put(name);
  // The last numbered file is 005.hl, as a.mp4 behind it does not count, so the moved file becomes
  // 006 and keeps its extension.
  EXPECT_EQ(MoveToEnd(f.path, WorkFolderFiles(f.path), "002.sc"), "006.sc");
  EXPECT_TRUE(f.Has("006.sc"));
  EXPECT_FALSE(f.Has("002.sc"));
  // Only numbered documents can be moved to the end; for the video the answer is empty and the
  // file stays.
  EXPECT_TRUE(MoveToEnd(f.path, WorkFolderFiles(f.path), "a.mp4").empty());
  EXPECT_TRUE(f.Has("a.mp4"));
}

// The .hlt belongs to the .hl of the same name, and the two must not be parted. Moving and
// renaming take it along, and copying leaves the source with its own.
TEST(TeachFolderFiles, SideFilesGoAlongWithTheirDocuments) {
  Folder f;
  f.Put("002.hl", "doc");
  f.Put("002.hlt", "pictures");
  f.Put("005.sc");
  // 005.sc is the last numbered file, so both parts of the document go to 006.
  EXPECT_EQ(MoveToEnd(f.path, WorkFolderFiles(f.path), "002.hl"), "006.hl");
  EXPECT_TRUE(f.Has("006.hlt"));
  EXPECT_FALSE(f.Has("002.hlt"));
  ASSERT_TRUE(RenameFolderFile(f.path, "006.hl", "猫.hl"_gbk));
  EXPECT_TRUE(f.Has("猫.hlt"_gbk));
  // An existing name is never replaced.
  EXPECT_FALSE(RenameFolderFile(f.path, "猫.hl"_gbk, "005.sc"));
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(platform::JoinPath(f.path, "005.sc"), bytes).ok);
  EXPECT_EQ(bytes, "x");
  Folder other;
  EXPECT_EQ(CopyIntoFolder(platform::JoinPath(f.path, "猫.hl"_gbk), other.path), "猫.hl"_gbk);
  EXPECT_TRUE(other.Has("猫.hlt"_gbk));
  EXPECT_TRUE(f.Has("猫.hlt"_gbk));
}

// The number follows the last listed name and then moves past folders already on disk: after 3
// comes 4, which exists, so 5 is given. An empty list starts at 0, but a last name that is no
// number gives 1.
TEST(TeachFolderFiles, NewFolderNumbers) {
  Folder f;
  EXPECT_EQ(NewFolderName(f.path, Lines({})), "0");
  EXPECT_EQ(NewFolderName(f.path, Lines({"3", "x"})), "1");  // the last listed is no number
  ASSERT_TRUE(platform::ForceDirectories(platform::JoinPath(f.path, "4")));
  EXPECT_EQ(NewFolderName(f.path, Lines({"2", "3"})), "5");
}

// A video is left out only when a tutorial of the same name lies beside it. So a.mp4 and b.mp4 go,
// c.mp4 stays for want of a c.tzp, and sub\a.mp4 stays because a.tzp is in the folder above.
TEST(TeachFolderPacking, LeavesOutSideFilesAndTheTutorialsVideosOnly) {
  QTemporaryDir root;
  const AnsiString parent = platform::QPathToModel(root.path());
  const AnsiString folder = platform::JoinPath(parent, "lesson");
  ASSERT_TRUE(platform::ForceDirectories(platform::JoinPath(folder, "sub")));
  for (const char* name : {"a.tzp", "a.mp4", "b.tzp", "b.mp4", "c.mp4", "001.hl", "001.hlt", ".001.hl.lock", "sub\\a.mp4"})
    ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, name), "data").ok);
  // The two calls report success differently: packing answers 1 here and unpacking 0.
  ASSERT_EQ(PackTutorialFolder(folder), 1);
  // The package lies beside the folder and takes its name, so it does not become part of what it
  // packs.
  const AnsiString package = platform::JoinPath(parent, "lesson.tzf");
  ASSERT_TRUE(platform::FileExists(package));
  const AnsiString out = platform::JoinPath(parent, "out");
  ASSERT_EQ(UnpackFolder(out, package), 0);
  TStringList unpacked;
  // The list may hold folders as well, so only entries that are files are kept below. Cutting
  // out.size() + 1 characters removes the target folder and the separator after it.
  ListFilesRecursive(out, unpacked);
  TStringList names;
  for (const AnsiString& p : unpacked)
    if (platform::FileExists(p)) names.Add(p.substr(out.size() + 1));
  // Sorted so that the comparison does not depend on the order in which the folder was walked.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, Lines({"001.hl", "a.tzp", "b.tzp", "c.mp4", "sub\\a.mp4"}));
}

TEST(TeachFolderSearch, TutorialsHoldingAStepText) {
  QTemporaryDir root;
  const AnsiString parent = platform::QPathToModel(root.path());
  const TTutorialWriteContext context;
  TTutorialSettings settings;
  // A failed ASSERT leaves only this lambda; the test itself goes on with the next call.
  const auto tutorial = [&](std::string_view folder, std::string_view name, std::string_view step) {
    ASSERT_TRUE(platform::ForceDirectories(platform::JoinPath(parent, folder)));
    TStringList steps;
    steps.Add(AnsiString(step));
    ASSERT_TRUE(WriteTutorialFile(steps, settings, context, platform::JoinPath(platform::JoinPath(parent, folder), name)).ok);
  };
  tutorial("1", "a.tzp", "voice=画一个圆"_gbk);
  tutorial("2", "b.tzp", "voice=画方"_gbk);
  tutorial("3", "c.tch", "voice=画一个圆"_gbk);  // no ".tzp": not searched
  // The text is in this file too, but it is no tutorial file and so holds no step to search.
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(parent, "1\\note.hl"), "画一个圆"_gbk).ok);
  EXPECT_TRUE(TutorialHoldsText(platform::JoinPath(parent, "1\\a.tzp"), "一个圆"_gbk));
  EXPECT_FALSE(TutorialHoldsText(platform::JoinPath(parent, "1\\note.hl"), "一个圆"_gbk));
  // Asked directly, the function reads a .tch as well. It is the folder search that looks at .tzp
  // files only, which is why folder 3 is missing from its result.
  EXPECT_TRUE(TutorialHoldsText(platform::JoinPath(parent, "3\\c.tch"), "一个圆"_gbk));
  EXPECT_EQ(FoldersHoldingText(parent, Lines({"1", "2", "3"}), "一个圆"_gbk), Lines({"1"}));
}

// The list is what the user chose and the queue is what is left of the current round. Toggling
// changes the list alone; the queue stays empty until TakeNext needs it.
TEST(TeachFolderAuto, ListQueueAndItsFile) {
  QTemporaryDir program;
  const AnsiString folder = platform::QPathToModel(program.path());
  TAutoTeaching teaching;
  EXPECT_TRUE(teaching.TakeNext().empty());
  teaching.Toggle("1");
  teaching.Toggle("2");
  teaching.Toggle("3");
  teaching.Toggle("2");  // out again
  EXPECT_EQ(teaching.List(), Lines({"1", "3"}));
  EXPECT_TRUE(teaching.Queue().Empty());
  // A round: the queue fills from the list, then starts again.
  EXPECT_EQ(teaching.TakeNext(), "1");
  EXPECT_TRUE(teaching.Queued("3"));
  EXPECT_FALSE(teaching.Queued("1"));
  EXPECT_EQ(teaching.TakeNext(), "3");
  EXPECT_EQ(teaching.TakeNext(), "1");
  // The edited lines, trimmed and without blanks, are list and queue.
  teaching.SetLines(Lines({" 7 ", "", "8"}));
  EXPECT_EQ(teaching.List(), Lines({"7", "8"}));
  EXPECT_EQ(teaching.Queue(), Lines({"7", "8"}));
  ASSERT_TRUE(teaching.Save(folder));
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(platform::JoinPath(folder, kTeachAutoList), bytes).ok);
  EXPECT_EQ(bytes, "7\r\n8\r\n");
  teaching.Clear();
  EXPECT_TRUE(teaching.TakeNext().empty());
  // Saving an empty list removes the file instead of leaving an empty one or the old lines.
  ASSERT_TRUE(teaching.Save(folder));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(folder, kTeachAutoList)));
}

}  // namespace
}  // namespace hlxk
