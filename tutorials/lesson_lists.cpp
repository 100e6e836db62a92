/*
 * Turns the service's list replies into courses and lessons, and turns their service paths into
 * request paths and local cache paths. Both parsers go through ListRows, which applies the size
 * limits, and SplitRow, which separates name and fields. They store paths as received: the check
 * is made later, in PreviewCachePath and LessonCachePath, whose empty result means the path was
 * refused. CourseClassBar works on the parsed list and depends on its order.
 */
#include "tutorials/lesson_lists.h"

#include "foundation/text_helpers.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "platform/string_list.h"

namespace hlxk {

namespace {

// The trimmed, non-empty lines of a reply that is not too large.
std::vector<AnsiString> ListRows(std::string_view text) {
  std::vector<AnsiString> rows;
  // Tested before the text is split, so an oversized reply costs no further work.
  if (text.size() > kMaxListBytes) return rows;
  const TStringList lines{text};
  for (const AnsiString& line : lines) {
    AnsiString row = Trim(line);
    if (row.empty()) continue;
    rows.push_back(std::move(row));
    // Blank lines were skipped above and do not count towards the limit.
    if (rows.size() >= kMaxListRows) break;
  }
  return rows;
}

struct TRow {
  AnsiString name;
  TStringList fields;
};

// Name before the first "=", the fields after it split at ";".
TRow SplitRow(std::string_view row) {
  TRow out;
  const size_t eq = row.find('=');
  // Without "=", eq is npos and substr takes the whole row as the name; the fields then stay
  // empty. "Cats=a/list.txt;icon=3" gives the name "Cats" and two fields.
  out.name = AnsiString(row.substr(0, eq));
  if (eq != std::string_view::npos) SplitToList(";", row.substr(eq + 1), out.fields);
  return out;
}

AnsiString FieldKey(std::string_view field) { return AnsiString(field.substr(0, field.find('='))); }
AnsiString FieldValue(std::string_view field) {
  const size_t eq = field.find('=');
  return eq == std::string_view::npos ? AnsiString() : AnsiString(field.substr(eq + 1));
}

// Expects one part already split at "/", as it does not test for that character itself. Bytes are
// unsigned so that GBK bytes from 0x80 up are not taken for control codes.
bool IsPlainName(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (unsigned char c : part)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  return true;
}

AnsiString Replaced(std::string_view text, std::string_view from, char to) {
  AnsiString out(text);
  for (char& c : out)
    if (from.find(c) != std::string_view::npos) c = to;
  return out;
}

AnsiString StudyFolder(std::string_view tempFolder) {
  AnsiString folder(tempFolder);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "study\\";
}

}  // namespace

std::vector<TCourse> ParseCourseList(std::string_view text) {
  std::vector<TCourse> courses;
  for (const AnsiString& row : ListRows(text)) {
    TRow r = SplitRow(row);
    TCourse course;
    course.name = r.name;
    if (r.fields.Count() > 0) course.listPath = Trim(r.fields[0]);
    if (r.fields.Count() > 1) {
      const int n = TextToInt(Trim(FieldValue(r.fields[1])));
      // Numbers outside the accepted set leave the default: 7 is taken, while 1 and 11 give 0.
      if ((n >= 2 && n <= 10) || n == 100) course.icon = n;
    }
    // The class is never the last field.
    for (int i = 0; i + 1 < r.fields.Count(); ++i)
      if (Trim(FieldKey(r.fields[i])) == "class") course.klass = FieldValue(r.fields[i]);
    courses.push_back(std::move(course));
  }
  return courses;
}

std::vector<TLesson> ParseLessonList(std::string_view text) {
  std::vector<TLesson> lessons;
  for (const AnsiString& row : ListRows(text)) {
    TRow r = SplitRow(row);
    TLesson lesson;
    lesson.name = r.name;
    if (r.fields.Count() > 0) lesson.file = Trim(r.fields[0]);
    // Starts at 1 because field 0 is the file name, whatever it looks like.
    for (int i = 1; i < r.fields.Count(); ++i) {
      const AnsiString key = Trim(FieldKey(r.fields[i]));
      if (key == "jpg") {
        const AnsiString value = Trim(FieldValue(r.fields[i]));
        // A "0" borrows the lesson's own path, so "cat.tzp" previews as "cat.png". This needs
        // lesson.file, which is set before the loop.
        lesson.preview = value == "0" ? platform::ChangeFileExt(lesson.file, ".png") : value;
      } else if (key == "doc") {
        // Fields were split at ";", so a description ends at its first semicolon.
        lesson.description = FieldValue(r.fields[i]);
      }
    }
    lessons.push_back(std::move(lesson));
  }
  return lessons;
}

AnsiString CourseFolder(std::string_view listPath) {
  // "a/b/list.txt" gives "a/b"; "list.txt" has no folder and gives an empty text.
  const size_t slash = listPath.rfind('/');
  return slash == std::string_view::npos ? AnsiString() : AnsiString(listPath.substr(0, slash));
}

AnsiString LessonServicePath(std::string_view courseFolder, std::string_view name) {
  if (courseFolder.empty()) return AnsiString(name);
  return AnsiString(courseFolder) + "/" + AnsiString(name);
}

bool IsSafeServicePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxServicePathBytes) return false;
  size_t from = 0;
  while (true) {
    const size_t slash = path.find('/', from);
    // A leading, doubled or trailing "/" yields an empty part, which is refused: in "a//b" the
    // second part is empty.
    if (!IsPlainName(path.substr(from, slash == std::string_view::npos ? path.npos : slash - from))) return false;
    if (slash == std::string_view::npos) return true;
    from = slash + 1;
  }
}

// Parts are encoded one by one so that the "/" between them stays a separator. The path is not
// checked here.
AnsiString ServicePathForRequest(std::string_view path) {
  AnsiString out;
  size_t from = 0;
  while (true) {
    const size_t slash = path.find('/', from);
    out += TData_Http::EncodeQueryValue(path.substr(from, slash == std::string_view::npos ? path.npos : slash - from));
    if (slash == std::string_view::npos) return out;
    out += '/';
    from = slash + 1;
  }
}

AnsiString PreviewCachePath(std::string_view tempFolder, std::string_view servicePath) {
  if (!IsSafeServicePath(servicePath)) return {};
  // Subfolders are kept, so "a/b.png" becomes "study\a\b.png". LessonCachePath flattens the same
  // path to "study\a_b.png".
  return StudyFolder(tempFolder) + Replaced(servicePath, "/", '\\');
}

AnsiString LessonCachePath(std::string_view tempFolder, std::string_view servicePath) {
  if (!IsSafeServicePath(servicePath)) return {};
  return StudyFolder(tempFolder) + Replaced(servicePath, "/\\", '_');
}

bool IsProgramPackage(std::string_view path) { return EqualsNoCase(platform::ExtractFileExt(path), ".gm"); }

TClassBar CourseClassBar(const std::vector<TCourse>& courses, size_t row) {
  if (row >= courses.size()) return TClassBar::kNone;
  const AnsiString& own = courses[row].klass;
  // At either end of the list the missing neighbour counts as equal only for a course without a
  // class. Classes A, A, B give kLowerHalf, kUpperHalf, kNone; a single course without a class
  // gives kFull.
  const bool withPrevious = row > 0 ? courses[row - 1].klass == own : own.empty();
  const bool withNext = row + 1 < courses.size() ? courses[row + 1].klass == own : own.empty();
  if (withPrevious && withNext) return TClassBar::kFull;
  if (withPrevious) return TClassBar::kUpperHalf;
  if (withNext) return TClassBar::kLowerHalf;
  return TClassBar::kNone;
}

}  // namespace hlxk
