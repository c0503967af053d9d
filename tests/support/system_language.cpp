#include "tests/support/system_language.h"

#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace testsupport {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

SystemLanguage::SystemLanguage(const char* language)
    : lc_all_(Variable("LC_ALL")),
      language_(Variable("LANGUAGE")),
      locale_(std::setlocale(LC_ALL, nullptr)) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::setenv("LANGUAGE", language, 1);
  std::setlocale(LC_ALL, "");
}

SystemLanguage::~SystemLanguage() {
  Restore("LC_ALL", lc_all_);
  Restore("LANGUAGE", language_);
  std::setlocale(LC_ALL, locale_.c_str());
}

bool SystemLanguage::translated() const {
  const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string english = ::strerror_l(ENOENT, c);
  ::freelocale(c);
  return std::strerror(ENOENT) != english;
}

}  // namespace testsupport
