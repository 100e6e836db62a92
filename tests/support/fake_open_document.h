// A stand-in for the main window's open document (TOpenDocument): it owns a
// document of its own, records the sounds and files it is handed, and
// answers the questions (empty, save, open) from the fields below.
//
//   hlxk::fakes::FakeOpenDocument document;   // one empty page
//   PlaceListedMaterial(document, display, file);
//   EXPECT_EQ(document.doc.PageCount, 2);
#pragma once

#include <vector>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/open_document.h"

namespace hlxk::fakes {

class FakeOpenDocument : public TOpenDocument {
 public:
  FakeOpenDocument() {
    doc.AppendPage(true);
    doc.CurPage = 0;
    doc.DocModified = false;
  }

  TDocument& Document() override { return doc; }
  const TDocument& Document() const override { return doc; }
  bool IsDocumentEmpty() const override { return empty; }
  void SetDocumentSound(const AnsiString& path) override {
    sounds.push_back(path);
    doc.MainWavFile = path;
  }
  int AppendNewPage() override { return doc.AppendPage(true); }
  bool AskSaveChanges() override {
    ++saveQuestions;
    return saveAnswer;
  }
  bool OpenDocumentAsked(const AnsiString& path) override {
    opened.push_back(path);
    return openAnswer;
  }
  // The page's own undo step, as the window takes it.
  int PushLayerUndo() override {
    ++layerUndos;
    doc.DocModified = true;
    TP* page = doc.Current();
    if (page == nullptr) return 0;
    page->ParseRawText();
    return page->PushUndo();
  }

  TDocument doc;
  std::vector<AnsiString> sounds, opened;
  int saveQuestions = 0, layerUndos = 0;
  bool empty = true, saveAnswer = true, openAnswer = true;
};

}  // namespace hlxk::fakes
