#include "editor/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace hlxk {
namespace {

constexpr QByteArrayView kOpenPrefix = "open ";
constexpr QByteArrayView kAnswer = "ok\n";

}  // namespace

QString InstanceChannelName(const QString& lockFsPath) {
  const QString folder = QDir::cleanPath(QFileInfo(lockFsPath).absolutePath());
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("hlxk-") + QString::fromLatin1(digest.toHex().left(24));
}

bool HandOverToRunningCopy(const QString& channelName, const QString& fileFsPath, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(channelName);
  if (!socket.waitForConnected(timeoutMs)) return false;
  QByteArray request(kOpenPrefix.data(), kOpenPrefix.size());
  if (!fileFsPath.isEmpty()) request += QFileInfo(fileFsPath).absoluteFilePath().toUtf8();
  request += '\n';
  if (request.size() > kMaxHandOverBytes) return false;
  socket.write(request);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (socket.bytesAvailable() < kAnswer.size())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.read(kAnswer.size()) == kAnswer;
}

TInstanceChannel::TInstanceChannel() = default;

TInstanceChannel::~TInstanceChannel() {
  if (server_) server_->close();
}

bool TInstanceChannel::Listen(const QString& channelName, Handler handler) {
  handler_ = std::move(handler);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(channelName);
  if (!server_->listen(channelName)) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] { TakeConnection(); });
  return true;
}

void TInstanceChannel::MakeRoom() {
  std::erase_if(open_, [](const QPointer<QLocalSocket>& s) {
    return s.isNull() || s->state() == QLocalSocket::UnconnectedState;
  });
  while (open_.size() >= static_cast<size_t>(kMaxOpenHandOvers)) {
    if (QLocalSocket* oldest = open_.front()) {
      oldest->abort();
      oldest->deleteLater();
    }
    open_.pop_front();
  }
}

void TInstanceChannel::TakeConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    MakeRoom();
    open_.emplace_back(socket);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A second start says its line at once; a peer that does not is dropped.
    QTimer::singleShot(kHandOverIdleMs, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->bytesAvailable() > kMaxHandOverBytes) {
        socket->abort();
        return;
      }
      if (!socket->canReadLine()) return;
      const QByteArray line = socket->readLine(kMaxHandOverBytes).chopped(1);
      socket->write(kAnswer.data(), kAnswer.size());
      socket->flush();
      socket->disconnectFromServer();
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
