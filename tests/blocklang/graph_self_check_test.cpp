// Block programs that check themselves: each fixture under
// tests/data/blocklang/ computes something, compares its own results and
// leaves 通过 in 变量10 when every comparison held (else 失败 and the step).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "blocklang/graph_test_support.h"

namespace hlxk {
namespace {

using testing_graph::U;

TEST(GraphSelfCheckPrograms, EveryFixtureProgramPasses) {
  const QDir dir(QString(HLXK_TEST_DATA) + "/blocklang");
  const QStringList files = dir.entryList({"self_check_*.txt"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    TStringList program(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    fakes::ScopedSwitchesReset switches;
    fakes::FakeUiServices ui;
    fakes::ScopedUi useUi(ui);
    TPro_Graph graph;
    graph.Program = &program;
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
    EXPECT_EQ(U(graph.Variables[9]), "通过") << name.toStdString();
    EXPECT_TRUE(ui.messages.empty()) << name.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
