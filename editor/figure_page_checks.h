// Queries and small changes over the open document that the material save,
// the face generation and the zoom commands use: the seven-view
// standard-person pages, the locate lines' zoom, similar groups, figure-only
// documents and the checks of hand-drawn face parts.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TP;

// The seven views of the standard-person material, in page order.
inline constexpr int kStandardPersonViews = 7;
AnsiString StandardPersonViewName(int i);

// "保存为标准人模板": the first seven pages, their frame rectangles deleted,
// each written as the material file <exeDir>\系统素材\标准人\<view>.sc
// (a material block named after the view).  False when a file could not
// be written (the others are written all the same).
bool SaveStandardPersonViews(TDocument& doc, std::string_view exeDir, int paperWidth, int paperHeight);

// Seven pages, each with a figure of its own facing: each figure is scaled
// to 450 pixels high (unless already 430 … 470) and centred on the paper
// (unless within 20 pixels).  False, and nothing changed, otherwise.
bool NormaliseStandardPersonPages(TDocument& doc);

// Every locate line p becomes factor · p + (x − ⌊x · factor⌋) (y likewise),
// the fixed-point zoom of the page zoom.
void ZoomLocateLines(TDocument& doc, int x, int y, double factor);

// "选择相似的(&E)": every shown group of the page whose shapes have, in
// order, as many points as those of the first selected group is selected
// whole (deleted shapes left out).  False without a selection.
bool SelectSimilarGroups(TP* page);

// The current layer is a tracing layer ("描摹图层").
bool CurrentLayerIsTracing(const TP* page);
bool DocumentHasFigure(const TDocument& doc);
// No figure, or every page holds at most one shape and that a figure.
bool DocumentIsSingleFigure(const TDocument& doc);

// Part names on the page (ASCII case ignored).
bool PageHasPartName(TP* page, std::string_view name);
int CountPartNameOnPage(TP* page, std::string_view name);
// Shapes without a part name, over the layers that are not tracing layers
// and the groups without pictures; with `mark` each visited shape sets its
// group's selection (2 unnamed, 0 named).
int CountUnnamedShapes(TP* page, bool mark);
// "(<part>)没有定义" for the first face part missing, "(脸)只能有一个定义",
// the count of unnamed shapes as text, or empty when all is well.
AnsiString CheckFacePartNames(TP* page);
// The fill colour of the first shape with the part name; white without one.
int PartFillColour(TP* page, std::string_view name);

}  // namespace hlxk
