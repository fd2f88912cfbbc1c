#pragma once
// The base of every edit window shown inside the main window (channel grid,
// channel edit, the function windows, radio information, password).
//
// An edit window holds no radio data of its own: it decodes the image into its
// controls and writes every change straight back into the image. Writing one:
//
//   class TfOptFun : public EditWindow {
//     Q_OBJECT
//    public:
//     TfOptFun(Maindb& db, MainOps& main, QWidget* parent = nullptr)
//         : EditWindow(db, main, parent) {
//       // Build the controls; give the window and every control the object
//       // name the language files use ("fOptFun" for the window, "L1",
//       // "cxTot", "btnClose", ...), and declare each list's item mode
//       // (SetItemMode, widgets/qt/Localise.h).
//       setObjectName("fOptFun");
//       setWindowTitle("Optional Function");
//       cxTot = new QComboBox(this);
//       cxTot->setObjectName("cxTot");
//       SetItemMode(cxTot, ItemMode::FirstOnly);
//       // Every control's change signal goes to StoreChange:
//       connect(cxTot, &QComboBox::currentIndexChanged, this, &EditWindow::StoreChange);
//     }
//    protected:
//     void Decode() override;  // image -> controls (Loading() is true)
//     void Store() override;   // controls -> image; MarkModified() if it should
//   };
//
// Undo: every change that goes through StoreChange is one step of the code
// plug's history, named after the control's caption (its buddy label). A
// handler that stores by another way opens the step itself:
//   auto step = RecordStep(cxFM_Min);  store...
// Steps opened while one is open join it, so a handler may call others.
//
// The window list (ui/qt/ChildWindowTable.cpp) creates the window, sets its
// object name, calls Refresh() and shows it inside the main window. Refresh()
// localises the window from the current language file when LanguageIndex > 0
// and then runs Decode() with the loading flag set, so that the change
// signals that Decode() provokes do not store anything.
//
// The window is deleted when it is closed (the registry owns that); keep no
// pointers to it elsewhere.

#include <QWidget>

#include "program/Startup.h"
#include "widgets/qt/MainOps.h"

namespace kx7q {

// The two report tables filled for printing; defined by the printing code.
struct ReportTables;

// Sets a window's loading flag for a scope; see EditWindow::HoldLoading.
// When the outermost scope ends, the window is told that its controls show
// the image (settled is optional).
class LoadingScope {
 public:
  explicit LoadingScope(bool& flag, QWidget* settled = nullptr) : flag_(flag), old_(flag), settled_(settled) {
    flag_ = true;
  }
  ~LoadingScope();
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool& flag_;
  bool old_;
  QWidget* settled_;
};

// A control that shares a row with others (two bounds after one label)
// names the row's label in this property (a QObject*), for the step's label.
inline constexpr char kRowLabelProperty[] = "rowLabel";

// One step of the history from its construction to its end; see
// EditWindow::RecordStep.
class StepScope {
 public:
  StepScope(Maindb& db, StepLabel label, int channel, bool typing);
  ~StepScope();
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;
  // Names the step once its extent is known ("Paste 4 Channels").
  void Name(StepLabel label, int channel);

 private:
  Maindb& db_;
  StepLabel label_;
  int channel_;
  bool typing_;
};

class EditWindow : public QWidget {
  Q_OBJECT
 public:
  EditWindow(Maindb& db, MainOps& main, QWidget* parent = nullptr);

  // Localise (when LanguageIndex > 0, item mode as LocalisesItems()), then
  // Decode() with the loading flag set.
  void Refresh();
  bool Loading() const { return loading_; }

  // The main window calls these; the defaults suit most windows.
  // The current channel changed elsewhere: reload what shows it (default: Refresh).
  virtual void ReloadCurrentChannel() { Refresh(); }
  // Before any command runs and when the window closes: what is being typed
  // counts as entered. Every text field of the window (line edits, the text
  // of editable boxes) that was changed since its last
  // editingFinished gets that signal now, so the window's own handler stores
  // it, exactly as pressing Enter would. Windows with in-place editors (the
  // grid) also close those; they call this base as well.
  virtual void EndEditing();
  // Printing: put this window's lines into the report tables. Windows that
  // appear in the printed report override it; the others print nothing.
  virtual void PrintFill(ReportTables& /*tables*/) {}
  // The image changed under the window (undo, redo): show it again, on
  // CurrentChannel where the window shows one channel. Default: Decode()
  // with the loading flag set.
  virtual void Reload();
  // The code plug's history changed (a step recorded, taken back or again, a
  // new code plug) or a command may have changed bytes outside it (a write
  // stamps its date). Windows that show the whole code plug follow here;
  // the others follow through Reload and RefreshViews.
  virtual void CodePlugChanged() {}

 public slots:
  // Connect every control's change signal here. Does nothing while loading;
  // otherwise calls Store().
  void StoreChange();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void Decode() = 0;
  virtual void Store() = 0;
  // Whether localising also renames list entries (true for every edit window).
  virtual bool LocalisesItems() const { return true; }

  Maindb& db() const { return db_; }
  TALL& all() const { return db_.All; }
  MainOps& main() const { return main_; }
  // For windows whose changes count as unsaved edits.
  void MarkModified() { db_.All.Modified = true; }

  // A step of the history around a change made through the control:
  //   auto step = RecordStep(eRx);  store...
  // typing: a text field storing on every key; the keys typed into it one
  // after the other make one step.
  [[nodiscard]] StepScope RecordStep(const QObject* control, bool typing = false);
  [[nodiscard]] StepScope RecordStep(const StepLabel& label, int channel) {
    return StepScope(db_, label, channel, false);
  }
  // The label and channel of a change made through the control. Default: the
  // caption of the control's label ("Squelch level"), no channel.
  virtual StepLabel StepLabelOf(const QObject* control) const;
  virtual int StepChannelOf(const QObject* /*control*/) const { return 0; }
  // For decodes outside Refresh (one grid row, a dependent list):
  //   auto hold = HoldLoading();  decode...
  [[nodiscard]] LoadingScope HoldLoading() { return LoadingScope(loading_, this); }

 private:
  void WatchTextFields();

  Maindb& db_;
  MainOps& main_;
  bool loading_ = false;
  bool watching_ = false;
};

}  // namespace kx7q
