// A virtual X display of a given size for a test or a benchmark: Xvfb
// started on a display number it picks itself (-displayfd), ended with the
// object.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

namespace hlxk::testing_support {

class VirtualDisplay {
 public:
  // Starts the server; Name() is empty when Xvfb is missing or gave no
  // display.
  VirtualDisplay(int width, int height) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(20000)) return;
    while (!server_.canReadLine())
      if (!server_.waitForReadyRead(30000)) return;
    name_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
  }
  ~VirtualDisplay() { End(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":<n>", the value for DISPLAY.
  const QString& Name() const { return name_; }
  // The server killed at once (as a crash of it would).
  void End() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.kill();
    server_.waitForFinished(20000);
  }

 private:
  QProcess server_;
  QString name_;
};

// The environment of a copy of the test program that runs its second half
// as an X client of the display: the variable childVariable set to "1".
inline QProcessEnvironment ChildOnDisplay(const QString& display, const char* childVariable) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
  return env;
}

}  // namespace hlxk::testing_support
