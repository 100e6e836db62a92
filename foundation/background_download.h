// TRead_Adv fetches one file (or one text) over HTTP on a thread of its own,
// so that the interface does not wait; the main window uses it for notice
// pictures.  When the transfer has ended (whatever the outcome) the
// completion handler runs on the user-interface thread through a queued
// call, and the object is freed after it returns.
//
//   auto* t = new TRead_Adv(folder, true, position, link, address);
//   t->OnDone = [](TRead_Adv& done) { ... done.FileName ... };
//   t->Start();
//
// Only http and https addresses are fetched.  A file is stored under a
// plain base name taken from the address (UrlFileName), never outside the
// target folder; it replaces the old file only when the transfer succeeded
// completely.
#pragma once

#include <QThread>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// The text after the last "/" of the address; the whole text when it holds
// none.
AnsiString UrlFileName(std::string_view address);
// UrlFileName reduced to a safe base name: the query ("?…") and fragment
// ("#…") cut off; empty when what is left is ".", "..", holds "\", ":" or a
// control byte, or is empty.
AnsiString SafeUrlFileName(std::string_view address);
// True for an address with the scheme http or https and a host.  Links of
// notices are opened only when this holds.
bool IsWebAddress(std::string_view address);

class TRead_Adv : public QThread {
 public:
  // folder: the target folder (model path); saveToFile: store the body as a
  // file instead of keeping it as text.  Not running until Start().
  TRead_Adv(std::string_view folder, bool saveToFile, int position, std::string_view linkText,
            std::string_view address);
  ~TRead_Adv() override;

  // Runs on the user-interface thread once the transfer has ended; the object
  // is freed after it returns.
  std::function<void(TRead_Adv&)> OnDone;

  // Starts the transfer; call once, after setting OnDone, on the
  // user-interface thread.  The object then owns itself.
  void Start();

  // Fields, read by the completion handler.
  bool SaveToFile;
  AnsiString Folder;
  AnsiString FileName;  // SafeUrlFileName of the address, set when the download starts
  AnsiString LinkText;
  int Position;
  AnsiString Address;
  AnsiString ResultText;  // the body when kept as text
  bool Succeeded = false; // the body arrived whole (HTTP 200) and was stored

  // Time-out of reading the reply; 10000 ms unless changed before Start().
  int ReadTimeoutMs = 10000;

  // Creates the folder when missing and GETs the address into folder + "\" +
  // SafeUrlFileName(address).  Runs on the download thread.
  bool DownloadToFile(std::string_view address);

 protected:
  void run() override;  // Execute: the one GET; every error is swallowed

 private:
  bool Get(std::string_view address, std::string& body);
  QString folderFs_;      // the target folder, resolved when started
  std::int64_t maxBytes_;  // the settings' bound, copied when created
};

}  // namespace hlxk
