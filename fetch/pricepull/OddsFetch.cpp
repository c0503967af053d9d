/*
 * Fetches the time-series odds of every race of one day. RunOddsFetch reads the day's DG file and,
 * for each race key of that day, runs LoadOddsData for 0B41 (win/place and bracket lines, into JD
 * and JW files) and then for 0B42 (quinella lines, into a JR file). Each fetch opens with
 * JVRTOpen, reads through JVReading into LineFiles that take the old files' place only when the
 * fetch ends well, and always ends with JVClose. FetchFailure keeps the first failing status of
 * one fetch, and the run counts the failed fetches and shows the first at the end.
 */
#include "fetch/pricepull/OddsFetch.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/files.h"
#include "base/values.h"
#include "fetch/common/DataPaths.h"
#include "fetch/common/FetchTexts.h"
#include "fetch/common/LineFile.h"
#include "fetch/pricepull/OddsLines.h"

namespace pricepull {
namespace {

// The room given to every JVRead for one record.
constexpr int kReadSize = 500000;

// Also true for empty text; the length test in IsRaceOfDay rules that case out.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A race of the day: 16 digits beginning with the day.
bool IsRaceOfDay(std::string_view key, std::string_view day) {
  return key.size() == 16 && AllDigits(key) && key.substr(0, 8) == day;
}

// Letter case is ignored through toupper, and the length test keeps the two ends from overlapping:
// JD.CSV matches, JD.CS does not.
bool StartsAndEndsWith(std::string_view name, std::string_view first, std::string_view last) {
  auto same = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::toupper(static_cast<unsigned char>(x)) ==
             std::toupper(static_cast<unsigned char>(y));
    });
  };
  return name.size() >= first.size() + last.size() && same(name.substr(0, first.size()), first) &&
         same(name.substr(name.size() - last.size()), last);
}

// A file matching "JD*.CSV" in the folder, letter case ignored.
bool HasWinPlaceOddsFile(const std::string& folder) {
  for (const std::string& name : base::ListEntries(folder)) {
    // Only names that base::FileExists accepts count.
    if (StartsAndEndsWith(name, "JD", ".CSV") && base::FileExists(folder + "/" + name)) return true;
  }
  return false;
}

// The output files of one fetch: JD and JW for "0B41", JR for "0B42".
class OddsFiles {
 public:
  // For a quinella fetch paths_[1] and files_[1] stay unused; count() limits every loop to the
  // files in use.
  OddsFiles(bool win_place, const std::string& race_key) : win_place_(win_place) {
    paths_[0] = OddsFilePath(race_key, win_place ? "JD" : "JR");
    if (win_place) paths_[1] = OddsFilePath(race_key, "JW");
  }
  void Create() {
    for (int i = 0; i < count(); ++i) files_[i].Create(paths_[i]);
  }
  // The record's lines; false (nothing written) when the record gives none.
  bool Write(std::string_view record) {
    if (!win_place_) {
      records::LineResult line = FormatQuinellaOddsLine(record);
      if (!line.ok()) return false;
      files_[0].WriteLine(line.line, false);
      return true;
    }
    records::LineResult win = FormatWinPlaceOddsLine(record);
    records::LineResult bracket = FormatBracketOddsLine(record);
    // Both lines must convert before either is written, so a record goes into both JD and JW or
    // into neither.
    if (!win.ok() || !bracket.ok()) return false;
    files_[0].WriteLine(win.line, false);
    files_[1].WriteLine(bracket.line, false);
    return true;
  }
  // Close puts the temporary files in place of the old ones; Abandon removes them and leaves the
  // old files as they were.
  void Close() { fetch::CloseAll(files_); }
  void Abandon() { fetch::AbandonAll(files_); }

 private:
  int count() const { return win_place_ ? 2 : 1; }
  bool win_place_;
  std::string paths_[2];
  fetch::LineFile files_[2];
};

// The failure of one fetch for the run's final status: empty while all goes well, then the
// status text of the first thing that failed.
class FetchFailure {
 public:
  void Note(const std::string& text) {
    // Later notes are dropped, so the first failure's status outlives the statuses shown after it.
    if (text_.empty()) text_ = text;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

void JVReading(jvlink::JVLink& jv, fetch::StatusView& view, const std::string& data_spec,
               const std::string& race_key, FetchFailure& failure) {
  // Only 0B41 selects the two-file win/place set; any other spec is written as quinella odds.
  OddsFiles files(data_spec == "0B41", race_key);
  int count = 0;
  int written = 0;
  std::string file_name;
  try {
    for (;;) {
      view.ProcessMessages();
      std::string buffer;
      int rc = jv.JVRead(buffer, kReadSize, file_name);
      if (rc > 0) {
        // Files are created at the first record, so a fetch that gives no record never touches the
        // old files.
        if (count == 0) files.Create();
        ++count;
        // The view is cut to rc bytes, but never beyond what the buffer holds.
        std::string_view record(buffer.data(), std::min<std::size_t>(rc, buffer.size()));
        if (files.Write(record)) {
          ++written;
        } else {
          const std::string text = "オッズレコードを変換できません：" + race_key;
          view.ShowStatus(text);
          failure.Note(text);
        }
      } else if (rc == -1) {
        // -1 marks the change to the next file; reading simply goes on.
        continue;
      } else if (rc == 0) {
        view.ShowStatus("開催情報を全て取り込みました。");
        // A fetch of which no record gave a line keeps the old files.
        if (written > 0) {
          // Close can throw OutputError, which the catch below turns into an abandon.
          files.Close();
        } else {
          files.Abandon();
        }
        return;
      } else {
        // The fetch is not whole: the old files stay.
        const std::string text = fetch::ReadErrorText(rc, race_key);
        view.ShowStatus(text);
        failure.Note(text);
        files.Abandon();
        return;
      }
    }
  } catch (const fetch::OutputError& e) {
    view.ShowStatus(e.status());
    failure.Note(e.status());
    files.Abandon();
  }
}

void JVClosing(jvlink::JVLink& jv, fetch::StatusView& view, const std::string& race_key,
               FetchFailure& failure) {
  // Runs after every fetch, including one whose JVRTOpen failed, and its failure is noted like any
  // other.
  const int rc = jv.JVClose();
  view.ShowStatus(fetch::CallResultText("JVClose", rc));
  // The race key is added so that the run's final status tells which race's close failed.
  if (rc != 0) failure.Note(fetch::CallResultText("JVClose", rc) + "   " + race_key);
}

}  // namespace

std::string OddsFilePath(const std::string& race_key, const char* prefix) {
  // The day folder comes from characters 1 to 8 of the key, as base::Chars counts them, and the
  // prefix goes before OddsFileName.
  return fetch::DayFolder(base::Chars(race_key, 1, 8)) + "/" + prefix + OddsFileName(race_key);
}

std::string LoadOddsData(jvlink::JVLink& jv, fetch::StatusView& view, const std::string& data_spec,
                         const std::string& race_key) {
  view.ProcessMessages();
  FetchFailure failure;
  int rc = jv.JVRTOpen(data_spec, race_key);
  // A failed open skips reading but not the JVClose after it.
  if (rc != 0) {
    view.ShowStatus("JVRTOpenエラー:" + race_key + std::to_string(rc));
    const std::string text = "VJ-Linkがオープンできません。" + race_key;
    view.ShowStatus(text);
    failure.Note(text);
  } else {
    JVReading(jv, view, data_spec, race_key, failure);
  }
  JVClosing(jv, view, race_key, failure);
  return failure.text();
}

RunEnd RunOddsFetch(jvlink::JVLink& jv, fetch::StatusView& view, const std::string& argument) {
  int rc = jv.JVInit(jvlink::kSoftwareId);
  view.ShowStatus(fetch::CallResultText("JVInit", rc));
  // A failed JVInit ends the run before any file is looked at.
  if (rc != 0) return RunEnd::kInitFailed;

  std::string race_key = argument;
  view.ShowStatus(argument);
  view.ProcessMessages();
  if (!argument.empty() && !fetch::IsRaceDay(argument)) {
    view.ShowStatus(fetch::BadRaceDayText(argument));
    return RunEnd::kBadArgument;
  }
  std::string race_file = fetch::DayFilePath(argument, "DG");
  try {
    // No DG file means no races for the day. A day folder that cannot be looked into ends the run
    // the same way, showing the cause.
    if (!base::FileOrNothing(race_file)) {
      view.ShowStatus("開催情報がありません");
      return RunEnd::kNoRaceFile;
    }
  } catch (const base::FileError& e) {
    view.ShowStatus(e.what());  // the day folder cannot be looked into: its cause
    return RunEnd::kNoRaceFile;
  }

  std::string first_failure;
  int failures = 0;
  // Counts failed fetches, not races: one race can add two.
  auto note = [&](const std::string& failure) {
    if (failure.empty()) return;
    if (failures++ == 0) first_failure = failure;
  };
  for (const std::string& line : base::ReadLines(race_file)) {
    race_key = std::string(base::Chars(line, 1, 16));
    // A key is fetched only if it starts with 2, is 16 digits and its first 8 equal the argument.
    if (race_key.empty() || race_key[0] != '2' || !IsRaceOfDay(race_key, argument)) continue;
    // A close request is honoured only between fetches; the run then ends as stopped, with no
    // final summary.
    if (view.CloseRequested()) return RunEnd::kStopped;
    view.ShowStatus("時系列オッズを取得中");
    note(LoadOddsData(jv, view, "0B41", race_key));
    if (view.CloseRequested()) return RunEnd::kStopped;
    view.ShowStatus("");
    note(LoadOddsData(jv, view, "0B42", race_key));
  }

  // Only races of the argument's day are fetched, so its folder is the one to look into.
  if (failures > 0) {
    // Any failure takes precedence over the file check, even when some odds were written.
    view.ShowStatus(fetch::FailuresText(first_failure, failures));
  } else if (HasWinPlaceOddsFile(fetch::DayFolder(argument))) {
    view.ShowStatus("時系列オッズの読み込みを完了しました");
  } else {
    view.ShowStatus("オッズは提供されていないので受領できませんでした。");
  }
  return RunEnd::kDone;
}

}  // namespace pricepull
