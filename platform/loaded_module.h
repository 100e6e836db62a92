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

}  // namespace hlxk::platform
