#include "base/stores.h"

#include <filesystem>
#include <map>

#include "base/file_names.h"

namespace base {
namespace {

// The stores kept in this run, by absolute path, with the bytes the run took in their place.
// Window thread only, as every store access is.
std::map<std::string, std::string>& KeptStores() {
  static std::map<std::string, std::string> kept;
  return kept;
}

std::string KeyOf(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

// Keeps the store and gives the error that tells it, once per run.
UnreadableStore KeepUnreadable(const std::string& path, std::string_view taken_instead,
                               const std::string& text) {
  const bool first = KeptStores().emplace(KeyOf(path), std::string(taken_instead)).second;
  return UnreadableStore(text, first);
}

// What a look and a read at a store's path found.
struct Found {
  enum What { kNothing, kBytes, kNotAFile, kUnreadable } what;
  std::string bytes;   // kBytes: the file's bytes
  std::string reason;  // kNotAFile, kUnreadable: names the file and the cause
};

Found Find(const std::string& path) {
  try {
    switch (EntryAt(path)) {
      case Entry::kNothing:
        return {Found::kNothing, {}, {}};
      case Entry::kOther:
        return {Found::kNotAFile, {}, NotAFile(path).what()};
      case Entry::kFile:
        return {Found::kBytes, ReadFileBytes(path), {}};
    }
  } catch (const FileError& e) {
    return {Found::kUnreadable, {}, e.what()};
  }
  return {Found::kNothing, {}, {}};
}

}  // namespace

std::string ShortRecordText(const std::string& path, std::size_t size, std::size_t record_size,
                            std::string_view record_name) {
  return "Read beyond end of file \"" + PathText(path) + "\": it holds " + std::to_string(size) +
         " bytes, a " + std::string(record_name) + " " + std::to_string(record_size);
}

std::optional<std::string> ReadStore(const std::string& path, std::string_view taken_instead) {
  Found found = Find(path);
  switch (found.what) {
    case Found::kNothing:
      return std::nullopt;
    case Found::kBytes:
      return std::move(found.bytes);
    case Found::kNotAFile:
    case Found::kUnreadable:
      break;
  }
  throw KeepUnreadable(path, taken_instead, found.reason);
}

StoredRecord ReadRecordStore(const std::string& path, std::size_t record_size,
                             std::string_view record_name, WhenUnreadable when_unreadable,
                             std::string_view taken_instead) {
  Found found = Find(path);
  switch (found.what) {
    case Found::kNothing:
      return {};
    case Found::kBytes:
      if (found.bytes.size() >= record_size) return {std::move(found.bytes), std::nullopt};
      found.reason = ShortRecordText(path, found.bytes.size(), record_size, record_name);
      break;
    case Found::kNotAFile:
      break;
    case Found::kUnreadable:
      if (when_unreadable == WhenUnreadable::kKeep) {
        throw KeepUnreadable(path, taken_instead, found.reason);
      }
      break;
  }
  try {
    SetAsideRecord set_aside{path, SetAside(path, "damaged"), found.reason};
    KeptStores().erase(KeyOf(path));  // nothing of the user's stands there any more
    return {std::nullopt, std::move(set_aside)};
  } catch (const FileError& e) {
    throw KeepUnreadable(path, taken_instead, found.reason + "; " + e.what());
  }
}

void WriteStore(const std::string& path, std::string_view bytes, NameFilter leftovers_of) {
  if (auto kept = KeptStores().find(KeyOf(path)); kept != KeptStores().end()) {
    if (bytes == kept->second) return;
    throw StoreNotWritten("Nothing is written over \"" + PathText(path) +
                          "\": it could not be read in this run");
  }
  // What has come to stand at the path since it was read fails this write only: the next
  // write looks again.
  std::string trouble;
  try {
    if (EntryAt(path) == Entry::kOther) trouble = NotAFile(path).what();
  } catch (const FileError& e) {
    trouble = e.what();
  }
  if (!trouble.empty()) throw FileError(trouble + ". Nothing is written over it");
  WriteFileAtomic(path, bytes, leftovers_of);
}

}  // namespace base
