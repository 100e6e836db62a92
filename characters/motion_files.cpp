/*
 * Turns track and expression texts into structs and back, and tells whether a text is usable at
 * all. Both readers go through CappedTrackLines first, so the number and length of the lines are
 * bounded before anything is parsed, and lines dropped for a reason other than being blank are
 * reported in the caller's notes. Keys are compared trimmed and without regard to case, while
 * values are kept untrimmed. The functions share no state.
 */
#include "characters/motion_files.h"

#include <algorithm>

#include "characters/motion_track.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"

namespace hlxk {

namespace {

// The text before the first "=" of a line (the whole line without one).
std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('=')); }

std::string_view ValueOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1);
}

AnsiString LineNote(int i, const AnsiString& what) {
  return "第"_gbk + IntToText(i + 1) + "行"_gbk + what;
}

}  // namespace

TStringList CappedTrackLines(std::string_view text, TStringList& notes) {
  TStringList lines(text);
  TStringList kept;
  for (int i = 0; i < lines.Count(); ++i) {
    // An overlong line takes no place among the kept ones, whereas a blank line does, since blanks
    // are dropped only later by the readers.
    if (lines[i].size() > kMaxTrackLineBytes) {
      notes.Add(LineNote(i, "太长，已跳过"_gbk));
      continue;
    }
    if (kept.Count() == kMaxTrackFrames) {
      notes.Add("行数太多，第"_gbk + IntToText(i + 1) + "行起已跳过"_gbk);
      break;
    }
    kept.Add(lines[i]);
  }
  return kept;
}

TTrackFile ReadTrackFile(std::string_view text, TStringList& notes) {
  TTrackFile file;
  const TStringList lines = CappedTrackLines(text, notes);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    if (Trim(line).empty()) continue;
    const AnsiString key = Trim(KeyOf(line));
    if (EqualsNoCase(key, "name")) {
      file.name.assign(ValueOf(line));
    } else if (EqualsNoCase(key, "track_bg")) {
      // The flag tells an empty track_bg value from a missing one, so WriteTrackFile can put an
      // empty one back.
      file.has_background = true;
      file.background.assign(ValueOf(line));
    } else if (EqualsNoCase(key, "track") && line.find('=') != AnsiString::npos) {
      file.frames.Add(line);
    } else {
      notes.Add("轨迹"_gbk + LineNote(i, "不是动作帧，已跳过"_gbk));
    }
  }
  return file;
}

AnsiString WriteTrackFile(const TTrackFile& file) {
  AnsiString out = "name=" + file.name + "\r\n";
  if (file.has_background) out += "track_bg=" + file.background + "\r\n";
  for (const AnsiString& frame : file.frames) out += frame + "\r\n";
  return out;
}

AnsiString TrackOriginOf(const TTrackFile& file) {
  if (file.frames.Count() == 0) return {};
  // For "track=10,20;30,40" the pose is "10,20;30,40" and the origin "10,20"; a pose without ";"
  // is returned whole.
  const std::string_view pose = ValueOf(file.frames[0]);
  return AnsiString(pose.substr(0, pose.find(';')));
}

TExpressionFile ReadExpressionFile(std::string_view text, TStringList& notes) {
  TExpressionFile file;
  const TStringList lines = CappedTrackLines(text, notes);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    if (Trim(line).empty()) continue;
    if (line.find('=') == AnsiString::npos) {
      notes.Add("表情"_gbk + LineNote(i, "不是表情，已跳过"_gbk));
      continue;
    }
    // Any key but name counts as a face; the key itself is dropped, and WriteExpressionFile writes
    // "face=" in its place.
    if (EqualsNoCase(Trim(KeyOf(line)), "name")) file.name.assign(ValueOf(line));
    else file.faces.Add(AnsiString(ValueOf(line)));
  }
  return file;
}

AnsiString WriteExpressionFile(const TExpressionFile& file) {
  // One descriptor that is not blank is enough; the blank ones are then written too, so that each
  // face keeps its position.
  bool any = false;
  for (const AnsiString& face : file.faces) any = any || !Trim(face).empty();
  if (!any) return {};
  AnsiString out = "name=" + file.name + "\r\n";
  for (const AnsiString& face : file.faces) out += "face=" + face + "\r\n";
  return out;
}

AnsiString MotionTextProblem(std::string_view text, bool track, std::string_view path) {
  const AnsiString damaged =
      track ? "动作文件已损坏，没有读到动作："_gbk + AnsiString(path) : AnsiString("表情文件已损坏，没有读到表情"_gbk);
  // The cast matters where char is signed: GBK bytes above 127 would be negative there, pass the
  // test for b < 32 and make Chinese text look binary.
  const bool binary = std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 32 && b != '\r' && b != '\n' && b != '\t';
  });
  if (binary) return damaged;
  TStringList notes;
  const TStringList lines = CappedTrackLines(text, notes);
  const std::string_view wanted = track ? "track" : "face";
  for (const AnsiString& line : lines)
    if (EqualsNoCase(Trim(KeyOf(line)), wanted) && line.find('=') != AnsiString::npos) return {};
  return damaged;
}

AnsiString ReadMotionFileBytes(const AnsiString& path, std::string& bytes) {
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kMaxMotionFileBytes);
  if (read) return {};
  return "读取文件失败："_gbk + read.reason;
}

}  // namespace hlxk
