#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "base/dates.h"
#include "base/errors.h"
#include "base/file_names.h"

namespace base {
namespace {

// Whether the name itself is there, as a link, when what it leads to is not (ENOENT).
bool IsDanglingLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The cause of a failed look or open at `path`: a link that leads nowhere is told as such,
// where the system would say "no such file".
std::string CauseAt(const std::string& path, int error) {
  if (error == ENOENT && IsDanglingLink(path)) {
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return "It is a link to \"" + PathText(target) + "\", which is not there";
  }
  return SystemCause(error);
}

FileError OpenError(const std::string& path, int error) {
  return FileError("Cannot open file \"" + PathText(path) + "\". " + CauseAt(path, error));
}

// Closes fd keeping errno as it was.
void CloseKeepingErrno(int fd) {
  const int error = errno;
  ::close(fd);
  errno = error;
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Entry EntryAt(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Entry::kFile : Entry::kOther;
  const int error = errno;
  // Only a name with nothing behind it is missing: a link to a place that is not there (a
  // file on a medium that is not mounted) is not.
  if (error == ENOENT && !IsDanglingLink(path)) return Entry::kNothing;
  throw FileError("Cannot look for file \"" + PathText(path) + "\". " + CauseAt(path, error));
}

bool FileOrNothing(const std::string& path) {
  switch (EntryAt(path)) {
    case Entry::kFile:
      return true;
    case Entry::kNothing:
      return false;
    case Entry::kOther:
      break;
  }
  throw NotAFile(path);
}

FileError NotAFile(const std::string& path) {
  return FileError("\"" + PathText(path) + "\" is not a file");
}

int OpenPlainFile(const std::string& path) {
  // O_NONBLOCK: a pipe opens at once instead of waiting for a writer; O_NOCTTY: a terminal
  // never becomes the program's own.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw OpenError(path, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw OpenError(path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotAFile(path);
  }
  return fd;
}

FileBuffer FileBuffer::Copy(std::string_view bytes) {
  FileBuffer buffer;
  buffer.data_ = std::make_unique_for_overwrite<char[]>(bytes.size());
  buffer.size_ = bytes.size();
  if (!bytes.empty()) std::memcpy(buffer.data_.get(), bytes.data(), bytes.size());
  return buffer;
}

FileBuffer ReadFileBuffer(const std::string& path) {
  const int fd = OpenPlainFile(path);
  // Room sized once by the file's size (one more byte to see the end at once); a file that
  // grows meanwhile is read on into larger room.
  struct stat st;
  size_t room =
      ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 65536;
  FileBuffer buffer;
  buffer.data_ = std::make_unique_for_overwrite<char[]>(room);
  for (;;) {
    if (buffer.size_ == room) {
      auto larger = std::make_unique_for_overwrite<char[]>(2 * room);
      std::memcpy(larger.get(), buffer.data_.get(), buffer.size_);
      buffer.data_ = std::move(larger);
      room *= 2;
    }
    ssize_t n = ::read(fd, buffer.data_.get() + buffer.size_, room - buffer.size_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int cause = errno;
      ::close(fd);
      throw FileError("Read error on file \"" + PathText(path) + "\". " + SystemCause(cause));
    }
    if (n == 0) break;
    buffer.size_ += static_cast<size_t>(n);
  }
  ::close(fd);
  return buffer;
}

std::string ReadFileBytes(const std::string& path) {
  return std::string(ReadFileBuffer(path).view());
}

std::vector<std::string_view> LineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    // The line runs to the next LF or CR, whichever comes first.
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = lf ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)));
    if (cr) stop = cr;
    lines.emplace_back(p, static_cast<size_t>(stop - p));
    if (stop == end) break;
    p = stop + 1;
    if (*stop == '\r' && p < end && *p == '\n') ++p;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : LineViews(text)) lines.emplace_back(line);
  return lines;
}

std::vector<std::string> ReadLines(const std::string& path) {
  return SplitLines(ReadFileBytes(path));
}

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp~";

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Why the file at `path` cannot be written, when its temporary file `temp` was not made.
FileError NotMadeError(const std::string& path, const std::string& temp, const LockedFile& made) {
  const std::string start = "Cannot create file \"" + PathText(path) + "\": ";
  const std::string temp_text = "\"" + PathText(temp) + "\"";
  switch (made.failure) {
    case LockedFile::Failure::kHeld:
      return FileError(start + "another program holds its temporary file " + temp_text);
    case LockedFile::Failure::kKeptBusy:
      return FileError(start + "another program kept its temporary name " + temp_text + " busy");
    case LockedFile::Failure::kBitsNotKept:
      return FileError(start + "its temporary file " + temp_text +
                       " cannot be given the permissions of the file it replaces. " +
                       SystemCause(made.error));
    case LockedFile::Failure::kNone:
    case LockedFile::Failure::kNotMade:
      break;
  }
  return FileError(start + "its temporary file " + temp_text + " cannot be made. " +
                   SystemCause(made.error));
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view bytes, NameFilter leftovers_of) {
  if (leftovers_of) {
    RemoveUnlockedFiles(FolderOf(path), [leftovers_of](std::string_view name) {
      return name.ends_with(kTemporaryEnd) &&
             leftovers_of(name.substr(0, name.size() - kTemporaryEnd.size()));
    });
  }
  const std::string tmp = path + std::string(kTemporaryEnd);
  const LockedFile made = CreateLockedFile(tmp, path);
  if (made.fd < 0) throw NotMadeError(path, tmp, made);
  const int fd = made.fd;
  // Ends the write: the temporary file goes (unless another program's file took its name).
  auto fail = [&](const std::string& text) {
    if (NamesFile(tmp, fd)) ::unlink(tmp.c_str());
    ::close(fd);
    throw FileError(text);
  };
  auto write_error = [&](int error) {
    fail("Write error on file \"" + PathText(path) + "\". " + SystemCause(error));
  };
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      write_error(errno);
    }
    done += static_cast<size_t>(w);
  }
  // No fsync: the rename alone keeps a reader from ever seeing a half-written file, and
  // the record writes of one racecourse choice (dozens of files) must stay quick.
  if (const int error = CheckWritten(tmp, fd)) write_error(error);
  if (!NamesFile(tmp, fd)) {
    fail("Cannot create file \"" + PathText(path) + "\": its temporary file \"" + PathText(tmp) +
         "\" was removed by another program");
  }
  // The file keeps its lock until it has its final name.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    fail("Cannot create file \"" + PathText(path) + "\". " + SystemCause(errno));
  }
  if (::close(fd) != 0) throw FileError("Write error on file \"" + PathText(path) + "\"");
}

namespace {

// Takes the lock on fd, waiting for another program that holds it in short steps until
// `give_up` (a monotonic time); false with errno set when it cannot be had.
bool LockWithin(int fd, long give_up) {
  long pause = 1;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || MonotonicMilliseconds() >= give_up) return false;
    SleepMilliseconds(pause);
    pause = std::min(2 * pause, 50L);
  }
  return true;
}

// Removes the plain file at `path` once no writer holds its lock, waiting for one until
// `give_up` (a monotonic time): true when the name is free of it, false with errno set when
// it is not. Only the name goes: a hard link's other name keeps its file as it is.
bool RemoveUnlockedFile(const std::string& path, long give_up) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ELOOP;  // gone or replaced meanwhile
  if (!LockWithin(fd, give_up)) {
    CloseKeepingErrno(fd);
    return false;
  }
  // The name must still be that file's (its writer may have renamed it and made a new one).
  const bool freed = !NamesFile(path, fd) || ::unlink(path.c_str()) == 0 || errno == ENOENT;
  CloseKeepingErrno(fd);
  return freed;
}

// Something has the temporary file's name already; nothing is ever written through it. A
// plain file loses the name once no writer holds it (a writer that was killed left it, or it
// is a hard link of another file); a link, a pipe or a device loses the name only, never what
// it leads to. A folder is not ours to remove. False, with errno set, when the name cannot be
// freed.
bool FreeTemporaryName(const std::string& temp, long give_up) {
  struct stat st;
  if (::lstat(temp.c_str(), &st) != 0) return errno == ENOENT;  // gone meanwhile
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (S_ISREG(st.st_mode)) return RemoveUnlockedFile(temp, give_up);
  return ::unlink(temp.c_str()) == 0 || errno == ENOENT;
}

// A temporary file that cannot be made for the system's cause `error`.
LockedFile NotMade(int error) {
  return {-1, error == EWOULDBLOCK ? LockedFile::Failure::kHeld : LockedFile::Failure::kNotMade,
          error};
}

// Gives the new file fd the permission bits where the umask took some away at its creation:
// 0, or the errno.
int SetPermissionBits(int fd, mode_t bits) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  if ((st.st_mode & 0777) == bits) return 0;
  if (set_permission_bits_for_test) return set_permission_bits_for_test(fd, bits);
  return ::fchmod(fd, bits) == 0 ? 0 : errno;
}

}  // namespace

LockedFile CreateLockedFile(const std::string& temp, const std::string& path) {
  // The bits of the file it replaces (through a link, of the file it leads to); a name with
  // nothing behind it gets the default.
  struct stat old;
  const bool replaces = ::stat(path.c_str(), &old) == 0;
  if (!replaces && errno != ENOENT) return {-1, LockedFile::Failure::kBitsNotKept, errno};
  const mode_t bits = replaces ? old.st_mode & 0777 : 0644;
  const long give_up = MonotonicMilliseconds() + kLockWaitMilliseconds;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Always a new file of our own. O_NONBLOCK, O_NOFOLLOW: what stands at the name is never
    // opened for writing, and nothing waits on it. Made with the bits, less the umask, it is
    // never more open than the file it replaces.
    const int fd = ::open(temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, bits);
    if (fd < 0) {
      if (errno != EEXIST || !FreeTemporaryName(temp, give_up)) return NotMade(errno);
      continue;
    }
    // A cleanup may remove the file between its creation and its lock: then it is made again.
    if (!LockWithin(fd, give_up)) {
      const int error = errno;
      ::close(fd);
      return NotMade(error);
    }
    if (const int error = replaces ? SetPermissionBits(fd, bits) : 0) {
      if (NamesFile(temp, fd)) ::unlink(temp.c_str());
      ::close(fd);
      return {-1, LockedFile::Failure::kBitsNotKept, error};
    }
    if (NamesFile(temp, fd)) return {fd};
    ::close(fd);
  }
  return {-1, LockedFile::Failure::kKeptBusy, EBUSY};
}

int CheckWritten(const std::string& temp, int fd) {
  if (check_written_for_test) return check_written_for_test(temp, fd);
  const int copy = ::dup(fd);
  if (copy < 0) return errno;
  return ::close(copy) == 0 ? 0 : errno;
}

bool NamesFile(const std::string& path, int fd) {
  struct stat open_file, named;
  return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

void RemoveUnlockedFiles(const std::string& folder,
                         const std::function<bool(std::string_view name)>& is_temporary) {
  for (const std::string& name : ListEntries(folder)) {
    if (!is_temporary(name)) continue;
    // A lock that can be had belongs to no running writer; only plain files are ours.
    const std::string path = folder + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) RemoveUnlockedFile(path, 0);
  }
}

std::string SetAside(const std::string& path, std::string_view reason) {
  const std::string first = path + "." + std::string(reason);
  for (int n = 1; n < 10000; ++n) {
    const std::string name = n == 1 ? first : first + "." + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      return name;
    }
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without a rename that refuses to replace: look first.
      struct stat st;
      if (::lstat(name.c_str(), &st) == 0) continue;
      if (::rename(path.c_str(), name.c_str()) == 0) return name;
    }
    if (errno != EEXIST) break;
  }
  throw FileError("Cannot rename \"" + PathText(path) + "\". " + SystemCause(errno));
}

bool MakeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DirExists(path);
}

std::vector<std::string> ListEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  return names;
}

int32_t FileAgeDos(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return -1;
  std::tm tm{};
  time_t t = st.st_mtime;
  localtime_r(&t, &tm);
  uint32_t date = static_cast<uint32_t>(((tm.tm_year + 1900 - 1980) << 9) | ((tm.tm_mon + 1) << 5) |
                                        tm.tm_mday);
  uint32_t time = static_cast<uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  return static_cast<int32_t>((date << 16) | time);
}

std::string CurrentDirectory() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

std::string ProgramPath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

}  // namespace base
