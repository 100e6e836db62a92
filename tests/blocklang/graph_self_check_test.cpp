// Block programs that check themselves: each fixture under
// tests/data/blocklang/ computes something or moves an element, compares
// its own results and leaves 通过 in 变量10 when every comparison held (else
// 失败 and the step).  They run on a runtime whose page holds a 40 px
// square named 球 with its top left corner at (100, 100).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "blocklang/graph_test_support.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/run_context.h"
#include "runtime/runtime_fixture.h"
#include "runtime/runtime_object.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

TEST(GraphSelfCheckPrograms, EveryFixtureProgramPasses) {
  const QDir dir(QString(HLXK_TEST_DATA) + "/blocklang");
  const QStringList files = dir.entryList({"self_check_*.txt"}, QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 3);
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    TStringList program(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));

    fakes::ScopedSwitchesReset switches;
    fakes::FakeUiServices ui;
    fakes::ScopedUi useUi(ui);
    fakes::FakeClock clock;
    fakes::ScriptedRandom random;
    ui.onPump = [&clock] { clock.Advance(5); };  // waits end as time passes
    TP page(true);
    TRunContext run;
    TXK xk(run, &page, 800, 600, &clock, &random);
    page.Current()->AddMaterial({}, {}, fakes::SquareGroupText(G("球"), 100, 100, 40), 0, 0, false,
                                false);

    TPro_Graph graph;
    graph.Program = &program;
    graph.Runtime = &xk;
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
    EXPECT_EQ(U(graph.Variables[9]), "通过") << name.toStdString();
    EXPECT_TRUE(ui.messages.empty()) << name.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
