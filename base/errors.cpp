#include "base/errors.h"

#include <langinfo.h>

#include <cerrno>
#include <cstring>

#include "base/sjis.h"

namespace base {

ConversionError NotAnInteger(std::string_view text) {
  return ConversionError("'" + std::string(text) + "' is not a valid integer value");
}
ConversionError NotAFloat(std::string_view text) {
  return ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}
ConversionError NotATime(std::string_view text) {
  return ConversionError("'" + std::string(text) + "' is not a valid time");
}
ConversionError NotADate(std::string_view text) {
  return ConversionError("'" + std::string(text) + "' is not a valid date");
}
Error IndexOutOfBounds(long index) {
  return Error("List index out of bounds (" + std::to_string(index) + ")");
}

std::string SystemCause(int error) {
  const int saved = errno;
  char buffer[1024];
  // The GNU strerror_r: its result is the text, in the buffer or in the system's own storage.
  const char* text = ::strerror_r(error, buffer, sizeof buffer);
  std::string cause = CodesetToSjis(text, ::nl_langinfo(CODESET));
  errno = saved;
  return cause;
}

}  // namespace base
