/*
 * Converts editor settings between a TEditorSettings and key=value text, with two wrappers that
 * read and write that text as a file. Both directions need the same withKeyColour: text written
 * with it and read without it turns the Key_Color line into a source line. The program text
 * travels in the same file as the settings, one prefixed line each.
 */
#include "textlang/program_editor_settings.h"

#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/file_io.h"

namespace hlxk {

TEditorSettings ReadEditorSettings(std::string_view text, bool withKeyColour) {
  TEditorSettings s;
  const TStringList lines(text);
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    const AnsiString key = eq == AnsiString::npos ? AnsiString() : line.substr(0, eq);
    const AnsiString value = eq == AnsiString::npos ? AnsiString() : line.substr(eq + 1);
    if (EqualsNoCase(key, "FontSize"))
      s.FontSize = std::clamp(TextToInt(Trim(value)), kEditorMinFontSize, kEditorMaxFontSize);
    else if (EqualsNoCase(key, "FileName"))
      s.FileName = value;
    else if (withKeyColour && EqualsNoCase(key, "Key_Color"))
      s.KeyColour = IsTrueText(Trim(value));
    else if (EqualsNoCase(key, "V"))
      s.Source.Add(value);
    else
      s.Source.Add(line);
  }
  return s;
}

AnsiString EditorSettingsText(const TEditorSettings& settings, bool withKeyColour) {
  TStringList out;
  out.Add("FontSize=" + IntToText(settings.FontSize));
  out.Add("FileName=" + settings.FileName);
  if (withKeyColour) out.Add("Key_Color=" + BoolToText(settings.KeyColour));
  // The prefix protects source that looks like a setting: FontSize=3 goes out as V=FontSize=3 and
  // reads back whole, where the bare line would change the font size.
  for (const AnsiString& line : settings.Source) out.Add("V=" + TrimRight(line));
  return out.Text();
}

bool LoadEditorSettings(std::string_view path, bool withKeyColour, TEditorSettings& out) {
  std::string bytes;
  // On failure out keeps what the caller had in it.
  if (!platform::ReadWholeFile(path, bytes)) return false;
  out = ReadEditorSettings(bytes, withKeyColour);
  return true;
}

bool SaveEditorSettings(std::string_view path, bool withKeyColour, const TEditorSettings& settings) {
  if (settings.Source.Empty()) return false;
  return platform::WriteWholeFile(path, EditorSettingsText(settings, withKeyColour)).ok;
}

}  // namespace hlxk
