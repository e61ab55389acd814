#pragma once
// Text in memory is UTF-8; every text stored in a file is in the Korean ANSI
// code page (CP949). These convert at the file edge.
#include <cstddef>
#include <string>

namespace gv {

// UTF-8 to CP949. A character CP949 cannot hold becomes '?'.
std::string ToAnsi(const std::string& utf8);

// CP949 to UTF-8. A byte sequence that is not CP949 becomes '?'.
std::string FromAnsi(const std::string& ansi);

// Cuts CP949 bytes to at most `width` bytes without splitting a two-byte
// character; the one rule for every fixed field of every record.
std::string CutAnsi(const std::string& ansi, std::size_t width);

// The bytes of a fixed text field of `width` bytes holding `utf8`:
// converted, cut by CutAnsi, then padded with blanks.
std::string ToAnsiFixed(const std::string& utf8, std::size_t width);

// Number of bytes the text takes in the ANSI code page.
std::size_t AnsiLength(const std::string& utf8);

// True when CP949 holds every character of the text, so that it reads back
// from a file as it was written.
bool AnsiCanHold(const std::string& utf8);

}  // namespace gv
