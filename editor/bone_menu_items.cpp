/*
 * Maps each bone of the figure menu to the joint number at its end, hands the table out whole, and
 * searches it in order to turn a joint back into a caption.
 */
#include "editor/bone_menu_items.h"

namespace hlxk {

namespace {

const TBoneMenuItem kBoneMenuItems[] = {
    {"AA_Skeleton_Sel", "脸(&A)", 20}, {"B9", "脖子(&B)", 19},     {"C5", "左肩(&C)", 1},
    {"D5", "右肩(&D)", 5},             {"N143", "胸部-衣(&E)", 0}, {"E8", "左上臂(&F)", 2},
    {"F6", "右上臂(&G)", 6},           {"G1", "左下臂(&H)", 3},    {"H2", "右下臂(&I)", 7},
    {"I5", "左手(&J)", 4},             {"J6", "右手(&K)", 8},      {"I2", "臀部-裙(&L)", 10},
    {"J5", "左胯(&M)", 11},            {"k4", "右胯(&N)", 15},     {"N142", "左大腿(&O)", 12},
    {"O3", "右大腿(&P)", 16},          {"P1", "左小腿(&Q)", 13},   {"Q3", "右小腿(&R)", 17},
    {"R4", "左脚(&S)", 14},            {"S5", "右脚(&T)", 18},
};

}  // namespace

std::span<const TBoneMenuItem> BoneMenuItems() { return kBoneMenuItems; }

AnsiString BoneMenuCaption(int joint) {
  for (const TBoneMenuItem& item : kBoneMenuItems) {
    if (item.joint != joint) continue;
    const AnsiString caption = platform::Utf8ToGbk(item.caption);
    // Searching bytes is enough: the second byte of a GBK character starts at 0x40, so none can be
    // mistaken for "(", 0x28.
    return caption.substr(0, caption.find('('));
  }
  return {};
}

}  // namespace hlxk
