#include "tutorials/ui/demo_list_window.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include "blockeditor/block_editor_dialogs.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/web_service_client.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

TStringList DemoListRows(std::string_view listText) {
  TStringList rows;
  const TStringList lines{std::string(listText)};
  for (int i = 0; i < lines.Count(); ++i)
    if (const AnsiString row = Trim(lines[i]); !row.empty()) rows.Add(row);
  return rows;
}

AnsiString DemoBaseName(std::string_view row) {
  const std::string_view file = row.substr(0, row.find('='));
  return AnsiString(file.substr(0, file.find('.')));
}

Tdlg_demo_list::Tdlg_demo_list(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_demo_list");
  setWindowTitle(Q("教学示例"_gbk));
  auto* column = new QVBoxLayout(this);
  List = new QListWidget(this);
  List->setObjectName("ListBox1");
  QFont font = List->font();
  font.setPixelSize(16);
  List->setFont(font);
  column->addWidget(List, 1);
  auto* row = new QHBoxLayout;
  const auto button = [this, row](const AnsiString& text, const char* name) {
    auto* b = new QPushButton(Q(text), this);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
  };
  BnWatch = button("观看示例"_gbk, "BnWatch");
  BnEdit = button("打开编辑"_gbk, "BnEdit");
  BnPackage = button("打开包文件"_gbk, "BnPackage");
  BnVideos = button("教学短视频"_gbk, "BnVideos");
  auto* close = button("关闭"_gbk, "BnClose");
  column->addLayout(row);
  const auto chosen = [this](int result) {
    if (!SelectedRow().empty()) done(result);
  };
  connect(BnWatch, &QPushButton::clicked, this, [chosen] { chosen(3); });
  connect(BnEdit, &QPushButton::clicked, this, [chosen] { chosen(1); });
  connect(List, &QListWidget::itemDoubleClicked, this, [chosen] { chosen(3); });
  connect(BnPackage, &QPushButton::clicked, this, [this] { done(6); });
  connect(close, &QPushButton::clicked, this, [this] { done(0); });
  // The maker's teaching videos, as a web page of the service's own host.
  connect(BnVideos, &QPushButton::clicked, this, [] {
    QUrl page(Q(Data_Http().ServiceBase()));
    if (page.scheme() != "http" && page.scheme() != "https") return;
    page.setPath(QStringLiteral("/video/hl/1.php"));
    page.setQuery(QString());
    QDesktopServices::openUrl(page);
  });
  resize(360, 420);
}

void Tdlg_demo_list::SetListText(std::string_view listText) {
  rows_ = DemoListRows(listText);
  List->clear();
  for (int i = 0; i < rows_.Count(); ++i) List->addItem(Q(DemoBaseName(rows_[i])));
  if (!rows_.Empty()) List->setCurrentRow(0);
}

AnsiString Tdlg_demo_list::SelectedRow() const {
  const int row = List->currentRow();
  return row >= 0 && row < rows_.Count() ? rows_[row] : AnsiString();
}

void InstallDemoListDialog() {
  SetDemoListDialog([](int left, int top) {
    const bool made = !IsFormCreated("Tdlg_demo_list");
    auto* list = FindOrCreateForm<Tdlg_demo_list>("Tdlg_demo_list");
    if (made) {
      list->SetListText(Data_Http().GetDemoList());
      // Centred under the button.
      list->move(left - list->width() / 2, top);
    }
    TBlockEditorDialogs::TDemoChoice choice;
    choice.result = list->exec();
    choice.row = list->SelectedRow();
    return choice;
  });
}

}  // namespace hlxk
