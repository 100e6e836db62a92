// A created main-window model over a fresh data folder, with helpers that
// put rectangle groups on a page: the fixture of the keyboard, colour
// panel, wheel and clipboard tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "shapes/shape.h"
#include "support/fake_main_window_view.h"
#include "support/program_switches_reset.h"

namespace hlxk::testing_support {

class EditorFormTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    form.FormCreate(settings);
    form.SetView(&view);
  }

  TL& Layer() { return *form.CurrentPage()->Current(); }
  // A rectangle group of one shape on the current layer; selected whole
  // when select is set.
  TG& AddRect(double l, double t, double r, double b, int colour = platform::RGB(255, 0, 0),
              bool select = false) {
    TL& layer = Layer();
    TG& g = *layer.Group(layer.AddGroup(0, 0));
    TU& u = testing_groups::AddRect(g, l, t, r, b);
    u.BrushColor = u.PenColor = colour;
    u.PenWidth = 1;
    g.UpdateBox();
    if (select) g.SelectWhole();
    return g;
  }
  // The name of every page's first layer, joined by commas: pages told apart
  // by a name that travels with the page text.
  std::string FirstLayerNames() {
    std::string names;
    for (int i = 0; i < form.Doc.PageCount; ++i) {
      TP& page = *form.Doc.Page(i);
      page.ParseRawText();
      if (!names.empty()) names += ",";
      names += page.Layer(0)->LName;
    }
    return names;
  }
  // Pages appended until there are n; the current page stays.
  void PagesUpTo(int n) {
    while (form.Doc.PageCount < n) form.Doc.AppendPage(true);
  }

  ScopedDataFolder folder;
  TMainSettings settings;
  fakes::FakeMainWindowView view;  // the window as the model sees it
  TForm1 form;
};

}  // namespace hlxk::testing_support
