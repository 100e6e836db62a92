// The autosave: while the open document has unsaved changes, its emergency
// copy (TDocument::EmergencySave, with the autosave's marker, see
// document/emergency_save.h) is written again every interval, so that a
// crash loses at most that much work; the next start offers it back.  It is
// also written when the program is told to end (SIGTERM, SIGHUP), at
// logout, and when the display goes away under it.  The interval is the setting autosave_seconds (kAutosaveSecondsKey,
// editor/settings_file.h); 0 switches the background copy off.
//
// TAutosave is the rule, driven by ticks and timed by platform::Clock()'s
// tick count, so tests step it exactly.  TAutosaveDriver runs it in the
// program: a QTimer on the UI thread, the termination signals through a
// self-pipe (the signal handler only writes a byte; the copy is written
// from the event loop), the session manager's commit request, the
// application's end, and an end the window does not see coming (the X
// connection lost: platform/abrupt_end.h), where the copy is written at
// once.
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/abrupt_end.h"

namespace hlxk {

class TDocument;

class TAutosave {
 public:
  explicit TAutosave(TDocument& doc) : doc_(doc) {}

  // Milliseconds between copies; 0 or less switches the background copy off.
  void SetInterval(int64_t ms) { interval_ms_ = ms; }
  int64_t Interval() const { return interval_ms_; }

  // One step of the background timer: writes the copy when the document has
  // had unsaved changes for an interval since they began or since the last
  // copy, unless its pages are what the last copy holds.  A document without
  // unsaved changes starts the wait again.  True when it wrote.
  bool Tick();
  // Writes the copy at once when the document has unsaved changes (the
  // program is being ended); true when it wrote.
  bool WriteNow();
  // The user answered the save question on closing: nothing is written any
  // more.
  void Disarm() { armed_ = false; }
  bool Armed() const { return armed_; }
  int CopiesWritten() const { return copies_; }

 private:
  bool Write();
  size_t Digest();
  TDocument& doc_;
  int64_t interval_ms_ = 0;
  bool armed_ = true;
  bool waiting_ = false;  // unsaved changes seen; due_ is when the copy is due
  uint32_t due_ = 0;
  bool writing_ = false;
  int copies_ = 0;
  size_t written_digest_ = 0;  // of the text the last copy was made of
};

class TAutosaveDriver : public QObject, private platform::AbruptEndListener {
 public:
  // interval_ms as for TAutosave::SetInterval.
  TAutosaveDriver(TDocument& doc, int64_t interval_ms, QObject* parent = nullptr);
  ~TAutosaveDriver() override;
  TAutosave& Rule() { return rule_; }

 private:
  void OnTerminationSignal();
  void ProgramEndsAbruptly() override;
  TAutosave rule_;
  std::unique_ptr<QObject> timer_;
  std::unique_ptr<QObject> notifier_;
};

}  // namespace hlxk
