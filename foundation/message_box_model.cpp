/*
 * Works out the captions, answers and measurements of a message box as plain values, without
 * touching a window. A type gives a comma-separated caption text, which is cut into a list; a
 * clicked caption or pressed key is then turned into a result code. The Chinese captions link
 * these steps, so a caption changed in one function must be changed in the others too.
 */
#include "foundation/message_box_model.h"

#include <algorithm>
#include <limits>

#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString MsgBoxCaptionsForType(int type) {
  switch (type) {
    case 0:
      return "确定"_gbk;
    case 1:
      return "确定,取消"_gbk;
    case 3:
      return "是,否,取消"_gbk;
    case 4:
      return "是,否"_gbk;
    default:
      return "关闭"_gbk;
  }
}

void MsgBoxCaptionList(std::string_view captions, TStringList& list) {
  list.Clear();
  if (Trim(captions).empty()) {
    list.Add("关闭"_gbk);
    return;
  }
  SplitToList(",", captions, list);
}

AnsiString MsgBoxKeySuffix(std::string_view caption) {
  if (caption == "确定"_gbk) return "(O)";
  if (caption == "取消"_gbk || caption == "关闭"_gbk) return "(C)";
  if (caption == "是"_gbk) return "(Y)";
  if (caption == "否"_gbk) return "(N)";
  return {};
}

int MsgBoxClickResult(std::string_view shownCaption, int tag) {
  // Cuts off the key suffix, so "确定(O)" is compared as "确定"; a caption without "(" is compared
  // whole.
  const std::string_view head = shownCaption.substr(0, shownCaption.find('('));
  if (head == "确定"_gbk) return kMsgBoxOk;
  if (head == "取消"_gbk || head == "关闭"_gbk) return kMsgBoxCancel;
  if (head == "是"_gbk) return kMsgBoxYes;
  if (head == "否"_gbk) return kMsgBoxNo;
  // Other captions are told apart by the button's tag; a tag below kMsgBoxFirstTag counts as
  // cancel.
  return tag >= kMsgBoxFirstTag ? tag : kMsgBoxCancel;
}

// A key works only if its caption is in the list; 0 means the key is ignored.
int MsgBoxKeyResult(char key, const TStringList& captions) {
  const auto has = [&](const AnsiString& caption) {
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
  };
  switch (key) {
    case 'Y':
    case 'y':
      return has("是"_gbk) ? kMsgBoxYes : 0;
    case 'N':
    case 'n':
      return has("否"_gbk) ? kMsgBoxNo : 0;
    case 'O':
    case 'o':
      return has("确定"_gbk) ? kMsgBoxOk : 0;
    case 'C':
    case 'c':
      return has("取消"_gbk) || has("关闭"_gbk) ? kMsgBoxCancel : 0;
    default:
      return 0;
  }
}

MsgBoxSize MsgBoxSizeFor(int labelWidth, int labelHeight) {
  // A 200 by 20 label gives 248 by 132, which the minimums raise to 343 by 144.
  return MsgBoxSize{std::max(labelWidth + 48, 343), std::max(labelHeight + 112, 144)};
}

int MsgBoxLabelWidthLimit(int availableWidth) {
  if (availableWidth <= 0) return std::numeric_limits<int>::max();
  // A width of 1000 allows 750 - 48 = 702. The lower bound of 295 is the label width that fills
  // the smallest window.
  return std::max(availableWidth * 3 / 4 - 48, 343 - 48);
}

int MsgBoxRowWidth(int buttons) {
  if (buttons <= 0) return 0;
  // There is one gap fewer than buttons: three buttons have two gaps, 40 in all.
  return kMsgBoxButtonWidth * buttons + 20 * (buttons - 1);
}

int MsgBoxFirstButtonLeft(int windowWidth, int buttons) {
  return (windowWidth - MsgBoxRowWidth(buttons)) / 2;
}

}  // namespace hlxk
