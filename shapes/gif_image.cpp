// The GIF picture over giflib.
#include "shapes/gif_image.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/file_io.h"
#include "shapes/picture_file_io.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

// All frames of one GIF together may hold at most this many pixels.
constexpr long long kMaxGifPixels = 2 * kMaxPicturePixels;

// A read position over bytes owned by the caller, who must keep them alive while giflib reads. at
// stays within size, so size - at cannot wrap.
struct MemoryReader {
  const unsigned char* data;
  size_t size;
  size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  if (length <= 0) return 0;
  // Near the end fewer bytes than asked are returned; giflib takes the short count as a failed
  // read.
  const size_t n = std::min(static_cast<size_t>(length), r->size - r->at);
  std::memcpy(out, r->data + r->at, n);
  r->at += n;
  return static_cast<int>(n);
}

int WriteToString(GifFileType* gif, const GifByteType* in, int length) {
  auto* out = static_cast<std::string*>(gif->UserData);
  if (length <= 0) return 0;
  out->append(reinterpret_cast<const char*>(in), static_cast<size_t>(length));
  return length;
}

// Copies the colours, because giflib frees its own maps when the file is closed. A missing map
// gives an empty palette, and FrameToBitmap then shows black.
std::vector<TColor> PaletteOf(const ColorMapObject* map) {
  std::vector<TColor> palette;
  if (map == nullptr || map->Colors == nullptr) return palette;
  for (int i = 0; i < map->ColorCount && i < 256; ++i)
    palette.push_back(RGB(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
  return palette;
}

// Extensions met since the last image; they belong to the next one.
struct PendingExtensions {
  bool hasLoop = false;
  int loop = 0;
  // hasControl records that a control block was met at all, so a delay of 0 can be told from no
  // block.
  bool hasControl = false;
  int delay = 0;
  bool transparent = false;
  int transparentIndex = 0;
  int disposal = 0;
};

// Reads one extension with all its sub-blocks into pending. In each block byte 0 is the length and
// the data starts at byte 1, so lengths are checked before the data is used.
bool ReadExtension(GifFileType* gif, PendingExtensions& pending) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  bool netscape = false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
    pending.hasControl = true;
    // Bits 2 to 4 hold the disposal and bit 0 the transparency flag: a value of 9 means disposal 2
    // with transparency.
    pending.disposal = (block[1] >> 2) & 7;
    pending.transparent = (block[1] & 1) != 0;
    // The low byte comes first: 44 and 1 give 44 + 256 = 300 hundredths of a second.
    pending.delay = block[2] | (block[3] << 8);
    pending.transparentIndex = block[4];
  } else if (code == APPLICATION_EXT_FUNC_CODE && block != nullptr && block[0] >= 11) {
    netscape = std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
               std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0;
  }
  // Unknown extensions must be read to their end as well, or the next record would be looked for
  // in the middle of their data.
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    // The loop count sits in a later sub-block, marked by a first data byte of 1, again low byte
    // first.
    if (netscape && block != nullptr && block[0] >= 3 && block[1] == 1) {
      pending.hasLoop = true;
      pending.loop = block[2] | (block[3] << 8);
    }
  }
  return true;
}

// Reads one image and hands it the extensions collected before it. pixelBudget is shared by all
// images of the file and is reduced here.
bool ReadImage(GifFileType* gif, PendingExtensions& pending, long long& pixelBudget,
               TGifFrame& frame) {
  if (DGifGetImageDesc(gif) != GIF_OK) return false;
  const GifImageDesc& desc = gif->Image;
  // Both size checks come before the pixel buffer is allocated, so a huge size in the header costs
  // no memory.
  if (!picture_io::PictureSizeAccepted(desc.Width, desc.Height)) return false;
  pixelBudget -= static_cast<long long>(desc.Width) * desc.Height;
  if (pixelBudget < 0) return false;
  frame.Left = desc.Left;
  frame.Top = desc.Top;
  frame.Width = desc.Width;
  frame.Height = desc.Height;
  // An image's own colour table takes precedence over the one shared by the whole file.
  frame.Palette = PaletteOf(desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap);
  frame.Pixels.assign(static_cast<size_t>(desc.Width) * desc.Height, 0);
  auto line = [&](int y) {
    return DGifGetLine(gif, frame.Pixels.data() + static_cast<size_t>(y) * desc.Width, desc.Width) ==
           GIF_OK;
  };
  if (desc.Interlace) {
    // Interlaced rows arrive in four passes; for height 10 the order is 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9. Each is stored at its final position.
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < desc.Height; y += kStep[pass])
        if (!line(y)) return false;
  } else {
    for (int y = 0; y < desc.Height; ++y)
      if (!line(y)) return false;
  }
  frame.HasLoop = pending.hasLoop;
  frame.LoopCount = pending.loop;
  frame.HasControl = pending.hasControl;
  frame.Delay = pending.delay;
  frame.Transparent = pending.transparent;
  frame.TransparentIndex = pending.transparentIndex;
  frame.Disposal = pending.disposal;
  // Cleared so that delay, transparency and loop settings do not carry over to the next image.
  pending = PendingExtensions{};
  return true;
}

// Decodes into a local picture and moves it to out at the very end, so a failed load leaves the
// caller's picture as it was.
bool DecodeGif(std::string_view bytes, TGifImage& out) {
  MemoryReader reader{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
  if (gif == nullptr) return false;
  TGifImage result;
  result.Width = gif->SWidth;
  result.Height = gif->SHeight;
  PendingExtensions pending;
  long long budget = kMaxGifPixels;
  bool ok = true, done = false;
  while (ok && !done) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK) {
      // A file cut short after complete frames still shows them.
      ok = !result.Frames.empty();
      break;
    }
    switch (type) {
      case IMAGE_DESC_RECORD_TYPE: {
        TGifFrame frame;
        if (ReadImage(gif, pending, budget, frame)) {
          result.Frames.push_back(std::move(frame));
        } else {
          // A damaged image ends the reading but does not discard the frames already complete;
          // with none, decoding fails.
          ok = !result.Frames.empty();
          done = true;
        }
        break;
      }
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(gif, pending)) {
          ok = !result.Frames.empty();
          done = true;
        }
        break;
      case TERMINATE_RECORD_TYPE:
        done = true;
        break;
      default:
        break;
    }
  }
  // Closed before any later return, so each path from here on has released giflib's data.
  DGifCloseFile(gif, &error);
  if (!ok || result.Frames.empty()) return false;
  for (const TGifFrame& f : result.Frames) {
    // Frames may reach past the logical screen: a screen 100 wide with a frame of width 50 at Left
    // 80 grows to 130.
    result.Width = std::max(result.Width, f.Left + f.Width);
    result.Height = std::max(result.Height, f.Top + f.Height);
  }
  // The logical screen and the frames' offsets give the size of the picture
  // every frame is drawn onto; it is held to the same limit as a frame.
  if (!picture_io::PictureSizeAccepted(result.Width, result.Height)) return false;
  out = std::move(result);
  return true;
}

// The bitmap's colours as a palette of at most 256 entries and indexes:
// exact when it has no more colours, otherwise by giflib's median cut.
bool QuantiseBitmap(const TBitmap& bitmap, TGifFrame& frame) {
  const int w = bitmap.Width(), h = bitmap.Height();
  const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
  frame.Width = w;
  frame.Height = h;
  frame.Pixels.assign(static_cast<size_t>(w) * h, 0);
  frame.Palette.clear();
  std::unordered_map<QRgb, int> index;
  bool exact = true;
  for (int y = 0; y < h && exact; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // The unused top byte is masked off so that it cannot split one colour into two entries.
      const QRgb c = row[x] & 0x00FFFFFFu;
      auto it = index.find(c);
      if (it == index.end()) {
        // The break leaves just the row; the cleared exact flag then stops the outer loop.
        if (index.size() == 256) {
          exact = false;
          break;
        }
        // The next index equals the palette size at this moment, so index and Palette stay in
        // step.
        it = index.emplace(c, static_cast<int>(index.size())).first;
        frame.Palette.push_back(QRgbToColor(c));
      }
      frame.Pixels[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(it->second);
    }
  }
  if (exact) return true;
  // giflib wants the channels as three separate planes, one byte per pixel. Its indexes overwrite
  // those left by the exact attempt.
  const size_t n = static_cast<size_t>(w) * h;
  std::vector<GifByteType> r(n), g(n), b(n);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      r[i] = static_cast<GifByteType>(qRed(row[x]));
      g[i] = static_cast<GifByteType>(qGreen(row[x]));
      b[i] = static_cast<GifByteType>(qBlue(row[x]));
    }
  }
  // Holds the wanted number of colours on entry and the number actually produced on return.
  int mapSize = 256;
  GifColorType map[256];
  if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &mapSize, r.data(),
                        g.data(), b.data(), frame.Pixels.data(), map) != GIF_OK)
    return false;
  // Removes the entries collected by the exact attempt, which the new indexes no longer refer to.
  frame.Palette.clear();
  for (int i = 0; i < mapSize && i < 256; ++i)
    frame.Palette.push_back(RGB(map[i].Red, map[i].Green, map[i].Blue));
  return true;
}

// Writes the extensions before the image because they apply to the image that follows. Any failed
// giflib call ends the frame with false.
bool PutFrame(GifFileType* gif, const TGifFrame& f) {
  if (f.HasLoop) {
    const GifByteType loop[3] = {1, static_cast<GifByteType>(f.LoopCount & 0xFF),
                                 static_cast<GifByteType>((f.LoopCount >> 8) & 0xFF)};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK)
      return false;
  }
  // Colour tables have a power-of-two size of at least 2: 5 colours need 3 bits and 8 entries, 216
  // need 8 bits and 256.
  const int colours = std::max<int>(2, static_cast<int>(f.Palette.size()));
  int bits = 1;
  while ((1 << bits) < colours && bits < 8) ++bits;
  if (f.HasControl) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = f.Disposal;
    gcb.UserInputFlag = false;
    // The file stores the delay in 16 bits.
    gcb.DelayTime = std::clamp(f.Delay, 0, 65535);
    gcb.TransparentColor = f.Transparent ? std::clamp(f.TransparentIndex, 0, 255) : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext) != GIF_OK)
      return false;
  }
  // Entries past the palette stay black and fill the table up to its full size.
  std::vector<GifColorType> colors(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});
  for (size_t i = 0; i < f.Palette.size() && i < colors.size(); ++i)
    colors[i] = GifColorType{static_cast<GifByteType>(GetRValue(f.Palette[i])),
                             static_cast<GifByteType>(GetGValue(f.Palette[i])),
                             static_cast<GifByteType>(GetBValue(f.Palette[i]))};
  ColorMapObject* map = GifMakeMapObject(1 << bits, colors.data());
  if (map == nullptr) return false;
  const bool described = EGifPutImageDesc(gif, f.Left, f.Top, f.Width, f.Height, false, map) == GIF_OK;
  // giflib keeps its own copy of the map, so it is freed here, before the result is tested, and
  // the failure path does not leak it.
  GifFreeMapObject(map);
  if (!described) return false;
  // Indexes beyond the table would make the encoder fail: they are cut.
  const int top = (1 << bits) - 1;
  // EGifPutLine takes a writable line while the frame is const, so each row is copied. The copy
  // also cuts indexes: with 3 colours top is 3, and an index of 7 becomes 3.
  std::vector<GifPixelType> row(static_cast<size_t>(f.Width));
  for (int y = 0; y < f.Height; ++y) {
    for (int x = 0; x < f.Width; ++x)
      row[x] = static_cast<GifPixelType>(std::min<int>(f.Pixels[static_cast<size_t>(y) * f.Width + x], top));
    if (EGifPutLine(gif, row.data(), f.Width) != GIF_OK) return false;
  }
  return true;
}

// Positions and sizes must fit the 16-bit fields of the format, and the pixel count must match the
// size, since callers then index Pixels without further checks.
bool FrameIsSound(const TGifFrame& f) {
  return f.Width > 0 && f.Height > 0 && f.Width <= 65535 && f.Height <= 65535 &&
         f.Left >= 0 && f.Top >= 0 && f.Left <= 65535 && f.Top <= 65535 &&
         f.Pixels.size() == static_cast<size_t>(f.Width) * f.Height;
}

}  // namespace

int TGifFrame::IndexAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return -1;
  const size_t i = static_cast<size_t>(y) * Width + x;
  // Pixels may be shorter than Width * Height suggests, so the index is checked separately.
  return i < Pixels.size() ? Pixels[i] : -1;
}

// An empty bitmap still appends a frame, left at its defaults, so the returned index is valid. The
// picture grows to the largest frame and does not shrink.
int TGifImage::Add(const TBitmap& bitmap) {
  TGifFrame frame;
  if (!bitmap.Empty()) QuantiseBitmap(bitmap, frame);
  Width = std::max(Width, frame.Width);
  Height = std::max(Height, frame.Height);
  Frames.push_back(std::move(frame));
  return static_cast<int>(Frames.size()) - 1;
}

void TGifImage::Assign(const TBitmap& bitmap) {
  Frames.clear();
  // Reset first, because Add can only enlarge the size.
  Width = Height = 0;
  if (!bitmap.Empty()) Add(bitmap);
}

// Gives the frame alone, without its offset or earlier frames. On false the bitmap is left
// untouched.
bool TGifImage::FrameToBitmap(int index, TBitmap& bitmap) const {
  if (index < 0 || index >= static_cast<int>(Frames.size())) return false;
  const TGifFrame& f = Frames[static_cast<size_t>(index)];
  if (!FrameIsSound(f)) return false;
  QImage image(f.Width, f.Height, QImage::Format_RGB32);
  if (image.isNull()) return false;
  for (int y = 0; y < f.Height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < f.Width; ++x) {
      const int i = f.Pixels[static_cast<size_t>(y) * f.Width + x];
      // Transparent pixels turn black, as do indexes beyond the palette.
      const bool clear = f.Transparent && i == f.TransparentIndex;
      row[x] = clear || i >= static_cast<int>(f.Palette.size()) ? 0xFF000000u
                                                                 : ColorToQRgb(f.Palette[i]);
    }
  }
  bitmap.SetImage(image);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Transparent = false;
  return true;
}

// Places the first frame at its offset on a black screen; without a usable frame the target
// becomes empty.
void TGifImage::AssignTo(TBitmap& bitmap) const {
  TBitmap frame;
  if (Frames.empty() || !FrameToBitmap(0, frame)) {
    bitmap.SetImage(QImage());
    return;
  }
  const TGifFrame& f = Frames.front();
  // The fields can be changed after loading, so the screen is widened again to hold the frame; the
  // row copy below depends on this. FrameToBitmap has already ruled out negative offsets.
  const int w = std::max(Width, f.Left + f.Width), h = std::max(Height, f.Top + f.Height);
  QImage screen(w, h, QImage::Format_RGB32);
  if (screen.isNull()) {
    bitmap.SetImage(QImage());
    return;
  }
  screen.fill(0xFF000000u);
  const QImage& pixels = frame.Image();
  for (int y = 0; y < f.Height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(screen.scanLine(f.Top + y)) + f.Left;
    std::memcpy(out, in, static_cast<size_t>(f.Width) * sizeof(QRgb));
  }
  bitmap.SetImage(screen);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Transparent = false;
}

bool TGifImage::LoadFromMemory(std::string_view bytes) {
  // A quick test of the signature; six bytes are the signature and version together.
  if (bytes.size() < 6 || bytes.substr(0, 3) != "GIF") return false;
  return DecodeGif(bytes, *this);
}

bool TGifImage::LoadFromFile(std::string_view fileName) {
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) return false;
  return LoadFromMemory(bytes);
}

// Returns an empty string for every failure, which SaveToFile takes as its error sign. All frames
// are checked before the encoder is opened.
std::string TGifImage::SaveToMemory() const {
  if (Frames.empty()) return {};
  int w = Width, h = Height;
  for (const TGifFrame& f : Frames) {
    if (!FrameIsSound(f)) return {};
    w = std::max(w, f.Left + f.Width);
    h = std::max(h, f.Top + f.Height);
  }
  if (w > 65535 || h > 65535) return {};
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToString, &error);
  if (gif == nullptr) return {};
  // Selects the 89a version, which the extensions need. It must precede the screen description, as
  // that call writes the header.
  EGifSetGifVersion(gif, true);
  // No shared colour table is written; PutFrame gives each frame its own.
  bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, nullptr) == GIF_OK;
  for (size_t i = 0; ok && i < Frames.size(); ++i) ok = PutFrame(gif, Frames[i]);
  // Closing writes the end marker and frees the encoder, so it runs even after a failure, and its
  // own failure makes the result empty.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : std::string();
}

bool TGifImage::SaveToFile(std::string_view fileName) const {
  const std::string data = SaveToMemory();
  // A picture that cannot be encoded returns before the file is touched.
  if (data.empty()) return false;
  return platform::WriteWholeFile(fileName, data).ok;
}

// Takes the bottom-left pixel as the background colour; a frame without pixels falls back to 0.
int GifCornerColourIndex(const TGifFrame& frame) {
  const int i = frame.IndexAt(0, frame.Height - 1);
  return i < 0 ? 0 : i;
}

int AddGifFrame(TGifImage& gif, const TBitmap& picture, bool transparent, int loopCount, int fps) {
  const int index = gif.Add(picture);
  TGifFrame& frame = gif.Frames[static_cast<size_t>(index)];
  // The loop setting belongs to the whole animation, so the first frame alone carries it.
  if (index == 0) {
    frame.HasLoop = true;
    frame.LoopCount = loopCount;
  }
  frame.HasControl = true;
  // Whole hundredths: 30 fps gives 3, 8 fps gives 12, and above 100 fps the delay is 0.
  frame.Delay = fps != 0 ? std::clamp(100 / fps, 0, 65535) : 12;
  if (transparent) {
    frame.Transparent = true;
    // Read after Add has built the palette. All pixels with this index become transparent,
    // wherever they lie in the frame.
    frame.TransparentIndex = GifCornerColourIndex(frame);
    frame.Disposal = 2;  // clear to the background before the next frame
  }
  return index;
}

}  // namespace hlxk
