/*
 * Checks the storepull.cfg resume record and the start date derived from it. WriteResumeStamp
 * keeps a 15-byte record, a length byte followed by up to 14 stamp characters padded with zeros,
 * and replaces the file by way of a temporary file beside it. StartStateFromFile reads the record
 * back into a stamp, a start date and a message, falling back to one month before today when the
 * file is missing or its date is bad. StampDate turns a stamp into a date, placing its year within
 * fifty years of today, and FromDateFor picks the point a fetch resumes from.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "fetch/storepull/ResumeStamp.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/temp_dir.h"

namespace storepull {
namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// 31 March 2016, so one month back lands on 29 February of that leap year.
constexpr base::Date kToday{2016, 3, 31};

TEST(ResumeStampFile, HoldsOneRecordOfFifteenBytes) {
  TempDir dir;
  std::string path = dir / "storepull.cfg";
  WriteResumeStamp(path, "20160305123456");
  // A length byte of 14 (0x0e), then the 14 characters: 15 bytes.
  EXPECT_EQ(std::string("\x0e"
                        "20160305123456",
                        15),
            base::ReadFileBytes(path));

  WriteResumeStamp(path, "2016");  // replaced; the bytes behind the stamp are zeros
  EXPECT_EQ(std::string("\x04"
                        "2016\0\0\0\0\0\0\0\0\0\0",
                        15),
            base::ReadFileBytes(path));

  WriteResumeStamp(path, "201603051234567890");  // cut to 14 characters
  EXPECT_EQ(std::string("\x0e"
                        "20160305123456",
                        15),
            base::ReadFileBytes(path));
}

TEST(ResumeStampFile, WritingLeavesTheOtherFilesOfTheFolderAsTheyAre) {
  TempDir dir;
  // Names that only resemble the temporary name are left alone.
  for (const char* name : {"notes.tmp~", "storepull.cfg.bak.tmp~", "05020401.ods.tmp~"}) {
    WriteFile(dir / name, "the user's");
  }
  WriteFile(dir / "storepull.cfg.tmp~", "torn");  // a killed write's leftover, removed
  WriteResumeStamp(dir / "storepull.cfg", "20160305123456");
  for (const char* name : {"notes.tmp~", "storepull.cfg.bak.tmp~", "05020401.ods.tmp~"}) {
    EXPECT_EQ("the user's", base::ReadFileBytes(dir / name)) << name;
  }
  EXPECT_FALSE(base::PathExists(dir / "storepull.cfg.tmp~"));
}

// A hard link at the temporary name (the user's notes) is never written through.
TEST(ResumeStampFile, AHardLinkAtTheTemporaryNameKeepsItsOtherFile) {
  TempDir dir;
  WriteFile(dir / "notes.txt", "the user's notes");
  // Both names share one file, so writing through the temporary name would change notes.txt.
  std::filesystem::create_hard_link(dir / "notes.txt", dir / "storepull.cfg.tmp~");
  WriteResumeStamp(dir / "storepull.cfg", "20160305123456");
  EXPECT_EQ("the user's notes", base::ReadFileBytes(dir / "notes.txt"));
  EXPECT_EQ(std::string("\x0e"
                        "20160305123456",
                        15),
            base::ReadFileBytes(dir / "storepull.cfg"));
}

TEST(ResumeStampFile, RoundTripsThroughTheStartState) {
  TempDir dir;
  std::string path = dir / "storepull.cfg";
  WriteResumeStamp(path, "20160305123456");
  // Reading back gives the same stamp and the date of its first eight characters.
  StartState s = StartStateFromFile(path, kToday);
  EXPECT_EQ("20160305123456", s.resume_stamp);
  EXPECT_EQ((base::Date{2016, 3, 5}), s.start_date);
  EXPECT_EQ("", s.message);
}

TEST(ResumeStampFile, MissingFileStartsOneMonthBack) {
  TempDir dir;
  StartState s = StartStateFromFile(dir / "storepull.cfg", kToday);
  EXPECT_EQ("", s.resume_stamp);
  EXPECT_EQ((base::Date{2016, 2, 29}), s.start_date);  // 31 March: February's last day
  EXPECT_EQ("", s.message);
  // Reading a missing file does not create it.
  EXPECT_FALSE(base::FileExists(dir / "storepull.cfg"));
}

TEST(ResumeStampFile, DamagedRecordFallsBackWithAMessage) {
  // A zero length byte gives an empty stamp; a bad date keeps the 14 characters read; a record of
  // the wrong size keeps nothing and its message gives the size, 4 bytes here.
  struct Case {
    std::string bytes;
    std::string stamp;  // kept as read, so that closing writes back what was there
    std::string message;
  } cases[] = {
      {std::string(15, '\0'), "",
       "storepull.cfgの日付が正しくありません（）。取得開始日を1か月前にしました"},
      {std::string("\x0e"
                   "2016133112xxxx",
                   15),
       "2016133112xxxx",
       "storepull.cfgの日付が正しくありません（2016133112xxxx）。取得開始日を1か月前にしました"},
      {std::string("\x0e"
                   "20AB0305123456",
                   15),
       "20AB0305123456",
       "storepull.cfgの日付が正しくありません（20AB0305123456）。取得開始日を1か月前にしました"},
      {std::string("\x03"
                   "201",
                   4),
       "", "storepull.cfgが壊れています（4バイト）。取得開始日を1か月前にしました"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir / "storepull.cfg", c.bytes);
    StartState s = StartStateFromFile(dir / "storepull.cfg", kToday);
    EXPECT_EQ(c.stamp, s.resume_stamp);
    // Every damaged form falls back to one month back.
    EXPECT_EQ((base::Date{2016, 2, 29}), s.start_date);
    EXPECT_SJIS_EQ(c.message, s.message);
  }
}

TEST(StampDate, TakesTheTwoDigitYearWithinFiftyYears) {
  struct Case {
    const char* stamp;
    base::Date today;
    std::optional<base::Date> date;
  } cases[] = {
      {"20160305123456", kToday, base::Date{2016, 3, 5}},
      {"20160229", kToday, base::Date{2016, 2, 29}},
      {"19991231000000", kToday, base::Date{1999, 12, 31}},
      {"20700101000000", kToday, base::Date{1970, 1, 1}},  // the window is 1966-2065
      {"20660101000000", kToday, base::Date{1966, 1, 1}},
      {"20650101000000", kToday, base::Date{2065, 1, 1}},
      {"20150229000000", kToday, std::nullopt},
      {"20161301000000", kToday, std::nullopt},
      {"2016 305123456", kToday, std::nullopt},
      {"2016030", kToday, std::nullopt},
      {"", kToday, std::nullopt},
  };
  // The year's last two digits are placed between 1966 and 2065 for a 2016 today, so 70 gives 1970
  // and 65 gives 2065; 29 February 2015, month 13, a blank or fewer than eight characters give no
  // date.
  for (const Case& c : cases) {
    EXPECT_EQ(c.date, StampDate(c.stamp, c.today)) << c.stamp;
  }
}

TEST(FromDate, UnchangedStartDateResumesAtTheWholeStamp) {
  struct Case {
    base::Date start;
    const char* stamp;
    const char* from;
  } cases[] = {
      {{2016, 3, 5}, "20160305123456", "20160305123456"},
      {{2016, 3, 4}, "20160305123456", "20160304000000"},
      {{2016, 3, 5}, "", "20160305000000"},
      {{2016, 3, 5}, "20160305", "20160305"},
      {{2016, 3, 5}, "2016030", "20160305000000"},
  };
  // When the start date equals the stamp's date the whole stamp is used as it stands, even at
  // eight characters; any other date, an empty stamp or one too short for a date resumes at 000000
  // of the start date.
  for (const Case& c : cases) {
    EXPECT_EQ(c.from, FromDateFor(c.start, c.stamp)) << c.stamp;
  }
}

}  // namespace
}  // namespace storepull
