// The main window's commands: New, Open, Save, Save As, Restore From Backup;
// model, port and language set-up, the trace switch; help and about.
#include <QAction>
#include <QFileInfo>
#include <QComboBox>
#include <QDir>
#include <QMenu>

#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "core/Registry.h"
#include "core/qt/TfModel.h"
#include "i18n/Language.h"
#include "i18n/RecentFiles.h"
#include "i18n/qt/QtTexts.h"
#include "widgets/qt/Localise.h"
#include "i18n/qt/TfFrmAbout.h"
#include "i18n/qt/TfHelp.h"
#include "i18n/qt/TfSetLanguage.h"
#include "link/qt/TfRestore.h"
#include "link/qt/TfSetPort.h"
#include "link/qt/VirtualRadioPort.h"
#include "ui/qt/CommandTable.h"
#include "ui/qt/TfMainFrm.h"

namespace kx7q {

// ---- file commands ---------------------------------------------------------------

void TfMainFrm::ReportFileFailure(Status status, const std::string& path) {
  if (status.key.empty()) status.key = "FileError";
  // The file-level failures name the path already; the others (a wrong model
  // code) get it in front.
  if (status.reason.empty() && status.detail.rfind(path, 0) != 0)
    status.detail = path + (status.detail.empty() ? "" : ": " + status.detail);
  InformFailure(db_.Language, status, this);
}

bool TfMainFrm::OfferToSave() {
  if (!db_.All.Modified || !Ask(db_.Language, "SaveProgram", this)) return true;
  // A cancelled save dialog discards the changes, as answering No would; a
  // save that failed does not (the user wanted them kept).
  return SaveDataFile() != SaveResult::Failed;
}

void TfMainFrm::NewCodePlug() {
  if (!OfferToSave()) return;
  SetImageDefaults(db_.All, db_.FrqList);
  FileName.clear();
  UpdateStatus();
  RefreshViews(1);
  db_.All.Modified = false;
  db_.History.Reset(db_.All, true);
}

void TfMainFrm::OpenDataFile() {
  if (!OfferToSave()) return;
  const QString path = chooseOpenFile ? chooseOpenFile() : QString();
  if (path.isEmpty()) return;
  ReadFile(path);
}

void TfMainFrm::OpenRecentFile(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= recent_.files.size()) return;
  const QString path = QString::fromStdString(recent_.files[static_cast<std::size_t>(index)]);
  if (!OfferToSave()) return;
  ReadFile(path);
}

bool TfMainFrm::ReadFile(const QString& path) {
  FileName = path;
  if (!ReadCodePlug(path)) {
    // A listed file that is gone or unusable leaves the list.
    ForgetFile(recent_, path.toStdString());
    UpdateRecentFiles();
    return false;
  }
  RememberFile(recent_, path.toStdString());
  UpdateRecentFiles();
  UpdateStatus();
  RefreshViews(1);
  db_.All.Modified = false;
  db_.History.Reset(db_.All, true);
  return true;
}

// Reads a data file into the code plug. A refused file is reported and leaves
// the code plug as it was, belonging to no file, so that a later Save cannot
// overwrite the refused file with it unasked.
bool TfMainFrm::ReadCodePlug(const QString& path) {
  const Status read = ReadDataFile(db_.All, db_.MacList, db_.FrqList, path.toStdString());
  if (!read) {
    FileName.clear();
    if (read.key == "ModError")
      Inform(db_.Language, "ModError", this);
    else
      ReportFileFailure(read, path.toStdString());
    UpdateStatus();
    return false;
  }
  BuildTree();
  return true;
}

// A backup kept before a write becomes the code plug as a read does: with no
// file name (a Save must not overwrite the backup), marked as changed, ready
// to be written back.
void TfMainFrm::RestoreFromBackup() {
  TfRestore dialog(db_, DefaultBackupFolder(), this);
  if (RunDialog(dialog) != QDialog::Accepted || dialog.Chosen().empty()) return;
  if (!OfferToSave()) return;
  if (!ReadCodePlug(QString::fromStdString(dialog.Chosen()))) return;
  db_.All.Modified = true;
  ResetAfterRead();
}

void TfMainFrm::ToggleTrace() {
  db_.All.TraceLine = !db_.All.TraceLine;
  MenuAction(kTagTrace)->setChecked(db_.All.TraceLine);
}

TfMainFrm::SaveResult TfMainFrm::SaveDataFile() {
  QString path = FileName;
  if (path.isEmpty()) {
    path = chooseSaveFile ? chooseSaveFile() : QString();
    if (path.isEmpty()) {
      UpdateStatus();
      return SaveResult::Cancelled;
    }
  }
  // The code plug belongs to the file once it is written there, not before:
  // a refused path never becomes the file name.
  const Status written = WriteDataFile(db_.All, path.toStdString());
  if (written) {
    FileName = path;
    RememberFile(recent_, path.toStdString());
    UpdateRecentFiles();
    // The history stays; undoing past this point counts as a change again.
    db_.History.MarkSaved(db_.All);
  } else {
    ReportFileFailure(written, path.toStdString());
  }
  UpdateStatus();
  return written.ok() ? SaveResult::Written : SaveResult::Failed;
}

void TfMainFrm::SaveDataFileAs() {
  // Cancelled, the code plug keeps no file name (the next Save asks for
  // one); failed, it keeps the file it had.
  const QString previous = FileName;
  FileName.clear();
  if (SaveDataFile() == SaveResult::Failed) {
    FileName = previous;
    UpdateStatus();
  }
}

QString TfMainFrm::DialogFolder() const {
  return QString::fromStdString(DialogStartFolder(FileName.toStdString(), recent_, QDir::homePath().toStdString()));
}

// The File menu lists the recent files above Exit, as "&1 /path/file.dat";
// entries without a file are hidden.
void TfMainFrm::UpdateRecentFiles() {
  QAction* exit = MenuAction(kTagExit);
  if (exit == nullptr) return;
  auto* menu = findChild<QMenu*>(QStringLiteral("nFile"));
  if (menu == nullptr) return;
  if (MenuAction(kTagFirstRecentFile) == nullptr) {
    // Above the divider that precedes Exit.
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(exit);
    QAction* before = at > 0 ? actions.at(at - 1) : exit;
    for (int i = 0; i < kRecentFileCount; ++i) {
      const int tag = kTagFirstRecentFile + i;
      auto* action = new QAction(menu);
      action->setObjectName(QStringLiteral("nRecent%1").arg(i + 1));
      action->setData(tag);
      menu->insertAction(before, action);
      menuActions_[tag] = action;
      connect(action, &QAction::triggered, this, [this, tag] { ExecuteCommand(tag); });
    }
    auto* divider = new QAction(menu);
    divider->setObjectName(QStringLiteral("NRecent"));
    divider->setSeparator(true);
    menu->insertAction(before, divider);
    recentDivider_ = divider;
  }
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* action = MenuAction(kTagFirstRecentFile + i);
    const bool used = static_cast<std::size_t>(i) < recent_.files.size();
    action->setVisible(used);
    if (used) {
      const QString path = QString::fromStdString(recent_.files[static_cast<std::size_t>(i)]);
      action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace('&', QStringLiteral("&&"))));
      action->setToolTip(path);
    }
  }
  if (recentDivider_ != nullptr) recentDivider_->setVisible(!recent_.files.empty());
}

// ---- setup commands ----------------------------------------------------------------

void TfMainFrm::ModelSetup() {
  TfModel dialog(db_, this);
  RunDialog(dialog);
  if (!dialog.Accepted) return;
  if (db_.All.Modified && !Ask(db_.Language, "ClearData", this)) return;
  // Unsaved changes are offered for saving while they still belong to the
  // old model, so the file gets the header of the model its image is for.
  if (!OfferToSave()) return;
  db_.All.Modified = false;
  const TMacType* model = db_.MacList.FindByName(dialog.cbCopmut->currentText().toStdString());
  if (model == nullptr) return;
  ApplyModelInfo(db_.All, db_.MacList, db_.FrqList, model->Code,
                 db_.FrqList.CodeOf(dialog.cbPd->currentText().toStdString()), true);
  BuildTree();
  NewCodePlug();
}

void TfMainFrm::SetPort() {
  std::function<QList<PortDetails>()> existing;
  if (existingPorts) existing = [this] { return existingPorts(true); };
  TfSetPort dialog(db_, presentPorts ? presentPorts() : QStringList(), this, existing);
  RunDialog(dialog);
  if (auto* radio = findChild<VirtualRadioPort*>()) radio->PortChosen();
  UpdateStatus();
}

void TfMainFrm::ChangeLanguage() {
  TfSetLanguage dialog(db_, this);
  RunDialog(dialog);
  if (!dialog.Changed()) return;
  LoadMessageTexts(db_.Language, db_.All);
  FollowProgramLanguage(db_.All);
  LocaliseWindow(this, db_.All, true);
  UpdateHistoryActions();  // the steps are named in the new language
  UpdateStatus();
  CloseAllChildren();
  BuildTree();
  windows_->Show(kTagChannelGrid);
  // Modified stays as it was: a language switch does not save anything.
}

// ---- help ----------------------------------------------------------------------------

// The manual in the program's own help window (one at a time).
void TfMainFrm::ShowHelp() {
  // A closed help window may still wait for its deletion; it may also be in
  // the language before a switch.
  if (!help_.isNull() && !help_->isVisible()) delete help_.data();
  if (help_.isNull()) help_ = new TfHelp(db_, this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TfMainFrm::ShowAbout() {
  TfFrmAbout about(db_, this);
  RunDialog(about);
}

}  // namespace kx7q
