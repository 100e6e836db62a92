// The packed-file container: the program's own compressed form of one file
// or text (downloads .wzp, built-in text resources, material indexes), and
// the base of the folder archive (folder_archive.h).
//
// Layout, numbers little-endian:
//   0   14 bytes  signature "!2#40(8&|?/>:<"
//   14   4 bytes  the packed file's extension with its dot, cut to four bytes
//                 or padded with zero bytes (".png", ".jpe", ".~tm")
//   18  ...       one zlib stream (level 9) holding the data size N as a
//                 signed 32-bit number followed by exactly N bytes of data
//
// File names are model paths (GBK, "\" separators; platform/paths.h).
// Whole-file writes go through a temporary file that replaces the target only
// when everything was written, so a failed restore never spoils the file that
// was there before.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gbk.h"

class QIODevice;

namespace hlxk {

inline constexpr std::string_view kPackedSignature = "!2#40(8&|?/>:<";
inline constexpr int kPackedHeaderSize = 18;
// Largest data a container holds (its size field is a signed 32-bit number).
inline constexpr std::int64_t kMaxPackedDataBytes = 0x7FFFFFFF;
// Largest text UnpackText builds in memory; a container claiming more is
// treated as damaged.
inline constexpr std::int64_t kMaxUnpackedTextBytes = 256LL * 1024 * 1024;

// The four bytes of the extension field for a file name: ".png", ".jpe" for
// ".jpeg", zero bytes for a name without extension.
std::string PackedExtensionField(std::string_view fileName);

// Writes a container of the source file's bytes with its extension; the
// target is created or replaced.  False when the source cannot be read
// (missing, larger than 2 GiB - 1) or the target cannot be written.
bool PackFile(const AnsiString& source, const AnsiString& target);
// The same for the bytes of a text, with the extension ".txt".
bool PackText(std::string_view text, const AnsiString& target);
// The container of some bytes, in memory.
std::string PackBytes(std::string_view data, std::string_view extension);

// Restores the data of a container file into the target (created or
// replaced).  False, with the target untouched, when the container cannot be
// read, does not begin with the signature, is damaged or truncated, or the
// target cannot be written.  An empty target name means the container's name
// with the stored extension; when that file exists the user is asked whether
// to replace it, and No gives false.
bool UnpackFile(const AnsiString& container, const AnsiString& target);
// Reads a container from the input's current position and writes its data
// into the output at its position.  False when there is no intact container;
// the output may then hold part of the data.
bool UnpackStream(QIODevice& in, QIODevice& out);
// The data of an in-memory container; false (and `data` empty) when the
// bytes are no intact container or it holds more than maxBytes (checked
// before anything is inflated).  `extension` (optional) receives the stored
// extension.
bool UnpackBytes(std::string_view container, std::string& data, AnsiString* extension = nullptr,
                 std::int64_t maxBytes = kMaxPackedDataBytes);

// The container read from the stream's start, as text: every line ended by
// CR LF (a zero byte ends the text).  Empty when there is no intact container
// or it holds more than kMaxUnpackedTextBytes.  The stream stays open.
AnsiString UnpackText(QIODevice& stream);
AnsiString UnpackText(std::string_view container);
// UnpackText of a file; empty when it is missing or unreadable.
AnsiString UnpackTextFile(const AnsiString& fileName);

// UnpackText of the built-in resource of that name; empty when it is missing
// or no container.
AnsiString LoadResourceText(const AnsiString& name);
// The material text of the built-in resource "aa_bk_bomb", read on first use
// and kept.
const AnsiString& ExplosionMaterialText();

}  // namespace hlxk
