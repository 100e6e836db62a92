// The picture side file ".hlt" of the open document: opening, closing,
// checking its layout, copying it for Save As, and the names the document
// uses from it.
#include <QFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "document/document_file.h"
#include "document/emergency_save.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/parallel_bands.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Names gathered each once, ASCII letter case ignored, in the order met; a
// set keeps the look-up of a name already there short, however many
// pictures a long document names.
class NameList {
 public:
  void Add(AnsiString name) {
    if (name.empty()) return;
    AnsiString key = name;
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (seen_.insert(std::move(key)).second) names_.push_back(std::move(name));
  }
  std::vector<AnsiString> Take() { return std::move(names_); }

 private:
  std::vector<AnsiString> names_;
  std::unordered_set<AnsiString> seen_;
};

// Why a store cannot be written, from a walk through it; empty when whole.
AnsiString SideFileCheckText(const TPictureStoreSurvey& survey) {
  if (survey.damaged) return "图片文件已损坏，只能读出损坏处之前的图片，不会再写入"_gbk;
  return {};
}

// Pictures placed now could not be kept: said in the footer hint, as
// every stream error that reaches the window is.
void SayUnopenedSideFile(const AnsiString& path) {
  platform::Ui().ShowStatusHint("无法打开图片文件，图片将不能保存："_gbk + platform::DisplayPath(path));
}

}  // namespace

QIODevice* TDocument::SideStream() const {
  // Making the due file changes what the document holds, not what it
  // shows: a reader asking for the stream gets the file it would have had.
  if (!SideFile && side_file_due_) const_cast<TDocument*>(this)->MakeDueSideFile();
  return SideFile.get();
}

void TDocument::MakeDueSideFile() {
  // The side file that was not there when the document opened is made
  // now that something asks for it, once.
  side_file_due_ = false;
  auto file = std::make_unique<QFile>(platform::ModelToQPath(side_file_path_));
  if (!file->open(QIODevice::ReadWrite)) {
    SayUnopenedSideFile(side_file_path_);
    return;
  }
  // Another copy of the program may have made it in the meantime: what it
  // holds is checked and kept as an opening does.
  if (file->size() > 0) TakeOpenedSideFile(*file, side_file_path_, nullptr);
  SideFile = std::move(file);
}

AnsiString TDocument::CheckSideFile(QIODevice* stream) { return SideFileCheckText(PictureStoreSurvey(stream)); }

void TDocument::TakeOpenedSideFile(QFile& file, const AnsiString& path, std::vector<AnsiString>* live_names) {
  // One walk reads the store's layout and its live entries.
  TPictureStoreSurvey survey = PictureStoreSurvey(&file);
  const AnsiString why = SideFileCheckText(survey);
  if (!why.empty()) {
    // Nothing is written into a store whose layout is broken.
    file.close();
    file.open(QIODevice::ReadOnly);
    SideFileReadOnly = true;
    platform::Ui().ShowMessage(why + "：\r\n"_gbk + platform::DisplayPath(path), "提示"_gbk, platform::kMsgOk);
  }
  // Whatever the store holds may be named by the document saved with it:
  // edits leave those entries alone until the next save.
  PictureStoreAddKeptNames(&file, survey.live_names);
  if (live_names != nullptr) *live_names = std::move(survey.live_names);
}

bool TDocument::OpenSideFile(std::vector<AnsiString>* live_names) {
  CloseSideFile();
  SideFileReadOnly = false;
  if (live_names != nullptr) live_names->clear();
  AnsiString path;
  if (!DocFileName.empty()) {
    SideFileName = platform::ChangeFileExt(DocFileName, ".hlt");
    path = SideFileName;
  } else {
    SideFileName.clear();
    path = NewSideFileName;
    // A leftover of an earlier run is emptied, unless another copy uses it
    // or a pending emergency restore still needs its pictures (an emergency
    // save without its own copy of them).
    const bool restore_needs_it =
        platform::FileExists(UrgentMarkerPath()) &&
        !platform::FileExists(platform::JoinPath(UrgentFolder(), kUrgentSideFileName));
    QFile old(platform::ModelToQPath(path));
    if (old.exists() && !restore_needs_it && !IsFileLocked(path)) old.remove();
  }
  auto file = std::make_unique<QFile>(platform::ModelToQPath(path));
  if (!LockDocument()) {
    // Another program edits the document: its pictures are read, never
    // written (a side file it has not made yet is simply not there).
    SideFileReadOnly = true;
    if (file->exists() && file->open(QIODevice::ReadOnly)) {
      if (live_names != nullptr) *live_names = PictureStoreLiveNames(file.get());
      SideFile = std::move(file);
    }
    return true;
  }
  if (!file->exists()) {
    // No pictures yet: the file is made when the first one is stored (or
    // anything else asks for the stream), not for every document opened.
    side_file_path_ = path;
    side_file_due_ = true;
    return true;
  }
  if (!file->open(QIODevice::ReadWrite)) {
    SayUnopenedSideFile(path);
    return false;
  }
  TakeOpenedSideFile(*file, path, live_names);
  SideFile = std::move(file);
  return true;
}

void TDocument::CloseSideFile() {
  const bool was_due = side_file_due_;
  side_file_due_ = false;
  if (!SideFile) {
    // One never made is no more kept than an empty one.
    if (was_due && !DocumentReadOnly) SideFileName.clear();
    return;
  }
  const qint64 size = SideFile->size();
  SideFile.reset();
  // An empty side file is not kept, unless another program edits the
  // document (and may still write into it).
  if (size == 0 && !SideFileName.empty() && !DocumentReadOnly) {
    QFile::remove(platform::ModelToQPath(SideFileName));
    SideFileName.clear();
  }
}

void TDocument::CollectSideFileNames(std::string_view text, std::vector<AnsiString>& names) {
  // Every key wanted holds "_n", "_F" or "_d".
  block_lines::ForEachUnderscoreKeyLine(text, "nfd", [&](std::string_view key, std::string_view value) {
    if (value.empty()) return;
    if (EqualsNoCase(key, "png_name")) {
      names.emplace_back(value);
      names.push_back(AnsiString(value) + "_r");
    } else if (EqualsNoCase(key, "big_png_name") || EqualsNoCase(key, "Main_Wav_File")) {
      names.emplace_back(value);
    } else if (EqualsNoCase(key, "Bk_data")) {
      names.push_back(UnescapeBreaks56(value));
    }
  });
}

std::vector<AnsiString> TDocument::JoinSideFileNames(std::vector<std::vector<AnsiString>>& per_piece,
                                                     std::string_view main_wav_file) {
  NameList names;
  for (std::vector<AnsiString>& piece : per_piece)
    for (AnsiString& name : piece) names.Add(std::move(name));
  names.Add(AnsiString(main_wav_file));
  return names.Take();
}

std::vector<AnsiString> TDocument::UsedSideFileNamesInText(std::string_view text,
                                                           std::string_view main_wav_file) {
  std::vector<std::vector<AnsiString>> met(1);
  CollectSideFileNames(text, met[0]);
  return JoinSideFileNames(met, main_wav_file);
}

std::vector<AnsiString> TDocument::UsedSideFileNames() {
  AnsiString text = "Main_Wav_File=" + MainWavFile + "\r\n";
  for (int i = 0; i < PageCount; ++i) text += Page(i)->GetTextWithVoice();
  return UsedSideFileNamesInText(text);
}

std::vector<AnsiString> TDocument::UndoSideFileNames() {
  AnsiString text;
  for (const AnsiString& path : {DocumentSnapshotPath(), PageSnapshotPath()}) {
    std::string bytes;
    if (platform::FileExists(path) && platform::ReadWholeFile(path, bytes)) text += bytes + "\r\n";
  }
  for (int i = 0; i < PageCount; ++i) {
    TP* page = Page(i);
    if (page == nullptr || !page->IsParsed()) continue;
    for (int l = 0; l < page->LayerCount; ++l) {
      if (const TL* layer = page->Layer(l)) {
        for (const AnsiString& state : layer->UndoHistory) text += state + "\r\n";
      }
    }
  }
  return UsedSideFileNamesInText(text);
}

void TDocument::DropUnusedSideFile(const std::vector<AnsiString>& used) {
  if (!SideFile || SideFileReadOnly) return;
  // The undo history (its snapshot files hold whole documents) is read
  // only when the store holds an entry the names given do not use: else
  // nothing can go.
  std::vector<AnsiString> live = PictureStoreLiveNames(SideFile.get());
  std::unordered_set<AnsiString> given;
  for (const AnsiString& name : used) given.insert(LowerAscii(name));
  const bool any_unused = std::any_of(live.begin(), live.end(),
                                      [&](const AnsiString& name) { return !given.contains(LowerAscii(name)); });
  if (any_unused) {
    std::vector<AnsiString> keep = used;
    for (AnsiString& name : UndoSideFileNames()) keep.push_back(std::move(name));
    if (PictureStoreDropUnused(SideFile.get(), keep) < 0) return;
    live = PictureStoreLiveNames(SideFile.get());
  }
  // A store with nothing live left is emptied in place: the same file
  // stays open as the document's side file.
  if (SideFile->size() > 0 && live.empty()) {
    SideFile->resize(0);
    SideFile->seek(0);
  }
}

bool TDocument::CopySideFile(const AnsiString& old_path, const AnsiString& new_path) {
  if (EqualsNoCase(old_path, new_path)) return true;
  const std::vector<AnsiString> used = UsedSideFileNames();
  bool any_stored = false;
  if (SideFile) {
    for (const AnsiString& name : PictureStoreLiveNames(SideFile.get())) {
      for (const AnsiString& u : used) {
        if (EqualsNoCase(u, name)) any_stored = true;
      }
    }
  }
  if (any_stored) {
    const AnsiString source =
        platform::ChangeFileExt(old_path.empty() ? NewSideFileName : old_path, ".hlt");
    if (SideFile) SideFile->flush();
    const AnsiString target = platform::ChangeFileExt(new_path, ".hlt");
    const platform::FileResult copied =
        platform::FileExists(source) ? platform::CopyWholeFile(source, target) : platform::FileResult::Ok();
    if (!copied) {
      // The open side file stays the document's: nothing was switched.
      platform::Ui().ShowMessage("图片文件复制失败（"_gbk + copied.reason + "）：\r\n"_gbk + platform::DisplayPath(target), "提示"_gbk,
                                 platform::kMsgOk);
      return false;
    }
  }
  OpenSideFile();
  return true;
}

}  // namespace hlxk
