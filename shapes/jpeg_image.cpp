// The JPEG picture over libjpeg (libjpeg-turbo's extended colour spaces
// read and write the 32-bit rows directly).
#include "shapes/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/file_io.h"
#include "shapes/picture_file_io.h"

namespace hlxk {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back into the routine that started the work. All state
// lives on the heap so that nothing of the jumping frame is left stale.
struct ErrorManager {
  // Must stay the first member: libjpeg only knows the address of pub, and OnError casts that
  // address back to the whole ErrorManager to find jump.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}  // warnings of damaged data stay quiet

struct DecodeJob {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  QImage image;
  std::vector<JSAMPLE> cmykRow;
  // Tells the error branch whether the decompressor was created and so has to be destroyed.
  bool created = false;
};

bool RunDecode(DecodeJob* job, const unsigned char* data, unsigned long size) {
  // The error manager is attached before the decompressor is created, because creation can itself
  // report an error through it.
  job->cinfo.err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = OnError;
  job->err.pub.output_message = OnMessage;
  // Returns 0 on the direct call and 1 when OnError jumps back, so this branch is the common exit
  // for fatal libjpeg errors. It has to be armed before the first call that can fail. The
  // half-filled image is dropped here.
  if (setjmp(job->err.jump)) {
    if (job->created) jpeg_destroy_decompress(&job->cinfo);
    job->image = QImage();
    return false;
  }
  jpeg_create_decompress(&job->cinfo);
  job->created = true;
  jpeg_mem_src(&job->cinfo, data, size);
  // The header's dimensions are checked before any memory is allocated from them.
  if (jpeg_read_header(&job->cinfo, TRUE) != JPEG_HEADER_OK ||
      !picture_io::PictureSizeAccepted(job->cinfo.image_width, job->cinfo.image_height)) {
    jpeg_destroy_decompress(&job->cinfo);
    return false;
  }
  const bool cmyk = job->cinfo.jpeg_color_space == JCS_CMYK || job->cinfo.jpeg_color_space == JCS_YCCK;
  // libjpeg turns YCCK into CMYK but does not convert CMYK to RGB, so those pictures are fetched
  // as CMYK and converted below. The other colour spaces are converted by the library straight to
  // 32-bit pixels.
  job->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&job->cinfo);
  const int w = static_cast<int>(job->cinfo.output_width);
  const int h = static_cast<int>(job->cinfo.output_height);
  job->image = QImage(w, h, QImage::Format_RGB32);
  if (job->image.isNull()) {
    jpeg_destroy_decompress(&job->cinfo);
    return false;
  }
  if (cmyk) job->cmykRow.resize(static_cast<size_t>(w) * 4);
  while (job->cinfo.output_scanline < job->cinfo.output_height) {
    const int y = static_cast<int>(job->cinfo.output_scanline);
    uchar* line = job->image.scanLine(y);
    // CMYK rows go through the scratch row; other rows are decoded directly into the image's own
    // memory.
    JSAMPROW row = cmyk ? job->cmykRow.data() : line;
    // Reading a row advances output_scanline, which is what moves the loop on.
    jpeg_read_scanlines(&job->cinfo, &row, 1);
    if (cmyk) {
      // Adobe writes CMYK inverted: the stored values are 255 - ink.
      auto* out = reinterpret_cast<QRgb*>(line);
      for (int x = 0; x < w; ++x) {
        const int c = job->cmykRow[4 * x], m = job->cmykRow[4 * x + 1];
        const int yy = job->cmykRow[4 * x + 2], k = job->cmykRow[4 * x + 3];
        // With inverted values a channel is the product of its colour and black parts: stored c =
        // 255 (no cyan) and k = 128 give red 255 * 128 / 255 = 128.
        out[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
      }
    } else {
      // The library leaves the fourth byte undefined, while Format_RGB32 expects it to be 0xFF.
      for (int x = 0; x < w; ++x) line[4 * x + 3] = 0xFF;
    }
  }
  jpeg_finish_decompress(&job->cinfo);
  jpeg_destroy_decompress(&job->cinfo);
  return true;
}

struct EncodeJob {
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  bool created = false;
  // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller, so it is released
  // with free. Buffer and size hold the final result only after jpeg_finish_compress.
  ~EncodeJob() { std::free(buffer); }
};

bool RunEncode(EncodeJob* job, const QImage* image, int quality) {
  job->cinfo.err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = OnError;
  job->err.pub.output_message = OnMessage;
  if (setjmp(job->err.jump)) {
    if (job->created) jpeg_destroy_compress(&job->cinfo);
    return false;
  }
  jpeg_create_compress(&job->cinfo);
  job->created = true;
  jpeg_mem_dest(&job->cinfo, &job->buffer, &job->size);
  job->cinfo.image_width = static_cast<JDIMENSION>(image->width());
  job->cinfo.image_height = static_cast<JDIMENSION>(image->height());
  job->cinfo.input_components = 4;
  job->cinfo.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on in_color_space, so the input description must be set before this call.
  // They also reset the quality, so jpeg_set_quality has to follow.
  jpeg_set_defaults(&job->cinfo);
  jpeg_set_quality(&job->cinfo, quality, TRUE);
  jpeg_start_compress(&job->cinfo, TRUE);
  while (job->cinfo.next_scanline < job->cinfo.image_height) {
    // libjpeg's row type is not const, but the compressor only reads the row.
    JSAMPROW row = const_cast<JSAMPROW>(image->constScanLine(static_cast<int>(job->cinfo.next_scanline)));
    jpeg_write_scanlines(&job->cinfo, &row, 1);
  }
  jpeg_finish_compress(&job->cinfo);
  jpeg_destroy_compress(&job->cinfo);
  return true;
}

}  // namespace

void TJpegImage::Assign(const TBitmap& bitmap) {
  // Converting here keeps image_ either null or Format_RGB32, as the loader also does.
  image_ = bitmap.Empty() ? QImage() : bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

void TJpegImage::AssignTo(TBitmap& bitmap) const {
  bitmap.SetImage(image_);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Transparent = false;
}

bool TJpegImage::LoadFromMemory(std::string_view bytes) {
  if (bytes.size() < 4) return false;
  auto job = std::make_unique<DecodeJob>();
  if (!RunDecode(job.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size())))
    return false;
  // The picture is replaced only after a complete decode, so a failure leaves the old one in
  // place.
  image_ = std::move(job->image);
  return true;
}

bool TJpegImage::LoadFromFile(std::string_view fileName) {
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) return false;
  return LoadFromMemory(bytes);
}

std::string TJpegImage::SaveToMemory() const {
  if (image_.isNull()) return {};
  const QImage rows = image_.convertToFormat(QImage::Format_RGB32);
  auto job = std::make_unique<EncodeJob>();
  // Out-of-range settings are clamped: 0 becomes 1 and 150 becomes 100.
  const int quality = CompressionQuality < 1 ? 1 : (CompressionQuality > 100 ? 100 : CompressionQuality);
  if (!RunEncode(job.get(), &rows, quality) || job->buffer == nullptr) return {};
  // The bytes are copied out before job goes out of scope and frees the buffer.
  return std::string(reinterpret_cast<const char*>(job->buffer), job->size);
}

bool TJpegImage::SaveToFile(std::string_view fileName) const {
  const std::string data = SaveToMemory();
  // Stops before the write, so a failed encode does not replace an existing file with an empty
  // one.
  if (data.empty()) return false;
  return platform::WriteWholeFile(fileName, data).ok;
}

}  // namespace hlxk
