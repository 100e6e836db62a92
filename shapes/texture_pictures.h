// The program's own texture pictures, drawn by code on first use and kept:
// the forty seamless fill pictures b_texture_1 … b_texture_40 (grass, water,
// wool, bark, bricks, cloth, leaves, pebbles, wood …) and the four small
// pattern pictures a_texture_1 … a_texture_4 (star, heart, flower,
// snowflake) on black, black being their transparent colour.
//
// Every picture comes from a fixed seed, so it is the same on every run.
#pragma once

#include <QImage>
#include <string_view>

#include "platform/canvas.h"
#include "shapes/png_image.h"

namespace hlxk {

inline constexpr int kTexturePictureCount = 40;
inline constexpr int kPatternPictureCount = 4;

// The number n of a name "b_texture_n" (first) or "a_texture_n" (second),
// ASCII case ignored; 0 when the name is none of them.
int TexturePictureNumber(std::string_view name);
int PatternPictureNumber(std::string_view name);

// Picture n (1 … 40), opaque, seamless when tiled; a null image otherwise.
// Drawn once, then shared.
QImage TexturePictureImage(int n);
// Pattern picture n (1 … 4) on black; a null image otherwise.
QImage PatternPictureImage(int n);

// By name: "b_texture_n" as an opaque PNG picture, "a_texture_n" as a
// bitmap marked transparent with black as its key. False for other names
// (the picture is then left as it was).
bool BuiltInTexturePng(std::string_view name, TPngImage& png);
bool BuiltInPatternBitmap(std::string_view name, TBitmap& bmp);

}  // namespace hlxk
