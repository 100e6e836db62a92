// A headless editor model on a 600 × 400 canvas with helpers that make
// program lines from catalogue rows: the fixture of the editing tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"

namespace hlxk::testing_support {

class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model.LayoutCanvas(600, 400); }
  // A program line of the catalogue row of `keyword` with id `id`; a
  // keyword without a row is the bare keyword with the id.
  AnsiString Line(const AnsiString& keyword, const AnsiString& id) const {
    const int index = IndexOfKey(keyword, model.CatalogueLines);
    if (index < 0) return keyword + "\x03" + id;
    const AnsiString row = model.CatalogueLines[index];
    const size_t tab = row.find('\t');
    return row.substr(0, tab) + "\x03" + id + (tab == AnsiString::npos ? "" : row.substr(tab));
  }
  void Program(std::initializer_list<AnsiString> lines) {
    model.ProgramLines.Clear();
    for (const AnsiString& l : lines) model.ProgramLines.Add(l);
  }
  TProgramGraphModel model;
};

}  // namespace hlxk::testing_support
