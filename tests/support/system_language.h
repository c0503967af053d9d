// The process as a program on a desktop in another language finds it at the start of its
// main: the environment names the language, the system's texts (its causes of failures) are
// then translated, in UTF-8, and the process's locale is still "C" until the program's
// application object sets it from the environment.
#pragma once
#include <string>

#include "tests/support/scoped_env.h"

namespace testsupport {

// For its lifetime: LC_ALL=C.UTF-8 and LANGUAGE=<language> ("ja", "fr", ...) in the
// environment and the process's locale "C"; the environment and the locale are put back at
// its end.
class SystemLanguage {
 public:
  explicit SystemLanguage(const char* language);
  ~SystemLanguage();
  SystemLanguage(const SystemLanguage&) = delete;
  SystemLanguage& operator=(const SystemLanguage&) = delete;

  // Sets the process's locale from the environment, as the application object does.
  void SetProcessLocale();

  // Whether the environment's locale translates the system's texts; they stay English where
  // glibc's translations are not installed.
  bool translated() const;

  // Why a test that needs the translations is skipped without them.
  static constexpr char kMissing[] =
      "glibc's translations are not installed (Debian's libc-l10n): the system's texts stay "
      "English under LC_ALL=C.UTF-8 and LANGUAGE";

 private:
  ScopedEnv env_;
  std::string locale_;
};

}  // namespace testsupport
