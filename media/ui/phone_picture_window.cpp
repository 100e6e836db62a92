/*
 * Keeps a list of pictures and a text, and turns both into the page a phone loads. The list widget
 * and text_ are the whole state: Serve rebuilds the routes from them after a change, while
 * SetPicture and SetPictures end in Share, which also starts the server. ShowPicturesOnPhone
 * empties the kept window, fills it and runs it modally.
 */
#include "media/ui/phone_picture_window.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "foundation/text_helpers.h"
#include "media/phone_receive.h"
#include "media/phone_shares.h"
#include "media/ui/named_button.h"
#include "media/ui/thumbnail_list.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_sj_download::Tdlg_sj_download(QWidget* parent)
    : TPhoneWindow("手机下载图片"_gbk, "dlg_sj_download", parent) {
  setAcceptDrops(true);
  // Nothing of the window lies in one folder.
  if (auto* folder = findChild<QPushButton*>(QStringLiteral("BtnFolder"))) folder->hide();
  // The cast relies on TPhoneWindow using a box layout. The insert positions below count what is
  // already there: the list goes to 1, the buttons to 2 and the text panel to 3, so they must be
  // inserted in this order.
  auto* column = static_cast<QBoxLayout*>(layout());
  ListPictures = new TThumbnailList(150, this);
  ListPictures->setObjectName(QStringLiteral("ListPictures"));
  column->insertWidget(1, ListPictures, 1);
  auto* row = new QHBoxLayout;
  connect(AddNamedButton(this, row, "添加图片"_gbk, "BtnAdd"), &QPushButton::clicked, this, [this] {
    const AnsiString file = platform::Ui().AskOpenFileName(
        "所有图片|*.jpg;*.png;*.jpeg|JPEG图片文件(*.jpg)|*.jpg|PNG图片文件(*.png)|*.png"_gbk, {});
    // An empty name means no file was chosen. AddPicture serves the new list itself, unlike the
    // remove and clear buttons, which have to call Serve.
    if (!file.empty()) AddPicture(file);
  });
  connect(AddNamedButton(this, row, "删除图片"_gbk, "BtnRemove"), &QPushButton::clicked, this, [this] {
    ListPictures->RemoveSelected();
    Serve();
  });
  connect(AddNamedButton(this, row, "清空"_gbk, "BtnClear"), &QPushButton::clicked, this, [this] {
    ListPictures->clear();
    Serve();
  });
  connect(AddNamedButton(this, row, "添加文字"_gbk, "BtnText"), &QPushButton::clicked, this, [this] {
    // Filled from text_ at each opening, so an edit that was cancelled does not come back. The
    // text reaches text_ with the confirm button.
    MemoText->setPlainText(Q(text_));
    PnText->show();
  });
  column->insertLayout(2, row);
  PnText = new QWidget(this);
  PnText->setObjectName(QStringLiteral("PnText"));
  auto* text = new QVBoxLayout(PnText);
  MemoText = new QPlainTextEdit(PnText);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  text->addWidget(MemoText);
  auto* textRow = new QHBoxLayout;
  connect(AddNamedButton(PnText, textRow, "读取文件"_gbk, "BtnReadText"), &QPushButton::clicked, this, [this] {
    const AnsiString file =
        platform::Ui().AskOpenFileName("文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk, {});
    if (!file.empty()) MemoText->setPlainText(Q(ReadTextFile(file)));
  });
  connect(AddNamedButton(PnText, textRow, "确定"_gbk, "BtnTextOk"), &QPushButton::clicked, this, [this] {
    SetText(platform::QStringToGbk(MemoText->toPlainText()));
    PnText->hide();
  });
  connect(AddNamedButton(PnText, textRow, "取消"_gbk, "BtnTextCancel"), &QPushButton::clicked, PnText,
          &QWidget::hide);
  text->addLayout(textRow);
  PnText->hide();
  column->insertWidget(3, PnText);
  resize(420, 560);
}

std::vector<AnsiString> Tdlg_sj_download::Pictures() const { return ListPictures->Paths(); }

bool Tdlg_sj_download::AddPicture(const AnsiString& path) {
  if (!platform::FileExists(path)) return false;
  // TIFF pictures too, which the program's own readers do not take.
  TBitmap thumbnail;
  // The thumbnail doubles as the test that the file is a readable picture. A refused path leaves
  // both the list and the served page unchanged.
  if (!PictureThumbnail(path, thumbnail)) return false;
  if (!ListPictures->AddEntry(path, &thumbnail)) return false;
  Serve();
  return true;
}

// Does not serve: the page keeps its former content until the next Serve or Share. The memo is
// emptied along with text_ because its panel may still be open.
void Tdlg_sj_download::ClearAll() {
  ListPictures->clear();
  text_.clear();
  MemoText->clear();
}

void Tdlg_sj_download::SetText(const AnsiString& text) {
  text_ = text;
  Serve();
}

void Tdlg_sj_download::SetPicture(const AnsiString& path) {
  ListPictures->clear();
  if (!path.empty()) AddPicture(path);
  // Runs even when no picture was added; the page then holds just the text, if there is one.
  Share(PictureRoutes(Pictures(), text_), kPicturePath);
}

void Tdlg_sj_download::SetPictures(const std::vector<AnsiString>& paths) {
  ListPictures->clear();
  // Paths that AddPicture refuses are skipped without a message: of three paths with one repeated,
  // two pictures are listed.
  for (const AnsiString& p : paths) AddPicture(p);
  Share(PictureRoutes(Pictures(), text_), kPicturePath);
}

void Tdlg_sj_download::Serve() { UpdateRoutes(PictureRoutes(Pictures(), text_)); }

void Tdlg_sj_download::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers no drop unless the drag was accepted here. Web addresses pass this test too and
  // are sorted out in dropEvent.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void Tdlg_sj_download::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    // One unsuitable item does not stop the rest of the drop.
    if (!url.isLocalFile()) continue;
    const AnsiString path = platform::IncomingModelPath(url.toLocalFile());
    if (!path.empty() && IsDroppedPictureName(path)) AddPicture(path);
  }
  event->acceptProposedAction();
}

void ShowPicturesOnPhone(QWidget* parent, const std::vector<AnsiString>& pictures) {
  static QPointer<Tdlg_sj_download> window;
  if (!window) window = new Tdlg_sj_download(parent);
  // The window is kept between showings, so the former text has to go as well; SetPictures would
  // clear just the list.
  window->ClearAll();
  window->SetPictures(pictures);
  window->exec();
}

}  // namespace hlxk
