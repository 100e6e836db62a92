// The items of the figure part menu Skeleton_sel_Menu, one per bone of a
// skeleton figure: object name, caption and the joint that ends the bone.
// Captions are UTF-8 here; the menu and BoneMenuCaption give them as GBK.
#pragma once

#include <span>

#include "platform/gbk.h"

namespace hlxk {

struct TBoneMenuItem {
  const char* name;
  const char* caption;
  int joint;
};

std::span<const TBoneMenuItem> BoneMenuItems();

// The caption of the first item of the joint up to "(" ("左上臂" for 2);
// empty when no item has the joint.
AnsiString BoneMenuCaption(int joint);

}  // namespace hlxk
