// The background of an animation: xk_bk fills the background picture from
// a colour, a built-in background, a material, a document, a scene text or
// a picture file (or puts a ground line into the page), and every frame
// draws that picture first, zoomed or scrolled by the scene and effect
// words.  Also the two calls that read a file or a picture into the page.
#include <QImage>

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"
#include "foundation/file_helpers.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/gradient_fills.h"
#include "shapes/picture_loading.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Text files a program names are read whole up to this size; a longer one
// counts as unreadable.
constexpr int64_t kMaxProgramTextBytes = 64LL * 1024 * 1024;

// The ground line a page gets when xk_bk names no background: a light curve.
constexpr const char* kGroundLine[] = {
    "U=1",          "Left=113",          "Top=318",    "Width=585",           "Height=19",
    "BrushClear=0", "Shape=81",          "PenWidth=1", "PenColor=16752800",   "BrushColor=10934015",
    "FontSize=50",  "FontShadeW=3",      "dot_xi=1",   "Po=0,3;122,0;270,5;450,11;585,19;",
    "light_type=1", "light_per=200",     "UEnd"};

// Wraps the property lines in a G ... GEnd block, the text form that AddGroundLine hands to
// AddMaterial.
AnsiString GroundLineText() {
  AnsiString text = "G\r\n";
  for (const char* line : kGroundLine) text += AnsiString(line) + "\r\n";
  return text + "GEnd\r\n";
}

bool IsPictureExtension(std::string_view ext) {
  for (const char* e : {".jpg", ".jpeg", ".png", ".bmp", ".gif"})
    if (EqualsNoCase(ext, e)) return true;
  return false;
}

// <user resource folder>\<name> when it exists, else <work folder>\<name>.
AnsiString ResourceOrWorkFile(std::string_view name) {
  const AnsiString in_resources = UserResourceFolder + "\\" + AnsiString(name);
  if (platform::FileExists(in_resources)) return in_resources;
  return ProgramWorkFolder + "\\" + AnsiString(name);
}

// The whole text of a file, read with the size bound; false when it is
// missing, unreadable or too long.
bool ReadProgramText(std::string_view file, AnsiString& text) {
  std::string bytes;
  if (!platform::FileExists(file) || !platform::ReadWholeFile(file, bytes, kMaxProgramTextBytes))
    return false;
  // The text ends at the first zero byte; without one, find gives npos and the whole file is
  // taken.
  text = bytes.substr(0, bytes.find('\0'));
  return true;
}

// The words are converted to GBK because the effect is held in that encoding. SetUpBackground
// gives each of the six its starting zoom, so a word added here needs a case there too.
bool IsZoomEffect(std::string_view effect) {
  for (const char* w : {"放大", "连续放大", "缩小", "连续缩小", "缩放", "放缩"})
    if (effect == platform::Utf8ToGbk(w)) return true;
  return false;
}

}  // namespace

// Creates a white picture of the paper's size, at least 1 x 1, when none is set. own_background_
// owns that one and BkPicture merely points to it; a picture already set is returned as it is,
// whatever its size.
platform::TBitmap& TXK::BackgroundPicture() {
  if (BkPicture == nullptr) {
    own_background_ = std::make_unique<platform::TBitmap>(std::max(1, PaperWidth),
                                                          std::max(1, PaperHeight));
    FillBitmap(*own_background_, 0xFFFFFF);
    BkPicture = own_background_.get();
  }
  return *BkPicture;
}

// Pixels moved per frame, also the base of the zoom factor.
int TXK::BackgroundStep(std::string_view word) {
  int index = 1;
  if (word == "中速"_gbk) index = 2;
  else if (word == "低速"_gbk) index = 3;
  else if (word == "极低速"_gbk) index = 4;
  // 中速 gives 3, 低速 2 and 极低速 1; any other word, the empty one included, keeps index 1 and gives 4.
  return std::max(1, 5 - index);
}

// Takes the first background name and the first colour found in the text, each under either of its
// two keys, and ignores later ones. With neither present the picture is left untouched.
void TXK::DrawBackgroundFromText(std::string_view text, const TP& scratch) {
  AnsiString name, colour;
  bool have_name = false, have_colour = false;
  block_lines::ForEachLine(text, [&](std::string_view line) {
    if (have_name && have_colour) return;
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (!have_name && (EqualsNoCase(key, "Background_str") || EqualsNoCase(key, "Bk_str"))) {
      name = AnsiString(value);
      have_name = true;
    } else if (!have_colour &&
               (EqualsNoCase(key, "BackColor") || EqualsNoCase(key, "main_backcolor"))) {
      colour = AnsiString(value);
      have_colour = true;
    }
  });
  platform::TBitmap& picture = BackgroundPicture();
  // The colour goes down before the named background, which would otherwise be covered by the
  // fill. Without a colour line the scratch page's own BackColor is handed on instead.
  if (have_colour) FillBitmap(picture, TextToInt(colour));
  if (have_name)
    PaintNamedBackground(*picture.Canvas, name, have_colour ? TextToInt(colour) : scratch.BackColor,
                         20, picture.Width(), picture.Height());
}

// Lays the text out on a temporary page and keeps just the pixels. The fill has to come before
// Paint, or it would wipe out the shapes; the picture keeps its present size.
void TXK::PaintTextAsBackground(std::string_view text, bool add_layer) {
  TP scratch(false);
  if (add_layer) scratch.AddLayer();
  scratch.InsertText(text, 0, 0, false);
  DrawBackgroundFromText(text, scratch);
  scratch.Paint(BackgroundPicture(), ResourceStream, true);
}

// Sets the zoom and the position for the first frame. It reads the size of the picture, so it must
// run after the picture has been loaded and resized.
void TXK::SetUpBackground() {
  const AnsiString& e = BkEffect;
  if (e == "缩放"_gbk) {
    // Starts at 2.0 and shrinks to 1.0; from then on StepBackgroundZoom swings between 1.0 and
    // 1.5.
    BkZoomDir = -1.0;
    BkZoom = 2.0;
  } else if (e == "放缩"_gbk || e == "放大"_gbk || e == "连续放大"_gbk) {
    BkZoomDir = 1.0;
    BkZoom = 1.0;
  } else if (e == "缩小"_gbk || e == "连续缩小"_gbk) {
    BkZoomDir = -1.0;
    BkZoom = 1.5;
  } else {
    SetUpSceneParticles();
  }
  const platform::TBitmap& picture = BackgroundPicture();
  const int W = PaperWidth, H = PaperHeight, w = picture.Width(), h = picture.Height();
  auto is = [&](std::initializer_list<const char*> words) {
    for (const char* word : words)
      if (BkPlacement == platform::Utf8ToGbk(word)) return true;
    return false;
  };
  // A picture larger than the paper gets negative offsets: 900 wide on a paper of 600, right
  // aligned, starts at x = -300, and centred at -150.
  if (is({"左对齐", "左移", "左右来回"})) {
    BkPicX = 0;
    BkPicY = (H - h) / 2;
  } else if (is({"右对齐", "右移", "右左来回"})) {
    BkPicX = W - w;
    BkPicY = (H - h) / 2;
    // BkZoomDir doubles as the scroll phase; 0 makes the to-and-fro movement set off to the left,
    // or upwards in the vertical case.
    BkZoomDir = 0.0;
  } else if (is({"上对齐", "上移", "上下来回"})) {
    BkPicX = (W - w) / 2;
    BkPicY = 0;
    BkZoomDir = 0.0;
  } else if (is({"下对齐", "下移", "下上来回"})) {
    BkPicX = (W - w) / 2;
    BkPicY = H - h;
  } else if (is({"上下左右"})) {
    BkPicX = 0;
    BkPicY = 0;
  } else {
    // The diagonal words (左上移, 左下移, 右上移, 右下移) have no case above, so they start from the centre.
    BkPicX = (W - w) / 2;
    BkPicY = (H - h) / 2;
  }
}

// Moves the picture by one step for the next frame. For a picture larger than the paper, x runs
// between W - w and 0, and y between H - h and 0. A placement word without a branch here stands
// still.
void TXK::StepBackgroundScroll() {
  const platform::TBitmap& picture = BackgroundPicture();
  const int s = BackgroundStep(BkSpeed);
  const int W = PaperWidth, H = PaperHeight, w = picture.Width(), h = picture.Height();
  int& x = BkPicX;
  int& y = BkPicY;
  // Sharing BkZoomDir with the zoom works because PaintBackgroundStep runs either the zoom or the
  // scroll in a frame, not both.
  double& phase = BkZoomDir;
  const AnsiString& p = BkPlacement;
  // One frame up (left) towards the far edge, stopping there.
  auto up = [&] {
    // True means that there is room for another step. If the last step went past the edge, y is
    // put back to H - h and the movement is over.
    if (y + h == H) return false;
    if (y + h < H) {
      y = H - h;
      return false;
    }
    return true;
  };
  auto down_stop = [&] {
    if (y > 0) y = 0;
  };
  if (p == "左移"_gbk) {
    // The else branch settles the final place: with W = 600, w = 901 and a step of 4, x goes from
    // -300 to -304 and then rests at -301.
    if (x + w > W) x -= s;
    else x = W - w;
  } else if (p == "右移"_gbk) {
    if (x >= 0) x = 0;
    else x += s;
  } else if (p == "上移"_gbk) {
    if (up()) y -= s;
  } else if (p == "下移"_gbk) {
    if (y < 0) {
      y += s;
      down_stop();
    }
  } else if (p == "左右来回"_gbk || p == "右左来回"_gbk) {
    // A positive phase moves right, otherwise left. Reaching an edge both clamps x and flips the
    // phase, so a start at an edge with the wrong phase rights itself within one frame.
    x += phase > 0 ? s : -s;
    if (x > 0) {
      x = 0;
      phase = 0.0;
    } else if (x + w < W) {
      x = W - w;
      phase = 1.0;
    }
  } else if (p == "上下来回"_gbk || p == "下上来回"_gbk) {
    y += phase > 0 ? s : -s;
    if (y > 0) {
      y = 0;
      phase = 0.0;
    } else if (y + h < H) {
      y = H - h;
      phase = 1.0;
    }
  } else if (p == "上下左右"_gbk) {
    // A circuit of four legs: phase 1 moves the picture left, 2 up, 3 right and any other value
    // down, each leg handing over to the next at its edge. Comparing doubles with == is exact
    // here, as the values are assigned constants and never computed.
    if (phase == 1.0) {
      x -= s;
      if (x + w < W) {
        x = W - w;
        phase = 2.0;
      }
    } else if (phase == 2.0) {
      y -= s;
      if (y + h < H) {
        y = H - h;
        phase = 3.0;
      }
    } else if (phase == 3.0) {
      x += s;
      if (x > 0) {
        x = 0;
        phase = 0.0;
      }
    } else {
      y += s;
      if (y > 0) {
        y = 0;
        phase = 1.0;
      }
    }
  } else if (p == "左上移"_gbk) {
    // The four diagonal moves end as soon as either edge is reached; they do not slide on along
    // the other axis.
    if (up()) {
      if (x + w <= W) x = W - w;
      else {
        x -= s;
        y -= s;
      }
    }
  } else if (p == "左下移"_gbk) {
    if (x + w <= W) x = W - w;
    else if (y < 0) {
      x -= s;
      y += s;
      down_stop();
    }
  } else if (p == "右上移"_gbk) {
    if (x >= 0) x = 0;
    else if (up()) {
      x += s;
      y -= s;
    }
  } else if (p == "右下移"_gbk) {
    if (x >= 0) x = 0;
    else if (y < 0) {
      x += s;
      y += s;
      down_stop();
    }
  }
}

// Changes the zoom by a factor derived from the shorter side, so that side grows or shrinks by
// about the step in pixels at zoom 1: a step of 4 on 400 pixels gives 1.01 and 0.99. The lower
// bound of 1 keeps the divisor from being zero.
void TXK::StepBackgroundZoom(int w, int h) {
  const double m = std::max(1, std::min(w, h));
  const double grow = 1 + BackgroundStep(BkSpeed) / m;
  const double shrink = 1 - BackgroundStep(BkSpeed) / m;
  const AnsiString& e = BkEffect;
  if (e == "放大"_gbk) {
    // The test precedes the multiplication, so the zoom may come to rest slightly above 1.5,
    // whereas 缩小 below is clamped to exactly 1.0.
    if (BkZoom < 1.5) BkZoom *= grow;
  } else if (e == "连续放大"_gbk) {
    if (BkZoom < 1.5) BkZoom *= grow;
    // Jumps back to the start and grows again, where 放大 stays at its end size.
    if (BkZoom >= 1.5) BkZoom = 1.0;
  } else if (e == "缩小"_gbk) {
    if (BkZoom > 1.0) BkZoom *= shrink;
    if (BkZoom < 1.0) BkZoom = 1.0;
  } else if (e == "连续缩小"_gbk) {
    if (BkZoom > 1.0) BkZoom *= shrink;
    if (BkZoom <= 1.0) BkZoom = 1.5;
  } else if (BkZoomDir == -1.0) {
    // 缩放 and 放缩 arrive here and differ just in where they start. BkZoomDir turns round at both
    // ends, and the zoom is set to the exact limit there.
    if (BkZoom > 1.0) BkZoom *= shrink;
    if (BkZoom <= 1.0) {
      BkZoom = 1.0;
      BkZoomDir = 1.0;
    }
  } else {
    if (BkZoom < 1.5) BkZoom *= grow;
    if (BkZoom >= 1.5) {
      BkZoom = 1.5;
      BkZoomDir = -1.0;
    }
  }
}

// Draws the background into the frame and advances it. BkPicture is tested directly, since
// BackgroundPicture() would create a white one. A pause stops the movement but not the drawing.
void TXK::PaintBackgroundStep(platform::TBitmap& frame) {
  if (BkPicture == nullptr || BkPicture->Empty()) return;
  TCanvas& c = *frame.Canvas;
  const int w = BkPicture->Width(), h = BkPicture->Height();
  if (IsZoomEffect(BkEffect)) {
    // The zoom is advanced before drawing, the scroll after it, so a scroll shows its starting
    // position in the first frame and a zoom is already one step on.
    if (!BkPaused) StepBackgroundZoom(w, h);
    const int zw = static_cast<int>(std::floor(w * BkZoom));
    const int zh = static_cast<int>(std::floor(h * BkZoom));
    // Keeps the centre of the picture on the centre of the paper: 800 x 600 at zoom 1.5 on a paper
    // of the same size is drawn 1200 x 900 from (-200, -150).
    const int left = PaperWidth / 2 - zw / 2, top = PaperHeight / 2 - zh / 2;
    c.StretchDraw({left, top, left + zw, top + zh}, *BkPicture);
    return;
  }
  c.Draw(BkPicX, BkPicY, *BkPicture);
  if (!BkPaused) StepBackgroundScroll();
}

bool TXK::BackgroundVideoCommand(std::string_view word) {
  if (word == "背景暂停"_gbk) {
    BkPaused = true;
    return true;
  }
  if (word == "背景继续"_gbk) {
    BkPaused = false;
    return true;
  }
  if (Page == nullptr) return true;
  // "<command>[-<target>]": the videos of the small window ("小窗") or the
  // others are paused, run on, or turned round.
  const size_t dash = word.find('-');
  // Without a dash, npos makes this the whole word, and the command goes to the videos outside the
  // small window.
  const std::string_view command = word.substr(0, dash);
  const bool small_window = dash != std::string_view::npos && word.substr(dash + 1) == "小窗"_gbk;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted || g.MP4_file.empty() || g.VideoInSmallWindow != small_window) continue;
      // Any command other than 视频暂停 clears the pause, so turning a paused video round also sets it
      // running.
      g.VideoPaused = command == "视频暂停"_gbk;
      if (command == "视频反向"_gbk) g.mode_old_ang = g.mode_old_ang == 1 ? 0 : 1;
    }
  }
  run_.NeedsRedraw = true;
  return true;
}

// The arguments are name, placement, effect, speed and colour. The kind of background follows from
// the name, tested in order: a leading "--" for a plain colour, blank for the ground line, a
// built-in name, then the file extension.
TmyFun TXK::xk_bk(std::string_view args) {
  if (Page == nullptr || Page->LayerCount < 1) return {};
  if (Page->HasLightCurve()) return {{}, "xk_bk函数,已有背景"_gbk};
  const AnsiString all = Trim(args);
  TXKArgs a(all);
  if (all.empty() || a.Count() < 1) {
    AddGroundLine();
    return {};
  }
  AnsiString name = a.Text(0);
  // An empty colour keeps the previous BkColor, while placement, effect and speed are overwritten
  // on each call that gets this far, even with empty words.
  if (!a.Text(4).empty()) BkColor = ColorOfChineseName(a.Text(4));
  BkPlacement = a.Text(1);
  BkEffect = a.Text(2);
  BkSpeed = a.Text(3);
  if (name.starts_with("--")) {
    FillBitmap(BackgroundPicture(), ColorOfDashedName(name));
    return {};
  }
  if (Trim(name).empty()) {
    AddGroundLine();
    return {};
  }
  // Built-in names are tried before the extension is looked at, so outside PackageMode such a name
  // wins over a file of the same name.
  if (!PackageMode) {
    const AnsiString resource = BackgroundResourceName(name);
    if (!resource.empty()) {
      PaintTextAsBackground(LoadResourceText(resource), false);
      run_.NeedsRedraw = true;
      return {};
    }
  }
  AnsiString ext = platform::ExtractFileExt(name);
  if (ext.empty()) {
    if (!PackageMode) return {};  // a material block of the open document
    // In PackageMode a bare name stands for a document file: "sky" becomes "sky.hl".
    name += ".hl";
    ext = ".hl";
  }
  if (EqualsNoCase(ext, ".hl")) {
    const AnsiString file = FindMaterialFile(name);
    if (platform::FileExists(file)) LoadDocumentAsBackground(file);
  } else if (EqualsNoCase(ext, ".sc")) {
    AnsiString text;
    if (ReadProgramText(ResourceOrWorkFile(name), text)) PaintTextAsBackground(text, true);
  } else if (IsPictureExtension(ext)) {
    TPngImage png;
    if (LoadImageAsPng(png, ResourceOrWorkFile(name)) && !png.Empty()) {
      platform::TBitmap& picture = BackgroundPicture();
      // The picture takes the size of the image, not of the paper; the difference is the room it
      // has to scroll. SetUpBackground has to follow, as it works from the new size.
      picture.SetSize(png.Width(), png.Height());
      picture.Canvas->DrawImage(0, 0, png.DrawingImage());
      SetUpBackground();
    }
  }
  run_.NeedsRedraw = true;
  return {};
}

// Puts the ground line into layer 0, reusing that layer if it is empty and inserting a new one
// there otherwise. Page must exist and have a layer, which xk_bk checks first.
void TXK::AddGroundLine() {
  TL* first = Page->Layer(0);
  if (first->IsEmpty()) Page->CurrentLayer = 0;
  else Page->InsertLayerAt(0);
  TL& layer = *Page->Current();
  layer.AddMaterial({}, {}, GroundLineText(), 0, 0, false, false);
  // The last group is the one just added; the count guards against a layer that received none.
  if (layer.GroupCount > 0) layer.Group(layer.GroupCount - 1)->G_select = 1;
  run_.NeedsRedraw = true;
}

// A packaged run keeps just the file name and looks in the resource folder: "D:\a\b.txt" becomes
// "_o_b.txt" there. Otherwise the path is used as given.
AnsiString TXK::ProgramFilePath(std::string_view file) const {
  if (run_.PackagedRun)
    return UserResourceFolder + "\\_o_" + platform::ExtractFileName(file);
  return AnsiString(file);
}

TmyFun TXK::xk_read_file(std::string_view args) {
  TXKArgs a(args);
  AnsiString text;
  // A missing, an unreadable and an overlong file all give this same message.
  if (!ReadProgramText(ProgramFilePath(a.Text(0)), text)) return {{}, "文件不存在"_gbk};
  Page->InsertText(text, 0, 0, false);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_read_jpg(std::string_view args) {
  if (Trim(args).empty() || Page == nullptr) return {};
  const TXKArgs a(args);
  const AnsiString file = ProgramFilePath(a.Text(0));
  TPngImage png;
  if (!platform::FileExists(file) || !LoadImageAsPng(png, file) || png.Empty())
    return {{}, "文件不存在"_gbk};
  // At most 200 x 200 (and the paper), keeping the aspect.
  const TSize size = ShrinkToFit(png.Width(), png.Height(), std::min(200, PaperWidth),
                                 std::min(200, PaperHeight));
  // A picture that already fits keeps its pixels unscaled. Ignoring the aspect is right here
  // because the target size has been worked out with it.
  if (size.cx != png.Width() || size.cy != png.Height())
    png.SetImage(png.DrawingImage().scaled(size.cx, size.cy, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
  // The time stamp is both the key in the picture store and the name given to the shape, so the
  // two calls must use the same string.
  const AnsiString name = DateTimeStamp(Clock().Now());
  PictureStoreAddPng(ResourceStream, name, png);
  if (TL* layer = Page->Current()) layer->Deselect();
  // Centred on the paper: a width of 200 on a paper of 800 starts at x = 300.
  Page->AddShape((PaperWidth - size.cx) / 2, (PaperHeight - size.cy) / 2, size.cx, size.cy, 3,
                 FillColor, name, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
  return {};
}

}  // namespace hlxk
