#include "editor/instance_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hlxk {

namespace {

constexpr QByteArrayView kOpenPrefix = "open ";
constexpr QByteArrayView kAnswer = "ok\n";

QByteArray SocketPath(const QString& channelName) {
  return QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + channelName);
}

bool AddressOf(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

// Waits until the descriptor is ready for `events` or the deadline passes.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
    if (r < 0 && errno == EINTR) continue;
    return r > 0 && (p.revents & events) != 0;
  }
}

// Runs `step` (a send or a receive on the non-blocking socket) until it
// moves some bytes, waiting for `events` while the socket has none to give
// or take; the peer gone, an error or the deadline gives -1.
template <class Step>
ssize_t Retrying(int fd, short events, const QDeadlineTimer& deadline, Step step) {
  for (;;) {
    const ssize_t n = step();
    if (n > 0) return n;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && WaitFor(fd, events, deadline)) continue;
    return -1;
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

QString InstanceChannelName(const QString& lockFsPath) {
  const QString folder = QDir::cleanPath(QFileInfo(lockFsPath).absolutePath());
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("hlxk-") + QString::fromLatin1(digest.toHex().left(24));
}

bool HandOverToRunningCopy(const QString& channelName, const QString& fileFsPath, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  sockaddr_un address;
  if (!AddressOf(SocketPath(channelName), address)) return false;
  const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return false;
  // A running copy whose queue of new connections is full is tried again
  // until the deadline.
  for (;;) {
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EISCONN)
      break;
    if (errno == EINTR) continue;
    if (errno != EAGAIN || deadline.hasExpired()) return false;
    ::poll(nullptr, 0, 10);
  }
  QByteArray request(kOpenPrefix.data(), kOpenPrefix.size());
  if (!fileFsPath.isEmpty()) request += QFileInfo(fileFsPath).absoluteFilePath().toUtf8();
  request += '\n';
  if (request.size() > kMaxHandOverBytes) return false;
  for (qsizetype sent = 0; sent < request.size();) {
    const ssize_t n = Retrying(socket.get(), POLLOUT, deadline, [&] {
      return ::send(socket.get(), request.constData() + sent, static_cast<size_t>(request.size() - sent),
                    MSG_NOSIGNAL);
    });
    if (n <= 0) return false;
    sent += n;
  }
  QByteArray answer;
  while (answer.size() < kAnswer.size()) {
    char bytes[8];
    const ssize_t n = Retrying(socket.get(), POLLIN, deadline, [&] {
      return ::recv(socket.get(), bytes, static_cast<size_t>(kAnswer.size() - answer.size()), 0);
    });
    if (n <= 0) return false;
    answer.append(bytes, n);
  }
  return answer == kAnswer;
}

// One connected peer: its descriptor, read as it becomes readable, and the
// time it is given to say its line.
class TInstanceChannel::Peer : public QObject {
 public:
  Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), readable_(fd, QSocketNotifier::Read, this) {
    // A second start says its line at once; a peer that does not is dropped.
    QTimer::singleShot(kHandOverIdleMs, this, [this] { Drop(); });
  }
  ~Peer() override { CloseDescriptor(); }
  QSocketNotifier& Readable() { return readable_; }
  int Descriptor() const { return fd_; }
  QByteArray& Received() { return received_; }
  // Closes the connection now; the object goes at the next turn of the
  // event loop (it may be in one of its own signals).
  void Drop() {
    CloseDescriptor();
    deleteLater();
  }

 private:
  void CloseDescriptor() {
    readable_.setEnabled(false);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
  QSocketNotifier readable_;
  QByteArray received_;
};

TInstanceChannel::TInstanceChannel() = default;

TInstanceChannel::~TInstanceChannel() { Close(); }

void TInstanceChannel::Close() {
  for (const QPointer<Peer>& peer : open_)
    if (peer) peer->Drop();
  open_.clear();
  delete waiting_;
  waiting_ = nullptr;
  if (server_ >= 0) {
    ::close(server_);
    server_ = -1;
    ::unlink(path_.constData());
  }
}

bool TInstanceChannel::Listen(const QString& channelName, Handler handler) {
  Close();
  handler_ = std::move(handler);
  path_ = SocketPath(channelName);
  sockaddr_un address;
  if (!AddressOf(path_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A socket file a crashed copy left goes first (the caller holds the
  // data folder's lock); only the user may connect.
  ::unlink(path_.constData());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path_.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    ::unlink(path_.constData());
    return false;
  }
  server_ = fd;
  waiting_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
  QObject::connect(waiting_, &QSocketNotifier::activated, this, [this] { TakeConnection(); });
  return true;
}

void TInstanceChannel::MakeRoom() {
  std::erase_if(open_, [](const QPointer<Peer>& p) { return p.isNull() || p->Descriptor() < 0; });
  while (open_.size() >= static_cast<size_t>(kMaxOpenHandOvers)) {
    if (Peer* oldest = open_.front()) oldest->Drop();
    open_.pop_front();
  }
}

void TInstanceChannel::TakeConnection() {
  for (;;) {
    const int fd = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;  // none left (or the system has no descriptor to spare now)
    }
    MakeRoom();
    auto* peer = new Peer(fd, this);
    open_.emplace_back(peer);
    QObject::connect(&peer->Readable(), &QSocketNotifier::activated, peer, [this, peer] {
      QByteArray& received = peer->Received();
      for (;;) {
        char bytes[4096];
        const ssize_t n = ::recv(peer->Descriptor(), bytes, sizeof bytes, 0);
        if (n > 0) {
          received.append(bytes, n);
          if (received.size() > kMaxHandOverBytes) {
            peer->Drop();
            return;
          }
          continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) break;
        peer->Drop();  // the peer went before its line was whole
        return;
      }
      const qsizetype end = received.indexOf('\n');
      if (end < 0) return;
      const QByteArray line = received.left(end);
      ::send(peer->Descriptor(), kAnswer.data(), static_cast<size_t>(kAnswer.size()), MSG_NOSIGNAL);
      peer->Drop();
      if (!line.startsWith(kOpenPrefix)) return;
      const QString path = QString::fromUtf8(line.mid(kOpenPrefix.size()));
      // Only an absolute path to an existing file is handed on.
      const QString file =
          !path.isEmpty() && QFileInfo(path).isAbsolute() && QFileInfo(path).isFile() ? path : QString();
      if (handler_) handler_(file);
    });
  }
}

}  // namespace hlxk
