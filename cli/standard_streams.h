#pragma once

// The standard streams of tavrolen-calc, made the same on every platform:
// bytes in and out unchanged (the report is UTF-8 with "\n" line ends), and
// text for a console shown in the console's own characters.

namespace tavrolen::cli {

#ifdef _WIN32
// On Windows: standard input, output and error in binary mode (no CRLF, no
// end of input at the byte 0x1A); output to a console goes through the
// console's wide-character API so that Cyrillic shows. Call it once, after
// std::ios::sync_with_stdio and before any input or output.
void PrepareStandardStreams();
#else
inline void PrepareStandardStreams() {}
#endif

}  // namespace tavrolen::cli
