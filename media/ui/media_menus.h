// The media commands on the program's main window: "组合文件生成动态图片
// (G&IF格式)" in the File menu after the picture exports, the menu "媒体(&M)"
// (slides, drawing recorder, pictures to GIF, GIFs and videos split into
// pictures, pictures and program texts
// for a phone, the sound clipper, the QR code generator), the page navigation strip beside the page list, the
// drawing recorder's stop panel in the drawing area, and in the footer the
// play and stop buttons of page playback, the voice icon with its menu and
// the narration label.  Nothing happens for
// a window that is not the main window.
#pragma once

namespace hlxk {

class TMediaWindowServices;

void InstallMediaMenus(TMediaWindowServices& services);

}  // namespace hlxk
