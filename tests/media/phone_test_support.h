// Talking to the phone servers as a phone would: raw HTTP requests over
// loopback, so that every byte of a hostile path reaches the server as
// written.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <string>

namespace hlxk::testing_media {

struct THttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  QByteArray body;
};

inline THttpReply RawHttpOn(quint16 port, const QByteArray& request, const QString& host,
                            bool hangUp);

// Sends the request text and reads the reply until the server closes.
inline THttpReply RawHttp(quint16 port, const QByteArray& request,
                          const QString& host = QStringLiteral("127.0.0.1")) {
  return RawHttpOn(port, request, host, false);
}

// The same; with `hangUp` the phone goes away right after sending.
inline THttpReply RawHttpOn(quint16 port, const QByteArray& request, const QString& host,
                            bool hangUp) {
  THttpReply r;
  QTcpSocket s;
  s.connectToHost(host, port);
  if (!s.waitForConnected(3000)) return r;
  s.write(request);
  s.waitForBytesWritten(3000);
  if (hangUp) {
    s.disconnectFromHost();
    return r;
  }
  QByteArray all;
  QElapsedTimer t;
  t.start();
  // Until the server closes, or the body its Content-Length names is there.
  const auto complete = [&all] {
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const QByteArray head = all.left(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0) return false;
    const qsizetype eol = head.indexOf('\r', at);
    const qsizetype length = head.mid(at + 15, eol < 0 ? -1 : eol - at - 15).trimmed().toLongLong();
    return all.size() - end - 4 >= length;
  };
  while (t.elapsed() < 10000 && !complete()) {
    if (s.waitForReadyRead(500)) all += s.readAll();
    else if (s.state() != QAbstractSocket::ConnectedState) break;
  }
  all += s.readAll();
  const qsizetype end = all.indexOf("\r\n\r\n");
  if (end < 0) return r;
  const QList<QByteArray> lines = all.left(end).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  r.status = first.value(1).toInt();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0)
      r.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
          lines[i].mid(colon + 1).trimmed().toStdString();
  }
  r.body = all.mid(end + 4);
  return r;
}

inline THttpReply Get(quint16 port, const QByteArray& path) {
  return RawHttp(port, "GET " + path + " HTTP/1.1\r\nHost: phone\r\nConnection: close\r\n\r\n");
}

inline THttpReply Post(quint16 port, const QByteArray& path, const QByteArray& body,
                       const QByteArray& type = "application/octet-stream") {
  return RawHttp(port, "POST " + path + " HTTP/1.1\r\nHost: phone\r\nConnection: close\r\n" +
                           "Content-Type: " + type + "\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

// Lets the event loop run until `done` holds, for at most 20 s: replies from
// server threads reach the test through queued calls, and a loaded machine
// may take its time.
inline void PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace hlxk::testing_media
