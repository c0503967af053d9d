// Who may read a file: the mode bits that a test looks at, and the process's umask set for a
// test's lifetime (the umask a test runs under is the machine's, which a test must not
// depend on).
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace testsupport {

// The mode bits of the file at the path (through a link), its permission bits and the
// setuid, setgid and sticky bits, as four octal digits ("0644"); empty when it cannot be
// looked at.
inline std::string ModeText(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return text;
}

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

}  // namespace testsupport
