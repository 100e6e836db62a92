// Installs a subsystem's services that the main window hands work to
// (editor/*_services.h) for the lifetime of the guard, then the defaults.
//
//   struct Block : hlxk::TBlockEditorServices {
//     int stops = 0;
//     void Stop() override { ++stops; }
//   } block;
//   hlxk::fakes::ScopedBlockEditor use(block);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "editor/main_window_view.h"
#include "editor/tutorial_services.h"

namespace hlxk::fakes {

template <class Services, void (*Install)(Services*)>
class ScopedServices {
 public:
  explicit ScopedServices(Services& services) { Install(&services); }
  ~ScopedServices() { Install(nullptr); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;
};

using ScopedBlockEditor = ScopedServices<TBlockEditorServices, &SetBlockEditorServices>;
using ScopedCharacterTools = ScopedServices<TCharacterToolServices, &SetCharacterToolServices>;
using ScopedTutorials = ScopedServices<TTutorialServices, &SetTutorialServices>;
using ScopedMedia = ScopedServices<TMediaServices, &SetMediaServices>;
using ScopedPages = ScopedServices<TPageServices, &SetPageServices>;
using ScopedFaceBuilder = ScopedServices<TFaceBuilderWindow, &SetFaceBuilderWindow>;

// A face builder that answers as told: the modal result, the part texts by
// key (Brow_L and Brow_R share "Brow", Eye_… "Eye", Ear_… "Ear"), the boxes
// and options; the runs are counted by mode.
class FakeFaceBuilder final : public TFaceBuilderWindow, public TFaceBuilderChoice {
 public:
  int result = 2;
  int personRuns = 0, figureRuns = 0;
  std::map<std::string, AnsiString> parts;  // "Face", "Brow", "Eye", "Ear", "Nose", "Mouth", "Hair"
  TRectD face{}, hair{};
  AnsiString suit, file;
  bool bigHead = false, cartoon = false, kid = false;
  int Run(bool makePerson, bool) override {
    ++(makePerson ? personRuns : figureRuns);
    return result;
  }
  TFaceBuilderChoice& Choice() override { return *this; }
  bool HasPart(std::string_view key) override { return parts.count(Family(key)) > 0; }
  AnsiString PartForAngle(std::string_view key, int) override {
    const auto it = parts.find(Family(key));
    return it == parts.end() ? AnsiString() : it->second;
  }
  bool LastFrontal() override { return true; }
  TRectD FaceBounds() override { return face; }
  TRectD HairBounds() override { return hair; }
  AnsiString SuitText() override { return suit; }
  bool BigHead() override { return bigHead; }
  bool Cartoon() override { return cartoon; }
  bool Kid() override { return kid; }
  AnsiString SelectedFile() override { return file; }

 private:
  static std::string Family(std::string_view key) {
    const std::string k(key);
    return k.substr(0, k.find('_'));
  }
};

// While it lives, the workspaces of the start choice (classroom, demo
// download, project, video creation, programming, phone upload and
// download) are recorded by their start choice (TStartChoice) instead of
// going to the defaults.
class RecordedWorkspaces {
 public:
  std::vector<int> choices;

  RecordedWorkspaces() : block_(choices), tutorials_(choices), media_(choices) {}

 private:
  struct Block : TBlockEditorServices {
    explicit Block(std::vector<int>& c) : choices(c) {}
    void OpenVideoCreation() override { choices.push_back(kStartVideo); }
    void OpenProgramming() override { choices.push_back(kStartProgramming); }
    std::vector<int>& choices;
  } block_;
  struct Tutorials : TTutorialServices {
    explicit Tutorials(std::vector<int>& c) : choices(c) {}
    void OpenClassroom() override { choices.push_back(kStartClassroom); }
    std::vector<int>& choices;
  } tutorials_;
  struct Media : TMediaServices {
    explicit Media(std::vector<int>& c) : choices(c) {}
    void OpenProject() override { choices.push_back(kStartProject); }
    TPhoneReceipt ReceiveFromPhone(const AnsiString&, const AnsiString&, bool) override {
      choices.push_back(kStartPhoneUpload);
      return {};
    }
    void PhoneDownload() override { choices.push_back(kStartPhoneDownload); }
    std::vector<int>& choices;
  } media_;
  ScopedBlockEditor useBlock_{block_};
  ScopedTutorials useTutorials_{tutorials_};
  ScopedMedia useMedia_{media_};
};

}  // namespace hlxk::fakes
