// Labelled statement arguments, script-text tests, TAB field lists and the
// line-length check.
#include "foundation/argument_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {

// --- Labelled arguments -------------------------------------------------------

namespace {

// One pass over a labelled list: on_item(value) for every item that a ","
// ends, and at the end for the last item when it has a label; on_item
// returns false to stop.  True when the last item has a label.
template <class OnItem>
bool ScanLabelledItems(std::string_view list, OnItem&& on_item) {
  bool inValue = false;
  AnsiString current;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == ':') {
      current.clear();
      inValue = true;
    } else if (c == '"') {
      size_t close = list.find('"', i + 1);
      if (close == std::string_view::npos) close = list.size() - 1;
      current.append(list.substr(i, close - i + 1));
      i = close;
    } else if (c == ',') {
      if (!on_item(current)) return inValue;
      current.clear();
      inValue = false;
    } else if (inValue) {
      current += c;
    }
  }
  if (inValue) on_item(current);
  return inValue;
}

}  // namespace

AnsiString GetLabelledArg(int n, std::string_view list) {
  int item = 0;
  AnsiString found;
  ScanLabelledItems(list, [&](const AnsiString& value) {
    if (item++ != n) return true;
    found = value;
    return false;
  });
  return found;
}

AnsiString StripArgLabels(std::string_view list, bool* last_labelled) {
  AnsiString out;
  bool first = true;
  const bool labelled = ScanLabelledItems(list, [&](const AnsiString& value) {
    if (!first) out += ',';
    first = false;
    out += value;
    return true;
  });
  if (last_labelled) *last_labelled = labelled;
  return out;
}

namespace {

// The trimmed items of a labelled list: cut at every "," outside a
// double-quoted stretch (an unclosed quote runs to the end), as
// GetLabelledArg reads them.
void SplitLabelledItems(std::string_view list, TStringList& items) {
  items.Clear();
  size_t start = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == '"') {
      const size_t close = list.find('"', i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (list[i] == ',') {
      items.Add(Trim(list.substr(start, i - start)));
      start = i + 1;
    }
  }
  items.Add(Trim(list.substr(start)));
}

}  // namespace

AnsiString SetLabelledArg(int n, std::string_view list, std::string_view value) {
  if (n < 0) return AnsiString(list);
  TStringList items;
  SplitLabelledItems(list, items);
  while (items.Count() < n + 1) items.Add("para:");
  items[n] = SplitBefore(":", items[n]) + ":" + AnsiString(value);
  return JoinWithChar(items, ',');
}

AnsiString MakeArgTextSafe(std::string_view text) {
  using namespace hlxk::literals;
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A double-byte character stays whole: its trail byte may be 0x7C, the
    // byte of "|".
    if (static_cast<unsigned char>(c) > 0x80 && i + 1 < text.size()) {
      out += c;
      out += text[++i];
      continue;
    }
    switch (c) {
      case ',': out += "，"_gbk; break;
      case ':': out += "："_gbk; break;
      case '\x03':
      case '\t':
      case '\n':
      case '\r':
      case '|': break;
      default: out += c;
    }
  }
  return out;
}

AnsiString CalledFunctionName(std::string_view statement) {
  if (statement.find('(') == std::string_view::npos) return {};
  AnsiString name = Trim(SplitBefore("(", statement));
  if (statement.find('=') != std::string_view::npos) name = Trim(SplitAfter("=", name));
  return name;
}

AnsiString StripSpaceDash(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != ' ' && c != '-' && c != '_') out += c;
  return out;
}

// --- TAB field lists ----------------------------------------------------------

AnsiString TabFieldValue(std::string_view text, std::string_view key) {
  return ValueOfTabItemKey(text, key);
}

AnsiString SetTabFieldValue(std::string_view text, std::string_view key, std::string_view value) {
  AnsiString field(key);
  field += '=';
  field += value;
  if (text.empty()) return value.empty() ? AnsiString() : field;
  TStringList fields;
  SplitTabs(text, fields);
  AnsiString out;
  bool found = false;
  for (int i = 0; i < fields.Count(); ++i) {
    if (i > 0) out += '\t';
    if (EqualsNoCase(SplitBefore("=", fields[i]), key)) {
      found = true;
      if (!value.empty()) out += field;
    } else {
      out += fields[i];
    }
  }
  if (!found && !value.empty()) out += '\t' + field;
  return out;
}

// --- URL texts and small tests ------------------------------------------------

bool IsDigitsOnly(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool CheckLineLengths(const TStringList& lines, int limit) {
  using namespace hlxk::literals;
  for (int i = 0; i < lines.Count(); ++i) {
    if (static_cast<long>(lines[i].size()) <= static_cast<long>(limit)) continue;
    const AnsiString text = "第"_gbk + IntToText(i + 1) + "行文字太长，不能大于"_gbk +
                            IntToText(limit / 2) + "个汉字("_gbk + IntToText(limit) + "字符)"_gbk;
    platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  return true;
}

}  // namespace hlxk
