// The Python-like interpreter TPro_p: its program of numbered statement
// lines, the map of merged module files, messages and the value operations
// that work on value texts.
//
// Preparation turns the editor's text into statement lines "<n>=<stmt>":
// imported files beside the program are merged, comments and line breaks
// are removed, and every indented block of if, for, def, while and try is
// closed by an end marker line ("endif:" …); the else of a loop becomes
// "else_for:" or "else_while:".  The executor walks this list only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/text_program_events.h"

namespace hlxk {

class PyEngine;
class ScriptRuntime;
struct CFileCollection;

class TPro_p : public TextProgramEvents {
 public:
  TPro_p();
  ~TPro_p() override;

  // --- Lent by the editor ----------------------------------------------------
  TStringList* Program = nullptr;   // the statement list; nullptr: an own list
  TStringList* Messages = nullptr;  // the message box lines; nullptr: an own list
  AnsiString FileName;              // the program file; empty while unsaved
  ScriptRuntime* Runtime = nullptr; // nullptr: TextRuntime()
  bool DebugMode = false;           // the debugger window steps the run
  bool LoopCheck = true;            // false: no question about an endless loop

  // --- Preparation -----------------------------------------------------------
  // One line per merged file: its name, TAB, the line number just before its
  // first line.  The main program has no entry.
  TStringList ModuleLines;
  AnsiString ModuleFile;  // the imported file read last
  int PhysicalLine = 0;   // the line counter of the scan
  // The indentation width of every physical line of the merged text (by
  // line number; a blank 1, a TAB 4): the executor finds the body of a
  // finally line by it, since that body follows the try's end marker.
  std::vector<int> LineIndents;
  int LineOffset = 0;     // set by FileOfLine: start of the line's file

  // Clears the program and the module map, merges imports, splits the text
  // into statement lines and closes the blocks.  False after a message for
  // an unterminated comment or string; the lines emitted so far stay.
  bool TokenizePySource(const AnsiString& text, TStringList& program);
  bool TokenizePySource(const AnsiString& text) { return TokenizePySource(text, P()); }
  // Turns indentation into end markers; every line loses its indentation.
  static bool IndentToBlocks(TStringList& program);
  // The file name of a merged line (empty for the main program); sets
  // LineOffset to the line number just before that file's first line.
  AnsiString FileOfLine(int line);

  // --- Runs ------------------------------------------------------------------
  // The editor's run command: resets the run, prepares the text, reads it
  // with Python's grammar (a program with syntax errors does not run, each
  // error a message line) and runs the module body.  Run-time errors that no
  // try statement catches end the run with their message line.  False when
  // the program did not run to its end.
  bool RunProgram(const AnsiString& text);
  // The run keeps going after the module body: events, a timer, buttons.
  bool KeepRunning() const;
  // The editor's stop: events, timer and buttons off.
  void FinishRun();
  // The program timer's tick: runs the timer function; false when the timer
  // is to stay off.  Its interval in milliseconds.
  bool TimerTick();
  int TimerInterval() const;
  // The program set a timer function (and has not turned it off).
  bool TimerActive() const;
  // Runs a function of the program by name without arguments (countdowns).
  void CallByName(const AnsiString& name);
  void FireMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FireMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void FireMouseMove(TShiftState shift, int x, int y) override;
  void FireKey(TShiftState shift, int key) override;
  void FireClick(int x, int y) override;
  void FireDblClick(int x, int y) override;
  void ElementMouseDown(int x, int y) override;
  void ElementMouseUp(int x, int y) override;
  // Packing: reads and prepares the program file and copies or writes every
  // file its runtime calls name into the target folder, by the C-like
  // language's rules (CollectProgramFiles).
  bool CollectFiles(const CFileCollection& where, const AnsiString& targetFolder, bool copyLibrary,
                    const AnsiString& programFile);
  // The interpreter of the last run (variables, turtle, clock for tests).
  PyEngine& Engine();
  // The text form of a global variable of the last run; empty when none.
  AnsiString GlobalText(const AnsiString& name);
  // Loop-guard questions asked during the last run.
  int GuardQuestions() const;

  // Used by the engine: a message for a statement line index; whether an
  // import merged a file of that module name; the debugger's step.
  void ReportAt(int index, const AnsiString& text);
  bool ModuleFileMerged(const AnsiString& module) const;
  void DebugBefore(int index);

  // --- Messages and errors ---------------------------------------------------
  // "[<file>行:<n>]<text>" for the physical line (file-relative number).
  void AddMessage(int line, const AnsiString& text);
  int CurrentLine = 0;  // physical line of the statement being run

  // --- Values (see py_values.h for the kinds) --------------------------------
  TStringList Globals;  // name=var=value
  static AnsiString TypeNameOf(std::string_view value);
  // The kind of a trimmed source or statement line: 1 def, 2 enddef, 3 if,
  // 4 elif, 5 else, 6 endif, 7 for, 8 else_for, 9 endfor, 10 while,
  // 11 else_while, 12 endwhile, 13 assignment, 14 return, 15 exit,
  // 16 continue, 17 break, 21 import, 22 from, 23 try, 24 except,
  // 25 finally, 26 a compound assignment (+= …), 0 anything else.
  static int ClassifyPyStatement(std::string_view line);
  // complex(re, im) as Python writes it: "3j", "(1+2j)".
  static AnsiString ComplexText(const AnsiString& args);

 private:
  TStringList& P() { return Program ? *Program : ownProgram_; }
  TStringList& M() { return Messages ? *Messages : ownMessages_; }
  AnsiString MergeImports(const AnsiString& text);
  bool SplitStatements(const AnsiString& text, TStringList& program);

  TStringList ownProgram_, ownMessages_;
  std::unique_ptr<PyEngine> engine_;
  bool running_ = false;
};

}  // namespace hlxk
