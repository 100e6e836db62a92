// The motion-track player: puts a person's body on each frame of a track
// of pose lines (one per frame, "track=" lines of a .trk file), one body
// per facing angle, the opposite angle's body shown mirrored when a facing
// has none; builds each frame into its own element group, centred on the
// paper from frame 0 on, keeps the built frames as track lines and packs
// all frames into one material block.
//
// Track, expression and body texts may come from elsewhere: their counts
// and line lengths are capped, lines that are not frames are skipped with
// a note, and nothing in them can make the player fail.
#pragma once

#include <memory>
#include <string_view>

#include "document/group.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

// Limits on what a track, expression list or body file may bring in.
inline constexpr int kMaxTrackFrames = 20000;
inline constexpr int kMaxTrackBodies = 64;
inline constexpr size_t kMaxTrackLineBytes = 64 * 1024;

class TTrk {
 public:
  TTrk();
  ~TTrk();
  TTrk(const TTrk&) = delete;
  TTrk& operator=(const TTrk&) = delete;

  double PaperWidth = 800;
  double PaperHeight = 600;
  double PartScale = 1.0;
  double ShoulderFactor = 1.0;
  double HipFactor = 1.0;
  double FrameScale = 1.0;  // the ratio frame 0 returned: later frames' scales
  double OffsetX = 0;       // shift of every built frame, set by frame 0
  double OffsetY = 0;
  TStringList Frames;
  TStringList Expressions;  // used cyclically
  TStringList Bodies;
  TStringList DirectionIndex;    // "angle=index" per body of a body file
  TStringList NormalisedBodies;  // indices of bodies already normalised
  TStringList BuiltTracks;       // "track=" lines of the frames built since frame 0
  TStringList Notes;             // notes for the user
  std::unique_ptr<TG> Group;
  bool Mirrored = false;
  int CurrentDirection = -1;
  AnsiString TrackOrigin;  // the x,y head of the first frame's pose line
  AnsiString CurrentBody;

  // The bodies of a body file (one G block per facing, "body_ori=" in
  // each), else the body text as the only body; body 0 is put on the paper.
  bool LoadBodies(int width, int height, std::string_view body_text, std::string_view file_name);
  // The frame lines of a track text ("track=" lines; "name=" and
  // "track_bg=" lines left out, other lines skipped with a note).
  bool LoadTrack(std::string_view text);
  int FrameCount() const;
  bool ShowFrame(int i);
  bool ShowExpressionFrame(int i);
  void DrawFrameTo(TBitmap& bitmap);
  TRectD FrameBounds(int i);
  AnsiString FrameBlock(int i, const TRectD& box);
  void WriteMaterialBlock(std::string_view name, TStringList& list);

  void SetPaperSize(double width, double height) {
    PaperWidth = width;
    PaperHeight = height;
  }
  // The frame line's "body_ori=" field; 0 without one.
  static int FrameDirection(std::string_view line);
  AnsiString BodyForDirection(int angle);
  AnsiString BodyText(int i);
  void SelectBody(std::string_view line);
  void ComputeCentring();

 private:
  // The motion text of frame i (with or without its expression line) and
  // the figure built from it; fit on frame 0, whose ratio becomes FrameScale.
  void BuildFrame(int i, bool with_expression);
};

}  // namespace hlxk
