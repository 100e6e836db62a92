// The inputs that once crashed or hung a fuzz target, kept in
// fuzz/regressions/<target> (./build.sh fuzz replays them too): a unit test
// that can reach the same code replays each one by its file name.
#pragma once

#include <QDir>
#include <QFile>
#include <string>
#include <utility>
#include <vector>

namespace hlxk::testing_support {

struct FuzzRegression {
  std::string name;   // the file's name
  std::string bytes;  // its content
};

// Every input of the target, in name order (none when the folder is missing).
inline std::vector<FuzzRegression> FuzzRegressions(const char* target) {
  std::vector<FuzzRegression> out;
  const QDir dir(QStringLiteral(HLXK_SOURCE_DIR "/fuzz/regressions/") + QString::fromUtf8(target));
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    out.push_back({name.toStdString(), f.readAll().toStdString()});
  }
  return out;
}

}  // namespace hlxk::testing_support
