// Points the data folder (HLXK_HOME) at a fresh temporary folder for the
// lifetime of the object and puts the old value back afterwards.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace hlxk::testing_support {

class ScopedHome {
 public:
  ScopedHome() {
    const char* old = std::getenv("HLXK_HOME");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    setenv("HLXK_HOME", dir_.path().toUtf8().constData(), 1);
  }
  ~ScopedHome() {
    if (hadOld_) setenv("HLXK_HOME", old_.c_str(), 1);
    else unsetenv("HLXK_HOME");
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

  bool Valid() const { return dir_.isValid(); }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace hlxk::testing_support
