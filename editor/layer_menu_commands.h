// The layer menu "图层(&L)" and the layer commands of the element menu:
// the selection to the layer below, above or a new one, or onto the next
// page; copying and merging layers; the hidden and tracing marks; every
// page's layer mirrored; the ends of the page and layer lists.  Layer 0 is
// the uppermost in the lists.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TMainDisplay;
class TOpenDocument;
class TP;

// What the layer commands ask of the window beyond the open document and
// the main display.
class TLayerMenuHost {
 public:
  virtual ~TLayerMenuHost() = default;
  // The selected elements of the current page as element text (empty when
  // nothing is selected).
  virtual AnsiString SelectionText() = 0;
  // The selection deleted after an undo step (on every page for a group
  // named automatically).
  virtual void DeleteSelection() = 0;
  // The layer list scrolled to the current layer.
  virtual void ScrollLayerListToCurrent() = 0;
};

// The layer list's scroll place and measures, as the window keeps them.
struct TLayerListPlace {
  int& top;
  const int& thumbHeight;
  const int& height;
};

class TLayerMenuCommands {
 public:
  // The paper's width and the list's measures are read at each use.
  TLayerMenuCommands(TOpenDocument& document, TMainDisplay& display, TLayerMenuHost& host,
                     const int& paper_width, TLayerListPlace list)
      : document_(document), display_(display), host_(host), paperWidth_(paper_width), list_(list) {}
  TLayerMenuCommands(const TLayerMenuCommands&) = delete;
  TLayerMenuCommands& operator=(const TLayerMenuCommands&) = delete;

  bool IsLayerLocked(int layer) const;
  // "图层隐藏与显示(&H)" and "描摹图层": the current layer's marks.
  void ToggleLayerHidden();
  void ToggleTracingLayer();
  // The selection to the next layer (a new one after the last), the layer
  // above, a new layer, and onto the next page (made when missing).
  void N_ToLayerClick();
  void N_ToLayerUpClick();
  void N_NewLayerClick();
  void I_CopyOne_To_NextPageClick();
  // "复制图层(&L)", "合并所有图层(&A)", "所有层水平翻转(&R)".
  void L4Click();
  void A6Click();
  void N_Layer_HClick();
  // "第一页(&A)", "最后一页(&B)", "第一层(&E)", "最后一层(&F)".
  void N76Click();
  void B5Click();
  void E6Click();
  void F5Click();
  // Whether the layer list can scroll to its first / last rows.
  bool CanScrollToFirstLayer() const;
  bool CanScrollToLastLayer();

 private:
  TDocument& Doc() const;
  TP* CurrentPage() const;
  // After a command that changed the page's layers, and after the selection
  // went to another layer of the page.
  void ShowChangedLayers(TP& page);
  void ShowMovedSelection(TP& page, int target, bool target_is_new);

  TOpenDocument& document_;
  TMainDisplay& display_;
  TLayerMenuHost& host_;
  const int& paperWidth_;
  TLayerListPlace list_;
};

}  // namespace hlxk
