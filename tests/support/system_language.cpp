/*
 * Gives a process an environment in another language while its locale stays "C", puts both back at
 * the end, and tells whether glibc translates the system's texts under that environment.
 */
#include "tests/support/system_language.h"

#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

namespace testsupport {

SystemLanguage::SystemLanguage(const char* language)
    : env_({{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", language}}),
      locale_(std::setlocale(LC_ALL, nullptr)) {
  std::setlocale(LC_ALL, "C");
}

SystemLanguage::~SystemLanguage() { std::setlocale(LC_ALL, locale_.c_str()); }

void SystemLanguage::SetProcessLocale() { std::setlocale(LC_ALL, ""); }

bool SystemLanguage::translated() const {
  const locale_t environment = ::newlocale(LC_ALL_MASK, "", locale_t{});
  if (environment == locale_t{}) return false;
  const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  // Compares ENOENT's text under the environment's locale with its text under "C"; the two differ
  // only when translations are installed.
  const bool translated = std::string(::strerror_l(ENOENT, environment)) != ::strerror_l(ENOENT, c);
  ::freelocale(c);
  ::freelocale(environment);
  return translated;
}

}  // namespace testsupport
