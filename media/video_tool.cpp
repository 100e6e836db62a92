/*
 * Runs ffmpeg operations on one open file and describes the outcome in an HTML page. OpenFile
 * comes first, as it sets the current file, the video's size and the source line that the later
 * calls read. An operation settles its output name, runs its command with the shared Progress and
 * returns that name even if the command failed, so ShowResult checks that the file exists before
 * listing it. For the overlay editor, TakeFirstFrame loads the frame before RunOverlay reads the
 * selection. The trim and play-page functions at the end take what they need as arguments and use
 * no tool object.
 */
#include "media/video_tool.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "foundation/ffmpeg_commands.h"
#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/video_overlay.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"

namespace hlxk {

using namespace hlxk::literals;

const AnsiString& MediaFilesFilter() {
  // Built once, on the first call, so the returned reference stays valid for the rest of the
  // program.
  static const AnsiString filter =
      "视频文件(*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv)|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|音频文件(*.wav;*.mp3;*.m4a)|*.wav;*.mp3;*.m4a|所有文件(*.*)|*.*"_gbk;
  return filter;
}

namespace {

// Height in page pixels of a player whose preview line has an empty size field.
constexpr int kEmptySizeHeight = 50;

void Say(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// The value of a probe line "key=value".
AnsiString ProbeValue(const AnsiString& probe, std::string_view key) {
  const TStringList lines(probe);
  // The first matching line wins. The character after the key must be "=", so the key "size" does
  // not match "sizes=1"; the length test comes first to keep that index inside the line.
  for (const AnsiString& line : lines)
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
      return line.substr(key.size() + 1);
  return {};
}

// The wanted name, or after "文件已存在，覆盖吗？" the same name (the old file
// removed) or the first free numbered one; empty when none is free.
AnsiString OutputAsked(const AnsiString& wanted) {
  if (PathKind(wanted) == -1) return wanted;
  if (platform::Ui().ShowMessage("文件已存在，覆盖吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes) {
    // Once the old file is removed, it cannot pass for a new result in ShowResult when the command
    // fails.
    QFile::remove(platform::ModelToQPath(wanted));
    return wanted;
  }
  const AnsiString free = FreeNumberedName(wanted);
  // FreeNumberedName can return a name that is taken when its numbers run out, so its answer is
  // tested again.
  return PathKind(free) == -1 ? free : AnsiString();
}

// The TAB-separated fields of a preview line.
std::vector<AnsiString> Fields(const AnsiString& line) {
  // Starting with one empty field means that n tabs give n + 1 fields, empty ones included; an
  // empty line gives a single empty field.
  std::vector<AnsiString> out(1);
  for (char c : line) {
    if (c == '\t')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

TVideoTool::TVideoTool(AnsiString exeDir, AnsiString tempDir)
    : ExeDir(std::move(exeDir)), TempDir(std::move(tempDir)) {
  PreviewPage = platform::JoinPath(TempDir, "show_mp4.htm");
}

bool TVideoTool::IsSound() const {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(CurrentFile));
  // Only the extension decides, in upper or lower case; the content is not looked at. Cut chooses
  // its command by this answer, and ExtractSound refuses such a file.
  return ext == ".wav" || ext == ".mp3" || ext == ".m4a";
}

// "D:\a.mp4" splits into "D:\a" here and ".mp4" in Ext(), dot included, so Base() + suffix + Ext()
// names a file beside the source.
AnsiString TVideoTool::Base() const { return platform::ChangeFileExt(CurrentFile, ""); }
AnsiString TVideoTool::Ext() const { return platform::ExtractFileExt(CurrentFile); }

AnsiString TVideoTool::ProbeLine(const AnsiString& path) {
  const AnsiString probe = ProbeMedia(ExeDir, path, &Memo);
  // A value the probe lacks leaves an empty field, but both tabs are still written, so
  // PreviewPageText finds each field at its position.
  return path + "\t" + ProbeValue(probe, "times") + "\t" + ProbeValue(probe, "size");
}

bool TVideoTool::OpenFile(const AnsiString& path) {
  CurrentFile = path;
  const AnsiString probe = ProbeMedia(ExeDir, path, &Memo);
  const AnsiString times = ProbeValue(probe, "times");
  if (times.empty()) {
    Say("没有正常读取文件信息，检查是否是不规范的文件名，如文件名中有汉字、标点符号等。"_gbk);
    return false;
  }
  const AnsiString size = ProbeValue(probe, "size");
  const size_t x = size.find('x');
  // "1280x720" gives 1280 and 720. Without an "x" both become 0, which no target in Resize can
  // equal, because sides below 1 are refused there first.
  VideoWidth = x == AnsiString::npos ? 0 : TextToInt(Trim(size.substr(0, x)));
  VideoHeight = x == AnsiString::npos ? 0 : TextToInt(Trim(size.substr(x + 1)));
  SourceLine = path + "\t" + times + "\t" + size;
  return true;
}

namespace {

// The head and the opened body of the video pages, up to the centred block.
AnsiString VideoPageHead() {
  // The declared charset must agree with the bytes of the page, which are GBK literals and names
  // converted to GBK.
  return "<html>\r\n<head>\r\n<title>视频</title>\r\n"
         "<meta name=\"viewport\"content=\"width=device-width, initial-scale=1\"/>\r\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n</head>\r\n<body>\r\n"
         "<div align=\"center\">\r\n"_gbk;
}

// A model path as a page names it (in text and in src="…"): its
// file-system form, escaped.
AnsiString PageFileName(const AnsiString& path) {
  // Converted to GBK first and escaped last, so a quote or an ampersand in a file name cannot end
  // the src attribute early.
  return EscapeHtmlAttribute(platform::QStringToGbk(platform::ModelToQPath(path)));
}

}  // namespace

AnsiString TVideoTool::PreviewPageText(const TStringList& lines, int browserWidth) {
  AnsiString page = VideoPageHead();
  // Half the browser's width bounds both sides of a player: a width of 1000 gives ShrinkToFit a
  // box of 500 × 500.
  const int m = browserWidth / 2;
  // Runs backwards because ShowResult adds the open file first and the result second; the result
  // thus comes out on top.
  for (int i = lines.Count() - 1; i >= 0; --i) {
    const std::vector<AnsiString> parts = Fields(lines[i]);
    const AnsiString path = parts.size() > 0 ? parts[0] : AnsiString();
    const AnsiString times = parts.size() > 1 ? parts[1] : AnsiString();
    const AnsiString size = parts.size() > 2 ? parts[2] : AnsiString();
    const AnsiString file = PageFileName(path);
    page += "<p>文件:"_gbk + file + "</p>\r\n";
    // "-gif-" is the mark ShowResult writes in place of probed values. Such a line becomes a plain
    // image, without a length, a size or a player.
    if (times == "-gif-" || size == "-gif-") {
      page += "<p><img src=\"" + file + "\"></p>\r\n";
      continue;
    }
    const size_t x = size.find('x');
    int w = x == AnsiString::npos ? 0 : TextToInt(size.substr(0, x));
    int h = x == AnsiString::npos ? 0 : TextToInt(size.substr(x + 1));
    const platform::TSize fit = ShrinkToFit(w, h, m, m);
    // A side that comes out as 0, for instance from a size that could not be read, falls back to
    // the box's side.
    w = fit.cx > 0 ? fit.cx : m;
    h = fit.cy > 0 ? fit.cy : m;
    // Has to follow the fallback above, whose height it overrides: a line without a size gets a
    // low strip instead of a tall player.
    if (size.empty()) h = kEmptySizeHeight;
    page += "<p>时长:"_gbk + EscapeHtmlText(times) + "尺寸:"_gbk + EscapeHtmlText(size) + "</p>\r\n";
    page += "<p><embed id=\"mp4\" src=\"" + file + "\"  height=\"" + IntToText(h) + "\" width=\"" + IntToText(w) +
            "\"  allowscriptaccess=\"always\" allowfullscreen=\"true\" wmode=\"opaque\"  "
            "autostart=\"false\"></embed></p>\r\n";
  }
  return page + "</body>\r\n</html>\r\n";
}

bool TVideoTool::WritePreviewPage(const TStringList& lines, int browserWidth) {
  platform::ForceDirectories(TempDir);
  return SaveTextFile(PreviewPage, PreviewPageText(lines, browserWidth));
}

bool TVideoTool::ShowResult(const AnsiString& output, int browserWidth) {
  if (output.empty() || !platform::FileExists(output)) return false;
  TStringList lines;
  lines.Add(SourceLine);
  // A GIF gets the marks and is not probed. The page is built from these two lines in this order,
  // with the source line as OpenFile left it.
  lines.Add(EqualsNoCase(platform::ExtractFileExt(output), ".gif") ? output + "\t-gif-\t-gif-" : ProbeLine(output));
  WritePreviewPage(lines, browserWidth);
  return true;
}

AnsiString TVideoTool::Cut(const AnsiString& start, const AnsiString& duration) {
  if (CurrentFile.empty()) return {};
  if (start == duration) {
    Say("起止时间不能一样！"_gbk);
    return {};
  }
  const AnsiString out = FreeNumberedName(CurrentFile);
  // Cut does not ask about overwriting: it takes a free numbered name, and gives up with an empty
  // answer when even the last one tried is in use.
  if (PathKind(out) != -1) return {};
  if (IsSound())
    CutAudio(ExeDir, CurrentFile, out, start, duration, nullptr, Progress);
  else
    CutVideo(ExeDir, CurrentFile, out, start, duration, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::ExtractSound() {
  if (CurrentFile.empty()) return {};
  if (IsSound()) {
    Say("已是音频文件"_gbk);
    return {};
  }
  const AnsiString out = OutputAsked(Base() + "_split.wav");
  if (out.empty()) return {};
  // The intermediate sound lives in the temporary folder: a _split.mp3 of
  // the user's beside the video is never touched.
  platform::ForceDirectories(TempDir);
  const AnsiString mp3 = platform::JoinPath(TempDir, "video_tool_sound.mp3");
  // Clears what an interrupted run may have left, so that the conversion below can only read the
  // sound of this run.
  QFile::remove(platform::ModelToQPath(mp3));
  // The conversion runs only if the extraction succeeded. Otherwise the name is still returned,
  // but with no file behind it, and ShowResult answers false.
  if (ExtractAudio(ExeDir, CurrentFile, mp3, nullptr, Progress))
    ToPcm8kMonoWav(ExeDir, mp3, out, "1", nullptr, Progress);
  QFile::remove(platform::ModelToQPath(mp3));
  return out;
}

AnsiString TVideoTool::ExtractPicture() {
  if (CurrentFile.empty()) return {};
  const AnsiString out = OutputAsked(Base() + "_split.mp4");
  // The pattern of the single-command operations: an empty name skips the command and is itself
  // the answer that nothing ran.
  if (!out.empty()) StripSound(ExeDir, CurrentFile, out, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::Resize(int width, int height) {
  if (CurrentFile.empty() || width <= 0 || height <= 0) return {};
  if (width == VideoWidth && height == VideoHeight) return {};
  const AnsiString out = OutputAsked(Base() + "_" + IntToText(width) + "x" + IntToText(height) + Ext());
  if (!out.empty()) ResizeVideo(ExeDir, CurrentFile, out, width, height, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::Rotate(bool left) {
  if (CurrentFile.empty()) return {};
  const AnsiString out = OutputAsked(Base() + (left ? "_rotate_l" : "_rotate_r") + Ext());
  if (!out.empty()) RotateVideo(ExeDir, CurrentFile, out, left, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::ReplaceSound(const AnsiString& sound) {
  if (CurrentFile.empty() || sound.empty()) return {};
  const AnsiString out = OutputAsked(Base() + "_audio" + Ext());
  if (!out.empty()) ReplaceVideoSoundMp3(ExeDir, CurrentFile, sound, out, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::MixSound(const AnsiString& sound) {
  if (CurrentFile.empty() || sound.empty()) return {};
  const AnsiString out = OutputAsked(Base() + "_mix_audio" + Ext());
  if (!out.empty()) MixSoundIntoVideo(ExeDir, CurrentFile, sound, out, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::MakeGif() {
  if (CurrentFile.empty()) return {};
  const AnsiString out = OutputAsked(Base() + ".gif");
  if (out.empty()) return {};
  CommandLine c;
  // "-f gif" stands after the input and before the output, so ffmpeg applies it to the output; -y
  // is a global option that makes it overwrite without a prompt.
  c.Arg("-i").Path(CurrentFile).Args({"-f", "gif"}).Path(out).Arg("-y");
  RunFfmpegCommand(ExeDir, c, nullptr, Progress);
  return out;
}

AnsiString TVideoTool::TakeCover() {
  if (CurrentFile.empty()) return {};
  const AnsiString out = OutputAsked(Base() + ".jpg");
  if (out.empty()) return {};
  const int seconds = ClockToSeconds(MediaDurationClock(ExeDir, CurrentFile, &Memo));
  // Whole seconds with integer division: a length of 100 takes the frame at 33, and one below 3
  // takes the frame at 0.
  VideoFrameAtSecond(ExeDir, CurrentFile, out, seconds / 3, nullptr, Progress);
  Say(out);
  return out;
}

bool TVideoTool::SaveAs(const AnsiString& target) {
  // Saving onto the open file is refused, since ffmpeg would be reading and writing the same file;
  // case is ignored, as Windows does with file names.
  if (CurrentFile.empty() || target.empty() || EqualsNoCase(target, CurrentFile)) return false;
  return ReencodeX264(ExeDir, CurrentFile, target, nullptr, Progress);
}

AnsiString VideoTrimPieceName(const AnsiString& source, int i) {
  const size_t dot = source.rfind('.');
  const size_t slash = source.find_last_of("\\/");
  // A dot counts as the extension's only behind the last slash: "D:\v1.2\clip" with i = 1 gives
  // "D:\v1.2\clip_cut_1", while "D:\clip.mp4" gives "D:\clip_cut_1.mp4".
  const bool hasExt = dot != AnsiString::npos && (slash == AnsiString::npos || dot > slash);
  const AnsiString base = hasExt ? source.substr(0, dot) : source;
  const AnsiString ext = hasExt ? source.substr(dot + 1) : AnsiString();
  return base + "_cut_" + IntToText(i) + (hasExt ? "." + ext : AnsiString());
}

TVideoTrimPieces TrimVideoPieces(const AnsiString& toolFolder, const AnsiString& source,
                                 const TVideoTrimRequest& request, int durationSeconds,
                                 CommandProgress* progress) {
  TVideoTrimPieces pieces;
  const int count = std::max(1, request.count);
  const int step = ClockToSeconds(request.duration);
  int start = ClockToSeconds(request.start);
  for (int i = 1; i <= count; ++i) {
    const AnsiString piece = VideoTrimPieceName(source, i);
    QFile::remove(platform::ModelToQPath(piece));
    // A failed cut ends the series before anything is counted, so `last` and `made` describe only
    // the pieces that succeeded before it.
    if (!CutVideo(toolFolder, source, piece, SecondsToClockLong(start), request.duration, nullptr, progress))
      break;
    if (pieces.first.empty()) pieces.first = piece;
    pieces.last = piece;
    ++pieces.made;
    start += step;
    // Tested after the cut, so the first piece is tried wherever it starts. With start 0, duration
    // 10, count 5 and a length of 25, pieces begin at 0, 10 and 20; the next start, 30, ends the
    // series with `made` at 3.
    if (start >= durationSeconds) break;
  }
  return pieces;
}

AnsiString VideoPlayPagePath(const AnsiString& tempFolder, int pageCount) {
  return platform::JoinPath(tempFolder, "_ie_tmp_play" + IntToText(pageCount) + ".htm");
}

AnsiString VideoPlayPageText(const AnsiString& file) {
  return VideoPageHead() + "<p><video src=\"" + PageFileName(file) +
         "\" height=\"100%\" width=\"100%\" controls=\"controls\" autoplay=\"autoplay\">"
         "不支持的视频格式</video></p>\r\n</div>\r\n</body>\r\n</html>\r\n"_gbk;
}

bool TVideoTool::TakeFirstFrame(TVideoOverlay& overlay) {
  if (CurrentFile.empty()) return false;
  platform::ForceDirectories(TempDir);
  const AnsiString frame = platform::JoinPath(TempDir, "video.jpg");
  // The picture has the same name for each video, so loading must wait for success; otherwise
  // LoadFrame could pick up the frame of an earlier file.
  return FirstFrameToPicture(ExeDir, CurrentFile, frame) && overlay.LoadFrame(frame);
}

AnsiString TVideoTool::RunOverlay(TVideoOverlay& overlay) {
  if (CurrentFile.empty()) return {};
  if (overlay.OverlayMode == TVideoOverlay::kCrop) {
    int width = 0, height = 0;
    if (!overlay.CropTenths(width, height)) return {};
    const AnsiString out = OutputAsked(Base() + "_size_cut" + Ext());
    // Only the size of the selection, in tenths of the frame, reaches CropVideo; where the
    // selection lies is not passed on.
    if (!out.empty()) CropVideo(ExeDir, CurrentFile, out, 10, 10, width, height, nullptr, Progress);
    return out;
  }
  // Already in the video's own pixels, so the two modes below pass it on without applying the
  // display scale again.
  const TRect place = overlay.VideoSelection();
  if (overlay.OverlayMode == TVideoOverlay::kWatermark) {
    if (overlay.WatermarkFile.empty()) return {};
    const AnsiString out = OutputAsked(Base() + "_pr" + Ext());
    if (!out.empty())
      OverlayPictureOnVideo(ExeDir, CurrentFile, overlay.WatermarkFile, out, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, nullptr, Progress);
    return out;
  }
  platform::ForceDirectories(TempDir);
  const AnsiString text = platform::JoinPath(TempDir, "vtxt.png");
  // Done before the output name is asked for: if the picture cannot be written, no question
  // appears and no existing file is removed. This branch also takes any mode value other than crop
  // and watermark.
  if (!overlay.SaveSubtitlePicture(text)) return {};
  const AnsiString out = OutputAsked(Base() + "_pr_txt" + Ext());
  // Only the place comes from the selection; 0, 0 stand where the watermark passes its width and
  // height.
  if (!out.empty()) OverlayPictureOnVideo(ExeDir, CurrentFile, text, out, place.left, place.top, 0, 0, nullptr, Progress);
  return out;
}

}  // namespace hlxk
