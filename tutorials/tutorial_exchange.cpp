/*
 * Exchanges tutorial files with the web service through a TData_Http owned by the caller. Receive
 * is the whole incoming path: it asks what waits, checks the announced names, downloads, and
 * clears the service's copy last. The free functions only interpret replies and names and send no
 * request.
 */
#include "tutorials/tutorial_exchange.h"

#include "foundation/text_helpers.h"
#include "media/web_service_client.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/lesson_lists.h"

namespace hlxk {

using namespace hlxk::literals;

// The comparison is exact after trimming, so an empty or unknown reply gives the general failure
// text.
AnsiString SendReplyMessage(std::string_view reply, bool* sent) {
  const AnsiString answer = Trim(reply);
  if (sent != nullptr) *sent = answer == "ok";
  if (answer == "ok") return "发送成功"_gbk;
  if (answer == "no id") return "对方用户号不存在"_gbk;
  if (answer == "file up error") return "文件发送错误"_gbk;
  return "没有发送成功"_gbk;
}

// Path "a/b" with file "c.tzf" gives "a/b/c.tzf". An unsafe address is emptied but stays
// announced, which lets Receive tell it from nothing waiting and clear it.
TIncomingTutorial ParseIncoming(std::string_view reply) {
  const AnsiString path = Trim(TData_Http::ReplyValue(reply, "path"));
  const AnsiString file = Trim(TData_Http::ReplyValue(reply, "file"));
  if (path.empty() || file.empty()) return {};
  const AnsiString address = path + "/" + file;
  return {IsSafeServicePath(address) ? address : AnsiString(), file, true};
}

// With folder "C:\tmp", the name "x\y/z.tzf" gives "C:\tmp\study\z.tzf"; both kinds of slash cut.
AnsiString ReceivedFilePath(std::string_view tempFolder, std::string_view name) {
  const size_t cut = name.find_last_of("\\/");
  const std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
  if (last.find('/') != std::string_view::npos || !IsSafeServicePath(last)) return {};
  AnsiString folder(tempFolder);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "study\\" + AnsiString(last);
}

AnsiString TTutorialExchange::PostFile(std::string_view receiver, const AnsiString& file,
                                       TData_Http::TUploadProgress* progress) {
  if (Trim(file).empty()) return {};
  http_.LastError.clear();
  return http_.UploadFile(http_.UserBase() + "uploadfile_t.php?id=" + TData_Http::EncodeQueryValue(Trim(receiver)),
                          file, nullptr, progress);
}

TIncomingTutorial TTutorialExchange::AskIncoming(std::string_view ownId) {
  return ParseIncoming(
      http_.GetText(http_.UserBase() + "downfilename_t.php?id=" + TData_Http::EncodeQueryValue(ownId)));
}

// A failed write also gives false, and Receive then keeps the file on the service.
bool TTutorialExchange::DownloadTo(const AnsiString& address, const AnsiString& path) {
  AnsiString data;
  if (!http_.GetBody(http_.ServiceBase() + ServicePathForRequest(address), data)) return false;
  const AnsiString folder = platform::ExtractFileDir(path);
  if (!folder.empty()) platform::ForceDirectories(folder);
  // A link standing at the path is replaced, not written through.
  return platform::WriteWholeFile(path, data, platform::LinkAtTarget::kReplace).ok;
}

void TTutorialExchange::ClearIncoming(std::string_view ownId) {
  http_.GetText(http_.UserBase() + "deldir_t.php?id=" + TData_Http::EncodeQueryValue(ownId));
}

AnsiString TTutorialExchange::Receive(std::string_view ownId, std::string_view tempFolder) {
  const TIncomingTutorial incoming = AskIncoming(ownId);
  if (!incoming.announced) return {};
  const AnsiString path = ReceivedFilePath(tempFolder, incoming.name);
  if (incoming.address.empty() || path.empty()) {
    // A name that can never be taken would be announced at every poll.
    ClearIncoming(ownId);
    return {};
  }
  // Returning before the clear keeps the tutorial waiting, so a later call can fetch it again.
  if (!DownloadTo(incoming.address, path)) return {};
  ClearIncoming(ownId);
  return path;
}

const AnsiString& TTutorialExchange::LastError() const { return http_.LastError; }

}  // namespace hlxk
