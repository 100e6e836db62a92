// The open document and its two files: the document file ".hl" (a text of
// header lines, background entries and one P ... PEnd block per page) and
// the picture side file ".hlt" (the picture store, see
// shapes/picture_store.h) beside it.
//
// TDocument holds the document state of the main window (pages, paper,
// header values, file names, the open side file) with the reader, the
// writer, the side-file handling, the undo snapshots of pages and the
// whole document, the emergency save and the backups.  What it needs of the
// window (repainting, lists, caption, recent files, the companion writers of
// other subsystems) it asks through TDocumentHost, whose defaults do nothing
// and keep the data intact, so tests drive it without a window.
//
// Methods by file:
//   document_file.cpp         pages, header writer, reader, saving, opening
//   document_file_side.cpp    the side file: open, close, check, copy, uses
//   document_file_commands.cpp  open, save and save-as commands
//   undo_snapshots.cpp        page and document snapshots, page undo
//   emergency_save.cpp        emergency save, restore, repair marker
//   backups.cpp               backup copies, listing and restoring them
//   document_lock.cpp         the lock against a second writer
//
// Every whole-file write goes through the atomic writer (platform/file_io.h):
// a failed write leaves the previous file as it was.  Damaged input is refused with a message and the
// open document stays.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "document/page.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QFile;
class QIODevice;

namespace hlxk {

class THeldLock;

// The paper's width and height are kept within this range: a document or
// a dialog asking for more would make bitmaps of gigabytes.
inline constexpr int kMinPaperSize = 10;
inline constexpr int kMaxPaperSize = 3000;
// Brings a paper size into the range; when it had to, the user is told
// what size the paper gets, and the answer is true.
bool BoundPaperSize(int& width, int& height);

// What the document asks of the main window and of subsystems built later.
class TDocumentHost {
 public:
  virtual ~TDocumentHost() = default;
  virtual void ForgetBackgroundCache() {}
  virtual void HideTextPanel() {}
  // The paper is resized to the size read (PaperWidth/PaperHeight are
  // already set).
  virtual void PaperResized() {}
  // A program editor keeps the paper size while it runs.
  virtual bool KeepPaperSize() { return false; }
  // The layer-lock feature is switched on (Layers_Lock lines are written).
  virtual bool LayerLockOn() { return false; }
  virtual void ShowPageCount(int /*pages*/) {}
  virtual void RenderPage() {}
  virtual void RefreshLists() {}
  virtual void UpdateCaption(const AnsiString& /*path*/) {}
  virtual void AddRecentFile(const AnsiString& /*path*/) {}
  // A document file is about to replace the pages (the grouped page list
  // goes off), and one was opened (the lists start again at their tops).
  virtual void DocumentReading() {}
  virtual void DocumentOpened() {}
  // Companion files of other subsystems (material .sc, motion track .trk,
  // expression .hap, frame sequence .gsc); false when nothing was written.
  virtual bool WriteCompanion(std::string_view /*extension*/, const AnsiString& /*path*/) {
    return false;
  }
  // Opens a file that is not a document (.sc, .gm, .trk, .hap); false when
  // the host does not know the kind.
  virtual bool OpenOtherKind(std::string_view /*extension*/, const AnsiString& /*path*/) {
    return false;
  }
  // The document was saved under the path by the Save command.
  virtual void DocumentSaved(const AnsiString& /*path*/) {}
  // The folder Save As starts in (empty: the folder of the proposed name),
  // and the document just saved under a new name by Save As.
  virtual AnsiString SaveAsFolder() { return {}; }
  virtual void DocumentSavedAs(const AnsiString& /*path*/) {}
  // The tutorial editor takes a click on a command (nothing else happens).
  virtual bool TutorialTakesClick() { return false; }
  virtual void StopPlayback() {}
  // The save question before the open document is replaced; false for
  // Cancel.
  virtual bool AskSaveChanges() { return true; }
  // The name proposed for an untitled document's first save.
  virtual AnsiString DefaultFileName() { return {}; }
  // The list dialog: the index chosen, -1 when cancelled.
  virtual int ChooseFromList(const AnsiString& /*caption*/, const std::vector<AnsiString>& /*items*/,
                             int /*selected*/) {
    return -1;
  }
};

// The file filters of the open and save dialogs.
extern const char* const kOpenDocumentFilter;
extern const char* const kSaveDocumentFilter;
// What the next save dialog of a document starts with when another window
// asked for it (the block editor's new material or background: the filter
// of kSaveDocumentFilter by its number from 1, in the user's resource
// folder); taken by that one dialog.
struct TSaveDialogPreset {
  int filterIndex = 1;
  AnsiString folder;  // empty: the folder of the proposed name
};
// The save dialog for documents (filter kSaveDocumentFilter, the extension
// of the preset's filter) proposing a name; empty when cancelled.
AnsiString AskDocumentSaveName(const AnsiString& proposed, const TSaveDialogPreset& preset = {});

// Head texts of face editing, in file order.
inline constexpr int kHeadTextCount = 11;

// Where the document check found a page's end: the body's start (the line
// after the P line) and the start of its PEnd line.
struct TPageEnd {
  size_t from = 0;
  size_t end = 0;
};

// A document text as read (its bytes shared by the pages read from it) and
// the page ends its check found.
struct TDocumentText {
  std::shared_ptr<const std::string> bytes;
  std::vector<TPageEnd> page_ends;
};

// Pages a band of the work done on every page across the cores takes at
// least: fewer are not worth a hand-over to another thread.  Scanning a
// page's text is quick (kPagesPerBand); building or writing a page costs
// tens of microseconds, more than a hand-over, so each page may go to a
// thread of its own and even a document of a few pages is shared out when
// it is written.
inline constexpr int kPagesPerBand = 8;
inline constexpr int kBuiltPagesPerBand = 1;
// The page text below which all the pages of a document are built on the
// calling thread, about half a millisecond of building: a helper woken for
// less arrives too late to help.
inline constexpr size_t kSharedBuildBytes = size_t{256} << 10;
extern const std::array<const char*, kHeadTextCount> kHeadTextKeys;

class TDocument {
 public:
  explicit TDocument(TDocumentHost* host = nullptr);
  ~TDocument();
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  TDocumentHost& Host() { return *host_; }
  void SetHost(TDocumentHost* host);

  // --- Pages ------------------------------------------------------------------------
  TP* Page(int i) const;
  TP* Current() const { return Page(CurPage); }
  // Appends a page (with one empty layer when with_layer); its index.
  int AppendPage(bool with_layer);
  void FreeAllPages(bool clear_all);

  // --- Reading ----------------------------------------------------------------------
  // Replaces the document by the text; true when the paper size changed.
  bool ParseDocument(std::string_view text, bool clear_all);
  // The same for a checked text the pages read from it may keep stretches
  // of; picture_names, when given, gets for every page the pictures its
  // text names (AddPictureNames), read while the page's body is taken.
  bool ParseDocument(const TDocumentText& text, bool clear_all,
                     std::vector<std::vector<AnsiString>>* picture_names = nullptr);
  // The body of the P block whose P line the cursor gave last, each line
  // with CR LF; the cursor stops after the block's PEnd line.
  static AnsiString CollectPageBody(block_lines::LineCursor& lines, bool keep_back_color);
  // Where a page's block lies in a document text: from the line after its
  // P line to the end of its PEnd line (or of the text), and the BackColor
  // lines the header after it adds to the page's text.
  struct PageStretch {
    size_t from = 0;
    size_t to = 0;
    AnsiString back_colour_lines;
  };
  // Checks that the text is a whole document file (HL line, every page
  // block ended, Pages= as counted); an empty text when it is, else why not.
  // With page_ends, adds for the pages it finds the end of at once where
  // the body starts (the line after the P line) and where its PEnd line
  // starts, in text order: the reader then need not look for them again.
  static AnsiString CheckDocumentText(std::string_view text, std::vector<TPageEnd>* page_ends = nullptr);
  // Loads and parses the file; false (with a message, nothing changed) when
  // it cannot be read or is damaged.
  bool ReadDocumentFile(const AnsiString& path);
  bool OpenDocument(const AnsiString& path, bool refresh);
  bool OpenDocumentFile(bool refresh);
  bool OpenByExtension(const AnsiString& path);
  void SetLocateLines(std::string_view value);
  // The locateline= value: every vertical line strictly inside the paper
  // (2 < x < width - 2) as its whole-pixel floor and ",", then ";", then the
  // horizontal lines likewise; empty when no line is inside.
  AnsiString LocateLinesText() const;
  // The steps of the readers above once the file was read and checked
  // (why: the reason it cannot be opened, empty when it can), so that one
  // open reads the file once.
  void ReadCheckedText(const TDocumentText& text, std::vector<std::vector<AnsiString>>* picture_names = nullptr);
  // missing_pictures, when given, gets the pictures the open side file
  // lacks (MissingSidePictures), looked for in the pages as they were read,
  // before the first page is built; stored_pictures, when given, are the
  // live entries of the side file as its opening read them (else it is
  // walked for them).
  bool OpenCheckedText(const AnsiString& path, const AnsiString& why, const TDocumentText& text,
                       bool refresh, std::vector<AnsiString>* missing_pictures = nullptr,
                       const std::vector<AnsiString>* stored_pictures = nullptr);
  bool OpenCheckedFile(const TDocumentText& text, bool refresh);

  // Builds every page still in raw form, as showing each would.  Pages are
  // built independently, each from its own text into its own layers, so
  // they are built across the cores; a page whose text opens media (a
  // group's picture, frame sequence or video: that reads files, may run the
  // frame extraction and may ask the user) is built on the calling thread,
  // in page order.  The pages come out as one thread builds them.
  void ParseAllPages();

  // --- Writing ----------------------------------------------------------------------
  AnsiString WriteDocumentHeader(int page_count, int fps, int edit_mode) const;
  // The document text of pages first ... last.  Each page writes only its
  // own text, so long ranges are written across the cores, band by band,
  // and joined in page order: the same bytes as one thread writes.
  AnsiString WriteDocumentRange(int first, int last);
  AnsiString WriteAllPages() { return WriteDocumentRange(0, PageCount - 1); }
  // The same text in the pieces it is made of (the header, each band's
  // pages, the end line), for a writer that sends them out one by one
  // instead of joining them first; `ready`, when given, gets each piece in
  // order on the calling thread as soon as it is made, while later bands
  // are still being written.  `names`, when given, gets for each piece
  // the side-file names it uses (as CollectSideFileNames reads them), read
  // by the thread that wrote the piece while later pieces go out.
  std::vector<AnsiString> WriteDocumentPieces(
      int first, int last, const std::function<void(const AnsiString&)>& ready = {},
      std::vector<std::vector<AnsiString>>* names = nullptr);
  // The bytes of a document file around a written range.
  AnsiString DocumentFileBytes(const AnsiString& body) const;
  // Writes the document file; false (with a message) when it could not be
  // written, and then nothing else changed.
  bool SaveDocument(const AnsiString& path, bool no_companion);
  bool SavePageRange(int first, int last, const AnsiString& path);
  bool SavePage(int index, const AnsiString& path) { return SavePageRange(index, index, path); }
  bool SaveByExtension(const AnsiString& path);
  // Parses every page; suit pages and the kind of a suit document.
  bool HasSuitPages();
  int SuitDocumentKind();
  AnsiString AllKindSourceLines(int kind);

  // --- Commands of the main window (document_file_commands.cpp) -----------------------
  // Save (M_SaveClick), Save As (N3Click), Open (M_OpenClick): false when
  // nothing was saved or opened (a cancelled dialog, a failed write).  A
  // save under a new name that fails at the document or at its side file
  // leaves the window on the document it had, under its name, with its side
  // file and its modified mark.
  bool SaveCommand();
  bool SaveAsCommand();
  // The next Save or Save As dialog starts with this preset (once).
  TSaveDialogPreset NextSavePreset;
  // Saves the document as chosen and switches to that name and its side
  // file; false (nothing switched) when either could not be written.
  bool SaveUnderNewName(const AnsiString& chosen);
  // After a motion (DocKind 2) or an expression (DocKind 3) was saved: the
  // material file of the same name beside it (".sc") is stale and deleted,
  // unless it is the file just saved.  True when one was deleted.
  bool DeleteStaleMaterialCompanion(const AnsiString& saved);
  bool OpenCommand();
  // Find automatic backups (O4Click).
  bool FindBackupsCommand();

  // --- Side file (document_file_side.cpp) -----------------------------------------------
  // The side file of the document named DocFileName (or the untitled one);
  // live_names, when given, gets the names of the live entries it holds,
  // read by the same walk that checks it.  One that is not there yet is
  // made when SideStream is first asked for it.
  bool OpenSideFile(std::vector<AnsiString>* live_names = nullptr);
  void CloseSideFile();
  // Save As: the side file goes along when the document uses it, and the
  // side file of new_path (DocFileName by now) becomes the open one.  False
  // (with a message) when the copy failed; the open side file then stays.
  bool CopySideFile(const AnsiString& old_path, const AnsiString& new_path);
  // The open side file (made now if it was due); null when there is none.
  QIODevice* SideStream() const;
  // The side-file names the document uses: pictures of picture elements (also
  // their turned copies), Bk_data of page backgrounds and MainWavFile.
  // Pages are read from their text, unparsed ones too.
  std::vector<AnsiString> UsedSideFileNames();
  // The same names in a document's text; main_wav_file, when given, counts
  // too (after the text's names), as a Main_Wav_File line would.
  static std::vector<AnsiString> UsedSideFileNamesInText(std::string_view document_text,
                                                         std::string_view main_wav_file = {});
  // The side-file names a piece of a document text (whole lines) uses, in
  // the order met, each as often as met, added to `names`.
  static void CollectSideFileNames(std::string_view piece, std::vector<AnsiString>& names);
  // The names of the pieces in their order, each once whatever its case,
  // then main_wav_file: the list one reading of the joined text gives.
  static std::vector<AnsiString> JoinSideFileNames(std::vector<std::vector<AnsiString>>& per_piece,
                                                   std::string_view main_wav_file);
  // The side-file names the undo history may bring back: the snapshot
  // files and the layer histories of parsed pages.
  std::vector<AnsiString> UndoSideFileNames();
  // Marks deleted every live entry of the side file that neither the names
  // given, nor the undo history, nor a saved copy of the document (the kept
  // names, shapes/picture_store.h) uses; a store with nothing live left is
  // emptied.  A save first makes the names of the saved text the kept ones.
  void DropUnusedSideFile(const std::vector<AnsiString>& used);
  // Checks the store's layout; empty when whole, else why not.
  static AnsiString CheckSideFile(QIODevice* stream);
  bool SideFileReadOnly = false;

  // --- Lock against a second writer (document_lock.cpp) ---------------------------------
  // A titled document is locked while it is open, by a lock file beside it
  // (DocumentLockFsPath), so that a second program (another copy with its own
  // data folder) opens it read-only: it reads the document and its side
  // file and refuses to save over it; Save As to another name is allowed.
  // The lock file of a document, a path on disk: ".<name>.lock" beside it,
  // <name> as the document is spelled on disk.
  static QString DocumentLockFsPath(const AnsiString& doc_path);
  // Takes the lock of DocFileName (releasing one held for another name;
  // none for an untitled document).  False, with the message
  // "文件正在被另一个程序编辑，只读打开", when another program holds it:
  // DocumentReadOnly is then set.  Called when the side file is opened.
  bool LockDocument();
  void UnlockDocument();
  // False (with a message) when the path is a document that another
  // program holds locked.
  bool MayWriteDocument(const AnsiString& path) const;
  // True when another program holds the lock of the document at the path
  // (asks nothing, says nothing).
  static bool HeldByOtherProgram(const AnsiString& path);
  bool DocumentReadOnly = false;

  // --- Undo snapshots (undo_snapshots.cpp) -----------------------------------------------
  AnsiString SnapshotFolder() const;
  AnsiString DocumentSnapshotPath() const;
  AnsiString PageSnapshotPath() const;
  void SaveUndoSnapshot();
  void SavePageUndoSnapshot();
  void RestoreDocumentSnapshot();
  void RestorePageSnapshot();
  // The undo command of the main window in its ordinary mode: the newest
  // snapshot once, else one step of the current layer's history; true only
  // when the layer history moved.
  bool UndoCommand();
  // Redo of the current page's layer history.
  bool RedoCommand();

  // --- Emergency save (emergency_save.cpp) ------------------------------------------------
  AnsiString UrgentFolder() const;
  AnsiString UrgentMarkerPath() const;
  // Writes the pages (and an untitled document's pictures) as the
  // emergency copy; the last copy is replaced only when the new one is
  // whole on disk, else it stays and a message says why; without report
  // the status line says it instead (the background copy: it must never
  // stop the window, nor the end of the program on a signal, with a box).
  bool EmergencySave(bool report = true);
  bool RestoreEmergencySave();
  void RemoveEmergencyMarker();
  // The repair command; the number of pages found.
  int RepairLastFile();

  // --- Backups (backups.cpp) -----------------------------------------------------------------
  // The backup copy of a file before it is overwritten; its path, empty
  // when none was made (a copy that failed is said in a message).
  AnsiString MakeBackup(const AnsiString& path);
  // Backups of the named document (model paths), oldest first.
  std::vector<AnsiString> ListBackups(const AnsiString& doc_path) const;
  // Copies the backup over DocFileName (after the question) and reads the
  // document again; false when nothing was replaced.
  bool RestoreBackup(const AnsiString& backup_path, bool ask);

  // --- Merging documents (document_merge.cpp) -------------------------------------
  // Merge kinds of a document text into the open document: 0 its pages
  // after the last page, 1 page by page from the first page, 2 page by page
  // from the current page, 3 its pages before the first page.  The layer
  // counts are recorded and a document undo snapshot taken first.
  bool MergeDocumentText(const TStringList& lines, int kind);
  bool AppendPagesFromText(const TStringList& lines);
  // Incoming page i merges into page start + i (after its layers); pages
  // beyond the last are appended unless no_append, which stops the walk.
  bool MergePagesFromText(const TStringList& lines, int start, bool no_append);
  bool PrependText(const TStringList& lines);
  // As MergePagesFromText, the incoming layers between layers at - 1 and at.
  bool InsertPagesIntoLayers(const TStringList& lines, int start, bool no_append, int at);
  // The incoming pages laid over the open ones again and again.
  bool MergeRepeatedly(const TStringList& lines);
  void RecordMergedLayerCounts();
  // Header clean-up of a file joined to another: blanks the Pages lines
  // before the first page and answers the last one's value.
  static int StripPagesLine(TStringList& lines);
  // Blanks the paper, colour, note, sound (kept in wav_file), Pages and
  // other document keys before the first page; the Pages value.
  static int StripHeaderForLink(TStringList& lines, AnsiString* wav_file = nullptr);
  // Reads a document file to merge, checked as an open checks it; the
  // pictures its text names are copied from its side file into the open
  // side file (entries already there stay).  False (with a message) when it
  // cannot be read.
  bool LoadMergeFile(const AnsiString& path, TStringList& lines);
  // The page order of an interleave: first pages 0 ... n - 1, second pages
  // n ... total - 1 in blocks of block pages after every block-th first page.
  static std::vector<int> InterleaveOrder(int n, int total, int block);
  // The page after the last page the page-by-page merge touched.
  int NextMergePage = 0;
  // Layer counts of the pages before the last MergeDocumentText.
  std::vector<int> MergedLayerCounts;
  // --- end of merging documents -------------------------------------------------------

  // ============================ fields =======================================
  // The size of the document text last read or written whole: what the
  // writer makes room for at once, rather than growing the text step by step.
  size_t LastTextBytes = 0;
  std::vector<std::unique_ptr<TP>> Pages;
  int PageCount = 0;
  int CurPage = -1;
  bool DocModified = false;
  int PaperWidth = 800;
  int PaperHeight = 600;
  AnsiString DocFileName;
  std::unique_ptr<QFile> SideFile;
  AnsiString SideFileName;
  AnsiString NewSideFileName;
  int PageBackColour = kWhite;
  int GifLoops = 0;
  int FrameRate = 12;
  AnsiString MainNote;
  AnsiString MainWavFile;
  int FadeKind = 0;
  int FadeAmount = 0;
  int EditMode = 0;
  std::array<AnsiString, kHeadTextCount> HeadTexts;
  AnsiString Issue;
  AnsiString ShareTitle;
  std::vector<int> LockedLayers;
  TStringList BackgroundList;
  std::vector<double> LocateLinesX;
  std::vector<double> LocateLinesY;
  int DocKind = 0;
  AnsiString DocHeadKey = "quhuazone=33";
  int ToolMode = 0;
  bool RenderSuspended = false;
  // Program folders (model paths without a trailing separator).
  AnsiString ExeDir;
  AnsiString TempDir;
  AnsiString BackupDir;
  bool EmergencyRestored = false;
  bool SnapshotIsDocument = false;
  int PageSnapshotIndex = -1;

 private:
  // Writes pages first … last as the document file, each piece as soon
  // as it is made; the side-file names of each piece go to `names` when
  // given.
  bool WriteDocumentFile(const AnsiString& path, int first, int last,
                         std::vector<std::vector<AnsiString>>* names);
  // Gives page i the body of stretches[i] of the text (a prefix of the
  // source, which pages keep stretches of), the pages across the cores;
  // with picture_names, page i's picture names go to its i-th list.
  void TakePageBodies(const std::shared_ptr<const std::string>& source, std::string_view text,
                      const std::vector<PageStretch>& stretches,
                      std::vector<std::vector<AnsiString>>* picture_names);
  // A side file just opened (path, its model path): checked, opened
  // read-only when damaged, its live entries kept and handed to live_names.
  void TakeOpenedSideFile(QFile& file, const AnsiString& path, std::vector<AnsiString>* live_names);
  // The side file was not there at the opening: SideStream makes it at
  // side_file_path_ when first asked (MakeDueSideFile).
  void MakeDueSideFile();
  bool side_file_due_ = false;
  AnsiString side_file_path_;
  TDocumentHost default_host_;
  TDocumentHost* host_ = &default_host_;
  std::unique_ptr<THeldLock> doc_lock_;
  AnsiString doc_lock_for_;  // the document path doc_lock_ belongs to
};

}  // namespace hlxk
