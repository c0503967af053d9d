// The horse marks of the race on show, and of every race whose marks could not be written.
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_names.h"
#include "base/stores.h"
#include "viewer/AnalysisWindow.h"
#include "viewer/MainForm.h"
#include "viewer/UmaForm.h"
#include "viewer/ViewerState.h"
#include "viewer/logic/MarkRecord.h"

namespace viewer {
namespace {

// The marks last written, read or tried for the race on show: the same marks are not
// written again (a header change rebuilds up to four times), nor read back.
struct StoredMarks {
  std::string key;
  MarkRecord record;
};
std::optional<StoredMarks> stored_marks;

// The marks that did not reach their file, by race key, and why.
struct UnwrittenMarks {
  MarkRecord record;
  std::string reason;
};
std::map<std::string, UnwrittenMarks> unwritten;

// Writes the marks of the race with this key; marks that do not reach the file are the
// race's unwritten marks until a write succeeds. A failed write throws; a file kept since it
// could not be read when its race was shown (told then) keeps them out without a word.
void WriteMarks(const std::string& key, MarkRecord& record) {
  if (mark_write_for_test) mark_write_for_test(MarkFilePath(State.WorkFolder, key));
  try {
    SaveMarkFile(State.WorkFolder, key, record);
  } catch (const base::StoreNotWritten& e) {
    unwritten[key] = {record, e.what()};
    return;
  } catch (const std::exception& e) {
    unwritten[key] = {record, e.what()};
    throw;
  }
  unwritten.erase(key);
}

// Whether the marks on show are to be written: they changed since they were last written,
// read or tried, or (but at a rebuild or a close) their last write failed.
bool OnShowToWrite(MarkWrite when) {
  if (MarkKey.empty()) return false;
  const bool tried =
      stored_marks && stored_marks->key == MarkKey && stored_marks->record == CurrentMarks;
  return !tried || (when != MarkWrite::kChanged && unwritten.contains(MarkKey));
}

void WriteOnShow() {
  try {
    WriteMarks(MarkKey, CurrentMarks);
  } catch (...) {
    stored_marks = StoredMarks{MarkKey, CurrentMarks};
    throw;
  }
  stored_marks = StoredMarks{MarkKey, CurrentMarks};
}

// The unwritten marks of the races not on show, tried in turn. `until_failure`: the first
// failure ends the tries and is thrown, so one action waits on a lock at most once.
void WriteOtherRaces(bool until_failure) {
  std::vector<std::string> keys;
  for (const auto& entry : unwritten) {
    if (entry.first != MarkKey) keys.push_back(entry.first);
  }
  for (const std::string& key : keys) {
    MarkRecord record = unwritten.at(key).record;
    try {
      WriteMarks(key, record);
    } catch (const std::exception&) {
      if (until_failure) throw;
    }
  }
}

std::string NotStoredText() {
  std::string text = "The horse marks of these races are not stored:";
  for (const auto& [key, marks] : unwritten) {
    text += "\r\n" + MarkRaceText(key) + ": " + marks.reason;
  }
  return text;
}

}  // namespace

void ResetMarks() {
  CurrentMarks = MarkRecord{};
  MarkKey.clear();
  stored_marks.reset();
  unwritten.clear();
}

void SaveCurrentMarks(MarkWrite when) {
  if (when == MarkWrite::kEnd) {
    try {
      if (OnShowToWrite(when)) WriteOnShow();
    } catch (const std::exception&) {
      // Kept with its reason, and said with the others.
    }
    WriteOtherRaces(false);
    if (!unwritten.empty()) throw base::Error(NotStoredText());
    return;
  }
  const bool write = OnShowToWrite(when);
  if (write) WriteOnShow();
  if (write || when == MarkWrite::kRaceChange) WriteOtherRaces(true);
}

void TakeMarksOfCurrentRace() {
  const std::string key = State.CurrentRace.RaceKey();
  if (key == MarkKey) {
    Reporting([] { SaveCurrentMarks(MarkWrite::kChanged); });
    return;
  }
  Reporting([] { SaveCurrentMarks(MarkWrite::kRaceChange); });
  MarkKey = key;
  if (const auto marks = unwritten.find(key); marks != unwritten.end()) {
    CurrentMarks = marks->second.record;  // the user's, not the file's
  } else {
    try {
      if (auto set_aside = LoadMarkFile(State.WorkFolder, MarkKey, CurrentMarks)) {
        // The reason names the file.
        ReportFailure(set_aside->reason + ". It is kept as \"" +
                      base::PathText(set_aside->kept_as) + "\", and the race shows no marks.");
      }
    } catch (const base::UnreadableStore& e) {
      // The race shows no marks; no save of the run writes over the file, and it is told
      // once per run.
      if (e.first_in_run()) {
        ReportFailure(std::string(e.what()) +
                      ". The race shows no marks, and the marks set on it are not stored in "
                      "this run.");
      }
    }
  }
  stored_marks = StoredMarks{MarkKey, CurrentMarks};  // what the file holds, or stands for
}

}  // namespace viewer
