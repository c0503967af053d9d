// The main of the test programs without windows. Such a program keeps the C locale, so the
// system's texts a test takes as expected (std::strerror) are English; the environment says
// English too, since a message takes its cause in the language the environment names.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("LANGUAGE");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
