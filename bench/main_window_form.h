// The main window's model for benchmarks of its commands: made in a data
// folder of its own (HLXK_HOME), created with the default settings, on an
// 800 x 600 paper.
#pragma once

#include <QTemporaryDir>
#include <cstdlib>

#include "bench/bench_support.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace hlxk::bench {

struct TBenchForm {
  QTemporaryDir dir;
  TMainSettings settings;
  TForm1 form;
  TBenchForm() {
    EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    form.FormCreate(settings);
    form.SetPaperSize(800, 600);
  }
};

}  // namespace hlxk::bench
