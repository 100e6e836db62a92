// Collecting the files a C-like program names, when its folder is packed:
// materials, tracks, expressions, backgrounds, pictures and sounds are
// copied (or written from the library) into the package folder.
//
// Only files of the program's own folder, the user resource folder and the
// sound folder are copied without asking; a file elsewhere is listed, and
// the user is asked once for all of them.  A name that climbs out of a
// folder ("..") is refused.  Every copy that fails is reported.
#include <QFile>
#include <vector>

#include "foundation/argument_text.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/c_file_collection.h"
#include "textlang/c_interpreter.h"
#include "textlang/script_paths.h"

namespace hlxk {

namespace {

// Argument k of a call when it is written as a quoted text, unquoted;
// empty otherwise.
AnsiString QuotedArg(const AnsiString& statement, int k) {
  // Everything between the first "(" and the last ")" is the argument text, so parentheses nested
  // in an argument stay inside it. When the ")" is missing or stands before the "(", the rest of
  // the statement is taken.
  const size_t open = statement.find('(');
  const size_t close = statement.rfind(')');
  if (open == AnsiString::npos) return {};
  const AnsiString args =
      statement.substr(open + 1, close == AnsiString::npos || close < open ? AnsiString::npos
                                                                         : close - open - 1);
  TStringList items;
  SplitCommaQuoted(args, items);
  // A k past the last argument gives empty, the same answer as for a variable, a number or an
  // empty quoted text. Callers cannot tell these cases apart.
  if (k >= items.Count()) return {};
  const AnsiString item = Trim(items[k]);
  if (item.empty() || (item[0] != '"' && item[0] != '\'')) return {};
  return TrimUnquoteArg(item);
}

}  // namespace

CFileCollection DefaultCFileCollection() {
  // documentFolder stays empty and documentMaterials null here, so xk_bk looks into no document
  // unless the caller fills them in.
  CFileCollection where;
  where.resourceFolder = UserResourceFolder;
  where.applicationFolder = ProgramFolderPath;
  where.soundFolder = platform::JoinPath(ProgramFolderPath, "声音素材"_gbk);
  return where;
}

bool CollectCFiles(TPro_c& c, const CFileCollection& where, const AnsiString& targetFolder,
                   bool copyLibrary, const AnsiString& programFile) {
  std::string bytes;
  // Both checks come before anything in the interpreter is touched, so a refused file leaves its
  // Lines and ProgramFile as they were.
  if (!platform::ReadWholeFile(programFile, bytes, platform::kMaxProgramTextBytes) ||
      platform::CheckLineBounds(bytes, platform::kProgramTextLines) != platform::LineSplit::Ok) {
    c.AddMessage("文件"_gbk + platform::DisplayPath(programFile) + "不能读取"_gbk);
    return false;
  }
  TStringList ownLines;
  // An interpreter without a list borrows this local one for the duration of the call. The pointer
  // has to be taken back before returning, or it would dangle. A list lent by the editor stays in
  // place and keeps the new statements.
  if (!c.Lines) c.Lines = &ownLines;
  c.ProgramFile = programFile;
  c.SplitCSource(bytes, *c.Lines);
  const TStringList& lines = *c.Lines;
  const bool ok = CollectProgramFiles(lines, where, targetFolder, copyLibrary, programFile, c.Runtime,
                                      [&](int index, const AnsiString& text) {
                                        // The message is tied to its source line: for an entry
                                        // "12=xk_load(...)" CurrentLine becomes "12" before
                                        // AddMessage runs. The range check covers the index -1
                                        // that stands before the first line.
                                        if (index >= 0 && index < lines.Count())
                                          c.CurrentLine = SplitBefore("=", lines[index]);
                                        c.AddMessage(text);
                                      });
  if (c.Lines == &ownLines) c.Lines = nullptr;
  return ok;
}

bool CollectProgramFiles(const TStringList& lines, const CFileCollection& where,
                         const AnsiString& targetFolder, bool copyLibrary,
                         const AnsiString& programFile, ScriptRuntime* runtime,
                         const std::function<void(int, const AnsiString&)>& report) {
  int current = -1;
  // Holds current by reference, so each message carries the index the loop has reached at that
  // moment, not the one at construction.
  struct Messages {
    const std::function<void(int, const AnsiString&)>& report;
    int& current;
    void AddMessage(const AnsiString& text) const { report(current, text); }
  } c{report, current};
  if (runtime) runtime->SpeechCount = 0;
  int speech = 0;
  int wav = 0;
  bool ok = true;

  const AnsiString programFolder = platform::ExtractFileDir(programFile);
  // The order is the search order for a name without a folder: a file beside the program wins over
  // one of the same name in the resource folder, and that one over the sound folder.
  const std::vector<AnsiString> trusted = {programFolder, where.resourceFolder, where.soundFolder};
  struct Pending {
    AnsiString from, to;
  };
  std::vector<Pending> outside;

  auto copyFile = [&](const AnsiString& from, const AnsiString& to) {
    // A target that exists already is kept and counts as success. A file named by several calls is
    // therefore copied once, and the first source to reach a target name stays.
    if (platform::FileExists(to)) return;
    const platform::FileResult r = platform::CopyWholeFile(from, to);
    if (!r.ok) {
      c.AddMessage("复制文件"_gbk + from + "失败："_gbk + r.reason);
      ok = false;
    }
  };
  auto writeText = [&](const AnsiString& to, const AnsiString& text) {
    const platform::FileResult r = platform::WriteWholeFile(to, text);
    if (!r.ok) {
      c.AddMessage(platform::SaveFailedMessage(r, to));
      ok = false;
    }
  };
  // A named file: found beside the program, in the resource or the sound
  // folder, copied as it is; one elsewhere waits for the question.
  auto collectFile = [&](const AnsiString& name, const AnsiString& targetName) {
    if (PathClimbsOut(name)) {
      c.AddMessage(name + "的文件名不能含有..，没有复制"_gbk);
      ok = false;
      return;
    }
    const AnsiString to = platform::JoinPath(targetFolder, targetName);
    // A bare name is searched for in the trusted folders. A name with a folder part is taken as
    // the path it is, and only its location decides between copying now and asking later.
    const bool bare = platform::ExtractFileName(name) == name;
    if (bare) {
      for (const AnsiString& folder : trusted) {
        if (folder.empty()) continue;
        const AnsiString from = platform::JoinPath(folder, name);
        if (platform::FileExists(from)) {
          copyFile(from, to);
          return;
        }
      }
      return;  // not there: nothing to copy
    }
    if (!platform::FileExists(name)) return;
    for (const AnsiString& folder : trusted)
      if (PathInsideFolder(folder, name)) {
        copyFile(name, to);
        return;
      }
    // Waiting here does not touch ok, and neither does a No from the user: a file left out by
    // choice is no failure.
    outside.push_back({name, to});
  };

  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    current = i;
    const AnsiString statement = SplitAfter("=", line);
    const AnsiString name = CalledFunctionName(statement);
    if (name.empty()) continue;
    // Reports an argument that is not a quoted text. Its callers then return false at once, which
    // also drops the files still waiting in outside, while copies made so far remain in the target
    // folder.
    auto required = [&](int k) {
      const AnsiString a = QuotedArg(statement, k);
      if (a.empty()) {
        c.AddMessage(name + "的参数不能为变量或空"_gbk);
        ok = false;
      }
      return a;
    };
    if (name == "xk_load" || name == "xk_load_all") {
      const AnsiString a = required(0);
      if (a.empty()) return false;
      // Unlike a missing argument, a name with a folder part skips only this statement. The
      // collection goes on, but its result will be false.
      if (PathClimbsOut(a) || platform::ExtractFileName(a) != a) {
        c.AddMessage(a + "的文件名不能含有文件夹，没有复制"_gbk);
        ok = false;
        continue;
      }
      const AnsiString own = platform::JoinPath(where.resourceFolder, a + ".sc");
      const AnsiString to = platform::JoinPath(targetFolder, a + ".sc");
      // The user's own material takes precedence over the library's. If neither has it, or
      // copyLibrary is off and there is no own file, nothing is written and nothing reported.
      if (!where.resourceFolder.empty() && platform::FileExists(own)) {
        copyFile(own, to);
      } else if (copyLibrary) {
        const AnsiString text = GetMaterialText(a);
        if (!text.empty()) writeText(to, text);
      }
    } else if (name == "xk_tts") {
      const AnsiString voice = required(0);
      if (voice.empty()) return false;
      const AnsiString speakFolder = platform::JoinPath(where.applicationFolder, "speak");
      // The spoken file and its copy are numbered from 0 in the order of the calls, and both
      // counters advance even when speech fails. If the second of three calls fails, the package
      // gets 0.wav and 2.wav, so the later ones keep their places.
      const AnsiString spoken =
          platform::JoinPath(speakFolder, "xk_tts" + IntToText(speech) + ".wav");
      ++speech;
      platform::ForceDirectories(speakFolder);
      // Numbering restarts with each collection, so a file of this name may remain from an earlier
      // one. Removing it first keeps old speech from standing in for the new.
      QFile::remove(platform::ModelToQPath(spoken));
      if (SpeakWithTtsHelper(where.applicationFolder, speakFolder, voice, QuotedArg(statement, 1),
                             spoken, 50, 50, 50, 2)) {
        copyFile(spoken, platform::JoinPath(targetFolder, IntToText(wav) + ".wav"));
      } else {
        c.AddMessage("语音文件"_gbk + spoken + "没有生成"_gbk);
        ok = false;
      }
      ++wav;
    } else if (name == "xk_act_select" || name == "xk_exp_select") {
      const AnsiString a = required(0);
      if (a.empty()) return false;
      // Tracks and expressions come from the library alone, so without copyLibrary, or for a name
      // with a folder part, the statement is passed over without a message.
      if (platform::ExtractFileName(a) != a || !copyLibrary) continue;
      const bool track = name == "xk_act_select";
      const AnsiString text = track ? GetTrackText(a) : GetExpressionText(a);
      if (!text.empty())
        writeText(platform::JoinPath(targetFolder, a + (track ? ".trk" : ".hap")), text);
    } else if (name == "xk_bk") {
      // QuotedArg is used directly instead of required, so a background given as a variable is
      // skipped quietly and does not end the collection.
      const AnsiString a = QuotedArg(statement, 0);
      if (a.empty()) continue;
      if (EqualsNoCase(platform::ExtractFileExt(a), ".hl")) {
        // A path goes through collectFile to get the same ".." refusal and the question for
        // outside files. The target keeps the plain file name, without the "_o_" put before other
        // named files.
        if (PathClimbsOut(a) || platform::ExtractFileName(a) != a) {
          collectFile(a, platform::ExtractFileName(a));
          continue;
        }
        // The resource folder comes before the document's folder, and the first match ends the
        // search.
        for (const AnsiString& folder : {where.resourceFolder, where.documentFolder}) {
          const AnsiString from = platform::JoinPath(folder, a);
          if (!folder.empty() && platform::FileExists(from)) {
            copyFile(from, platform::JoinPath(targetFolder, a));
            break;
          }
        }
      } else if (copyLibrary && platform::ExtractFileName(a) == a) {
        // A name without .hl is a library background. The document's material blocks are consulted
        // only when the library gives no text, and a block found there is wrapped in L and LEnd
        // lines to make a file of its own.
        const AnsiString resource = BackgroundResourceName(a);
        AnsiString text = resource.empty() ? AnsiString() : LoadResourceText(resource);
        if (text.empty() && where.documentMaterials) {
          const AnsiString block = FindMaterialBlock(*where.documentMaterials, a);
          if (!block.empty()) text = "L\r\n" + block + "LEnd\r\n";
        }
        if (!text.empty()) writeText(platform::JoinPath(targetFolder, a + ".hl"), text);
      }
    } else if (name == "xk_load_file" || name == "xk_load_file_all" || name == "xk_read_file" ||
               name == "xk_read_jpg" || name == "xk_playsound" || name == "xk_playsound_bk") {
      const AnsiString a = required(0);
      if (a.empty()) return false;
      // The folder part is dropped and the name marked: "pics/a.jpg" arrives as "_o_a.jpg".
      collectFile(a, "_o_" + platform::ExtractFileName(a));
    }
  }

  // Asked after the loop so that one question covers the whole program. Failures of these copies
  // still turn the result false.
  if (!outside.empty()) {
    std::vector<AnsiString> files;
    for (const Pending& p : outside) files.push_back(p.from);
    if (AskToCopyOutsideFiles(files))
      for (const Pending& p : outside) copyFile(p.from, p.to);
  }
  return ok;
}

bool AskToCopyOutsideFiles(const std::vector<AnsiString>& files) {
  // With nothing to ask about, no box is shown and the answer is No.
  if (files.empty()) return false;
  AnsiString list;
  for (const AnsiString& f : files) list += "\r\n" + f;
  return platform::Ui().ShowMessage(
             "下面的文件不在程序、资源或声音文件夹中，也复制到打包文件夹吗？"_gbk + list,
             "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes;
}

}  // namespace hlxk
