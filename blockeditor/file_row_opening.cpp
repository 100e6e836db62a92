#include "blockeditor/file_row_opening.h"

#include <utility>

#include "blockeditor/file_panel_model.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kLongestMotionFile = 60;
constexpr int kMotionPartLines = 10;

AnsiString LowerExt(std::string_view path) { return LowerAscii(platform::ExtractFileExt(path)); }

}  // namespace

TRowOpening RowOpening(std::string_view row) {
  if (row.empty()) return TRowOpening::kNothing;
  const int kind = RowKind(row);
  if (kind == 100) return TRowOpening::kNewItem;
  if (kind == 200) return TRowOpening::kPhoneUpload;
  const AnsiString name = RowName(row);
  if (kind == 0) return name == ".." ? TRowOpening::kParent : TRowOpening::kFolder;
  if (kind != 1) return TRowOpening::kNothing;
  static const std::pair<const char*, TRowOpening> kByExt[] = {
      {".jpg", TRowOpening::kPicture},      {".jpeg", TRowOpening::kPicture},
      {".png", TRowOpening::kPicture},      {".gif", TRowOpening::kPicture},
      {".bmp", TRowOpening::kPicture},      {".gpk", TRowOpening::kFolderPackage},
      {".gsc", TRowOpening::kFrameSequence}, {".hlt", TRowOpening::kNothing},
      {".hl", TRowOpening::kDrawing},       {".sc", TRowOpening::kMaterial},
      {".trk", TRowOpening::kMotion},       {".hap", TRowOpening::kExpression},
      {".gmd", TRowOpening::kTemplate},     {".mp4", TRowOpening::kVideo},
      {".avi", TRowOpening::kVideo},        {".mp3", TRowOpening::kSound},
      {".wav", TRowOpening::kSound},        {".tim", TRowOpening::kSoundTiming},
      {".txt", TRowOpening::kText},         {".log", TRowOpening::kLog},
      {".g", TRowOpening::kProgram}};
  const AnsiString ext = LowerExt(name);
  for (const auto& [e, opening] : kByExt)
    if (ext == e) return opening;
  return TRowOpening::kOther;
}

AnsiString SoundOfTimingFile(const AnsiString& timing) {
  for (const char* ext : {".wav", ".mp3"}) {
    const AnsiString sound = platform::ChangeFileExt(timing, ext);
    if (platform::FileExists(sound)) return sound;
  }
  return {};
}

bool SplitLongMotionFile(const AnsiString& path) {
  std::string text;
  if (!platform::ReadWholeFile(path, text, int64_t{64} << 20).ok) return false;
  const TStringList lines(text);
  if (lines.Count() <= kLongestMotionFile) return false;
  auto& ui = platform::Ui();
  if (ui.ShowMessage("文件太大，需要分解，分解吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return true;
  TStringList kept;
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i].find("body_ori=") == AnsiString::npos) kept.Add(lines[i]);
  const AnsiString stem = platform::ChangeFileExt(path, "");
  const AnsiString ext = platform::ExtractFileExt(path);
  // Every file the split writes, with its lines.
  std::vector<std::pair<AnsiString, TStringList>> outputs;
  if (kept.Count() != lines.Count()) outputs.push_back({stem + "_b" + ext, kept});
  for (int from = 0, n = 1; from < kept.Count(); from += kMotionPartLines, ++n) {
    TStringList part;
    for (int i = from; i < kept.Count() && i < from + kMotionPartLines; ++i) part.Add(kept[i]);
    outputs.push_back({stem + "_" + IntToText(n) + ext, part});
  }
  bool taken = false;
  for (const auto& output : outputs) taken = taken || platform::FileExists(output.first);
  if (taken && ui.ShowMessage("文件已存在，覆盖吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return true;
  for (const auto& [file, part] : outputs) platform::WriteWholeFile(file, part.Text());
  return true;
}

AnsiString TRowSoundToggle::Next(const AnsiString& sound, const AnsiString& placeholder) {
  if (!playing_.empty()) {
    playing_.clear();
    return placeholder;
  }
  playing_ = sound;
  return sound;
}

AnsiString FolderNameForNameEdit(const AnsiString& lastFile, const AnsiString& currentFolder,
                                 const AnsiString& text) {
  const AnsiString ext = LowerExt(lastFile);
  if (ext != ".wav" && ext != ".mp3" && ext != ".mp4" && ext != ".txt") return text;
  const AnsiString own = platform::ExtractFileName(currentFolder);
  return own.empty() ? text : own;
}

}  // namespace hlxk
