#include "base/errors.h"

#include <langinfo.h>
#include <locale.h>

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
  // The user's language as the environment names it, whether or not the process's locale
  // has been set from it yet (a program's application object sets it, and some messages come
  // before that one); where the environment names a locale this system lacks, the C locale,
  // as the process's locale then stays. glibc gives its C locale without failing.
  locale_t locale = ::newlocale(LC_ALL_MASK, "", locale_t{});
  if (locale == locale_t{}) locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  std::string cause = CodesetToSjis(::strerror_l(error, locale), ::nl_langinfo_l(CODESET, locale));
  ::freelocale(locale);
  errno = saved;
  return cause;
}

}  // namespace base
