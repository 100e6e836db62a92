// Frame-sequence files (.gsc): a short animation stored as one file.
//
// Layout (little-endian, signed 32-bit integers):
//   0   magic byte 0x4D ('M'), then 3 bytes of padding (ignored)
//   4   frame count N
//   8   data start, 12 + 8N (a reader uses the index, not this field)
//   12  N index entries (offset from the start of the file, length)
//   ... the PNG files of frames 1 .. N, unchanged, back to back
//
// Tgsc builds such a file from a folder of numbered frames (00001.png,
// 00002.png ...), opens one and hands out its frames one after another, and
// writes derived files: a left-right mirrored copy, a copy at half speed and
// one file merged from several.
//
//   Tgsc player;
//   if (player.Open(file)) player.PaintNextFrame(*bitmap.Canvas, rect);
//
// Damaged files are refused: a header whose frame count is negative, above
// kGscMaxFrames or larger than the file can hold is not opened, and the
// derived-file operations refuse a source with any index entry outside the
// file.  The player itself draws nothing for such a frame (its picture is
// cleared) instead of failing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/png_image.h"

class QFile;

namespace hlxk {

class TStringList;

// The most frames a builder takes from a folder (00001.png .. 09999.png).
inline constexpr int kGscMaxFolderFrames = 9999;
// The most frames a file may declare; a larger count marks a damaged file.
inline constexpr int kGscMaxFrames = 99999;

// Progress of a long frame-sequence operation (a progress bar of the
// window); every call may repaint.
class GscProgress {
 public:
  virtual ~GscProgress() = default;
  // Maximum `maximum`, position 0.
  virtual void SetRange(int maximum) = 0;
  // Position + 1.
  virtual void Advance() = 0;
  virtual void SetShown(bool shown) = 0;
};

// GscProgress over the progress panel of the user-interface services
// (platform::Ui()): a range starts it, advances step it, hiding finishes it.
class UiGscProgress final : public GscProgress {
 public:
  void SetRange(int maximum) override;
  void Advance() override;
  void SetShown(bool shown) override;

 private:
  bool started_ = false;
};

class Tgsc {
 public:
  struct IndexEntry {
    std::int32_t offset = 0;
    std::int32_t length = 0;
  };

  Tgsc();
  ~Tgsc();
  Tgsc(const Tgsc&) = delete;
  Tgsc& operator=(const Tgsc&) = delete;

  // The program-run folder (the temporary folder's "pro"), set by the main
  // window at start; empty means <program folder>\temp\pro.  The derived
  // files are made in its "temp\gsc".
  static AnsiString ProgramRunFolder;
  // ProgramRunFolder (or its default) + "\temp\gsc".
  static AnsiString WorkFolder();

  // The largest n such that 00001.png .. n (five digits) all exist in the
  // folder, at most kGscMaxFolderFrames; 0 without 00001.png.
  static int CountFrameFiles(const AnsiString& folder);

  // Writes a frame-sequence file of the folder's frames (through a
  // temporary file).  False, and no file written, when the folder has no
  // frame 1, a frame cannot be read, or the file would reach 2 GiB.
  bool Build(const AnsiString& folder, const AnsiString& output, GscProgress* bar = nullptr);

  // Opens a file for reading frames (closing the one open before).  False,
  // and the player closed, when it does not exist, its magic byte is wrong
  // or its frame count does not fit the file.
  bool Open(const AnsiString& file);
  void Close();
  bool IsOpen() const { return stream_ != nullptr; }
  const AnsiString& FileName() const { return file_; }

  // The current-frame picture loaded with frame i (0-based) when
  // 0 <= i < FrameCount(); for any other i it is returned unchanged.  A
  // frame whose entry lies outside the file or whose bytes cannot be
  // decoded leaves the picture empty.  The picture belongs to the player:
  // do not keep it past the next call.
  TPngImage& Frame(int i);
  // Frame(next frame), then the counter moves on, back to 0 at the end.
  TPngImage& NextFrame();
  // NextFrame() stretched into dest, mirrored as the switches say; nothing
  // for an empty frame or an empty rectangle.  The group painter calls it.
  void PaintNextFrame(TCanvas& canvas, const TRect& dest);

  // The largest rectangle with the frames' aspect ratio centred in r;
  // (0, 0, 0, 0) for an empty r or an unknown frame size.
  TRect FitFrameRect(const TRect& r) const;

  // Derived files, made in WorkFolder() (emptied first).  False (nothing
  // written) when the source is missing, has a wrong magic byte, is damaged
  // or has a frame that cannot be decoded.
  bool MirrorFile(const AnsiString& source, const AnsiString& output);
  // Every frame stored twice: 2N frames, half speed.
  bool SlowFile(const AnsiString& source, const AnsiString& output);
  // Appends the source's frames to the folder as (last + 1), (last + 2) ...
  // in five digits + ".png", fitted to the target size (the size of the
  // first frame appended since the last merge start), letterboxed on white.
  // Returns the new last number; `last` unchanged for a missing, wrong or
  // damaged source.  Numbers beyond kGscMaxFolderFrames are not written.
  int AppendFileFrames(int last, const AnsiString& source, const AnsiString& folder,
                       GscProgress* control = nullptr);
  // One file of all the files' frames in list order (unreadable files are
  // skipped).  False when no frame at all could be taken.
  bool MergeFiles(const TStringList& files, const AnsiString& output,
                  GscProgress* control = nullptr);

  int FrameCount() const { return static_cast<int>(index_.size()); }
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  int NextFrameNumber() const { return nextFrame_; }
  const std::vector<IndexEntry>& Index() const { return index_; }

  int TargetWidth = 0;
  int TargetHeight = 0;

  // Mirror switches (left-right, upside-down), off at creation; the group
  // commands rotate_hor and rotate_ver toggle them, and a header whose
  // data-start field reads 1 turns the left-right one on.  PaintNextFrame
  // applies them.
  bool MirrorLeftRight = false;
  bool MirrorUpsideDown = false;

 private:
  bool ReadFrameBytes(int i, std::string& bytes);

  AnsiString file_;
  std::unique_ptr<QFile> stream_;
  std::int64_t streamSize_ = 0;
  std::vector<IndexEntry> index_;
  TPngImage current_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  int nextFrame_ = 0;
};

}  // namespace hlxk
