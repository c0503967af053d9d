/*
 * Converts a race's horse marks between MarkRecord and its fixed 188-byte layout, finds the ".mrk"
 * file from the race key, and changes marks on a table click. Saving first stamps the record with
 * the key-derived fields and then writes it through base::WriteStore. Loading reads through
 * base::ReadRecordStore and falls back to a record with no marks. ClickMark turns a table row into
 * a horse number, and ToggleMark decides that horse's new mark.
 */
#include "viewer/logic/MarkRecord.h"

#include "base/errors.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/fixed_record.h"
#include "base/stores.h"
#include "base/values.h"
#include "viewer/logic/DispCTRL.h"

namespace viewer {

namespace {

// The key text takes bytes 0-16 and the file name bytes 17-33; two padding bytes follow, so Marks
// starts at 36. Its 19 int32 take 76 bytes, so ReservedMarks starts at 36 + 76 = 112 and ends at
// 112 + 76 = 188, the record size.
constexpr std::size_t kMarksOffset = 36;
constexpr std::size_t kReservedOffset = 112;

// Takes characters 9-16 of the key. The result is both the record's MarkFileName and the last part
// of MarkFilePath.
std::string FileNameOf(std::string_view key) {
  return std::string(base::Chars(key, 9, 16)) + ".mrk";
}

// Entry 0 is set back to 1 so the "entry 0 always 1" rule holds. RaceKey and MarkFileName are left
// as they were.
void ResetMarks(MarkRecord& marks) {
  marks.Marks.fill(0);
  marks.Marks[0] = 1;
  marks.ReservedMarks.fill(0);
}

// The fields a save sets from the race's key.
void NameForRace(MarkRecord& marks, std::string_view key) {
  marks.RaceKey = std::string(key.substr(0, 16));
  marks.MarkFileName = FileNameOf(key);
  marks.Marks[0] = 1;
}

}  // namespace

std::string MarkRecordBytes(const MarkRecord& m) {
  // The buffer starts all zero, so the bytes behind short texts and the padding are written as
  // zero.
  std::string bytes(kMarkRecordSize, '\0');
  base::PutShortString(bytes, 0, 16, m.RaceKey);
  base::PutShortString(bytes, 17, 16, m.MarkFileName);
  for (std::size_t k = 0; k < m.Marks.size(); ++k) {
    base::PutInt32(bytes, kMarksOffset + 4 * k, m.Marks[k]);
    base::PutInt32(bytes, kReservedOffset + 4 * k, m.ReservedMarks[k]);
  }
  return bytes;
}

// Only the first 188 bytes are read, so any longer input is accepted and its extra bytes are
// ignored.
MarkRecord MarkRecordOfBytes(std::string_view bytes) {
  if (bytes.size() < kMarkRecordSize) throw base::FileError("Read beyond end of file");
  MarkRecord m;
  m.RaceKey = base::GetShortString(bytes, 0, 16);
  m.MarkFileName = base::GetShortString(bytes, 17, 16);
  for (std::size_t k = 0; k < m.Marks.size(); ++k) {
    m.Marks[k] = base::GetInt32(bytes, kMarksOffset + 4 * k);
    m.ReservedMarks[k] = base::GetInt32(bytes, kReservedOffset + 4 * k);
  }
  return m;
}

std::string MarkFilePath(const std::string& work_folder, std::string_view key) {
  return work_folder + "/" + std::string(base::Chars(key, 1, 8)) + "/" + FileNameOf(key);
}

std::string MarkRaceText(std::string_view key) {
  // Characters 15-16 are parsed so that a leading zero drops: "05" gives "5R". Text that is not a
  // number is kept as it stands.
  const std::string_view number = base::Chars(key, 15, 16);
  const std::optional<int32_t> race = base::ParseInt32(number);
  return std::string(base::Chars(key, 1, 4)) + "/" + std::string(base::Chars(key, 5, 6)) + "/" +
         std::string(base::Chars(key, 7, 8)) + " " + TrackCodeToName(base::Chars(key, 9, 10)) +
         " " + (race ? std::to_string(*race) : std::string(number)) + "R";
}

void SaveMarkFile(const std::string& work_folder, std::string_view key, MarkRecord& marks) {
  // Returns before NameForRace, so an empty key also leaves `marks` unchanged.
  if (key.empty()) return;
  NameForRace(marks, key);
  base::WriteStore(MarkFilePath(work_folder, key), MarkRecordBytes(marks), IsDayWorkFileName);
}

std::optional<SetAsideRecord> LoadMarkFile(const std::string& work_folder, std::string_view key,
                                           MarkRecord& marks) {
  // What a save of the race without marks writes: the run goes on with it in place of a
  // file that cannot be read.
  MarkRecord none;
  // Built as a save of this key would write it: no marks, entry 0 = 1, and the key fields stamped
  // in.
  ResetMarks(none);
  NameForRace(none, key);
  base::StoredRecord stored;
  try {
    stored = base::ReadRecordStore(MarkFilePath(work_folder, key), kMarkRecordSize, "mark record",
                                   base::WhenUnreadable::kKeep, MarkRecordBytes(none));
  } catch (const base::FileError&) {
    // The marks are cleared before rethrowing, so a failed load never leaves the previous race's
    // marks in `marks`.
    ResetMarks(marks);
    throw;
  }
  if (stored.bytes) {
    marks = MarkRecordOfBytes(*stored.bytes);
  } else {
    // Without bytes (no file, or one set aside) the race has no marks, and the key fields in
    // `marks` stay as they were.
    ResetMarks(marks);
  }
  return std::move(stored.set_aside);
}

int32_t ToggleMark(int32_t mark, bool ctrl, bool alt) {
  // Any nonzero mark clears to 0 before the keys are looked at. For example, mark 2 clicked with
  // Alt down gives 0, not 1.
  if (mark != 0) return 0;
  if (alt) return 1;
  if (ctrl) return 2;
  return 3;
}

bool ClickMark(HorseMarks& marks, const base::TextGrid& grid, int32_t count, int row,
               int horse_column, bool ctrl, bool alt) {
  // Row 0 is excluded. The check against RowCount keeps Cell inside the grid even when count is
  // larger than the table.
  if (row < 1 || row > count || row >= grid.RowCount()) return false;
  const auto horse = base::ParseInt32(grid.Cell(horse_column, row));
  // Horse numbers 1-18 are the only valid indexes into the 19-entry array; entry 0 is never
  // toggled.
  if (!horse || *horse < 1 || *horse > 18) return false;
  marks[*horse] = ToggleMark(marks[*horse], ctrl, alt);
  return true;
}

}  // namespace viewer
