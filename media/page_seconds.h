// The rules of the dialog "生成N秒页面" that asks how long the document should
// last and which of its last pages repeat to fill that time.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// "前面已有" + page count ÷ frame rate (two decimals; a frame rate of 0 read
// as 1) + "秒页面".
AnsiString ExistingSecondsText(int frameRate, int pageCount);

// The seconds box as a real number; 1 when it is not above 0.
double SecondsOfText(std::string_view text);

// The seconds box after an arrow: up adds 1, down takes 1 away while the
// result stays above 0 (else the text stays); rounded to two decimals.
AnsiString StepSecondsText(std::string_view text, bool up);

// The pages box after an arrow: down while it is at least 2, up while the
// result stays within the page count.
AnsiString StepPagesText(std::string_view text, bool up, int pageCount);

// The choices of which pages repeat.
enum TRepeatChoice : int { kRepeatAllPages = 0, kRepeatLastPage = 1, kRepeatLastPages = 2 };

// How many of the last pages repeat: all pages, the last one, or the pages
// box (1 when it is not above 0).
int RepeatCountOf(int choice, int pageCount, std::string_view pagesText);

}  // namespace hlxk
