// The settings of the tracing underlay taken from a video's frames (its
// zoom, position, blur and halving; the switches TracingZoom …
// TracingHalve), kept per video in <frame folder>\copy_from.ini as the lines
// "zoom=", "po=", "obscure=", "speed=", and the menu items that show them
// ticked.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// The four switches back to their start values (0, 0, 0, 1).
void ResetTracingSettings();
// Writes <folder>\copy_from.ini (replacing it); false when it cannot.
bool SaveTracingSettings(std::string_view folder);
// Reads <folder>\copy_from.ini when it exists: each known key (ASCII case
// ignored) sets its switch to the value as a whole number (0 when not a
// number); other lines are ignored.  False when there is no file.
bool LoadTracingSettings(std::string_view folder);

// A video opened for tracing: the settings back to their start values,
// then those of the video's frame folder (its work folder by name and
// time) when it holds them.  The folder; empty for no video.
AnsiString OpenTracingFolder(std::string_view video);

// The captions of the menu items ticked for the current values: one of the
// zoom items (none for a value outside 0 … 9), one of the position items,
// one of the blur items and "图像减半(&S)" when halving is on.
std::vector<AnsiString> TracingMenuTicks();

// The captions of each submenu, in menu order, with the value each sets.
struct TTracingItem {
  AnsiString caption;
  int value;
};
const std::vector<TTracingItem>& TracingZoomItems();
const std::vector<TTracingItem>& TracingPositionItems();
const std::vector<TTracingItem>& TracingBlurItems();
AnsiString TracingHalveCaption();

}  // namespace hlxk
