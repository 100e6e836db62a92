// A headless editor model on a 600 × 400 canvas with helpers that make
// program lines from catalogue rows: the fixture of the editing tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"

namespace hlxk::testing_support {

// A program line of the catalogue row of `keyword` with id `id`; a
// keyword without a row is the bare keyword with the id.
inline AnsiString CatalogueLine(const TProgramGraphModel& model, const AnsiString& keyword,
                                const AnsiString& id) {
  const int index = IndexOfKey(keyword, model.CatalogueLines);
  if (index < 0) return keyword + "\x03" + id;
  const AnsiString row = model.CatalogueLines[index];
  const size_t tab = row.find('\t');
  return row.substr(0, tab) + "\x03" + id + (tab == AnsiString::npos ? "" : row.substr(tab));
}

// The model's program grown by these statements (keyword, id) with one
// row selected, laid out again.
inline TProgramGraphModel& AddStatements(TProgramGraphModel& m,
                                         std::initializer_list<std::pair<AnsiString, const char*>> lines,
                                         int selected) {
  for (const auto& [keyword, id] : lines) m.ProgramLines.Add(CatalogueLine(m, keyword, id));
  m.SelStart = m.SelEnd = selected;
  m.Refresh();
  return m;
}

class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model.LayoutCanvas(600, 400); }
  AnsiString Line(const AnsiString& keyword, const AnsiString& id) const {
    return CatalogueLine(model, keyword, id);
  }
  void Program(std::initializer_list<AnsiString> lines) {
    model.ProgramLines.Clear();
    for (const AnsiString& l : lines) model.ProgramLines.Add(l);
  }
  TProgramGraphModel model;
};

}  // namespace hlxk::testing_support
