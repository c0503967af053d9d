// The process as on a desktop in another language: the system's texts (its causes of
// failures) translated, in UTF-8.
#pragma once
#include <optional>
#include <string>

namespace testsupport {

// For its lifetime: LC_ALL=C.UTF-8 and LANGUAGE=<language> ("ja", "fr", ...) in the
// environment and the locale taken from it (setlocale(LC_ALL, "")); the environment and the
// locale are put back at its end.
class SystemLanguage {
 public:
  explicit SystemLanguage(const char* language);
  ~SystemLanguage();
  SystemLanguage(const SystemLanguage&) = delete;
  SystemLanguage& operator=(const SystemLanguage&) = delete;

  // Whether the system's texts are translated now; they stay English where glibc's
  // translations are not installed.
  bool translated() const;

  // Why a test that needs the translations is skipped without them.
  static constexpr char kMissing[] =
      "glibc's translations are not installed (Debian's libc-l10n): the system's texts stay "
      "English under LC_ALL=C.UTF-8 and LANGUAGE";

 private:
  std::optional<std::string> lc_all_;
  std::optional<std::string> language_;
  std::string locale_;
};

}  // namespace testsupport
