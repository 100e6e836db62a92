/*
 * Walks the pages of an open document to test, count and adjust what is drawn on them. The shape
 * queries share one walker that parses a page and visits its live shapes, so each rule is a small
 * callback gathering its result in captured variables. The standard-person functions and the
 * similar-group selection go through the pages themselves, because they work on whole groups or
 * pages. Nothing is remembered between calls: results are returned, or made directly in the pages.
 */
#include "editor/figure_page_checks.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFigureKind = 2222;

// Every live shape of a page's live groups, layer by layer.
void ForEachShape(TP* page, const std::function<void(TL&, TG&, TU&)>& visit) {
  if (page == nullptr) return;
  page->ParseRawText();
  for (int l = 0; l < page->LayerCount; ++l) {
    TL* layer = page->Layer(l);
    if (layer == nullptr) continue;
    for (int g = 0; g < layer->GroupCount; ++g) {
      TG* group = layer->Group(g);
      if (group == nullptr || group->Deleted) continue;
      for (int u = 0; u < group->UnitCount; ++u)
        if (!group->Unit(u)->deleted) visit(*layer, *group, *group->Unit(u));
    }
  }
}

// The face parts a generated face needs, in the order they are checked.
const std::vector<AnsiString>& RequiredFaceParts() {
  static const std::vector<AnsiString> parts = {
      "左眼"_gbk, "左眼珠"_gbk, "右眼"_gbk, "右眼珠"_gbk, "左眉"_gbk, "右眉"_gbk,
      "鼻子"_gbk, "嘴唇-上"_gbk, "嘴唇-中"_gbk, "嘴唇-下"_gbk, "脸"_gbk};
  return parts;
}

}  // namespace

AnsiString StandardPersonViewName(int i) {
  static const AnsiString names[kStandardPersonViews] = {
      "正面"_gbk, "左侧30度"_gbk, "左侧60度"_gbk, "左侧90度"_gbk, "左侧120度"_gbk, "左侧150度"_gbk, "背面"_gbk};
  return i >= 0 && i < kStandardPersonViews ? names[i] : AnsiString();
}

bool SaveStandardPersonViews(TDocument& doc, std::string_view exeDir, int paperWidth, int paperHeight) {
  const AnsiString folder = AnsiString(exeDir) + "\\" + "系统素材"_gbk + "\\" + "标准人"_gbk;
  platform::ForceDirectories(folder);
  bool all = true;
  for (int i = 0; i < doc.PageCount && i < kStandardPersonViews; ++i) {
    TP& page = *doc.Page(i);
    page.ParseRawText();
    // This works on the open page itself, not on a copy, so the frames are gone from the document
    // after saving.
    page.DeleteFrameRects();
    const AnsiString view = StandardPersonViewName(i);
    AnsiString text = page.GetMaterialText({}, paperWidth, paperHeight);
    // The end marker must start a line of its own; empty text needs no break, as the block's head
    // line already ends with one.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    const AnsiString block = "____HL_Block=" + view + "\r\n" + text + "____HL_BlockEnd\r\n";
    // The write stands left of && so that it still runs after an earlier failure.
    all = platform::WriteWholeFile(folder + "\\" + view + ".sc", block).ok && all;
  }
  return all;
}

bool NormaliseStandardPersonPages(TDocument& doc) {
  if (doc.PageCount != kStandardPersonViews) return false;
  std::vector<TG*> figures;
  std::set<int> facings;
  // This first pass only collects and checks; scaling starts after the last possible return of
  // false, so a refusal leaves no figure scaled or moved.
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    const auto [l, g] = page->FirstFigureGroup();
    TL* layer = page->Layer(l);
    TG* group = layer ? layer->Group(g) : nullptr;
    const int k = group ? group->IndexOfShape(kFigureKind) : -1;
    if (k < 0) return false;
    figures.push_back(group);
    // A set drops duplicates: seven pages with two figures facing alike give a size of six and are
    // refused below.
    facings.insert(group->Unit(k)->Body_Ori);
  }
  if (static_cast<int>(facings.size()) != kStandardPersonViews) return false;
  for (TG* group : figures) {
    const TRectD figure = group->Unit(group->IndexOfShape(kFigureKind))->GetBounds();
    const double h = figure.bottom - figure.top;
    // A height of 300 gives a factor of 1.5, while 440 is left alone. The test h > 0 keeps a flat
    // figure from dividing by zero.
    if ((h < 430 || h > 470) && h > 0) group->Scale(450 / h);
    // Measured after the scaling, and over the whole group, not just the figure shape that set the
    // height.
    const TRectD b = group->GetBounds();
    const double dx = doc.PaperWidth / 2.0 - (b.left + b.right) / 2;
    const double dy = doc.PaperHeight / 2.0 - (b.top + b.bottom) / 2;
    // One axis out of tolerance moves both: dx 5 with dy 30 shifts by 5 as well.
    if (std::abs(dx) > 20 || std::abs(dy) > 20) group->MoveBy(dx, dy);
  }
  return true;
}

// With x 50 and factor 2 the shift is 50 - 100 = -50, so a line at 50 stays and one at 60 goes to
// 70.
void ZoomLocateLines(TDocument& doc, int x, int y, double factor) {
  for (double& p : doc.LocateLinesX) p = factor * p + (x - std::floor(x * factor));
  for (double& p : doc.LocateLinesY) p = factor * p + (y - std::floor(y * factor));
}

bool SelectSimilarGroups(TP* page) {
  if (page == nullptr) return false;
  page->ParseRawText();
  const auto [pl, pg] = page->FirstSelectedGroup();
  TL* patternLayer = page->Layer(pl);
  TG* pattern = patternLayer ? patternLayer->Group(pg) : nullptr;
  if (pattern == nullptr) return false;
  // The point count of every shape left, in order.
  const auto pointCounts = [](const TG& g) {
    std::vector<int> counts;
    for (int k = 0; k < g.UnitCount; ++k)
      if (!g.Unit(k)->deleted) counts.push_back(static_cast<int>(g.Unit(k)->Po.size()));
    return counts;
  };
  const std::vector<int> model = pointCounts(*pattern);
  for (int l = 0; l < page->LayerCount; ++l) {
    TL* layer = page->Layer(l);
    for (int g = 0; layer && g < layer->GroupCount; ++g) {
      TG* group = layer->Group(g);
      // Counts are compared in order: 4, 2 does not match 2, 4. The pattern group is tested like
      // the others, and groups that do not match are not deselected.
      if (group != nullptr && !group->Deleted && !group->G_Hide && pointCounts(*group) == model) group->SelectWhole();
    }
  }
  return true;
}

bool CurrentLayerIsTracing(const TP* page) {
  const TL* layer = page ? page->Current() : nullptr;
  return layer != nullptr && layer->bl_backbmp;
}

bool DocumentHasFigure(const TDocument& doc) {
  bool found = false;
  for (int i = 0; i < doc.PageCount && !found; ++i)
    ForEachShape(doc.Page(i), [&](TL&, TG&, TU& u) { found = found || u.Shape == kFigureKind; });
  return found;
}

bool DocumentIsSingleFigure(const TDocument& doc) {
  if (!DocumentHasFigure(doc)) return true;
  for (int i = 0; i < doc.PageCount; ++i) {
    int shapes = 0;
    bool other = false;
    ForEachShape(doc.Page(i), [&](TL&, TG&, TU& u) {
      ++shapes;
      other = other || u.Shape != kFigureKind;
    });
    if (other || shapes > 1) return false;
  }
  return true;
}

bool PageHasPartName(TP* page, std::string_view name) { return CountPartNameOnPage(page, name) > 0; }

int CountPartNameOnPage(TP* page, std::string_view name) {
  int n = 0;
  ForEachShape(page, [&](TL&, TG&, TU& u) { n += EqualsNoCase(u.KUName, name) ? 1 : 0; });
  return n;
}

int CountUnnamedShapes(TP* page, bool mark) {
  int n = 0;
  ForEachShape(page, [&](TL& layer, TG& group, TU& u) {
    if (layer.bl_backbmp || !group.HasNoPictures()) return;
    const bool unnamed = u.KUName.empty();
    n += unnamed ? 1 : 0;
    // Each shape overwrites the mark of the one before, so the last visited shape of a group
    // decides.
    if (mark) group.G_select = unnamed ? 2 : 0;
  });
  return n;
}

AnsiString CheckFacePartNames(TP* page) {
  // Part names are counted on tracing layers too, unlike the unnamed shapes further down.
  for (const AnsiString& part : RequiredFaceParts())
    if (!PageHasPartName(page, part)) return "(" + part + ")没有定义"_gbk;
  if (CountPartNameOnPage(page, "脸"_gbk) > 1) return "(脸)只能有一个定义"_gbk;
  const int unnamed = CountUnnamedShapes(page, false);
  return unnamed > 0 ? IntToText(unnamed) : AnsiString();
}

int PartFillColour(TP* page, std::string_view name) {
  int colour = 16777215;
  bool found = false;
  ForEachShape(page, [&](TL&, TG&, TU& u) {
    // The walk cannot be stopped early, so found turns later matches away and the first one keeps
    // its colour.
    if (found || !EqualsNoCase(u.KUName, name)) return;
    colour = u.BrushColor;
    found = true;
  });
  return colour;
}

}  // namespace hlxk
