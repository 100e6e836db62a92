// The program's command line, read through QCommandLineParser:
//   hlxk [teach] [FILE]
//   --open FILE      opens the document in place of the start choice (a
//                    second start hands it to the running copy)
//   --grab PICTURE   saves a picture of the main window (PNG) once the start
//                    choice has run, then ends the program
//   --play PACKAGE   plays a self-running package in a window of its own
//                    and ends (a self-running package starts this way by
//                    itself)
//   -h, --help       prints the options and ends
//   --test-edit NOTE (for tests, not in the help) after --open, appends a
//                    page with that note (an unsaved change) and prints
//                    "hlxk:edited" on the standard output
//   --first-paint    (for benchmarks, not in the help) prints "hlxk:painted"
//                    on the standard output at the main window's first
//                    paint (after --open: the first with the document
//                    shown), then ends the program at once
// A first word "teach" starts in the tutorial mode of the start choice; any
// other word is a document to open, as with --open.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace hlxk {

struct TProgramOptions {
  QString openFsPath;  // document to open (file-system path), or empty
  QString grabFsPath;  // picture of the window to save, or empty
  QString playFsPath;  // self-running package to play, or empty
  bool teach = false;  // the first word is "teach"
  QString testEditNote;  // --test-edit, or empty
  bool reportFirstPaint = false;  // --first-paint
};

// The parser with the program's options.
void AddProgramOptions(QCommandLineParser& parser);
// Reads the options from an argument list (the program's name first);
// unknown options are left to the caller (parser.unknownOptionNames()).
TProgramOptions ReadProgramOptions(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace hlxk
