/*
 * Implements the fixed-size race record. Typed accessors read and write little-endian fields at
 * fixed offsets within one 11956-byte string. Index helpers turn runner, snapshot, bracket and
 * pair numbers into offsets and reject out-of-range numbers before any offset is used. Loading
 * checks the size and zeroes the reserved bytes; saving goes through base::WriteStore, limited to
 * day work file names. Stored files that hold no record are set aside and listed by
 * SetAsideMessage.
 */
#include "viewer/logic/RaceOddsRecord.h"

#include <algorithm>

#include "base/errors.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/fixed_record.h"

namespace viewer {
namespace {

void CheckIndex(int index, int last) {
  // Throws before any offset is computed, so a bad index never touches bytes_.
  if (index < 1 || index > last) throw base::IndexOutOfBounds(index);
}

// Bytes that carry no field: after RaceKey, after ConditionText, after the Affiliation
// entries, and after each snapshot's Label.
void ZeroReserved(std::string& bytes) {
  // Reserved gaps: RaceKey uses bytes 0-16, leaving 17-19 before HeaderPending at 20.
  // ConditionText uses 120 + 61 = 181, leaving 181-183 before RunnerCount at 184. Affiliation rows
  // end at 860 + 3 × 18 = 914, leaving 914-915 before FinishOrder at 916. Each Label uses 6 bytes,
  // leaving 6-7 before SlotNumber at 8.
  auto zero = [&bytes](std::size_t offset, std::size_t size) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), size, '\0');
  };
  zero(17, 3);
  zero(181, 3);
  zero(914, 2);
  for (int s = 1; s <= RaceOddsRecord::kSnapshots; ++s)
    zero(RaceOddsRecord::SnapshotOffset(s) + 6, 2);
}

}  // namespace

RaceOddsRecord::RaceOddsRecord() : bytes_(kSize, '\0') {}

RaceOddsRecord RaceOddsRecord::FromBytes(std::string_view bytes) {
  // Only an exact size is accepted. RaceOddsRecordOfFile cuts longer file contents down before
  // calling this.
  if (bytes.size() != kSize) {
    throw base::Error("A race record has " + std::to_string(kSize) + " bytes, not " +
                      std::to_string(bytes.size()));
  }
  RaceOddsRecord r;
  r.bytes_.assign(bytes);
  // Every record built from bytes has zero reserved bytes, the same as a default-built record,
  // whatever the source held there.
  ZeroReserved(r.bytes_);
  return r;
}

std::string RaceOddsRecord::Text(std::size_t offset, std::size_t capacity) const {
  return base::GetShortString(bytes_, offset, capacity);
}
void RaceOddsRecord::SetText(std::size_t offset, std::size_t capacity, std::string_view v) {
  base::PutShortString(bytes_, offset, capacity, v);
}
int32_t RaceOddsRecord::Int(std::size_t offset) const { return base::GetInt32(bytes_, offset); }
void RaceOddsRecord::SetInt(std::size_t offset, int32_t v) { base::PutInt32(bytes_, offset, v); }
float RaceOddsRecord::Float(std::size_t offset) const { return base::GetFloat32(bytes_, offset); }
void RaceOddsRecord::SetFloat(std::size_t offset, float v) { base::PutFloat32(bytes_, offset, v); }

std::size_t RaceOddsRecord::Row(int k, std::size_t first, std::size_t step) {
  // For example, HorseName of row 3 has first 194 and step 19, giving offset 194 + 2 × 19 = 232.
  CheckIndex(k, kRunnerRows);
  return first + step * static_cast<std::size_t>(k - 1);
}
std::size_t RaceOddsRecord::Snap(int s, std::size_t field) {
  CheckIndex(s, kSnapshots);
  // For example, SlotNumber of snapshot 2 is at 988 + 1828 + 8 = 2824.
  return SnapshotOffset(s) + field;
}
std::size_t RaceOddsRecord::Horse(int k) {
  CheckIndex(k, kRunnerRows);
  return 4 * static_cast<std::size_t>(k - 1);
}
std::size_t RaceOddsRecord::Bracket(int b) {
  CheckIndex(b, kBrackets);
  return 4 * static_cast<std::size_t>(b - 1);
}
std::size_t RaceOddsRecord::BracketPair(int s, int i, int j) {
  // Brackets form an 8 × 8 float matrix in which row i is 32 bytes, so pair (1, 2) of snapshot 1
  // is at 988 + 172 + 4 = 1164. The matrix ends at 172 + 256 = 428, where BracketQuinellaShare
  // starts.
  return Snap(s, 172) + 8 * Bracket(i) + Bracket(j);
}
std::size_t RaceOddsRecord::HorsePair(int s, int i, int j) {
  // Horse pairs form an 18 × 18 float matrix in which row i is 72 bytes. It ends at 460 + 1296 =
  // 1756, where QuinellaShare starts.
  return Snap(s, 460) + 18 * Horse(i) + Horse(j);
}

void InitRaceOddsRecord(RaceOddsRecord& r) {
  // Starting from an all-zero record leaves every field not set below at 0.
  r = RaceOddsRecord();
  r.SetRaceKey("");
  r.SetHeaderPending(1);
  r.SetRaceFileAge(0);
  r.SetRunnerFileAge(0);
  r.SetWeatherGoing(99);
  r.SetReserved1(9);
  r.SetReserved2(9);
  r.SetSurface("");
  r.SetTurnDirection("");
  r.SetDistance("");
  r.SetOrdinalText("");
  r.SetRaceName(std::string(60, ' '));
  r.SetConditionText(std::string(60, ' '));
  r.SetRunnerCount(0);
  r.SetPostTime("");
  for (int s = 1; s <= RaceOddsRecord::kSnapshots; ++s) r.SetLabel(s, "90000");
  for (int k = 1; k <= RaceOddsRecord::kRunnerRows; ++k) {
    r.SetFinishOrder(k, 0);
    r.SetHorseName(k, std::string(18, ' '));
    r.SetJockeyName(k, std::string(8, ' '));
    r.SetTrainerName(k, std::string(8, ' '));
    r.SetAffiliation(k, "");
  }
}

RaceOddsRecord ReadRaceOddsRecord(const std::string& path) {
  return RaceOddsRecordOfFile(path, base::ReadFileBytes(path));
}

namespace {

constexpr char kRecordName[] = "race record";

void CheckHoldsARecord(const std::string& path, const std::string& bytes) {
  // Only a short file is rejected. A longer one passes and is cut to kSize by the caller.
  if (bytes.size() < RaceOddsRecord::kSize) {
    throw base::FileError(
        base::ShortRecordText(path, bytes.size(), RaceOddsRecord::kSize, kRecordName));
  }
}

}  // namespace

RaceOddsRecord RaceOddsRecordOfFile(const std::string& path, std::string bytes) {
  CheckHoldsARecord(path, bytes);
  bytes.resize(RaceOddsRecord::kSize);
  return RaceOddsRecord::FromBytes(bytes);
}

bool IsDayWorkFileName(std::string_view name) {
  constexpr std::size_t kDigits = 8;
  // Exactly 12 characters are required: eight digits and then ".ods" or ".mrk", such as
  // "12345678.ods".
  return name.size() == kDigits + 4 &&
         std::all_of(name.begin(), name.begin() + kDigits,
                     [](char c) { return c >= '0' && c <= '9'; }) &&
         (name.ends_with(".ods") || name.ends_with(".mrk"));
}

void WriteRaceOddsRecord(const std::string& path, const RaceOddsRecord& record) {
  base::WriteStore(path, record.bytes(), IsDayWorkFileName);
}

std::optional<std::string> ReadStoredRecordBytes(const std::string& path,
                                                 std::vector<SetAsideRecord>& set_aside) {
  base::StoredRecord stored = base::ReadRecordStore(path, RaceOddsRecord::kSize, kRecordName,
                                                    base::WhenUnreadable::kSetAside);
  // Appends only when something was set aside, so the list gathers entries across calls.
  if (stored.set_aside) set_aside.push_back(std::move(*stored.set_aside));
  return std::move(stored.bytes);
}

std::string SetAsideMessage(const std::vector<SetAsideRecord>& set_aside) {
  std::string text;
  for (const SetAsideRecord& r : set_aside) {
    // Paragraphs are separated by a blank CRLF line; an empty list gives an empty text.
    if (!text.empty()) text += "\r\n\r\n";
    // The reason names the file.
    text += r.reason + ". The file is kept as \"" + base::PathText(r.kept_as) +
            "\", and the race's record is made anew.";
  }
  return text;
}

}  // namespace viewer
