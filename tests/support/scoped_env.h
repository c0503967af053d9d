// Environment variables set for a test's while.
#pragma once
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Sets environment variables (nullopt: unsets them) for its lifetime.
class ScopedEnv {
 public:
  // Each name's value from before the change is recorded first, or noted as absent, so the
  // destructor can put it back; the names are set in the map's order.
  explicit ScopedEnv(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      previous_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  // Restores every recorded name, unsetting those that were absent. Two objects that touch the
  // same name must end in reverse order of their making: the later one recorded the earlier one's
  // value, so ending the earlier one first would leave that value in place.
  ~ScopedEnv() {
    for (const auto& [name, value] : previous_) Set(name, value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      // The last argument 1 overwrites a value already set.
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> previous_;
};

}  // namespace testsupport
