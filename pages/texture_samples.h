// The samples of the texture chooser: the captions of the built-in texture
// catalogue in its order, and each texture drawn into a square as a
// 100 x 100 rectangle filled with it would show it.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/string_list.h"

namespace hlxk {

// The catalogue's captions ("常用1" … "常用20", "草坪" … "草地4").
TStringList TextureCaptions();

// The texture of that caption drawn over green (RGB 0, 128, 0), aligned
// (arrangement 0) or staggered (1); the sample's size is the bitmap's.
void DrawTextureSample(std::string_view caption, int arrangement, platform::TBitmap& sample);

}  // namespace hlxk
