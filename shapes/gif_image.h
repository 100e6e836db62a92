// The GIF picture: frames of palette indexes with their extensions, read and
// written through giflib; and adding frames to an animated GIF.
//
//   TGifImage gif;
//   for (each frame bitmap) AddGifFrame(gif, bitmap, false, 0, 10);
//   gif.SaveToFile(name);           // loops for ever, 10 hundredths a frame
//
// No member throws; loaders return false and leave the picture as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace hlxk {

struct TGifFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  // The frame's colour table (at most 256 colours) and its pixels as
  // indexes into it, row by row.
  std::vector<TColor> Palette;
  std::vector<std::uint8_t> Pixels;

  // A looping application extension ("NETSCAPE2.0") stands before this
  // frame; 0 loops for ever.
  bool HasLoop = false;
  int LoopCount = 0;

  // A graphic control extension stands before this frame.
  bool HasControl = false;
  int Delay = 0;  // hundredths of a second
  bool Transparent = false;
  int TransparentIndex = 0;
  int Disposal = 0;  // 0 unspecified, 1 keep, 2 background, 3 previous

  // Index of pixel (x, y); -1 outside the frame.
  int IndexAt(int x, int y) const;
};

class TGifImage {
 public:
  std::vector<TGifFrame> Frames;
  // Size of the logical screen; grows with the frames added.
  int Width = 0;
  int Height = 0;

  bool Empty() const { return Frames.empty(); }

  // Adds the bitmap as a new frame at (0, 0): its colours become the
  // frame's palette, reduced to 256 when it has more. Returns the index.
  int Add(const TBitmap& bitmap);
  // A single frame from the bitmap.
  void Assign(const TBitmap& bitmap);
  // The first frame drawn on the logical screen (filled with black), pixel
  // format pf24bit; an empty GIF empties the bitmap.
  void AssignTo(TBitmap& bitmap) const;
  // One frame by itself (transparent pixels black); false outside.
  bool FrameToBitmap(int index, TBitmap& bitmap) const;

  // GIF87a and GIF89a data, every frame with its extensions. False (picture
  // unchanged) when the data cannot be decoded.
  bool LoadFromMemory(std::string_view bytes);
  // Model path (GBK, see platform/paths.h).
  bool LoadFromFile(std::string_view fileName);
  // GIF89a; empty when there is no frame or writing fails.
  std::string SaveToMemory() const;
  // Written through a temporary file; false on any failure.
  bool SaveToFile(std::string_view fileName) const;
};

// Colour index of the frame's bottom-left pixel (0 for an empty frame).
int GifCornerColourIndex(const TGifFrame& frame);

// Adds the picture to the GIF as a new frame and returns its index. The
// first frame (index 0) gets a looping extension with the loop count. Every
// frame gets a control extension with a delay of 12 hundredths, or
// 100 div fps when fps is not 0; with the transparent switch it is marked
// transparent with the colour index of its bottom-left pixel (and its area
// is cleared before the next frame, so earlier frames do not show through).
int AddGifFrame(TGifImage& gif, const TBitmap& picture, bool transparent, int loopCount, int fps);

}  // namespace hlxk
