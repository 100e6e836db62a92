/*
 * Shows local HTML pages in tabs that share one in-memory web profile and one page policy. The
 * home address opens its own folder to the policy, and addresses from the box, links and
 * new-window requests are checked against it before they load. A request filter on the profile
 * repeats the check for frames and covers the resources the pages pull in. Refused pages are named
 * in the status line, and when a page process dies the home page is offered to the system's
 * browser. SetHome has to come before GoHome, which opens the remembered address.
 */
#include "textlang/ui/web_module/html_browser_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "textlang/ui/web_engine_start.h"

namespace hlxk {

using namespace hlxk::literals;

// Every request of every page of the window's profile, checked against the
// window's policy: what a page may not show it may not load either.
class THtmlRequestFilter : public QWebEngineUrlRequestInterceptor {
 public:
  THtmlRequestFilter(const THtmlPagePolicy& policy, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), policy_(policy) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    // Embedded frames count as pages too, so an iframe must pass the same rule as the tab's own
    // document; images, scripts and the like go by the resource rule.
    const bool page = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
                      info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
    const QUrl url = info.requestUrl();
    info.block(page ? !policy_.AllowsPage(url) : !policy_.AllowsResource(url));
  }

 private:
  const THtmlPagePolicy& policy_;
};

// One tab's page: its navigations go through the window's policy, its
// requests for new windows to the window, its permission requests are
// refused.
class THtmlProgramPage : public QWebEnginePage {
 public:
  // The page is a child of the window, not of its view, so deleting the view does not delete it;
  // CloseActiveTab does that itself.
  THtmlProgramPage(QWebEngineProfile* profile, TFrm_web& window) : QWebEnginePage(profile, &window), window_(window) {
    connect(this, &QWebEnginePage::linkHovered, &window, &TFrm_web::LinkHovered);
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
              setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this, [](QWebEngineQuotaRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    // The engine's page process gone (it could not start or it crashed):
    // the page is offered to the system's browser.
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus status, int) {
              // A normal end of the process, as when a page is closed, is no reason to offer
              // another browser.
              if (status != NormalTerminationStatus) window_.EngineStopped();
            });
  }

 protected:
  // Catches navigations that start inside the page, such as a clicked link, which never pass
  // through Open or NewTab. Returning false leaves the present page standing.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (window_.Policy().AllowsPage(url)) return true;
    window_.Refused(url);
    return false;
  }
  QWebEnginePage* createWindow(WebWindowType) override {
    // The engine does not pass the wanted address here, so the window opens the last hovered link
    // in a tab of its own; null tells the engine that no page was supplied.
    window_.NewWindowRequested();
    return nullptr;
  }

 private:
  TFrm_web& window_;
};

namespace {

// Applied to the profile's settings, these are the defaults for every page made with it, so single
// tabs need no setup of their own.
void SetRights(QWebEngineSettings* s) {
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
  s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
  // The one attribute set to true, because it is itself a restriction: WebRTC may then use public
  // network interfaces only.
  s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
  s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
}

}  // namespace

TFrm_web::TFrm_web(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TFrm_web"));
  setWindowTitle(Q("浏览器"_gbk));
  resize(800, 600);

  // A profile without a name keeps nothing on disk.
  profile_ = new QWebEngineProfile(this);
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  // Installed before any tab exists, so the first page's requests are filtered as well.
  profile_->setUrlRequestInterceptor(new THtmlRequestFilter(policy_, profile_));
  SetRights(profile_->settings());
  connect(profile_, &QWebEngineProfile::downloadRequested, this,
          [](QWebEngineDownloadRequest* download) { download->cancel(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  SpeedButton1 = RowButton(Panel1, row, "SpeedButton1", "后退"_gbk, "后退"_gbk);
  SpeedButton2 = RowButton(Panel1, row, "SpeedButton2", "前进"_gbk, "前进"_gbk);
  SpeedButton3 = RowButton(Panel1, row, "SpeedButton3", "刷新"_gbk, "刷新"_gbk);
  SpeedButton4 = RowButton(Panel1, row, "SpeedButton4", "首页"_gbk, "首页"_gbk);
  // The address box takes the free width; 访问网页 and 关闭网页 follow it.
  EdURL = new QLineEdit(Panel1);
  EdURL->setObjectName(QStringLiteral("EdURL"));
  row->addWidget(EdURL, 1);
  row->addSpacing(3);
  SB_Go = RowButton(Panel1, row, "SB_Go", "访问"_gbk, "访问网页"_gbk);
  SB_Close = RowButton(Panel1, row, "SB_Close", "关闭"_gbk, "关闭网页"_gbk);
  layout->addWidget(Panel1);
  PG = new QTabWidget(this);
  PG->setObjectName(QStringLiteral("PG"));
  PG->setDocumentMode(true);
  layout->addWidget(PG, 1);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  layout->addWidget(Status);

  // Back, forward and reload act on the active tab; without one nothing
  // happens.
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    if (QWebEngineView* v = ActiveView()) v->back();
  });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] {
    if (QWebEngineView* v = ActiveView()) v->forward();
  });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] {
    if (QWebEngineView* v = ActiveView()) v->reload();
  });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { GoHome(); });
  connect(EdURL, &QLineEdit::returnPressed, this, [this] { Open(platform::QStringToGbk(EdURL->text())); });
  connect(SB_Go, &QToolButton::clicked, this, [this] { Open(platform::QStringToGbk(EdURL->text())); });
  connect(SB_Close, &QToolButton::clicked, this, [this] { CloseActiveTab(); });
  // Removing the last tab also ends up here; ActiveUrl() is then empty and the box is cleared.
  connect(PG, &QTabWidget::currentChanged, this, [this] { EdURL->setText(Q(ActiveUrl())); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centres the window in the free screen area: with an area of 1920 x 1080 at the origin and a
    // window of 800 x 600, (959, 539) minus (399, 299) puts the corner at (560, 240).
    move(area.center() - rect().center());
  }
}

TFrm_web::~TFrm_web() {
  // The pages go before the profile they belong to.
  while (PG->count() > 0) CloseActiveTab();
}

void TFrm_web::SetHome(const AnsiString& address) {
  home_ = address;
  const QUrl url = AddressUrl(address);
  // A local home page permits the folder it lies in: /a/b/index.html permits /a/b. An address that
  // is not a local file adds nothing to the policy.
  if (url.isLocalFile()) policy_.AllowFolder(platform::QPathToModel(QFileInfo(url.toLocalFile()).absolutePath()));
}

void TFrm_web::GoHome() { Open(home_); }

void TFrm_web::Open(const AnsiString& address) {
  // With no tab open there is no view to navigate, as at the first showing or after the last tab
  // was closed, so one is made.
  if (PG->count() == 0) {
    NewTab(address);
    return;
  }
  EdURL->setText(Q(address));
  NavigateActive(address);
}

QWebEngineView* TFrm_web::NewTab(const AnsiString& address) {
  EdURL->setText(Q(address));
  const QUrl url = AddressUrl(address);
  // Checked before anything is created, so a refused address leaves no empty tab behind and the
  // caller gets null.
  if (!policy_.AllowsPage(url)) {
    Refused(url);
    return nullptr;
  }
  auto* view = new QWebEngineView(PG);
  auto* page = new THtmlProgramPage(profile_, *this);
  view->setPage(page);
  connect(view, &QWebEngineView::titleChanged, this, [this, view](const QString& title) {
    // The index is looked up at each signal because closing other tabs shifts it; -1 means the
    // view is no longer in the tab widget.
    const int tab = PG->indexOf(view);
    if (tab >= 0) PG->setTabText(tab, title);
  });
  // The document complete: the tab takes its title.
  connect(view, &QWebEngineView::loadFinished, this, [this, view] {
    const int tab = PG->indexOf(view);
    if (tab >= 0) PG->setTabText(tab, view->title());
  });
  connect(view, &QWebEngineView::urlChanged, this, [this, view] {
    // Tabs in the background also change address, as by a redirect, and must not overwrite the box
    // of the active one.
    if (view == ActiveView()) EdURL->setText(Q(ActiveUrl()));
  });
  const int tab = PG->addTab(view, Q(address));
  PG->setCurrentIndex(tab);
  // Loading starts only once the tab is current. Until then the view has no address and the tab
  // change empties the box; urlChanged then fills it again.
  view->setUrl(url);
  return view;
}

void TFrm_web::NavigateActive(const AnsiString& address) {
  QWebEngineView* view = ActiveView();
  if (!view) return;
  const QUrl url = AddressUrl(NormaliseAddress(address));
  if (!policy_.AllowsPage(url)) {
    Refused(url);
    return;
  }
  view->setUrl(url);
}

void TFrm_web::CloseActiveTab() {
  // With no tab left, the close button closes the window itself.
  QWebEngineView* view = ActiveView();
  if (!view) {
    close();
    return;
  }
  view->stop();
  // removeTab only takes the view out of the tab widget without deleting it, so view and page are
  // still valid below.
  PG->removeTab(PG->indexOf(view));
  // The page is fetched while the view still exists, then deleted after it, so the view never
  // points at a page that is gone.
  QWebEnginePage* page = view->page();
  delete view;
  delete page;
}

QWebEngineView* TFrm_web::ActiveView() const { return qobject_cast<QWebEngineView*>(PG->currentWidget()); }

AnsiString TFrm_web::ActiveUrl() const {
  const QWebEngineView* view = ActiveView();
  if (!view || view->url().isEmpty()) return {};
  const QUrl url = view->url();
  return platform::QStringToGbk(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

void TFrm_web::Refused(const QUrl& url) {
  lastRefused_ = url.toString();
  Status->setText(Q("只能打开程序文件夹里的网页："_gbk) + lastRefused_);
}

void TFrm_web::LinkHovered(const QString& url) {
  // The engine sends an empty address when the pointer leaves a link. It is ignored, so the last
  // link is still known when NewWindowRequested needs it.
  if (!url.isEmpty()) statusText_ = url;
}

void TFrm_web::EngineStopped() {
  // Several tabs can lose their processes at once; the flag stays set until the question has been
  // answered, so the user is asked once and not per tab.
  if (offering_) return;
  offering_ = true;
  // The message comes after the engine's own signal has been handled.
  QTimer::singleShot(0, this, [this] {
    OfferSystemBrowser(home_, true);
    offering_ = false;
  });
}

void TFrm_web::NewWindowRequested() {
  if (statusText_.isEmpty()) return;
  // NewTab applies the page policy, so a link to a forbidden place ends in the status line here
  // too.
  NewTab(platform::QStringToGbk(statusText_));
}

}  // namespace hlxk
