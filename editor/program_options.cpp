/*
 * Declares the command line on a QCommandLineParser and reads the parsed result back into a
 * TProgramOptions. AddProgramOptions must run on the parser before ReadProgramOptions, since the
 * parser knows only options that were added to it. Both use the same name constants, so an option
 * cannot be declared under one name and read under another.
 */
#include "editor/program_options.h"

namespace hlxk {
namespace {

const QString kOpen = QStringLiteral("open");
const QString kGrab = QStringLiteral("grab");
const QString kPlay = QStringLiteral("play");
// Compared with the first plain word and not added as an option, so --teach counts as unknown.
const QString kTeach = QStringLiteral("teach");
const QString kTestEdit = QStringLiteral("test-edit");
const QString kFirstPaint = QStringLiteral("first-paint");

}  // namespace

void AddProgramOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QString::fromUtf8("智能趣画短片: 动画短片制作"));
  parser.addHelpOption();
  parser.addOption(QCommandLineOption(kOpen, QStringLiteral("Opens the document FILE in place of the start choice; "
                                                            "a second start hands it to the running copy."),
                                      QStringLiteral("FILE")));
  parser.addOption(QCommandLineOption(kGrab, QStringLiteral("Saves a picture of the main window (PNG) to PICTURE "
                                                            "once the start choice has run, then ends."),
                                      QStringLiteral("PICTURE")));
  parser.addOption(QCommandLineOption(kPlay, QStringLiteral("Plays the self-running package PACKAGE in a window "
                                                            "of its own, then ends."),
                                      QStringLiteral("PACKAGE")));
  QCommandLineOption test_edit(kTestEdit,
                               QStringLiteral("For tests: after --open, appends a page with the note NOTE and "
                                              "prints \"hlxk:edited\"."),
                               QStringLiteral("NOTE"));
  // Hides the option from the help text only; it is still parsed. The flag is set before addOption
  // because the parser keeps its own copy.
  test_edit.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(test_edit);
  QCommandLineOption first_paint(kFirstPaint, QStringLiteral("For benchmarks: prints \"hlxk:painted\" at the main "
                                                             "window's first paint (after --open, with the "
                                                             "document shown), then ends at once."));
  first_paint.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(first_paint);
  // Positional arguments declared here only shape the help text; the parser does not check them,
  // and ReadProgramOptions sorts the words itself.
  parser.addPositionalArgument(QStringLiteral("teach"),
                               QStringLiteral("Starts in the tutorial mode of the start choice."),
                               QStringLiteral("[teach]"));
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A document to open, as with --open."),
                               QStringLiteral("[FILE]"));
}

TProgramOptions ReadProgramOptions(QCommandLineParser& parser, const QStringList& arguments) {
  // Unlike process(), parse() neither prints nor exits on an error or on --help, so the caller has
  // to ask the parser about both.
  parser.parse(arguments);
  TProgramOptions options;
  // An absent option reads as an empty string, the same as one given an empty value; of a repeated
  // option the last value counts.
  options.openFsPath = parser.value(kOpen);
  options.grabFsPath = parser.value(kGrab);
  options.playFsPath = parser.value(kPlay);
  options.testEditNote = parser.value(kTestEdit);
  options.reportFirstPaint = parser.isSet(kFirstPaint);
  QStringList words = parser.positionalArguments();
  // Only the first word can switch the mode: "Teach a.hl" sets teach and opens a.hl, while "a.hl
  // teach" opens a.hl and ignores the second word.
  if (!words.isEmpty() && words.front().compare(kTeach, Qt::CaseInsensitive) == 0) {
    options.teach = true;
    words.removeFirst();
  }
  // --open wins over a plain word, and words after the first remaining one are ignored.
  if (options.openFsPath.isEmpty() && !words.isEmpty()) options.openFsPath = words.front();
  return options;
}

}  // namespace hlxk
