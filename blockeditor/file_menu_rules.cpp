/*
 * Answers, for one menu caption or button name at a time, whether the selected row allows it. Each
 * public function is a chain of tests in which the first match returns, and nullopt at the end
 * leaves the decision to the caller. The extension tests go through RowExt, so folders, pseudo
 * rows and an empty row answer false there, while the groups that ask just for a non-empty row
 * accept folders as well. No state is kept between calls.
 */
#include "blockeditor/file_menu_rules.h"

#include <initializer_list>

#include "blockeditor/file_panel_model.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The selected row's extension, lower case without the dot; empty for a
// folder or pseudo row.
AnsiString RowExt(std::string_view row) {
  if (RowKind(row) != 1) return {};
  AnsiString ext = LowerAscii(platform::ExtractFileExt(RowName(row)));
  // "1=A.MP4" becomes ".mp4" and then "mp4", the form the lists below are written in.
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  return ext;
}

// The extensions passed must be lower case and without the dot, or they never match.
bool ExtIn(std::string_view row, std::initializer_list<const char*> exts) {
  const AnsiString ext = RowExt(row);
  for (const char* e : exts)
    if (ext == e) return true;
  return false;
}

bool IsVideo(std::string_view row) { return ExtIn(row, {"mp4", "avi"}); }

bool CaptionIn(std::string_view caption, std::initializer_list<AnsiString> captions) {
  for (const AnsiString& c : captions)
    if (caption == c) return true;
  return false;
}

}  // namespace

std::optional<bool> FileMenuItemEnabled(std::string_view caption, std::string_view row,
                                        bool clipboardHasFiles) {
  // Captions are compared whole, accelerator included, so a menu text changed elsewhere falls
  // through to nullopt until it is changed here too.
  if (CaptionIn(caption, {"打开(&O)"_gbk, "删除(&D)"_gbk, "重命名(&R)"_gbk, "复制(&C)"_gbk})) return !row.empty();
  if (CaptionIn(caption, {"视频剪成等时长片段(&T)"_gbk, "提取声音"_gbk, "提取视频"_gbk, "合并背景声音"_gbk,
                          "视频剪辑"_gbk, "视频转码与压缩"_gbk}))
    return IsVideo(row);
  if (caption == "粘贴背景声音"_gbk) return IsVideo(row) && clipboardHasFiles;
  if (caption == "音频剪辑与字幕编辑"_gbk) return ExtIn(row, {"wav", "mp3"});
  if (CaptionIn(caption, {"产生一个镜像文件"_gbk, "产生一个慢速文件"_gbk})) return ExtIn(row, {"gsc"});
  if (caption == "移到外面"_gbk) return ExtIn(row, {"mp4"});
  return std::nullopt;
}

std::optional<bool> FileMenuItemVisible(std::string_view caption, std::string_view row) {
  if (caption == "临摹视频动作"_gbk) return IsVideo(row);
  if (CaptionIn(caption, {"首动作只做定位"_gbk, "取消首动作定位"_gbk})) return ExtIn(row, {"trk"});
  return std::nullopt;
}

std::optional<bool> FileToolEnabled(std::string_view name, std::string_view row) {
  if (name == "LL_Copy" || name == "LL_del") return !row.empty();
  if (name == "LL_cut_audio") return ExtIn(row, {"mp3", "wav"});
  if (name == "LL_Out") return ExtIn(row, {"mp4"});
  if (name == "LL_bmp_cut") return ExtIn(row, {"jpg", "jpeg", "png", "gif", "bmp", "sc"});
  if (name == "LL_file_RH") return ExtIn(row, {"gsc"});
  if (name == "LL_Cut_vedio" || name == "LL_Cut_vedio_b" || name == "LL_get_voice") return IsVideo(row);
  return std::nullopt;
}

}  // namespace hlxk
