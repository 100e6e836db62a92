// Running Python-like programs in tests: the printed lines and messages of
// a run, and the output python3 gives for the same programs.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"
#include "textlang/py_engine.h"
#include "textlang/py_interpreter.h"
#include "textlang/script_runtime.h"

namespace hlxk::pytest {

struct Run {
  AnsiString printed;  // the printed lines, each followed by a line break
  TStringList messages;
  bool finished = false;
};

// The loop guard's question answered No; no pumping.
struct QuietUi : platform::HeadlessUiServices {
  int questions = 0;
  int ShowMessage(const AnsiString&, const AnsiString&, int) override {
    ++questions;
    return platform::kIdNo;
  }
  void PumpEvents() override {}
};

inline Run RunPy(TPro_p& p, const AnsiString& source) {
  Run r;
  QuietUi ui;
  platform::SetUi(&ui);
  TStringList program;
  p.Program = &program;
  p.Messages = &r.messages;
  r.finished = p.RunProgram(source);
  platform::SetUi(nullptr);
  for (const AnsiString& l : TextRuntime().PrintLines) r.printed += l + "\n";
  p.Program = nullptr;
  p.Messages = nullptr;
  return r;
}

inline Run RunPy(const AnsiString& source) {
  TPro_p p;
  return RunPy(p, source);
}

// What python3 prints for each program (UTF-8 sources; the output with the
// blanks after commas and colons removed, as this language writes
// containers); empty when python3 is missing.
inline QStringList PythonOutputs(const QStringList& programs) {
  const char* driver =
      "import sys, json, io, contextlib\n"
      "for src in json.load(sys.stdin):\n"
      "    out = io.StringIO()\n"
      "    with contextlib.redirect_stdout(out):\n"
      "        try:\n"
      "            exec(src, {'__name__': '__main__'})\n"
      "        except Exception as e:\n"
      "            print('!' + type(e).__name__)\n"
      "    sys.stdout.write(json.dumps(out.getvalue()) + '\\n')\n";
  QProcess py;
  py.start("python3", {"-c", driver});
  if (!py.waitForStarted(10000)) return {};
  py.write(QJsonDocument(QJsonArray::fromStringList(programs)).toJson());
  py.closeWriteChannel();
  if (!py.waitForFinished(60000) || py.exitCode() != 0) return {};
  QStringList out;
  for (const QByteArray& line : py.readAllStandardOutput().split('\n')) {
    if (line.isEmpty()) continue;
    QString text = QJsonDocument::fromJson("[" + line + "]").array().at(0).toString();
    text.replace(", ", ",").replace(": ", ":");
    out << text;
  }
  return out;
}

}  // namespace hlxk::pytest
