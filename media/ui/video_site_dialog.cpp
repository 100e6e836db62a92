/*
 * Keeps the sites in a vector, rebuilds the list widget from it after each change, and opens the
 * chosen address in the browser. A row of the widget and an index into the vector mean the same
 * site, which the rebuilding preserves. Adding, changing and deleting write the file at once;
 * moving only sets a flag, and the file is written when the dialog closes. Load has to come first,
 * because without a file name nothing is written.
 */
#include "media/ui/video_site_dialog.h"


#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "foundation/background_download.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "media/ui/named_button.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The drawn texts have roles of their own, since the item's display text holds the bare name
// without the remark mark.
constexpr int kNameRole = Qt::UserRole;
constexpr int kAddressRole = Qt::UserRole + 1;

// A row: a small globe at 1 pixel from the left, then at 34 the name
// (12 point, blue) with "[备注]" for a remark, 16 pixels lower the address
// (10 point, black); white text on blue when selected.
class SiteDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The drawing offsets in paint depend on this height: the address has its baseline 30 pixels
    // down, so a lower row would cut it off.
    return {option.rect.width(), 32};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The view passes the same painter on to other rows, so the pen and font set here must be
    // undone by the restore at the end.
    p->save();
    p->fillRect(r, selected ? QColor(Qt::blue) : QColor(Qt::white));
    p->setPen(selected ? QColor(Qt::white) : QColor(0, 120, 200));
    p->drawEllipse(QRect(r.left() + 1, r.top() + 1, 29, 29));
    p->drawLine(r.left() + 1, r.top() + 16, r.left() + 30, r.top() + 16);
    QFont font = option.font;
    font.setPointSize(12);
    p->setFont(font);
    p->setPen(selected ? Qt::white : Qt::blue);
    p->drawText(QPoint(r.left() + 34, r.top() + 14), index.data(kNameRole).toString());
    font.setPointSize(10);
    p->setFont(font);
    p->setPen(selected ? Qt::white : Qt::black);
    p->drawText(QPoint(r.left() + 34, r.top() + 30), index.data(kAddressRole).toString());
    p->restore();
  }
};

AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

}  // namespace

Tdlg_MP4_web::Tdlg_MP4_web(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("视频网站"_gbk));
  setModal(true);
  resize(460, 420);
  auto* v = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // A view does not own its delegate; the list is given as parent so that the delegate is deleted
  // with it.
  ListBox1->setItemDelegate(new SiteDelegate(ListBox1));
  v->addWidget(ListBox1, 1);

  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* pn = new QVBoxLayout(Pn);
  const auto labelled = [this, pn](const AnsiString& caption, QWidget* edit) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(Q(caption), Pn);
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit, 1);
    pn->addLayout(row);
  };
  EdName = new QLineEdit(Pn);
  EdName->setObjectName(QStringLiteral("EdName"));
  EdHttp = new QLineEdit(Pn);
  EdHttp->setObjectName(QStringLiteral("EdHttp"));
  Memo1 = new QPlainTextEdit(Pn);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setMaximumHeight(80);
  labelled("名称"_gbk, EdName);
  labelled("网址"_gbk, EdHttp);
  labelled("备注"_gbk, Memo1);
  auto* pnButtons = new QHBoxLayout;
  pnButtons->addStretch();
  PnOk = AddNamedButton(Pn, pnButtons, "确定"_gbk, "PnOk", false);
  QPushButton* pnCancel = AddNamedButton(Pn, pnButtons, "取消"_gbk, "PnCancel", false);
  pn->addLayout(pnButtons);
  Pn->hide();
  v->addWidget(Pn);

  auto* buttons = new QHBoxLayout;
  QPushButton* add = AddNamedButton(this, buttons, "添加"_gbk, "BnAdd", false);
  QPushButton* edit = AddNamedButton(this, buttons, "修改"_gbk, "BnEdit", false);
  QPushButton* remove = AddNamedButton(this, buttons, "删除"_gbk, "BnDelete", false);
  QPushButton* up = AddNamedButton(this, buttons, "上移"_gbk, "BnUp", false);
  QPushButton* down = AddNamedButton(this, buttons, "下移"_gbk, "BnDown", false);
  buttons->addStretch();
  BnOk = AddNamedButton(this, buttons, "确定"_gbk, "BnOk", false);
  BnCancel = AddNamedButton(this, buttons, "取消"_gbk, "BnCancel", false);
  v->addLayout(buttons);

  connect(add, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(edit, &QPushButton::clicked, this, [this] { EditClick(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(up, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(down, &QPushButton::clicked, this, [this] { Move(1); });
  connect(PnOk, &QPushButton::clicked, this, [this] { PanelOkClick(); });
  // Cancelling leaves editing_ as it is; AddClick and EditClick both set it anew before the panel
  // is shown again.
  connect(pnCancel, &QPushButton::clicked, Pn, &QWidget::hide);
  connect(BnOk, &QPushButton::clicked, this, [this] { done(1); });
  connect(BnCancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
  ListBox1->installEventFilter(this);  // Enter in the list ends with OK
  // Enter in the address moves to the panel's OK, which Enter then presses.
  PnOk->installEventFilter(this);
  connect(EdName, &QLineEdit::returnPressed, EdHttp, [this] { EdHttp->setFocus(); });
  connect(EdHttp, &QLineEdit::returnPressed, PnOk, [this] { PnOk->setFocus(); });
}

// Remembers the file for Write and fills the list. The first row is selected, or none (-1) when
// the file gave no sites.
void Tdlg_MP4_web::Load(const AnsiString& programFolder) {
  file_ = VideoSitesFile(programFolder);
  sites_ = ReadVideoSites(file_);
  ShowSites(sites_.empty() ? -1 : 0);
}

void Tdlg_MP4_web::ShowSites(int selected) {
  ListBox1->clear();
  for (const TVideoSite& s : sites_) {
    // An item made with the list as its parent appends itself, so the rows follow the order of the
    // vector.
    auto* item = new QListWidgetItem(ListBox1);
    item->setData(kNameRole, Q(s.remark.empty() ? s.name : s.name + "[备注]"_gbk));
    item->setData(kAddressRole, Q(s.address));
    item->setText(Q(s.name));
  }
  ListBox1->setCurrentRow(selected);
}

AnsiString Tdlg_MP4_web::GetSelectedAddress() const {
  // The current row is -1 when nothing is selected, so it is checked before it is used as an
  // index.
  const int row = ListBox1->currentRow();
  return row >= 0 && row < static_cast<int>(sites_.size()) ? sites_[static_cast<size_t>(row)].address
                                                           : AnsiString();
}

void Tdlg_MP4_web::AddClick() {
  // -1 makes PanelOkClick append the entry instead of replacing one.
  editing_ = -1;
  EdName->clear();
  EdHttp->clear();
  Memo1->clear();
  Pn->show();
  EdName->setFocus();
}

void Tdlg_MP4_web::EditClick() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(sites_.size())) return;
  const TVideoSite& s = sites_[static_cast<size_t>(row)];
  EdName->setText(Q(s.name));
  EdHttp->setText(Q(s.address));
  Memo1->setPlainText(Q(s.remark));
  editing_ = row;
  Pn->show();
}

void Tdlg_MP4_web::PanelOkClick() {
  TVideoSite site;
  // When the texts make no site the panel stays open with what was typed, and neither the list nor
  // the file is touched.
  if (!MakeVideoSite(G(EdName->text()), G(EdHttp->text()), G(Memo1->toPlainText()), site)) return;
  Pn->hide();
  int row = editing_;
  // An index outside the list appends. With three sites and editing_ at -1 the new one is pushed
  // as the fourth and row becomes 3, which ShowSites then selects.
  if (row >= 0 && row < static_cast<int>(sites_.size())) {
    sites_[static_cast<size_t>(row)] = site;
  } else {
    sites_.push_back(site);
    row = static_cast<int>(sites_.size()) - 1;
  }
  ShowSites(row);
  Write();
}

void Tdlg_MP4_web::DeleteClick() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(sites_.size())) return;
  sites_.erase(sites_.begin() + row);
  // The selection stays at the same place or falls back to the new last row. Deleting row 2 of
  // three sites selects row 1; deleting the only site gives min(0, -1), so nothing is selected.
  ShowSites(std::min(row, static_cast<int>(sites_.size()) - 1));
  Write();
}

// Swaps the selected site with its neighbour, by being -1 for up and 1 for down, and lets the
// selection follow it. At either end of the list nothing happens. Several moves in a row cost one
// write, which done makes.
void Tdlg_MP4_web::Move(int by) {
  const int row = ListBox1->currentRow(), to = row + by;
  if (sites_.size() < 2 || row < 0 || to < 0 || to >= static_cast<int>(sites_.size())) return;
  std::swap(sites_[static_cast<size_t>(row)], sites_[static_cast<size_t>(to)]);
  ShowSites(to);
  changed_ = true;
}

void Tdlg_MP4_web::Write() {
  // The name is empty until Load has run; the changes then live in memory only.
  if (!file_.empty()) WriteVideoSites(file_, sites_);
}

bool Tdlg_MP4_web::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ListBox1 || watched == PnOk) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == PnOk)
        PanelOkClick();
      else
        done(1);
      // The key is consumed here, so that the dialog or the button does not act on the same Enter
      // a second time.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_MP4_web::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  changed_ = false;
}

// The buttons, a double click, Enter and Escape all end here, so a new order is written even when
// the dialog is cancelled. The flag is cleared before closing to keep a later close from writing
// again.
void Tdlg_MP4_web::done(int result) {
  if (changed_) Write();
  changed_ = false;
  QDialog::done(result);
}

Tdlg_MP4_web& VideoSiteDialog(const AnsiString& programFolder) {
  // Asked before FindOrCreateForm, after which the form exists in either case. The file is read
  // just once, so a different folder given later has no effect on a dialog already made.
  const bool made = IsFormCreated("tdlg_mp4_web");
  auto* dialog = FindOrCreateForm<Tdlg_MP4_web>("Tdlg_MP4_web");
  if (!made) dialog->Load(programFolder);
  return *dialog;
}

bool PublishToVideoSite(const AnsiString& programFolder, const AnsiString& videoPath) {
  // The path is put on the clipboard before the dialog runs, ready for pasting into the site's
  // page. It stays there when the user cancels.
  if (!videoPath.empty()) QGuiApplication::clipboard()->setText(Q(platform::DisplayPath(videoPath)));
  Tdlg_MP4_web& dialog = VideoSiteDialog(programFolder);
  // Only result 1 goes on: the OK button, a double click or Enter in the list.
  if (dialog.exec() != 1) return false;
  const AnsiString address = dialog.GetSelectedAddress();
  if (!IsWebAddress(address)) return false;
  return OpenWithDesktop(QUrl(platform::GbkToQString(address)));
}

}  // namespace hlxk
