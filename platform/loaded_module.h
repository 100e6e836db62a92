// The modules the program loads at run time, when first needed (cmake:
// hlxk_add_loaded_module): each a library written beside the program file,
// whose loading installs what it offers behind an interface of the floor
// that uses it.  A program that links a module (a test) has it installed
// from its start and never loads it.
//
// The program file carries copies of the modules it must not do without
// (the sound and video modules; cmake: hlxk_carry_modules), so that a copy
// of the program file alone, a self-running package, still has them: where
// no module file stands beside the program, the carried copy is loaded from
// memory.
#pragma once

#include <QString>

namespace hlxk::platform {

// The resource folder of the carried copies.
inline constexpr const char* kCarriedModules = ":/hlxk/modules/";

// Loads the module file (its name beside the program file, else the copy
// the program carries).  False, with the loader's reason in `why`, when
// neither is there or it does not load.  The library stays loaded until
// the program ends.
bool LoadModuleBesideProgram(const QString& fileName, QString* why);

// "hlxk: <what> did not load: <why>" on the standard error.
void SayNotLoaded(const char* what, const QString& why);

// What one module installs (its interface), and its loading: the module
// file is loaded at the first call of Get that finds nothing installed.
template <class Interface>
class TModuleSlot {
 public:
  void Install(Interface* module) { module_ = module; }
  // Installed, or its file already tried: Get loads nothing more.
  bool Settled() const { return module_ != nullptr || tried_; }
  // The installed module, or nullptr when its file did not load or
  // installed nothing (why: the reason, the same at every later call; when
  // the module is named, `what`, the reason is said once on the standard
  // error).
  Interface* Get(const char* fileName, const char* what = nullptr, QString* why = nullptr) {
    if (module_ == nullptr && !tried_) {
      tried_ = true;
      if (LoadModuleBesideProgram(QString::fromUtf8(fileName), &why_) && module_ == nullptr)
        why_ = QString::fromUtf8(fileName) + QStringLiteral(": the module installed nothing");
      if (module_ == nullptr && what != nullptr) SayNotLoaded(what, why_);
    }
    if (module_ == nullptr && why != nullptr) *why = why_;
    return module_;
  }

 private:
  Interface* module_ = nullptr;
  bool tried_ = false;
  QString why_;
};

}  // namespace hlxk::platform
