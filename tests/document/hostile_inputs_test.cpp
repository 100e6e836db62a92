// Inputs found by fuzzing (tests/data/hostile/<reader>/): each is read and
// painted as the fuzz target did, and must do so without fault in bounded
// time and memory (the sanitizer build checks the arithmetic).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/document_file.h"
#include "document/page.h"
#include "platform/canvas.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

std::vector<std::pair<std::string, std::string>> Inputs(const char* reader) {
  std::vector<std::pair<std::string, std::string>> out;
  const QDir dir(QString(HLXK_TEST_DATA) + "/hostile/" + reader);
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray b = f.readAll();
    out.emplace_back(name.toStdString(), std::string(b.constData(), static_cast<size_t>(b.size())));
  }
  return out;
}

TEST(HostileInputs, DocumentsReadAndPaint) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const auto inputs = Inputs("document");
  ASSERT_FALSE(inputs.empty());
  for (const auto& [name, bytes] : inputs) {
    SCOPED_TRACE(name);
    TDocument doc;
    doc.ParseDocument(bytes, true);
    ASSERT_GE(doc.PageCount, 1);
    platform::TBitmap bitmap(160, 120);
    for (int i = 0; i < doc.PageCount && i < 8; ++i) {
      doc.Page(i)->ParseRawText();
      doc.Page(i)->Paint(bitmap, nullptr, true);
    }
  }
}

}  // namespace
}  // namespace hlxk
