// Every item of the main window's popup menus reacts: the page list's
// popup, the layer list's popup and the paper's popup, each opened as the
// right button opens it, on a document of one empty page with nothing
// selected and on one of several pages (with narration) with a shape
// selected.  Each item starts from the same document; it must change the
// document, the window or the clipboard, or show a message, a dialog or a
// window, or be greyed (or hidden) while its menu is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/paper_widget.h"
#include "ui_walk/menu_walker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

struct TDocumentCase {
  const char* name;
  int pages;      // the middle one current
  int layers;     // on every page
  int selected;   // shapes placed and selected on the current page
  bool narrated;  // every page has narration
};

const TDocumentCase kCases[] = {
    {"one empty page", 1, 1, 0, false},
    {"three narrated pages of two layers, a shape selected", 3, 2, 1, true},
    {"one page, two shapes selected", 1, 1, 2, false},
};

class PopupWalkTest : public testing_support::MainWindowWalk {
 protected:
  // The document of the case, made afresh.
  void Make(const TDocumentCase& c) {
    TForm1& f = window->Form();
    f.Doc.DocModified = false;
    f.NewDocument();
    f.HeldPagesText.clear();
    f.HeldSoundPage = -1;
    f.HeldLayerText.clear();
    QGuiApplication::clipboard()->clear();
    for (int i = 1; i < c.pages; ++i) f.AppendNewPage();
    // Each page of several has a shape of its own (the pages differ).
    for (int i = 0; c.pages > 1 && i < c.pages; ++i) {
      f.ShowPage(i);
      f.AddElement(100 + 150 * i, 150, 40, 40, 2, {}, {}, false, false);
    }
    f.ShowPage(c.pages / 2);
    for (int i = 0; i < c.pages; ++i) {
      TP* page = f.Doc.Page(i);
      page->ParseRawText();
      for (int l = page->LayerCount; l < c.layers; ++l) page->AddLayer();
      if (c.narrated) {
        page->HasVoice = true;
        page->voice_txt = "你好"_gbk;
      }
    }
    for (int i = 0; i < c.selected; ++i) f.AddElement(200 + 100 * i, 300, 60, 60, 2, {}, {}, true, i == 0);
    if (c.selected > 1) f.M_SelectAllClick();
    f.ShowPage(c.pages / 2);
    f.Doc.DocModified = false;
  }

  // The popups as the right button opens them.
  QMenu* Popup(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
  std::vector<std::string> WalkCase(const char* popup, const TDocumentCase& c, std::vector<std::string>* tried) {
    QMenu* menu = Popup(popup);
    EXPECT_NE(menu, nullptr) << popup;
    if (menu == nullptr) return {};
    PaperWidget* paper = window->Paper();
    return WalkPopup(
        menu, [&] { Make(c); },
        [&] {
          if (menu == paper->PopupMenu1()) paper->PopupMenu1Popup();
          Open(menu);
        },
        tried);
  }
};

TEST_F(PopupWalkTest, EveryItemOfTheListsAndThePaperReacts) {
  for (const char* popup : {"PagePopup", "LayerPopup", "PopupMenu1"}) {
    std::vector<std::string> tried;
    for (const TDocumentCase& c : kCases) {
      SCOPED_TRACE(std::string(popup) + ", " + c.name);
      EXPECT_THAT(WalkCase(popup, c, &tried), ::testing::IsEmpty());
    }
    // The walk reached the popup's items.
    EXPECT_GT(tried.size(), 5u) << popup;
  }
}

}  // namespace
}  // namespace hlxk
