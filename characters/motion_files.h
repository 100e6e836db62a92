// The motion-track file (.trk) and the expression file (.hap): reading them
// from text that may come from elsewhere, and writing them back.
//
// Track file: "name=" and the track's name, optionally "track_bg=" and a
// value, then one "track=" line per frame (a pose line, perhaps with a
// TAB-separated "body_ori=" field).  Expression file: "name=" and the
// file's name, then one "face=" line per page with that page's expression
// descriptor (possibly empty).  Lines end with CR LF.
//
// Readers cap the line count and the line length (motion_track.h), skip
// blank lines, and skip every line they cannot use with a note for the
// user; a file read and written again gives the same text when nothing
// was skipped.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

struct TTrackFile {
  AnsiString name;
  bool has_background = false;
  AnsiString background;  // the track_bg value
  TStringList frames;     // whole "track=" lines
};

struct TExpressionFile {
  AnsiString name;
  TStringList faces;  // one descriptor per page (the text after "face=")
};

// The lines of a text from elsewhere: at most kMaxTrackFrames, none longer
// than kMaxTrackLineBytes; a note for each line left out.
TStringList CappedTrackLines(std::string_view text, TStringList& notes);

TTrackFile ReadTrackFile(std::string_view text, TStringList& notes);
AnsiString WriteTrackFile(const TTrackFile& file);
// The x,y head of the first frame's pose line; empty without frames.
AnsiString TrackOriginOf(const TTrackFile& file);

// Lines other than "name=" give their text after the first "=" as a
// descriptor; lines without "=" are skipped with a note.
TExpressionFile ReadExpressionFile(std::string_view text, TStringList& notes);
// Empty when no page has a descriptor: such a file is not written.
AnsiString WriteExpressionFile(const TExpressionFile& file);

// The largest motion or expression file read.
inline constexpr int64_t kMaxMotionFileBytes = int64_t{32} << 20;

// A motion (track) or expression text from elsewhere that cannot be used:
// bytes of no text (a picture or an archive renamed), or no "track="
// ("face=") line among its capped lines.  The message for the user naming
// the path, empty when the text can be used.
AnsiString MotionTextProblem(std::string_view text, bool track, std::string_view path);
// The file's bytes, at most kMaxMotionFileBytes; the message when they
// cannot be read, else empty.
AnsiString ReadMotionFileBytes(const AnsiString& path, std::string& bytes);

}  // namespace hlxk
