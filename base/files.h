// File helpers. Paths are byte strings with "/" as separator. Failures throw
// base::FileError with a text that names the file.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace base {

bool PathExists(const std::string& path);
bool FileExists(const std::string& path);
bool DirExists(const std::string& path);

// What stands at a path that a program reads or writes, where only a name with nothing at
// all behind it is missing: kNothing when no entry has that name (ENOENT), kFile for a plain
// file, kOther for anything else (a folder, a pipe, a device, ...). A path that cannot be
// looked at (a link that leads nowhere or loops, a folder on the way that may not be searched
// or is a file, a name longer than the system takes) throws base::FileError naming the path
// and the cause.
enum class Entry { kNothing, kFile, kOther };
Entry EntryAt(const std::string& path);
// Whether a file is there: true for a plain file, false when nothing is; anything else at the
// path throws NotAFile, and a path that cannot be looked at throws as EntryAt does.
bool FileOrNothing(const std::string& path);
// The error of a path where something other than a plain file stands: "\"<path>\" is not a
// file".
FileError NotAFile(const std::string& path);

// Opens a file for reading, the one way every reader of the programs opens one: without
// waiting (a pipe or a device is never waited on) and only a plain file; anything else
// throws NotAFile at once, a file that cannot be opened base::FileError with the cause. The
// descriptor is the caller's to close.
int OpenPlainFile(const std::string& path);

// The whole file as bytes.
std::string ReadFileBytes(const std::string& path);

// A file's bytes in one buffer that is not cleared before it is filled: for the large files
// that are read whole and looked at in place.
class FileBuffer {
 public:
  FileBuffer() = default;
  // A buffer holding a copy of the bytes.
  static FileBuffer Copy(std::string_view bytes);
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  friend FileBuffer ReadFileBuffer(const std::string& path);
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};
FileBuffer ReadFileBuffer(const std::string& path);
// The file's lines: a line ends at CR LF, LF or CR; the line end is not part of it; a
// last line without a line end still counts, an empty file has no lines.
std::vector<std::string> ReadLines(const std::string& path);
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views of the text, nothing copied.
std::vector<std::string_view> LineViews(std::string_view text);

// Names of files, for the writers' cleanup: true for the names it covers.
using NameFilter = bool (*)(std::string_view name);

// Creates or replaces the file with exactly these bytes, never leaving it half-written:
// the bytes go to the locked temporary file path + ".tmp~" (with the permission bits of the
// file it replaces, CreateLockedFile), which is renamed over it once the bytes are known to
// have reached the file system as far as the system tells (CheckWritten); a write error
// keeps the old file. `leftovers_of`, when given, names the files of the folder whose
// temporary files of a writer that is gone are removed first (the files of one kind, such as
// a day's race records); no other name of the folder is touched.
void WriteFileAtomic(const std::string& path, std::string_view bytes,
                     NameFilter leftovers_of = nullptr);

// Whole files written under a temporary name in the folder of their final name. The writer
// holds an exclusive lock (flock) on its temporary file from its creation until the file has
// its final name, so a temporary file that can be locked has no running writer.
//
// The temporary file CreateLockedFile made, or why it made none.
struct LockedFile {
  enum class Failure {
    kNone,
    kNotMade,      // the system's cause is `error`
    kHeld,         // another program holds its lock
    kKeptBusy,     // another program took the name from each new file, try after try
    kBitsNotKept,  // the permission bits of the file it replaces cannot be looked at or
                   // given to it; the system's cause is `error`
  };
  int fd = -1;  // its descriptor, or -1
  Failure failure = Failure::kNone;
  int error = 0;
};
// Creates the temporary file `temp` of the file at `path` as a new plain file of its own,
// empty, and locks it. It has the permission bits (0777) of the file at `path` (through a
// link, of the file it leads to) and is never more open meanwhile; where nothing is there, it
// has 0644 less the umask. Nothing is ever written through what stood at the name before: the
// file of a writer that is gone, a hard link, a link, a pipe or a device loses the name (never
// what it leads to or shares), and a new file is made; a folder there fails with EISDIR.
// Another program that holds the lock is waited for kLockWaitMilliseconds at most.
inline constexpr int kLockWaitMilliseconds = 1000;
LockedFile CreateLockedFile(const std::string& temp, const std::string& path);
// For tests: when set, CreateLockedFile calls it in place of fchmod, where the umask took
// some of the bits away from the new file fd: 0 or the errno it reports.
inline std::function<int(int fd, unsigned bits)> set_permission_bits_for_test;
// The last step of a whole-file write before its rename: 0 when the system reports no error
// for the bytes written to fd (the temporary file `temp`), else the errno it reports. A
// duplicate of the descriptor is closed: network file systems often tell a write error only
// at a close; on a local disk this checks nothing. fd and its lock stay open.
int CheckWritten(const std::string& temp, int fd);
// For tests: when set, CheckWritten returns its result instead of making its own check.
inline std::function<int(const std::string& temp, int fd)> check_written_for_test;
// Whether `path` still names the file open as fd (no other program removed or replaced it).
bool NamesFile(const std::string& path, int fd);
// Removes the folder's plain files whose names `is_temporary` accepts and whose writer is
// gone (no one holds their lock).
void RemoveUnlockedFiles(const std::string& folder,
                         const std::function<bool(std::string_view name)>& is_temporary);

// Gives the file or folder at `path` a new name beside it that says why: path + "." + reason,
// or with ".2", ".3", ... behind it when that name is taken; no existing entry is ever
// replaced. The new name; base::FileError naming the path when it cannot be renamed.
std::string SetAside(const std::string& path, std::string_view reason);

// Creates the folder and any missing parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);

// Names of the folder's entries (files and folders), without "." and ".."; empty when
// the folder is missing.
std::vector<std::string> ListEntries(const std::string& folder);

// The last change of the file as packed DOS date and time in local time (date in the
// high 16 bits, time in the low 16, seconds halved); -1 when the file is missing.
int32_t FileAgeDos(const std::string& path);

// The current directory, and the running program's own path.
std::string CurrentDirectory();
std::string ProgramPath();

}  // namespace base
