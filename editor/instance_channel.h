// The line between the running copy of the program and a second start.
//
// The copy that holds the data folder's lock listens on a local socket whose
// name is derived from that folder (a socket file of that name in the
// temporary folder, QDir::tempPath(), where QLocalSocket looks for it too);
// a second start connects, hands over the
// document it was asked to open (or nothing) and ends.  The running copy
// then comes to the front and opens the document as if it had been dropped
// on its window.
//
// Only the same user may connect (the socket's access is the user's own); a
// request is one short line, at most kMaxHandOverBytes, and names at most a
// file: nothing a peer sends is run or used as anything but a path to open.
// A peer that says nothing is dropped after kHandOverIdleMs, and at most
// kMaxOpenHandOvers connections are kept: a new one closes the oldest, so
// idle peers can neither use up the program's file descriptors nor keep a
// real second start out.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace hlxk {

inline constexpr int kMaxHandOverBytes = 64 * 1024;
inline constexpr int kHandOverIdleMs = 3000;
inline constexpr int kMaxOpenHandOvers = 8;

// The socket name for the data folder holding the lock file (file-system
// path of the lock): one name per folder, the same in every copy.
QString InstanceChannelName(const QString& lockFsPath);

// A second start: asks the copy listening on the name to come to the front
// and open the file (file-system path, made absolute here; empty: only come
// to the front).  True when the running copy took the request.
bool HandOverToRunningCopy(const QString& channelName, const QString& fileFsPath,
                           int timeoutMs = 3000);

// The running copy's end of the line.
class TInstanceChannel : public QObject {
 public:
  // Called on the UI thread for every request, with the file (absolute
  // file-system path, or empty).
  using Handler = std::function<void(const QString& fileFsPath)>;

  TInstanceChannel();
  ~TInstanceChannel() override;

  // Starts listening; a socket left by a copy that crashed is removed first
  // (the caller holds the data folder's lock, so no living copy owns it).
  bool Listen(const QString& channelName, Handler handler);

 private:
  class Peer;
  void TakeConnection();
  // Closes the oldest connections until there is room for one more.
  void MakeRoom();
  void Close();
  // The listening socket (a plain local socket of the system, so that the
  // program's start loads no network library) and its file.
  int server_ = -1;
  QByteArray path_;
  QSocketNotifier* waiting_ = nullptr;
  std::deque<QPointer<Peer>> open_;
  Handler handler_;
};

}  // namespace hlxk
