// Small services around files and the machine: file-name tests, deleting and
// counting folder contents, whole-file text, the built-in resources, date
// and time stamps, the local network address, a wait that keeps the
// interface alive, and the developer's debug log.
//
// Paths are model paths (GBK, "\" between folders, see platform/paths.h); a
// folder may or may not end in "\".  Every helper is a free function without
// state of its own (the debug log excepted), runs on the user-interface
// thread and never throws.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Paths and file names --------------------------------------------------

// Removes one trailing "\" when there is one (a "\" that is the second byte
// of a double-byte character is no separator and stays).
AnsiString StripTrailingBackslash(std::string_view path);

// The text after the last "." is png, jpg, jpeg, gif or bmp (letter case
// ignored); a name without "." is no picture.
bool IsPictureFileName(std::string_view name);
bool IsProjectFileName(std::string_view name);

// The name (without folder) of the first plain file matching folder + "\" +
// mask; empty when none.  Plain file: a regular file (or a link to one) that
// is not hidden.  Names come in byte order of the file-system names.
AnsiString FirstFileMatch(std::string_view folder, std::string_view mask);
// The number of plain files matching folder + "\" + mask.
int CountFiles(std::string_view folder, std::string_view mask);

// --- Folders and files -----------------------------------------------------

// Deletes every file of the folder and, depth first, of every sub-folder,
// hidden ones included; an entry that cannot be deleted stays, silently.
// With removeFolders every emptied folder is removed too, the given one
// last.  Returns true, also when nothing could be deleted; an empty folder
// name does nothing.
//
// It never leaves the folder it is given: symbolic links inside it are
// deleted as links (their targets are left alone); a folder that is itself
// a link is removed as a link (and, without removeFolders, replaced by an
// empty folder of its name); folders on another
// file system (mount points) are not entered.  It refuses (returns false,
// deletes nothing) the file-system root, the home folder, the data folder,
// the folder of the running program file and every folder that holds one of
// those two.
bool DeleteFolderTree(std::string_view folder, bool removeFolders);

// The whole file as text, every line ending in CR LF (also the last); a zero
// byte ends the text.  Empty when the file does not exist.
AnsiString FileToText(std::string_view fileName);

// False when the file does not exist (or is a folder).  Otherwise true when
// it cannot be opened for reading and writing, or another holder has a lock
// on it (flock or a POSIX record lock): the file is in use or read-only.
bool IsFileLocked(std::string_view fileName);

// --- Built-in resources ------------------------------------------------------
//
// Built-in resources are Qt resources under the prefix "/exefile" (".qrc"
// files in the source folders, built in by AUTORCC).  Names are found without
// regard to ASCII letter case; a name never reaches outside "/exefile".  A
// .qrc built into the core library must be pulled in by its owner with
// Q_INIT_RESOURCE before its resources can be found.

// The resource path (":/exefile/<name as stored>") or empty when missing.
QString ExeResourcePath(std::string_view name);
// The resource's bytes; false when it is missing or unreadable.
bool ReadExeResourceBytes(std::string_view name, std::string& bytes);

// The resource as text, every line ending in CR LF (a zero byte ends the
// text); empty when it is missing.
AnsiString ReadExeResourceText(std::string_view name);
// The text form of resource bytes used by ReadExeResourceText.
AnsiString ResourceBytesToText(std::string_view bytes);
// Writes the resource's bytes to the file, replacing it (atomically); false
// when the resource is missing or the file cannot be written.
bool SaveExeResourceToFile(std::string_view name, std::string_view fileName);
// Loads the resource, which must be a PNG picture, into png; false (png
// unchanged) when it is missing or no PNG.
bool LoadExeResourcePng(std::string_view name, QImage& png);

// --- Date and time texts -----------------------------------------------------
//
// A date-and-time value is the platform's local date and time: days since
// 1899-12-30 plus the fraction of the day (platform::Clock().Now()).

struct TDateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, ms = 0;
};
// Milliseconds are rounded to the nearest one, as the platform decodes.
TDateTimeParts DecodeDateTime(double dateTime);
double EncodeDateTime(const TDateTimeParts& parts);

AnsiString DateStamp(double dateTime);        // 2024_3_5
AnsiString DateTimeStamp(double dateTime);    // 2024_3_5_7_8_9
AnsiString DateTimeMsStamp(double dateTime);  // 2024_3_5_7_8_9_45
AnsiString ShortTimeStamp(double dateTime);   // 0305070809
AnsiString LongTimeStamp(double dateTime);    // 20240305070809000045
AnsiString DateText(double dateTime);         // 2024-3-5
AnsiString TimeText(double dateTime);         // 7:8:9
AnsiString DateTimeText(double dateTime);     // 2024-3-5 7:8:9

// --- Network address ---------------------------------------------------------

struct TAddressEntry {
  AnsiString address;  // "192.168.1.5"
  AnsiString mask;     // "255.255.255.0"
};

// One network adapter as the report lists it.  Every adapter has at least
// one gateway and one address entry ("0.0.0.0" when it has none).
struct TNetworkAdapter {
  AnsiString name;
  std::vector<TAddressEntry> gateways;
  std::vector<TAddressEntry> addresses;
};

// The system's IPv4 adapters (loopback left out) in the order the system
// lists them, gateways from the default routes of the kernel's routing table.
// Empty when the query fails; the system's message then goes to `error`.
std::vector<TNetworkAdapter> SystemNetworkAdapters(AnsiString* error = nullptr);

void AdapterReportOf(const std::vector<TNetworkAdapter>& adapters, TStringList& list);
// "A: " + address + " M: " + mask + "; " for each entry, in order.
AnsiString AddressListText(const std::vector<TAddressEntry>& list);
// The first address of an address-list text; empty when "M" or ":" is
// missing.
AnsiString FirstAddressOf(std::string_view addressListText);

// From an adapter report: the first address of the first adapter whose
// first gateway is not "0.0.0.0", and that gateway.  False when none.
bool LocalAddressFromReport(const TStringList& report, AnsiString& address, AnsiString& gateway);
// The same on the system's adapters: the address, or address + "=" +
// gateway; empty when there is none.  When the system query fails, its
// message is shown in the footer hint and the result is empty.
AnsiString GetLocalIpAddress();
AnsiString GetLocalIpAndGateway();

// --- System helpers ----------------------------------------------------------

// Handles pending interface events until the tick counter has advanced by at
// least `ms` since the call (at least one round, also for 0).
void WaitPumping(uint32_t ms);
// True: the program runs on a 64-bit system (this build is 64-bit itself).
bool IsWindows64();

// --- Debug log ---------------------------------------------------------------

// text + CR LF appended to DebugText (foundation/program_switches.h) when
// DebugOn is set.
void DebugLogLine(std::string_view text);
// text + ";" appended to DebugText whether DebugOn is set or not.
void DebugLogAppend(std::string_view text);
// A file hlxk.dpr is in the program folder: the main window sets DebugOn by
// it at start-up.
bool DebugFilePresent();

}  // namespace hlxk
