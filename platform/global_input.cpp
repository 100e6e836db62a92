/*
 * Reports Escape, F1, F2 and presses of the left and right mouse buttons anywhere on an X screen
 * to one listener. Start checks the session, opens an X connection of its own, grabs the keys on
 * the root window and starts a timer. Each tick, Poll drains the key events and compares the
 * pointer's buttons with those of the tick before. Stop undoes all this and may be called from
 * inside a report, so the listener is checked again before each one.
 */
#include "platform/global_input.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

namespace hlxk::platform {

using namespace hlxk::literals;

// An empty answer means the screen can be recorded. The Wayland signs are tested before the
// platform name because a program can run on "xcb" inside a Wayland session: "xcb" with
// WAYLAND_DISPLAY set to "wayland-0" still gets the Wayland message.
AnsiString ScreenSessionProblem(const QString& platformName, const QByteArray& sessionType,
                                const QByteArray& waylandDisplay) {
  if (platformName.startsWith(QLatin1String("wayland")) || sessionType.trimmed().toLower() == "wayland" ||
      !waylandDisplay.isEmpty())
    return "抓屏录像需要X会话（X11）：Wayland桌面不让程序录制整个屏幕，也不让程序接收F1、F2和Esc键。"
           "请注销，在登录界面选择X11会话（例如“GNOME on Xorg”）后再试。"_gbk;
  if (platformName != QLatin1String("xcb")) return "没有可以录制的屏幕：程序没有在X桌面上运行。"_gbk;
  return {};
}

AnsiString ScreenSessionProblem() {
  return ScreenSessionProblem(QGuiApplication::platformName(), qgetenv("XDG_SESSION_TYPE"),
                              qgetenv("WAYLAND_DISPLAY"));
}

namespace {

constexpr uint32_t kKeysymEscape = 0xff1b, kKeysymF1 = 0xffbe, kKeysymF2 = 0xffbf;
// Often enough to see a quick click (a person holds a button down for
// 50 ms and more).
constexpr int kPollMs = 8;

// The grab holds whatever locks are on: the plain key and the key with
// Caps Lock, Num Lock (Mod2) or both.
constexpr uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

class X11GlobalInput final : public TGlobalInput {
 public:
  ~X11GlobalInput() override { Stop(); }

  // Returns an empty string once running, else the message to show. A failed start leaves no
  // connection and no listener, and closing the connection also gives back keys already grabbed.
  AnsiString Start(TGlobalInputListener& listener) override {
    Stop();
    if (AnsiString problem = ScreenSessionProblem(); !problem.empty()) return problem;
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    // xcb reports a failed connection through its error state, and such a connection must still be
    // disconnected.
    if (c_ == nullptr || xcb_connection_has_error(c_) != 0) {
      Disconnect();
      return "连接不上X显示，不能抓屏。"_gbk;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem <= 0) {
      Disconnect();
      return "连接不上X显示，不能抓屏。"_gbk;
    }
    root_ = it.data->root;
    if (!MapKeys() || !GrabKeys()) {
      Disconnect();
      return "F1、F2或Esc键已被其他程序占用，不能抓屏。请关闭占用这些键的程序后再试。"_gbk;
    }
    listener_ = &listener;
    // Takes the buttons held now as the starting point, so one already down at the start is not
    // reported as a click.
    buttons_ = PointerButtons(nullptr);
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(kPollMs);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start();
    return {};
  }

  // Harmless when nothing runs. Clearing the listener first makes a Poll that is still on the
  // stack drop its remaining reports.
  void Stop() override {
    listener_ = nullptr;
    if (timer_) {
      timer_->stop();
      // A stop from inside a report: the timer goes once its signal is done.
      timer_.release()->deleteLater();
    }
    if (c_ != nullptr) {
      xcb_ungrab_key(c_, XCB_GRAB_ANY, root_, XCB_MOD_MASK_ANY);
      xcb_flush(c_);
    }
    Disconnect();
  }

 private:
  struct KeyCode {
    xcb_keycode_t code;
    TGlobalKey key;
  };

  // The codes go with the connection; otherwise the next MapKeys would add to the old list.
  void Disconnect() {
    if (c_ != nullptr) xcb_disconnect(c_);
    c_ = nullptr;
    codes_.clear();
  }

  // The key codes whose first levels give Escape, F1 or F2.
  bool MapKeys() {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    // Both ends count: codes 8 to 255 make 248, which fits the request's 8-bit count.
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, static_cast<xcb_keycode_t>(first), static_cast<uint8_t>(count)), nullptr);
    if (reply == nullptr) return false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    for (int i = 0; i < count; ++i) {
      // Each key code has perCode symbols in a row, and only its first two are looked at. The
      // break enters a code once even if both match.
      for (int level = 0; level < perCode && level < 2; ++level) {
        const xcb_keysym_t sym = syms[i * perCode + level];
        const auto code = static_cast<xcb_keycode_t>(first + i);
        if (sym == kKeysymEscape) codes_.push_back({code, TGlobalKey::kEscape});
        else if (sym == kKeysymF1) codes_.push_back({code, TGlobalKey::kF1});
        else if (sym == kKeysymF2) codes_.push_back({code, TGlobalKey::kF2});
        else continue;
        break;
      }
    }
    std::free(reply);
    return !codes_.empty();
  }

  // Every variant is asked for; the grab stands when no plain key is held
  // by another program (the lock variants are taken where they are free).
  bool GrabKeys() {
    bool plainHeld = true;
    for (const KeyCode& k : codes_) {
      for (uint16_t mods : kLockVariants) {
        // The checked form waits for the server's answer, so a refusal is known here. One refusal
        // does not end the loop; the other combinations are still tried.
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(c_, 1, root_, mods, k.code, XCB_GRAB_MODE_ASYNC,
                                                              XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c_, cookie)) {
          std::free(error);
          if (mods == 0) plainHeld = false;
        }
      }
    }
    return plainHeld;
  }

  // Without a reply the last known mask is returned, so a failed query looks like no change. With
  // keep, the reply passes to the caller, who frees it; on failure keep is left as it was.
  uint16_t PointerButtons(xcb_query_pointer_reply_t** keep) {
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr);
    if (reply == nullptr) return buttons_;
    const uint16_t mask = reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_3);
    if (keep != nullptr) *keep = reply;
    else std::free(reply);
    return mask;
  }

  void Poll() {
    if (c_ == nullptr || listener_ == nullptr) return;
    if (xcb_connection_has_error(c_) != 0) {
      Stop();
      return;
    }
    // Keys are gathered before anything is reported, since a report may call Stop and close the
    // connection this loop reads from.
    std::vector<TGlobalKey> keys;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      // The mask strips the bit that marks events sent by another client.
      if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        for (const KeyCode& k : codes_)
          if (k.code == press->detail) {
            keys.push_back(k.key);
            break;
          }
      }
      std::free(event);
    }
    xcb_query_pointer_reply_t* pointer = nullptr;
    const uint16_t now = PointerButtons(&pointer);
    // Only buttons newly down remain: 0x0100 before and 0x0500 now give 0x0400, the right button
    // alone. A held button is thus reported once, and a release not at all.
    const uint16_t pressed = static_cast<uint16_t>(now & ~buttons_);
    buttons_ = now;
    const int x = pointer != nullptr ? pointer->root_x : 0, y = pointer != nullptr ? pointer->root_y : 0;
    std::free(pointer);
    // A report may stop the input (Esc): each is given only while it runs.
    if ((pressed & XCB_BUTTON_MASK_1) != 0 && listener_ != nullptr) listener_->GlobalClick(TGlobalButton::kLeft, x, y);
    if ((pressed & XCB_BUTTON_MASK_3) != 0 && listener_ != nullptr) listener_->GlobalClick(TGlobalButton::kRight, x, y);
    for (TGlobalKey key : keys)
      if (listener_ != nullptr) listener_->GlobalKey(key);
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  std::vector<KeyCode> codes_;
  TGlobalInputListener* listener_ = nullptr;
  std::unique_ptr<QTimer> timer_;
  // The left and right button bits seen at the last tick.
  uint16_t buttons_ = 0;
};

}  // namespace

// One object for the whole program, made on first use; a second Start ends the first listener's
// run.
TGlobalInput& GlobalInput() {
  static X11GlobalInput x11;
  return x11;
}

}  // namespace hlxk::platform
