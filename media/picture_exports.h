// The document as pictures without ffmpeg: the current page as a PNG or
// JPEG file, all pages as an animated GIF with its small web page, and all
// pages as a phone comic (numbered JPEG pictures and an index.htm).  None of
// them changes the document: the PNG, which needs pure white shapes kept
// apart from its transparent white, is drawn from a private copy of the page.
#pragma once

#include <functional>

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TPagePictures;
class TWorkFolders;

// The current page into `path` by its extension (ASCII case ignored):
// ".png" on white with white transparent (pure white shapes drawn as
// (254,254,254)), cropped to the content with a margin of 3 pixels when
// `crop` (a page without content gives the paper size); ".jpg"/".jpeg" at
// paper size.  False (nothing written) without a current page, for any
// other extension, or when the file could not be written.
bool SavePageAsPicture(TDocument& doc, TPagePictures& pictures, const AnsiString& path, bool crop);

// Every page as one animated GIF (the document's loop count; a frame every
// 100 div frame rate hundredths, 12 at frame rate 0).  False when nothing
// was written.
bool RenderGif(const TDocument& doc, TPagePictures& pictures, const AnsiString& path);
// The page that shows the GIF: <path with .htm>; its path, empty when it
// could not be written.
AnsiString WriteGifHtmlPage(const AnsiString& gifPath);

// The phone comic in <folder of D>\<name of D>: quhuazona_<i+1>.jpg and
// index.htm with every page's note under its picture; the folder, or empty
// for an untitled document (after "先保存文件") or a folder that could not
// be written.
AnsiString ExportPhoneComic(const TDocument& doc, TPagePictures& pictures);

// "分离GIF每一帧(&J)": every frame of the GIF by itself as a JPEG picture
// <gif without extension>\00001.jpg, 00002.jpg, …; `step` after each
// frame (frame from 1, frames).  The folder, or empty with the reason when
// the GIF cannot be read or a picture not written.
AnsiString SplitGifFrames(const AnsiString& gif, AnsiString& reason,
                          const std::function<void(int frame, int frames)>& step = {});
// "分离视频每一帧(&V)": the video at 10 pictures a second as
// <video without extension>\00001.jpg, … (through ffmpeg).  The folder, or
// empty with the reason when no picture was made.
AnsiString SplitVideoFrames(const TWorkFolders& folders, const AnsiString& video, AnsiString& reason);

}  // namespace hlxk
