// The ways a user's file can stand at its path and not be read, as a program meets them:
// a link to itself, a link to a place that is not there (a medium that is not mounted), a
// link to a file whose read fails, and (only where the tests do not run as root, who may
// read anything) a file without read rights. With a fingerprint that tells whether anything
// at a path was touched.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct Unreadable {
  const char* what;
  std::function<void(const std::string& path)> make;
};

inline std::vector<Unreadable> UnreadableFiles() {
  std::vector<Unreadable> ways = {
      {"a link to itself",
       [](const std::string& path) {
         std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
       }},
      {"a link to a place that is not there",
       [](const std::string& path) {
         std::filesystem::create_symlink("/media/vantrel-not-mounted/file", path);
       }},
      {"a link to a file whose read fails",
       [](const std::string& path) { std::filesystem::create_symlink("/proc/self/mem", path); }},
  };
  if (::geteuid() != 0) {
    ways.push_back({"a file without read rights", [](const std::string& path) {
                      std::filesystem::remove(path);
                      if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                        std::fputs("the user's", f);
                        std::fclose(f);
                      }
                      ::chmod(path.c_str(), 0);
                    }});
  }
  return ways;
}

// What stands at the path, as far as a change to it would show: kind, link target, size,
// rights, identity and time of the last change; empty when nothing is there.
inline std::string Fingerprint(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  std::string print = std::to_string(st.st_mode) + ":" + std::to_string(st.st_ino) + ":" +
                      std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                      std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_nlink);
  if (S_ISLNK(st.st_mode)) print += ":" + std::filesystem::read_symlink(path).string();
  return print;
}

}  // namespace testsupport
