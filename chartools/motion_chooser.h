// The motion chooser without its window: a person (a figure text or a
// person material file) plays one of the built-in standard actions or
// expressions, or a motion track (.trk) or expression file (.hap) read
// from disk; the person can be made thinner or fatter and its shoulders
// and hips wider or narrower; the frames are handed on as one group per
// frame, saved as a material file (.sc), or the played track saved as a
// .trk file.
//
// Files come from elsewhere: a file that cannot be read, is too large or
// holds no usable line is refused with a message and the player keeps what
// it had.
#pragma once

#include <string_view>
#include <vector>

#include "characters/motion_files.h"
#include "characters/motion_track.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TMotionChooser {
 public:
  TMotionChooser();

  // The built-in standard actions and expressions (names in list order).
  const std::vector<AnsiString>& ActionNames() const { return actions_; }
  const std::vector<AnsiString>& ExpressionNames() const { return expressions_; }

  // The person: the bodies of the material file, else the figure text,
  // put on a preview of the size.
  void Prepare(std::string_view figure_text, std::string_view material_file, int width, int height);
  const AnsiString& FigureText() const { return figure_; }

  // A click in the action list: repeat off, the file track forgotten, the
  // action selected and played.
  bool ClickAction(int index);
  // The selected action (the first when none) played; with a file track
  // read only the playback starts again.  False when the entry has no
  // frames (nothing loaded).
  bool PlayStandardAction();
  // The expression (the first when none) set and played; false for an
  // entry without lines.
  bool ClickExpression(int index);
  AnsiString SelectedActionName() const;

  // 瘦一点 / 胖一点 (the part scale by 0.05), 矮一点 / 高一点 (the height
  // factor by 0.1): then the action again.
  void ChangeFatness(int sign);
  void ChangeHeight(int sign);
  // 放大 (× 1.15, at most 2) / 缩小 (× 0.85, at least 0.02).
  void ChangeZoom(bool in);
  // The shoulder and hip bars (0 … 100, 50 the middle): the factor set and
  // the bar's new hint, its caption and the factor to two decimals.
  AnsiString SetShoulderBar(int position);
  AnsiString SetHipBar(int position);

  // A track or expression text from a file at path: an empty answer when it
  // was taken (the playback then starts again), else the message.
  AnsiString ReadTrackText(std::string_view text, std::string_view path);
  AnsiString ReadExpressionText(std::string_view text);
  // The same from the file (read with a size limit).
  AnsiString ReadTrackFile(const AnsiString& path);
  AnsiString ReadExpressionFile(const AnsiString& path);

  // 保存: the frames as a material file; empty when written, else why not
  // ("未选动作" without frames).
  AnsiString SaveMaterial(const AnsiString& path);
  // 运动轨迹线另存为: the track lines of the frames played since frame 0;
  // empty when written, else why not.
  AnsiString SaveTrack(const AnsiString& path);

  // Playback: from frame 0 again (the preview's messages cleared).  Tick
  // shows the next frame; false once the frames ended without repeat (the
  // timer then stays off).
  void RestartPlayback();
  bool Tick();
  int NextFrame() const { return next_; }
  void SetRepeat(bool on);
  bool Repeat() const { return repeat_; }

  // The frames as groups, one "G … GEnd" text per frame: a motion's frames
  // as its material block gives them, an expression's frames each built.
  void FrameGroups(std::string_view name, TStringList& out);

  TTrk& Player() { return player_; }
  int SelectedAction = -1;
  int SelectedExpression = -1;
  int CurrentTab = 0;  // 0 动作, 1 表情
  AnsiString CaptionLine;
  bool FileTrack = false;
  double ZoomFactor = 0.85;
  double HeightFactor = 1.0;
  TStringList Messages;

 private:
  TTrk player_;
  std::vector<AnsiString> actions_;
  std::vector<AnsiString> expressions_;
  AnsiString figure_;
  AnsiString file_;
  int next_ = 0;
  bool repeat_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace hlxk
