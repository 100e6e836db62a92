#include "editor/ui/developer_menu.h"

#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>
#include <tuple>

#include "editor/figure_page_checks.h"
#include "editor/main_window_files.h"
#include "editor/main_window_model.h"
#include "editor/net_address_changer.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/ui/menu_bar_menu.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/folder_picker.h"
#include "foundation/ui/form_lookup.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A right press on the band pops the menu up while developer mode is on.
class TestMenuPopper : public QObject {
 public:
  TestMenuPopper(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (DebugOn && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      menu_->popup(QCursor::pos() + QPoint(2, 2));
      return true;
    }
    // The window's own context menu (its tool bars) would open over it and
    // take the pointer.
    if (DebugOn && event->type() == QEvent::ContextMenu) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenu* menu_;
};

// "备份": the program folder's files into a dated folder of the one chosen.
void BackUp(TForm1& form) {
  auto* picker = FindOrCreateForm<Tdlg_sel_path>("tdlg_sel_path");
  if (picker->exec() != 1) return;
  BackupProgramFiles(form.ExeDir, picker->GetPath(), platform::Clock().Now());
}

}  // namespace

QMenu* InstallDeveloperMenu(QMainWindow& window, TForm1& form, QWidget* panel1) {
  QMenu* tools = MenuBarMenu(window, "工具(&T)"_gbk);
  tools->addAction(Q("查看内存使用情况(&L)"_gbk), &window, [] { ShowMemoryMonitor(); })->setObjectName(QStringLiteral("L9"));
  tools->addAction(Q("自动设置网络连接(&A)"_gbk), &window, [] { RestoreDhcpAddress(); })
      ->setObjectName(QStringLiteral("N180"));

  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("TestMenu"));
  // The developer's items are made as the menu first shows.
  platform::MakeItemsWhenNeeded(menu, [menu, &window, &form](QMenu&) {
    menu->addAction(Q("打开测试对话框"_gbk), &window, [&form] { ShowDebugWindow(form); });
    menu->addAction(Q("备份"_gbk), &window, [&form] { BackUp(form); });
    menu->addAction(Q("保存为标准人模板"_gbk), &window, [&form] {
          SaveStandardPersonViews(form.Doc, form.ExeDir, form.PaperWidth, form.PaperHeight);
          platform::Ui().ShowMessage("OK", "提示"_gbk, platform::kMsgOk);
        })
        ->setObjectName(QStringLiteral("N178"));
    menu->addAction(Q("打开系统动画文件pro_graph_help.txt"_gbk), &window, [&form] { Test_open_gClick(form.ExeDir); })
        ->setObjectName(QStringLiteral("Test_open_g"));
    menu->addAction(Q("压缩系统动画文件pro_graph_help.wzp"_gbk), &window, [&form] { test_wzp_gClick(form.ExeDir); })
        ->setObjectName(QStringLiteral("test_wzp_g"));
    // The built-in libraries made from the folders of 系统素材.
    const auto ok = [] { platform::Ui().ShowMessage("OK", "提示"_gbk, platform::kMsgOk); };
    const auto item = [menu, &window](const char* name, const AnsiString& caption, auto work) {
      menu->addAction(Q(caption), &window, work)->setObjectName(QString::fromLatin1(name));
    };
    item("N257", "作为系统素材"_gbk, [&form] { form.N257Click(); });
    item("N171", "复制素材基本数据"_gbk, [&form] { form.N171Click(); });
    item("N172", "复制自绘元素格式数据"_gbk, [&form] { form.N172Click(); });
    item("N173", "图层元素信息"_gbk, [&form] { form.N173Click(); });
    item("N174", "所选元素详细信息"_gbk, [&form] { form.N174Click(); });
    item("N42", "图形编程调试信息"_gbk, [&form] { form.N42Click(); });
    item("N4", "人物动作(系统素材\\运动轨迹线)"_gbk, [&form] { form.N4Click(); });
    item("meter1", "素材material_sc.wzp"_gbk, [&form, ok] {
      BuildMaterialScPackage(form.ExeDir);
      ok();
    });
    // A ready list or a shape library, after the question.
    const auto asked = [&form](const AnsiString& folder) {
      const AnsiString shown = platform::DisplayPath(platform::JoinPath(form.ExeDir, "系统素材\\"_gbk + folder));
      return platform::Ui().ShowMessage("是否将("_gbk + shown + ") 内素材打包成 material.txt"_gbk, "提示"_gbk,
                                        platform::kMsgYesNo) == platform::kIdYes;
    };
    for (const auto& [name, caption, folder, kind] :
         {std::tuple{"materialperson1", "素材", "人脸", "person"}, std::tuple{"materialsmile1", "素材", "嘴", "smile"},
          std::tuple{"materialhand1", "素材", "手", "hand"}, std::tuple{"N176", "标准人", "标准人", "standard"}}) {
      const AnsiString f = platform::Utf8ToGbk(folder), k = kind;
      item(name, platform::Utf8ToGbk(caption) + "material_" + k + ".wzp", [&form, asked, ok, f, k] {
        if (asked(f) && PackReadyMaterialList(form.ExeDir, f, k)) ok();
      });
    }
    item("N175", "人物表情(系统素材\\表情)"_gbk, [&form, ok] {
      if (BuildExpressionIndex(form.ExeDir))
        ok();
      else
        platform::Ui().ShowMessage("保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
    });
    item("N186", "打开系统素材文件夹"_gbk, [&form] { form.View().OpenFolder(platform::JoinPath(form.ExeDir, "系统素材"_gbk)); });
    item("N182", "程序帮助\\program_help.wzp"_gbk, [&form, ok] {
      if (PackProgramHelp(form.ExeDir)) ok();
    });
    for (const auto& [name, folder, kind] : {std::tuple{"N207", "常用图形", "shapes"}, std::tuple{"N256", "甲骨文", "oracle"},
                                             std::tuple{"materialclassicalwzp1", "古典图形", "classical"}}) {
      const AnsiString f = platform::Utf8ToGbk(folder), k = kind;
      item(name, f + "material_" + k + ".wzp", [&form, asked, f, k] {
        if (!asked(f) || !PackShapeLibrary(form.ExeDir, f, k)) return;
        platform::Ui().ShowMessage("自动打包【"_gbk + f + "】并生成material_"_gbk + k + ".wzp", "提示"_gbk,
                                   platform::kMsgOk);
      });
    }
  });
  if (panel1 != nullptr) panel1->installEventFilter(new TestMenuPopper(menu, menu));
  return menu;
}

void Test_open_gClick(const AnsiString& programFolder) {
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(GraphHelpTextFile(programFolder))));
}

void test_wzp_gClick(const AnsiString& programFolder) {
  PackGraphHelpText(programFolder);
  platform::Ui().ShowMessage("OK", "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
