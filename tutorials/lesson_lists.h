// The classroom's lists as the web service sends them, and where their files
// go on this computer.
//
// Course list ("study/list.txt"): one course a line, name "=" fields joined
// by ";": field 0 the service path of the course's lesson list (relative to
// "study/"), field 1 "key=n" choosing the course icon, further "key=value"
// fields, among them "class".  Lesson list: one lesson a line, name "="
// fields: field 0 the lesson's file name (relative to the course folder),
// further "jpg=" (the preview picture's name, "0" for the lesson's name
// with ".png") and "doc=" (the description).
//
// The lists are outside input: a reply larger than kMaxListBytes lists
// nothing, at most kMaxListRows rows are taken, and a service path is used
// only when every "/" part of it is a plain name (no "..", ".", empty part,
// backslash, drive colon or control byte), so the files it names stay in the
// folder "study" of the temporary folder.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr size_t kMaxListBytes = 1 << 20;
inline constexpr size_t kMaxListRows = 2000;
inline constexpr size_t kMaxServicePathBytes = 240;

struct TCourse {
  AnsiString name;
  AnsiString listPath;  // service path of its lesson list
  int icon = 0;         // 2 … 10 or 100; 0 the default icon
  AnsiString klass;     // the "class" field; empty without one
};

struct TLesson {
  AnsiString name;
  AnsiString file;         // relative to the course folder
  AnsiString preview;      // the preview's file name; empty without one
  AnsiString description;
};

std::vector<TCourse> ParseCourseList(std::string_view text);
std::vector<TLesson> ParseLessonList(std::string_view text);

// The course's folder: its list path without the last "/" part.
AnsiString CourseFolder(std::string_view listPath);
// The course folder, "/", the name (the name alone without a folder).
AnsiString LessonServicePath(std::string_view courseFolder, std::string_view name);

// Every "/" part a plain name, at most kMaxServicePathBytes bytes.
bool IsSafeServicePath(std::string_view path);
// The path as a request names it: each part percent-encoded.
AnsiString ServicePathForRequest(std::string_view path);

// <temp>\study\<path with "/" as "\">; empty for an unsafe path.
AnsiString PreviewCachePath(std::string_view tempFolder, std::string_view servicePath);
// <temp>\study\<path with "/" and "\" as "_">; empty for an unsafe path.
AnsiString LessonCachePath(std::string_view tempFolder, std::string_view servicePath);
// A packaged cartoon program (".gm", ASCII case ignored).
bool IsProgramPackage(std::string_view path);

// The bar at a course row's left edge that groups neighbouring courses of
// equal class.
enum class TClassBar { kNone, kUpperHalf, kLowerHalf, kFull };
TClassBar CourseClassBar(const std::vector<TCourse>& courses, size_t row);

}  // namespace hlxk
