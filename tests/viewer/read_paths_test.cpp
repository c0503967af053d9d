// Every file the viewer reads is opened without waiting and must be a plain file: a pipe in
// its place (which would keep an open waiting for a writer for good) is told at once as not a
// file, by the user action that reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/deadline.h"
#include "tests/support/sjis_assert.h"
#include "tests/viewer/analysis_window.h"

namespace {

// The file in whose place a pipe stands, and the action that reads it.
enum class Read {
  kRaceFile,     // DG: the day's choice at start-up
  kRunnerFile,   // DE: the race choice
  kWinPlace,     // JD: the race choice
  kQuinella,     // JR: the race choice
  kTimingFile,   // gt_data: the race choice
  kRaceRecord,   // .ods: the racecourse choice
  kMarkFile,     // .mrk: the per-horse window's opening
  kPayoffFile,   // DH: the per-horse window's opening
  kSettingsFile  // vantrel.cfg: start-up
};

class ReadPathsTest : public viewertest::AnalysisWindowTest,
                      public ::testing::WithParamInterface<Read> {
 protected:
  std::string PathOf(Read read) const {
    switch (read) {
      case Read::kRaceFile:
        return RaceFile();
      case Read::kRunnerFile:
        return Day() + "/DE240601.CSV";
      case Read::kWinPlace:
        return Day() + "/JD05242411.CSV";
      case Read::kQuinella:
        return Day() + "/JR05242411.CSV";
      case Read::kTimingFile:
        return run + "/gt_data/time_100a.csv";
      case Read::kRaceRecord:
        return RecordFile("05020411");
      case Read::kMarkFile:
        return MarkFile();
      case Read::kPayoffFile:
        return Day() + "/DH240601.CSV";
      case Read::kSettingsFile:
        return SettingsFile();
    }
    return {};
  }
  void Act(Read read) {
    switch (read) {
      case Read::kRaceFile:
      case Read::kSettingsFile:
        Start();
        break;
      case Read::kRaceRecord:
        Start();
        form->Track1.Click();
        break;
      case Read::kRunnerFile:
      case Read::kWinPlace:
      case Read::kQuinella:
      case Read::kTimingFile:
        ChooseTokyo11();
        break;
      case Read::kMarkFile:
      case Read::kPayoffFile:
        OpenHorseWindow();
        break;
    }
    ui::ProcessMessages();  // the reports the windows post
  }
};

TEST_P(ReadPathsTest, APipeInPlaceOfTheFileIsToldAtOnce) {
  const std::string path = PathOf(GetParam());
  base::MakeDirs(std::filesystem::path(path).parent_path());
  std::filesystem::remove(path);
  ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
  {
    const testsupport::Deadline deadline(20);
    Act(GetParam());
  }
  const std::string told = "\"" + path + "\" is not a file";
  bool found = false;
  for (const std::string& text : Texts()) found = found || text.find(told) != std::string::npos;
  EXPECT_TRUE(found) << told << "\n" << testsupport::Readable(Texts());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPathsTest,
                         ::testing::Values(Read::kRaceFile, Read::kRunnerFile, Read::kWinPlace,
                                           Read::kQuinella, Read::kTimingFile, Read::kRaceRecord,
                                           Read::kMarkFile, Read::kPayoffFile,
                                           Read::kSettingsFile));

}  // namespace
