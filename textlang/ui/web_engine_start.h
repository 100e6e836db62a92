// Starting the web engine of the browser window of HTML programs.
//
// The engine is Chromium inside this process: when it cannot start (its
// sandbox refused, its helper program missing, no usable graphics) it ends
// the whole process.  So the program first asks a process of its own (this
// program started with kWebEngineProbeArgument) to show a page; only when
// that worked does the browser window start the engine here.  Otherwise
// the user is told so and offered the system's browser for the page.
#pragma once

#include <QString>

#include "platform/gbk.h"

class QWidget;

namespace hlxk {

// Before the application object: an engine run by root (whose sandbox
// Chromium refuses) runs without the sandbox; the pages it shows are the
// program's own local pages, with scripts held to showing them.
void PrepareWebEngineStart();

// The argument that makes this program the check of the engine, and the
// check itself (the engine's module loaded and a page shown in it; 0 when
// it loaded).  It makes the application object.
inline constexpr const char* kWebEngineProbeArgument = "--web-engine-probe";
int RunWebEngineProbe(int& argc, char** argv);

// The program file that runs the check (installed at start-up; without one
// the engine is taken as able to start).  Setting it forgets an earlier
// answer.
void SetWebEngineProbeProgram(const QString& program);

// Whether the engine starts in this run of the program, asked once: its
// module loads (html_browser.h) and the check shows a page.
struct TWebEngineState {
  bool usable = true;
  QString log;  // why the module did not load, or what the check wrote
};
const TWebEngineState& WebEngineState();

// The page without the engine: the message that it cannot be shown here
// (stopped: the engine started but stopped working) and, when the user
// wants that, the page file in the system's browser.
void OfferSystemBrowser(const AnsiString& pageFile, bool stopped);

}  // namespace hlxk
