// Installs a subsystem's services that the main window hands work to
// (editor/*_services.h) for the lifetime of the guard, then the defaults.
//
//   struct Block : hlxk::TBlockEditorServices {
//     int stops = 0;
//     void Stop() override { ++stops; }
//   } block;
//   hlxk::fakes::ScopedBlockEditor use(block);
#pragma once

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

// While it lives, the workspaces of the start choice (classroom, demo
// download, project, video creation, programming, phone upload and
// download) are recorded by their start choice (TStartChoice) instead of
// saying that they are not there yet.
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
