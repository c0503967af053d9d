// The three analysis windows on a race whose record file holds values a table cannot be
// built from: each window's rebuild stands alone, so an error in one is told once and the
// other windows still show the chosen race; a window whose table failed shows an empty
// table that its buttons accept.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "tests/support/lock_holder.h"
#include "tests/support/sjis_assert.h"
#include "tests/viewer/analysis_window.h"
#include "viewer/DispCTRLWindow.h"
#include "viewer/logic/HorseTable.h"

namespace {

using viewertest::Printf;
using viewertest::WindowRace;

class AnalysisRebuildTest : public viewertest::AnalysisWindowTest {
 protected:
  // Race 10 with a place odds at the second time that is no number, as only a damaged
  // record file holds: the per-horse table cannot be built from it; the other windows do not
  // read place odds and show the race.
  static viewer::RaceOddsRecord Race10WithPlaceOddsThatAreNoNumber() {
    viewer::RaceOddsRecord race = WindowRace(3, viewertest::kTokyo10);
    race.SetOddsPlace(2, 1, std::numeric_limits<float>::quiet_NaN());
    return race;
  }
  void OpenAllWindows() {
    form->Button4.Click();
    form->Button5.Click();
    form->Button6.Click();
    ui::ProcessMessages();
  }

  // The win odds of race 10 at its second time as the quinella and bracket tables show
  // them, by popularity.
  static std::vector<std::string> Race10WinOdds() {
    std::vector<float> odds = viewertest::WinOddsAt(WindowRace(3, viewertest::kTokyo10), 2);
    std::sort(odds.begin(), odds.end());
    std::vector<std::string> texts;
    for (float o : odds) texts.push_back(Printf("%6.1f", o));
    return texts;
  }
  template <class Window>
  static std::vector<std::string> Column(const Window& w, int col, int rows) {
    std::vector<std::string> texts;
    for (int row = 1; row <= rows; ++row) texts.push_back(w.StringGrid1.Cell(col, row));
    return texts;
  }
  // Every data row of the per-horse table blank, the header row in place.
  static void ExpectEmptyHorseTable(const viewer::TForm2& w) {
    EXPECT_SJIS_EQ("馬", w.StringGrid1.Cell(1, 0));
    for (int row = 1; row < viewer::kHorseTableRows; ++row) {
      for (int col = 0; col < viewer::kHorseTableColumns; ++col) {
        EXPECT_EQ(w.StringGrid1.Cell(col, row), " ") << col << "," << row;
      }
    }
    EXPECT_TRUE(w.Chart1.Points(0).empty());
    EXPECT_TRUE(w.Chart3.Points(0).empty());
  }
  // Every button of the per-horse window: the sort keys, a row's mark, the range menu.
  static void PressEveryButton(viewer::TForm2& w) {
    for (ui::SpeedButton* b : {&w.SpeedButton1, &w.SpeedButton2, &w.SpeedButton3, &w.SpeedButton4,
                               &w.SpeedButton5, &w.SpeedButton6, &w.SpeedButton7, &w.SpeedButton8,
                               &w.SpeedButton9, &w.SpeedButton11, &w.SpeedButton4}) {
      b->Click();
    }
    w.StringGrid1.ClickCell(2, 1);
    w.Chart3.PressMouse(ui::MouseButton::kRight, 30, 30);
    w.MAX2001.Choose();
    ui::ProcessMessages();
  }
  // The one box of a failed per-horse table for race 10.
  void ExpectOneFailureOfTheHorseTable() {
    ASSERT_EQ(messages.messages().size(), 1u) << testsupport::Readable(Texts());
    EXPECT_EQ(messages.messages()[0].kind, ui::MessageKind::kError);
    EXPECT_EQ(Texts()[0].rfind(std::string("馬分析表 ") + viewertest::kTokyo10 + ": ", 0), 0u)
        << testsupport::Readable(Texts());
  }
};

TEST_F(AnalysisRebuildTest, AnErrorInOneWindowLeavesTheOthersOnTheChosenRace) {
  StoreRace10(Race10WithPlaceOddsThatAreNoNumber());
  ChooseTokyo11();
  OpenAllWindows();
  ASSERT_TRUE(Texts().empty()) << testsupport::Readable(Texts());

  form->Race10.Click();
  ui::ProcessMessages();
  ExpectOneFailureOfTheHorseTable();
  // The quinella and bracket windows show race 10, header and table.
  for (viewer::AnalysisForm* w :
       std::initializer_list<viewer::AnalysisForm*>{viewer::Form3, viewer::Form4}) {
    const viewer::AnalysisHeader& h = *w->kind().header;
    EXPECT_EQ(h.Edit[2]->Text(), "10R");
    EXPECT_EQ(h.Edit[3]->Text(), "  14:00");
    EXPECT_EQ(h.Edit[4]->Text(), "  13:00");
  }
  EXPECT_EQ(Column(*viewer::Form3, 1, 3), Race10WinOdds());
  EXPECT_EQ(Column(*viewer::Form4, 2, 3), Race10WinOdds());
  // The per-horse window has its header and memo for race 10 and an empty table.
  viewer::TForm2& horse = *viewer::Form2;
  EXPECT_EQ(horse.Edit2.Text(), "10R");
  EXPECT_EQ(horse.Edit3.Text(), "  14:00");
  EXPECT_EQ(horse.Edit4.Text(), "  13:00");
  EXPECT_EQ(horse.Edit5.Text(), "15:40");
  ExpectEmptyHorseTable(horse);

  // Race 11 again: every window shows it, without a word.
  messages.Clear();
  form->Race11.Click();
  ui::ProcessMessages();
  EXPECT_TRUE(Texts().empty()) << testsupport::Readable(Texts());
  EXPECT_EQ(Column(horse, 7, 3), (std::vector<std::string>{"   2.5", "   3.5", "   9.9"}));
  EXPECT_EQ(Column(*viewer::Form3, 1, 3), (std::vector<std::string>{"   2.5", "   3.5", "   9.9"}));
}

TEST_F(AnalysisRebuildTest, AWindowWhoseTableFailedAcceptsItsButtons) {
  StoreRace10(Race10WithPlaceOddsThatAreNoNumber());
  Start();
  form->Track1.Click();
  form->Race10.Click();
  form->Button4.Click();
  ui::ProcessMessages();
  ExpectOneFailureOfTheHorseTable();
  viewer::TForm2& horse = *viewer::Form2;
  ExpectEmptyHorseTable(horse);

  // Sorts, a mark and the range menu: no word, the table stays empty.
  PressEveryButton(horse);
  EXPECT_EQ(messages.messages().size(), 1u) << testsupport::Readable(Texts());
  ExpectEmptyHorseTable(horse);
  EXPECT_EQ(horse.SpeedButton4.FontColor(), ui::kRed);

  // The other windows open on the race as usual.
  form->Button5.Click();
  form->Button6.Click();
  ui::ProcessMessages();
  EXPECT_EQ(messages.messages().size(), 1u) << testsupport::Readable(Texts());
  EXPECT_EQ(Column(*viewer::Form3, 1, 3), Race10WinOdds());
  EXPECT_EQ(Column(*viewer::Form4, 2, 3), Race10WinOdds());

  // Each new choice of a time tries the table again and tells its failure once.
  messages.Clear();
  form->Time12.Click();  // the second time as first time: the table is tried again
  ui::ProcessMessages();
  ExpectOneFailureOfTheHorseTable();
}

TEST_F(AnalysisRebuildTest, SortsAfterARacecoursePressWorkOnTheRaceTheTableShows) {
  ChooseTokyo11();
  OpenAllWindows();
  // The day's last race gets 12 runners: the racecourse press reads and writes its record
  // last, while the windows and the record in memory stay on race 11 with its three.
  std::vector<std::string> races = base::ReadLines(RaceFile());
  races.back() = viewertest::RaceLine("2024060108031002", "京都", 12);
  testsupport::WriteFile(RaceFile(), viewertest::Lines(races));
  form->Track1.UncheckGroup();
  form->Track1.Click();
  ASSERT_EQ(viewer::ReadRaceOddsRecord(RecordFile("08031002")).RunnerCount(), 12);
  ASSERT_EQ(viewer::State.CurrentRace.RunnerCount(), 3);

  viewer::TForm2& horse = *viewer::Form2;
  horse.SpeedButton1.Click();  // 出馬: by horse number
  viewer::Form3->SpeedButton3.Click();
  viewer::Form4->SpeedButton4.Click();
  ui::ProcessMessages();
  EXPECT_TRUE(Texts().empty()) << testsupport::Readable(Texts());
  EXPECT_EQ(Column(horse, 1, 4), (std::vector<std::string>{" 1", " 2", " 3", " "}));
  EXPECT_EQ(horse.Chart1.Points(0).size(), 3u);
  EXPECT_EQ(viewer::Form3->Chart1.Points(0).size(), 3u);
  EXPECT_EQ(viewer::Form4->Chart1.Points(0).size(), 3u);
}

// The race on show as the user sees it with the three analysis windows open.
class RaceOnShowTest : public viewertest::AnalysisWindowTest {
 protected:
  // The main window's vote fields, then each window's caption, header fields and table.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts = VoteFields();
    auto add = [&texts](const viewer::AnalysisForm& w, const base::TextGrid& table) {
      texts.push_back(w.Caption());
      for (const ui::Edit* edit : w.kind().header->Edit) {
        if (edit) texts.push_back(edit->Text());
      }
      for (int row = 0; row < table.RowCount(); ++row) {
        const std::vector<std::string>& cells = table.RowTexts(row);
        texts.insert(texts.end(), cells.begin(), cells.end());
      }
    };
    add(*viewer::Form2, viewer::Form2->StringGrid1.Texts());
    add(*viewer::Form3, viewer::Form3->StringGrid1.Texts());
    add(*viewer::Form4, viewer::Form4->StringGrid1.Texts());
    return texts;
  }
  // 東京 race 11 with its three windows open at the times 1 and 3: what they show then.
  std::vector<std::string> ShowTokyo11AtTime3() {
    ChooseTokyo11();
    form->Button4.Click();
    form->Button5.Click();
    form->Button6.Click();
    form->Time13.Click();
    ui::ProcessMessages();
    return ShownTexts();
  }
};

// A racecourse press refreshes every record of the day and relabels the race buttons; the
// race on show stays. A time chosen after the press shows in each window exactly what it
// showed for that time before, whether the press wrote every record or stopped at one that
// another program's lock keeps from being written (param: that lock is held).
class RacecoursePressTest : public RaceOnShowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RacecoursePressTest, ATimeChosenAfterItShowsTheRaceOnShow) {
  const bool write_fails = GetParam();
  const std::vector<std::string> before = ShowTokyo11AtTime3();
  form->Time11.Click();
  ASSERT_NE(ShownTexts(), before);

  // A new race file stamp: the press writes every record anew, or stops at race 5.
  std::filesystem::last_write_time(
      RaceFile(), std::filesystem::last_write_time(RaceFile()) - std::chrono::hours(1));
  std::optional<testsupport::LockHolder> holder;
  if (write_fails) holder.emplace(RecordFile("05020405") + ".tmp~");
  form->Track2.Click();  // 京都
  ui::ProcessMessages();
  if (write_fails) {
    ASSERT_EQ(Texts().size(), 1u) << testsupport::Readable(Texts());
    EXPECT_NE(Texts()[0].find(RecordFile("05020405")), std::string::npos) << Texts()[0];
    EXPECT_EQ(form->RaceButtons.Caption(11), "11R");  // the captions stay
  } else {
    EXPECT_TRUE(Texts().empty()) << testsupport::Readable(Texts());
    EXPECT_EQ(form->RaceButtons.Caption(11), " ");  // 京都 has two races
  }

  form->Time13.Click();
  ui::ProcessMessages();
  EXPECT_EQ(ShownTexts(), before);
  EXPECT_EQ(viewer::State.CurrentRace.RaceKey(), viewertest::kTokyo11);
}

INSTANTIATE_TEST_SUITE_P(Press, RacecoursePressTest, ::testing::Values(false, true),
                         [](const auto& p) {
                           return p.param ? "ThatStopsAtARecord" : "ThatWritesEveryRecord";
                         });

// A race press that stops part-way leaves the race on show: the windows, their headers and
// the vote fields follow the times of the race on show, a mark set then is that race's, and
// the race buttons show it again, so that the failed race, once its files are whole, is
// chosen by a second press (param: what stops the press of race 10).
struct RacePressFailure {
  const char* name;
  // Breaks the files of race 10 (its odds files in `day`, its record file `record`) and
  // gives what the one message names; `holder` may keep a lock.
  std::function<std::string(const std::string& day, const std::string& record,
                            std::optional<testsupport::LockHolder>& holder)>
      break_it;
};

class RacePressTest : public RaceOnShowTest,
                      public ::testing::WithParamInterface<RacePressFailure> {
 protected:
  // Race 10 with odds filling the same slots as race 11, with other odds and votes.
  void WriteRace10Odds() {
    std::vector<std::string> jd, jr;
    for (int s = 1; s <= 5; ++s) {
      const std::string time = "0601" + std::to_string(9 + s) + "01";
      jd.push_back(std::string(viewertest::kTokyo10) + ",4," + time + ",3," +
                   std::to_string(500000 + s) + "," + std::to_string(7000 + s) +
                   ",4.5,1.5,1.8,2.5,1.1,1.2,6.0,2.2,3.3");
      jr.push_back(std::string(viewertest::kTokyo10) + ",4," + time + ",3," +
                   std::to_string(8000 + s) + ",5.5,3.0," + viewertest::Repeat("9.5", 151));
    }
    testsupport::WriteFile(Day() + "/JD05242410.CSV", viewertest::Lines(jd));
    testsupport::WriteFile(Day() + "/JR05242410.CSV", viewertest::Lines(jr));
  }
};

TEST_P(RacePressTest, LeavesTheRaceOnShowAndASecondPressChoosesTheRace) {
  WriteRace10Odds();
  const std::vector<std::string> before = ShowTokyo11AtTime3();
  form->Time11.Click();
  ui::ProcessMessages();
  messages.Clear();

  std::optional<testsupport::LockHolder> holder;
  const std::string named = GetParam().break_it(Day(), RecordFile("05020410"), holder);
  form->Race10.Click();
  ui::ProcessMessages();
  ASSERT_EQ(Texts().size(), 1u) << testsupport::Readable(Texts());
  EXPECT_NE(Texts()[0].find(named), std::string::npos) << Texts()[0];
  EXPECT_EQ(viewer::GetSelectedRace(), 11);
  EXPECT_EQ(form->Race11.FontColor(), ui::kRed);
  EXPECT_EQ(form->Race10.FontColor(), ui::ButtonTextColor());

  // The next time chosen shows the race on show, and a mark set then is its own.
  form->Time13.Click();
  ui::ProcessMessages();
  EXPECT_EQ(ShownTexts(), before);
  viewer::TForm2& horses = *viewer::Form2;
  horses.StringGrid1.ClickCell(2, viewertest::RowOfHorse(horses.StringGrid1, 1, 2, 3));
  form->Time12.Click();
  ui::ProcessMessages();
  EXPECT_EQ(base::ReadFileBytes(MarkFile()),
            viewertest::MarkFileBytes(viewertest::kTokyo11, {1, 0, 3}));
  EXPECT_FALSE(base::PathExists(MarkFile(viewertest::kTokyo10)));
  EXPECT_EQ(Texts().size(), 1u) << testsupport::Readable(Texts());

  // Once race 10's files are whole, its button chooses it.
  holder.reset();
  WriteRace10Odds();
  form->Race10.Click();
  ui::ProcessMessages();
  EXPECT_EQ(Texts().size(), 1u) << testsupport::Readable(Texts());
  EXPECT_EQ(viewer::State.ChosenRaceIndex, 10);
  EXPECT_EQ(viewer::State.CurrentRace.RaceKey(), viewertest::kTokyo10);
  EXPECT_EQ(form->Race10.FontColor(), ui::kRed);
  EXPECT_EQ(horses.Edit2.Text(), "10R");
  EXPECT_EQ(form->Edit1.Text(), "    500005");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RacePressTest,
    ::testing::Values(RacePressFailure{"AMissingQuinellaOddsFile",
                                       [](const std::string& day, const std::string&,
                                          std::optional<testsupport::LockHolder>&) {
                                         const std::string jr = day + "/JR05242410.CSV";
                                         std::filesystem::remove(jr);
                                         return jr;
                                       }},
                      RacePressFailure{"ARecordWriteThatFails",
                                       [](const std::string&, const std::string& record,
                                          std::optional<testsupport::LockHolder>& holder) {
                                         holder.emplace(record + ".tmp~");
                                         return record;
                                       }},
                      RacePressFailure{"ADamagedOddsLine",
                                       [](const std::string& day, const std::string&,
                                          std::optional<testsupport::LockHolder>&) {
                                         const std::string jr = day + "/JR05242410.CSV";
                                         std::vector<std::string> lines = base::ReadLines(jr);
                                         lines[2] = std::string(viewertest::kTokyo10) +
                                                    ",4,06011201,3,votes,5.5,3.0," +
                                                    viewertest::Repeat("9.5", 151);
                                         testsupport::WriteFile(jr, viewertest::Lines(lines));
                                         return std::string("votes");
                                       }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
