/*
 * Connects entries of the tools, view and help menus to the form and runs the about box. ShowAbout
 * lends the box a SettingsUserName, through which the user name is asked for, changed and stored,
 * and acts on the box's result once it has closed.
 */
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

// The actions hold form by reference, so it must live as long as they can be triggered; their
// connections end with the window.
void InstallSystemMenus(QMainWindow& window, TForm1& form) {
  QMenu* tools = MenuBarMenu(window, "工具(&T)"_gbk);
  tools->addAction(Q("清空垃圾(&F)"_gbk), &window, [&form] { form.F7Click(); });
  tools->addAction(Q("打开控制面板"_gbk), &window, [&form] { form.P3Click(); });
  QMenu* view = MenuBarMenu(window, "查看(&V)"_gbk);
  view->addAction(Q("屏幕分辨率调整到最合适(&R)"_gbk), &window, [&form] { form.N195Click(); });
  QMenu* help = MenuBarMenu(window, "帮助(&H)"_gbk);
  help->addAction(Q("关于(&A)"_gbk), &window, [&form] { ShowAbout(form); });
}

namespace {

// The user's name of the web service, kept in the settings file.
class SettingsUserName final : public TAboutUserName {
 public:
  SettingsUserName(TForm1& form, TMainSettings& settings) : form_(form), settings_(settings) {}
  AnsiString AskName() override { return form_.AskText("输入名称"_gbk, settings_.UserName, 150); }
  AnsiString ChangeName(const AnsiString& name) override {
    return MediaServices().ChangeUserName(settings_.UserId, name);
  }
  void NameChanged(const AnsiString& name) override {
    settings_.UserName = name;
    // Without form settings, settings_ is the static object in ShowAbout: the name lasts until the
    // program ends and nothing is written.
    if (form_.Settings != nullptr) settings_.WriteSettings();
  }

 private:
  TForm1& form_;
  TMainSettings& settings_;
};

}  // namespace

int ShowAbout(TForm1& form) {
  // The web service's user is kept in the settings file.
  static TMainSettings none;
  TMainSettings& settings = form.Settings != nullptr ? *form.Settings : none;
  auto* about = FindOrCreateForm<Tdlg_about>("Tdlg_about");
  about->SetUserName(settings.UserName);
  // A local object, so the box may hold its address only while exec runs.
  SettingsUserName userName(form, settings);
  about->SetUserNameSource(&userName);
  const int result = about->exec();
  about->SetUserNameSource(nullptr);  // the box stays for the next time
  if (result == 4) form.DownloadUpdateAndRestart();
  if (result == 5) MediaServices().PhoneDownload();
  return result;
}

}  // namespace hlxk
