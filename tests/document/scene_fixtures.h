// Small scenes for the scene-operation tests: named squares as G blocks,
// layers and pages built from block text.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "platform/gbk.h"

namespace hlxk::scene_fixtures {

// A G block of one square of the size at (x, y) named name (GBK), with
// extra group lines ("G_Hide=1\r\n" ...).
inline AnsiString Named(std::string_view name, int x, int y, int size = 10,
                        std::string_view extra = {}) {
  AnsiString lines;
  if (!name.empty()) lines = "GName=" + AnsiString(name) + "\r\n";
  lines += extra;
  return layer_fixtures::SquareGroup(x, y, size, lines);
}

// A layer block of the groups; background with bk.
inline AnsiString LayerText(std::initializer_list<AnsiString> groups, bool bk = false) {
  AnsiString out = "L\r\n";
  if (bk) out += "bl_as_bk=1\r\n";
  for (const AnsiString& g : groups) out += g;
  out += "LEnd\r\n";
  return out;
}

inline std::unique_ptr<TL> MakeLayer(std::initializer_list<AnsiString> groups) {
  auto layer = std::make_unique<TL>();
  AnsiString text;
  for (const AnsiString& g : groups) text += g;
  layer->AddMaterial({}, {}, text, 0, 0, false, false);
  return layer;
}

inline std::unique_ptr<TP> MakePage(std::initializer_list<AnsiString> layers) {
  auto page = std::make_unique<TP>();
  AnsiString text;
  for (const AnsiString& l : layers) text += l;
  page->InsertText(text, 0, 0, false);
  return page;
}

}  // namespace hlxk::scene_fixtures
