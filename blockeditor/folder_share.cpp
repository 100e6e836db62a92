/*
 * Switches one web server on and off for a single folder and tells the user the outcome in a
 * message box. Toggle makes the folder the only route, hands over the error observer before the
 * start, and remembers the folder only once the server runs. Stop withdraws the route and forgets
 * the folder.
 */
#include "blockeditor/folder_share.h"

#include "foundation/text_helpers.h"
#include "media/phone_shares.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TFolderShare::Address() const { return Running() ? server_.Url("") : AnsiString(); }

bool TFolderShare::Toggle(const AnsiString& folder) {
  if (Running()) {
    if (platform::Ui().ShowMessage("服务已打开，关闭吗？浏览器访问地址("_gbk + Address() + ")", "提示"_gbk,
                                   platform::kMsgOkCancel) == platform::kIdOk)
      Stop();
    // Cancel leaves the server on, so the answer is read back from it.
    return Running();
  }
  const AnsiString address = PhoneShareAddress();
  bool started = false;
  if (!address.empty() && !folder.empty() && platform::DirectoryExists(folder)) {
    TPhoneReply shared;
    shared.kind = TPhoneReply::kSharedFolder;
    shared.folder = folder;
    server_.SetRoutes({{"", shared}});
    if (errorReceiver_ && errorObserver_)
      server_.ReportErrors(errorReceiver_, [observer = errorObserver_](const AnsiString& message) {
        observer->FolderShareError(message);
      });
    started = server_.Start(address, Port);
  }
  // A missing address, a missing folder and a refused start all end here.
  if (!started) {
    const AnsiString& problem = server_.StartProblem();
    platform::Ui().ShowMessage(
        problem.empty() ? "服务不能打开，可能端口"_gbk + IntToText(Port) + "被占用"_gbk : problem, "提示"_gbk,
        platform::kMsgOk);
    return false;
  }
  folder_ = folder;
  platform::Ui().ShowMessage("服务已打开，浏览器访问地址("_gbk + Address() + ")", "提示"_gbk, platform::kMsgOk);
  return true;
}

void TFolderShare::Stop() {
  server_.Stop();
  server_.SetRoutes({});
  folder_.clear();
}

}  // namespace hlxk
