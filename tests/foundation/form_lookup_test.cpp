#include "foundation/ui/form_lookup.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace hlxk;
using namespace hlxk::literals;

namespace hlxk {
// A form known by its C++ class name alone (no objectName).
class Tdlg_issue : public QDialog {
  Q_OBJECT
};
}  // namespace hlxk

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A panel as the dialogs make it: a frame with a caption.
QFrame* Panel(QWidget* parent, const char* caption, const char* name = "") {
  auto* f = new QFrame(parent);
  f->setProperty(kCaptionProperty, Q(caption));
  f->setObjectName(QString::fromLatin1(name));
  new QVBoxLayout(f);
  return f;
}

}  // namespace

TEST(FormLookup, FormsAreFoundByClassNameInAnyCase) {
  EXPECT_FALSE(IsFormCreated("tdlg_never_made"));
  EXPECT_FALSE(IsFormCreated("tdlg_sc_zoom"));
  EXPECT_FALSE(IsFormCreated(""));

  std::unique_ptr<QDialog> zoom(FindOrCreateForm<QDialog>("Tdlg_sc_zoom"));
  EXPECT_TRUE(IsFormCreated("tdlg_sc_zoom"));
  EXPECT_TRUE(IsFormCreated("TDLG_SC_ZOOM"));
  EXPECT_EQ(FindOrCreateForm<QDialog>("tdlg_sc_zoom"), zoom.get());  // kept, not made again

  {
    hlxk::Tdlg_issue issue;  // a top-level window, never registered
    EXPECT_TRUE(IsFormCreated("tdlg_issue"));
  }
  EXPECT_FALSE(IsFormCreated("tdlg_issue"));

  zoom.reset();
  EXPECT_FALSE(IsFormCreated("tdlg_sc_zoom"));
}

TEST(FormLookup, PointableDialogClasses) {
  struct Case {
    const char* name;
    bool pointable;
  } cases[] = {
      {"tdlg_sc", true},          {"Tdlg_program_python", true}, {"TDLG_LAYER_TX", true},
      {"Tdlg_merge_files", true}, {"tdlg_auto_animate", true},   {"Tdlg_msgbox", false},
      {"Tdlg_sc_", false},        {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointableDialogClass(c.name), c.pointable) << c.name;
}

TEST(FormLookup, DialogByCaptionTakesPointableFormsInCreationOrder) {
  auto message = std::make_unique<QDialog>();
  message->setObjectName("Tdlg_msgbox");
  message->setWindowTitle(Q("素材"));
  RegisterForm(message.get());
  EXPECT_EQ(FindDialogByCaption("素材"_gbk), nullptr);  // not pointable

  std::unique_ptr<QDialog> first(FindOrCreateForm<QDialog>("Tdlg_sc"));
  first->setWindowTitle(Q("素材"));
  std::unique_ptr<QDialog> second(FindOrCreateForm<QDialog>("Tdlg_texture"));
  second->setWindowTitle(Q("素材"));
  EXPECT_EQ(FindDialogByCaption("素材"_gbk), first.get());
  first.reset();
  EXPECT_EQ(FindDialogByCaption("素材"_gbk), second.get());
  EXPECT_EQ(FindDialogByCaption("纹理"_gbk), nullptr);

  hlxk::Tdlg_issue issue;
  issue.setWindowTitle("About");
  EXPECT_EQ(FindDialogByCaption("ABOUT"), &issue);  // letter case ignored
}

TEST(FormLookup, ControlByCaptionSearchesEveryControlOfTheForm) {
  QDialog form;
  auto* outer = Panel(&form, "外框");
  auto* inner = Panel(outer, "内框");
  auto* label = new QLabel(Q("名称"), inner);
  auto* button = new QPushButton(Q("确定"), &form);
  auto* check = new QCheckBox(Q("循环"), &form);
  auto* tabs = new QTabWidget(&form);
  auto* page = new QWidget;
  tabs->addTab(page, Q("第一页"));
  auto* group = new QGroupBox(Q("声音"), page);
  auto* radio = new QRadioButton(Q("男声"), group);
  auto* editLabel = new QLabel(Q("宽度"), group);
  auto* edit = new QLineEdit(group);
  editLabel->setBuddy(edit);

  struct Case {
    const char* caption;
    QWidget* found;
  } cases[] = {
      {"名称", label},   // inside two panels that do not match
      {"内框", inner},   // a panel by its caption
      {"循环", check},   {"男声", radio},
      {"宽度", edit},    // a labelled edit by its label
      {"确定", nullptr},  // buttons are not looked at
      {"声音", nullptr},  // nor group boxes' titles
      {"无", nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindControlByCaption(&form, platform::Utf8ToGbk(c.caption)), c.found) << c.caption;

  // The first match in the order of the form ends the search.
  auto* again = new QLabel(Q("名称"), &form);
  EXPECT_EQ(FindControlByCaption(&form, "名称"_gbk), label);
  EXPECT_NE(again, nullptr);
  (void)button;
  EXPECT_EQ(FindControlByCaption(nullptr, "名称"_gbk), nullptr);
}

TEST(FormLookup, ButtonsByCaption) {
  QDialog form;
  auto* tabs = new QTabWidget(&form);
  auto* page = new QWidget;
  tabs->addTab(page, Q("工具"));
  auto* group = new QGroupBox(Q("组"), page);
  auto* ok = new QPushButton(Q("确定(&O)"), group);
  auto* speed = new QToolButton(Panel(&form, "工具栏"));
  speed->setToolTip(Q("拉伸"));
  speed->setText(Q("拉"));
  new QCheckBox(Q("拉伸"), &form);

  EXPECT_EQ(FindButtonByCaption(&form, "确定(&O)"_gbk), ok);
  EXPECT_EQ(FindButtonByCaption(&form, "拉"_gbk), speed);
  EXPECT_EQ(FindButtonByCaption(&form, "拉伸"_gbk), nullptr);  // neither a hint nor a check box
}

TEST(FormLookup, PanelLabelTakesTheLastPanelAndItsLastLabel) {
  QDialog form;
  auto* firstPanel = Panel(&form, "", "Panel_words");
  new QLabel(Q("苹果"), firstPanel);
  auto* panel = Panel(&form, "", "panel_WORDS");
  new QLabel(Q("苹果"), panel);
  auto* last = new QLabel(Q("苹果"), Panel(panel, "", "inner"));
  new QLabel(Q("香蕉"), panel);

  EXPECT_EQ(FindPanelLabel(&form, "Panel_Words", "苹果"_gbk), last);
  EXPECT_EQ(FindPanelLabel(&form, "Panel_Words", "梨"_gbk), nullptr);
  EXPECT_EQ(FindPanelLabel(&form, "Panel_none", "苹果"_gbk), nullptr);
}

namespace {

class RichEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    QStringList lines;
    for (int i = 0; i < 100; ++i) lines << QStringLiteral("line %1").arg(i);
    edit_.setLineWrapMode(QTextEdit::NoWrap);
    edit_.setPlainText(lines.join('\n'));
    edit_.resize(300, 12 * edit_.fontMetrics().lineSpacing());
    edit_.show();
    QApplication::processEvents();
    edit_.document()->documentLayout()->documentSize();
    QApplication::processEvents();
    visible_ = RichEditVisibleLines(&edit_);
  }
  int First() const { return RichEditFirstVisibleLine(&edit_); }

  QTextEdit edit_;
  int visible_ = 0;
};

}  // namespace

TEST_F(RichEdit, VisibleLinesAreTheAreaOverTheLineHeight) {
  EXPECT_GE(visible_, 9);
  EXPECT_LE(visible_, 12);
  const int lineHeight = edit_.fontMetrics().lineSpacing();
  edit_.resize(300, edit_.height() + 3 * lineHeight);
  QApplication::processEvents();
  EXPECT_EQ(RichEditVisibleLines(&edit_), visible_ + 3);
}

TEST_F(RichEdit, ShowLineScrollsOnlyWhenTheLineIsOutOfView) {
  ASSERT_EQ(First(), 0);
  struct Step {
    int line;
    int first;  // first visible line afterwards
  } steps[] = {
      {0, 0},
      {visible_, 0},                      // just below the last fully visible line
      {-1, 0},                            // outside the text
      {100, 0},
      {50, 50 - visible_ / 2},
      {50 - visible_ / 2, 50 - visible_ / 2},  // the first visible line
      {visible_ / 2, 0},                  // back to the top
      {1, 0},
  };
  for (const Step& s : steps) {
    RichEditShowLine(&edit_, s.line);
    EXPECT_EQ(First(), s.first) << s.line;
  }
}

TEST_F(RichEdit, ColorLineGivesOnlyThatLineTheColour) {
  const auto colourAt = [&](int line) {
    QTextCursor c(edit_.document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().foreground().color();
  };
  const QColor before = colourAt(3);
  RichEditColorLine(&edit_, -1, platform::clRed);
  RichEditColorLine(&edit_, 100, platform::clRed);
  EXPECT_FALSE(edit_.textCursor().hasSelection());
  EXPECT_EQ(colourAt(3), before);

  RichEditColorLine(&edit_, 3, platform::clRed);
  EXPECT_EQ(colourAt(3), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(2), before);
  EXPECT_EQ(colourAt(4), before);
  EXPECT_EQ(edit_.textCursor().selectedText(), QStringLiteral("line 3"));
}

#include "form_lookup_test.moc"
