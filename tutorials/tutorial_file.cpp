/*
 * Turns a tutorial's steps and settings into one text and back, and stores that text either as it
 * is or packed. One table of keys drives both directions: writing walks it from top to bottom, and
 * reading looks up the key of each line in it. A line that finds no entry becomes a step, so the
 * table alone decides what counts as a setting. The two file functions put the storage and the
 * error messages around the text functions, and both ask the same name test, so a file is read the
 * way it was written.
 */
#include "tutorials/tutorial_file.h"

#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using Key = TStoredKey<TTutorialSettings, TTutorialWriteContext, const TTutorialSettings>;

// A text setting stored with its CR and LF as bytes 05 and 06.
template <AnsiString TTutorialSettings::*M>
void ReadBroken56(TTutorialSettings& s, std::string_view v) {
  s.*M = UnescapeBreaks56(v);
}
template <AnsiString TTutorialSettings::*M>
void WriteBroken56(const Key& k, const TTutorialSettings& s, const TTutorialWriteContext&, KeyLineWriter& w) {
  // An empty text gets no line. Reading resets the settings first, so a missing line comes back as
  // the same empty text.
  if (!(s.*M).empty()) w.Line(k.name, EscapeBreaks56(s.*M));
}
template <AnsiString TTutorialSettings::*M>
constexpr Key Broken56(std::string_view name) {
  return Key::Custom(name, &ReadBroken56<M>, &WriteBroken56<M>);
}

// The paper lines go when the paper is of another width than the usual
// 800 (a width of 600 counts as usual too; the height is not looked at).
bool OtherPaper(const TTutorialSettings&, const TTutorialWriteContext& c) {
  return c.paperWidth != 800 && c.paperWidth != 600;
}

// The settings lines in the order they are written after the steps.
constexpr Key kSettingsKeys[] = {
    Key::Field<&TTutorialSettings::materials>("sc", TKeyWrite::kIfSet),
    Key::Custom(
        "not_url", [](TTutorialSettings& s, std::string_view v) { s.showUrlAtEnd = v != "1"; },
        [](const Key& k, const TTutorialSettings& s, const TTutorialWriteContext&, KeyLineWriter& w) {
          // The stored flag is the reverse of the field. Only the exact value "1" switches the
          // address off; "not_url=0" or an empty value leaves it on, which is also what Reset
          // sets, so the "on" state needs no line.
          if (!s.showUrlAtEnd) w.Line(k.name, "1");
        }),
    Key::Field<&TTutorialSettings::captionColour>("FontColor"),
    Key::Field<&TTutorialSettings::captionOutline>("FontColorB"),
    Key::Field<&TTutorialSettings::backgroundMusic>("bk_music", TKeyWrite::kIfSet),
    Broken56<&TTutorialSettings::coverText>("Cover_Text"),
    Key::Unless<&TTutorialSettings::speed, kTutorialDefaultSpeed>("voice_speed"),
    Broken56<&TTutorialSettings::coverConfig>("Cover_Config"),
    Key::Field<&TTutorialSettings::sideNoticeFontSize>("LabAdv_Font_Size", TKeyWrite::kIfSet),
    Key::Field<&TTutorialSettings::coverPicture>("Cover_Jpg", TKeyWrite::kIfSet),
    Broken56<&TTutorialSettings::sideNoticeText>("Adv_Text"),
    Key::Field<&TTutorialSettings::paperWidth>("Paper_width")
        .Writing([](const Key&, const TTutorialSettings&, const TTutorialWriteContext& c, KeyLineWriter& w) {
          // This one entry writes both paper lines. The height has an entry of its own further
          // down for reading alone; without it a "Paper_height" line would be taken for a step.
          w.Int("Paper_width", c.paperWidth);
          w.Int("Paper_height", c.paperHeight);
        })
        .If(OtherPaper),
    Key::Field<&TTutorialSettings::paperHeight>("Paper_height", TKeyWrite::kNever),
    Key::Field<&TTutorialSettings::fileName>("filename", TKeyWrite::kIfSet),
    Key::Field<&TTutorialSettings::builtBy>("ver").Writing(
        [](const Key& k, const TTutorialSettings&, const TTutorialWriteContext& c, KeyLineWriter& w) {
          // The build comes from the context, so a tutorial that is read and saved again carries
          // the build that saved it, not the one held in builtBy.
          w.Line(k.name, c.buildNo);
        }),
    Key::Field<&TTutorialSettings::language>("language"),
    Key::Field<&TTutorialSettings::voiceName>("voicename")
        .Writing([](const Key& k, const TTutorialSettings&, const TTutorialWriteContext& c, KeyLineWriter& w) {
          w.Line(k.name, c.voiceName);
        })
        .If([](const TTutorialSettings&, const TTutorialWriteContext& c) { return c.platformVoice; }),
};

std::string_view LineKey(std::string_view line) {
  // "FontColor=255" gives "FontColor". A line without "=" is a key as a whole, so a bare "sc"
  // still finds its entry and does not become a step.
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq);
}

AnsiString Shown(std::string_view path) { return platform::DisplayPath(path); }

}  // namespace

void TTutorialSettings::Reset() {
  showUrlAtEnd = true;
  coverConfig.clear();
  coverText.clear();
  backgroundMusic.clear();
  coverPicture.clear();
  sideNoticeText.clear();
  speed = kTutorialDefaultSpeed;
  sideNoticeFontSize = 0;
  materials.clear();
  builtBy.clear();
  voiceName.clear();
}

bool IsPlainTutorialName(std::string_view path) {
  return EqualsNoCase(platform::ExtractFileExt(path), ".tch");
}

AnsiString TutorialText(const TStringList& steps, const TTutorialSettings& settings,
                        const TTutorialWriteContext& context) {
  AnsiString text;
  KeyLineWriter w(text);
  for (const AnsiString& step : steps) {
    // Reading does not undo this: such a step comes back with bytes 05 and 06 in place of its
    // breaks, and whoever uses the field has to turn them back.
    if (step.find_first_of("\r\n") == AnsiString::npos)
      w.Raw(step);
    else
      w.Raw(EscapeBreaks56(step));
  }
  Key::WriteAll(kSettingsKeys, settings, context, w);
  return text;
}

platform::FileResult WriteTutorialFile(const TStringList& steps, const TTutorialSettings& settings,
                                       const TTutorialWriteContext& context, const AnsiString& path) {
  const AnsiString text = TutorialText(steps, settings, context);
  if (IsPlainTutorialName(path)) return platform::WriteWholeFile(path, text);
  return platform::WriteWholeFile(path, PackBytes(text, ".tmp"));
}

void ParseTutorialText(std::string_view text, TStringList& steps, TTutorialSettings& settings,
                       bool takeFileName) {
  settings.Reset();
  // A "filename" line met in the loop overwrites the field like any other setting, so the name is
  // kept here and put back at the end.
  const AnsiString keptName = settings.fileName;
  TStringList lines(text);
  steps.Clear();
  for (AnsiString& line : lines) {
    const Key* entry = Key::Find(kSettingsKeys, LineKey(line));
    if (entry == nullptr) {
      steps.Add(std::move(line));
      continue;
    }
    // The value starts after the first "=", so "Cover_Jpg=a=b" gives "a=b". A key without "=" is
    // read with an empty value.
    const size_t eq = line.find('=');
    if (entry->read != nullptr)
      entry->read(settings, eq == AnsiString::npos ? std::string_view{} : std::string_view(line).substr(eq + 1));
  }
  if (!takeFileName) settings.fileName = keptName;
}

platform::FileResult ReadTutorialFile(const AnsiString& path, TStringList& steps, TTutorialSettings& settings,
                                      bool takeFileName) {
  settings.Reset();
  std::string bytes;
  // The same limit holds for the bytes on disk and, further down, for the unpacked text, because a
  // small container can unpack to far more than its own size.
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kMaxUnpackedTextBytes);
  if (!read.ok)
    return platform::FileResult::Failed("教程文件无法读入（"_gbk + read.reason + "）："_gbk + Shown(path));
  if (IsPlainTutorialName(path)) {
    ParseTutorialText(bytes, steps, settings, takeFileName);
    return platform::FileResult::Ok();
  }
  std::string text;
  if (!UnpackBytes(bytes, text, nullptr, kMaxUnpackedTextBytes))
    return platform::FileResult::Failed("教程文件已损坏或不是教程文件，没有读入："_gbk + Shown(path));
  ParseTutorialText(text, steps, settings, takeFileName);
  return platform::FileResult::Ok();
}

}  // namespace hlxk
