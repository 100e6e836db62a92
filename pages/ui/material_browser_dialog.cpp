#include "pages/ui/material_browser_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "pages/ui/material_group_list_dialog.h"
#include "pages/ui/material_widgets.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Tdlg_sc ---------------------------------------------------------------------------------

Tdlg_sc::Tdlg_sc(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_sc"));
  setWindowTitle(Q("素材"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  typeRow_ = new QHBoxLayout;
  typeRow_->setSpacing(1);
  top->addLayout(typeRow_);
  top->addStretch(1);
  LabFind = new QLabel(this);
  LabFind->setObjectName(QStringLiteral("LabFind"));
  top->addWidget(LabFind);
  column->addLayout(top);
  ListView1 = MaterialThumbnailList(this, true);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->installEventFilter(this);
  column->addWidget(ListView1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  SpeedButton2 = MaterialTextButton(this, "确定"_gbk);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton3 = MaterialTextButton(this, "取消"_gbk);
  SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
  buttons->addWidget(SpeedButton2);
  buttons->addWidget(SpeedButton3);
  column->addLayout(buttons);
  connect(SpeedButton2, &QToolButton::clicked, this, [this] {
    if (!GetSelectedName().empty()) accept();
  });
  connect(SpeedButton3, &QToolButton::clicked, this, &QDialog::reject);
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  resize(6 * (kMaterialThumb + 16) + 40, 3 * (kMaterialThumb + 28) + 90);
  FillMaterialList();
}

void Tdlg_sc::FillMaterialList(const AnsiString& filter) {
  TypeFilter = filter;
  const std::vector<TLibraryEntry> all = ListLibraryEntries(BuiltInMaterialList(BuiltInMaterials::Common));
  if (filter.empty()) RebuildTypeButtons(LibraryTypes(all));
  ListView1->clear();
  shown_.clear();
  for (const TLibraryEntry& e : all) {
    if (!PassesTypeFilter(e, filter)) continue;
    shown_.push_back(e);
    auto* item = new QListWidgetItem(MaterialThumbnailIcon(GetMaterialText(e.name)), Q(e.name), ListView1);
    item->setTextAlignment(Qt::AlignHCenter);
  }
  if (ListView1->count() > 0) ListView1->setCurrentRow(0);
  letters_.clear();
  LabFind->clear();
}

void Tdlg_sc::RebuildTypeButtons(const TStringList& types) {
  for (QToolButton* b : TypeButtons) delete b;
  TypeButtons.clear();
  TStringList captions;
  captions.Add("综合"_gbk);
  for (const AnsiString& t : types) captions.Add(t);
  captions.Add("其他"_gbk);
  for (int i = 0; i < captions.Count(); ++i) {
    QToolButton* b = MaterialTextButton(this, captions[i]);
    b->setObjectName(QStringLiteral("TypeButton%1").arg(i));
    const AnsiString filter = i == 0 ? AnsiString() : captions[i];
    connect(b, &QToolButton::clicked, this, [this, filter] { FillMaterialList(filter); });
    typeRow_->addWidget(b);
    TypeButtons.push_back(b);
  }
}

AnsiString Tdlg_sc::GetSelectedName() const {
  const int row = ListView1->currentRow();
  return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<size_t>(row)].name : AnsiString();
}

AnsiString Tdlg_sc::GetSelectedText() const {
  const AnsiString name = GetSelectedName();
  return name.empty() ? AnsiString() : GetMaterialText(name);
}

bool Tdlg_sc::SearchFor(const AnsiString& letters) {
  if (letters.empty()) return false;
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (pinyin_.PinyinInitials(shown_[i].name).find(letters) == AnsiString::npos) continue;
    ListView1->setCurrentRow(static_cast<int>(i));
    ListView1->scrollToItem(ListView1->item(static_cast<int>(i)));
    return true;
  }
  return false;
}

void Tdlg_sc::TypeKey(int key, const QString& text) {
  if (key == Qt::Key_Backspace) {
    if (!letters_.empty()) letters_.pop_back();
  } else {
    if (letters_.size() > 4) letters_.clear();
    const AnsiString typed = platform::QStringToGbk(text.toUpper());
    if (typed == " ") letters_.clear();
    else letters_ += typed;
  }
  LabFind->setText(Q(letters_));
  SearchFor(letters_);
}

bool Tdlg_sc::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (!GetSelectedName().empty()) accept();
      return true;
    }
    if (key->key() == Qt::Key_Backspace || (key->text().size() == 1 && key->text()[0].isLetterOrNumber()) ||
        key->text() == QStringLiteral(" ")) {
      TypeKey(key->key(), key->text());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool ChooseLibraryMaterial(QWidget* parent, bool offerAll, AnsiString& name, AnsiString& text) {
  Tdlg_sc browser(parent);
  if (browser.exec() != QDialog::Accepted) return false;
  name = browser.GetSelectedName();
  text = browser.GetSelectedText();
  if (name.empty() || Trim(text).empty()) return false;
  Tdlg_sc_select& groups = MaterialGroupList();
  if (groups.ListMaterialGroups({}, name, text) < 2) return true;
  groups.RG->setVisible(offerAll);
  if (groups.exec() != QDialog::Accepted) return false;
  if (groups.AllChosen()) return true;
  const AnsiString chosen = groups.GetSelectedGroup();
  if (chosen.empty()) return false;
  text = chosen;
  return true;
}

}  // namespace hlxk
