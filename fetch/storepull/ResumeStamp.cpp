/*
 * Keeps the resume stamp in a single fixed-size record and turns it into the window's start state.
 * WriteResumeStamp puts the stamp into a zero-filled record with base::PutShortString and stores
 * it with base::WriteStore. StartStateFromFile reads the record back with base::ReadStore and
 * base::GetShortString, then asks StampDate for the date inside the stamp. FromDateFor later
 * compares that stamp with the start date the user picked. Every failure falls back to today one
 * month back.
 */
#include "fetch/storepull/ResumeStamp.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/files.h"
#include "base/fixed_record.h"
#include "base/stores.h"

namespace storepull {
namespace {

// Returns true for empty text. Only the ASCII digits '0' to '9' pass, whatever the locale.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// No overflow check: callers pass only two-digit runs, so the result is 0 to 99, e.g. "07" gives
// 7.
int Number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// Sizes are compared first because the three-iterator std::equal reads b only as far as a's
// length. The cast to unsigned char keeps bytes above 0x7F, such as Shift-JIS lead bytes, valid
// for std::tolower.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void WriteResumeStamp(const std::string& path, std::string_view stamp) {
  // The zero fill leaves every byte behind the stamp at zero.
  std::string record(kConfigRecordSize, '\0');
  base::PutShortString(record, 0, kStampCapacity, stamp);
  base::WriteStore(path, record);
}

std::optional<base::Date> StampDate(std::string_view stamp, const base::Date& today) {
  // At least 8 characters guarantee that substr(2, 6) yields six. E.g. "20160305120000" gives
  // "160305"; with today in 2026, year 16 becomes 2016, giving 2016-03-05.
  if (stamp.size() < 8) return std::nullopt;
  std::string_view yymmdd = stamp.substr(2, 6);
  if (!AllDigits(yymmdd)) return std::nullopt;
  base::Date d{base::ExpandTwoDigitYear(Number(yymmdd.substr(0, 2)), today.year),
               Number(yymmdd.substr(2, 2)), Number(yymmdd.substr(4, 2))};
  // Digits such as month 13 or February 30 give no date.
  if (!base::IsValidDate(d)) return std::nullopt;
  return d;
}

std::string FromDateFor(const base::Date& start, std::string_view resume_stamp) {
  std::string day = base::Yyyymmdd(start);
  // E.g. start 2016-03-05 and stamp "20160305123456" returns the stamp whole. Start 2016-03-04
  // gives "20160304000000". A stamp shorter than eight characters never matches, since the sizes
  // differ.
  if (SameIgnoringCase(day,
                       resume_stamp.substr(0, std::min<std::size_t>(8, resume_stamp.size())))) {
    return std::string(resume_stamp);
  }
  return day + "000000";
}

StartState StartStateFromFile(const std::string& path, const base::Date& today) {
  constexpr char kFallback[] = "取得開始日を1か月前にしました";
  StartState state;
  // Set before any reading, so every early return carries the fallback date.
  state.start_date = base::AddMonths(today, -1);
  std::string bytes;
  try {
    std::optional<std::string> stored = base::ReadStore(path);
    // No file: the stamp stays empty and no message is set.
    if (!stored) return state;
    bytes = std::move(*stored);
  } catch (const base::FileError& e) {
    state.error = std::string(e.what()) + "\r\n" + kFallback;
    return state;
  }
  // A short record is told in the status message, not in the error box.
  if (bytes.size() < kConfigRecordSize) {
    state.message = std::string(kConfigFile) + "が壊れています（" + std::to_string(bytes.size()) +
                    "バイト）。" + kFallback;
    return state;
  }
  // The stamp is kept even when its date is rejected below; only start_date falls back.
  state.resume_stamp = base::GetShortString(bytes, 0, kStampCapacity);
  if (auto d = StampDate(state.resume_stamp, today)) {
    state.start_date = *d;
  } else {
    state.message = std::string(kConfigFile) + "の日付が正しくありません（" + state.resume_stamp +
                    "）。" + kFallback;
  }
  return state;
}

}  // namespace storepull
