// The programs' own stores: the files of one record each that a run reads and later writes
// back whole (the viewer's settings file, storepull.cfg, the race records and the horse
// marks). One rule holds for all of them, kept here for every caller: only a store with
// nothing at all at its name is missing; a store that is there but cannot be read (it cannot
// be looked at, is a link that leads nowhere, is no plain file, may not be read) is kept for
// the rest of the run: no write of this run goes over it, whichever path of the program makes
// it (a later save, a fetch's stamp, the end of the program). That holds only for what could
// not be read when it was read: an obstacle met at a write fails that write, and blocks nothing
// later.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/files.h"

namespace base {

// A store that held no record, given a new name beside it (SetAside with "damaged") so that
// a new one can be made in its place.
struct SetAsideRecord {
  std::string path;     // the store's path
  std::string kept_as;  // the name it has now
  std::string reason;   // why it held no record; names the file
};

// A store that is there but cannot be read: what() names it and the cause. first_in_run()
// is true the first time the run meets it, so that it is told once per run.
class UnreadableStore : public FileError {
 public:
  UnreadableStore(const std::string& text, bool first_in_run)
      : FileError(text), first_in_run_(first_in_run) {}
  bool first_in_run() const { return first_in_run_; }

 private:
  bool first_in_run_;
};

// A write that was not made because its store could not be read: what() names the store.
class StoreNotWritten : public FileError {
 public:
  using FileError::FileError;
};

// The store's bytes; none when nothing has its name. A store that cannot be read throws
// UnreadableStore and is kept. `taken_instead` are the bytes the caller goes on with in its
// place: a later write of just these bytes would store nothing the run made, and is left
// out without a word.
std::optional<std::string> ReadStore(const std::string& path, std::string_view taken_instead = {});

// Why a file holds no record: "Read beyond end of file "<path>": it holds <size> bytes, a
// <record_name> <record_size>".
std::string ShortRecordText(const std::string& path, std::size_t size, std::size_t record_size,
                            std::string_view record_name);

// What a store of one fixed-size record held.
struct StoredRecord {
  std::optional<std::string> bytes;         // all of the file; none when there is none
  std::optional<SetAsideRecord> set_aside;  // the file that held no record, set aside
};
// What to do with a record store that is there but cannot be read.
enum class WhenUnreadable {
  kKeep,      // keep it (ReadStore): it is the user's, and is never written over in this run
  kSetAside,  // set it aside like one that holds no record: it is made anew from other files
};
// Reads a store of one record of `record_size` bytes (`record_name` names its kind in the
// reason, e.g. "race record"). A file shorter than one record, or something else than a
// plain file at the name, is set aside and the result says so; one that cannot be read is
// handled as `when_unreadable` says. A set-aside that fails throws UnreadableStore with the
// reason and the cause, and the store is kept.
StoredRecord ReadRecordStore(const std::string& path, std::size_t record_size,
                             std::string_view record_name, WhenUnreadable when_unreadable,
                             std::string_view taken_instead = {});

// Writes the store whole (WriteFileAtomic). A kept store is never written: a write of other
// bytes than those taken in its place throws StoreNotWritten, each time, so that a caller
// knows its bytes are not stored (telling it once is the caller's); a write of just those
// bytes is left out without a word. What has come to stand at the path and is no plain file,
// or cannot be looked at, is not written over either: that write fails with a FileError that
// says so, and the next write looks again.
void WriteStore(const std::string& path, std::string_view bytes, NameFilter leftovers_of = nullptr);

}  // namespace base
