// The main window as the character tools reach it (TCharacterToolHosts):
// a fake open document and display, work folders in a temporary program
// folder, the paper's size, and the block editor's document side, which
// starts a new document (one empty page) and records the kind and the save
// questions.
//
//   hlxk::fakes::FakeCharacterToolHosts hosts;
//   hlxk::TCharacterTools tools(hosts.Hosts(), nullptr);
//   tools.RunAutoAnimation();
#pragma once

#include <QTemporaryDir>
#include <vector>

#include "chartools/ui/character_tools.h"
#include "editor/block_editor_documents.h"
#include "editor/face_editor_host.h"
#include "editor/page_pictures.h"
#include "editor/suit_preview_host.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_work_folders.h"

namespace hlxk::fakes {

class FakeCharacterDocuments : public TBlockEditorDocuments, public TPagePictures {
 public:
  explicit FakeCharacterDocuments(TDocument& doc) : doc_(doc) {}
  bool AskSaveChanges() override {
    ++saveQuestions;
    return saveAnswer;
  }
  bool OpenDocumentAsked(const AnsiString&) override { return false; }
  void StartNewDocument() override {
    doc_.FreeAllPages(true);
    doc_.AppendPage(true);
    doc_.CurPage = 0;
    ++newDocuments;
  }
  void SetDocumentKind(int k) override { kind = k; }
  bool OpenDocumentFile(const AnsiString&) override { return false; }
  void ForgetDocumentFileName() override {}
  void RestorePaperSize() override {}
  bool OpenVideoTracing(const AnsiString& video) override {
    tracedVideos.push_back(video);
    return tracingAnswer;
  }
  std::vector<AnsiString> tracedVideos;
  bool tracingAnswer = false;
  AnsiString PictureProblem(const AnsiString&) const override { return {}; }
  bool InsertPicture(const QImage&, bool) override { return false; }
  void PlaceTracingPicture(const AnsiString&, const QImage&, bool, bool) override {}
  void ProposeDocumentName(const AnsiString& name) override { proposedName = name; }
  AnsiString proposedName;
  bool MakePerson() override { return false; }
  bool MakePersonFile(const AnsiString&) override { return false; }
  void ResizePaperForProgram(int, int) override {}

  int PaperPixelWidth() const override { return doc_.PaperWidth; }
  int PaperPixelHeight() const override { return doc_.PaperHeight; }
  void DrawPageTo(platform::TBitmap&, int, bool, bool, bool, bool) override {}
  const platform::TBitmap* PageBackground(int) override { return nullptr; }

  int saveQuestions = 0, newDocuments = 0, kind = -1;
  bool saveAnswer = true;

 private:
  TDocument& doc_;
};

// The face editor's host: the default palette, an angle of 0 and no
// document; material saves are recorded.
class FakeFaceEditorHost : public TFaceEditorHost {
 public:
  int FacePaletteCells() const override { return 26; }
  int FacePaletteColour(int cell) const override { return cell * 0x010101; }
  int AskFaceAngle(const AnsiString&, int) override { return angle; }
  AnsiString FaceDocumentFile() const override { return {}; }
  bool SaveFaceMaterial(const AnsiString& file, const AnsiString&, const AnsiString&) override {
    savedMaterials.push_back(file);
    return true;
  }
  int angle = 0;
  std::vector<AnsiString> savedMaterials;
};

// The suit preview's host: the facing, the motion styles, the colour and
// the drawing stamp are fields.
class FakeSuitPreviewHost : public TSuitPreviewHost {
 public:
  int SuitFacing() const override { return facing; }
  void SetSuitFacing(int angle) override { facing = angle; }
  int SuitFrameStyleLow() const override { return low; }
  int SuitFrameStyleHigh() const override { return high; }
  int SuitPanelColour() const override { return 0xF0F0F0; }
  unsigned DocumentDrawStamp() const override { return stamp; }
  int facing = 0, low = 1100, high = 1101;
  unsigned stamp = 0;
};

struct FakeCharacterToolHosts {
  FakeCharacterToolHosts() : folders(platform::QPathToModel(program.path())) {
    open.doc.PaperWidth = 800;
    open.doc.PaperHeight = 600;
  }
  TCharacterToolHosts Hosts() { return {open, display, documents, documents, folders, face, suits}; }
  QTemporaryDir program;
  FakeOpenDocument open;
  FakeMainDisplay display{&open.doc};
  FakeCharacterDocuments documents{open.doc};
  FakeWorkFolders folders;
  FakeFaceEditorHost face;
  FakeSuitPreviewHost suits;
};

}  // namespace hlxk::fakes
