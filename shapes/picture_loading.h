// Picture files and built-in picture resources into pictures in memory:
// loading any supported file into a PNG picture or a bitmap, saving a PNG
// picture in the format its file name asks for, smooth resizing, making a
// picture's background transparent, built-in pictures, and tracing a
// 16-colour picture into coloured region outlines.
//
// The format of a file is chosen by its extension alone (ASCII case
// ignored): ".png", ".gif", ".bmp"; every other extension is read and
// written as JPEG. File names are model paths (GBK, see platform/paths.h).
// Nothing here throws: a file that cannot be read or decoded gives false.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "shapes/gif_image.h"
#include "shapes/jpeg_image.h"
#include "shapes/png_image.h"

namespace hlxk {

// The kind of picture file a name asks for, by its extension.
enum class TPictureFileKind { Png, Gif, Bmp, Jpeg };
TPictureFileKind PictureFileKindOf(std::string_view fileName);

// False at once when the file does not exist. A PNG file is read directly;
// a GIF, BMP or JPEG file through its own picture and a bitmap. False
// (picture unchanged) when the file cannot be decoded.
bool LoadImageAsPng(TPngImage& png, std::string_view fileName);
// ".png" writes the PNG picture itself (with its transparency), ".gif" and
// ".bmp" its pixels as GIF or Windows bitmap, anything else as JPEG. False
// when nothing was written.
bool SaveImageByExtension(const TPngImage& png, std::string_view fileName);
// False when the file does not exist or cannot be decoded. A PNG file gives
// the bitmap the PNG's transparent switch and colour; GIF, JPEG and BMP
// files leave the bitmap opaque.
bool LoadImageAsBitmap(TBitmap& bitmap, std::string_view fileName);

// The colour of the second pixel of the top row becomes the transparent
// black key (former black pixels become (1, 1, 1)).
void MakePngBackgroundTransparent(TPngImage& png);

// Smooth resampling of the source into dest at width x height (see the
// rules in the source file); dest takes the source's transparency. Nothing
// happens for an empty source or a size below 1 x 1 or above
// kMaxPicturePixels.
void ResampleBilinear(const TBitmap& source, TBitmap& dest, int width, int height);
void ResizeBitmapSmooth(TBitmap& bitmap, int width, int height);
// Keeps the PNG's transparent switch and colour.
void ResizePngSmooth(TPngImage& png, int width, int height);

// A face picture fitted into a box of box_width x box_height: `fit` becomes
// the largest rectangle of the picture's aspect that fits, centred, relative
// to the box's corner.  When its size differs from the picture's, the
// picture is decoded afresh from its hex text (so repeated resizes do not
// blur it) and resized smoothly to it; a rectangle far larger than any page
// (a damaged size) is not resampled, the picture is then only stretched.
// False when there is no picture or the rectangle is empty.
bool FitFacePicture(std::string_view face_png, QImage& picture, int box_width, int box_height,
                    TRect& fit);

// Built-in pictures (resources under ":/exefile", foundation/file_helpers.h).
// The bitmap becomes transparent with black as its key; the PNG keeps its
// own transparency. False when the resource is missing or unreadable.
bool LoadBitmapResource(TBitmap& bitmap, std::string_view name);
bool LoadPngResource(TPngImage& png, std::string_view name);

// Traces the picture, reduced to the 16-colour palette, into regions of one
// colour: one line "index=x,y;x,y;…" + CR LF per region, the outline running
// down the region's left edge and back up its right edge.
AnsiString BitmapToColourRegions(TBitmap& bitmap);

}  // namespace hlxk
