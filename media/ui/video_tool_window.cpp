/*
 * Builds the video tool window over a tool object that does the media work, and shows the outcome
 * as a link and a preview page. Conversions run through Operate, where an empty result means that
 * nothing ran. Crop, watermark and subtitle take two steps: OpenOverlay lays the editor over the
 * browser and hides the button columns, and confirming it brings them back and runs the work
 * through Operate. Opened and merged files are only previewed and do not become the last result.
 */
#include "media/ui/video_tool_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "media/ui/named_button.h"
#include "media/ui/video_overlay_editor.h"
#include "media/video_overlay.h"
#include "media/ui/video_edit_window.h"
#include "media/ui/video_size_dialog.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;

// Builds the controls and connects them. The lambdas reach members such as PnCut and PBar through
// this when they run, so they may name widgets that are created further down.
Tdlg_video_cut::Tdlg_video_cut(AnsiString exeDir, AnsiString tempDir, QWidget* parent)
    : QDialog(parent), tool_(std::move(exeDir), std::move(tempDir)) {
  setObjectName("Tdlg_video_cut");
  setWindowTitle(Q("视频剪辑"_gbk));
  resize(900, 600);
  auto* outer = new QVBoxLayout(this);
  Menu = new QMenuBar(this);
  QMenu* file = Menu->addMenu(Q("文件(&F)"_gbk));
  outer->setMenuBar(Menu);
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  const auto open = AddNamedButton(this, left, "打开"_gbk, "BnOpen");
  const auto askOpen = [this] {
    platform::FileDialogRequest request;
    request.filter = MediaFilesFilter();
    const AnsiString file = platform::Ui().AskOpenFileName(request);
    if (!file.empty()) OpenFile(file);
  };
  connect(open, &QPushButton::clicked, this, askOpen);
  file->addAction(Q("打开(&O)"_gbk), this, askOpen)->setObjectName("N_Open");
  QAction* close = file->addAction(Q("关闭(&X)"_gbk), this, &QDialog::close);
  close->setObjectName("N_Close");
  close->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
  Pn = new QWidget(this);
  Pn->setObjectName("Pn");
  auto* pn = new QVBoxLayout(Pn);
  Pn1 = new QWidget(this);
  Pn1->setObjectName("Pn1");
  auto* pn1 = new QVBoxLayout(Pn1);
  // Makes a button whose work runs inside Operate. The work is copied into the connection and so
  // outlives this constructor; the button is returned for further settings such as a tooltip.
  const auto op = [this](QWidget* column, QVBoxLayout* box, const AnsiString& caption, const char* name,
                         std::function<AnsiString()> work) {
    QPushButton* b = AddNamedButton(column, box, caption, name);
    connect(b, &QPushButton::clicked, this, [this, b, work] { Operate(b, work); });
    return b;
  };
  auto* cut = AddNamedButton(Pn, pn, "剪辑"_gbk, "BnCut");
  connect(cut, &QPushButton::clicked, this, [this] { PnCut->setVisible(!PnCut->isVisible()); });
  op(Pn, pn, "提取音频"_gbk, "BnSound", [this] { return tool_.ExtractSound(); });
  op(Pn, pn, "提取视频"_gbk, "BnPicture", [this] { return tool_.ExtractPicture(); });
  op(Pn, pn, "改变尺寸"_gbk, "BnSize", [this] {
    Tdlg_video_size& d = VideoSizeDialog(this);
    d.SetOriginalSize(tool_.VideoWidth, tool_.VideoHeight);
    // The empty string tells Operate that nothing ran, so cancelling shows no failure text.
    if (d.exec() != 1) return AnsiString();
    return tool_.Resize(d.GetWidth(), d.GetHeight());
  });
  op(Pn, pn, "左旋90度"_gbk, "BnLeft", [this] { return tool_.Rotate(true); });
  op(Pn, pn, "右旋90度"_gbk, "BnRight", [this] { return tool_.Rotate(false); });
  const auto overlayButton = [this](QWidget* column, QVBoxLayout* box, const AnsiString& caption,
                                    const char* name, int mode) {
    QPushButton* b = AddNamedButton(column, box, caption, name);
    connect(b, &QPushButton::clicked, this, [this, mode] { OpenOverlay(mode); });
    // Remembered by mode, because the work starts later, from the editor's confirmation, and
    // Operate then needs the button to disable.
    overlayButtons_[mode] = b;
    return b;
  };
  overlayButton(Pn, pn, "窗口裁剪"_gbk, "BnCrop", TVideoOverlay::kCrop);
  op(Pn, pn, "替换声音"_gbk, "BnReplace", [this] { return tool_.ReplaceSound(AskSound()); });
  op(Pn, pn, "加背景音"_gbk, "BnMix", [this] { return tool_.MixSound(AskSound()); });
  // The video editor on the open video's frames, beside it in <base>_vedit.
  connect(AddNamedButton(Pn, pn, "视频编辑"_gbk, "BnVideoEdit"), &QPushButton::clicked, this, [this] {
    if (tool_.CurrentFile.empty()) return;
    const AnsiString folder = platform::ChangeFileExt(tool_.CurrentFile, "") + "_vedit";
    platform::ForceDirectories(folder);
    // The editor gets this window's parent and not the window itself, so it does not belong to
    // this window. It is shown only if the video could be opened.
    Tdlg_video_edit& editor = VideoEditWindow(tool_.ExeDir, tool_.TempDir, parentWidget());
    ShowBusy();
    const bool opened = editor.OpenVideo(tool_.CurrentFile, folder);
    HideBusy();
    if (opened) editor.show();
  });
  pn->addStretch();
  left->addWidget(Pn);
  connect(AddNamedButton(this, left, "视频合并"_gbk, "BnMerge"), &QPushButton::clicked, this,
          [this] { OpenMerge(); });
  left->addStretch();
  middle->addLayout(left);

  Browser = new QTextBrowser(this);
  Browser->setObjectName("WebBrowser1");
  middle->addWidget(Browser, 1);

  op(Pn1, pn1, "生成GIF"_gbk, "BnGif", [this] { return tool_.MakeGif(); })->setToolTip(Q("生成GIF动画"_gbk));
  overlayButton(Pn1, pn1, "加水印"_gbk, "BnWatermark", TVideoOverlay::kWatermark)->setToolTip(Q("加水印图片"_gbk));
  overlayButton(Pn1, pn1, "加字幕"_gbk, "BnSubtitle", TVideoOverlay::kSubtitle);
  auto* cover = AddNamedButton(Pn1, pn1, "提取封面"_gbk, "BnCover");
  connect(cover, &QPushButton::clicked, this, [this] { tool_.TakeCover(); });
  auto* saveAs = AddNamedButton(Pn1, pn1, "视频另存为"_gbk, "BnSaveAs");
  connect(saveAs, &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "视频文件( *.mp4 )|*.mp4"_gbk;
    request.defaultPath = platform::ChangeFileExt(tool_.CurrentFile, "");
    AnsiString target = platform::Ui().AskSaveFileName(request);
    if (target.empty()) return;
    // A name typed without an extension gets one: film becomes film.mp4, while a name that has an
    // extension is kept as typed.
    if (platform::ExtractFileExt(target).empty()) target += ".mp4";
    PBar->show();
    tool_.SaveAs(target);
    PBar->hide();
  });
  pn1->addStretch();
  middle->addWidget(Pn1);
  outer->addLayout(middle, 1);

  // The cut box: start and length as typed.
  PnCut = new QWidget(this);
  PnCut->setObjectName("PnCut");
  auto* box = new QHBoxLayout(PnCut);
  box->addWidget(new QLabel(Q("开始时间"_gbk), PnCut));
  EdBg = new QLineEdit(QStringLiteral("00:00:00"), PnCut);
  EdBg->setObjectName("EdBg");
  // The mask holds the colons in place and accepts digits only. Each pair can go up to 99, so the
  // text is not limited to clock values here.
  EdBg->setInputMask(QStringLiteral("99:99:99;_"));
  box->addWidget(EdBg);
  box->addWidget(new QLabel(Q("时长"_gbk), PnCut));
  EdEd = new QLineEdit(QStringLiteral("00:00:10"), PnCut);
  EdEd->setObjectName("EdEd");
  EdEd->setInputMask(QStringLiteral("99:99:99;_"));
  box->addWidget(EdEd);
  auto* cutOk = AddNamedButton(PnCut, box, "确定"_gbk, "BnCutOk");
  // The cut button of the column is captured, since that is the one to be disabled during the
  // work; the box with this OK is hidden before the work starts.
  connect(cutOk, &QPushButton::clicked, this, [this, cut] {
    PnCut->hide();
    Operate(cut, [this] {
      return tool_.Cut(platform::QStringToGbk(EdBg->text()), platform::QStringToGbk(EdEd->text()));
    });
  });
  connect(AddNamedButton(PnCut, box, "取消"_gbk, "BnCutCancel"), &QPushButton::clicked, PnCut, &QWidget::hide);
  outer->addWidget(PnCut);

  auto* bottom = new QHBoxLayout;
  Lab_File = new QLabel(this);
  Lab_File->setObjectName("Lab_File");
  Lab_File->setToolTip(Q("打开所在文件夹"_gbk));
  Lab_File->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // The link's own target is only a placeholder. The folder is taken from LastResult at the time
  // of the click.
  connect(Lab_File, &QLabel::linkActivated, this, [this] {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(LastResult))));
  });
  bottom->addWidget(Lab_File, 1);
  PBar = new QProgressBar(this);
  PBar->setObjectName("PBar");
  bottom->addWidget(PBar);
  outer->addLayout(bottom);
  progress_ = std::make_unique<TBarProgress>(PBar);
  // The tool borrows the adapter that progress_ owns, so whoever replaces progress_ must set this
  // pointer again.
  tool_.Progress = progress_.get();

  // The waiting sign over the browser: a bar that runs while ffmpeg works.
  waiter_ = new QProgressBar(this);
  waiter_->setObjectName("Image_Waiter");
  // With both ends at 0 Qt draws a bar that keeps moving and shows no percentage. The bar is in no
  // layout; ShowBusy places it.
  waiter_->setRange(0, 0);
  waiter_->setTextVisible(false);
  waiter_->setFixedSize(160, 16);
  waiter_->hide();

  Overlay = new TVideoOverlayEditor(this);
  connect(Overlay, &TVideoOverlayEditor::Confirmed, this, [this] {
    Pn->show();
    Pn1->show();
    const int mode = Overlay->Overlay().OverlayMode;
    // The busy sign is switched on inside the work, so it does not appear when Operate returns
    // early for want of an open file.
    Operate(overlayButtons_[mode], [this] {
      ShowBusy();
      const AnsiString out = tool_.RunOverlay(Overlay->Overlay());
      HideBusy();
      return out;
    });
  });
  connect(Overlay, &TVideoOverlayEditor::Cancelled, this, [this] {
    Pn->show();
    Pn1->show();
  });

  Pn->hide();
  Pn1->hide();
  PnCut->hide();
  PBar->hide();
  Lab_File->hide();
}

// A unique_ptr needs the complete type of what it deletes, and this file has it for the progress
// adapter and the merge hosts.
Tdlg_video_cut::~Tdlg_video_cut() = default;

// The columns are shown before the tool has answered, so they appear for a refused file too; the
// preview then stays as it was.
void Tdlg_video_cut::OpenFile(const AnsiString& path) {
  Pn->show();
  Pn1->show();
  if (!tool_.OpenFile(path)) return;
  TStringList lines;
  lines.Add(tool_.SourceLine);
  ShowPreview(lines);
}

bool Tdlg_video_cut::ShowResult(const AnsiString& path) {
  const bool made = !path.empty() && platform::FileExists(path);
  // The label reads its text as HTML, so the path is escaped; a name containing & or < would
  // otherwise be taken for markup.
  if (made)
    Lab_File->setText(QStringLiteral("<a href=\"folder\" style=\"color: blue\">%1</a>")
                          .arg(Q(platform::DisplayPath(path)).toHtmlEscaped()));
  else
    Lab_File->setText(Q("遗憾，没有正确生成！"_gbk));
  Lab_File->show();
  return made;
}

// Runs one piece of work with its button disabled and the old result label hidden. An empty result
// leaves the label hidden. A path with no file behind it shows the failure text, while LastResult
// and the preview stay with the previous result. Only an existing file replaces both.
void Tdlg_video_cut::Operate(QPushButton* button, const std::function<AnsiString()>& work) {
  if (tool_.CurrentFile.empty()) return;
  Lab_File->hide();
  button->setEnabled(false);
  PBar->setValue(0);
  const AnsiString out = work();
  PBar->hide();
  button->setEnabled(true);
  platform::Ui().PumpEvents();
  if (out.empty()) return;  // nothing ran
  if (ShowResult(out)) {
    LastResult = out;
    tool_.ShowResult(out, Browser->width());
    Browser->setSource(QUrl::fromLocalFile(platform::ModelToQPath(tool_.PreviewPage)));
    // The page may have been rewritten under the address already shown, for which setSource loads
    // nothing; reload brings in the new content.
    Browser->reload();
  }
}

void Tdlg_video_cut::SetMergeHosts(const TVideoMergeHosts& hosts) {
  // A copy is kept, so the caller's object need not live on. An empty pointer means that no hosts
  // were set.
  mergeHosts_ = std::make_unique<TVideoMergeHosts>(hosts);
}

void Tdlg_video_cut::ShowBusy() {
  PBar->setMaximum(100);
  PBar->show();
  const QRect area = Browser->geometry();
  // Centres the sign on the browser. For a browser at 0,0 measuring 600 by 400 the centre is
  // 299,199; less half of 160 by 16 this gives 219,191.
  waiter_->move(area.center() - QPoint(waiter_->width() / 2, waiter_->height() / 2));
  waiter_->show();
  waiter_->raise();
}

void Tdlg_video_cut::HideBusy() {
  PBar->hide();
  waiter_->hide();
}

void Tdlg_video_cut::PlaceOverlay() {
  QRect area = Browser->geometry();
  Overlay->resize(area.size());
  // While the bottom line is in use, the editor is moved up by half the label's height. With
  // browser and editor both 400 high and a label of 20, the offset is (400 - 20 - 400) / 2, that
  // is 10 pixels up.
  const int bottom = Lab_File->isVisible() || PBar->isVisible() ? Lab_File->height() : 0;
  Overlay->move(area.left() + (area.width() - Overlay->width()) / 2,
                area.top() + (area.height() - bottom - Overlay->height()) / 2);
}

void Tdlg_video_cut::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The editor lies outside the layout, so it must be fitted to the browser by hand whenever the
  // window changes size.
  if (Overlay && Overlay->isVisible()) PlaceOverlay();
}

// Prepares the picture and the frame, then shows the editor. The steps that can fail come before
// the columns are hidden, so a return of false leaves the window's panels as they were. Nothing
// happens without an open file or while the editor is already visible.
bool Tdlg_video_cut::OpenOverlay(int mode) {
  if (tool_.CurrentFile.empty() || Overlay->isVisible()) return false;
  TVideoOverlay& overlay = Overlay->Overlay();
  if (mode == TVideoOverlay::kWatermark) {
    platform::FileDialogRequest request;
    request.filter = "图片文件 (*.png;*.jpg;*.bmp)|*.jpg;*.png;*.bmp|所有文件 (*.*)|*.*"_gbk;
    const AnsiString picture = platform::Ui().AskOpenFileName(request);
    if (picture.empty()) return false;
    if (!overlay.LoadWatermark(picture)) {
      platform::Ui().ShowMessage("图片文件不能读取："_gbk + picture, "提示"_gbk, platform::kMsgOk);
      return false;
    }
  }
  if (!tool_.TakeFirstFrame(overlay)) {
    platform::Ui().ShowMessage("没有正常读取文件信息，检查是否是不规范的文件名，如文件名中有汉字、标点符号等。"_gbk,
                               "提示"_gbk, platform::kMsgOk);
    return false;
  }
  Pn->hide();
  Pn1->hide();
  PnCut->hide();
  layout()->activate();  // the browser takes the columns' room first
  PlaceOverlay();
  // Opened last, because the selection is laid out for the paint box's size, which PlaceOverlay
  // has just settled.
  Overlay->Open(mode);
  return true;
}

void Tdlg_video_cut::OpenMerge() {
  // Without hosts this command relies on what MadeVideoMergeWindow returns, and null ends it
  // quietly.
  Tdlg_video_merge* merge = mergeHosts_ ? &VideoMergeWindow(*mergeHosts_, this) : MadeVideoMergeWindow();
  if (!merge) return;
  merge->SetMode("video");
  merge->exec();
  // The merged file, when the list made one, is previewed alone.
  const AnsiString made = merge->ResultFile();
  if (made.empty() || !platform::FileExists(made)) return;
  TStringList lines;
  lines.Add(tool_.ProbeLine(made));
  ShowPreview(lines);
}

void Tdlg_video_cut::ShowPreview(const TStringList& lines) {
  // The page is written for the browser's width at this moment and must be complete before it is
  // loaded below.
  tool_.WritePreviewPage(lines, Browser->width());
  Browser->setSource(QUrl::fromLocalFile(platform::ModelToQPath(tool_.PreviewPage)));
  Browser->reload();
}

AnsiString Tdlg_video_cut::AskSound() {
  platform::FileDialogRequest request;
  request.filter = "音频文件(*.mp3;*.wav;*.m4a)|*.mp3;*.wav;*.m4a|所有文件|*.*"_gbk;
  return platform::Ui().AskOpenFileName(request);
}

Tdlg_video_cut& VideoToolWindow(const AnsiString& exeDir, const AnsiString& tempDir, QWidget* parent) {
  // The folders and the parent count only for the call that makes the window. Once the window has
  // been deleted the pointer is null, and the next call makes another with its own arguments.
  static QPointer<Tdlg_video_cut> window;
  if (!window) window = new Tdlg_video_cut(exeDir, tempDir, parent);
  return *window;
}

}  // namespace hlxk
