// Start-up and end of the main window: the settings file beside the program, the folders
// of the current directory, the race-day list and its default day, the racecourse buttons.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/errors.h"
#include "tests/support/deadline.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/unreadable.h"
#include "tests/viewer/viewer_window.h"
#include "viewer/DispCTRLWindow.h"

namespace {

using testsupport::WriteFile;
using viewer::State;
using viewertest::Lines;
using viewertest::RaceLine;

class StartupTest : public viewertest::ViewerWindowTest {};

// With no settings file, start-up creates one holding the default record. Here that is the length
// byte 0x0d (13, the length of "time_100a.csv"), the name, and 19 zero bytes, 33 bytes in all.
TEST_F(StartupTest, WithoutASettingsFileItIsMadeBesideTheProgramWithTheDefaults) {
  Start();
  EXPECT_EQ(base::ReadFileBytes(SettingsFile()),
            std::string("\x0d") + "time_100a.csv" + std::string(19, '\0'));
  // The settings file is made beside the program, so the current directory gets no vantrel.cfg
  // even though every data folder below is taken from it.
  EXPECT_FALSE(base::PathExists(run + "/vantrel.cfg"));
  EXPECT_EQ(State.BaseFolder, run);
  EXPECT_EQ(State.TimingFolder, run + "/gt_data");
  EXPECT_EQ(State.DataFolder, run + "/jv_data");
  EXPECT_EQ(State.WorkFolder, run + "/wo_data");
  EXPECT_EQ(State.TimingFileName, "time_100a.csv");
  // Of the three folders, start-up creates only the work folder. The data and timing folders stay
  // absent when they are missing.
  EXPECT_TRUE(base::DirExists(run + "/wo_data"));
  EXPECT_FALSE(base::PathExists(run + "/jv_data"));  // only read, never made
  EXPECT_FALSE(base::PathExists(run + "/gt_data"));
  // An empty jv_data means no days, no message and an empty combo box.
  EXPECT_TRUE(Texts().empty());  // an empty day list is no failure
  EXPECT_EQ(form->ComboBox1.ItemCount(), 0);
}

TEST_F(StartupTest, TheSettingsFileNamesTheTimingFileAndIsWrittenBackOnlyAtTheEnd) {
  // A record for "time_200.csv": length byte 0x0c (12), the name and 20 filler bytes make 33
  // bytes, and "tail" follows as extra bytes behind the record.
  const std::string stored = std::string("\x0c") + "time_200.csv" + std::string(20, 'x') + "tail";
  WriteFile(SettingsFile(), stored);
  // A file already in wo_data shows that start-up's making of the folder leaves its contents
  // alone.
  WriteFile(run + "/wo_data/keep.txt", "kept");
  Start();
  EXPECT_EQ(State.TimingFileName, "time_200.csv");
  EXPECT_EQ(base::ReadFileBytes(run + "/wo_data/keep.txt"), "kept");

  // A change made in memory during the run is not stored until the form is destroyed.
  State.Settings.TimingFile = "time_300b.csv";
  EXPECT_EQ(base::ReadFileBytes(SettingsFile()), stored);  // not before the end
  // Destroying the form stores the settings. The new 33-byte record (0x0d, "time_300b.csv", 19
  // zero bytes) covers the old one in place, and "tail" survives behind it.
  form.reset();
  // The record is replaced; the bytes behind it stay (the file is not truncated).
  EXPECT_EQ(base::ReadFileBytes(SettingsFile()),
            std::string("\x0d") + "time_300b.csv" + std::string(19, '\0') + "tail");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(StartupTest, AShortSettingsFileIsToldOnceAndTheViewerGoesOnWithTheDefaults) {
  // Six bytes, shorter than the 33-byte record, so the file cannot be read as settings.
  WriteFile(SettingsFile(), "\x05short");
  // A race file for the default day shows that start-up carries on past the settings error to the
  // day list and the racecourse buttons.
  WriteFile(run + "/jv_data/20240601/DG240601.CSV", Lines({RaceLine("2024060105020401", "東京")}));
  Start();
  // The settings error is reported exactly once, as an error, and names the file's path.
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].kind, ui::MessageKind::kError);
  EXPECT_NE(messages.messages()[0].text.find(SettingsFile()), std::string::npos);
  EXPECT_EQ(State.TimingFileName, "time_100a.csv");
  EXPECT_EQ(State.DataFolder, run + "/jv_data");
  EXPECT_EQ(State.WorkFolder, run + "/wo_data");
  EXPECT_TRUE(base::DirExists(run + "/wo_data"));
  // Today is 2024/06/01 in this fixture, so that day is chosen and its race file fills the first
  // button.
  EXPECT_EQ(form->ComboBox1.Text(), "2024/06/01");
  EXPECT_SJIS_EQ("東京 2回 4日目", form->Track1.Caption());
  form.reset();
  // Read back after the end, the file gives the default name, the same one the run used.
  EXPECT_EQ(viewer::ReadSettingsFile(SettingsFile()).TimingFile, "time_100a.csv");
}

// Only a settings file that is not there is made. One that is there but cannot be read is
// told once, and the viewer goes on with the defaults without writing over it, at the start
// or at the end; a change of the settings that cannot be stored is told at the end.
TEST_F(StartupTest, ASettingsFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
  // The shared unreadable kinds, plus a directory and a FIFO at the settings path. Opening the
  // FIFO for reading must not wait for a writer.
  std::vector<testsupport::Unreadable> ways = testsupport::UnreadableFiles();
  ways.push_back({"a folder", [](const std::string& path) { base::MakeDirs(path + "/inside"); }});
  ways.push_back({"a pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }});
  // Numbering gives each case its own program folder (prog1, prog2, …), so no entry left by one
  // case is seen by the next.
  int run_number = 0;
  for (const auto& way : ways) {
    // Each kind runs twice. Unchanged, the end must stay silent; changed, it must report that the
    // change was not stored.
    for (const bool changed : {false, true}) {
      SCOPED_TRACE(std::string(way.what) + (changed ? ", settings changed" : ""));
      // Each case is a run of its own, with a program folder of its own.
      const std::string folder = dir / ("prog" + std::to_string(++run_number));
      base::MakeDirs(folder);
      // The settings path follows the program path, so this points the lookup at the new folder.
      viewer::SetViewerProgramPath(folder + "/vantrel");
      const std::string settings = folder + "/vantrel.cfg";
      way.make(settings);
      // A fingerprint taken before start-up is compared after the end, proving nothing was written
      // over, whatever kind of entry stands there.
      const std::string before = testsupport::Fingerprint(settings);
      // Messages pile up over the fixture's life, so they are cleared to count per case.
      messages.Clear();
      {
        // The deadline covers only Start, which is where a blocking open of the pipe would hang.
        const testsupport::Deadline deadline(20);
        Start();
      }
      ASSERT_EQ(messages.messages().size(), 1u) << testsupport::Readable(Texts());
      EXPECT_EQ(messages.messages()[0].kind, ui::MessageKind::kError);
      // The message must quote the path and say that the file is left as it is.
      EXPECT_NE(Texts()[0].find("\"" + settings + "\""), std::string::npos) << Texts()[0];
      EXPECT_NE(Texts()[0].find("leaves the file as it is"), std::string::npos) << Texts()[0];
      EXPECT_EQ(State.TimingFileName, "time_100a.csv");
      // The change is made after start-up and before the end, when settings would be stored.
      if (changed) State.Settings.TimingFile = "time_300b.csv";
      form5.reset();
      // Destroying the main form ends the run, and the end is when settings would be written back.
      form.reset();
      if (changed) {
        // A change that cannot be stored adds exactly one more message, with this exact wording.
        ASSERT_EQ(messages.messages().size(), 2u) << testsupport::Readable(Texts());
        EXPECT_EQ(Texts()[1],
                  "Nothing is written over \"" + settings + "\": it could not be read in this run");
      } else {
        // With nothing changed there is nothing to store and nothing more to report.
        EXPECT_EQ(messages.messages().size(), 1u) << testsupport::Readable(Texts());
      }
      EXPECT_EQ(before, testsupport::Fingerprint(settings));
    }
  }
}

TEST_F(StartupTest, ASettingsFileRemovedWhileRunningIsWrittenAnewAtTheEnd) {
  Start();
  State.Settings.TimingFile = "time_300b.csv";
  // Removed while running, the file counts as absent rather than unreadable. The end therefore
  // creates it afresh with the changed name and reports nothing.
  std::remove(SettingsFile().c_str());
  form.reset();
  EXPECT_EQ(viewer::ReadSettingsFile(SettingsFile()).TimingFile, "time_300b.csv");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(StartupTest, AStartFromTheProgramFolderKeepsTheSettingsThereAndTheDataToo) {
  cd.reset();
  // With the program folder as the current directory, the base folder and the settings file share
  // one folder, and wo_data is made there instead of in run.
  cd.emplace(prog);
  Start();
  EXPECT_EQ(State.BaseFolder, prog);
  EXPECT_TRUE(base::FileExists(prog + "/vantrel.cfg"));
  EXPECT_TRUE(base::DirExists(prog + "/wo_data"));
  EXPECT_FALSE(base::PathExists(run + "/wo_data"));
}

// The default day against "today" 2024/06/01.
struct DayCase {
  const char* name;
  // Folder names to create under jv_data, in any order. The list sorts them itself.
  std::vector<std::string> folders;
  std::vector<std::string> items;  // newest first
  std::string chosen;              // empty: no day
};
// A failing case names itself.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

// A parameterized fixture, one instance per DayCase below.
class DefaultDayTest : public viewertest::ViewerWindowTest,
                       public ::testing::WithParamInterface<DayCase> {};

TEST_P(DefaultDayTest, ListsTheDaysNewestFirstAndChoosesTheDefault) {
  // Only day folders are made, no race files, so any chosen day also reports its missing race
  // file.
  for (const auto& f : GetParam().folders) base::MakeDirs(run + "/jv_data/" + f);
  Start();
  EXPECT_EQ(form->ComboBox1.Items(), GetParam().items);
  EXPECT_EQ(form->ComboBox1.Text(), GetParam().chosen);
  if (!GetParam().chosen.empty()) {
    // Turns "2024/05/30" into "20240530": substr(0,4) gives "2024", substr(5,2) gives "05" and
    // substr(8,2) gives "30".
    const std::string day = GetParam().chosen.substr(0, 4) + GetParam().chosen.substr(5, 2) +
                            GetParam().chosen.substr(8, 2);
    // The chosen date is the six-digit form, e.g. "240530", which also names the race file,
    // "DG240530.CSV".
    EXPECT_EQ(State.ChosenFileDate, day.substr(2));
    EXPECT_EQ(State.DayDataFolder, run + "/jv_data/" + day);
    EXPECT_EQ(State.DayWorkFolder, run + "/wo_data/" + day);
    EXPECT_EQ(State.RaceFileName, "DG" + day.substr(2) + ".CSV");
    // None of these days has a race file.
    EXPECT_SJIS_EQ("開催情報ファイルがありません", Texts().at(0));
  } else {
    // Without a chosen day, no date is set.
    EXPECT_TRUE(State.ChosenFileDate.empty());
  }
}

// Each case fixes which day is chosen for one layout of days around today. The last argument names
// each instance after its case, so a failure shows which layout broke.
INSTANTIATE_TEST_SUITE_P(
    Days, DefaultDayTest,
    ::testing::Values(
        DayCase{"BeforeAndAfter",
                {"20240529", "20240530", "20240605"},
                {"2024/06/05", "2024/05/30", "2024/05/29"},
                "2024/05/30"},
        DayCase{"TodayFirst", {"20240601", "20240525"}, {"2024/06/01", "2024/05/25"}, "2024/06/01"},
        DayCase{"FirstThreeAfterToday",
                {"20240602", "20240603", "20240604", "20240605", "20240525"},
                {"2024/06/05", "2024/06/04", "2024/06/03", "2024/06/02", "2024/05/25"},
                "2024/06/03"},
        DayCase{"OneDayAfterToday", {"20240608"}, {"2024/06/08"}, "2024/06/08"},
        DayCase{"TwoDaysAfterToday",
                {"20240608", "20240609"},
                {"2024/06/09", "2024/06/08"},
                "2024/06/08"},
        DayCase{"NoDays", {}, {}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupTest, AnEntryThatIsNoDateStopsTheDefaultChoiceWithAClearMessage) {
  base::MakeDirs(run + "/jv_data/20240601");
  // A plain file, not a folder, is listed too. "backup" is shown as "back/up/", with slashes put
  // after its fourth and sixth characters.
  WriteFile(run + "/jv_data/backup", "");
  Start();
  // Newest first is string order, so "backup" sorts above "20240601". The first entry is not a
  // date, which stops the default choice.
  EXPECT_EQ(form->ComboBox1.Items(), (std::vector<std::string>{"back/up/", "2024/06/01"}));
  EXPECT_EQ(form->ComboBox1.Text(), "");
  EXPECT_TRUE(State.ChosenFileDate.empty());
  ASSERT_EQ(Texts().size(), 1u);
  // The message quotes the displayed text of the bad entry.
  EXPECT_NE(Texts()[0].find("'back/up/' is not a valid date"), std::string::npos);
}

// Racecourse buttons of one day.
class TrackButtonsTest : public viewertest::ViewerWindowTest {
 protected:
  // The race file goes into today's folder, 2024/06/01, so the default day picks it up.
  void StartWithRaceLines(const std::vector<std::string>& lines) {
    WriteFile(run + "/jv_data/20240601/DG240601.CSV", Lines(lines));
    Start();
  }
  // The three button captions in order. A button without a racecourse shows " ".
  std::vector<std::string> Captions() const {
    return {form->Track1.Caption(), form->Track2.Caption(), form->Track3.Caption()};
  }
};

TEST_F(TrackButtonsTest, OneRacecourse) {
  // Both lines share racecourse 05, meeting 02 and day 04 (key characters 8–13) and differ only in
  // race number, so they make one button. Its caption shows meeting 2 and day 4.
  StartWithRaceLines({RaceLine("2024060105020401", "東京"), RaceLine("2024060105020402", "東京")});
  EXPECT_SJIS_EQ("東京 2回 4日目", form->Track1.Caption());
  EXPECT_EQ(form->Track2.Caption(), " ");
  EXPECT_EQ(form->Track3.Caption(), " ");
  // Start-up fills no race list and selects no racecourse.
  EXPECT_EQ(form->ListBox1.Count(), 0);
  EXPECT_EQ(viewer::GetSelectedTrack(), 0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(TrackButtonsTest, TwoRacecoursesInAscendingKeyOrder) {
  // The lines are out of order, but the buttons follow ascending key order: code 05 before 08.
  StartWithRaceLines({RaceLine("2024060108031001", "京都"), RaceLine("2024060105020101", "東京")});
  EXPECT_SJIS_EQ("東京 2回 1日目", form->Track1.Caption());
  EXPECT_SJIS_EQ("京都 3回10日目", form->Track2.Caption());
  EXPECT_EQ(form->Track3.Caption(), " ");
}

TEST_F(TrackButtonsTest, FourRacecoursesLeaveTheFourthWithoutAButton) {
  // Codes 10, 01, 05 and 08 sort to 01, 05, 08, 10. Only three buttons exist, so code 10 gets
  // none.
  StartWithRaceLines({RaceLine("2024060110010101", "小倉"), RaceLine("2024060101010101", "札幌"),
                      RaceLine("2024060105010101", "東京"), RaceLine("2024060108010101", "京都")});
  EXPECT_SJIS_EQ("札幌 1回 1日目", form->Track1.Caption());
  EXPECT_SJIS_EQ("東京 1回 1日目", form->Track2.Caption());
  EXPECT_SJIS_EQ("京都 1回 1日目", form->Track3.Caption());
  EXPECT_EQ(form->ListBox1.Count(), 0);
}

TEST_F(TrackButtonsTest, AnUnknownRacecourseCodeGetsNoButtonAndTakesNoPlace) {
  // Code 11 gets no button and leaves no gap, so 東京 takes button 1 and button 2 stays blank.
  StartWithRaceLines({RaceLine("2024060111010101", "他場"), RaceLine("2024060105010101", "東京")});
  EXPECT_SJIS_EQ("東京 1回 1日目", form->Track1.Caption());
  EXPECT_EQ(form->Track2.Caption(), " ");
}

TEST_F(TrackButtonsTest, LinesOfKindNineOnlyGiveNoButtonAndNoMessage) {
  // Lines whose last argument is "9", the kind named in the test, make no button, and skipping
  // them is not reported.
  StartWithRaceLines({RaceLine("2024060105020401", "東京", 3, "15:40", "9"),
                      RaceLine("2024060108020401", "京都", 3, "15:40", "9")});
  EXPECT_EQ(Captions(), (std::vector<std::string>{" ", " ", " "}));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(TrackButtonsTest, AnInterruptedRacecourseGetsASecondButton) {
  // The 京都 line between the two 東京 lines splits 東京 into two groups, one button each. The buttons
  // still follow key order, so both 東京 buttons come before 京都.
  StartWithRaceLines({RaceLine("2024060105020401", "東京"), RaceLine("2024060108020401", "京都"),
                      RaceLine("2024060105020402", "東京")});
  EXPECT_SJIS_EQ("東京 2回 4日目", form->Track1.Caption());
  EXPECT_SJIS_EQ("東京 2回 4日目", form->Track2.Caption());
  EXPECT_SJIS_EQ("京都 2回 4日目", form->Track3.Caption());
}

TEST_F(TrackButtonsTest, AMissingRaceFileIsToldAtEveryKeystrokeThatLeavesOne) {
  base::MakeDirs(run + "/jv_data/20240602");
  // Today becomes 2024/06/02, a day with a folder but no race file, while 2024/06/01 has one.
  viewertest::SetToday({2024, 6, 2});
  StartWithRaceLines({RaceLine("2024060105020401", "東京")});
  EXPECT_EQ(form->ComboBox1.Text(), "2024/06/02");
  EXPECT_EQ(Texts(), std::vector<std::string>{viewer::kNoRaceFileMessage});
  EXPECT_EQ(Captions(), (std::vector<std::string>{" ", " ", " "}));

  messages.Clear();
  // Item 1 is 2024/06/01, the second entry newest first.
  form->ComboBox1.Pick(1);  // 2024/06/01 has one
  EXPECT_TRUE(Texts().empty());
  EXPECT_SJIS_EQ("東京 2回 4日目", form->Track1.Caption());
  // Each keystroke rereads the day, and each of the three texts leaves a day with no race file, so
  // three messages follow.
  form->ComboBox1.Type("\b\b2");  // "2024/06/0", "2024/06/", "2024/06/2"
  EXPECT_EQ(Texts().size(), 3u);
  EXPECT_EQ(form->Track1.Caption(), " ");
  // "2024/06/2" loses its slashes and becomes "2024062", with no zero put in.
  EXPECT_EQ(State.DayDataFolder, run + "/jv_data/2024062");
}

// "開催情報ファイルがありません" is for a race file that is not there; a day folder that cannot
// be looked into (here a link to itself) is told with its own cause.
TEST_F(TrackButtonsTest, ADayFolderThatCannotBeLookedIntoIsToldItsCause) {
  base::MakeDirs(run + "/jv_data");
  // A link named 20240601 pointing at itself. Resolving it loops, so the race file inside cannot
  // be reached.
  std::filesystem::create_directory_symlink("20240601", run + "/jv_data/20240601");
  Start();
  EXPECT_EQ(form->ComboBox1.Text(), "2024/06/01");
  ASSERT_EQ(Texts().size(), 1u);
  // The report differs from the missing-file message: it names the race file's path and gives the
  // system's ELOOP cause.
  EXPECT_NE(Texts()[0], viewer::kNoRaceFileMessage);
  EXPECT_NE(Texts()[0].find(run + "/jv_data/20240601/DG240601.CSV"), std::string::npos)
      << Texts()[0];
  EXPECT_NE(Texts()[0].find(base::SystemCause(ELOOP)), std::string::npos) << Texts()[0];
  EXPECT_EQ(Captions(), (std::vector<std::string>{" ", " ", " "}));
}

}  // namespace
