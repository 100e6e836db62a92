// Built-in page backgrounds and the closing poses of the skeleton figures.
#include <memory>

#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"

namespace hlxk {

// --- Built-in page backgrounds -----------------------------------------------

namespace {

// The pointer lives inside a function, so it exists from the first call on and does not depend on
// the order in which static objects of different source files are set up. It stays null until
// InitBackgroundNames fills it, and that null is the sign that the list still has to be built.
std::unique_ptr<TStringList>& BackgroundList() {
  static std::unique_ptr<TStringList> list;
  return list;
}

}  // namespace

void InitBackgroundNames() {
  // A second call returns here, so the list is built once and a reference handed out by
  // BackgroundNames keeps pointing at the same object.
  if (BackgroundList()) return;
  auto list = std::make_unique<TStringList>();
  for (const char* line :
       {"蓝天白云=aa_bk_cloud1", "幻想空间=aa_bk_pop1",     "星星时空=aa_bk_star1",
        "湖水草地=aa_bk_meadow1", "深邃夜空=aa_bk_dark1",    "柳条月光=aa_bk_leaf1",
        "向阳花开=aa_bk_flower1", "叶下花语=aa_bk_flower2",  "枫叶几片=aa_bk_leaf2",
        "菊花点点=aa_bk_flower3", "莲叶荷花=aa_bk_hehua1",   "远山飞雁=aa_bk_mountain1",
        "高原晨曦=aa_bk_mountain2", "幻想草地=aa_bk_caodi",  "莲塘荷花=aa_bk_hetang",
        "椰风海韵=aa_bk_yefeng",  "远山白云=aa_bk_yuanshan", "草坪石头=aa_bk_stone1",
        "田间瓜地=aa_bk_tianjian", "野外森林=aa_bk_yewai",   "远山枫林=aa_bk_fenglin",
        "北国之春=aa_bk_beiguo"})
    list->Add(platform::Utf8ToGbk(line));
  // The list is stored only after its last line was added. If an addition throws, the pointer is
  // still null and the next call starts again from an empty list instead of keeping half of the
  // names.
  BackgroundList() = std::move(list);
}

const TStringList& BackgroundNames() {
  InitBackgroundNames();
  return *BackgroundList();
}

// Turns the name shown to the user, in GBK like the list, into the part after "=": 蓝天白云 gives
// aa_bk_cloud1. An empty or unlisted name gives an empty text.
AnsiString BackgroundResourceName(std::string_view display_name) {
  if (display_name.empty()) return {};
  const TStringList& names = BackgroundNames();
  const int i = IndexOfKey(display_name, names);
  if (i < 0) return {};
  return SplitAfter("=", names[i]);
}

// --- Closing poses -------------------------------------------------------------

AnsiString DefaultSkeletonTrack(int n) {
  // Poses 1 to 3 share this order. Pose 4 carries its own, which has the same sixteen numbers but
  // puts 8,7,4,3 in front instead of ending with 3,4,7,8.
  const char* const order = "pidx_sno=18,14,16,12,10,19,20,2,6,0,13,17,3,4,7,8,";
  switch (n) {
    case 1:
      return AnsiString(
                 "track=373.398680283621,183.384495368551;26,48;3,48;0,90;0,124;2,136;51,48;58,90;"
                 "55,124;53,141;26,93;26,111;15,112;16,166;17,225;17,242;39,112;41,165;39,225;"
                 "42,245;26,21;27,0;") +
             "\t" + order;
    case 2:
      // The fields are separated by tabs: track, pidx_sno, then Hand_L and Hand_R, which poses 1
      // and 4 do without. Only the hand's name needs the conversion to GBK, since the rest is
      // ASCII and has the same bytes in both encodings.
      return AnsiString(
                 "track=364.864197525,184.160357437516;34,47;10,47;5,87;51,77;70,65;58,47;65,89;"
                 "20,74;0,64;34,92;34,110;23,111;24,165;25,223;25,241;47,111;48,163;47,225;50,244;"
                 "34,21;34,0;") +
             "\t" + order + "\t" + "Hand_L=Name:"_gbk + "掌07"_gbk +
             ";Ang:0;H:0;V:0;Xiw:0.984225342227262;Xih:0.9735189632778;dx:2.1228167757287;"
             "dy:1.8869482450922;ll:22.6200720058654;" +
             "\t" + "Hand_R=Name:" + "掌07"_gbk +
             ";Ang:0;H:0;V:0;Xiw:1.01154336098642;Xih:0.963974264058135;dx:-3.09547064198783;"
             "dy:2.37694832099399;ll:22.5534442558168;";
    case 3:
      return AnsiString(
                 "track=374.174542352586,184.160357437516;25,47;1,47;0,89;22,125;34,141;48,47;"
                 "55,89;31,124;25,141;25,92;25,110;13,111;13,165;15,223;15,241;37,111;38,163;"
                 "37,225;40,244;25,21;25,0;") +
             "\t" + order + "\t" + "Hand_L=Name:" + "掌07"_gbk +
             ";Ang:0;H:0;V:0;Xiw:1.02661516689771;Xih:0.99954421828111;dx:1.4007028367266;"
             "dy:6.702891234589;ll:20.0226536388062;" +
             "\t" + "Hand_R=Name:" + "掌07"_gbk +
             ";Ang:0;H:0;V:0;Xiw:0.922237261714291;Xih:1.04485997117865;dx:-0.0845410597489007;"
             "dy:5.053421868014;ll:18.8934760270644;";
    case 4:
      return AnsiString(
                 "track=357,183.487943644413;42,48;19,48;0,90;14,138;30,145;67,48;87,93;75,134;"
                 "57,151;42,93;42,111;31,112;32,166;33,225;33,242;55,112;57,165;55,225;58,245;"
                 "42,21;43,0;") +
             "\tpidx_sno=8,7,4,3,18,14,16,12,10,19,20,2,6,0,13,17,";
    default:
      return {};
  }
}

}  // namespace hlxk
