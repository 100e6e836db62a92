// The modules the program loads at run time, when first needed (cmake:
// hlxk_add_loaded_module): each a library written beside the program file,
// whose loading installs what it offers behind an interface of the floor
// that uses it.  A program that links a module (a test) has it installed
// from its start and never loads it.
#pragma once

#include <QString>

namespace hlxk::platform {

// Loads the module file (its name beside the program file).  False, with
// the loader's reason in `why`, when it is missing or does not load.  The
// library stays loaded until the program ends.
bool LoadModuleBesideProgram(const QString& fileName, QString* why);

}  // namespace hlxk::platform
