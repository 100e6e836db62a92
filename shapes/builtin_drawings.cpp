/*
 * Two lookups over constant tables: the outline text and menu name of a kind code, and the paint
 * order of a figure's bones. The outline text comes straight from OutlineTables, while the names
 * are held here as UTF-8 and converted to GBK on each call. The paint order is one of eight fixed
 * rows, chosen by a number built from the facing angle and the two dress switches.
 */
#include "shapes/builtin_drawings.h"

#include <iterator>

#include "shapes/outline_tables.h"

namespace hlxk {

namespace {

struct DrawingName {
  int code;
  const char* name;  // UTF-8 here, GBK when handed out
};

// The name search takes the first row with the code, so codes must stay unique; their order does
// not matter.
constexpr DrawingName kDrawingNames[] = {
    {29, "树枝"},     {30, "树干"},     {32, "一般树叶"}, {34, "枫叶"},     {35, "芭蕉叶"},
    {36, "柳枝"},     {37, "银杏叶"},   {38, "心形叶"},   {39, "枝叶"},     {40, "波浪纹1"},
    {41, "鱼磷纹"},   {42, "水滴"},     {43, "下雨"},     {44, "水花1"},    {45, "水草"},
    {46, "五星叶"},   {47, "湖边草"},   {48, "三瓣叶"},   {49, "芦苇"},     {50, "四叶苗"},
    {51, "四株草"},   {52, "竹节"},     {53, "大竹叶"},   {54, "一棵树"},   {55, "大山1"},
    {56, "小树1"},    {57, "小树2"},    {58, "小树3"},    {59, "大石头"},   {60, "小石头"},
    {61, "石头子"},   {62, "大山2"},    {63, "土山"},     {64, "轻雾"},     {65, "尖草"},
    {66, "远山"},     {67, "小树4"},    {68, "小树5"},    {69, "瀑布"},     {70, "流水"},
    {71, "黄土坡"},   {72, "高原"},     {73, "五角星"},   {74, "方形"},     {75, "菱形"},
    {300, "十字星"},  {301, "八角星"},  {302, "三角形"},  {303, "兰草"},     {304, "小叶草"},
    {305, "大叶草"},  {404, "水花2"},   {405, "波浪纹2"}, {406, "波浪纹3"},
};

// Rows of the order table: facing angles other than the five left turns,
// then the left turns; within each, (no long top, pants top) = (on, on),
// (on, off), (off, on), (off, off).
constexpr int kOrders[8][16] = {
    {19, 20, 2, 6, 10, 12, 16, 0, 14, 13, 18, 17, 3, 4, 7, 8},
    {19, 20, 2, 6, 12, 16, 0, 14, 13, 18, 17, 10, 3, 4, 7, 8},
    {19, 20, 2, 6, 10, 12, 16, 14, 13, 18, 17, 0, 3, 4, 7, 8},
    {19, 20, 2, 6, 12, 16, 14, 13, 18, 17, 10, 0, 3, 4, 7, 8},
    {19, 20, 2, 3, 4, 10, 12, 14, 13, 16, 0, 6, 18, 17, 7, 8},
    {19, 20, 2, 3, 4, 12, 14, 13, 16, 0, 6, 18, 17, 10, 7, 8},
    {19, 20, 2, 3, 4, 10, 12, 14, 13, 16, 0, 6, 7, 18, 17, 8},
    {19, 20, 2, 3, 4, 12, 14, 13, 10, 16, 0, 6, 7, 8, 18, 17},
};

// Exact matches only: -45 or +30 is no left turn and uses the first four rows.
bool IsLeftTurn(int angle) {
  return angle == -30 || angle == -60 || angle == -90 || angle == -120 || angle == -150;
}

}  // namespace

AnsiString BuiltinDrawing(int shape_code) { return OutlineTables(shape_code); }

AnsiString BuiltinDrawingName(int shape_code) {
  for (const DrawingName& d : kDrawingNames)
    if (d.code == shape_code) return platform::Utf8ToGbk(d.name);
  return {};
}

TAInt BodyPartOrder(int facing_angle, bool no_long_top, bool pants_top) {
  // The terms 4, 2 and 1 act as separate bits, so the row stays within 0..7. At -60 degrees with a
  // long top and a pants top it is 4 + 2 + 0 = 6.
  const int row = (IsLeftTurn(facing_angle) ? 4 : 0) + (no_long_top ? 0 : 2) + (pants_top ? 0 : 1);
  return TAInt(std::begin(kOrders[row]), std::end(kOrders[row]));
}

}  // namespace hlxk
