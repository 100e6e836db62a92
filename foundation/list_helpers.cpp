/*
 * Fills and filters string lists and does small folder jobs through the platform layer and Qt. The
 * list functions change the caller's list in place; the folder and file ones answer with text or
 * with 0 or 1. They keep no state for one another, so they can be called in any order.
 */
#include "foundation/list_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/list_folder_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {


}  // namespace

void FillChatCommands(TStringList& list) {
  using namespace hlxk::literals;
  // Built once, at the first call, and copied from on later ones.
  static const AnsiString kPhrases[] = {
      "关闭"_gbk, "退出"_gbk, "作为工作文件夹"_gbk, "回到工作文件夹"_gbk, "新建文件夹"_gbk,
      "打开"_gbk, "改名"_gbk, "上传"_gbk, "下载"_gbk, "移走"_gbk,
      "新建视频"_gbk, "抓屏"_gbk, "资源文件夹"_gbk, "暂存文件夹"_gbk, "文件夹返回"_gbk,
      "标注小红旗"_gbk, "标注小绿旗"_gbk, "标注小蓝旗"_gbk, "标注小黄旗"_gbk, "取消标注"_gbk,
      "发布视频"_gbk, "播放"_gbk, "视频剪辑"_gbk, "提取声音"_gbk, "声音剪辑"_gbk,
      "声音剪掉2秒"_gbk, "声音剪掉3秒"_gbk, "声音剪掉4秒"_gbk, "声音剪掉5秒"_gbk, "配字幕"_gbk,
      "作为背景音"_gbk, "作为字幕"_gbk, "作为说话"_gbk, "作为素材"_gbk, "作为背景"_gbk,
      "字幕"_gbk, "说话"_gbk, "停顿"_gbk, "标签"_gbk, "箭头"_gbk,
      "动作表情"_gbk, "运动模式"_gbk, "素材动作"_gbk, "选择素材"_gbk, "追加图片"_gbk,
      "人物动作"_gbk, "人物表情"_gbk, "轨迹线"_gbk, "分段"_gbk, "备注"_gbk,
      "字幕设置"_gbk, "封面"_gbk, "文字解说"_gbk, "放大[调出素材]"_gbk, "缩小[调出素材]"_gbk,
      "[调出人物+人物名]"_gbk, "[调出素材+素材名]"_gbk, "[调出图片+图片名]"_gbk,
      "[说话人+人物名]"_gbk, "[人物名+替换成+人物名]"_gbk,
  };
  // Adding or dropping a phrase stops the build until this count is changed too.
  static_assert(std::size(kPhrases) == 60);
  list.Clear();
  for (const AnsiString& phrase : kPhrases) list.Add(phrase);
}

void RemoveKeyLines(TStringList& list, std::string_view key) {
  // A reference to the list's own lines, so erasing here changes the list itself.
  auto& lines = list.Lines();
  std::erase_if(lines, [key](const AnsiString& line) {
    const size_t eq = line.find('=');
    const std::string_view lineKey =
        eq == AnsiString::npos ? std::string_view(line) : std::string_view(line).substr(0, eq);
    // With the key "a" the lines "a=1" and "a" go, while "ab=1" stays.
    return !DiffersNoCase(lineKey, key);
  });
}

AnsiString ListTutorialVideos(std::string_view folder) {
  AnsiString out;
  for (const auto& entry : platform::ListFolder(folder, "*.tzp")) {
    if (entry.isFolder || entry.hidden) continue;
    // "lesson.tzp" asks for "lesson.mp4"; the folder is joined on only for the check, and the bare
    // name goes out.
    const AnsiString video = platform::ChangeFileExt(entry.name, ".mp4");
    if (platform::FileExists(platform::JoinPath(folder, video))) out += video + "\r\n";
  }
  return out;
}

int CopyFolderFiles(std::string_view sourceFolder, std::string_view targetFolder) {
  // Without a target folder nothing can be copied (an empty name would be
  // the current folder).
  if (!platform::ForceDirectories(targetFolder)) return 0;
  // The target folder is made before the source is looked at, so an empty or absent source answers
  // 0 but still leaves that folder behind.
  if (sourceFolder.empty()) return 0;
  const QDir dir(platform::ModelToQPath(sourceFolder));
  if (!dir.exists()) return 0;
  const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
  if (files.isEmpty()) return 0;
  const QDir targetDir(platform::ModelToQPath(targetFolder));
  for (const QFileInfo& file : files) {
    // A copy onto itself (source and target are one folder) would empty it.
    const QString to = targetDir.filePath(file.fileName());
    // The canonical path is empty for a file that does not exist, so a target not there yet never
    // matches its source and is copied.
    if (QFileInfo(to).canonicalFilePath() == file.canonicalFilePath()) continue;
    platform::CopyWholeFsFile(file.filePath(), to);
  }
  return 1;
}

int WriteTextFile(std::string_view text, std::string_view fileName) {
  return SaveTextToFile(fileName, text) ? 1 : 0;
}

}  // namespace hlxk
