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

int32_t ReadInt(const char* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return static_cast<int32_t>(v);
}

enum class StoreWalk { kWhole, kCutTail, kDamaged };

// Calls f(name, deleted) for every entry up to the end or the first damaged
// header.
StoreWalk WalkStore(QIODevice* stream, const std::function<void(std::string_view, bool)>& f) {
  if (!stream) return StoreWalk::kWhole;
  const qint64 size = stream->size();
  qint64 pos = 0;
  char header[kPictureStoreHeaderSize];
  while (pos < size) {
    if (size - pos < kPictureStoreHeaderSize) return StoreWalk::kCutTail;
    if (!stream->seek(pos) || stream->read(header, kPictureStoreHeaderSize) != kPictureStoreHeaderSize) {
      return StoreWalk::kDamaged;
    }
    if (header[0] != 'X') return StoreWalk::kDamaged;
    const int32_t own = ReadInt(header + 104);
    const int32_t length = ReadInt(header + 108);
    const int32_t capacity = ReadInt(header + 112);
    if (own != pos || length < 0 || capacity < length) return StoreWalk::kDamaged;
    const qint64 next = pos + kPictureStoreHeaderSize + capacity;
    if (next > size) return StoreWalk::kCutTail;
    const char* name = header + 2;
    const size_t name_len = strnlen(name, 102);
    if (name_len > static_cast<size_t>(kPictureStoreMaxName)) return StoreWalk::kDamaged;
    if (f) f(std::string_view(name, name_len), header[1] != 0);
    pos = next;
  }
  return StoreWalk::kWhole;
}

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

}  // namespace

QIODevice* TDocument::SideStream() const { return SideFile.get(); }

AnsiString TDocument::CheckSideFile(QIODevice* stream) {
  if (WalkStore(stream, nullptr) == StoreWalk::kDamaged) {
    return "图片文件已损坏，只能读出损坏处之前的图片，不会再写入"_gbk;
  }
  return {};
}

bool TDocument::OpenSideFile() {
  CloseSideFile();
  SideFileReadOnly = false;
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
    if (file->exists() && file->open(QIODevice::ReadOnly)) SideFile = std::move(file);
    return true;
  }
  if (!file->open(QIODevice::ReadWrite)) {
    // Pictures placed now could not be kept: said in the footer hint, as
    // every stream error that reaches the window is.
    platform::Ui().ShowStatusHint("无法打开图片文件，图片将不能保存："_gbk + platform::DisplayPath(path));
    return false;
  }
  const AnsiString why = CheckSideFile(file.get());
  if (!why.empty()) {
    // Nothing is written into a store whose layout is broken.
    file->close();
    file->open(QIODevice::ReadOnly);
    SideFileReadOnly = true;
    platform::Ui().ShowMessage(why + "：\r\n"_gbk + platform::DisplayPath(path), "提示"_gbk, platform::kMsgOk);
  }
  // Whatever the store holds may be named by the document saved with it:
  // edits leave those entries alone until the next save.
  PictureStoreKeepLiveEntries(file.get());
  SideFile = std::move(file);
  return true;
}

void TDocument::CloseSideFile() {
  if (!SideFile) return;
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
  std::vector<AnsiString> keep = used;
  for (AnsiString& name : UndoSideFileNames()) keep.push_back(std::move(name));
  if (PictureStoreDropUnused(SideFile.get(), keep) < 0) return;
  // A store with nothing live left is emptied in place: the same file
  // stays open as the document's side file.
  if (SideFile->size() > 0 && PictureStoreLiveNames(SideFile.get()).empty()) {
    SideFile->resize(0);
    SideFile->seek(0);
  }
}

bool TDocument::CopySideFile(const AnsiString& old_path, const AnsiString& new_path) {
  if (EqualsNoCase(old_path, new_path)) return true;
  const std::vector<AnsiString> used = UsedSideFileNames();
  bool any_stored = false;
  if (SideFile) {
    WalkStore(SideFile.get(), [&](std::string_view name, bool deleted) {
      if (deleted) return;
      for (const AnsiString& u : used) {
        if (EqualsNoCase(u, name)) any_stored = true;
      }
    });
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
