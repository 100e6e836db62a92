/*
 * Lets the user pick a texture from a list of drawn samples and hands the pick back as a result
 * code and two strings. The constructor builds the widgets, loads the captions and calls
 * FillSamples, which runs again whenever the arrangement changes. Every way of confirming ends in
 * done(), whose number is what exec() returns to ChooseTextureFromList. That function then reads
 * the selection from the widgets, which outlive the modal loop because the form is kept.
 */
#include "pages/ui/texture_chooser_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "pages/texture_samples.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
constexpr int kSample = 100;
}  // namespace

Tdlg_texture::Tdlg_texture(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_texture"));
  setWindowTitle(Q("纹理"_gbk));
  resize(760, 560);
  auto* column = new QVBoxLayout(this);
  ListView1 = new QListWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setViewMode(QListView::IconMode);
  ListView1->setResizeMode(QListView::Adjust);
  ListView1->setMovement(QListView::Static);
  ListView1->setIconSize(QSize(kSample, kSample));
  ListView1->setGridSize(QSize(kSample + 20, kSample + 30));
  ListView1->setUniformItemSizes(true);
  ListView1->installEventFilter(this);
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
  column->addWidget(ListView1, 1);

  auto* row = new QHBoxLayout;
  Button4 = new QPushButton(Q("清除纹理"_gbk), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button3 = new QPushButton(Q("图片纹理"_gbk), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setToolTip(Q("自定义图片纹理"_gbk));
  auto* rg = new QGroupBox(Q("常用"_gbk), this);
  rg->setObjectName(QStringLiteral("RG"));
  auto* rgRow = new QHBoxLayout(rg);
  Aligned = new QRadioButton(Q("顺位排列"_gbk), rg);
  Staggered = new QRadioButton(Q("错位排列"_gbk), rg);
  // Checked before the toggled connection below exists, so no samples are drawn while captions_ is
  // still empty.
  Aligned->setChecked(true);
  rgRow->addWidget(Aligned);
  rgRow->addWidget(Staggered);
  Button1 = new QPushButton(Q("确定"_gbk), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(Q("取消"_gbk), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  row->addWidget(Button4);
  row->addWidget(Button3);
  row->addWidget(rg, 1);
  row->addWidget(Button1);
  row->addWidget(Button2);
  column->addLayout(row);

  connect(Button4, &QPushButton::clicked, this, [this] { done(7); });
  connect(Button3, &QPushButton::clicked, this, [this] { done(6); });
  connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
  // One connection covers both directions: the two buttons exclude each other, so Aligned toggles
  // whichever is clicked. Connecting Staggered as well would draw all samples twice.
  connect(Aligned, &QRadioButton::toggled, this, [this](bool) { FillSamples(); });
  captions_ = TextureCaptions();
  FillSamples();
}

void Tdlg_texture::FillSamples() {
  const int arrangement = Staggered->isChecked() ? 1 : 0;
  // clear() loses the current row, so it is kept here and set again after the refill; it is -1 on
  // the first fill.
  const int row = ListView1->currentRow();
  ListView1->clear();
  platform::TBitmap sample(kSample, kSample);
  for (const AnsiString& caption : captions_.Lines()) {
    DrawTextureSample(caption, arrangement, sample);
    // The one bitmap is drawn over for the next caption, so each icon gets its own copy of the
    // pixels. Passing ListView1 appends the item and makes the list its owner.
    new QListWidgetItem(QIcon(QPixmap::fromImage(sample.Image().copy())), Q(caption), ListView1);
  }
  if (row >= 0 && row < ListView1->count()) ListView1->setCurrentRow(row);
}

AnsiString Tdlg_texture::GetTextureName() const {
  const QListWidgetItem* item = ListView1->currentItem();
  // In Qt an item can be current without being selected, for instance after a Ctrl+click takes the
  // selection off, so both are asked.
  return item != nullptr && item->isSelected() ? platform::QStringToGbk(item->text()) : AnsiString();
}

AnsiString Tdlg_texture::GetArrangement() const { return Staggered->isChecked() ? "1" : "0"; }

bool Tdlg_texture::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      done(1);
      // The key stops here; passed on, it could reach the dialog and click its default button,
      // which ends with another result.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int ChooseTextureFromList(AnsiString& arrangement, AnsiString& name) {
  Tdlg_texture& dialog = *FindOrCreateForm<Tdlg_texture>("Tdlg_texture");
  const int result = dialog.exec();
  // Both strings are written whatever the result, also after a cancel, so the caller has to look
  // at the result first.
  arrangement = dialog.GetArrangement();
  name = dialog.GetTextureName();
  return result;
}

}  // namespace hlxk
