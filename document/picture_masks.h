// Picture masks of a group's video frame: the table of named masks and the
// built-in mask picture pairs.  The painters are TG methods (document/group.h):
// PaintVideoFrameMasked (ellipse, triangle, hexagon, octagon), 
// PaintVideoFrameInOutline (the shape_mode outline or a mask picture pair)
// and LoadMaskPicture.
//
// Each named mask has a pair of pictures, found by the resource base name
// followed by the part: "HEART0" and "HEART1" for the heart (names compare
// without regard to letter case).
// - Part "0" is opaque: white inside the shape, black outside, grey only at
//   the smoothed border.
// - Part "1" has an alpha channel: opaque black inside, transparent outside.
// - The six colour filters are flat 500 x 500 pictures of one colour each.
// A built-in resource of that name (":/exefile/HEART0") replaces the drawn
// picture; without one the picture is drawn by code on first use and kept.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TPngImage;

// The resource base of a mask name ("心形" -> "heart"); empty for a name
// that is not in the table (compared exactly).
AnsiString MaskResourceBase(std::string_view mask_name);

// The built-in drawing of a mask picture by resource name ("heart0",
// "LEAF11", any case); a null picture for an unknown name.  Drawn once and
// kept for the rest of the run.
QImage MaskArtwork(std::string_view resource_name);

// A shipped resource of that name, else the built-in drawing, into png;
// false (png unchanged) when neither exists.
bool LoadMaskResourcePng(std::string_view resource_name, TPngImage& png);

// Every resource base of the table, in table order (26 names).
const std::vector<AnsiString>& MaskResourceBases();

}  // namespace hlxk
