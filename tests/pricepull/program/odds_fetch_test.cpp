// pricepull's run against the recorded-data stand-in, on sample data.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "base/files.h"
#include "fetch/common/FetchTexts.h"
#include "fetch/common/LineFile.h"
#include "fetch/jvlink/RecordedJVLink.h"
#include "fetch/pricepull/OddsFetch.h"
#include "fetch/pricepull/OddsLines.h"
#include "tests/storepull/fetch_fakes.h"
#include "tests/storepull/sample_card.h"
#include "tests/support/deadline.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/temp_dir.h"
#include "tools/sampledata/sample_data.h"

namespace pricepull {
namespace {

using fetchtest::CallRecorder;
using fetchtest::RecordingView;
using testsupport::WriteFile;

// The race day each run here is given unless a test passes another argument; the sample data is
// made for this same day.
constexpr char kDay[] = "20160305";
// The RaceFile the run reads, relative to the folder Run switches into; its name repeats the day
// as 160305 after DG.
constexpr char kRaceFile[] = "jv_data/20160305/DG160305.CSV";

// The odds files a race's recorded announcements give, and how many there are.
struct RaceOdds {
  // Each holds the text the race's file must end up with: one line per recorded record, each ended
  // by CR LF, in the order of the record files' names.
  std::string jd, jw, jr;
  // Counted from the 0B41 records only, each of which gives one JD line and one JW line.
  int announcements = 0;
};

// Makes the sample recordings for each test and works out, by formatting the recorded bytes
// directly, the odds text each race's files must hold, so tests compare the run's output against
// it.
class OddsFetch : public fetchtest::RecordedFetchTest {
 protected:
  OddsFetch() {
    // Two courses of two races give the four race keys the tests count on; with no stored days
    // only the race day's recordings are made.
    sampledata::SampleOptions options;
    options.race_day = base::Date{2016, 3, 5};
    options.now = base::DateTime{{2016, 3, 5}, 18, 0, 0};
    options.courses = 2;
    options.races_per_course = 2;
    options.stored_days = 0;
    sample = sampledata::MakeSampleData(options);
    sampledata::WriteSampleData(data(), sample);
    for (const sampledata::Race& race : sample.races) keys.push_back(race.Key());
    for (const sampledata::SampleFile& f : sample.files) {  // in the order of their names
      // Both realtime prefixes are 14 characters long, so the 16 characters after them are the
      // race key: "realtime/0B41/2016030505020811..." gives "2016030505020811".
      std::string key = f.path.substr(14, 16);
      if (f.path.compare(0, 14, "realtime/0B41/") == 0) {
        // One 0B41 record adds a line to both the JD and the JW text.
        odds[key].jd += FormatWinPlaceOddsLine(f.bytes).line + "\r\n";
        odds[key].jw += FormatBracketOddsLine(f.bytes).line + "\r\n";
        ++odds[key].announcements;
      } else if (f.path.compare(0, 14, "realtime/0B42/") == 0) {
        // 0B42 records feed only the JR text and are not counted as announcements.
        odds[key].jr += FormatQuinellaOddsLine(f.bytes).line + "\r\n";
      }
    }
  }

  // The day's RaceFile, as cardpull writes it.
  void WriteRaceFile() {
    // One line per sample race, in sample order, which is the order in which the outline expects
    // the races to be opened.
    std::string lines;
    for (const sampledata::Race& race : sample.races) {
      lines += fetchtest::RaceLineBytes(sampledata::RaceRecord(race, '1'));
    }
    WriteFile(work() + "/" + kRaceFile, lines);
  }

  RunEnd Run(const std::string& argument = kDay) {
    // The run writes and reads paths relative to the current folder (Path gives "jv_data/..."), so
    // the call must run with work() as that folder.
    testsupport::ScopedCurrentDir cd(work());
    Connect();
    return RunOddsFetch(*calls, view, argument);
  }

  // Relative path of a race's odds file for prefix JD, JW or JR; tests add work() in front when
  // writing and pass it bare to Output and Exists.
  static std::string Path(const std::string& key, const char* prefix) {
    return OddsFilePath(key, prefix);
  }

  sampledata::SampleData sample;
  std::vector<std::string> keys;
  // Keyed by the 16-character race key; operator[] is used, so a key with no recordings reads as
  // empty texts and zero announcements.
  std::map<std::string, RaceOdds> odds;
};

TEST_F(OddsFetch, WritesTheOddsFilesOfEveryRaceOfTheDay) {
  WriteRaceFile();
  EXPECT_EQ(RunEnd::kDone, Run());

  // After JVInit's result and the argument, each race adds six statuses, three for its 0B41 fetch
  // and three for its 0B42 fetch, the latter three starting with an empty text.
  std::vector<std::string> statuses = {"JVInit正常終了:0", kDay};
  std::vector<std::string> outline = {"JVInit SA402917/SD615038/Vantrel/2016"};
  // Two courses of two races: four keys, so the run makes eight fetches.
  ASSERT_EQ(4u, keys.size());
  for (const std::string& key : keys) {
    // Other tests fail the seventh read or act at the fourth pump and expect that to fall inside
    // the first fetch; more than three announcements per race keeps that true for this data.
    ASSERT_GT(odds[key].announcements, 3);
    EXPECT_SJIS_EQ(odds[key].jd, Output(Path(key, "JD")));
    EXPECT_SJIS_EQ(odds[key].jw, Output(Path(key, "JW")));
    EXPECT_SJIS_EQ(odds[key].jr, Output(Path(key, "JR")));
    statuses.insert(statuses.end(),
                    {"時系列オッズを取得中", "開催情報を全て取り込みました。", "JVClose正常終了:0",
                     "", "開催情報を全て取り込みました。", "JVClose正常終了:0"});
    outline.insert(outline.end(),
                   {"JVRTOpen 0B41 " + key, "JVClose", "JVRTOpen 0B42 " + key, "JVClose"});
  }
  // One last status after all races closes the run.
  statuses.push_back("時系列オッズの読み込みを完了しました");
  EXPECT_EQ(statuses, view.Texts("status"));
  EXPECT_EQ(outline, calls->Outline());
  // The window is pumped after the argument is shown, at every fetch and before every read.
  EXPECT_EQ(1 + 2 * static_cast<int>(keys.size()) + calls->Count("JVRead 500000"), view.pumps);
  // The odds files sit in the folder of the argument's day, named by the prefix followed by
  // OddsFileName's part.
  EXPECT_EQ("jv_data/20160305/JD" + OddsFileName(keys[0]), Path(keys[0], "JD"));
}

TEST_F(OddsFetch, FailedInitEndsTheRun) {
  WriteRaceFile();
  // The first JVInit call returns -101; the run ends there, with only that call made and only its
  // status shown.
  Faults("JVInit,1,-101\n");
  EXPECT_EQ(RunEnd::kInitFailed, Run());
  EXPECT_EQ((std::vector<std::string>{"JVInitエラー:-101"}), view.Texts("status"));
  EXPECT_EQ(1u, calls->calls.size());
}

TEST_F(OddsFetch, MissingArgumentOrRaceFileHasNoRaceInformation) {
  // An empty argument, and a day whose folder has no RaceFile, both end before any fetch; the view
  // is renewed each time so its statuses belong to one run.
  for (const char* argument : {"", "20160306"}) {
    view = RecordingView();
    EXPECT_EQ(RunEnd::kNoRaceFile, Run(argument));
    // The argument is still shown, even when empty, before the no-race-information status.
    EXPECT_EQ((std::vector<std::string>{"JVInit正常終了:0", argument, "開催情報がありません"}),
              view.Texts("status"));
  }
}

// A day folder that cannot be looked into (a link to itself) is not a missing race file:
// the status tells the system's cause.
TEST_F(OddsFetch, ADayFolderThatCannotBeLookedIntoIsToldItsCause) {
  base::MakeDirs(work() + "/jv_data");
  // The link points at its own name inside jv_data, so resolving jv_data/20160305 loops and the
  // system gives ELOOP instead of not-found.
  std::filesystem::create_directory_symlink("20160305", work() + "/jv_data/20160305");
  EXPECT_EQ(RunEnd::kNoRaceFile, Run("20160305"));
  const std::string status = view.LastStatus();
  // The status must name both the RaceFile path and the system's message for ELOOP.
  EXPECT_NE(status.find("jv_data/20160305/DG160305.CSV"), std::string::npos) << status;
  EXPECT_NE(status.find(std::strerror(ELOOP)), std::string::npos) << status;
}

// A race file that is a pipe is told at once as not a file, never waited on.
TEST_F(OddsFetch, ARaceFileThatIsAPipeIsToldAtOnce) {
  base::MakeDirs(work() + "/jv_data/20160305");
  // Opening a FIFO for reading blocks until a writer opens it, so a run that opened it would not
  // return; the status must come from the file's type.
  ASSERT_EQ(0, ::mkfifo((work() + "/jv_data/20160305/DG160305.CSV").c_str(), 0644));
  const testsupport::Deadline deadline(20);
  EXPECT_EQ(RunEnd::kNoRaceFile, Run("20160305"));
  EXPECT_EQ("\"jv_data/20160305/DG160305.CSV\" is not a file", view.LastStatus());
}

TEST_F(OddsFetch, ArgumentThatIsNoRaceDayIsRefused) {
  WriteRaceFile();
  // Seven digits, nine digits, month 13, a path that climbs out of jv_data and a non-digit: each
  // is refused after JVInit, before anything is opened or written.
  for (const char* argument : {"2016030", "201603051", "20161301", "../../x1", "2016030a"}) {
    view = RecordingView();
    EXPECT_EQ(RunEnd::kBadArgument, Run(argument));
    EXPECT_SJIS_EQ("開催日の指定が正しくありません（yyyymmdd）：" + std::string(argument),
                   view.LastStatus());
    // JVInit is the only call made for each refused argument.
    EXPECT_EQ(1u, calls->calls.size());
  }
  // No refused argument left anything beside the RaceFile.
  EXPECT_EQ(1u, base::ListEntries(work() + "/jv_data/20160305").size());  // the RaceFile
}

TEST_F(OddsFetch, PassesOverLinesThatAreNoRaceOfTheDay) {
  std::string race = fetchtest::RaceLineBytes(sampledata::RaceRecord(sample.races[1], '1'));
  // Only the last line names a race of the day with a well-formed key; each line before it is one
  // way a line is passed over, the fifth carrying a path in its key.
  WriteFile(work() + "/" + kRaceFile,
            "\r\n"                       // an empty line
            "#2016030505020811,x,t\r\n"  // another first character
            "2016030605020811,x,t\r\n"   // a race of another day
            "20160305050208a1,x,t\r\n"   // not all digits
            "2016030505020/../x,t\r\n" +
                race);
  // If the third line led the run into 20160306's folder, this file would change the outcome.
  WriteFile(work() + "/jv_data/20160306/JD.CSV", "");  // would be found if 0306 were looked at
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_EQ(
      (std::vector<std::string>{"JVInit SA402917/SD615038/Vantrel/2016", "JVRTOpen 0B41 " + keys[1],
                                "JVClose", "JVRTOpen 0B42 " + keys[1], "JVClose"}),
      calls->Outline());
  EXPECT_SJIS_EQ("時系列オッズの読み込みを完了しました", view.LastStatus());
  // The RaceFile plus the JD, JW and JR files of the one race fetched.
  EXPECT_EQ(4u, base::ListEntries(work() + "/jv_data/20160305").size());
}

TEST_F(OddsFetch, FinalTestLooksIntoTheFolderOfTheDay) {
  // An empty RaceFile: no fetch; the argument's folder is looked at, old files count.
  WriteFile(work() + "/" + kRaceFile, "");
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_SJIS_EQ("オッズは提供されていないので受領できませんでした。", view.LastStatus());
  // A last line of another day is passed over and names no folder to look into.
  WriteFile(work() + "/" + kRaceFile, "2016030605020811,x,t\r\n");
  // The only line is of 6 March; a JD file in that day's folder must not count, since only the
  // argument's folder is looked into.
  WriteFile(work() + "/jv_data/20160306/JD05160811.CSV", "other day\r\n");
  view = RecordingView();
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_SJIS_EQ("オッズは提供されていないので受領できませんでした。", view.LastStatus());
  // A JD file already in the argument's folder, left from an earlier run, is enough for the
  // completed status.
  WriteFile(work() + "/jv_data/20160305/JD05160811.CSV", "old\r\n");
  view = RecordingView();
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_SJIS_EQ("時系列オッズの読み込みを完了しました", view.LastStatus());
  // Only one call, JVInit, is recorded, so no race was opened.
  EXPECT_EQ(1u, calls->calls.size());
}

TEST_F(OddsFetch, FailedOpenIsShownAndTheRunGoesOn) {
  WriteRaceFile();
  std::filesystem::remove_all(data() + "/realtime/0B42/" + keys[0]);  // nothing recorded: -1
  EXPECT_EQ(RunEnd::kDone, Run());
  std::vector<std::string> s = view.Texts("status");
  // The error status joins the key and the code with no separator.
  auto at = std::find(s.begin(), s.end(), "JVRTOpenエラー:" + keys[0] + "-1");
  ASSERT_NE(s.end(), at);
  // The two statuses after the failure are the open message naming the race, then JVClose's
  // result.
  EXPECT_SJIS_EQ("VJ-Linkがオープンできません。" + keys[0], *(at + 1));
  EXPECT_SJIS_EQ("JVClose正常終了:0", *(at + 2));
  EXPECT_FALSE(Exists(Path(keys[0], "JR")));
  EXPECT_SJIS_EQ(odds[keys[1]].jr, Output(Path(keys[1], "JR")));
  // JVClose is still called after a failed open: two per race, eight in all.
  EXPECT_EQ(2 * static_cast<int>(keys.size()), calls->Count("JVClose"));
}

TEST_F(OddsFetch, ReadErrorKeepsTheOldFilesTheRunGoesOnAndTheEndNamesTheRace) {
  WriteRaceFile();
  // An old JD that the failing fetch must not replace.
  WriteFile(work() + "/" + Path(keys[0], "JD"), "old jd\r\n");
  // The first fetch reads three announcements (each followed by its file end), then fails.
  Faults("JVRead,7,-502\n");
  EXPECT_EQ(RunEnd::kDone, Run());
  // Index 3 follows JVInit's status, the argument and the first fetch's start status.
  EXPECT_SJIS_EQ("JVReadエラー:-502   " + keys[0], view.Texts("status")[3]);
  EXPECT_SJIS_EQ("JVClose正常終了:0", view.Texts("status")[4]);
  EXPECT_EQ("old jd\r\n", Output(Path(keys[0], "JD")));
  // JD and JW come from the same fetch, so the JW it would have made is abandoned as well.
  EXPECT_FALSE(Exists(Path(keys[0], "JW")));
  // The race's 0B42 fetch is separate and still writes JR.
  EXPECT_SJIS_EQ(odds[keys[0]].jr, Output(Path(keys[0], "JR")));
  // Later races are fetched as usual.
  EXPECT_SJIS_EQ(odds[keys[1]].jd, Output(Path(keys[1], "JD")));
  // The end of the run says which race failed, not that all went well.
  EXPECT_SJIS_EQ("JVReadエラー:-502   " + keys[0], view.LastStatus());
}

TEST_F(OddsFetch, RunKilledMidwayLeavesTheOldOddsFilesWhole) {
  WriteRaceFile();
  WriteFile(work() + "/" + Path(keys[0], "JD"), "old jd\r\n");
  WriteFile(work() + "/" + Path(keys[0], "JW"), "old jw\r\n");
  // Killed inside the first fetch, after its first announcement was written.
  EXPECT_TRUE(fetchtest::RunKilledAtPump(view, 4, [this] { Run(); }));
  EXPECT_EQ("old jd\r\n", Output(Path(keys[0], "JD")));
  EXPECT_EQ("old jw\r\n", Output(Path(keys[0], "JW")));
  const std::string folder = work() + "/jv_data/" + kDay;
  // The killed run leaves the JD and JW temporary files it was writing; the real files are
  // untouched.
  EXPECT_EQ(2u, fetchtest::TemporaryFiles(folder).size());

  // The next run replaces them whole and removes what the killed run left.
  view = RecordingView();
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_SJIS_EQ(odds[keys[0]].jd, Output(Path(keys[0], "JD")));
  EXPECT_SJIS_EQ(odds[keys[0]].jw, Output(Path(keys[0], "JW")));
  EXPECT_TRUE(fetchtest::TemporaryFiles(folder).empty());
}

TEST_F(OddsFetch, FinalStatusNamesTheFirstFailureAndCountsTheOthers) {
  WriteRaceFile();
  // Two of the four races lose their 0B42 recordings.
  std::filesystem::remove_all(data() + "/realtime/0B42/" + keys[1]);  // nothing recorded: -1
  std::filesystem::remove_all(data() + "/realtime/0B42/" + keys[3]);
  EXPECT_EQ(RunEnd::kDone, Run());
  // The first failure, of keys[1], is named; the one of keys[3] is counted as one more.
  EXPECT_SJIS_EQ("VJ-Linkがオープンできません。" + keys[1] + "（ほか1件）", view.LastStatus());
  // The race between the two failures still gets its JR.
  EXPECT_SJIS_EQ(odds[keys[2]].jr, Output(Path(keys[2], "JR")));
}

TEST_F(OddsFetch, SecondFetchOfARaceReplacesItsFilesOnlyWhenWhole) {
  std::string race = fetchtest::RaceLineBytes(sampledata::RaceRecord(sample.races[0], '1'));
  // The same race listed twice is fetched twice, 0B41 then 0B42 each time.
  WriteFile(work() + "/" + kRaceFile, race + race);
  // The second "0B41" fetch reads one announcement and fails at its second read.
  int first = 2 * odds[keys[0]].announcements + 1;           // reads of the first 0B41 fetch
  int second = first + 2 * odds[keys[0]].announcements + 1;  // and of its 0B42 fetch
  // With n announcements, first = 2n + 1 and second = 4n + 2; for n = 4 the fault falls on read
  // 21, the third read of the second 0B41 fetch, after one record and its file end.
  Faults("JVRead," + std::to_string(second + 3) + ",-502\n");
  EXPECT_EQ(RunEnd::kDone, Run());
  // The first fetch's complete files survive the failed second fetch.
  EXPECT_SJIS_EQ(odds[keys[0]].jd, Output(Path(keys[0], "JD")));
  EXPECT_SJIS_EQ(odds[keys[0]].jw, Output(Path(keys[0], "JW")));
  EXPECT_SJIS_EQ(odds[keys[0]].jr, Output(Path(keys[0], "JR")));
  // Without the fault the second fetch replaces the files of the first.
  Faults("");
  // A stale JD, so the expected text can only come from this run's fetches.
  WriteFile(work() + "/" + Path(keys[0], "JD"), "old\r\n");
  view = RecordingView();
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_SJIS_EQ(odds[keys[0]].jd, Output(Path(keys[0], "JD")));
  EXPECT_SJIS_EQ("時系列オッズの読み込みを完了しました", view.LastStatus());
}

TEST_F(OddsFetch, FetchWithoutRecordsLeavesTheFilesAsTheyWere) {
  WriteRaceFile();
  std::filesystem::remove_all(data() + "/realtime/0B41/" + keys[0]);
  // The folder exists, so the open succeeds, but there are no records in it to read.
  base::MakeDirs(data() + "/realtime/0B41/" + keys[0]);  // open, but no announcement yet
  WriteFile(work() + "/" + Path(keys[0], "JD"), "old\r\n");
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_EQ("old\r\n", Output(Path(keys[0], "JD")));
  // With no record read, no odds file is written, not even an empty one.
  EXPECT_FALSE(Exists(Path(keys[0], "JW")));
}

TEST_F(OddsFetch, RecordWithoutARunnerCountGivesNoLinesAndTheFetchGoesOn) {
  WriteRaceFile();
  std::string folder = data() + "/realtime/0B41/" + keys[0];
  std::vector<std::string> names = base::ListEntries(folder);
  // Sorted to match the constructor's name order, so names[0] is the first announcement.
  std::sort(names.begin(), names.end());
  std::string bytes = base::ReadFileBytes(folder + "/" + names[0]);
  // Two blanks at offset 35, the place the later test calls the runner count; this record then
  // gives no JD or JW line.
  bytes.replace(35, 2, "  ");
  WriteFile(folder + "/" + names[0], bytes);
  EXPECT_EQ(RunEnd::kDone, Run());
  std::vector<std::string> s = view.Texts("status");
  EXPECT_NE(s.end(), std::find(s.begin(), s.end(), "オッズレコードを変換できません：" + keys[0]));
  const RaceOdds& o = odds[keys[0]];
  // The expected output is the constructor's text without its first line.
  EXPECT_SJIS_EQ(o.jd.substr(o.jd.find("\r\n") + 2), Output(Path(keys[0], "JD")));
  EXPECT_SJIS_EQ(o.jw.substr(o.jw.find("\r\n") + 2), Output(Path(keys[0], "JW")));
  // All eight fetches still close, so the bad record ended neither its fetch nor the run.
  EXPECT_EQ(8, calls->Count("JVClose"));
  EXPECT_SJIS_EQ("オッズレコードを変換できません：" + keys[0], view.LastStatus());
}

TEST_F(OddsFetch, FetchOfFailingRecordsOnlyKeepsTheOldFiles) {
  WriteRaceFile();
  std::string folder = data() + "/realtime/0B41/" + keys[0];
  // Every 0B41 record of the first race is damaged the same way.
  for (const std::string& name : base::ListEntries(folder)) {
    std::string bytes = base::ReadFileBytes(folder + "/" + name);
    bytes.replace(35, 2, "  ");  // no runner count
    WriteFile(folder + "/" + name, bytes);
  }
  WriteFile(work() + "/" + Path(keys[0], "JD"), "old jd\r\n");
  WriteFile(work() + "/" + Path(keys[0], "JW"), "old jw\r\n");
  EXPECT_EQ(RunEnd::kDone, Run());
  EXPECT_EQ("old jd\r\n", Output(Path(keys[0], "JD")));
  EXPECT_EQ("old jw\r\n", Output(Path(keys[0], "JW")));
  // That race's 0B42 fetch is unaffected.
  EXPECT_SJIS_EQ(odds[keys[0]].jr, Output(Path(keys[0], "JR")));
  // One failed fetch, however many of its records failed.
  EXPECT_SJIS_EQ("オッズレコードを変換できません：" + keys[0], view.LastStatus());
}

TEST_F(OddsFetch, OddsFileThatCannotBeMadeIsShownAndJVCloseIsCalled) {
  WriteRaceFile();
  // A folder at JW's path makes that file impossible to create.
  base::MakeDirs(work() + "/" + Path(keys[0], "JW"));  // a folder in the file's place
  EXPECT_EQ(RunEnd::kDone, Run());
  std::vector<std::string> s = view.Texts("status");
  const std::string failure = "ファイルを作成できません：" + Path(keys[0], "JW");
  // The failure is the fourth status, right after the first fetch's start.
  EXPECT_SJIS_EQ(failure, s[3]);
  EXPECT_SJIS_EQ("JVClose正常終了:0", s[4]);
  EXPECT_FALSE(Exists(Path(keys[0], "JD")));  // begun first, then abandoned
  EXPECT_SJIS_EQ(odds[keys[0]].jr, Output(Path(keys[0], "JR")));
  // Still two JVClose calls per race.
  EXPECT_EQ(8, calls->Count("JVClose"));
  EXPECT_SJIS_EQ(failure, view.LastStatus());
}

TEST_F(OddsFetch, AQuinellaFileWhoseTemporaryFileWasRemovedIsAFailureTheStatusNames) {
  WriteRaceFile();
  WriteFile(work() + "/" + Path(keys[0], "JR"), "old jr\r\n");
  // Another program removes the first quinella file's temporary file before its rename.
  bool removed = false;
  // The hook is static, so it is set for this run only and cleared after it; the flag limits
  // removal to the first temporary file with /JR in its path.
  fetch::LineFile::before_rename_for_test = [&](const std::string& temp) {
    if (removed || temp.find("/JR") == std::string::npos) return;
    removed = std::remove(temp.c_str()) == 0;
  };
  EXPECT_EQ(RunEnd::kDone, Run());
  fetch::LineFile::before_rename_for_test = nullptr;
  // Without a removed file the checks below would prove nothing.
  ASSERT_TRUE(removed);
  const std::string failure = fetch::LostTemporaryFileText(Path(keys[0], "JR"));
  const std::vector<std::string> s = view.Texts("status");
  EXPECT_NE(std::find(s.begin(), s.end(), failure), s.end()) << testsupport::Readable(s);
  EXPECT_SJIS_EQ(failure, view.LastStatus());
  // The rename found no temporary file, so the old JR stays.
  EXPECT_EQ("old jr\r\n", Output(Path(keys[0], "JR")));
  EXPECT_SJIS_EQ(odds[keys[1]].jr, Output(Path(keys[1], "JR")));
  // Neither the failed rename nor the other writes leave a temporary file behind.
  EXPECT_TRUE(fetchtest::TemporaryFiles(work() + "/jv_data/20160305").empty());
}

TEST_F(OddsFetch, CloseRequestFinishesTheFetchUnderWayThenStops) {
  WriteRaceFile();
  // Pump 4 falls inside the first fetch, after the pumps for the argument, the fetch and the first
  // read.
  view.on_pump = [&](int n) {
    if (n == 4) view.close_requested = true;  // inside the first fetch
  };
  // The run ends as stopped, not done.
  EXPECT_EQ(RunEnd::kStopped, Run());
  EXPECT_SJIS_EQ(odds[keys[0]].jd, Output(Path(keys[0], "JD")));
  EXPECT_SJIS_EQ(odds[keys[0]].jw, Output(Path(keys[0], "JW")));
  // The stop takes effect after the first fetch, so no 0B42 fetch is made and no JR is written.
  EXPECT_FALSE(Exists(Path(keys[0], "JR")));
  EXPECT_EQ((std::vector<std::string>{"JVInit SA402917/SD615038/Vantrel/2016",
                                      "JVRTOpen 0B41 " + keys[0], "JVClose"}),
            calls->Outline());
}

}  // namespace
}  // namespace pricepull
