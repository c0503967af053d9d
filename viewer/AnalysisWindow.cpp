/*
 * Manages the lifetime of the analysis windows and holds helpers they share. Each AnalysisForm
 * joins a live list when made and leaves it when deleted. Closing drops its open flag and posts
 * the delete to the message loop, which skips windows already gone. A window rebuilds its table
 * only when the chosen race or time snapshots differ from what it last showed. Errors are posted
 * as message boxes, and a text already waiting is not queued twice.
 */
#include "viewer/AnalysisWindow.h"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "ui/application.h"
#include "ui/color.h"
#include "ui/input.h"
#include "ui/message_box.h"
#include "viewer/MainForm.h"
#include "viewer/UmaForm.h"
#include "viewer/logic/MarkRecord.h"

namespace viewer {

const AnalysisKind kHorseWindowKind{&ViewerState::HorseWindowOpen, &HorseWindowHeader, true,
                                    "馬分析表"};
const AnalysisKind kQuinellaWindowKind{&ViewerState::QuinellaWindowOpen, &QuinellaWindowHeader,
                                       true, "馬連分析"};
const AnalysisKind kBracketWindowKind{&ViewerState::BracketWindowOpen, &BracketWindowHeader, false,
                                      "枠分析"};

namespace {

// Every analysis window that exists: open, or closed and waiting to be freed.
std::vector<AnalysisForm*>& LiveWindows() {
  static std::vector<AnalysisForm*> windows;
  return windows;
}

bool Alive(const AnalysisForm* window) {
  const auto& live = LiveWindows();
  return std::find(live.begin(), live.end(), window) != live.end();
}

// A window is freed from the message loop, never inside its own close path.
void FreeLater(AnalysisForm* window) {
  ui::Post([window] {
    // The Alive check keeps a posted delete from freeing a window that DestroyAnalysisWindows has
    // already deleted.
    if (Alive(window)) delete window;
  });
}

}  // namespace

AnalysisForm::AnalysisForm(ui::Form& owner, const AnalysisKind& kind)
    : ui::Form(&owner), kind_(kind) {
  SetCaption(kind.name);
  SetFixedBorder(true);
  SetBorderIcons(true, false);
  on_free = [this] { FreeLater(this); };
  LiveWindows().push_back(this);
  InitRaceOddsRecord(shown_race_);
}

AnalysisForm::~AnalysisForm() {
  auto& live = LiveWindows();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // Only the window currently registered in the header clears that entry and its open flag. An
  // older window of the same kind that is freed later leaves the newer window's entry alone.
  if (kind_.header->window == this) {
    *kind_.header = {};
    State.*kind_.open_flag = 0;
  }
}

void AnalysisForm::RegisterHeader(std::initializer_list<std::pair<int, ui::Edit*>> fields) {
  AnalysisHeader header;
  header.window = this;
  // at() throws std::out_of_range for any k outside 0 to 9.
  for (const auto& [k, edit] : fields) header.Edit.at(static_cast<std::size_t>(k)) = edit;
  *kind_.header = header;
}

bool AnalysisForm::ShowsChosenRace() const {
  // Whole record bytes are compared, so any change in the chosen race's record, not only its key,
  // forces a rebuild.
  return rebuilt_ && shown_t1_ == State.Time1Snapshot && shown_t2_ == State.Time2Snapshot &&
         shown_race_.bytes() == State.CurrentRace.bytes();
}

void AnalysisForm::NoteShown(const RaceOddsRecord& race, int t1, int t2) {
  shown_race_ = race;
  shown_t1_ = t1;
  shown_t2_ = t2;
  rebuilt_ = true;
}

void AnalysisForm::RebuildTable() {
  if (ShowsChosenRace()) return;
  try {
    ShowTable(State.CurrentRace, State.Time1Snapshot, State.Time2Snapshot);
  } catch (const std::exception& e) {
    ReportFailure(std::string(kind_.name) + " " + State.CurrentRace.RaceKey() + ": " + e.what());
    RaceOddsRecord no_runners;
    InitRaceOddsRecord(no_runners);
    // After a failure, the table is redrawn for an empty race with both times set to 1.
    ShowTable(no_runners, 1, 1);
    rebuilt_ = false;  // the next header change tries the chosen race again
  }
}

// After a resort, the next RebuildTable redraws even when the race is unchanged.
void AnalysisForm::NoteResorted() { rebuilt_ = false; }

void AnalysisForm::CloseAnalysisWindow(ui::CloseAction& action) {
  // Save failures are reported rather than thrown, so the close always goes ahead.
  if (kind_.shows_marks) Reporting([] { SaveCurrentMarks(MarkWrite::kChanged); });
  State.*kind_.open_flag = 0;
  action = ui::CloseAction::kFree;
}

void DestroyAnalysisWindows() {
  // Iterates over a copy, because each delete removes the window from the live list.
  const std::vector<AnalysisForm*> windows = LiveWindows();
  for (AnalysisForm* window : windows) delete window;
}

void ShowSortButtons(std::span<ui::SpeedButton* const> buttons, std::span<const SortButton> keys,
                     int red_button) {
  for (const SortButton& key : keys) {
    // Button numbers start at 1, so key.button 1 is buttons[0].
    ui::SpeedButton* button = buttons[static_cast<std::size_t>(key.button - 1)];
    button->SetFontColor(key.button == red_button ? ui::kRed : ui::WindowTextColor());
  }
}

void PlaceHeaderFields(std::initializer_list<FieldPlace> fields, int top, int height) {
  for (const FieldPlace& f : fields) {
    f.edit->SetBounds(f.left, top, f.width, height);
    f.edit->SetBorder(false);
    f.edit->SetColor(ui::kMenuBar);
  }
}

void PlaceSortButtons(std::initializer_list<ButtonPlace> buttons, int top, int height) {
  for (const ButtonPlace& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->SetBounds(b.left, top, b.width, height);
  }
}

void SetUpGrid(ui::StringGrid& grid, const GridLayout& layout) {
  grid.SetColCount(layout.cols);
  grid.SetRowCount(layout.rows);
  grid.SetDefaultColWidth(layout.default_col_width);
  grid.SetDefaultRowHeight(layout.row_height);
  for (std::size_t c = 0; c < layout.col_widths.size(); ++c) {
    grid.SetColWidth(static_cast<int>(c), layout.col_widths[c]);
  }
}

int ColumnLeft(std::span<const int> col_widths, int col) {
  // Each column adds its width plus one pixel of grid line; for widths {30, 40}, column 2 starts
  // at 1 + 31 + 41 = 73.
  int left = 1;  // the grid's frame
  for (int c = 0; c < col; ++c) left += col_widths[static_cast<std::size_t>(c)] + 1;
  return left;
}

void ShowMemoText(ui::Memo& memo, const MemoText& text) {
  if (memo.Lines() == text.lines && memo.FontSize() == text.font_size &&
      memo.FontColor() == text.color) {
    return;  // shown already: nothing to lay out anew
  }
  memo.SetFontSize(text.font_size);
  memo.SetFontColor(text.color);
  memo.SetLines(text.lines);
}

void ClickRowMark(const ui::StringGrid& grid, int32_t count, int horse_column) {
  const ui::KeyModifiers keys = ui::HeldModifiers();
  if (!ClickMark(CurrentMarks.Marks, grid.Texts(), count, grid.Row(), horse_column, keys.ctrl,
                 keys.alt)) {
    return;
  }
  // Every live window that shows marks and has its flag at 1 repaints, not only the one clicked,
  // since they all read CurrentMarks.
  for (AnalysisForm* window : LiveWindows()) {
    if (window->kind().shows_marks && State.*window->kind().open_flag == 1) {
      window->RepaintTable();
    }
  }
}

void RangeMenuMouseDown(ui::PopupMenu& menu, std::span<ui::MenuItem* const> items,
                        std::span<const RangeItem> ranges, ui::MouseButton button) {
  // Items or ranges beyond the shorter of the two spans are left untouched.
  for (std::size_t i = 0; i < items.size() && i < ranges.size(); ++i) {
    items[i]->SetCaption(ranges[i].caption);
  }
  const ui::ScreenPoint at = ui::CursorPos();
  // Captions are refreshed for any button, but the menu pops up only for the right button.
  if (button == ui::MouseButton::kRight) menu.Popup(at.x, at.y);
}

void ApplyRange(ui::Chart& chart, const RangeItem& range) {
  auto fix = [&chart](ui::ChartAxis axis, double max) {
    // A maximum of zero or less leaves that axis's scaling as it was; otherwise the axis is fixed
    // to run from 0 to max.
    if (max <= 0) return;
    ui::AxisScale scale = chart.GetAxisScale(axis);
    scale.automatic_min = false;
    scale.automatic_max = false;
    scale.max = max;
    scale.min = 0;
    chart.SetAxisScale(axis, scale);
  };
  fix(ui::ChartAxis::kLeft, range.left_max);
  fix(ui::ChartAxis::kRight, range.right_max);
}

void Reporting(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportFailure(e.what());
  }
}

void ReportFailure(const std::string& text) {
  static std::set<std::string> pending;
  // A text already waiting to be shown is dropped, so a failure repeated before the loop runs
  // shows one box. The text is erased just before its box opens, so it can be reported again after
  // that.
  if (!pending.insert(text).second) return;
  ui::Post([text] {
    pending.erase(text);
    ui::ShowError(text);
  });
}

}  // namespace viewer
