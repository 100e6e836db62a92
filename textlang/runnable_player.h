// Playing a self-running package once its packed folder is restored into a
// work folder (UnpackRunnable, textlang/runnable_package.h): its programs
// run one after another, each to its end.
#pragma once

#include <functional>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/runnable_package.h"

namespace hlxk {

struct TPackagePlay {
  int played = 0;      // programs run to their end
  TStringList messages;  // the message lines of every run, in order
  TStringList printed;   // the lines every run printed, in order
  AnsiString error;    // why the play stopped early; empty when it did not
};

// Runs the programs of an unpacked package folder (PackagePrograms) in the
// language of the settings; block programs play through the installed
// block services (BlockPackServices().PlayProgram), as packaged runs.  A program that stays alive (a timer, event
// handlers) plays until `stop` says so; without `stop` it is stopped once
// its entry has returned.
TPackagePlay PlayPackageFolder(const AnsiString& folder, const TRunnableSettings& settings,
                               const std::function<bool()>& stop = {});

}  // namespace hlxk
