// A limit for a test step that must never wait (a read of a pipe, a write beside another
// program's lock): the process is ended by SIGALRM when the step is not over in time, so a
// step that waits fails the test at once instead of hanging the suite.
#pragma once
#include <unistd.h>

namespace testsupport {

class Deadline {
 public:
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

}  // namespace testsupport
