// The whole-program commands of the speaker and role menus: speakers set
// from the selected material, random actions and end mouths, the voice and
// speed of speech, one role replaced by another, and the lead actor's
// picture or video.
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/material_lookup.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// The items a person statement keeps its speaker, action, manner, speed,
// repeat word and end mouth in (-1: none).
struct PersonColumns {
  // Held as a UTF-8 literal; PersonColumnsOf converts it to GBK before comparing, since statement
  // keywords are GBK text.
  const char* keyword;
  // Items count from 0. Code must test a column for -1 before it hands it to SetParamValue or
  // StatementArg.
  int speaker, action, manner, speed, repeat, mouth;
};

namespace {

// Gives a pointer into a static table, so it stays valid for the whole run, or nullptr for a
// keyword that is no person statement; callers skip such lines. The comparison is exact.
const PersonColumns* PersonColumnsOf(std::string_view keyword) {
  // The columns follow the field order of PersonColumns: 字幕 has its speaker in item 3, action in
  // 4, manner in 5, speed in 6, repeat word in 7 and mouth in 8. 人物表情 has a mouth and nothing
  // else, 人物动作 an action without a speaker, so loops that test different columns reach different
  // statements.
  static const PersonColumns kColumns[] = {
      {"字幕", 3, 4, 5, 6, 7, 8},         {"说话", 5, 6, 7, 8, -1, -1},
      {"配音", 4, 5, 6, 7, -1, -1},       {"动作表情", 0, 1, 2, 3, 5, 9},
      {"人物表情", -1, -1, -1, -1, -1, 4}, {"人物动作", -1, 0, 1, 4, -1, -1},
  };
  for (const PersonColumns& c : kColumns)
    if (keyword == platform::Utf8ToGbk(c.keyword)) return &c;
  return nullptr;
}

// The item naming the material a statement acts on; -1 for none.
int RoleItemOf(std::string_view keyword) {
  if (keyword == "调出素材"_gbk || keyword == "命名素材"_gbk || keyword == "动作表情"_gbk ||
      keyword == "选择素材"_gbk)
    return 0;
  // Items 5 and 3 are also the speaker columns of 说话 and 字幕 in PersonColumnsOf; the two tables
  // have to change together.
  if (keyword == "说话"_gbk) return 5;
  if (keyword == "字幕"_gbk) return 3;
  return -1;
}

// Hands back the raw dialog result. Callers compare it with kIdYes, so any other way of closing
// the box counts as no.
int Ask(const AnsiString& question) {
  return platform::Ui().ShowMessage(question, "提示"_gbk, platform::kMsgYesNo);
}

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// CountMessage("替换", 3) gives "替换3处!".
AnsiString CountMessage(const AnsiString& verb, int n) { return verb + IntToText(n) + "处!"_gbk; }

}  // namespace

// The drawn text is a comma list: its first item becomes the action, its second the manner, so
// "A,B" writes A and B. An item that is not there is written as empty and wipes the old value. The
// statement must have action, manner and, with slow set, speed columns.
AnsiString TProgramGraphModel::WithRandomAction(std::string_view line, const PersonColumns& c, bool slow,
                                                const AnsiString& drawn) {
  TStringList items;
  SplitCommaQuoted(drawn, items);
  AnsiString out = SetParamValue(line, c.action, items.Count() > 0 ? items[0] : AnsiString());
  out = SetParamValue(out, c.manner, items.Count() > 1 ? items[1] : AnsiString());
  if (slow) out = SetParamValue(out, c.speed, "慢一点"_gbk);
  return out;
}

AnsiString TProgramGraphModel::RandomEndMouth() {
  // Nothing can be drawn from an empty list. AddMouthShapes puts an empty item first, so a list
  // filled by it can yield an empty mouth as well.
  if (MouthShapes.Empty()) return {};
  return MouthShapes[Random->Random(MouthShapes.Count())];
}

// Works without a question and returns how many lines got a different text; the program is marked
// modified and redrawn when that count is above 0.
int TProgramGraphModel::SetSpeakerInRange(std::string_view name, int first, int last) {
  int changed = 0;
  // Both ends are inclusive and clipped: -5 to 100 in a program of 10 lines visits 0 to 9, and an
  // empty program ends at -1 and visits none.
  for (int i = std::max(first, 0); i <= std::min(last, ProgramLines.Count() - 1); ++i) {
    AnsiString& line = ProgramLines[i];
    const PersonColumns* c = PersonColumnsOf(StatementKeyword(line));
    // 人物动作 has neither a speaker nor a mouth and drops out here; 人物表情 stays in for its mouth.
    if (c == nullptr || (c->speaker < 0 && c->mouth < 0)) continue;
    // The edits go to a copy so that the result can be compared with the old line below.
    AnsiString next = line;
    if (c->speaker >= 0) next = SetParamValue(next, c->speaker, name);
    if (c->mouth >= 0) next = SetParamValue(next, c->mouth, RandomEndMouth());
    if (c->repeat >= 0) next = SetParamValue(next, c->repeat, RepeatNameOf(*Random));
    // When no default action is drawn, the line keeps the action it has.
    if (c->speaker >= 0 && c->action >= 0) {
      if (const std::optional<AnsiString> drawn = View().RandomDefaultAction())
        next = WithRandomAction(next, *c, true, *drawn);
    }
    if (next == line) continue;
    line = std::move(next);
    ++changed;
  }
  if (changed > 0) {
    Modified = true;
    Refresh();
    View().DesignChanged();
  }
  return changed;
}

// Returns false when the selection is unusable or the question is declined, and true after a yes,
// even if no line matched.
bool TProgramGraphModel::SetSpeakerFromSelected(int from, int to) {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) {
    Tell("没有选择模块"_gbk);
    return false;
  }
  if (StatementKeyword(ProgramLines[SelStart]) != "调出素材"_gbk) {
    Tell("不是调出素材模块"_gbk);
    return false;
  }
  if (Ask("替换吗?"_gbk) != platform::kIdYes) return false;
  const AnsiString name = StatementArg(ProgramLines[SelStart], 0);
  int changed = 0;
  for (int i = std::max(from, 0); i <= std::min(to, ProgramLines.Count() - 1); ++i) {
    AnsiString& line = ProgramLines[i];
    const PersonColumns* c = PersonColumnsOf(StatementKeyword(line));
    if (c == nullptr || (c->speaker < 0 && c->mouth < 0)) continue;
    if (c->speaker >= 0) line = SetParamValue(line, c->speaker, name);
    if (c->mouth >= 0) {
      const AnsiString mouth = RandomEndMouth();
      // A shape containing a comma is cut to the part before it; without a comma find gives npos
      // and substr keeps the whole text.
      line = SetParamValue(line, c->mouth, mouth.substr(0, mouth.find(',')));
    }
    if (c->repeat >= 0) line = SetParamValue(line, c->repeat, RepeatNameOf(*Random));
    // Counts each line it writes, even if the new text equals the old one, whereas
    // SetSpeakerInRange counts real differences.
    ++changed;
  }
  if (changed > 0) {
    Modified = true;
    Refresh();
    Tell(CountMessage("替换"_gbk, changed));
    View().DesignChanged();
  }
  return true;
}

// Mode 3 empties the speakers. The other modes draw random actions: mode 1 for lines whose action
// is still empty, mode 2 for lines spoken by the selected 调出素材 material, and further values for
// all lines with an action column.
void TProgramGraphModel::SetSpeakerActions(int mode, int from, bool ask, int to) {
  AnsiString material;
  if (mode == 2) {
    if (SelStart < 0 || SelStart >= ProgramLines.Count()) {
      Tell("没有选择调出素材模块"_gbk);
      return;
    }
    if (StatementKeyword(ProgramLines[SelStart]) != "调出素材"_gbk) {
      Tell("不是调出素材模块"_gbk);
      return;
    }
    material = StatementArg(ProgramLines[SelStart], 0);
  }
  // Mode 3 asks whatever the ask flag says; the other modes ask when it is set. The same flag
  // decides on the closing count message.
  if (mode == 3 ? Ask("清空吗?"_gbk) != platform::kIdYes : ask && Ask("设置吗?"_gbk) != platform::kIdYes) return;
  int changed = 0;
  for (int i = std::max(from, 0); i <= std::min(to, ProgramLines.Count() - 1); ++i) {
    AnsiString& line = ProgramLines[i];
    const PersonColumns* c = PersonColumnsOf(StatementKeyword(line));
    if (c == nullptr || c->action < 0) continue;
    if (mode == 3) {
      if (c->speaker < 0) continue;
      line = SetParamValue(line, c->speaker, "");
      ++changed;
      continue;
    }
    // A blank action counts as empty because of the Trim.
    if (mode == 1 && !Trim(StatementArg(line, c->action)).empty()) continue;
    // The speaker must match the material exactly, including case, unlike in ReplaceRole.
    if (mode == 2 && (c->speaker < 0 || StatementArg(line, c->speaker) != material)) continue;
    // Mode 2 leaves the stored speed alone, while the others set 慢一点. Without a default action,
    // action and manner are written empty.
    line = WithRandomAction(line, *c, mode != 2, View().RandomDefaultAction().value_or(AnsiString()));
    ++changed;
  }
  if (changed == 0) return;
  Modified = true;
  Refresh();
  if (ask) Tell(CountMessage("设置动作"_gbk, changed));
  View().DesignChanged();
}

void TProgramGraphModel::RandomEndMouths() {
  if (Ask("设置吗?"_gbk) != platform::kIdYes) return;
  int changed = 0;
  for (AnsiString& line : ProgramLines) {
    const std::string_view keyword = StatementKeyword(line);
    // These three keywords have a mouth column in PersonColumnsOf, which the unchecked pointer
    // below relies on; a keyword added here needs one there too.
    if (keyword != "字幕"_gbk && keyword != "动作表情"_gbk && keyword != "人物表情"_gbk) continue;
    line = SetParamValue(line, PersonColumnsOf(keyword)->mouth, RandomEndMouth());
    ++changed;
  }
  if (changed == 0) return;
  Modified = true;
  Refresh();
  Tell(CountMessage("设置嘴型"_gbk, changed));
  View().DesignChanged();
}

// Covers the selected lines, or the whole program when nothing valid is selected. With 10 lines, a
// selection of 4 to 20 gives 4 to 9; an end before the start gives the start line alone.
int TProgramGraphModel::SetSpeechItem(int item, std::string_view value) {
  int first = 0, last = ProgramLines.Count() - 1;
  if (SelStart >= 0 && SelStart < ProgramLines.Count()) {
    first = SelStart;
    last = std::min(std::max(SelStart, SelEnd), last);
  }
  int changed = 0;
  for (int i = first; i <= last; ++i) {
    if (StatementKeyword(ProgramLines[i]) != "说话"_gbk) continue;
    ProgramLines[i] = SetParamValue(ProgramLines[i], item, value);
    ++changed;
  }
  return changed;
}

int TProgramGraphModel::ReplaceRole(std::string_view from, std::string_view to) {
  int changed = 0;
  for (AnsiString& line : ProgramLines) {
    const int item = RoleItemOf(StatementKeyword(line));
    if (item < 0 || !EqualsNoCase(StatementArg(line, item), from)) continue;
    line = SetParamValue(line, item, to);
    ++changed;
  }
  if (changed > 0) View().DesignChanged();
  return changed;
}

// Walks down the program remembering the latest 调出素材 or 视频 and pairs it with each 作为主角 below it.
// "cat.png" followed by role A gives "A=CAT.PNG"; a role before any material gets "A=".
TStringList TProgramGraphModel::CollectLeadActors() {
  TStringList roles;
  FirstMaterialLine = -1;
  AnsiString material;
  for (int i = 0; i < ProgramLines.Count(); ++i) {
    const std::string_view keyword = StatementKeyword(ProgramLines[i]);
    if (keyword == "调出素材"_gbk || keyword == "视频"_gbk) {
      material = UpperAscii(StatementArg(ProgramLines[i], 0));
      if (FirstMaterialLine < 0) FirstMaterialLine = i;
    } else if (keyword == "作为主角"_gbk) {
      const AnsiString entry = StatementArg(ProgramLines[i], 0) + "=" + material;
      auto& lines = roles.Lines();
      // Inserting at the lower bound keeps the list sorted, which the next search depends on, and
      // lets an entry that is already there be dropped.
      const auto at = std::lower_bound(lines.begin(), lines.end(), entry);
      if (at == lines.end() || *at != entry) lines.insert(at, entry);
    }
  }
  return roles;
}

int TProgramGraphModel::ApplyLeadActorFile(std::string_view role, std::string_view keyword, std::string_view file) {
  // The stored value carries quotes; the display code takes them off again with TrimUnquote.
  const AnsiString value = "\"" + ShortenMaterialPath(file) + "\"";
  int remembered = -1, changed = 0;
  for (int i = 0; i < ProgramLines.Count(); ++i) {
    const std::string_view k = StatementKeyword(ProgramLines[i]);
    // The row to rewrite is the nearest one above the role with the given keyword; a matching role
    // before any such row changes nothing.
    if (k == keyword) remembered = i;
    else if (k == "作为主角"_gbk && remembered >= 0 && StatementArg(ProgramLines[i], 0) == role) {
      ProgramLines[remembered] = SetParamValue(ProgramLines[remembered], 0, value);
      ++changed;
    }
  }
  if (changed > 0) {
    Modified = true;
    View().DesignChanged();
  }
  Refresh();
  return changed;
}

}  // namespace hlxk
