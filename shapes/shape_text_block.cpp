// The shape's text block (U=1 ... UEnd): writer, key reader and the smaller
// texts a shape derives from itself.
#include <cmath>
#include <string>
#include <unordered_map>

#include "foundation/key_line_writer.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kGrey = 8421504;  // RGB 128, 128, 128

void AppendRealPoint(AnsiString& out, double x, double y) {
  out += RealToText(x);
  out += ',';
  out += RealToText(y);
  out += ';';
}

void AppendIntPoint(AnsiString& out, int x, int y) {
  out += IntToText(x);
  out += ',';
  out += IntToText(y);
  out += ';';
}

AnsiString RealPointsText(const TmyPoD& points) {
  AnsiString out;
  out.reserve(points.size() * 8);
  for (const TPointD& p : points) AppendRealPoint(out, p.x, p.y);
  return out;
}

AnsiString IntPointsText(const TmyPo& points) {
  AnsiString out;
  out.reserve(points.size() * 8);
  for (const TPoint& p : points) AppendIntPoint(out, p.x, p.y);
  return out;
}

int FloorInt(double v) {
  const double f = std::floor(v);
  if (!(f >= -2147483648.0)) return std::isnan(f) ? 0 : -2147483647 - 1;
  if (f > 2147483647.0) return 2147483647;
  return static_cast<int>(f);
}

// Every key the reader knows.
enum class Key {
  kLeft, kTop, kWidth, kHeight,
  kShape, kGroup, kUStyle, kTag, kBodyOri,
  kSmileOriH, kSmileOriV, kSmileTears, kSmileEye, kSmileMouth, kSmileEyeBall, kSmileNose, kSmileBrow,
  kPenColor, kBrushColor, kFontShadeW, kCenterLight,
  kSelect, kPoIdx, kNailIdx, kBorderWidth, kAngleBF, kLight, kLightPer, kLightType, kLightX, kLightY,
  kLightShadow, kLightShadowH, kLightTexture, kLightTextureH, kLightTextureType, kLightBorder,
  kLightLandscape, kLightLandscapeBl, kColorMerge, kColorMergePer, kTears, kEyeDltX, kEyeDltY,
  kAngle, kHandLAng, kHandRAng,
  kHandLRotateH, kHandLRotateV, kHandRRotateH, kHandRRotateV, kBrushClear, kFontShade, kFontHollow,
  kFontStyle, kFontV, kBlSkin, kNoEyeball, kBlMainU, kBlMainUD, kHide,
  kBlQuickDraw,
  kHandL, kHandR, kGroupNo, kDrawTxMode, kDrawTxSize, kKUName, kLightPngTxt, kFontName, kUName,
  kPoBreak, kPo3B, kDotTxt, kPngName, kBigPngName,
  kText, kKG, kFacePng, kDotXi, kPenWidth, kFontSize, kDotSize, kBPo, kPo, kPo3, kPoDel,
  kIgnored,  // known, nothing to do (end line, written-only keys)
  kEnd,      // the end line
};

const std::unordered_map<std::string, Key>& KeyTable() {
  static const std::unordered_map<std::string, Key> table = [] {
    const std::pair<const char*, Key> keys[] = {
        {"Left", Key::kLeft}, {"Top", Key::kTop}, {"Width", Key::kWidth}, {"Height", Key::kHeight},
        {"Shape", Key::kShape}, {"Group", Key::kGroup}, {"UStyle", Key::kUStyle}, {"tag", Key::kTag},
        {"Body_Ori", Key::kBodyOri}, {"KG_Smile_oriH", Key::kSmileOriH}, {"KG_Smile_oriV", Key::kSmileOriV},
        {"KG_Smile_Tears", Key::kSmileTears}, {"KG_Smile_Eye", Key::kSmileEye},
        {"KG_Smile_Mouth", Key::kSmileMouth}, {"KG_Smile_Eye_ball", Key::kSmileEyeBall},
        {"KG_Smile_Nose", Key::kSmileNose}, {"KG_Smile_Brow", Key::kSmileBrow},
        {"PenColor", Key::kPenColor}, {"BrushColor", Key::kBrushColor}, {"FontShadeW", Key::kFontShadeW},
        {"CenterLight", Key::kCenterLight}, {"select", Key::kSelect}, {"po_idx", Key::kPoIdx},
        {"nail_idx", Key::kNailIdx}, {"border_width", Key::kBorderWidth}, {"angle_BF", Key::kAngleBF},
        {"light", Key::kLight}, {"light_per", Key::kLightPer}, {"light_type", Key::kLightType},
        {"light_x", Key::kLightX}, {"light_y", Key::kLightY}, {"light_shadow", Key::kLightShadow},
        {"light_shadowH", Key::kLightShadowH}, {"light_texture", Key::kLightTexture},
        {"light_textureH", Key::kLightTextureH}, {"light_texture_type", Key::kLightTextureType},
        {"light_border", Key::kLightBorder}, {"light_landscape", Key::kLightLandscape},
        {"light_landscape_bl", Key::kLightLandscapeBl}, {"color_merge", Key::kColorMerge},
        {"color_merge_per", Key::kColorMergePer}, {"tears", Key::kTears}, {"eyedltx", Key::kEyeDltX},
        {"eyedlty", Key::kEyeDltY}, {"angle", Key::kAngle}, {"Hand_L_Ang", Key::kHandLAng},
        {"Hand_R_Ang", Key::kHandRAng}, {"Hand_L_Rotate_H", Key::kHandLRotateH},
        {"Hand_L_Rotate_V", Key::kHandLRotateV}, {"Hand_R_Rotate_H", Key::kHandRRotateH},
        {"Hand_R_Rotate_V", Key::kHandRRotateV}, {"BrushClear", Key::kBrushClear},
        {"FontShade", Key::kFontShade}, {"FontHollow", Key::kFontHollow}, {"FontStyle", Key::kFontStyle},
        {"FontV", Key::kFontV}, {"bl_skin", Key::kBlSkin}, {"no_eyeball", Key::kNoEyeball},
        {"bl_main_u", Key::kBlMainU}, {"bl_main_u_d", Key::kBlMainUD}, {"Hide", Key::kHide},
        {"bl_quick_draw", Key::kBlQuickDraw}, {"Hand_L", Key::kHandL}, {"Hand_R", Key::kHandR},
        {"group_no", Key::kGroupNo}, {"draw_tx_mode", Key::kDrawTxMode}, {"draw_tx_size", Key::kDrawTxSize},
        {"KUName", Key::kKUName}, {"light_png_txt", Key::kLightPngTxt}, {"FontName", Key::kFontName},
        {"UName", Key::kUName}, {"po_break", Key::kPoBreak}, {"Po_3B", Key::kPo3B},
        {"dot_txt", Key::kDotTxt}, {"png_name", Key::kPngName}, {"big_png_name", Key::kBigPngName},
        {"Text", Key::kText}, {"KG", Key::kKG}, {"face_png", Key::kFacePng}, {"Dot_Xi", Key::kDotXi},
        {"PenWidth", Key::kPenWidth}, {"FontSize", Key::kFontSize}, {"Dot_Size", Key::kDotSize},
        {"b_Po", Key::kBPo}, {"Po", Key::kPo}, {"Po_3", Key::kPo3}, {"Po_del", Key::kPoDel},
        {"UEnd", Key::kEnd}, {"Hand_L_Ang_old", Key::kIgnored}, {"Hand_R_Ang_old", Key::kIgnored},
        // The block's marker line and the document's end-of-shape line
        // belong to the reader around the shape.
        {"U", Key::kIgnored}, {"EndU", Key::kIgnored},
    };
    std::unordered_map<std::string, Key> t;
    for (const auto& [name, key] : keys) t.emplace(UpperAscii(name), key);
    return t;
  }();
  return table;
}

}  // namespace

// --- Writer --------------------------------------------------------------------------

AnsiString TU::WriteBlock(double dx, double dy, std::string_view joint_list, bool grey) {
  if (deleted) return {};
  const AnsiString points = arc_mode ? Po3Text() : PoText();
  if (points.empty() && (Shape == 0 || Shape == 81)) return {};

  AnsiString out;
  out.reserve(512 + points.size() + Text.size());
  KeyLineWriter w(out);
  w.Raw("U=1");
  w.Real("Left", Left + dx);
  w.Real("Top", Top + dy);
  w.Int("Width", Width);
  w.Int("Height", Height);
  w.Flag("BrushClear", BrushClear);
  w.Int("border_width", border_width);
  if (TutorialEditActive && select > 0) {
    w.Int("select", select);
    w.Int("po_idx", po_idx);
    w.Int("nail_idx", nail_idx);
  }
  // A hand: its material with angle, old angle and turn switches, or only a
  // non-zero angle.
  const auto hand = [&w](const char* key, const AnsiString& name, double ang, double ang_old,
                         bool turn_h, bool turn_v) {
    const std::string k(key);
    if (!name.empty()) {
      w.Line(k, name);
      w.Real(k + "_Ang", ang);
      w.Real(k + "_Ang_old", ang_old);
      w.Flag(k + "_Rotate_H", turn_h);
      w.Flag(k + "_Rotate_V", turn_v);
    } else if (ang != 0) {
      w.Real(k + "_Ang", ang);
    }
  };
  hand("Hand_L", Hand_L, Hand_L_Ang, Hand_L_Ang_old, Hand_L_Rotate_H, Hand_L_Rotate_V);
  hand("Hand_R", Hand_R, Hand_R_Ang, Hand_R_Ang_old, Hand_R_Rotate_H, Hand_R_Rotate_V);
  if (bl_quick_draw) w.Raw("bl_quick_draw=1");
  w.TextIfSet("group_no", group_no);
  w.TextIfSet("draw_tx_mode", draw_tx_mode);
  w.TextIfSet("draw_tx_size", draw_tx_size);
  w.TextIfSet("KUName", KUName);
  w.IntIfSet("tag", tag);
  w.IntIfSet("Group", Group);
  w.IntIfSet("Ustyle", Ustyle);
  w.Int("Shape", Shape);
  if (Shape == 201) w.TextIfSet("b_po", SecondPoText());
  w.Real("PenWidth", PenWidth);
  w.Int("PenColor", grey ? kGrey : PenColor);
  w.Int("BrushColor", grey ? kGrey : BrushColor);
  if (FontName != "宋体"_gbk) w.Line("FontName", FontName);
  w.TextIfSet("UName", UName);
  w.Real("FontSize", FontSize);
  w.FlagIfSet("FontHollow", FontHollow);
  w.FlagIfSet("FontShade", FontShade);
  w.FlagIfSet("FontStyle", FontStyle);
  w.IntIfSet("FontShadeW", FontShadeW);
  w.FlagIfSet("FontV", FontV);
  w.FlagIfSet("bl_skin", bl_skin);
  w.TextIfSet("dot_txt", dot_txt);
  w.TextIfSet("png_name", png_name);
  w.TextIfSet("big_png_name", big_png_name);
  if (dot_xi != 0) w.Real("dot_xi", dot_xi);
  w.IntIfSet("Body_Ori", Body_Ori);
  w.IntIfSet("KG_Smile_oriH", KG_Smile_oriH);
  w.IntIfSet("KG_Smile_oriV", KG_Smile_oriV);
  w.IntIfSet("KG_Smile_Tears", KG_Smile_Tears);
  w.IntIfSet("KG_Smile_Eye", KG_Smile_Eye);
  w.IntIfSet("KG_Smile_Mouth", KG_Smile_Mouth);
  w.IntIfSet("KG_Smile_Eye_ball", KG_Smile_Eye_ball);
  w.IntIfSet("KG_Smile_Nose", KG_Smile_Nose);
  w.IntIfSet("KG_Smile_Brow", KG_Smile_Brow);
  w.TextIfSet(arc_mode ? "Po_3" : "Po", points);
  if (!po_del.empty()) {
    AnsiString list;
    for (int i : po_del) {
      list += IntToText(i);
      list += ',';
    }
    w.Line("po_del", list);
  }
  w.TextIfSet("po_break", po_break);
  if (angle != 0) w.Real("angle", angle);
  w.IntIfSet("angle_BF", angle_BF);
  w.IntIfSet("light", light);
  if (light_per != 2) w.Int("light_per", light_per);
  w.IntIfSet("light_x", light_x);
  w.IntIfSet("light_y", light_y);
  w.IntIfSet("light_type", light_type);
  w.IntIfSet("CenterLight", CenterLight);
  w.IntIfSet("tears", tears);
  w.IntIfSet("eyedltx", eyedltx);
  w.IntIfSet("eyedlty", eyedlty);
  w.FlagIfSet("no_eyeball", no_eyeball);
  w.FlagIfSet("bl_main_u", bl_main_u);
  w.FlagIfSet("bl_main_u_d", bl_main_u_d);
  w.FlagIfSet("Hide", Hide);
  w.TextIfSet("Po_3B", Po_3B);
  w.IntIfSet("color_merge", color_merge);
  w.IntIfSet("color_merge_per", color_merge_per);
  w.IntIfSet("light_shadow", light_shadow);
  w.IntIfSet("light_shadowH", light_shadowH);
  w.IntIfSet("light_texture", light_texture);
  if (light_border != 12) w.Int("light_border", light_border);
  w.IntIfSet("light_textureH", light_textureH);
  if (light_landscape != 10) w.Int("light_landscape", light_landscape);
  w.IntIfSet("light_landscape_bl", light_landscape_bl);
  w.IntIfSet("light_texture_type", light_texture_type);
  if (!Dot_Size.empty()) w.Raw(WriteDotSizes());
  if (!Text.empty()) w.Line("Text", EscapeBreaks56(Text));
  if (Shape == kSkeletonFigureKind) w.Line("KG", EscapeBreaks56(WriteBones(joint_list)));
  // The face picture travels as the hex text it was read from.
  if (Shape == 133 && !face_png.empty()) w.Line("face_png", face_png);
  if ((light_texture == 1010 || light_texture == 1011) && !light_png_txt.empty())
    w.Line("light_png_txt", light_png_txt);
  if (IsFigureKind(Shape))
    for (const AnsiString& line : unknown_lines) w.Raw(line);
  w.Raw("UEnd");
  return out;
}

AnsiString TU::BlockText(std::string_view joint_list) { return WriteBlock(0, 0, joint_list, false); }

AnsiString TU::BlockTextFiltered(std::string_view joint_list, bool grey) {
  if (LayerCopyActive && IsLightCurve()) return {};
  return WriteBlock(0, 0, joint_list, grey);
}

// --- Reader ----------------------------------------------------------------------------

void TU::ReadKey(std::string_view key, std::string_view value) {
  const auto& table = KeyTable();
  const auto it = table.find(UpperAscii(key));
  if (it == table.end()) {
    // A figure keeps the lines it does not know, so that they survive until
    // the figure code learns them.  Lines after the end line belong to
    // whatever follows the block.
    if (!read_block_closed && (Shape == 0 || IsFigureKind(Shape))) {
      AnsiString line(key);
      line += '=';
      line += value;
      unknown_lines.push_back(std::move(line));
    }
    return;
  }
  switch (it->second) {
    case Key::kLeft: Left = TextToReal(value) + read_offset_x; break;
    case Key::kTop: Top = TextToReal(value) + read_offset_y; break;
    case Key::kWidth:
      Width = TextToInt(value);
      start_width = Width;
      start_height = Height;
      break;
    case Key::kHeight: Height = TextToInt(value); break;
    case Key::kShape:
      Shape = TextToInt(value);
      if (!IsFigureKind(Shape)) unknown_lines.clear();
      break;
    case Key::kGroup: Group = TextToInt(value); break;
    case Key::kUStyle: Ustyle = TextToInt(value); break;
    case Key::kTag: tag = TextToInt(value); break;
    case Key::kBodyOri: Body_Ori = TextToInt(value); break;
    case Key::kSmileOriH: KG_Smile_oriH = TextToInt(value); break;
    case Key::kSmileOriV: KG_Smile_oriV = TextToInt(value); break;
    case Key::kSmileTears: KG_Smile_Tears = TextToInt(value); break;
    case Key::kSmileEye: KG_Smile_Eye = TextToInt(value); break;
    case Key::kSmileMouth: KG_Smile_Mouth = TextToInt(value); break;
    case Key::kSmileEyeBall: KG_Smile_Eye_ball = TextToInt(value); break;
    case Key::kSmileNose: KG_Smile_Nose = TextToInt(value); break;
    case Key::kSmileBrow: KG_Smile_Brow = TextToInt(value); break;
    case Key::kPenColor: PenColor = TextToInt(value); break;
    case Key::kBrushColor: BrushColor = TextToInt(value); break;
    case Key::kFontShadeW:
      FontShadeW = TextToInt(value);
      ref_font_shade_w = FontShadeW;
      break;
    case Key::kCenterLight:
      CenterLight = TextToInt(value);
      ref_center_light = CenterLight;
      break;
    case Key::kSelect: select = TextToInt(value); break;
    case Key::kPoIdx: po_idx = TextToInt(value); break;
    case Key::kNailIdx: nail_idx = TextToInt(value); break;
    case Key::kBorderWidth: border_width = TextToInt(value); break;
    case Key::kAngleBF: angle_BF = TextToInt(value); break;
    case Key::kLight: light = TextToInt(value); break;
    case Key::kLightPer: light_per = TextToInt(value); break;
    case Key::kLightType: light_type = TextToInt(value); break;
    case Key::kLightX: light_x = TextToInt(value); break;
    case Key::kLightY: light_y = TextToInt(value); break;
    case Key::kLightShadow: light_shadow = TextToInt(value); break;
    case Key::kLightShadowH: light_shadowH = TextToInt(value); break;
    case Key::kLightTexture: light_texture = TextToInt(value); break;
    case Key::kLightTextureH: light_textureH = TextToInt(value); break;
    case Key::kLightTextureType: light_texture_type = TextToInt(value); break;
    case Key::kLightBorder: light_border = TextToInt(value); break;
    case Key::kLightLandscape: light_landscape = TextToInt(value); break;
    case Key::kLightLandscapeBl: light_landscape_bl = TextToInt(value); break;
    case Key::kColorMerge: color_merge = TextToInt(value); break;
    case Key::kColorMergePer: color_merge_per = TextToInt(value); break;
    case Key::kTears: tears = TextToInt(value); break;
    case Key::kEyeDltX: eyedltx = TextToInt(value); break;
    case Key::kEyeDltY: eyedlty = TextToInt(value); break;
    case Key::kAngle: angle = TextToReal(value); break;
    case Key::kHandLAng: Hand_L_Ang = TextToReal(value); break;
    case Key::kHandRAng: Hand_R_Ang = TextToReal(value); break;
    case Key::kHandLRotateH: Hand_L_Rotate_H = IsTrueText(value); break;
    case Key::kHandLRotateV: Hand_L_Rotate_V = IsTrueText(value); break;
    case Key::kHandRRotateH: Hand_R_Rotate_H = IsTrueText(value); break;
    case Key::kHandRRotateV: Hand_R_Rotate_V = IsTrueText(value); break;
    case Key::kBrushClear: BrushClear = IsTrueText(value); break;
    case Key::kFontShade: FontShade = IsTrueText(value); break;
    case Key::kFontHollow: FontHollow = IsTrueText(value); break;
    case Key::kFontStyle: FontStyle = IsTrueText(value); break;
    case Key::kFontV: FontV = IsTrueText(value); break;
    case Key::kBlSkin: bl_skin = IsTrueText(value); break;
    case Key::kNoEyeball: no_eyeball = IsTrueText(value); break;
    case Key::kBlMainU: bl_main_u = IsTrueText(value); break;
    case Key::kBlMainUD: bl_main_u_d = IsTrueText(value); break;
    case Key::kHide: Hide = IsTrueText(value); break;
    case Key::kBlQuickDraw:
      if (value == "1") bl_quick_draw = true;
      break;
    case Key::kHandL: Hand_L.assign(value); break;
    case Key::kHandR: Hand_R.assign(value); break;
    case Key::kGroupNo: group_no.assign(value); break;
    case Key::kDrawTxMode: draw_tx_mode.assign(value); break;
    case Key::kDrawTxSize: draw_tx_size.assign(value); break;
    case Key::kKUName: KUName.assign(value); break;
    case Key::kLightPngTxt: light_png_txt.assign(value); break;
    case Key::kFontName: FontName.assign(value); break;
    case Key::kUName: UName.assign(value); break;
    case Key::kPoBreak: po_break.assign(value); break;
    case Key::kPo3B: Po_3B.assign(value); break;
    case Key::kDotTxt: dot_txt.assign(value); break;
    case Key::kPngName: png_name.assign(value); break;
    case Key::kBigPngName: big_png_name.assign(value); break;
    case Key::kText: Text = UnescapeBreaks56(value); break;
    case Key::kKG: ReadBones(UnescapeBreaks56(value)); break;
    case Key::kFacePng:
      // Kept as read; the text-shape drawer makes the face picture from it.
      face_png.assign(value);
      break;
    case Key::kDotXi:
      dot_xi = TextToReal(value);
      start_dot_xi = dot_xi;
      break;
    case Key::kPenWidth:
      PenWidth = TextToReal(value);
      ref_pen_width = PenWidth;
      break;
    case Key::kFontSize:
      FontSize = TextToReal(value);
      ref_font_size = FontSize;
      break;
    case Key::kDotSize: ReadDotSizes(value); break;
    case Key::kBPo: SetSecondPoText(value); break;
    case Key::kPo:
      SetPoText(value);
      if (Shape == 2 && Po.size() != 2)
        Po = {{0, 0}, {static_cast<double>(Width), static_cast<double>(Height)}};
      StoreBase();
      break;
    case Key::kPo3:
      SetPo3Text(value);
      PointsFromPo3();
      // Arc mode before normalising, so that the arc points move with the
      // outline when the stored points do not start at 0, 0.
      arc_mode = true;
      StoreBase();
      ExpandArcs();
      break;
    case Key::kPoDel: SetPoDelText(value); break;
    case Key::kIgnored: break;
    case Key::kEnd: read_block_closed = true; break;
  }
}

// --- Derived texts ---------------------------------------------------------------------------

AnsiString TU::PoText() const { return RealPointsText(Po); }
AnsiString TU::SecondPoText() const { return RealPointsText(b_po); }

AnsiString TU::Po3Text() const {
  AnsiString out;
  out.reserve(Po_3.size() * 10);
  for (const TPo3Point& v : Po_3) {
    out += RealToText(v.x);
    out += ',';
    out += RealToText(v.y);
    out += ':';
    out += IntToText(v.flag);
    out += ';';
  }
  return out;
}

AnsiString TU::IntPoText() const {
  AnsiString out;
  out.reserve(Po.size() * 8);
  for (const TPointD& p : Po) AppendIntPoint(out, FloorInt(p.x), FloorInt(p.y));
  return out;
}

AnsiString TU::ArcOutlineText() const { return IntPointsText(arc_outline); }

AnsiString TU::SummaryLine() const {
  if (deleted) return {};
  return UName + "=" + IntToText(LeftInt()) + "," + IntToText(TopInt()) + "=" + PoText();
}

AnsiString TU::AbsolutePointsLine() const {
  AnsiString out = IntToText(static_cast<int>(Po.size()));
  out += '=';
  for (const TPointD& p : Po) AppendRealPoint(out, Left + p.x, Top + p.y);
  return out;
}

AnsiString TU::GetPoseLine(std::string_view joint_list) {
  if (deleted || Shape != kSkeletonFigureKind) return {};
  auto joint = [this](int i) {
    return i >= 0 && i < static_cast<int>(Po.size()) ? Po[static_cast<size_t>(i)] : TPointD{};
  };
  // Size and placement of the bone from joint j to joint k, measured
  // against the joints.
  auto measures = [&](int j, int k) {
    const TPointD a = joint(j);
    const TPointD b = joint(k);
    double ll = std::hypot(b.x - a.x, b.y - a.y);
    if (ll == 0) ll = 1;
    TRectD box;
    const int bone = FindBoneByEndJoint(k);
    if (bone >= 0) {
      bones[static_cast<size_t>(bone)]->CommitPartOffsets();
      box = bones[static_cast<size_t>(bone)]->Bounds();
    }
    AnsiString out;
    out += "Xiw:" + RealToText((box.right - box.left) / ll) + ";";
    out += "Xih:" + RealToText((box.bottom - box.top) / ll) + ";";
    out += "dx:" + RealToText((a.x + b.x) / 2 - (box.left + box.right) / 2) + ";";
    out += "dy:" + RealToText((a.y + b.y) / 2 - (box.top + box.bottom) / 2) + ";";
    out += "ll:" + RealToText(ll) + ";";
    return out;
  };
  auto hand = [&](const AnsiString& name, double ang, bool h, bool v) {
    return "Name:" + name + ";" + "Ang:" + RealToText(ang) + ";" + "H:" + (h ? "1" : "0") + ";" +
           "V:" + (v ? "1" : "0") + ";";
  };

  AnsiString out = RealToText(Left) + "," + RealToText(Top) + ";" + IntPoText();
  const AnsiString marked = MarkedHandFootJoints();
  if (!marked.empty()) out += "\torient=" + marked + ";";
  const AnsiString ends = BoneEndJointList(joint_list);
  if (!ends.empty()) out += "\tpidx_sno=" + ends;
  if (Body_Ori != 0) out += "\tbody_ori1=" + IntToText(Body_Ori);
  if (!Hand_L.empty()) {
    Normalize();
    out += "\tHand_L=" + hand(Hand_L, Hand_L_Ang, Hand_L_Rotate_H, Hand_L_Rotate_V) + measures(3, 4);
  }
  if (!Hand_R.empty()) {
    Normalize();
    out += "\tHand_R=" + hand(Hand_R, Hand_R_Ang, Hand_R_Rotate_H, Hand_R_Rotate_V) + measures(7, 8);
  }
  if (Body_Ori != 0) {
    out += "\tFoot_L=" + measures(13, 14);
    out += "\tFoot_R=" + measures(17, 18);
  }
  return out;
}

AnsiString TU::CompactLine() {
  if (deleted) return {};
  int code = 0;
  AnsiString points;
  switch (Shape) {
    case 0: code = 0; points = PoText(); break;
    case 2:
      code = 2;
      arc_outline = {{0, 1}, {Width, Height}};
      points = ArcOutlineText();
      break;
    case 77: code = 77; points = PoText(); break;
    case 78: code = 78; points = PoText(); break;
    case 81: code = 1; points = PoText(); break;
    case 200:
    case 281:
      code = Shape == 200 ? 0 : 1;
      ExpandArcs();
      points = ArcOutlineText();
      break;
    default: return {};
  }
  if (points.empty()) return {};
  AnsiString out = IntToText(code) + "," + RealToText(PenWidth) + "," + IntToText(PenColor) + "," +
                   IntToText(BrushColor);
  if (Shape == 77 || Shape == 78) {
    out += "," + IntToText(light) + "," + IntToText(light_per) + "," + IntToText(light_shadowH) + "," +
           IntToText(light_type) + "," + IntToText(light_border);
  }
  out += "=" + IntToText(LeftInt()) + "," + IntToText(TopInt()) + ";" + points;
  return out;
}

AnsiString TU::SourceLine(int kind) const {
  if (deleted || Shape != kind) return {};
  const AnsiString head = IntToText(LeftInt()) + "," + IntToText(TopInt()) + ";" + PoText();
  AnsiString body;
  if (kind == 77) {
    body = "77," + RealToText(PenWidth) + "," + IntToText(PenColor) + "," + IntToText(BrushColor) + "," +
           IntToText(light) + "," + IntToText(light_per) + "," + IntToText(light_shadowH) + "," +
           IntToText(light_type) + "," + IntToText(light_border) + "=" + head;
  } else if (IsFigureKind(kind)) {
    body = PoText();
  } else {
    body = IntToText(kind) + "=" + head;
  }
  return "  ss:=ss+#9+'" + body + "';\r\n";
}

}  // namespace hlxk
