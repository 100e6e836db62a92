// Fill textures of lit shapes: the catalogue of texture names, setting a
// shape's texture by name, painting the texture into the shape's fill
// bitmap, and the picture-texture preview.
//
// A shape's texture is its light_texture (0 none, 1-4 mark patterns, 5 small
// pictures on a grid, 1010 a picture kept in the shape as hexadecimal PNG
// text, 1011 a built-in picture by name), light_textureH (variant 0-3 of
// kinds 1-5), light_texture_type (0 regular grid, 1 staggered) and
// light_png_txt (the hexadecimal text or the picture's name).
//
// These work on a shape but keep no state of their own, so they are free
// functions taking the shape.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/points.h"
#include "platform/string_list.h"
#include "shapes/png_image.h"

namespace hlxk {

class TU;

// Clears the list and fills it with the 60 catalogue lines "name=kind:value":
// "常用1=base:1,0" … "常用20=base:5,3", then the forty pictures
// "草坪=png:b_texture_1" … "草地4=png:b_texture_40".
void TextureCatalogue(TStringList& list);

// Every catalogue line whose name matches (ASCII case ignored) applies: a
// "base" value sets light_texture and light_textureH; a "png" value sets
// light_texture 1011, light 31 and light_png_txt. Unknown names change
// nothing.
void SetTextureByName(TU& u, std::string_view name);

// Paints the shape's texture into its fill bitmap. The fill's top-left lies
// at `origin` in the shape's box coordinates ((0, 0): the box corner, as the
// fill bitmap normally is; a fill cut down to the visible part of the page
// passes where its corner lies in the box). Marks and pictures outside the
// fill are skipped, however large the shape's outline.
void DrawTexture(const TU& u, TBitmap& fill, TPoint origin = {0, 0});

// Draws the picture over the bitmap from its top-left corner, again and
// again: columns 0 … width div picture width, rows 0 … height div picture
// height. Nothing for a picture without size. The phase moves the pattern:
// the picture's corners lie at (phase.x + i*w, phase.y + j*h).
void TilePicture(TBitmap& bmp, const TPngImage& png, TPoint phase = {0, 0});


// The picture of a texture: a 1011 name is a built-in resource, else one of
// the program's own pictures b_texture_1 … b_texture_40; 1010 text is a PNG
// picture as hexadecimal text. False (png unchanged) when nothing loads.
bool LoadTexturePicture(int kind, std::string_view text, TPngImage& png);
// The small picture a_texture_1 … a_texture_4 of pattern 5, transparent
// with black as its key. False when it does not load.
bool LoadPatternPicture(std::string_view name, TBitmap& bmp);

}  // namespace hlxk
