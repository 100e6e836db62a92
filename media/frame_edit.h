// The recorded-frame editor without its window (Tdlg_scr_gif, "视频剪辑"):
// a project folder of numbered frame pictures, the ordered list of frame
// numbers that cuts edit (the frame files themselves are never renumbered
// or deleted by a cut), the two markers of the timeline, the picture edits
// that rewrite every listed frame (even-size crop, polygon cuts, colour key)
// and the three outputs of the marked range (MP4, GIF, .gsc).
//
// Files of a project folder P:
//   scr_<n>.bmp   frame n (decimal, no leading zeros; 0 … kMaxFrameNumber);
//                 a screen recording starts at 0, extracted video frames at 1
//   no_list.txt   the frame list, one number a line in play order
//   trans.txt     the frames whose pure black is transparent, each once
//   base.dat      "max_record_count=<sound files>" of a recording
//   sound_<k>.wav a recording's sound, k = 0 … sound files - 1
//   temp\         scratch of the outputs
// Other files: <program folder>\_cut_mp4.ini holds the video opened last
// (empty after a folder); <temp>\bmpcut\list.txt lists the videos whose
// frames were extracted as "<key>=<video>", the frames lying in
// <temp>\bmpcut\<key> (the key: digits only).
//
// Everything a project file says is checked before it is used: a line of
// no_list.txt or trans.txt that is no frame number, and a line of list.txt
// whose key is not all digits, is left out (and never names a file or a
// folder to read, write or delete), and the editor says so in Problem().
#pragma once

#include <QImage>
#include <functional>
#include <vector>

#include "foundation/command_runner.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

class TWorkFolders;

inline constexpr int kMaxFrameNumber = 60000;
// Frames a second of the recording, its duration and its video output.
inline constexpr int kFrameEditRate = 10;
// The frames after the initial selection of a long list.
inline constexpr int kFramesOutsideSelection = 32;
// Videos whose extracted frames are kept; past it the oldest go.
inline constexpr int kMaxExtractedVideos = 100;
inline constexpr int kExtractedVideosDropped = 21;
// Seconds of a video that are extracted.
inline constexpr int kExtractSeconds = 600;

// The marker the timeline drags: none, start, end, the part between.
enum TFrameMarker : int { kMarkerNone = 0, kMarkerStart = 1, kMarkerEnd = 2, kMarkerBetween = 3 };

class TFrameProject {
 public:
  explicit TFrameProject(const TWorkFolders& folders);

  AnsiString ProjectFolder;
  // The video the frames come from; empty for a recording or a folder.
  AnsiString SourceVideo;
  // The file written by the last output; emptied by every opening.
  AnsiString LastOutputFile;
  // The folder of the last opening: where the output dialog starts.
  AnsiString SaveFolder;
  TStringList FrameList;
  TStringList TransparentFrames;
  int SoundFileCount = 0;
  // The markers (indexes into the list), the active one and the frame shown.
  int S = 0;
  int E = 0;
  int ActiveMarker = kMarkerStart;
  int Current = 0;

  int Count() const { return FrameList.Count(); }
  // What the last load found wrong in the project's files (empty: nothing).
  const AnsiString& Problem() const { return problem_; }

  // Opens a folder, or a video whose frames are extracted afterwards
  // (ExtractVideo): the number of frames, 1 for a video.
  int OpenSource(const AnsiString& folder, const AnsiString& video);
  // True after OpenSource of a video until ExtractVideo ran.
  bool ExtractionPending() const { return extractionPending_; }
  // The frames of the source video: an earlier extraction with its list
  // and transparency, else the first kExtractSeconds at kFrameEditRate.
  // The number of frames.
  int ExtractVideo(CommandLog* log = nullptr, CommandProgress* progress = nullptr);
  // The folder of a video's frames in <temp>\bmpcut (listed when new).
  AnsiString VideoFrameFolder(const AnsiString& video);
  // The video opened last (_cut_mp4.ini), else the last screen recording.
  int OpenLastVideo();
  // The last screen recording's folder, <temp>\screenshot.
  AnsiString RecordingFolder() const;

  // Reads the project folder: the list (or the frame files found), the
  // markers and the transparent frames.  The number of frames.
  int LoadProject(const TJobStep& step = {});
  // A fresh screen recording of `frames` frames 0 … frames - 1.
  void SetRecording(const AnsiString& folder, int frames, int soundCount);
  bool SaveFrameList() const;

  // scr_<FrameList[i]>.bmp of the project; empty outside the list.
  AnsiString FramePath(int i) const;
  // The frame's picture; false outside the list or when unreadable.
  bool LoadFrame(int i, TBitmap& picture) const;

  bool IsTransparentFrame(const AnsiString& number) const;
  // Adds the number once and writes trans.txt at once.
  void MarkTransparentFrame(const AnsiString& number);

  // The cuts; each writes the list and gives whether the list changed.
  // The frame to show afterwards is Current.
  bool CutFront();
  bool CutMiddle();
  bool CutBack();

  // Navigation: the index of the frame to show, -1 when only a redraw.
  int FirstFrame();
  int LastFrame();
  int PreviousFrame();
  int NextFrame();

  // ⌈count / kFrameEditRate⌉ seconds as a clock text.
  AnsiString DurationText() const;
  // The current frame counted from 1, "/" and the count.
  AnsiString PositionText() const;

 private:
  void ClampMarkers();
  bool WriteTransparentFrames() const;
  AnsiString FileOf(const char* name) const;

  const TWorkFolders& folders_;
  bool extractionPending_ = false;
  AnsiString problem_;
};

// --- Timeline ------------------------------------------------------------------
//
// The bar runs from x = 20 over W' = width - 40 pixels; marker x positions
// are ⌊W' · index / count⌋ from there, each a triangle 10 pixels wide.
struct TTimelineMarks {
  int xS = 0, xE = 0, span = 0;
};
TTimelineMarks TimelineMarks(int width, int S, int E, int count);
// The marker pressed at x: start, end, between or none.
int TimelineMarkerAt(const TTimelineMarks& marks, int x);
// The list index under x while dragging: ⌊count · (x − 20) / W'⌋.
int TimelineIndexAt(int width, int count, int x);
// A drag of the active marker to index n: true when a marker moved.
bool DragMarker(TFrameProject& project, int n);

// --- Selection and picture edits -----------------------------------------------

// The view selection in picture pixels: each side scaled by picture / paper
// (rounded down) and held inside the picture.
TRect SelectionInPicture(const TRect& view, int paperW, int paperH, int imgW, int imgH);
// The crop's size: both sides of the rectangle rounded down to even.
TSize EvenCropSize(const TRect& picture);
// Crops every listed frame whose file exists to the rectangle (in picture
// pixels) at the even size, rewriting the files; the frames cropped.
int CropFrames(TFrameProject& project, const TRect& picture, const TJobStep& step = {});
// Makes the outside (or the inside) of the polygon (picture pixels) of every
// listed frame transparent: black there, the frame's own pure black lifted
// to (0, 0, 1) first unless it is already transparent; marks each.
int PolygonCutFrames(TFrameProject& project, const std::vector<TPoint>& polygon, bool outside,
                     const TJobStep& step = {});
// A frame's pixels of the key colour (its dominant channel within 100 per
// cent) made black; pure black lifted first unless already transparent.
void KeyOutFrame(TBitmap& frame, TColor key, bool alreadyTransparent);
// KeyOutFrame over the frames of the indexes, rewritten and marked; the
// frames changed (frames whose files are missing are passed over).
int KeyOutFrames(TFrameProject& project, const std::vector<int>& indexes, TColor key,
                 const TJobStep& step = {});
// Frame i's picture keyed on black when the frame is a transparent one
// (its transparent switch on, black its colour), else opaque.
void KeyFrameOnBlack(const TFrameProject& project, int i, TBitmap& frame);

// The default polygon of a rectangle: eight points (see the window).
std::vector<TPoint> DefaultPolygon(const TRect& r);
// The first point within 5 pixels in both directions; -1 none.
int PolygonPointAt(const std::vector<TPoint>& polygon, TPoint p);
// Where a right click adds p: after the returned index.
int PolygonInsertAfter(const std::vector<TPoint>& polygon, TPoint p);
// A right-button release at p with `picked` chosen by the press: removes
// the picked point when released on it (while more than three are left),
// else inserts p.  True when the polygon changed.
bool PolygonRightClick(std::vector<TPoint>& polygon, int picked, TPoint p);

// The rectangle's drag handle at (x, y): 1 … 9 as the window's table, 0 none.
int RectHandleAt(const TRect& r, int x, int y);
// The handle dragged to (x, y), moved by (dx, dy) since the last event.
void DragRectHandle(TRect& r, int handle, int x, int y, int dx, int dy);

// --- Outputs ---------------------------------------------------------------------

enum class TFrameOutput { kVideo, kGif, kGsc };
// By the extension: .gif, .gsc, anything else a video.
TFrameOutput FrameOutputOf(const AnsiString& path);
// The proposed name: <video name>_B<ext> for a video's frames, else the
// date and time stamp.
AnsiString DefaultOutputName(const TFrameProject& project, double now);
// The recording's sound as one file (sound files joined when several);
// empty when it has none.
AnsiString MergeSoundFiles(const TFrameProject& project);

struct TFrameOutputResult {
  bool ok = false;
  bool cancelled = false;
  int frames = 0;
  AnsiString reason;  // why it failed, in the user's words
};
// The list entries first … last (backwards when not forward) as a video at
// kFrameEditRate with the recording's sound, through a temporary file that
// replaces the output only when whole.
TFrameOutputResult SaveRangeAsVideo(const TFrameProject& project, const AnsiString& programFolder,
                                    const AnsiString& path, int first, int last, bool forward,
                                    CommandLog* log = nullptr, const TJobStep& step = {});
// An endless animated GIF at 6 frames a second, and the current frame as a
// JPEG beside it (<path>.jpg).
TFrameOutputResult SaveRangeAsGif(const TFrameProject& project, const AnsiString& path, int first,
                                  int last, const TBitmap* current, const TJobStep& step = {});
// A frame-sequence file of PNG frames (transparent frames keyed on black).
TFrameOutputResult SaveRangeAsGsc(const TFrameProject& project, const AnsiString& path, int first,
                                  int last, const TJobStep& step = {});

}  // namespace hlxk
