/*
 * Draws pages through TPagePictures into a bitmap and encodes that as PNG, JPEG or GIF, and splits
 * GIFs and videos into frame pictures. PNG takes the longer way: a private copy of the page is
 * altered, swapped into the document just for the drawing, and white is then made transparent. The
 * exports over all pages reuse one bitmap of paper size and drive the progress display. Failure
 * comes back as false or an empty path; the splitting functions also give a reason.
 */
#include "media/picture_exports.h"

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "document/layer.h"
#include "document/page.h"
#include "document/document_file.h"
#include "editor/page_pictures.h"
#include "editor/work_folders.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "media/mp4_export.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"
#include "shapes/gif_image.h"
#include "shapes/jpeg_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Draws `page` in the place of the document's page `index` (so that the
// page's background and the document's fades apply as to the page itself),
// then puts the document's own page back.
void DrawInPlaceOf(TDocument& doc, TPagePictures& pictures, int index, std::unique_ptr<TP>& page,
                   TBitmap& picture) {
  // While the picture is drawn, `page` owns the document's own page; the second swap gives it
  // back. The index is not checked here, so it must name an existing page.
  std::swap(doc.Pages[static_cast<size_t>(index)], page);
  pictures.DrawPageTo(picture, index, true, false, false, false);
  std::swap(doc.Pages[static_cast<size_t>(index)], page);
}

bool SavePng(const TBitmap& picture, const AnsiString& path) {
  // White is the transparent colour.
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Only the colour bits are compared, so a pixel's alpha does not matter: 0xFFFFFFFF becomes
    // 0x00FFFFFF, while a shape's 0xFFFEFEFE stays opaque. The cast to QRgb relies on the 32-bit
    // format chosen above.
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) row[x] = 0x00FFFFFF;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  // The PNG is encoded in memory first, so a failed encoding never touches the file at `path`.
  return platform::WriteWholeFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
      .ok;
}

}  // namespace

bool SavePageAsPicture(TDocument& doc, TPagePictures& pictures, const AnsiString& path, bool crop) {
  const int index = doc.CurPage;
  TP* page = doc.Current();
  if (page == nullptr) return false;
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(path));
  // JPEG has no transparency, so white needs no special care: the document's page is drawn as it
  // is, and `crop` has no effect.
  if (ext == ".jpg" || ext == ".jpeg") {
    TBitmap picture(pictures.PaperPixelWidth(), pictures.PaperPixelHeight());
    pictures.DrawPageTo(picture, index, true, false, false, false);
    TJpegImage jpeg;
    jpeg.Assign(picture);
    return jpeg.SaveToFile(path);
  }
  if (ext != ".png") return false;

  std::unique_ptr<TP> copy = PrivatePageCopy(*page);
  // This has to happen before the drawing: in the finished bitmap SavePng cannot tell a white
  // shape from white paper. The white background set next is what turns transparent.
  copy->ReplacePureWhite();
  copy->BackColor = platform::clWhite;
  int w = pictures.PaperPixelWidth(), h = pictures.PaperPixelHeight();
  if (crop) {
    const TRectD b = copy->GetBounds();
    // A page without content has no bounds to crop to: the paper size.
    if (b.right > b.left && b.bottom > b.top) {
      w = static_cast<int>(std::ceil(b.right) - std::floor(b.left)) + 6;
      h = static_cast<int>(std::ceil(b.bottom) - std::floor(b.top)) + 6;
      // Moves the content's centre to the picture's centre. With left 10.2 and right 50.7 the
      // width is 51 - 10 + 6 = 47 and dx is 23 - 60 / 2 = -7, so the content runs from 3.2 to
      // 43.7, about 3 pixels from either edge.
      const int dx = w / 2 - static_cast<int>(std::floor(b.left + b.right)) / 2;
      const int dy = h / 2 - static_cast<int>(std::floor(b.top + b.bottom)) / 2;
      copy->MoveBy(dx, dy);
    }
  }
  TBitmap picture(w, h);
  DrawInPlaceOf(doc, pictures, index, copy, picture);
  return SavePng(picture, path);
}

bool RenderGif(const TDocument& doc, TPagePictures& pictures, const AnsiString& path) {
  if (path.empty()) return false;
  platform::Ui().ProgressStart("生成动态图片"_gbk, doc.PageCount);
  TGifImage gif;
  TBitmap picture(pictures.PaperPixelWidth(), pictures.PaperPixelHeight());
  for (int i = 0; i < doc.PageCount; ++i) {
    pictures.DrawPageTo(picture, i, true, false, false, false);
    platform::Ui().ProgressStep(1);
    AddGifFrame(gif, picture, false, doc.GifLoops, doc.FrameRate);
  }
  // The result is kept rather than returned at once, so the progress display is closed after a
  // failed save too.
  const bool ok = gif.SaveToFile(path);
  platform::Ui().ProgressFinish();
  platform::Ui().PumpEvents();
  return ok;
}

AnsiString WriteGifHtmlPage(const AnsiString& gifPath) {
  const AnsiString page = platform::ChangeFileExt(gifPath, ".htm");
  AnsiString text;
  for (std::string_view line : {"<html>", "<head>", "<title></title>", "</head>", "<body>"}) {
    text += line;
    text += "\r\n";
  }
  // The picture is named without its folder, so the page finds it only while both files lie side
  // by side, as they do when written.
  text += "<P align=\"center\"><img src=\"" + EscapeHtmlText(platform::ExtractFileName(gifPath)) +
          "\" loop=\"loop\" /></P>\r\n</body>\r\n</html>\r\n";
  return platform::WriteWholeFile(page, text).ok ? page : AnsiString();
}

// Writes the pictures while the text of index.htm grows in memory, and saves that page last. So
// index.htm is written only when every picture was saved; after a failure the pictures already
// made stay in the folder.
AnsiString ExportPhoneComic(const TDocument& doc, TPagePictures& pictures) {
  const AnsiString file = doc.DocFileName;
  if (file.empty()) {
    platform::Ui().ShowMessage("先保存文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return {};
  }
  const AnsiString stem = platform::ChangeFileExt(platform::ExtractFileName(file), "");
  const AnsiString title = doc.MainNote.empty() ? stem : doc.MainNote;
  const AnsiString folder = platform::JoinPath(platform::ExtractFileDir(file), stem);
  // The folder is named after the document, so a repeated export meets its own earlier one. It is
  // cleared first, or pictures of pages since deleted would remain beside the new ones.
  if (platform::DirectoryExists(folder))
    DeleteFolderFiles(folder);
  else if (!platform::ForceDirectories(folder))
    return {};
  AnsiString page = PreviewPageHead(title);
  platform::Ui().ProgressStart("手机预览漫画"_gbk, doc.PageCount);
  TBitmap picture(pictures.PaperPixelWidth(), pictures.PaperPixelHeight());
  bool ok = true;
  // The first picture that cannot be saved ends the loop through `ok`; the progress display is
  // still closed before the empty result is returned.
  for (int i = 0; i < doc.PageCount && ok; ++i) {
    platform::Ui().ProgressStep(1);
    pictures.DrawPageTo(picture, i, true, false, false, false);
    const AnsiString name = "quhuazona_" + IntToText(i + 1) + ".jpg";
    TJpegImage jpeg;
    jpeg.Assign(picture);
    ok = jpeg.SaveToFile(platform::JoinPath(folder, name));
    page += "<p><img src=\"" + name + "\" width=\"100%\" /></p>\r\n";
    AnsiString note = doc.Page(i)->Note;
    // A note stores its line breaks as the bytes 5 and 6; turned into CR and LF, they let
    // TStringList split it, so "A", 5, 6, "B" gives two paragraphs. Going byte by byte is sound in
    // GBK, whose two-byte characters contain no byte below 0x40.
    for (char& c : note) c = c == '\x05' ? '\r' : c == '\x06' ? '\n' : c;
    const TStringList lines(note);
    for (int k = 0; k < lines.Count(); ++k) page += "<p>" + EscapeHtmlText(lines[k]) + "</p>\r\n";
  }
  page += PreviewPageFoot();
  platform::Ui().ProgressFinish();
  if (!ok || !platform::WriteWholeFile(platform::JoinPath(folder, "index.htm"), page).ok) return {};
  return folder;
}

AnsiString SplitGifFrames(const AnsiString& gif, AnsiString& reason,
                          const std::function<void(int, int)>& step) {
  TGifImage picture;
  if (!picture.LoadFromFile(gif)) {
    reason = "GIF文件读不出来："_gbk + platform::DisplayPath(gif);
    return {};
  }
  // The frames go into a folder beside the GIF, named like it: a.gif gives the folder a. An
  // existing folder is used without being emptied.
  const AnsiString folder = platform::ChangeFileExt(gif, "");
  if (!platform::ForceDirectories(folder)) {
    reason = "文件夹无法建立："_gbk + platform::DisplayPath(folder);
    return {};
  }
  const int frames = static_cast<int>(picture.Frames.size());
  for (int i = 0; i < frames; ++i) {
    TBitmap frame;
    picture.FrameToBitmap(i, frame);
    TJpegImage jpeg;
    jpeg.Assign(frame);
    const AnsiString name = platform::JoinPath(folder, Mp4FrameName(i));
    // The first frame that cannot be written ends the run; the frames before it stay on disk
    // although the result is empty.
    if (!jpeg.SaveToFile(name)) {
      reason = "图片无法写入："_gbk + platform::DisplayPath(name);
      return {};
    }
    if (step) step(i + 1, frames);
  }
  return folder;
}

AnsiString SplitVideoFrames(const TWorkFolders& folders, const AnsiString& video, AnsiString& reason) {
  const AnsiString folder = platform::ChangeFileExt(video, "");
  if (!platform::ForceDirectories(folder)) {
    reason = "文件夹无法建立："_gbk + platform::DisplayPath(folder);
    return {};
  }
  CommandLog log;
  if (!VideoToFrames10Fps(folders.ProgramFolder(), video, folder, &log)) {
    // The command's own output is added to the message, since the return value alone does not tell
    // why no picture was made.
    reason = "视频没有分离出图片："_gbk + platform::DisplayPath(video) + "\r\n" + log.Text();
    return {};
  }
  return folder;
}

}  // namespace hlxk
