#include "editor/ui/system_menus.h"

#include <QMainWindow>
#include <QMenu>

#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/settings_file.h"
#include "editor/ui/about_dialog.h"
#include "editor/ui/menu_bar_menu.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

void InstallSystemMenus(QMainWindow& window, TForm1& form) {
  QMenu* tools = MenuBarMenu(window, "工具(&T)"_gbk);
  tools->addAction(Q("清空垃圾(&F)"_gbk), &window, [&form] { form.F7Click(); });
  tools->addAction(Q("打开控制面板"_gbk), &window, [&form] { form.P3Click(); });
  QMenu* view = MenuBarMenu(window, "查看(&V)"_gbk);
  view->addAction(Q("屏幕分辨率调整到最合适(&R)"_gbk), &window, [&form] { form.N195Click(); });
  QMenu* help = MenuBarMenu(window, "帮助(&H)"_gbk);
  help->addAction(Q("关于(&A)"_gbk), &window, [&form] { ShowAbout(form); });
}

int ShowAbout(TForm1& form) {
  // The web service's user is kept in the settings file.
  static TMainSettings none;
  TMainSettings& settings = form.Settings != nullptr ? *form.Settings : none;
  auto* about = FindOrCreateForm<Tdlg_about>("Tdlg_about");
  about->SetUserName(settings.UserName);
  about->AskName = [&form, &settings] { return form.AskText("输入名称"_gbk, settings.UserName, 150); };
  about->ChangeName = [&settings](const AnsiString& name) {
    return MediaServices().ChangeUserName(settings.UserId, name);
  };
  about->NameChanged = [&settings, &form](const AnsiString& name) {
    settings.UserName = name;
    if (form.Settings != nullptr) settings.WriteSettings();
  };
  const int result = about->exec();
  if (result == 4) form.DownloadUpdateAndRestart();
  if (result == 5) MediaServices().PhoneDownload();
  return result;
}

}  // namespace hlxk
