// A function watching the events of one widget: installed as the widget's
// event filter, owned by it, and gone with it.  The function answers true
// for an event it has taken (the widget then never sees it).
#pragma once

#include <functional>

class QEvent;
class QObject;

namespace hlxk {

void InstallEventHook(QObject* watched, std::function<bool(QEvent*)> hook);

}  // namespace hlxk
