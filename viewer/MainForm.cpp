// The main window: its controls, start-up and end.
#include "viewer/MainForm.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/stores.h"
#include "ui/dispatch.h"
#include "ui/message_box.h"
#include "viewer/AnalysisWindow.h"
#include "viewer/DispCTRLWindow.h"
#include "viewer/ViewerState.h"
#include "viewer/logic/SettingsRecord.h"

namespace viewer {

// The viewer's shared state. The constructor resets it to its defaults before anything reads it,
// and FormCreate then fills in its folders, settings and choices.
ViewerState State;
TForm1* Form1 = nullptr;
MarkRecord CurrentMarks;

namespace {

// One radio row's height, also used as the step between rows, so a group's radios sit edge to
// edge.
constexpr int kRowHeight = 20;

// The buttons of a group one below the other.
void StackButtons(std::initializer_list<ui::Button*> buttons) {
  // Buttons start 18 below the group box's top and step by 28, a 24-high button plus a 4 gap: four
  // buttons sit at 18, 46, 74 and 102, and the last ends at 126 inside the 140-high box.
  int top = 18;
  for (ui::Button* b : buttons) {
    b->SetBounds(8, top, 96, 24);
    top += 28;
  }
}

void StackRadios(std::initializer_list<ui::RadioButton*> radios, int left, int width) {
  // Six radios from 18 at steps of 20 end at 138, just inside a 140-high group box.
  int top = 18;
  for (ui::RadioButton* r : radios) {
    r->SetBounds(left, top, width, kRowHeight);
    top += kRowHeight;
  }
}

}  // namespace

// State and marks are reset before the controls are laid out and bound, and Form1 is set before
// FormCreate runs, so the creation handler can reach the window through Form1.
TForm1::TForm1() {
  State = ViewerState{};
  ResetMarks();
  LayOut();
  BindHandlers();
  Form1 = this;
  ui::RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
  // FormDestroy runs through the destroy handler bound in BindHandlers; Form1 is cleared only when
  // it still names this window.
  RunDestroyHandler();
  if (Form1 == this) Form1 = nullptr;
}

// The group boxes sit side by side with gaps of 6: 8 + 112 + 6 gives 126, and the last box ends at
// 740 + 140 = 880, inside the client width of 888.
void TForm1::LayOut() {
  SetCaption("vantrel");
  SetFont("ＭＳ ゴシック", 12);
  SetClientSize(888, 160);
  SetFixedBorder(true);
  SetBorderIcons(true, false);

  GroupBox1.SetCaption("Operation");
  GroupBox1.SetBounds(8, 4, 112, 140);
  Button1.SetCaption("開催情報");
  Button2.SetCaption("開催日オッズ");
  Button3.SetCaption("最新情報");
  Button7.SetCaption("終了");
  StackButtons({&Button1, &Button2, &Button3, &Button7});

  GroupBox2.SetCaption("Panel Open");
  GroupBox2.SetBounds(126, 4, 112, 140);
  Button4.SetCaption("馬分析");
  Button5.SetCaption("馬連分析");
  Button6.SetCaption("枠分析");
  Button8.SetCaption("設定・ヘルプ");
  StackButtons({&Button4, &Button5, &Button6, &Button8});

  GroupBox3.SetCaption("Race Track");
  GroupBox3.SetBounds(244, 4, 140, 86);
  StackRadios({&Track1, &Track2, &Track3}, 8, 124);
  Label1.SetCaption("競馬開催日");
  Label1.SetBounds(248, 96, 132, 16);
  ComboBox1.SetBounds(244, 116, 140, 24);

  GroupBox4.SetCaption("Race No.");
  GroupBox4.SetBounds(390, 4, 124, 140);
  StackRadios({&Race1, &Race2, &Race3, &Race4, &Race5, &Race6}, 8, 52);
  StackRadios({&Race7, &Race8, &Race9, &Race10, &Race11, &Race12}, 64, 52);

  GroupBox5.SetCaption("Odds 1st");
  GroupBox5.SetBounds(520, 4, 104, 140);
  StackRadios({&Time11, &Time12, &Time13, &Time14, &Time15, &Time16}, 8, 88);
  GroupBox6.SetCaption("Odds 2nd");
  GroupBox6.SetBounds(630, 4, 104, 140);
  StackRadios({&Time21, &Time22, &Time23, &Time24, &Time25, &Time26}, 8, 88);

  GroupBox7.SetCaption("Vote (Odds 2nd)");
  GroupBox7.SetBounds(740, 4, 140, 140);
  struct VoteRow {
    ui::Label* label;
    ui::Edit* edit;
    const char* text;
  };
  // Vote rows step by 28 from 20; each label sits 3 lower than its 22-high edit so the texts line
  // up.
  int top = 20;
  for (const VoteRow& row : {VoteRow{&Label2, &Edit1, "単"}, VoteRow{&Label3, &Edit2, "複"},
                             VoteRow{&Label4, &Edit3, "枠"}, VoteRow{&Label5, &Edit4, "馬"}}) {
    row.label->SetCaption(row.text);
    row.label->SetBounds(8, top + 3, 16, 16);
    row.edit->SetBounds(28, top, 100, 22);
    // The fields only show the vote totals of the second odds time, which Time21Click writes.
    row.edit->SetReadOnly(true);
    top += 28;
  }

  ListBox1.SetVisible(false);
  ListBox2.SetVisible(false);
}

void TForm1::BindHandlers() {
  // Every button of a group shares one handler, which finds the pressed button by reading which
  // one is checked.
  for (ui::RadioButton* b : {&Track1, &Track2, &Track3}) b->on_click = [this] { Track1Click(); };
  for (ui::RadioButton* b : {&Race1, &Race2, &Race3, &Race4, &Race5, &Race6, &Race7, &Race8, &Race9,
                             &Race10, &Race11, &Race12}) {
    b->on_click = [this] { Race1Click(); };
  }
  for (ui::RadioButton* b : {&Time11, &Time12, &Time13, &Time14, &Time15, &Time16}) {
    b->on_click = [this] { Time11Click(); };
  }
  for (ui::RadioButton* b : {&Time21, &Time22, &Time23, &Time24, &Time25, &Time26}) {
    b->on_click = [this] { Time21Click(); };
  }
  ComboBox1.on_change = [this] { ComboBox1Change(); };
  Button1.on_click = [this] { Button1Click(); };
  Button2.on_click = [this] { Button2Click(); };
  Button3.on_click = [this] { Button3Click(); };
  Button7.on_click = [this] { Button7Click(); };
  Button8.on_click = [this] { Button8Click(); };
  Button4.on_click = [this] { Button4Click(); };
  Button5.on_click = [this] { Button5Click(); };
  Button6.on_click = [this] { Button6Click(); };
  ListBox2.on_click = [this] { Exit1Click(); };
  on_destroy = [this] { FormDestroy(); };
}

void TForm1::FormCreate() {
  State.BaseFolder = base::CurrentDirectory();
  State.Settings = DefaultSettings();
  State.ChosenTrackIndex = 0;
  State.ChosenRaceIndex = 0;
  State.ChosenTime1Button = 0;
  State.ChosenTime2Button = 0;
  State.HorseWindowOpen = 0;
  State.QuinellaWindowOpen = 0;
  State.BracketWindowOpen = 0;
  State.TimingFolder = State.BaseFolder + "/gt_data";
  // Set from the defaults here and again after the settings are read, so a stored timing file name
  // replaces the default one.
  State.TimingFileName = State.Settings.TimingFile;
  ResetMainDisplay();

  // A settings file that cannot be read or made is told once; the viewer goes on with
  // the defaults and the later steps still set the folders. Only a file that is not there
  // is made; one that cannot be read is left as it is for the whole run.
  const std::string settings_file = SettingsFilePath(ViewerProgramPath());
  try {
    // A store that is not there gives nothing, and only then is a file written with the defaults.
    if (std::optional<SettingsRecord> stored = ReadSettingsStore(settings_file)) {
      State.Settings = *stored;
    } else {
      WriteSettingsFile(settings_file, State.Settings);
    }
  } catch (const base::UnreadableStore& e) {
    State.Settings = DefaultSettings();
    ui::ShowError(std::string(e.what()) +
                  "\r\nThe viewer starts with the default settings and leaves the file as it is.");
  } catch (const base::Error& e) {
    State.Settings = DefaultSettings();
    ui::ShowError(std::string(e.what()) + "\r\nThe viewer starts with the default settings.");
  }

  const std::string work_folder = State.BaseFolder + "/wo_data";
  if (!base::PathExists(work_folder)) base::MakeDirs(work_folder);  // a failure shows later
  State.DataFolder = State.BaseFolder + "/jv_data";
  State.WorkFolder = work_folder;
  State.TimingFileName = State.Settings.TimingFile;
  // The racecourse captions are blanked before the day list is filled; filling it applies the
  // default day when one is found, which labels the buttons anew.
  BlankTrackCaptions();
  FillRaceDayList();
}

// The marks that are not written yet reach their files here at the latest; whose marks
// still cannot be written is told, and the settings are written all the same.
void TForm1::FormDestroy() {
  try {
    SaveCurrentMarks(MarkWrite::kEnd);
  } catch (const base::Error& e) {
    ui::ShowError(e.what());
  }
  // Runs outside the try, so the settings are written whether or not the marks could be written.
  WriteSettingsFile(SettingsFilePath(ViewerProgramPath()), State.Settings);
}

}  // namespace viewer
