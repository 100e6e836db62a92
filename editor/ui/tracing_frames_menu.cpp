/*
 * Adds the commands for a traced video's frames to the tracing popup, and an item that opens a
 * video to the Materials menu. The popup's part is built when the popup needs its items, and it
 * must follow the popup's own items because it hooks into one of them. The handlers call the form
 * directly and keep a bare pointer to it, so the form has to outlive these menus' connections.
 */
#include "editor/ui/tracing_frames_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/tracing_settings.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/tracing_menu.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The frame commands, after the popup's own items.
void AddFrameCommands(MainWindow& window, QMenu* popup, TForm1& form);

}  // namespace

void AddVideoTracingItem(MainWindow& window, TForm1& form) {
  TForm1* f = &form;
  QAction* open = MenuBarMenu(window, "素材(&U)"_gbk)->addAction(Q("临摹视频动作"_gbk));
  open->setObjectName(QStringLiteral("N_Open_act_Jpg"));
  QObject::connect(open, &QAction::triggered, &window, [f] { f->N_Open_act_JpgClick(); });
}

void AddTracingFrameCommands(MainWindow& window, QMenu* popup, TForm1& form) {
  // Only registers the maker. The window and the form are captured by reference and must still
  // exist when it runs.
  platform::MakeItemsWhenNeeded(popup, [&window, &form](QMenu& m) { AddFrameCommands(window, &m, form); });
}

void MainWindow::TracingTicksChanged() {
  // A window without the popup has no ticks to bring up to date.
  if (auto* popup = findChild<QMenu*>(QStringLiteral("PopupMenu_act_jpg"))) RefreshTracingMenuTicks(popup);
}

namespace {

void AddFrameCommands(MainWindow& window, QMenu* popup, TForm1& form) {
  // After the popup's own items, which the switch below is one of.
  platform::MakeMenuItems(*popup);
  TForm1* f = &form;
  // The switch is recognised by its caption, compared in GBK, since the popup's builder gives it
  // no object name.
  for (QAction* a : popup->actions())
    if (platform::QStringToGbk(a->text()) == TracingHalveCaption()) {
      // The switch itself is the popup's; the frames follow it.
      a->setObjectName(QStringLiteral("N_copy_from_speed"));
      // Qt runs a signal's handlers in the order they were connected. The popup's own handler came
      // first, so TracingHalve already has its new value when the frames are listed again.
      QObject::connect(a, &QAction::triggered, &window, [f] {
        if (f->TracingFramesListed()) f->LoadTracingFrames(f->TracingFolder);
      });
    }

  QMenu* align = popup->addMenu(Q("对齐"_gbk));
  align->menuAction()->setObjectName(QStringLiteral("N_Act_Align"));
  // The group is exclusive, so choosing one alignment unticks the one before.
  auto* aligns = new QActionGroup(align);
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } kAligns[] = {{"L13", "居左(&L)", 0}, {"C21", "居中(&C)", 1}, {"R2", "居右(&R)", 2}};
  for (const auto& item : kAligns) {
    QAction* a = align->addAction(Q(platform::Utf8ToGbk(item.caption)));
    a->setObjectName(QString::fromLatin1(item.name));
    a->setCheckable(true);
    a->setChecked(item.tag == form.TracingAlign);
    aligns->addAction(a);
    // Copied for the handler, because the table is local and gone by the time the item is chosen.
    const int tag = item.tag;
    QObject::connect(a, &QAction::triggered, &window, [f, tag] { f->SetTracingAlign(tag); });
  }
  popup->addSeparator();
  // Returns the action so that a command can be passed straight on to EnableWhileOpen; those that
  // need no condition drop the result.
  const auto item = [popup, &window](const char* name, const char* caption, std::function<void()> run) {
    QAction* a = popup->addAction(Q(platform::Utf8ToGbk(caption)));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, &window, std::move(run));
    return a;
  };
  item("N199", "截取(&U)", [f] {
    // Both values are used just when the question was answered. CutTracingFrames counts them in
    // tens of frames, not in single frames.
    int begin = 0, end = 0;
    if (CharacterToolServices().AskTracingFrameRange(f->TracingFrameList.Count(), begin, end))
      f->CutTracingFrames(begin, end);
  });
  // Deleting around and playing need a chosen frame (with frames on the
  // side deleted); clearing, a picture under the page.
  EnableWhileOpen(popup, item("L5", "删除上面的(&L)", [f] { f->DeleteTracingFramesAround(true); }),
                  [f] { return f->CanDeleteTracingFramesAround(true); });
  EnableWhileOpen(popup, item("N197", "删除下面的(&N)", [f] { f->DeleteTracingFramesAround(false); }),
                  [f] { return f->CanDeleteTracingFramesAround(false); });
  EnableWhileOpen(popup, item("C17", "清除图片(&C)", [f] { f->ClearTracingPicture(); }),
                  [f] { return f->HasTracingPicture(); });
  // The same condition that PlayTracingFrames tests before it starts its timer.
  EnableWhileOpen(popup, item("P13", "播放(&P)", [f] { f->PlayTracingFrames(); }),
                  [f] { return f->TraceFrameIndex >= 0; });
  popup->addSeparator();
  item("C16", "关闭临摹图(&X)", [f] { f->CloseTracingFrames(); });
}

}  // namespace

}  // namespace hlxk
