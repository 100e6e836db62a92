// Program entry: the application object, the command line
// (editor/program_options.h, `hlxk --help`), the interface look, the
// windowed user-interface services and the forms of the run; the sequence
// is RunProgramEntry's.
#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "blockeditor/folder_pack_services.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/block_editor_setup.h"
#include "characters/figure_drawing_parts.h"
#include "chartools/ui/character_tools.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/program_options.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "foundation/ui/download_dialog.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/ui/media_window_services.h"
#include "pages/ui/page_window_services.h"
#include "platform/paths.h"
#include "platform/program_restart.h"
#include "platform/resources.h"
#include "platform/sound_output.h"
#include "platform/ui/deferred_menu_wiring.h"
#include "platform/ui/interface_look.h"
#include "platform/ui/window_keeper.h"
#include "platform/ui_services.h"
#include "editor/text_editor_host_form.h"
#include "runtime/group_motion.h"
#include "runtime/ui/script_dialog_window.h"
#include "textlang/ui/debug_window.h"
#include "textlang/runnable_package.h"
#include "textlang/ui/runnable_player_window.h"
#include "textlang/ui/text_editor_windows.h"
#include "textlang/ui/web_engine_start.h"
#include "tutorials/ui/tutorial_window_services.h"
#include "editor/step_target_host_form.h"  // step targets and the pointing arrow
#include "tutorials/ui/demo_list_window.h"

namespace {

// An exception that reaches the message loop is shown in the footer hint;
// the program goes on.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      hlxk::TForm1::ShowExceptionInHint(e.what());
    } catch (...) {
      hlxk::TForm1::ShowExceptionInHint("?");
    }
    return false;
  }
};

// --first-paint: the main window's first paint once armed (after the
// document given at start is open) is announced on the standard output,
// and the program ends there and then (a timing run keeps nothing, and no
// dialog that follows the paint may hold it).
class FirstPaintReport : public QObject {
 public:
  explicit FirstPaintReport(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~FirstPaintReport() override { qApp->removeEventFilter(this); }
  void Arm() { armed_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && !done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      done_ = true;
      std::printf("hlxk:painted\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }

 private:
  QWidget* window_;
  bool armed_ = false, done_ = false;
};

// The forms of the run: the main window, and the later windows' services
// installed on it.
class AppForms final : public hlxk::ProgramForms {
 public:
  AppForms(hlxk::platform::QtUiServices& ui, const hlxk::TProgramOptions& options)
      : ui(ui), options(options), openPath(options.openFsPath), grabPath(options.grabFsPath),
        testEdit(options.testEditNote) {}

  void Create() override {
    hlxk::StartEditorSession(settings);
    // The menus the window and the later windows make wire their items
    // after the first paint (or as each shows).
    menuWiring = std::make_unique<hlxk::platform::TDeferredMenuWiring>();
    window = std::make_unique<hlxk::MainWindow>(ui, settings);
    // The later windows reach the main window through the narrow interfaces
    // its model implements.
    hlxk::TForm1& form = window->Form();
    media = hlxk::InstallMediaWindowServices({form, form, form, form, form, form, form}, window.get());
    pages = hlxk::InstallPageWindowServices(form, form, form, window.get());
    characterTools = hlxk::InstallCharacterTools({form, form, form, form, form, form, form}, window.get());
    tutorials = hlxk::InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
    // Step targets and the pointing arrow: the tutor window resolves and
    // points through the tutorial services.
    stepTargetHost = std::make_unique<hlxk::TFormStepTargetHost>(form);
    tutorials->InstallStepPointing(form, *stepTargetHost);
    tutorials->TeachEditRecorder().AttachDocument(&form);  // tutorial editor: its step panel reads the document
    // The block editor draws on the main window's paper, opens files in its
    // document, works in its folders, stands beside its paper and its
    // "退出程序" closes the main window.
    blockEditor = hlxk::InstallBlockEditorWindow({&form, &form, &form, &form});
    blockEditor->SetMainWindow(window.get());
    textEditorHost = std::make_unique<hlxk::TFormTextEditorHost>(window->Form());
    hlxk::SetTextEditorHost(textEditorHost.get());
    hlxk::InstallTextEditorWindows(window.get());
    hlxk::InstallDemoListDialog();
    menuWiring->EndTaking(window.get());
    if (!openPath.isEmpty()) window->SkipStartChoice();
    if (options.reportFirstPaint) {
      firstPaint = std::make_unique<FirstPaintReport>(window.get());
      if (openPath.isEmpty()) firstPaint->Arm();
    }
    window->show();
    if (!openPath.isEmpty()) {
      QTimer::singleShot(0, window.get(), [this] {
        // Work a crash left comes first, as at the first paint.
        if (!window->Form().RestoreLeftWork()) {
          if (const hlxk::AnsiString model = hlxk::platform::IncomingModelPath(openPath); !model.empty())
            window->OpenFile(model);
        }
        if (!testEdit.isEmpty()) {
          hlxk::TForm1& form = window->Form();
          form.AddPageAndShow();
          if (hlxk::TP* page = form.CurrentPage()) page->Note = hlxk::platform::QStringToGbk(testEdit);
          std::printf("hlxk:edited\n");
          std::fflush(stdout);
        }
        if (firstPaint) {
          firstPaint->Arm();
          window->update();
        }
      });
    }
    if (!grabPath.isEmpty()) {
      // Queued behind the window's first events (and the --open above): the
      // start choice paints the page, and the grab follows at the next idle
      // turn, once the paint that asked for has been handled.
      QTimer::singleShot(0, window.get(), [this] {
        window->RunStartChoiceOnce();
        QTimer::singleShot(0, window.get(), [this] {
          window->GrabToFile(grabPath);
          window->close();
        });
      });
    }
  }

  void RunMessageLoop() override { QApplication::exec(); }

  void Destroy() override {
    firstPaint.reset();
    menuWiring.reset();
    hlxk::EndEditorSession(settings);
    hlxk::UninstallMediaWindowServices();
    media.reset();
    hlxk::UninstallPageWindowServices();
    pages.reset();
    hlxk::UninstallCharacterTools();
    characterTools.reset();
    tutorials.reset();
    hlxk::UninstallBlockEditorWindow();
    blockEditor.reset();
    hlxk::UninstallTextEditorWindows();
    hlxk::SetTextEditorHost(nullptr);
    textEditorHost.reset();
    window.reset();
    ui.SetStatusHintHandler(nullptr);
  }

  void SecondStart(const QString& fileFsPath) override {
    if (window) window->TakeSecondStart(fileFsPath);
  }

 private:
  hlxk::platform::QtUiServices& ui;
  const hlxk::TProgramOptions& options;
  const QString openPath, grabPath, testEdit;
  hlxk::TMainSettings settings;  // owned by the main window once it exists
  std::unique_ptr<hlxk::MainWindow> window;
  std::unique_ptr<hlxk::TMediaWindowServices> media;
  std::unique_ptr<hlxk::TTutorialWindowServices> tutorials;
  std::unique_ptr<hlxk::TFormStepTargetHost> stepTargetHost;  // step targets and the pointing arrow
  std::unique_ptr<hlxk::TBlockEditorWindowServices> blockEditor;
  std::unique_ptr<hlxk::TPageWindowServices> pages;
  std::unique_ptr<hlxk::TCharacterTools> characterTools;
  std::unique_ptr<hlxk::TFormTextEditorHost> textEditorHost;
  std::unique_ptr<FirstPaintReport> firstPaint;
  std::unique_ptr<hlxk::platform::TDeferredMenuWiring> menuWiring;
};

}  // namespace

int main(int argc, char** argv) {
  // The browser window of HTML programs (Qt WebEngine): what its engine
  // needs before the application starts, and the check, in a process of
  // its own, that the engine starts at all.
  hlxk::PrepareWebEngineStart();
  if (argc == 2 && std::strcmp(argv[1], hlxk::kWebEngineProbeArgument) == 0)
    return hlxk::RunWebEngineProbe(argc, argv);
  hlxk::platform::ChooseMediaBackend();
  // The command line is read before the window system is asked for, so that
  // --help and a wrong option are answered without a display.  Its words are
  // decoded as the application object decodes them (the local 8-bit text,
  // UTF-8 here); an application object is made only to answer --help or a
  // wrong option, whose text names the program.
  hlxk::TProgramOptions options;
  {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    hlxk::AddProgramOptions(parser);
    options = hlxk::ReadProgramOptions(parser, arguments);
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (help || !parser.errorText().isEmpty()) {
      QCoreApplication reader(argc, argv);
      QCoreApplication::setApplicationName(QStringLiteral("hlxk"));
      if (help) {
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        return 0;
      }
      std::fprintf(stderr, "hlxk: %s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
      return 1;
    }
  }
  Application app(argc, argv);
  hlxk::SetWebEngineProbeProgram(QCoreApplication::applicationFilePath());
  QApplication::setApplicationName(QStringLiteral("hlxk"));
  const QString grabPath = options.grabFsPath;
  const QString openPath = options.openFsPath;
  const QString testEdit = options.testEditNote;

  hlxk::platform::ApplyInterfaceLook(app);
  // Every window opens whole on the screen, each dialog above its owner.
  hlxk::InstallWindowKeeper();
  hlxk::platform::InitResources();
  hlxk::platform::QtUiServices ui;
  hlxk::platform::SetUi(&ui);
  // The groups move and pose their figures by the runtime's rules.
  hlxk::TRuntimeGroupMotion groupMotion;
  hlxk::SetGroupMotion(&groupMotion);
  // A figure's drawing effect reveals its person parts one by one.
  hlxk::TFigureDrawingParts figureDrawing;
  hlxk::SetFigureDrawingParts(&figureDrawing);
  hlxk::InstallDownloadWindow();
  hlxk::InstallDebugWindow();
  hlxk::InstallScriptDialogWindow();

  // A self-running package (this program with a packed folder behind it)
  // starts straight into playing it, as --play does for another package.
  hlxk::TRunnableSettings ownPackage;
  if (!options.playFsPath.isEmpty() || hlxk::OwnRunnableSettings(ownPackage)) {
    const hlxk::AnsiString package =
        options.playFsPath.isEmpty() ? hlxk::AnsiString() : hlxk::platform::IncomingModelPath(options.playFsPath);
    if (!options.playFsPath.isEmpty() && package.empty()) {
      hlxk::platform::SetUi(nullptr);
      return 1;
    }
    // Block programs play on a run of their own, without the main window.
    hlxk::SetUpBlockEditorState();
    hlxk::TBlockFolderPackServices blockPlayer(nullptr);
    hlxk::SetBlockPackServices(&blockPlayer);
    const int rc = hlxk::PlayPackageWindow(package);
    hlxk::DeleteRegisteredForms();
    hlxk::SetBlockPackServices(nullptr);
    hlxk::SetGroupMotion(nullptr);
    hlxk::SetFigureDrawingParts(nullptr);
    hlxk::platform::SetUi(nullptr);
    return rc;
  }

  AppForms forms(ui, options);
  const int rc = hlxk::RunProgramEntry(forms, {openPath, !grabPath.isEmpty()});
  // The dialogs kept for the whole run end while the application lives.
  hlxk::DeleteRegisteredForms();
  hlxk::SetGroupMotion(nullptr);
  hlxk::SetFigureDrawingParts(nullptr);
  hlxk::platform::SetUi(nullptr);
  // An installed update: the new program takes this process's place.
  if (const QString program = hlxk::platform::RequestedRestart(); !program.isEmpty())
    hlxk::platform::ReplaceProcess(program, QApplication::arguments());
  return rc;
}
