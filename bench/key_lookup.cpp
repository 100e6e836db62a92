// Key look-ups in a shape block and the number conversions every block line
// goes through.
#include <benchmark/benchmark.h>

#include "foundation/text_helpers.h"

namespace {

using hlxk::AnsiString;
using hlxk::TStringList;

// A shape block of the usual shape: about fifty key=value lines.
TStringList ShapeBlock() {
  // The order is part of the measurement: Left is the second line, Dot_Size the third from the end
  // and Text the last before UEnd. New lines should keep these places, and must not add
  // light_png_txt or face_png, which the missing-key benchmarks rely on not finding.
  static const char* const kLines[] = {
      "U=1", "Left=120.5", "Top=88", "Width=240", "Height=180", "BrushClear=0", "border_width=1",
      "Hand_L_Ang=12.5", "group_no=g1", "tag=3", "Group=1", "Ustyle=2", "Shape=1", "PenWidth=1.5",
      "PenColor=255", "BrushColor=16777215", "FontName=Arial", "UName=head", "FontSize=12",
      "FontShade=1", "FontShadeW=2", "dot_txt=abc", "dot_xi=1", "Body_Ori=1", "KG_Smile_oriH=2",
      "KG_Smile_oriV=3", "KG_Smile_Tears=0", "KG_Smile_Eye=4", "KG_Smile_Mouth=5", "KG_Smile_Eye_ball=1",
      "KG_Smile_Nose=2", "KG_Smile_Brow=3",
      "Po=0,0;10.5,0;20,5.25;30,10;40,20;50,30;60,35;70,40;80,45;90,50;100,60;",
      "po_del=1,2,", "angle=15", "angle_BF=1", "light=1", "light_per=3", "light_x=10", "light_y=20",
      "light_type=2", "CenterLight=1", "tears=0", "eyedltx=1", "eyedlty=2", "no_eyeball=1", "bl_main_u=1",
      "Hide=0", "color_merge=1", "color_merge_per=50", "light_shadow=1", "light_border=8",
      "light_textureH=2", "light_landscape=5", "Dot_Size=1,2,3,", "Text=hello\x05\x06world", "UEnd",
  };
  TStringList list;
  for (const char* l : kLines) list.Add(l);
  return list;
}

void BM_ValueOfKey_First(benchmark::State& state) {
  const TStringList list = ShapeBlock();
  // The key is spelled in another case than the block's "Left", so the comparison cannot be a
  // plain byte match if it is to succeed.
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::ValueOfKey("left", list));
}
BENCHMARK(BM_ValueOfKey_First);

void BM_ValueOfKey_NearEnd(benchmark::State& state) {
  const TStringList list = ShapeBlock();
  // Only UEnd follows this key, so a search from the top passes nearly the whole block first.
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::ValueOfKey("TEXT", list));
}
BENCHMARK(BM_ValueOfKey_NearEnd);

void BM_ValueOfKey_Missing(benchmark::State& state) {
  const TStringList list = ShapeBlock();
  // Eight keys of the block begin with "light_", so this absent key agrees with them for several
  // letters before it differs.
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::ValueOfKey("light_png_txt", list));
}
BENCHMARK(BM_ValueOfKey_Missing);

void BM_IndexOfKey_NearEnd(benchmark::State& state) {
  const TStringList list = ShapeBlock();
  // The earlier dot_txt and dot_xi share the first four letters, so they are near misses on the
  // way to Dot_Size.
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::IndexOfKey("dot_size", list));
}
BENCHMARK(BM_IndexOfKey_NearEnd);

void BM_IndexOfKey_Missing(benchmark::State& state) {
  const TStringList list = ShapeBlock();
  // Unlike light_png_txt, this key differs from each line by its second letter at the latest, even
  // with case ignored, so rejecting a line is cheap.
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::IndexOfKey("face_png", list));
}
BENCHMARK(BM_IndexOfKey_Missing);

void BM_ValueOfKeyInText_NearEnd(benchmark::State& state) {
  // The lines are joined before the loop, so only the search through the single string is timed.
  const AnsiString text = ShapeBlock().Text();
  for (auto _ : state) benchmark::DoNotOptimize(hlxk::ValueOfKeyInText("Dot_Size", text));
}
BENCHMARK(BM_ValueOfKeyInText_NearEnd);

void BM_TextToInt(benchmark::State& state) {
  // One pass converts all five texts, so the reported time is for five calls, not one. They cover
  // zero, a sign, eight digits and the hexadecimal form with a dollar sign.
  const char* const texts[] = {"0", "12", "-240", "16777215", "$FF00FF"};
  for (auto _ : state)
    for (const char* t : texts) benchmark::DoNotOptimize(hlxk::TextToInt(t));
}
BENCHMARK(BM_TextToInt);

void BM_TextToReal(benchmark::State& state) {
  const char* const texts[] = {"0", "120.5", "-88.25", "1.5", "0.333333333333333"};
  for (auto _ : state)
    for (const char* t : texts) benchmark::DoNotOptimize(hlxk::TextToReal(t));
}
BENCHMARK(BM_TextToReal);

void BM_RealToText(benchmark::State& state) {
  // The first four values are exact in binary and have short decimal forms; a third has no finite
  // one, so its digits run to the converter's limit.
  const double values[] = {0, 120.5, -88.25, 1.5, 1.0 / 3};
  for (auto _ : state)
    for (double v : values) benchmark::DoNotOptimize(hlxk::RealToText(v));
}
BENCHMARK(BM_RealToText);

void BM_IntToText(benchmark::State& state) {
  // The last value is the largest 32-bit int, ten digits long.
  const int values[] = {0, 12, -240, 16777215, 2147483647};
  for (auto _ : state)
    for (int v : values) benchmark::DoNotOptimize(hlxk::IntToText(v));
}
BENCHMARK(BM_IntToText);

void BM_RealToTextDecimals(benchmark::State& state) {
  // 2.675 has no exact binary form and is stored slightly below it, so rounding to two decimals
  // works right beside a tie.
  const double values[] = {0, 120.5, -88.25, 2.675, 1.0 / 3};
  for (auto _ : state)
    for (double v : values) benchmark::DoNotOptimize(hlxk::RealToTextDecimals(v, 2));
}
BENCHMARK(BM_RealToTextDecimals);

}  // namespace
