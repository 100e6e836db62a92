/*
 * Turns a folder of numbered bitmaps into one animated GIF. The frames are counted first, up to
 * the first gap, then loaded in order, optionally reduced to the web palette and added to an
 * in-memory picture. The file is written after the last frame, so a frame that fails to load ends
 * the run before any output.
 */
#include "shapes/gif_frames.h"

#include <algorithm>
#include <cstdint>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"

namespace hlxk {

AnsiString NumberedFramePath(std::string_view folder, int n, std::string_view extension) {
  AnsiString path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + IntToTextPadded(n, 5) + AnsiString(extension);
}

int CountNumberedFrames(std::string_view folder, int limit) {
  int n = 0;
  while (n < limit && platform::FileExists(NumberedFramePath(folder, n + 1))) ++n;
  return n;
}

void MapToWebPalette(platform::TBitmap& picture) {
  // Adding 25 before the integer division rounds to the nearest multiple of 51: 25 gives 0, 26
  // gives 51 and 230 gives 255.
  const auto web = [](std::uint32_t channel) { return (channel + 25) / 51 * 51; };
  for (int y = 0; y < picture.Height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.ScanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t p = row[x];
      row[x] = (p & 0xFF000000u) | web((p >> 16) & 0xFF) << 16 | web((p >> 8) & 0xFF) << 8 | web(p & 0xFF);
    }
  }
}

bool FramesToGif(std::string_view folder, std::string_view gifFile, int quality, int fps,
                 const std::function<void(int, int)>& step) {
  const int count = CountNumberedFrames(folder);
  if (count == 0) return false;
  TGifImage gif;
  for (int n = 1; n <= count; ++n) {
    platform::TBitmap frame;
    if (!frame.LoadFromFile(NumberedFramePath(folder, n))) return false;
    // At most 216 colours remain after this, so AddGifFrame can keep them exactly.
    if (quality != 11) MapToWebPalette(frame);
    AddGifFrame(gif, frame, quality >= 10, 0, fps);
    if (step) step(n, count);
    WaitPumping(0);
  }
  return gif.SaveToFile(gifFile);
}

}  // namespace hlxk
