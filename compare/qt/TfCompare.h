#pragma once
// "Compare With File" (fCompare): the fields in which the code plug in the
// program differs from a data file, one row each (field, in the program, in
// the file), kept up to date while the code plug changes. Opened by File /
// "Compare With File..." (tag 82), which asks for the file first.

#include <QString>

#include "core/CodePlug.h"
#include "widgets/qt/ChildWindows.h"
#include "widgets/qt/EditWindow.h"

class QLabel;
class QTableWidget;

namespace kx7q {

// The menu's tag; the window is kept under it.
constexpr int kTagCompare = 82;

class TfCompare : public EditWindow {
  Q_OBJECT
 public:
  TfCompare(Maindb& db, MainOps& main, QWidget* parent = nullptr);

  // From now on, compare with this file's code plug.
  void SetFile(const QString& path, const TALL& plug);
  // Shows the differences again when the code plug changed since they were shown.
  void RefreshIfChanged();
  void CodePlugChanged() override { RefreshIfChanged(); }
  void Reload() override { RefreshIfChanged(); }

  QLabel* lFile;
  QLabel* lSame;
  QTableWidget* gvCompare;  // column 0 (hidden): the field's key; 1 field; 2 program; 3 file

 protected:
  void Decode() override;
  void Store() override {}

 private:
  QString path_;
  TALL file_;
  TALL shown_;  // the program's code plug as last shown
  bool sized_ = false;
};

// File / "Compare With File..." (tag 82): choose a data file, then open (or
// reuse) the compare window on it.
void CompareWithFileCommand(CommandContext& context);

}  // namespace kx7q
