// The frame-based video editor (Tdlg_video_edit, "视频编辑") without its
// window: a video cut once into numbered JPEG frames at 29 a second plus its
// sound in a project folder, overlay items (TV) on spans of whole seconds,
// one cached thumbnail per second, the undo list, the voices and the render
// of the edited MP4.
//
// Project folder: frames 00001.jpg …, "audio.mp3" (the original sound, MP4
// audio data), "file.lst" (frame names), "fileb.lst" (thumbnail names: every
// 29th frame with ".bmp"), the thumbnails, "vedit.dat" (the items) and
// "workpath" (scratch of a render).
//
// Every ffmpeg run takes an argument list (foundation/ffmpeg_commands.h).
// The rendered video is made under a work name beside its target and moved
// onto the target only when whole; a file already there is replaced only
// when the caller's question says so.  Runs on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "media/video_edit_item.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

namespace platform {
class TBitmap;
}
class CommandLog;
class CommandProgress;
class TJpegImage;

// The open-file filter of the editor's video questions.
AnsiString VideoEditFilter();

// The outline templates: key, menu caption and points (polygon text).
struct TOutlineTemplate {
  const char* key;
  const char* caption;  // UTF-8
};
const std::vector<TOutlineTemplate>& OutlineTemplates();
// The points of a template by its key (ASCII case ignored); empty when
// unknown.
AnsiString OutlineTemplateText(std::string_view key);

// What a render asks of its window: a text voice spoken into a WAV file,
// before each frame whether to go on (the window shows how far it is), and
// whether an output name already taken may be replaced.  The editor's
// window is the one implementation; tests give their own.
class TVideoEditRenderHost {
 public:
  virtual ~TVideoEditRenderHost() = default;
  // True when the file was made.
  virtual bool SpeakToWav(const TV& voice, const AnsiString& wav) = 0;
  virtual bool GoOn(int /*frame*/, int /*count*/) { return true; }
  virtual bool MayReplace(const AnsiString& /*output*/) { return false; }
};

class TVideoEdit {
 public:
  TVideoEdit();
  ~TVideoEdit();

  static constexpr int kFramesPerSecond = 29;
  static constexpr int kUndoMax = 30;

  // --- The project --------------------------------------------------------------
  AnsiString VideoFile, SoundFile, FrameFolder;
  int FramesPerSecond = kFramesPerSecond;
  TStringList Frames, Thumbs;
  int CurSecond = 0;
  int FrameWidth = 0, FrameHeight = 0;
  double DisplayScale = 1.0;
  bool Modified = false, ItemsChanged = false;
  const platform::TBitmap* VoiceGlyph = nullptr;  // given to every item

  // "<video without extension>_vedit".
  static AnsiString FolderFor(std::string_view video);
  // The frames, thumbnails, picture size and items of a folder; false when
  // it holds no frames.
  bool OpenFrameFolder(const AnsiString& video, const AnsiString& sound, int fps, const AnsiString& folder);
  // The two extraction runs into the folder: the sound (a video without
  // sound gives none), then the frames.  True when frames were written.
  static bool ExtractFrames(std::string_view exeDir, std::string_view video, std::string_view folder,
                            CommandLog* log = nullptr, CommandProgress* progress = nullptr);
  // Opens the video's project, extracting it first when the folder holds no
  // frames; false (with the log of the runs) when ffmpeg could not read it.
  bool OpenVideo(std::string_view exeDir, const AnsiString& video, const AnsiString& folder,
                 CommandLog* log = nullptr, CommandProgress* progress = nullptr);
  int SecondCount() const { return Thumbs.Count(); }
  // The strip's scroll offset (0 or negative) kept so that the last row
  // can come no higher than the top and the first no lower than the
  // strip's last row.
  static int ClampStripOffset(int offset, int count, int row, int stripHeight);
  AnsiString FramePath(int frame) const;
  AnsiString ThumbPath(int second) const;
  // Writes "vedit.dat" whole, or leaves the old one as it was.
  platform::FileResult SaveItemFile();
  AnsiString ItemFilePath() const;
  void LoadItemFile(const AnsiString& path);

  // --- Items -----------------------------------------------------------------------
  TVideoItems Items;
  int CurItem = -1;
  TStringList UndoList;  // newest first
  int UndoPos = -1;

  AnsiString ItemsText() const;
  AnsiString SelectedItemsText() const;
  int AddItemsFromText(std::string_view text);
  void ClearItems();
  int ToFrame(int v) const;
  // A new item at a display point of the current second; w, h in display
  // pixels (0: 100 x 100 frame pixels).  `poly` is the template of Shape 100.
  TV& AddItem(int x, int y, int shape, int h = 0, int w = 0, std::string_view poly = {},
              const TJpegImage* picture = nullptr);
  void PushUndo();
  void Undo();
  void Redo();
  void ApplyToSelection(std::string_view name, std::string_view value);
  void DeselectAll();
  int SelectedCount() const;
  // Selects the item under a display point (a text item first, else the
  // topmost); true when nothing was hit (a rubber band starts).
  bool SelectAt(int x, int y);
  void ToggleAt(int x, int y);
  void BandSelect(int x1, int y1, int x2, int y2);
  int HandleAt(int x, int y) const;
  bool MoveSelection(int dx, int dy);
  bool DragHandles(int x, int y, int handle);
  void DeleteSelected();
  bool SelectAll();
  // Pasted records: appended, selected, shown from the current second.
  int PasteItems(std::string_view text);

  // --- Frames and thumbnails -----------------------------------------------------
  // Frame n with the items of its second, stretched into the bitmap.
  void RenderFrame(platform::TBitmap& out, int frame, bool bevel, bool selections);
  // Frame n at full size with its items (the render's frame).
  bool RenderOutputFrame(platform::TBitmap& out, int frame);
  // The second's thumbnail file, built when missing; empty when the frame
  // cannot be read.
  AnsiString Thumbnail(int second, int width, int height);
  bool DeleteThumbnail(int second);
  void DeleteAllThumbnails();
  void InvalidateChangedThumbnails();
  void SelectSecond(int second);
  // Every frame turned a quarter (counter-clockwise when `left`).
  void TurnFrames(bool left, CommandProgress* progress = nullptr);

  // --- Voices and rendering ----------------------------------------------------------
  int VoiceAtSecond(int second);
  TV& AddVoiceItem(std::string_view name, std::string_view text, int rate, int type);
  bool HasVoices() const;
  bool HasOriginalSound() const;
  // The sound track of the render (original sound and the voices, each at
  // its second) in "<exeDir>\voice"; empty when there is none.  Text voices
  // are spoken by the host (none: they are left out).
  AnsiString MakeSoundTrack(std::string_view exeDir, TVideoEditRenderHost* host, CommandLog* log = nullptr,
                            CommandProgress* progress = nullptr);
  // "<video without extension>_vedit.mp4".
  AnsiString OutputPath() const;
  struct TRenderOutcome {
    bool ok = false;
    AnsiString result;   // the finished video
    AnsiString message;  // "制作完毕", or why not
  };
  // The edited video (w, h: 0 keeps the frame size).  The host is asked
  // whether a taken output name may be replaced (without a yes the next
  // free numbered name is used) and, before each frame, whether to go on.
  // A failed or stopped run leaves no file under the name.
  TRenderOutcome RenderVideo(std::string_view exeDir, int w, int h, TVideoEditRenderHost* host,
                             CommandLog* log = nullptr, CommandProgress* progress = nullptr);

 private:
  void ReadPictureSize();
  int decodedFrame_ = -1;
  std::unique_ptr<platform::TBitmap> decoded_;
};

}  // namespace hlxk
