#include "platform/Ansi.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace gv {
namespace {

// Converts with iconv; an unconvertible input sequence is replaced by '?'
// and skipped by `skip` bytes so the conversion always finishes.
std::string Convert(const char* to, const char* from, const std::string& in, std::size_t skip) {
  if (in.empty()) return {};
  // Plain ASCII is the same in both encodings: no converter is opened.
  if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return in;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char buf[512];
  while (srcLeft > 0) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<std::size_t>(dst - buf));
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: replace one unit of input and go on.
      out.push_back('?');
      std::size_t n = skip;
      if (skip == 0) {  // UTF-8 input: skip one whole character
        unsigned char c = static_cast<unsigned char>(*src);
        n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      }
      if (n > srcLeft) n = srcLeft;
      src += n;
      srcLeft -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string ToAnsi(const std::string& utf8) { return Convert("CP949", "UTF-8", utf8, 0); }

std::string FromAnsi(const std::string& ansi) { return Convert("UTF-8", "CP949", ansi, 1); }

std::string CutAnsi(const std::string& ansi, std::size_t width) {
  std::size_t i = 0;
  while (i < ansi.size()) {
    unsigned char c = static_cast<unsigned char>(ansi[i]);
    std::size_t n = (c >= 0x81 && c <= 0xFE && i + 1 < ansi.size()) ? 2 : 1;
    if (i + n > width) break;
    i += n;
  }
  return ansi.substr(0, i);
}

std::string ToAnsiFixed(const std::string& utf8, std::size_t width) {
  std::string s = CutAnsi(ToAnsi(utf8), width);
  s.resize(width, ' ');
  return s;
}

std::size_t AnsiLength(const std::string& utf8) { return ToAnsi(utf8).size(); }

bool AnsiCanHold(const std::string& utf8) { return FromAnsi(ToAnsi(utf8)) == utf8; }

}  // namespace gv
