// The background commands of the main window: named backgrounds over the
// pages from the current one on, file backgrounds (the pages of another
// document), a stored picture as the background, clearing, the general
// backgrounds, the gradual brighten or darken effect and hiding the
// background.  Painting a page's background into the cache is the
// window's (canvas_rendering.cpp); the commands reach it through the open
// document, the main display and the small host below, never the window's
// model itself.
#pragma once

#include <array>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

// What the background commands ask of the window beyond the main display.
class TPageBackgroundHost {
 public:
  virtual ~TPageBackgroundHost() = default;
  // The colour on the current and all later pages (the colour panel's
  // back-colour command: marks modified, renders).
  virtual void SetBackColourFromHere(int colour) = 0;
  // The prepared background picture is stale.
  virtual void ForgetBackgroundCache() = 0;
  // The prepared background picture painted white (nothing before the
  // window made it).
  virtual void WhitenBackgroundPicture() = 0;
};

class TPageBackgrounds {
 public:
  TPageBackgrounds(TOpenDocument& document, TMainDisplay& display, TPageBackgroundHost& host)
      : document_(document), display_(display), host_(host) {}
  TPageBackgrounds(const TPageBackgrounds&) = delete;
  TPageBackgrounds& operator=(const TPageBackgrounds&) = delete;

  // The named background on the current and all later pages: "aa_bk…" (any
  // case) as a built-in resource, anything else as Bk_str; marks modified.
  void SetNamedBackground(const AnsiString& name);
  void SetNamedBackgroundAndShow(const AnsiString& name);
  // A white current page becomes RGB(103,81,255); its colour then goes to
  // the later pages.
  void EnsureLightBackColour();
  // The general backgrounds of "通用背景" (kGeneralBackgrounds).
  void GeneralBackgroundClick(int index);
  // "文件背景(&F)": the pages of another document as backgrounds, in turn
  // from the current page on (keys time stamp + "_" + k in the document's
  // background list); false when the file has no page.
  bool N33Click();
  bool LoadFileBackgrounds(const TStringList& lines);
  bool ApplyFileBackgrounds(const TStringList& lines);
  // The side-file picture `name` as the background of the current and all
  // later pages; the picture they had before leaves the side file unless a
  // page still shows it.  Marks modified, draws nothing.
  void SetPictureBackground(const AnsiString& name);
  // Drops the background list entries no page uses.
  void PruneBackgroundData();
  // Deletes a picture from the side file unless a page has it as its
  // picture background; true when deleted.
  bool ReleaseBackgroundPicture(const AnsiString& name);
  // "清除背景(&X)": every page white, no background sources, no list
  // (HasAnyBackground: some page or the list has one to clear).
  bool HasAnyBackground() const;
  void X1Click();
  // "背景逐渐调亮或调暗(&U)": the dialog's kind and amount (kind 0 with amount 0).
  bool N_BkClick();
  // "隐藏背景图": the background picture hidden or shown (the paper then
  // draws none); the button's hint.
  void SB_hide_BackClick();
  bool HideBackground = false;
  AnsiString HideBackHint;
  // Every page's cached pictures are stale.
  void InvalidateAllPageCaches();

 private:
  TOpenDocument& document_;
  TMainDisplay& display_;
  TPageBackgroundHost& host_;
};

// The general backgrounds: handler name, caption (UTF-8) and background name.
struct TGeneralBackground {
  const char* handler;
  const char* caption;
  const char* name;
};
extern const std::array<TGeneralBackground, 8> kGeneralBackgrounds;

// The texts of the pages ("P" … "PEnd", markers without ASCII case) of a
// document's lines, each page's lines joined by CR LF.
std::vector<AnsiString> ExtractPageTexts(const TStringList& lines);

}  // namespace hlxk
