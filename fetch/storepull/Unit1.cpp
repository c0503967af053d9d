/*
 * The main window of storepull. The constructor lays out its controls and wires their handlers.
 * FormShow loads the StartState from the config file into ResumeStamp and the date picker. The
 * fetch button runs StartFetch and shows a reading dialog built on this window. The close button
 * stores ResumeStamp and closes. FormClose refuses a close while the reading dialog runs and sets
 * close_after_fetch_, so that ButtonJVLinkDialogClick closes the window once the dialog call
 * returns.
 */
#include "fetch/storepull/Unit1.h"

#include "base/dates.h"
#include "base/stores.h"
#include "fetch/common/FetchTexts.h"
#include "fetch/storepull/Unit2.h"
#include "ui/message_box.h"

namespace storepull {
namespace {

// Appended to the StoreNotWritten text in Button1Click.
constexpr char kStampNotStored[] = "最終データ取得日を保存できませんでした";

}  // namespace

void StorePullWindowView::Sleep(int milliseconds) { base::SleepMilliseconds(milliseconds); }

// Takes ownership of the JVLink object. config_path_ is read in FormShow and written in
// Button1Click.
TfrmMain::TfrmMain(std::unique_ptr<jvlink::JVLink> jvlink, std::string config_path)
    : JVLink1(std::move(jvlink)), config_path_(std::move(config_path)) {
  SetCaption("Vantrel - レース情報の取得（Through JVLink）1.07a");
  SetBorderIcons(false, false);
  SetClientSize(480, 300);

  ButtonJVLinkDialog.SetBounds(16, 12, 120, 30);
  ButtonJVLinkDialog.SetCaption("データ取込み");
  // Each handler lambda captures this, so it calls into this window.
  ButtonJVLinkDialog.on_click = [this] { ButtonJVLinkDialogClick(); };
  ButtonJVSetUIProperties.SetBounds(148, 12, 120, 30);
  ButtonJVSetUIProperties.SetCaption("JVLink設定");
  ButtonJVSetUIProperties.on_click = [this] { ButtonJVSetUIPropertiesClick(); };

  txtOut.SetBounds(280, 12, 192, 30);
  txtOut.SetVisible(false);

  GroupBox1.SetBounds(8, 52, 464, 84);
  GroupBox1.SetCaption("Race Information");
  Label2.SetBounds(16, 26, 90, 20);
  Label2.SetCaption("取得開始日：");
  DateTimePicker1.SetBounds(108, 22, 130, 24);
  Label1.SetBounds(16, 54, 400, 20);
  Label1.SetCaption("（最終データ取得日が表示されています）");

  GroupBox2.SetBounds(8, 144, 464, 96);
  GroupBox2.SetCaption("Read Status &");
  Button1.SetBounds(358, 40, 90, 25);
  Button1.SetCaption("画面を閉じる");
  Button1.on_click = [this] { Button1Click(); };

  Panel1.SetBounds(8, 248, 464, 44);
  Panel1.SetColor(ui::kCream);
  Panel1.SetText("前回の続きからのデータ取得はそのまま「データ取り込み」をクリック");

  // The start state is loaded on each show, not here in the constructor.
  on_show = [this] { FormShow(); };
  on_close = [this](ui::CloseAction& action) { FormClose(action); };
}

// Runs the destroy handler before the members are torn down.
TfrmMain::~TfrmMain() { RunDestroyHandler(); }

void TfrmMain::FormShow() {
  // base::Today() anchors both the fallback date and the two-digit year expansion.
  StartState start = StartStateFromFile(config_path_, base::Today());
  ResumeStamp = start.resume_stamp;
  DateTimePicker1.SetDate(start.start_date);
  if (!start.message.empty()) view.ShowStatus(start.message);
  // Told before the window is made topmost, so that the box is not hidden behind it.
  if (!start.error.empty()) ui::ShowError(start.error);
  SetTopmost(true);
}

void TfrmMain::ButtonJVLinkDialogClick() {
  // A nullopt from StartFetch ends the click with nothing stored and no dialog shown.
  std::optional<FetchRequest> request =
      StartFetch(*JVLink1, view, DateTimePicker1.Date(), ResumeStamp);
  if (!request) return;
  // Stored on the window before the dialog is made, because the factory passes this window to
  // TfrmJVLinkDialog.
  DataSpec = request->data_spec;
  FromDate = request->from_date;
  fetch::ShowReadingDialog(view, [this] { return std::make_unique<TfrmJVLinkDialog>(*this); });
  // A close that FormClose deferred during the reading is carried out here, after
  // ShowReadingDialog returns.
  if (close_after_fetch_) Close();
}

void TfrmMain::ButtonJVSetUIPropertiesClick() {
  // The return code is only logged, with a line end, and is not otherwise acted on.
  int rc = JVLink1->JVSetUIProperties();
  view.AppendLog(fetch::CallResultText("JVSetUIProperties", rc) + fetch::kCrLf);
}

// A stamp that cannot be stored over a storepull.cfg that could not be read is told, and the
// window closes all the same; any other failed write keeps it open.
void TfrmMain::Button1Click() {
  // An empty stamp writes nothing, so the stored file stays as it was.
  if (!ResumeStamp.empty()) {
    try {
      WriteResumeStamp(config_path_, ResumeStamp);
    } catch (const base::StoreNotWritten& e) {
      ui::ShowError(std::string(e.what()) + "\r\n" + kStampNotStored);
    }
  }
  Close();
}

void TfrmMain::FormClose(ui::CloseAction& action) {
  // view.dialog() may be null when no reading dialog exists; then the close goes ahead.
  if (fetch::ReadingDialog* dialog = view.dialog(); dialog && dialog->Running()) {
    dialog->RequestClose();
    close_after_fetch_ = true;
    // kNone keeps the window open; RequestClose asks the running dialog to stop.
    action = ui::CloseAction::kNone;
  }
}

}  // namespace storepull
