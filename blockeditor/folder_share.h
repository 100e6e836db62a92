// The file panel's folder sharing: a small web server that lets other
// computers and phones on the network download the files of the folder the
// panel showed when the user switched it on.
//
// It starts only when asked, on the computer's LAN address (the one its
// address message shows, never every address) and a port above 1024; every
// path carries the server's random token.  It lists and sends only the
// plain files of that one folder (no sub-folders, links, hidden or settings
// files; names checked and the walk to the file following no link), keeps
// no state per client and stops when its owner goes.  The connection
// threads read only the route table, never a window (media/phone_server.h).
#pragma once

#include "editor/settings_file.h"
#include "media/phone_server.h"
#include "platform/gbk.h"

namespace hlxk {

// Told of an error while the share answered a request.
class TFolderShareObserver {
 public:
  virtual ~TFolderShareObserver() = default;
  virtual void FolderShareError(const AnsiString& message) = 0;
};

class TFolderShare {
 public:
  // The port the next start listens on (0: a free one); the window takes
  // it from the settings (folder_share_port).
  int Port = kDefaultFolderSharePort;

  bool Running() const { return server_.Running(); }
  const AnsiString& Folder() const { return folder_; }
  // http://<address>:<port>/<token>/ of the running server; empty when off.
  AnsiString Address() const;

  // SpeedButton38: when on, "服务已打开，关闭吗？浏览器访问地址(<address>)"
  // with OK and Cancel, OK switches it off; when off, it starts for the
  // folder and says "服务已打开，浏览器访问地址(<address>)", or "服务不能打开，
  // 可能端口<port>被占用" when the port cannot be taken (or there is no LAN
  // address or folder).  Captions "提示".  True when it runs afterwards.
  bool Toggle(const AnsiString& folder);
  void Stop();
  // An error while answering a request goes to the observer on the thread
  // of `receiver` (the window's), never on the connection's; none: the
  // error is not told.  Both kept, not owned; taken by the next start.
  void SetErrorObserver(QObject* receiver, TFolderShareObserver* observer) {
    errorReceiver_ = receiver;
    errorObserver_ = observer;
  }

 private:
  TPhoneServer server_;
  AnsiString folder_;
  QObject* errorReceiver_ = nullptr;
  TFolderShareObserver* errorObserver_ = nullptr;
};

}  // namespace hlxk
